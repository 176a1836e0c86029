// Block transfers: copies with raster operations, stretching (nearest or area-averaged),
// constant-alpha blending and colour-keyed copies.
#include "platform/raster/Blit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/core/Workers.h"
#include "platform/raster/Halftone.h"
#include "platform/raster/Internal.h"

namespace tw::raster {

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

bool SameImage(const Dc& a, const Dc& b) {
  return a.image() == b.image() || a.image()->constBits() == b.image()->constBits();
}

// Rows in one band of a blit spread over the worker pool: enough pixels to outweigh handing
// the band to a thread.
constexpr std::int64_t kBandPixels = 16384;

// Whether a blit runs on the caller alone or by row bands on the worker pool.
enum class Rows { OneThread, Bands };

// Calls op(dstRow, x0, x1, srcRow, srcShift) for the pieces of the w x h rectangle at (dx, dy)
// that lie inside the destination image and clip region and whose source pixels (at
// (x + srcShift, y - dy + sy)) lie inside the source image. With Rows::Bands the rows are spread
// over the worker pool; op then writes only the row it is given.
template <class RowOp>
void ForEachBlitRow(Dc& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RowOp&& op,
                    Rows rows = Rows::OneThread) {
  // Clip against the source image by moving the rectangle.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  w = std::min(w, src.width() - sx);
  h = std::min(h, src.height() - sy);
  if (w <= 0 || h <= 0) return;
  SpanList spans;
  spans.reserve(std::size_t(h));
  for (int y = 0; y < h; ++y) spans.add(dy + y, dx, dx + w);
  const int shift = sx - dx;
  auto rowOp = [&](std::uint32_t* row, int x0, int x1, int y) {
    op(row, x0, x1, RowPtr(src, y - dy + sy), shift);
  };
  if (rows == Rows::Bands)
    ForEachClippedInBands(dst, spans.spans(), std::max<std::int64_t>(1, kBandPixels / w), rowOp);
  else
    ForEachClipped(dst, spans.spans(), rowOp);
}

template <class F>
void BlitWith(Dc& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, bool skipMarked, F f) {
  ForEachBlitRow(dst, dx, dy, w, h, src, sx, sy,
                 [&](std::uint32_t* row, int x0, int x1, const std::uint32_t* srow, int shift) {
                   for (int x = x0; x < x1; ++x) {
                     const std::uint32_t s = srow[x + shift];
                     if (skipMarked && (s >> 24) == 0) continue;
                     row[x] = (f(s, row[x]) & kRgbMask) | kOpaque;
                   }
                 });
}

// 1:1 transfer with a ternary raster operation. skipMarked: source pixels whose fourth byte is
// 0 (outside the source of a stretch) leave the destination alone.
void Transfer(Dc& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop,
              bool skipMarked) {
  const std::uint32_t p = dst.brush().style == BrushStyle::Null ? 0 : ToPixel(dst.brush().color);
  switch ((rop >> 16) & 0xFF) {
    case 0xCC:
      if (!skipMarked) {
        ForEachBlitRow(dst, dx, dy, w, h, src, sx, sy,
                       [](std::uint32_t* row, int x0, int x1, const std::uint32_t* srow, int shift) {
                         for (int x = x0; x < x1; ++x) row[x] = srow[x + shift] | kOpaque;
                       });
        return;
      }
      BlitWith(dst, dx, dy, w, h, src, sx, sy, true, [](std::uint32_t s, std::uint32_t) { return s; });
      return;
    case 0xEE: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return s | d; }); return;
    case 0x88: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return s & d; }); return;
    case 0x66: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return s ^ d; }); return;
    case 0x44: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return s & ~d; }); return;
    case 0x33: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t) { return ~s; }); return;
    case 0x11: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return ~(s | d); }); return;
    case 0xBB: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return ~s | d; }); return;
    case 0x22: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [](std::uint32_t s, std::uint32_t d) { return d & ~s; }); return;
    case 0xC0: BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked, [p](std::uint32_t s, std::uint32_t) { return p & s; }); return;
    default:
      BlitWith(dst, dx, dy, w, h, src, sx, sy, skipMarked,
               [p, rop](std::uint32_t s, std::uint32_t d) { return MixRop3(rop, p, s, d); });
      return;
  }
}

// Transfers that need no source: the destination rectangle is treated as its own source.
bool IsSourceless(std::uint32_t rop) {
  const unsigned f = (rop >> 16) & 0xFF;
  return ((f >> 2) & 0x33) == (f & 0x33);  // the result never depends on the source bit
}

// Source rectangle after normalising a negative size: [x0, x0 + n) and the mirror flag.
struct Extent {
  int start;
  int size;
  bool flipped;
};
Extent Normalise(int pos, int size) {
  if (size < 0) return {pos + size, -size, true};
  return {pos, size, false};
}

// Source rectangle of src resampled to w x h (mirrored as asked) into an image whose pixels
// outside the source image have their fourth byte 0. Only the window of the destination
// (destination pixels, inside 0 … w, 0 … h) is made.
QImage Resample(const QImage& src, Extent sxe, Extent sye, int w, int h, bool mirrorX, bool mirrorY, bool average,
                const QRect& window) {
  const int sw = sxe.size, sh = sye.size;
  if (!average) {
    QImage out(window.width(), window.height(), QImage::Format_ARGB32);
    if (out.isNull()) return out;
    std::vector<int> cols(std::size_t(window.width()), -1);
    for (int i = 0; i < window.width(); ++i) {
      const int ii = window.x() + i;
      const int k = sxe.start + int((2LL * (mirrorX ? w - 1 - ii : ii) + 1) * sw / (2LL * w));
      cols[std::size_t(i)] = (k >= 0 && k < src.width()) ? k : -1;
    }
    // Rows on their own threads: each is a pick of source pixels.
    uchar* outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const int ww = window.width();
    ForRanges(window.height(), std::max(1, 16384 / std::max(1, ww)), [&](int64_t j0, int64_t j1) {
      for (int j = int(j0); j < int(j1); ++j) {
        const int jj = window.y() + j;
        const int r = sye.start + int((2LL * (mirrorY ? h - 1 - jj : jj) + 1) * sh / (2LL * h));
        auto* orow = reinterpret_cast<std::uint32_t*>(outBits + outStride * j);
        if (r < 0 || r >= src.height()) { std::fill(orow, orow + ww, 0u); continue; }
        const std::uint32_t* srow = RowPtr(src, r);
        for (int i = 0; i < ww; ++i) {
          const int k = cols[std::size_t(i)];
          orow[i] = k < 0 ? 0u : (srow[k] | kOpaque);
        }
      }
    });
    return out;
  }
  return HalftoneResample(src, sxe.start, sw, sye.start, sh, w, h, mirrorX, mirrorY, window);
}

// The part of the w x h destination rectangle at (x, y) that lies on the destination image, in
// the rectangle's own pixels (empty when none does).
QRect VisibleWindow(const Dc& dst, int x, int y, int w, int h) {
  const std::int64_t l = std::max<std::int64_t>(0, -std::int64_t(x));
  const std::int64_t t = std::max<std::int64_t>(0, -std::int64_t(y));
  const std::int64_t r = std::min<std::int64_t>(w, std::int64_t(dst.width()) - x);
  const std::int64_t b = std::min<std::int64_t>(h, std::int64_t(dst.height()) - y);
  if (r <= l || b <= t) return {};
  return QRect(int(l), int(t), int(r - l), int(b - t));
}

// Whether a destination rectangle lies near enough to be drawn at all.
bool RectReaches(const Dc& dst, int x, int y, int w, int h) {
  return Reaches(dst, x, y, std::int64_t(x) + w, std::int64_t(y) + h);
}

// The pixels a blit takes from `src`: the source itself, a copy of its rectangle when it is the
// destination, or the rectangle resampled to the destination's size. Only the part of a resampled
// rectangle that lies on the destination is made, and x, y, width and height then become that
// part. Not to be copied: `from` may point at `tmp`.
struct BlitSource {
  QImage tmp;
  const QImage* from = nullptr;
  int fx = 0, fy = 0;
};

// False when a resampled rectangle lies wholly off the destination (nothing to draw).
bool TakeSource(const Dc& dst, int& x, int& y, int& width, int& height, const Dc& src, int srcX, int srcY,
                int srcWidth, int srcHeight, bool average, BlitSource& out) {
  out.from = src.image();
  out.fx = srcX;
  out.fy = srcY;
  if (width != srcWidth || height != srcHeight) {
    const QRect window = VisibleWindow(dst, x, y, width, height);
    if (window.isEmpty()) return false;
    out.tmp = Resample(*src.image(), {srcX, srcWidth, false}, {srcY, srcHeight, false}, width, height, false, false,
                       average, window);
    x += window.x(); y += window.y(); width = window.width(); height = window.height();
  } else if (SameImage(dst, src)) {
    out.tmp = src.image()->copy(srcX, srcY, width, height);
  } else {
    return true;
  }
  out.from = &out.tmp;
  out.fx = out.fy = 0;
  return true;
}

}  // namespace

bool BitBlt(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY, std::uint32_t rop) {
  if (!dst.isValid()) return false;
  if (width <= 0 || height <= 0 || !RectReaches(dst, x, y, width, height)) return true;
  if (IsSourceless(rop)) {
    QImage self = dst.image()->copy(x, y, width, height);
    Transfer(dst, x, y, width, height, self, 0, 0, rop, false);
    return true;
  }
  if (!src.isValid()) return false;
  if (SameImage(dst, src)) {
    const QImage snap = src.image()->copy(srcX, srcY, width, height);  // outside: filled with 0
    // copy() fills pixels outside the image; keep only the part that lay inside.
    const QRect inside = QRect(srcX, srcY, width, height) & QRect(0, 0, src.width(), src.height());
    if (inside.isEmpty()) return true;
    Transfer(dst, x + inside.x() - srcX, y + inside.y() - srcY, inside.width(), inside.height(), snap,
             inside.x() - srcX, inside.y() - srcY, rop, false);
    return true;
  }
  Transfer(dst, x, y, width, height, *src.image(), srcX, srcY, rop, false);
  return true;
}

bool StretchBlt(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY, int srcWidth,
                int srcHeight, std::uint32_t rop) {
  if (!dst.isValid()) return false;
  if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return true;
  const Extent dxe = Normalise(x, width), dye = Normalise(y, height);
  const Extent sxe = Normalise(srcX, srcWidth), sye = Normalise(srcY, srcHeight);
  const bool mirrorX = dxe.flipped != sxe.flipped, mirrorY = dye.flipped != sye.flipped;
  if (IsSourceless(rop)) return BitBlt(dst, dxe.start, dye.start, dxe.size, dye.size, src, 0, 0, rop);
  if (!src.isValid()) return false;
  if (!mirrorX && !mirrorY && dxe.size == sxe.size && dye.size == sye.size) {
    return BitBlt(dst, dxe.start, dye.start, dxe.size, dye.size, src, sxe.start, sye.start, rop);
  }
  if (!RectReaches(dst, dxe.start, dye.start, dxe.size, dye.size)) return true;
  const QRect window = VisibleWindow(dst, dxe.start, dye.start, dxe.size, dye.size);
  if (window.isEmpty()) return true;
  const bool average = dst.GetStretchBltMode() == StretchMode::Halftone;
  const QImage tmp = Resample(*src.image(), sxe, sye, dxe.size, dye.size, mirrorX, mirrorY, average, window);
  Transfer(dst, dxe.start + window.x(), dye.start + window.y(), window.width(), window.height(), tmp, 0, 0, rop,
           true);
  return true;
}

bool AlphaBlend(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY, int srcWidth,
                int srcHeight, std::uint32_t blendFunction) {
  if (!dst.isValid() || !src.isValid()) return false;
  if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return false;
  if (srcX < 0 || srcY < 0 || srcX + srcWidth > src.width() || srcY + srcHeight > src.height()) return false;
  if ((blendFunction & 0xFF) != 0) return false;  // source-over is the only operation
  if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return true;
  if (!RectReaches(dst, x, y, width, height)) return true;
  const int a = int((blendFunction >> 16) & 0xFF);
  // lut[s][d] = round((s * a + d * (255 - a)) / 255); never a tie, 255 being odd.
  std::vector<std::uint8_t> lut(65536);
  for (int s = 0; s < 256; ++s) {
    for (int d = 0; d < 256; ++d) lut[std::size_t(s * 256 + d)] = std::uint8_t((s * a + d * (255 - a) + 127) / 255);
  }
  BlitSource source;
  if (!TakeSource(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                  dst.GetStretchBltMode() == StretchMode::Halftone, source))
    return true;
  const std::uint8_t* L = lut.data();
  ForEachBlitRow(dst, x, y, width, height, *source.from, source.fx, source.fy,
                 [L](std::uint32_t* row, int x0, int x1, const std::uint32_t* srow, int shift) {
                   for (int px = x0; px < x1; ++px) {
                     const std::uint32_t s = srow[px + shift], d = row[px];
                     const std::uint32_t b = L[((s & 0xFF) << 8) | (d & 0xFF)];
                     const std::uint32_t g = L[(s & 0xFF00) | ((d >> 8) & 0xFF)];
                     const std::uint32_t r = L[((s >> 8) & 0xFF00) | ((d >> 16) & 0xFF)];
                     row[px] = kOpaque | (r << 16) | (g << 8) | b;
                   }
                 },
                 Rows::Bands);
  return true;
}

bool TransparentBlt(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY, int srcWidth,
                    int srcHeight, Color keyColor) {
  if (!dst.isValid() || !src.isValid()) return false;
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
  if (!RectReaches(dst, x, y, width, height)) return true;
  BlitSource source;
  if (!TakeSource(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, false, source)) return true;
  const std::uint32_t key = ToPixel(keyColor) & kRgbMask;
  const bool marked = !source.tmp.isNull() && source.tmp.format() == QImage::Format_ARGB32;
  ForEachBlitRow(dst, x, y, width, height, *source.from, source.fx, source.fy,
                 [key, marked](std::uint32_t* row, int x0, int x1, const std::uint32_t* srow, int shift) {
                   for (int px = x0; px < x1; ++px) {
                     const std::uint32_t s = srow[px + shift];
                     if ((s & kRgbMask) == key || (marked && (s >> 24) == 0)) continue;
                     row[px] = s | kOpaque;
                   }
                 });
  return true;
}

}  // namespace tw::raster

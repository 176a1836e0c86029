// Area-averaged resampling in two passes with exact integer sums: each source row that is
// needed is summed across once per destination column (weights from a per-column table), the
// row sums are weighted down each destination column, and every channel is divided once. The
// sums are the same integers as summing every covered source pixel with its area weight, so
// the rounding (sum + W / 2) / W gives the same bytes.
#include "platform/raster/Halftone.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Workers.h"
#include "platform/raster/Internal.h"

namespace tw::raster {
namespace {

// The source pixels that fall on each destination pixel of one axis, `stride` per pixel
// (unused places carry weight 0 and a valid index).
struct Taps {
  int stride = 0;
  std::vector<int> index;
  std::vector<std::uint32_t> weight;
  std::vector<int> count;             // real taps of each destination pixel
  std::vector<std::uint64_t> total;   // sum of its weights
  std::uint64_t maxTotal = 0;
};

// Destination pixel i (ii when mirrored) covers [ii * sn, (ii + 1) * sn); source pixel k covers
// [k * n, (k + 1) * n) and is pixel start + k of the image, used when inside [0, limit). Only
// the `count` destination pixels from `from` are worked out.
Taps MakeTaps(int n, int sn, int start, int limit, bool mirror, int from, int count) {
  struct Tap {
    int index;
    std::uint32_t weight;
  };
  std::vector<std::vector<Tap>> each(static_cast<std::size_t>(count));
  int stride = 1;
  for (int i = 0; i < count; ++i) {
    const int ii = mirror ? n - 1 - (from + i) : from + i;
    const std::int64_t a = std::int64_t(ii) * sn, b = a + sn;
    // Only the source pixels inside the image can contribute.
    const std::int64_t kFrom = std::max<std::int64_t>(a / n, -std::int64_t(start));
    const std::int64_t kTo = std::min<std::int64_t>((b + n - 1) / n, std::int64_t(limit) - start);
    auto& t = each[std::size_t(i)];
    for (std::int64_t k = kFrom; k < kTo; ++k) {
      const std::int64_t lo = std::max(a, k * n), hi = std::min(b, (k + 1) * n);
      if (hi > lo) t.push_back({start + int(k), std::uint32_t(hi - lo)});
    }
    stride = std::max(stride, int(t.size()));
  }
  Taps out;
  out.stride = stride;
  out.index.assign(std::size_t(count) * std::size_t(stride), 0);
  out.weight.assign(std::size_t(count) * std::size_t(stride), 0);
  out.count.assign(std::size_t(count), 0);
  out.total.assign(std::size_t(count), 0);
  for (int i = 0; i < count; ++i) {
    const auto& t = each[std::size_t(i)];
    const std::size_t base = std::size_t(i) * std::size_t(stride);
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
      out.index[base + k] = t[k].index;
      out.weight[base + k] = t[k].weight;
      sum += t[k].weight;
    }
    // Padding repeats a valid index (the image has at least one pixel) with weight 0.
    for (std::size_t k = t.size(); k < std::size_t(stride); ++k) out.index[base + k] = t.empty() ? 0 : t[0].index;
    out.count[std::size_t(i)] = int(t.size());
    out.total[std::size_t(i)] = sum;
    out.maxTotal = std::max(out.maxTotal, sum);
  }
  return out;
}

// Sums one source row across: out[3i + c] = sum of channel c (blue, green, red) times weight.
// Inlined into callers that pass a constant stride, so their inner loop is unrolled.
template <class HT>
[[gnu::always_inline]] inline void SumRowStrided(const std::uint32_t* srow, const Taps& cols, int w,
                                                 HT* out, int stride) {
  const int* ix = cols.index.data();
  const std::uint32_t* wt = cols.weight.data();
  for (int i = 0; i < w; ++i, ix += stride, wt += stride, out += 3) {
    HT b = 0, g = 0, r = 0;
    for (int t = 0; t < stride; ++t) {
      const std::uint32_t px = srow[ix[t]];
      const HT cw = wt[t];
      b += HT(px & 0xFF) * cw;
      g += HT((px >> 8) & 0xFF) * cw;
      r += HT((px >> 16) & 0xFF) * cw;
    }
    out[0] = b;
    out[1] = g;
    out[2] = r;
  }
}

template <class HT, int kStride>
void SumRowFixed(const std::uint32_t* srow, const Taps& cols, int w, HT* out) {
  SumRowStrided(srow, cols, w, out, kStride);
}

template <class HT>
void SumRowAny(const std::uint32_t* srow, const Taps& cols, int w, HT* out) {
  SumRowStrided(srow, cols, w, out, cols.stride);
}

template <class HT>
void SumRow(const std::uint32_t* srow, const Taps& cols, int w, HT* out) {
  switch (cols.stride) {
    case 1: SumRowFixed<HT, 1>(srow, cols, w, out); return;
    case 2: SumRowFixed<HT, 2>(srow, cols, w, out); return;
    case 3: SumRowFixed<HT, 3>(srow, cols, w, out); return;
    case 4: SumRowFixed<HT, 4>(srow, cols, w, out); return;
    default: SumRowAny<HT>(srow, cols, w, out); return;
  }
}

// HT holds a row sum (at most 255 times a column's total weight), ST a pixel's whole sum plus
// half its weight.
template <class HT, class ST>
void Resample(const QImage& src, const Taps& cols, const Taps& rows, int w, int h, QImage& out) {
  std::vector<double> colInverse(static_cast<std::size_t>(w));
  for (int i = 0; i < w; ++i) {
    const std::uint64_t t = cols.total[std::size_t(i)];
    colInverse[std::size_t(i)] = t ? 1.0 / double(t) : 0.0;
  }
  // Bands of destination rows on their own threads: a row's pixels come from its source rows
  // alone, whichever rows were summed before it.
  const int64_t grain = std::max<int64_t>(1, 16384 / std::max(1, w));
  uchar* outBits = out.bits();
  const qsizetype outStride = out.bytesPerLine();
  ForRanges(h, grain, [&](int64_t bandBegin, int64_t bandEnd) {
    // Row sums of the source rows in use. The first and last rows of a destination row are kept
    // for its neighbours (that is all the rows two destination rows can share); the others are
    // summed into a scratch row.
    struct Kept {
      int row = -1;
      std::vector<HT> sums;
    };
    const std::size_t n3 = std::size_t(w) * 3;
    std::array<Kept, 4> kept;
    for (Kept& k : kept) k.sums.resize(n3);
    std::vector<HT> scratch(n3);
    std::vector<ST> acc(n3);

    for (int j = int(bandBegin); j < int(bandEnd); ++j) {
      auto* orow = reinterpret_cast<std::uint32_t*>(outBits + outStride * j);
      const int count = rows.count[std::size_t(j)];
      if (count == 0) {
        std::fill(orow, orow + w, 0u);
        continue;
      }
      const std::size_t base = std::size_t(j) * std::size_t(rows.stride);
      const int first = rows.index[base], last = rows.index[base + std::size_t(count) - 1];
      const int lowRow = std::min(first, last), highRow = std::max(first, last);
      for (int t = 0; t < count; ++t) {
        const int r = rows.index[base + std::size_t(t)];
        const HT* sums = nullptr;
        for (const Kept& k : kept)
          if (k.row == r) sums = k.sums.data();
        if (!sums) {
          HT* into = scratch.data();
          if (r == first || r == last) {
            // A place whose row this destination row does not use.
            for (Kept& k : kept) {
              if (k.row < lowRow || k.row > highRow) {
                k.row = r;
                into = k.sums.data();
                break;
              }
            }
          }
          SumRow(RowPtr(src, r), cols, w, into);
          sums = into;
        }
        const ST rw = rows.weight[base + std::size_t(t)];
        if (t == 0) {
          for (std::size_t x = 0; x < n3; ++x) acc[x] = ST(sums[x]) * rw;
        } else {
          for (std::size_t x = 0; x < n3; ++x) acc[x] += ST(sums[x]) * rw;
        }
      }
      const std::uint64_t rowTotal = rows.total[std::size_t(j)];
      if constexpr (sizeof(ST) == 4) {
        // Numerators below 2^32: q = n * floor(2^32 / W) / 2^32 is the quotient or one less.
        std::uint64_t lastWeight = 0, reciprocal = 0;
        for (int i = 0; i < w; ++i) {
          const std::uint64_t weight = cols.total[std::size_t(i)] * rowTotal;
          if (weight == 0) {
            orow[i] = 0;
            continue;
          }
          if (weight != lastWeight) {
            lastWeight = weight;
            reciprocal = (std::uint64_t(1) << 32) / weight;
          }
          const std::uint64_t half = weight / 2;
          const ST* a = acc.data() + std::size_t(i) * 3;
          std::uint32_t ch[3];
          for (int c = 0; c < 3; ++c) {
            const std::uint64_t num = std::uint64_t(a[c]) + half;
            std::uint64_t q = (num * reciprocal) >> 32;
            if ((q + 1) * weight <= num) ++q;
            ch[c] = std::uint32_t(q);
          }
          orow[i] = 0xFF000000u | (ch[2] << 16) | (ch[1] << 8) | ch[0];
        }
        continue;
      }
      const double rowInverse = 1.0 / double(rowTotal);
      for (int i = 0; i < w; ++i) {
        const std::uint64_t weight = cols.total[std::size_t(i)] * rowTotal;
        if (weight == 0) {
          orow[i] = 0;
          continue;
        }
        const std::uint64_t half = weight / 2;
        const double inverse = colInverse[std::size_t(i)] * rowInverse;
        std::uint32_t ch[3];
        for (int c = 0; c < 3; ++c) {
          const std::uint64_t num = std::uint64_t(acc[std::size_t(i) * 3 + std::size_t(c)]) + half;
          // An estimate within one of the quotient (below 256), then made exact.
          std::uint64_t q = std::uint64_t(double(num) * inverse);
          if (q * weight > num) --q;
          else if ((q + 1) * weight <= num) ++q;
          ch[c] = std::uint32_t(q);
        }
        orow[i] = 0xFF000000u | (ch[2] << 16) | (ch[1] << 8) | ch[0];
      }
    }
  });
}

}  // namespace

QImage HalftoneResample(const QImage& src, int x0, int sw, int y0, int sh, int w, int h, bool mirrorX,
                        bool mirrorY, const QRect& window) {
  const QRect part = window.isNull() ? QRect(0, 0, w, h) : window;
  QImage out(part.width(), part.height(), QImage::Format_ARGB32);
  if (out.isNull()) return out;
  const Taps cols = MakeTaps(w, sw, x0, src.width(), mirrorX, part.x(), part.width());
  const Taps rows = MakeTaps(h, sh, y0, src.height(), mirrorY, part.y(), part.height());
  w = part.width();
  h = part.height();
  constexpr std::uint64_t k32 = std::numeric_limits<std::uint32_t>::max();
  // A pixel's sum is at most 255 * W, its rounded numerator below 256 * W.
  const long double most = 256.0L * (long double)cols.maxTotal * (long double)rows.maxTotal;
  if (most <= (long double)k32) Resample<std::uint32_t, std::uint32_t>(src, cols, rows, w, h, out);
  else if (256 * cols.maxTotal <= k32) Resample<std::uint32_t, std::uint64_t>(src, cols, rows, w, h, out);
  else Resample<std::uint64_t, std::uint64_t>(src, cols, rows, w, h, out);
  return out;
}

}  // namespace tw::raster

/*
 * Reads and writes GIF through giflib, entirely in memory or on a QIODevice. DecodeGif feeds
 * giflib from a byte cursor that records whether any read came up short; that record is how a
 * truncated file is told apart from a corrupt one. The first image, with the transparent index
 * from a graphics control block seen before it, is kept; later images are read through and
 * discarded. The screen is painted white and then the frame, leaving transparent pixels white.
 * EncodeGif uses the picture's own colours when there are at most 256, otherwise a quantised
 * palette, and writes a single non-interlaced image.
 */
#include "platform/codecs/GifCodec.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/codecs/PictureHeader.h"
#include "platform/raster/PictureMemory.h"

namespace tw::codecs::detail {
namespace {

struct Source {
  const uchar* data;
  qint64 size;
  qint64 pos;
  bool ranShort = false;  // a read asked for more than was left: the data ended
};

// Copies what is left up to length. Any shortfall sets ranShort, even when some bytes were
// delivered.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
  auto* src = static_cast<Source*>(gif->UserData);
  const qint64 n = std::min<qint64>(length, src->size - src->pos);
  if (n < length) src->ranShort = true;
  if (n <= 0) return 0;
  std::memcpy(buffer, src->data + src->pos, size_t(n));
  src->pos += n;
  return int(n);
}

// A device error becomes 0 bytes written, less than giflib asked for.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int length) {
  const qint64 n = static_cast<QIODevice*>(gif->UserData)->write(
      reinterpret_cast<const char*>(data), length);
  return n < 0 ? 0 : int(n);
}

// Lets unique_ptr close the decoder on every return path of DecodeGif.
struct DecoderCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

ReadResult Failure(CodecError error, const QString& message) {
  return ReadFailure(Format::Gif, error, message);
}

// The data ended (a read got less than it asked for), or an image's data blocks stopped
// before its last pixel: a truncated file. Any other giflib error is corrupt data. giflib
// reports some data it refuses as a failed read too (an LZW code size above 8), so a failed
// read in which every read got all it asked for is invalid data.
ReadResult GiflibFailure(int code, const Source& src) {
  // A failed read in which no read ran short is giflib refusing the data, so it is reported as
  // corrupt rather than truncated.
  if (code == D_GIF_ERR_READ_FAILED && !src.ranShort)
    return Failure(CodecError::Corrupt, QStringLiteral("GIF: the picture data is invalid"));
  const bool cut = src.ranShort || code == D_GIF_ERR_EOF_TOO_SOON;
  const char* text = GifErrorString(code);
  return Failure(cut ? CodecError::Truncated : CodecError::Corrupt,
                 QStringLiteral("GIF: %1").arg(QLatin1String(text ? text : "unknown error")));
}

// Rows in the order an image stores them: interlaced images in four passes.
std::vector<int> RowOrder(int height, bool interlaced) {
  // For an interlaced height of 10 the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  std::vector<int> rows;
  rows.reserve(size_t(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  struct Pass { int start, step; };
  for (const Pass p : {Pass{0, 8}, Pass{4, 8}, Pass{2, 4}, Pass{1, 2}})
    for (int y = p.start; y < height; y += p.step) rows.push_back(y);
  return rows;
}

// The first image as it was read: its place, its colours and its rows of colour indices in
// the order the file stores them. The rows grow as the data arrives, so a file that claims
// a large image and then ends holds no more than it delivered.
struct Frame {
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  // The index from the last graphics control block before this image, or NO_TRANSPARENT_COLOR.
  int transparent = NO_TRANSPARENT_COLOR;
  std::vector<QRgb> colours;
  std::vector<GifPixelType> indices;
};

// Rows are appended one at a time, so a line that fails leaves only the rows already read and
// returns false.
bool ReadFrame(GifFileType* gif, const ColorMapObject& map, int transparent, Frame* frame) {
  const GifImageDesc& d = gif->Image;
  frame->left = d.Left;
  frame->top = d.Top;
  frame->width = d.Width;
  frame->height = d.Height;
  frame->interlaced = d.Interlace;
  frame->transparent = transparent;
  for (int i = 0; i < map.ColorCount; ++i)
    frame->colours.push_back(qRgb(map.Colors[i].Red, map.Colors[i].Green, map.Colors[i].Blue));
  std::vector<GifPixelType> line(size_t(d.Width));
  for (int row = 0; row < d.Height; ++row) {
    if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) return false;
    frame->indices.insert(frame->indices.end(), line.begin(), line.end());
  }
  return true;
}

// Paints the frame onto the canvas; transparent pixels are left as they are.
void PaintFrame(const Frame& f, QImage* canvas) {
  const std::vector<int> rows = RowOrder(f.height, f.interlaced);
  // Clipped at the canvas's right edge; rows below the bottom are skipped.
  const int width = std::min(f.width, canvas->width() - f.left);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int y = f.top + rows[k];
    if (y >= canvas->height()) continue;
    auto* dst = reinterpret_cast<QRgb*>(canvas->scanLine(y));
    // The k-th stored row is image row rows[k], which undoes interlacing.
    const GifPixelType* src = f.indices.data() + k * size_t(f.width);
    for (int x = 0; x < width; ++x) {
      const int index = src[x];
      if (index == f.transparent) continue;
      // An index past the colour table paints black.
      dst[f.left + x] = index < int(f.colours.size()) ? f.colours[size_t(index)] : qRgb(0, 0, 0);
    }
  }
}

// Reads and discards every code block of an image. A broken later image still fails the whole
// read.
bool SkipImage(GifFileType* gif) {
  int codeSize = 0;
  GifByteType* block = nullptr;
  if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) return false;
  while (block)
    if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return false;
  return true;
}

// Collects the colours of the picture when there are at most 256 of them.
bool ExactPalette(const QImage& rgb, std::vector<GifByteType>* indices,
                  std::vector<GifColorType>* palette, int* count) {
  // Indices are given in order of first appearance, so the first pixel's colour is index 0.
  std::unordered_map<QRgb, int> seen;
  seen.reserve(512);
  const int w = rgb.width();
  QRgb last = 0;
  int lastIndex = -1;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    GifByteType* out = indices->data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
      // Alpha is masked off, so colours differing only in alpha share one entry.
      const QRgb c = src[x] & 0xFFFFFFu;
      // A run of equal colours reuses the last index without a hash lookup.
      if (lastIndex < 0 || c != last) {
        auto [it, added] = seen.try_emplace(c, int(seen.size()));
        if (added) {
          // The 257th distinct colour ends the attempt. The partly filled indices and palette are
          // then overwritten by Quantise.
          if (seen.size() > 256) return false;
          (*palette)[size_t(it->second)] = {GifByteType(qRed(c)), GifByteType(qGreen(c)),
                                            GifByteType(qBlue(c))};
        }
        last = c;
        lastIndex = it->second;
      }
      out[x] = GifByteType(lastIndex);
    }
  }
  *count = int(seen.size());
  return true;
}

// Splits the picture into three channel planes for GifQuantizeBuffer, asking for up to 256
// colours.
bool Quantise(const QImage& rgb, std::vector<GifByteType>* indices,
              std::vector<GifColorType>* palette, int* count) {
  const size_t n = size_t(rgb.width()) * size_t(rgb.height());
  std::vector<GifByteType> r(n), g(n), b(n);
  size_t i = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x, ++i) {
      r[i] = GifByteType(qRed(src[x]));
      g[i] = GifByteType(qGreen(src[x]));
      b[i] = GifByteType(qBlue(src[x]));
    }
  }
  *count = 256;
  if (GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), count, r.data(), g.data(),
                        b.data(), indices->data(), palette->data()) == GIF_ERROR)
    return false;
  *count = std::clamp(*count, 1, 256);
  return true;
}

WriteResult WriteFailure(CodecError error, const QString& message) { return {error, message}; }

}  // namespace

ReadResult DecodeGif(const QByteArray& bytes) {
  // giflib reports a screen descriptor or colour table cut short as missing, not as cut.
  const qint64 headerBytes =
      13 + (bytes.size() > 10 && (uchar(bytes[10]) & 0x80) ? 3 * (2 << (uchar(bytes[10]) & 7)) : 0);
  if (bytes.size() < headerBytes)
    return Failure(CodecError::Truncated, QStringLiteral("GIF data ends early"));
  Source src{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), 0};
  int error = 0;
  std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&src, ReadFromMemory, &error));
  if (!gif) return GiflibFailure(error, src);
  QString message;
  // The screen size is checked before any image data is read.
  if (CodecError e = CheckSize(gif->SWidth, gif->SHeight, &message); e != CodecError::None)
    return Failure(e, message);

  Frame frame;
  int transparent = NO_TRANSPARENT_COLOR;
  bool haveImage = false;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return GiflibFailure(gif->Error, src);
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR) return GiflibFailure(gif->Error, src);
      // Only a graphics control block before the first image sets the transparent index.
      if (code == GRAPHICS_EXT_FUNC_CODE && ext && !haveImage) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
      }
      // All sub-blocks of an extension are read through, so the next record starts in the right
      // place.
      while (ext)
        if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR) return GiflibFailure(gif->Error, src);
    } else if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return GiflibFailure(gif->Error, src);
      if (haveImage) {
        if (!SkipImage(gif.get())) return GiflibFailure(gif->Error, src);
        continue;
      }
      const GifImageDesc& d = gif->Image;
      // The frame's own size is checked too, as it can differ from the screen's.
      if (CodecError e = CheckSize(d.Width, d.Height, &message); e != CodecError::None)
        return Failure(e, message);
      // A local colour table takes precedence over the global one.
      const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
      if (!map) return Failure(CodecError::Corrupt, QStringLiteral("GIF has no colour table"));
      if (!ReadFrame(gif.get(), *map, transparent, &frame)) return GiflibFailure(gif->Error, src);
      haveImage = true;
    }
  }
  if (!haveImage) return Failure(CodecError::Corrupt, QStringLiteral("GIF holds no image"));
  // The whole file has been read: only now is the screen made.
  QImage canvas = raster::NewPictureImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
  if (canvas.isNull()) return Failure(CodecError::TooLarge, QStringLiteral("GIF too large to hold"));
  // White shows wherever the frame does not cover the screen or is transparent.
  canvas.fill(Qt::white);
  PaintFrame(frame, &canvas);
  return ReadSuccess(Format::Gif, std::move(canvas));
}

WriteResult EncodeGif(const QImage& rgb, QIODevice* device) {
  const int w = rgb.width(), h = rgb.height();
  if (w > 65535 || h > 65535)
    return WriteFailure(CodecError::TooLarge, QStringLiteral("a GIF holds at most 65535 pixels a side"));
  std::vector<GifByteType> indices(size_t(w) * size_t(h));
  std::vector<GifColorType> palette(256, GifColorType{0, 0, 0});
  int count = 0;
  // Quantise runs only when the exact palette holds more than 256 colours.
  if (!ExactPalette(rgb, &indices, &palette, &count) && !Quantise(rgb, &indices, &palette, &count))
    return WriteFailure(CodecError::WriteFailed, QStringLiteral("GIF colour reduction failed"));

  // The table size is the next power of two: 5 colours need 3 bits, an 8-entry map, whose unused
  // entries stay black.
  const int bits = std::max(1, GifBitSize(count));
  ColorMapObject* map = GifMakeMapObject(1 << bits, palette.data());
  if (!map) return WriteFailure(CodecError::WriteFailed, QStringLiteral("GIF: out of memory"));
  int error = 0;
  GifFileType* gif = EGifOpen(device, WriteToDevice, &error);
  bool ok = gif != nullptr;
  if (ok) {
    // One screen with the global map, then one image at (0, 0) covering it, non-interlaced, with
    // no local map.
    ok = EGifPutScreenDesc(gif, w, h, bits, 0, map) != GIF_ERROR &&
         EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < h; ++y)
      ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(w), w) != GIF_ERROR;
    // The error is taken before closing, since closing ends the use of gif.
    if (!ok) error = gif->Error;
    int closeError = 0;
    // A close error is reported only when everything before it succeeded.
    if (EGifCloseFile(gif, &closeError) == GIF_ERROR && ok) {
      ok = false;
      error = closeError;
    }
  }
  // The map is freed on success and on failure alike.
  GifFreeMapObject(map);
  if (ok) return {};
  const char* text = GifErrorString(error);
  return WriteFailure(CodecError::WriteFailed,
                      QStringLiteral("GIF: %1").arg(QLatin1String(text ? text : "write failed")));
}

}  // namespace tw::codecs::detail

#include "platform/codecs/TiffCodec.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/codecs/OverWhite.h"
#include "platform/codecs/PictureHeader.h"
#include "platform/raster/PictureMemory.h"

namespace tw::codecs::detail {
namespace {

struct Source {
  const uchar* data;
  toff_t size;
  toff_t pos;
  char message[200];
};

tmsize_t ReadProc(thandle_t h, void* out, tmsize_t length) {
  auto* s = static_cast<Source*>(h);
  const toff_t n = std::min<toff_t>(toff_t(std::max<tmsize_t>(length, 0)), s->size - std::min(s->pos, s->size));
  std::memcpy(out, s->data + s->pos, size_t(n));
  s->pos += n;
  return tmsize_t(n);
}
tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return -1; }
toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
  auto* s = static_cast<Source*>(h);
  const toff_t base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->size : 0;
  s->pos = base + offset;
  return s->pos;
}
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t h) { return static_cast<Source*>(h)->size; }
int NoMap(thandle_t, void**, toff_t*) { return 0; }
void NoUnmap(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* user, const char*, const char* format, va_list args) {
  auto* s = static_cast<Source*>(user);
  if (!s->message[0]) std::vsnprintf(s->message, sizeof s->message, format, args);
  return 1;
}
int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* t) const { TIFFClose(t); }
};

ReadResult Failure(CodecError error, const QString& message) {
  return ReadFailure(Format::Tiff, error, message);
}

int To8(uint32_t v, int bits) { return bits == 16 ? int((v * 255 + 32895) >> 16) : int(v); }

// A strip layout of 8 or 16-bit unsigned samples that the row reader converts itself, with
// the samples of a pixel side by side or each sample in a plane of its own.
struct RowLayout {
  int bits = 0;
  int samples = 0;      // per pixel
  bool planar = false;  // one plane a sample
  int colour = 0;       // 1 grey or palette index, 3 RGB, 4 CMYK
  int alpha = -1;       // sample index of the alpha, or -1
  bool premultiplied = false;
  bool inverted = false;  // grey with white as 0
  bool palette = false;
  std::vector<QRgb> colours;  // palette entries
};

bool RowReadable(TIFF* tif, RowLayout* l) {
  uint16_t bits = 0, samples = 0, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
  uint16_t compression = COMPRESSION_NONE, inks = INKSET_CMYK;
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &inks);
  if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric)) return false;
  if (TIFFIsTiled(tif) || (bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT) return false;
  if (compression == COMPRESSION_OJPEG) return false;
  l->bits = bits;
  l->samples = samples;
  l->planar = planar == PLANARCONFIG_SEPARATE && samples > 1;
  switch (photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE: l->colour = 1; l->inverted = photometric == PHOTOMETRIC_MINISWHITE; break;
    case PHOTOMETRIC_RGB: l->colour = 3; break;
    case PHOTOMETRIC_YCBCR:
      // libjpeg converts JPEG-compressed YCbCr to RGB as it decodes.
      if (compression != COMPRESSION_JPEG || l->planar) return false;
      if (!TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB)) return false;
      l->colour = 3;
      break;
    case PHOTOMETRIC_SEPARATED:
      if (inks != INKSET_CMYK) return false;
      l->colour = 4;
      break;
    case PHOTOMETRIC_PALETTE: {
      if (bits != 8 || samples != 1) return false;
      uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
      if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &r, &g, &b)) return false;
      // Some writers store 8-bit values in the 16-bit colour map.
      bool eightBit = true;
      for (int i = 0; i < 256 && eightBit; ++i) eightBit = r[i] < 256 && g[i] < 256 && b[i] < 256;
      auto cvt = [eightBit](uint16_t v) { return eightBit ? int(v) : int(uint32_t(v) * 255 / 65535); };
      for (int i = 0; i < 256; ++i) l->colours.push_back(qRgb(cvt(r[i]), cvt(g[i]), cvt(b[i])));
      l->colour = 1;
      l->palette = true;
      break;
    }
    default: return false;
  }
  if (samples < l->colour) return false;
  uint16_t extras = 0;
  uint16_t* kinds = nullptr;
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extras, &kinds);
  if (extras > 0 && kinds && samples > l->colour) {
    if (kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA) {
      l->alpha = l->colour;
      l->premultiplied = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    }
  } else if (photometric == PHOTOMETRIC_RGB && samples == 4) {
    l->alpha = 3;  // an RGB picture with a fourth sample and no word on it: associated alpha
    l->premultiplied = true;
  }
  return true;
}

// While the rows are read, each pixel of the result gathers its samples at 8 bits as red,
// green, blue and alpha (grey and palette index in red, CMYK as the red, green and blue its
// inks leave); Finish then lays it over white.
QRgb WithSample(const RowLayout& l, QRgb p, int s, int v) {
  if (s == l.alpha) return qRgba(qRed(p), qGreen(p), qBlue(p), v);
  if (s >= l.colour) return p;  // an extra sample of no meaning here
  if (l.colour == 4) {
    if (s < 3) v = 255 - v;
    auto ink = [v](int c) { return (c * (255 - v) + 127) / 255; };  // black darkens all three
    switch (s) {
      case 0: return qRgba(v, qGreen(p), qBlue(p), qAlpha(p));
      case 1: return qRgba(qRed(p), v, qBlue(p), qAlpha(p));
      case 2: return qRgba(qRed(p), qGreen(p), v, qAlpha(p));
      default: return qRgba(ink(qRed(p)), ink(qGreen(p)), ink(qBlue(p)), qAlpha(p));
    }
  }
  switch (s) {
    case 0: return qRgba(v, qGreen(p), qBlue(p), qAlpha(p));
    case 1: return qRgba(qRed(p), v, qBlue(p), qAlpha(p));
    default: return qRgba(qRed(p), qGreen(p), v, qAlpha(p));
  }
}

void Finish(const RowLayout& l, QRgb* row, int width) {
  for (int x = 0; x < width; ++x) {
    const QRgb p = row[x];
    int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (l.palette) {
      const QRgb c = l.colours[size_t(r)];
      r = qRed(c), g = qGreen(c), b = qBlue(c);
    } else if (l.colour == 1) {
      g = b = r = l.inverted ? 255 - r : r;
    }
    if (l.alpha < 0) {
      row[x] = qRgb(r, g, b);
    } else if (l.premultiplied) {
      row[x] = PremultipliedOverWhite(r, g, b, qAlpha(p));
    } else {
      row[x] = PixelOverWhite(qRgba(r, g, b, qAlpha(p)));
    }
  }
}

// Row by row into the result, one plane after another when each sample has its own: no
// buffer of libtiff's beyond a row and the stored data of the strip being read.
bool ReadRows(TIFF* tif, const RowLayout& l, QImage* image) {
  const int perRow = l.planar ? 1 : l.samples;
  const tmsize_t lineBytes = TIFFScanlineSize(tif);
  if (lineBytes < tmsize_t(image->width()) * perRow * (l.bits / 8)) return false;
  std::vector<uchar> line(static_cast<size_t>(lineBytes));
  image->fill(qRgba(0, 0, 0, 255));
  for (int plane = 0; plane < (l.planar ? l.samples : 1); ++plane) {
    for (int y = 0; y < image->height(); ++y) {
      if (TIFFReadScanline(tif, line.data(), uint32_t(y), uint16_t(plane)) < 0) return false;
      auto* dst = reinterpret_cast<QRgb*>(image->scanLine(y));
      for (int x = 0; x < image->width(); ++x) {
        for (int i = 0; i < perRow; ++i) {
          const size_t at = size_t(x) * size_t(perRow) + size_t(i);
          const int v = l.bits == 16 ? To8(reinterpret_cast<const uint16_t*>(line.data())[at], 16) : int(line[at]);
          dst[x] = WithSample(l, dst[x], l.planar ? plane : i, v);
        }
      }
      if (!l.planar) Finish(l, dst, image->width());
    }
  }
  if (l.planar)
    for (int y = 0; y < image->height(); ++y) Finish(l, reinterpret_cast<QRgb*>(image->scanLine(y)), image->width());
  return true;
}

// A JPEG strip or tile that the decoder can only decode from coefficients kept for the whole
// of it may keep no more than a result of resultBytes allows beside it.
CodecError CheckJpegStriles(TIFF* tif, const QByteArray& bytes, qint64 resultBytes) {
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  if (compression != COMPRESSION_JPEG) return CodecError::None;
  const uint32_t count = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t at = TIFFGetStrileOffset(tif, i), size = TIFFGetStrileByteCount(tif, i);
    if (at > uint64_t(bytes.size()) || size > uint64_t(bytes.size()) - at) return CodecError::Truncated;
    const qint64 buffered =
        JpegBufferedBytes(QByteArray::fromRawData(bytes.constData() + at, qsizetype(size)));
    if (buffered < 0) return CodecError::Corrupt;
    if (!JpegBufferFits(buffered, resultBytes)) return CodecError::TooLarge;
  }
  return CodecError::None;
}

// libtiff's RGBA reader, straight into the result: its pixels are premultiplied.
bool ReadRgba(TIFF* tif, QImage* image) {
  const tmsize_t resultBytes = tmsize_t(image->sizeInBytes());
  // With a plane a sample it holds a strip or tile of each of up to four planes at once.
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const tmsize_t planes = planar == PLANARCONFIG_SEPARATE && samples > 1 ? 4 : 1;
  const tmsize_t chunk = TIFFIsTiled(tif) ? TIFFTileSize(tif) : TIFFStripSize(tif);
  if (chunk <= 0 || chunk > resultBytes / planes) return false;
  auto* raster = reinterpret_cast<uint32_t*>(image->bits());
  if (!TIFFReadRGBAImageOriented(tif, uint32_t(image->width()), uint32_t(image->height()), raster,
                                 ORIENTATION_TOPLEFT, 1))
    return false;
  const qsizetype n = qsizetype(image->width()) * image->height();
  for (qsizetype i = 0; i < n; ++i) {
    const uint32_t p = raster[i];
    raster[i] = PremultipliedOverWhite(int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p)), int(TIFFGetA(p)));
  }
  return true;
}

}  // namespace

ReadResult DecodeTiff(const QByteArray& bytes) {
  Source source{reinterpret_cast<const uchar*>(bytes.constData()), toff_t(bytes.size()), 0, {}};
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                       TIFFOpenOptionsFree);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &source);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &source);
  // No single buffer of libtiff's may be larger than the largest result.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(kMaxPixels) * 4);
  std::unique_ptr<TIFF, TiffCloser> tif(TIFFClientOpenExt("picture", "rm", &source, ReadProc, WriteProc, SeekProc,
                                                          CloseProc, SizeProc, NoMap, NoUnmap, options.get()));
  auto failed = [&](CodecError error) {
    return Failure(error, QStringLiteral("TIFF: %1").arg(QLatin1String(source.message[0] ? source.message : "cannot read")));
  };
  if (!tif) return failed(CodecError::Corrupt);
  uint32_t width = 0, height = 0;
  TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
  QString message;
  if (CodecError e = CheckSize(width, height, &message); e != CodecError::None) return Failure(e, message);
  QImage image = raster::NewPictureImage(int(width), int(height), QImage::Format_RGB32);
  if (image.isNull()) return Failure(CodecError::TooLarge, QStringLiteral("TIFF too large to hold"));

  if (CodecError e = CheckJpegStriles(tif.get(), bytes, image.sizeInBytes()); e != CodecError::None)
    return Failure(e, e == CodecError::TooLarge ? QStringLiteral("TIFF needs too much memory to decode")
                                                : QStringLiteral("TIFF: JPEG data cannot be read"));
  RowLayout layout;
  const bool ok = RowReadable(tif.get(), &layout) ? ReadRows(tif.get(), layout, &image) : ReadRgba(tif.get(), &image);
  if (!ok) {
    if (!source.message[0]) return Failure(CodecError::Corrupt, QStringLiteral("TIFF layout is not supported"));
    return failed(CodecError::Corrupt);
  }
  return ReadSuccess(Format::Tiff, std::move(image));
}

}  // namespace tw::codecs::detail

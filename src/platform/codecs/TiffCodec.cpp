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

// A strip layout of 8 or 16-bit unsigned samples that the row reader converts itself.
struct RowLayout {
  int bits = 0;
  int samples = 0;      // per pixel
  int colour = 0;       // 1 grey or palette index, 3 RGB
  int alpha = -1;       // sample index of the alpha, or -1
  bool premultiplied = false;
  bool inverted = false;  // grey with white as 0
  bool palette = false;
  std::vector<QRgb> colours;  // palette entries
};

bool RowReadable(TIFF* tif, RowLayout* l) {
  uint16_t bits = 0, samples = 0, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric)) return false;
  if (TIFFIsTiled(tif) || (bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT) return false;
  if (compression == COMPRESSION_JPEG || compression == COMPRESSION_OJPEG) return false;
  if (planar != PLANARCONFIG_CONTIG && samples > 1) return false;
  l->bits = bits;
  l->samples = samples;
  switch (photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE: l->colour = 1; l->inverted = photometric == PHOTOMETRIC_MINISWHITE; break;
    case PHOTOMETRIC_RGB: l->colour = 3; break;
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

bool ReadRows(TIFF* tif, const RowLayout& l, QImage* image) {
  const tmsize_t lineBytes = TIFFScanlineSize(tif);
  if (lineBytes < tmsize_t(image->width()) * l.samples * (l.bits / 8)) return false;
  std::vector<uchar> line(static_cast<size_t>(lineBytes));
  for (int y = 0; y < image->height(); ++y) {
    if (TIFFReadScanline(tif, line.data(), uint32_t(y), 0) < 0) return false;
    auto* dst = reinterpret_cast<QRgb*>(image->scanLine(y));
    for (int x = 0; x < image->width(); ++x) {
      auto sample = [&](int s) {
        const size_t i = size_t(x) * size_t(l.samples) + size_t(s);
        return l.bits == 16 ? To8(reinterpret_cast<const uint16_t*>(line.data())[i], 16) : int(line[i]);
      };
      int r, g, b;
      if (l.palette) {
        const QRgb c = l.colours[size_t(line[size_t(x) * size_t(l.samples)])];
        r = qRed(c), g = qGreen(c), b = qBlue(c);
      } else if (l.colour == 1) {
        r = g = b = l.inverted ? 255 - sample(0) : sample(0);
      } else {
        r = sample(0), g = sample(1), b = sample(2);
      }
      if (l.alpha < 0) {
        dst[x] = qRgb(r, g, b);
      } else if (l.premultiplied) {
        dst[x] = PremultipliedOverWhite(r, g, b, sample(l.alpha));
      } else {
        dst[x] = PixelOverWhite(qRgba(r, g, b, sample(l.alpha)));
      }
    }
  }
  return true;
}

// libtiff's RGBA reader, straight into the result: its pixels are premultiplied.
bool ReadRgba(TIFF* tif, QImage* image) {
  const tmsize_t resultBytes = tmsize_t(image->sizeInBytes());
  const tmsize_t chunk = TIFFIsTiled(tif) ? TIFFTileSize(tif) : TIFFStripSize(tif);
  if (chunk <= 0 || chunk > resultBytes) return false;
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
  QImage image(int(width), int(height), QImage::Format_RGB32);
  if (image.isNull()) return Failure(CodecError::TooLarge, QStringLiteral("TIFF too large to hold"));

  RowLayout layout;
  const bool ok = RowReadable(tif.get(), &layout) ? ReadRows(tif.get(), layout, &image) : ReadRgba(tif.get(), &image);
  if (!ok) {
    if (!source.message[0]) return Failure(CodecError::Corrupt, QStringLiteral("TIFF layout is not supported"));
    return failed(CodecError::Corrupt);
  }
  return ReadSuccess(Format::Tiff, std::move(image));
}

}  // namespace tw::codecs::detail

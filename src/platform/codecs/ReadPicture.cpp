// Reading pictures by content into RGB32.
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <new>

#include "platform/codecs/Codecs.h"
#include "platform/codecs/BmpMaskHeader.h"
#include "platform/codecs/BmpRleCodec.h"
#include "platform/codecs/GifCodec.h"
#include "platform/codecs/OverWhite.h"
#include "platform/codecs/PictureHeader.h"
#include "platform/codecs/PngCodec.h"
#include "platform/codecs/TiffCodec.h"

namespace tw::codecs {
namespace {

// Qt refuses to allocate more than 128 MB for one picture by default; the largest
// picture the limits let through needs 4 bytes a pixel (BMP and JPEG go through Qt).
constexpr int kAllocationLimitMb = int(kMaxPixels * 4 / (1024 * 1024)) + 16;

template <typename Result>
Result Failure(CodecError error, const QString& message) {
  Result r;
  r.error = error;
  r.message = message;
  return r;
}

const char* QtFormatName(Format format) {
  switch (format) {
    case Format::Bmp: return "bmp";
    case Format::Jpeg: return "jpeg";
    case Format::Png: return "png";
    case Format::Gif: return "gif";
    case Format::Tiff: return "tiff";
  }
  return "";
}

// Transparent pixels show the white of the picture boxes; opaque ones are unchanged.
QImage OverWhite(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage out(argb.size(), QImage::Format_RGB32);
  if (out.isNull()) return out;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      dst[x] = detail::PixelOverWhite(src[x]);
    }
  }
  return out;
}

ReadResult DecodeWithQt(QIODevice* device, Format format) {
  QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), kAllocationLimitMb));
  QImageReader reader(device, QtFormatName(format));
  reader.setAutoTransform(false);
  QImage image;
  if (!reader.read(&image) || image.isNull())
    return Failure<ReadResult>(CodecError::Corrupt,
                               QStringLiteral("%1: %2").arg(FormatName(format), reader.errorString()));
  ReadResult r;
  r.format = format;
  r.image = image.hasAlphaChannel() ? OverWhite(image) : image.convertToFormat(QImage::Format_RGB32);
  if (r.image.isNull())
    return Failure<ReadResult>(CodecError::TooLarge, QStringLiteral("picture too large to hold"));
  return r;
}

ReadResult DecodeWithQt(const QByteArray& bytes, Format format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return DecodeWithQt(&buffer, format);
}

// What to read of a file: all of it (refused when longer than the limit), or its start.
enum class Extent { Whole, Prefix };

// The file, or its first maxBytes, or a failure for what cannot be a picture file at all.
// The buffer is sized by the file; a file that grows while it is read is read on to its
// end, so a whole read never stops short of the limit.
template <typename Result>
Result ReadFileBytes(const QString& path, qint64 maxBytes, Extent extent, QByteArray* bytes) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists())
    return Failure<Result>(CodecError::CannotOpen, QStringLiteral("file not found: %1").arg(path));
  if (!info.isFile())
    return Failure<Result>(CodecError::CannotOpen, QStringLiteral("not a file: %1").arg(path));
  if (info.size() == 0) return Failure<Result>(CodecError::Empty, QStringLiteral("the file is empty"));
  if (info.size() > kMaxFileBytes)
    return Failure<Result>(CodecError::TooLarge, QStringLiteral("the file is too large"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return Failure<Result>(CodecError::CannotOpen, file.errorString());
  // One byte past the limit tells a file that is too long; one past the size, the end
  // of a file that stayed as it was, without growing the buffer.
  const qint64 cap = extent == Extent::Whole ? maxBytes + 1 : maxBytes;
  constexpr qint64 kGrowth = 1 << 20;
  QByteArray out(qsizetype(std::min(cap, std::max<qint64>(file.size(), 0) + 1)), Qt::Uninitialized);
  qint64 got = 0;
  bool grown = false;
  for (;;) {
    if (got == out.size()) {
      if (got == cap) break;
      out.resize(qsizetype(std::min(cap, got + std::max(kGrowth, got / 2))));
      grown = true;
    }
    const qint64 n = file.read(out.data() + got, out.size() - got);
    if (n < 0) return Failure<Result>(CodecError::CannotOpen, file.errorString());
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) return Failure<Result>(CodecError::TooLarge, QStringLiteral("the file is too large"));
  out.resize(qsizetype(got));
  if (grown) out.squeeze();
  *bytes = std::move(out);
  return {};
}

ReadResult ReadBytes(const QByteArray& bytes) {
  const PictureInfo header = detail::ReadHeader(bytes);
  if (!header.ok()) {
    ReadResult r = Failure<ReadResult>(header.error, header.message);
    r.format = header.format;
    return r;
  }
  if (header.format == Format::Gif) return detail::DecodeGif(bytes);
  QString message;
  if (CodecError e = detail::CheckComplete(bytes, header.format, &message); e != CodecError::None) {
    ReadResult r = Failure<ReadResult>(e, message);
    r.format = header.format;
    return r;
  }
  switch (header.format) {
    case Format::Png: return detail::DecodePng(bytes);
    case Format::Tiff: return detail::DecodeTiff(bytes);
    case Format::Bmp:
      if (detail::IsBmpRle(bytes)) return detail::DecodeBmpRle(bytes);
      if (detail::HasBmpMaskHeader(bytes))
        return DecodeWithQt(detail::BmpWithV4Header(bytes).get(), header.format);
      return DecodeWithQt(bytes, header.format);
    default: return DecodeWithQt(bytes, header.format);
  }
}

}  // namespace

QString FormatName(Format format) {
  return QString::fromLatin1(QtFormatName(format)).toUpper();
}

ReadResult ReadPicture(const QByteArray& bytes) {
  try {
    return ReadBytes(bytes);
  } catch (const std::bad_alloc&) {
    return Failure<ReadResult>(CodecError::TooLarge, QStringLiteral("out of memory while reading"));
  }
}

ReadResult ReadPicture(const QString& path) {
  try {
    QByteArray bytes;
    ReadResult r = ReadFileBytes<ReadResult>(path, kMaxFileBytes, Extent::Whole, &bytes);
    return r.ok() ? ReadPicture(bytes) : r;
  } catch (const std::bad_alloc&) {
    return Failure<ReadResult>(CodecError::TooLarge, QStringLiteral("out of memory while reading"));
  }
}

PictureInfo ReadPictureInfo(const QByteArray& bytes) { return detail::ReadHeader(bytes); }

PictureInfo ReadPictureInfo(const QString& path) {
  // The size lies near the start, except in a JPEG with large metadata before its frame.
  constexpr qint64 kPrefix = 64 * 1024;
  QByteArray bytes;
  PictureInfo info = ReadFileBytes<PictureInfo>(path, kPrefix, Extent::Prefix, &bytes);
  if (!info.ok()) return info;
  info = detail::ReadHeader(bytes);
  if (info.error == CodecError::Truncated && bytes.size() == kPrefix) {
    info = ReadFileBytes<PictureInfo>(path, kMaxFileBytes, Extent::Whole, &bytes);
    if (info.ok()) info = detail::ReadHeader(bytes);
  }
  return info;
}

}  // namespace tw::codecs

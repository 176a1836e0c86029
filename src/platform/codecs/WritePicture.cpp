// Writing pictures: encoded into memory, then written whole or not at all.
#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <new>

#include "platform/codecs/Codecs.h"
#include "platform/codecs/GifCodec.h"
#include "platform/core/Error.h"
#include "platform/core/SafeWrite.h"

namespace tw::codecs {
namespace {

WriteResult Failure(CodecError error, const QString& message) { return {error, message, 0}; }

WriteResult EncodeWithQt(const QImage& rgb, QIODevice* device, Format format, int jpegQuality) {
  const char* name = format == Format::Bmp    ? "bmp"
                     : format == Format::Jpeg ? "jpeg"
                     : format == Format::Png  ? "png"
                                              : "tiff";
  QImageWriter writer(device, name);
  if (format == Format::Jpeg) writer.setQuality(std::clamp(jpegQuality, 0, 100));
  if (format == Format::Tiff) writer.setCompression(0);  // uncompressed
  if (writer.write(rgb)) return {};
  return Failure(CodecError::WriteFailed,
                 QStringLiteral("%1: %2").arg(FormatName(format), writer.errorString()));
}

}  // namespace

EncodedPicture EncodePicture(const QImage& image, Format format, int jpegQuality) {
  EncodedPicture out;
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    out.result = Failure(CodecError::ZeroSize, QStringLiteral("there is no picture to write"));
    return out;
  }
  try {
    // RGB32 is written as 24-bit BMP, 8-bit RGB PNG and 3 x 8-bit TIFF.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) {
      out.result = Failure(CodecError::TooLarge, QStringLiteral("picture too large to convert"));
      return out;
    }
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    out.result = format == Format::Gif ? detail::EncodeGif(rgb, &buffer)
                                       : EncodeWithQt(rgb, &buffer, format, jpegQuality);
  } catch (const std::bad_alloc&) {
    out.result = Failure(CodecError::TooLarge, QStringLiteral("out of memory while encoding"));
  }
  if (!out.result.ok()) out.bytes.clear();
  return out;
}

WriteResult WritePicture(const QImage& image, const QString& path, Format format, int jpegQuality) {
  const EncodedPicture encoded = EncodePicture(image, format, jpegQuality);
  if (!encoded.result.ok()) return encoded.result;
  const FileWriteResult written = WriteFileAtomically(path, encoded.bytes);
  if (written.ok()) return {};
  // A missing folder or a folder in the file's place is a file that cannot be opened.
  const bool cannotOpen = written.errorNumber == kErrPathNotFound || written.errorNumber == kErrPathFileAccess;
  return {cannotOpen ? CodecError::CannotOpen : CodecError::WriteFailed,
          written.description, written.errorNumber};
}

}  // namespace tw::codecs

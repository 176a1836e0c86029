/*
 * Turns an image into a 16-byte header plus raw RGB32 rows, and parses such a blob back into an
 * image that reads straight from the blob's bytes. WriteP and ReadP share the Header layout and
 * the "pic" tag, so a change to one must be made in both.
 */
#include "capture/ExcelPropertyBag.h"

#include <cstring>

namespace tw::capture {
namespace {

// The tag is four bytes including the terminator, so it fills Header::name exactly and memcmp
// compares all four.
constexpr char kName[4] = {'p', 'i', 'c', '\0'};

struct Header {
  char name[4];
  qint32 width;
  qint32 height;
  qint32 bytesPerLine;
};
// Guards against padding, because the blob layout assumes the four fields sit back to back.
static_assert(sizeof(Header) == ExcelPropertyBag::kHeaderBytes);

// Keeps the blob's memory alive for as long as a picture reads from it.
void ReleaseBlob(void* blob) { delete static_cast<QByteArray*>(blob); }

}  // namespace

void ExcelPropertyBag::WriteP(QByteArray& dest, const QImage& picture) const {
  if (picture.isNull()) {
    dest = QByteArray();
    return;
  }
  // Converts only when needed. The converted image's bytesPerLine, row padding included, is what
  // the header records and what the pixel count is based on.
  const QImage rgb = picture.format() == QImage::Format_RGB32
                         ? picture
                         : picture.convertToFormat(QImage::Format_RGB32);
  const Header header{{kName[0], kName[1], kName[2], kName[3]}, rgb.width(), rgb.height(),
                      qint32(rgb.bytesPerLine())};
  const qsizetype pixels = qsizetype(rgb.bytesPerLine()) * rgb.height();
  QByteArray blob(kHeaderBytes + pixels, Qt::Uninitialized);
  std::memcpy(blob.data(), &header, sizeof header);
  std::memcpy(blob.data() + kHeaderBytes, rgb.constBits(), size_t(pixels));
  dest = std::move(blob);
}

QImage ExcelPropertyBag::ReadP(const QByteArray& source) const {
  if (source.size() < kHeaderBytes) return {};
  Header header;
  std::memcpy(&header, source.constData(), sizeof header);
  if (std::memcmp(header.name, kName, sizeof kName) != 0) return {};
  // Rejects sizes of zero or less, a row stride shorter than width × 4, and any payload that is
  // not exactly stride × height bytes.
  if (header.width <= 0 || header.height <= 0 || header.bytesPerLine < header.width * 4 ||
      source.size() - kHeaderBytes != qsizetype(header.bytesPerLine) * header.height)
    return {};
  // The heap copy is handed to QImage with ReleaseBlob as its cleanup, so it is deleted once the
  // last image sharing these pixels is gone. A QImage built over const bits is read-only, so
  // writing to it detaches first.
  auto* keeper = new QByteArray(source);
  const auto* bits = reinterpret_cast<const uchar*>(keeper->constData() + kHeaderBytes);
  return QImage(bits, header.width, header.height, header.bytesPerLine, QImage::Format_RGB32,
                ReleaseBlob, keeper);
}

}  // namespace tw::capture

/*
 * Decodes 4- and 8-bit run-length BMPs into an RGB32 image. IsBmpRle accepts only RLE8 at 8 bits
 * per pixel or RLE4 at 4. DecodeBmpRle reads the palette, fills the image with palette entry 0,
 * then walks the two-byte records from the pixel offset, writing rows from the bottom up. Data
 * that ends early stops the walk and still returns the image built so far as a success.
 */
#include "platform/codecs/BmpRleCodec.h"

#include <vector>

#include "platform/codecs/LittleEndian.h"
#include "platform/codecs/PictureHeader.h"
#include "platform/raster/PictureMemory.h"

namespace tw::codecs::detail {
namespace {

ReadResult Failure(CodecError error, const QString& message) {
  return ReadFailure(Format::Bmp, error, message);
}

}  // namespace

bool IsBmpRle(const QByteArray& b) {
  // 54 bytes covers the 14-byte file header and a 40-byte info header, which hold the bit count at
  // 28 and the compression at 30.
  if (b.size() < 54 || !b.startsWith("BM") || Le32(b, 14) < 40) return false;
  const quint32 compression = Le32(b, 30);
  return (compression == 1 && Le16(b, 28) == 8) || (compression == 2 && Le16(b, 28) == 4);
}

ReadResult DecodeBmpRle(const QByteArray& b) {
  const quint32 infoSize = Le32(b, 14), offBits = Le32(b, 10);
  const qint32 width = qint32(Le32(b, 18)), height = qint32(Le32(b, 22));
  const bool rle8 = Le32(b, 30) == 1;
  // Run-length data is only taken bottom-up, so a negative (top-down) height is refused.
  if (height < 0) return Failure(CodecError::Corrupt, QStringLiteral("BMP: a run-length bitmap cannot be stored top down"));
  QString message;
  if (CodecError e = CheckSize(width, height, &message); e != CodecError::None) return Failure(e, message);

  // The palette: biClrUsed entries (all the depth allows when 0) of blue, green, red, unused.
  const int maxColours = rle8 ? 256 : 16;
  quint32 used = Le32(b, 46);
  // For RLE8, a biClrUsed of 0 or 300 both become 256 entries.
  if (used == 0 || used > quint32(maxColours)) used = quint32(maxColours);
  std::vector<QRgb> colours(size_t(maxColours), qRgb(0, 0, 0));
  const qint64 paletteAt = 14 + qint64(infoSize);
  // Entries past the end of the bytes are not read and stay black.
  for (quint32 i = 0; i < used && paletteAt + 4 * qint64(i) + 3 <= b.size(); ++i) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + paletteAt + 4 * i;
    colours[i] = qRgb(p[2], p[1], p[0]);
  }

  QImage image = raster::NewPictureImage(width, height, QImage::Format_RGB32);
  if (image.isNull()) return Failure(CodecError::TooLarge, QStringLiteral("BMP too large to hold"));
  // Entry 0 is what every pixel the records skip keeps.
  image.fill(colours[0]);
  const auto* data = reinterpret_cast<const uchar*>(b.constData());
  const qint64 n = b.size();
  qint64 pos = offBits;
  int x = 0, y = 0;  // y counts rows from the bottom
  auto put = [&](int index) {
    // Writes outside the image are dropped, but x still advances. Row y from the bottom is scan
    // line height − 1 − y.
    if (x < width && y < height) reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y))[x] = colours[size_t(index)];
    ++x;
  };
  // The walk ends on an end-of-bitmap record, after the top row, or when fewer than two bytes are
  // left.
  while (pos + 2 <= n && y < height) {
    const int count = data[pos], code = data[pos + 1];
    pos += 2;
    if (count > 0) {  // a run of one index (RLE8) or two alternating nibbles (RLE4)
      // For RLE4, count 5 with code 0x3A puts 3, A, 3, A, 3.
      for (int i = 0; i < count; ++i) put(rle8 ? code : (i % 2 == 0 ? code >> 4 : code & 15));
    } else if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of bitmap
      break;
    } else if (code == 2) {  // delta
      if (pos + 2 > n) break;
      x += data[pos];
      y += data[pos + 1];
      pos += 2;
    } else {  // absolute run, padded to a word
      // RLE4 packs two indices a byte: code 5 reads 3 bytes, and padding to a word moves pos on by
      // 4.
      const qint64 bytes = rle8 ? code : (code + 1) / 2;
      if (pos + bytes > n) break;
      for (int i = 0; i < code; ++i) put(rle8 ? data[pos + i] : (i % 2 == 0 ? data[pos + i / 2] >> 4 : data[pos + i / 2] & 15));
      pos += (bytes + 1) & ~qint64(1);
    }
  }
  return ReadSuccess(Format::Bmp, std::move(image));
}

}  // namespace tw::codecs::detail

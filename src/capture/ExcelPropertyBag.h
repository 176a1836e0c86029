#pragma once
// ExcelPropertyBag: turns a picture into a byte blob and back, for the capture history.
//
// A blob holds one property named "pic": a 16-byte header (the name padded to four bytes,
// then width, height and bytes per row as 32-bit numbers) followed by the picture's rows as
// 32-bit pixels, unconverted and uncompressed. Blobs never leave the process.
#include <QByteArray>
#include <QImage>

namespace tw::capture {

class ExcelPropertyBag {
 public:
  // Replaces dest with the blob of picture (a null picture gives an empty blob). The rows are
  // copied once; the blob shares nothing with the picture.
  void WriteP(QByteArray& dest, const QImage& picture) const;
  // The picture a blob holds; null for a blob WriteP did not write. The picture reads its
  // pixels from the blob's memory (which it keeps alive) instead of copying them; drawing on
  // it copies them first, so the blob never changes.
  QImage ReadP(const QByteArray& source) const;

  static constexpr int kHeaderBytes = 16;
};

}  // namespace tw::capture

#pragma once
// Bitmaps whose info header is 52 bytes (the 40-byte header followed by red, green and blue
// masks) or 56 bytes (an alpha mask after those), which Qt's reader does not take. They are
// read as the same bitmap with the 108-byte header, which holds the same four masks in the
// same order: bit fields as the masks say, and alpha just as from a 108- or 124-byte header.
#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace tw::codecs::detail {

// Whether the bytes are a BMP whose info header is 52 or 56 bytes long and lies whole within
// them.
bool HasBmpMaskHeader(const QByteArray& bytes);

// The same bitmap with a 108-byte info header, open for reading. Only the file and info
// headers are made anew; whatever follows the info header (colour table, pixels) is read from
// `bytes` where it lies, so the device costs no copy of the file. The 52-byte header holds no
// alpha mask, so its bitmap has none. The compression stays as it is: bit fields (3) take the
// alpha mask, and what no other header may say (compression 6 among it) is refused as there.
// The bytes must pass HasBmpMaskHeader.
std::unique_ptr<QIODevice> BmpWithV4Header(const QByteArray& bytes);

}  // namespace tw::codecs::detail

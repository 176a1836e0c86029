#pragma once
// TIFF through libtiff, decoded into the RGB32 result. Strips of 8 or 16-bit grey, RGB,
// CMYK or palette samples, side by side or in a plane a sample, uncompressed or compressed
// (JPEG included), are read a row at a time, plane after plane, straight into the result;
// other layouts go through libtiff's RGBA reader, which holds a strip or tile (of each
// plane) beside the result and is refused when those would be larger than the result. A
// JPEG strip or tile that its decoder would buffer whole is refused when that buffer would
// take the read past two and a half results (JpegBufferFits). Transparent pixels are laid
// over white.
#include <QByteArray>

#include "platform/codecs/Codecs.h"

namespace tw::codecs::detail {

// The bytes must have passed ReadHeader and CheckComplete.
ReadResult DecodeTiff(const QByteArray& bytes);

}  // namespace tw::codecs::detail

#pragma once
// TIFF through libtiff, decoded into the RGB32 result. Strips of 8 or 16-bit grey, RGB or
// palette samples are read a row at a time; other layouts go through libtiff's RGBA
// reader, which holds one strip or tile beside the result and is refused when that strip
// or tile would be larger than the result. Transparent pixels are laid over white.
#include <QByteArray>

#include "platform/codecs/Codecs.h"

namespace tw::codecs::detail {

// The bytes must have passed ReadHeader and CheckComplete.
ReadResult DecodeTiff(const QByteArray& bytes);

}  // namespace tw::codecs::detail

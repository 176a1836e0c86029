#pragma once
// Run-length encoded bitmaps (4 and 8 bits a pixel), decoded straight into the RGB32
// result. Pixels the data skips (by a line end, a delta or the end of the bitmap) show
// colour 0 of the palette.
#include <QByteArray>

#include "platform/codecs/Codecs.h"

namespace tw::codecs::detail {

// The bytes must have passed ReadHeader and CheckComplete, and be RLE8 or RLE4.
ReadResult DecodeBmpRle(const QByteArray& bytes);

// Whether the bytes are a BMP of RLE8 or RLE4 data.
bool IsBmpRle(const QByteArray& bytes);

}  // namespace tw::codecs::detail

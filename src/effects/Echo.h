#pragma once
// Echo (dialog page "重叠"): ever smaller copies of the picture in Pic3, drawn onto the layer
// around its middle, each over the ones before. Every copy is a halftone StretchBlt of the
// whole of Pic3, which holds the layer's image as it was before the routine started.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/raster/Dc.h"

namespace tw::effects {

// The destination rectangles (x, y, w, h) of the copies, in drawing order, for a Pic3 of
// pic3Width x pic3Height pixels. The width and height may be 0 (the copy draws nothing) or
// negative (a shrink above 100 %: the copy is painted mirrored). check3Value 1 (the box
// "对齐方式" ticked) moves copy n by (n + 1) x (dx, dy), any other value every copy by
// (dx, dy). Throws VbError(6), overflow, when a value leaves its integer range: (c + 1) x dx
// or a corner outside 16 bits, a size product outside 32 bits; the rectangles before it are
// still returned through `out`.
void EchoRects(int pic3Width, int pic3Height, int16_t check3Value, int16_t count, int16_t shrink,
               int16_t dx, int16_t dy, std::vector<QRect>& out);

// Draws the copies onto layerImage (the current layer's drawn image). layerStretchMode is the
// stretch mode of the layer's device context: it is set to Halftone before each copy if it is
// not Halftone already and stays so afterwards (count below 1 leaves it as it was). The
// layer is not refreshed. A null pic3 or layer draws nothing. Throws VbError(6) as
// EchoRects does, after drawing the copies before the overflow.
void Echo(QImage& layerImage, raster::StretchMode& layerStretchMode, const QImage& pic3,
          int16_t check3Value, int16_t count, int16_t shrink, int16_t dx, int16_t dy);

}  // namespace tw::effects

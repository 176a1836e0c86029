#pragma once
// Tile (dialog page "平铺"): the layer is covered with a grid of shrunken copies of the
// picture in Pic3, each a halftone StretchBlt of the whole of Pic3.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/raster/Dc.h"

namespace tw::effects {

// The cell size: the layer's width and height divided by nx and ny in single precision and
// rounded down; an empty size when a division fails (nx or ny 0) or the result does not fit
// 16 bits.
struct TileCellSize {
  int16_t cw = 0;
  int16_t ch = 0;
};
TileCellSize TileCellSizeOf(int layerWidth, int layerHeight, int16_t nx, int16_t ny);

// The cells (x, y, cw, ch) in drawing order: columns i = 0 … nx (nx included), within each
// the rows j = 0 … ny, at (i × cw, j × ch). A cell whose corner product passes 16 bits is
// left out (its statement fails and is skipped). Empty when the tiling is refused: a cell
// narrower or lower than 1 pixel.
std::vector<QRect> TileCells(int layerWidth, int layerHeight, int16_t nx, int16_t ny);

// Draws the cells onto layerImage (the current layer's drawn image) from the whole of pic3,
// which must hold the picture to tile. layerStretchMode is the stretch mode of the layer's
// device context: it becomes Halftone whenever nx and ny are 0 or more (each column and row
// sets it before its cell, drawn or not) and stays so. The layer is not refreshed. Returns
// false, drawing nothing, when the tiling is refused (cell size below 1 pixel) or a picture is
// empty (an empty picture leaves the stretch mode too).
bool Tile(QImage& layerImage, raster::StretchMode& layerStretchMode, const QImage& pic3,
          int16_t nx, int16_t ny);

}  // namespace tw::effects

#pragma once
// Texture tiles: the picture w × h at its own size at (i × w, j × h) for columns i = 0 … W / w
// and rows j = 0 … H / h (whole parts), covering a picture W × H; the last column and row are
// cut off at its edges, and a tile that starts at the edge shows nothing.
#include <QPoint>
#include <vector>

namespace tw::decor {

std::vector<QPoint> TextureTiles(int width, int height, int tileWidth, int tileHeight);

}  // namespace tw::decor

#include "decor/Texture.h"

namespace tw::decor {

std::vector<QPoint> TextureTiles(int width, int height, int tileWidth, int tileHeight) {
  std::vector<QPoint> tiles;
  if (tileWidth < 1 || tileHeight < 1) return tiles;
  for (int i = 0; i <= width / tileWidth; ++i)
    for (int j = 0; j <= height / tileHeight; ++j)
      tiles.emplace_back(i * tileWidth, j * tileHeight);
  return tiles;
}

}  // namespace tw::decor

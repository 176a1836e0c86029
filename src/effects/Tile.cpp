#include "effects/Tile.h"

#include <cmath>
#include <limits>

#include "platform/raster/Blit.h"

namespace tw::effects {

namespace {

constexpr std::uint32_t kSrcCopy = 0x00CC0020u;

// Int(size / n) stored in a 16-bit integer; a failing statement leaves the value 0.
int16_t CellExtent(int size, int16_t n) {
  if (n == 0) return 0;  // division by zero: the statement is skipped
  const double v = std::floor(static_cast<double>(static_cast<float>(size) / static_cast<float>(n)));
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(v);
}

bool Fits16(int32_t v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

}  // namespace

TileCellSize TileCellSizeOf(int layerWidth, int layerHeight, int16_t nx, int16_t ny) {
  return {CellExtent(layerWidth, nx), CellExtent(layerHeight, ny)};
}

std::vector<QRect> TileCells(int layerWidth, int layerHeight, int16_t nx, int16_t ny) {
  std::vector<QRect> cells;
  const TileCellSize size = TileCellSizeOf(layerWidth, layerHeight, nx, ny);
  if (size.cw < 1 || size.ch < 1) return cells;  // refused: the picture stays as it is
  cells.reserve(static_cast<size_t>(nx + 1) * static_cast<size_t>(ny + 1));
  for (int32_t i = 0; i <= nx; ++i) {
    for (int32_t j = 0; j <= ny; ++j) {
      const int32_t x = i * size.cw, y = j * size.ch;
      if (!Fits16(x) || !Fits16(y)) continue;  // the cell's statement overflows and is skipped
      cells.push_back(QRect(x, y, size.cw, size.ch));
    }
  }
  return cells;
}

bool Tile(QImage& layerImage, raster::StretchMode& layerStretchMode, const QImage& pic3,
          int16_t nx, int16_t ny) {
  if (layerImage.isNull() || pic3.isNull()) return false;
  // The loops over the columns and rows run whenever neither count is negative, and each
  // pass sets the layer's stretching mode, even when its cell is too small to draw.
  if (nx >= 0 && ny >= 0) layerStretchMode = raster::StretchMode::Halftone;
  const std::vector<QRect> cells = TileCells(layerImage.width(), layerImage.height(), nx, ny);
  if (cells.empty()) return false;
  if (layerImage.format() != QImage::Format_RGB32)
    layerImage = layerImage.convertToFormat(QImage::Format_RGB32);
  QImage source =
      pic3.format() == QImage::Format_RGB32 ? pic3 : pic3.convertToFormat(QImage::Format_RGB32);
  const raster::Dc src(&source);

  // Every cell is the same halftone stretch of the whole of Pic3: it is made once and copied
  // into each cell, which gives the pixels a stretch into each cell would give.
  const QRect& first = cells.front();
  QImage cell(first.width(), first.height(), QImage::Format_RGB32);
  raster::Dc cellDc(&cell);
  cellDc.SetStretchBltMode(raster::StretchMode::Halftone);
  raster::StretchBlt(cellDc, 0, 0, cell.width(), cell.height(), src, 0, 0, source.width(),
                     source.height(), kSrcCopy);

  raster::Dc dst(&layerImage);
  for (const QRect& r : cells)
    raster::BitBlt(dst, r.x(), r.y(), r.width(), r.height(), cellDc, 0, 0, kSrcCopy);
  return true;
}

}  // namespace tw::effects

#pragma once
// Tiling a picture over a layer, row by row from the top and each row from the left: a tile at
// every position 0, s, 2s, … below the layer's extent, each at the full tile size, so that the
// last column and row are cut by the layer's edge.
#include <QImage>
#include <vector>

#include "platform/raster/Dc.h"

namespace tw::patterns {

// The tiles along one side: tile i covers the pixels edges[i] … edges[i + 1] − 1. The positions
// run on in single precision (x ← x + size) while below the extent; a fractional size places each
// tile at its position rounded half to even and ends it where the next begins.
struct TileRun {
  std::vector<int> edges;
  int count() const { return edges.empty() ? 0 : int(edges.size()) - 1; }
  int start(int i) const { return edges[std::size_t(i)]; }
  int size(int i) const { return edges[std::size_t(i) + 1] - edges[std::size_t(i)]; }
};
// size must be at least 1 (smaller sizes are refused before this).
TileRun LayTiles(float size, int extent);

// Paints `tile`, stretched to each tile's size (nearest pixel) or copied where the sizes agree,
// onto the context's image at every tile of the two runs, as straight copies.
void PaintTiles(raster::Dc& layer, const QImage& tile, const TileRun& columns, const TileRun& rows);

}  // namespace tw::patterns

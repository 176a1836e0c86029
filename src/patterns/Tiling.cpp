#include "patterns/Tiling.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/raster/Blit.h"

namespace tw::patterns {

TileRun LayTiles(float size, int extent) {
  TileRun run;
  if (!(size >= 1.0f)) return run;
  float x = 0;
  while (x < float(extent)) {
    run.edges.push_back(int(std::nearbyint(x)));
    x = x + size;
  }
  if (!run.edges.empty()) run.edges.push_back(int(std::nearbyint(x)));
  return run;
}

void PaintTiles(raster::Dc& dc, const QImage& tile, const TileRun& columns, const TileRun& rows) {
  if (tile.isNull() || !dc.isValid() || columns.count() == 0 || rows.count() == 0) return;
  QImage source = tile.convertToFormat(QImage::Format_RGB32);
  raster::Dc from(&source);
  const int W = dc.width(), H = dc.height();
  // The tile at each size that occurs, cut to what the layer can show of it.
  std::map<std::pair<int, int>, QImage> sized;
  auto tileAt = [&](int w, int h) -> const QImage& {
    QImage& img = sized[{w, h}];
    if (img.isNull()) {
      if (w == source.width() && h == source.height()) {
        img = source;
      } else {
        img = QImage(std::min(w, W), std::min(h, H), QImage::Format_RGB32);
        raster::Dc to(&img);
        to.SetStretchBltMode(dc.GetStretchBltMode());  // stretched as the layer paints pictures
        raster::StretchBlt(to, 0, 0, w, h, from, 0, 0, source.width(), source.height(), raster::rop3::SrcCopy);
      }
    }
    return img;
  };
  // A whole row of tiles, kept for the later rows of the same height.
  std::map<int, QImage> bands;
  for (int j = 0; j < rows.count(); ++j) {
    const int y = rows.start(j), h = rows.size(j);
    if (y >= H) break;
    auto band = bands.find(h);
    if (band != bands.end()) {
      raster::Dc bdc(&band->second);
      raster::BitBlt(dc, 0, y, band->second.width(), band->second.height(), bdc, 0, 0, raster::rop3::SrcCopy);
      continue;
    }
    for (int i = 0; i < columns.count(); ++i) {
      const int x = columns.start(i), w = columns.size(i);
      if (x >= W) break;
      QImage piece = tileAt(w, h);
      raster::Dc pdc(&piece);
      raster::BitBlt(dc, x, y, w, h, pdc, 0, 0, raster::rop3::SrcCopy);
    }
    // Later rows of this height copy the row just painted.
    if (y + h <= H && j + 1 < rows.count()) bands[h] = dc.image()->copy(0, y, std::min(columns.edges.back(), W), h);
  }
}

}  // namespace tw::patterns

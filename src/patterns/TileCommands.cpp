// The two "生成效果图" buttons: the design cell tiled over the main window's current layer, at
// its own size or stretched to the size in Combo1. Neither takes an undo snapshot.
#include <cmath>

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "patterns/Form2.h"
#include "patterns/ListNumbers.h"
#include "patterns/Tiling.h"
#include "platform/core/Numbers.h"
#include "platform/services/MessageBox.h"

namespace tw::patterns {
namespace {

// The largest tile side taken from Combo1: the largest layer's side.
constexpr double kLargestTile = 5000;

forms::PictureBox& CurrentLayer() { return app::Cdc1().Pic1[app::Shared().CurLayer]; }

// Empties the layer and tiles the picture over its drawing area, each tile w x h pixels; tiles
// smaller than a pixel draw nothing.
void TileLayer(forms::PictureBox& layer, const QImage& picture, float w, float h) {
  layer.Cls();
  if (!(w >= 1 && h >= 1)) return;
  const QSize area(int(std::nearbyint(layer.scaleWidth())), int(std::nearbyint(layer.scaleHeight())));
  raster::Dc dc = layer.hDC();
  PaintTiles(dc, picture, LayTiles(w, area.width()), LayTiles(h, area.height()));
  layer.RefreshSurface();
}

}  // namespace

// Own size: the cell at its drawing area's size from the top-left, row by row; then the cell
// is kept for the stretched tiling and the browsed picture's size takes the layer's.
void Form2::Command14_Click() {
  const int32_t a = CLng(Picture1.scaleWidth()), b = CLng(Picture1.scaleHeight());
  forms::PictureBox& layer = CurrentLayer();
  const QImage cell = Picture1.image();
  TileLayer(layer, cell, float(a), float(b));
  Picture3.setPicture(cell);
  app::Shared().PicHeight = CInt(layer.height());
  app::Shared().PicWidth = CInt(layer.width());
}

// Stretched: the kept copy at the size in Combo1 (a number from 1 to the largest tile; any
// other text leaves the size as it was). Without a kept copy nothing changes and the user is
// told to make one first.
void Form2::Command15_Click() {
  const QImage kept = Picture3.picture();
  if (kept.isNull()) {
    services::MsgBox(QStringLiteral("请先点图案旁的“生成效果图”"), services::vbOKOnly + services::vbExclamation);
    return;
  }
  if (const auto size = ListSize(Combo1, 1, kLargestTile)) {
    Picture3.setWidth(*size);
    Picture3.setHeight(*size);
  }
  TileLayer(CurrentLayer(), kept, float(Picture3.width()), float(Picture3.height()));
}

}  // namespace tw::patterns

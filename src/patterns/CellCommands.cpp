// The design cell: its fixed designs and random grids, the colouring click and "保存图案".

#include "patterns/CellDesigns.h"
#include "patterns/Form2.h"
#include "patterns/PatternColours.h"
#include "patterns/PatternFiles.h"
#include "platform/raster/Dc.h"
#include "platform/services/Clock.h"

namespace tw::patterns {

// Every design starts from an empty cell: removing the background picture leaves the cell's
// size and shows its background colour alone.
void Form2::ClearCell() { Picture1.setPicture(QImage()); }

void Form2::DrawFixedDesign(FixedDesign design, const QString& caption) {
  ClearCell();
  Picture1.setDrawWidth(Combo2.text().toInt());
  const std::vector<Figure> figures =
      FixedDesignFigures(design, Picture1.width(), Picture1.height());
  DrawFigures(Picture1, figures);
  Label2.setCaption(QStringLiteral("设计") + caption);
}

void Form2::Command11_Click() { DrawFixedDesign(FixedDesign::ClassicGrid, Command11.caption()); }
void Form2::Command12_Click() { DrawFixedDesign(FixedDesign::Diamond, Command12.caption()); }
void Form2::Command18_Click() { DrawFixedDesign(FixedDesign::ClassicTiles, Command18.caption()); }

// "四圆连方": the rings are outlines only; the fill style comes back afterwards.
void Form2::Command43_Click() {
  const int fillStyle = Picture1.fillStyle();
  Picture1.setFillStyle(1);
  DrawFixedDesign(FixedDesign::FourRings, Command43.caption());
  Picture1.setFillStyle(fillStyle);
}

void Form2::DrawRandomGrid(bool fewRows) {
  ClearCell();
  const RandomGrid grid = MakeRandomGrid(fewRows ? GridKind::FewRows : GridKind::FewColumns, ProgramRandom(),
                                         Picture1.scaleWidth(), Picture1.scaleHeight(), Picture1.width(),
                                         Picture1.height());
  Picture1.setBackColor(grid.back);
  Picture1.setForeColor(grid.fore);
  DrawFigures(Picture1, grid.lines);
  Label2.setCaption(QStringLiteral("设计高级图案"));
}

void Form2::Command56_Click() { DrawRandomGrid(true); }
void Form2::Command58_Click() { DrawRandomGrid(false); }

// A press of any button fills the clicked region (4-connected pixels of exactly its colour) with
// a new random colour, after reseeding the generator from the clock.
void Form2::Picture1_MouseDown(int button, int shift, float x, float y) {
  services::RandomizeFromClock();
  Picture1.setFillColor(TruncatedColour(ProgramRandom()));
  const int32_t colour = Picture1.Point(x, y);
  int px, py;
  if (colour < 0 || !raster::RoundToPixel(x, px) || !raster::RoundToPixel(y, py)) return;
  raster::Dc dc = Picture1.hDC();
  dc.ExtFloodFill(px, py, raster::Color(colour), raster::FloodFillType::Surface);
  Picture1.Refresh();
}

// "保存图案": the cell's image as a bitmap file of exactly the name chosen, whatever its
// extension; nothing is written on cancel or for an empty name.
void Form2::Command2_Click() {
  CDlg.setFilter(QStringLiteral("Bitmap(*.bmp)|*.bmp|All files(*.*)|*.*"));
  if (!CDlg.ShowSave() || CDlg.fileName().isEmpty()) return;
  SavePatternBitmap(Picture1.image(), CDlg.fileName());
}

}  // namespace tw::patterns

// What Preview and OK of the multi-page dialog do on each page. Every page starts from the
// layer as it was when the dialog was shown; OK takes the undo snapshot of that layer first.
#include <QImage>

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "decor/CDC5.h"
#include "decor/DecorProtocol.h"
#include "decor/GradientPainters.h"
#include "decor/LineFamilies.h"
#include "effects/Blinds.h"
#include "effects/Echo.h"
#include "effects/Edges.h"
#include "effects/PixelState.h"
#include "effects/Tile.h"
#include "effects/Warps.h"
#include "effects/WaveLines.h"
#include "effects/commands/PixelTransfer.h"
#include "platform/core/Random.h"

namespace tw::decor {
namespace {

struct PageRow {
  void (CDC5::*work)();
  bool clearsScratch;  // Pic3's picture is removed before the restore
  bool drawsOnLayer;   // the page draws or blends on the restored layer's image
};

// clang-format off
constexpr PageRow kPages[] = {
  {&CDC5::PaintGradientBackground, true,  true},   // 0
  {&CDC5::PaintRoundBackground,    true,  true},   // 1
  {&CDC5::PaintLines,              true,  true},   // 2
  {&CDC5::PaintCircles,            true,  true},   // 3
  {&CDC5::ApplyContour,            true,  false},  // 4
  {&CDC5::ApplyWaveX,              true,  false},  // 5
  {&CDC5::ApplyWaveY,              true,  false},  // 6
  {&CDC5::ApplyEcho,               true,  true},   // 7
  {&CDC5::ApplyTile,               true,  true},   // 8
  {&CDC5::ApplyBlinds,             false, false},  // 9
  {&CDC5::ApplyMosaic,             false, false},  // 10
  {&CDC5::PaintWaveLines,          false, true},   // 11
};
// clang-format on

// The line families of each option of the lines page, drawn in this order.
const std::vector<LineFamily> kLineOptions[] = {
    {LineFamily::Horizontal},
    {LineFamily::Vertical},
    {LineFamily::Horizontal, LineFamily::Vertical},
    {LineFamily::LeftSlant},
    {LineFamily::RightSlant},
    {LineFamily::LeftSlant, LineFamily::RightSlant},
};

forms::PictureBox& Scratch() { return app::Cdc1().Pic3; }

// Pic3 takes the layer's size.
void SizeScratchToLayer() {
  const forms::PictureBox& layer = CurrentLayer();
  Scratch().setWidth(layer.width());
  Scratch().setHeight(layer.height());
}

int32_t ColourOf(const forms::Label& swatch) {
  return int32_t(forms::TranslateColour(swatch.backColor()));
}

// Reads the layer into the pixel buffer, runs the routine on it and puts it back; a layer that
// cannot be read is left as it is.
template <class Routine>
void OnPixels(Routine routine) {
  forms::PictureBox& layer = CurrentLayer();
  if (!effects::ReadPixels(layer)) return;
  routine(effects::Mod2().buffer);
  effects::WritePixels(layer);
  layer.Refresh();
}

// Echo and tile draw straight onto the layer's drawn image from Pic3, which holds the restored
// layer; the stretching mode they set stays on the layer. Pic3 takes the layer's picture, which
// the restored layer shows as it is, with pixels of its own: neither image shares the other's,
// and both are drawn in place at the next preview.
template <class Routine>
void OnLayerFromScratch(Routine routine) {
  forms::PictureBox& layer = CurrentLayer();
  SetPictureToDrawOn(Scratch(), layer.picture());
  Scratch().Refresh();
  raster::StretchMode mode = layer.stretchBltMode();
  {
    raster::Dc dc = layer.hDC();
    PassOver([&] { routine(*dc.image(), mode, Scratch().picture()); });
  }
  layer.setStretchBltMode(mode);
  layer.Refresh();
}

}  // namespace

void CDC5::RunPage(bool ok) {
  const int16_t mode = app::Shared().DecorMode;
  if (mode < 0 || mode >= int(std::size(kPages))) return;
  const PageRow& page = kPages[mode];
  SizeScratchToLayer();
  if (page.clearsScratch) Scratch().setPicture(QImage());
  RestoreLayer(ok, page.drawsOnLayer ? Restore::ToDrawOn : Restore::Shared);
  PassOver([&] { (this->*page.work)(); });
  if (ok) Hide();
}

// ------------------------------------------------------------------ pages 0 to 3

void CDC5::PaintGradientBackground() {
  SizeScratchToLayer();
  forms::PictureBox& pic3 = Scratch();
  const int32_t c1 = ColourOf(Label3), c2 = ColourOf(Label4), c3 = ColourOf(Label7);
  const int32_t direction = Check1.value() == 1 ? 1 : 0;
  switch (SelectedIndex(Option1)) {
    case 0: {
      const double w = pic3.scaleWidth(), h = pic3.scaleHeight();
      for (int y = 0; y < h; ++y) pic3.Line(0, y, w, y, forms::Colour(c1));
      break;
    }
    case 1: DrawLinearGradient(pic3, c1, c2, direction); break;
    case 2: DrawMirroredGradient(pic3, c1, c2, direction); break;
    case 3: DrawThreeColourGradient(pic3, c1, c2, c3, direction); break;
    default: break;
  }
  BlendScratchOntoLayer(SliderValue(1));
}

void CDC5::PaintRoundBackground() {
  SizeScratchToLayer();
  const int16_t x = SliderValue(3), y = SliderValue(4), size = SliderValue(5);
  const float aspect = SliderActing(6);
  const int32_t c1 = ColourOf(Label14), c2 = ColourOf(Label13);
  if (SelectedIndex(Option2) == 0)
    DrawRadialGradient(Scratch(), x, y, c1, c2, size, aspect);
  else
    DrawDoubleRadialGradient(Scratch(), x, y, c1, c2, size, aspect);
  BlendScratchOntoLayer(SliderValue(2));
}

void CDC5::PaintLines() {
  forms::PictureBox& pic3 = Scratch();
  SizeScratchToLayer();
  SetPictureToDrawOn(pic3, app::Shared().SavedImage);
  pic3.setDrawWidth(SliderValue(13));
  LineSettings s;
  s.x0 = SliderValue(8);
  s.y0 = SliderValue(9);
  s.lx = SliderValue(10);
  s.ly = SliderValue(11);
  s.count = SliderValue(12);
  s.spacing = SliderValue(14);
  const auto colour = forms::Colour(ColourOf(Label24));
  const int option = SelectedIndex(Option3);
  if (option >= 0) {
    for (LineFamily family : kLineOptions[option])
      for (const QLine& l : FamilyLines(family, s, int(pic3.scaleWidth())))
        pic3.Line(l.x1(), l.y1(), l.x2(), l.y2(), colour);
  }
  BlendScratchOntoLayer(SliderValue(7));
  pic3.setDrawWidth(1);
}

void CDC5::PaintCircles() {
  forms::PictureBox& pic3 = Scratch();
  SizeScratchToLayer();
  SetPictureToDrawOn(pic3, app::Shared().SavedImage);
  pic3.setDrawWidth(SliderValue(16));
  const int16_t cx = SliderValue(20), cy = SliderValue(21), r0 = SliderValue(18);
  const int16_t count = SliderValue(17), step = SliderValue(15);
  const float aspect = SliderActing(19);
  const float twin = float(1.0 / aspect);
  const auto colour = forms::Colour(ColourOf(Label44));
  for (int i = 0; i < count; ++i) {
    const int radius = r0 + step * i;
    pic3.Circle(cx, cy, radius, colour, {}, {}, aspect);
    if (Check2.value() == 1) pic3.Circle(cx, cy, radius, colour, {}, {}, twin);
  }
  BlendScratchOntoLayer(SliderValue(22));
  pic3.setDrawWidth(1);
}

// ------------------------------------------------------------------ pages 4 to 11

void CDC5::ApplyContour() {
  const int32_t colour = ColourOf(Label47);
  OnPixels([&](effects::PixelBuffer& buf) { effects::Contour(buf, colour); });
}

// The frequency goes over as a copy of the slider's value: the routine takes its tenth in
// place, which must not reach the slider.
void CDC5::ApplyWaveX() {
  float frequency = SliderValue(24);
  const int16_t mode = Option4[0].value() ? 0 : 1;
  OnPixels(
      [&](effects::PixelBuffer& buf) { effects::WaveX(buf, SliderValue(23), frequency, mode); });
}

void CDC5::ApplyWaveY() {
  float frequency = SliderValue(25);
  const int16_t mode = Option5[0].value() ? 0 : 1;
  OnPixels(
      [&](effects::PixelBuffer& buf) { effects::WaveY(buf, SliderValue(26), frequency, mode); });
}

void CDC5::ApplyEcho() {
  const auto aligned = int16_t(Check3.value());
  OnLayerFromScratch([&](QImage& layer, raster::StretchMode& mode, const QImage& pic3) {
    effects::Echo(layer, mode, pic3, aligned, SliderValue(27), SliderValue(28), SliderValue(29),
                  SliderValue(30));
  });
}

void CDC5::ApplyTile() {
  OnLayerFromScratch([&](QImage& layer, raster::StretchMode& mode, const QImage& pic3) {
    effects::Tile(layer, mode, pic3, SliderValue(31), SliderValue(32));
  });
}

void CDC5::ApplyBlinds() {
  const int16_t period = SliderValue(33);
  const int16_t direction = Option6[1].value() ? -1 : 0;
  const bool triangle = Check5.value() == 1;
  const int16_t reverse = Check4.value() == 1 ? -1 : 0;
  OnPixels([&](effects::PixelBuffer& buf) {
    if (triangle)
      effects::Blinds2(buf, period, direction);
    else
      effects::Blinds(buf, period, reverse, direction);
  });
}

void CDC5::ApplyMosaic() {
  const int16_t block = SliderValue(34);
  const bool feather = Check6.value() == 1;
  OnPixels([&](effects::PixelBuffer& buf) {
    if (feather)
      effects::MosaicFeather(buf, block, ProgramRandom());
    else
      effects::Mosaic(buf, block);
  });
}

void CDC5::PaintWaveLines() {
  float frequency = SliderValue(37);
  const int16_t style = int16_t(SelectedIndex(Option7));
  const auto draw = Check7.value() == 1 ? &effects::AddWaveLinesY : &effects::AddWaveLinesX;
  // Pic3 holds a copy of SavedImage of its own, on which the lines are drawn in place.
  SizeScratchToLayer();
  SetPictureToDrawOn(Scratch(), app::Shared().SavedImage);
  {
    raster::Dc dc = Scratch().hDC();
    QImage& pic3 = *dc.image();
    draw(pic3, pic3, ColourOf(Label66), SliderValue(35), frequency, SliderValue(36),
         SliderValue(39), style);
  }
  Scratch().Refresh();
  BlendScratchOntoLayer(SliderValue(38));
}

}  // namespace tw::decor

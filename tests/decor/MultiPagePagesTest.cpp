// The pages of the multi-page dialog: what the backgrounds, lines and circles draw, and which
// control goes to which argument of the effect routines behind pages 4 to 11.
#include <QImage>
#include <functional>

#include "DecorFixture.h"
#include "decor/CDC5.h"
#include "decor/DecorProtocol.h"
#include "effects/Blinds.h"
#include "effects/Echo.h"
#include "effects/Edges.h"
#include "effects/PixelBuffer.h"
#include "effects/Tile.h"
#include "effects/Warps.h"
#include "effects/WaveLines.h"
#include "platform/core/Random.h"

namespace {

using tw::app::Shared;
using tw::decor::CDC5;
using twtest::ColourAt;
using twtest::DecorTest;
using twtest::SamePixels;

CDC5& ShowPage(int page) {
  Shared().DecorMode = int16_t(page);
  CDC5& d = tw::decor::Cdc5();
  d.Show();
  return d;
}

QImage OnBuffer(const QImage& picture,
                const std::function<void(tw::effects::PixelBuffer&)>& routine) {
  tw::effects::PixelBuffer buf;
  EXPECT_TRUE(buf.Load(picture));
  routine(buf);
  QImage out = picture.copy();
  buf.Store(out);
  return out;
}

TEST_F(DecorTest, GradientBackground) {
  StartWithLayer(twtest::Plain(20, 100, 0x00FF00));
  CDC5& d = ShowPage(0);
  // "单色" at step 10 replaces the layer with colour 1; at step 5 it mixes half of it.
  d.HScroll1.setValue(10);
  d.Command3_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), twtest::Plain(20, 100, 0x0000FF)));
  d.HScroll1.setValue(5);
  d.Command3_Click();
  EXPECT_EQ(ColourAt(LayerImage(), 7, 50), 0x007F80u);
  // "渐变色1" down the rows: row y = colour 1 + y steps of (colour 2 − colour 1) / 100; row 99
  // is the last inside the layer.
  d.HScroll1.setValue(10);
  d.Option1[1].setValue(true);
  d.Command3_Click();
  QImage img = LayerImage();
  EXPECT_EQ(ColourAt(img, 5, 0), 0x0000FFu);
  // Red falls by 2.55 a row, summed: 127.49999999999945 at row 50 (127), 2.5499999999995 at
  // row 99 (3); green rises by 1.92 (96, then 190.08 → 190).
  EXPECT_EQ(ColourAt(img, 5, 50), 0x00607Fu);
  EXPECT_EQ(ColourAt(img, 5, 99), 0x00BE03u);
  // "方向" ticked: across the 20 columns, 12.75 a column (127.5 → 128 at column 10).
  d.Check1.setValue(1);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 10, 0), 0x006080u);
  EXPECT_EQ(ColourAt(img, 10, 99), 0x006080u);
  EXPECT_EQ(ColourAt(img, 19, 50), 0x00B60Du);
  d.Command2_Click();
}

TEST_F(DecorTest, RoundBackground) {
  StartWithLayer(twtest::Plain(120, 80, 0xFFFFFF));
  CDC5& d = ShowPage(1);
  d.HScroll2.setValue(10);
  d.HScroll5.setValue(20);
  d.Command3_Click();
  QImage img = LayerImage();
  // Centred on (60, 40): colour 1 at the middle shading to colour 2, which fills the rest.
  EXPECT_EQ(ColourAt(img, 0, 0), 0x00C000u);
  EXPECT_NE(ColourAt(img, 60, 40), 0x00C000u);
  EXPECT_EQ(ColourAt(img, 60 + 25, 40), 0x00C000u);
  EXPECT_NE(ColourAt(img, 60 + 15, 40), 0x00C000u);
  // "椭圆" 5: twice as wide as high, the horizontal semi-axis being "大小".
  d.HScroll6.setValue(5);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_NE(ColourAt(img, 60 + 15, 40), 0x00C000u);
  EXPECT_EQ(ColourAt(img, 60, 40 + 15), 0x00C000u);
  // "双色" with both colours the same: one colour everywhere.
  d.Option2[1].setValue(true);
  services.dialogs.ChooseColor(0x00C000);
  d.Label14.userClick();
  d.Command3_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), twtest::Plain(120, 80, 0x00C000)));
  // The radial painters leave the hourglass behind them as the arrow.
  ASSERT_GE(services.screen.pointerHistory().size(), 2u);
  EXPECT_EQ(services.screen.pointerHistory().back(), 1);
  EXPECT_EQ(tw::app::Cdc1().Pic3.drawStyle(), 6);
  EXPECT_EQ(tw::app::Cdc1().Pic3.drawWidth(), 1);
  d.Command2_Click();
}

TEST_F(DecorTest, LinesPage) {
  constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF;
  StartWithLayer(twtest::Plain(300, 300, kWhite));
  CDC5& d = ShowPage(2);
  d.HScroll7.setValue(10);
  struct Probe {
    int x, y;
    uint32_t colour;
  };
  struct Case {
    int option;
    std::vector<Probe> probes;
  };
  // Defaults: ten lines 25 apart from the origin (0, 0), 250 long.
  const Case cases[] = {
      {0, {{0, 0, kRed}, {249, 225, kRed}, {250, 0, kWhite}, {0, 1, kWhite}, {0, 250, kWhite}}},
      {1, {{0, 0, kRed}, {225, 249, kRed}, {0, 250, kWhite}, {1, 0, kWhite}, {250, 0, kWhite}}},
      {2, {{100, 25, kRed}, {25, 100, kRed}, {26, 101, kWhite}}},
      // Line 0 runs from (0, 0) to the lower left: only its first pixel is inside.
      {3, {{0, 0, kRed}, {25, 0, kRed}, {24, 1, kRed}, {1, 1, kWhite}}},
      // Line 0 starts one pixel past the right edge; line 1 at 275.
      {4, {{299, 0, kWhite}, {275, 0, kRed}, {276, 1, kRed}}},
      {5, {{25, 0, kRed}, {275, 0, kRed}, {299, 0, kWhite}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    d.Option3[c.option].setValue(true);
    d.Command3_Click();
    const QImage img = LayerImage();
    for (const Probe& p : c.probes)
      EXPECT_EQ(ColourAt(img, p.x, p.y), p.colour) << p.x << "," << p.y;
  }
  // The line width applies while drawing and goes back to 1.
  d.Option3[0].setValue(true);
  d.HScroll13.setValue(5);
  d.Command3_Click();
  EXPECT_EQ(ColourAt(LayerImage(), 100, 27), kRed);
  EXPECT_EQ(tw::app::Cdc1().Pic3.drawWidth(), 1);
  d.Command2_Click();
}

TEST_F(DecorTest, CirclesPage) {
  constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF;
  StartWithLayer(twtest::Plain(200, 120, kWhite));
  CDC5& d = ShowPage(3);
  d.HScroll22.setValue(10);
  // Defaults: circles of radius 25, 75, … around the middle (100, 60).
  d.Command3_Click();
  QImage img = LayerImage();
  EXPECT_EQ(ColourAt(img, 125, 60), kRed);
  EXPECT_EQ(ColourAt(img, 124, 60), kWhite);
  EXPECT_EQ(ColourAt(img, 175, 60), kRed);
  // "数量" 1: the first circle alone.
  d.HScroll17.setValue(1);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 125, 60), kRed);
  EXPECT_EQ(ColourAt(img, 175, 60), kWhite);
  d.HScroll17.setValue(10);
  // "椭圆" 5 with "方向": each radius as a wide ellipse and its quarter-turned twin.
  d.HScroll19.setValue(5);
  d.Check2.setValue(1);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 125, 60), kRed);
  EXPECT_EQ(ColourAt(img, 100, 85), kRed);
  EXPECT_EQ(ColourAt(img, 100, 60 + 12), kRed);
  // A wide outline is centred on the circle until a round background has been painted, and lies
  // inside it afterwards.
  d.HScroll19.setValue(10);
  d.Check2.setValue(0);
  d.HScroll16.setValue(5);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 127, 60), kRed);
  EXPECT_EQ(ColourAt(img, 122, 60), kWhite);
  d.Command2_Click();
  ShowPage(1).Command3_Click();
  d.Command2_Click();
  ShowPage(3);
  d.HScroll22.setValue(10);
  d.HScroll16.setValue(5);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 127, 60), kWhite);
  EXPECT_EQ(ColourAt(img, 122, 60), kRed);
  d.Command2_Click();
}

// Pages 4 to 11 hand their controls to their routine in its order; each case sets values that
// would give another picture in any other order.
TEST_F(DecorTest, EffectPagesPassTheirControlsInTheRoutinesOrder) {
  using tw::effects::PixelBuffer;
  const QImage original = twtest::PatternPicture(48, 36, 11);
  tw::ScriptedRandom draws({0.1f, 0.7f, 0.35f});
  tw::SetProgramRandom(&draws);
  struct Case {
    const char* name;
    int page;
    std::function<void(CDC5&)> set;
    std::function<QImage()> expected;
  };
  const Case cases[] = {
      {"contour", 4,
       [&](CDC5&) {
         services.dialogs.ChooseColor(0x203040);
         tw::decor::Cdc5().Label47.userClick();
       },
       [&] {
         return OnBuffer(original, [](PixelBuffer& b) { tw::effects::Contour(b, 0x203040); });
       }},
      {"wave x", 5,
       [](CDC5& d) {
         d.HScroll23.setValue(7);
         d.HScroll24.setValue(33);
         d.Option4[1].setValue(true);
       },
       [&] {
         return OnBuffer(original, [](PixelBuffer& b) {
           float f = 33;
           tw::effects::WaveX(b, 7, f, 1);
         });
       }},
      {"wave y", 6,
       [](CDC5& d) {
         d.HScroll26.setValue(9);
         d.HScroll25.setValue(41);
       },
       [&] {
         return OnBuffer(original, [](PixelBuffer& b) {
           float f = 41;
           tw::effects::WaveY(b, 9, f, 0);
         });
       }},
      {"echo", 7,
       [](CDC5& d) {
         d.HScroll27.setValue(3);
         d.HScroll28.setValue(20);
         d.HScroll29.setValue(-7);
         d.HScroll30.setValue(5);
         d.Check3.setValue(1);
       },
       [&] {
         QImage img = original.copy();
         tw::raster::StretchMode mode = tw::raster::StretchMode::BlackOnWhite;
         tw::effects::Echo(img, mode, original, 1, 3, 20, -7, 5);
         return img;
       }},
      {"tile", 8,
       [](CDC5& d) {
         d.HScroll31.setValue(2);
         d.HScroll32.setValue(4);
       },
       [&] {
         QImage img = original.copy();
         tw::raster::StretchMode mode = tw::raster::StretchMode::BlackOnWhite;
         tw::effects::Tile(img, mode, original, 2, 4);
         return img;
       }},
      {"blinds", 9,
       [](CDC5& d) {
         d.HScroll33.setValue(6);
         d.Option6[1].setValue(true);
         d.Check4.setValue(1);
       },
       [&] {
         return OnBuffer(original, [](PixelBuffer& b) { tw::effects::Blinds(b, 6, -1, -1); });
       }},
      // The lower "阴影1" chooses the triangle ramp whatever the upper one says.
      {"blinds2", 9, [](CDC5& d) { d.Check5.setValue(1); },
       [&] { return OnBuffer(original, [](PixelBuffer& b) { tw::effects::Blinds2(b, 6, -1); }); }},
      {"mosaic", 10, [](CDC5& d) { d.HScroll34.setValue(3); },
       [&] { return OnBuffer(original, [](PixelBuffer& b) { tw::effects::Mosaic(b, 3); }); }},
      {"feathered mosaic", 10,
       [&](CDC5& d) {
         draws = tw::ScriptedRandom({0.1f, 0.7f, 0.35f});
         d.Check6.setValue(1);
       },
       [&] {
         tw::ScriptedRandom same({0.1f, 0.7f, 0.35f});
         return OnBuffer(original, [&](PixelBuffer& b) { tw::effects::MosaicFeather(b, 3, same); });
       }},
      {"wave lines", 11,
       [](CDC5& d) {
         d.HScroll35.setValue(9);
         d.HScroll36.setValue(4);
         d.HScroll37.setValue(33);
         d.HScroll38.setValue(7);
         d.HScroll39.setValue(2);
         d.Option7[2].setValue(true);
         d.Check7.setValue(1);
       },
       [&] {
         QImage lines;
         float f = 33;
         tw::effects::AddWaveLinesY(lines, original, 0x0000C0, 9, f, 4, 2, 2);
         QImage img = original.copy();
         tw::decor::BlendOver(img, lines, uint32_t(tw::app::MakeBlendTable()[6]));
         return img;
       }},
  };
  StartWithLayer(original);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayerWith(tw::app::Cdc1(), original);
    CDC5& d = ShowPage(c.page);
    c.set(d);
    d.Command3_Click();
    EXPECT_TRUE(SamePixels(LayerImage(), c.expected()));
    d.Command2_Click();
  }
  EXPECT_EQ(tw::decor::Cdc5().HScroll37.value(), 33);
  EXPECT_EQ(tw::decor::Cdc5().Label64.caption(), "3.3");
  tw::SetProgramRandom(nullptr);
}

// The echo and tile pages leave the halftone stretching mode on the layer, tile even when its
// cells are too small to draw.
TEST_F(DecorTest, EchoAndTileLeaveHalftoneOnTheLayer) {
  for (int page : {7, 8}) {
    SCOPED_TRACE(page);
    CloseAll();
    StartWithLayer(twtest::PatternPicture(5, 40, 1));
    ASSERT_EQ(Layer().stretchBltMode(), tw::raster::StretchMode::BlackOnWhite);
    CDC5& d = ShowPage(page);
    d.HScroll31.setValue(10);  // cells 0 pixels wide
    d.Command3_Click();
    EXPECT_EQ(Layer().stretchBltMode(), tw::raster::StretchMode::Halftone);
    d.Command2_Click();
  }
}

}  // namespace

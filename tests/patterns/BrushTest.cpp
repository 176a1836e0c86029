// The brush canvas: the four kinds of mark, the spray point and its nine dots per tick, the
// persistent image switched on by the first mark, and "重新设计".
#include "PatternFixture.h"
#include "patterns/BrushMarks.h"

using namespace twtest;
using tw::patterns::Form2;

namespace {
constexpr Colour kCanvas = 0xF5A038;
}

// A "选方圆图" press keeps the spray point (x as pressed, y rounded half to even), takes a new
// drawing colour and starts the timer; each tick plots nine dots within two pixels of the point.
TEST_F(PatternTest, SprayPointAndTheNineDotsOfATick) {
  Form2& d = Designer();
  EXPECT_FALSE(d.Picture4.autoRedraw());
  EXPECT_FALSE(d.Timer1.enabled());
  d.Option2.userClick();
  Draws({0.1f, 0.2f, 0.3f, 0.0f, 0.5f, 0.5f, 0.5f});  // drawing colour (23, 47, 70), a ring of radius 0
  d.Picture4.userMouseDown(2, 0, 40.25f, 30.5f);
  EXPECT_EQ(d.SprayX, 40.25f);
  EXPECT_EQ(d.SprayY, 30);  // 30.5 to the even 30
  EXPECT_TRUE(d.Picture4.autoRedraw());
  EXPECT_TRUE(d.Timer1.enabled());
  EXPECT_EQ(d.Timer1.interval(), 1);
  EXPECT_EQ(d.Picture4.foreColor(), 0x462F17u);
  d.Picture4.userMouseDown(1, 0, 60.75f, 51.5f);  // a second press moves the one point
  EXPECT_EQ(d.SprayX, 60.75f);
  EXPECT_EQ(d.SprayY, 52);

  // A tick: draws rx, ry for i = -1 … 1 and, within, j = -1 … 1.
  const std::vector<float> draws{0.5f, 0.25f, 1.0f / 3, 0.75f, 0.1f, 0.9f, 0.2f, 0.4f, 0.6f,
                                 0.8f, 0.3f, 0.7f, 0.05f, 0.95f, 0.45f, 0.55f, 0.65f, 0.35f};
  tw::ScriptedRandom script(draws);
  const std::vector<QPointF> dots = tw::patterns::SprayDots(60.75f, 52, script);
  const std::vector<QPointF> expected{
      {59.75, 51.5}, {60.75 - 2 * double(1.0f / 3), 52}, {60.55, 53.8},  // i = -1
      {60.75, 51.2}, {60.75, 52}, {60.75, 53.4},                          // i = 0: x stays
      {60.85, 50.1}, {61.65, 52}, {62.05, 52.7},                          // i = 1
  };
  ASSERT_EQ(dots.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(dots[k].x(), double(float(expected[k].x()))) << k;
    EXPECT_EQ(dots[k].y(), double(float(expected[k].y()))) << k;
  }
  d.Picture4.setDrawWidth(2);
  d.Picture4.Cls();
  Draws(draws);
  d.Timer1.Tick();
  EXPECT_EQ(d.Picture4.drawWidth(), 1);
  const QImage img = d.Picture4.image();
  int inked = 0;
  for (const QPointF& p : dots) {
    const int x = int(std::nearbyint(float(p.x()))), y = int(std::nearbyint(float(p.y())));
    EXPECT_EQ(At(img, x, y), 0x462F17u) << x << "," << y;
  }
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) inked += At(img, x, y) != kCanvas ? 1 : 0;
  EXPECT_LE(inked, 9);

  // With a symbol font chosen nothing is drawn, and the spray goes on; "重新设计" stops it.
  d.Option5.userClick();
  EXPECT_FALSE(d.Option2.value());
  const QImage before = d.Picture4.image();
  d.Picture4.userMouseDown(1, 0, 10, 10);
  EXPECT_EQ(d.Picture4.image(), before);
  EXPECT_TRUE(d.Timer1.enabled());
  Draws({0.0f, 0.5f, 0.9999f});
  d.Command59.userClick();
  EXPECT_FALSE(d.Timer1.enabled());
  EXPECT_EQ(d.Picture4.backColor(), 0xEA7500u);
  EXPECT_EQ(CountColour(d.Picture4.image(), 0xEA7500), 142 * 142);

  // Closing the designer ends a running spray; the point is kept for the next opening.
  d.Option2.userClick();
  d.Picture4.userMouseDown(1, 0, 12.5f, 13.5f);
  ASSERT_TRUE(d.Timer1.running());
  d.userClose();
  EXPECT_FALSE(d.Timer1.running());
  tw::app::Cdc1().Toolbar1.userButtonClick(18);
  EXPECT_FALSE(d.Timer1.enabled());
  EXPECT_TRUE(d.Option1.value());
  EXPECT_EQ(d.SprayX, 12.5f);
  EXPECT_EQ(d.SprayY, 14);
}

// Rings, cross and crossing lines: outlines in the current width, 2 pixels until the first
// "选交线图" (whose own lines are still 2 wide), the spray or "重新设计" set it to 1.
TEST_F(PatternTest, BrushMarksAndTheirLineWidth) {
  Form2& d = Designer();
  EXPECT_EQ(d.Picture4.width(), 146);
  auto inked = [&](Colour c) { return CountColour(d.Picture4.image(), c); };
  // Rings of radii 19, 9.5 and 5.7 (draws 0.95, 0.95, 0.95) in (0, 0, 0), (117, 117, 118)…
  Draws({0.95f, 0.0f, 0.0f, 0.0f, 0.95f, 0.5f, 0.5f, 0.5f, 0.95f, 1.0f, 1.0f, 1.0f});
  d.Picture4.userMouseDown(1, 0, 70, 70);
  const int wide = inked(0x000000);
  EXPECT_GT(wide, 0);
  EXPECT_EQ(At(d.Picture4.image(), 70, 70), kCanvas);  // outlines only
  Draws({0.0f, 0.5f, 0.5f});
  d.Command59.userClick();
  Draws({0.95f, 0.0f, 0.0f, 0.0f, 0.95f, 0.5f, 0.5f, 0.5f, 0.95f, 1.0f, 1.0f, 1.0f});
  d.Picture4.userMouseDown(1, 0, 70, 70);
  const int thin = inked(0x000000);
  EXPECT_GT(wide, thin * 3 / 2);  // about twice as many pixels

  // "选交线图" at (10, 20): a full-width horizontal line at y = 20, a full-height vertical one
  // at x = 10; the width goes to 1 afterwards.
  d.Picture4.setDrawWidth(2);
  d.Command59.userClick();
  d.Picture4.setDrawWidth(2);
  d.Option4.userClick();
  Draws({0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f});  // black, then (235, 235, 235)
  d.Picture4.userMouseDown(1, 0, 10, 20);
  const QImage img = d.Picture4.image();
  for (int x = 0; x < 142; ++x)
    if (x != 9 && x != 10) {
      EXPECT_EQ(At(img, x, 20), 0x000000u) << x;
    }
  for (int y = 0; y < 142; ++y) EXPECT_EQ(At(img, 10, y), 0xEBEBEBu) << y;
  EXPECT_EQ(d.Picture4.drawWidth(), 1);

  // "选坐标图": the arc, then a vertical and a horizontal stroke 16 either side.
  Draws({0.5f, 0.5f, 0.5f});
  d.Command59.userClick();
  ASSERT_EQ(d.Picture4.backColor(), 0x757575u);
  d.Option3.userClick();
  Draws({0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f});
  d.Picture4.userMouseDown(1, 0, 70, 70);
  const QImage cross = d.Picture4.image();
  EXPECT_EQ(At(cross, 70, 54), 0xEB0000u);  // the blue vertical stroke from y 54 to 85
  EXPECT_EQ(At(cross, 70, 85), 0xEB0000u);
  EXPECT_EQ(At(cross, 70, 86), 0x757575u);
  EXPECT_EQ(At(cross, 54, 70), 0x0000EBu);  // then the red horizontal one over it
  EXPECT_EQ(At(cross, 70, 70), 0x0000EBu);
  EXPECT_GT(CountColour(cross, 0x000000), 0);  // the arc of radius 10, black
}

// "调入主图": the canvas's image becomes the cell's picture; before the first mark the canvas
// holds only its colour. The cell takes the canvas's size.
TEST_F(PatternTest, BrushCanvasLoadsIntoTheCell) {
  Form2& d = Designer();
  d.Command60.userClick();
  EXPECT_EQ(d.Picture1.image().size(), QSize(142, 142));
  EXPECT_EQ(CountColour(d.Picture1.image(), kCanvas), 142 * 142);
  EXPECT_EQ(d.Picture1.width(), 146);
  EXPECT_EQ(d.Label2.caption(), "设计高级图案");
  // The fixed designs follow the new size.
  d.Command11.userClick();
  EXPECT_EQ(At(d.Picture1.image(), 10, 70), 0x7FFFFFu);  // 146 / 2 - 2.5 = 70.5 -> row 70
}

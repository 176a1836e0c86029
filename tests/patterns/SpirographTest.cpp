// The spirograph presets: the shared counter, the parameters written before each figure, the
// restart past a limit, the single-precision dots and the pen colour.
#include "PatternFixture.h"
#include "patterns/Figures.h"
#include "patterns/Spirograph.h"

using namespace twtest;
using tw::patterns::Form2;
using tw::patterns::SpiroGenerator;

namespace {

QStringList Params(Form2& d) {
  QStringList out;
  for (int i = 0; i < 4; ++i) out << d.txtParam[i].text();
  return out;
}

QStringList Expected(int R, int r, int dd, int N) {
  return {QString::number(R), QString::number(r), QString::number(dd), QString::number(N)};
}

}  // namespace

// "菱形" from 0: forty presses draw n = 1 … 40 over one another (40 does not pass the limit);
// the 41st writes the parameters of n = 41, starts the counter at 1 again and clears the canvas
// (that figure lies wholly off the canvas); the 42nd draws n = 2. What is typed into a parameter
// box is overwritten before the generator reads it.
TEST_F(PatternTest, PresetSeriesRunsPastItsLimitAndStartsAgain) {
  Form2& d = Designer();
  tw::forms::CommandButton& diamond = *d.PresetButton(QStringLiteral("Command161"));
  for (int n = 1; n <= 40; ++n) {
    d.txtParam[0].userType(QStringLiteral("999"));
    diamond.userClick();
    ASSERT_EQ(Params(d), Expected(4 * n, 3 * n, 8 * n, 2880)) << n;
    ASSERT_EQ(d.ClickCount, n);
  }
  EXPECT_LT(CountColour(d.picOutput.image(), 0x1546F0), 145 * 145);
  diamond.userClick();
  EXPECT_EQ(Params(d), Expected(164, 123, 328, 2880));
  EXPECT_EQ(d.ClickCount, 1);
  EXPECT_EQ(CountColour(d.picOutput.image(), 0x1546F0), 145 * 145);
  diamond.userClick();
  EXPECT_EQ(Params(d), Expected(8, 6, 16, 2880));
  EXPECT_EQ(d.ClickCount, 2);

  // The counter carries over from one button to another: "螺旋圆" (step 20, limit 260).
  d.ClickCount = 0;
  tw::forms::CommandButton& spiral = *d.PresetButton(QStringLiteral("Command80"));
  for (int press = 1; press <= 13; ++press) spiral.userClick();
  EXPECT_EQ(d.ClickCount, 260);  // at the limit, not past it
  EXPECT_EQ(Params(d), Expected(1, 360, 360, 8600));
  spiral.userClick();
  EXPECT_EQ(Params(d), Expected(1, 380, 380, 8600));
  EXPECT_EQ(d.ClickCount, 1);

  // From 260, "16曲边" (step 1, limit 10) writes n = 261 and restarts; the figure lies at least
  // 3654 pixels from the centre, so the canvas stays empty, and the pen colour still changes.
  d.ClickCount = 260;
  Draws({0.25f});
  d.PresetButton(QStringLiteral("Command111"))->userClick();
  EXPECT_EQ(Params(d), Expected(4176, 261, 261, 2880));
  EXPECT_EQ(d.ClickCount, 1);
  EXPECT_EQ(CountColour(d.picOutput.image(), 0x1546F0), 145 * 145);
  EXPECT_EQ(d.picOutput.foreColor(), 3865339u);  // 0.25 × 15461355 = 3865338.75
  d.PresetButton(QStringLiteral("Command111"))->userClick();
  EXPECT_EQ(Params(d), Expected(32, 2, 2, 2880));
}

// Each figure is drawn in the pen colour the last one left (the button-text colour at first),
// and the pen then takes q × 0xEBEBEB rounded half to even as a whole colour value.
TEST_F(PatternTest, EachFigureTakesThePenColourAndLeavesANewOne) {
  Form2& d = Designer();
  Draws({0.5f});
  tw::forms::CommandButton& diamond = *d.PresetButton(QStringLiteral("Command161"));
  diamond.userClick();  // n = 1: the dot for i = 2 near (81, 72)
  QImage img = d.picOutput.image();
  EXPECT_EQ(At(img, 81, 72), 0x000000u);
  // 0.5 × 15461355 = 7730677.5, a tie: the even 7730678 (blue 0x75, green and red 0xF5, 0xF6).
  EXPECT_EQ(d.picOutput.foreColor(), 0x75F5F6u);
  diamond.userClick();  // n = 2: R 8, r 6, d 16, the dot for i = 2 near (90, 72)
  img = d.picOutput.image();
  EXPECT_EQ(At(img, 90, 72), 0x75F5F6u);
  EXPECT_EQ(tw::patterns::SpiroPenColour(0.0f), 0u);
  EXPECT_EQ(tw::patterns::SpiroPenColour(0.99999994f), 0xEBEBEAu);
}

// Dots are worked out in single precision: for "米字花" at n = 1 (R 8, r 3, d 5) the dot for
// i = 360 has x exactly 69.5 (69.4999998 in double precision) and the one for i = 900 has y
// exactly 74.5, each then rounded half to even to its pixel.
TEST_F(PatternTest, SpirographDotsAreComputedInSinglePrecision) {
  const std::vector<QPointF> dots = tw::patterns::SpiroDots(SpiroGenerator::C, 8, 3, 5, 2880);
  ASSERT_EQ(dots.size(), 2879u);  // i = 2 … 2880
  EXPECT_EQ(dots[360 - 2].x(), 69.5);
  EXPECT_EQ(dots[360 - 2].y(), double(76.3301239f));
  EXPECT_EQ(dots[900 - 2].y(), 74.5);
  EXPECT_EQ(dots[900 - 2].x(), double(76.3301239f));
  // "聚变圆" with the 9° step: i = 591 lands just past a half in single precision.
  const std::vector<QPointF> a = tw::patterns::SpiroDots(SpiroGenerator::A, 120, 22, 2, 1440);
  EXPECT_EQ(a[591 - 2].x(), double(85.5001678f));
  EXPECT_TRUE(tw::patterns::SpiroDots(SpiroGenerator::D, 80, 8, 4, 1).empty());
  // On the canvas: the dot of i = 360 is centred on column 70, three pixels across.
  Form2& d = Designer();
  tw::patterns::Figure one{tw::patterns::Figure::Kind::Dots, {dots[360 - 2]}, 0x00FF00};
  d.picOutput.Cls();
  tw::patterns::DrawFigure(d.picOutput, one);
  const QImage img = d.picOutput.image();
  EXPECT_EQ(CountColour(img, 0x00FF00), 9);
  EXPECT_EQ(At(img, 69, 76), 0x00FF00u);
  EXPECT_EQ(At(img, 71, 76), 0x00FF00u);
  EXPECT_EQ(At(img, 68, 76), 0x1546F0u);
}

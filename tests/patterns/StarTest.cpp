// The star routines and the two star buttons: decomposition of the point count, vertices at a
// given number of twips per pixel, the even-odd fill through the not-xor mode, the bands.
#include "PatternFixture.h"
#include "patterns/Module2.h"

using namespace twtest;
using tw::patterns::Form2;
using tw::patterns::StarShape;

namespace {
using Poly = std::vector<QPoint>;
}

TEST(Stars, PointCountsDecomposeIntoPassesOfOnePolygon) {
  const std::pair<int, StarShape> table[] = {
      {0, {5, 2, 0}},  {4, {5, 2, 0}},  {5, {5, 2, 0}},   {6, {3, 1, 1}},   {7, {7, 3, 0}},  {8, {4, 1, 1}},
      {9, {9, 4, 0}},  {10, {5, 2, 1}}, {11, {11, 5, 0}}, {12, {3, 1, 2}},  {13, {13, 6, 0}}, {14, {7, 3, 1}},
      {15, {15, 7, 0}}, {16, {4, 1, 2}}, {17, {17, 8, 0}}, {18, {9, 4, 1}},  {19, {19, 9, 0}}, {20, {5, 2, 2}},
  };
  for (const auto& [n, shape] : table) EXPECT_EQ(tw::patterns::DecomposeStar(int16_t(n)), shape) << n;
}

TEST(Stars, PolarPointsRunClockwiseFromTwelveOClock) {
  EXPECT_EQ(tw::patterns::PolarPoint(100, 100, 0, 40, 20), QPoint(100, 80));
  EXPECT_EQ(tw::patterns::PolarPoint(100, 100, 90, 40, 20), QPoint(140, 100));
  EXPECT_EQ(tw::patterns::PolarPoint(100, 100, 180, 40, 20), QPoint(100, 120));
  EXPECT_EQ(tw::patterns::PolarPoint(100, 100, 270, 40, 20), QPoint(60, 100));
}

// The vertices of the two buttons' boxes in pixels, pass by pass, at 15 and at 12 twips per pixel.
TEST(Stars, VerticesInPixelsForTheButtonsBoxes) {
  using tw::patterns::StarPolygons;
  EXPECT_EQ(StarPolygons(640, 640, 880, 880, 5, 15, 15),
            (std::vector<Poly>{{{72, 43}, {89, 96}, {44, 63}, {100, 63}, {55, 96}}}));
  EXPECT_EQ(StarPolygons(180, 180, 1820, 1820, 5, 15, 15),
            (std::vector<Poly>{{{73, 12}, {108, 122}, {15, 54}, {130, 54}, {37, 122}}}));
  EXPECT_EQ(StarPolygons(180, 180, 1820, 1820, 6, 15, 15),
            (std::vector<Poly>{{{73, 12}, {125, 103}, {20, 103}}, {{125, 42}, {73, 133}, {20, 42}}}));
  EXPECT_EQ(StarPolygons(640, 640, 880, 880, 5, 12, 12),
            (std::vector<Poly>{{{90, 53}, {112, 120}, {55, 79}, {125, 79}, {68, 120}}}));
  // n = 8 and 16: squares turned by 45° and 22.5°, never a degenerate {4/2}.
  const auto eight = StarPolygons(180, 180, 1820, 1820, 8, 15, 15);
  ASSERT_EQ(eight.size(), 2u);
  EXPECT_EQ(eight[0].size(), 4u);
  EXPECT_EQ(eight[1][0], QPoint(116, 30));  // 45° on from 12 o'clock
  EXPECT_EQ(StarPolygons(180, 180, 1820, 1820, 16, 15, 15).size(), 4u);
}

// "高级图案2" for every count: the middle of a single pass {m/k} is filled when k is odd (here
// with the black fill of an unclicked cell, so it shows the background inverted) and left when k
// is even; every compound star leaves it, its passes filling it an even number of times or not.
TEST_F(PatternTest, LargeStarFillsItsMiddleByTheEvenOddRule) {
  Form2& d = Designer();
  const Colour back = 0x3C1E0F;  // (15, 30, 60) from draws 15/230, 30/230, 60/235
  for (int n = 5; n <= 20; ++n) {
    SCOPED_TRACE(n);
    Draws({15.0f / 230, 30.0f / 230, 60.0f / 235, (n + 0.2f) / 20, 0.5f, 0.5f, 0.5f});
    const tw::forms::Colour pen = d.Picture1.foreColor();
    d.Command70[1].userClick();
    EXPECT_EQ(d.Picture1.backColor(), back);
    const QImage img = d.Picture1.image();
    const StarShape shape = tw::patterns::DecomposeStar(int16_t(n));
    const bool filled = shape.c == 0 && shape.k % 2 == 1;
    EXPECT_EQ(At(img, 73, 73), filled ? (~back & 0xFFFFFFu) : back);
    EXPECT_EQ(At(img, 2, 2), back);
    EXPECT_EQ(d.Picture1.foreColor(), pen);
    EXPECT_EQ(d.Picture1.drawWidth(), 1);
    EXPECT_EQ(d.Picture1.drawMode(), 10);
    EXPECT_EQ(d.Label2.caption(), "设计高级图案");
  }
  // A draw below 0.275 gives a count of 5 or less: the five-pointed star.
  Draws({0.1f, 0.1f, 0.1f, 0.27f, 0.5f, 0.5f, 0.5f});
  d.Command70[1].userClick();
  const QImage low = d.Picture1.image();
  Draws({0.1f, 0.1f, 0.1f, 0.25f, 0.5f, 0.5f, 0.5f});
  d.Command70[1].userClick();
  EXPECT_EQ(d.Picture1.image(), low);
}

// "高级图案1": the small star between two black bands 2 pixels wide at y = 34.25 and 113.37 that
// invert what they cover; the star's outline in its colour through the not-xor pen.
TEST_F(PatternTest, SmallStarLiesBetweenTwoBands) {
  Form2& d = Designer();
  const Colour back = 0x3C1E0F;
  Draws({15.0f / 230, 30.0f / 230, 60.0f / 235, 0.25f, 0.0f, 0.0f, 0.0f});  // n 5, a black star
  d.Command71[1].userClick();
  const QImage img = d.Picture1.image();
  for (int y : {33, 34, 112, 113}) EXPECT_EQ(At(img, 5, y), ~back & 0xFFFFFFu) << y;
  for (int y : {32, 35, 111, 114, 72}) EXPECT_EQ(At(img, 5, y), back) << y;
  EXPECT_EQ(At(img, 72, 72), back);               // {5/2} leaves its middle
  EXPECT_EQ(At(img, 72, 43), ~back & 0xFFFFFFu);  // the top vertex, outlined in black
  EXPECT_EQ(d.Picture1.drawWidth(), 1);
  EXPECT_EQ(d.Label2.caption(), "设计高级图案");
}

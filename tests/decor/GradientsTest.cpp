// The gradient painters on small pictures: the colour of each line and ring where the order of
// accumulation, the precision and the rounding (half to even) decide it, and the clamping of
// channels that would leave 0 … 255.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "decor/Gradients.h"

namespace {

using namespace tw;
using decor::DrawDoubleRadialGradient;
using decor::DrawLinearGradient;
using decor::DrawMirroredGradient;
using decor::DrawRadialGradient;
using decor::DrawThreeColourGradient;

constexpr int32_t kBlack = 0x000000, kRed = 0x0000FF;

// A colour 0x00BBGGRR as the RGB bits of a picture's pixel.
uint32_t ToPixelRgb(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// A picture filled with a colour no painter uses, and a context on it as a picture box gives
// it: a one-pixel solid pen and a transparent fill.
struct Canvas {
  explicit Canvas(int w, int h) : img(w, h, QImage::Format_RGB32), dc(&img) {
    img.fill(0xFF123456);
    dc.SelectBrush(raster::Brush::Hollow());
  }
  int red(int x, int y) const { return qRed(img.pixel(x, y)); }
  uint32_t rgb(int x, int y) const { return img.pixel(x, y) & 0xFFFFFFu; }
  std::vector<int> reds(int count, bool alongX, int fixed = 0) const {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(alongX ? red(i, fixed) : red(fixed, i));
    return out;
  }
  QImage img;
  raster::Dc dc;
};

TEST(Gradients, LinePaintersStepPerLineHalfToEven) {
  {
    // 25.5 per column: 76.5, 127.5, 178.5 and 229.5 round to even.
    Canvas c(10, 3);
    DrawLinearGradient(c.dc, kBlack, kRed, 1);
    EXPECT_EQ(c.reds(10, true, 1), (std::vector<int>{0, 26, 51, 76, 102, 128, 153, 178, 204, 230}));
    for (int x = 0; x < 10; ++x) EXPECT_EQ(c.rgb(x, 2) & 0x00FFFFu, 0u);  // green and blue stay 0
  }
  {
    // Mirrored over 7 rows: h = 4 (3.5 to even), pairs (0, 7) (1, 6) (2, 5) (3, 4) (4, 3).
    Canvas c(2, 7);
    DrawMirroredGradient(c.dc, kBlack, 200, 0);
    EXPECT_EQ(c.reds(7, false), (std::vector<int>{0, 50, 100, 200, 200, 100, 50}));
  }
  {
    // Three colours over 10 rows: red 0, 100, 200 in steps of 20.
    Canvas c(2, 10);
    DrawThreeColourGradient(c.dc, 0, 100, 200, 0);
    EXPECT_EQ(c.reds(10, false), (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180}));
  }
  {
    // Over 9 rows h rounds down to 4: the second half runs one step further and its last
    // visible row is colour 3 exactly (0, 60, 120, 180, 240 then 240 → 200 in steps of −10).
    Canvas c(2, 9);
    DrawThreeColourGradient(c.dc, 0, 240, 200, 0);
    EXPECT_EQ(c.reds(9, false), (std::vector<int>{0, 60, 120, 180, 240, 230, 220, 210, 200}));
  }
}

// The channels are summed line after line in double precision, not multiplied out: 0 → 1
// over 18 columns reaches 0.5000000000000001 at column 9 (rounded up), and 0 → 2 over 24
// reaches 1.4999999999999996 at column 18 (rounded down), where i × step would give the ties
// 0.5 → 0 and 1.5 → 2.
TEST(Gradients, LinearPainterAccumulatesInDoublePrecision) {
  Canvas a(18, 1);
  DrawLinearGradient(a.dc, 0, 1, 1);
  EXPECT_EQ(a.red(8, 0), 0);
  EXPECT_EQ(a.red(9, 0), 1);
  Canvas b(24, 1);
  DrawLinearGradient(b.dc, 0, 2, 1);
  EXPECT_EQ(b.red(18, 0), 1);
  EXPECT_EQ(b.red(17, 0), 1);
  EXPECT_EQ(b.red(19, 0), 2);
}

TEST(Gradients, OnePixelHighPictures) {
  struct Case {
    const char* painter;
    uint32_t row;
  };
  // The mirrored and three-colour painters divide by h = 0 there: their steps stay 0.
  const Case cases[] = {{"linear", 0x0000FF}, {"mirrored", 0x0000FF}, {"three", 0x00FF00}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.painter);
    Canvas c(4, 1);
    const std::string p = k.painter;
    if (p == "linear") DrawLinearGradient(c.dc, 0x0000FF, 0x00FF00, 0);
    if (p == "mirrored") DrawMirroredGradient(c.dc, 0x0000FF, 0x00FF00, 0);
    if (p == "three") DrawThreeColourGradient(c.dc, 0x0000FF, 0x00FF00, 0xFF0000, 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.rgb(x, 0), ToPixelRgb(k.row)) << x;
  }
}

// Rings are 2 pixels wide inside their radius and each next ring covers the outer pixel of the
// one before: along the axis, distance d from the centre shows ring d + 1, and beyond the last
// ring the background.
TEST(Gradients, RadialPaintersRingColours) {
  {
    Canvas c(30, 25);
    DrawRadialGradient(c.dc, 12, 12, kBlack, kRed, 10, 1.0f);
    std::vector<int> axis;
    for (int d = 0; d <= 11; ++d) axis.push_back(c.red(12 + d, 12));
    EXPECT_EQ(axis, (std::vector<int>{26, 51, 76, 102, 128, 153, 178, 204, 230, 255, 255, 255}));
    EXPECT_EQ(c.red(0, 0), 255);  // colour 2 everywhere else
    EXPECT_EQ(c.red(29, 24), 255);
  }
  {
    // Pairs (0, 10) (1, 9) … (5, 5) carry 0, 51, … 255 on a background of colour 1.
    Canvas c(30, 25);
    DrawDoubleRadialGradient(c.dc, 12, 12, kBlack, kRed, 10, 1.0f);
    std::vector<int> axis;
    for (int d = 0; d <= 11; ++d) axis.push_back(c.red(12 + d, 12));
    EXPECT_EQ(axis, (std::vector<int>{51, 102, 153, 204, 255, 255, 204, 153, 102, 51, 0, 0}));
    EXPECT_EQ(c.red(0, 0), 0);
  }
}

// The ring channels are single-precision sums: 0 → 1 over 20 rings reaches 0.50000006 at ring
// 10, which rounds to 1 (double precision would hold 0.5, rounded to 0).
TEST(Gradients, RadialPainterAccumulatesInSinglePrecision) {
  Canvas c(50, 50);
  DrawRadialGradient(c.dc, 25, 25, 0, 1, 20, 1.0f);
  EXPECT_EQ(c.red(25 + 8, 25), 0);  // ring 9
  EXPECT_EQ(c.red(25 + 9, 25), 1);  // ring 10
}

// Size 27: k runs to 14 (13.5 to even), one step past half way, so the last pair's red would
// be 264; it is clamped to 255 rather than spilling into green.
TEST(Gradients, DoubleRadialChannelsAreClamped) {
  Canvas c(70, 70);
  DrawDoubleRadialGradient(c.dc, 35, 35, kBlack, kRed, 27, 1.0f);
  int reds255 = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 70; ++x) {
      ASSERT_EQ(c.rgb(x, y) & 0x00FFFFu, 0u) << x << "," << y;
      if (c.red(x, y) == 255) ++reds255;
    }
  EXPECT_GT(reds255, 0);
}

TEST(Gradients, EllipseBoundsFollowTheAspect) {
  // Aspect is vertical over horizontal; the radius is the longer semi-axis.
  EXPECT_EQ(decor::EllipseBounds(0, 0, 100, 0.5), QRect(-100, -50, 201, 101));
  EXPECT_EQ(decor::EllipseBounds(0, 0, 100, 2.0), QRect(-50, -100, 101, 201));
  EXPECT_EQ(decor::EllipseBounds(10, 20, 5, 1.0), QRect(5, 15, 11, 11));
}

}  // namespace

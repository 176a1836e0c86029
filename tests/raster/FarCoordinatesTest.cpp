// Coordinates far beyond the image: the shape draws nothing and the call returns at once;
// shapes that reach into the image from far away cost only what can be seen.
#include <gtest/gtest.h>

#include <cmath>

#include "RasterTestUtil.h"
#include "platform/raster/Blit.h"
#include "platform/raster/Dc.h"

using namespace tw::raster;
using namespace rastertest;

TEST(RasterFar, ShapesWithACoordinateFarOutsideDrawNothing) {
  const int far = 50 + kFarOutside + 1;  // just beyond reach of a 50-pixel image
  const int near = 50 + kFarOutside;     // the last coordinate still in reach
  struct Case {
    const char* what;
    void (*draw)(Dc&, int v);
  } cases[] = {
      {"line", [](Dc& dc, int v) { dc.MoveTo(10, 10); dc.LineTo(v, 20); }},
      {"line from far", [](Dc& dc, int v) { dc.MoveTo(50 - v, 20); dc.LineTo(10, 10); }},
      {"wide line", [](Dc& dc, int v) {
         dc.SelectPen({PenStyle::Solid, 9, 0});
         dc.MoveTo(10, 10);
         dc.LineTo(20, v);
       }},
      {"polyline", [](Dc& dc, int v) {
         const QPoint pts[] = {{1, 1}, {30, 30}, {v, 5}};
         dc.Polyline(pts);
       }},
      {"ellipse", [](Dc& dc, int v) { dc.Ellipse(50 - v, 10, 40, 40); }},
      {"rectangle", [](Dc& dc, int v) { dc.Rectangle(5, 5, 40, v); }},
      {"arc", [](Dc& dc, int v) { dc.Arc(5, 5, v, 40, 0, 0, 0, 0); }},
      {"polygon", [](Dc& dc, int v) {
         const QPoint pts[] = {{1, 1}, {40, 5}, {20, v}};
         dc.Polygon(pts);
       }},
      {"fill", [](Dc& dc, int v) { dc.FillRectMix(50 - v, 0, 30, 30, 0); }},
      {"dot", [](Dc& dc, int v) { dc.SelectPen({PenStyle::Solid, 3, 0}); dc.Dot(v, 10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage img = Filled(50, 50, 0xFFFFFF);
    Dc dc(&img);
    dc.SelectPen({PenStyle::Solid, 1, 0});
    dc.SelectBrush(Brush::SolidColor(0));
    c.draw(dc, far);
    EXPECT_EQ(CountColor(img, 0xFFFFFF), 50 * 50);
    if (std::string(c.what) == "dot") continue;  // a dot in reach is still off the image
    c.draw(dc, near);
    EXPECT_LT(CountColor(img, 0xFFFFFF), 50 * 50);
  }
}

TEST(RasterFar, LongLinesAndFiguresIntoTheImageFinish) {
  QImage img = Filled(60, 40, 0xFFFFFF);
  Dc dc(&img);
  for (int width : {1, 2, 10}) {
    dc.SelectPen({PenStyle::Solid, width, 0x0000FF});
    dc.MoveTo(-kFarOutside, -kFarOutside + 7);
    dc.LineTo(kFarOutside, kFarOutside);
  }
  dc.SelectBrush(Brush::SolidColor(0x00FF00));
  dc.Ellipse(-kFarOutside, -kFarOutside, kFarOutside, kFarOutside);
  const QPoint tri[] = {{-kFarOutside, -kFarOutside}, {kFarOutside, 0}, {0, kFarOutside}};
  dc.Polygon(tri);
  dc.Arc(-kFarOutside, -kFarOutside, kFarOutside, 30, 1, 0, 0, 1);
  EXPECT_GT(CountColor(img, 0x00FF00), 0);
  EXPECT_GT(CountColor(img, 0x0000FF), 0);
}

// A stretch whose destination is far larger than the image makes only the part that shows:
// the same pixels as the whole stretch, in both stretch modes, mirrored or not.
TEST(RasterFar, StretchToAHugeDestinationMakesTheVisiblePartOnly) {
  QImage pic(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) pic.setPixel(x, y, 0xFF000000u | quint32(x * 40 + 1) << 16 | quint32(y * 50 + 3) << 8 | 77u);
  Dc src(&pic);
  for (StretchMode mode : {StretchMode::BlackOnWhite, StretchMode::Halftone}) {
    for (int flip : {1, -1}) {
      SCOPED_TRACE(testing::Message() << int(mode) << " flip " << flip);
      // The whole 43 x 31 stretch, and the 20 x 15 image that sees it from (13, 9).
      QImage whole = Filled(43, 31, 0);
      Dc wdc(&whole);
      wdc.SetStretchBltMode(mode);
      ASSERT_TRUE(StretchBlt(wdc, flip < 0 ? 42 : 0, 0, 43 * flip, 31, src, 0, 0, 7, 5, rop3::SrcCopy));
      QImage part = Filled(20, 15, 0);
      Dc pdc(&part);
      pdc.SetStretchBltMode(mode);
      ASSERT_TRUE(StretchBlt(pdc, flip < 0 ? 29 : -13, -9, 43 * flip, 31, src, 0, 0, 7, 5, rop3::SrcCopy));
      EXPECT_EQ(part, whole.copy(13, 9, 20, 15));
    }
  }
  // A destination tens of thousands of pixels across still finishes, showing the source.
  QImage one = Filled(1, 1, 0x123456);
  Dc odc(&one);
  QImage img = Filled(30, 20, 0);
  Dc dc(&img);
  ASSERT_TRUE(StretchBlt(dc, -kFarOutside, -kFarOutside, 2 * kFarOutside, 2 * kFarOutside, odc, 0, 0, 1, 1,
                         rop3::SrcCopy));
  EXPECT_EQ(CountColor(img, 0x123456), 30 * 20);
  // Beyond reach: nothing.
  QImage untouched = Filled(30, 20, 0);
  Dc udc(&untouched);
  ASSERT_TRUE(StretchBlt(udc, 0, 0, 31 + kFarOutside, 5, odc, 0, 0, 1, 1, rop3::SrcCopy));
  ASSERT_TRUE(BitBlt(udc, -kFarOutside - 1, 0, 40, 40, odc, 0, 0, rop3::SrcCopy));
  EXPECT_EQ(CountColor(untouched, 0), 30 * 20);
}

TEST(RasterFar, RealCoordinatesBecomePixelsOnlyWhenFiniteAndInRange) {
  struct Case { double v; bool ok; int pixel; } cases[] = {
      {2.5, true, 2}, {3.5, true, 4}, {-0.5, true, 0}, {1e9, true, 1000000000},
      {std::nan(""), false, 0}, {double(INFINITY), false, 0}, {-double(INFINITY), false, 0}, {2e9, false, 0}, {-1e300, false, 0},
  };
  for (const Case& c : cases) {
    int p = -7;
    EXPECT_EQ(RoundToPixel(c.v, p), c.ok) << c.v;
    if (c.ok) {
      EXPECT_EQ(p, c.pixel) << c.v;
    }
  }
}

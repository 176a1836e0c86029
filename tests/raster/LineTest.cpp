#include <gtest/gtest.h>

#include "RasterTestUtil.h"
#include "platform/raster/Dc.h"

using namespace tw::raster;
using namespace rastertest;

TEST(RasterMix, AllSixteenMixesAreBitwiseOnEachChannel) {
  const Color pen = 0x5A3C0F, below = 0x33CCF0;
  for (int m = 1; m <= 16; ++m) {
    QImage img = Filled(3, 1, below);
    Dc dc(&img);
    dc.SetROP2(Rop2(m));
    dc.SelectPen({PenStyle::Solid, 1, pen});
    dc.MoveTo(0, 0);
    dc.LineTo(2, 0);
    const Color expect = MixRop2(Rop2(m), pen, below) & 0xFFFFFF;
    EXPECT_EQ(At(img, 0, 0), expect) << "mode " << m;
    EXPECT_EQ(At(img, 2, 0), below) << "end point, mode " << m;
    EXPECT_EQ(img.pixel(0, 0) >> 24, 0xFFu) << "fourth byte stays opaque, mode " << m;
  }
  EXPECT_EQ(MixRop2(Rop2::NotXorPen, 0x000000, 0x800000) & 0xFFFFFF, 0x7FFFFFu);
}

TEST(RasterLine, NotXorLinesDrawnTwiceRestoreTheImage) {
  QImage img = Filled(64, 48, 0x800000);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) img.setPixel(x, y, 0xFF000000u | quint32(x * 4099 + y * 131));
  const QImage before = img.copy();
  Dc dc(&img);
  dc.SetROP2(Rop2::NotXorPen);
  for (int width : {1, 2, 3, 7}) {
    dc.SelectPen({PenStyle::Solid, width, 0x1289EF});
    for (int pass = 0; pass < 2; ++pass) {
      dc.MoveTo(2, 3);
      dc.LineTo(60, 40);
      const QPoint poly[] = {{5, 5}, {40, 9}, {12, 30}, {50, 44}, {5, 5}};
      dc.Polyline(poly);
      dc.Ellipse(10, 10, 50, 35);
    }
    EXPECT_EQ(img, before) << "width " << width;
  }
  // A single pass does change it.
  dc.MoveTo(0, 0);
  dc.LineTo(63, 47);
  EXPECT_NE(img, before);
}

TEST(RasterLine, EndPointIsExcluded) {
  struct Case { QPoint from, to; int pixels; } cases[] = {
      {{2, 5}, {10, 5}, 8}, {{10, 5}, {2, 5}, 8}, {{5, 1}, {5, 9}, 8}, {{5, 9}, {5, 1}, 8},
      {{1, 1}, {9, 9}, 8},  {{9, 2}, {1, 8}, 8},  {{3, 3}, {4, 3}, 1}, {{3, 3}, {3, 3}, 0}};
  for (const Case& c : cases) {
    QImage img = Filled(12, 12, 0xFFFFFF);
    Dc dc(&img);
    dc.SelectPen({PenStyle::Solid, 1, 0});
    dc.MoveTo(c.from.x(), c.from.y());
    dc.LineTo(c.to.x(), c.to.y());
    EXPECT_EQ(CountColor(img, 0), c.pixels) << c.from.x() << "," << c.from.y();
    EXPECT_EQ(At(img, c.to.x(), c.to.y()), 0xFFFFFFu);
    if (c.pixels) {
      EXPECT_EQ(At(img, c.from.x(), c.from.y()), 0u);
    }
    EXPECT_EQ(dc.currentPosition(), c.to);
  }
}

TEST(RasterLine, ConnectedLinesMixEachPixelOnce) {
  // A polyline folding back over itself: with xor every covered pixel is inverted once.
  QImage img = Filled(20, 5, 0x000000);
  Dc dc(&img);
  dc.SetROP2(Rop2::XorPen);
  dc.SelectPen({PenStyle::Solid, 3, 0xFFFFFF});
  const QPoint pts[] = {{2, 2}, {15, 2}, {4, 2}};
  dc.Polyline(pts);
  EXPECT_EQ(Count(img, [](Color c) { return c != 0 && c != 0xFFFFFF; }), 0);
  EXPECT_EQ(At(img, 8, 2), 0xFFFFFFu);
}

TEST(RasterLine, PenWidthsCoverThatManyRowsAndColumns) {
  for (int w = 1; w <= 25; ++w) {
    QImage img = Filled(120, 100, 0xFFFFFF);
    Dc dc(&img);
    dc.SelectPen({PenStyle::Solid, w, 0x0000FF});
    dc.MoveTo(30, 40);
    dc.LineTo(90, 40);
    int rows = 0;
    for (int y = 0; y < 80; ++y) rows += At(img, 60, y) == 0x0000FF ? 1 : 0;
    EXPECT_EQ(rows, w) << "horizontal, width " << w;
    img = Filled(120, 100, 0xFFFFFF);
    dc.MoveTo(60, 10);
    dc.LineTo(60, 70);
    int cols = 0;
    for (int x = 0; x < 120; ++x) cols += At(img, x, 40) == 0x0000FF ? 1 : 0;
    EXPECT_EQ(cols, w) << "vertical, width " << w;
    if (w > 1) {
      // Round ends: the line reaches past its end point by about half its width.
      EXPECT_EQ(At(img, 60, 70 + (w - 1) / 2 - (w % 2 ? 0 : 1)), 0x0000FFu) << w;
      EXPECT_EQ(At(img, 60, 70 + w / 2 + 1), 0xFFFFFFu) << w;
    }
  }
}

TEST(RasterLine, DotIsADiscOfThePenWidth) {
  QImage img = Filled(30, 30, 0);
  Dc dc(&img);
  dc.SelectPen({PenStyle::Solid, 1, 0xFFFFFF});
  dc.Dot(3, 3);
  EXPECT_EQ(CountColor(img, 0xFFFFFF), 1);
  img.fill(0xFF000000u);
  dc.SelectPen({PenStyle::Solid, 9, 0xFFFFFF});
  dc.Dot(15, 15);
  const QRect box = InkBox(img, 0);
  EXPECT_EQ(box.width(), 9);
  EXPECT_EQ(box.height(), 9);
  EXPECT_EQ(At(img, box.left(), box.top()), 0u) << "corners stay out of a disc";
}

TEST(RasterLine, DottedStyleAlternatesThreeOnThreeOff) {
  QImage img = Filled(40, 3, 0x00FF00);
  Dc dc(&img);
  dc.SetBkMode(BkMode::Transparent);
  dc.SelectPen({PenStyle::Dot, 1, 0x000000});
  dc.MoveTo(0, 1);
  dc.LineTo(30, 1);
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(At(img, x, 1), (x / 3) % 2 == 0 ? 0x000000u : 0x00FF00u) << x;
  }
  // Opaque background: the gaps take the background colour.
  dc.SetBkMode(BkMode::Opaque);
  dc.SetBkColor(0x0000FF);
  dc.MoveTo(0, 2);
  dc.LineTo(12, 2);
  EXPECT_EQ(At(img, 1, 2), 0u);
  EXPECT_EQ(At(img, 4, 2), 0x0000FFu);
  // Dashes are longer than dots.
  img = Filled(40, 3, 0x00FF00);
  dc.SetBkMode(BkMode::Transparent);
  dc.SelectPen({PenStyle::Dash, 1, 0});
  dc.MoveTo(0, 0);
  dc.LineTo(40, 0);
  for (int x = 0; x < 18; ++x) EXPECT_EQ(At(img, x, 0), 0u) << x;
  EXPECT_EQ(At(img, 19, 0), 0x00FF00u);
}

TEST(RasterLine, StyledPenWiderThanOneDrawsSolidAndNullPenNothing) {
  QImage img = Filled(40, 9, 0xFFFFFF);
  Dc dc(&img);
  dc.SelectPen({PenStyle::Dot, 2, 0});
  dc.MoveTo(2, 4);
  dc.LineTo(30, 4);
  for (int x = 2; x < 30; ++x) EXPECT_EQ(At(img, x, 4), 0u) << x;
  QImage img2 = Filled(40, 9, 0xFFFFFF);
  Dc dc2(&img2);
  dc2.SelectPen({PenStyle::Null, 5, 0});
  dc2.MoveTo(2, 4);
  dc2.LineTo(30, 4);
  EXPECT_EQ(CountColor(img2, 0), 0);
  EXPECT_EQ(dc2.currentPosition(), QPoint(30, 4));
}

TEST(RasterLine, DrawingOutsideTheImageIsClipped) {
  QImage img = Filled(10, 10, 0xFFFFFF);
  Dc dc(&img);
  dc.SelectPen({PenStyle::Solid, 4, 0});
  dc.MoveTo(-50, -50);
  dc.LineTo(100, 100);
  EXPECT_GT(CountColor(img, 0), 10);
  EXPECT_EQ(dc.SetPixel(10, 0, 0), kInvalidColor);
  EXPECT_EQ(dc.GetPixel(-1, 0), kInvalidColor);
}

// One-pixel lines in all eight octants, each with exact ties (the ideal line passing halfway
// between two pixels): a tie goes to the larger coordinate, whichever way the line runs.
TEST(RasterLine, EveryOctantIsPinnedPixelByPixelWithTiesToTheLargerCoordinate) {
  struct Case {
    QPoint to;
    std::vector<QPoint> pixels;  // from (10, 10), the end point excluded
  } cases[] = {
      {{14, 12}, {{10, 10}, {11, 11}, {12, 11}, {13, 12}}},  // x-major, right and down
      {{12, 14}, {{10, 10}, {11, 11}, {11, 12}, {12, 13}}},  // y-major, down and right
      {{8, 14}, {{10, 10}, {10, 11}, {9, 12}, {9, 13}}},     // y-major, down and left
      {{6, 12}, {{10, 10}, {9, 11}, {8, 11}, {7, 12}}},      // x-major, left and down
      {{6, 8}, {{10, 10}, {9, 10}, {8, 9}, {7, 9}}},         // x-major, left and up
      {{8, 6}, {{10, 10}, {10, 9}, {9, 8}, {9, 7}}},         // y-major, up and left
      {{12, 6}, {{10, 10}, {11, 9}, {11, 8}, {12, 7}}},      // y-major, up and right
      {{14, 8}, {{10, 10}, {11, 10}, {12, 9}, {13, 9}}},     // x-major, right and up
      {{13, 11}, {{10, 10}, {11, 10}, {12, 11}}},            // 1/3: no tie
      {{15, 15}, {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}},  // diagonal
      {{5, 15}, {{10, 10}, {9, 11}, {8, 12}, {7, 13}, {6, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.to.x() << "," << c.to.y());
    QImage img = Filled(21, 21, 0xFFFFFF);
    Dc dc(&img);
    dc.SelectPen({PenStyle::Solid, 1, 0});
    dc.MoveTo(10, 10);
    dc.LineTo(c.to.x(), c.to.y());
    for (const QPoint& p : c.pixels) EXPECT_EQ(At(img, p.x(), p.y()), 0u) << p.x() << "," << p.y();
    EXPECT_EQ(CountColor(img, 0), int(c.pixels.size()));
    // The reverse line covers the same pixels, its own start in place of the excluded end.
    QImage back = Filled(21, 21, 0xFFFFFF);
    Dc bdc(&back);
    bdc.SelectPen({PenStyle::Solid, 1, 0});
    bdc.MoveTo(c.to.x(), c.to.y());
    bdc.LineTo(10, 10);
    back.setPixel(10, 10, 0xFF000000u);
    img.setPixel(c.to.x(), c.to.y(), 0xFF000000u);
    EXPECT_EQ(back, img);
  }
}

namespace {

// The plain step-by-step walk over every pixel of a line (end excluded), for comparison with
// what the context draws of very long lines.
std::vector<QPoint> PlainWalk(int x0, int y0, int x1, int y1) {
  std::vector<QPoint> out;
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const int n = std::max(dx, dy);
  int x = x0, y = y0;
  if (dx >= dy) {
    int err = 2 * dy - dx;
    for (int i = 0; i < n; ++i) {
      out.push_back({x, y});
      if (err > 0 || (err == 0 && sy > 0)) { y += sy; err -= 2 * dx; }
      err += 2 * dy;
      x += sx;
    }
  } else {
    int err = 2 * dx - dy;
    for (int i = 0; i < n; ++i) {
      out.push_back({x, y});
      if (err > 0 || (err == 0 && sx > 0)) { x += sx; err -= 2 * dy; }
      err += 2 * dx;
      y += sy;
    }
  }
  return out;
}

}  // namespace

// Lines that start and end far beyond a small image draw exactly the pixels of the whole line
// that fall on it, solid and dashed (the dashes keep their phase from the line's start).
TEST(RasterLine, LongLinesThroughASmallImageDrawTheirVisiblePixelsOnly) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % std::uint32_t(2 * range + 1)) - range;
  };
  for (int k = 0; k < 300; ++k) {
    const int x0 = next(3000), y0 = next(3000), x1 = next(20) + 20, y1 = next(15) + 15;
    // Through a point of the image and on past it.
    const int x2 = x1 + (x1 - x0), y2 = y1 + (y1 - y0);
    const bool dashed = k % 3 == 0;
    SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x2 << "," << y2 << (dashed ? " dashed" : ""));
    QImage img = Filled(40, 30, 0xFFFFFF);
    Dc dc(&img);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectPen({dashed ? PenStyle::Dash : PenStyle::Solid, 1, 0});
    dc.MoveTo(x0, y0);
    dc.LineTo(x2, y2);
    QImage expect = Filled(40, 30, 0xFFFFFF);
    const std::vector<QPoint> all = PlainWalk(x0, y0, x2, y2);
    for (std::size_t i = 0; i < all.size(); ++i) {
      const QPoint p = all[i];
      if (dashed && i % 24 >= 18) continue;  // 18 on, 6 off
      if (p.x() >= 0 && p.y() >= 0 && p.x() < 40 && p.y() < 30) expect.setPixel(p, 0xFF000000u);
    }
    ASSERT_EQ(img, expect);
  }
}

#include "effects/Tile.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/raster/Blit.h"

namespace tw::effects {
namespace {

using raster::StretchMode;

QImage RandomPicture(int w, int h, uint32_t seed) {
  std::mt19937 gen(seed);
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | (gen() & 0xFFFFFFu));
  return img;
}

TEST(Tile, CellsIncludeTheStripsPastTheLastWholeCell) {
  // 400 x 300, 3 across and 2 down: 133 x 150 cells, columns first.
  std::vector<QRect> expected;
  for (int x : {0, 133, 266, 399})
    for (int y : {0, 150, 300}) expected.push_back(QRect(x, y, 133, 150));
  EXPECT_EQ(TileCells(400, 300, 3, 2), expected);
  // One by one: the full-size cell and three cells outside the picture.
  EXPECT_EQ(TileCells(400, 300, 1, 1), (std::vector<QRect>{QRect(0, 0, 400, 300), QRect(0, 300, 400, 300),
                                                          QRect(400, 0, 400, 300), QRect(400, 300, 400, 300)}));
  const TileCellSize s = TileCellSizeOf(400, 300, 7, 9);  // 57.14 and 33.3 rounded down
  EXPECT_EQ(s.cw, 57);
  EXPECT_EQ(s.ch, 33);
}

TEST(Tile, CellSizeBelowOnePixelIsRefused) {
  // The column and row loops still run (and set the halftone mode) unless a count is negative.
  struct Case { int w, h; int16_t nx, ny; StretchMode after; };
  const std::vector<Case> cases = {
      {5, 5, 6, 1, StretchMode::Halftone},      {5, 5, 1, 6, StretchMode::Halftone},
      {5, 5, 0, 2, StretchMode::Halftone},      {5, 5, 2, 0, StretchMode::Halftone},
      {5, 5, -1, 2, StretchMode::BlackOnWhite}, {5, 5, 2, -3, StretchMode::BlackOnWhite}};
  const QImage original = RandomPicture(5, 5, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nx << " x " << c.ny);
    EXPECT_TRUE(TileCells(c.w, c.h, c.nx, c.ny).empty());
    QImage layer = original.copy();
    StretchMode mode = StretchMode::BlackOnWhite;
    EXPECT_FALSE(Tile(layer, mode, RandomPicture(5, 5, 4), c.nx, c.ny));
    EXPECT_EQ(layer, original);
    EXPECT_EQ(mode, c.after);
  }
  // Nothing in Pic3: nothing to tile.
  QImage layer = original.copy();
  StretchMode mode = StretchMode::BlackOnWhite;
  EXPECT_FALSE(Tile(layer, mode, QImage(), 2, 2));
  EXPECT_EQ(layer, original);
}

TEST(Tile, EachCellIsTheHalftoneAverageOfThePicture) {
  // 8 x 6 in 2 x 2 cells of 4 x 3: every cell pixel averages a 2 x 2 block, rounded half up.
  const QImage pic = RandomPicture(8, 6, 11);
  QImage layer = pic.copy();
  StretchMode mode = StretchMode::BlackOnWhite;
  ASSERT_TRUE(Tile(layer, mode, pic, 2, 2));
  EXPECT_EQ(mode, StretchMode::Halftone);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      const int u = x % 4, v = y % 3;
      int sum[3] = {0, 0, 0};
      for (int by = 0; by < 2; ++by)
        for (int bx = 0; bx < 2; ++bx) {
          const QRgb p = pic.pixel(2 * u + bx, 2 * v + by);
          sum[0] += qRed(p);
          sum[1] += qGreen(p);
          sum[2] += qBlue(p);
        }
      const QRgb got = layer.pixel(x, y);
      ASSERT_EQ(qRed(got), (sum[0] + 2) / 4) << x << "," << y;
      ASSERT_EQ(qGreen(got), (sum[1] + 2) / 4) << x << "," << y;
      ASSERT_EQ(qBlue(got), (sum[2] + 2) / 4) << x << "," << y;
    }
}

TEST(Tile, SameAsAHalftoneStretchIntoEveryCell) {
  // The routine draws one stretched cell and copies it; a stretch per cell must give the same.
  for (const auto& [w, h, nx, ny] : {std::tuple{23, 17, 3, 4}, std::tuple{7, 5, 2, 2}, std::tuple{30, 9, 1, 1},
                                    std::tuple{31, 20, 10, 3}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h << " " << nx << "," << ny);
    const QImage pic = RandomPicture(w, h, static_cast<uint32_t>(w * h));
    QImage layer = RandomPicture(w, h, 99);
    QImage expected = layer.copy();
    raster::Dc dst(&expected);
    dst.SetStretchBltMode(StretchMode::Halftone);
    QImage src = pic;
    const raster::Dc from(&src);
    for (const QRect& r : TileCells(w, h, static_cast<int16_t>(nx), static_cast<int16_t>(ny)))
      raster::StretchBlt(dst, r.x(), r.y(), r.width(), r.height(), from, 0, 0, w, h, 0x00CC0020u);
    StretchMode mode = StretchMode::Halftone;
    ASSERT_TRUE(Tile(layer, mode, pic, static_cast<int16_t>(nx), static_cast<int16_t>(ny)));
    EXPECT_EQ(layer, expected);
  }
}

TEST(Tile, OneByOneRedrawsThePictureAndTheStripsRepeatTheCellStart) {
  const QImage pic = RandomPicture(9, 7, 5);
  QImage layer = pic.copy();
  StretchMode mode = StretchMode::ColorOnColor;
  ASSERT_TRUE(Tile(layer, mode, pic, 1, 1));
  EXPECT_EQ(layer, pic);
  EXPECT_EQ(mode, StretchMode::Halftone);
  // 7 x 5 in 2 x 2: cells 3 x 2 at x = 0, 3, 6 and y = 0, 2, 4; the 1-pixel strips at x = 6
  // and y = 4 show the first column and row of a cell.
  const QImage small = RandomPicture(7, 5, 6);
  QImage tiled = small.copy();
  ASSERT_TRUE(Tile(tiled, mode, small, 2, 2));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(tiled.pixel(x, y), tiled.pixel(x % 3, y % 2)) << x << "," << y;
}

}  // namespace
}  // namespace tw::effects

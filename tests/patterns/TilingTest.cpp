// Tiling the design cell over the main window's current layer: the grid of tiles, the size
// globals, the kept copy, refused sizes and the stretched tiling.
#include "PatternFixture.h"
#include "patterns/Tiling.h"

using namespace twtest;
using tw::patterns::Form2;
using tw::patterns::LayTiles;

namespace {

// Tiles and the size of the last one along one side.
std::pair<int, int> CountAndLast(float size, int extent) {
  const tw::patterns::TileRun run = LayTiles(size, extent);
  const int last = run.count() - 1;
  return {run.count(), std::min(extent, run.edges.back()) - run.start(last)};
}

// A cell picture whose every pixel tells its place: red x, green y.
QImage Marked(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | quint32(x) << 16 | quint32(y) << 8 | 0x55u);
  return img;
}

}  // namespace

TEST(Tiling, TilesCoverTheLayerWithTheLastColumnAndRowCut) {
  struct Case {
    float size;
    int extent;
    int count, last;
  } cases[] = {
      {145, 870, 6, 145}, {145, 581, 5, 1},   // the main layer at the cell's size
      {80, 870, 11, 70},  {80, 581, 8, 21},   // at "80"
      {145, 726, 6, 1},   {145, 871, 7, 1},   // the A4 layer
      {80, 726, 10, 6},   {80, 871, 11, 71},
      {57, 870, 16, 15},  {9, 581, 65, 5},    // the hidden box's laid-out 855 x 135 twips
      {300, 200, 1, 200}, {1, 3, 3, 1},       // a layer smaller than a tile; one pixel
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountAndLast(c.size, c.extent), std::make_pair(c.count, c.last)) << c.size << " over " << c.extent;
  }
  // A fractional size: tiles at 0, 12.5, 25, … each placed at its position rounded half to even
  // and ending where the next begins, so no column is left out.
  const tw::patterns::TileRun run = LayTiles(12.5f, 50);
  EXPECT_EQ(run.edges, (std::vector<int>{0, 12, 25, 38, 50}));
  EXPECT_EQ(LayTiles(0.5f, 10).count(), 0);
}

// Own size on the main layer: 6 x 5 tiles, the fifth row showing the cell's top row only; then
// the browsed picture's size is the layer's, the cell is kept and no undo snapshot is taken.
TEST_F(PatternTest, OwnSizeTilingCoversTheCurrentLayerAndSetsTheSizes) {
  Form2& d = Designer();
  tw::app::CDC1& main = tw::app::Cdc1();
  main.Pic1[0].Move(main.Pic1[0].left(), main.Pic1[0].top(), 870, 581);
  main.Pic1[0].Line(0, 0, 869, 580, 0x00FF00);
  tw::app::Shared().UndoFlags = {false, false};
  d.Picture1.setPicture(Marked(145, 145));
  d.Command14.userClick();
  const QImage layer = main.Pic1[0].image();
  for (QPoint p : {QPoint(0, 0), QPoint(144, 144), QPoint(145, 0), QPoint(869, 579), QPoint(300, 580), QPoint(726, 290)}) {
    const int cx = p.x() % 145, cy = p.y() % 145;
    EXPECT_EQ(layer.pixel(p) & 0xFFFFFFu, quint32(cx) << 16 | quint32(cy) << 8 | 0x55u) << p.x() << "," << p.y();
  }
  EXPECT_EQ(tw::app::Shared().PicWidth, 870);
  EXPECT_EQ(tw::app::Shared().PicHeight, 581);
  EXPECT_FALSE(tw::app::Shared().UndoFlags[0]);
  EXPECT_EQ(d.Picture3.picture().size(), QSize(145, 145));

  // The secondary layer when it is current; the main layer is left alone.
  tw::app::Shared().CurLayer = 1;
  main.Pic1[1].Move(main.Pic1[1].left(), main.Pic1[1].top(), 100, 50);
  d.Command14.userClick();
  EXPECT_EQ(tw::app::Shared().PicWidth, 100);
  EXPECT_EQ(tw::app::Shared().PicHeight, 50);
  EXPECT_EQ(main.Pic1[0].image(), layer);
}

// Stretched: the kept copy at the size in Combo1. Before any own-size tiling there is no kept
// copy: the layer stays as it was and the user is told. A text that is not a number from 1 up
// keeps the size (at first the hidden box's 57 x 9 pixels), and the globals stay as they were.
TEST_F(PatternTest, StretchedTilingUsesTheKeptCopyAndRefusesBadSizes) {
  Form2& d = Designer();
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::forms::PictureBox& layer = main.Pic1[0];
  layer.Move(layer.left(), layer.top(), 870, 581);
  layer.setPicture(QImage());
  layer.Line(10, 10, 200, 10, 0x00FF00);
  const QImage drawn = layer.image();
  services.messages.Answer(tw::services::vbOK);
  d.Command15.userClick();
  EXPECT_EQ(layer.image(), drawn);
  ASSERT_EQ(services.messages.shown().size(), 1u);
  EXPECT_EQ(d.Picture3.width(), 57);  // "80" not taken either
  d.Combo1.userType(QStringLiteral("abc"));

  d.Picture1.setPicture(Marked(145, 145));
  d.Command14.userClick();
  d.Picture1.setPicture(Marked(30, 30));  // changed afterwards: the kept copy is tiled
  tw::app::Shared().PicWidth = 7;
  tw::app::Shared().PicHeight = 8;
  struct Case {
    const char* text;
    double size;  // the tile size that follows
  } cases[] = {
      {"abc", 0},  // still the start: 855 x 135 twips
      {"80", 80},  {" 120 ", 120}, {"zz", 120}, {"-5", 120}, {"0", 120}, {"0.5", 120},
      {"nan", 120}, {"inf", 120},  {"1e9", 120}, {"12.5", 12.5}, {"1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    d.Combo1.userType(QString::fromLatin1(c.text));
    d.Command15.userClick();
    const double w = c.size == 0 ? 57 : c.size, h = c.size == 0 ? 9 : c.size;
    EXPECT_EQ(d.Picture3.width(), w);
    EXPECT_EQ(d.Picture3.height(), h);
    const QImage img = layer.image();
    // The first tile holds the kept copy stretched to it, nearest pixel: tile pixel i shows
    // cell pixel (2i + 1) × 145 / (2 × tile size).
    const int tw = LayTiles(float(w), 870).size(0), th = LayTiles(float(h), 581).size(0);
    for (QPoint p : {QPoint(0, 0), QPoint(tw - 1, th - 1), QPoint(tw / 2, 0)}) {
      const quint32 sx = quint32((2 * p.x() + 1) * 145 / (2 * tw)), sy = quint32((2 * p.y() + 1) * 145 / (2 * th));
      EXPECT_EQ(img.pixel(p) & 0xFFFFFFu, sx << 16 | sy << 8 | 0x55u) << p.x() << "," << p.y();
    }
    const int tiles = LayTiles(float(w), 870).count() * LayTiles(float(h), 581).count();
    if (c.size == 80) {
      EXPECT_EQ(tiles, 88);
    }
    if (c.size == 0) {
      EXPECT_EQ(tiles, 16 * 65);
    }
  }
  EXPECT_EQ(tw::app::Shared().PicWidth, 7);
  EXPECT_EQ(tw::app::Shared().PicHeight, 8);
}

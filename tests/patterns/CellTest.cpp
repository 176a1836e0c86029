// The design cell: fixed designs through the not-xor pen, random grids from injected draws,
// the colouring click's 4-connected flood fill, and "保存图案".
#include <QFile>

#include "PatternFixture.h"
#include "patterns/CellDesigns.h"

using namespace twtest;
using tw::patterns::Form2;

namespace {
constexpr Colour kStart = 0x800000;
}  // namespace

// On the starting background a black line shows 0x7FFFFF, a red one 0x7FFF00 and a blue one
// 0x80FFFF; where two lines of one colour cross the background stays, where a red and a black
// line cross it shows the background xor red.
TEST_F(PatternTest, FixedDesignsMixWithTheCellThroughTheNotXorPen) {
  Form2& d = Designer();
  d.Command11.userClick();  // "经典格子"
  QImage img = d.Picture1.image();
  ASSERT_EQ(img.size(), QSize(145, 145));
  EXPECT_EQ(d.Label2.caption(), "设计经典格子");
  for (int i = 0; i < 145; ++i) {
    if (i == 72) continue;
    EXPECT_EQ(At(img, i, 72), 0x7FFFFFu) << i;
    EXPECT_EQ(At(img, 72, i), 0x7FFFFFu) << i;
  }
  EXPECT_EQ(At(img, 72, 72), kStart);
  EXPECT_EQ(CountColour(img, 0x7FFFFF), 288);

  d.Command12.userClick();  // "钻石格子"
  img = d.Picture1.image();
  EXPECT_EQ(At(img, 72, 72), 0x8000FFu);
  EXPECT_EQ(At(img, 10, 10), 0x7FFF00u);
  EXPECT_EQ(At(img, 134, 10), 0x7FFFFFu);
  EXPECT_EQ(CountColour(img, 0x7FFF00), 144);
  EXPECT_EQ(CountColour(img, 0x7FFFFF), 144);

  // The same design twice gives the same picture: the cell is cleared first.
  d.Command18.userClick();  // "经典墙砖"
  const QImage tiles = d.Picture1.image();
  d.Command18.userClick();
  EXPECT_EQ(d.Picture1.image(), tiles);
  EXPECT_EQ(At(tiles, 19, 19), kStart);  // both sides of the corner cover it
  EXPECT_EQ(At(tiles, 60, 19), 0x7FFFFFu);

  d.Command43.userClick();  // "四圆连方": four separate rings, none filled
  img = d.Picture1.image();
  EXPECT_EQ(At(img, 37, 37), kStart);
  EXPECT_EQ(At(img, 37 + 30, 37), 0x80FFFFu);
  EXPECT_EQ(At(img, 110, 110 - 30), 0x80FFFFu);
  EXPECT_EQ(CountColour(img, 0x80FFFF) % 4, 0);
  EXPECT_EQ(d.Picture1.fillStyle(), 0);  // solid again for the next click
  EXPECT_EQ(d.Label2.caption(), "设计四圆连方");
}

// The grids: background and line colours of the truncated kind, counts rounded half to even;
// lines show white xor both colours, crossings keep the background, and a step that fits four
// times puts a line on the last column.
TEST_F(PatternTest, RandomGridsTakeTheirColoursAndCountsFromTheDraws) {
  Form2& d = Designer();
  // Background (23, 47, 70), lines (211, 188, 164), rows 2r + 1 = 1.5 -> 2, columns 2r + 3 = 4.5 -> 4.
  Draws({0.1f, 0.2f, 0.3f, 0.9f, 0.8f, 0.7f, 0.25f, 0.75f});
  d.Command56.userClick();
  const Colour back = 0x462F17, fore = 0xA4BCD3, line = 0xFFFFFF ^ back ^ fore;
  EXPECT_EQ(d.Picture1.backColor(), back);
  EXPECT_EQ(d.Picture1.foreColor(), fore);
  QImage img = d.Picture1.image();
  for (int x : {36, 72, 108, 144}) EXPECT_EQ(At(img, x, 10), line) << "column " << x;
  for (int y : {72, 144}) EXPECT_EQ(At(img, 10, y), line) << "row " << y;
  EXPECT_EQ(At(img, 36, 72), back);
  EXPECT_EQ(At(img, 144, 144), back);
  EXPECT_EQ(At(img, 10, 36), back);  // no row there
  EXPECT_EQ(CountColour(img, line), 4 * 145 + 2 * 145 - 2 * 8);
  EXPECT_EQ(d.Label2.caption(), "设计高级图案");

  // "高级墙砖2": rows from 2r + 3 (4.5 -> 4), columns from 2r + 1 (0.2 -> 1.4 -> 1): one column,
  // so horizontal lines only.
  Draws({0.1f, 0.2f, 0.3f, 0.9f, 0.8f, 0.7f, 0.75f, 0.2f});
  d.Command58.userClick();
  img = d.Picture1.image();
  for (int y : {36, 72, 108, 144}) EXPECT_EQ(At(img, 10, y), line) << "row " << y;
  EXPECT_EQ(CountColour(img, line), 4 * 145);

  // Direct: the counts for every draw stay within their ranges and channels below 235.
  tw::ScriptedRandom high({0.9999999f});
  const auto grid = tw::patterns::MakeRandomGrid(tw::patterns::GridKind::FewRows, high, 145, 145, 149, 149);
  EXPECT_EQ(grid.back, 0xEAEAEAu);
  EXPECT_EQ(grid.rows, 3);
  EXPECT_EQ(grid.columns, 5);
}

// A click fills the 4-connected area of exactly the clicked pixel's colour with a new colour
// (the generator reseeded first); diagonal lines bound an area.
TEST_F(PatternTest, ColouringClickFillsTheFourConnectedRegion) {
  Form2& d = Designer();
  const Colour fill = 0xB0753A;  // (58, 117, 176) from 0.25, 0.5, 0.75
  struct Case {
    int design;  // 11 "经典格子", 12 "钻石格子", 18 "经典墙砖"
    QPoint click;
    int button;
    int filled;
  } cases[] = {
      {11, {10, 10}, 1, 72 * 72},        // a quarter
      {11, {72, 72}, 2, 1},              // the crossing pixel is a region of its own
      {11, {10, 72}, 4, 72},             // a line: its pixels of that colour on that side
      {12, {72, 10}, 1, 5184},           // the top triangle, bounded by the diagonals
      {18, {74, 74}, 1, 37 * 37},        // inside the inner square
      {18, {45, 74}, 1, 72 * 72 - 39 * 39 + 2},  // between the middle and inner squares
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.design << " at " << c.click.x() << "," << c.click.y());
    if (c.design == 11) d.Command11.userClick();
    if (c.design == 12) d.Command12.userClick();
    if (c.design == 18) d.Command18.userClick();
    const QImage before = d.Picture1.image();
    Draws({0.25f, 0.5f, 0.75f});
    d.Picture1.userMouseDown(c.button, 0, float(c.click.x()), float(c.click.y()));
    const QImage after = d.Picture1.image();
    EXPECT_EQ(CountColour(after, fill), c.filled);
    EXPECT_EQ(d.Picture1.fillColor(), fill);
    int changed = 0;
    for (int y = 0; y < 145; ++y)
      for (int x = 0; x < 145; ++x) changed += At(after, x, y) != At(before, x, y) ? 1 : 0;
    EXPECT_EQ(changed, c.filled);
    EXPECT_EQ(services.random.seeds(), 1u);  // reseeded from the clock first
  }
  // A fill colour equal to the region's changes nothing; a click off the drawing area neither.
  d.Command11.userClick();
  const QImage before = d.Picture1.image();
  Draws({0.0f, 0.0f, 128.5f / 235});  // 0x800000, the starting background
  d.Picture1.userMouseDown(1, 0, 10, 10);
  EXPECT_EQ(d.Picture1.image(), before);
  d.Picture1.userMouseDown(1, 0, -1, 200);
  EXPECT_EQ(d.Picture1.image(), before);
}

// "保存图案": BMP data at exactly the chosen name whatever its extension; a cancelled dialog or
// an empty name writes nothing; a file that cannot be written is reported and the designer goes on.
TEST_F(PatternTest, SaveWritesTheCellAsABitmapOfExactlyTheChosenName) {
  Form2& d = Designer();
  d.Command12.userClick();
  const QString jpg = folder.path() + "/cell.jpg";
  services.dialogs.ChooseFile(jpg, 2);
  d.Command2.userClick();
  ASSERT_EQ(services.dialogs.fileRequests().size(), 1u);
  const auto& asked = services.dialogs.fileRequests()[0];
  EXPECT_EQ(asked.filter, "Bitmap(*.bmp)|*.bmp|All files(*.*)|*.*");
  EXPECT_EQ(asked.filterIndex, 1);
  EXPECT_TRUE(asked.fileName.isEmpty());
  EXPECT_TRUE(asked.defaultExt.isEmpty());
  QFile written(jpg);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.startsWith("BM"));
  const QImage back = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(back.size(), QSize(145, 145));
  EXPECT_EQ(At(back, 72, 72), 0x8000FFu);

  // The next dialog offers the last name; cancelling it writes nothing.
  d.Command11.userClick();
  services.dialogs.CancelFile();
  d.Command2.userClick();
  EXPECT_EQ(services.dialogs.fileRequests()[1].fileName, jpg);
  QFile again(jpg);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), bytes);

  // A name without an extension stays as typed.
  const QString bare = folder.path() + "/pattern";
  services.dialogs.ChooseFile(bare);
  d.Command2.userClick();
  EXPECT_TRUE(QFile::exists(bare));
  EXPECT_FALSE(QFile::exists(bare + ".bmp"));

  // A folder that is not there: a message naming the file, nothing else.
  const QString lost = folder.path() + "/missing/cell.bmp";
  services.dialogs.ChooseFile(lost);
  services.messages.Answer(tw::services::vbOK);
  d.Command2.userClick();
  ASSERT_EQ(services.messages.shown().size(), 1u);
  EXPECT_TRUE(services.messages.last().prompt.contains("cell.bmp"));
  EXPECT_TRUE(d.visible());
}

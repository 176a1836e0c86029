// The capture's annotation tools: shapes and arrows, the tool buttons and the options bar, the
// text box, and undo and redo through the toolbar.
#include "CaptureFixture.h"

#include <set>
#include <utility>

#include "platform/raster/Dc.h"

using namespace tw::capture;
using twtest::CaptureModelTest;
using twtest::kLeft;
using twtest::kRight;

namespace {

constexpr int kUndo = 0, kRedo = 8, kText = 5, kArrow = 4, kEllipse = 6, kRect = 7;
constexpr QRgb kRed = 0xFFFF0000;  // the start colour as a pixel

using Pixels = std::set<std::pair<int, int>>;

// The pixels of `img` that are `colour`.
Pixels PixelsOf(const QImage& img, QRgb colour) {
  Pixels out;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == colour) out.insert({x, y});
  return out;
}

// The pixels a line from a to b (end excluded) covers, on a clean canvas.
Pixels LinePixels(QPoint a, QPoint b, int w = 130, int h = 40) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  tw::raster::Dc dc(&img);
  dc.SelectPen(tw::raster::Pen{tw::raster::PenStyle::Solid, 1, 0});
  dc.MoveTo(a.x(), a.y());
  dc.LineTo(b.x(), b.y());
  return PixelsOf(img, 0xFF000000);
}

QImage Drawn(const Annotation& shape, int w = 130, int h = 40) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  tw::raster::Dc dc(&img);
  DrawAnnotation(dc, shape);
  return img;
}

TEST(CaptureArrow, HeadsLieHalfAsWideAsLongBehindTheTip) {
  struct Case {
    float x0, y0, x1, y1;
    QPointF h1, h2;
  };
  for (const Case c : {Case{0, 0, 100, 0, {90, 5}, {90, -5}}, Case{0, 0, 0, 100, {-5, 90}, {5, 90}},
                       Case{50, 50, 10, 50, {20, 45}, {20, 55}}}) {
    const ArrowLines a = ArrowGeometry(c.x0, c.y0, c.x1, c.y1, 10);
    ASSERT_FALSE(a.empty);
    EXPECT_NEAR(a.heads[0].x(), c.h1.x(), 1e-4);
    EXPECT_NEAR(a.heads[0].y(), c.h1.y(), 1e-4);
    EXPECT_NEAR(a.heads[1].x(), c.h2.x(), 1e-4);
    EXPECT_NEAR(a.heads[1].y(), c.h2.y(), 1e-4);
  }
  // Each head line is L·√5/2 long.
  const ArrowLines d = ArrowGeometry(3, 4, 40, 29, 10);
  EXPECT_NEAR(QLineF(d.heads[0], QPointF(40, 29)).length(), 11.1803, 1e-3);
  EXPECT_TRUE(ArrowGeometry(7, 7, 7, 7, 10).empty);
}

TEST(CaptureArrow, DrawsThreeLinesWithoutTheTip) {
  const QImage img = Drawn(Annotation{Tool::Arrow, 10, 20, 110, 20, 0x0000FF});
  Pixels expected = LinePixels({100, 25}, {110, 20});
  for (const auto& p : LinePixels({100, 15}, {110, 20})) expected.insert(p);
  for (const auto& p : LinePixels({10, 20}, {110, 20})) expected.insert(p);
  EXPECT_EQ(PixelsOf(img, kRed), expected);
  EXPECT_FALSE(expected.count({110, 20}));
  // Tail and tip together: nothing.
  EXPECT_TRUE(PixelsOf(Drawn(Annotation{Tool::Arrow, 9, 9, 9, 9, 0x0000FF}), kRed).empty());
}

TEST(CaptureShapes, RectangleAndEllipseSpanBothCornersInAnyOrder) {
  for (const auto& [a, b] : {std::pair{QPointF(5, 6), QPointF(15, 12)}, std::pair{QPointF(15, 12), QPointF(5, 6)}}) {
    const QImage rect = Drawn(Annotation{Tool::Rectangle, float(a.x()), float(a.y()), float(b.x()), float(b.y())});
    const Pixels r = PixelsOf(rect, kRed);
    EXPECT_TRUE(r.count({5, 6}) && r.count({15, 6}) && r.count({5, 12}) && r.count({15, 12}));
    EXPECT_EQ(r.size(), size_t(2 * 11 + 2 * 5));  // the outline only
    const QImage ellipse = Drawn(Annotation{Tool::Ellipse, float(a.x()), float(a.y()), float(b.x()), float(b.y())});
    const Pixels e = PixelsOf(ellipse, kRed);
    ASSERT_FALSE(e.empty());
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (const auto& [x, y] : e) {
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    EXPECT_EQ(QRect(QPoint(minX, minY), QPoint(maxX, maxY)), QRect(QPoint(5, 6), QPoint(14, 11)));
    EXPECT_FALSE(e.count({10, 9}));  // hollow
  }
}

// Clicking the tool buttons: the options bar's place, width and contents, and the toggle.
TEST_F(CaptureModelTest, ToolButtonsChooseAToolAndToggleTheOptionsBar) {
  struct Case {
    std::vector<int> clicks;
    bool shown;
    const char* tool;
  };
  const Case cases[] = {
      {{kRect}, true, "添加矩形"},
      {{kRect, kRect}, false, "添加矩形"},  // twice in a row hides the bar, the tool stays
      {{kRect, kRect, kRect}, true, "添加矩形"},
      {{kRect, kEllipse}, true, "添加椎圆"},
      {{kRect, kRedo, kRect}, true, "添加矩形"},  // another button between: it stays shown
      {{kText, kArrow}, true, "添加箭头"},
      {{kArrow, kText}, true, "添加文字"},
  };
  for (const Case& c : cases) {
    m.Load(grab, QSizeF(400, 300));
    Select(100, 100, 300, 150);  // the toolbar below the frame at y 154
    for (int i : c.clicks) m.ToolbarClick(i);
    EXPECT_EQ(m.optionsBar().visible, c.shown) << c.tool;
    EXPECT_EQ(m.curTool(), QString::fromUtf8(c.tool));
    EXPECT_TRUE(m.annotating());
    EXPECT_EQ(m.lastToolButton(), c.clicks.back());
    const bool text = m.tool() == Tool::Text;
    EXPECT_EQ(m.fontAreaVisible(), text);
    EXPECT_FLOAT_EQ(m.optionsBar().width, text ? 3620.0f / 15 : 3620.0f / 15 - 73 - 2);
    EXPECT_FLOAT_EQ(m.paletteLeft(), text ? 1180.0f / 15 : 4);
    EXPECT_FLOAT_EQ(m.optionsBar().left, m.toolbar().left);
    EXPECT_FLOAT_EQ(m.optionsBar().top, 154 + kToolbarHeight + 3);
  }
  // Where it does not fit below the toolbar it goes above it.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 300, 240);  // toolbar at 244 … 270
  m.ToolbarClick(kRect);
  EXPECT_FLOAT_EQ(m.optionsBar().top, 244 - kOptionsBarHeight - 3);
}

TEST_F(CaptureModelTest, DrawingStartsStrictlyInsideAndEndsClampedToTheFrame) {
  Select(100, 100, 200, 160);
  m.ToolbarClick(kRect);
  for (const QPointF edge : {QPointF(100, 130), QPointF(150, 160), QPointF(50, 50)}) {
    m.MouseDown(kLeft, float(edge.x()), float(edge.y()));
    EXPECT_FALSE(m.drawing());
    m.MouseUp(kLeft, float(edge.x()), float(edge.y()));
    EXPECT_EQ(m.history().index(), 1);
  }
  // While a tool is chosen a press never moves or cancels the selection.
  ExpectFrame(100, 100, 100, 60);
  EXPECT_EQ(m.mode(), CaptureMode::Move);
  // Press inside, drag far outside: the preview follows on the window only, the far corner is
  // pulled onto the frame's edge.
  const QImage before = m.picture();
  m.MouseDown(kLeft, 150, 120);
  EXPECT_TRUE(m.drawing());
  m.MouseMove(kLeft, 390, 10);
  ASSERT_TRUE(m.preview());
  EXPECT_EQ(m.preview()->tool, Tool::Rectangle);
  EXPECT_EQ(QPointF(m.preview()->x1, m.preview()->y1), QPointF(200, 100));
  EXPECT_EQ(m.picture(), before);
  m.MouseUp(kLeft, 390, 10);
  EXPECT_FALSE(m.drawing());
  EXPECT_FALSE(m.preview());
  EXPECT_EQ(m.history().index(), 2);
  const Pixels red = PixelsOf(m.picture(), kRed);
  EXPECT_TRUE(red.count({150, 120}) && red.count({200, 100}) && red.count({150, 100}) && red.count({200, 120}));
  EXPECT_EQ(m.history().Entry(2), m.picture());
  // The toolbar is placed again by the release, and the next shape takes the chosen colour.
  EXPECT_TRUE(m.toolbar().visible);
  m.SetColour(0x00FF00);
  m.ToolbarClick(kEllipse);
  Drag({110, 110}, {140, 150});
  EXPECT_FALSE(PixelsOf(m.picture(), 0xFF00FF00).empty());
  EXPECT_EQ(m.history().index(), 3);
}

TEST_F(CaptureModelTest, ARightDragWithAToolCommitsThenFollowsTheRightButtonRule) {
  Select(100, 100, 200, 160);
  m.ToolbarClick(kArrow);
  EXPECT_TRUE(Drag({110, 110}, {180, 150}, kRight));  // nothing cancelled a selection: it closes
  EXPECT_EQ(m.history().index(), 2);
}

TEST_F(CaptureModelTest, TextIsTypedIntoABoxAndDrawnByTheNextRelease) {
  Select(100, 100, 300, 200);
  m.ToolbarClick(kText);
  m.SetSizeText(QStringLiteral("24"));
  m.SetColour(0xFF0000);  // blue
  // The first release places the box where the button came up, outside the frame too.
  Drag({150, 150}, {350, 250});
  EXPECT_TRUE(m.TakeTextBoxPlaced());
  EXPECT_FALSE(m.TakeTextBoxPlaced());
  EXPECT_TRUE(m.textBox().visible);
  EXPECT_EQ(QPointF(m.textBox().left, m.textBox().top), QPointF(350, 250));
  EXPECT_FLOAT_EQ(m.textBox().width, kTextBoxStartWidth);
  EXPECT_EQ(m.textBox().colour, 0xFF0000u);
  EXPECT_FLOAT_EQ(m.textBox().points, 24);
  EXPECT_TRUE(m.drawing());
  EXPECT_EQ(m.history().index(), 1);
  EXPECT_FALSE(m.preview());
  // The box widens as the text grows and never narrows.
  m.EditTextChanged(QStringLiteral("Hi"));
  const float two = m.textBox().width;
  m.EditTextChanged(QStringLiteral("Hi there, 你好"));
  const float wide = m.textBox().width;
  EXPECT_GT(wide, two);
  EXPECT_FLOAT_EQ(wide, float(TextAnnotationWidth(QStringLiteral("Hi there, 你好"), 24)));
  m.EditTextChanged(QStringLiteral("H"));
  EXPECT_FLOAT_EQ(m.textBox().width, wide);
  // The next release anywhere draws the text at the box's corner at 24 points.
  m.EditTextChanged(QStringLiteral("Hi"));
  Click({20, 20});
  EXPECT_FALSE(m.textBox().visible);
  EXPECT_TRUE(m.textBox().text.isEmpty());
  EXPECT_FALSE(m.drawing());
  EXPECT_EQ(m.history().index(), 2);
  QImage expected = grab;
  tw::raster::Dc dc(&expected);
  DrawTextAnnotation(dc, QStringLiteral("Hi"), 350, 250, 24, 0xFF0000);
  EXPECT_EQ(m.picture(), expected);
  EXPECT_NE(m.picture(), grab);
  // Only the part inside the selection is copied.
  EXPECT_EQ(m.Selection(), expected.copy(100, 100, 200, 100));
}

// The text being typed is not in the picture yet, but a copy of the selection holds it as the
// next release will draw it: at the box's corner, in the current colour.
TEST_F(CaptureModelTest, ACopyHoldsTheTextBeingTyped) {
  Select(100, 100, 300, 200);
  m.ToolbarClick(kText);
  m.SetSizeText(QStringLiteral("12"));
  Click({150, 150});
  m.EditTextChanged(QStringLiteral("Hi 你好"));
  const PixelRect frame = m.FrameRect();
  EXPECT_EQ(m.picture(), grab);
  for (const tw::raster::Color colour : {kStartColour, tw::raster::Color(0x00FF00)}) {
    m.SetColour(colour);
    QImage expected = grab;
    tw::raster::Dc dc(&expected);
    DrawTextAnnotation(dc, QStringLiteral("Hi 你好"), 150, 150, 12, colour);
    ASSERT_NE(expected, grab);
    EXPECT_EQ(m.Selection(), expected.copy(100, 100, 200, 100));
    EXPECT_EQ(m.Region({140, 140, 240, 180}), expected.copy(140, 140, 100, 40));
  }
  // Once the selection is cancelled the box is gone, and so is its text.
  m.ToolbarClick(0);
  EXPECT_EQ(m.Region(frame), grab.copy(100, 100, 200, 100));
}

TEST_F(CaptureModelTest, EmptyTextStillAddsAnEntry) {
  Select(100, 100, 300, 200);
  m.ToolbarClick(kText);
  Click({150, 150});
  Click({150, 150});
  EXPECT_EQ(m.history().index(), 2);
  EXPECT_EQ(m.picture(), grab);
}

// The release is abandoned whole: no box, and not the selection side either (a right release
// would otherwise close the form).
TEST_F(CaptureModelTest, ASizeNoFontCanTakeAbandonsTheRelease) {
  for (const char* size : {"", "abc", "0", "-3", "1e9", "nan"}) {
    m.Load(grab, QSizeF(400, 300));
    Select(100, 100, 300, 200);
    m.ToolbarClick(kText);
    m.SetSizeText(QString::fromLatin1(size));
    m.MouseDown(kRight, 150, 150);
    EXPECT_FALSE(m.MouseUp(kRight, 150, 195)) << size;
    EXPECT_FALSE(m.textBox().visible) << size;
    EXPECT_TRUE(m.drawing());
    EXPECT_EQ(m.history().index(), 1);
  }
  // A size with blanks around it and a fraction is taken.
  m.SetSizeText(QStringLiteral(" 10.5 "));
  EXPECT_TRUE(m.MouseUp(kRight, 150, 195));
  EXPECT_TRUE(m.textBox().visible);
  EXPECT_FLOAT_EQ(m.textBox().points, 10.5f);
}

TEST_F(CaptureModelTest, AnotherToolWhileTheBoxIsShownDrawsFromTheLastPressInside) {
  Select(100, 100, 300, 200);
  m.ToolbarClick(kText);
  Click({150, 150});  // the box at (150, 150)
  m.ToolbarClick(kRect);
  m.MouseMove(0, 170, 170);  // moves preview the new tool from the last press inside
  ASSERT_TRUE(m.preview());
  EXPECT_EQ(QPointF(m.preview()->x0, m.preview()->y0), QPointF(150, 150));
  m.MouseDown(kLeft, 20, 20);  // outside: no new press point
  m.MouseUp(kLeft, 180, 190);
  EXPECT_EQ(m.history().index(), 2);
  EXPECT_TRUE(PixelsOf(m.picture(), kRed).count({180, 190}));
  EXPECT_TRUE(m.textBox().visible);  // the box stays, for the text tool's next release
}

// Cancelling the selection ends a drawing in progress: a pending text box goes and the next
// release commits nothing.
TEST_F(CaptureModelTest, CancellingTheSelectionEndsAPendingTextBox) {
  // By undo on the first entry.
  Select(100, 100, 300, 200);
  m.ToolbarClick(kText);
  Click({150, 150});
  m.EditTextChanged(QStringLiteral("lost"));
  m.ToolbarClick(kUndo);
  EXPECT_FALSE(m.textBox().visible);
  EXPECT_TRUE(m.textBox().text.isEmpty());
  EXPECT_FALSE(m.drawing());
  EXPECT_FALSE(m.annotating());
  Select(120, 120, 250, 190);
  Click({200, 150});
  EXPECT_EQ(m.history().index(), 1);
  EXPECT_EQ(m.picture(), grab);
  // By a handle press (a tool chosen before anything was committed is dropped by it).
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 300, 200);
  m.ToolbarClick(kText);
  Click({150, 150});
  m.HandleDown(6);
  EXPECT_EQ(m.handleDrag(), HandleDrag::Start);
  EXPECT_FALSE(m.annotating());
  EXPECT_FALSE(m.textBox().visible);
  EXPECT_FALSE(m.drawing());
  m.HandleMove(6, kLeft, 320, 220);
  m.HandleUp(6);
  Click({200, 150});
  EXPECT_EQ(m.history().index(), 1);
  EXPECT_EQ(m.picture(), grab);
}

// Undo and redo through the toolbar, entries tagged by the rectangles drawn.
class CaptureUndoTest : public CaptureModelTest {
 protected:
  void SetUp() override {
    CaptureModelTest::SetUp();
    Select(100, 100, 300, 200);
    m.ToolbarClick(kRect);
  }
  void Annotate(int n) { Drag({110.0f + 20 * n, 110}, {120.0f + 20 * n, 120}); }
  // Which annotations the picture shows (bit n for annotation n).
  int Shown() const {
    int bits = 0;
    for (int n = 0; n < 8; ++n)
      if (m.picture().pixel(110 + 20 * n, 110) == kRed) bits |= 1 << n;
    return bits;
  }
  void Expect(int shown, int index, int limit) {
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(m.history().index(), index);
    EXPECT_EQ(m.history().limit(), limit);
  }
};

TEST_F(CaptureUndoTest, OneAnnotationUndoneAndRedone) {
  m.ToolbarClick(kRedo);  // nothing to redo
  Expect(0, 1, 1);
  Annotate(0);
  m.ToolbarClick(kUndo);
  Expect(0, 1, 2);
  EXPECT_EQ(m.picture(), grab);
  m.ToolbarClick(kRedo);
  Expect(1, 2, 2);
  m.ToolbarClick(kRedo);
  Expect(1, 2, 2);
  EXPECT_EQ(m.lastToolButton(), kRedo);
}

TEST_F(CaptureUndoTest, ANewAnnotationAfterUndosReplacesTheStatesAbove) {
  Annotate(0);
  Annotate(1);
  m.ToolbarClick(kUndo);
  m.ToolbarClick(kUndo);
  Annotate(2);
  Expect(0b100, 2, 2);
  m.ToolbarClick(kRedo);
  Expect(0b100, 2, 2);
}

TEST_F(CaptureUndoTest, UndoOnTheFirstEntryCancelsTheSelectionAndRedoComesBackLater) {
  Annotate(0);
  Annotate(1);
  m.ToolbarClick(kUndo);
  m.ToolbarClick(kUndo);
  Expect(0, 1, 3);
  EXPECT_TRUE(m.frame().visible);
  m.ToolbarClick(kUndo);  // the third cancels the selection
  Expect(0, 1, 3);
  EXPECT_EQ(m.mode(), CaptureMode::Draw);
  EXPECT_FALSE(m.frame().visible);
  EXPECT_FALSE(m.handlesVisible());
  EXPECT_FALSE(m.labelsVisible());
  EXPECT_FALSE(m.toolbar().visible);
  EXPECT_FALSE(m.optionsBar().visible);
  EXPECT_FALSE(m.annotating());
  EXPECT_FLOAT_EQ(m.frame().width, 0);
  Select(50, 50, 100, 90);
  m.ToolbarClick(kRedo);
  Expect(0b1, 2, 3);
}

// A handle press cuts the history back to the entry shown: what the screen shows stays
// undoable and only the states above it go.
TEST_F(CaptureUndoTest, AHandlePressDropsOnlyTheStatesAboveTheShownOne) {
  Annotate(0);
  Annotate(1);
  m.ToolbarClick(kUndo);
  Expect(0b1, 2, 3);
  m.HandleDown(6);  // a tool chosen and an annotation shown: not honoured
  EXPECT_EQ(m.handleDrag(), HandleDrag::None);
  // Undo back to the clean grab drops the tool with the handle press.
  m.ToolbarClick(kUndo);
  Expect(0, 1, 3);
  m.HandleDown(6);
  m.HandleUp(6);
  Expect(0, 1, 1);
  m.ToolbarClick(kRedo);
  Expect(0, 1, 1);
  // With an annotation shown and no tool chosen, the press keeps it.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 300, 200);
  m.ToolbarClick(kRect);
  Annotate(0);
  Annotate(1);
  m.ToolbarClick(kUndo);
  m.ToolbarClick(kUndo);
  m.ToolbarClick(kRedo);
  Expect(0b1, 2, 3);
  m.ToolbarClick(kUndo);
  m.ToolbarClick(kUndo);  // cancels the selection and the tool
  Select(100, 100, 300, 200);
  m.ToolbarClick(kRedo);
  Expect(0b1, 2, 3);
  m.HandleDown(6);
  EXPECT_EQ(m.handleDrag(), HandleDrag::Start);
  m.HandleUp(6);
  Expect(0b1, 2, 2);
  m.ToolbarClick(kRedo);
  Expect(0b1, 2, 2);
  m.ToolbarClick(kUndo);
  Expect(0, 1, 2);
  m.ToolbarClick(kRedo);
  Expect(0b1, 2, 2);
}

}  // namespace

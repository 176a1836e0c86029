// The capture's selection: modes, rubber band, move, handles, readouts, toolbar placement,
// pointers and the right-button rule.
#include "CaptureFixture.h"

#include "platform/services/Screen.h"

using namespace tw::capture;
using namespace tw::services;
using twtest::CaptureModelTest;
using twtest::kLeft;
using twtest::kMiddle;
using twtest::kRight;

namespace {

TEST_F(CaptureModelTest, EveryLoadStartsFromTheInitialState) {
  // A first capture used as much as possible …
  Select(10, 10, 200, 150);
  m.ToolbarClick(5);  // text tool
  Drag({50, 50}, {60, 60});
  m.ToolbarClick(7);
  Drag({50, 50}, {90, 90});
  DragHandle(6, 250, 200);
  m.SetColour(0x00FF00);
  m.SetSizeText(QStringLiteral("30"));
  // … then a new one.
  const QImage second = twtest::ScreenPicture(320, 200);
  m.Load(second, QSizeF(320, 200));
  EXPECT_EQ(m.mode(), CaptureMode::Draw);
  EXPECT_EQ(m.handleDrag(), HandleDrag::None);
  EXPECT_EQ(m.anchor(), QPointF(0, 0));
  EXPECT_EQ(m.moveStart(), QPointF(0, 0));
  EXPECT_EQ(m.dragEdges(), (std::array<float, 4>{0, 0, 0, 0}));
  EXPECT_EQ(m.selRect(), PixelRect{});
  EXPECT_EQ(m.keepOnRelease(), 0);
  EXPECT_FALSE(m.annotating());
  EXPECT_EQ(m.curTool(), QString());
  EXPECT_FALSE(m.drawing());
  EXPECT_EQ(m.lastToolButton(), 0);
  EXPECT_EQ(m.drawStart(), QPointF(0, 0));
  EXPECT_EQ(m.history().index(), 1);
  EXPECT_EQ(m.history().limit(), 1);
  EXPECT_EQ(m.history().count(), 2);
  EXPECT_EQ(m.picture(), second);
  EXPECT_EQ(m.history().Entry(1), second);
  EXPECT_FALSE(m.frame().visible);
  EXPECT_FALSE(m.labelsVisible());
  EXPECT_FALSE(m.handlesVisible());
  EXPECT_EQ(m.sizeCaption(), QStringLiteral("宽X高"));
  EXPECT_FALSE(m.toolbar().visible);
  EXPECT_FLOAT_EQ(m.toolbar().top, -kToolbarHeight);
  EXPECT_FALSE(m.optionsBar().visible);
  EXPECT_EQ(m.colour(), 0x0000FFu);
  EXPECT_EQ(m.sizeText(), QStringLiteral("11"));
  EXPECT_FALSE(m.textBox().visible);
  EXPECT_TRUE(m.textBox().text.isEmpty());
  EXPECT_EQ(m.pointer(), vbCrosshair);
  EXPECT_FALSE(m.preview());
  EXPECT_EQ(m.screen(), QSizeF(320, 200));
}

// On a scaled screen the grab comes in device pixels, twice (or more) the screen's size; the
// capture works on the screen's own pixels, so a point of the form is a point of the picture.
TEST_F(CaptureModelTest, AGrabInDevicePixelsIsBroughtToTheScreensSize) {
  QImage device(800, 600, QImage::Format_RGB32);
  device.fill(qRgb(10, 20, 30));
  for (int y = 400; y < 600; ++y)
    for (int x = 600; x < 800; ++x) device.setPixel(x, y, qRgb(200, 100, 50));
  device.setDevicePixelRatio(2);
  m.Load(device, QSizeF(400, 300));
  EXPECT_EQ(m.picture().size(), QSize(400, 300));
  EXPECT_EQ(m.picture().devicePixelRatio(), 1.0);
  EXPECT_EQ(m.history().Entry(1).size(), QSize(400, 300));
  m.MouseMove(0, 350, 250);
  EXPECT_EQ(m.infoCaption(), QStringLiteral("RGB(200,100,50)"));
  m.MouseMove(0, 100, 100);
  EXPECT_EQ(m.infoCaption(), QStringLiteral("RGB(10,20,30)"));
  Select(320, 220, 380, 280);
  const QImage s = m.Selection();
  ASSERT_EQ(s.size(), QSize(60, 60));
  EXPECT_EQ(s.pixel(30, 30), qRgb(200, 100, 50));
}

TEST_F(CaptureModelTest, RubberBandFromEveryDirection) {
  struct Case {
    QPointF press, pointer;
    float l, t, w, h;
    const char* caption;
  };
  const Case cases[] = {
      {{100, 100}, {220, 180}, 100, 100, 120, 80, "120x80"},  // down and right
      {{100, 100}, {40, 180}, 40, 100, 60, 80, "60x80"},      // down and left
      {{100, 100}, {220, 30}, 100, 30, 120, 70, "120x70"},    // up and right
      {{100, 100}, {20, 20}, 20, 20, 80, 80, "80x80"},        // up and left
  };
  for (const Case& c : cases) {
    m.Load(grab, QSizeF(400, 300));
    m.MouseDown(kLeft, float(c.press.x()), float(c.press.y()));
    m.MouseMove(kLeft, float(c.pointer.x()), float(c.pointer.y()));
    ExpectFrame(c.l, c.t, c.w, c.h);
    EXPECT_EQ(m.sizeCaption(), QString::fromLatin1(c.caption));
    EXPECT_TRUE(m.frame().visible);
    EXPECT_TRUE(m.labelsVisible());
    EXPECT_TRUE(m.handlesVisible());
    // Level with the press point, or straight above or below it, the frame keeps its shape.
    m.MouseMove(kLeft, float(c.pointer.x()), float(c.press.y()));
    m.MouseMove(kLeft, float(c.press.x()), float(c.pointer.y() + 7));
    ExpectFrame(c.l, c.t, c.w, c.h);
    EXPECT_FALSE(m.MouseUp(kLeft, float(c.pointer.x()), float(c.pointer.y())));
    EXPECT_EQ(m.mode(), CaptureMode::Move);
    EXPECT_EQ(m.anchor(), QPointF(c.l, c.t));
  }
}

TEST_F(CaptureModelTest, LabelsSitInsideTheFrameAndTheReadoutNamesThePixel) {
  grab.setPixel(30, 40, qRgb(0x99, 0x66, 0x33));  // the colour 0x00336699
  m.Load(grab, QSizeF(400, 300));
  Select(20, 30, 140, 110);
  EXPECT_EQ(m.sizeLabelAt(), QPointF(22, 32));
  EXPECT_EQ(m.infoLabelAt(), QPointF(22, 32 + kSizeLabelHeight + 2));
  struct Case {
    float x, y;
    const char* readout;
  };
  for (const Case c : {Case{30, 40, "RGB(153,102,51)"}, Case{30.4f, 39.6f, "RGB(153,102,51)"},
                       Case{7, 9, "RGB(7,9,64)"}, Case{400, 10, "RGB(-1,0,0)"},
                       Case{-1, 10, "RGB(-1,0,0)"}}) {
    m.MouseMove(0, c.x, c.y);
    EXPECT_EQ(m.infoCaption(), QString::fromLatin1(c.readout)) << c.x << "," << c.y;
  }
}

TEST(CaptureColours, SplitRGBTakesTheRemainderSignFromTheColour) {
  struct Case {
    std::int32_t colour, r, g, b;
  };
  for (const Case c : {Case{0x00996633, 0x33, 0x66, 0x99}, Case{0, 0, 0, 0},
                       Case{0x00FFFFFF, 255, 255, 255}, Case{-1, -1, 0, 0}}) {
    std::int32_t r, g, b;
    SplitRGB(c.colour, r, g, b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
}

TEST_F(CaptureModelTest, ClickWithoutDragLeavesAnEmptySelection) {
  for (const float x : {300.0f, 100.0f}) {
    m.Load(grab, QSizeF(400, 300));
    EXPECT_FALSE(Click({x, 60}));
    EXPECT_EQ(m.mode(), CaptureMode::Move);
    ExpectFrame(x, 60, 0, 0);
    EXPECT_TRUE(m.frame().visible);
    EXPECT_FALSE(m.labelsVisible());
    EXPECT_FALSE(m.handlesVisible());
    // The toolbar 4 pixels below the point, its right edge on the point, never left of 0.
    EXPECT_TRUE(m.toolbar().visible);
    EXPECT_FLOAT_EQ(m.toolbar().top, 64);
    EXPECT_FLOAT_EQ(m.toolbar().left, std::max(0.0f, x - kToolbarWidth));
    EXPECT_TRUE(m.Selection().isNull());
  }
}

TEST_F(CaptureModelTest, MoveFollowsThePointerAndStopsAtTheScreenEdges) {
  Select(100, 100, 160, 140);  // 60 x 40
  struct Case {
    QPointF to;  // where the press at (130, 120) is dragged
    float l, t;
  };
  for (const Case c : {Case{{150, 130}, 120, 110}, Case{{10, 120}, 0, 100},
                       Case{{130, 5}, 100, 0}, Case{{395, 120}, 340, 100},
                       Case{{130, 299}, 100, 260}, Case{{-50, -50}, 0, 0},
                       Case{{500, 500}, 340, 260}}) {
    m.Load(grab, QSizeF(400, 300));
    Select(100, 100, 160, 140);
    Drag({130, 120}, c.to);
    ExpectFrame(c.l, c.t, 60, 40);
    EXPECT_EQ(m.mode(), CaptureMode::Move);
    EXPECT_EQ(m.anchor(), QPointF(c.l, c.t));
    EXPECT_EQ(m.sizeCaption(), QStringLiteral("60x40"));  // a move leaves the caption
  }
  // A second move starts from where the first one left the frame.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  Drag({130, 120}, {140, 130});
  Drag({140, 130}, {150, 150});
  ExpectFrame(120, 130, 60, 40);
}

TEST_F(CaptureModelTest, EachHandleReshapesTheFrameByItsEdges) {
  // A frame near the bottom-right corner of the screen; h = v = 2 (half a handle).
  struct Case {
    int handle;
    float x, y;
    float l, t, r, b;
    int pointer;
  };
  const Case cases[] = {
      {0, 300, 200, 302, 202, 390, 290, vbSizeNWSE}, {1, 999, 200, 320, 202, 390, 290, vbSizeNS},
      {2, 395, 200, 320, 202, 397, 290, vbSizeNESW}, {3, 300, 999, 302, 220, 390, 290, vbSizeWE},
      {4, 300, 299, 302, 220, 390, 299, vbSizeNESW}, {5, 999, 299, 320, 220, 390, 299, vbSizeNS},
      {6, 399, 299, 320, 220, 399, 299, vbSizeNWSE}, {7, 399, 999, 320, 220, 399, 290, vbSizeWE},
  };
  for (const Case& c : cases) {
    m.Load(grab, QSizeF(400, 300));
    Select(320, 220, 390, 290);
    m.HandleDown(c.handle);
    EXPECT_EQ(m.handleDrag(), HandleDrag::Start);
    EXPECT_EQ(m.dragEdges(), (std::array<float, 4>{320, 220, 390, 290}));
    EXPECT_FALSE(m.toolbar().visible);
    m.HandleMove(c.handle, kLeft, c.x, c.y);
    EXPECT_EQ(m.pointer(), c.pointer);
    ExpectFrame(c.l, c.t, c.r - c.l, c.b - c.t);
    EXPECT_EQ(m.anchor(), QPointF(c.l, c.t));
    EXPECT_EQ(m.sizeCaption(), QString::number(c.r - c.l) + "x" + QString::number(c.b - c.t));
    EXPECT_EQ(m.sizeLabelAt(), QPointF(c.l + 2, c.t + 2));
    m.HandleUp(c.handle);
    EXPECT_EQ(m.handleDrag(), HandleDrag::Stop);
    EXPECT_EQ(m.mode(), CaptureMode::Move);
    EXPECT_TRUE(m.toolbar().visible);
  }
}

TEST_F(CaptureModelTest, HandlesSitOnTheFramePointsAndRefuseToTurnItInsideOut) {
  Select(100, 100, 160, 140);
  const QPointF expected[kHandleCount] = {{98, 98},   {128, 98},  {158, 98},  {98, 118},
                                          {98, 138},  {128, 138}, {158, 138}, {158, 118}};
  for (int i = 0; i < kHandleCount; ++i) EXPECT_EQ(m.handleAt(i), expected[i]) << i;
  // The left handle dragged right past the right edge narrows the frame to nothing, then the
  // frame keeps its last shape until the pointer comes back.
  m.HandleDown(3);
  m.HandleMove(3, kLeft, 150, 120);
  ExpectFrame(152, 100, 8, 40);
  m.HandleMove(3, kLeft, 158, 120);
  ExpectFrame(160, 100, 0, 40);
  m.HandleMove(3, kLeft, 190, 120);
  ExpectFrame(160, 100, 0, 40);
  m.HandleMove(3, kLeft, 120, 120);
  ExpectFrame(122, 100, 38, 40);
  m.HandleUp(3);
  // A drag inside the selection then moves it from its new place.
  Drag({130, 120}, {140, 125});
  ExpectFrame(132, 105, 38, 40);
}

TEST_F(CaptureModelTest, HandlesOnlyShowTheirPointerOutsideADrag) {
  // Before a selection (draw mode) and while a tool is chosen after a commit, a handle press is
  // not honoured: the pointer still shows the handle's direction and the frame stays.
  m.HandleMove(2, 0, 50, 50);
  EXPECT_EQ(m.pointer(), vbSizeNESW);
  m.HandleDown(2);
  EXPECT_EQ(m.handleDrag(), HandleDrag::None);
  Select(100, 100, 160, 140);
  m.ToolbarClick(7);
  Drag({110, 110}, {120, 120});  // a committed rectangle
  m.HandleDown(6);
  EXPECT_EQ(m.handleDrag(), HandleDrag::None);
  m.HandleMove(6, kLeft, 200, 200);
  ExpectFrame(100, 100, 60, 40);
  EXPECT_EQ(m.pointer(), vbSizeNWSE);
}

TEST_F(CaptureModelTest, ToolbarGoesBelowTheFrameWhereItFits) {
  struct Case {
    float l, t, r, b;
    float barLeft, barTop;
  };
  const Case cases[] = {
      {100, 100, 360, 200, 360 - kToolbarWidth, 204},  // below, right edges together
      {10, 100, 120, 200, 0, 204},                      // never left of the screen
      {100, 250, 360, 280, 360 - kToolbarWidth, 280 - kToolbarHeight - 4},  // inside, at the bottom
      {100, 100, 360, 270, 360 - kToolbarWidth, 274},   // 270 + 4 + 26 = 300 still fits
      {100, 100, 360, 271, 360 - kToolbarWidth, 271 - kToolbarHeight - 4},
      {150, 0, 399, 10, 399 - kToolbarWidth, 14},       // at the top
  };
  for (const Case& c : cases) {
    m.Load(grab, QSizeF(400, 300));
    Select(c.l, c.t, c.r, c.b);
    EXPECT_FLOAT_EQ(m.toolbar().left, c.barLeft) << c.l << "," << c.t;
    EXPECT_FLOAT_EQ(m.toolbar().top, c.barTop) << c.l << "," << c.t;
    EXPECT_TRUE(m.toolbar().visible);
    // A press hides it until the next left release.
    m.MouseDown(kLeft, c.l + 5, c.t + 5);
    EXPECT_FALSE(m.toolbar().visible);
  }
}

TEST_F(CaptureModelTest, PointerShowsWhatAPressWouldDo) {
  EXPECT_EQ(m.pointer(), vbCrosshair);
  Select(100, 100, 160, 140);
  struct Case {
    float x, y;
    int pointer;
  };
  for (const Case c : {Case{130, 120, vbSizeAll}, Case{100, 120, vbCrosshair},
                       Case{160, 120, vbCrosshair}, Case{101, 101, vbSizeAll}, Case{20, 20, vbCrosshair}}) {
    m.MouseMove(0, c.x, c.y);
    EXPECT_EQ(m.pointer(), c.pointer) << c.x << "," << c.y;
  }
  m.MouseDown(kLeft, 20, 20);  // cancels: the default arrow
  EXPECT_EQ(m.pointer(), vbDefault);
}

TEST_F(CaptureModelTest, RightAndMiddleButtons) {
  // A right click with no selection closes the form.
  EXPECT_TRUE(Click({50, 50}, kRight));
  // A right click inside a selection cancels it; a second one closes the form.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  EXPECT_FALSE(Click({130, 120}, kRight));
  EXPECT_EQ(m.mode(), CaptureMode::Draw);
  EXPECT_FALSE(m.frame().visible);
  EXPECT_FALSE(m.labelsVisible());
  EXPECT_FALSE(m.handlesVisible());
  EXPECT_EQ(m.keepOnRelease(), 1);
  EXPECT_TRUE(Click({130, 120}, kRight));
  // The middle button closes the form until a press first cancels a selection.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  EXPECT_TRUE(Click({130, 120}, kMiddle));
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  EXPECT_FALSE(Click({20, 20}, kLeft));  // cancels, then a new empty selection
  EXPECT_FALSE(Click({130, 120}, kMiddle));
}

TEST_F(CaptureModelTest, LeftClickOutsideCancelsAndStartsAnEmptySelection) {
  Select(100, 100, 160, 140);
  EXPECT_FALSE(Click({300, 50}));
  EXPECT_EQ(m.mode(), CaptureMode::Move);
  ExpectFrame(300, 50, 0, 0);
  EXPECT_FALSE(m.frame().visible);
  EXPECT_FALSE(m.handlesVisible());
  EXPECT_TRUE(m.toolbar().visible);
  EXPECT_FLOAT_EQ(m.toolbar().top, 54);
  // A drag that goes on from the cancelling press draws a new selection from it.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  Drag({300, 50}, {350, 90});
  ExpectFrame(300, 50, 50, 40);
  EXPECT_TRUE(m.frame().visible);
}

TEST_F(CaptureModelTest, DoubleClickCopiesOnlyWhenItsPressLayInside) {
  EXPECT_FALSE(m.DoubleClickCopies());  // no selection yet
  Click({50, 50});
  EXPECT_FALSE(m.DoubleClickCopies());
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  Click({100, 100});  // the left and top edges are inside
  EXPECT_TRUE(m.DoubleClickCopies());
  EXPECT_EQ(m.selRect(), (PixelRect{100, 100, 160, 140}));
  Click({159.4f, 139.4f});
  EXPECT_TRUE(m.DoubleClickCopies());
  Click({160, 120});  // the right edge is outside: the press cancelled the selection
  EXPECT_FALSE(m.DoubleClickCopies());
  // A right press inside cancels the selection too: nothing is left to copy.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  EXPECT_FALSE(Click({130, 120}, kRight));
  EXPECT_FALSE(m.DoubleClickCopies());
  // A press made with no selection in hand copies nothing, whatever an earlier press inside
  // recorded: after a right click or an undo cancelled the selection, and when the first click
  // of the double-click moved a little and drew a tiny selection.
  for (const bool byUndo : {false, true}) {
    for (const QPointF end : {QPointF(300, 200), QPointF(303, 203)}) {
      m.Load(grab, QSizeF(400, 300));
      Select(100, 100, 160, 140);
      Click({130, 120});
      ASSERT_TRUE(m.DoubleClickCopies());
      if (byUndo) m.ToolbarClick(0);
      else Click({130, 120}, kRight);
      ASSERT_FALSE(m.frame().visible);
      Drag({300, 200}, end);
      EXPECT_FALSE(m.DoubleClickCopies()) << byUndo << " " << end.x();
    }
  }
  // With a tool chosen the clicks draw, and a double-click does not copy.
  m.Load(grab, QSizeF(400, 300));
  Select(100, 100, 160, 140);
  Click({130, 120});
  m.ToolbarClick(7);
  EXPECT_FALSE(m.DoubleClickCopies());
}

TEST_F(CaptureModelTest, SelectionIsTheFramesRectangleOfThePicture) {
  Select(10.4f, 20.6f, 210.4f, 120.6f);
  EXPECT_EQ(m.FrameRect(), (PixelRect{10, 21, 210, 121}));
  const QImage s = m.Selection();
  ASSERT_EQ(s.size(), QSize(200, 100));
  EXPECT_EQ(s, grab.copy(10, 21, 200, 100));
}

}  // namespace

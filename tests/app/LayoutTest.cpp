// The window layout: scroll bars along the edges, the current layer placed from their values,
// ranges in pixels.
#include "AppFixture.h"

#include <QImage>
#include <algorithm>
#include <functional>

namespace {

using tw::app::Shared;
using twtest::AppTest;

TEST_F(AppTest, ScrollBarsLieAlongTheBottomAndRightEdges) {
  tw::app::CDC1& f = Start();
  const double w = f.scaleWidth(), h = f.scaleHeight();
  EXPECT_EQ(f.HScroll.left(), 165);
  EXPECT_EQ(f.HScroll.width(), w - f.lblFiller.width() - 165);
  EXPECT_EQ(f.HScroll.top(), h - f.HScroll.height());
  EXPECT_EQ(f.VScroll.top(), 0);
  EXPECT_EQ(f.VScroll.left(), w - f.VScroll.width());
  EXPECT_EQ(f.VScroll.height(), h - f.lblFiller.height());
  EXPECT_EQ(f.lblFiller.top(), h - 18);
  EXPECT_EQ(f.lblFiller.left(), w - 20);
}

TEST_F(AppTest, ALayerThatFitsCannotBeScrolled) {
  tw::app::CDC1& f = Start();
  // 870 x 581 fits the design window: the bars' range ends at their minimum.
  EXPECT_EQ(f.HScroll.max(), 1);
  EXPECT_EQ(f.VScroll.max(), 1);
  EXPECT_EQ(f.HScroll.value(), 1);
  EXPECT_EQ(f.VScroll.value(), 1);
}

TEST_F(AppTest, ScrollRangeBringsTheWholeLayerIntoViewAndNoFurther) {
  tw::app::CDC1& f = Start();
  f.HScroll1.setValue(3000);
  f.HScroll2.setValue(4000);
  f.AlignScrollBars();
  const int areaRight = int(f.VScroll.left());
  const int areaBottom = int(f.HScroll.top());
  EXPECT_EQ(f.HScroll.max(), areaRight - 165 - 4000);
  EXPECT_EQ(f.VScroll.max(), areaBottom - 50 - 3000);
  // The bars run reversed: the far end shows the layer's right and bottom edges at the edges
  // of the visible area.
  f.HScroll.setValue(f.HScroll.max());
  f.VScroll.setValue(f.VScroll.max());
  const tw::forms::PictureBox& layer = f.Pic1[0];
  EXPECT_EQ(layer.left() + layer.width(), areaRight);
  EXPECT_EQ(layer.top() + layer.height(), areaBottom);
  EXPECT_EQ(f.Label9.caption(), QStringLiteral("%1--|%2").arg(f.HScroll.max()).arg(f.VScroll.max()));
  // The other end puts the layer back at the area's corner.
  f.HScroll.setValue(1);
  f.VScroll.setValue(1);
  EXPECT_EQ(layer.left(), 166);
  EXPECT_EQ(layer.top(), 51);
}

// The bars reach the current layer's far edges after every change of that layer or of its
// size, without a resize of the window.
TEST_F(AppTest, TheRangesFollowEveryChangeOfTheCurrentLayer) {
  struct Case {
    const char* what;
    std::function<void(tw::app::CDC1&)> change;
  };
  const Case cases[] = {
      {"the A4 page", [](tw::app::CDC1& f) { f.Toolbar1.userButtonClick(17); }},
      {"the height bar", [](tw::app::CDC1& f) { f.HScroll1.setValue(1400); }},
      {"the width bar", [](tw::app::CDC1& f) { f.HScroll2.setValue(1800); }},
      {"a picture the layer takes the size of",
       [](tw::app::CDC1& f) {
         QImage picture(1800, 1400, QImage::Format_RGB32);
         picture.fill(Qt::white);
         f.Pic1[0].setPicture(picture);
       }},
      {"the text form's switch to a larger secondary layer",
       [](tw::app::CDC1& f) {
         f.Pic1[1].Move(165, 50, 1200, 900);
         tw::text::Cdc2().Toolbar2.userButtonClick(2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseAll();
    tw::app::CDC1& f = Start();
    c.change(f);
    const tw::forms::PictureBox& layer = f.Pic1[Shared().CurLayer];
    const int hMax = int(f.VScroll.left()) - 165 - int(layer.width());
    const int vMax = int(f.HScroll.top()) - 50 - int(layer.height());
    EXPECT_EQ(f.HScroll.max(), std::min(hMax, 1));
    EXPECT_EQ(f.VScroll.max(), std::min(vMax, 1));
    // The far end of the vertical bar brings the layer's bottom edge into view.
    f.VScroll.setValue(f.VScroll.max());
    EXPECT_EQ(layer.top() + layer.height(), std::min<double>(f.HScroll.top(), 50 + 1 + layer.height()));
  }
}

// A layer made smaller while scrolled far: the bar's value comes back into the new range and
// the layer is placed by it.
TEST_F(AppTest, ALayerMadeSmallerWhileScrolledIsPlacedAgain) {
  tw::app::CDC1& f = Start();
  f.HScroll1.setValue(3000);
  f.VScroll.setValue(f.VScroll.max());
  ASSERT_LT(f.Pic1[0].top(), 0);
  f.HScroll1.setValue(1000);
  EXPECT_EQ(f.VScroll.value(), f.VScroll.max());
  EXPECT_EQ(f.Pic1[0].top() + f.Pic1[0].height(), f.HScroll.top());
}

// A layer that becomes current where it was laid out for other ranges: when the bars cannot
// give that place and part of it is out of view, the bars' values place it; a layer wholly in
// view keeps its place.
TEST_F(AppTest, ALayerTheRangesNoLongerReachIsPlacedByTheBars) {
  tw::app::CDC1& f = Start();
  ASSERT_EQ(f.VScroll.max(), 1);  // 870 x 581 fits: the bars cannot move
  struct Case {
    int left, top;
    int expectLeft, expectTop;
  };
  const Case cases[] = {
      {165, -900, 165, 51},    // above the area, out of sight
      {165, -300, 165, 51},    // its top rows above the area
      {-2000, 50, 166, 50},    // left of the area
      {165, 50, 165, 50},      // wholly in view one pixel off: kept
      {300, 200, 300, 200},    // wholly in view: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
    f.Pic1[0].Move(c.left, c.top, 870, 581);
    f.SetScrollRanges();
    EXPECT_EQ(f.Pic1[0].left(), c.expectLeft);
    EXPECT_EQ(f.Pic1[0].top(), c.expectTop);
  }
}

TEST_F(AppTest, OnlyTheCurrentLayerIsPlaced) {
  tw::app::CDC1& f = Start();
  f.HScroll2.setValue(3000);
  f.AlignScrollBars();
  f.HScroll.setValue(-500);
  EXPECT_EQ(f.Pic1[0].left(), 165 - 500);
  EXPECT_EQ(f.Pic1[1].left(), 165);  // where InitMainWindow put it
}

TEST_F(AppTest, TinyWindowKeepsTheBarsAndLaysOutTheRest) {
  tw::app::CDC1& f = Start();
  const double hWidth = f.HScroll.width(), vHeight = f.VScroll.height();
  f.Move(f.left(), f.top(), 1500, 600);  // a client area too small for the bars
  EXPECT_EQ(f.HScroll.width(), hWidth);
  EXPECT_EQ(f.VScroll.height(), vHeight);
  EXPECT_EQ(f.lblFiller.left(), f.scaleWidth() - 20);
  EXPECT_EQ(f.HScroll.top(), f.scaleHeight() - f.HScroll.height());
}

TEST_F(AppTest, MaximumBeyondSixteenBitsIsNotApplied) {
  tw::app::CDC1& f = Start();
  const int before = f.HScroll.max();
  f.Pic1[0].setHeight(1);
  f.Pic1[0].setWidth(40000);  // right edge far past what a 16-bit range can reach
  f.AlignScrollBars();
  EXPECT_EQ(f.HScroll.max(), before);
}

}  // namespace

namespace {

// Controls that lie outside the window's visible area are not reached with the Tab key.
void CollectTabStops(tw::forms::Container& c, QPointF origin, std::vector<QRectF>& out,
                     std::vector<QString>& names) {
  for (tw::forms::Control* ctl : c.children()) {
    const QRectF r = ctl->pixelRect().translated(origin);
    if (ctl->inTabOrder()) {
      out.push_back(r);
      names.push_back(ctl->name());
    }
    if (auto* inner = dynamic_cast<tw::forms::Container*>(ctl))
      CollectTabStops(*inner, inner->clientOriginInForm(), out, names);
  }
}

using twtest::AppTest;
TEST_F(AppTest, TabOrderHoldsOnlyControlsInsideTheWindow) {
  tw::app::CDC1& f = Start();
  f.Pic1[0].setHeight(100);
  f.Pic1[0].setWidth(100);
  f.AlignScrollBars();
  f.Pic1[0].Move(-500, -500);  // a layer moved out of sight
  std::vector<QRectF> rects;
  std::vector<QString> names;
  CollectTabStops(f, {}, rects, names);
  const QRectF client(0, 0, f.scaleWidth(), f.scaleHeight());
  EXPECT_FALSE(rects.empty());
  for (size_t i = 0; i < rects.size(); ++i)
    EXPECT_TRUE(rects[i].intersects(client)) << names[i].toStdString();
  EXPECT_FALSE(f.Pic1[0].inTabOrder());
}

}  // namespace

// The browser panel as designed: the three lists in their panel, the thumbnail's box and the
// four file details below it, clear of the box.
namespace {

TEST_F(AppTest, BrowserPanelThumbnailBoxAndFileDetailsAsDesigned) {
  tw::app::CDC1& f = Start();
  struct Place {
    const tw::forms::Control* control;
    double left, top, width, height;
  };
  const Place places[] = {
      {&f.Picture2, -2, 36, 153, 521}, {&f.Drive1, 0, 0, 153, 20},    {&f.Dir1, -2, 20, 151, 230},
      {&f.File1, 0, 248, 151, 270},    {&f.Image1, 13, 602, 130, 130}, {&f.Label3, 8, 756, 141, 15},
      {&f.Label4, 8, 774, 127, 13},    {&f.Label2, 8, 790, 135, 27},   {&f.Label10, 8, 808, 135, 31},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control->name().toStdString());
    EXPECT_EQ(p.control->left(), p.left);
    EXPECT_EQ(p.control->top(), p.top);
    EXPECT_EQ(p.control->width(), p.width);
    EXPECT_EQ(p.control->height(), p.height);
  }
  EXPECT_EQ(f.Drive1.backColor(), 0x99C8AEu);
  EXPECT_EQ(f.Drive1.foreColor(), 0x0000FFu);
  EXPECT_EQ(f.Dir1.foreColor(), 0x0000C0u);
  EXPECT_EQ(f.File1.backColor(), 0x99C8AEu);
  EXPECT_EQ(f.File1.foreColor(), 0x800000u);
  for (tw::forms::Label* l : {&f.Label3, &f.Label4, &f.Label2, &f.Label10}) {
    SCOPED_TRACE(l->name().toStdString());
    EXPECT_EQ(l->backStyle(), 0);
    EXPECT_FALSE(l->autoSize());
    EXPECT_EQ(l->foreColor(), 0x049EFBu);
    const tw::forms::StdFont font = l->font();
    EXPECT_EQ(font.name, QStringLiteral("宋体"));
    EXPECT_EQ(font.size, 9.0f);
    EXPECT_TRUE(font.bold);
    EXPECT_EQ(font.charset, 134);
    EXPECT_GE(l->top(), 602 + 130);  // below the thumbnail's box
  }
}

}  // namespace

// Picture boxes: background picture and persistent image, Cls, AutoSize, resizing, and the
// drawing methods with their properties.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <vector>

#include "platform/core/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

using namespace tw::forms;

namespace {

constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kGreen = 0x00FF00;

class Canvas : public Form {
 public:
  Canvas() : Form("Canvas") {}
  PictureBox Pic1{this, "Pic1"};
  Label Lab{this, "Lab"};

 protected:
  void Design() override {
    setScaleMode(kScalePixels);
    Move(0, 0, 9000, 9000);
    Pic1.setBorderStyle(0);
    Pic1.setScaleMode(kScalePixels);
    Pic1.setBackColor(kWhite);
    Pic1.Move(10, 10, 20, 10);
  }
};

QImage Solid(int w, int h, Colour c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ToQColor(c));
  return img;
}

Colour At(const QImage& img, int x, int y) { return FromPixel(img.pixel(x, y)); }

}  // namespace

TEST(PictureBox, ClsReturnsToThePictureWithBackColorBeyondIt) {
  Canvas f;
  f.Pic1.setPicture(Solid(5, 5, kRed));
  f.Pic1.Line(0, 8, 19, 8, kBlue);
  f.Pic1.setCurrentX(4);
  f.Pic1.Cls();
  const QImage img = f.Pic1.image();
  ASSERT_EQ(img.size(), QSize(20, 10));  // no AutoSize: the box keeps its size
  EXPECT_EQ(At(img, 4, 4), kRed);
  EXPECT_EQ(At(img, 5, 4), kWhite);
  EXPECT_EQ(At(img, 3, 8), kWhite);
  EXPECT_EQ(f.Pic1.currentX(), 0);
}

TEST(PictureBox, AutoSizeTakesThePictureSizeAndAnEmptyPictureKeepsIt) {
  Canvas f;
  f.Pic1.setAutoSize(true);
  f.Pic1.setBorderStyle(1);
  f.Pic1.setPicture(Solid(30, 12, kGreen));
  EXPECT_DOUBLE_EQ(f.Pic1.width(), 34);  // a 2-pixel border on each side
  EXPECT_DOUBLE_EQ(f.Pic1.scaleWidth(), 30);
  EXPECT_DOUBLE_EQ(f.Pic1.scaleHeight(), 12);
  f.Pic1.PSet(1, 1, kRed);
  f.Pic1.setPicture(QImage());
  EXPECT_DOUBLE_EQ(f.Pic1.scaleWidth(), 30);
  const QImage img = f.Pic1.image();
  EXPECT_EQ(At(img, 1, 1), kWhite);  // drawing gone, BackColor shows
  EXPECT_EQ(At(img, 29, 11), kWhite);
  EXPECT_TRUE(f.Pic1.picture().isNull());
}

TEST(PictureBox, ImageIsAnIndependentCopy) {
  Canvas f;
  QImage copy = f.Pic1.image();
  f.Pic1.PSet(2, 2, kRed);
  EXPECT_EQ(At(copy, 2, 2), kWhite);
  copy.setPixel(3, 3, ToPixel(kBlue));
  EXPECT_EQ(f.Pic1.Point(3, 3), std::int32_t(kWhite));
}

// A picture that covers the box exactly is its image until either is drawn on: the image, its
// copies and the picture share one block of pixels, and drawing parts them.
TEST(PictureBox, ImageSharesAPictureOfItsSizeUntilDrawnOn) {
  Canvas f;
  f.Pic1.setPicture(Solid(20, 10, kGreen));
  const QImage picture = f.Pic1.picture();
  const QImage image = f.Pic1.image();
  EXPECT_EQ(image.constBits(), picture.constBits());
  f.Pic1.PSet(2, 2, kRed);
  EXPECT_EQ(At(f.Pic1.image(), 2, 2), kRed);
  EXPECT_EQ(At(f.Pic1.picture(), 2, 2), kGreen);
  EXPECT_EQ(At(image, 2, 2), kGreen);
  f.Pic1.Cls();
  EXPECT_EQ(f.Pic1.image().constBits(), f.Pic1.picture().constBits());
  // A smaller picture is composed over the back colour.
  f.Pic1.setPicture(Solid(5, 5, kGreen));
  EXPECT_NE(f.Pic1.image().constBits(), f.Pic1.picture().constBits());
  EXPECT_EQ(At(f.Pic1.image(), 6, 6), kWhite);
}

// A picture to draw on gives the image pixels of its own at once: in the memory the image
// already has when nothing else shares it, in new memory when something does (and that copy
// stays as it was). The picture itself is never drawn on.
TEST(PictureBox, APictureToDrawOnIsCopiedIntoTheImagesOwnMemory) {
  Canvas f;
  f.Pic1.PSet(1, 1, kRed);  // the image has memory of its own
  const uchar* own = f.Pic1.image().constBits();
  QImage picture = Solid(20, 10, kGreen);
  picture.setPixel(3, 4, ToPixel(kBlue));
  f.Pic1.setPictureToDrawOn(picture);
  EXPECT_EQ(f.Pic1.image().constBits(), own);
  EXPECT_EQ(f.Pic1.picture().constBits(), picture.constBits());
  EXPECT_EQ(f.Pic1.image(), picture);
  f.Pic1.PSet(5, 5, kRed);
  EXPECT_EQ(f.Pic1.image().constBits(), own);
  EXPECT_EQ(At(f.Pic1.picture(), 5, 5), kGreen);

  const QImage held = f.Pic1.image();
  f.Pic1.setPictureToDrawOn(picture);
  EXPECT_NE(f.Pic1.image().constBits(), own);
  EXPECT_EQ(At(held, 5, 5), kRed);
  EXPECT_EQ(f.Pic1.image(), picture);
  // A picture that does not cover the box is composed over the back colour, as setPicture does.
  f.Pic1.setPictureToDrawOn(Solid(5, 5, kBlue));
  EXPECT_EQ(At(f.Pic1.image(), 4, 4), kBlue);
  EXPECT_EQ(At(f.Pic1.image(), 6, 6), kWhite);
}

// New image memory comes from the source given: for a picture to draw on when the image's
// pixels are shared, for a new size and for a cleared box whose pixels are shared; a source
// that gives nothing leaves the box to allocate.
TEST(PictureBox, NewImageMemoryComesFromTheSourceGiven) {
  Canvas f;
  std::vector<QSize> asked;
  std::vector<const uchar*> given;
  f.Pic1.setImageMemory([&](QSize size) {
    asked.push_back(size);
    QImage block(size, QImage::Format_RGB32);
    given.push_back(block.constBits());
    return block;
  });
  const QImage picture = Solid(20, 10, kGreen);
  f.Pic1.setPicture(picture);
  EXPECT_TRUE(asked.empty());  // the image shares the picture
  f.Pic1.setPictureToDrawOn(picture);
  ASSERT_EQ(asked, std::vector<QSize>{QSize(20, 10)});
  EXPECT_EQ(f.Pic1.image().constBits(), given.back());
  EXPECT_EQ(f.Pic1.image(), picture);

  f.Pic1.PSet(2, 2, kRed);
  f.Pic1.setHeight(12);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked.back(), QSize(20, 12));
  EXPECT_EQ(f.Pic1.image().constBits(), given.back());
  EXPECT_EQ(At(f.Pic1.image(), 2, 2), kRed);     // the drawing kept
  EXPECT_EQ(At(f.Pic1.image(), 3, 3), kGreen);   // the picture
  EXPECT_EQ(At(f.Pic1.image(), 3, 11), kWhite);  // past it

  const QImage held = f.Pic1.image();
  f.Pic1.setPicture(QImage());
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(f.Pic1.image().constBits(), given.back());
  EXPECT_EQ(At(f.Pic1.image(), 2, 2), kWhite);
  EXPECT_EQ(At(held, 2, 2), kRed);

  f.Pic1.setImageMemory([](QSize) { return QImage(); });
  f.Pic1.setWidth(7);
  EXPECT_EQ(f.Pic1.image().size(), QSize(7, 12));
  EXPECT_EQ(At(f.Pic1.image(), 6, 11), kWhite);
}

TEST(PictureBox, ResizingKeepsTheOverlapAndFillsNewAreaFromPictureThenBackColor) {
  Canvas f;
  f.Pic1.setPicture(Solid(25, 4, kGreen));
  f.Pic1.Line(0, 6, 20, 6, kRed);  // a drawn row across the whole box
  f.Pic1.setHeight(8);
  f.Pic1.setWidth(30);
  const QImage img = f.Pic1.image();
  ASSERT_EQ(img.size(), QSize(30, 8));
  EXPECT_EQ(At(img, 19, 6), kRed);    // kept
  EXPECT_EQ(At(img, 22, 2), kGreen);  // new area over the picture
  EXPECT_EQ(At(img, 22, 6), kWhite);  // new area past the picture
  EXPECT_EQ(At(img, 27, 1), kWhite);
}

TEST(PictureBox, SettingBackColorClearsTheDrawing) {
  Canvas f;
  f.Pic1.PSet(1, 1, kRed);
  f.Pic1.setBackColor(kBlue);
  EXPECT_EQ(f.Pic1.Point(1, 1), std::int32_t(kBlue));
}

TEST(PictureBox, LinesExcludeTheirEndPointAndBoxesIncludeBothCorners) {
  struct Case { const char* what; LineBox box; std::vector<std::pair<int, int>> on, off; };
  const Case cases[] = {
      {"line", LineBox::None, {{2, 3}, {6, 3}}, {{7, 3}, {1, 3}}},
      {"box", LineBox::Box, {{2, 3}, {7, 3}, {2, 6}, {7, 6}}, {{4, 4}, {8, 3}}},
      {"filled box", LineBox::BoxFill, {{2, 3}, {7, 6}, {4, 4}}, {{8, 6}, {7, 7}}},
  };
  for (const Case& c : cases) {
    Canvas f;
    if (c.box == LineBox::None) f.Pic1.Line(2, 3, 7, 3, kRed, c.box);
    else f.Pic1.Line(2, 3, 7, 6, kRed, c.box);
    for (auto [x, y] : c.on) EXPECT_EQ(f.Pic1.Point(x, y), std::int32_t(kRed)) << c.what << " " << x << "," << y;
    for (auto [x, y] : c.off) EXPECT_EQ(f.Pic1.Point(x, y), std::int32_t(kWhite)) << c.what << " " << x << "," << y;
    EXPECT_EQ(f.Pic1.currentX(), 7) << c.what;
  }
}

TEST(PictureBox, DrawModeMixesWithThePixelsBelow) {
  struct Case { int mode; Colour pen; Colour expected; };
  const Case cases[] = {
      {13, kRed, kRed},                    // copy pen
      {7, 0x0000FF, 0xFFFF00},             // xor on white
      {10, 0x0000FF, 0x0000FF},            // not-xor on white: ~(W ^ P) = P
      {6, 0, 0x000000},                    // invert white
      {9, 0x00FF80, 0x00FF80},             // mask (and) on white
  };
  for (const Case& c : cases) {
    Canvas f;
    f.Pic1.setDrawMode(c.mode);
    f.Pic1.PSet(4, 4, c.pen);
    EXPECT_EQ(f.Pic1.Point(4, 4), std::int32_t(c.expected)) << "mode " << c.mode;
  }
  Canvas f;  // not-xor twice gives the pixel back
  f.Pic1.setDrawMode(10);
  f.Pic1.Line(0, 0, 10, 0, 0x123456);
  f.Pic1.Line(0, 0, 10, 0, 0x123456);
  EXPECT_EQ(f.Pic1.Point(5, 0), std::int32_t(kWhite));
}

TEST(PictureBox, FillStyleAndFillColorFillABoxOutline) {
  Canvas f;
  f.Pic1.setFillStyle(0);
  f.Pic1.setFillColor(kGreen);
  f.Pic1.Line(1, 1, 8, 8, kRed, LineBox::Box);
  EXPECT_EQ(f.Pic1.Point(1, 1), std::int32_t(kRed));
  EXPECT_EQ(f.Pic1.Point(4, 4), std::int32_t(kGreen));
}

TEST(PictureBox, DrawWidthWidensPSetAndPointReadsOutsideAsMinusOne) {
  Canvas f;
  f.Pic1.setDrawWidth(3);
  f.Pic1.PSet(5, 5, kRed);
  EXPECT_EQ(f.Pic1.Point(6, 5), std::int32_t(kRed));
  EXPECT_EQ(f.Pic1.Point(-1, 0), -1);
  EXPECT_EQ(f.Pic1.Point(20, 0), -1);
}

TEST(PictureBox, CircleDrawsItsOutlineAroundTheCentre) {
  Canvas f;
  f.Pic1.setHeight(20);
  f.Pic1.Circle(10, 10, 5, kRed);
  EXPECT_EQ(f.Pic1.Point(10, 10), std::int32_t(kWhite));
  EXPECT_EQ(f.Pic1.Point(15, 10), std::int32_t(kRed));
  EXPECT_EQ(f.Pic1.Point(10, 5), std::int32_t(kRed));
  EXPECT_EQ(f.Pic1.currentX(), 10);
  Canvas g;  // aspect 0.5: half as high
  g.Pic1.setHeight(20);
  g.Pic1.Circle(10, 10, 6, kRed, {}, {}, 0.5);
  EXPECT_EQ(g.Pic1.Point(10, 7), std::int32_t(kRed));
  EXPECT_EQ(g.Pic1.Point(10, 4), std::int32_t(kWhite));
}

TEST(PictureBox, PrintAdvancesTheCurrentPoint) {
  Canvas f;
  f.Pic1.Move(0, 0, 200, 100);
  f.Pic1.setFontTransparent(true);
  f.Pic1.setForeColor(kRed);
  const double h = f.Pic1.TextHeight("A");
  ASSERT_GT(h, 0);
  f.Pic1.setCurrentX(5);
  f.Pic1.Print("AB", false);
  EXPECT_DOUBLE_EQ(f.Pic1.currentX(), 5 + f.Pic1.TextWidth("AB"));
  EXPECT_EQ(f.Pic1.currentY(), 0);
  f.Pic1.Print("C");
  EXPECT_EQ(f.Pic1.currentX(), 0);
  EXPECT_DOUBLE_EQ(f.Pic1.currentY(), h);
  const QImage img = f.Pic1.image();
  bool inked = false;
  for (int y = 0; y < int(h); ++y)
    for (int x = 5; x < 30; ++x) inked |= At(img, x, y) == kRed;
  EXPECT_TRUE(inked);
}

TEST(PictureBox, PaintPictureStretchesAndFlipsWithNegativeExtents) {
  QImage src(2, 1, QImage::Format_RGB32);
  src.setPixel(0, 0, ToPixel(kRed));
  src.setPixel(1, 0, ToPixel(kBlue));
  Canvas f;
  f.Pic1.PaintPicture(src, 0, 0, 4, 2);
  EXPECT_EQ(f.Pic1.Point(1, 1), std::int32_t(kRed));
  EXPECT_EQ(f.Pic1.Point(2, 0), std::int32_t(kBlue));
  Canvas g;  // negative width: mirrored, extending left from x
  g.Pic1.PaintPicture(src, 10, 0, -2, 1);
  EXPECT_EQ(g.Pic1.Point(9, 0), std::int32_t(kRed));
  EXPECT_EQ(g.Pic1.Point(8, 0), std::int32_t(kBlue));
  Canvas h;
  EXPECT_THROW(h.Pic1.PaintPicture(QImage(), 0, 0), tw::VbError);
}

TEST(PictureBox, TwipsScaleConvertsAtFifteenPerPixel) {
  Canvas f;
  f.Pic1.setScaleMode(kScaleTwips);
  EXPECT_DOUBLE_EQ(f.Pic1.scaleWidth(), 300);
  f.Pic1.PSet(45, 30, kRed);
  EXPECT_EQ(f.Pic1.image().pixel(3, 2), ToPixel(kRed));
}

TEST(PictureBox, AutoRedrawOffDrawsOnTheWindowOnly) {
  Canvas f;
  f.Pic1.PSet(1, 1, kGreen);
  f.Pic1.setAutoRedraw(false);
  f.Pic1.PSet(2, 2, kRed);
  EXPECT_EQ(f.Pic1.Point(2, 2), std::int32_t(kRed));  // on the window
  EXPECT_EQ(At(f.Pic1.image(), 2, 2), kWhite);       // not in the persistent image
  f.Pic1.setAutoRedraw(true);
  EXPECT_EQ(f.Pic1.Point(2, 2), std::int32_t(kWhite));
  EXPECT_EQ(f.Pic1.Point(1, 1), std::int32_t(kGreen));
}

TEST(PictureBox, DeviceContextDrawsIntoThePersistentImage) {
  Canvas f;
  f.Pic1.setForeColor(kRed);
  f.Pic1.setDrawMode(13);
  tw::raster::Dc dc = f.Pic1.hDC();
  EXPECT_EQ(dc.pen().color, kRed);
  dc.SetPixel(3, 4, kBlue);
  dc.MoveTo(0, 9);
  dc.LineTo(5, 9);
  f.Pic1.Refresh();
  EXPECT_EQ(f.Pic1.Point(3, 4), std::int32_t(kBlue));
  EXPECT_EQ(f.Pic1.Point(4, 9), std::int32_t(kRed));
}

// The stretching mode is kept by the surface from one device context to the next, and a
// stretch through a later context uses it (halftone averages, the default takes one pixel).
TEST(PictureBox, StretchModeStaysOnTheDeviceContext) {
  Canvas f;
  EXPECT_EQ(f.Pic1.hDC().GetStretchBltMode(), tw::raster::StretchMode::BlackOnWhite);
  QImage two(2, 1, QImage::Format_RGB32);
  two.setPixel(0, 0, 0xFF000000u);
  two.setPixel(1, 0, 0xFFFFFFFFu);
  f.Pic1.PaintPicture(two, 0, 0, 1, 1);
  const Colour nearest = At(f.Pic1.image(), 0, 0);
  EXPECT_TRUE(nearest == 0 || nearest == kWhite);
  f.Pic1.setStretchBltMode(tw::raster::StretchMode::Halftone);
  f.Pic1.setPicture(Solid(20, 10, kWhite));
  EXPECT_EQ(f.Pic1.stretchBltMode(), tw::raster::StretchMode::Halftone);
  EXPECT_EQ(f.Pic1.hDC().GetStretchBltMode(), tw::raster::StretchMode::Halftone);
  f.Pic1.PaintPicture(two, 0, 0, 1, 1);
  const Colour grey = At(f.Pic1.image(), 0, 0);
  EXPECT_NE(grey, 0u);
  EXPECT_NE(grey, kWhite);
  // Unloading the form puts the mode back.
  f.Unload();
  EXPECT_EQ(f.Pic1.stretchBltMode(), tw::raster::StretchMode::BlackOnWhite);
}

TEST(PictureBox, LabelsInsideAPictureBoxArePlacedInItsScale) {
  Canvas f;
  f.Lab.setContainer(f.Pic1);
  f.Lab.Move(3.5, 4.25);
  EXPECT_DOUBLE_EQ(f.Lab.left(), 3.5);
  f.Pic1.setScaleMode(kScaleTwips);
  EXPECT_DOUBLE_EQ(f.Lab.left(), 3.5 * 15);
  EXPECT_EQ(&f.Lab.container(), &f.Pic1);
}

// Coordinates that are not finite, or far beyond any picture, draw nothing and end normally;
// the current point still moves as the call says.
TEST(PictureBox, NonFiniteOrHugeCoordinatesDrawNothing) {
  Canvas f;
  f.Pic1.setDrawWidth(3);
  const QImage before = f.Pic1.image();
  for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300, -3e9}) {
    SCOPED_TRACE(bad);
    f.Pic1.Line(1, 1, bad, 5, kRed);
    f.Pic1.Line(bad, 1, 5, 5, kRed, LineBox::BoxFill);
    f.Pic1.Circle(5, 5, bad, kRed);
    f.Pic1.Circle(bad, 5, 3, kRed, 0.5, 1.0);
    f.Pic1.PSet(bad, 2, kRed);
    f.Pic1.PaintPicture(Solid(3, 3, kRed), 1, 1, bad, 4);
    f.Pic1.setCurrentX(bad);
    f.Pic1.Print(QStringLiteral("x"));
    EXPECT_EQ(f.Pic1.Point(bad, 1), -1);
    EXPECT_EQ(f.Pic1.image(), before);
  }
  f.Pic1.Line(1, 1, 4, 5, kRed);
  f.Pic1.LineTo(std::nan(""), 2);
  EXPECT_TRUE(std::isnan(f.Pic1.currentX()));
  f.Pic1.LineTo(7, 7);  // from a point that is not one: nothing
  EXPECT_EQ(f.Pic1.currentX(), 7);
}

// A press in the drawing area raises MouseDown once, and a click once, though the event passes
// the box's frame as well as its drawing area.
TEST(PictureBox, APressInTheDrawingAreaRaisesItsEventsOnce) {
  Canvas f;
  f.Pic1.setBorderStyle(1);
  int downs = 0, ups = 0, clicks = 0;
  f.Pic1.onMouseDown = [&](int, int, float, float) { ++downs; };
  f.Pic1.onMouseUp = [&](int, int, float, float) { ++ups; };
  f.Pic1.onClick = [&] { ++clicks; };
  f.Show();
  QWidget* area = f.Pic1.clientWidget();
  ASSERT_NE(area, nullptr);
  const QPointF at(5, 4);
  QMouseEvent press(QEvent::MouseButtonPress, at, area->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(area, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, area->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(area, &release);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
}

// Forms the user cannot move are shown wholly inside the screen's available area: the placement
// rule, and the forms that follow it at each showing.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/forms/Form.h"
#include "platform/forms/PlaceInside.h"

using namespace tw::forms;

TEST(PlaceInside, MovesAFrameInOnlyAsFarAsNeeded) {
  struct Case {
    const char* name;
    QRect frame, area;
    QPoint expected;
  };
  // A 1920 x 1200 screen with a panel along its bottom, and a second screen to its right with a
  // panel along its top.
  const QRect first(0, 0, 1920, 1170), second(1920, 30, 1280, 994);
  const Case cases[] = {
      {"fits", {1, 700, 412, 262}, first, {1, 700}},
      {"touches the bottom-right corner", {1508, 908, 412, 262}, first, {1508, 908}},
      {"off the bottom", {1, 971, 412, 262}, first, {1, 908}},
      {"off the right", {1700, 100, 412, 262}, first, {1508, 100}},
      {"off the bottom and the right", {1900, 1100, 412, 262}, first, {1508, 908}},
      {"off the top", {300, -40, 412, 262}, first, {300, 0}},
      {"off the left", {-15, 300, 412, 262}, first, {0, 300}},
      {"taller than the area, off the bottom", {50, 400, 412, 1500}, first, {50, 0}},
      {"taller than the area, off the top", {50, -400, 412, 1500}, first, {50, 0}},
      {"wider than the area", {500, 10, 2000, 262}, first, {0, 10}},
      {"larger than the area both ways", {-30, 900, 2000, 1300}, first, {0, 0}},
      {"fits on the second screen", {2000, 500, 412, 420}, second, {2000, 500}},
      {"under the second screen's panel", {2000, 10, 412, 420}, second, {2000, 30}},
      {"off the second screen's bottom-right", {3000, 900, 412, 420}, second, {2788, 604}},
      {"taller than the second screen", {2000, 300, 412, 1100}, second, {2000, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceInside(c.frame, c.area), c.expected);
  }
}

namespace {

// A dialog without a frame of its own: its outer size is its window's size, whatever the
// platform knows of window frames.
class Dialog : public Form {
 public:
  explicit Dialog(bool moveable) : Form("Dialog"), moveable_(moveable) {}

 protected:
  void Design() override {
    setBorderStyle(kBorderNone);
    setMoveable(moveable_);
  }

 private:
  bool moveable_;
};

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

// At each showing a form that cannot be moved comes inside the area and reports the new place as
// its Left and Top; what need not move keeps its place to the twip; a movable form is left
// alone.
TEST(PlaceInside, AFormThatCannotBeMovedIsShownInsideTheScreen) {
  struct Case {
    const char* name;
    bool moveable;
    double left, top, width, height;  // twips
    double expectedLeft, expectedTop;
  };
  const QRect a = Area();
  const double l = a.left() * 15.0, t = a.top() * 15.0, r = (a.right() + 1) * 15.0,
               b = (a.bottom() + 1) * 15.0;
  const Case cases[] = {
      {"fits", false, l + 1234.5, t + 987.25, 4500, 3000, l + 1234.5, t + 987.25},
      {"off the bottom", false, l + 152.5, b - 1500, 4500, 3000, l + 152.5, b - 3000},
      {"off the right", false, r - 600, t + 307.5, 4500, 3000, r - 4500, t + 307.5},
      {"off the top and the left", false, l - 2000, t - 10, 4500, 3000, l, t},
      {"larger than the area", false, l + 900, t + 900, r - l + 1500, b - t + 1500, l, t},
      {"movable, off the bottom", true, l + 150, b - 1500, 4500, 3000, l + 150, b - 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog f(c.moveable);
    for (int showing = 1; showing <= 2; ++showing) {
      SCOPED_TRACE(testing::Message() << "showing " << showing);
      // The program places the form again before each showing.
      f.Move(c.left, c.top, c.width, c.height);
      f.Show();
      EXPECT_EQ(f.left(), c.expectedLeft);
      EXPECT_EQ(f.top(), c.expectedTop);
      const QPoint frame(int(std::nearbyint(c.expectedLeft / 15)), int(std::nearbyint(c.expectedTop / 15)));
      EXPECT_EQ(f.window()->frameGeometry().topLeft(), frame);
      f.Hide();
    }
  }
}

// The guessed frame of a form with a border (before the window manager has framed its window)
// is the form's own border and caption: its outer size is what must fit.
TEST(PlaceInside, ABorderedFormKeepsItsWholeOuterSizeInside) {
  class Bordered : public Form {
   public:
    Bordered() : Form("Bordered") {}

   protected:
    void Design() override {
      setBorderStyle(kBorderFixedToolWindow);
      setMoveable(false);
      Move(0, 0, 6180, 3945);
    }
  } f;
  const QRect a = Area();
  f.setTop((a.bottom() + 1 - 100) * 15.0);
  f.Show();
  EXPECT_EQ(f.top(), (a.bottom() + 1) * 15.0 - 3945);
  f.Hide();
}

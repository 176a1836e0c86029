// The gradient painters on picture boxes: the state they leave on the box, and that the line
// painters draw with the box's own line width.
#include <gtest/gtest.h>

#include "decor/GradientPainters.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "TestServices.h"

namespace {

using namespace tw::forms;

class Canvas : public Form {
 public:
  Canvas() : Form("Canvas") {}
  PictureBox Strip{this, "Strip"};

 protected:
  void Design() override {
    setScaleMode(kScalePixels);
    Move(0, 0, 9000, 9000);
    Strip.setBorderStyle(1);
    Strip.Move(10, 10, 24, 14);  // 20 x 10 inside its border
  }
};

TEST(GradientPainters, LinePaintersKeepTheBoxsScaleLineWidthAndStyle) {
  tw::services::TestServices services;
  Canvas f;
  f.Strip.setScaleMode(kScaleTwips);
  f.Strip.setAutoRedraw(false);
  f.Strip.setDrawWidth(3);
  f.Strip.setDrawStyle(0);
  tw::decor::DrawLinearGradient(f.Strip, 0x000000, 0x0000FF, 1);
  EXPECT_EQ(f.Strip.scaleMode(), kScaleTwips);
  EXPECT_TRUE(f.Strip.autoRedraw());
  EXPECT_EQ(f.Strip.drawWidth(), 3);
  EXPECT_EQ(f.Strip.drawStyle(), 0);
  // 20 columns inside the border, 12.75 per column; a 3-pixel line at column 19 also covers
  // column 18, drawn before it: column 18 shows line 19's colour.
  const QImage img = f.Strip.image();
  ASSERT_EQ(img.size(), QSize(20, 10));
  EXPECT_EQ(qRed(img.pixel(0, 5)), 13);  // line 1 covers column 0 after line 0
  EXPECT_EQ(qRed(img.pixel(18, 5)), 242);
  EXPECT_TRUE(services.screen.pointerHistory().empty());
  f.Unload();
}

TEST(GradientPainters, RadialPaintersLeaveAnInsideSolidPenAndTheArrow) {
  tw::services::TestServices services;
  Canvas f;
  f.Strip.setScaleMode(kScaleTwips);
  f.Strip.setDrawWidth(4);
  f.Strip.setDrawStyle(2);
  tw::decor::DrawDoubleRadialGradient(f.Strip, 10, 5, 0x0000FF, 0x00FF00, 4, 1.0f);
  EXPECT_EQ(f.Strip.scaleMode(), kScalePixels);
  EXPECT_EQ(f.Strip.drawWidth(), 1);
  EXPECT_EQ(f.Strip.drawStyle(), 6);
  EXPECT_EQ(services.screen.pointerHistory(), (std::vector<int>{11, 1}));
  EXPECT_EQ(f.Strip.image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // colour 1 everywhere else
  f.Unload();
}

}  // namespace

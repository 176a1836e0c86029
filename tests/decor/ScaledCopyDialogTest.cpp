// The scaled-copy dialog: the frame at each showing, where the browsed picture lands, sizes that
// round to nothing, frames partly off the layer, and the protocol.
#include "DecorFixture.h"
#include "decor/CDC3.h"

namespace {

using tw::decor::CDC3;
using twtest::ColourAt;
using twtest::DecorTest;
using twtest::SamePixels;

constexpr uint32_t kGrey = 0x808080, kRed = 0x0000FF;

class ScaledCopyTest : public DecorTest {
 protected:
  // The main window with a layer and a browsed picture.
  void StartWith(const QImage& layer, const QImage& browsed) {
    StartWithLayer(layer);
    tw::app::Cdc1().Pic2.setPicture(browsed);
  }
  CDC3& Show() {
    CDC3& d = tw::decor::Cdc3();
    d.Show();
    return d;
  }
  tw::forms::Shape& Frame() { return tw::app::Cdc1().Shape1; }
};

// Right after the activation the frame is centred at the picture's size, halves kept; the
// copy lands on the halves rounded to even: 25.5 → 26, 10.5 → 10.
TEST_F(ScaledCopyTest, DestinationRightAfterActivation) {
  StartWith(twtest::Plain(101, 41, kGrey), twtest::Plain(50, 20, kRed));
  CDC3& d = Show();
  EXPECT_TRUE(Frame().visible());
  EXPECT_EQ(Frame().left(), 25.5);
  EXPECT_EQ(Frame().top(), 10.5);
  d.HScroll3.setValue(10);
  d.Command3_Click();
  const QImage img = LayerImage();
  EXPECT_EQ(ColourAt(img, 26, 10), kRed);
  EXPECT_EQ(ColourAt(img, 75, 29), kRed);
  EXPECT_EQ(ColourAt(img, 25, 10), kGrey);
  EXPECT_EQ(ColourAt(img, 76, 29), kGrey);
  EXPECT_EQ(ColourAt(img, 26, 9), kGrey);
  EXPECT_EQ(ColourAt(img, 26, 30), kGrey);
  // A later showing with both percentages at 100 centres the frame again and leaves the X and
  // Y sliders as they were.
  d.HScroll4.setValue(-7);
  d.Command2_Click();
  Show();
  EXPECT_EQ(Frame().left(), 25.5);
  EXPECT_EQ(d.HScroll4.value(), -7);
  EXPECT_EQ(d.Label9.caption(), "-007");
  EXPECT_EQ(d.HScroll1.value(), 100);
  EXPECT_EQ(d.Check1.value(), 1);
  d.Command2_Click();
  EXPECT_FALSE(Frame().visible());
}

// 4 pixels at 10 % is nothing: the layer stays as restored. A frame partly off the layer copies
// only the part inside; the whole picture is stretched into the frame.
TEST_F(ScaledCopyTest, SmallAndPartlyOutsideFrames) {
  const QImage layer = twtest::Plain(40, 30, kGrey);
  StartWith(layer, twtest::Plain(4, 4, kRed));
  CDC3& d = Show();
  d.HScroll3.setValue(10);
  d.HScroll1.setValue(10);
  EXPECT_EQ(d.HScroll2.value(), 10);
  EXPECT_EQ(Frame().width(), 0);
  d.Command3_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), layer));
  // 300 %: 12 x 12, moved to (-6, 25).
  d.HScroll1.setValue(300);
  d.HScroll4.setValue(-6);
  d.HScroll5.setValue(25);
  EXPECT_EQ(Frame().left(), -6);
  d.Command3_Click();
  const QImage img = LayerImage();
  EXPECT_EQ(ColourAt(img, 0, 25), kRed);
  EXPECT_EQ(ColourAt(img, 5, 29), kRed);
  EXPECT_EQ(ColourAt(img, 6, 25), kGrey);
  EXPECT_EQ(ColourAt(img, 0, 24), kGrey);
  d.Command1_Click();
  EXPECT_FALSE(Frame().visible());
  EXPECT_TRUE(SamePixels(tw::app::Shared().UndoPics[0], layer));
}

TEST_F(ScaledCopyTest, Protocol) {
  StartWith(twtest::Plain(30, 20, kGrey), twtest::PatternPicture(7, 5, 3));
  CDC3& d = tw::decor::Cdc3();
  ExpectProtocol(d, twtest::PatternPicture(30, 20, 1),
                 {[&] { Show(); }, [&] { d.Command3_Click(); }, [&] { d.Command1_Click(); },
                  [&] { d.Command2_Click(); }});
  EXPECT_EQ(d.caption(), "Ornavel3.9.6");
  EXPECT_EQ(d.Label7.caption(), "050 %");
  EXPECT_EQ(d.Label4.caption(), "1.00");
}

// A browsed file that could not be read left no picture: nothing is copied.
TEST_F(ScaledCopyTest, NoBrowsedPictureCopiesNothing) {
  const QImage layer = twtest::Plain(30, 20, kGrey);
  StartWith(layer, QImage());
  CDC3& d = Show();
  d.HScroll3.setValue(10);
  d.Command3_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), layer));
  d.Command2_Click();
}

}  // namespace

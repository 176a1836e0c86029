// The multi-page decoration dialog as a whole: Preview, OK and Cancel on every page, what the
// activation resets, the value labels, the reset buttons and the colour swatches.
#include <QImage>
#include <vector>

#include "DecorFixture.h"
#include "decor/CDC5.h"
#include "platform/core/Error.h"

namespace {

using tw::app::Shared;
using tw::decor::CDC5;
using twtest::DecorTest;
using twtest::SamePixels;

CDC5& Dialog() { return tw::decor::Cdc5(); }

// Shows the dialog on a page as the page's menu command does.
CDC5& ShowPage(int page) {
  Shared().DecorMode = int16_t(page);
  CDC5& d = Dialog();
  d.Show();
  return d;
}

std::vector<int> SliderValues(const CDC5& d) {
  std::vector<int> v;
  for (int n = 1; n <= 39; ++n) v.push_back(d.SliderValue(n));
  return v;
}

// Every page: two previews leave what one leaves and change no control; Cancel gives back the
// layer as it was when the dialog was shown and keeps the earlier undo level; OK without a
// preview gives what Preview gave, its undo snapshot is the layer at showing, and undo brings
// that back.
TEST_F(DecorTest, EveryPageFollowsThePreviewOkCancelProtocol) {
  const QImage original = twtest::PatternPicture(60, 40, 5);
  const QImage earlier = twtest::Plain(60, 40, 0x123456);
  tw::app::CDC1& f = Start();
  for (int page = 0; page < 12; ++page) {
    SCOPED_TRACE(page);
    LayerWith(f, original);
    Shared().UndoPics[0] = earlier;
    Shared().UndoFlags[0] = true;

    CDC5& d = ShowPage(page);
    const std::vector<int> settings = SliderValues(d);
    d.Command3_Click();
    const QImage once = LayerImage();
    EXPECT_FALSE(SamePixels(once, original));
    d.Command3_Click();
    EXPECT_TRUE(SamePixels(LayerImage(), once));
    EXPECT_EQ(SliderValues(d), settings);
    EXPECT_TRUE(d.visible());
    d.Command2_Click();
    EXPECT_FALSE(d.visible());
    EXPECT_TRUE(SamePixels(LayerImage(), original));
    EXPECT_TRUE(SamePixels(Shared().UndoPics[0], earlier));

    ShowPage(page).Command1_Click();
    EXPECT_FALSE(d.visible());
    EXPECT_TRUE(SamePixels(LayerImage(), once));
    EXPECT_TRUE(SamePixels(Shared().UndoPics[0], original));
    f.撤消_Click();
    EXPECT_TRUE(SamePixels(LayerImage(), original));
  }
}

// A preview with one setting, then OK with another: only OK's decoration remains, and the undo
// snapshot is never a preview.
TEST_F(DecorTest, OkAfterAPreviewWithOtherSettingsKeepsOnlyOk) {
  const QImage original = twtest::PatternPicture(30, 20, 9);
  StartWithLayer(original);
  CDC5& d = ShowPage(0);
  d.HScroll1.setValue(3);
  d.Command3_Click();
  const QImage preview = LayerImage();
  d.HScroll1.setValue(8);
  d.Command3_Click();
  const QImage eight = LayerImage();
  d.HScroll1.setValue(3);
  d.Command3_Click();
  d.HScroll1.setValue(8);
  d.Command1_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), eight));
  EXPECT_FALSE(SamePixels(LayerImage(), preview));
  EXPECT_TRUE(SamePixels(Shared().UndoPics[0], original));
  // Showing again starts from the decorated layer.
  ShowPage(0).Command2_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), eight));
}

// The window system's close asks nothing: it cancels, and the dialog stays loaded.
TEST_F(DecorTest, ClosingTheWindowCancels) {
  const QImage original = twtest::PatternPicture(30, 20, 2);
  StartWithLayer(original);
  CDC5& d = ShowPage(1);
  d.HScroll5.setValue(40);
  d.Command3_Click();
  d.userClose();
  EXPECT_FALSE(d.visible());
  EXPECT_TRUE(d.isLoaded());
  EXPECT_EQ(d.HScroll5.value(), 40);
  EXPECT_TRUE(SamePixels(LayerImage(), original));
}

// Each showing puts page 1's centre at half the layer's size (halves to even; a half past 500
// leaves the slider and its label as they were) and page 3's ellipse and line width back to 10
// and 1; the other settings stay.
TEST_F(DecorTest, ActivationCentresTheRoundBackground) {
  StartWithLayer(twtest::Plain(870, 581, 0xFFFFFF));
  struct Case {
    int w, h;
    int x, y;
    const char* labelX;
  };
  const Case cases[] = {
      {870, 581, 435, 290, "435"},   // 290.5 to even
      {726, 871, 363, 436, "363"},   // 435.5 to even
      {1003, 500, 363, 250, "363"},  // 501.5 → 502 is past 500: X stays
      {1001, 2, 500, 1, "500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    Layer().setPicture(twtest::Plain(c.w, c.h, 0xFFFFFF));
    CDC5& d = ShowPage(1);
    EXPECT_EQ(d.HScroll3.value(), c.x);
    EXPECT_EQ(d.HScroll4.value(), c.y);
    EXPECT_EQ(d.Label19.caption(), c.labelX);
    EXPECT_TRUE(d.Frame1[1].visible());
    for (int i = 0; i < tw::decor::kDecorPages; ++i)
      if (i != 1) {
        EXPECT_FALSE(d.Frame1[i].visible()) << i;
      }
    d.HScroll19.setValue(25);
    d.HScroll16.setValue(7);
    d.HScroll17.setValue(33);
    d.Command2_Click();
  }
  CDC5& d = ShowPage(3);
  EXPECT_EQ(d.HScroll19.value(), 10);
  EXPECT_EQ(d.Label39.caption(), "1.00");
  EXPECT_EQ(d.HScroll16.value(), 1);
  EXPECT_EQ(d.Label36.caption(), "1");
  EXPECT_EQ(d.HScroll17.value(), 33);
  EXPECT_TRUE(d.Frame1[3].visible());
  EXPECT_FALSE(d.Frame1[1].visible());
}

// The value labels: formats by row, negative values with their sign before the zeros.
TEST_F(DecorTest, ValueLabelsWriteTheirFormats) {
  StartWithLayer(twtest::Plain(20, 20, 0xFFFFFF));
  CDC5& d = Dialog();
  d.Load();
  struct Case {
    tw::forms::HScrollBar CDC5::*bar;
    tw::forms::Label CDC5::*label;
    int value;
    const char* shown;
  };
  const Case cases[] = {
      {&CDC5::HScroll29, &CDC5::Label56, -100, "-100"},
      {&CDC5::HScroll29, &CDC5::Label56, -5, "-005"},
      {&CDC5::HScroll30, &CDC5::Label57, 7, "007"},
      {&CDC5::HScroll24, &CDC5::Label50, 20, "2.0"},
      {&CDC5::HScroll25, &CDC5::Label51, 7, "0.7"},
      {&CDC5::HScroll6, &CDC5::Label22, 10, "1.00"},
      {&CDC5::HScroll19, &CDC5::Label39, 3, "0.30"},
      {&CDC5::HScroll1, &CDC5::Label6, 1, "010 %"},
      {&CDC5::HScroll38, &CDC5::Label67, 10, "100 %"},
      {&CDC5::HScroll28, &CDC5::Label55, 7, "07 %"},
      {&CDC5::HScroll13, &CDC5::Label33, 12, "12"},
      {&CDC5::HScroll16, &CDC5::Label36, 3, "3"},
      {&CDC5::HScroll39, &CDC5::Label68, 4, "04"},
      {&CDC5::HScroll31, &CDC5::Label60, 10, "10"},
      {&CDC5::HScroll10, &CDC5::Label30, 800, "800"},
      {&CDC5::HScroll33, &CDC5::Label59, 2, "002"},
  };
  for (const Case& c : cases) {
    (d.*c.bar).setValue(c.value);
    EXPECT_EQ((d.*c.label).caption(), c.shown) << c.shown;
  }
}

// After loading every label shows its slider's value; the start values of the table.
TEST_F(DecorTest, LoadSetsTheStartValuesAndEveryLabel) {
  StartWithLayer(twtest::Plain(1601, 1602, 0xFFFFFF));
  CDC5& d = Dialog();
  d.Load();
  for (const auto& row : CDC5::Sliders())
    EXPECT_EQ((d.*row.label).caption(), tw::decor::FormatValue((d.*row.bar).value(), row.format))
        << row.caption;
  const std::vector<int> expected = {5,  5,  0, 0,  250, 10, 5,   0,  0,  250, 250, 10, 1,
                                     25, 50, 1, 10, 25,  10, 800, 0,  5,  50,  20,  20, 50,
                                     5,  10, 0, 0,  3,   3,  25,  10, 25, 50,  20,  5,  1};
  EXPECT_EQ(SliderValues(d), expected);  // 1602 / 2 = 801 is past 800: Y keeps its 0
  EXPECT_EQ(d.Label54.caption(), "05");
  EXPECT_EQ(d.Label55.caption(), "10 %");
  EXPECT_EQ(d.Label56.caption(), "000");
  EXPECT_EQ(d.Label64.caption(), "2.0");
  EXPECT_EQ(d.Label66.backColor(), 0x0000C0u);
  EXPECT_EQ(d.caption(), "");
}

TEST_F(DecorTest, ResetButtons) {
  StartWithLayer(twtest::Plain(200, 100, 0xFFFFFF));
  CDC5& d = ShowPage(7);
  d.HScroll27.setValue(60);
  d.HScroll28.setValue(49);
  d.HScroll29.setValue(-5);
  d.HScroll30.setValue(99);
  d.Check3.setValue(1);
  d.Command5_Click();
  EXPECT_EQ(d.Label54.caption(), "05");
  EXPECT_EQ(d.Label55.caption(), "10 %");
  EXPECT_EQ(d.Label56.caption(), "000");
  EXPECT_EQ(d.Label57.caption(), "000");
  EXPECT_EQ(d.Check3.value(), 0);
  d.Command2_Click();

  // "复位" on page 3: the centre follows the layer; a half past 800 is not taken.
  struct Case {
    int w, h, x, y;
  };
  const Case cases[] = {{1601, 300, 800, 150}, {1700, 1602, 800, 150}, {51, 11, 26, 6}};
  for (const Case& c : cases) {
    Layer().setPicture(twtest::Plain(c.w, c.h, 0xFFFFFF));
    ShowPage(3).Command4_Click();
    EXPECT_EQ(d.HScroll20.value(), c.x) << c.w;
    EXPECT_EQ(d.HScroll21.value(), c.y) << c.h;
    d.Command2_Click();
  }
}

// A colour picked in the middle of previews: a cancelled pick leaves the swatch and the strip
// as they were; closing the colour dialog does not take the layer's image anew, so the next
// preview still starts from the layer as it was at showing.
TEST_F(DecorTest, SwatchPickDuringPreviews) {
  const QImage original = twtest::PatternPicture(40, 30, 3);
  StartWithLayer(original);
  CDC5& d = ShowPage(0);
  d.Option1[1].setValue(true);
  const QImage strip = d.Pic1.image();
  d.Command3_Click();
  const QImage preview = LayerImage();

  services.dialogs.CancelColor();
  d.Label3.userClick();
  EXPECT_EQ(d.Label3.backColor(), 0x0000FFu);
  EXPECT_EQ(services.dialogs.colorRequests().back().color, 0x0000FF);
  EXPECT_TRUE(SamePixels(d.Pic1.image(), strip));
  EXPECT_TRUE(SamePixels(LayerImage(), preview));
  d.Command3_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), preview));

  services.dialogs.ChooseColor(0xFF0000);
  d.Label3.userClick();
  EXPECT_EQ(d.Label3.backColor(), 0xFF0000u);
  EXPECT_FALSE(SamePixels(d.Pic1.image(), strip));
  EXPECT_EQ(twtest::ColourAt(d.Pic1.image(), 0, 5), 0xFF0000u);  // the strip starts in blue
  EXPECT_TRUE(SamePixels(LayerImage(), preview));  // nothing reaches the layer before Preview
  d.Command2_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), original));
}

// The strips: page 0 shows its option (plain colour 1 at load), page 1 a gradient from load on;
// both run left to right whatever "方向" says, and ticking it redraws nothing.
TEST_F(DecorTest, PreviewStrips) {
  StartWithLayer(twtest::Plain(40, 30, 0xFFFFFF));
  CDC5& d = ShowPage(0);
  const QImage plain = d.Pic1.image();
  const int w = plain.width();
  EXPECT_EQ(twtest::ColourAt(plain, 0, 3), 0x0000FFu);
  EXPECT_EQ(twtest::ColourAt(plain, w - 1, 3), 0x0000FFu);
  const QImage round = d.Pic2.image();
  EXPECT_EQ(twtest::ColourAt(round, 0, 3), 0x0000FFu);
  EXPECT_NE(twtest::ColourAt(round, round.width() - 1, 3), 0x0000FFu);
  d.Check1.setValue(1);
  EXPECT_TRUE(SamePixels(d.Pic1.image(), plain));
  d.Option1[3].setValue(true);
  const QImage three = d.Pic1.image();
  EXPECT_EQ(twtest::ColourAt(three, 0, 3), 0x0000FFu);
  EXPECT_EQ(twtest::ColourAt(three, w / 2, 3), 0x00C000u);
  // A colour 3 picked while "渐变色1" is selected changes the swatch only.
  d.Option1[1].setValue(true);
  const QImage linear = d.Pic1.image();
  services.dialogs.ChooseColor(0x00FFFF);
  d.Label7.userClick();
  EXPECT_EQ(d.Label7.backColor(), 0x00FFFFu);
  EXPECT_TRUE(SamePixels(d.Pic1.image(), linear));
  // "双色": colour 1 at both ends (the last column one step short of it: 126 columns, 63 steps).
  d.Option2[1].setValue(true);
  const QImage twin = d.Pic2.image();
  ASSERT_EQ(twin.width(), 126);
  EXPECT_EQ(twtest::ColourAt(twin, 0, 3), 0x0000FFu);
  EXPECT_EQ(twtest::ColourAt(twin, 63, 3), 0x00C000u);
  EXPECT_EQ(twtest::ColourAt(twin, 125, 3), 0x0003FBu);
  d.Command2_Click();
}

}  // namespace

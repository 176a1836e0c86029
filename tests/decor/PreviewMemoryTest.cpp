// The previews of a showing draw in the memory of the previous preview (the layer's image and
// the scratch picture Pic3 keep theirs): what that memory held before never shows, whatever
// the settings, the layer's size or the picture on it; Cancel gives back the layer exactly, and
// undo after OK brings back the layer at showing.
#include <QDir>
#include <functional>
#include <string>
#include <vector>

#include "DecorFixture.h"
#include "app/AppFolder.h"
#include "decor/CDC3.h"
#include "decor/CDC5.h"
#include "decor/CDC7.h"
#include "decor/CDC8.h"

namespace {

using tw::app::Shared;
using twtest::DecorTest;
using twtest::SamePixels;

// The paste frame's left edge moves with each change of its slider: a slider at `left`
// already is moved off and back.
void MoveFrameLeft(tw::forms::HScrollBar& slider, int left) {
  slider.setValue(left + 1);
  slider.setValue(left);
}

// A dialog, page or mode with two sets of settings made after it is shown.
struct Case {
  std::string name;
  std::function<void()> show, settingsA, settingsB, preview, ok, cancel;
  bool composesInPic3;
};

class PreviewMemoryTest : public DecorTest {
 protected:
  void SetUp() override {
    DecorTest::SetUp();
    Start();
    SaveIn("\\贴图图片文件", twtest::PatternPicture(9, 7, 3));
    SaveIn("\\纹理图片", twtest::PatternPicture(5, 4, 6));
  }
  void SaveIn(const char* folder, const QImage& picture) {
    const QString dir = tw::app::JoinFolder(Shared().AppPath, QString::fromUtf8(folder));
    QDir().mkpath(dir);
    ASSERT_TRUE(picture.save(dir + QStringLiteral("/a.bmp"), "BMP"));
  }

  static std::vector<Case> Cases() {
    using tw::decor::Cdc3;
    using tw::decor::Cdc5;
    using tw::decor::Cdc7;
    using tw::decor::Cdc8;
    std::vector<Case> cases;
    cases.push_back({"border", [] { Cdc7().Show(); },
                     [] {
                       Cdc7().Option1[2].setValue(true);
                       Cdc7().HScroll2.setValue(30);
                       Cdc7().HScroll1.setValue(10);
                     },
                     [] {
                       Cdc7().Option1[0].setValue(true);
                       Cdc7().HScroll2.setValue(3);
                       Cdc7().HScroll3.setValue(4);
                       Cdc7().HScroll1.setValue(7);
                     },
                     [] { Cdc7().Command3_Click(); }, [] { Cdc7().Command1_Click(); },
                     [] { Cdc7().Command2_Click(); }, true});
    for (int16_t mode : {0, 1}) {
      tw::forms::HScrollBar tw::decor::CDC8::*hscroll =
          mode == 0 ? &tw::decor::CDC8::HScroll3 : &tw::decor::CDC8::HScroll6;
      cases.push_back({mode == 0 ? "paste" : "texture",
                       [mode] {
                         Shared().PasteMode = mode;
                         Cdc8().Show();
                       },
                       [hscroll] { (Cdc8().*hscroll).setValue(10); },
                       [hscroll, mode] {
                         (Cdc8().*hscroll).setValue(4);
                         if (mode == 0) MoveFrameLeft(Cdc8().HScroll4, 20);
                       },
                       [] { Cdc8().Command3_Click(); }, [] { Cdc8().Command1_Click(); },
                       [] { Cdc8().Command2_Click(); }, true});
    }
    cases.push_back({"scaled copy",
                     [] {
                       tw::app::Cdc1().Pic2.setPicture(twtest::PatternPicture(9, 7, 4));
                       Cdc3().Show();
                     },
                     [] {
                       Cdc3().HScroll1.setValue(250);
                       Cdc3().HScroll3.setValue(10);
                     },
                     [] {
                       Cdc3().HScroll1.setValue(100);
                       Cdc3().HScroll3.setValue(4);
                       MoveFrameLeft(Cdc3().HScroll4, 5);
                     },
                     [] { Cdc3().Command3_Click(); }, [] { Cdc3().Command1_Click(); },
                     [] { Cdc3().Command2_Click(); }, false});
    // The multi-page dialog's pages that blend or draw on the layer, each with its opacity
    // slider (the echo and tile pages with a setting of their own).
    struct Page {
      int page;
      tw::forms::HScrollBar tw::decor::CDC5::*slider;
      int a, b;
    };
    const Page pages[] = {
        {0, &tw::decor::CDC5::HScroll1, 10, 3},   {1, &tw::decor::CDC5::HScroll2, 10, 3},
        {2, &tw::decor::CDC5::HScroll14, 5, 17},  {3, &tw::decor::CDC5::HScroll15, 4, 11},
        {7, &tw::decor::CDC5::HScroll27, 9, 3},   {8, &tw::decor::CDC5::HScroll31, 3, 2},
        {11, &tw::decor::CDC5::HScroll35, 5, 13},
    };
    for (const Page& p : pages) {
      cases.push_back({"page " + std::to_string(p.page),
                       [p] {
                         Shared().DecorMode = int16_t(p.page);
                         Cdc5().Show();
                       },
                       [p] { (Cdc5().*p.slider).setValue(p.a); },
                       [p] { (Cdc5().*p.slider).setValue(p.b); },
                       [] { Cdc5().Command3_Click(); }, [] { Cdc5().Command1_Click(); },
                       [] { Cdc5().Command2_Click(); }, p.page != 7 && p.page != 8});
    }
    return cases;
  }

  // Pic3 and the layer are made to start from fresh memory: Pic3 with another size, the layer
  // sharing its picture.
  void FreshMemory(const QImage& picture) {
    tw::app::Cdc1().Pic3.setPicture(twtest::Plain(3, 2, 0x00FF00));
    LayerWith(tw::app::Cdc1(), picture);
  }
  // What a preview with settings B gives on `picture` from fresh memory.
  QImage FreshPreviewB(const Case& c, const QImage& picture) {
    FreshMemory(picture);
    c.show();
    c.settingsB();
    c.preview();
    const QImage out = LayerImage();
    c.cancel();
    return out;
  }
  const uchar* LayerBits() { return Layer().image().constBits(); }
  const uchar* Pic3Bits() { return tw::app::Cdc1().Pic3.image().constBits(); }
};

// Every preview after the first of a showing draws in the same memory: the layer's image and,
// where the dialog composes in it, Pic3's; the kept image and the picture shown are untouched.
TEST_F(PreviewMemoryTest, PreviewsOfAShowingDrawInTheSameMemory) {
  const QImage original = twtest::PatternPicture(60, 40, 5);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    LayerWith(tw::app::Cdc1(), original);
    c.show();
    c.settingsA();
    c.preview();
    const uchar* layerBits = LayerBits();
    const uchar* pic3Bits = Pic3Bits();
    c.settingsB();
    c.preview();
    EXPECT_EQ(LayerBits(), layerBits);
    if (c.composesInPic3) {
      EXPECT_EQ(Pic3Bits(), pic3Bits);
    }
    EXPECT_NE(LayerBits(), Shared().SavedImage.constBits());
    EXPECT_TRUE(SamePixels(Shared().SavedImage, original));
    EXPECT_TRUE(SamePixels(Layer().picture(), original));
    c.cancel();
    EXPECT_TRUE(SamePixels(LayerImage(), original));
  }
}

// A preview after another with other settings, after a layer of another size and after the
// layer was replaced gives what a preview from fresh memory gives; Cancel gives the layer back
// exactly; undo after OK brings back the layer at showing, whatever was previewed since.
TEST_F(PreviewMemoryTest, ReusedMemoryGivesWhatFreshMemoryGives) {
  const QImage original = twtest::PatternPicture(60, 40, 5);
  const QImage other = twtest::PatternPicture(45, 70, 7);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QImage freshOnOriginal = FreshPreviewB(c, original);
    const QImage freshOnOther = FreshPreviewB(c, other);
    ASSERT_FALSE(SamePixels(freshOnOriginal, original));
    ASSERT_FALSE(SamePixels(freshOnOther, other));

    // Other settings, then B.
    LayerWith(tw::app::Cdc1(), original);
    c.show();
    c.settingsA();
    c.preview();
    c.preview();
    c.settingsB();
    c.preview();
    EXPECT_TRUE(SamePixels(LayerImage(), freshOnOriginal));
    c.cancel();
    EXPECT_TRUE(SamePixels(LayerImage(), original));

    // A layer of another size, shown again.
    LayerWith(tw::app::Cdc1(), other);
    c.show();
    c.settingsB();
    c.preview();
    EXPECT_TRUE(SamePixels(LayerImage(), freshOnOther));
    c.cancel();
    EXPECT_TRUE(SamePixels(LayerImage(), other));

    // OK after previews with other settings, then undo.
    LayerWith(tw::app::Cdc1(), original);
    c.show();
    c.settingsA();
    c.preview();
    c.settingsB();
    c.ok();
    EXPECT_TRUE(SamePixels(LayerImage(), freshOnOriginal));
    EXPECT_TRUE(SamePixels(Shared().UndoPics[Shared().CurLayer], original));

    // The layer replaced after OK, the dialog shown again: its previews start from the new
    // picture and leave the undo snapshot alone.
    LayerWith(tw::app::Cdc1(), other);
    c.show();
    c.settingsA();
    c.preview();
    c.settingsB();
    c.preview();
    EXPECT_TRUE(SamePixels(LayerImage(), freshOnOther));
    c.cancel();
    EXPECT_TRUE(SamePixels(LayerImage(), other));
    EXPECT_TRUE(SamePixels(Shared().UndoPics[Shared().CurLayer], original));
    tw::app::Cdc1().撤消_Click();
    EXPECT_TRUE(SamePixels(LayerImage(), original));
  }
}

}  // namespace

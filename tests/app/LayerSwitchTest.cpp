// The layer switches, the size bars, the mode caption's click and the text form's list.
#include <QTimer>

#include "AppFixture.h"
#include "app/MainModule.h"
#include "app/TextLabels.h"
#include "platform/core/Error.h"
#include "text/CDC2.h"

namespace {

using tw::app::Shared;
using twtest::AppTest;

// Answers the modal text form: records what it saw and hides the form, as "关闭 !" does.
struct TextFormAnswer {
  bool shownModal = false;
  int listRows = -1;
  QString row0;
  void arm() {
    QTimer::singleShot(0, [this] {
      tw::text::CDC2& t = tw::text::Cdc2();
      shownModal = t.visible() && t.isModal();
      listRows = t.List1.listCount();
      row0 = t.List1.list(0);
      t.Hide();
    });
  }
};

TEST_F(AppTest, SwitchToTheSecondaryLayerKeepsItsSizeAndOpensTheTextForm) {
  tw::app::CDC1& f = Start();
  f.Pic1[1].Move(f.Pic1[1].left(), f.Pic1[1].top(), 1200, 900);
  TextFormAnswer answer;
  answer.arm();
  f.menu(QStringLiteral("副文本")).userClick();
  EXPECT_TRUE(answer.shownModal);
  EXPECT_EQ(answer.listRows, 50);
  EXPECT_EQ(answer.row0, "副文本样式00");
  EXPECT_EQ(Shared().CurLayer, 1);
  EXPECT_TRUE(f.Pic1[1].visible());
  EXPECT_FALSE(f.Pic1[0].visible());
  // The switch sets "副文本样式"; the text form's activation then loads item 0, whose text
  // box change writes the item's caption into the mode caption.
  EXPECT_EQ(f.Label1.caption(), "副文本样式00");
  EXPECT_EQ(f.Pic1[1].width(), 1200);
  EXPECT_EQ(f.Pic1[1].height(), 900);
  EXPECT_EQ(f.Label7.caption(), "900像素");
  EXPECT_EQ(f.Label8.caption(), "1200像素");
  // The text form's list filling pressed the layer buttons.
  EXPECT_EQ(tw::text::Cdc2().Toolbar2.button(2).value(), 1);
  EXPECT_EQ(f.Toolbar1.button(16).value(), 1);
  EXPECT_FALSE(tw::text::Cdc2().visible());
}

TEST_F(AppTest, SwitchToTheMainLayerSizesIt870By581) {
  tw::app::CDC1& f = Start();
  f.HScroll1.setValue(2000);
  f.HScroll2.setValue(1500);
  EXPECT_EQ(f.Pic1[0].height(), 2000);
  TextFormAnswer answer;
  answer.arm();
  f.Toolbar1.userButtonClick(15);  // the toolbar's switch is the menu's
  EXPECT_TRUE(answer.shownModal);
  EXPECT_EQ(answer.row0, "文本样式00");
  EXPECT_EQ(Shared().CurLayer, 0);
  EXPECT_EQ(f.Pic1[0].width(), 870);
  EXPECT_EQ(f.Pic1[0].height(), 581);
  EXPECT_EQ(f.Label1.caption(), "文本样式00");
  EXPECT_EQ(f.Label7.caption(), "581像素");
  EXPECT_EQ(f.Label8.caption(), "870像素");
}

TEST_F(AppTest, SwitchWhileTheTextFormIsModelessBringsItOntoTheNewLayer) {
  tw::app::CDC1& f = Start();
  f.Label1.userClick();  // the mode caption opens the text form beside the window
  tw::text::CDC2& t = tw::text::Cdc2();
  ASSERT_TRUE(t.visible());
  EXPECT_FALSE(t.isModal());
  EXPECT_EQ(t.owner(), &f);
  t.List1.userPick(7);
  f.menu(QStringLiteral("副文本")).userClick();  // must not block
  EXPECT_EQ(Shared().CurLayer, 1);
  EXPECT_TRUE(t.visible());
  EXPECT_FALSE(t.isModal());
  // The open form follows the switch: it lists the secondary layer's items with item 0
  // current and loaded, whose text goes into the mode caption.
  ASSERT_EQ(t.List1.listCount(), 50);
  EXPECT_EQ(t.List1.list(0), "副文本样式00");
  EXPECT_EQ(t.List1.list(49), "副文本样式49");
  EXPECT_EQ(t.List1.listIndex(), 0);
  EXPECT_EQ(Shared().CurTextItem, 0);
  EXPECT_EQ(t.Text1.text(), "副文本样式00");
  EXPECT_EQ(t.Toolbar2.button(2).value(), 1);
  EXPECT_EQ(f.Label1.caption(), "副文本样式00");
  // Typing now edits the secondary layer's item.
  t.Text1.setText(QStringLiteral("背面"));
  EXPECT_EQ(f.Lab1[0].caption(), "背面");
  EXPECT_EQ(f.Lab0[0].caption(), "文本样式00");
  // And back to the main layer from the toolbar.
  f.Toolbar1.userButtonClick(15);
  EXPECT_EQ(t.List1.list(0), "文本样式00");
  EXPECT_EQ(t.Text1.text(), "文本样式00");
  // A second click only brings it forward.
  f.Label1.userClick();
  EXPECT_TRUE(t.visible());
}

TEST_F(AppTest, TextFormCloseBoxHidesItAndKeepsTheTypefaces) {
  Start();
  tw::text::CDC2& t = tw::text::Cdc2();
  tw::app::Cdc1().Label1.userClick();
  t.userClose();
  EXPECT_FALSE(t.visible());
  EXPECT_TRUE(t.isLoaded());
  EXPECT_EQ(t.Combo1.listCount(), 3);
}

TEST_F(AppTest, SizeBarsResizeTheCurrentLayer) {
  tw::app::CDC1& f = Start();
  struct Case {
    int layer, height, width;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{0, 5000, 5000}, Case{1, 123, 456}}) {
    SCOPED_TRACE(testing::Message() << c.layer << " " << c.height << " " << c.width);
    Shared().CurLayer = static_cast<int16_t>(c.layer);
    f.HScroll1.setValue(c.height);
    f.HScroll2.setValue(c.width);
    EXPECT_EQ(f.Pic1[c.layer].height(), c.height);
    EXPECT_EQ(f.Pic1[c.layer].width(), c.width);
    EXPECT_EQ(f.Label7.caption(), QString::number(c.height) + "像素");
    EXPECT_EQ(f.Label8.caption(), QString::number(c.width) + "像素");
  }
  EXPECT_EQ(f.Pic1[0].height(), 5000);  // the last case acted on the secondary layer only
}

TEST_F(AppTest, SizeBarRefusesSizesOutsideItsRange) {
  tw::app::CDC1& f = Start();
  EXPECT_THROW(f.HScroll1.setValue(5001), tw::VbError);
  EXPECT_THROW(f.HScroll2.setValue(-1), tw::VbError);
  // Setting a bar from a layer wider than the bar allows leaves that bar, its caption and
  // the layer as they were; the other bar takes its size.
  f.Pic1[1].Move(f.Pic1[1].left(), f.Pic1[1].top(), 6000, 100);
  TextFormAnswer answer;
  answer.arm();
  f.menu(QStringLiteral("副文本")).userClick();
  EXPECT_EQ(f.HScroll2.value(), 870);
  EXPECT_EQ(f.Label8.caption(), "870像素");
  EXPECT_EQ(f.Pic1[1].width(), 6000);
  EXPECT_EQ(f.HScroll1.value(), 100);
  EXPECT_EQ(f.Label7.caption(), "100像素");
  // A size beyond 16 bits is refused the same way.
  tw::app::SetSizeBar(f.HScroll1, 40000.0);
  EXPECT_EQ(f.HScroll1.value(), 100);
  EXPECT_EQ(f.Pic1[1].height(), 100);
}

TEST_F(AppTest, FillTextListListsTheCurrentLayersCaptionsInSlotOrder) {
  tw::app::CDC1& f = Start();
  f.Lab1[5].setCaption(QStringLiteral("改过的"));
  Shared().CurLayer = 1;
  Shared().CurTextItem = 9;
  tw::app::FillTextList();
  tw::text::CDC2& t = tw::text::Cdc2();
  EXPECT_EQ(t.Label1.caption(), "编辑 文本");
  ASSERT_EQ(t.List1.listCount(), 50);
  EXPECT_EQ(t.List1.list(5), "改过的");
  EXPECT_EQ(t.List1.list(49), "副文本样式49");
  EXPECT_EQ(t.List1.listIndex(), 0);
  EXPECT_EQ(Shared().CurTextItem, 0);  // the list's click made row 0 current
  EXPECT_EQ(t.Toolbar2.button(2).value(), 1);
  EXPECT_EQ(f.Toolbar1.button(16).value(), 1);
}

}  // namespace

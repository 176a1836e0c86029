// The text form as a user meets it: open beside the main window while the layer is switched
// from the main window's toolbar.
#include <QListWidget>

#include "TextWindows.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;

TEST_F(ProgramTest, OpenTextFormFollowsALayerSwitchFromTheMainWindow) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC2& t = e2e::OpenTextForm();
  ASSERT_TRUE(t.visible());
  ASSERT_EQ(t.List1.list(0), QStringLiteral("文本样式00"));
  // Item 3 picked with the mouse, then the secondary layer chosen on the main window's toolbar.
  auto* list = qobject_cast<QListWidget*>(t.List1.widget());
  ASSERT_NE(list, nullptr);
  e2e::Click(list->viewport(), list->visualItemRect(list->item(3)).center());
  ASSERT_EQ(tw::app::Shared().CurTextItem, 3);
  QToolButton* secondary =
      e2e::ToolButtonWithTip(main.Toolbar1.widget(), QStringLiteral("编辑副文本"));
  ASSERT_NE(secondary, nullptr);
  e2e::Click(secondary, secondary->rect().center());

  // The switch does not block, and the open form now lists the secondary layer's items.
  EXPECT_EQ(tw::app::Shared().CurLayer, 1);
  EXPECT_TRUE(t.visible());
  EXPECT_FALSE(t.isModal());
  EXPECT_EQ(t.List1.list(0), QStringLiteral("副文本样式00"));
  EXPECT_EQ(t.List1.listIndex(), 0);
  EXPECT_EQ(tw::app::Shared().CurTextItem, 0);
  EXPECT_EQ(t.Text1.text(), QStringLiteral("副文本样式00"));
  e2e::Settle(100);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("副文本样式00"));
  e2e::KeepShot(QStringLiteral("text-form-after-switch"));

  // What is typed in the form now goes to the secondary layer's item.
  QWidget* box = t.Text1.widget();
  e2e::Click(box, box->rect().center());
  e2e::Key("a", {"Control_L"});
  e2e::Type(QStringLiteral("B"));
  EXPECT_EQ(main.Lab1[0].caption(), QStringLiteral("B"));
  EXPECT_EQ(main.Lab0[0].caption(), QStringLiteral("文本样式00"));
}

}  // namespace

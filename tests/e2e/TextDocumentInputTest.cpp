// The text form's caption box under real keys: lines pasted into the one-line box.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>

#include "TextWindows.h"
#include "app/CDC1.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;

TEST_F(ProgramTest, PastingLinesIntoTheCaptionBoxKeepsTheFirstLine) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC2& t = e2e::OpenTextForm();
  ASSERT_TRUE(t.visible());
  auto* edit = t.Text1.widget()->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  e2e::Click(edit, edit->rect().center());
  e2e::Key("a", {"Control_L"});
  e2e::Type(QStringLiteral("AB"));
  e2e::Key("Left");

  // A line copied with its line break, and then three lines, pasted between A and B.
  QGuiApplication::clipboard()->setText(QStringLiteral("第一行\r\n"));
  e2e::Key("v", {"Control_L"});
  EXPECT_EQ(main.Lab0[0].caption(), QStringLiteral("A第一行B"));
  QGuiApplication::clipboard()->setText(QStringLiteral("x\n第二行\r\n第三行"));
  e2e::Key("v", {"Control_L"});
  e2e::Type(QStringLiteral("z"));

  // The box, the item's labels, its list row and the mode caption hold one line; the caret
  // stayed after what was pasted.
  const QString line = QStringLiteral("A第一行xzB");
  EXPECT_EQ(t.Text1.text(), line);
  EXPECT_EQ(edit->text(), line);
  EXPECT_EQ(main.Lab0[0].caption(), line);
  EXPECT_EQ(main.SLab0[0].caption(), line);
  EXPECT_EQ(t.List1.list(0), line);
  EXPECT_EQ(main.Label1.caption(), line);
  auto* list = qobject_cast<QListWidget*>(t.List1.widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->visualItemRect(list->item(0)).height(), list->visualItemRect(list->item(1)).height());
  e2e::KeepShot(QStringLiteral("text-form-pasted-lines"));

  // Typing after the paste is still taken back by Ctrl+Z.
  e2e::Key("z", {"Control_L"});
  EXPECT_EQ(main.Lab0[0].caption(), QStringLiteral("A第一行xB"));
}

}  // namespace

// The write-text dialog as a user meets it: opened from the menu 文本, lines typed into its box
// and copied into the layer's items with "复 制".
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "TextWindows.h"
#include "app/CDC1.h"
#include "text/CDC9.h"

namespace {

using e2e::ProgramTest;

TEST_F(ProgramTest, WriteTextDialogKeepsLongLinesWholeAndCopiesThem) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  e2e::Settle(200);
  tw::text::CDC9& d = tw::text::Cdc9();
  QString longLine;
  for (int i = 0; longLine.size() < 90; ++i) longLine += QStringLiteral("line%1 ").arg(i);
  longLine = longLine.trimmed();

  e2e::DuringModal(d, [&] {
    auto* edit = d.Text1.widget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    e2e::Click(edit->viewport(), QPoint(20, 10));
    e2e::Type(longLine);
    e2e::Key("Return");
    e2e::Type(QStringLiteral("second"));
    EXPECT_EQ(tw::text::GetTextLine(d.Text1, 1), longLine);
    EXPECT_EQ(tw::text::GetTextLine(d.Text1, 2), QStringLiteral("second"));
    // The long line stays one line on the screen; the box scrolls both ways.
    const QTextBlock first = edit->document()->firstBlock();
    ASSERT_NE(first.layout(), nullptr);
    EXPECT_EQ(first.layout()->lineCount(), 1);
    EXPECT_TRUE(edit->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(edit->verticalScrollBar()->isVisible());
    EXPECT_GT(edit->horizontalScrollBar()->maximum(), 0);
    // The end of the long line scrolls into view.
    e2e::Key("Up");
    e2e::Key("End");
    EXPECT_GT(edit->horizontalScrollBar()->value(), 0);
    e2e::KeepShot(QStringLiteral("write-text-dialog"));
    e2e::AnswerMessageBox(QMessageBox::Yes);
    e2e::ClickButton(d.Command1);  // "复 制"
  });
  e2e::ChooseMenu(main.window(), QStringLiteral("文本"), QStringLiteral("多行文本"));
  EXPECT_FALSE(d.visible());
  EXPECT_EQ(main.Lab0[0].caption(), longLine);
  EXPECT_TRUE(main.Lab0[0].visible());
  EXPECT_EQ(main.Lab0[1].caption(), QStringLiteral("second"));
  EXPECT_TRUE(main.Lab0[1].visible());
  EXPECT_FALSE(main.Lab0[2].visible());
}

}  // namespace

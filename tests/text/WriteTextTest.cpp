// The write-text dialog: lines of the box into the current layer's items.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "TextFixture.h"

namespace {

using tw::app::Shared;
using twtest::TextTest;

TEST(TextLine, LinesBetweenBreaks) {
  struct Case { const char* text; int n; const char* line; };
  const Case cases[] = {
      {"A\r\n\r\nC", 1, "A"}, {"A\r\n\r\nC", 2, ""}, {"A\r\n\r\nC", 3, "C"},
      {"A\r\n\r\nC", 4, ""},  {"A\nB", 2, "B"},      {"A\rB", 2, "B"},
      {"A\r\n", 2, ""},       {"A\r\n", 3, ""},      {"", 1, ""},
      {"  ", 1, "  "},        {"A", 0, ""},          {"一二\r\n三", 2, "三"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tw::text::TextLine(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.line))
        << c.text << " line " << c.n;
}

class WriteTextTest : public TextTest {
 protected:
  tw::text::CDC9& Open(const QString& text) {
    tw::text::CDC9& d = tw::text::Cdc9();
    d.Show();
    d.Text1.setText(text);
    return d;
  }
};

TEST_F(WriteTextTest, LoadPlacesTheDialogAndEmptiesTheBox) {
  tw::app::CDC1& f = Start();
  tw::text::CDC9& d = tw::text::Cdc9();
  d.Load();
  EXPECT_EQ(d.caption(), "Ornavel3.9.6");
  EXPECT_EQ(d.left(), 90);
  EXPECT_EQ(d.top(), f.top());
  EXPECT_EQ(d.width(), 6180);
  EXPECT_EQ(d.height(), 6300);
  EXPECT_EQ(d.Text1.text(), "");
  EXPECT_EQ(d.Check1.value(), 1);
}

TEST_F(WriteTextTest, LinesFillTheItemsAndEmptyOrMissingLinesHideThem) {
  tw::app::CDC1& f = Start();
  f.Lab0[1].setVisible(true);
  f.Lab0[5].setVisible(true);
  f.Lab0[2].setLeft(123);
  tw::text::CDC9& d = Open(QStringLiteral("A\r\n\r\nC  \r\n 300"));
  services.messages.Answer(tw::services::vbYes);
  d.Command1.userClick();
  const auto& box = services.messages.last();
  EXPECT_EQ(box.prompt, "Copy the text to the frontside\r\nAll existing text will be cleared.\r\n"
                        "\r\nAre you sure about this ?");
  EXPECT_EQ(box.style, tw::services::vbYesNo | tw::services::vbQuestion);
  EXPECT_EQ(box.title, "");
  EXPECT_FALSE(d.visible());
  struct Item { int i; const char* caption; bool shown; };
  for (const Item& it : {Item{0, "A", true}, Item{1, "文本样式01", false}, Item{2, "C  ", true},
                         Item{3, " 300", true}, Item{4, "文本样式04", false},
                         Item{5, "文本样式05", false}, Item{49, "文本样式49", false}}) {
    SCOPED_TRACE(it.i);
    EXPECT_EQ(f.Lab0[it.i].caption(), QString::fromUtf8(it.caption));
    EXPECT_EQ(f.SLab0[it.i].caption(), QString::fromUtf8(it.caption));
    EXPECT_EQ(f.Lab0[it.i].visible(), it.shown);
    EXPECT_EQ(f.SLab0[it.i].visible(), it.shown);
  }
  EXPECT_EQ(f.Lab0[2].left(), 123);  // only texts and visibility change
  EXPECT_EQ(f.Lab1[0].caption(), "副文本样式00");
}

TEST_F(WriteTextTest, SixtyLinesFillFiftyItemsAndShadowsFollowTheCheckBox) {
  tw::app::CDC1& f = Start();
  QStringList lines;
  for (int i = 1; i <= 60; ++i) lines << QStringLiteral("第%1行").arg(i);
  tw::text::CDC9& d = Open(lines.join(QLatin1Char('\n')));
  d.Check1.setValue(0);
  services.messages.Answer(tw::services::vbYes);
  d.Command1.userClick();
  EXPECT_EQ(f.Lab0[0].caption(), "第1行");
  EXPECT_EQ(f.Lab0[49].caption(), "第50行");
  EXPECT_TRUE(f.Lab0[49].visible());
  EXPECT_FALSE(f.SLab0[49].visible());
  EXPECT_EQ(f.SLab0[49].caption(), "第50行");
}

TEST_F(WriteTextTest, NoKeepsEverythingAndTheSecondaryLayerOnlyChangesItsOwnItems) {
  tw::app::CDC1& f = Start();
  tw::text::CDC9& d = Open(QStringLiteral("X\r\nY"));
  services.messages.Answer(tw::services::vbNo);
  d.Command1.userClick();
  EXPECT_TRUE(d.visible());
  EXPECT_EQ(d.Text1.text(), "X\r\nY");
  EXPECT_EQ(f.Lab0[0].caption(), "文本样式00");

  Shared().CurLayer = 1;
  services.messages.Answer(tw::services::vbYes);
  d.Command1.userClick();
  EXPECT_NE(services.messages.last().prompt.indexOf("backside"), -1);
  EXPECT_EQ(f.Lab1[1].caption(), "Y");
  EXPECT_TRUE(f.Lab1[1].visible());
  EXPECT_EQ(f.Lab0[0].caption(), "文本样式00");
  EXPECT_FALSE(f.Lab0[0].visible());
  // The box keeps its text for the next showing; cancel only hides.
  d.Show();
  EXPECT_EQ(d.Text1.text(), "X\r\nY");
  d.Command2.userClick();
  EXPECT_FALSE(d.visible());
}

TEST_F(WriteTextTest, TheBoxDoesNotWrapAndScrollsBothWays) {
  Start();
  // A line far wider than the box, and more lines than it shows.
  QStringList lines{QString(300, QLatin1Char('W'))};
  for (int i = 2; i <= 60; ++i) lines << QStringLiteral("第%1行").arg(i);
  tw::text::CDC9& d = Open(lines.join(QStringLiteral("\r\n")));
  auto* edit = d.Text1.widget()->findChild<QPlainTextEdit*>();
  ASSERT_NE(edit, nullptr);
  QApplication::processEvents();
  // Each line of the box is one line on the screen: the long one runs on past the right edge.
  const QTextBlock first = edit->document()->firstBlock();
  ASSERT_NE(first.layout(), nullptr);
  EXPECT_EQ(first.layout()->lineCount(), 1);
  EXPECT_EQ(edit->document()->blockCount(), 60);
  QScrollBar* across = edit->horizontalScrollBar();
  QScrollBar* down = edit->verticalScrollBar();
  EXPECT_TRUE(across->isVisible());
  EXPECT_TRUE(down->isVisible());
  EXPECT_GT(across->maximum(), 0);
  EXPECT_GT(down->maximum(), 0);
  // What the user sees as line n is what feeds item n − 1.
  EXPECT_EQ(tw::text::GetTextLine(d.Text1, 1), lines[0]);
  EXPECT_EQ(tw::text::GetTextLine(d.Text1, 2), QStringLiteral("第2行"));
}

TEST_F(WriteTextTest, EmptyBoxHidesEveryItemOfTheLayer) {
  tw::app::CDC1& f = Start();
  for (int i = 0; i < 50; ++i) f.Lab0[i].setVisible(true);
  tw::text::CDC9& d = Open(QString());
  services.messages.Answer(tw::services::vbYes);
  d.Command1.userClick();
  for (int i = 0; i < 50; ++i) ASSERT_FALSE(f.Lab0[i].visible()) << i;
}

}  // namespace

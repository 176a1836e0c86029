// A one-line text box takes no line break from what is pasted into it: only the pasted text's
// first line is kept.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/forms/Forms.h"

using namespace tw::forms;

namespace {

TEST(OneLineBox, AnEditKeepsTheFirstLineOfWhatItPutIn) {
  struct Case {
    const char* before;
    const char* after;
    int caretAfter;
    const char* kept;
    int caret;
  };
  const Case cases[] = {
      {"AB", "A第一行\r\n第二行B", 9, "A第一行B", 4},  // pasted between A and B
      {"", "line\n", 5, "line", 4},                    // a copied line with its break
      {"AB", "A\nB", 2, "AB", 1},                      // nothing before the break
      {"xx", "x\nxx", 2, "xxx", 1},                    // pasted text that starts like the rest
      {"abc", "aX\nYc", 4, "aXc", 2},                  // the selection "b" replaced
      {"AB", "AxB", 2, "AxB", 2},                      // one typed character stays as it is
  };
  for (const Case& c : cases) {
    const QString before = QString::fromUtf8(c.before), after = QString::fromUtf8(c.after);
    int caret = -1;
    EXPECT_EQ(OneLineEdit(before, after, c.caretAfter, &caret), QString::fromUtf8(c.kept)) << c.after;
    EXPECT_EQ(caret, c.caret) << c.after;
  }
  // A break that code put into the box stays; only the edit's own text is cut.
  EXPECT_EQ(OneLineEdit(QStringLiteral("a\nb"), QStringLiteral("a\nbc"), 4), QStringLiteral("a\nbc"));
}

class Pad : public Form {
 public:
  Pad() : Form("Pad") {}
  TextBox Text1{this, "Text1"};
  int changes = 0;

 protected:
  void Design() override {
    setScaleMode(kScalePixels);
    Move(0, 0, 15 * 200, 15 * 100);
    Text1.Move(10, 10, 150, 24);
    Text1.onChange = [this] { ++changes; };
  }
};

TEST(OneLineBox, PastedLinesLeaveTheFirstInTheBoxAndTheEditor) {
  Pad f;
  f.Show();
  f.Text1.setText(QStringLiteral("AB"));
  auto* editor = f.Text1.widget()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setCursorPosition(1);
  QGuiApplication::clipboard()->setText(QStringLiteral("第一行\r\n第二行"));
  const int before = f.changes;
  editor->paste();
  EXPECT_EQ(f.Text1.text(), QStringLiteral("A第一行B"));
  EXPECT_EQ(editor->text(), QStringLiteral("A第一行B"));
  EXPECT_EQ(editor->cursorPosition(), 4);
  EXPECT_EQ(f.changes, before + 1);
  f.Unload();
}

}  // namespace

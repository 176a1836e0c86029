// Typing into every kind of text box the program has, with the keyboard as a user types: the
// text form's caption box (one line) and font box (an editable combo box), and the write-text
// dialog's box of many lines.
#include "E2e.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "text/CDC2.h"
#include "text/CDC9.h"

namespace {

using e2e::ProgramTest;

// Returns the control's own widget when it already has the wanted editor type, otherwise the first
// descendant of that type (such as a combo box's inner line edit), and null when the control has
// no widget or no such descendant.
template <class Editor>
Editor* EditorOf(tw::forms::Control& c) {
  QWidget* w = c.widget();
  if (auto* e = qobject_cast<Editor*>(w)) return e;
  return w ? w->findChild<Editor*>() : nullptr;
}

TEST_F(ProgramTest, TheCaptionBoxKeepsTheCaretWhereTheKeysPutIt) {
  tw::text::CDC2& form = e2e::OpenTextFormBeside();
  auto* edit = EditorOf<QLineEdit>(form.Text1);
  ASSERT_NE(edit, nullptr);
  e2e::Click(edit, edit->rect().center());
  ASSERT_TRUE(e2e::WaitFor([&] { return edit->hasFocus(); }));

  // The current item is read once, before any key, so every step checks the same label even though
  // the box's text keeps changing.
  const tw::forms::Label& item = tw::app::Cdc1().Lab0[tw::app::Shared().CurTextItem];
  struct Step {
    const char* what;
    std::function<void()> keys;
    QString expected;
  };
  // The steps run in order on one box, each starting from the text and caret the previous step
  // left: End puts the caret after "ABCDE" and "123" is appended; Home then Right puts it after
  // "A", which BackSpace removes, leaving the caret at 0; Shift+End then selects all of "BCDE123",
  // which "x y" replaces.
  const Step steps[] = {
      {"select all, then type", [] { e2e::Key("a", {"Control_L"}); e2e::Type("ABCDE"); }, "ABCDE"},
      {"End, then type", [] { e2e::Key("End"); e2e::Type("123"); }, "ABCDE123"},
      {"Home, Right, BackSpace", [] { e2e::Key("Home"); e2e::Key("Right"); e2e::Key("BackSpace"); },
       "BCDE123"},
      {"Shift+End replaces the rest", [] { e2e::Key("End", {"Shift_L"}); e2e::Type("x y"); },
       "x y"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.keys();
    EXPECT_EQ(form.Text1.text(), s.expected);
    EXPECT_EQ(edit->text(), s.expected);
    // The current item's label on the layer follows the box.
    EXPECT_EQ(item.caption(), s.expected);
  }
}

TEST_F(ProgramTest, TheFontBoxTakesATypedName) {
  tw::text::CDC2& form = e2e::OpenTextFormBeside();
  auto* combo = EditorOf<QComboBox>(form.Combo1);
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->lineEdit(), nullptr);
  e2e::Click(combo->lineEdit(), combo->lineEdit()->rect().center());
  e2e::Key("a", {"Control_L"});
  e2e::Type("Some Face");
  EXPECT_EQ(form.Combo1.text(), "Some Face");
  // Two Left presses move the caret from the end of "Some Face" to between "Fa" and "ce", so "!"
  // is inserted at index 7.
  e2e::Key("Left");
  e2e::Key("Left");
  e2e::Type("!");
  EXPECT_EQ(form.Combo1.text(), "Some Fa!ce");
}

TEST_F(ProgramTest, TheWriteTextBoxTakesLinesAndIgnoresEscape) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC9& dialog = tw::text::Cdc9();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  QString typed;
  bool shownAfterEscape = false;
  // The step is set up before the menu choice that shows the modal dialog, and it runs inside that
  // dialog's own event loop; it writes its results into the captured locals, which are checked
  // only after WaitDone.
  auto step = e2e::When([&] { return e2e::ShownModal() && e2e::FormOf(e2e::ShownModal()) == &dialog; },
                        [&] {
                          auto* edit = EditorOf<QPlainTextEdit>(dialog.Text1);
                          ASSERT_NE(edit, nullptr);
                          e2e::Click(edit, QPoint(20, 20));
                          e2e::Type("first");
                          e2e::Key("Return");  // a new line: no button is the default
                          e2e::Type("second line");
                          // The text is read here, while the dialog is still open, since the
                          // cancel click below closes it.
                          typed = dialog.Text1.text();
                          e2e::Key("Escape");  // nothing: no button is the cancel button
                          shownAfterEscape = dialog.visible();
                          QWidget* cancel = dialog.Command2.widget();
                          e2e::Click(cancel, cancel->rect().center());
                        });
  ASSERT_TRUE(e2e::ChooseMenu(main.window(), {QStringLiteral("文本"), QStringLiteral("多行文本")}));
  ASSERT_TRUE(e2e::WaitDone(step));
  // The Return key split the typed text into two lines, taken here by number starting at 1.
  EXPECT_EQ(tw::text::TextLine(typed, 1), "first");
  EXPECT_EQ(tw::text::TextLine(typed, 2), "second line");
  EXPECT_TRUE(shownAfterEscape);
  EXPECT_FALSE(dialog.visible());
}

}  // namespace

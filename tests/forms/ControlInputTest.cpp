// What controls do with the user's input through their widgets: a control keeps its mouse
// events from its container, a text box keeps the caret where typing leaves it and takes the
// focus into its editor, a combo box opens its list from code; and images with transparent
// parts.
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Forms.h"

using namespace tw::forms;

namespace {

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(b);
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : b,
                held, {});
  QCoreApplication::sendEvent(w, &e);
}

class Pad : public Form {
 public:
  Pad() : Form("Pad") {}
  PictureBox Pic{this, "Pic"};
  Image Icon{this, "Icon"};
  Label Caption{this, "Caption"};
  TextBox Text1{this, "Text1"};
  ComboBox Combo1{this, "Combo1"};
  ComboBox Sizes{this, "Sizes"};  // with an edit field
  int formDowns = 0, formMoves = 0, picDowns = 0, iconDowns = 0, iconMoves = 0, captionDowns = 0;

  std::vector<int> formKeys;  // KeyPress codes the form saw; it takes Esc for itself

  void Form_MouseDown(int, int, float, float) override { ++formDowns; }
  void Form_MouseMove(int, int, float, float) override { ++formMoves; }
  void Form_KeyPress(int& keyAscii) override {
    formKeys.push_back(keyAscii);
    if (keyAscii == 27) keyAscii = 0;
  }

 protected:
  void Design() override {
    setScaleMode(kScalePixels);
    Move(0, 0, 15 * 300, 15 * 250);
    Pic.Move(10, 10, 150, 100);
    Pic.setBorderStyle(0);
    Pic.setScaleMode(kScalePixels);
    Pic.onMouseDown = [this](int, int, float, float) { ++picDowns; };
    Icon.setContainer(Pic);
    Icon.Move(20, 20, 16, 16);
    Icon.onMouseDown = [this](int, int, float, float) { ++iconDowns; };
    Icon.onMouseMove = [this](int, int, float, float) { ++iconMoves; };
    Caption.Move(10, 150, 80, 20);
    Caption.setCaption("标签");
    Caption.onMouseDown = [this](int, int, float, float) { ++captionDowns; };
    Text1.Move(100, 150, 120, 24);
    Combo1.Move(100, 190, 120, 24);
    Combo1.setStyle(2);
    for (const char* s : {"8", "9", "10"}) Combo1.AddItem(QString::fromLatin1(s));
    Sizes.Move(100, 220, 120, 24);
    for (const char* s : {"80", "7200"}) Sizes.AddItem(QString::fromLatin1(s));
  }
};

TEST(ControlInput, AControlKeepsItsMouseEventsFromItsContainer) {
  Pad f;
  f.Show();
  // An image in a picture box: its own events only.
  Mouse(f.Icon.widget(), QEvent::MouseButtonPress, {3, 3});
  Mouse(f.Icon.widget(), QEvent::MouseButtonRelease, {3, 3});
  Mouse(f.Icon.widget(), QEvent::MouseMove, {4, 4});
  EXPECT_EQ(f.iconDowns, 1);
  EXPECT_EQ(f.iconMoves, 1);
  EXPECT_EQ(f.picDowns, 0);
  EXPECT_EQ(f.formDowns, 0);
  EXPECT_EQ(f.formMoves, 0);
  // The picture box once, not the form.
  Mouse(f.Pic.clientWidget(), QEvent::MouseButtonPress, {100, 80});
  EXPECT_EQ(f.picDowns, 1);
  EXPECT_EQ(f.formDowns, 0);
  // A label likewise.
  Mouse(f.Caption.widget(), QEvent::MouseButtonPress, {5, 5});
  EXPECT_EQ(f.captionDowns, 1);
  EXPECT_EQ(f.formDowns, 0);
  f.Unload();
}

TEST(ControlInput, TypingKeepsTheCaretAndSetFocusReachesTheEditor) {
  Pad f;
  f.Show();
  f.Text1.SetFocus();
  auto* editor = f.Text1.widget()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(f.Text1.widget()->focusProxy(), editor);
  for (const char c : {'a', 'b', 'c'}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QLatin1Char(c)));
    QCoreApplication::sendEvent(editor, &press);
  }
  EXPECT_EQ(f.Text1.text(), QStringLiteral("abc"));
  EXPECT_EQ(f.Text1.selStart(), 3);
  // The editor's Ctrl+Z takes the typing back, and the box follows.
  EXPECT_TRUE(editor->isUndoAvailable());
  QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
  QCoreApplication::sendEvent(editor, &undo);
  EXPECT_EQ(f.Text1.text(), QString());
  f.Unload();
}

TEST(ControlInput, AComboBoxOpensAndClosesItsListFromCode) {
  Pad f;
  f.Show();
  EXPECT_FALSE(f.Combo1.droppedDown());
  f.Combo1.setDroppedDown(true);
  EXPECT_TRUE(f.Combo1.droppedDown());
  f.Combo1.setDroppedDown(false);
  EXPECT_FALSE(f.Combo1.droppedDown());
  f.Combo1.Clear();  // a box without rows opens nothing
  f.Combo1.setDroppedDown(true);
  EXPECT_FALSE(f.Combo1.droppedDown());
  f.Unload();
}

// The dropped list is a window of its own, but what is typed there is typed in the combo box:
// a form that previews keys sees it first.
TEST(ControlInput, AFormThatPreviewsKeysSeesTheKeysOfADroppedList) {
  Pad f;
  f.setKeyPreview(true);
  f.Show();
  f.Combo1.setDroppedDown(true);
  ASSERT_TRUE(f.Combo1.droppedDown());
  QWidget* list = static_cast<QComboBox*>(f.Combo1.widget())->view();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  QCoreApplication::sendEvent(list, &esc);
  EXPECT_EQ(f.formKeys, std::vector<int>{27});
  // Without the preview the list has the key to itself.
  f.setKeyPreview(false);
  f.Combo1.setDroppedDown(true);
  QCoreApplication::sendEvent(list, &esc);
  EXPECT_EQ(f.formKeys, std::vector<int>{27});
  f.Unload();
}

// The edit field of a combo box holds exactly what was typed: a row that begins with it is not
// filled in ahead ("7" stays "7", not "7200").
TEST(ControlInput, AComboBoxEditFieldTakesTheTypedTextAsItIs) {
  Pad f;
  f.Show();
  QApplication::setActiveWindow(f.window());
  f.Sizes.SetFocus();
  auto* editor = static_cast<QComboBox*>(f.Sizes.widget())->lineEdit();
  ASSERT_NE(editor, nullptr);
  auto type = [&](const QString& text) {
    editor->selectAll();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(f.Sizes.widget(), &press);
    }
  };
  for (const char* typed : {"7", "72", "720", "8", "80"}) {
    type(QString::fromLatin1(typed));
    EXPECT_EQ(f.Sizes.text(), QString::fromLatin1(typed));
    EXPECT_EQ(editor->text(), QString::fromLatin1(typed));
  }
  f.Unload();
}

TEST(ControlInput, TransparentPartsOfAnImageShowTheContainer) {
  Pad f;
  f.Pic.setBackColor(0x00FF00);
  QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  icon.setPixel(8, 8, 0xFFFF0000);
  f.Icon.setPicture(icon);
  EXPECT_TRUE(f.Icon.picture().hasAlphaChannel());
  QImage opaque(4, 4, QImage::Format_RGB888);
  opaque.fill(Qt::blue);
  f.Show();
  QImage shown = f.Pic.clientWidget()->grab().toImage();
  EXPECT_EQ(shown.pixel(20 + 8, 20 + 8) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown.pixel(20 + 1, 20 + 1) & 0xFFFFFF, 0x00FF00u);
  f.Icon.setPicture(opaque);
  EXPECT_EQ(f.Icon.picture().format(), QImage::Format_RGB32);
  f.Unload();
}

}  // namespace

// The screen capture under the pointer and the keyboard where its parts overlap: the size and
// colour readouts lying inside the selection, and the text box being typed into.
#include "E2e.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include "app/CDC1.h"
#include "capture/CaptureForm.h"

namespace {

using e2e::ProgramTest;
using tw::capture::CaptureForm;

CaptureForm& OpenCapture() {
  tw::app::CDC1& main = tw::app::Cdc1();
  CaptureForm& f = tw::capture::Capture();
  EXPECT_TRUE(e2e::WaitShown(main.window()));
  EXPECT_TRUE(e2e::ChooseMenu(main.window(), {QStringLiteral("编辑"), QStringLiteral("剪裁")}));
  EXPECT_TRUE(e2e::WaitFor([&] { return f.visible() && f.window(); }));
  EXPECT_TRUE(e2e::WaitShown(f.window()));
  e2e::Settle(200);
  return f;
}

void ClickOn(tw::forms::Control& c) { e2e::Click(c.widget(), c.widget()->rect().center()); }

// A point on a readout, in the form's pixels.
QPoint On(tw::forms::Control& label) {
  EXPECT_TRUE(label.visible());
  return label.widget()->geometry().center();
}

// A selection from `from` to `to`, the text tool, and the text box placed at `at` with the
// keyboard; the box's line editor.
QLineEdit* PlaceTextBox(CaptureForm& f, QPoint from, QPoint to, QPoint at) {
  QWidget* surface = f.clientWidget();
  e2e::Drag(surface, from, to);
  ClickOn(f.Image2[5]);
  e2e::Click(surface, at);
  if (!f.TextEdit.visible()) return nullptr;
  auto* editor = f.TextEdit.widget()->findChild<QLineEdit*>();
  return editor && e2e::WaitFor([&] { return editor->hasFocus(); }) ? editor : nullptr;
}

// The leftmost column of a text box on the screen that shows its red text; -1 for none.
int LeftmostInk(QWidget* box) {
  const QImage shown = e2e::GrabWidgetArea(box);
  for (int x = 0; x < shown.width(); ++x)
    for (int y = 0; y < shown.height(); ++y) {
      const QRgb p = shown.pixel(x, y);
      if (qRed(p) > 160 && qGreen(p) < 96 && qBlue(p) < 96) return x;
    }
  return -1;
}

// The readouts cover the selection's top-left corner; a press there is still a press on the
// selection: it moves it, starts a drawing, and a double-click there copies.
TEST_F(ProgramTest, PressesOnTheReadoutsReachTheSelection) {
  CaptureForm& f = OpenCapture();
  QWidget* surface = f.clientWidget();
  ASSERT_NE(surface, nullptr);
  e2e::Drag(surface, QPoint(300, 300), QPoint(800, 700));
  ASSERT_EQ(f.Shape1.pixelRect(), QRectF(300, 300, 500, 400));

  // A drag from the size readout moves the selection.
  const QPoint size = On(f.LblPos);
  e2e::Drag(surface, size, size + QPoint(100, 50));
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(400, 350, 500, 400));

  // A rectangle drawn from a point on the colour readout.
  ClickOn(f.Image2[7]);
  const QPoint info = On(f.lblInfo);
  e2e::Drag(surface, info, QPoint(600, 600));
  EXPECT_EQ(f.model().history().index(), 2);
  EXPECT_EQ(f.picture().pixel(info.x(), 600), 0xFFFF0000u);

  // Without a tool, a double-click on the size readout copies the selection and closes.
  ClickOn(f.Image2[0]);  // undo the rectangle
  ClickOn(f.Image2[0]);  // and drop the selection
  ASSERT_FALSE(f.Shape1.visible());
  ASSERT_FALSE(f.model().annotating());
  e2e::Drag(surface, QPoint(200, 200), QPoint(500, 400));
  e2e::Settle(QApplication::doubleClickInterval() + 100);
  e2e::DoubleClick(surface, On(f.LblPos));
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(300, 200));
}

// A double-click made with no selection in hand does nothing, also after a right click or an
// undo has cancelled a selection that an earlier press lay inside.
TEST_F(ProgramTest, ADoubleClickWithNoSelectionInHandDoesNothing) {
  CaptureForm& f = OpenCapture();
  QWidget* surface = f.clientWidget();
  QGuiApplication::clipboard()->clear();
  for (const bool byUndo : {true, false}) {
    SCOPED_TRACE(byUndo ? "cancelled by undo" : "cancelled by a right click");
    e2e::Drag(surface, QPoint(300, 300), QPoint(700, 600));
    e2e::Click(surface, QPoint(500, 450));  // a press inside the selection
    e2e::Settle(QApplication::doubleClickInterval() + 100);
    if (byUndo) ClickOn(f.Image2[0]);
    else e2e::Click(surface, QPoint(500, 450), 3);
    ASSERT_TRUE(f.isLoaded());
    ASSERT_FALSE(f.Shape1.visible());
    e2e::Settle(QApplication::doubleClickInterval() + 100);
    QString said;
    auto message = e2e::When([] { return e2e::ShownModal() != nullptr; }, [&] {
      auto* box = qobject_cast<QMessageBox*>(e2e::ShownModal());
      said = box ? box->text() : QStringLiteral("a window");
      e2e::Key("Return");
    }, 1500);
    e2e::DoubleClick(surface, QPoint(1000, 300));
    e2e::WaitDone(message, 2500);
    EXPECT_FALSE(message->done) << said.toStdString();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    e2e::Settle(QApplication::doubleClickInterval() + 100);
  }
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

// What is typed into the text box stays in view while it is typed: the box is never narrower
// than its text, so the text does not scroll out at the left.
TEST_F(ProgramTest, TheTextBoxShowsAllItsTextWhileItIsTyped) {
  CaptureForm& f = OpenCapture();
  QWidget* surface = f.clientWidget();
  QLineEdit* editor = PlaceTextBox(f, QPoint(300, 300), QPoint(900, 700), QPoint(500, 500));
  ASSERT_NE(editor, nullptr);
  // The first letter stays where it was first shown, whole, as the rest is typed after it.
  // (Narrow letters: the editor draws them wider than the picture does.)
  const QString text = QStringLiteral("Wiiiiiiiiiiiiiiiiiil");
  int first = -1;
  for (int i = 0; i < text.size(); ++i) {
    e2e::Type(text.mid(i, 1));
    ASSERT_TRUE(e2e::WaitFor([&] { return editor->text() == text.left(i + 1); }));
    if (i == 0) {
      ASSERT_TRUE(e2e::WaitFor([&] { return (first = LeftmostInk(editor)) >= 0; }));
      continue;
    }
    EXPECT_TRUE(e2e::WaitFor([&] { return LeftmostInk(editor) == first; }, 1000))
        << "after " << text.left(i + 1).toStdString() << ": " << LeftmostInk(editor) << " for " << first;
  }
  e2e::Settle(100);
  if (const char* shot = std::getenv("TW_CAPTURE_TEXT_SCREENSHOT"))
    e2e::GrabScreen().copy(480, 480, 320, 50).save(QString::fromLocal8Bit(shot));
  // Backspace takes letters away and the box keeps its width; the next click draws the rest.
  const int wide = f.TextEdit.widget()->width();
  e2e::Key("BackSpace");
  e2e::Key("BackSpace");
  EXPECT_TRUE(e2e::WaitFor([&] { return editor->text() == text.chopped(2); }));
  EXPECT_EQ(f.TextEdit.widget()->width(), wide) << f.model().textBox().width;
  // Ctrl+Z takes the two Backspaces back, and Backspace then takes them away again.
  e2e::Key("z", {"Control_L"});
  EXPECT_TRUE(e2e::WaitFor([&] { return f.TextEdit.text() == text; }));
  e2e::Key("BackSpace");
  e2e::Key("BackSpace");
  EXPECT_TRUE(e2e::WaitFor([&] { return f.TextEdit.text() == text.chopped(2); }));
  e2e::Click(surface, QPoint(850, 650));
  EXPECT_FALSE(f.TextEdit.visible());
  EXPECT_EQ(f.model().history().index(), 2);
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

// Typing goes on in the text box after a colour is chosen and after a cancelled save.
TEST_F(ProgramTest, TheTextBoxKeepsTheKeyboardAfterAColourAndACancelledSave) {
  CaptureForm& f = OpenCapture();
  ASSERT_NE(PlaceTextBox(f, QPoint(300, 300), QPoint(700, 600), QPoint(400, 400)), nullptr);
  e2e::Type(QStringLiteral("ab"));
  ClickOn(f.Pcolor[11]);
  EXPECT_EQ(f.model().colour(), 0x00FFFFu);
  e2e::Type(QStringLiteral("cd"));
  EXPECT_TRUE(e2e::WaitFor([&] { return f.TextEdit.text() == QStringLiteral("abcd"); }));
  auto dialog = e2e::When([] { return e2e::ShownModal() != nullptr; }, [] { e2e::Key("Escape"); });
  ClickOn(f.Image2[2]);
  ASSERT_TRUE(e2e::WaitDone(dialog));
  ASSERT_TRUE(e2e::WaitFor([] { return e2e::ShownModal() == nullptr; }));
  ASSERT_TRUE(f.isLoaded());
  e2e::Settle(200);
  e2e::Type(QStringLiteral("ef"));
  EXPECT_TRUE(e2e::WaitFor([&] { return f.TextEdit.text() == QStringLiteral("abcdef"); }));
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

// Text typed into the text box and not yet placed by a click is in the copy all the same, as it
// is on the screen.
TEST_F(ProgramTest, TheCopyHoldsTheTextBeingTyped) {
  CaptureForm& f = OpenCapture();
  ASSERT_NE(PlaceTextBox(f, QPoint(300, 300), QPoint(700, 600), QPoint(400, 400)), nullptr);
  e2e::Type(QStringLiteral("Hello"));
  ASSERT_TRUE(e2e::WaitFor([&] { return f.TextEdit.text() == QStringLiteral("Hello"); }));
  ClickOn(f.Image2[1]);
  ASSERT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copied.size(), QSize(400, 300));
  // Red letters where the box stood (100, 100 in the copy), nowhere else.
  int inBox = 0, elsewhere = 0;
  for (int y = 0; y < copied.height(); ++y)
    for (int x = 0; x < copied.width(); ++x)
      if (copied.pixel(x, y) == 0xFFFF0000u) ++(QRect(100, 100, 60, 25).contains(x, y) ? inBox : elsewhere);
  EXPECT_GT(inBox, 20);
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace

#pragma once
// End-to-end driving of the program: real X input events (XTest) sent to the X server the
// program runs on, under a window manager (see run-under-x.sh), with the program's own state
// read in process to compare with what the screen shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "TestTemp.h"

class QWidget;

namespace tw::text {
class CDC2;
}

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << 'x' << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}

namespace tw::forms {
class Form;
}

namespace e2e {

// Lets the program handle what has arrived for about `ms` milliseconds.
void Settle(int ms = 60);
// Handles events until `done` holds or `ms` milliseconds pass; returns whether it held.
bool WaitFor(const std::function<bool()>& done, int ms = 3000);

// The pointer, in screen pixels or in a widget's own pixels.
void MoveTo(QPoint global);
void MoveTo(QWidget* w, QPoint local);
// Mouse buttons: 1 left, 2 middle, 3 right.
void Press(int button = 1);
void Release(int button = 1);
void Click(QWidget* w, QPoint local, int button = 1);
void DoubleClick(QWidget* w, QPoint local, int button = 1);
void Drag(QWidget* w, QPoint from, QPoint to, int button = 1, int steps = 8);

// A key by its X keysym name ("Escape", "Return", "Tab", "End", "a", "F4"), with modifier keys
// held ("Control_L", "Shift_L", "Alt_L").
void Key(const char* keysym, std::initializer_list<const char*> held = {});
// Types printable ASCII text key by key.
void Type(const QString& text);

// The whole screen as the X server holds it.
QImage GrabScreen();
// The screen's pixels under a widget's rectangle.
QImage GrabWidgetArea(QWidget* w);

// How much of a widget the screen shows as the widget paints itself: the share of the pixels
// of its rectangle on the screen that equal its own rendering (1 when nothing covers it).
double ShareShown(QWidget* w);

// The top-level window the window manager shows for a widget, waited for until it is mapped
// and placed.
bool WaitShown(QWidget* w, int ms = 5000);

// The window manager's frame round a widget's top-level window, on the screen, as the X server
// has it now (Qt's own idea of a window's place lags behind the X server's); empty when the
// window is not known there.
QRect FrameOnScreen(QWidget* w);
// The frame once it has stayed the same for `stillMs` milliseconds, waited for at most `ms` (a
// failure when it is still moving then).
QRect SettledFrame(QWidget* w, int stillMs = 300, int ms = 4000);

// Places in widgets: a part of a scroll bar (QStyle::SC_ScrollBarAddLine, …SubLine, …AddPage,
// …SubPage, …Slider) and the rectangle of a list's row, in the widget's own pixels.
QRect ScrollBarPart(QWidget* scrollBar, int subControl);
QRect ListRow(QWidget* list, int row);

// --- windows ---
// The program's top-level windows shown now (forms, message boxes, dialogs, menus excluded).
std::vector<QWidget*> ShownWindows();
// The form whose window `w` is or lies in; null for Qt's own dialogs and message boxes.
tw::forms::Form* FormOf(QWidget* w);
// The modal window in front (a message box, a dialog, a modal form) once it is shown and
// exposed; null when there is none.
QWidget* ShownModal();

// --- steps inside modal loops ---
// A step that runs from the event loop as soon as `ready` holds, also while the test's own
// step waits in a modal loop (a message box, a dialog or a modal form it opened). `done`
// turns true once `action` has run; the step is dropped after `ms` milliseconds.
struct Later {
  bool done = false;
  bool expired = false;
};
std::shared_ptr<Later> When(std::function<bool()> ready, std::function<void()> action,
                            int ms = 8000);
// Waits until the step has run (or was dropped); true when it ran.
bool WaitDone(const std::shared_ptr<Later>& step, int ms = 10000);
// Presses a key in the next modal window that shows (a message box's Escape or Return).
std::shared_ptr<Later> KeyInNextModal(const char* keysym);

// --- menus ---
// Opens the menus of a window's menu bar along the captions with the mouse (a submenu by
// resting on its row) and clicks the last one. Returns false when a caption is not found.
// Whatever the item opens modally is running when this returns only if a When step closed it.
bool ChooseMenu(QWidget* window, const QStringList& captions);

// --- the program's own windows ---
// The text form opened beside the main window with a click on the mode caption.
tw::text::CDC2& OpenTextFormBeside();

// The program started as main() starts it, with its folder in a fresh temporary folder; every
// form closed afterwards.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs before the program starts, with the program's folder made (files to find at start).
  virtual void BeforeStart() {}
  twtest::TempFolder folder;
};

}  // namespace e2e

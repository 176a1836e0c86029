#pragma once
// End-to-end driving of the program: real X input events (XTest) sent to the X server the
// program runs on, under a window manager (see run-under-x.sh), with the program's own state
// read in process to compare with what the screen shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

#include "TestTemp.h"

class QWidget;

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

// The top-level window the window manager shows for a widget, waited for until it is mapped
// and placed.
bool WaitShown(QWidget* w, int ms = 5000);

// The program started as main() starts it, with its folder in a fresh temporary folder; every
// form closed afterwards.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  twtest::TempFolder folder;
};

}  // namespace e2e

#include "E2e.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"
#include "XInput.h"

namespace e2e {
namespace {

void Flush() {
  x::Sync();
  Settle(15);
}

}  // namespace

void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents();
    if (t.elapsed() < ms) QThread::msleep(2);
  } while (t.elapsed() < ms);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

void MoveTo(QPoint global) {
  x::Motion(global.x(), global.y());
  Flush();
}
void MoveTo(QWidget* w, QPoint local) { MoveTo(w->mapToGlobal(local)); }

void Press(int button) {
  x::Button(button, true);
  Flush();
}
void Release(int button) {
  x::Button(button, false);
  Flush();
}

void Click(QWidget* w, QPoint local, int button) {
  MoveTo(w, local);
  Press(button);
  Release(button);
  Settle();
}

void DoubleClick(QWidget* w, QPoint local, int button) {
  MoveTo(w, local);
  Press(button);
  Release(button);
  Press(button);
  Release(button);
  Settle();
}

void Drag(QWidget* w, QPoint from, QPoint to, int button, int steps) {
  MoveTo(w, from);
  Press(button);
  for (int i = 1; i <= steps; ++i) MoveTo(w, from + (to - from) * i / steps);
  Release(button);
  Settle();
}

void Key(const char* keysym, std::initializer_list<const char*> held) {
  for (const char* h : held) EXPECT_TRUE(x::KeyByName(h, true)) << h;
  EXPECT_TRUE(x::KeyByName(keysym, true)) << "no key for " << keysym;
  x::KeyByName(keysym, false);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) x::KeyByName(*it, false);
  Flush();
  Settle();
}

void Type(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u > 0x7e) {
      ADD_FAILURE() << "Type() takes printable ASCII";
      continue;
    }
    // Latin-1 keysyms are the characters themselves.
    EXPECT_TRUE(x::TapKeysym(u)) << "no key for " << char(u);
    Flush();
  }
  Settle();
}

QImage GrabScreen() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage GrabWidgetArea(QWidget* w) {
  const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
  return GrabScreen().copy(r);
}

bool WaitShown(QWidget* w, int ms) {
  QWidget* top = w->window();
  return WaitFor(
      [&] {
        return top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed();
      },
      ms);
}

void ProgramTest::SetUp() {
  ASSERT_TRUE(folder.ok());
  ASSERT_TRUE(x::Open()) << "no X display: run the end-to-end tests through run-under-x.sh";
  tw::app::Shared() = tw::app::SharedState{};
  tw::app::SetApplicationFolder(folder.path());
  tw::app::CDC1& main = tw::app::Cdc1();
  main.Load();  // as main(): the load handling starts the program and shows the window
  if (!main.visible()) main.Show();
}

void ProgramTest::TearDown() {
  tw::forms::Form::CloseAllWithoutEvents();
  tw::app::SetApplicationFolder(QString());
}

}  // namespace e2e

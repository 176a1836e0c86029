/*
 * End-to-end helpers that send real pointer and key input through the X server and then pump Qt
 * events, so the program reacts before the next step runs. Settle and WaitFor are the pumping
 * steps that the other helpers end with, and Click, Drag, Key and Type are built on MoveTo, Press
 * and Release. Screen grabs read the real screen rather than Qt's own rendering. When and WaitDone
 * poll on a timer parented to the application, so an action can run inside a modal dialog's nested
 * loop. ProgramTest::SetUp arms a 90-second watchdog, opens the X connection, resets the shared
 * state and loads the main form, and TearDown closes every form.
 */
#include "E2e.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"
#include "text/CDC2.h"
#include "XInput.h"
#include "XWindowState.h"

namespace e2e {
namespace {

// x::Sync pushes the X requests out, and 15 ms of pumping then lets the resulting Qt events be
// handled.
void Flush() {
  x::Sync();
  Settle(15);
}

}  // namespace

// The loop runs at least once, so Settle(0) still delivers pending and posted events. Between
// passes it sleeps 2 ms rather than spinning, and the last pass skips the sleep.
void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents();
    if (t.elapsed() < ms) QThread::msleep(2);
  } while (t.elapsed() < ms);
}

// The condition is tested before any pumping, so a condition that already holds returns at once.
// False comes back only after more than ms milliseconds have passed with the condition still
// failing.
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
// The point is placed from where the X server has the widget's window now: just after the
// program has moved a window, Qt may still hold the place the window manager reported before.
void MoveTo(QWidget* w, QPoint local) {
  QWidget* top = w->window();
  int x = 0, y = 0;
  if (top->windowHandle() && top->isVisible() && x::ScreenOrigin(top->winId(), &x, &y)) {
    MoveTo(QPoint(x, y) + w->mapTo(top, local));
  } else {
    MoveTo(w->mapToGlobal(local));
  }
}

void Press(int button) {
  x::Button(button, true);
  Flush();
}
void Release(int button) {
  x::Button(button, false);
  Flush();
}

// A flush after the press and another after the release keep them as two separate events, and the
// Settle afterwards lets the program finish handling the click.
void Click(QWidget* w, QPoint local, int button) {
  MoveTo(w, local);
  Press(button);
  Release(button);
  Settle();
}

void DoubleClick(QWidget* w, QPoint local, int button) {
  MoveTo(w, local);
  // Both clicks reach the server together, as a hand makes them: however long the program
  // takes over the first click, the second still follows it within the double-click time.
  for (int i = 0; i < 2; ++i) {
    x::Button(button, true);
    x::Button(button, false);
  }
  Flush();
  Settle();
}

// The moves run for i from 1 to steps, so the last one lands exactly on `to`. For example, from
// (0, 0) to (100, 40) in 4 steps visits (25, 10), (50, 20), (75, 30) and (100, 40). With steps = 0
// there is no move, and the release happens at `from`.
void Drag(QWidget* w, QPoint from, QPoint to, int button, int steps) {
  MoveTo(w, from);
  Press(button);
  for (int i = 1; i <= steps; ++i) MoveTo(w, from + (to - from) * i / steps);
  Release(button);
  Settle();
}

// Modifiers go down in the order given and come up in reverse, so they stay held around the key
// itself. Only the presses are checked.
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
    // Any character outside printable ASCII fails the test and is skipped, while the rest are
    // still typed. Each character is flushed on its own.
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

// grabWindow(0) takes the whole primary screen. Converting to RGB32 means pixel comparisons
// elsewhere all see one format.
QImage GrabScreen() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage GrabWidgetArea(QWidget* w) {
  const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
  return GrabScreen().copy(r);
}

// The result is the share of pixels where the widget's own rendering equals what the screen shows:
// 4000 equal pixels in a 100 × 50 widget give 0.8. A size mismatch or an empty grab gives 0.
double ShareShown(QWidget* w) {
  const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = GrabWidgetArea(w);
  if (own.size() != shown.size() || own.isNull()) return 0;
  qint64 same = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) same += own.pixel(x, y) == shown.pixel(x, y) ? 1 : 0;
  return double(same) / (double(own.width()) * own.height());
}

// This waits on the top-level window, not the widget: it must be visible and its native window
// exposed.
bool WaitShown(QWidget* w, int ms) {
  QWidget* top = w->window();
  return WaitFor(
      [&] {
        return top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed();
      },
      ms);
}

QRect FrameOnScreen(QWidget* w) {
  QWidget* top = w->window();
  int x = 0, y = 0, width = 0, height = 0;
  // The frame comes from X through x::FrameRect, and the result is an empty rectangle when there
  // is no native window or the query fails.
  if (!top->windowHandle() || !x::FrameRect(top->winId(), &x, &y, &width, &height)) return {};
  return {x, y, width, height};
}

QRect SettledFrame(QWidget* w, int stillMs, int ms) {
  QElapsedTimer total, still;
  total.start();
  still.start();
  QRect frame = FrameOnScreen(w);
  // Every change in the frame restarts the still timer. On the total timeout, a failure is
  // recorded and the last frame seen is still returned.
  while (still.elapsed() < stillMs && total.elapsed() < ms) {
    Settle(20);
    const QRect now = FrameOnScreen(w);
    if (now != frame) {
      frame = now;
      still.restart();
    }
  }
  EXPECT_GE(still.elapsed(), stillMs) << "the window was still moving after " << ms << " ms";
  return frame;
}

// The option is filled from the bar's own state so the style computes the geometry the bar paints.
// A widget that is not a QScrollBar gives an empty rectangle.
QRect ScrollBarPart(QWidget* w, int subControl) {
  auto* bar = qobject_cast<QScrollBar*>(w);
  if (!bar) return {};
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.upsideDown = bar->invertedAppearance();
  if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SubControl(subControl), bar);
}

QRect ListRow(QWidget* w, int row) {
  auto* list = qobject_cast<QListWidget*>(w);
  if (!list || !list->item(row)) return {};
  // The row is scrolled into view first; its rectangle is then moved from viewport to list
  // coordinates, which differ by the list's frame.
  list->scrollToItem(list->item(row));
  const QRect r = list->visualItemRect(list->item(row));
  return QRect(list->viewport()->mapTo(list, r.topLeft()), r.size());
}

std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Menus, tooltips, popups and the desktop are left out, so only windows a user would call open
    // remain.
    if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop) continue;
    out.push_back(w);
  }
  return out;
}

tw::forms::Form* FormOf(QWidget* w) {
  if (!w) return nullptr;
  QWidget* top = w->window();
  for (tw::forms::Form* f : tw::forms::Form::allForms())
    if (f->window() && f->window() == top) return f;
  return nullptr;
}

QWidget* ShownModal() {
  QWidget* m = QApplication::activeModalWidget();
  if (!m || !m->isVisible() || !m->windowHandle() || !m->windowHandle()->isExposed()) return nullptr;
  return m;
}

std::shared_ptr<Later> When(std::function<bool()> ready, std::function<void()> action, int ms) {
  auto state = std::make_shared<Later>();
  // The timer belongs to qApp and polls every 20 ms, so it also fires inside a modal dialog's
  // nested loop. Past ms it marks the step expired without running the action. The isActive check
  // drops a timeout that was already queued when the timer stopped, so the action runs at most
  // once. Everything is captured by value, so the step outlives the caller's frame.
  auto* timer = new QTimer(qApp);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, qApp, [=] {
    if (!timer->isActive()) return;
    if (clock->elapsed() > ms) {
      timer->stop();
      timer->deleteLater();
      state->expired = true;
      return;
    }
    if (!ready()) return;
    timer->stop();
    timer->deleteLater();
    action();
    state->done = true;
  });
  timer->start();
  return state;
}

bool WaitDone(const std::shared_ptr<Later>& step, int ms) {
  // This returns false on expiry, and also when this wait ends before the step has run. The timer
  // can still fire afterwards.
  WaitFor([&] { return step->done || step->expired; }, ms);
  return step->done;
}

std::shared_ptr<Later> KeyInNextModal(const char* keysym) {
  // The key is sent only when the modal window is also active, so it reaches that window.
  return When([] { return ShownModal() && ShownModal()->isActiveWindow(); },
              [keysym] { Key(keysym); });
}

namespace {

QAction* ActionCaptioned(QWidget* menuOrBar, const QString& caption) {
  for (QAction* a : menuOrBar->actions())
    if (a->isVisible() && !a->isSeparator() && a->text() == caption) return a;
  return nullptr;
}

}  // namespace

bool ChooseMenu(QWidget* window, const QStringList& captions) {
  if (captions.isEmpty()) return false;
  QMenuBar* bar = nullptr;
  // The last visible menu bar among the window's children is used. An empty caption list, a
  // missing bar or a missing top item gives false.
  for (QMenuBar* b : window->findChildren<QMenuBar*>())
    if (b->isVisible()) bar = b;
  if (!bar) return false;
  QAction* top = ActionCaptioned(bar, captions.front());
  if (!top) return false;
  Click(bar, bar->actionGeometry(top).center());
  QMenu* menu = top->menu();
  for (qsizetype i = 1; i < captions.size(); ++i) {
    if (!menu || !WaitFor([menu] { return menu->isVisible(); })) return false;
    Settle(30);
    QAction* item = ActionCaptioned(menu, captions[i]);
    if (!item) {
      Key("Escape");
      return false;
    }
    // A submenu opens on a click of its row too; the last item runs on its click, and what it
    // runs may rebuild the menus.
    QMenu* next = item->menu();
    Click(menu, menu->actionGeometry(item).center());
    menu = next;
  }
  return true;
}

tw::text::CDC2& OpenTextFormBeside() {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC2& form = tw::text::Cdc2();
  EXPECT_TRUE(WaitShown(main.window()));
  QWidget* caption = main.Label1.widget();
  // A click on the main form's Label1 is what is expected to show the text form beside it.
  Click(caption, caption->rect().center());
  EXPECT_TRUE(form.visible());
  EXPECT_TRUE(WaitShown(form.window()));
  return form;
}

namespace {

// A test stuck in a modal loop that nobody closes would wait for ever: after this long it ends
// its process, failed, with a picture of the screen.
constexpr int kStuckMs = 90000;

void SaveScreenOfFailure(const char* why) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString dir = qEnvironmentVariable("TW_TEST_TMP", QDir::tempPath());
  QDir().mkpath(dir);
  // The file is named after the suite and the test, with '/' replaced by '_' so a parameterised
  // name stays one file. It goes into TW_TEST_TMP, or the temp folder when that is unset. The path
  // is printed only when saving succeeds.
  QString name = QStringLiteral("e2e-%1.%2.png")
                     .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
  const QString file = QDir(dir).filePath(name.replace(QLatin1Char('/'), QLatin1Char('_')));
  if (GrabScreen().save(file)) std::fprintf(stderr, "%s; the screen: %s\n", why, qPrintable(file));
}

}  // namespace

void ProgramTest::SetUp() {
  ASSERT_TRUE(folder.ok());
  // The watchdog is armed first, so a SetUp that hangs is caught too. It fires through the event
  // loop, which includes a modal dialog's loop. _Exit skips destructors and exit handlers, so the
  // output is flushed by hand first.
  auto* watchdog = new QTimer(qApp);
  watchdog->setSingleShot(true);
  QObject::connect(watchdog, &QTimer::timeout, [] {
    SaveScreenOfFailure("the test was still running after 90 seconds");
    std::fflush(nullptr);
    std::_Exit(3);
  });
  watchdog->start(kStuckMs);
  ASSERT_TRUE(x::Open()) << "no X display: run the end-to-end tests through run-under-x.sh";
  // The shared state goes back to its defaults, and the folder is set before BeforeStart and Load,
  // so no test inherits another's state or files.
  tw::app::Shared() = tw::app::SharedState{};
  tw::app::SetApplicationFolder(folder.path());
  BeforeStart();
  tw::app::CDC1& main = tw::app::Cdc1();
  main.Load();  // as main(): the load handling starts the program and shows the window
  if (!main.visible()) main.Show();
}

void ProgramTest::TearDown() {
  // A failing test leaves a picture of the screen beside its other output.
  if (HasFailure()) SaveScreenOfFailure("failed");
  tw::forms::Form::CloseAllWithoutEvents();
  tw::app::SetApplicationFolder(QString());
}

}  // namespace e2e

#pragma once
// Helpers for driving the decoration dialogs end to end: opening a main-window menu item with
// real clicks, running the steps of a test inside the modal dialog's own loop, clicking a
// slider's arrows and trough, and saving screenshots.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "E2e.h"
#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScrollBar.h"

namespace e2e {

// Opens the item `item` of the main window's top menu `top` by clicking both.
inline void ClickMenu(const QString& top, const QString& item) {
  QWidget* window = tw::app::Cdc1().window();
  ASSERT_NE(window, nullptr);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* title = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == top) title = a;
  ASSERT_NE(title, nullptr) << top.toStdString();
  Click(bar, bar->actionGeometry(title).center());
  QMenu* menu = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->isVisible();
  }));
  Settle(100);
  QAction* entry = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == item) entry = a;
  ASSERT_NE(entry, nullptr) << item.toStdString();
  // The dialog this opens runs its own loop inside this click.
  Click(menu, menu->actionGeometry(entry).center());
}

// Runs `drive` inside the modal loop of `dialog` once the dialog is shown and mapped. A dialog
// still open when `drive` returns is a failure and is hidden, so the test never hangs.
inline void DriveWhenShown(tw::forms::Form& dialog, std::function<void()> drive) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, &dialog, drive] {
    if (!dialog.visible() || !dialog.isModal() || !dialog.window()) return;
    timer->stop();
    timer->deleteLater();
    EXPECT_TRUE(WaitShown(dialog.window()));
    Settle(150);
    drive();
    if (dialog.visible()) {
      ADD_FAILURE() << dialog.name().toStdString() << " was left open";
      dialog.Hide();
    }
  });
  timer->start();
}

// Runs `drive` once a modal Qt dialog of type T (a colour dialog, a message box) is the
// active modal window, inside its own loop.
template <class T>
void DriveModalWidget(std::function<void(T*)> drive) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, drive] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    EXPECT_TRUE(WaitShown(w));
    Settle(150);
    drive(w);
    if (w->isVisible()) {
      ADD_FAILURE() << "the dialog was left open";
      w->close();
    }
  });
  timer->start();
}

// A slider's right (+1) or left (−1) arrow, clicked `times` times.
inline void ClickArrow(tw::forms::ScrollBar& bar, int direction, int times = 1) {
  QWidget* w = bar.widget();
  const int x = direction > 0 ? w->width() - 6 : 5;
  for (int i = 0; i < times; ++i) Click(w, QPoint(x, w->height() / 2));
}

// A click in a slider's trough just inside its right (+1) or left (−1) end: one page step.
inline void ClickTrough(tw::forms::ScrollBar& bar, int direction) {
  QWidget* w = bar.widget();
  const int x = direction > 0 ? w->width() - 22 : 21;
  Click(w, QPoint(x, w->height() / 2));
}

// The centre of a control's widget, in its own pixels.
inline QPoint Centre(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// A part of the screen saved as a PNG named `name` in the folder DECOR_SHOTS names (nothing
// without it): how the screenshots of the documentation are taken.
inline void SaveShot(const char* name, QRect area) {
  const QByteArray folder = qgetenv("DECOR_SHOTS");
  if (folder.isEmpty()) return;
  const QImage shot = GrabScreen().copy(area);
  const QString path = QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name);
  EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
}

// A picture with some structure to decorate.
inline QImage Bands(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb((x + y) % 256, (x / 3) % 256, (255 - y / 3) % 256));
  return img;
}

// Saves `img` as a BMP named `name` in the program's folder `folder` ("\\贴图图片文件"), made
// when missing.
inline void SavePicture(const char* folder, const char* name, const QImage& img) {
  const QString dir = tw::app::JoinFolder(tw::app::Shared().AppPath, QString::fromUtf8(folder));
  QDir().mkpath(dir);
  ASSERT_TRUE(img.save(dir + QLatin1Char('/') + QString::fromUtf8(name), "BMP"));
}

// Pictures equal in size and colour.
inline bool Same(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

inline void ClickButton(tw::forms::Control& c) { Click(c.widget(), Centre(c.widget())); }

inline tw::forms::PictureBox& MainLayer() { return tw::app::Cdc1().Pic1[0]; }

// The main layer, shown, holding the bands picture.
inline void StartWithBands() {
  ASSERT_TRUE(WaitShown(MainLayer().widget()));
  MainLayer().setPicture(Bands(870, 581));
  Settle(100);
}

// Clicks row `row` of a list control (a file list).
inline void ClickRow(tw::forms::Control& list, int row) {
  auto* w = qobject_cast<QListWidget*>(list.widget());
  ASSERT_NE(w, nullptr);
  ASSERT_LT(row, w->count());
  Click(w->viewport(), w->visualItemRect(w->item(row)).center());
}

// The screen rectangle of a widget's top-level window joined with another widget's.
inline QRect ScreenArea(QWidget* a, QWidget* b) {
  const QRect ra(a->mapToGlobal(QPoint(0, 0)), a->size());
  const QRect rb(b->mapToGlobal(QPoint(0, 0)), b->size());
  return ra.united(rb);
}

}  // namespace e2e

#pragma once
// What the end-to-end tests of the text windows (text form, font chooser, write-text dialog)
// share: answering modal windows from inside their own event loop, finding toolbar buttons
// and menu items on the screen, and keeping screenshots for a look.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "E2e.h"
#include "app/CDC1.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "text/CDC2.h"

namespace e2e {

// Runs `steps` once `ready` holds, from the event loop that is running then (a modal window's
// own loop), checking every 20 ms for up to 10 s. Input sent while waiting for the modal
// window is handled first, so the click that shows it can be sent after this call.
inline void WhenReady(std::function<bool()> ready, std::function<void()> steps, const char* what) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(timer, &QTimer::timeout, [timer, waited, ready, steps, what] {
    const bool isReady = ready();
    if (!isReady && waited->elapsed() < 10000) return;
    timer->stop();
    timer->deleteLater();
    if (!isReady) {
      ADD_FAILURE() << what << " did not come up";
      return;
    }
    steps();
  });
  timer->start(20);
}

// Runs `steps` inside the event loop of the modal form that a following click shows. Whatever
// happens in the steps, the form does not stay shown: steps that leave it open fail, and the
// form is hidden so that the click that showed it comes back.
inline void DuringModal(tw::forms::Form& form, std::function<void()> steps) {
  WhenReady([&form] { return form.visible() && form.window() && form.window()->isVisible(); },
            [&form, steps] {
              EXPECT_TRUE(WaitShown(form.window()));
              Settle(100);
              steps();
              if (form.visible()) {
                ADD_FAILURE() << "the steps left the modal form shown";
                form.Hide();
              }
            },
            "the modal form");
}

// Answers the message box that a following click shows by clicking its button `which`.
inline void AnswerMessageBox(QMessageBox::StandardButton which) {
  auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
  WhenReady([box] { return box() && box()->isVisible(); },
            [box, which] {
              QMessageBox* b = box();
              WaitShown(b);
              Settle(100);
              QAbstractButton* button = b->button(which);
              if (!button) {
                ADD_FAILURE() << "the message box has no such button";
                b->reject();
                return;
              }
              Click(button, button->rect().center());
              if (b->isVisible()) {
                ADD_FAILURE() << "the click did not answer the message box";
                b->reject();
              }
            },
            "the message box");
}

// The button of a toolbar that shows `tip`, or null.
inline QToolButton* ToolButtonWithTip(QWidget* bar, const QString& tip) {
  for (QToolButton* b : bar->findChildren<QToolButton*>())
    if (b->toolTip() == tip) return b;
  return nullptr;
}

// Chooses a menu item of a window's menu bar with the mouse: the menu by its title, then the
// item by its caption.
inline void ChooseMenu(QWidget* window, const QString& menu, const QString& item) {
  EXPECT_TRUE(ChooseMenu(window, QStringList{menu, item})) << "no menu item " << menu.toStdString() << " > "
                                                           << item.toStdString();
}

// Clicks a command button in its middle.
inline void ClickButton(tw::forms::CommandButton& button) {
  QWidget* w = button.widget();
  Click(w, w->rect().center());
}

// The text form opened beside the main window by a click on the main window's mode caption
// (OpenTextFormBeside), with the main window settled before the click and the form after it.
inline tw::text::CDC2& OpenTextForm() {
  EXPECT_TRUE(WaitShown(tw::app::Cdc1().window()));
  Settle(200);
  tw::text::CDC2& t = OpenTextFormBeside();
  Settle(100);
  return t;
}

// Keeps a screenshot under $TW_E2E_SHOTS (when set) for a person to look at.
inline void KeepShot(const QString& name) {
  const QByteArray dir = qgetenv("TW_E2E_SHOTS");
  if (dir.isEmpty()) return;
  Settle(150);
  GrabScreen().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

}  // namespace e2e

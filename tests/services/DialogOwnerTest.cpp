// The owner of message boxes and common dialogs: the window turned to last, passing over
// windows hidden or gone since.
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "platform/services/DialogOwner.h"
#include "platform/services/DialogService.h"
#include "platform/services/MessageBox.h"
#include "platform/services/QtDialogs.h"
#include "WaitUntil.h"

namespace tw::services {
namespace {

using twtest::WaitUntil;

std::unique_ptr<QWidget> ShownWindow() {
  auto w = std::make_unique<QWidget>();
  w->resize(120, 80);
  w->show();
  return w;
}

TEST(ActivationOrder, TheLatestWindowStillShown) {
  ActivationOrder order;
  EXPECT_EQ(order.latest(), nullptr);
  auto a = ShownWindow(), b = ShownWindow();
  order.note(a.get());
  order.note(b.get());
  order.note(nullptr);
  EXPECT_EQ(order.latest(), b.get());
  b->hide();
  EXPECT_EQ(order.latest(), a.get()) << "a hidden window is passed over";
  b->show();
  EXPECT_EQ(order.latest(), b.get()) << "shown again, it is the latest again";
  order.note(a.get());
  EXPECT_EQ(order.latest(), a.get()) << "noted again, it moves to the end";
  a.reset();
  EXPECT_EQ(order.latest(), b.get()) << "a window gone is passed over";
  b->hide();
  EXPECT_EQ(order.latest(), nullptr);
}

// Runs `inspect` on the next modal window of type T once it shows; it must close it.
template <class T>
void WhenModalShows(std::function<void(T&)> inspect) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      inspect(*w);
    }
  });
  timer->start();
}

// The form reported active owns the boxes and dialogs, though the window system has another
// window active; a window the window system activates after the report owns them from then on.
TEST(DialogOwner, TheReportedFormThenTheWindowActivatedAfterIt) {
  auto form = ShownWindow(), other = ShownWindow();
  other->activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == other.get(); }));
  NoteActiveForm(form.get());
  EXPECT_EQ(DialogOwner(), form.get());

  QWidget* boxOwner = nullptr;
  WhenModalShows<QMessageBox>([&](QMessageBox& box) {
    boxOwner = box.parentWidget();
    box.button(QMessageBox::Ok)->click();
  });
  QtMessageBoxes().Show({QStringLiteral("Invalid picture..."), vbCritical, {}});
  EXPECT_EQ(boxOwner, form.get());
  QWidget* dialogOwner = nullptr;
  WhenModalShows<QColorDialog>([&](QColorDialog& dialog) {
    dialogOwner = dialog.parentWidget();
    dialog.reject();
  });
  QtDialogs().ShowColor({});
  EXPECT_EQ(dialogOwner, form.get());

  other->activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == other.get(); }));
  EXPECT_EQ(DialogOwner(), other.get());
  other.reset();
  EXPECT_EQ(DialogOwner(), form.get()) << "the window activated last is gone";
}

}  // namespace
}  // namespace tw::services

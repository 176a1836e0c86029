// The skinned look under real input: the main window skinned as the rosette form skins itself,
// the text form taking the skin when it opens from it, hover and press on a skinned button, a
// click that still reaches it, and a message box opened from a skinned window.
#include "E2e.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "app/CDC1.h"
#include "skin/SkinLayer.h"
#include "skin/SkinWindow.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;

int Prop(QWidget* w, const char* name) { return tw::skin::Prop(w, name); }
bool Skinned(QWidget* w) { return w && Prop(w, "PROCADDR") != 0; }

tw::raster::Color ScreenAt(QWidget* w, QPoint local) {
  const QImage shot = e2e::GrabWidgetArea(w);
  return tw::raster::FromPixel(shot.pixel(local));
}
tw::raster::Color PictureAt(QWidget* w, int state, QPoint local) {
  const tw::skin::SkinnedWindow* r = tw::skin::SkinLayer::instance().find(w);
  return tw::raster::FromPixel(r->pictures[std::size_t(state)]->image().pixel(local));
}

// Skins the main window (as the rosette form does with its own) and opens the text form from
// it by a click on its mode caption.
tw::text::CDC2& OpenTextFormSkinned() {
  tw::app::CDC1& main = tw::app::Cdc1();
  EXPECT_TRUE(e2e::WaitShown(main.Label1.widget()));
  EXPECT_EQ(tw::skin::SkinWindow(main.window()), 1);
  QWidget* label = main.Label1.widget();
  e2e::Click(label, QPoint(label->width() / 2, label->height() / 2));
  tw::text::CDC2& form = tw::text::Cdc2();
  EXPECT_TRUE(e2e::WaitFor([&] { return form.visible() && Skinned(form.window()); }));
  EXPECT_TRUE(e2e::WaitShown(form.Command1.widget()));
  return form;
}

TEST_F(ProgramTest, SkinnedButtonFadesUnderTheMouseAndItsClickStillArrives) {
  tw::text::CDC2& form = OpenTextFormSkinned();
  QWidget* close = form.Command1.widget();
  ASSERT_TRUE(Skinned(close));
  const QPoint middle(close->width() / 2, 4);

  // The mouse comes in: the hot picture fades in, ending as the hot picture exactly.
  e2e::MoveTo(close, QPoint(close->width() / 2, close->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(close, "MOUSEFLAG") == 1 && Prop(close, "OLDSTATE") == 1; }));
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(close, "TIMERID") == 0; }, 4000)) << "the fade ends";
  e2e::Settle(100);
  EXPECT_EQ(ScreenAt(close, middle), PictureAt(close, 1, middle));

  // It goes out: the normal picture fades back in.
  e2e::MoveTo(close, QPoint(close->width() / 2, -30));
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(close, "MOUSEFLAG") == 0 && Prop(close, "TIMERID") == 0; }, 4000));
  e2e::Settle(100);
  EXPECT_EQ(ScreenAt(close, middle), PictureAt(close, 0, middle));

  // Pressed: the pressed picture at once. Released: the click closes the form.
  e2e::MoveTo(close, QPoint(close->width() / 2, close->height() / 2));
  e2e::Press();
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(close, "OLDSTATE") == 2; }));
  e2e::Settle(100);
  EXPECT_EQ(ScreenAt(close, middle), PictureAt(close, 2, middle));
  e2e::Release();
  EXPECT_TRUE(e2e::WaitFor([&] { return !form.visible(); })) << "the click reached the button";
}

TEST_F(ProgramTest, SpaceOnAFocusedSkinnedButtonStillClicksIt) {
  tw::text::CDC2& form = OpenTextFormSkinned();
  QWidget* close = form.Command1.widget();
  form.window()->activateWindow();
  ASSERT_TRUE(e2e::WaitFor([&] { return QApplication::activeWindow() == form.window(); }));
  close->setFocus();
  ASSERT_TRUE(e2e::WaitFor([&] { return close->hasFocus(); }));
  e2e::Key("space");
  EXPECT_TRUE(e2e::WaitFor([&] { return !form.visible(); }));
}

TEST_F(ProgramTest, AMessageBoxFromASkinnedWindowIsSkinnedAndAnswersAClick) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  ASSERT_EQ(tw::skin::SkinWindow(main.window()), 1);
  // The toolbar's first button, New, asks whether to start anew.
  QList<QAbstractButton*> tools = main.Toolbar1.widget()->findChildren<QAbstractButton*>();
  ASSERT_FALSE(tools.isEmpty());
  QWidget* newButton = tools.front();

  bool boxSkinned = false, buttonsSkinned = true, answered = false;
  QPointer<QMessageBox> seen;
  // The box runs its own loop: it is looked at and answered from inside that loop.
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = box;
    poll.stop();
    e2e::WaitShown(box);
    e2e::Settle(100);
    boxSkinned = Skinned(box);
    QPushButton* no = nullptr;
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
      buttonsSkinned = buttonsSkinned && Skinned(b);
      if (box->buttonRole(b) == QMessageBox::NoRole) no = b;
    }
    if (!no) no = qobject_cast<QPushButton*>(box->button(QMessageBox::No));
    if (!no) return;
    e2e::Click(no, QPoint(no->width() / 2, no->height() / 2));
    answered = true;
  });
  poll.start();
  e2e::Click(newButton, QPoint(newButton->width() / 2, newButton->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 8000));
  EXPECT_TRUE(seen.isNull() || !seen->isVisible());
  EXPECT_TRUE(boxSkinned);
  EXPECT_TRUE(buttonsSkinned);
}

}  // namespace

namespace {
// The screenshots of the skinned windows for the documentation: written only when
// TW_SCREENSHOT_DIR names a folder.
TEST_F(ProgramTest, SkinnedWindowsScreenshots) {
  const QString dir = qEnvironmentVariable("TW_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "TW_SCREENSHOT_DIR is not set";
  tw::text::CDC2& form = OpenTextFormSkinned();
  QWidget* merge = form.Command3.widget();
  e2e::MoveTo(merge, QPoint(merge->width() / 2, merge->height() / 2));
  e2e::WaitFor([&] { return Prop(merge, "TIMERID") == 0 && Prop(merge, "OLDSTATE") == 1; }, 4000);
  e2e::Settle(300);
  QImage screen = e2e::GrabScreen();
  const QRect area = tw::app::Cdc1().window()->frameGeometry().united(form.window()->frameGeometry());
  screen.copy(area).save(dir + QStringLiteral("/skinned-windows.png"));
}
}  // namespace

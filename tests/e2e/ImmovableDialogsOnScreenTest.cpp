// Where the dialogs that the user cannot move open: at the place their load gives them, beside
// the main window's top, while that place lies on the screen; moved inside the screen's available
// area when the main window has been dragged so low that they would reach below it, where no one
// could reach their buttons. Where the windows lie is read from the X server.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <functional>

#include "DecorE2e.h"
#include "XInput.h"
#include "app/CDC1.h"
#include "decor/CDC5.h"
#include "text/CDC9.h"

namespace {

using e2e::ProgramTest;

struct Dialog {
  const char* name;
  const char* key;  // in the names of screenshots
  tw::forms::Form& form;
  tw::forms::CommandButton& cancel;
  const char* top;
  const char* item;
  double left;  // twips: where the dialog's load places it, level with the main window's top
};

// The multi-page decoration dialog on its gradient page, and the write-text dialog (the
// tallest of them).
std::vector<Dialog> Dialogs() {
  auto& cdc5 = tw::decor::Cdc5();
  auto& cdc9 = tw::text::Cdc9();
  return {{"the multi-page dialog", "multipage", cdc5, cdc5.Command2, "背景", "渐变色背景", 10},
          {"the write-text dialog", "write-text", cdc9, cdc9.Command2, "文本", "多行文本", 90}};
}

// A place in twips on the screen, in pixels as the toolkit converts it.
QPoint Pixels(double left, double top) {
  return {int(std::nearbyint(left / 15)), int(std::nearbyint(top / 15))};
}

QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Opens the dialog from the main window's menus, runs `check` on the frame the X server has
// settled it in (the screen saved as "<shot>-<key>.png" where DECOR_SHOTS names a folder), and
// closes it with a real click on its "取 消".
void OpenCheckAndCancel(const Dialog& d, const char* shot, const std::function<void(const QRect&)>& check) {
  SCOPED_TRACE(d.name);
  bool drove = false;
  e2e::DriveWhenShown(d.form, [&] {
    drove = true;
    check(e2e::SettledFrame(d.form.window()));
    const QByteArray name = QByteArray(shot) + '-' + d.key + ".png";
    e2e::SaveShot(name.constData(), QGuiApplication::primaryScreen()->geometry());
    e2e::ClickButton(d.cancel);
    EXPECT_FALSE(d.form.visible()) << "the click on 取 消 did not close it";
  });
  e2e::ClickMenu(QString::fromUtf8(d.top), QString::fromUtf8(d.item));
  EXPECT_TRUE(drove);
  EXPECT_FALSE(d.form.visible());
}

// Drags the main window by its title bar so far down that the top of its frame lies at `top`,
// and returns its frame once the X server has it settled.
QRect DragMainWindowDownTo(int top) {
  QWidget* window = tw::app::Cdc1().window();
  const QRect frame = e2e::SettledFrame(window);
  int x = 0, y = 0;
  EXPECT_TRUE(e2e::x::ScreenOrigin(window->winId(), &x, &y));
  const QPoint grip(frame.left() + 200, (frame.top() + y) / 2);
  const QPoint by(0, top - frame.top());
  e2e::MoveTo(grip);
  e2e::Press();
  for (int i = 1; i <= 12; ++i) e2e::MoveTo(grip + by * i / 12);
  e2e::Release();
  e2e::WaitFor([&] { return e2e::FrameOnScreen(window).top() == top; });
  return e2e::SettledFrame(window);
}

TEST_F(ProgramTest, ImmovableDialogsOpenWhereTheProgramPlacesThem) {
  e2e::StartWithBands();
  tw::app::CDC1& main = tw::app::Cdc1();
  const QRect mainFrame = e2e::SettledFrame(main.window());
  ASSERT_EQ(mainFrame.topLeft(), Pixels(main.left(), main.top()));
  for (const Dialog& d : Dialogs()) {
    OpenCheckAndCancel(d, "immovable-start", [&](const QRect& frame) {
      EXPECT_EQ(frame.topLeft(), Pixels(d.left, main.top()));
      EXPECT_EQ(d.form.left(), d.left);
      EXPECT_EQ(d.form.top(), main.top());
    });
  }
}

// The main window dragged low, as on a 1920 x 1200 screen with its top at 971: the dialogs,
// placed level with its top, come up inside the screen, just as far as they must, and their
// buttons can be clicked.
TEST_F(ProgramTest, ImmovableDialogsStayOnTheScreenBelowALowMainWindow) {
  e2e::StartWithBands();
  tw::app::CDC1& main = tw::app::Cdc1();
  const QRect area = AvailableArea();
  const QRect low = DragMainWindowDownTo(area.bottom() - 150);
  // Both dialogs (262 and 419 pixels tall with their frames) would reach below the area there.
  ASSERT_GT(low.top() + 262, area.bottom() + 1) << "the main window did not go down";
  ASSERT_TRUE(e2e::WaitFor([&] { return Pixels(main.left(), main.top()) == low.topLeft(); }))
      << "the main window's Top did not follow it";
  for (const Dialog& d : Dialogs()) {
    OpenCheckAndCancel(d, "immovable-low", [&](const QRect& frame) {
      EXPECT_TRUE(area.contains(frame))
          << testing::PrintToString(frame) << " outside " << testing::PrintToString(area);
      // Only moved up, and only as far as it must.
      EXPECT_EQ(frame.left(), Pixels(d.left, 0).x());
      EXPECT_EQ(frame.bottom(), area.bottom());
      EXPECT_EQ(d.form.left(), d.left);
      EXPECT_EQ(d.form.top(), frame.top() * 15.0);
    });
  }
}

}  // namespace

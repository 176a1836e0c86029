// The dialogs that stay where the program places them: neither a drag on the title bar nor an
// Alt+drag moves them, and the window manager offers no move for them. The text form beside the
// main window, which the user may move, shows that both drags move a window that allows it.
// Where the windows lie is read from the X server once it has them settled.
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>

#include "DecorE2e.h"
#include "XInput.h"
#include "decor/CDC5.h"
#include "decor/CDC7.h"
#include "decor/CDC8.h"
#include "text/CDC2.h"
#include "text/CDC9.h"

namespace {

using e2e::ProgramTest;

constexpr long kHasFunctions = 1, kFuncMove = 4;
const QPoint kDragBy(90, 70);

// Where the window's own area begins on the screen, as the X server has it.
QPoint ClientOrigin(QWidget* window) {
  int x = 0, y = 0;
  EXPECT_TRUE(e2e::x::ScreenOrigin(window->winId(), &x, &y));
  return {x, y};
}

// A drag with the left button from `from` (screen pixels) by `by`, with Alt held or not.
void DragOnScreen(QPoint from, QPoint by, bool alt) {
  if (alt) e2e::x::KeyByName("Alt_L", true);
  e2e::MoveTo(from);
  e2e::Press();
  for (int i = 1; i <= 8; ++i) e2e::MoveTo(from + by * i / 8);
  e2e::Release();
  if (alt) e2e::x::KeyByName("Alt_L", false);
  e2e::x::Sync();
}

// Where the X server has the window's frame once it has stopped moving after a drag; a window
// that may be moved is first waited for until it reaches `expected`.
QPoint FrameAfterDrag(QWidget* window, std::optional<QPoint> expected) {
  if (expected) {
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::FrameOnScreen(window).topLeft() == *expected; }, 4000))
        << "the window did not reach " << testing::PrintToString(*expected);
  }
  return e2e::SettledFrame(window).topLeft();
}

// Where a drag on the title bar and an Alt+drag from inside the window leave its frame, each
// drag by kDragBy.
struct Drags {
  QPoint before, afterTitleBar, afterAlt;
};
Drags DragTitleBarThenWithAlt(QWidget* window, bool moveable) {
  Drags d;
  const QRect frame = e2e::SettledFrame(window);
  d.before = frame.topLeft();
  const QPoint origin = ClientOrigin(window);
  EXPECT_GT(origin.y(), frame.top()) << "no title bar";
  DragOnScreen({frame.center().x(), (frame.top() + origin.y()) / 2}, kDragBy, false);
  d.afterTitleBar = FrameAfterDrag(window, moveable ? std::optional(d.before + kDragBy) : std::nullopt);
  DragOnScreen(ClientOrigin(window) + QPoint(3, 3), kDragBy, true);
  d.afterAlt = FrameAfterDrag(window, moveable ? std::optional(d.before + kDragBy * 2) : std::nullopt);
  return d;
}

bool Has(const std::vector<std::string>& atoms, const char* atom) {
  return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

void ExpectImmovable(tw::forms::Form& dialog) {
  QWidget* window = dialog.window();
  const double left = dialog.left(), top = dialog.top();
  const auto allowed = e2e::x::AtomListProperty(window->winId(), "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_FALSE(allowed.empty());
  EXPECT_FALSE(Has(allowed, "_NET_WM_ACTION_MOVE"));
  const auto hints = e2e::x::CardinalProperty(window->winId(), "_MOTIF_WM_HINTS");
  ASSERT_GE(hints.size(), 2u);
  EXPECT_TRUE(hints[0] & kHasFunctions);
  EXPECT_FALSE(hints[1] & kFuncMove);
  const Drags d = DragTitleBarThenWithAlt(window, false);
  EXPECT_EQ(d.afterTitleBar, d.before);
  EXPECT_EQ(d.afterAlt, d.before);
  EXPECT_EQ(dialog.left(), left);
  EXPECT_EQ(dialog.top(), top);
}

TEST_F(ProgramTest, DialogsPlacedByTheProgramCannotBeMoved) {
  e2e::StartWithBands();
  e2e::SavePicture("\\贴图图片文件", "s.bmp", e2e::Bands(40, 30));
  struct Dialog {
    const char* name;
    tw::forms::Form& form;
    const char* top;
    const char* item;
    std::function<void()> cancel;
  };
  auto& cdc5 = tw::decor::Cdc5();
  auto& cdc7 = tw::decor::Cdc7();
  auto& cdc8 = tw::decor::Cdc8();
  auto& cdc9 = tw::text::Cdc9();
  const Dialog dialogs[] = {
      {"the multi-page dialog", cdc5, "特效", "插入圆形", [&] { e2e::ClickButton(cdc5.Command2); }},
      {"the border dialog", cdc7, "边框", "插入边框", [&] { e2e::ClickButton(cdc7.Command2); }},
      {"the paste dialog", cdc8, "图像", "粘贴图片", [&] { e2e::ClickButton(cdc8.Command2); }},
      {"the write-text dialog", cdc9, "文本", "多行文本", [&] { e2e::ClickButton(cdc9.Command2); }},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    bool drove = false;
    e2e::DriveWhenShown(dialog.form, [&] {
      drove = true;
      ExpectImmovable(dialog.form);
      EXPECT_TRUE(dialog.form.visible());
      dialog.cancel();
    });
    e2e::ClickMenu(QString::fromUtf8(dialog.top), QString::fromUtf8(dialog.item));
    EXPECT_TRUE(drove);
    EXPECT_FALSE(dialog.form.visible());
  }

  // The text form may be moved: both drags move it.
  tw::text::CDC2& text = e2e::OpenTextFormBeside();
  const Drags d = DragTitleBarThenWithAlt(text.window(), true);
  EXPECT_EQ(d.afterTitleBar, d.before + kDragBy);
  EXPECT_EQ(d.afterAlt, d.before + kDragBy * 2);
}

}  // namespace

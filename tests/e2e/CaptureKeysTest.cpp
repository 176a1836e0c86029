// The screen capture as a user meets it: it opens over the whole screen with the keyboard, and
// Escape ends it whether or not the picture was clicked first.
#include "E2e.h"

#include <QWidget>

#include "app/CDC1.h"
#include "capture/CaptureForm.h"

namespace {

using e2e::ProgramTest;

TEST_F(ProgramTest, EscapeEndsTheCaptureBeforeAndAfterAClickOnThePicture) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::capture::CaptureForm& capture = tw::capture::Capture();
  ASSERT_TRUE(e2e::WaitShown(main.window()));

  for (const bool clickFirst : {true, false}) {
    SCOPED_TRACE(clickFirst ? "after a click" : "before a click");
    ASSERT_TRUE(e2e::ChooseMenu(main.window(), {QStringLiteral("编辑"), QStringLiteral("剪裁")}));
    ASSERT_TRUE(capture.visible());
    ASSERT_TRUE(e2e::WaitShown(capture.window()));
    // A new window takes the keyboard: the user need not click it first.
    EXPECT_TRUE(e2e::WaitFor([&] { return capture.window() && capture.window()->isActiveWindow(); }));
    if (clickFirst) e2e::Click(capture.window(), capture.window()->rect().center());
    e2e::Key("Escape");
    EXPECT_TRUE(e2e::WaitFor([&] { return !capture.isLoaded(); }));
    // The main window is in front again and still answers.
    EXPECT_TRUE(e2e::WaitFor([&] { return main.window()->isActiveWindow(); }));
  }
}

}  // namespace

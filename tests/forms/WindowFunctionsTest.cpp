// Forms the user may not move: the window-manager functions their windows hold (every function
// the form's title bar and border offer, never move) and the hints written over Qt's.
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/MotifHints.h"
#include "platform/forms/X11WindowFunctions.h"

using namespace tw::forms;

namespace {

class Dialog : public Form {
 public:
  Dialog() : Form("Dialog") {}
  bool designedMoveable = true;

 protected:
  void Design() override { setMoveable(designedMoveable); }
};

constexpr uint32_t kClose = kMotifFuncClose, kMin = kMotifFuncMinimise, kMax = kMotifFuncMaximise,
                   kResize = kMotifFuncResize;

}  // namespace

TEST(WindowFunctions, AFormThatCannotBeMovedHoldsEveryFunctionButMove) {
  struct Case {
    int border;
    bool controlBox, minButton, maxButton;
    uint32_t functions;
  };
  const Case cases[] = {
      {kBorderSizable, true, true, true, kClose | kMin | kMax | kResize},
      {kBorderSizable, true, false, true, kClose | kMax | kResize},
      {kBorderSizable, false, true, true, kResize},
      {kBorderFixedSingle, true, false, false, kClose},
      {kBorderFixedDialog, true, true, true, kClose},
      {kBorderSizableToolWindow, true, true, true, kClose | kResize},
      // The decoration and write-text dialogs: a fixed tool window without a control box.
      {kBorderFixedToolWindow, false, false, false, 0},
      {kBorderNone, true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << " control box " << c.controlBox
                                    << " min " << c.minButton << " max " << c.maxButton);
    Dialog f;
    f.designedMoveable = false;
    f.setBorderStyle(c.border);
    f.setControlBox(c.controlBox);
    f.setMinButton(c.minButton);
    f.setMaxButton(c.maxButton);
    EXPECT_FALSE(f.moveable());
    EXPECT_EQ(HeldWindowFunctions(f.window()), c.functions);
    f.Show();
    EXPECT_EQ(HeldWindowFunctions(f.window()), c.functions);
    f.Hide();
  }
}

// Moveable is True unless the design says otherwise, returns to the design at every load, and
// a change at run time takes or ends the hold on the window.
TEST(WindowFunctions, MoveableFollowsTheDesignAndTheProgram) {
  Dialog movable;
  EXPECT_TRUE(movable.moveable());
  EXPECT_EQ(HeldWindowFunctions(movable.window()), std::nullopt);

  Dialog fixed;
  fixed.designedMoveable = false;
  fixed.setBorderStyle(kBorderFixedDialog);
  EXPECT_EQ(HeldWindowFunctions(fixed.window()), kClose);
  fixed.setMoveable(true);
  EXPECT_EQ(HeldWindowFunctions(fixed.window()), std::nullopt);
  fixed.setMoveable(false);
  EXPECT_EQ(HeldWindowFunctions(fixed.window()), kClose);
  ASSERT_TRUE(fixed.Unload());
  fixed.designedMoveable = true;
  EXPECT_TRUE(fixed.moveable());  // loads again from the design
  EXPECT_EQ(HeldWindowFunctions(fixed.window()), std::nullopt);
}

// The hints written over Qt's: the functions replaced and marked as counting, Qt's decorations
// (and whether they count) kept.
TEST(WindowFunctions, TheFunctionsReplaceQtsAndTheDecorationsStay) {
  struct Case {
    const char* name;
    std::vector<uint32_t> written;
    uint32_t functions;
    MotifHints expected;
  };
  constexpr uint32_t kF = kMotifHasFunctions, kD = kMotifHasDecorations;
  constexpr uint32_t kMove = kMotifFuncMove;
  const Case cases[] = {
      {"a title bar without boxes", {kF, kMove | kResize, 0, 0, 0}, 0, {kF, 0, 0, 0, 0}},
      {"a sizable window with boxes",
       {kF | kD, kMin | kMax | kClose | kMove | kResize, 0x7E, 0, 0},
       kClose | kMin | kMax | kResize,
       {kF | kD, kClose | kMin | kMax | kResize, 0x7E, 0, 0}},
      {"a window without a frame", {kD, kMotifFuncAll, 0, 0, 0}, 0, {kF | kD, 0, 0, 0, 0}},
      {"no hints written", {}, kClose, {kF, kClose, 0, 0, 0}},
      {"hints cut short", {kD, 0}, 0, {kF | kD, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithFunctions(c.written, c.functions), c.expected);
  }
}

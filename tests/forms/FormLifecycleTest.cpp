// Forms: loading on first use, unload and reload, modal and modeless showing, Activate,
// QueryUnload, geometry in twips.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ScrollBar.h"
#include "platform/services/MessageBox.h"
#include "WaitUntil.h"

using namespace tw::forms;

namespace {

class Probe : public Form {
 public:
  Probe() : Form("Probe") {}
  Label Label1{this, "Label1"};
  CommandButton Command1{this, "Command1"};
  int loads = 0, activates = 0, resizes = 0, unloads = 0, keyDowns = 0;
  int refuseQuery = 0;
  int lastMode = -1;
  int moduleState = 0;  // lives on across unloads
  std::function<void()> onActivate;

  void Form_Load() override { ++loads; }
  void Form_Activate() override {
    ++activates;
    if (onActivate) onActivate();
  }
  void Form_Resize() override { ++resizes; }
  void Form_KeyDown(int&, int) override { ++keyDowns; }
  void Form_QueryUnload(int& cancel, int mode) override {
    lastMode = mode;
    cancel = refuseQuery;
  }
  void Form_Unload(int&) override { ++unloads; }

 protected:
  void Design() override {
    setCaption("probe");
    setScaleMode(kScalePixels);
    Move(0, 0, 6000, 4500);
    Label1.setCaption("design");
    Label1.Move(10, 20, 50, 15);
    Command1.onClick = [this] { Hide(); };
  }
};

using twtest::WaitUntil;

}  // namespace

TEST(FormLifecycle, LoadsOnFirstUseOfAControlAndRunsLoadOnce) {
  Probe f;
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(f.Label1.caption(), "design");  // first use loads the form
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(f.visible());
  f.Label1.setCaption("x");
  f.Show();
  f.Hide();
  f.Show();
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(f.Label1.caption(), "x");
}

TEST(FormLifecycle, UnloadResetsControlsButKeepsTheObject) {
  Probe f;
  f.Load();
  f.Label1.setCaption("changed");
  f.moduleState = 7;
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(f.unloads, 1);
  EXPECT_EQ(f.lastMode, kFromCode);
  EXPECT_EQ(f.Label1.caption(), "design");  // reloaded from the design
  EXPECT_EQ(f.loads, 2);
  EXPECT_EQ(f.moduleState, 7);
}

TEST(FormLifecycle, QueryUnloadCanRefuseAndTheCloseBoxPassesItsMode) {
  Probe f;
  f.Show();
  f.refuseQuery = 1;
  f.userClose();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.lastMode, kFromControlMenu);
  EXPECT_EQ(f.unloads, 0);
  f.refuseQuery = 0;
  f.userClose();
  EXPECT_FALSE(f.isLoaded());
}

TEST(FormLifecycle, ActivateOnEachShowingThatActivatesAndResizeOnFirstShowing) {
  Probe a, b;
  a.Show();
  EXPECT_EQ(a.activates, 1);
  EXPECT_EQ(a.resizes, 1);
  a.Show();  // already active: only brought forward
  EXPECT_EQ(a.activates, 1);
  b.Show(kModeless, &a);
  EXPECT_EQ(b.owner(), &a);
  EXPECT_EQ(Form::activeForm(), &b);
  a.Show();
  EXPECT_EQ(a.activates, 2);
  EXPECT_EQ(a.resizes, 1);
  a.Hide();
  b.Hide();
}

TEST(FormLifecycle, ModalShowWaitsUntilHiddenThenReactivatesTheCaller) {
  Probe owner, dialog;
  owner.Show();
  ASSERT_EQ(owner.activates, 1);
  bool returned = false;
  dialog.onActivate = [&] {
    // The dialog's own button hides it once the loop runs.
    QTimer::singleShot(0, [&] { dialog.Command1.userClick(); });
  };
  dialog.Show(kModal);
  returned = true;
  EXPECT_TRUE(returned);
  EXPECT_FALSE(dialog.visible());
  EXPECT_TRUE(dialog.isLoaded());
  EXPECT_EQ(dialog.activates, 1);
  EXPECT_EQ(owner.activates, 2);  // raised when the modal form closed
  EXPECT_EQ(Form::activeForm(), &owner);
}

// A message box raised as a modal form shows (from its Activate) belongs to that form, though
// the window system still has the caller's window active; once the form is gone, the next box
// belongs to the caller again.
TEST(FormLifecycle, AMessageBoxBelongsToTheFormJustActivated) {
  Probe owner, dialog;
  owner.Show();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == owner.window(); }));
  QWidget* boxOwner = nullptr;
  QWidget* activeThen = nullptr;
  auto answerNextBox = [&] {
    boxOwner = nullptr;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      timer->stop();
      timer->deleteLater();
      boxOwner = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    timer->start();
  };
  dialog.onActivate = [&] {
    activeThen = QApplication::activeWindow();
    answerNextBox();
    tw::services::MsgBox(QStringLiteral("Invalid picture..."), tw::services::vbCritical);
    QTimer::singleShot(0, [&] { dialog.Command1.userClick(); });
  };
  dialog.Show(kModal);
  EXPECT_EQ(activeThen, owner.window()) << "the window system has not activated the dialog yet";
  EXPECT_EQ(boxOwner, dialog.window());
  answerNextBox();
  tw::services::MsgBox(QStringLiteral("x"));
  EXPECT_EQ(boxOwner, owner.window());
  owner.Hide();
}

// What the window itself is, not what the form says of it: application-modal only while
// shown modally, and kept in front of the form that was active then.
TEST(FormLifecycle, TheWindowIsModalOnlyWhileShownModally) {
  Probe owner, dialog;
  owner.Show();
  Qt::WindowModality during = Qt::NonModal;
  QWidget* modalWidget = nullptr;
  QWidget* keptBy = nullptr;
  dialog.onActivate = [&] {
    QTimer::singleShot(0, [&] {
      during = dialog.window()->windowModality();
      modalWidget = QApplication::activeModalWidget();
      keptBy = dialog.window()->parentWidget();
      dialog.Command1.userClick();
    });
  };
  dialog.Show(kModal);
  EXPECT_EQ(during, Qt::ApplicationModal);
  EXPECT_EQ(modalWidget, dialog.window());
  EXPECT_EQ(keptBy, owner.window());
  EXPECT_EQ(dialog.window()->windowModality(), Qt::NonModal);
  EXPECT_FALSE(dialog.window()->isVisible());

  dialog.onActivate = nullptr;
  dialog.Show();
  EXPECT_TRUE(dialog.window()->isVisible());
  EXPECT_EQ(dialog.window()->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  dialog.Hide();

  // A form shown with an owner is a dialog window of the owner's window.
  Probe tool;
  tool.Show(kModeless, &owner);
  EXPECT_TRUE(tool.window()->isWindow());
  EXPECT_EQ(tool.window()->parentWidget(), owner.window());
  EXPECT_EQ(tool.window()->windowType(), Qt::Dialog);
  EXPECT_EQ(tool.window()->windowModality(), Qt::NonModal);
  tool.Hide();
  owner.Hide();
}

// The title bar offers the boxes the form has; only a sizable border lets the user resize.
TEST(FormLifecycle, TheWindowOffersTheBoxesAndSizingOfItsBorder) {
  struct Case {
    int border;
    bool controlBox, minButton, maxButton;
    bool close, minimise, maximise, sizable;
  };
  const Case cases[] = {
      {kBorderSizable, true, true, true, true, true, true, true},
      {kBorderSizable, true, false, true, true, false, true, true},
      {kBorderFixedSingle, true, false, false, true, false, false, false},
      {kBorderFixedDialog, true, true, true, true, false, false, false},
      {kBorderFixedToolWindow, true, true, true, true, false, false, false},
      {kBorderFixedSingle, false, true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << " control box " << c.controlBox
                                    << " min " << c.minButton << " max " << c.maxButton);
    Probe f;
    f.setBorderStyle(c.border);
    f.setControlBox(c.controlBox);
    f.setMinButton(c.minButton);
    f.setMaxButton(c.maxButton);
    const Qt::WindowFlags flags = f.window()->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise);
    EXPECT_EQ(f.window()->minimumSize() != f.window()->maximumSize(), c.sizable);
  }
}

TEST(FormLifecycle, ModalShowEndsWhenTheFormUnloads) {
  Probe dialog;
  dialog.onActivate = [&] { QTimer::singleShot(0, [&] { dialog.userClose(); }); };
  dialog.Show(kModal);
  EXPECT_FALSE(dialog.isLoaded());
}

TEST(FormLifecycle, ModalShowOfAFormShownModelessIsError400) {
  Probe f;
  f.Show();
  try {
    f.Show(kModal);
    FAIL() << "no error";
  } catch (const tw::VbError& e) {
    EXPECT_EQ(e.number(), 400);
  }
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.activates, 1);
}

TEST(FormLifecycle, GeometryInTwipsKeepsFractionsAndClientIsInPixels) {
  Probe f;
  f.Load();
  f.Move(150.5, 300, 23745, 12780);
  EXPECT_DOUBLE_EQ(f.left(), 150.5);
  EXPECT_DOUBLE_EQ(f.width(), 23745);
  const NonClient nc = NonClientOf(kBorderSizable);
  EXPECT_DOUBLE_EQ(f.scaleWidth(), 23745 / 15.0 - 2 * nc.frame);
  EXPECT_DOUBLE_EQ(f.scaleHeight(), 12780 / 15.0 - 2 * nc.frame - nc.caption);
  f.setScaleMode(kScaleTwips);
  EXPECT_DOUBLE_EQ(f.scaleWidth(), (23745 / 15.0 - 2 * nc.frame) * 15);
  f.setWindowState(kMinimized);
  EXPECT_EQ(f.scaleWidth(), 0);
  EXPECT_EQ(f.scaleHeight(), 0);
}

TEST(FormLifecycle, ResizeIsRaisedWhenTheSizeChanges) {
  Probe f;
  f.Show();
  const int before = f.resizes;
  f.setWidth(9000);
  EXPECT_EQ(f.resizes, before + 1);
  f.setLeft(30);  // a move is not a resize
  EXPECT_EQ(f.resizes, before + 1);
  f.Hide();
}

TEST(FormLifecycle, DoEventsYieldsAndCountsShownForms) {
  Probe f;
  f.Show();
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  DoEvents();
  EXPECT_TRUE(ran);
  f.Hide();
}

// The program's end closes every window without events; a later use (a test starting the main
// window again in the same process) loads the forms afresh, as on first use.
TEST(FormLifecycle, CloseAllWithoutEventsLeavesFormsLoadingOnFirstUse) {
  Probe main, other, dialog;
  main.Show();
  other.Load();
  other.Label1.setCaption("run time");
  dialog.onActivate = [&] { QTimer::singleShot(0, [] { Form::CloseAllWithoutEvents(); }); };
  dialog.Show(kModal);  // the close ends the modal loop
  for (Probe* f : {&main, &other, &dialog}) {
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(f->visible());
    EXPECT_EQ(f->unloads, 0);  // no unload handling ran
    EXPECT_EQ(f->lastMode, -1);
  }
  EXPECT_EQ(Form::activeForm(), nullptr);
  EXPECT_EQ(other.Label1.caption(), "design");  // first use: loaded from the design again
  EXPECT_TRUE(other.isLoaded());
  EXPECT_EQ(other.loads, 2);
  main.Show();
  EXPECT_EQ(main.loads, 2);
  EXPECT_EQ(main.activates, 2);
  EXPECT_EQ(Form::activeForm(), &main);
  dialog.setCaption("again");
  EXPECT_EQ(dialog.loads, 2);
  Form::CloseAllWithoutEvents();
  EXPECT_EQ(main.Label1.caption(), "design");
  EXPECT_EQ(main.loads, 3);
  main.Unload();
}

// Design-time properties raise no events, at the first load and at every later one (where the
// handlers of the earlier load are still wired while the design is applied).
TEST(FormLifecycle, DesignRaisesNoEventsAtAnyLoad) {
  struct Slider : Form {
    Slider() : Form("Slider") {}
    HScrollBar HScroll1{this, "HScroll1"};
    int changes = 0;
    void Design() override {
      HScroll1.setMin(8);  // pulls the value up to 8: a change, were it not the design
      HScroll1.onChange = [this] { ++changes; };
      HScroll1.setMax(500);
      HScroll1.setValue(10);
    }
  } f;
  f.Load();
  EXPECT_EQ(f.changes, 0);
  f.HScroll1.setValue(20);  // at run time a change is raised
  EXPECT_EQ(f.changes, 1);
  ASSERT_TRUE(f.Unload());
  EXPECT_EQ(f.HScroll1.value(), 10);  // reloaded
  Form::CloseAllWithoutEvents();
  EXPECT_EQ(f.HScroll1.value(), 10);
  EXPECT_EQ(f.changes, 1);
  f.Unload();
}

// The title bar has the buttons the form asks for, and no others.
TEST(FormLifecycle, WindowButtonsFollowControlBoxMinAndMax) {
  Probe f;
  f.Show();
  Qt::WindowFlags flags = f.window()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  f.setControlBox(false);
  f.setMinButton(false);
  f.setMaxButton(false);
  flags = f.window()->windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  f.Unload();
}

// A focused command button is chosen by Return and Enter as by the space bar, and the key goes
// no further.
TEST(FormLifecycle, ReturnChoosesTheFocusedCommandButton) {
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    Probe f;
    f.Show();
    f.Command1.onClick = [&f] { f.Hide(); };
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Command1.widget(), &press);
    EXPECT_FALSE(f.visible()) << key;
    EXPECT_EQ(f.keyDowns, 0);
    f.Unload();
  }
}

// What was drawn on a form with AutoRedraw is there again after the form was minimised and
// restored, by the program or by the window system (its inner size is 0 meanwhile).
TEST(FormLifecycle, DrawingOutlivesMinimising) {
  for (bool byWindow : {false, true}) {
    SCOPED_TRACE(byWindow ? "the window system" : "the program");
    Probe f;
    f.setMinButton(true);
    f.Show();
    f.setScaleMode(kScalePixels);
    f.setAutoRedraw(true);
    f.setBackColor(0xFFFFFF);
    f.Line(5, 5, 40, 30, 0x0000FF, LineBox::BoxFill);
    ASSERT_EQ(f.image().pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
    if (byWindow) {
      f.window()->setWindowState(Qt::WindowMinimized);
      QCoreApplication::processEvents();
    } else {
      f.setWindowState(kMinimized);
    }
    EXPECT_EQ(f.scaleWidth(), 0);
    if (byWindow) {
      f.window()->setWindowState(Qt::WindowNoState);
      QCoreApplication::processEvents();
    } else {
      f.setWindowState(kNormal);
    }
    const QImage after = f.image();
    ASSERT_GT(after.width(), 40);
    EXPECT_EQ(after.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(after.pixel(60, 60) & 0xFFFFFF, 0xFFFFFFu);
    f.Unload();
  }
}

// The window system may minimise a window whose form has no minimise button (some window
// managers show the button all the same): the window comes straight back. A form with the
// button stays minimised.
TEST(FormLifecycle, OnlyAFormWithAMinimiseButtonStaysMinimised) {
  for (bool minButton : {false, true}) {
    Probe f;
    f.Show();
    f.setMinButton(minButton);
    f.window()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window()->isMinimized(), minButton);
    f.Unload();
  }
}

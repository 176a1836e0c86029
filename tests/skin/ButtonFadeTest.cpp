// Skinned push buttons under synthetic input: the blends each event brings, as (state,
// opacity) pairs, and what the button shows afterwards.
#include <QPushButton>
#include <array>

#include "SkinFixture.h"
#include "SkinTestUtil.h"
#include "platform/forms/Forms.h"
#include "platform/raster/Blit.h"
#include "skin/ButtonPictures.h"

namespace {

using namespace skintest;
using Blends = std::vector<std::pair<int, int>>;

// A 100 x 30 button skinned on its own, without the focus (focus changes start fades of
// their own).
class ButtonFade : public SkinTest {
 protected:
  // The top window is shown first, and SkinWindow must report 1 for the button or every test in
  // this fixture stops here.
  void SetUp() override {
    top.resize(200, 100);
    button = new QPushButton(QStringLiteral("OK"), &top);
    button->setGeometry(20, 20, 100, 30);
    button->setFocusPolicy(Qt::NoFocus);
    top.show();
    ASSERT_EQ(tw::skin::SkinWindow(button), 1);
  }
  // The record the skin layer keeps for this button. picture(state) indexes its state pictures as
  // the tests below use them: 0 normal, 1 hot, 2 pressed, 3 disabled.
  const tw::skin::SkinnedWindow& record() { return *Layer().find(button); }
  const QImage& picture(int state) { return record().pictures[std::size_t(state)]->image(); }
  const QImage& shown() { return record().shown->image(); }
  // What the button shows after blending `picture(state)` at `alpha` onto `from`.
  QImage blended(const QImage& from, int state, int alpha) {
    // Both images are copied so that predicting a blend never alters the record's live pictures.
    QImage out = from.copy();
    QImage pic = picture(state).copy();
    tw::raster::Dc dst(&out), src(&pic);
    // The whole picture goes over the whole copy at one constant opacity: the single step expected
    // when the mouse leaves mid-fade.
    tw::raster::AlphaBlend(dst, 0, 0, out.width(), out.height(), src, 0, 0, pic.width(), pic.height(),
                           tw::raster::MakeBlendFunction(alpha));
    return out;
  }

  void TearDown() override {
    delete button;
    SkinTest::TearDown();
  }

  QWidget top;
  QPushButton* button = nullptr;
};

TEST_F(ButtonFade, AttachedItShowsTheNormalPictureAtFullStrength) {
  // Attaching shows the normal picture fully, with its opacity at 255.
  EXPECT_EQ(Prop(button, "OLDSTATE"), 0);
  EXPECT_EQ(Prop(button, "ALPHALEVEL"), 255);
  EXPECT_TRUE(SamePixels(shown(), picture(0)));
  const QImage onScreen = button->grab().toImage();
  EXPECT_TRUE(SamePixels(onScreen, picture(0), true));
}

TEST_F(ButtonFade, HoverFadesTheHotPictureInFromZeroToExactly255) {
  HoverAt(button, QPoint(10, 10));
  EXPECT_EQ(Prop(button, "MOUSEFLAG"), 1);
  EXPECT_NE(Prop(button, "TIMERID"), 0);
  const Blends blends = RunFade(button);
  // The 86 pairs fit opacities 0, 3, …, 255 in steps of 3, ending exactly on 255.
  EXPECT_EQ(blends, Fade(1, 0));
  EXPECT_EQ(blends.size(), 86u);
  // Once the fade ends, ALPHALEVEL returns to 0 and TIMERID to 0 as the timer stops, while the hot
  // picture stays shown.
  EXPECT_EQ(Prop(button, "ALPHALEVEL"), 0);
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  EXPECT_TRUE(SamePixels(shown(), picture(1)));
  // The button's own repaints only show what the blends left.
  button->repaint();
  const QImage onScreen = button->grab().toImage();
  EXPECT_TRUE(SamePixels(onScreen, picture(1), true));
}

TEST_F(ButtonFade, LeavingMidFadeBlendsHotOnceAt140ThenTheSameTimerFadesNormalIn) {
  HoverAt(button, QPoint(10, 10));
  // The timer id taken on entry, to check later that leaving reuses it.
  const int timer = Prop(button, "TIMERID");
  Blends blends;
  // Each round records (state, opacity) before a tick, so the ten pairs must equal the first ten
  // of the full hover fade.
  for (int i = 0; i < 10; ++i) {
    blends.emplace_back(Prop(button, "OLDSTATE"), Prop(button, "ALPHALEVEL"));
    Tick(button);
  }
  const Blends enter = Fade(1, 0);
  EXPECT_EQ(blends, Blends(enter.begin(), enter.begin() + 10));
  const QImage before = shown().copy();
  LeaveWidget(button);
  // Leaving applies one blend of the hot picture at 140 over whatever the ten steps left, before
  // the fade turns to the normal picture.
  EXPECT_TRUE(SamePixels(shown(), blended(before, 1, 140)));
  EXPECT_EQ(Prop(button, "TIMERID"), timer) << "the running fade is redirected, not restarted";
  EXPECT_EQ(Prop(button, "MOUSEFLAG"), 0);
  // The redirected fade then runs the normal picture from opacity 0 through to its end.
  EXPECT_EQ(RunFade(button), Fade(0, 0));
  EXPECT_TRUE(SamePixels(shown(), picture(0)));
}

TEST_F(ButtonFade, PressShowsPressedAtOnceAndReleaseFadesNormalInFrom60) {
  HoverAt(button, QPoint(10, 10));
  // Two ticks leave the hover fade partway, so the press is seen to cancel a running fade.
  Tick(button);
  Tick(button);
  MouseAt(button, QEvent::MouseButtonPress, QPoint(10, 10));
  // The press stops the timer and shows the pressed picture outright, with ALPHALEVEL at 0.
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  EXPECT_EQ(Prop(button, "OLDSTATE"), 2);
  EXPECT_EQ(Prop(button, "ALPHALEVEL"), 0);
  EXPECT_TRUE(SamePixels(shown(), picture(2)));

  MouseAt(button, QEvent::MouseButtonRelease, QPoint(10, 10));
  EXPECT_EQ(Prop(button, "MOUSEFLAG"), 0) << "the next move counts as an entry again";
  const Blends release = RunFade(button);
  // The release fade starts at 60, so its 66 pairs fit 60, 63, …, 255.
  EXPECT_EQ(release, Fade(0, 60));
  EXPECT_EQ(release.size(), 66u);
  EXPECT_TRUE(SamePixels(shown(), picture(0)));
}

TEST_F(ButtonFade, ClickReachesTheButtonBeforeTheReleaseFade) {
  std::vector<std::array<int, 3>> atClick;
  // The handler snapshots state, opacity and timer at the moment the clicked signal fires.
  QObject::connect(button, &QPushButton::clicked, [&] {
    atClick.push_back({Prop(button, "OLDSTATE"), Prop(button, "ALPHALEVEL"), Prop(button, "TIMERID")});
  });
  Click(button, QPoint(10, 10));
  ASSERT_EQ(atClick.size(), 1u);
  EXPECT_EQ(atClick[0], (std::array<int, 3>{2, 0, 0})) << "still pressed, no fade yet";
  EXPECT_EQ(Prop(button, "OLDSTATE"), 0);
  // After Click returns, the release has switched the look to normal fading in from 60, with a
  // timer running.
  EXPECT_EQ(Prop(button, "ALPHALEVEL"), 60);
  EXPECT_NE(Prop(button, "TIMERID"), 0);
}

TEST_F(ButtonFade, SpacePressesRepeatsWhileHeldAndItsReleaseFadesFromZero) {
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  HoverAt(button, QPoint(10, 10));
  Tick(button);
  // Space acts like a mouse press: the pressed picture shows at once and the running hover fade
  // stops.
  KeyOn(button, QEvent::KeyPress, Qt::Key_Space);
  EXPECT_EQ(Prop(button, "OLDSTATE"), 2);
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  EXPECT_TRUE(SamePixels(shown(), picture(2)));
  // The repeats of the held key: a release that is no key-up, and another press.
  KeyOn(button, QEvent::KeyRelease, Qt::Key_Space, true);
  EXPECT_EQ(Prop(button, "OLDSTATE"), 2);
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  KeyOn(button, QEvent::KeyPress, Qt::Key_Space, true);
  EXPECT_EQ(Prop(button, "OLDSTATE"), 2);
  // Neither auto-repeat event clicks; only the real key-up does.
  EXPECT_EQ(clicks, 0);
  KeyOn(button, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  // Unlike a mouse release, the key release fades in from 0, not 60.
  EXPECT_EQ(RunFade(button), Fade(0, 0));
  EXPECT_TRUE(SamePixels(shown(), picture(0)));
  // Another key does nothing to the look.
  KeyOn(button, QEvent::KeyPress, Qt::Key_A);
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  EXPECT_TRUE(SamePixels(shown(), picture(0)));
}

TEST_F(ButtonFade, BeingExposedDuringAFadeEndsItAtFullStrength) {
  HoverAt(button, QPoint(10, 10));
  for (int i = 0; i < 5; ++i) Tick(button);
  // Hiding and showing again exposes the button, which ends the fade: timer gone, opacity 255, the
  // hot picture in full.
  button->hide();
  button->show();
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  EXPECT_EQ(Prop(button, "ALPHALEVEL"), 255);
  EXPECT_TRUE(SamePixels(shown(), picture(1)));
}

TEST_F(ButtonFade, ADisabledButtonShowsTheDisabledPictureWhateverItsState) {
  button->setEnabled(false);
  // Disabling switches OLDSTATE to 3 at once.
  EXPECT_EQ(Prop(button, "OLDSTATE"), 3);
  HoverAt(button, QPoint(10, 10));
  // Hovering still starts a fade on the disabled button; it runs to its end and leaves the
  // disabled picture shown.
  const Blends blends = RunFade(button);
  ASSERT_FALSE(blends.empty());
  EXPECT_EQ(blends.front(), std::make_pair(1, 0)) << "the hover sets the state";
  EXPECT_EQ(blends.back(), std::make_pair(3, 255)) << "every blend puts the disabled state back";
  EXPECT_TRUE(SamePixels(shown(), picture(3)));
  // Enabled after the fade has ended (its opacity back at 0): the normal picture at once.
  ASSERT_EQ(Prop(button, "ALPHALEVEL"), 0);
  button->setEnabled(true);
  EXPECT_EQ(Prop(button, "OLDSTATE"), 0);
  EXPECT_TRUE(SamePixels(shown(), picture(0)));
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  // Disabled in the middle of a fade: the fade stops on the disabled picture.
  HoverAt(button, QPoint(10, 10));
  for (int i = 0; i < 5; ++i) Tick(button);
  // Disabling five ticks into a fade stops the timer and shows the disabled picture without
  // waiting.
  button->setEnabled(false);
  EXPECT_EQ(Prop(button, "TIMERID"), 0);
  EXPECT_TRUE(SamePixels(shown(), picture(3)));
}

TEST_F(ButtonFade, TheFocusDrawsTheFocusRectangleInEveryPictureAndFadesIn) {
  button->setFocusPolicy(Qt::StrongFocus);
  // The window is made active so that setFocus takes effect; the assert checks that it did.
  QApplication::setActiveWindow(&top);
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  // Gaining focus starts a fade from opacity 0 with a live timer.
  EXPECT_EQ(Prop(button, "ALPHALEVEL"), 0);
  EXPECT_NE(Prop(button, "TIMERID"), 0);
  tw::skin::MemoryDc plain(100, 30);
  // A look with the same caption and font but focus false renders each state without the focus
  // rectangle, for comparison.
  tw::skin::ButtonLook look{QStringLiteral("OK"), tw::raster::FromQFont(button->font()), false};
  for (int s = 0; s < 4; ++s) {
    tw::skin::RenderButtonState(plain, *Layer().images(), s, look);
    // Pixel (2, 2) lies on the dotted rectangle two pixels in, with x + y even. So in every state
    // picture it is the plain pixel with all three colour channels inverted.
    EXPECT_EQ(At(picture(s), 2, 2), At(plain.image(), 2, 2) ^ 0xFFFFFFu) << s;
  }
  EXPECT_EQ(RunFade(button), Fade(0, 0));
  button->clearFocus();
  // Once focus is cleared, the normal picture is again the plain render.
  tw::skin::RenderButtonState(plain, *Layer().images(), 0, look);
  EXPECT_TRUE(SamePixels(picture(0), plain.image()));
}

TEST_F(ButtonFade, AToolkitButtonsClickHandlerRunsBeforeTheReleaseFade) {
  // A Form built from the toolkit's own CommandButton, to check that its onClick also runs while
  // the button still shows pressed.
  class Small : public tw::forms::Form {
   public:
    Small() : Form("Small") {}
    tw::forms::CommandButton Command1{this, "Command1"};
    int clicks = 0;
    int stateAtClick = -1;

   protected:
    void Design() override {
      // Pixel scale mode makes the Move arguments pixels, so the click at (20, 15) lands inside
      // the 100 × 30 button.
      setScaleMode(tw::forms::kScalePixels);
      Command1.Move(10, 10, 100, 30);
      Command1.setCaption(QStringLiteral("确 定"));
      Command1.onClick = [this] {
        ++clicks;
        stateAtClick = Prop(Command1.widget(), "OLDSTATE");
      };
    }
  } form;
  form.Load();
  ASSERT_EQ(tw::skin::SkinWindow(form.window()), 1);
  QWidget* b = form.Command1.widget();
  Click(b, QPoint(20, 15));
  EXPECT_EQ(form.clicks, 1);
  // State 2 seen by the handler and opacity 60 afterwards match the plain QPushButton case.
  EXPECT_EQ(form.stateAtClick, 2);
  EXPECT_EQ(Prop(b, "ALPHALEVEL"), 60);
  form.Unload();
}

}  // namespace

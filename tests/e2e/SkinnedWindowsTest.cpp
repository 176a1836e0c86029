// The skinned look under real input: the main window skinned as the rosette form skins itself,
// the text form taking the skin when it opens from it, hover and press on a skinned button, a
// click that still reaches it, and a message box opened from a skinned window.
#include "E2e.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "DecorE2e.h"
#include "XWindowState.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "decor/CDC5.h"
#include "patterns/Form15.h"
#include "patterns/Form2.h"
#include "platform/forms/Forms.h"
#include "skin/ControlPictures.h"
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

// Opens the pattern designer from the main window's menu and the rosette form from the
// designer's "古典图案", both by real clicks.
tw::patterns::Form15& OpenRosettesFromTheDesigner() {
  tw::app::CDC1& main = tw::app::Cdc1();
  EXPECT_TRUE(e2e::WaitShown(main.Pic1[0].widget()));
  e2e::ClickMenu(QStringLiteral("图案"), QStringLiteral("制作图案"));
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  EXPECT_TRUE(e2e::WaitFor([&] { return designer.visible() && designer.window(); }));
  EXPECT_TRUE(e2e::WaitShown(designer.window()));
  EXPECT_FALSE(Skinned(designer.window())) << "nothing wears the skin before the rosette form";
  e2e::Settle(150);
  e2e::ClickButton(designer.Command17);
  tw::patterns::Form15& rosettes = tw::patterns::RosetteForm();
  EXPECT_TRUE(e2e::WaitFor([&] { return rosettes.visible() && rosettes.window(); }));
  EXPECT_TRUE(e2e::WaitShown(rosettes.window()));
  return rosettes;
}

// Every window below `window` carries the skin.
bool AllSkinned(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->isWindow() && w->window() == window && !Skinned(w)) return false;
  return Skinned(window);
}

// The rosette form skins itself when it loads. Shown from the pattern designer it takes the
// activation from it, so the designer wears the skin at once; the main window takes it when the
// user turns to it, and a colour dialog opened from the designer wears it too. The designer's
// controls keep working under the skin.
TEST_F(ProgramTest, TheRosetteFormSpreadsTheSkinThroughTheProgram) {
  tw::patterns::Form15& rosettes = OpenRosettesFromTheDesigner();
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  tw::app::CDC1& main = tw::app::Cdc1();
  EXPECT_TRUE(AllSkinned(rosettes.window()));
  ASSERT_TRUE(e2e::WaitFor([&] { return Skinned(designer.window()); }))
      << "the designer gave its activation to the rosette form";
  EXPECT_TRUE(AllSkinned(designer.window()));
  EXPECT_FALSE(Skinned(main.window()));
  e2e::Settle(150);
  // The designer's buttons are graphical (owner-drawn): they keep their own purple face, where
  // a standard button of the rosette form shows the skin's.
  QWidget* redesign = designer.Command65.widget();
  const QPoint middle(redesign->width() / 2, redesign->height() / 2);
  EXPECT_NE(ScreenAt(redesign, middle), PictureAt(redesign, 0, middle));
  EXPECT_EQ(ScreenAt(redesign, middle), tw::raster::FromPixel(redesign->grab().toImage().pixel(middle)));
  QWidget* type1 = rosettes.cmdpaint.widget();
  const QPoint top(type1->width() / 2, 3);
  EXPECT_EQ(ScreenAt(type1, top), PictureAt(type1, 0, top));

  // Its controls still answer real clicks: an option button is chosen alone, a button clicks.
  e2e::ClickButton(designer.Option3);
  ASSERT_TRUE(e2e::WaitFor([&] { return designer.Option3.value(); }));
  EXPECT_FALSE(designer.Option1.value());
  const auto before = designer.picOutput.backColor();
  e2e::ClickButton(designer.Command65);
  EXPECT_TRUE(e2e::WaitFor([&] { return designer.picOutput.backColor() != before; }));

  // The colour dialog opened over the skinned designer wears the skin; Escape still cancels it.
  bool dialogSkinned = false, driven = false;
  e2e::DriveModalWidget<QColorDialog>([&](QColorDialog* dialog) {
    dialogSkinned = AllSkinned(dialog);
    e2e::Key("Escape");
    driven = true;
  });
  const auto colour = designer.picOutput.backColor();
  e2e::ClickButton(designer.Command6);
  ASSERT_TRUE(e2e::WaitFor([&] { return driven && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(dialogSkinned);
  EXPECT_EQ(designer.picOutput.backColor(), colour);

  // The user turns to the main window: it takes the skin from the window it takes activation
  // from.
  QWidget* canvas = main.Pic1[0].widget();
  e2e::Click(canvas, QPoint(20, 20));
  EXPECT_TRUE(e2e::WaitFor([&] { return AllSkinned(main.window()); }));
}

// The save dialog of the skinned designer wears the skin and still takes a typed name: its
// save button comes alive as the name is typed, and Return saves under that name.
TEST_F(ProgramTest, ASkinnedSaveDialogTakesATypedNameAndReturn) {
  OpenRosettesFromTheDesigner();
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  ASSERT_TRUE(e2e::WaitFor([&] { return Skinned(designer.window()); }));
  const QString path = folder.path() + QStringLiteral("/cell.bmp");
  bool dialogSkinned = false, saveWasDisabled = false, saveCameAlive = false;
  e2e::DriveModalWidget<QFileDialog>([&](QFileDialog* dialog) {
    dialogSkinned = AllSkinned(dialog);
    QPushButton* save = nullptr;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
      if (!save) save = qobject_cast<QPushButton*>(box->buttons().value(0));
    saveWasDisabled = save && !save->isEnabled() && Prop(save, "OLDSTATE") == 3;
    e2e::Type(path);
    saveCameAlive = save && save->isEnabled() && Prop(save, "OLDSTATE") == 0;
    e2e::Key("Return");
  });
  e2e::ClickButton(designer.Command2);
  ASSERT_TRUE(e2e::WaitFor([&] { return QFileInfo::exists(path); }));
  EXPECT_TRUE(dialogSkinned);
  EXPECT_TRUE(saveWasDisabled);
  EXPECT_TRUE(saveCameAlive);
}

// A save that fails after the skinned designer's save dialog has closed: the box that says so
// belongs to the designer and wears the skin like every box over a skinned window, and takes a
// click.
TEST_F(ProgramTest, TheBoxAfterAFailedSaveInTheSkinnedDesignerIsSkinned) {
  OpenRosettesFromTheDesigner();
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  ASSERT_TRUE(e2e::WaitFor([&] { return Skinned(designer.window()); }));
  // No file can be made in a folder that is a file, whoever the user is.
  const QString file = folder.path() + QStringLiteral("/plain");
  {
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  }
  const QString path = file + QStringLiteral("/cell.bmp");
  bool saved = false;
  e2e::DriveModalWidget<QFileDialog>([&](QFileDialog* dialog) {
    e2e::Type(path);
    QPushButton* save = nullptr;
    for (QDialogButtonBox* buttons : dialog->findChildren<QDialogButtonBox*>())
      if (!save) save = qobject_cast<QPushButton*>(buttons->buttons().value(0));
    if (!save) return;
    e2e::Settle(100);
    e2e::Click(save, QPoint(save->width() / 2, save->height() / 2));
    saved = true;
  });
  bool overDesigner = false, boxSkinned = false, buttonsSkinned = false;
  const auto box = e2e::When(
      [&] {
        auto* b = qobject_cast<QMessageBox*>(e2e::ShownModal());
        return saved && b && b->isActiveWindow();
      },
      [&] {
        auto* b = qobject_cast<QMessageBox*>(e2e::ShownModal());
        e2e::Settle(100);
        overDesigner = e2e::x::TransientFor(b->winId()) == designer.window()->winId();
        boxSkinned = Skinned(b);
        const QList<QPushButton*> buttons = b->findChildren<QPushButton*>();
        buttonsSkinned = !buttons.isEmpty();
        for (QPushButton* button : buttons) buttonsSkinned = buttonsSkinned && Skinned(button);
        QAbstractButton* ok = b->buttons().value(0);
        e2e::Click(ok, QPoint(ok->width() / 2, ok->height() / 2));
      });
  e2e::ClickButton(designer.Command2);
  ASSERT_TRUE(e2e::WaitDone(box));
  EXPECT_TRUE(e2e::WaitFor([] { return !QApplication::activeModalWidget(); })) << "the click answered it";
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(overDesigner);
  EXPECT_TRUE(boxSkinned);
  EXPECT_TRUE(buttonsSkinned);
}

// A skinned button that is enabled or disabled after a fade has run its course shows its new
// state at once: the save dialog's save button, hovered while disabled, looks enabled when a
// name is typed, and hovered again, looks disabled when the name is cleared.
TEST_F(ProgramTest, ASkinnedButtonShowsItsEnabledStateAfterAFade) {
  OpenRosettesFromTheDesigner();
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  ASSERT_TRUE(e2e::WaitFor([&] { return Skinned(designer.window()); }));
  bool driven = false, disabledLook = false, enabledLook = false, disabledAgainLook = false;
  e2e::DriveModalWidget<QFileDialog>([&](QFileDialog* dialog) {
    QPushButton* save = nullptr;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
      if (!save) save = qobject_cast<QPushButton*>(box->buttons().value(0));
    if (!save || !Skinned(save)) return;
    e2e::WaitShown(save);
    const QPoint middle(save->width() / 2, 3);
    // The mouse passes over the button and away; the fades end.
    auto hoverAndLeave = [&] {
      e2e::MoveTo(save, QPoint(save->width() / 2, save->height() / 2));
      e2e::WaitFor([&] { return Prop(save, "MOUSEFLAG") == 1; });
      e2e::MoveTo(save, QPoint(save->width() / 2, -60));
      e2e::WaitFor([&] { return Prop(save, "MOUSEFLAG") == 0 && Prop(save, "TIMERID") == 0; }, 4000);
      e2e::Settle(100);
    };
    hoverAndLeave();
    disabledLook = !save->isEnabled() && ScreenAt(save, middle) == PictureAt(save, 3, middle);
    e2e::Type(QStringLiteral("cell.bmp"));
    e2e::WaitFor([&] { return save->isEnabled(); });
    e2e::Settle(100);
    enabledLook = ScreenAt(save, middle) == PictureAt(save, 0, middle);
    hoverAndLeave();
    for (int i = 0; i < 8; ++i) e2e::Key("BackSpace");
    e2e::WaitFor([&] { return !save->isEnabled(); });
    e2e::Settle(100);
    disabledAgainLook = !save->isEnabled() && ScreenAt(save, middle) == PictureAt(save, 3, middle);
    e2e::Key("Escape");
    driven = true;
  });
  e2e::ClickButton(designer.Command2);
  ASSERT_TRUE(e2e::WaitFor([&] { return driven && !QApplication::activeModalWidget(); }, 15000));
  EXPECT_TRUE(disabledLook);
  EXPECT_TRUE(enabledLook) << "enabled by the typed name";
  EXPECT_TRUE(disabledAgainLook) << "disabled when the name is cleared";
}

TEST_F(ProgramTest, SkinnedButtonFadesUnderTheMouseAndItsClickStillArrives) {
  // A standard button ("背景色" of the rosette form); graphical ones paint their own face.
  tw::patterns::Form15& rosettes = OpenRosettesFromTheDesigner();
  QWidget* close = rosettes.Command3.widget();
  ASSERT_TRUE(Skinned(close));
  const auto back = rosettes.picpaint.backColor();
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

  // Pressed: the pressed picture at once. Released: the click gives the canvas a new colour.
  e2e::MoveTo(close, QPoint(close->width() / 2, close->height() / 2));
  e2e::Press();
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(close, "OLDSTATE") == 2; }));
  e2e::Settle(100);
  EXPECT_EQ(ScreenAt(close, middle), PictureAt(close, 2, middle));
  e2e::Release();
  EXPECT_TRUE(e2e::WaitFor([&] { return rosettes.picpaint.backColor() != back; })) << "the click reached the button";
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

TEST_F(ProgramTest, SkinnedCheckBoxesKeepTheirStateUnderRealClicks) {
  tw::text::CDC2& form = OpenTextFormSkinned();
  QWidget* box = form.Check1.widget();
  ASSERT_TRUE(Skinned(box));
  const int before = form.Check1.value();
  const int top = tw::skin::GlyphTop(box->height(), tw::skin::kGlyphSize);
  auto showsMark = [&](bool checked) {
    // A pixel of the check mark's stroke (glyph row 5, column 3) at (2, 2) in the glyph box.
    const QPoint p(2 + 3, top + 2 + 5);
    return (ScreenAt(box, p) == 0x0A9C3Eu) == checked;
  };
  e2e::Click(box, QPoint(5, box->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return form.Check1.value() != before; }));
  e2e::Settle(100);
  EXPECT_TRUE(showsMark(form.Check1.value() == 1));
  EXPECT_EQ(Prop(box, "OLDSTATE"), 0) << "normal after the release";
  e2e::MoveTo(box, QPoint(7, box->height() / 2));
  EXPECT_TRUE(e2e::WaitFor([&] { return Prop(box, "OLDSTATE") == 1; })) << "hot when the mouse moves on";
  e2e::Click(box, QPoint(5, box->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return form.Check1.value() == before; }));
  e2e::MoveTo(box, QPoint(box->width() + 40, box->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(box, "MOUSEFLAG") == 0; }));
  e2e::Settle(100);
  EXPECT_EQ(Prop(box, "OLDSTATE"), 0);
  EXPECT_TRUE(showsMark(before == 1));
}

TEST_F(ProgramTest, SkinnedComboDropButtonDropsItsSkinnedListAndTheChoiceArrives) {
  tw::text::CDC2& form = OpenTextFormSkinned();
  QWidget* combo = form.Combo1.widget();
  auto* box = qobject_cast<QComboBox*>(combo);
  ASSERT_NE(box, nullptr);
  ASSERT_GE(box->count(), 2);
  const QPoint onButton(combo->width() - 9, combo->height() / 2);
  e2e::MoveTo(combo, onButton);
  ASSERT_TRUE(e2e::WaitFor([&] { return Prop(combo, "OLDSTATE") == 1; }));
  e2e::Press();
  ASSERT_TRUE(e2e::WaitFor([&] { return box->view()->isVisible(); })) << "the list drops";
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 2);
  e2e::Release();
  QWidget* list = box->view()->window();
  EXPECT_TRUE(Skinned(list));
  e2e::Settle(100);
  EXPECT_EQ(ScreenAt(list, QPoint(0, list->height() / 2)), tw::skin::kFrameColour);
  // A pick in the list closes it and reaches the form.
  const QRect second = box->view()->visualRect(box->model()->index(1, 0));
  ASSERT_TRUE(second.isValid());
  const QString chosen = box->itemText(1);
  e2e::Click(box->view()->viewport(), second.center());
  ASSERT_TRUE(e2e::WaitFor([&] { return !box->view()->isVisible(); }));
  EXPECT_EQ(form.Combo1.text(), chosen);
  EXPECT_NE(Prop(combo, "OLDSTATE"), 2);
}

// A form of option buttons driven by real clicks.
class Options : public tw::forms::Form {
 public:
  Options() : Form("Options") {}
  tw::forms::OptionButton Option1{this, "Option1"};
  tw::forms::OptionButton Option2{this, "Option2"};
  tw::forms::OptionButton Option3{this, "Option3"};

 protected:
  void Design() override {
    setScaleMode(tw::forms::kScalePixels);
    setCaption(QStringLiteral("选项"));
    Move(15 * 300, 15 * 200, 15 * 200, 15 * 140);
    int y = 10;
    for (auto* o : {&Option1, &Option2, &Option3}) {
      o->Move(10, y, 120, 20);
      o->setCaption(QStringLiteral("选项%1").arg(y / 30 + 1));
      y += 30;
    }
  }
};

TEST_F(ProgramTest, SkinnedOptionButtonsKeepOneChosenUnderRealClicks) {
  Options form;
  form.Show();
  ASSERT_TRUE(e2e::WaitShown(form.window()));
  ASSERT_EQ(tw::skin::SkinWindow(form.window()), 1);
  auto dot = [](QWidget* w) {
    const int top = tw::skin::GlyphTop(w->height(), tw::skin::kGlyphSize);
    return ScreenAt(w, QPoint(6, top + 6)) == 0x12A847u;  // the middle of the dot
  };
  for (auto* chosen : {&form.Option2, &form.Option3, &form.Option1}) {
    QWidget* w = chosen->widget();
    e2e::Click(w, QPoint(6, w->height() / 2));
    ASSERT_TRUE(e2e::WaitFor([&] { return chosen->value(); }));
    e2e::Settle(100);
    for (auto* o : {&form.Option1, &form.Option2, &form.Option3}) {
      EXPECT_EQ(o->value(), o == chosen);
      EXPECT_EQ(dot(o->widget()), o == chosen) << o->name().toStdString();
    }
  }
  form.Unload();
}

namespace {
// The screenshots of the skinned windows for the documentation, written only when
// TW_SCREENSHOT_DIR names a folder: the whole program skinned from the rosette form as a user
// gets there, the main window browsing the program's own folder.
TEST_F(ProgramTest, SkinnedWindowsScreenshots) {
  const QString dir = qEnvironmentVariable("TW_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "TW_SCREENSHOT_DIR is not set";
  tw::app::CDC1& main = tw::app::Cdc1();
  main.Dir1.setPath(folder.path());
  auto save = [&](QRect area, const char* name) {
    e2e::Settle(300);
    EXPECT_TRUE(e2e::GrabScreen().copy(area).save(dir + QLatin1Char('/') + QLatin1String(name)));
  };
  auto hover = [](QWidget* button) {
    e2e::MoveTo(button, QPoint(button->width() / 2, button->height() / 2));
    e2e::WaitFor([&] { return Prop(button, "TIMERID") == 0 && Prop(button, "OLDSTATE") == 1; }, 4000);
  };

  // The rosette form beside the designer, a rosette drawn, the mouse on a button.
  tw::patterns::Form15& rosettes = OpenRosettesFromTheDesigner();
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  ASSERT_TRUE(e2e::WaitFor([&] { return Skinned(designer.window()); }));
  e2e::ClickButton(rosettes.cmdpaint);
  hover(rosettes.Command1.widget());
  save(designer.window()->frameGeometry().united(rosettes.window()->frameGeometry()),
       "skinned-rosette-form.png");

  // The designer closed, the main window turned to and the text form opened from it.
  designer.Unload();
  e2e::Click(main.Pic1[0].widget(), QPoint(20, 20));
  ASSERT_TRUE(e2e::WaitFor([&] { return Skinned(main.window()); }));
  QWidget* label = main.Label1.widget();
  e2e::Click(label, QPoint(label->width() / 2, label->height() / 2));
  tw::text::CDC2& form = tw::text::Cdc2();
  ASSERT_TRUE(e2e::WaitFor([&] { return form.visible() && Skinned(form.window()); }));
  ASSERT_TRUE(e2e::WaitShown(form.Command1.widget()));
  hover(form.Command3.widget());
  save(main.window()->frameGeometry().united(form.window()->frameGeometry()), "skinned-windows.png");

  // A decoration dialog opened from the skinned main window's menu.
  form.Hide();
  tw::decor::CDC5& dialog = tw::decor::Cdc5();
  bool taken = false;
  e2e::DriveWhenShown(dialog, [&] {
    EXPECT_TRUE(AllSkinned(dialog.window()));
    e2e::ClickButton(dialog.Option1[1]);
    hover(dialog.Command3.widget());
    save(dialog.window()->frameGeometry(), "skinned-decoration-dialog.png");
    taken = true;
    e2e::ClickButton(dialog.Command2);
  });
  e2e::ClickMenu(QStringLiteral("背景"), QStringLiteral("渐变色背景"));
  EXPECT_TRUE(e2e::WaitFor([&] { return taken && !dialog.visible(); }));
}
}  // namespace

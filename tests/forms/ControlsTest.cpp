// Labels, control arrays, scroll bars, buttons, timers, menus, mouse arguments and the tab
// order of controls outside the form.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QToolButton>
#include <QMouseEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/forms/Forms.h"

using namespace tw::forms;

namespace {

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void Press(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint at) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), b, b, mods);
  QCoreApplication::sendEvent(w, &e);
}

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const tw::VbError& e) {
    return e.number();
  }
  return 0;
}

class Window : public Form {
 public:
  Window() : Form("Window") {}
  PictureBox Pic{this, "Pic"};
  ControlArray<Label> Lab0{this, "Lab0"};
  HScrollBar HScroll1{this, "HScroll1"};
  CheckBox Check1{this, "Check1"};
  OptionButton Opt1{this, "Opt1"}, Opt2{this, "Opt2"};
  Frame Frame1{this, "Frame1"};
  OptionButton Opt3{this, "Opt3"};
  TextBox Text1{this, "Text1"};
  Timer Timer1{this, "Timer1"};
  Menu mnuEdit{this, "mnuEdit"};
  Menu mnuUndo{&mnuEdit, "mnuUndo"};
  Menu mnuSep{&mnuEdit, "mnuSep"};
  Image Image1{this, "Image1"};
  Shape Shape1{this, "Shape1"};
  std::vector<int> labelClicks;
  int changes = 0, scrolls = 0, checkClicks = 0, optClicks = 0, ticks = 0, undos = 0;

 protected:
  void Design() override {
    setScaleMode(kScalePixels);
    Move(0, 0, 15 * 408, 15 * 323);  // inner 400 x 300 pixels with menu
    Pic.Move(20, 20, 200, 100);
    Pic.setScaleMode(kScalePixels);
    Lab0[0].setBackStyle(0);
    Lab0[0].setAutoSize(true);
    Lab0[0].setFontName("宋体");
    Lab0[0].setFontSize(12);
    Lab0[0].setForeColor(0xF5A038);
    Lab0[0].setCaption("文本样式00");
    Lab0.wire([this](Label& l, int i) { l.onClick = [this, i] { labelClicks.push_back(i); }; });
    HScroll1.onChange = [this] { ++changes; };
    HScroll1.onScroll = [this] { ++scrolls; };
    Check1.onClick = [this] { ++checkClicks; };
    Opt1.onClick = [this] { ++optClicks; };
    Opt3.setContainer(Frame1);
    Text1.MoveTwips(14430, 100, 915, 345);  // beyond the right edge
    Timer1.setInterval(1);
    Timer1.setEnabled(false);
    Timer1.onTimer = [this] { ++ticks; };
    mnuEdit.setCaption("编辑");
    mnuUndo.setCaption("撤消");
    mnuUndo.onClick = [this] { ++undos; };
    mnuSep.setCaption("-");
  }
};

}  // namespace

TEST(Labels, AutoSizeFollowsCaptionAndFontWithFractionalPlaces) {
  Window f;
  Label& l = f.Lab0[0];
  const double w = l.width(), h = l.height();
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  l.setCaption(l.caption() + "XXXX");
  EXPECT_GT(l.width(), w);
  l.setFontSize(24.75f);
  EXPECT_FLOAT_EQ(l.fontSize(), 24.75f);
  EXPECT_GT(l.height(), h);
  l.Move(10.5, 20.25);
  EXPECT_DOUBLE_EQ(l.left(), 10.5);
  EXPECT_DOUBLE_EQ(l.top(), 20.25);
  EXPECT_EQ(l.backStyle(), 0);
}

TEST(Labels, ATransparentLabelShowsThePictureBoxUnderIt) {
  Window f;
  f.Pic.setBackColor(0x00FF00);
  Label& l = f.Lab0[0];
  l.setContainer(f.Pic);
  l.Move(0, 0);
  l.setVisible(true);
  f.Show();
  const QImage shot = f.Pic.widget()->grab().toImage();
  bool green = false, ink = false;
  const QRect r = l.existingWidget()->geometry().translated(2, 2);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      green |= c == QColor(0, 255, 0);
      ink |= c != QColor(0, 255, 0);
    }
  EXPECT_TRUE(green);  // background shows through
  EXPECT_TRUE(ink);    // the caption is drawn
  f.Hide();
}

// With UseMnemonic "&" underlines the next character and "&&" shows one "&"; without it the
// caption shows as it stands.
TEST(Labels, MnemonicsUnderlineTheCharacterAfterTheAmpersand) {
  Window f;
  Label& l = f.Lab0[0];
  l.setAutoSize(false);
  l.Move(0, 0, 120, 30);
  l.setBackStyle(1);
  l.setBackColor(0xFFFFFF);
  auto painted = [&](const QString& caption, bool mnemonic) {
    l.setCaption(caption);
    l.setUseMnemonic(mnemonic);
    QImage img(120, 30, QImage::Format_RGB32);
    QPainter p(&img);
    l.paint(p, QRectF(0, 0, 120, 30));
    return img;
  };
  EXPECT_FALSE(l.useMnemonic());
  EXPECT_EQ(painted("&&x", true), painted("&x", false));
  EXPECT_NE(painted("&x", true), painted("&x", false));
  // The underlined "x" stands where a plain "x" stands, under it a line.
  const QImage under = painted("&x", true), plain = painted("x", false);
  int extra = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      if (plain.pixel(x, y) != under.pixel(x, y)) ++extra;
      if (qGray(plain.pixel(x, y)) < 128) {
        EXPECT_LT(qGray(under.pixel(x, y)), 128) << x << "," << y;
      }
    }
  EXPECT_GT(extra, 0);
  // An autosized label measures the caption as it shows.
  l.setAutoSize(true);
  l.setUseMnemonic(true);
  l.setCaption("&&Ab");
  const double shown = l.width();
  l.setUseMnemonic(false);
  l.setCaption("&Ab");
  EXPECT_DOUBLE_EQ(l.width(), shown);
}

TEST(ControlArrays, LoadCopiesElementZeroHiddenAndUnloadDropsRunTimeElements) {
  Window f;
  Label& l0 = f.Lab0[0];
  l0.setContainer(f.Pic);
  l0.setVisible(true);
  Label& l7 = f.Lab0.Load(7);
  EXPECT_EQ(l7.index(), 7);
  EXPECT_EQ(f.Lab0.UBound(), 7);
  EXPECT_EQ(f.Lab0.Count(), 2);
  EXPECT_FALSE(l7.visible());
  EXPECT_EQ(l7.caption(), l0.caption());
  EXPECT_EQ(l7.font(), l0.font());
  EXPECT_EQ(l7.foreColor(), l0.foreColor());
  EXPECT_EQ(&l7.container(), &f.Pic);
  l7.setContainer(f);
  EXPECT_EQ(&l7.container(), static_cast<Container*>(&f));
  l7.userClick();
  EXPECT_EQ(f.labelClicks, std::vector<int>{7});  // wired with its index
  EXPECT_EQ(ErrorOf([&] { f.Lab0.Load(7); }), 360);
  EXPECT_EQ(ErrorOf([&] { f.Lab0[3]; }), 340);
  EXPECT_EQ(ErrorOf([&] { f.Lab0.Unload(0); }), 362);
  f.Unload();
  EXPECT_EQ(f.Lab0.UBound(), 0);  // reloaded: only the design element
  EXPECT_FALSE(f.Lab0.exists(7));
}

TEST(ScrollBars, RangesValuesAndChangeEvents) {
  Window f;
  ScrollBar& s = f.HScroll1;
  EXPECT_EQ(s.min(), 0);
  EXPECT_EQ(s.max(), 32767);
  s.setMax(5000);
  s.setValue(500);
  EXPECT_EQ(f.changes, 1);
  s.setValue(500);  // same value: no Change
  EXPECT_EQ(f.changes, 1);
  EXPECT_EQ(ErrorOf([&] { s.setValue(5001); }), 380);
  EXPECT_EQ(s.value(), 500);
  EXPECT_EQ(ErrorOf([&] { s.setMax(40000); }), 6);
  EXPECT_EQ(s.max(), 5000);
  // Reversed: Max below Min; the value is brought inside (a change).
  s.setMin(1);
  s.setMax(-22875);
  EXPECT_EQ(s.value(), 1);
  EXPECT_EQ(f.changes, 2);
  s.setValue(-100);
  EXPECT_EQ(f.changes, 3);
  EXPECT_EQ(ErrorOf([&] { s.setValue(2); }), 380);
  s.setSmallChange(20);
  s.userSmallStep(+1);  // towards Max
  EXPECT_EQ(s.value(), -120);
  s.setValue(-22870);
  s.setLargeChange(2500);
  s.userLargeStep(+1);
  EXPECT_EQ(s.value(), -22875);  // clamped at Max
}

TEST(ScrollBars, DraggingRaisesScrollThenOneChange) {
  Window f;
  ScrollBar& s = f.HScroll1;
  s.setMax(100);
  s.userDrag(10);
  s.userDrag(20);
  EXPECT_EQ(f.scrolls, 2);
  EXPECT_EQ(f.changes, 0);
  EXPECT_EQ(s.value(), 20);
  s.userEndDrag();
  EXPECT_EQ(f.changes, 1);
}

TEST(ScrollBars, TheWidgetRunsReversedWhenMaxIsBelowMin) {
  Window f;
  f.HScroll1.setMin(1);
  f.HScroll1.setMax(-99);
  f.HScroll1.setValue(-49);
  auto* bar = static_cast<QScrollBar*>(f.HScroll1.widget());
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 50);
  bar->setValue(100);  // thumb at the right end: Max
  EXPECT_EQ(f.HScroll1.value(), -99);
  EXPECT_EQ(f.changes, 3);  // Min brought 0 to 1, then -49, then the thumb
}

// The keys of a bar with the focus: the arrows step by SmallChange, left and up towards Min,
// right and down towards Max; Page Up and Page Down by LargeChange; Home and End to the ends.
// Each step is one Change.
TEST(ScrollBars, KeysStepTowardsMinAndMax) {
  Window f;
  ScrollBar& s = f.HScroll1;
  s.setMax(100);
  s.setSmallChange(2);
  s.setLargeChange(10);
  s.setValue(50);
  const int changes = f.changes;
  const struct {
    Qt::Key key;
    int value;
  } steps[] = {{Qt::Key_Right, 52}, {Qt::Key_Down, 54}, {Qt::Key_Left, 52},  {Qt::Key_Up, 50},
               {Qt::Key_PageDown, 60}, {Qt::Key_PageUp, 50}, {Qt::Key_End, 100}, {Qt::Key_Home, 0}};
  for (const auto& step : steps) {
    QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
    QCoreApplication::sendEvent(s.widget(), &press);
    EXPECT_EQ(s.value(), step.value) << step.key;
  }
  EXPECT_EQ(f.changes, changes + int(std::size(steps)));
}

TEST(Buttons, CheckBoxValuesAndOptionGroupsPerContainer) {
  Window f;
  f.Check1.setValue(2);
  EXPECT_EQ(f.checkClicks, 1);
  f.Check1.userClick();
  EXPECT_EQ(f.Check1.value(), 1);
  f.Check1.userClick();
  EXPECT_EQ(f.Check1.value(), 0);
  EXPECT_EQ(f.checkClicks, 3);
  EXPECT_EQ(ErrorOf([&] { f.Check1.setValue(3); }), 380);
  f.Opt1.setValue(true);
  f.Opt3.setValue(true);  // another container: Opt1 stays
  EXPECT_TRUE(f.Opt1.value());
  f.Opt2.userClick();
  EXPECT_FALSE(f.Opt1.value());
  EXPECT_TRUE(f.Opt3.value());
  EXPECT_EQ(f.optClicks, 1);
}

TEST(Timers, TickOnlyWhileEnabledWithAnIntervalAndLoaded) {
  Window f;
  f.Timer1.Tick();
  EXPECT_EQ(f.ticks, 0);
  f.Timer1.setEnabled(true);
  f.Timer1.Tick();
  EXPECT_EQ(f.ticks, 1);
  Wait(30);  // the clock runs too
  EXPECT_GT(f.ticks, 1);
  f.Timer1.setEnabled(false);
  const int n = f.ticks;
  Wait(10);
  EXPECT_EQ(f.ticks, n);
  f.Timer1.setEnabled(true);
  f.Unload();
  EXPECT_FALSE(f.Timer1.running());
}

TEST(Menus, ItemsRunTheirHandlerOnlyWhenEnabledAndVisible) {
  Window f;
  f.mnuUndo.userClick();
  EXPECT_EQ(f.undos, 1);
  f.mnuUndo.setEnabled(false);
  f.mnuUndo.userClick();
  f.mnuUndo.setEnabled(true);
  f.mnuEdit.setVisible(false);
  f.mnuUndo.userClick();
  EXPECT_EQ(f.undos, 1);
  f.mnuUndo.setChecked(true);
  EXPECT_TRUE(f.mnuUndo.checked());
  EXPECT_EQ(f.mnuUndo.caption(), "撤消");
  // A visible menu bar takes room from the inner area.
  const double withoutBar = f.scaleHeight();
  f.mnuEdit.setVisible(true);
  EXPECT_DOUBLE_EQ(f.scaleHeight(), withoutBar - kMenuBarHeight);
}

// Chinese menu captions show in the 19-pixel bar whatever the program's font: every item lies
// inside the bar, with its caption drawn, and none goes into the overflow button; the bar
// keeps its height and the inner area its size in twips.
TEST(Menus, ChineseCaptionsFitTheBarsHeight) {
  struct MenuForm : Form {
    MenuForm() : Form("MenuForm") {}
    Menu mnuFile{this, "mnuFile"}, mnuOpen{&mnuFile, "mnuOpen"};
    Menu mnuEffects{this, "mnuEffects"}, mnuBlur{&mnuEffects, "mnuBlur"};
    Menu mnuHelp{this, "mnuHelp"};
    void Design() override {
      Move(0, 0, 9000, 6000);
      mnuFile.setCaption("文件(&F)");
      mnuOpen.setCaption("打开");
      mnuEffects.setCaption("图像特效");
      mnuBlur.setCaption("模糊");
      mnuHelp.setCaption("帮助");
    }
  };
  const QFont kept = QApplication::font();
  struct Case {
    const char* family;
    double points;
  };
  for (const Case& c : {Case{nullptr, 0}, Case{"WenQuanYi Zen Hei", 9}, Case{"WenQuanYi Zen Hei", 14},
                        Case{"DejaVu Sans", 12}}) {
    SCOPED_TRACE(c.family ? c.family : "default font");
    if (c.family) QApplication::setFont(QFont(c.family, int(c.points)));
    MenuForm f;
    f.Show();
    auto* bar = f.window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 600 - 8, kMenuBarHeight));
    EXPECT_EQ(f.clientWidget()->geometry().top(), kMenuBarHeight);
    EXPECT_DOUBLE_EQ(f.scaleHeight(), 6000 - 15 * (8 + 19 + kMenuBarHeight));
    auto* more = bar->findChild<QToolButton*>("qt_menubar_ext_button");
    EXPECT_TRUE(more == nullptr || !more->isVisible());
    const QImage shot = bar->grab().toImage();
    const QColor face = shot.pixelColor(shot.width() - 2, kMenuBarHeight / 2);
    ASSERT_EQ(bar->actions().size(), 3);
    for (QAction* a : bar->actions()) {
      const QRect r = bar->actionGeometry(a);
      EXPECT_TRUE(bar->rect().contains(r)) << a->text().toStdString();
      EXPECT_GT(r.width(), QFontMetrics(bar->font()).horizontalAdvance(a->text()) / 2);
      int ink = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ink += qGray(shot.pixel(x, y)) < qGray(face.rgb()) - 96;
      EXPECT_GT(ink, 20) << a->text().toStdString();  // the caption is drawn
    }
    f.Unload();
  }
  QApplication::setFont(kept);
}

TEST(TabOrder, ControlsOutsideTheVisibleAreaAreNotInIt) {
  Window f;
  f.Show();
  EXPECT_FALSE(f.Text1.inTabOrder());
  EXPECT_EQ(f.Text1.widget()->focusPolicy(), Qt::NoFocus);
  f.Text1.Move(10, 200);
  EXPECT_TRUE(f.Text1.inTabOrder());
  f.setWidth(15 * 50);  // the form shrinks: the box falls outside again
  f.Text1.Move(100, 200);
  EXPECT_FALSE(f.Text1.inTabOrder());
  EXPECT_FALSE(f.Lab0[0].inTabOrder());  // labels never take the focus
  f.Hide();
}

// A control that takes the focus shows it: picture boxes and scroll bars, whose widgets show
// nothing of their own, get a mark. Without TabStop a click still gives a control the focus.
TEST(TabOrder, ControlsThatTakeTheFocusShowIt) {
  Window f;
  f.Show();
  QApplication::setActiveWindow(f.window());
  for (Control* c : std::initializer_list<Control*>{&f.Pic, &f.HScroll1}) {
    SCOPED_TRACE(c->name().toStdString());
    EXPECT_TRUE(c->inTabOrder());
    QWidget* w = c->widget();
    f.Text1.SetFocus();
    QCoreApplication::processEvents();
    const QImage without = w->grab().toImage();
    c->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->hasFocus());
    EXPECT_NE(w->grab().toImage(), without);
  }
  EXPECT_FALSE(f.Lab0[0].inTabOrder());
  EXPECT_EQ(f.Lab0[0].widget()->focusPolicy(), Qt::NoFocus);
  f.Check1.setTabStop(false);
  EXPECT_FALSE(f.Check1.inTabOrder());
  EXPECT_EQ(f.Check1.widget()->focusPolicy(), Qt::ClickFocus);
  f.Hide();
}

TEST(MouseEvents, PictureBoxesReportTheirOwnScaleOtherControlsTheContainers) {
  Window f;
  float px = -1, lx = -1;
  int button = 0, shift = 0;
  f.Pic.onMouseDown = [&](int b, int s, float x, float) { px = x; button = b; shift = s; };
  f.Image1.onMouseDown = [&](int, int, float x, float) { lx = x; };
  f.Pic.setScaleMode(kScaleTwips);
  f.Image1.Move(50, 50, 40, 40);
  f.Show();
  Press(f.Pic.clientWidget(), Qt::RightButton, Qt::ShiftModifier, QPoint(4, 3));
  EXPECT_FLOAT_EQ(px, 60);  // 4 pixels in twips
  EXPECT_EQ(button, kRightButton);
  EXPECT_EQ(shift, kShiftMask);
  Press(f.Image1.widget(), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_FLOAT_EQ(lx, 5);  // the form's pixels, from the control's corner
  f.Hide();
}

TEST(ImagesAndShapes, StretchAndVisibility) {
  Window f;
  QImage pic(10, 5, QImage::Format_RGB32);
  pic.fill(Qt::red);
  f.Image1.setPicture(pic);
  EXPECT_DOUBLE_EQ(f.Image1.width(), 10);  // without Stretch: the picture's size
  f.Image1.setStretch(true);
  f.Image1.Move(0, 0, 129.03, 96.77);
  EXPECT_DOUBLE_EQ(f.Image1.width(), 129.03);
  f.Shape1.setBorderStyle(3);
  f.Shape1.Move(5, 6, 70, 80);
  f.Shape1.setVisible(false);
  EXPECT_FALSE(f.Shape1.visible());
  EXPECT_EQ(f.Shape1.borderStyle(), 3);
  EXPECT_DOUBLE_EQ(f.Shape1.top(), 6);
}

// Colour properties keep the value as set, system colours (0x800000nn) included; painting
// shows the system colour's value (button face 0xF0F0F0, window 0xFFFFFF, highlight ...).
TEST(Colours, SystemColoursAreKeptAsSetAndPaintedTranslated) {
  Window f;
  constexpr Colour kFace = 0x8000000F, kWindow = 0x80000005, kHighlight = 0x8000000D;
  struct Prop {
    const char* name;
    std::function<void(Colour)> set;
    std::function<Colour()> get;
  };
  const std::vector<Prop> props = {
      {"form back", [&](Colour c) { f.setBackColor(c); }, [&] { return f.backColor(); }},
      {"form fore", [&](Colour c) { f.setForeColor(c); }, [&] { return f.foreColor(); }},
      {"picture back", [&](Colour c) { f.Pic.setBackColor(c); }, [&] { return f.Pic.backColor(); }},
      {"label back", [&](Colour c) { f.Lab0[0].setBackColor(c); }, [&] { return f.Lab0[0].backColor(); }},
      {"label fore", [&](Colour c) { f.Lab0[0].setForeColor(c); }, [&] { return f.Lab0[0].foreColor(); }},
      {"check back", [&](Colour c) { f.Check1.setBackColor(c); }, [&] { return f.Check1.backColor(); }},
      {"frame back", [&](Colour c) { f.Frame1.setBackColor(c); }, [&] { return f.Frame1.backColor(); }},
      {"text back", [&](Colour c) { f.Text1.setBackColor(c); }, [&] { return f.Text1.backColor(); }},
      {"shape fill", [&](Colour c) { f.Shape1.setFillColor(c); }, [&] { return f.Shape1.fillColor(); }},
      {"shape back", [&](Colour c) { f.Shape1.setBackColor(c); }, [&] { return f.Shape1.backColor(); }},
  };
  for (const Prop& p : props) {
    for (Colour c : {kFace, kWindow, kHighlight, Colour(0x123456)}) {
      p.set(c);
      EXPECT_EQ(p.get(), c) << p.name << " " << std::hex << c;
    }
  }
  EXPECT_EQ(TranslateColour(kFace), 0xF0F0F0u);
  EXPECT_EQ(TranslateColour(kWindow), 0xFFFFFFu);
  EXPECT_EQ(TranslateColour(SystemColour(18)), 0u);  // button text
  EXPECT_EQ(TranslateColour(0x80000400), 0u);        // no such system colour
  EXPECT_EQ(TranslateColour(0x00ABCDEF), 0xABCDEFu);

  // The surfaces paint with the translated value.
  f.setBackColor(kHighlight);
  EXPECT_EQ(FromPixel(f.image().pixel(300, 200)), 0xD77800u);
  f.Pic.setBackColor(kFace);
  f.Pic.setForeColor(kWindow);
  EXPECT_EQ(FromPixel(f.Pic.image().pixel(1, 1)), 0xF0F0F0u);
  f.Pic.Line(0, 5, 10, 5);
  f.Pic.PSet(20, 20, kHighlight);
  EXPECT_EQ(f.Pic.Point(3, 5), 0xFFFFFF);
  EXPECT_EQ(f.Pic.Point(20, 20), 0xD77800);
  // An opaque label shows the system colour's value.
  Label& l = f.Lab0[0];
  l.setBackStyle(1);
  l.setBackColor(kWindow);
  l.setContainer(f.Pic);
  l.Move(30, 30);
  f.Show();
  const QImage shot = l.existingWidget()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 255, 255));
  f.Hide();
}

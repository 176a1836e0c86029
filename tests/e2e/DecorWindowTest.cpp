// The decoration dialogs driven by the keyboard and through the window manager: Tab, Escape and
// Return, the window manager's close and iconify, a slider's thumb dragged, and the title bar.
#include <QApplication>
#include <QStyle>

#include "DecorE2e.h"
#include "XWindowState.h"
#include "decor/CDC5.h"
#include "decor/CDC7.h"
#include "decor/CDC8.h"

namespace {

using e2e::ClickButton;
using e2e::MainLayer;
using e2e::ProgramTest;
using e2e::Same;

// Presses Tab until `control` has the focus; false when it never comes.
bool TabTo(tw::forms::Control& control, int most = 40) {
  for (int i = 0; i < most; ++i) {
    if (QApplication::focusWidget() == control.widget()) return true;
    e2e::Key("Tab");
  }
  return QApplication::focusWidget() == control.widget();
}

// The thumb of a slider, in the slider's own pixels.
QRect Thumb(tw::forms::ScrollBar& bar) {
  return e2e::ScrollBarPart(bar.widget(), QStyle::SC_ScrollBarSlider);
}

unsigned long WindowId(tw::forms::Form& dialog) { return dialog.window()->winId(); }

// The lines page by keyboard alone: the title bar shows no text, Tab reaches the three buttons
// in their row's order, Escape does nothing, Return on the focused "预 览" previews and on
// "确 定" applies and closes.
TEST_F(ProgramTest, MultiPageDialogByKeyboard) {
  e2e::StartWithBands();
  const QImage original = MainLayer().image();
  tw::decor::CDC5& d = tw::decor::Cdc5();
  QImage preview;
  e2e::DriveWhenShown(d, [&] {
    EXPECT_TRUE(d.Frame1[2].visible());
    EXPECT_EQ(QString::fromStdString(e2e::x::WindowTitle(WindowId(d))).trimmed().toStdString(),
              "");
    ASSERT_TRUE(TabTo(d.Command3));
    e2e::Key("Tab");
    EXPECT_EQ(QApplication::focusWidget(), d.Command1.widget());
    e2e::Key("Tab");
    EXPECT_EQ(QApplication::focusWidget(), d.Command2.widget());
    e2e::Key("Escape");
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE(Same(MainLayer().image(), original));

    ASSERT_TRUE(TabTo(d.Command3));
    e2e::Key("Return");
    EXPECT_TRUE(d.visible());
    preview = MainLayer().image();
    EXPECT_FALSE(Same(preview, original));
    ASSERT_TRUE(TabTo(d.Command1));
    e2e::Key("Return");
    if (d.visible()) ClickButton(d.Command2);
  });
  e2e::ClickMenu(QStringLiteral("特效"), QStringLiteral("插入线条"));
  EXPECT_FALSE(d.visible());
  EXPECT_TRUE(Same(MainLayer().image(), preview));
  e2e::ClickMenu(QStringLiteral("编辑"), QStringLiteral("撤消"));
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

// The border dialog through the window manager: a slider's thumb dragged writes its label when
// it is let go; iconifying the dialog (the window manager offers the button though the dialog
// has none) leaves it on the screen, since nothing else could bring a modal dialog back; the
// window manager's close cancels the preview.
TEST_F(ProgramTest, BorderDialogWithTheWindowManager) {
  e2e::StartWithBands();
  const QImage original = MainLayer().image();
  tw::decor::CDC7& d = tw::decor::Cdc7();
  e2e::DriveWhenShown(d, [&] {
    const QRect thumb = Thumb(d.HScroll2);
    const int start = d.HScroll2.value();
    const QString label = d.Label8.caption();
    e2e::MoveTo(d.HScroll2.widget(), thumb.center());
    e2e::Press();
    e2e::MoveTo(d.HScroll2.widget(), thumb.center() + QPoint(30, 0));
    e2e::MoveTo(d.HScroll2.widget(), thumb.center() + QPoint(60, 0));
    EXPECT_EQ(d.Label8.caption(), label);
    e2e::Release();
    e2e::Settle();
    EXPECT_GT(d.HScroll2.value(), start);
    EXPECT_EQ(d.Label8.caption(),
              QStringLiteral("%1").arg(d.HScroll2.value(), 3, 10, QLatin1Char('0')));

    ClickButton(d.Command3);
    EXPECT_FALSE(Same(MainLayer().image(), original));
    ASSERT_TRUE(e2e::x::Iconify(WindowId(d)));
    e2e::Settle(300);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::x::Viewable(WindowId(d)); }, 2000));
    EXPECT_FALSE(d.window()->isMinimized());
    EXPECT_TRUE(d.visible());

    e2e::Key("F4", {"Alt_L"});
    EXPECT_TRUE(e2e::WaitFor([&] { return !d.visible(); }, 2000));
  });
  e2e::ClickMenu(QStringLiteral("边框"), QStringLiteral("插入边框"));
  EXPECT_FALSE(d.visible());
  EXPECT_TRUE(d.isLoaded());
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

// The paste dialog's window manager close: the layer as it was and the paste frame hidden.
TEST_F(ProgramTest, PasteDialogClosedByTheWindowManager) {
  e2e::StartWithBands();
  QImage stamp(30, 20, QImage::Format_RGB32);
  stamp.fill(qRgb(0, 0, 200));
  e2e::SavePicture("\\贴图图片文件", "s.bmp", stamp);
  const QImage original = MainLayer().image();
  tw::decor::CDC8& d = tw::decor::Cdc8();
  tw::forms::Shape& frame = tw::app::Cdc1().Shape1;
  e2e::DriveWhenShown(d, [&] {
    EXPECT_TRUE(frame.visible());
    ClickButton(d.Command3);
    EXPECT_FALSE(Same(MainLayer().image(), original));
    e2e::Key("F4", {"Alt_L"});
    EXPECT_TRUE(e2e::WaitFor([&] { return !d.visible(); }, 2000));
  });
  e2e::ClickMenu(QStringLiteral("图像"), QStringLiteral("粘贴图片"));
  EXPECT_FALSE(d.visible());
  EXPECT_FALSE(frame.visible());
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

// The border width slider by keyboard alone: Tab reaches it, the right arrow widens the band
// one pixel at a time and the left arrow narrows it, Home and End go to its ends; the value
// label follows every key.
TEST_F(ProgramTest, BorderDialogSliderByArrowKeys) {
  e2e::StartWithBands();
  tw::decor::CDC7& d = tw::decor::Cdc7();
  e2e::DriveWhenShown(d, [&] {
    ASSERT_TRUE(TabTo(d.HScroll2));
    const int start = d.HScroll2.value();
    const struct {
      const char* key;
      int value;
    } steps[] = {{"Right", start + 1}, {"Right", start + 2}, {"Left", start + 1},
                 {"Down", start + 2},  {"Up", start + 1},    {"Home", 1},
                 {"Right", 2},         {"End", 250},         {"Left", 249}};
    for (const auto& step : steps) {
      e2e::Key(step.key);
      EXPECT_EQ(d.HScroll2.value(), step.value) << step.key;
      EXPECT_EQ(d.Label8.caption(), QStringLiteral("%1").arg(step.value, 3, 10, QLatin1Char('0')));
    }
    ClickButton(d.Command2);
  });
  e2e::ClickMenu(QStringLiteral("边框"), QStringLiteral("插入边框"));
  EXPECT_FALSE(d.visible());
}

// The paste dialog sent to an icon by the window manager comes straight back with what was
// drawn on it: the bevel around its thumbnail is still on the form and on the screen.
TEST_F(ProgramTest, PasteDialogKeepsItsBevelWhenIconified) {
  e2e::StartWithBands();
  e2e::SavePicture("\\贴图图片文件", "s.bmp", e2e::Bands(40, 30));
  tw::decor::CDC8& d = tw::decor::Cdc8();
  e2e::DriveWhenShown(d, [&] {
    QWidget* client = d.Image1.widget()->parentWidget();
    const QImage before = d.image();
    // A row across the bevel left of the thumbnail box (246, 36, 130 x 130).
    auto row = [](const QImage& img) {
      std::vector<QRgb> px;
      for (int x = 236; x < 246; ++x) px.push_back(img.pixel(x, 100) & 0xFFFFFF);
      return px;
    };
    const std::vector<QRgb> bevel = row(before);
    ASSERT_NE(std::count(bevel.begin(), bevel.end(), bevel.front()), long(bevel.size()));
    ASSERT_TRUE(e2e::x::Iconify(WindowId(d)));
    e2e::Settle(300);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::x::Viewable(WindowId(d)); }, 2000));
    e2e::Settle(300);
    EXPECT_EQ(row(d.image()), bevel);
    EXPECT_EQ(row(e2e::GrabWidgetArea(client)), bevel);
    ClickButton(d.Command2);
  });
  e2e::ClickMenu(QStringLiteral("图像"), QStringLiteral("粘贴图片"));
  EXPECT_FALSE(d.visible());
}

}  // namespace

// The multi-page decoration dialog as a user meets it: opened from the main window's menus,
// options, slider arrows and troughs, swatches and the colour dialog clicked, Escape pressed,
// Preview, OK and Cancel, and the layer on the screen behind it.
#include <QColorDialog>
#include <QLineEdit>

#include "DecorE2e.h"
#include "app/SharedState.h"
#include "decor/CDC5.h"

namespace {

using e2e::Bands;
using e2e::ClickButton;
using e2e::MainLayer;
using e2e::ProgramTest;
using e2e::Same;
using e2e::StartWithBands;
using tw::decor::CDC5;

// The gradient page: an option redraws the strip, the arrows and the trough move the opacity,
// Escape leaves the dialog as it is, Preview shows on the layer behind the dialog, Cancel takes
// it back.
TEST_F(ProgramTest, GradientPagePreviewsOnTheLayerAndCancels) {
  StartWithBands();
  const QImage original = MainLayer().image();
  CDC5& d = tw::decor::Cdc5();
  bool drove = false;
  e2e::DriveWhenShown(d, [&] {
    drove = true;
    // 6180 x 3945 twips less the tool window's frame and title bar.
    EXPECT_EQ(d.window()->size(), QSize(406, 241));
    EXPECT_TRUE(d.isModal());
    EXPECT_TRUE(d.Frame1[0].visible());
    const QImage plainStrip = d.Pic1.image();
    ClickButton(d.Option1[1]);
    EXPECT_TRUE(d.Option1[1].value());
    EXPECT_FALSE(Same(d.Pic1.image(), plainStrip));
    e2e::ClickArrow(d.HScroll1, +1, 3);
    EXPECT_EQ(d.HScroll1.value(), 8);
    e2e::ClickTrough(d.HScroll1, -1);
    EXPECT_EQ(d.HScroll1.value(), 7);
    EXPECT_EQ(d.Label6.caption(), "070 %");
    e2e::Key("Escape");
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE(Same(MainLayer().image(), original));

    ClickButton(d.Command3);
    e2e::Settle(200);
    const QImage preview = MainLayer().image();
    EXPECT_FALSE(Same(preview, original));
    // The screen shows the preview where the dialog does not cover the layer.
    const QImage shown = e2e::GrabWidgetArea(MainLayer().widget());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(600, 300) & 0xFFFFFF, preview.pixel(600, 300) & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(800, 20) & 0xFFFFFF, preview.pixel(800, 20) & 0xFFFFFF);
    const QRect window = d.window()->frameGeometry();
    e2e::SaveShot("decor-multipage.png", QRect(window.left(), window.top(), 760, 420));
    ClickButton(d.Command2);
  });
  e2e::ClickMenu(QStringLiteral("背景"), QStringLiteral("渐变色背景"));
  EXPECT_TRUE(drove);
  EXPECT_FALSE(d.visible());
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

// The circles page: Escape in the colour dialog keeps the swatch; a colour typed into the
// dialog takes; the trough moves "大小" by its page step; OK decorates the layer and the undo
// menu item brings the layer back.
TEST_F(ProgramTest, CirclesPageColourDialogOkAndUndo) {
  StartWithBands();
  const QImage original = MainLayer().image();
  CDC5& d = tw::decor::Cdc5();
  e2e::DriveWhenShown(d, [&] {
    EXPECT_TRUE(d.Frame1[3].visible());
    e2e::DriveModalWidget<QColorDialog>([](QColorDialog*) { e2e::Key("Escape"); });
    ClickButton(d.Label44);
    EXPECT_EQ(d.Label44.backColor(), 0x0000FFu);
    EXPECT_TRUE(d.visible());

    e2e::DriveModalWidget<QColorDialog>([](QColorDialog* dialog) {
      QLineEdit* html = nullptr;
      for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
        if (e->text().startsWith(QLatin1Char('#'))) html = e;
      ASSERT_NE(html, nullptr);
      e2e::Click(html, e2e::Centre(html));
      e2e::Key("a", {"Control_L"});
      e2e::Type(QStringLiteral("#00ff00"));
      e2e::Key("Return");
    });
    ClickButton(d.Label44);
    EXPECT_EQ(d.Label44.backColor(), 0x00FF00u);
    EXPECT_TRUE(Same(MainLayer().image(), original));

    e2e::ClickTrough(d.HScroll18, +1);
    EXPECT_EQ(d.HScroll18.value(), 35);
    EXPECT_EQ(d.Label38.caption(), "035");
    ClickButton(d.Command1);
  });
  e2e::ClickMenu(QStringLiteral("特效"), QStringLiteral("插入圆形"));
  EXPECT_FALSE(d.visible());
  const QImage decorated = MainLayer().image();
  EXPECT_FALSE(Same(decorated, original));
  // A circle of radius 35 around the middle (435, 290), green at half opacity.
  const QRgb mark = decorated.pixel(435 + 35, 290);
  EXPECT_GT(qGreen(mark), qGreen(original.pixel(435 + 35, 290)));
  e2e::ClickMenu(QStringLiteral("编辑"), QStringLiteral("撤消"));
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

// The wave-lines page: two previews give one result and leave the frequency as it was.
TEST_F(ProgramTest, WaveLinesPreviewTwice) {
  StartWithBands();
  CDC5& d = tw::decor::Cdc5();
  e2e::DriveWhenShown(d, [&] {
    ClickButton(d.Check7);
    EXPECT_EQ(d.Check7.value(), 1);
    ClickButton(d.Command3);
    const QImage once = MainLayer().image();
    ClickButton(d.Command3);
    EXPECT_TRUE(Same(MainLayer().image(), once));
    EXPECT_EQ(d.HScroll37.value(), 20);
    EXPECT_EQ(d.Label64.caption(), "2.0");
    ClickButton(d.Command2);
  });
  e2e::ClickMenu(QStringLiteral("特效"), QStringLiteral("插入波浪条"));
  EXPECT_FALSE(d.visible());
}

}  // namespace

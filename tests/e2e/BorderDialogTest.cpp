// The border dialog as a user meets it: kinds, swatches and sliders clicked, Preview over the
// layer, Escape, OK and undo.
#include <QColorDialog>

#include "DecorE2e.h"
#include "decor/CDC7.h"

namespace {

using e2e::ClickButton;
using e2e::MainLayer;
using e2e::ProgramTest;
using e2e::Same;
using tw::decor::CDC7;

TEST_F(ProgramTest, BorderDialogPreviewsOkAndUndo) {
  e2e::StartWithBands();
  const QImage original = MainLayer().image();
  CDC7& d = tw::decor::Cdc7();
  e2e::DriveWhenShown(d, [&] {
    // The strip shows colour 1 plain until a kind is clicked.
    const QImage plain = d.Pic1.image();
    ClickButton(d.Option1[1]);
    EXPECT_TRUE(d.Option1[1].value());
    EXPECT_FALSE(e2e::Same(d.Pic1.image(), plain));
    ClickButton(d.Option1[2]);
    // A cancelled colour pick keeps the swatch.
    e2e::DriveModalWidget<QColorDialog>([](QColorDialog*) { e2e::Key("Escape"); });
    ClickButton(d.Label3);
    EXPECT_EQ(d.Label3.backColor(), 0x0061055Cu);
    // The band: 40 wide, 20 in from the left and right edges, fully opaque.
    e2e::ClickTrough(d.HScroll2, +1);
    EXPECT_EQ(d.HScroll2.value(), 40);
    e2e::ClickTrough(d.HScroll3, +1);
    e2e::ClickTrough(d.HScroll3, +1);
    EXPECT_EQ(d.Label9.caption(), "020");
    e2e::ClickArrow(d.HScroll1, +1, 5);
    EXPECT_EQ(d.Label6.caption(), "100 %");
    e2e::Key("Escape");
    EXPECT_TRUE(d.visible());
    ClickButton(d.Command3);
    e2e::Settle(200);
    const QImage preview = MainLayer().image();
    EXPECT_EQ(preview.pixel(20, 300) & 0xFFFFFF, 0x5C0561u);
    EXPECT_TRUE(Same(preview.copy(0, 0, 20, 581), original.copy(0, 0, 20, 581)));
    const QImage shown = e2e::GrabWidgetArea(MainLayer().widget());
    EXPECT_EQ(shown.pixel(849, 300) & 0xFFFFFF, preview.pixel(849, 300) & 0xFFFFFF);
    const QRect window = d.window()->frameGeometry();
    e2e::SaveShot("decor-border.png", QRect(window.left(), window.top(), 760, 420));
    ClickButton(d.Command1);
  });
  e2e::ClickMenu(QStringLiteral("边框"), QStringLiteral("插入边框"));
  EXPECT_FALSE(d.visible());
  EXPECT_FALSE(Same(MainLayer().image(), original));
  e2e::ClickMenu(QStringLiteral("编辑"), QStringLiteral("撤消"));
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

}  // namespace

// The scaled-copy dialog as a user meets it: a picture chosen in the main window's browser,
// the dialog opened from the menu, the frame scaled and moved, Preview over the layer, OK and
// undo; without a chosen picture the menu item only asks for one.
#include <QDir>
#include <QMessageBox>

#include "DecorE2e.h"
#include "app/SharedState.h"
#include "decor/CDC3.h"

namespace {

using e2e::ClickButton;
using e2e::MainLayer;
using e2e::ProgramTest;
using e2e::Same;
using tw::decor::CDC3;

TEST_F(ProgramTest, ScaledCopyWithoutAPictureAsksForOne) {
  e2e::StartWithBands();
  bool asked = false;
  e2e::DriveModalWidget<QMessageBox>([&](QMessageBox* box) {
    asked = box->text() == QStringLiteral("请打开图像文件");
    e2e::Key("Return");
  });
  e2e::ClickMenu(QStringLiteral("图像"), QStringLiteral("缩放复制"));
  EXPECT_TRUE(asked);
  EXPECT_FALSE(tw::decor::Cdc3().visible());
}

TEST_F(ProgramTest, ScaledCopyBlendsTheBrowsedPictureIntoTheFrame) {
  e2e::StartWithBands();
  tw::app::CDC1& main = tw::app::Cdc1();
  const QString dir = folder.file(QStringLiteral("browse"));
  QDir().mkpath(dir);
  QImage picture(100, 80, QImage::Format_RGB32);
  picture.fill(qRgb(250, 220, 40));
  ASSERT_TRUE(picture.save(dir + QStringLiteral("/p.bmp"), "BMP"));
  main.File1.setPath(dir);
  e2e::ClickRow(main.File1, 0);
  ASSERT_EQ(main.Pic2.picture().size(), QSize(100, 80));
  const QImage original = MainLayer().image();
  CDC3& d = tw::decor::Cdc3();
  tw::forms::Shape& frame = main.Shape1;
  e2e::DriveWhenShown(d, [&] {
    EXPECT_TRUE(frame.visible());
    EXPECT_EQ(frame.width(), 100);
    // Two and a half times as large, tied, and moved to the left.
    for (int i = 0; i < 15; ++i) e2e::ClickTrough(d.HScroll1, +1);
    EXPECT_EQ(d.HScroll1.value(), 250);
    EXPECT_EQ(d.HScroll2.value(), 250);
    EXPECT_EQ(d.Label4.caption(), "2.50");
    EXPECT_EQ(frame.width(), 250);
    for (int i = 0; i < 3; ++i) e2e::ClickTrough(d.HScroll4, -1);
    const int left = d.HScroll4.value();
    EXPECT_EQ(frame.left(), left);
    e2e::ClickArrow(d.HScroll3, +1, 3);
    EXPECT_EQ(d.Label7.caption(), "080 %");
    ClickButton(d.Command3);
    e2e::Settle(200);
    const QImage preview = MainLayer().image();
    const int y = int(frame.top()) + 120;
    EXPECT_NE(preview.pixel(left + 150, y), original.pixel(left + 150, y));
    EXPECT_EQ(preview.pixel(left + 260, y), original.pixel(left + 260, y));
    const QRect window = d.window()->frameGeometry();
    e2e::SaveShot("decor-scaled-copy.png", QRect(window.left(), window.top(), 760, 480));
    ClickButton(d.Command1);
  });
  e2e::ClickMenu(QStringLiteral("图像"), QStringLiteral("缩放复制"));
  EXPECT_FALSE(d.visible());
  EXPECT_FALSE(frame.visible());
  EXPECT_FALSE(Same(MainLayer().image(), original));
  e2e::ClickMenu(QStringLiteral("编辑"), QStringLiteral("撤消"));
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

}  // namespace

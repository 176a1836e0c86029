// The paste and texture dialog as a user meets it: a picture clicked in its list, the frame
// scaled and moved with the sliders, the mask swatch, Preview over the layer, Cancel and OK.
#include <QAbstractButton>
#include <QColorDialog>
#include <QFile>
#include <QMessageBox>

#include "DecorE2e.h"
#include "XWindowState.h"
#include "decor/CDC8.h"

namespace {

using e2e::ClickButton;
using e2e::MainLayer;
using e2e::ProgramTest;
using e2e::Same;
using e2e::SavePicture;
using tw::decor::CDC8;

// A round red stamp on white, which the white mask leaves out around it.
QImage Stamp(int size, QRgb colour) {
  QImage img(size, size, QImage::Format_RGB32);
  img.fill(Qt::white);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if ((x + 0.5 - r) * (x + 0.5 - r) + (y + 0.5 - r) * (y + 0.5 - r) < r * r * 0.8)
        img.setPixel(x, y, colour);
  return img;
}


TEST_F(ProgramTest, PasteDialogPastesTheClickedPictureIntoTheFrame) {
  e2e::StartWithBands();
  SavePicture("\\贴图图片文件", "a.bmp", Stamp(60, qRgb(255, 0, 0)));
  SavePicture("\\贴图图片文件", "b.bmp", Stamp(120, qRgb(0, 0, 255)));
  const QImage original = MainLayer().image();
  CDC8& d = tw::decor::Cdc8();
  tw::forms::Shape& frame = tw::app::Cdc1().Shape1;
  e2e::DriveWhenShown(d, [&] {
    EXPECT_EQ(d.File1.fileName(), "a.bmp");
    EXPECT_EQ(d.Label4.caption(), "60 X 60");
    EXPECT_TRUE(frame.visible());
    e2e::ClickRow(d.File1, 1);
    EXPECT_EQ(d.File1.fileName(), "b.bmp");
    EXPECT_EQ(d.Label4.caption(), "120 X 120");
    EXPECT_EQ(frame.width(), 120);
    // Twice the size (the height follows), then moved right by the X slider's trough.
    e2e::ClickTrough(d.HScroll1, +1);
    e2e::ClickTrough(d.HScroll1, +1);
    EXPECT_EQ(d.HScroll1.value(), 120);
    EXPECT_EQ(d.HScroll2.value(), 120);
    EXPECT_EQ(d.Label3.caption(), "1.20");
    EXPECT_EQ(frame.width(), 144);
    const int left = d.HScroll4.value();
    e2e::ClickTrough(d.HScroll4, +1);
    EXPECT_EQ(d.HScroll4.value(), left + 10);
    EXPECT_EQ(frame.left(), left + 10);
    e2e::ClickArrow(d.HScroll3, +1, 5);
    ClickButton(d.Command3);
    e2e::Settle(200);
    const QImage preview = MainLayer().image();
    const QRect r = frame.pixelRect().toRect();
    EXPECT_EQ(preview.pixel(r.center()) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(preview.pixel(r.left() + 1, r.top() + 1), original.pixel(r.left() + 1, r.top() + 1));
    const QRect window = d.window()->frameGeometry();
    e2e::SaveShot("decor-paste.png", QRect(window.left(), window.top(), 820, 560));
    ClickButton(d.Command2);
  });
  e2e::ClickMenu(QStringLiteral("图像"), QStringLiteral("粘贴图片"));
  EXPECT_FALSE(d.visible());
  EXPECT_FALSE(frame.visible());
  EXPECT_TRUE(Same(MainLayer().image(), original));
}

TEST_F(ProgramTest, TextureDialogTilesTheLayer) {
  e2e::StartWithBands();
  SavePicture("\\纹理图片", "t.bmp", Stamp(40, qRgb(0, 160, 0)));
  const QImage original = MainLayer().image();
  CDC8& d = tw::decor::Cdc8();
  e2e::DriveWhenShown(d, [&] {
    EXPECT_TRUE(d.Frame1[1].visible());
    EXPECT_FALSE(tw::app::Cdc1().Shape1.visible());
    ClickButton(d.Command3);
    e2e::Settle(200);
    EXPECT_FALSE(Same(MainLayer().image(), original));
    ClickButton(d.Command1);
  });
  e2e::ClickMenu(QStringLiteral("背景"), QStringLiteral("添加纹理"));
  EXPECT_FALSE(d.visible());
  // The same stamp every 40 pixels, mixed with the picture below at 50 %.
  const QImage tiled = MainLayer().image();
  EXPECT_FALSE(Same(tiled, original));
  EXPECT_GT(qGreen(tiled.pixel(20, 20)), qGreen(original.pixel(20, 20)));
  EXPECT_GT(qGreen(tiled.pixel(820, 540)), qGreen(original.pixel(820, 540)));
}

// A picture the dialog cannot read comes first in the texture folder. The box that says so
// belongs to the dialog: the window manager keeps it over the dialog, where it shows, and gives
// the keyboard back to the dialog when it is answered; the dialog is in front then, its buttons
// taking clicks (Cancel closes it).
TEST_F(ProgramTest, TheBoxAboutAnUnreadableTextureBelongsToTheTextureDialog) {
  e2e::StartWithBands();
  SavePicture("\\纹理图片", "b.bmp", Stamp(40, qRgb(0, 160, 0)));
  {
    const QString dir = tw::app::JoinFolder(tw::app::Shared().AppPath, QStringLiteral("\\纹理图片"));
    QFile broken(dir + QStringLiteral("/a.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a picture");
  }
  CDC8& d = tw::decor::Cdc8();
  QString prompt;
  bool keptOverDialog = false, placedOverDialog = false, shownWhole = false;
  // The box opens as the dialog shows, before the dialog's own loop runs.
  const auto box = e2e::When(
      [] {
        auto* b = qobject_cast<QMessageBox*>(e2e::ShownModal());
        return b && b->isActiveWindow();
      },
      [&] {
        auto* b = qobject_cast<QMessageBox*>(e2e::ShownModal());
        e2e::Settle(150);
        prompt = b->text();
        keptOverDialog = e2e::x::TransientFor(b->winId()) == d.window()->winId();
        placedOverDialog = d.window()->frameGeometry().contains(b->frameGeometry().center());
        shownWhole = e2e::ShareShown(b) > 0.99;
        QAbstractButton* ok = b->buttons().value(0);
        e2e::Click(ok, e2e::Centre(ok));
      });
  bool keyboardBack = false;
  double okShown = 0, cancelShown = 0;
  e2e::DriveWhenShown(d, [&] {
    keyboardBack = e2e::WaitFor([&] { return d.window()->isActiveWindow(); });
    e2e::Settle(200);
    okShown = e2e::ShareShown(d.Command1.widget());
    cancelShown = e2e::ShareShown(d.Command2.widget());
    ClickButton(d.Command2);
    e2e::WaitFor([&] { return !d.visible(); });
  });
  e2e::ClickMenu(QStringLiteral("背景"), QStringLiteral("添加纹理"));
  ASSERT_TRUE(e2e::WaitDone(box));
  EXPECT_EQ(prompt, QStringLiteral("Invalid picture..."));
  EXPECT_TRUE(keptOverDialog);
  EXPECT_TRUE(placedOverDialog);
  EXPECT_TRUE(shownWhole);
  EXPECT_TRUE(keyboardBack);
  EXPECT_GT(okShown, 0.99) << "the dialog's buttons are in front";
  EXPECT_GT(cancelShown, 0.99);
  EXPECT_TRUE(e2e::WaitFor([&] { return !d.visible(); })) << "Cancel took the click";
}

}  // namespace

// The paste and texture dialog as a user meets it: a picture clicked in its list, the frame
// scaled and moved with the sliders, the mask swatch, Preview over the layer, Cancel and OK.
#include <QColorDialog>

#include "DecorE2e.h"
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

}  // namespace

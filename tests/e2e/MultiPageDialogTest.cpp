// The multi-page decoration dialog as a user meets it: opened from the main window's menus,
// sliders and swatches clicked, Preview, OK and Cancel, Escape.
#include <QDir>

#include "DecorE2e.h"
#include "app/SharedState.h"
#include "decor/CDC5.h"

namespace {

using e2e::ProgramTest;
using tw::decor::CDC5;

// A picture with some structure to decorate: diagonal bands of colour.
QImage Bands(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb((x + y) % 256, (x * 2) % 256, (255 - y) % 256));
  return img;
}

TEST_F(ProgramTest, MultiPageDialogLook) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.Pic1[0].widget()));
  main.Pic1[0].setPicture(Bands(870, 581));
  CDC5& d = tw::decor::Cdc5();
  e2e::DriveWhenShown(d, [&] {
    e2e::Click(d.Option1[1].widget(), e2e::Centre(d.Option1[1].widget()));
    e2e::Click(d.Command3.widget(), e2e::Centre(d.Command3.widget()));
    e2e::Settle(300);
    e2e::SaveShot("/tmp/decor-shots/cdc5.png", QRect(0, 0, 1100, 700));
    e2e::Click(d.Command2.widget(), e2e::Centre(d.Command2.widget()));
  });
  e2e::ClickMenu(QStringLiteral("背景"), QStringLiteral("渐变色背景"));
}

}  // namespace

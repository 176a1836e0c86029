#pragma once
// The main window started as the program does, a picture on the current layer, and the
// decoration dialogs shown as their menu commands show them, without a loop of their own (the
// showing activates them; OK and Cancel hide them).
#include <QImage>

#include "../commands/CommandsFixture.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"

namespace twtest {

class DecorTest : public CommandsTest {
 protected:
  // The main window with `picture` on the current layer.
  tw::forms::PictureBox& StartWithLayer(const QImage& picture) {
    tw::app::CDC1& f = Start();
    return LayerWith(f, picture);
  }
  tw::forms::PictureBox& Layer() { return tw::app::Cdc1().Pic1[tw::app::Shared().CurLayer]; }
  QImage LayerImage() { return Layer().image(); }
};

// A picture of one colour (0x00BBGGRR).
inline QImage Plain(int w, int h, uint32_t colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
  return img;
}

// The colour 0x00BBGGRR of a pixel.
inline uint32_t ColourAt(const QImage& img, int x, int y) {
  const QRgb p = img.pixel(x, y);
  return uint32_t(qRed(p)) | (uint32_t(qGreen(p)) << 8) | (uint32_t(qBlue(p)) << 16);
}

}  // namespace twtest

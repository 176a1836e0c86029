#pragma once
// The main window started as the program does, a picture on the current layer, and the
// decoration dialogs shown as their menu commands show them, without a loop of their own (the
// showing activates them; OK and Cancel hide them).
#include <QImage>
#include <functional>

#include "../commands/CommandsFixture.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"

namespace twtest {

// A picture of one colour (0x00BBGGRR).
inline QImage Plain(int w, int h, uint32_t colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
  return img;
}

class DecorTest : public CommandsTest {
 protected:
  // The main window with `picture` on the current layer.
  tw::forms::PictureBox& StartWithLayer(const QImage& picture) {
    tw::app::CDC1& f = Start();
    return LayerWith(f, picture);
  }
  tw::forms::PictureBox& Layer() { return tw::app::Cdc1().Pic1[tw::app::Shared().CurLayer]; }
  QImage LayerImage() { return Layer().image(); }

  // The protocol of a decoration dialog on the current layer, as it holds `original`: two
  // previews give what one gives and change the layer; Cancel gives back the layer as it was at
  // showing and keeps the earlier undo level; OK without a preview gives what Preview gave, takes
  // the undo snapshot of the layer at showing, and undo brings that back.
  struct Buttons {
    std::function<void()> show, preview, ok, cancel;
  };
  void ExpectProtocol(tw::forms::Form& dialog, const QImage& original, const Buttons& b) {
    LayerWith(tw::app::Cdc1(), original);
    const QImage earlier = Plain(original.width(), original.height(), 0x123456);
    tw::app::Shared().UndoPics[tw::app::Shared().CurLayer] = earlier;
    tw::app::Shared().UndoFlags[tw::app::Shared().CurLayer] = true;
    b.show();
    b.preview();
    const QImage once = LayerImage();
    EXPECT_FALSE(SamePixels(once, original));
    b.preview();
    EXPECT_TRUE(SamePixels(LayerImage(), once));
    EXPECT_TRUE(dialog.visible());
    b.cancel();
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(SamePixels(LayerImage(), original));
    EXPECT_TRUE(SamePixels(tw::app::Shared().UndoPics[tw::app::Shared().CurLayer], earlier));
    b.show();
    b.ok();
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(SamePixels(LayerImage(), once));
    EXPECT_TRUE(SamePixels(tw::app::Shared().UndoPics[tw::app::Shared().CurLayer], original));
    tw::app::Cdc1().撤消_Click();
    EXPECT_TRUE(SamePixels(LayerImage(), original));
  }
};

// The colour 0x00BBGGRR of a pixel.
inline uint32_t ColourAt(const QImage& img, int x, int y) {
  const QRgb p = img.pixel(x, y);
  return uint32_t(qRed(p)) | (uint32_t(qGreen(p)) << 8) | (uint32_t(qBlue(p)) << 16);
}

}  // namespace twtest

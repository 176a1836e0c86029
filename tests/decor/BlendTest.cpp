// The blend step of the decoration dialogs: a constant opacity from BlendTable, the source's
// fourth byte never read, and pixels the decoration leaves alone blending onto themselves.
#include <gtest/gtest.h>

#include "DecorFixture.h"
#include "app/SharedState.h"
#include "decor/DecorProtocol.h"

namespace {

using tw::decor::BlendOver;
using twtest::ColourAt;

TEST(Blend, PureColoursAtTheTableSteps) {
  const auto table = tw::app::MakeBlendTable();
  struct Case {
    int step;
    uint32_t expected;  // red over blue
  };
  // round((255 × a + 0 × (255 − a)) / 255) = a for red, 255 − a for blue.
  const Case cases[] = {{1, 0xE5001A}, {5, 0x7F0080}, {10, 0x0000FF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    for (uint32_t reserved : {0x00000000u, 0x7F000000u, 0xFF000000u}) {
      QImage layer(3, 2, QImage::Format_RGB32);
      layer.fill(0xFF0000FFu);  // blue
      QImage source(3, 2, QImage::Format_RGB32);
      source.fill(0xFF0000FFu);
      // One red pixel drawn on a copy of the layer; its fourth byte varies.
      source.setPixel(1, 0, reserved | 0x00FF0000u);
      BlendOver(layer, source, uint32_t(table[std::size_t(c.step - 1)]));
      EXPECT_EQ(ColourAt(layer, 1, 0), c.expected);
      EXPECT_EQ(qAlpha(layer.pixel(1, 0)), 255);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
          if (x != 1 || y != 0) {
            EXPECT_EQ(layer.pixel(x, y), 0xFF0000FFu) << x << "," << y;
          }
    }
  }
}

// Any colour blended onto itself stays bit for bit, at every step.
TEST(Blend, EqualPixelsStayAsTheyAre) {
  const auto table = tw::app::MakeBlendTable();
  QImage picture = twtest::PatternPicture(16, 16, 7);
  for (int step = 1; step <= 10; ++step) {
    QImage layer = picture.copy();
    BlendOver(layer, picture, uint32_t(table[std::size_t(step - 1)]));
    EXPECT_TRUE(twtest::SamePixels(layer, picture)) << step;
  }
}

}  // namespace

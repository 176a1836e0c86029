// A push button's state pictures and the blend that shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "SkinTestUtil.h"
#include "skin/ButtonPictures.h"

namespace {

using skintest::At;
using skintest::Fill;
using tw::raster::Color;
using tw::skin::ButtonLook;
using tw::skin::MemoryDc;
using tw::skin::RenderButtonState;

// The skin images are built once on first use and shared by every test in this file.
const tw::skin::SkinImages& Images() {
  static const auto images = tw::skin::BuildSkinImages();
  return *images;
}

ButtonLook Caption(const QString& text, bool focus = false) {
  ButtonLook look;
  look.caption = text;
  look.font.faceName = QStringLiteral("DejaVu Sans");
  look.font.height = -12;
  look.focus = focus;
  return look;
}

TEST(ButtonPictures, EachStateIsItsFaceStretchedAsNineSlices) {
  for (int state = 0; state < 4; ++state) {
    MemoryDc pic(40, 24);
    RenderButtonState(pic, Images(), state, Caption(QString()));
    MemoryDc face(40, 24);
    // State s's face is the 7 × 21 strip at y = 21 × s in buttonFaces, stretched with fixed
    // 3-pixel borders on each side; an empty caption leaves only that face.
    tw::skin::BlitNineSlice(face.dc(), 0, 0, 40, 24, Images().buttonFaces.dc(), 0, 21 * state, 7, 21, 3, 3, 3, 3);
    EXPECT_TRUE(skintest::SamePixels(pic.image(), face.image())) << state;
    // The corners are the face's own.
    EXPECT_EQ(At(pic, 0, 0), At(Images().buttonFaces, 0, 21 * state));
    // The bottom-right pixel (39, 23) comes from the strip's (6, 20).
    EXPECT_EQ(At(pic, 39, 23), At(Images().buttonFaces, 6, 21 * state + 20));
  }
}

TEST(ButtonPictures, CaptionInBlackOrPaleWhenDisabledInsideTheTwoPixelMargin) {
  std::array<MemoryDc, 4> all{{{60, 24}, {60, 24}, {60, 24}, {60, 24}}};
  // Rendering all four states in one call must give the same pictures as four single renders.
  tw::skin::RenderButtonStates({&all[0], &all[1], &all[2], &all[3]}, Images(), Caption(QStringLiteral("OK")));
  for (int state = 0; state < 4; ++state) {
    MemoryDc pic(60, 24);
    RenderButtonState(pic, Images(), state, Caption(QStringLiteral("OK")));
    EXPECT_TRUE(skintest::SamePixels(all[std::size_t(state)].image(), pic.image())) << state;
    // The same as the face with the caption written on it in the state's colour.
    MemoryDc direct(60, 24);
    RenderButtonState(direct, Images(), state, Caption(QString()));
    const Color ink = state == 3 ? tw::skin::kDisabledCaptionColour : tw::skin::kCaptionColour;
    direct.dc().SelectFont(Caption(QString()).font);
    direct.dc().SetBkMode(tw::raster::BkMode::Transparent);
    direct.dc().SetTextColor(ink);
    // The caption box is the 60 × 24 picture less two pixels on each side: from (2, 2) to (58,
    // 22).
    tw::skin::DrawTextRect(direct.dc(), QStringLiteral("OK"), 2, 2, 56, 20, tw::skin::kCaptionFormat);
    EXPECT_TRUE(skintest::SamePixels(pic.image(), direct.image())) << state;
    // The caption stays inside the two-pixel margin; its darkest ink is the state's colour.
    MemoryDc face(60, 24);
    RenderButtonState(face, Images(), state, Caption(QString()));
    int inkPixels = 0, darkest = 3 * 255;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 60; ++x)
        if (At(pic, x, y) != At(face, x, y)) {
          // Any pixel that differs from the bare face counts as ink.
          ++inkPixels;
          const Color c = At(pic, x, y);
          darkest = std::min(darkest, int((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)));
          EXPECT_TRUE(x >= 2 && x < 58 && y >= 2 && y < 22) << x << "," << y;
        }
    const int inkSum = int((ink & 0xFF) + ((ink >> 8) & 0xFF) + ((ink >> 16) & 0xFF));
    // Anti-aliased edges are lighter, so only the darkest ink is compared with the state colour,
    // within 30 of its channel sum. More than 10 inked pixels show that the caption was drawn at
    // all.
    EXPECT_NEAR(darkest, inkSum, 30) << state;
    EXPECT_GT(inkPixels, 10) << state;
  }
}

TEST(ButtonPictures, TheFocusRectangleInvertsEveryOtherPixelTwoPixelsIn) {
  MemoryDc plain(30, 20), focused(30, 20);
  RenderButtonState(plain, Images(), 1, Caption(QString()));
  RenderButtonState(focused, Images(), 1, Caption(QString(), true));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      // The frame is the outline of x 2–27, y 2–17 on the 30 × 20 picture, two pixels in from each
      // edge. Only its pixels with x + y even are inverted; every other pixel equals the unfocused
      // picture.
      const bool frame = x >= 2 && x <= 27 && y >= 2 && y <= 17 && (x == 2 || x == 27 || y == 2 || y == 17);
      const bool dotted = frame && (x + y) % 2 == 0;
      EXPECT_EQ(At(focused, x, y), dotted ? At(plain, x, y) ^ 0xFFFFFFu : At(plain, x, y)) << x << "," << y;
    }
}

TEST(ButtonPictures, BlendsCompoundAndTheLastAtFullStrengthLeavesThePicture) {
  MemoryDc shown(4, 3), picture(4, 3);
  Fill(shown, 0x000000);
  Fill(picture, 0xFFFFFF);
  tw::skin::BlendPicture(shown, picture, 0);
  EXPECT_EQ(At(shown, 0, 0), 0x000000u);
  tw::skin::BlendPicture(shown, picture, 51);  // 255 * 51 / 255 = 51
  EXPECT_EQ(At(shown, 1, 1), 0x333333u);
  // 91.8 comes out as 92, 0x5C, so the blend rounds to nearest rather than truncating.
  tw::skin::BlendPicture(shown, picture, 51);  // (255 * 51 + 51 * 204) / 255 = 91.8
  EXPECT_EQ(At(shown, 1, 1), 0x5C5C5Cu);
  // Full strength leaves exactly the picture, whatever was there before.
  tw::skin::BlendPicture(shown, picture, 255);
  EXPECT_TRUE(skintest::SamePixels(shown.image(), picture.image()));
}

}  // namespace

// The pictures of check boxes, option buttons, drop buttons, headers, progress bars and flat
// frames, on small buffers.
#include <gtest/gtest.h>

#include "SkinTestUtil.h"
#include "skin/ControlPictures.h"

namespace {

using skintest::At;
using skintest::Fill;
using tw::raster::Color;
using tw::skin::MemoryDc;
using namespace tw::skin;

// Built once on first use and shared by every test here.
const SkinImages& Images() {
  static const auto images = BuildSkinImages();
  return *images;
}
// Reads the glyph sheet, which supplies the check marks and option dots.
Color Glyph(int x, int y) { return At(Images().glyphImage, x, y); }

TEST(CheckBoxGlyph, EveryStateCheckAndEnabledState) {
  // A hot or pressed box is filled inside with the colour sampled at column 1 of rows 17 and 30 of
  // optionFaces.
  const Color hotBand = At(Images().optionFaces, 1, 17), pressedBand = At(Images().optionFaces, 1, 30);
  const struct {
    int state, check;
    bool enabled;
    Color frame, inside;  // (0, 0) and (1, 1)
  } cases[] = {
      {0, 0, true, kFrameColour, kWhite},           {1, 0, true, kFrameColour, hotBand},
      {2, 0, true, kPressedFrameColour, pressedBand}, {0, 1, true, kFrameColour, kWhite},
      {1, 2, true, kFrameColour, hotBand},          {2, 1, true, kPressedFrameColour, pressedBand},
      {0, 1, false, kFrameColourDisabled, kWhite},  {1, 2, false, kFrameColourDisabled, kWhite},
      {2, 0, false, kFrameColourDisabled, kWhite},
  };
  for (const auto& c : cases) {
    // In a 13 × 13 box the corners (0, 0) and (12, 12) take the frame colour and (1, 1) the inside
    // colour. A disabled box is white inside with the disabled frame, whatever its state.
    const auto pic = CheckBoxPicture(Images(), 13, 13, c.state, c.check, c.enabled);
    ASSERT_NE(pic, nullptr);
    SCOPED_TRACE(testing::Message() << c.state << " " << c.check << " " << c.enabled);
    EXPECT_EQ(At(*pic, 0, 0), c.frame);
    EXPECT_EQ(At(*pic, 12, 12), c.frame);
    EXPECT_EQ(At(*pic, 1, 1), c.inside);
    // The check mark at (2, 2) (4.5 and 2.5 go to the even 2), the square at (3, 3), over the
    // unchecked box.
    const auto box = CheckBoxPicture(Images(), 13, 13, c.state, 0, c.enabled);
    // Disabled marks are taken 9 columns further right in the glyph sheet.
    const int pale = c.enabled ? 0 : 9;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 13; ++x) {
        Color mark = kKeyColour;
        // Check value 1 copies a 9 × 8 mark from glyph column pale, row 0; value 2 copies a 7 × 7
        // square from column pale + 1, row 9. Key-coloured glyph pixels let the unchecked box show
        // through.
        if (c.check == 1 && x >= 2 && x < 11 && y >= 2 && y < 10) mark = Glyph(pale + x - 2, y - 2);
        if (c.check == 2 && x >= 3 && x < 10 && y >= 3 && y < 10) mark = Glyph(pale + 1 + x - 3, 9 + y - 3);
        ASSERT_EQ(At(*pic, x, y), mark != kKeyColour ? mark : At(*box, x, y)) << x << "," << y;
      }
  }
}

TEST(OptionGlyph, TheFaceOfTheStateOnTheKeyAndTheDotOnlyWhenChecked) {
  const struct {
    int state;
    bool checked, enabled;
    int face;
  } cases[] = {{0, false, true, 0}, {1, true, true, 1}, {2, true, true, 2}, {1, true, false, 3}, {0, false, false, 3}};
  // The face index is the state when enabled and 3 whenever disabled, whatever the state or the
  // check.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.checked << " " << c.enabled);
    MemoryDc pic(13, 17);
    Fill(pic, kKeyColour);
    // The glyph is drawn with its top at y 2 of a 13 × 17 buffer pre-filled with the key colour,
    // so row 0 must stay key.
    DrawOptionGlyph(pic.dc(), Images(), 2, 13, 13, c.state, c.checked, c.enabled);
    EXPECT_EQ(At(pic, 0, 0), kKeyColour) << "nothing drawn above the glyph";
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 13; ++x) {
        // Face f is the 13-row band starting at y = 13 × f in optionFaces.
        const Color face = At(Images().optionFaces, x, 13 * c.face + y);
        const bool inDot = c.checked && x >= 4 && x < 9 && y >= 4 && y < 9;
        // When checked, a 5 × 5 dot from glyph (2, 18), or (11, 18) when disabled, covers x and y
        // 4–8; its key-coloured pixels leave the face showing.
        const Color dot = inDot ? Glyph((c.enabled ? 2 : 11) + x - 4, 18 + y - 4) : kKeyColour;
        const Color expected = dot != kKeyColour ? dot : face;
        ASSERT_EQ(At(pic, x, 2 + y), expected) << x << "," << y;
      }
  }
}

TEST(ComboButton, EighteenByNineteenWithItsArrowAtSixEight) {
  for (int state = 0; state < 3; ++state)
    for (bool enabled : {true, false}) {
      SCOPED_TRACE(testing::Message() << state << " " << enabled);
      // A 17-wide scroll bar in a 21-high box yields an 18 × 19 picture in every state.
      const auto pic = ComboButtonPicture(Images(), 17, 21, state, enabled);
      ASSERT_NE(pic, nullptr);
      EXPECT_EQ(pic->width(), 18);
      EXPECT_EQ(pic->height(), 19);
      // Face: white, or the hot or dropped face (its separator column at the left).
      EXPECT_EQ(At(*pic, 0, 10), state == 0 ? kWhite : 0xD1A04Eu);
      // Row 0 at column 1 tells the hot face from the dropped one.
      if (state == 1) {
        EXPECT_EQ(At(*pic, 1, 0), 0xFFF9E8u);
      }
      if (state == 2) {
        EXPECT_EQ(At(*pic, 1, 0), 0xF3E1BEu);
      }
      // The arrow from (6, 8): 7 wide on top, 1 at the tip; beside the tip the face shows.
      const Color arrow = enabled ? 0x5F5519 : 0xACA584;
      for (int x = 0; x < 7; ++x) EXPECT_EQ(At(*pic, 6 + x, 8), arrow);
      // The tip row 11 has its single arrow pixel at x 9; x 8 beside it shows the face.
      EXPECT_EQ(At(*pic, 9, 11), arrow);
      EXPECT_NE(At(*pic, 8, 11), arrow);
    }
  // In a 120-wide box with a 17-wide bar, the button is placed at (101, 1).
  EXPECT_EQ(ComboButtonPlace(120, 17), QPoint(101, 1));
  // Hit tests on a 120 × 21 box: (101, 2) and (118, 19) are on the button. x 100 is left of it,
  // and row 1 does not count even though the picture starts there.
  EXPECT_TRUE(OnComboButton({120, 21}, 17, {101, 2}));
  EXPECT_TRUE(OnComboButton({120, 21}, 17, {118, 19}));
  EXPECT_FALSE(OnComboButton({120, 21}, 17, {100, 10}));
  EXPECT_FALSE(OnComboButton({120, 21}, 17, {110, 1}));
  // A box only 2 high leaves no room, so no picture is made.
  EXPECT_EQ(ComboButtonPicture(Images(), 17, 2, 0, true), nullptr);
}

TEST(Frames, OuterFrameWhiteRingAndTheRestOfASunkenEdgeInTheClientColour) {
  // With both flags set the frame is two rings, the frame colour outside and then white; with both
  // clear it is only the outer ring in the disabled colour.
  EXPECT_EQ(ControlFrame({10, 8}, true, true),
            (std::vector<Ring>{{QRect(0, 0, 10, 8), kFrameColour}, {QRect(1, 1, 8, 6), kWhite}}));
  EXPECT_EQ(ControlFrame({10, 8}, false, false), (std::vector<Ring>{{QRect(0, 0, 10, 8), kFrameColourDisabled}}));
  // A 2-pixel client edge: one ring of the frame colour, one of the client's background.
  for (bool enabled : {true, false}) {
    MemoryDc pic(8, 6);
    Fill(pic, 0x808080);
    DrawRings(pic.dc(), FlatFrame({8, 6}, 2, enabled, 0x00FF00));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        // A pixel's ring is its distance to the nearest edge. Ring 0 takes the frame colour and
        // ring 1 the client colour 0x00FF00, while the grey fill remains inside.
        const int ring = std::min({x, y, 7 - x, 5 - y});
        const Color expected = ring == 0 ? (enabled ? kFrameColour : kFrameColourDisabled) : ring == 1 ? 0x00FF00 : 0x808080;
        EXPECT_EQ(At(pic, x, y), expected) << x << "," << y;
      }
  }
  // There is one ring per pixel of edge, and still the frame ring when the edge is 0.
  EXPECT_EQ(FlatFrame({8, 6}, 1, true, 0).size(), 1u);
  EXPECT_EQ(FlatFrame({8, 6}, 3, true, 0).size(), 3u);
  EXPECT_EQ(FlatFrame({8, 6}, 0, true, 0).size(), 1u);
}

TEST(Header, HitTestTheLineBetweenItemsBelongsToTheLeftOne) {
  // The third item starts and ends at 120, so it has no width and is never hit.
  const std::vector<HeaderItem> items{{0, 50, 20, {}}, {50, 120, 20, {}}, {120, 120, 20, {}}};
  const struct {
    int x, item;
  } cases[] = {{0, 0}, {49, 0}, {50, 0}, {51, 1}, {119, 1}, {120, 1}, {121, -1}, {-1, -1}};
  // x 50 and x 120 lie on the lines between items and go to the left one; x past the last edge or
  // below 0 gives -1.
  for (const auto& c : cases) EXPECT_EQ(HeaderHitTest(items, c.x), c.item) << c.x;
  EXPECT_EQ(HeaderHitTest({}, 10), -1);
}

TEST(Header, EachItemWithItsLookTheRestTheEmptyBackground) {
  const std::vector<HeaderItem> items{{0, 30, 20, {}}, {30, 60, 20, {}}, {60, 90, 20, QStringLiteral("名称")}};
  tw::raster::FontRecord font;
  font.faceName = QStringLiteral("DejaVu Sans");
  font.height = -12;
  // Looks {0, 1, 2} give the three items the faces for states 0, 1 and 2.
  const auto pic = HeaderPicture(Images(), {120, 20}, items, {0, 1, 2}, font);
  ASSERT_NE(pic, nullptr);
  const MemoryDc& faces = Images().headerFaces;
  // Row 9 of each item's middle: the face's middle column.
  EXPECT_EQ(At(*pic, 15, 9), At(faces, 1, 9));
  EXPECT_EQ(At(*pic, 45, 9), At(faces, 4, 9));
  EXPECT_EQ(At(*pic, 62, 9), At(faces, 7, 9));
  // Item edges: the face's outer columns.
  EXPECT_EQ(At(*pic, 29, 9), At(faces, 2, 9));
  EXPECT_EQ(At(*pic, 30, 9), At(faces, 3, 9));
  // Past the items: the normal face's middle column stretched.
  EXPECT_EQ(At(*pic, 100, 9), At(faces, 1, 9));
  EXPECT_EQ(At(*pic, 100, 19), At(faces, 1, 19));
  // The text is drawn in black inside its item.
  bool dark = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 120; ++x)
      if (const Color c = At(*pic, x, y); (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 200) {
        // A channel sum under 200 counts as dark text, and all of it must lie inside the third
        // item, the only one with a caption.
        dark = true;
        EXPECT_TRUE(x > 60 && x < 90) << x;
      }
  EXPECT_TRUE(dark);
}

TEST(ProgressBar, FilledPartOfTheRangeAnEmptyRangeFillsNothing) {
  const struct {
    int pos, min, max;
    float f;
  } fractions[] = {{0, 0, 100, 0.0f}, {50, 0, 100, 0.5f}, {100, 0, 100, 1.0f}, {15, 10, 20, 0.5f},
                   {7, 7, 7, 0.0f},   {3, 10, 5, 0.0f}};
  // Every case matches (pos − min) / (max − min), so 15 in 10..20 gives 0.5. An empty or inverted
  // range gives 0.
  for (const auto& c : fractions) EXPECT_FLOAT_EQ(ProgressFraction(c.pos, c.min, c.max), c.f) << c.pos;

  // A bar 103 x 12 with its client area inside a one-pixel frame: 101 x 10.
  const QRect client(1, 1, 101, 10);
  const struct {
    int value, filled;
  } bars[] = {{0, 0}, {50, 50}, {100, 101}};  // half of 101 is 50.5, to the even 50
  for (const auto& b : bars) {
    const auto pic = ProgressPicture({103, 12}, client, ProgressFraction(b.value, 0, 100), false);
    ASSERT_NE(pic, nullptr);
    int filled = 0;
    // Row 5 is inside the client, so counting progress-coloured pixels there gives the filled
    // width. At full value that is all 101 client columns, and the fill never reaches the frame.
    for (int x = 0; x < 103; ++x) filled += At(*pic, x, 5) == kProgressColour ? 1 : 0;
    EXPECT_EQ(filled, b.filled) << b.value;
    EXPECT_EQ(At(*pic, 0, 0), kFrameColour);
    EXPECT_EQ(At(*pic, 102, 11), kFrameColour);
    if (b.filled > 0) {
      EXPECT_EQ(At(*pic, 1, 1), kProgressColour);
    }
    if (b.filled < 101) {
      EXPECT_EQ(At(*pic, 101, 10), kWhite);
    }
  }
  // Vertical: filled from the bottom; past the end it is cut off.
  const auto up = ProgressPicture({12, 42}, QRect(1, 1, 10, 40), 0.25f, true);
  EXPECT_EQ(At(*up, 5, 40), kProgressColour);
  EXPECT_EQ(At(*up, 5, 31), kProgressColour);
  EXPECT_EQ(At(*up, 5, 30), kWhite);
  // Fraction 1.5 would run past the 10-wide client, but the frame column x 11 keeps the frame
  // colour.
  const auto over = ProgressPicture({12, 12}, QRect(1, 1, 10, 10), 1.5f, false);
  EXPECT_EQ(At(*over, 11, 5), kFrameColour);
}

}  // namespace

// The skin's drawing helpers on small pictures: nine-slice and keyed copies, the focus
// rectangle, frame thickness and the halves of a message word.
#include <gtest/gtest.h>

#include "SkinTestUtil.h"
#include "platform/forms/Types.h"
#include "skin/SkinDraw.h"
#include "skin/SkinImages.h"

namespace {

using skintest::At;
using skintest::Fill;
using tw::raster::Color;
using tw::skin::BlitNineSlice;
using tw::skin::MemoryDc;

// A 7 x 21 source whose every pixel tells where it came from.
Color Code(int x, int y) { return Color(0x100000 | (x << 8) | y); }
// The static source is filled again on every call, so a test that drew into it cannot affect the
// next one.
MemoryDc& CodedSource() {
  static MemoryDc src(7, 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 7; ++x) src.dc().SetPixel(x, y, Code(x, y));
  return src;
}
// The decoders undo Code: bits 8 to 15 hold x and bits 0 to 7 hold y.
int SourceX(Color c) { return int((c >> 8) & 0xFF); }
int SourceY(Color c) { return int(c & 0xFF); }

TEST(NineSlice, CornersAsTheyAreEdgesAndCentreStretched) {
  MemoryDc dst(75, 23);
  ASSERT_EQ(BlitNineSlice(dst.dc(), 0, 0, 75, 23, CodedSource().dc(), 0, 0, 7, 21, 3, 3, 3, 3), 1);
  // Columns: 0-2 from 0-2, the 69 columns 3-71 all from column 3, 72-74 from 4-6.
  // Rows: 0-2 from 0-2, the 17 rows 3-19 from rows 3-17 in order, 20-22 from 18-20.
  int lastMiddleRow = 3;
  for (int y = 0; y < 23; ++y) {
    int expectY = -1;
    if (y < 3) expectY = y;
    else if (y >= 20) expectY = y - 2;
    for (int x = 0; x < 75; ++x) {
      const Color c = At(dst, x, y);
      // The right margin maps target x 72 to 74 onto source columns 4 to 6 through x - 68. The
      // source's middle is only one column wide, so it is stretched over all 69 middle columns.
      const int expectX = x < 3 ? x : x >= 72 ? x - 68 : 3;
      ASSERT_EQ(SourceX(c), expectX) << x << "," << y;
      if (expectY >= 0) {
        ASSERT_EQ(SourceY(c), expectY) << x << "," << y;
      } else {
        ASSERT_EQ(SourceY(c), SourceY(At(dst, 0, y))) << "a middle row comes from one source row";
      }
    }
    // The 15 middle source rows are stretched over 17 target rows, so each target row must come
    // from a source row no earlier than the one above it.
    if (expectY < 0) {
      const int sy = SourceY(At(dst, 0, y));
      EXPECT_GE(sy, lastMiddleRow);
      EXPECT_LE(sy, 17);
      lastMiddleRow = sy;
    }
  }
  EXPECT_EQ(SourceY(At(dst, 0, 3)), 3);
  EXPECT_EQ(SourceY(At(dst, 0, 19)), 17);
}

TEST(NineSlice, NoMarginsIsOneStretchAndAnOffsetTargetStaysInItsRectangle) {
  MemoryDc dst(12, 8);
  Fill(dst, 0x123456);
  // 21 / 3 makes the target 7 x 7. With no margins the whole 7 x 21 source is one stretch at
  // (2,1), columns map one to one, and pixels outside keep the fill.
  ASSERT_EQ(BlitNineSlice(dst.dc(), 2, 1, 7, 21 / 3, CodedSource().dc(), 0, 0, 7, 21, 0, 0, 0, 0), 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 9 && y >= 1 && y < 8;
      if (!inside) {
        EXPECT_EQ(At(dst, x, y), 0x123456u) << x << "," << y;
      } else {
        EXPECT_EQ(SourceX(At(dst, x, y)), x - 2);
      }
    }
}

// A zero width or height in either target or source returns 0 and leaves the target's fill
// untouched.
TEST(NineSlice, AZeroSizeDrawsNothingAndGivesZero) {
  const struct {
    int w, h, sw, sh;
  } cases[] = {{0, 10, 7, 21}, {10, 0, 7, 21}, {10, 10, 0, 21}, {10, 10, 7, 0}};
  for (const auto& c : cases) {
    MemoryDc dst(10, 10);
    Fill(dst, 0xABCDEF);
    EXPECT_EQ(BlitNineSlice(dst.dc(), 0, 0, c.w, c.h, CodedSource().dc(), 0, 0, c.sw, c.sh, 3, 3, 3, 3), 0);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) ASSERT_EQ(At(dst, x, y), 0xABCDEFu);
  }
}

TEST(NineSlice, WithAKeyTheKeyPixelsLeaveTheTargetAlone) {
  // Key 0: the black centre of the source is left out, its coloured frame is copied.
  MemoryDc src(5, 5);
  Fill(src, 0x000000);
  tw::skin::FrameRectColor(src.dc(), 0, 0, 5, 5, 0x00FF00);
  // The 5 x 5 source with 1-pixel margins stretches its green ring onto the 9 x 9 border. Its
  // black middle is keyed out, so the blue fill stays inside.
  MemoryDc dst(9, 9);
  Fill(dst, 0x0000FF);
  EXPECT_EQ(BlitNineSlice(dst.dc(), 0, 0, 9, 9, src.dc(), 0, 0, 5, 5, 1, 1, 1, 1, Color(0)), 1);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool frame = x == 0 || y == 0 || x == 8 || y == 8;
      EXPECT_EQ(At(dst, x, y), frame ? 0x00FF00u : 0x0000FFu) << x << "," << y;
    }
  // An option face copied keyed onto a coloured background shows it in its corners.
  const auto images = tw::skin::BuildSkinImages();
  // Target and face are both 13 x 13, so the copy is one to one, and each key pixel leaves the
  // background showing.
  MemoryDc box(13, 13);
  Fill(box, 0x336699);
  BlitNineSlice(box.dc(), 0, 0, 13, 13, images->optionFaces.dc(), 0, 0, 13, 13, 5, 5, 5, 5, tw::skin::kKeyColour);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 13; ++x) {
      const bool key = At(images->optionFaces, x, y) == tw::skin::kKeyColour;
      EXPECT_EQ(At(box, x, y), key ? 0x336699u : At(images->optionFaces, x, y)) << x << "," << y;
    }
}

// The key is given as a system colour, yet it matches pixels holding that colour's translated
// value. The middle pixel is the only one copied.
TEST(BlitTransparent, ASystemColourKeyStandsForItsCurrentValue) {
  const Color window = tw::forms::TranslateColour(tw::forms::SystemColour(5));
  MemoryDc src(3, 1);
  src.dc().SetPixel(0, 0, window);
  src.dc().SetPixel(1, 0, 0x010203);
  src.dc().SetPixel(2, 0, window);
  MemoryDc dst(3, 1);
  Fill(dst, 0x777777);
  tw::skin::BlitTransparent(dst.dc(), 0, 0, 3, 1, src.dc(), 0, 0, tw::forms::SystemColour(5));
  EXPECT_EQ(At(dst, 0, 0), 0x777777u);
  EXPECT_EQ(At(dst, 1, 0), 0x010203u);
  EXPECT_EQ(At(dst, 2, 0), 0x777777u);
}

// The box round the pixels that differ from `background`.
QRect Ink(const MemoryDc& pic, Color background) {
  // Builds the box as the union of a 1 x 1 rectangle for each differing pixel, and stays empty if
  // none differ.
  QRect box;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (At(pic, x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

// The short caption must be centred within 2 pixels across and 3 down. The long one must stay
// inside its rectangle, with its ink ending within 8 pixels of the right edge.
TEST(TextRect, CentredOnOneLineInsideItsRectangleAndEllipsisedWhenTooLong) {
  const struct {
    const char* text;
    QRect rect;
    bool centred;
  } cases[] = {{"OK", {10, 5, 80, 20}, true}, {"a rather long caption for so small a box", {10, 5, 60, 20}, false}};
  for (const auto& c : cases) {
    MemoryDc pic(100, 30);
    Fill(pic, 0xFFFFFF);
    pic.dc().SelectFont(tw::raster::FontRecord{-12, 0, 0, 0, 0, false, false, false, 1, 0, 0, 0, 0,
                                               QStringLiteral("DejaVu Sans")});
    pic.dc().SetBkMode(tw::raster::BkMode::Transparent);
    pic.dc().SetTextColor(0x000000);
    EXPECT_GT(tw::skin::DrawTextRect(pic.dc(), QString::fromLatin1(c.text), c.rect.x(), c.rect.y(), c.rect.width(),
                                     c.rect.height(), tw::skin::kCaptionFormat),
              0);
    const QRect ink = Ink(pic, 0xFFFFFF);
    ASSERT_FALSE(ink.isEmpty()) << c.text;
    EXPECT_TRUE(c.rect.contains(ink)) << c.text;
    EXPECT_NEAR(ink.center().y(), c.rect.center().y(), 3) << c.text;
    if (c.centred) {
      EXPECT_NEAR(ink.center().x(), c.rect.center().x(), 2);
    } else {
      EXPECT_GT(ink.right(), c.rect.right() - 8) << "the ellipsis ends near the right edge";
    }
  }
}

// The frame covers x 1 to 6 and y 1 to 4. Only frame pixels with even x + y are inverted, so white
// turns black there, and a second call inverts them back.
TEST(FocusRect, EveryOtherFramePixelInvertedAndUndoneByASecondCall) {
  MemoryDc pic(8, 6);
  Fill(pic, 0xFFFFFF);
  tw::skin::DrawFocusRectXY(pic.dc(), 1, 1, 6, 4);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool onFrame = x >= 1 && x <= 6 && y >= 1 && y <= 4 && (x == 1 || x == 6 || y == 1 || y == 4);
      const bool dotted = onFrame && (x + y) % 2 == 0;
      EXPECT_EQ(At(pic, x, y), dotted ? 0x000000u : 0xFFFFFFu) << x << "," << y;
    }
  tw::skin::DrawFocusRectXY(pic.dc(), 1, 1, 6, 4);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(pic, x, y), 0xFFFFFFu);
}

// The border on each side is half of the window size less the client size and the scroll bar. For
// example, 100 - 79 - 17 = 4 gives 2, and 100 - 98 = 2 gives 1.
TEST(BorderSize, HalfTheFrameOnEachSideScrollBarsApart) {
  const struct {
    QSize window, client;
    int vScroll, hScroll;
    int bx, by;
  } cases[] = {
      {{100, 50}, {96, 46}, 0, 0, 2, 2},
      {{100, 50}, {79, 46}, 17, 0, 2, 2},
      {{100, 50}, {96, 29}, 0, 17, 2, 2},
      {{100, 50}, {95, 47}, 0, 0, 2, 2},  // 5 / 2 and 3 / 2 go to the even 2
      {{100, 50}, {100, 50}, 0, 0, 0, 0},
      {{100, 50}, {98, 48}, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    const tw::skin::BorderSize b = tw::skin::GetBorderSize(c.window, c.client, c.vScroll, c.hScroll);
    EXPECT_EQ(b.width, c.bx) << c.client.width();
    EXPECT_EQ(b.height, c.by) << c.client.height();
  }
}

TEST(MessageWords, HalvesAreSignExtended) {
  // The low half 0xFFFF reads as -1 and the high half 0x0001 as 1. Likewise a high half of 0xFFFE
  // reads as -2.
  EXPECT_EQ(tw::skin::LoWordOf(0x0001FFFF), -1);
  EXPECT_EQ(tw::skin::HiWordOf(0x0001FFFF), 1);
  EXPECT_EQ(tw::skin::HiWordOf(int32_t(0xFFFE0000u)), -2);
  // MakeLongOf takes the low half first and the high half second, and negative values survive the
  // round trip.
  EXPECT_EQ(tw::skin::LoWordOf(tw::skin::MakeLongOf(-5, 300)), -5);
  EXPECT_EQ(tw::skin::HiWordOf(tw::skin::MakeLongOf(-5, 300)), 300);
  EXPECT_EQ(tw::skin::HiWordOf(tw::skin::MakeLongOf(7, -1)), -1);
}

TEST(MemoryDc, NoPictureForAnEmptySide) {
  // A zero or negative side gives no picture. Otherwise the picture has the size asked for.
  EXPECT_EQ(tw::skin::CreateMemoryDC(0, 5), nullptr);
  EXPECT_EQ(tw::skin::CreateMemoryDC(5, -1), nullptr);
  const auto dc = tw::skin::CreateMemoryDC(3, 2);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->width(), 3);
  EXPECT_EQ(dc->height(), 2);
}

}  // namespace

// The five skin pictures: the pixels given for them, where the key colour lies, and that a
// second build gives the same pictures.
#include <gtest/gtest.h>

#include <vector>

#include "SkinTestUtil.h"
#include "skin/SkinImages.h"

namespace {

using skintest::At;
using tw::skin::kKeyColour;
using tw::skin::MemoryDc;
using tw::skin::SkinImages;

const SkinImages& Images() {
  static const auto images = tw::skin::BuildSkinImages();
  return *images;
}

TEST(SkinImages, SizesAndEveryPixelOpaqueRgb) {
  const SkinImages& s = Images();
  const struct {
    const MemoryDc& dc;
    int w, h;
  } cases[] = {{s.buttonFaces, 7, 84}, {s.comboButtonFaces, 15, 18}, {s.glyphImage, 18, 24},
               {s.optionFaces, 13, 52}, {s.headerFaces, 9, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.dc.width(), c.w);
    EXPECT_EQ(c.dc.height(), c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) ASSERT_LE(At(c.dc, x, y), 0xFFFFFFu);
  }
}

// Whole rows as given, written BBGGRR.
struct GivenRow {
  const char* image;
  int y;
  std::vector<tw::raster::Color> pixels;  // from x = first
  int first = 0;
};

const MemoryDc& ImageNamed(const std::string& name) {
  const SkinImages& s = Images();
  if (name == "button") return s.buttonFaces;
  if (name == "combo") return s.comboButtonFaces;
  if (name == "glyph") return s.glyphImage;
  if (name == "option") return s.optionFaces;
  return s.headerFaces;
}

TEST(SkinImages, GivenRowsExactly) {
  const std::vector<GivenRow> rows = {
      // Push-button faces: the normal face's rows, the telling rows of the other three.
      {"button", 0, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B, 0xD8972C, 0xE3B36B, 0xF9E1BF}},
      {"button", 1, {0xE2B269, 0xE7C07E, 0xFBF3E7, 0xFFFFFF, 0xFBF3E7, 0xE7C07E, 0xE2B269}},
      {"button", 2, {0xD79529, 0xFCF6EC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFCF6EC, 0xD79529}},
      {"button", 3, {0xD58F1B, 0xFDFAF5, 0xFCF8F1, 0xFCF8F1, 0xFCF8F1, 0xFDFAF5, 0xD58F1B}},
      {"button", 10, {0xD58F1B, 0xFBF0E3, 0xF9EAD7, 0xF9EAD7, 0xF9EAD7, 0xFBF0E3, 0xD58F1B}},
      {"button", 11, {0xD58F1B, 0xF8EBDB, 0xF5E2CC, 0xF5E2CC, 0xF5E2CC, 0xF8EBDB, 0xD58F1B}},
      {"button", 17, {0xD58F1B, 0xF0DEC9, 0xEAD0B1, 0xEAD0B1, 0xEAD0B1, 0xF0DEC9, 0xD58F1B}},
      {"button", 18, {0xD79528, 0xEED7BA, 0xECD6BB, 0xE9CFB0, 0xECD5BB, 0xEED7BA, 0xD79528}},
      {"button", 19, {0xE2B064, 0xE1B268, 0xEED8BB, 0xF1E0CC, 0xEED8BB, 0xE1B268, 0xE1AF62}},
      {"button", 20, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B, 0xD8962A, 0xE1AE60, 0xFBE7CA}},
      {"button", 21, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B, 0xD8972C, 0xE3B36B, 0xF9E1BF}},
      {"button", 31, {0xD58F1B, 0xFBC24A, 0xFCE4B9, 0xFBEDD9, 0xFCE4B9, 0xFBC24A, 0xD58F1B}},
      {"button", 41, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B, 0xD8962A, 0xE1AE60, 0xFBE7CA}},
      {"button", 42, {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B, 0xD8972C, 0xE3B36B, 0xF9E1BF}},
      {"button", 52, {0xD58F1B, 0xFBBD3F, 0xF8DAAA, 0xF9E4C5, 0xF8DAAA, 0xFBBD3F, 0xD58F1B}},
      {"button", 62, {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B, 0xD8962A, 0xE1AE60, 0xFBE7CA}},
      {"button", 63, {0xFBF7F2, 0xEFD5AF, 0xEAC78F, 0xE8C387, 0xEAC78F, 0xEFD5AF, 0xFBF7F2}},
      {"button", 73, {0xE8C387, 0xFBF4EB, 0xFAF1E5, 0xFAF1E5, 0xFAF1E5, 0xFBF4EB, 0xE8C387}},
      // Drop-button faces: separators, the ends of the gradients, the arrows.
      {"combo", 0, {0xD1A04E, 0xFFF9E8, 0xFFF9E8, 0xFFF9E8, 0xD1A04E, 0xF3E1BE, 0xF3E1BE, 0xF3E1BE,
                    0x5F5519, 0x5F5519, 0x5F5519, 0x5F5519, 0x5F5519, 0x5F5519, 0x5F5519}},
      {"combo", 1, {0xFDEEC1}, 2},
      {"combo", 1, {0xD1A04E}, 4},
      {"combo", 1, {0xE2B561}, 6},
      {"combo", 3, {kKeyColour, kKeyColour, kKeyColour, 0x5F5519, kKeyColour, kKeyColour, kKeyColour}, 8},
      {"combo", 4, {0xACA584, 0xACA584, 0xACA584, 0xACA584, 0xACA584, 0xACA584, 0xACA584}, 8},
      {"combo", 6, {kKeyColour, kKeyColour, 0xACA584, 0xACA584, 0xACA584, kKeyColour, kKeyColour}, 8},
      {"combo", 16, {0xE3B865}, 2},
      {"combo", 16, {0xFCEBBC}, 6},
      {"combo", 17, {0xD1A04E, 0xF3E1C0, 0xF3E1C0, 0xF3E1C0, 0xD1A04E, 0xFEF8E6, 0xFEF8E6, 0xFEF8E6}},
      // Glyphs: check mark rows, the squares' ends, the dots.
      {"glyph", 0, {kKeyColour, 0x1DB754, kKeyColour, kKeyColour, kKeyColour, kKeyColour,
                    kKeyColour, kKeyColour, kKeyColour, kKeyColour, 0x8CDAA8}, 7},
      {"glyph", 3, {0x13A948, 0x13A948, kKeyColour, kKeyColour, kKeyColour, 0x13A948, 0x13A948, 0x13A948, kKeyColour,
                    0x87D3A2, 0x87D3A2, kKeyColour, kKeyColour, kKeyColour, 0x87D3A2, 0x87D3A2, 0x87D3A2, kKeyColour}},
      {"glyph", 7, {kKeyColour, kKeyColour, kKeyColour, 0x029135, kKeyColour}},
      {"glyph", 9, {kKeyColour, 0x1BB451, 0x1BB451, 0x1BB451, 0x1BB451, 0x1BB451, 0x1BB451, 0x1BB451,
                    kKeyColour, kKeyColour, 0x8BD9A6}},
      {"glyph", 15, {0x069639}, 7},
      {"glyph", 15, {0x80C99A, kKeyColour}, 16},
      {"glyph", 18, {kKeyColour, kKeyColour, kKeyColour, 0x60CC87, 0x28BA5C, 0x60CC87, kKeyColour,
                     kKeyColour, kKeyColour, kKeyColour, kKeyColour, kKeyColour, 0xAFE5C3, 0x93DCAD,
                     0xAFE5C3, kKeyColour, kKeyColour, kKeyColour}},
      {"glyph", 20, {0x1DAC50, 0x12A847, 0x12A847, 0x12A847, 0x1DAC50}, 2},
      {"glyph", 21, {0xA9DCBB, 0x85CE9F, 0x85CE9F, 0x85CE9F, 0xA9DCBB}, 11},
      {"glyph", 22, {kKeyColour, 0x4FB473, 0x109940, 0x4FB473, kKeyColour}, 2},
      // Option faces: the ring's top row of each face and the normal face's middle row.
      {"option", 0, {0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xD3A886, 0xD9B395, 0xE7CFBC}, 3},
      {"option", 6, {0xD2A683, 0xFAF7F3, 0xFEFEFD, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                     0xFFFFFF, 0xFFFFFF, 0xFEFEFD, 0xFAF7F3, 0xD2A683}},
      {"option", 13, {0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xD3A886, 0xD9B395, 0xE7CFBC}, 3},
      {"option", 26, {0xDDBCA4, 0xCA9976, 0xC28B67, 0xC18964, 0xC28B67, 0xCA9976, 0xDDBCA4}, 3},
      {"option", 39, {0xF3E7DD, 0xECD9CA, 0xE9D3C2, 0xE8D2C1, 0xE9D3C2, 0xECD9CA, 0xF3E7DD}, 3},
      // The inner bands of the hot and pressed faces, at their corners.
      {"option", 17, {0xF8EAC3}, 1},
      {"option", 17, {0xFAF1D6}, 11},
      {"option", 21, {0xF9ECC7}, 1},
      {"option", 21, {0xFDF5E0}, 11},
      {"option", 30, {0xF5E2B0}, 1},
      {"option", 30, {0xFAF1D5}, 11},
      {"option", 34, {0xF5E1AD}, 1},
      {"option", 34, {0xFAEECA}, 11},
      // Header faces: the telling rows and the bottom line.
      {"header", 0, {0xFEF5EA, 0xFEF5EA, 0xFEF5EA, 0xFDE6BD, 0xFEEED3, 0xFDE6BD, 0xFBD797, 0xFBD797, 0xFBD797}},
      {"header", 9, {0xFBF5ED, 0xF6E5D3, 0xD9B07A, 0xFAC25E, 0xFDE1AF, 0xDBA24B, 0xFAC25E, 0xFFE7B0, 0xDBA24B}},
      {"header", 10, {0xD9B07A}, 2},
      {"header", 18, {0xF6E5D3, 0xF6E5D3, 0xF6E5D3, 0xFBCC73, 0xFCDDA8, 0xFBCC73, 0xFDE3A8, 0xFFF2C8, 0xFDE3A8}},
      {"header", 19, {0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0, 0xF2DAC0}},
  };
  for (const GivenRow& row : rows) {
    const MemoryDc& img = ImageNamed(row.image);
    for (std::size_t i = 0; i < row.pixels.size(); ++i) {
      const int x = row.first + int(i);
      EXPECT_EQ(At(img, x, row.y), row.pixels[i])
          << row.image << " (" << x << ", " << row.y << ")" << std::hex << " got " << At(img, x, row.y);
    }
  }
}

TEST(SkinImages, BorderColumnsOfTheButtonFaces) {
  const MemoryDc& b = Images().buttonFaces;
  for (int face = 0; face < 4; ++face) {
    const tw::raster::Color border = face == 3 ? 0xE8C387 : 0xD58F1B;
    for (int row = 3; row <= 17; ++row) {
      EXPECT_EQ(At(b, 0, 21 * face + row), border) << face << " " << row;
      EXPECT_EQ(At(b, 6, 21 * face + row), border) << face << " " << row;
    }
    // The hot and pressed faces share the normal face's outer columns.
    if (face == 1 || face == 2)
      for (int row = 0; row < 21; ++row) {
        EXPECT_EQ(At(b, 0, 21 * face + row), At(b, 0, row));
        EXPECT_EQ(At(b, 6, 21 * face + row), At(b, 6, row));
      }
  }
}

TEST(SkinImages, KeyColourOnlyWhereThePicturesPlaceIt) {
  const SkinImages& s = Images();
  auto keys = [](const MemoryDc& dc, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += At(dc, x, y) == kKeyColour ? 1 : 0;
    return n;
  };
  EXPECT_EQ(keys(s.buttonFaces, 0, 0, 7, 84), 0);
  EXPECT_EQ(keys(s.headerFaces, 0, 0, 9, 20), 0);
  EXPECT_EQ(keys(s.comboButtonFaces, 0, 0, 8, 18), 0);      // the two faces
  EXPECT_EQ(keys(s.comboButtonFaces, 8, 8, 7, 10), 70);     // below the arrows
  EXPECT_EQ(keys(s.comboButtonFaces, 8, 0, 7, 4), 28 - 16);  // the arrow has 16 pixels
  for (int row : {8, 16, 17, 23}) EXPECT_EQ(keys(s.glyphImage, 0, row, 18, 1), 18) << row;
  // The four option faces have the same key pixels: 3 + 2 + 1 at each of the four corners.
  for (int face = 0; face < 4; ++face) {
    EXPECT_EQ(keys(s.optionFaces, 0, 13 * face, 13, 13), 24) << face;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 13; ++x)
        EXPECT_EQ(At(s.optionFaces, x, 13 * face + y) == kKeyColour, At(s.optionFaces, x, y) == kKeyColour)
            << face << " " << x << " " << y;
  }
}

TEST(SkinImages, ASecondBuildIsTheSamePixelForPixel) {
  const auto again = tw::skin::BuildSkinImages();
  const SkinImages& first = Images();
  EXPECT_TRUE(skintest::SamePixels(first.buttonFaces.image(), again->buttonFaces.image()));
  EXPECT_TRUE(skintest::SamePixels(first.comboButtonFaces.image(), again->comboButtonFaces.image()));
  EXPECT_TRUE(skintest::SamePixels(first.glyphImage.image(), again->glyphImage.image()));
  EXPECT_TRUE(skintest::SamePixels(first.optionFaces.image(), again->optionFaces.image()));
  EXPECT_TRUE(skintest::SamePixels(first.headerFaces.image(), again->headerFaces.image()));
}

}  // namespace

#include "skin/SkinImages.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace tw::skin {
namespace {

// ------------------------------------------------------------------ gradients

// Step i of n from a to b, channel by channel, to the nearest value (halves up).
Color Mix(Color a, Color b, int i, int n) {
  if (n <= 0) return a;
  Color out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
    const int v = ca * (n - i) + cb * i;
    out |= Color((2 * v + n) / (2 * n)) << shift;
  }
  return out;
}

// A colour fixed at one row (or column) of a gradient.
struct Stop {
  int at;
  Color colour;
};

// The colour at `pos` of a gradient running straight between its stops (in rising order);
// before the first stop and after the last it keeps their colours.
Color Ramp(const std::vector<Stop>& stops, int pos) {
  const Stop* before = nullptr;
  for (const Stop& s : stops) {
    if (pos <= s.at) {
      if (!before || pos == s.at) return s.colour;
      return Mix(before->colour, s.colour, pos - before->at, s.at - before->at);
    }
    before = &s;
  }
  return before ? before->colour : 0;
}

// ------------------------------------------------------------------ push-button faces

using Row7 = std::array<Color, 7>;

// One face of 7 x 21: the rounded top and bottom rows as they are, the rows 3 to 17 between
// them from gradients: the border (columns 0 and 6), the inner edge (1 and 5), the sides of
// the face (2 and 4) and its middle (3).
struct ButtonFace {
  std::array<Row7, 3> top;     // rows 0 to 2
  std::array<Row7, 3> bottom;  // rows 18 to 20
  Color border;
  std::vector<Stop> edge, side, middle;
};

constexpr Row7 kNormalTop = {0xF9E1BF, 0xE3B36B, 0xD8972C, 0xD58F1B, 0xD8972C, 0xE3B36B, 0xF9E1BF};
constexpr Row7 kNormalBottom = {0xFBE7CA, 0xE1AE60, 0xD8962A, 0xD58F1B, 0xD8962A, 0xE1AE60, 0xFBE7CA};

const std::array<ButtonFace, 4>& ButtonFaceTable() {
  static const std::array<ButtonFace, 4> faces = {{
      // Normal: white at the top, two light blue bands with a step between rows 10 and 11.
      {{{kNormalTop,
         {0xE2B269, 0xE7C07E, 0xFBF3E7, 0xFFFFFF, 0xFBF3E7, 0xE7C07E, 0xE2B269},
         {0xD79529, 0xFCF6EC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFCF6EC, 0xD79529}}},
       {{{0xD79528, 0xEED7BA, 0xECD6BB, 0xE9CFB0, 0xECD5BB, 0xEED7BA, 0xD79528},
         {0xE2B064, 0xE1B268, 0xEED8BB, 0xF1E0CC, 0xEED8BB, 0xE1B268, 0xE1AF62},
         kNormalBottom}},
       0xD58F1B,
       {{3, 0xFDFAF5}, {10, 0xFBF0E3}, {11, 0xF8EBDB}, {17, 0xF0DEC9}},
       {{3, 0xFCF8F1}, {10, 0xF9EAD7}, {11, 0xF5E2CC}, {17, 0xEAD0B1}},
       {{3, 0xFCF8F1}, {10, 0xF9EAD7}, {11, 0xF5E2CC}, {17, 0xEAD0B1}}},
      // Hot: a strong blue inner edge around a warm light face.
      {{{kNormalTop,
         {0xE2B269, 0xE8BF78, 0xFCEFD9, 0xFDF4E6, 0xFCEFD9, 0xE8BF78, 0xE2B269},
         {0xD79529, 0xFBCB6A, 0xFDEAC6, 0xFDF0D6, 0xFDEAC6, 0xFBCB6A, 0xD79529}}},
       {{{0xD79528, 0xF7BC41, 0xF4D096, 0xF1CF9E, 0xF4D096, 0xF7BC41, 0xD79528},
         {0xE2B064, 0xE3B166, 0xF2CD8C, 0xF2D29F, 0xF2CD8C, 0xE3B166, 0xE1AF62},
         kNormalBottom}},
       0xD58F1B,
       {{3, 0xFBC146}, {6, 0xFBC34C}, {10, 0xFBC24A}, {17, 0xF8BA39}},
       {{3, 0xFDE3AE}, {10, 0xFCE4B9}, {11, 0xF9DBA6}, {17, 0xF5D08F}},
       {{3, 0xFCEED2}, {10, 0xFBEDD9}, {11, 0xF7E4CB}, {17, 0xF2D4A7}}},
      // Pressed: the gradient reversed, dark at the top, with a blue glow along the bottom.
      {{{kNormalTop,
         {0xE2B269, 0xE9B552, 0xF2C06C, 0xF2C57A, 0xF2C06C, 0xE9B552, 0xE2B269},
         {0xD79529, 0xF8B62E, 0xF4C570, 0xF3CC86, 0xF4C570, 0xF8B62E, 0xD79529}}},
       {{{0xD79528, 0xFCC246, 0xFCDCA8, 0xFCE3B8, 0xFCDCA8, 0xFCC246, 0xD79528},
         {0xE2B064, 0xEBB95A, 0xFCC447, 0xFDC140, 0xFCC447, 0xEBB95A, 0xE1AF62},
         kNormalBottom}},
       0xD58F1B,
       {{2, 0xF8B62E}, {10, 0xFBBD3F}, {14, 0xFCC145}},
       {{2, 0xF4C570}, {10, 0xF8DAAA}, {11, 0xFAE2B9}, {17, 0xFBE8C6}},
       {{3, 0xF3D49F}, {10, 0xF9E4C5}, {11, 0xFBEBCF}, {15, 0xFCEFD6}}},
      // Disabled: pale border and face.
      {{{{0xFBF7F2, 0xEFD5AF, 0xEAC78F, 0xE8C387, 0xEAC78F, 0xEFD5AF, 0xFBF7F2},
         {0xEFD4AD, 0xF1DBB9, 0xFDF9F3, 0xFFFFFF, 0xFDF9F3, 0xF1DBB9, 0xEFD4AD},
         {0xEAC68D, 0xFDFBF7, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFDFBF7, 0xEAC68D}}},
       {{{0xEAC68C, 0xF6EADC, 0xF5E9DB, 0xF3E5D5, 0xF5E9DB, 0xF6EADC, 0xEAC68C},
         {0xEFD4AB, 0xEFD5B0, 0xF6EADB, 0xF8EFE4, 0xF6EADB, 0xEFD5B0, 0xEFD3AA},
         {0xFCF8F3, 0xEFD4AC, 0xEAC68D, 0xE8C387, 0xEAC68D, 0xEFD4AC, 0xFCF8F3}}},
       0xE8C387,
       {{3, 0xFDFBF8}, {10, 0xFBF4EB}, {11, 0xF9F1E7}, {17, 0xF6EADD}},
       {{3, 0xFBF7F2}, {10, 0xFAF1E5}, {11, 0xF8EDDF}, {17, 0xF3E3D2}},
       {{3, 0xFBF7F2}, {10, 0xFAF1E5}, {11, 0xF8EDDF}, {17, 0xF3E3D2}}},
  }};
  return faces;
}

Color ButtonFacePixel(int x, int y) {
  const ButtonFace& f = ButtonFaceTable()[std::size_t(y / 21)];
  const int row = y % 21;
  if (row < 3) return f.top[std::size_t(row)][std::size_t(x)];
  if (row > 17) return f.bottom[std::size_t(row - 18)][std::size_t(x)];
  switch (x) {
    case 0:
    case 6: return f.border;
    case 1:
    case 5: return Ramp(f.edge, row);
    case 2:
    case 4: return Ramp(f.side, row);
    default: return Ramp(f.middle, row);
  }
}

// ------------------------------------------------------------------ combo drop-button faces

Color ComboButtonPixel(int x, int y) {
  constexpr Color separator = 0xD1A04E;
  switch (x) {
    case 0:
    case 4: return separator;
    case 1:  // hot face: light at the top, darker down to the bottom row
    case 3: return Mix(0xFFF9E8, 0xF3E1C0, y, 17);
    case 2:
      if (y == 0) return 0xFFF9E8;
      if (y == 17) return 0xF3E1C0;
      return Mix(0xFDEEC1, 0xE3B865, y - 1, 15);
    case 5:  // dropped face: the same upside down
    case 7: return Mix(0xF3E1BE, 0xFEF8E6, y, 17);
    case 6:
      if (y == 0) return 0xF3E1BE;
      if (y == 17) return 0xFEF8E6;
      return Mix(0xE2B561, 0xFCEBBC, y - 1, 15);
    default: break;
  }
  // The arrow: a downward triangle 7 wide and 4 high, enabled above, disabled below it.
  const int ax = x - 8;
  if (y < 8) {
    const int ay = y % 4;
    if (ax >= ay && ax <= 6 - ay) return y < 4 ? 0x5F5519 : 0xACA584;
  }
  return kKeyColour;
}

// ------------------------------------------------------------------ glyphs

// Columns of the check mark, by row: one or two runs [from, to].
struct Run {
  int from, to;
};
constexpr std::array<std::array<Run, 2>, 8> kCheckRuns = {{
    {{{8, 8}, {1, 0}}},
    {{{7, 8}, {1, 0}}},
    {{{6, 8}, {1, 0}}},
    {{{0, 1}, {5, 7}}},
    {{{0, 2}, {4, 6}}},
    {{{1, 5}, {1, 0}}},
    {{{2, 4}, {1, 0}}},
    {{{3, 3}, {1, 0}}},
}};
constexpr std::array<Color, 8> kCheckColours = {0x1DB754, 0x1BB451, 0x17AF4D, 0x13A948,
                                                0x0FA243, 0x0A9C3E, 0x069639, 0x029135};
constexpr std::array<Color, 8> kCheckColoursPale = {0x8CDAA8, 0x8BD9A6, 0x89D6A4, 0x87D3A2,
                                                    0x85D09F, 0x82CD9D, 0x80C99A, 0x7EC798};
constexpr std::array<Color, 7> kSquareColours = {0x1BB451, 0x18B04E, 0x14AB49, 0x10A445,
                                                 0x0C9E40, 0x07983B, 0x069639};
constexpr std::array<Color, 7> kSquareColoursPale = {0x8BD9A6, 0x89D6A4, 0x87D4A3, 0x86D1A0,
                                                     0x83CE9E, 0x81CA9B, 0x80C99A};
constexpr Color K = kKeyColour;
using Dot = std::array<std::array<Color, 5>, 5>;
constexpr Dot kDot = {{
    {K, 0x60CC87, 0x28BA5C, 0x60CC87, K},
    {0x5EC883, 0x19B14F, 0x19B14F, 0x19B14F, 0x5EC883},
    {0x1DAC50, 0x12A847, 0x12A847, 0x12A847, 0x1DAC50},
    {0x54BA78, 0x0B9D3F, 0x0B9D3F, 0x0B9D3F, 0x54BA78},
    {K, 0x4FB473, 0x109940, 0x4FB473, K},
}};
constexpr Dot kDotPale = {{
    {K, 0xAFE5C3, 0x93DCAD, 0xAFE5C3, K},
    {0xAEE3C1, 0x8CD8A7, 0x8CD8A7, 0x8CD8A7, 0xAEE3C1},
    {0x8ED5A7, 0x88D3A3, 0x88D3A3, 0x88D3A3, 0x8ED5A7},
    {0xA9DCBB, 0x85CE9F, 0x85CE9F, 0x85CE9F, 0xA9DCBB},
    {K, 0xA7D9B9, 0x87CC9F, 0xA7D9B9, K},
}};

Color GlyphPixel(int x, int y) {
  const bool pale = x >= 9;
  const int gx = pale ? x - 9 : x;
  if (y < 8) {  // check mark
    for (const Run& r : kCheckRuns[std::size_t(y)])
      if (gx >= r.from && gx <= r.to)
        return (pale ? kCheckColoursPale : kCheckColours)[std::size_t(y)];
    return kKeyColour;
  }
  if (y >= 9 && y <= 15) {  // indeterminate square
    if (gx >= 1 && gx <= 7) return (pale ? kSquareColoursPale : kSquareColours)[std::size_t(y - 9)];
    return kKeyColour;
  }
  if (y >= 18 && y <= 22 && gx >= 2 && gx <= 6)  // option dot
    return (pale ? kDotPale : kDot)[std::size_t(y - 18)][std::size_t(gx - 2)];
  return kKeyColour;
}

// ------------------------------------------------------------------ option faces

// Key pixels of a 13 x 13 face (the same in all four): the corners outside the circle.
bool OptionKey(int x, int row) {
  const int r = row <= 6 ? row : 12 - row;
  const int xx = x <= 6 ? x : 12 - x;
  switch (r) {
    case 0: return xx <= 2;
    case 1: return xx <= 1;
    case 2: return xx == 0;
    default: return false;
  }
}

// How far a circle pixel lies inside: 1 for the ring (next to a key pixel or the picture's
// edge), 2 for the pixels just inside it, and so on.
int OptionDepth(int x, int row) {
  static const std::array<std::array<int, 13>, 13> depth = [] {
    std::array<std::array<int, 13>, 13> d{};
    for (int r = 0; r < 13; ++r)
      for (int c = 0; c < 13; ++c) d[std::size_t(r)][std::size_t(c)] = OptionKey(c, r) ? 0 : 99;
    for (int level = 1; level < 99; ++level) {
      bool any = false;
      for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
          int& v = d[std::size_t(r)][std::size_t(c)];
          if (v != 99) continue;
          auto outer = [&](int cc, int rr) {
            return cc < 0 || rr < 0 || cc > 12 || rr > 12 || d[std::size_t(rr)][std::size_t(cc)] < level;
          };
          if (outer(c - 1, r) || outer(c + 1, r) || outer(c, r - 1) || outer(c, r + 1)) {
            v = level;
            any = true;
          }
        }
      if (!any) break;
    }
    return d;
  }();
  return depth[std::size_t(row)][std::size_t(x)];
}

struct OptionFace {
  std::array<Color, 7> ring;  // along each side, from one end to the other
  Color ringCorner;           // the ring's diagonal steps
};
constexpr std::array<OptionFace, 4> kOptionFaces = {{
    {{0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xD3A886, 0xD9B395, 0xE7CFBC}, 0xEEDDD0},
    {{0xE7CFBC, 0xD9B395, 0xD3A886, 0xD2A683, 0xD3A886, 0xD9B395, 0xE7CFBC}, 0xEEDDD0},
    {{0xDDBCA4, 0xCA9976, 0xC28B67, 0xC18964, 0xC28B67, 0xCA9976, 0xDDBCA4}, 0xE8D3C3},
    {{0xF3E7DD, 0xECD9CA, 0xE9D3C2, 0xE8D2C1, 0xE9D3C2, 0xECD9CA, 0xF3E7DD}, 0xF7EFE9},
}};

// The inside of a white face (normal or disabled): a faint shade just inside the ring,
// strongest along the top.
Color WhiteInside(int depth, int row, bool pale) {
  if (depth == 2) {
    if (row <= 1) return pale ? 0xF8F3EF : 0xF4EDE6;
    if (row == 2) return pale ? 0xFAF7F3 : 0xF7F1EB;
    if (row >= 10) return pale ? 0xFDFCFA : 0xFCFAF8;
    return pale ? 0xFCFAF8 : 0xFAF7F3;
  }
  if (depth == 3) {
    if (row <= 3) return pale ? 0xFEFDFC : 0xFCFAF8;
    return pale ? 0xFEFEFE : 0xFEFEFD;
  }
  return 0xFFFFFF;
}

// Colour of the face's rows 4 to 8 between its four corner colours at x = 1 and x = 11.
Color Band(int x, int row, Color topLeft, Color topRight, Color bottomLeft, Color bottomRight) {
  const int u = std::clamp(x - 1, 0, 10), v = std::clamp(row - 4, 0, 4);
  return Mix(Mix(topLeft, topRight, u, 10), Mix(bottomLeft, bottomRight, u, 10), v, 4);
}

Color OptionPixel(int x, int y) {
  const int face = y / 13, row = y % 13;
  if (OptionKey(x, row)) return kKeyColour;
  const int depth = OptionDepth(x, row);
  const OptionFace& f = kOptionFaces[std::size_t(face)];
  if (depth == 1) {
    if (row == 0 || row == 12) return f.ring[std::size_t(x - 3)];
    if (x == 0 || x == 12) return f.ring[std::size_t(row - 3)];
    return f.ringCorner;
  }
  switch (face) {
    case 1:  // hot: from the upper left to the lower right, lighter to the right
      return Band(x, row, 0xF8EAC3, 0xFAF1D6, 0xF9ECC7, 0xFDF5E0);
    case 2:  // pressed: dark at the lower left, light at the upper right
      if (row < 4) {
        const int u = std::clamp(x - 1, 0, 10);
        return Mix(Mix(0xF5E3B3, 0xFDF1D5, u, 10), Mix(0xF5E2B0, 0xFAF1D5, u, 10), row - 1, 3);
      }
      return Band(x, row, 0xF5E2B0, 0xFAF1D5, 0xF5E1AD, 0xFAEECA);
    default: return WhiteInside(depth, row, face == 3);
  }
}

// ------------------------------------------------------------------ header faces

Color HeaderPixel(int x, int y) {
  if (y == 19) return 0xF2DAC0;  // the bottom line
  static const std::array<std::vector<Stop>, 9> columns = {{
      // Normal: a near-white left highlight, the face, the separator to the next item.
      {{0, 0xFEF5EA}, {9, 0xFBF5ED}, {18, 0xF6E5D3}},
      {{0, 0xFEF5EA}, {8, 0xFAECDD}, {9, 0xF6E5D3}},
      {{0, 0xFEF5EA}, {9, 0xD9B07A}, {10, 0xD9B07A}, {18, 0xF6E5D3}},
      // Hot: blue edges round a warm face.
      {{0, 0xFDE6BD}, {5, 0xFAC25E}, {17, 0xFAC25E}, {18, 0xFBCC73}},
      {{0, 0xFEEED3}, {9, 0xFDE1AF}, {17, 0xFDE1AF}, {18, 0xFCDDA8}},
      {{0, 0xFDE6BD}, {9, 0xDBA24B}, {10, 0xDBA24B}, {18, 0xFBCC73}},
      // Pressed: light blue growing lighter downwards between blue edges.
      {{0, 0xFBD797}, {1, 0xFAC563}, {2, 0xFAC25E}, {17, 0xFAC25E}, {18, 0xFDE3A8}},
      {{0, 0xFBD797}, {1, 0xFFDC9F}, {9, 0xFFE7B0}, {16, 0xFFF2C8}},
      {{0, 0xFBD797}, {1, 0xFAC563}, {9, 0xDBA24B}, {10, 0xDBA24B}, {18, 0xFDE3A8}},
  }};
  return Ramp(columns[std::size_t(x)], y);
}

void Paint(MemoryDc& picture, Color (*pixel)(int, int)) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.dc().SetPixel(x, y, pixel(x, y));
}

}  // namespace

std::unique_ptr<SkinImages> BuildSkinImages() {
  auto images = std::make_unique<SkinImages>();
  Paint(images->buttonFaces, ButtonFacePixel);
  Paint(images->comboButtonFaces, ComboButtonPixel);
  Paint(images->glyphImage, GlyphPixel);
  Paint(images->optionFaces, OptionPixel);
  Paint(images->headerFaces, HeaderPixel);
  return images;
}

}  // namespace tw::skin

#include "effects/ChannelEffects.h"

#include <array>
#include <bit>
#include <cstring>

#include "effects/Bands.h"
#include "effects/HalfEven.h"

namespace tw::effects {

namespace {

// Calls f(pixelBytes) for every pixel of rows 1…rows, columns 1…cols.
template <typename F>
void ForEachPixel(PixelBuffer& buf, int32_t cols, int32_t rows, F&& f) {
  ForRowBands(1, rows, cols, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      uint8_t* p = buf.Row(y);
      for (int32_t x = 0; x < cols; ++x, p += 4) f(p);
    }
  });
}

// A pixel as one little-endian word: blue in bits 0…7, green 8…15, red 16…23, the reserved
// byte 24…31. Whole-word access lets the compiler work on many pixels at once.
static_assert(std::endian::native == std::endian::little);
inline uint32_t LoadWord(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void StoreWord(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Replaces every pixel word w of the whole picture (x 1…W, y 1…H) by f(w), in place.
template <typename F>
void MapWords(PixelBuffer& buf, F&& f) {
  const int32_t w = buf.W(), h = buf.H();
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      uint8_t* p = buf.Row(y);
      for (int32_t x = 0; x < w; ++x) StoreWord(p + 4 * x, f(LoadWord(p + 4 * x)));
    }
  });
}

// new blue, green, red taken from old channel indices (0 blue, 1 green, 2 red). A channel
// that takes its own old value is not written: its byte in Pix stays, as the reserved one.
template <int NewBlueFrom, int NewGreenFrom, int NewRedFrom>
void Exchange(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  constexpr int kFrom[3] = {NewBlueFrom, NewGreenFrom, NewRedFrom};
  constexpr uint32_t kKeep = 0xFF000000u | (NewBlueFrom == 0 ? 0x0000FFu : 0) |
                             (NewGreenFrom == 1 ? 0x00FF00u : 0) | (NewRedFrom == 2 ? 0xFF0000u : 0);
  const int32_t w = buf.W(), h = buf.H();
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      const uint8_t* s = buf.Row2(y);
      uint8_t* p = buf.Row(y);
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t src = LoadWord(s + 4 * x);
        uint32_t out = LoadWord(p + 4 * x) & kKeep;
        for (int c = 0; c < 3; ++c)
          if (kFrom[c] != c) out |= ((src >> (8 * kFrom[c])) & 0xFFu) << (8 * c);
        StoreWord(p + 4 * x, out);
      }
    }
  });
}

void ShiftColour(PixelBuffer& buf, int16_t mode, int32_t step) {
  if (!buf.loaded()) return;
  const int32_t dr = (mode == 1 || mode == 4) ? step : 0;
  const int32_t dg = (mode == 2 || mode == 4) ? step : 0;
  const int32_t db = (mode == 3 || mode == 4) ? step : 0;
  std::array<uint8_t, 256> lr{}, lg{}, lb{};
  for (int32_t i = 0; i < 256; ++i) {
    lr[i] = ClampToByte(i + dr);
    lg[i] = ClampToByte(i + dg);
    lb[i] = ClampToByte(i + db);
  }
  ForEachPixel(buf, buf.W() - 1, buf.H() - 1, [&](uint8_t* p) {
    p[0] = lb[p[0]];
    p[1] = lg[p[1]];
    p[2] = lr[p[2]];
  });
}

}  // namespace

void KillChannel(PixelBuffer& buf, int16_t channel) {
  if (!buf.loaded() || channel < 1 || channel > 3) return;
  const uint32_t keep = ~(0xFFu << (8 * (channel - 1)));
  MapWords(buf, [keep](uint32_t w) { return w & keep; });
}

void InvertChannels(PixelBuffer& buf, int16_t which) {
  if (!buf.loaded() || which < 0 || which > 3) return;
  const uint32_t mb = (which == 0 || which == 1) ? 0x0000FFu : 0;
  const uint32_t mg = (which == 0 || which == 2) ? 0x00FF00u : 0;
  const uint32_t mr = (which == 0 || which == 3) ? 0xFF0000u : 0;
  // 255 − v is v with every bit flipped.
  const uint32_t flip = mb | mg | mr;
  MapWords(buf, [flip](uint32_t w) { return w ^ flip; });
}

void SwapRBG(PixelBuffer& buf) { Exchange<1, 0, 2>(buf); }
void SwapGRB(PixelBuffer& buf) { Exchange<0, 2, 1>(buf); }
void SwapGBR(PixelBuffer& buf) { Exchange<2, 0, 1>(buf); }
void SwapBRG(PixelBuffer& buf) { Exchange<1, 2, 0>(buf); }
void SwapBGR(PixelBuffer& buf) { Exchange<2, 1, 0>(buf); }

void GreyScale(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  // The grey value is the double sum 0.3·red + 0.59·green + 0.11·blue rounded half to
  // even. That sum lies within 1e-12 of the exact (30·red + 59·green + 11·blue) / 100, so
  // unless the exact value ends in .50 its nearest integer is known from whole numbers
  // alone; only those exact halves are formed in double, term by term as the formula reads.
  static const auto terms = [] {
    std::array<std::array<double, 256>, 3> t{};
    for (int i = 0; i < 256; ++i) {
      t[0][i] = 0.3 * i;
      t[1][i] = 0.59 * i;
      t[2][i] = 0.11 * i;
    }
    return t;
  }();
  ForEachPixel(buf, buf.W(), buf.H(), [](uint8_t* p) {
    const int32_t hundredths = 30 * p[2] + 59 * p[1] + 11 * p[0];
    const int32_t whole = hundredths / 100, rest = hundredths - whole * 100;
    int32_t grey = whole + (rest > 50 ? 1 : 0);
    if (rest == 50) grey = RndHalfEven(terms[0][p[2]] + terms[1][p[1]] + terms[2][p[0]]);
    const auto v = static_cast<uint8_t>(grey);
    p[0] = v;
    p[1] = v;
    p[2] = v;
  });
}

void IncreaseColour(PixelBuffer& buf, int16_t mode) { ShiftColour(buf, mode, 32); }
void DecreaseColour(PixelBuffer& buf, int16_t mode) { ShiftColour(buf, mode, -32); }

}  // namespace tw::effects

#include "effects/Emboss.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "effects/Bands.h"
#include "effects/HalfEven.h"

namespace tw::effects {

namespace {

// The diagonal family. Sign +1: P(x,y) − P(x+1,y+1); −1: the reverse. A channel whose
// `store` flag is off keeps its byte.
void Diagonal(PixelBuffer& buf, int32_t sign, const int32_t (&offset)[3], const bool (&store)[3]) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  if (h < 2) return;
  // Row y reads row y + 1 as it was: the first row of each band is kept aside before any
  // band starts, for the band above it.
  const int n = RangeCount(h - 1, std::max<int64_t>(1, kPixelsPerBand / w));
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> firstRows(rowBytes * static_cast<size_t>(n));
  for (int i = 1; i < n; ++i)
    std::memcpy(&firstRows[rowBytes * i], buf.Row(1 + static_cast<int32_t>(RangeBegin(h - 1, n, i))), rowBytes);
  RunParts(n, [&](int i) {
    const int32_t y0 = 1 + static_cast<int32_t>(RangeBegin(h - 1, n, i));
    const int32_t y1 = static_cast<int32_t>(RangeBegin(h - 1, n, i + 1));
    for (int32_t y = y0; y <= y1; ++y) {
      uint8_t* p = buf.Row(y);
      const uint8_t* q = (y == y1 && i + 1 < n ? &firstRows[rowBytes * (i + 1)] : buf.Row(y + 1)) + 4;
      for (int32_t x = 1; x <= w - 1; ++x, p += 4, q += 4) {
        int32_t v[3];
        for (int c = 0; c < 3; ++c) v[c] = ClampToByte(std::abs(sign * (p[c] - q[c]) + offset[c]));
        for (int c = 0; c < 3; ++c)
          if (store[c]) p[c] = static_cast<uint8_t>(v[c]);
      }
    }
  });
}

constexpr int32_t kMid[3] = {128, 128, 128};

}  // namespace

void Emboss(PixelBuffer& buf, int16_t blueOffset, int16_t greenOffset, int16_t redOffset) {
  const int32_t offset[3] = {blueOffset, greenOffset, redOffset};
  Diagonal(buf, +1, offset, {true, true, true});
}

void EmbossHoldR(PixelBuffer& buf) { Diagonal(buf, +1, kMid, {true, true, false}); }
void EmbossHoldG(PixelBuffer& buf) { Diagonal(buf, +1, kMid, {true, false, true}); }
void EmbossHoldB(PixelBuffer& buf) { Diagonal(buf, +1, kMid, {false, true, true}); }
void Engrave(PixelBuffer& buf) { Diagonal(buf, -1, kMid, {true, true, true}); }

void EngraveMore(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W();
  ForRowsOverSource(buf, [w](const uint8_t* up, const uint8_t* md, const uint8_t* dn, uint8_t* p) {
    for (int32_t x = 1; x < w - 1; ++x) {
      const size_t l = static_cast<size_t>(x - 1) * 4, r = static_cast<size_t>(x + 1) * 4;
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c)
        p[i + c] = ClampToByte(up[r + c] - up[l + c] + md[r + c] - md[l + c] + dn[r + c] - dn[l + c] + 128);
    }
  });
}

void Relief(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W();
  ForRowsOverSource(buf, [w](const uint8_t* up, const uint8_t* md, const uint8_t* dn, uint8_t* p) {
    for (int32_t x = 1; x < w - 1; ++x) {
      const size_t l = static_cast<size_t>(x - 1) * 4, r = static_cast<size_t>(x + 1) * 4;
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        const int32_t g = 2 * up[l + c] + md[l + c] + up[i + c] - dn[i + c] - md[r + c] - 2 * dn[r + c];
        p[i + c] = ClampToByte((md[i + c] + g) / 2 + 50);
      }
    }
  });
}

}  // namespace tw::effects

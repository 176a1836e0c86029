#include "effects/Noise.h"

#include <array>
#include <cstdlib>

#include "effects/Bands.h"
#include "effects/HalfEven.h"

namespace tw::effects {

void AddNoise(PixelBuffer& buf, RandomSource& random, int32_t a) {
  if (!buf.loaded()) return;
  // 2a + 1 is exact in double (64-bit here, so no overflow for any a).
  const double span = static_cast<double>(2 * static_cast<int64_t>(a) + 1);
  const double low = static_cast<double>(a);
  const int32_t w = buf.W(), h = buf.H();
  // Rows y0 … y1 with the draws that fall to them.
  auto rows = [&](int32_t y0, int32_t y1, RandomSource& draws) {
    for (int32_t y = y0; y <= y1; ++y) {
      const uint8_t* src = buf.Row2(y);
      uint8_t* dst = buf.Row(y);
      for (int32_t x = 0; x < w; ++x, src += 4, dst += 4) {
        const int32_t b = RndHalfEven(static_cast<double>(draws.Next()) * span - low + src[0]);
        const int32_t g = RndHalfEven(static_cast<double>(draws.Next()) * span - low + src[1]);
        const int32_t r = RndHalfEven(static_cast<double>(draws.Next()) * span - low + src[2]);
        dst[0] = ClampToByte(b);
        dst[1] = ClampToByte(g);
        dst[2] = ClampToByte(r);
      }
    }
  };
  if (!CanJump(random)) {
    rows(1, h, random);
    return;
  }
  // Three draws a pixel: band by band, each from its first draw on.
  const uint64_t perRow = 3 * static_cast<uint64_t>(w);
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    rows(y0, y1, *random.Ahead(perRow * static_cast<uint64_t>(y0 - 1)));
  });
  random.Skip(perRow * static_cast<uint64_t>(h));
}

void AddFog(PixelBuffer& buf, RandomSource& random, int16_t a) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  // One draw a row.
  auto rows = [&](int32_t y0, int32_t y1, RandomSource& draws) {
    std::array<uint8_t, 256> map{};
    for (int32_t y = y0; y <= y1; ++y) {
      const double r = draws.Next();
      const int32_t f = RndHalfEven(r * a - 2);
      for (int32_t v = 0; v <= 255; ++v) map[v] = ClampToByte(std::abs(v + f));
      uint8_t* p = buf.Row(y);
      for (int32_t x = 0; x < w; ++x, p += 4) {
        p[0] = map[p[0]];
        p[1] = map[p[1]];
        p[2] = map[p[2]];
      }
    }
  };
  if (!CanJump(random)) {
    rows(1, h, random);
    return;
  }
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) { rows(y0, y1, *random.Ahead(static_cast<uint64_t>(y0 - 1))); });
  random.Skip(static_cast<uint64_t>(h));
}

}  // namespace tw::effects

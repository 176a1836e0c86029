#include "effects/Brightness.h"

#include "effects/Bands.h"
#include "effects/HalfEven.h"
#include "platform/core/Numbers.h"

namespace tw::effects {

void Brightness(PixelState& state, int16_t percent) {
  const int16_t level = ToInt16(static_cast<int32_t>(percent) + 100);
  state.BrightFactor = static_cast<float>(static_cast<double>(level) / 100.0);
  // The stored float factor, widened: 1.1f * 15 is 16.5000004 and rounds to 17.
  const double factor = static_cast<double>(state.BrightFactor);
  uint8_t map[256];
  for (int i = 0; i <= 255; ++i) {
    map[i] = ClampToByte(RndHalfEven(factor * i));
    state.LevelTable[i] = map[i];
  }

  PixelBuffer& buf = state.buffer;
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      uint8_t* dst = buf.Row(y);
      const uint8_t* src = buf.Row2(y);
      for (int32_t x = 0; x < w; ++x) {
        dst[4 * x + 0] = map[src[4 * x + 0]];
        dst[4 * x + 1] = map[src[4 * x + 1]];
        dst[4 * x + 2] = map[src[4 * x + 2]];
      }
    }
  });
}

}  // namespace tw::effects

#include "effects/Warps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "effects/Bands.h"

namespace tw::effects {

static_assert(std::endian::native == std::endian::little, "pixels are handled as BGRX words");

namespace {

constexpr uint32_t kColourMask = 0x00FFFFFFu;  // blue, green, red; the reserved byte is kept

inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void PutColour(uint8_t* p, uint32_t colour) {
  const uint32_t v = (Load32(p) & ~kColourMask) | (colour & kColourMask);
  std::memcpy(p, &v, 4);
}

// Working frequency: a tenth of the caller's value, as a float.
inline float WorkingFrequency(float frequency) {
  return static_cast<float>(static_cast<double>(frequency) / 10.0);
}

// Shift of row or column n: the angle is formed in double and stored as a float; the
// shift itself stays double.
inline double ShiftOf(int32_t n, float f, int16_t amplitude, int16_t mode, double previous) {
  const float t = static_cast<float>(static_cast<double>(f) * n / 180.0 * 3.14);
  if (mode == 0) return std::cos(static_cast<double>(t)) * amplitude;
  if (mode == 1) return std::fabs(std::cos(static_cast<double>(t)) * amplitude);
  return previous;
}

// The source index of target n along a line is nearbyint(n + s). When s lies clearly away
// from a half, that is n + nearbyint(s) for every n of the line (the sum's own rounding
// error is far below the distance), so the line shifts by a whole number of pixels;
// otherwise each position is rounded on its own.
struct LineShift {
  double s;
  int64_t d;
  bool whole;
};
inline LineShift MakeShift(double s) {
  LineShift r{s, 0, false};
  const double distance = std::fabs(s - std::floor(s) - 0.5);
  if (distance > 1e-6 && std::fabs(s) < 1e9) {
    r.whole = true;
    r.d = static_cast<int64_t>(std::nearbyint(s));
  }
  return r;
}
// Source index, or 0 when it lies outside 1..len.
inline int32_t SourceOf(const LineShift& sh, int32_t n, int32_t len) {
  if (sh.whole) {
    const int64_t k = n + sh.d;
    return (k >= 1 && k <= len) ? static_cast<int32_t>(k) : 0;
  }
  const double k = std::nearbyint(static_cast<double>(n) + sh.s);
  return (k >= 1.0 && k <= static_cast<double>(len)) ? static_cast<int32_t>(k) : 0;
}

}  // namespace

void WaveX(PixelBuffer& buf, int16_t amplitude, float& frequency, int16_t mode) {
  const float f = WorkingFrequency(frequency);
  frequency = f;
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  // The shift of a row carries over from the row before only for a mode that computes none.
  std::vector<double> shifts(static_cast<size_t>(h) + 1);
  double carried = 0.0;
  for (int32_t y = 1; y <= h; ++y) shifts[y] = carried = ShiftOf(y, f, amplitude, mode, carried);
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      const double s = shifts[y];
      const LineShift sh = MakeShift(s);
      uint8_t* dst = buf.Row(y);
      const uint8_t* src = buf.Row2(y);
      const uint32_t edge = Load32(src + 4 * static_cast<size_t>(s < 0 ? w - 1 : 0));
      if (sh.whole) {
        // Targets whose source x + d lies in 1..w.
        const int64_t lo = std::max<int64_t>(1, 1 - sh.d), hi = std::min<int64_t>(w, w - sh.d);
        for (int64_t x = 1; x <= w && x < lo; ++x) PutColour(dst + 4 * (x - 1), edge);
        for (int64_t x = lo; x <= hi; ++x) PutColour(dst + 4 * (x - 1), Load32(src + 4 * (x - 1 + sh.d)));
        for (int64_t x = std::max<int64_t>(hi + 1, 1); x <= w; ++x) PutColour(dst + 4 * (x - 1), edge);
      } else {
        for (int32_t x = 1; x <= w; ++x) {
          const int32_t k = SourceOf(sh, x, w);
          PutColour(dst + 4 * static_cast<size_t>(x - 1), k ? Load32(src + 4 * static_cast<size_t>(k - 1)) : edge);
        }
      }
    }
  });
}

void WaveY(PixelBuffer& buf, int16_t amplitude, float& frequency, int16_t mode) {
  const float f = WorkingFrequency(frequency);
  frequency = f;
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  // One shift and one edge colour per column, then a pass in row order.
  std::vector<LineShift> shifts(static_cast<size_t>(w));
  std::vector<uint32_t> edges(static_cast<size_t>(w));
  const uint8_t* top = buf.Row2(1);
  const uint8_t* bottom = buf.Row2(h);
  double s = 0.0;
  for (int32_t x = 1; x <= w; ++x) {
    s = ShiftOf(x, f, amplitude, mode, s);
    shifts[x - 1] = MakeShift(s);
    edges[x - 1] = Load32((s < 0 ? bottom : top) + 4 * static_cast<size_t>(x - 1));
  }
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      uint8_t* dst = buf.Row(y);
      for (int32_t x = 1; x <= w; ++x) {
        const int32_t k = SourceOf(shifts[x - 1], y, h);
        PutColour(dst + 4 * static_cast<size_t>(x - 1),
                  k ? Load32(buf.Row2(k) + 4 * static_cast<size_t>(x - 1)) : edges[x - 1]);
      }
    }
  });
}

}  // namespace tw::effects

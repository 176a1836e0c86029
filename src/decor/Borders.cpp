/*
 * Computes the list of nested rings for the border dialog, and the rectangle of one ring.
 * BorderRings steps a colour from colour1 toward colour2, one whole-number channel triple at a
 * time, and returns each inset with its colour in drawing order. RingCorners turns an inset into
 * inclusive corner points.
 */
#include "decor/Borders.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"

namespace tw::decor {
namespace {

using Channels = std::array<int, 3>;  // red, green, blue

// Example: 0x00C08040 splits into red 0x40, green 0x80 and blue 0xC0.
Channels Split(int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

int32_t Join(const Channels& c) {
  // Clamping here lets a Gradient channel run past 0 … 255 internally while each drawn colour
  // stays in range.
  auto byte = [](int v) { return std::clamp(v, 0, 255); };
  return byte(c[0]) | (byte(c[1]) << 8) | (byte(c[2]) << 16);
}

// The steps (c2 − c1) / divisor per channel.
std::array<double, 3> Steps(const Channels& from, const Channels& to, double divisor) {
  return {(to[0] - from[0]) / divisor, (to[1] - from[1]) / divisor, (to[2] - from[2]) / divisor};
}

// Adds the steps, each sum rounded half to even into the running whole numbers.
void Advance(Channels& c, const std::array<double, 3>& step) {
  for (int k = 0; k < 3; ++k)
    c[std::size_t(k)] = int(RoundHalfEven(c[std::size_t(k)] + step[std::size_t(k)]));
}

}  // namespace

std::vector<BorderRing> BorderRings(BorderKind kind, int16_t width, int32_t colour1,
                                    int32_t colour2) {
  std::vector<BorderRing> rings;
  // A width of zero or less gives no rings.
  if (width < 1) return rings;
  Channels c = Split(colour1);
  const Channels target = Split(colour2);
  switch (kind) {
    case BorderKind::Solid:
      for (int j = 0; j < width; ++j) rings.push_back({j, Join(c)});
      break;
    case BorderKind::Gradient: {
      const auto step = Steps(c, target, width);
      // Width B gives B + 1 rings. Example with B = 2 and red going from 0 to 255: the step is
      // 127.5, so ring 0 is 0, ring 1 rounds 127.5 to 128, and ring 2 rounds 255.5 to 256, which
      // is drawn as 255.
      for (int j = 0; j <= width; ++j) {
        rings.push_back({j, Join(c)});
        Advance(c, step);
      }
      break;
    }
    case BorderKind::TwinGradient: {
      const auto step = Steps(c, target, width / 2.0);
      // Example with B = 4: n = 2 and the step is (c2 − c1) / 2. The pairs pushed are rings (0,
      // 4), then (1, 3), then ring 2 twice.
      const int n = CInt(width / 2.0);
      for (int i = 0; i <= n; ++i) {
        rings.push_back({i, Join(c)});
        rings.push_back({width - i, Join(c)});
        Advance(c, step);
        // Unlike Gradient, the running value itself is clamped, so an overshoot does not carry
        // into the next step.
        for (int& v : c) v = std::clamp(v, 0, 255);
      }
      break;
    }
  }
  return rings;
}

QRect RingCorners(int w, int h, int x, int y, int inset) {
  // Example with w = 10, h = 8, x = y = 1 and inset 2: the corners are (3, 3) and (6, 4).
  return QRect(QPoint(x + inset, y + inset), QPoint(w - 1 - x - inset, h - 1 - y - inset));
}

}  // namespace tw::decor

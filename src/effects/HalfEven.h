#pragma once
// Small numeric helpers shared by the pixel routines.
// Real-to-integer conversion: nearest integer, an exact half going to the even neighbour
// (the default rounding mode, which the program never changes). Adding and taking away
// 1.5 * 2^52 rounds a double to a whole number in the current rounding mode without a
// library call (the build has no fast-math, so the two steps are not folded); exact for
// |v| < 2^51, the same result as std::nearbyint there.
#include <cstdint>

namespace tw::effects {

inline int32_t RndHalfEven(double v) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  const double t = v + kShift;
  return static_cast<int32_t>(t - kShift);
}

// rnd(n / 256) for any 32-bit n, from the floor quotient and its remainder 0…255: a
// remainder of 128 is an exact half and goes to the even quotient. The same value as
// RndHalfEven(n / 256.0), without the conversions.
inline int32_t RndOver256(int32_t n) {
  const int32_t q = n >> 8, rem = n & 255;
  return q + ((rem + (q & 1)) > 128);
}

// A channel value clamped to the byte range: above 255 it becomes 255, below 0 it becomes 0.
template <typename T>
constexpr uint8_t ClampToByte(T v) {
  return static_cast<uint8_t>(v > 255 ? 255 : (v < 0 ? 0 : v));
}

// Stores v into a channel byte only when it lies within 0…255; otherwise the byte keeps its
// old value (a store that fails is skipped, never clamped).
inline void StoreIfByte(uint8_t& byte, int32_t v) {
  if (static_cast<uint32_t>(v) <= 255u) byte = static_cast<uint8_t>(v);
}

}  // namespace tw::effects

#pragma once
// The random colours of the pattern designer: three fresh draws of the program's generator,
// taken red, green, blue, each scaled by its factor and made a channel either by its whole part
// (truncated kind) or rounded to the nearest integer, halves to even (rounded kind).
#include <cstdint>

#include "platform/core/Random.h"

namespace tw::patterns {

using Colour = std::uint32_t;  // 0x00BBGGRR

struct ChannelFactors {
  double red, green, blue;
};
inline constexpr ChannelFactors kDesignFactors{235, 235, 235};   // canvases, cell, grids, marks
inline constexpr ChannelFactors kStarFactors{230, 230, 235};     // star colours
inline constexpr ChannelFactors kRosetteLineFactors{135, 135, 135};

// Channels 0 … factor − 1.
Colour TruncatedColour(RandomSource& random, ChannelFactors factors = kDesignFactors);
// Channels 0 … factor.
Colour RoundedColour(RandomSource& random, ChannelFactors factors = kDesignFactors);

// The spirograph pen's next colour from one draw q: the integer nearest to q × 0xEBEBEB, halves
// to even, used as a colour value as it stands.
Colour SpiroPenColour(float q);

}  // namespace tw::patterns

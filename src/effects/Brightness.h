#pragma once
// Brighten and darken: every colour byte is mapped through a table of 256 levels built
// from the factor (100 + percent) / 100.
#include <cstdint>

#include "effects/PixelState.h"

namespace tw::effects {

// Sets state.BrightFactor to (percent + 100) / 100 as a float and LevelTable(0..255) to
// the factor times the level, rounded half to even and clamped to 0..255; then maps
// channels 1..3 of every pixel from the source copy into the working copy. Channel 4 is
// left alone. Does nothing to the pixels when the buffer is not loaded. percent + 100
// outside 16 bits raises VbError(kErrOverflow), error 6: the sum is a 16-bit Integer.
void Brightness(PixelState& state, int16_t percent);

}  // namespace tw::effects

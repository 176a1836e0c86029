#include "patterns/PatternColours.h"

#include <cmath>

namespace tw::patterns {
namespace {

// Three fresh draws, red, green, blue, each scaled by its factor and made a channel by `whole`.
Colour DrawColour(RandomSource& random, ChannelFactors f, double (*whole)(double)) {
  const int red = int(whole(double(random.Next()) * f.red));
  const int green = int(whole(double(random.Next()) * f.green));
  const int blue = int(whole(double(random.Next()) * f.blue));
  return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

}  // namespace

Colour TruncatedColour(RandomSource& random, ChannelFactors f) {
  return DrawColour(random, f, [](double v) { return std::floor(v); });
}

Colour RoundedColour(RandomSource& random, ChannelFactors f) {
  return DrawColour(random, f, [](double v) { return std::nearbyint(v); });
}

Colour SpiroPenColour(float q) {
  return Colour(std::nearbyint(double(q) * double(0xEBEBEB)));
}

}  // namespace tw::patterns

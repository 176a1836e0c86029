#include "patterns/PatternColours.h"

#include <cmath>

namespace tw::patterns {
namespace {

Colour Pack(int red, int green, int blue) {
  return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

}  // namespace

Colour TruncatedColour(RandomSource& random, ChannelFactors f) {
  const int red = int(std::floor(double(random.Next()) * f.red));
  const int green = int(std::floor(double(random.Next()) * f.green));
  const int blue = int(std::floor(double(random.Next()) * f.blue));
  return Pack(red, green, blue);
}

Colour RoundedColour(RandomSource& random, ChannelFactors f) {
  const int red = int(std::nearbyint(double(random.Next()) * f.red));
  const int green = int(std::nearbyint(double(random.Next()) * f.green));
  const int blue = int(std::nearbyint(double(random.Next()) * f.blue));
  return Pack(red, green, blue);
}

Colour SpiroPenColour(float q) {
  return Colour(std::nearbyint(double(q) * double(0xEBEBEB)));
}

}  // namespace tw::patterns

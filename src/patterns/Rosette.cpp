/*
 * Random rosettes. DrawRosetteShape takes the shape's parameters from the generator in a fixed
 * order, and CopyAngles lists the rotations. RosettePaths then builds four polylines of a lobe
 * curve for each rotation, placing every point about the centre pixel (72, 72).
 */
#include "patterns/Rosette.h"

#include <cmath>

namespace tw::patterns {
namespace {

constexpr double kPi = 3.1415926;

// The lobe of type 2's variant v (type 1 always takes variant 0).
double Lobe(int variant, double theta, double k) {
  switch (variant) {
    case 1: return std::sin(theta) * std::sin(k * theta);
    case 2: return std::cos(theta) * std::cos(k * theta);
    case 3: return std::cos(theta) * std::sin(k * theta);
    default: return std::sin(theta) * std::cos(k * theta);
  }
}

}  // namespace

RosetteShape DrawRosetteShape(RosetteType type, RandomSource& random) {
  RosetteShape s;
  if (type == RosetteType::Two) s.variant = int(std::floor(double(random.Next()) * 4));
  s.k = 2 * random.Next();
  s.n = int(std::floor(double(random.Next()) * 2)) + 2;
  s.step = kPi / s.n;
  s.end = (double(random.Next()) + 2) * kPi;
  return s;
}

std::vector<double> CopyAngles(const RosetteShape& shape) {
  std::vector<double> out;
  // A step that is zero, negative or NaN yields no angles, so the loop below always ends.
  if (!(shape.step > 0)) return out;
  for (double a = 0; a <= shape.end; a += shape.step) out.push_back(a);
  return out;
}

std::vector<std::vector<QPointF>> RosettePaths(RosetteType type, const RosetteShape& shape, double S) {
  const bool two = type == RosetteType::Two;
  const float last = two ? 90.0f : 10.0f, stride = two ? 1.0f : 2.0f;
  std::vector<std::vector<QPointF>> out;
  for (double a : CopyAngles(shape)) {
    // Type 1 turns by the copy angle's cosine and sine; type 2 uses the sine for both terms.
    const double c = two ? std::sin(a) : std::cos(a);
    const double s = std::sin(a);
    for (int pass = 1; pass <= 2; ++pass) {
      for (int m : {-1, 1}) {
        std::vector<QPointF> path;
        for (float t = -90; t <= last; t += stride) {
          const double theta = (double(t) + 90) * 2 * kPi / 180;
          const double f = S * m * Lobe(shape.variant, theta, double(shape.k));
          // Pass 1 lays t along the first axis and the lobe across it; pass 2 swaps them.
          const double u = pass == 1 ? double(t) : f, v = pass == 1 ? f : double(t);
          // For type 1 at angle 0 (c is 1, s is 0), the point is (72 − u, 72 + v).
          path.emplace_back(72 - (c * u - s * v), 72 + (s * u + c * v));
        }
        out.push_back(std::move(path));
      }
    }
  }
  return out;
}

}  // namespace tw::patterns

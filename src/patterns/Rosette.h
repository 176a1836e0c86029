#pragma once
// The rosettes: lobed curves laid along axes through the centre pixel (72, 72) of a 145 x 145
// canvas, repeated at several copy angles. The constant 3.1415926 stands for π throughout.
#include <QPointF>
#include <vector>

#include "platform/core/Random.h"

namespace tw::patterns {

enum class RosetteType { One = 1, Two = 2 };

// What a rosette command draws from the random generator, in this order: type 2's variant
// Int(4r), the lobe factor 2r (single precision), the count n = Int(2r) + 2 with the angle step
// 3.1415926 / n, and the end angle (r + 2) × 3.1415926.
struct RosetteShape {
  int variant = 0;
  float k = 0;
  int n = 2;
  double step = 0;
  double end = 0;
};
RosetteShape DrawRosetteShape(RosetteType type, RandomSource& random);

// The copy angles 0, step, 2·step, … (added up in double precision) while not above the end.
std::vector<double> CopyAngles(const RosetteShape& shape);

// Every polyline of the rosette of size S, in drawing order: for each copy angle, pass 1 then
// pass 2, each for m = −1 then +1; t runs from −90 to 10 in steps of 2 (type 1, 51 points) or to
// 90 in steps of 1 (type 2, 181 points). The first point of each is where its black dot goes.
std::vector<std::vector<QPointF>> RosettePaths(RosetteType type, const RosetteShape& shape, double S);

}  // namespace tw::patterns

#pragma once
// The marks of the brush canvas, each from fresh draws of the random generator in the order
// written: radius first, then the colour's three channels (rounded kind), figure by figure.
#include <QPointF>
#include <vector>

#include "patterns/Figures.h"
#include "platform/core/Random.h"

namespace tw::patterns {

// "选圆环图": three rings about (x, y) of radii r × 20, r × 10 and r × 6.
std::vector<Figure> RingMarks(double x, double y, RandomSource& random);
// "选方圆图": one ring about the spray point of radius r × 15.
Figure SprayRing(double sprayX, double sprayY, RandomSource& random);
// "选坐标图": an arc of radius r × 20 from 6.28 radians to a full turn, then a vertical and a
// horizontal stroke 16 pixels either side of (x, y).
std::vector<Figure> CrossMarks(double x, double y, RandomSource& random);
// "选交线图": a horizontal and a vertical line through (x, y) from edge to edge of a canvas of
// outer size `side`.
std::vector<Figure> CrossingLines(double x, double y, double side, RandomSource& random);

// One spray tick: for i = −1, 0, 1 and within it j = −1, 0, 1 two draws rx, ry and a dot at
// (sprayX + rx·i·2, sprayY + ry·j·2), worked out in double and kept in single precision.
std::vector<QPointF> SprayDots(float sprayX, int32_t sprayY, RandomSource& random);

}  // namespace tw::patterns

#pragma once
// The star routines: a regular star polygon {m/k}, or a compound of 2, 4, … copies of one each
// turned by 360 / n degrees, with its vertices on an ellipse measured in twips and drawn in
// pixels as even-odd filled polygons.
#include <QPoint>
#include <cstdint>
#include <vector>

#include "patterns/PatternColours.h"

namespace tw::forms {
class Surface;
}

namespace tw::patterns {

// The point at `angle` degrees, clockwise from 12 o'clock on a surface whose y grows downwards,
// on the ellipse of centre (cx, cy) and radii (rx, ry); the coordinates rounded half to even.
QPoint PolarPoint(int32_t cx, int32_t cy, double angle, int32_t rx, int32_t ry);

// n = m · 2^c: 2^c passes of the polygon {m/k} (m points joined k at a time).
struct StarShape {
  int m, k, c;
  bool operator==(const StarShape&) const = default;
};
// Counts below 5 are taken as 5.
StarShape DecomposeStar(int16_t n);

// The passes of a star in the box (left, top, width, height; twips), vertices in pixels at tx
// and ty twips per pixel.
std::vector<std::vector<QPoint>> StarPolygons(int32_t left, int32_t top, int32_t width, int32_t height, int16_t n,
                                              int16_t tx, int16_t ty);

// Draws the star on the target: each pass a polygon outlined with the target's pen in `colour`
// and filled with its fill, through its drawing mode; the target's drawing colour is left as
// it was.
void DrawStar(forms::Surface& target, int32_t left, int32_t top, int32_t width, int32_t height, int16_t n,
              Colour colour);

}  // namespace tw::patterns

#pragma once
// What the pattern designer's designs draw. The routines that work out a design (spirographs,
// cell designs, grids, stars, rosettes) are pure and return figures; DrawFigures puts them on a
// canvas through its drawing methods, in order, each mixing with what lies below by the canvas's
// drawing mode and drawn with its line width and fill.
#include <QPointF>
#include <optional>
#include <span>
#include <vector>

#include "patterns/PatternColours.h"

namespace tw::forms {
class Surface;
}

namespace tw::patterns {

struct Figure {
  enum class Kind {
    Dots,     // a dot of the line width at each point
    Lines,    // each pair of points a line of its own, the end point excluded
    Path,     // a line from each point to the next, one after another
    Circle,   // centre points[0], radius; an arc from start to end when given (radians)
    Polygon,  // closed polygon through the points (pixels), outline and fill
  };
  Figure() = default;
  Figure(Kind k, std::vector<QPointF> p, Colour c, double r = 0)
      : kind(k), points(std::move(p)), colour(c), radius(r) {}

  Kind kind = Kind::Lines;
  std::vector<QPointF> points;
  Colour colour = 0;
  double radius = 0;
  std::optional<double> start, end;

  static Figure Line(QPointF from, QPointF to, Colour c) { return {Kind::Lines, {from, to}, c}; }
  static Figure Ring(QPointF centre, double radius, Colour c) {
    return {Kind::Circle, {centre}, c, radius};
  }
  bool operator==(const Figure&) const = default;
};

// Draws the figures in order on the surface, in its scale. Points that are not finite or lie
// far beyond the surface draw nothing for their figure.
void DrawFigures(forms::Surface& surface, std::span<const Figure> figures);
inline void DrawFigure(forms::Surface& surface, const Figure& figure) {
  DrawFigures(surface, std::span<const Figure>(&figure, 1));
}

}  // namespace tw::patterns

/*
 * Star drawing. DecomposeStar splits a point count into a star polygon {m/k} and a pass count.
 * StarPolygons steps round the ellipse with PolarPoint to get each pass's vertex list, turning
 * each pass a little further, and converts the twips to pixels. DrawStar draws every list as a
 * polygon figure, using the screen's twips-per-pixel.
 */
#include "patterns/Module2.h"

#include <cmath>

#include "patterns/Figures.h"
#include "platform/core/Numbers.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Surface.h"

namespace tw::patterns {

QPoint PolarPoint(int32_t cx, int32_t cy, double angle, int32_t rx, int32_t ry) {
  const double f = 3.141593 / 180;
  const int32_t x = CLng(cx - rx * std::sin(-angle * f));
  const int32_t y = CLng(cy - ry * std::sin((angle + 90) * f));
  return {x, y};
}

StarShape DecomposeStar(int16_t n) {
  if (n < 5) n = 5;
  // Odd counts give one star joined n/2 at a time: 7 gives {7/3} in one pass.
  if (n % 2 == 1) return {n, n / 2, 0};
  int d = n / 2, c = 1;
  // Even counts are halved until the result is odd or 4. For 12, d goes 6 then 3 and c becomes 2,
  // so the star is four triangles. For 8, the loop stops at 4 and gives two squares {4/1}.
  while (d % 2 == 0 && d != 4) {
    d /= 2;
    ++c;
  }
  return {d, d == 4 ? 1 : d / 2, c};
}

std::vector<std::vector<QPoint>> StarPolygons(int32_t left, int32_t top, int32_t width, int32_t height, int16_t n,
                                              int16_t tx, int16_t ty) {
  if (n < 5) n = 5;
  const int32_t cx = CLng(width / 2.0 + left), cy = CLng(height / 2.0 + top);
  const int32_t rx = CLng(width / 2.0), ry = CLng(height / 2.0);
  const StarShape shape = DecomposeStar(n);
  const int passes = 1 << shape.c;
  std::vector<std::vector<QPoint>> out;
  for (int p = 0; p < passes; ++p) {
    std::vector<QPoint> vertices;
    int s = 0;
    for (int j = 1; j <= shape.m; ++j) {
      // Each pass turns the whole polygon by p/passes of one vertex step, so the passes interleave
      // evenly.
      const double theta = (360.0 / shape.m) * (s + double(p) / passes);
      const QPoint at = PolarPoint(cx, cy, theta, rx, ry);
      vertices.emplace_back(CLng(at.x() / double(tx)), CLng(at.y() / double(ty)));
      s += shape.k;
      // The vertex index wraps only once it is past m. An index equal to m is kept, and 360
      // degrees lands on the same point as 0.
      if (s > shape.m) s -= shape.m;
    }
    out.push_back(std::move(vertices));
  }
  return out;
}

void DrawStar(forms::Surface& target, int32_t left, int32_t top, int32_t width, int32_t height, int16_t n,
              Colour colour) {
  const int16_t tx = CInt(forms::Screen::twipsPerPixelX());
  const int16_t ty = CInt(forms::Screen::twipsPerPixelY());
  const forms::Colour kept = target.foreColor();
  target.setForeColor(colour);
  for (const std::vector<QPoint>& pass : StarPolygons(left, top, width, height, n, tx, ty)) {
    Figure polygon{Figure::Kind::Polygon, {}, colour};
    for (const QPoint& v : pass) polygon.points.emplace_back(v);
    DrawFigure(target, polygon);
  }
  target.setForeColor(kept);
}

}  // namespace tw::patterns

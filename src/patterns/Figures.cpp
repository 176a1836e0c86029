/*
 * DrawFigures takes the figures in order and picks a drawing path by kind. Lines, paths and
 * circles use the surface's own methods in its scale. Dots and polygons draw through the surface's
 * drawing context and then refresh it. Dots convert their points from scale to pixels; polygon
 * points are already pixels.
 */
#include "patterns/Figures.h"

#include <QPoint>

#include "platform/core/VectorState.h"
#include "platform/forms/Surface.h"

namespace tw::patterns {
namespace {

// Many dots through one drawing context, as the surface's PSet draws each.
void DrawDots(forms::Surface& s, const Figure& f) {
  raster::Dc dc = s.hDC();
  raster::Pen pen = dc.pen();
  pen.color = forms::TranslateColour(f.colour);
  pen.style = raster::PenStyle::Solid;
  dc.SelectPen(pen);
  core::CleanVectorState();
  for (const QPointF& p : f.points) {
    int x, y;
    // A point that cannot be rounded to a pixel is skipped; the other dots are still drawn.
    if (raster::RoundToPixel(s.scaleToPixels(p.x()), x) && raster::RoundToPixel(s.scaleToPixels(p.y()), y))
      dc.Dot(x, y);
  }
  // As after PSet, the current position is left at the last point, in scale units.
  if (!f.points.empty()) {
    s.setCurrentX(f.points.back().x());
    s.setCurrentY(f.points.back().y());
  }
  s.RefreshSurface();
}

void DrawPolygon(forms::Surface& s, const Figure& f) {
  std::vector<QPoint> pts;
  pts.reserve(f.points.size());
  for (const QPointF& p : f.points) {
    int x, y;
    // One point that cannot be rounded drops the whole polygon, before anything is drawn.
    if (!raster::RoundToPixel(p.x(), x) || !raster::RoundToPixel(p.y(), y)) return;
    pts.emplace_back(x, y);
  }
  raster::Dc dc = s.hDC();
  raster::Pen pen = dc.pen();
  pen.color = forms::TranslateColour(f.colour);
  dc.SelectPen(pen);
  dc.Polygon(pts);
  s.RefreshSurface();
}

}  // namespace

void DrawFigures(forms::Surface& s, std::span<const Figure> figures) {
  for (const Figure& f : figures) {
    switch (f.kind) {
      case Figure::Kind::Dots:
        DrawDots(s, f);
        break;
      case Figure::Kind::Lines:
        // An odd last point has no partner and is ignored: five points draw two lines.
        for (std::size_t i = 0; i + 1 < f.points.size(); i += 2)
          s.Line(f.points[i].x(), f.points[i].y(), f.points[i + 1].x(), f.points[i + 1].y(), f.colour);
        break;
      case Figure::Kind::Path:
        if (f.points.empty()) break;
        // A path first moves the current position to its first point, so it does not join the
        // previous figure.
        s.setCurrentX(f.points[0].x());
        s.setCurrentY(f.points[0].y());
        for (std::size_t i = 1; i < f.points.size(); ++i) s.LineTo(f.points[i].x(), f.points[i].y(), f.colour);
        break;
      case Figure::Kind::Circle:
        if (f.points.empty()) break;
        s.Circle(f.points[0].x(), f.points[0].y(), f.radius, f.colour, f.start, f.end);
        break;
      case Figure::Kind::Polygon:
        DrawPolygon(s, f);
        break;
    }
  }
}

}  // namespace tw::patterns

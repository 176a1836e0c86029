#include "capture/Annotation.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/Dc.h"
#include "platform/raster/Objects.h"

namespace tw::capture {
namespace {

int Pix(float v) { return int(std::nearbyint(v)); }

// The toolkit's default face of forms at a size in points.
raster::FontRecord TextFont(float points) {
  raster::FontRecord font;
  font.height = raster::PointsToLogHeight(double(points));
  font.weight = 400;
  font.charSet = 134;  // GB2312
  font.faceName = QStringLiteral("宋体");
  return font;
}

// Selects the pen and a hollow brush for one drawing and puts the old ones back.
class ShapePen {
 public:
  ShapePen(raster::Dc& dc, raster::Color colour)
      : dc_(dc),
        pen_(dc.SelectPen(raster::Pen{raster::PenStyle::Solid, 1, colour})),
        brush_(dc.SelectBrush(raster::Brush::Hollow())),
        rop_(dc.SetROP2(raster::Rop2::CopyPen)) {}
  ~ShapePen() {
    dc_.SelectPen(pen_);
    dc_.SelectBrush(brush_);
    dc_.SetROP2(rop_);
  }
  ShapePen(const ShapePen&) = delete;
  ShapePen& operator=(const ShapePen&) = delete;

 private:
  raster::Dc& dc_;
  raster::Pen pen_;
  raster::Brush brush_;
  raster::Rop2 rop_;
};

void Segment(raster::Dc& dc, QPointF a, QPointF b) {
  dc.MoveTo(Pix(float(a.x())), Pix(float(a.y())));
  dc.LineTo(Pix(float(b.x())), Pix(float(b.y())));
}

}  // namespace

ArrowLines ArrowGeometry(float x0, float y0, float x1, float y1, float headLength) {
  ArrowLines out;
  const float dx = x1 - x0, dy = y1 - y0;
  const double len = std::sqrt(double(dy) * dy + double(dx) * dx);
  if (!(len > 1e-10)) return out;
  const float bx = x0 - x1, by = y0 - y1;  // from the tip back to the tail
  const double L = headLength;
  auto at = [&](double tipCoord, double along) { return float(tipCoord + along * L / len); };
  out.empty = false;
  out.heads[0] = QPointF(at(x1, bx + double(by) / 2), at(y1, by - double(bx) / 2));
  out.heads[1] = QPointF(at(x1, bx - double(by) / 2), at(y1, by + double(bx) / 2));
  return out;
}

void DrawAnnotation(raster::Dc& dc, const Annotation& shape) {
  ShapePen pen(dc, shape.colour);
  switch (shape.tool) {
    case Tool::Rectangle: {
      const int ax = Pix(shape.x0), ay = Pix(shape.y0), bx = Pix(shape.x1), by = Pix(shape.y1);
      dc.Rectangle(std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1);
      break;
    }
    case Tool::Ellipse:
      dc.Ellipse(Pix(shape.x0), Pix(shape.y0), Pix(shape.x1), Pix(shape.y1));
      break;
    case Tool::Arrow: {
      const ArrowLines arrow = ArrowGeometry(shape.x0, shape.y0, shape.x1, shape.y1, kArrowHead);
      if (arrow.empty) break;
      const QPointF tip(shape.x1, shape.y1);
      Segment(dc, arrow.heads[0], tip);
      Segment(dc, arrow.heads[1], tip);
      Segment(dc, QPointF(shape.x0, shape.y0), tip);
      break;
    }
    case Tool::Text:
    case Tool::None: break;
  }
}

QRect AnnotationBounds(const Annotation& shape) {
  auto finite = [](float v) { return std::isfinite(v) && std::abs(v) < 1e6f; };
  if (!finite(shape.x0) || !finite(shape.y0) || !finite(shape.x1) || !finite(shape.y1)) return {};
  const int margin = shape.tool == Tool::Arrow ? int(std::ceil(kArrowHead * 1.2f)) + 2 : 2;
  const QRect box = QRect(QPoint(Pix(shape.x0), Pix(shape.y0)), QPoint(Pix(shape.x1), Pix(shape.y1)))
                        .normalized();
  return box.adjusted(-margin, -margin, margin, margin);
}

void DrawTextAnnotation(raster::Dc& dc, const QString& text, int x, int y, float points,
                        raster::Color colour) {
  if (text.isEmpty()) return;
  const raster::FontRecord font = dc.SelectFont(TextFont(points));
  const raster::Color oldColour = dc.SetTextColor(colour);
  const raster::BkMode oldMode = dc.SetBkMode(raster::BkMode::Transparent);
  dc.TextOut(x, y, text);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColour);
  dc.SelectFont(font);
}

int TextAnnotationWidth(const QString& text, float points) {
  QImage scratch(1, 1, QImage::Format_RGB32);
  raster::Dc dc(&scratch);
  dc.SelectFont(TextFont(points));
  return dc.GetTextExtent(text).width();
}

}  // namespace tw::capture

#pragma once
// The capture's annotations: rectangles, ellipses, arrows and text drawn onto its picture in
// one colour with a solid pen one pixel wide. The same routines draw the preview on the
// window during a drag and the committed shape into the picture.
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>

#include "platform/raster/Color.h"

namespace tw::raster {
class Dc;
}

namespace tw::capture {

enum class Tool { None, Rectangle, Ellipse, Text, Arrow };

// A shape from the press point to the end point.
struct Annotation {
  Tool tool = Tool::None;  // Rectangle, Ellipse or Arrow
  float x0 = 0, y0 = 0;    // press point
  float x1 = 0, y1 = 0;    // end point
  raster::Color colour = 0x0000FF;
};

// The head length of every arrow the tools draw.
inline constexpr float kArrowHead = 10;

// The three lines of an arrow from the tail (x0, y0) to the tip (x1, y1) with heads of
// length L: H1 to the tip, H2 to the tip, the shaft. Each head line is L·√5/2 long at
// atan(1/2) to the shaft. Empty when tail and tip lie within 1e-10 of each other.
struct ArrowLines {
  bool empty = true;
  std::array<QPointF, 2> heads{};  // H1, H2
};
ArrowLines ArrowGeometry(float x0, float y0, float x1, float y1, float headLength);

// Draws the shape on the context (pen and brush are set for the call and put back):
// rectangle: the outline through both corners, each included; ellipse: the outline in the box
// of both corners, rounded half to even; arrow: the three lines, each without its end point
// (the tip itself is not drawn). A shape of another tool draws nothing.
void DrawAnnotation(raster::Dc& dc, const Annotation& shape);

// The pixels DrawAnnotation may touch (a little larger than the shape).
QRect AnnotationBounds(const Annotation& shape);

// Text in the colour, its cell's top-left at (x, y), the toolkit's default face at `points`,
// without a background.
void DrawTextAnnotation(raster::Dc& dc, const QString& text, int x, int y, float points,
                        raster::Color colour);
// Width in pixels of the text in that font.
int TextAnnotationWidth(const QString& text, float points);

}  // namespace tw::capture

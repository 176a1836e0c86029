/*
 * Draws the capture toolbar's artwork at run time and looks rows up in the kToolbarButtons table.
 * FindToolbarButton and ToolName scan the table in order; ToolbarIcon paints a 16 × 16 antialiased
 * glyph for a button index on a transparent canvas, with ArrowHead and Turn shared by the arrow,
 * undo and redo glyphs. SizeBoxFace paints the opaque size-box face for one of three pointer
 * states. No state is kept between calls: each call builds and returns a new image.
 */
#include "capture/CaptureToolbar.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tw::capture {
namespace {

const QColor kInk(0x1F, 0x4E, 0x8C);    // the glyphs
const QColor kAccent(0xD0, 0x30, 0x30); // the close cross

// Premultiplied ARGB filled with transparent, so pixels a glyph leaves unpainted show whatever
// lies beneath the icon.
QImage Canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Draws two 4.5-pixel barbs from tip, each turned 35 degrees off the line back toward from.
// setLength and setAngle keep the line's first point fixed, so both barbs meet at the tip whatever
// the shaft's direction.
void ArrowHead(QPainter& p, QPointF tip, QPointF from) {
  const QLineF shaft(tip, from);
  QLineF a = shaft, b = shaft;
  a.setLength(4.5);
  b.setLength(4.5);
  a.setAngle(shaft.angle() + 35);
  b.setAngle(shaft.angle() - 35);
  p.drawLine(a);
  p.drawLine(b);
}

// A curved arrow for undo (pointing left) or redo (pointing right).
void Turn(QPainter& p, bool redo) {
  QPainterPath path;
  // The two curves mirror each other about x = 8: undo starts low on the right and ends with its
  // head on the left, and redo does the reverse.
  if (!redo) {
    path.moveTo(12.5, 12.5);
    path.cubicTo(13.5, 6.5, 9, 4.5, 4, 6.5);
    p.drawPath(path);
    ArrowHead(p, QPointF(3.5, 6.8), QPointF(8, 5.2));
  } else {
    path.moveTo(3.5, 12.5);
    path.cubicTo(2.5, 6.5, 7, 4.5, 12, 6.5);
    p.drawPath(path);
    ArrowHead(p, QPointF(12.5, 6.8), QPointF(8, 5.2));
  }
}

}  // namespace

// Scans the table in order. Index numbers are not positions in the table, so Image2(2) is the
// seventh row.
const ToolbarButton* FindToolbarButton(int index) {
  for (const ToolbarButton& b : kToolbarButtons)
    if (b.index == index) return &b;
  return nullptr;
}

QString ToolName(Tool tool) {
  // Rows of the other commands also carry Tool::None, and the command check below would skip them
  // anyway; this early return only avoids the scan.
  if (tool == Tool::None) return {};
  for (const ToolbarButton& b : kToolbarButtons)
    if (b.command == ButtonCommand::Tool && b.tool == tool) return QString::fromUtf16(b.tip);
  return {};
}

// The case numbers are the Image2 indices of kToolbarButtons; any other index returns the blank
// transparent canvas.
QImage ToolbarIcon(int index) {
  QImage img = Canvas(16, 16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (index) {
    case 7:  // rectangle
      p.drawRect(QRectF(2.5, 3.5, 11, 9));
      break;
    case 6:  // ellipse
      p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
      break;
    case 5: {  // text: a serif capital A
      p.drawLine(QPointF(3, 13.5), QPointF(8, 2.5));
      p.drawLine(QPointF(8, 2.5), QPointF(13, 13.5));
      p.drawLine(QPointF(5.2, 9.5), QPointF(10.8, 9.5));
      p.drawLine(QPointF(1.5, 13.5), QPointF(5, 13.5));
      p.drawLine(QPointF(11, 13.5), QPointF(14.5, 13.5));
      break;
    }
    case 4:  // arrow
      p.drawLine(QPointF(2.5, 13.5), QPointF(13, 3));
      ArrowHead(p, QPointF(13, 3), QPointF(2.5, 13.5));
      break;
    case 0:  // undo
      Turn(p, false);
      break;
    case 8:  // redo
      Turn(p, true);
      break;
    case 2: {  // save: a disk
      p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.2, 1.2);
      p.drawRect(QRectF(5, 2.5, 6, 3.5));
      // The brush is set only now, so the outline and the upper rectangle stay unfilled and only
      // the lower rectangle is solid.
      p.setBrush(kInk);
      p.drawRect(QRectF(5, 9, 6, 4.5));
      break;
    }
    case 3: {  // close: a cross
      QPen cross(kAccent, 1.8, Qt::SolidLine, Qt::RoundCap);
      p.setPen(cross);
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    }
    case 1: {  // copy: two sheets
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 2.5, 8, 9));
      p.drawRect(QRectF(5.5, 5.5, 8, 9));
      break;
    }
    default: break;
  }
  // Ending the painter before returning finishes the drawing and releases the image.
  p.end();
  return img;
}

QImage SizeBoxFace(int state) {
  // 750 × 330 twips: a white field with a drop-down button at its right end.
  constexpr int w = 50, h = 22, button = 15;
  static const QColor kBorder[] = {QColor(0x80, 0x80, 0xFF), QColor(0x24, 0x8F, 0xFB),
                                   QColor(0x1F, 0x4E, 0x8C)};
  static const QColor kButton[] = {QColor(0xDE, 0xEE, 0xFF), QColor(0x94, 0xD9, 0xFF),
                                   QColor(0x6C, 0xB4, 0xF0)};
  // Any state outside 0 … 2 draws the normal face.
  const int s = state < 0 || state > 2 ? 0 : state;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(0xDE, 0xEE, 0xFF));
  QPainter p(&img);
  p.fillRect(QRect(0, 0, w - button, h), Qt::white);
  p.fillRect(QRect(w - button, 0, button, h), kButton[s]);
  p.setPen(kBorder[s]);
  // With a one-pixel pen, the rectangle to (w − 1, h − 1) covers exactly the outermost pixel ring
  // of the 50 × 22 image.
  p.drawRect(0, 0, w - 1, h - 1);
  p.drawLine(w - button, 0, w - button, h - 1);
  // Antialiasing is turned on only after the border lines are drawn, so they stay sharp and only
  // the triangle is smoothed.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // This is the centre of the button area: cx = 50 − 7.5 = 42.5 and cy = 12. That gives a downward
  // triangle from (38.5, 9.5) and (46.5, 9.5) to (42.5, 14.5).
  const double cx = w - button / 2.0, cy = h / 2.0 + 1;
  p.drawPolygon(QPolygonF({QPointF(cx - 4, cy - 2.5), QPointF(cx + 4, cy - 2.5), QPointF(cx, cy + 2.5)}));
  p.end();
  return img;
}

}  // namespace tw::capture

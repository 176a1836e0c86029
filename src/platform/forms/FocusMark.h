#pragma once
// The mark of the keyboard focus on controls whose widget shows none of its own (picture boxes,
// scroll bars): a dotted rectangle that inverts what is under it, so that it shows on any
// picture. Internal to the toolkit.
#include <QPainter>
#include <QRect>

namespace tw::forms {

inline void PaintFocusMark(QPainter& p, const QRect& r) {
  if (r.width() < 2 || r.height() < 2) return;
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white, 1, Qt::DotLine);
  pen.setCosmetic(true);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
}

}  // namespace tw::forms

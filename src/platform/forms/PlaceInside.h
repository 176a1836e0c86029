#pragma once
// Where a window the user cannot move is shown: wholly inside the screen's available area, so
// that none of it lies where the user could not reach it.
#include <QPoint>
#include <QRect>

namespace tw::forms {

// The top-left corner for `frame` (a window's outer rectangle, screen pixels) that keeps it
// inside `area`: where it fits it stays as it is, otherwise it moves in only as far as needed.
// A frame wider or taller than the area lies against the area's left or top edge.
QPoint PlaceInside(const QRect& frame, const QRect& area);

}  // namespace tw::forms

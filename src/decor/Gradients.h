#pragma once
// The gradient painters: colour gradients painted through a device context, one straight line
// per pixel row or column (the line painters) or one ellipse outline per radius step (the
// radial painters). Colours are 0x00BBGGRR; a painter splits them into red (low byte), green
// and blue channels, adds its steps to them and rounds each channel to the nearest whole
// number, ties to even, clamped to 0 … 255, before the colour of a line or ring is formed.
//
// Line painters: the extent S is the context's width when `direction` is not 0 (vertical lines
// at x = 0 … S, left to right) and its height when it is 0 (horizontal lines at y = 0 … S, top
// to bottom); line S lies just beyond the picture. Each line is drawn with the context's pen,
// only its colour changed, so the target's own line width and style apply. The channels and
// steps are double-precision; a step whose divisor is 0 stays 0.
//
// Radial painters: the whole picture is first covered with lines in the background colour
// (y = 0 … height), then the rings are drawn as ellipse outlines around (x, y) with a pen 2
// pixels wide lying inside the ellipse; the aspect is the vertical semi-axis over the
// horizontal one and the radius the longer semi-axis. Channels and steps are single-precision.
#include <QRect>
#include <cstdint>

#include "platform/raster/Dc.h"

namespace tw::decor {

// Colour 1 on line 0 to colour 2 on line S: S + 1 lines, each step (c2 − c1) / S added after
// each line.
void DrawLinearGradient(raster::Dc& dc, int32_t colour1, int32_t colour2, int32_t direction = 0);
// Colour 1 at both edges, colour 2 in the middle: h = S / 2 rounded half to even; for
// i = 0 … h lines i and S − i in one colour, then a step of (c2 − c1) / h.
void DrawMirroredGradient(raster::Dc& dc, int32_t colour1, int32_t colour2, int32_t direction = 0);
// Colour 1 to colour 2 over lines 0 … h (h as above, steps (c2 − c1) / h), then colour 2 to
// colour 3 over lines h … S with steps (c3 − c2) / h; line h ends in colour 2.
void DrawThreeColourGradient(raster::Dc& dc, int32_t colour1, int32_t colour2, int32_t colour3,
                             int32_t direction = 0);

// Colour 2 everywhere, then rings r = 0 … size from colour 1 at the centre to colour 2, each
// step (c2 − c1) / size.
void DrawRadialGradient(raster::Dc& dc, int16_t x, int16_t y, int32_t colour1, int32_t colour2,
                        int16_t size, float aspect);
// Colour 1 everywhere, then for k = 0 … size / 2 (rounded half to even) the rings k and
// size − k in one colour, each step 2 × ((c2 − c1) / size): colour 1 at the centre and the rim,
// colour 2 half way.
void DrawDoubleRadialGradient(raster::Dc& dc, int16_t x, int16_t y, int32_t colour1,
                              int32_t colour2, int16_t size, float aspect);

// The bounds (right and bottom outside) of the ellipse that the toolkit's Circle draws around
// (x, y) in pixels with `radius` and `aspect`.
QRect EllipseBounds(double x, double y, double radius, double aspect);

}  // namespace tw::decor

#pragma once
// The families of parallel lines of the lines page: for i = 0 … count − 1 one straight line,
// spacing × i apart, from an origin (x0, y0).
//   Horizontal   (x0, y0 + D·i)      to (x0 + LX, y0 + D·i)
//   Vertical     (x0 + D·i, y0)      to (x0 + D·i, y0 + LY)
//   LeftSlant    (x0 + D·i, y0)      to (x0 + D·i − LX, y0 + LX)     45° down to the left
//   RightSlant   (W − x0 − D·i, y0)  to (W − x0 − D·i + LY, y0 + LY) 45° down to the right,
//                                     mirrored about the picture's vertical centre line
// LX and LY are lengths added to the origin, W the picture's width.
#include <QLine>
#include <cstdint>
#include <vector>

namespace tw::decor {

enum class LineFamily { Horizontal, Vertical, LeftSlant, RightSlant };

struct LineSettings {
  int16_t x0 = 0, y0 = 0;  // origin
  int16_t lx = 0, ly = 0;  // lengths
  int16_t count = 0;       // lines in the family
  int16_t spacing = 0;
};

// The lines of a family in drawing order (QLine from p1 to p2; the end point is not drawn).
std::vector<QLine> FamilyLines(LineFamily family, const LineSettings& s, int pictureWidth);

}  // namespace tw::decor

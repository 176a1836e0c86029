#pragma once
// The rings of the border dialog: one-pixel rectangle outlines set in from the picture's edges,
// ring j running from (X + j, Y + j) to (W − 1 − X − j, H − 1 − Y − j), both corners included.
// Channels: red the low byte, green the middle, blue the high byte; a running channel is a
// whole number, each step added to it rounded half to even.
//   Solid         rings 0 … B − 1 in colour 1.
//   Gradient      rings 0 … B: colour 1 on ring 0, then steps of (c2 − c1) / B, each sum
//                 rounded (a step under 0.5 never changes a channel); a channel past 0 … 255 is
//                 drawn clamped.
//   TwinGradient  for i = 0 … B / 2 (rounded half to even) rings i and B − i in one colour,
//                 then steps of (c2 − c1) / (B / 2), each channel kept within 0 … 255: colour 1
//                 at both edges of the band, near colour 2 in its middle; where the halves
//                 overlap (odd B) the later ring covers the earlier.
#include <QRect>
#include <cstdint>
#include <vector>

namespace tw::decor {

enum class BorderKind { Solid, Gradient, TwinGradient };

struct BorderRing {
  int inset;
  int32_t colour;  // 0x00BBGGRR
  bool operator==(const BorderRing&) const = default;
};

// The rings in drawing order for a band width B (at least 1).
std::vector<BorderRing> BorderRings(BorderKind kind, int16_t width, int32_t colour1,
                                    int32_t colour2);

// The corners (left, top) and (right, bottom), both included, of the ring at `inset` in a
// picture of w × h with insets x and y.
QRect RingCorners(int w, int h, int x, int y, int inset);

}  // namespace tw::decor

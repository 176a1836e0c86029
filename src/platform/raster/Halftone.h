#pragma once
// Area-averaged resampling (the halftone stretch mode). Internal to the raster library.
#include <QImage>
#include <QRect>

namespace tw::raster {

// The source rectangle [x0, x0 + sw) x [y0, y0 + sh) of `src` (32-bit) resampled to w x h
// (mirrored as asked) into an ARGB32 image. Destination pixel i covers [i * sw, (i + 1) * sw)
// in units where source pixel k covers [k * w, (k + 1) * w); each channel is the average of
// the covered source pixels inside the image, weighted by the covered area, rounded half up:
// (sum + W / 2) / W in integers. Destination pixels that cover no source pixel inside the
// image are 0 (fourth byte 0: "leave the destination alone"); the others are opaque.
// sw, sh, w and h are at least 1. With a window (inside 0 … w, 0 … h), only that part of the
// destination is made, the same pixels as in the whole.
QImage HalftoneResample(const QImage& src, int x0, int sw, int y0, int sh, int w, int h, bool mirrorX,
                        bool mirrorY, const QRect& window = QRect());

}  // namespace tw::raster

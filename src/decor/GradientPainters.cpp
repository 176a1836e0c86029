/*
 * Wraps the context-level painters of Gradients.cpp for picture boxes. Each public painter passes
 * a lambda to PaintLines or PaintRings. These set the box up, open its device context in an inner
 * scope, run the lambda, then restore settings and refresh. The calls inside the lambdas resolve
 * to the raster::Dc overloads, not back to these, because their first argument is a Dc.
 */
#include "decor/GradientPainters.h"

#include "decor/Gradients.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"

namespace tw::decor {
namespace {

// The line painters work in pixels on the persistent image and put the scale mode back.
template <class Paint>
void PaintLines(forms::PictureBox& target, Paint paint) {
  // The scale mode is saved before switching to pixels and put back after painting, so the
  // caller's units survive.
  const int scaleMode = target.scaleMode();
  target.setScaleMode(forms::kScalePixels);
  target.setAutoRedraw(true);
  {
    raster::Dc dc = target.hDC();
    paint(dc);
  }
  target.setScaleMode(scaleMode);
  target.Refresh();
}

// The radial painters: hourglass, a 2-pixel inside-solid pen while they paint, then the arrow.
template <class Paint>
void PaintRings(forms::PictureBox& target, Paint paint) {
  // The hourglass goes up before any setup and the arrow comes back only after the refresh.
  services::Screen().SetMousePointer(services::vbHourglass);
  target.setAutoRedraw(true);
  target.setScaleMode(forms::kScalePixels);
  target.setDrawWidth(2);
  // Only the width is reset afterwards; DrawStyle 6 and pixel units stay on the box.
  target.setDrawStyle(6);
  {
    raster::Dc dc = target.hDC();
    paint(dc);
  }
  target.setDrawWidth(1);
  target.Refresh();
  services::Screen().SetMousePointer(services::vbArrow);
}

}  // namespace

void DrawLinearGradient(forms::PictureBox& target, int32_t colour1, int32_t colour2,
                        int32_t direction) {
  // The lambda captures by reference and is called before this function returns, so the arguments
  // are still alive.
  PaintLines(target, [&](raster::Dc& dc) { DrawLinearGradient(dc, colour1, colour2, direction); });
}

void DrawMirroredGradient(forms::PictureBox& target, int32_t colour1, int32_t colour2,
                          int32_t direction) {
  PaintLines(target,
             [&](raster::Dc& dc) { DrawMirroredGradient(dc, colour1, colour2, direction); });
}

void DrawThreeColourGradient(forms::PictureBox& target, int32_t colour1, int32_t colour2,
                             int32_t colour3, int32_t direction) {
  PaintLines(target, [&](raster::Dc& dc) {
    DrawThreeColourGradient(dc, colour1, colour2, colour3, direction);
  });
}

void DrawRadialGradient(forms::PictureBox& target, int16_t x, int16_t y, int32_t colour1,
                        int32_t colour2, int16_t size, float aspect) {
  PaintRings(target,
             [&](raster::Dc& dc) { DrawRadialGradient(dc, x, y, colour1, colour2, size, aspect); });
}

void DrawDoubleRadialGradient(forms::PictureBox& target, int16_t x, int16_t y, int32_t colour1,
                              int32_t colour2, int16_t size, float aspect) {
  PaintRings(target, [&](raster::Dc& dc) {
    DrawDoubleRadialGradient(dc, x, y, colour1, colour2, size, aspect);
  });
}

}  // namespace tw::decor

#pragma once
// The paste frame of the scaled-copy and paste dialogs: the main window's dotted Shape1 in the
// current layer, giving the rectangle that receives the picture. Its size is the picture's
// scaled by a width and a height percentage; it is centred on the layer, and the X and Y
// sliders put its left and top edges anywhere in layer pixels.
#include <QRect>
#include <QSize>
#include <cstdint>

#include "platform/forms/Buttons.h"
#include "platform/forms/ScrollBar.h"

namespace tw::decor {

// The frame's size for a picture of w × h: w × widthPercent / 100 and h × heightPercent / 100
// in single precision, rounded half to even (35 at 10 % is 4, 25 at 10 % is 2).
QSize CopySize(float w, float h, int16_t widthPercent, int16_t heightPercent);

// The frame made a child of the current layer and shown.
void ShowCopyFrame();
void HideCopyFrame();
// The frame centred on the layer at the size w × h (halves kept).
void CentreCopyFrame(double w, double h);

// Fits the frame: CopyW × CopyH from the percentage sliders, centred on the layer (halves kept),
// then the X and Y sliders set to its left and top rounded half to even, so that their Change
// puts the edge on that whole value. A value outside a slider's range leaves that slider, its
// label and the frame's centred edge as they were.
void FitCopyFrame(float w, float h, const forms::ScrollBar& widthPercent,
                  const forms::ScrollBar& heightPercent, forms::ScrollBar& left,
                  forms::ScrollBar& top);

// The frame's rectangle in whole layer pixels (each edge and size rounded half to even).
QRect CopyFrameRect();

// The frame's sliders on a dialog: the width and height percentages, the box that ties them,
// and the X and Y sliders.
struct CopyFrameSliders {
  forms::ScrollBar& width;
  forms::ScrollBar& height;
  forms::CheckBox& tied;
  forms::ScrollBar& left;
  forms::ScrollBar& top;

  // A percentage changed: with the two tied the other takes the value (its own Change follows
  // when that differs), then the frame is fitted to a picture of w × h.
  void WidthChanged(float w, float h);
  void HeightChanged(float w, float h);
  // The X or Y slider puts the frame's left or top edge on its value.
  void LeftChanged();
  void TopChanged();
};

}  // namespace tw::decor

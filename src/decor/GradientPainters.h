#pragma once
// The gradient painters as the dialogs call them: on a picture box (a preview strip or the
// scratch picture), through its device context (Gradients.h gives what they paint).
//
// What they leave on the box: the persistent image on (AutoRedraw) for all five; the line
// painters put its ScaleMode back and keep its line width and style; the radial painters leave
// ScaleMode pixels, DrawStyle 6 (inside solid) and DrawWidth 1, and show the hourglass while
// they paint, then the arrow for the whole program.
#include <cstdint>

#include "platform/forms/PictureBox.h"

namespace tw::decor {

void DrawLinearGradient(forms::PictureBox& target, int32_t colour1, int32_t colour2,
                        int32_t direction = 0);
void DrawMirroredGradient(forms::PictureBox& target, int32_t colour1, int32_t colour2,
                          int32_t direction = 0);
void DrawThreeColourGradient(forms::PictureBox& target, int32_t colour1, int32_t colour2,
                             int32_t colour3, int32_t direction = 0);
void DrawRadialGradient(forms::PictureBox& target, int16_t x, int16_t y, int32_t colour1,
                        int32_t colour2, int16_t size, float aspect);
void DrawDoubleRadialGradient(forms::PictureBox& target, int16_t x, int16_t y, int32_t colour1,
                              int32_t colour2, int16_t size, float aspect);

}  // namespace tw::decor

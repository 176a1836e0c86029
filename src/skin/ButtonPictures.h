#pragma once
// The pictures of a skinned push button: the button drawn in each state (its face stretched
// as nine slices, the caption, and the focus rectangle while it has the focus), and the
// constant-opacity blend that puts one of them on what the button shows.
#include <QString>
#include <array>

#include "platform/raster/Objects.h"
#include "skin/SkinImages.h"

namespace tw::skin {

// Button states, the values of "OLDSTATE".
enum ButtonState : int { kNormal = 0, kHot = 1, kPressed = 2, kDisabled = 3 };

inline constexpr Color kCaptionColour = 0x000000;
inline constexpr Color kDisabledCaptionColour = 0x968A79;

// What the state pictures show besides the face.
struct ButtonLook {
  QString caption;
  raster::FontRecord font;
  bool focus = false;
};

// Draws the button in `state` over the whole picture.
void RenderButtonState(MemoryDc& picture, const SkinImages& images, int state, const ButtonLook& look);
// The same for states 0 to 3 into four pictures of one size (the caption is laid out once).
void RenderButtonStates(const std::array<MemoryDc*, 4>& pictures, const SkinImages& images,
                        const ButtonLook& look);

// Mixes the picture into `shown` with constant opacity `alpha` (0 to 255) over the whole of
// both; at 255 `shown` becomes the picture exactly.
void BlendPicture(MemoryDc& shown, const MemoryDc& picture, int alpha);

}  // namespace tw::skin

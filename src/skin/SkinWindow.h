#pragma once
// The skinning entry: gives a window and its standard child controls the program's skinned
// look (hover and press fades on push buttons, drawn frames and glyphs on the others).
#include <cstdint>

class QWidget;

namespace tw::skin {

// Skins `window` and, for a form, every control on it. Returns 1 when this call skinned the
// window, 0 for no window or a window already skinned. The controls keep their behaviour.
int32_t SkinWindow(QWidget* window);

}  // namespace tw::skin

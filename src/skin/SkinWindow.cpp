/*
 * Makes sure the skin layer is set up before its first use, then attaches `window` through it and
 * passes on its 1 or 0 result.
 */
#include "skin/SkinWindow.h"

#include "skin/SkinLayer.h"

namespace tw::skin {

int32_t SkinWindow(QWidget* window) {
  SkinLayer& layer = SkinLayer::instance();
  if (!layer.initialised()) layer.initialise();
  return layer.attach(window);
}

}  // namespace tw::skin

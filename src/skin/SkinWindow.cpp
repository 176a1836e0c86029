#include "skin/SkinWindow.h"

#include <QVariant>
#include <QWidget>

namespace tw::skin {

// Until the skinned look is drawn, the entry only marks what it has been given.
int32_t SkinWindow(QWidget* window) {
  if (!window || window->property("PROCADDR").isValid()) return 0;
  window->setProperty("PROCADDR", 1);
  return 1;
}

}  // namespace tw::skin

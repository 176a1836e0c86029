#include "platform/forms/MotifHints.h"

#include <algorithm>

namespace tw::forms {

uint32_t MotifFunctions(Qt::WindowFlags flags, bool sizable, bool moveable) {
  uint32_t f = 0;
  if (flags & Qt::WindowCloseButtonHint) f |= kMotifFuncClose;
  if (flags & Qt::WindowMinimizeButtonHint) f |= kMotifFuncMinimise;
  if (flags & Qt::WindowMaximizeButtonHint) f |= kMotifFuncMaximise;
  if (sizable) f |= kMotifFuncResize;
  if (moveable) f |= kMotifFuncMove;
  return f;
}

MotifHints WithFunctions(std::span<const uint32_t> written, uint32_t functions) {
  MotifHints h{};
  std::copy_n(written.begin(), std::min(written.size(), h.size()), h.begin());
  h[kMotifFlags] |= kMotifHasFunctions;
  h[kMotifFunctions] = functions;
  return h;
}

}  // namespace tw::forms

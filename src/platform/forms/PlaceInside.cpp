#include "platform/forms/PlaceInside.h"

#include <algorithm>

namespace tw::forms {
namespace {

// One axis: the far edge is brought in first, so that the near edge wins when both are out.
int Inside(int at, int length, int areaStart, int areaLength) {
  return std::max(std::min(at, areaStart + areaLength - length), areaStart);
}

}  // namespace

QPoint PlaceInside(const QRect& frame, const QRect& area) {
  return {Inside(frame.x(), frame.width(), area.x(), area.width()),
          Inside(frame.y(), frame.height(), area.y(), area.height())};
}

}  // namespace tw::forms

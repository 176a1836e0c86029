#pragma once
// Colours as the program holds them (Windows COLORREF): 32-bit 0x00BBGGRR, red in the low byte.
#include <QColor>
#include <cstdint>

namespace tw::services {

inline QColor ToQColor(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline int32_t FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<int32_t>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

}  // namespace tw::services

#pragma once
// Numbers the pattern forms read from the text of their lists.
#include <cmath>
#include <optional>

#include "platform/forms/ListBox.h"

namespace tw::patterns {

// A whole number, or nothing when the text is not one.
inline std::optional<int> ListNumber(const forms::ComboBox& list) {
  bool ok = false;
  const int v = list.text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

// A number from `smallest` to `largest`, or nothing when the text is not one.
inline std::optional<double> ListSize(const forms::ComboBox& list, double smallest, double largest) {
  bool ok = false;
  const double v = list.text().trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v) || v < smallest || v > largest) return std::nullopt;
  return v;
}

}  // namespace tw::patterns

#pragma once
// A font as a control's font properties describe it: name, size in points, four styles.
#include <QString>

namespace tw::services {

struct FontSpec {
  QString name = QStringLiteral("宋体");
  float size = 9.0f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace tw::services

#pragma once
// The typefaces the program lists at start-up: the system's font families, or a test's list.
#include <QStringList>

namespace tw::services {

class TypefaceSource {
 public:
  virtual ~TypefaceSource() = default;
  // Face names, one per typeface, in the order the source reports them.
  virtual QStringList Families() const = 0;
};

// The system's font families (QFontDatabase), private system families left out.
class SystemTypefaces final : public TypefaceSource {
 public:
  QStringList Families() const override;
};

// A list given by a test.
class FixedTypefaces final : public TypefaceSource {
 public:
  explicit FixedTypefaces(QStringList names = {}) : names_(std::move(names)) {}
  QStringList Families() const override { return names_; }
  void setFamilies(QStringList names) { names_ = std::move(names); }

 private:
  QStringList names_;
};

}  // namespace tw::services

#pragma once
// CLogFont, the rotated font: a copy of a toolkit font and an angle, and the font object made
// from them, which text is printed through when it is selected into a canvas's drawing context.
// A new font object is made only when the font or the angle changes.
#include <QString>
#include <memory>
#include <optional>

#include "platform/forms/Types.h"
#include "platform/raster/Objects.h"

namespace tw::patterns {

// The font object a CLogFont makes; null when it holds no font.
using FontHandle = std::shared_ptr<const raster::FontRecord>;

// The font record made from a font turned by `rotation` degrees counter-clockwise, at `ppi`
// pixels per inch: the height −(size × ppi / 72) rounded half to even (the size kept to four
// decimals), escapement and orientation the rotation in tenths of a degree rounded half to
// even, the weight 700 for bold and 400 otherwise, proof quality. A turned font (the rotation
// rounded to whole degrees is not a multiple of 360) asks for outline fonts only (precision 7)
// and takes the ANSI character set in place of OEM (255). The face name is cut to the 31 bytes
// a record holds, at a character boundary.
raster::FontRecord MakeLogFont(const forms::StdFont& font, float rotation, int ppi);

class CLogFont {
 public:
  CLogFont() = default;
  CLogFont(const CLogFont&) = delete;
  CLogFont& operator=(const CLogFont&) = delete;

  // A copy of the font becomes the held font and a new font object is made; none drops both.
  void setLogFont(const std::optional<forms::StdFont>& font);
  // The held font itself (null when none); changing it does not make a new font object.
  forms::StdFont* logFont() { return font_ ? &*font_ : nullptr; }
  // A new angle makes a new font object; the angle it already has changes nothing.
  void setRotation(float degrees);
  float rotation() const { return rotation_; }
  FontHandle handle() const { return handle_; }
  // How many font objects this instance has made.
  int fontsMade() const { return made_; }

 private:
  FontHandle CreateLogFont();

  std::optional<forms::StdFont> font_;
  float rotation_ = 0;
  FontHandle handle_;
  int made_ = 0;
};

}  // namespace tw::patterns

#include "patterns/CLogFont.h"

#include <cmath>

#include "app/MainModule.h"

namespace tw::patterns {

raster::FontRecord MakeLogFont(const forms::StdFont& font, float rotation, int ppi) {
  raster::FontRecord r;
  // The size to four decimals times the pixels per inch is exact (in ten-thousandths); the
  // division by 72 is in double precision.
  const long long product = std::llround(double(font.size) * 10000) * ppi;
  r.height = -int(std::nearbyint(double(product) / 10000 / 72));
  r.width = 0;
  r.escapement = int(std::nearbyint(double(rotation) * 10));
  r.orientation = r.escapement;
  r.weight = font.bold ? 700 : 400;
  r.italic = font.italic;
  r.underline = font.underline;
  r.strikeOut = font.strikethrough;
  const bool turned = std::fmod(std::nearbyint(double(rotation)), 360.0) != 0;
  r.charSet = turned && font.charset == 255 ? 0 : font.charset;
  r.outPrecision = turned ? 7 : 0;
  r.clipPrecision = 0;
  r.quality = 2;
  r.pitchAndFamily = 0;
  r.faceName = app::RecordedFaceName(font.name);
  return r;
}

void CLogFont::setLogFont(const std::optional<forms::StdFont>& font) {
  handle_.reset();
  font_ = font;
  if (font_) handle_ = CreateLogFont();
}

void CLogFont::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  handle_.reset();
  if (font_) handle_ = CreateLogFont();
}

FontHandle CLogFont::CreateLogFont() {
  ++made_;
  return std::make_shared<const raster::FontRecord>(MakeLogFont(*font_, rotation_, raster::kLogPixelsY));
}

}  // namespace tw::patterns

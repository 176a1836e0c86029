#include "platform/raster/Objects.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/raster/FaceNames.h"

namespace tw::raster {

namespace {
constexpr int kDefaultEmPixels = 16;
}

int PointsToLogHeight(double points) {
  return -int(std::lround(points * kLogPixelsY / 72.0));
}

QFont ToQFont(const FontRecord& font) {
  QFont f(InstalledFamily(font.faceName.isEmpty() ? QFont().family() : font.faceName));
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setWeight(QFont::Weight(std::clamp(font.weight <= 0 ? 400 : font.weight, 1, 1000)));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  f.setKerning(false);
  int em = kDefaultEmPixels;
  if (font.height < 0) {
    em = -font.height;
  } else if (font.height > 0) {
    // A cell height: scale the em so that ascent + descent comes to the height.
    QFont probe = f;
    probe.setPixelSize(100);
    const QFontMetricsF m(probe);
    const double cell = m.ascent() + m.descent();
    em = cell > 0 ? std::max(1, int(std::lround(font.height * 100.0 / cell))) : font.height;
  }
  f.setPixelSize(std::max(1, em));
  return f;
}

FontRecord FromQFont(const QFont& font) {
  FontRecord r;
  r.faceName = font.family();
  if (font.pixelSize() > 0) {
    r.height = -font.pixelSize();
  } else {
    r.height = PointsToLogHeight(font.pointSizeF());
  }
  r.weight = font.weight();
  r.italic = font.italic();
  r.underline = font.underline();
  r.strikeOut = font.strikeOut();
  return r;
}

}  // namespace tw::raster

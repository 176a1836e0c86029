#include "platform/forms/Types.h"

#include <array>

#include "platform/raster/FaceNames.h"

namespace tw::forms {
namespace {

constexpr std::array<Colour, 31> kSystemColours = {
    Rgb(200, 200, 200),  //  0 scroll bar
    Rgb(0, 0, 0),        //  1 desktop
    Rgb(153, 180, 209),  //  2 active caption
    Rgb(191, 205, 219),  //  3 inactive caption
    Rgb(240, 240, 240),  //  4 menu
    Rgb(255, 255, 255),  //  5 window
    Rgb(100, 100, 100),  //  6 window frame
    Rgb(0, 0, 0),        //  7 menu text
    Rgb(0, 0, 0),        //  8 window text
    Rgb(0, 0, 0),        //  9 caption text
    Rgb(180, 180, 180),  // 10 active border
    Rgb(244, 247, 252),  // 11 inactive border
    Rgb(171, 171, 171),  // 12 application workspace
    Rgb(0, 120, 215),    // 13 highlight
    Rgb(255, 255, 255),  // 14 highlight text
    Rgb(240, 240, 240),  // 15 button face
    Rgb(160, 160, 160),  // 16 button shadow
    Rgb(109, 109, 109),  // 17 grey text
    Rgb(0, 0, 0),        // 18 button text
    Rgb(0, 0, 0),        // 19 inactive caption text
    Rgb(255, 255, 255),  // 20 button highlight
    Rgb(105, 105, 105),  // 21 3-D dark shadow
    Rgb(227, 227, 227),  // 22 3-D light
    Rgb(0, 0, 0),        // 23 tooltip text
    Rgb(255, 255, 225),  // 24 tooltip background
    Rgb(0, 0, 0),        // 25 (none)
    Rgb(0, 102, 204),    // 26 hot-tracked item
    Rgb(185, 209, 234),  // 27 active caption gradient
    Rgb(215, 228, 242),  // 28 inactive caption gradient
    Rgb(51, 153, 255),   // 29 menu highlight
    Rgb(240, 240, 240),  // 30 menu bar
};

}  // namespace

Colour SystemColourValue(int index) {
  if (index < 0 || index >= int(kSystemColours.size())) return 0;
  return kSystemColours[std::size_t(index)];
}

double UnitsPerPixel(int scaleMode) {
  switch (scaleMode) {
    case kScalePixels: return 1.0;
    case kScalePoints: return kTwipsPerPixel / 20.0;
    case kScaleInches: return kTwipsPerPixel / 1440.0;
    case kScaleMillimetres: return kTwipsPerPixel / 1440.0 * 25.4;
    case kScaleCentimetres: return kTwipsPerPixel / 1440.0 * 2.54;
    default: return kTwipsPerPixel;
  }
}

QFont StdFont::toQFont() const {
  QFont f(raster::InstalledFamily(name));
  f.setPointSizeF(size > 0 ? double(size) : 1.0);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStrikeOut(strikethrough);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace tw::forms

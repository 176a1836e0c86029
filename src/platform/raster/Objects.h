#pragma once
// Drawing objects a device context selects: pen, brush and font record.
#include <QFont>
#include <QString>

#include "platform/raster/Color.h"

namespace tw::raster {

// Numbers as the toolkit's DrawStyle uses them.
enum class PenStyle : int {
  Solid = 0,
  Dash = 1,        // 18 on, 6 off
  Dot = 2,         // 3 on, 3 off
  DashDot = 3,     // 9 on, 6 off, 3 on, 6 off
  DashDotDot = 4,  // 9, 3, 3, 3, 3, 3
  Null = 5,        // draws nothing
  InsideFrame = 6, // solid; a wide outline of a box or ellipse lies inside its bounds
};

// A pen. Widths below 1 draw as 1. Styles Dash..DashDotDot apply to pens 1 pixel wide only;
// a wider styled pen draws solid (as in Windows GDI). Gaps of a styled pen take the
// background colour when the background mode is opaque and are left alone when transparent.
// Wide pens have round ends and joins.
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Color color = 0;
};

enum class BrushStyle : int { Solid = 0, Null = 1, Hatched = 2 };

// Hatch patterns (8 x 8, aligned to the image origin). The toolkit's FillStyle 2..7 map to
// Horizontal, Vertical, BDiagonal ("/", upward), FDiagonal ("\", downward), Cross, DiagCross.
enum class HatchStyle : int { Horizontal = 0, Vertical = 1, FDiagonal = 2, BDiagonal = 3, Cross = 4, DiagCross = 5 };

// A brush. Null (hollow) fills nothing. Hatched draws its lines in `color` and its gaps in
// the background colour when the background mode is opaque.
struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Color color = 0xFFFFFF;
  HatchStyle hatch = HatchStyle::Horizontal;

  static Brush SolidColor(Color c) { return Brush{BrushStyle::Solid, c, HatchStyle::Horizontal}; }
  static Brush Hollow() { return Brush{BrushStyle::Null, 0, HatchStyle::Horizontal}; }
};

// Pixels per logical inch of every device context here (15 twips per pixel).
inline constexpr int kLogPixelsY = 96;

// The logical font record.
// height < 0: character (em) height in pixels; height > 0: cell height (ascent + descent) in
// pixels; 0: a default size. escapement: the text's angle, in tenths of a degree counter-
// clockwise from the x axis; the text turns about its reference point (top-left of its cell).
// weight: 0 (default, = 400) or 100..900 (700 = bold). Face names hold at most 31 bytes in the
// document format; FontRecord keeps what it is given (callers cut).
struct FontRecord {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 1;  // DEFAULT_CHARSET; 134 is GB2312, 255 OEM
  int outPrecision = 0;
  int clipPrecision = 0;
  int quality = 0;
  int pitchAndFamily = 0;
  QString faceName;

  bool operator==(const FontRecord&) const = default;
};

// The character height (the negative height of a font record) of a size in points.
int PointsToLogHeight(double points);

// A Qt font that renders the record without antialiasing, ignoring escapement; its pixel size
// is the em height the record asks for.
QFont ToQFont(const FontRecord& font);

// A record for a Qt font (point or pixel sized), escapement 0.
FontRecord FromQFont(const QFont& font);

}  // namespace tw::raster

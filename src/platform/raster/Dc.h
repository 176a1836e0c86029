#pragma once
// A device context on a QImage (Format_RGB32): the drawing state and primitives that stand in
// for those of Windows GDI. The Dc does not own the image. All drawing is aliased
// and exact: pens and brushes mix with the pixels below by the selected binary mix on the blue,
// green and red bytes; the fourth byte of every pixel written is 0xFF.
//
// Coordinates are pixels. Rectangles (left, top, right, bottom) have right and bottom outside.
// Points outside the image (or outside the clip region) are ignored. A shape with a coordinate
// far outside the image (more than kFarOutside pixels beyond an edge) draws nothing at all;
// lines and figures that reach into the image cost in proportion to what can be seen.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <span>

#include "platform/raster/Color.h"
#include "platform/raster/Objects.h"
#include "platform/raster/Region.h"
#include "platform/raster/Rop.h"

namespace tw::raster {

struct ClipRows;

// How far beyond the image's edges a coordinate may lie and its shape still be drawn.
inline constexpr int kFarOutside = 1 << 15;

// A real coordinate as a pixel, rounded half to even. False when it is not finite or lies
// beyond ±2^30, where no picture reaches: the caller then draws nothing.
bool RoundToPixel(double v, int& pixel);

enum class BkMode : int { Transparent = 1, Opaque = 2 };
enum class StretchMode : int { BlackOnWhite = 1, WhiteOnBlack = 2, ColorOnColor = 3, Halftone = 4 };
enum class PolyFillMode : int { Alternate = 1, Winding = 2 };
enum class FloodFillType : int { Border = 0, Surface = 1 };

// DrawText format flags (the subset that is supported).
namespace dt {
inline constexpr unsigned Left = 0x0000;
inline constexpr unsigned Center = 0x0001;
inline constexpr unsigned Right = 0x0002;
inline constexpr unsigned VCenter = 0x0004;
inline constexpr unsigned Bottom = 0x0008;
inline constexpr unsigned SingleLine = 0x0020;
inline constexpr unsigned CalcRect = 0x0400;
inline constexpr unsigned NoPrefix = 0x0800;
inline constexpr unsigned EndEllipsis = 0x8000;
}  // namespace dt

struct TextMetrics {
  int height = 0;           // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;  // height - em height
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
};

class Dc {
 public:
  // Defaults, those of a new GDI device context: black solid pen 1 wide, white solid brush,
  // default font, CopyPen, opaque background in white, black text, BlackOnWhite stretching,
  // alternate polygon fill, position (0, 0), no clip region.
  explicit Dc(QImage* image);

  QImage* image() const { return image_; }
  int width() const;
  int height() const;
  bool isValid() const;  // an RGB32 image of at least 1 x 1

  // ---- selected objects and modes; each setter returns the value it replaces ----
  Pen SelectPen(const Pen& pen);
  const Pen& pen() const { return pen_; }
  Brush SelectBrush(const Brush& brush);
  const Brush& brush() const { return brush_; }
  FontRecord SelectFont(const FontRecord& font);
  const FontRecord& font() const { return font_; }

  Rop2 SetROP2(Rop2 rop);
  Rop2 GetROP2() const { return rop2_; }
  BkMode SetBkMode(BkMode mode);
  BkMode GetBkMode() const { return bkMode_; }
  Color SetBkColor(Color color);
  Color GetBkColor() const { return bkColor_; }
  Color SetTextColor(Color color);
  Color GetTextColor() const { return textColor_; }
  StretchMode SetStretchBltMode(StretchMode mode);
  StretchMode GetStretchBltMode() const { return stretchMode_; }
  PolyFillMode SetPolyFillMode(PolyFillMode mode);
  PolyFillMode GetPolyFillMode() const { return polyFillMode_; }

  // ---- clipping ----
  // Limits all drawing and blits into this context to the region; nullopt removes the clip.
  void SelectClipRgn(const std::optional<Region>& region);
  const std::optional<Region>& clipRegion() const { return clip_; }

  // ---- current position and lines (selected pen, ROP2) ----
  QPoint MoveTo(int x, int y);  // returns the previous position
  QPoint currentPosition() const { return pos_; }
  // Line from the current position to (x, y), the end point excluded; (x, y) becomes the
  // current position. A zero-length line draws nothing.
  bool LineTo(int x, int y);
  // Connected lines through the points, the last point excluded; the mix is applied once per
  // pixel even where segments overlap. Does not use or move the current position.
  bool Polyline(std::span<const QPoint> points);
  // A dot of the pen's width (1 pixel, or a disc of that diameter) at (x, y) in the pen colour
  // through ROP2: the toolkit's PSet. A null pen draws nothing.
  bool Dot(int x, int y);

  // ---- closed figures: interior with the brush, outline with the pen, both through ROP2 ----
  // Rectangle: a 1-pixel pen covers the outermost pixels of (left..right-1, top..bottom-1);
  // a wide pen is centred on that frame (InsideFrame: inside it). With a null pen the figure
  // is one pixel smaller at the right and bottom, as in Windows GDI.
  bool Rectangle(int left, int top, int right, int bottom);
  bool RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  bool Ellipse(int left, int top, int right, int bottom);
  // Elliptic arc of the ellipse in the rectangle, counter-clockwise (as seen on screen) from
  // the ray through (xStart, yStart) to the ray through (xEnd, yEnd); equal rays: whole ellipse.
  bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  // Closed polygon: interior filled by the poly fill mode (pixel centres inside, top-left
  // rule), then the closed outline.
  bool Polygon(std::span<const QPoint> points);

  // ---- fills that ignore ROP2 and the pen ----
  // Fills (left..right-1, top..bottom-1) with the brush.
  bool FillRect(const QRect& rect, const Brush& brush);
  bool FillRect(int left, int top, int right, int bottom, const Brush& brush);
  // A one-pixel frame just inside the rectangle with the brush.
  bool FrameRect(int left, int top, int right, int bottom, const Brush& brush);
  // Fills (left..right-1, top..bottom-1) with a solid colour through ROP2 (the toolkit's
  // filled box, Line ... BF).
  bool FillRectMix(int left, int top, int right, int bottom, Color color);

  // ---- regions ----
  bool FillRgn(const Region& region, const Brush& brush);   // ignores ROP2
  bool PaintRgn(const Region& region);                      // selected brush through ROP2
  // A frame of frameWidth x frameHeight pixels along the inside of the region's edge.
  bool FrameRgn(const Region& region, const Brush& brush, int frameWidth, int frameHeight);
  bool InvertRgn(const Region& region);

  // ---- pixels (SetPixel ignores ROP2) ----
  Color SetPixel(int x, int y, Color color);  // the colour set, or kInvalidColor outside
  Color GetPixel(int x, int y) const;         // kInvalidColor outside the image or clip

  // Surface fill: the 4-connected area of pixels of exactly `color` that holds (x, y) is
  // filled with the brush (ROP2 is not used). Border fill: the 4-connected area bounded by
  // `color`. Fails (false, nothing drawn) when (x, y) is outside, when the start pixel does
  // not qualify, or with a null brush. A solid fill whose colour equals the area's does
  // nothing and succeeds.
  bool ExtFloodFill(int x, int y, Color color, FloodFillType type);

  // ---- text (text colour; background box in the background colour when opaque; ROP2 is not
  // used). (x, y) is the top-left of the text cell; escapement turns the text about it. ----
  bool TextOut(int x, int y, const QString& text);
  // Width and height (ascent + descent) of the unrotated text in the selected font.
  QSize GetTextExtent(const QString& text) const;
  TextMetrics GetTextMetrics() const;
  // Draws text into the rectangle with dt:: flags; returns the height of the text (0 on
  // failure). With CalcRect, only widens/lowers `rect` to fit and draws nothing.
  int DrawText(const QString& text, QRect& rect, unsigned format);

 private:
  friend class DcAccess;
  QImage* image_;
  Pen pen_;
  Brush brush_;
  FontRecord font_;
  Rop2 rop2_ = Rop2::CopyPen;
  BkMode bkMode_ = BkMode::Opaque;
  Color bkColor_ = 0xFFFFFF;
  Color textColor_ = 0;
  StretchMode stretchMode_ = StretchMode::BlackOnWhite;
  PolyFillMode polyFillMode_ = PolyFillMode::Alternate;
  QPoint pos_{0, 0};
  std::optional<Region> clip_;
  std::shared_ptr<const ClipRows> clipRows_;
};

}  // namespace tw::raster

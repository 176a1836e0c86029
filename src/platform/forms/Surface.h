#pragma once
// The drawing surface of a form or a picture box: a background picture (Picture), a persistent
// drawn image (Image: the background picture with everything drawn on it since the picture
// was last set or the surface last cleared) and the drawing methods with their properties.
//
// - Cls returns the image to the picture (BackColor where the picture does not reach) and
//   puts CurrentX/CurrentY at 0.
// - setPicture replaces the picture and clears the drawing; an autosized picture box takes the
//   picture's size; an empty picture keeps the size and shows BackColor.
// - image() is an independent copy (implicitly shared: it costs no memory until either it
//   or the surface is drawn on).
// - Resizing keeps the overlapping part of the drawing; new area shows the picture or, past
//   it, BackColor.
// - setBackColor clears the drawing (the new colour shows where the picture does not reach).
// - With AutoRedraw off, drawing goes to the window only: it shows until the next Cls, Refresh
//   of the persistent image or the switch back to AutoRedraw on, and image() does not hold it.
//
// Coordinates of the drawing methods are in the surface's ScaleMode; colours 0x00BBGGRR.
// Lines exclude their end point; DrawMode is the raster operation (1 … 16, 13 = copy pen),
// DrawStyle 0 solid … 4 dash-dot-dot, 5 transparent, 6 inside solid; FillStyle 0 solid,
// 1 transparent (default), 2 … 7 hatches.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/Types.h"
#include "platform/raster/Dc.h"

class QWidget;

namespace tw::forms {

// Box options of Line: a line, a box outline (B) or a box filled with the line colour (BF).
enum class LineBox { None, Box, BoxFill };

// The toolkit's default background of forms, picture boxes and buttons.
inline constexpr Colour kButtonFace = 0xF0F0F0;

class Surface {
 public:
  virtual ~Surface() = default;

  // --- picture and image ---
  QImage picture() const;
  void setPicture(const QImage& picture);
  // setPicture for a picture about to be drawn over: the image takes pixels of its own at once,
  // in the memory it already has where that is of the right size and shared with nothing, so
  // that a surface drawn over again and again takes no fresh picture-sized memory. The picture
  // is copied by row bands on the worker pool.
  void setPictureToDrawOn(const QImage& picture);
  // Where the image takes new memory from (for a new size or in place of shared pixels):
  // memory(size) gives a Format_RGB32 image of that size, contents undefined. Unset (the
  // start), or when it gives nothing, the image allocates its own.
  using PictureMemory = std::function<QImage(QSize)>;
  void setImageMemory(PictureMemory memory);
  QImage image() const;
  bool autoRedraw() const;
  void setAutoRedraw(bool on);

  // --- drawing properties ---
  Colour backColor() const;
  void setBackColor(Colour c);
  Colour foreColor() const;
  void setForeColor(Colour c);
  Colour fillColor() const;
  void setFillColor(Colour c);
  int fillStyle() const;
  void setFillStyle(int s);
  int drawMode() const;
  void setDrawMode(int m);
  int drawWidth() const;
  void setDrawWidth(int w);
  int drawStyle() const;
  void setDrawStyle(int s);
  bool fontTransparent() const;
  void setFontTransparent(bool t);
  StdFont font() const;
  void setFont(const StdFont& f);
  void setFontName(const QString& n);
  void setFontSize(float s);
  void setFontBold(bool b);
  void setFontItalic(bool i);
  void setFontUnderline(bool u);
  void setFontStrikethru(bool s);
  double currentX() const;
  double currentY() const;
  void setCurrentX(double x);
  void setCurrentY(double y);

  // --- scale ---
  int scaleMode() const;
  void setScaleMode(int mode);
  // Inner size in the surface's scale.
  double scaleWidth() const;
  double scaleHeight() const;
  // Converts between the surface's scale and pixels.
  double scaleToPixels(double v) const;
  double pixelsToScale(double px) const;

  // --- drawing methods ---
  void Cls();
  // Line (x1, y1)-(x2, y2): the end point is not drawn. CurrentX/Y move to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour = {},
            LineBox box = LineBox::None);
  // Line -(x2, y2): from CurrentX/CurrentY.
  void LineTo(double x2, double y2, std::optional<Colour> colour = {},
              LineBox box = LineBox::None);
  // Circle (x, y), radius, colour, start, end, aspect. Angles in radians (negative: the
  // radius to that point is drawn too); aspect = vertical / horizontal semi-axis, the radius
  // being the longer one. Filled with FillColor/FillStyle. CurrentX/Y move to the centre.
  void Circle(double x, double y, double radius, std::optional<Colour> colour = {},
              std::optional<double> start = {}, std::optional<double> end = {},
              double aspect = 1.0);
  // One point, DrawWidth pixels across. CurrentX/Y move to (x, y).
  void PSet(double x, double y, std::optional<Colour> colour = {});
  // The colour at (x, y), -1 outside the surface.
  std::int32_t Point(double x, double y) const;
  // Prints one line of text at CurrentX/CurrentY (top-left of the first character cell) in the
  // surface's font and ForeColor, transparent when FontTransparent. With newLine CurrentX goes
  // back to 0 and CurrentY down by the line's height; without it CurrentX moves past the text.
  void Print(const QString& text, bool newLine = true);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // PaintPicture picture, x1, y1, [w1], [h1], [x2], [y2], [w2], [h2], [opcode]: destination
  // in the surface's scale, source in the picture's pixels; a negative extent flips. opcode is
  // a raster operation (0xCC0020 copy).
  void PaintPicture(const QImage& picture, double x1, double y1,
                    std::optional<double> w1 = {}, std::optional<double> h1 = {},
                    std::optional<double> x2 = {}, std::optional<double> y2 = {},
                    std::optional<double> w2 = {}, std::optional<double> h2 = {},
                    std::uint32_t opcode = 0xCC0020);
  // A font made by the program (a turned one, say) selected into the surface's drawing context
  // in place of its Font, as selecting a font object into its device context does: Print and
  // hDC() draw text with it until another is selected; null goes back to the Font. Returns the
  // selection it replaces.
  std::shared_ptr<const raster::FontRecord> SelectFontObject(std::shared_ptr<const raster::FontRecord> font);
  // A device context on the image that drawing goes to (the persistent image with AutoRedraw
  // on), with pen, brush, raster operation and font following the properties above and the
  // stretching mode last set below. Valid until the surface is resized, its picture set or
  // cleared; call Refresh afterwards to show it.
  raster::Dc hDC();
  // The stretching mode of the surface's device context: it stays as set from one hDC() to the
  // next (BlackOnWhite until set).
  raster::StretchMode stretchBltMode() const;
  void setStretchBltMode(raster::StretchMode mode);
  // Repaints the surface now.
  void RefreshSurface();

 protected:
  Surface();
  // --- what the host (form or picture box) provides ---
  virtual QSize surfacePixelSize() const = 0;
  virtual QWidget* surfaceWidget() const = 0;
  virtual void surfaceTouch() const = 0;
  // Picture boxes with AutoSize take the picture's size (inner pixels).
  virtual void surfaceAutoSize(QSize pictureSize) {}
  // The scale mode changed (children's positions are kept in pixels).
  virtual void surfaceScaleChanged() {}
  // While the host holds its image (a minimised form), the image keeps its size and drawing
  // whatever the inner size says, so that they are there again when the host comes back.
  virtual bool surfaceHeld() const { return false; }

  // Host calls: after its inner size changed; to start again from a fresh state.
  void surfaceResized();
  void resetSurface();
  // The image the window shows.
  const QImage& shownImage() const;
  int scaleModeRaw() const { return scaleMode_; }
  // Copies the drawing properties and the picture of another surface (control arrays).
  void copySurface(const Surface& o);

  friend class FormClient;
  friend class PictureClient;

 private:
  QImage& target();
  void assignPicture(const QImage& picture, bool ownPixels);
  // The size the persistent image has: the host's inner size unless the host holds the image.
  QSize imageSize() const;
  // The image of the picture over BackColor; with `ownPixels` never the picture itself.
  void compose(QImage& img, bool ownPixels = false) const;
  void prepare(raster::Dc& dc) const;
  void changed();
  double px(double v) const { return scaleToPixels(v); }

  QImage picture_;
  QImage image_;
  QImage screen_;
  PictureMemory memory_;
  bool autoRedraw_ = true;
  Colour backColor_ = kButtonFace;
  Colour foreColor_ = 0;
  Colour fillColor_ = 0;
  int fillStyle_ = 1;
  int drawMode_ = 13;
  int drawWidth_ = 1;
  int drawStyle_ = 0;
  bool fontTransparent_ = true;
  StdFont font_;
  std::shared_ptr<const raster::FontRecord> selectedFont_;
  double currentX_ = 0;
  double currentY_ = 0;
  int scaleMode_ = kScaleTwips;
  raster::StretchMode stretchMode_ = raster::StretchMode::BlackOnWhite;
};

}  // namespace tw::forms

#include "platform/forms/Surface.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/Workers.h"
#include "platform/raster/Blit.h"

namespace tw::forms {
namespace {

int Pix(double v) { return int(std::nearbyint(v)); }

// Pixels of real coordinates; false when one of them is not finite or far beyond any picture,
// and then the figure is not drawn.
template <class... Ints>
bool Pixels(std::initializer_list<double> values, Ints&... out) {
  int* targets[] = {&out...};
  std::size_t i = 0;
  for (double v : values)
    if (!raster::RoundToPixel(v, *targets[i++])) return false;
  return true;
}

QImage Rgb32(const QImage& img) {
  if (img.isNull()) return {};
  if (img.format() == QImage::Format_RGB32) return img;
  return img.convertToFormat(QImage::Format_RGB32);
}

// Copies `from` into `to` (same size, 32 bits a pixel) by row bands on the worker pool: one
// thread cannot fill memory as fast as several.
void CopyPixels(QImage& to, const QImage& from) {
  constexpr int64_t kRowsGrain = 64;
  uchar* bits = to.bits();
  const qsizetype toStride = to.bytesPerLine(), fromStride = from.bytesPerLine();
  const uchar* source = from.constBits();
  const size_t rowBytes = size_t(from.width()) * 4;
  tw::ForRanges(from.height(), kRowsGrain, [&](int64_t y0, int64_t y1) {
    for (int64_t y = y0; y < y1; ++y)
      std::memcpy(bits + toStride * y, source + fromStride * y, rowBytes);
  });
}

raster::FontRecord ToRecord(const StdFont& f) {
  raster::FontRecord r;
  r.height = raster::PointsToLogHeight(double(f.size));
  r.weight = f.bold ? 700 : 400;
  r.italic = f.italic;
  r.underline = f.underline;
  r.strikeOut = f.strikethrough;
  r.charSet = f.charset;
  r.faceName = f.name;
  return r;
}

raster::Brush FillBrush(int fillStyle, Colour fill) {
  static constexpr raster::HatchStyle kHatch[] = {
      raster::HatchStyle::Horizontal, raster::HatchStyle::Vertical,
      raster::HatchStyle::BDiagonal,  raster::HatchStyle::FDiagonal,
      raster::HatchStyle::Cross,      raster::HatchStyle::DiagCross};
  if (fillStyle == 0) return raster::Brush::SolidColor(fill);
  if (fillStyle >= 2 && fillStyle <= 7)
    return raster::Brush{raster::BrushStyle::Hatched, fill, kHatch[fillStyle - 2]};
  return raster::Brush::Hollow();
}

}  // namespace

Surface::Surface() = default;

// ---------------------------------------------------------------- picture and image

QImage Surface::picture() const {
  surfaceTouch();
  return picture_;
}

QSize Surface::imageSize() const {
  return surfaceHeld() && !image_.isNull() ? image_.size() : surfacePixelSize();
}

void Surface::compose(QImage& img, bool ownPixels) const {
  const QSize size = imageSize();
  if (size.width() < 1 || size.height() < 1) {
    img = QImage();
    return;
  }
  const bool covers = picture_.size() == size;
  // A picture that covers the whole surface is the image as it is: shared until drawn on.
  if (covers && !ownPixels) {
    img = picture_;
    return;
  }
  // An image of the right size that nothing else shares is filled again in place.
  if (img.size() != size || img.format() != QImage::Format_RGB32 || !img.isDetached()) {
    QImage fresh = memory_ ? memory_(size) : QImage();
    if (fresh.size() != size || fresh.format() != QImage::Format_RGB32)
      fresh = QImage(size, QImage::Format_RGB32);
    img = std::move(fresh);
  }
  if (covers) {
    if (!img.isNull()) CopyPixels(img, picture_);
    return;
  }
  img.fill(ToQColor(backColor_));
  if (!picture_.isNull()) {
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture_);
  }
}

void Surface::setPicture(const QImage& picture) { assignPicture(picture, false); }

void Surface::setPictureToDrawOn(const QImage& picture) { assignPicture(picture, true); }

void Surface::setImageMemory(PictureMemory memory) {
  surfaceTouch();
  memory_ = std::move(memory);
}

void Surface::assignPicture(const QImage& picture, bool ownPixels) {
  surfaceTouch();
  picture_ = Rgb32(picture);
  if (!picture_.isNull()) surfaceAutoSize(picture_.size());
  compose(image_, ownPixels);
  if (!autoRedraw_) screen_ = image_;
  changed();
}

QImage Surface::image() const {
  surfaceTouch();
  const_cast<Surface*>(this)->surfaceResized();
  return image_;  // shared: drawing on either side copies it first
}

bool Surface::autoRedraw() const {
  surfaceTouch();
  return autoRedraw_;
}

void Surface::setAutoRedraw(bool on) {
  surfaceTouch();
  if (on == autoRedraw_) return;
  autoRedraw_ = on;
  surfaceResized();
  screen_ = on ? QImage() : image_.copy();
  changed();
}

void Surface::surfaceResized() {
  const QSize size = imageSize();
  auto resize = [&](QImage& img) {
    if (img.size() == size && !img.isNull()) return;
    if (size.width() < 1 || size.height() < 1) {
      img = QImage();
      return;
    }
    // With memory of its own to come from, the new image does not share the picture only to
    // part from it for the old drawing.
    QImage fresh;
    compose(fresh, bool(memory_));
    if (!img.isNull()) {
      QPainter p(&fresh);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, img);
    }
    img = fresh;
  };
  resize(image_);
  if (!autoRedraw_) resize(screen_);
}

void Surface::resetSurface() {
  picture_ = QImage();
  image_ = QImage();
  screen_ = QImage();
  memory_ = nullptr;
  autoRedraw_ = true;
  backColor_ = kButtonFace;
  foreColor_ = 0;
  fillColor_ = 0;
  fillStyle_ = 1;
  drawMode_ = 13;
  drawWidth_ = 1;
  drawStyle_ = 0;
  fontTransparent_ = true;
  font_ = StdFont();
  selectedFont_.reset();
  currentX_ = currentY_ = 0;
  scaleMode_ = kScaleTwips;
  stretchMode_ = raster::StretchMode::BlackOnWhite;
}

void Surface::copySurface(const Surface& o) {
  picture_ = o.picture_;
  image_ = QImage();
  screen_ = QImage();
  autoRedraw_ = o.autoRedraw_;
  backColor_ = o.backColor_;
  foreColor_ = o.foreColor_;
  fillColor_ = o.fillColor_;
  fillStyle_ = o.fillStyle_;
  drawMode_ = o.drawMode_;
  drawWidth_ = o.drawWidth_;
  drawStyle_ = o.drawStyle_;
  fontTransparent_ = o.fontTransparent_;
  font_ = o.font_;
  scaleMode_ = o.scaleMode_;
  stretchMode_ = o.stretchMode_;
  memory_ = o.memory_;
  currentX_ = currentY_ = 0;
}

const QImage& Surface::shownImage() const {
  const_cast<Surface*>(this)->surfaceResized();
  return autoRedraw_ ? image_ : screen_;
}

QImage& Surface::target() {
  surfaceResized();
  return autoRedraw_ ? image_ : screen_;
}

void Surface::changed() {
  if (QWidget* w = surfaceWidget()) w->update();
}

void Surface::RefreshSurface() {
  if (QWidget* w = surfaceWidget()) w->repaint();
}

// ---------------------------------------------------------------- properties

Colour Surface::backColor() const { surfaceTouch(); return backColor_; }
void Surface::setBackColor(Colour c) {
  surfaceTouch();
  backColor_ = c;
  Cls();
}
Colour Surface::foreColor() const { surfaceTouch(); return foreColor_; }
void Surface::setForeColor(Colour c) { surfaceTouch(); foreColor_ = c; }
Colour Surface::fillColor() const { surfaceTouch(); return fillColor_; }
void Surface::setFillColor(Colour c) { surfaceTouch(); fillColor_ = c; }
int Surface::fillStyle() const { surfaceTouch(); return fillStyle_; }
void Surface::setFillStyle(int s) { surfaceTouch(); fillStyle_ = s; }
int Surface::drawMode() const { surfaceTouch(); return drawMode_; }
void Surface::setDrawMode(int m) { surfaceTouch(); drawMode_ = m; }
int Surface::drawWidth() const { surfaceTouch(); return drawWidth_; }
void Surface::setDrawWidth(int w) { surfaceTouch(); drawWidth_ = w < 1 ? 1 : w; }
int Surface::drawStyle() const { surfaceTouch(); return drawStyle_; }
void Surface::setDrawStyle(int s) { surfaceTouch(); drawStyle_ = s; }
bool Surface::fontTransparent() const { surfaceTouch(); return fontTransparent_; }
void Surface::setFontTransparent(bool t) { surfaceTouch(); fontTransparent_ = t; }
StdFont Surface::font() const { surfaceTouch(); return font_; }
void Surface::setFont(const StdFont& f) { surfaceTouch(); font_ = f; }
void Surface::setFontName(const QString& n) { surfaceTouch(); font_.name = n; }
void Surface::setFontSize(float s) { surfaceTouch(); font_.size = s; }
void Surface::setFontBold(bool b) { surfaceTouch(); font_.bold = b; }
void Surface::setFontItalic(bool i) { surfaceTouch(); font_.italic = i; }
void Surface::setFontUnderline(bool u) { surfaceTouch(); font_.underline = u; }
void Surface::setFontStrikethru(bool s) { surfaceTouch(); font_.strikethrough = s; }
double Surface::currentX() const { surfaceTouch(); return currentX_; }
double Surface::currentY() const { surfaceTouch(); return currentY_; }
void Surface::setCurrentX(double x) { surfaceTouch(); currentX_ = x; }
void Surface::setCurrentY(double y) { surfaceTouch(); currentY_ = y; }

int Surface::scaleMode() const { surfaceTouch(); return scaleMode_; }
void Surface::setScaleMode(int mode) {
  surfaceTouch();
  if (mode == scaleMode_) return;
  // CurrentX/Y stay at the same place on the surface.
  const double cx = scaleToPixels(currentX_), cy = scaleToPixels(currentY_);
  scaleMode_ = mode;
  currentX_ = pixelsToScale(cx);
  currentY_ = pixelsToScale(cy);
  surfaceScaleChanged();
}
double Surface::scaleToPixels(double v) const { return v / UnitsPerPixel(scaleMode_); }
double Surface::pixelsToScale(double px) const { return px * UnitsPerPixel(scaleMode_); }
double Surface::scaleWidth() const {
  surfaceTouch();
  return pixelsToScale(surfacePixelSize().width());
}
double Surface::scaleHeight() const {
  surfaceTouch();
  return pixelsToScale(surfacePixelSize().height());
}

// ---------------------------------------------------------------- drawing

void Surface::prepare(raster::Dc& dc) const {
  dc.SelectPen(raster::Pen{raster::PenStyle(drawStyle_ >= 0 && drawStyle_ <= 6 ? drawStyle_ : 0),
                           drawWidth_, TranslateColour(foreColor_)});
  dc.SelectBrush(FillBrush(fillStyle_, TranslateColour(fillColor_)));
  dc.SetROP2(raster::Rop2FromInt(drawMode_));
  dc.SetBkMode(fontTransparent_ ? raster::BkMode::Transparent : raster::BkMode::Opaque);
  dc.SetBkColor(TranslateColour(backColor_));
  dc.SetTextColor(TranslateColour(foreColor_));
  dc.SelectFont(selectedFont_ ? *selectedFont_ : ToRecord(font_));
  dc.SetStretchBltMode(stretchMode_);
}

std::shared_ptr<const raster::FontRecord> Surface::SelectFontObject(std::shared_ptr<const raster::FontRecord> font) {
  surfaceTouch();
  std::swap(font, selectedFont_);
  return font;
}

raster::StretchMode Surface::stretchBltMode() const { surfaceTouch(); return stretchMode_; }
void Surface::setStretchBltMode(raster::StretchMode mode) { surfaceTouch(); stretchMode_ = mode; }

raster::Dc Surface::hDC() {
  surfaceTouch();
  raster::Dc dc(&target());
  prepare(dc);
  return dc;
}

void Surface::Cls() {
  surfaceTouch();
  surfaceResized();
  if (autoRedraw_) {
    compose(image_);
  } else {
    screen_ = image_.copy();
  }
  currentX_ = currentY_ = 0;
  changed();
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour,
                   LineBox box) {
  surfaceTouch();
  currentX_ = x2;
  currentY_ = y2;
  int ax, ay, bx, by;
  if (!Pixels({px(x1), px(y1), px(x2), px(y2)}, ax, ay, bx, by)) return;
  raster::Dc dc = hDC();
  const Colour c = TranslateColour(colour.value_or(foreColor_));
  raster::Pen pen = dc.pen();
  pen.color = c;
  dc.SelectPen(pen);
  if (box == LineBox::None) {
    dc.MoveTo(ax, ay);
    dc.LineTo(bx, by);
  } else {
    const int l = std::min(ax, bx), r = std::max(ax, bx) + 1;
    const int t = std::min(ay, by), b = std::max(ay, by) + 1;
    if (box == LineBox::BoxFill) {
      dc.FillRectMix(l, t, r, b, c);
    } else {
      dc.Rectangle(l, t, r, b);
    }
  }
  changed();
}

void Surface::LineTo(double x2, double y2, std::optional<Colour> colour, LineBox box) {
  surfaceTouch();
  Line(currentX_, currentY_, x2, y2, colour, box);
}

void Surface::Circle(double x, double y, double radius, std::optional<Colour> colour,
                     std::optional<double> start, std::optional<double> end, double aspect) {
  surfaceTouch();
  currentX_ = x;
  currentY_ = y;
  const double r = px(std::abs(radius));
  double rx = r, ry = r;
  if (aspect > 1.0) rx = r / aspect; else ry = r * std::abs(aspect);
  const double cx = px(x), cy = px(y);
  int l, t, rr, bb, icx, icy;
  if (!Pixels({cx - rx, cy - ry, cx + rx, cy + ry, cx, cy}, l, t, rr, bb, icx, icy)) return;
  ++rr;
  ++bb;
  raster::Dc dc = hDC();
  raster::Pen pen = dc.pen();
  pen.color = TranslateColour(colour.value_or(foreColor_));
  dc.SelectPen(pen);
  if (!start && !end) {
    dc.Ellipse(l, t, rr, bb);
  } else {
    const double s = start.value_or(0.0), e = end.value_or(2 * M_PI);
    if (!std::isfinite(s) || !std::isfinite(e)) return;
    auto pointAt = [&](double a) {
      return QPoint(Pix(cx + std::cos(std::abs(a)) * rx),
                    Pix(cy - std::sin(std::abs(a)) * ry));
    };
    const QPoint ps = pointAt(s), pe = pointAt(e);
    dc.Arc(l, t, rr, bb, ps.x(), ps.y(), pe.x(), pe.y());
    // A negative angle draws the radius to that end of the arc as well.
    if (s < 0) { dc.MoveTo(icx, icy); dc.LineTo(ps.x(), ps.y()); }
    if (e < 0) { dc.MoveTo(icx, icy); dc.LineTo(pe.x(), pe.y()); }
  }
  changed();
}

void Surface::PSet(double x, double y, std::optional<Colour> colour) {
  surfaceTouch();
  currentX_ = x;
  currentY_ = y;
  int ix, iy;
  if (!Pixels({px(x), px(y)}, ix, iy)) return;
  raster::Dc dc = hDC();
  raster::Pen pen = dc.pen();
  pen.color = TranslateColour(colour.value_or(foreColor_));
  pen.style = raster::PenStyle::Solid;
  dc.SelectPen(pen);
  dc.Dot(ix, iy);
  changed();
}

std::int32_t Surface::Point(double x, double y) const {
  surfaceTouch();
  const QImage& img = shownImage();
  int ix, iy;
  if (!Pixels({px(x), px(y)}, ix, iy)) return -1;
  if (img.isNull() || ix < 0 || iy < 0 || ix >= img.width() || iy >= img.height()) return -1;
  return std::int32_t(FromPixel(img.pixel(ix, iy)));
}

double Surface::TextWidth(const QString& text) const {
  surfaceTouch();
  QImage scratch(1, 1, QImage::Format_RGB32);
  raster::Dc dc(&scratch);
  dc.SelectFont(ToRecord(font_));
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, dc.GetTextExtent(QString(line).remove(QLatin1Char('\r'))).width());
  return pixelsToScale(widest);
}

double Surface::TextHeight(const QString& text) const {
  surfaceTouch();
  QImage scratch(1, 1, QImage::Format_RGB32);
  raster::Dc dc(&scratch);
  dc.SelectFont(ToRecord(font_));
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  return pixelsToScale(double(dc.GetTextMetrics().height) * lines);
}

void Surface::Print(const QString& text, bool newLine) {
  surfaceTouch();
  const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    raster::Dc dc = hDC();
    int ix, iy;
    if (Pixels({px(currentX_), px(currentY_)}, ix, iy)) dc.TextOut(ix, iy, lines[i]);
    const bool last = i == lines.size() - 1;
    if (!last || newLine) {
      currentY_ += TextHeight(QStringLiteral("A"));
      currentX_ = 0;
    } else {
      currentX_ += TextWidth(lines[i]);
    }
  }
  changed();
}

void Surface::PaintPicture(const QImage& picture, double x1, double y1, std::optional<double> w1,
                           std::optional<double> h1, std::optional<double> x2,
                           std::optional<double> y2, std::optional<double> w2,
                           std::optional<double> h2, std::uint32_t opcode) {
  surfaceTouch();
  QImage src = Rgb32(picture);
  if (src.isNull()) throw VbError(kErrInvalidPicture);
  int dx, dy, dw, dh, sx, sy, sw, sh;
  if (!Pixels({px(x1), px(y1), w1 ? px(*w1) : src.width(), h1 ? px(*h1) : src.height(),
               x2 ? px(*x2) : 0.0, y2 ? px(*y2) : 0.0, w2 ? px(*w2) : src.width(),
               h2 ? px(*h2) : src.height()},
              dx, dy, dw, dh, sx, sy, sw, sh))
    return;
  raster::Dc dst = hDC();
  raster::Dc from(&src);
  if (dw == sw && dh == sh && dw > 0 && dh > 0)
    raster::BitBlt(dst, dx, dy, dw, dh, from, sx, sy, opcode);
  else
    raster::StretchBlt(dst, dx, dy, dw, dh, from, sx, sy, sw, sh, opcode);
  changed();
}

}  // namespace tw::forms

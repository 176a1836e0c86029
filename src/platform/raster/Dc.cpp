/*
 * Holds a device context's drawing state over an RGB32 QImage and draws lines, boxes, arcs,
 * polygons, fills and pixels on it. Each figure is first gathered as a SpanList of row spans, then
 * painted through MixSpans (one colour under a binary mix) or BrushSpans (solid or hatched brush),
 * both of which go through ForEachClipped. One-pixel dashed pens split their pixels into dash and
 * gap lists; the gaps are painted in the background colour only in opaque background mode.
 * SelectClipRgn turns the clip region into per-row spans once, which the pixel accessors read.
 * Every pixel the painters write gets an opaque fourth byte.
 */
#include "platform/raster/Dc.h"

#include <array>
#include <cmath>

#include "platform/raster/Internal.h"

namespace tw::raster {

// ---------------------------------------------------------------- row painters

namespace {

using MixRowFn = void (*)(std::uint32_t*, int, int, std::uint32_t);

// One row painter per mix code R, so the mix is a constant inside the pixel loop; only the RGB
// bits of the mix result are kept.
template <int R>
void MixRowT(std::uint32_t* row, int x0, int x1, std::uint32_t p) {
  for (int x = x0; x < x1; ++x) row[x] = (MixRop2(Rop2(R), p, row[x]) & 0x00FFFFFFu) | 0xFF000000u;
}

template <std::size_t... I>
constexpr std::array<MixRowFn, sizeof...(I)> MakeMixTable(std::index_sequence<I...>) {
  return {&MixRowT<int(I) + 1>...};
}
// kMixRow[0] paints code 1 and kMixRow[15] paints code 16.
constexpr auto kMixRow = MakeMixTable(std::make_index_sequence<16>{});

// Hatches repeat every 8 pixels in image coordinates, so neighbouring fills line up; for example
// FDiagonal sets (10, 2) because (10 - 2) & 7 is 0, and & 7 also gives 0 for negative multiples of
// 8.
bool HatchBit(HatchStyle h, int x, int y) {
  switch (h) {
    case HatchStyle::Horizontal: return (y & 7) == 0;
    case HatchStyle::Vertical: return (x & 7) == 0;
    case HatchStyle::FDiagonal: return ((x - y) & 7) == 0;
    case HatchStyle::BDiagonal: return ((x + y) & 7) == 0;
    case HatchStyle::Cross: return (y & 7) == 0 || (x & 7) == 0;
    case HatchStyle::DiagCross: return ((x - y) & 7) == 0 || ((x + y) & 7) == 0;
  }
  // Only reached for a value outside the enum, which then draws no hatch pixels.
  return false;
}

// Dash patterns of one-pixel styled pens, in pixels on, off, on, ...
struct DashPattern {
  // Run lengths alternating on and off; only the first `count` entries are used.
  std::array<int, 6> runs;
  int count;
};
const DashPattern* PatternOf(PenStyle s) {
  // 18 on and 6 off, a period of 24 pixels; dot has a period of 6, and the other two patterns have
  // periods of 24.
  static const DashPattern dash{{18, 6}, 2};
  static const DashPattern dot{{3, 3}, 2};
  static const DashPattern dashDot{{9, 6, 3, 6}, 4};
  static const DashPattern dashDotDot{{9, 3, 3, 3, 3, 3}, 6};
  switch (s) {
    case PenStyle::Dash: return &dash;
    case PenStyle::Dot: return &dot;
    case PenStyle::DashDot: return &dashDot;
    case PenStyle::DashDotDot: return &dashDotDot;
    default: return nullptr;
  }
}

// Whether pixel i (from 0) of a styled line is drawn: the pattern runs on along the line.
class DashWalker {
 public:
  // period_ is the sum of the used runs.
  explicit DashWalker(const DashPattern& p) : p_(p) {
    for (int k = 0; k < p_.count; ++k) period_ += p_.runs[std::size_t(k)];
  }
  // Takes i modulo the period and subtracts runs until the remainder goes negative; an even run
  // index means drawn. For dashDot with i = 40: the remainder is 16, then 7, then 1, then -2 in
  // run 2, so the pixel is on. The loop always ends, because the remainder is less than the
  // period.
  bool on(std::int64_t i) const {
    std::int64_t pos = i % period_;
    for (int run = 0;; ++run) {
      pos -= p_.runs[std::size_t(run)];
      if (pos < 0) return run % 2 == 0;
    }
  }
 private:
  // Refers to one of PatternOf's static patterns, which outlive every walker.
  const DashPattern& p_;
  std::int64_t period_ = 0;
};

}  // namespace

// Requires rop to be a code from 1 to 16 (SetROP2 keeps the context's mix in that range), because
// it indexes kMixRow directly.
void MixSpans(Dc& dc, const SpanList& spans, Rop2 rop, Color c) {
  const MixRowFn fn = kMixRow[std::size_t(int(rop) - 1)];
  const std::uint32_t p = ToPixel(c);
  ForEachClipped(dc, spans.spans(), [&](std::uint32_t* row, int x0, int x1, int) { fn(row, x0, x1, p); });
}

// A null brush draws nothing and a solid brush is a plain mix. With a hatched brush, hatch pixels
// mix the brush colour, and the others mix the background colour only in opaque mode; otherwise
// they are left untouched.
void BrushSpans(Dc& dc, const SpanList& spans, const Brush& brush, Rop2 rop) {
  switch (brush.style) {
    case BrushStyle::Null: return;
    case BrushStyle::Solid: MixSpans(dc, spans, rop, brush.color); return;
    case BrushStyle::Hatched: break;
  }
  const std::uint32_t fg = ToPixel(brush.color), bg = ToPixel(dc.GetBkColor());
  const bool opaque = dc.GetBkMode() == BkMode::Opaque;
  ForEachClipped(dc, spans.spans(), [&](std::uint32_t* row, int x0, int x1, int y) {
    for (int x = x0; x < x1; ++x) {
      if (HatchBit(brush.hatch, x, y)) {
        row[x] = (MixRop2(rop, fg, row[x]) & 0x00FFFFFFu) | 0xFF000000u;
      } else if (opaque) {
        row[x] = (MixRop2(rop, bg, row[x]) & 0x00FFFFFFu) | 0xFF000000u;
      }
    }
  });
}

// ---------------------------------------------------------------- state

bool RoundToPixel(double v, int& pixel) {
  // Rejects NaN, infinities and magnitudes above 2^30, which keeps later coordinate sums inside
  // int. Ties follow the current rounding mode, so 2.5 gives 2 by default.
  if (!std::isfinite(v) || std::abs(v) > double(1 << 30)) return false;
  pixel = int(std::nearbyint(v));
  return true;
}

Dc::Dc(QImage* image) : image_(image) {}
int Dc::width() const { return image_ ? image_->width() : 0; }
int Dc::height() const { return image_ ? image_->height() : 0; }
// Only non-null RGB32 images can be drawn on; for anything else every drawing call returns false.
bool Dc::isValid() const {
  return image_ && !image_->isNull() && image_->format() == QImage::Format_RGB32;
}
// Colours are kept as 24 bits; the previous pen is returned so the caller can select it back.
Pen Dc::SelectPen(const Pen& pen) { Pen old = pen_; pen_ = pen; pen_.color &= 0xFFFFFF; return old; }
Brush Dc::SelectBrush(const Brush& brush) { Brush old = brush_; brush_ = brush; brush_.color &= 0xFFFFFF; return old; }
FontRecord Dc::SelectFont(const FontRecord& font) { FontRecord old = font_; font_ = font; return old; }
Rop2 Dc::SetROP2(Rop2 rop) {
  Rop2 old = rop2_;
  // Codes outside 1 to 16 are ignored, but the old mix is still returned.
  if (int(rop) >= 1 && int(rop) <= 16) rop2_ = rop;
  return old;
}
BkMode Dc::SetBkMode(BkMode mode) { BkMode old = bkMode_; bkMode_ = mode; return old; }
Color Dc::SetBkColor(Color color) { Color old = bkColor_; bkColor_ = color & 0xFFFFFF; return old; }
Color Dc::SetTextColor(Color color) { Color old = textColor_; textColor_ = color & 0xFFFFFF; return old; }
StretchMode Dc::SetStretchBltMode(StretchMode mode) { StretchMode old = stretchMode_; stretchMode_ = mode; return old; }
PolyFillMode Dc::SetPolyFillMode(PolyFillMode mode) { PolyFillMode old = polyFillMode_; polyFillMode_ = mode; return old; }

// std::nullopt removes clipping. Otherwise the region's spans are bucketed by row, from the top of
// its bounds, as half-open [x0, x1) pairs.
void Dc::SelectClipRgn(const std::optional<Region>& region) {
  clip_ = region;
  // Cleared before the early return, so removing the clip leaves no old rows behind.
  clipRows_.reset();
  if (!region) return;
  auto rows = std::make_shared<ClipRows>();
  const QRect b = region->bounds();
  rows->top = b.top();
  // One bucket per row of the bounds, so a span at row y goes to index y - top.
  rows->rows.resize(std::size_t(std::max(0, b.height())));
  const SpanList spans = SpansOfRegion(region->area());
  for (const RowSpan& s : spans.spans()) {
    rows->rows[std::size_t(s.y - rows->top)].push_back({s.x0, s.x1});
  }
  clipRows_ = std::move(rows);
}

QPoint Dc::MoveTo(int x, int y) { QPoint old = pos_; pos_ = QPoint(x, y); return old; }

// ---------------------------------------------------------------- lines

namespace {

// Strokes the path with the context's pen through its mix. closed: back to the first point;
// otherwise the last point is excluded (one-pixel pens).
void StrokePath(Dc& dc, const std::vector<QPoint>& pts, bool closed) {
  // A pen width of 0 counts as 1, and a path with fewer than two points draws nothing.
  const Pen& pen = dc.pen();
  if (pen.style == PenStyle::Null || pts.size() < 2) return;
  const int w = std::max(1, pen.width);
  // A closed path adds a segment from the last point back to the first through the modulo below.
  const std::size_t segs = closed ? pts.size() : pts.size() - 1;
  const PixelWindow window = WindowOf(dc);
  SpanList on;
  // The segments of a wide pen are gathered into one span list and mixed once, not segment by
  // segment.
  if (w > 1) {
    for (std::size_t i = 0; i < segs; ++i) {
      const QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
      AddWideSegment(on, a.x(), a.y(), b.x(), b.y(), w, window);
    }
    on.normalize();
    MixSpans(dc, on, dc.GetROP2(), pen.color);
    return;
  }
  // Styles without a dash pattern, such as Solid, draw every stepped pixel.
  const DashPattern* pattern = PatternOf(pen.style);
  if (!pattern) {
    for (std::size_t i = 0; i < segs; ++i) {
      const QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
      WalkLineSteps(a.x(), a.y(), b.x(), b.y(), false, window,
                    [&](std::int64_t, int x, int y) { on.addPixel(x, y); });
    }
    on.normalize();
    MixSpans(dc, on, dc.GetROP2(), pen.color);
    return;
  }
  SpanList gaps;
  const DashWalker walker(*pattern);
  std::int64_t base = 0;  // pixels of the earlier segments: the pattern runs on across them
  for (std::size_t i = 0; i < segs; ++i) {
    const QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
    WalkLineSteps(a.x(), a.y(), b.x(), b.y(), false, window, [&](std::int64_t step, int x, int y) {
      if (walker.on(base + step)) on.addPixel(x, y); else gaps.addPixel(x, y);
    });
    // Advances by the larger of |dx| and |dy|; for example, (0,0)→(10,4) adds 10, so the next
    // segment carries on the pattern at pixel 10.
    base += std::max(std::abs(std::int64_t(b.x()) - a.x()), std::abs(std::int64_t(b.y()) - a.y()));
  }
  // Gaps are mixed before dashes, so a pixel that falls in both lists ends with the pen colour
  // under a copy mix.
  if (dc.GetBkMode() == BkMode::Opaque) {
    gaps.normalize();
    MixSpans(dc, gaps, dc.GetROP2(), dc.GetBkColor());
  }
  on.normalize();
  MixSpans(dc, on, dc.GetROP2(), pen.color);
}

// Strokes an already ordered closed outline of single pixels with a dash pattern.
void StrokeDashedPixels(Dc& dc, const std::vector<QPoint>& pixels) {
  // The caller must have checked that the pen style has a pattern, because the pattern is
  // dereferenced here; the pattern starts at the first pixel of the list.
  const DashPattern* pattern = PatternOf(dc.pen().style);
  SpanList on, gaps;
  const DashWalker walker(*pattern);
  std::int64_t i = 0;
  for (const QPoint& p : pixels) {
    if (walker.on(i++)) on.addPixel(p.x(), p.y()); else gaps.addPixel(p.x(), p.y());
  }
  if (dc.GetBkMode() == BkMode::Opaque) {
    gaps.normalize();
    MixSpans(dc, gaps, dc.GetROP2(), dc.GetBkColor());
  }
  on.normalize();
  MixSpans(dc, on, dc.GetROP2(), dc.pen().color);
}

}  // namespace

// The current position moves to (x, y) even when nothing is drawn or the context is invalid; the
// end point itself is not drawn.
bool Dc::LineTo(int x, int y) {
  const QPoint from = pos_;
  pos_ = QPoint(x, y);
  if (!isValid()) return false;
  if (from == pos_ || !Reaches(*this, from.x(), from.y(), x, y)) return true;
  StrokePath(*this, {from, pos_}, false);
  return true;
}

bool Dc::Polyline(std::span<const QPoint> points) {
  // Fewer than two points counts as failure, unlike a zero-length LineTo.
  if (!isValid() || points.size() < 2) return false;
  if (!Reaches(*this, points)) return true;
  StrokePath(*this, std::vector<QPoint>(points.begin(), points.end()), false);
  return true;
}

// A wide pen draws its dot as a zero-length wide segment.
bool Dc::Dot(int x, int y) {
  if (!isValid()) return false;
  if (pen_.style == PenStyle::Null || !Reaches(*this, x, y)) return true;
  SpanList s;
  s.reserve(std::size_t(pen_.width) + 4);  // a row per pixel of width, and the rounding rows
  if (pen_.width <= 1) s.add(y, x, x + 1);
  else AddWideSegment(s, x, y, x, y, pen_.width, WindowOf(*this));
  s.normalize();
  MixSpans(*this, s, rop2_, pen_.color);
  return true;
}

// ---------------------------------------------------------------- closed figures

namespace {

enum class BoxKind { Rect, Round, Ellipse };

// An ellipse is a round box whose corner size equals the whole box; negative corner sizes count as
// square corners.
BoxRows KindRows(BoxKind kind, int l, int t, int r, int b, int cw, int ch) {
  switch (kind) {
    case BoxKind::Rect: return RoundBoxRows(l, t, r, b, 0, 0);
    case BoxKind::Round: return RoundBoxRows(l, t, r, b, std::max(0, cw), std::max(0, ch));
    case BoxKind::Ellipse: return RoundBoxRows(l, t, r, b, r - l, b - t);
  }
  return {};
}

// Border pixels of a box ordered around its centre (for dashed outlines).
std::vector<QPoint> OrderedBorder(const SpanList& border, double cx, double cy) {
  // Sorts by the angle from the centre; with y growing downward, this goes clockwise on screen
  // starting at the left. The stable sort keeps scan order for pixels on the same ray.
  std::vector<std::pair<double, QPoint>> px;
  for (const RowSpan& s : border.spans()) {
    for (int x = s.x0; x < s.x1; ++x) px.push_back({std::atan2(s.y - cy, x - cx), QPoint(x, s.y)});
  }
  std::stable_sort(px.begin(), px.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QPoint> out;
  out.reserve(px.size());
  for (const auto& p : px) out.push_back(p.second);
  return out;
}

// Outline (pen) and interior (brush) pixels of a box figure.
void BoxParts(const Dc& dc, BoxKind kind, int l, int t, int r, int b, int cw, int ch,
              SpanList& outline, SpanList& interior) {
  const Pen& pen = dc.pen();
  // Without a pen, the fill alone uses a right and bottom one less than given.
  if (pen.style == PenStyle::Null) {
    AddBoxRows(interior, KindRows(kind, l, t, r - 1, b - 1, cw, ch));
    return;
  }
  const int w = std::max(1, pen.width);
  if (w == 1) {
    BoxBorder(KindRows(kind, l, t, r, b, cw, ch), &outline, &interior);
    return;
  }
  int grow, shrink;
  // An InsideFrame pen lies wholly inside the bounds. Other pens straddle the edge: with w = 5,
  // grow is 2 and shrink is 3, so the left edge covers columns l - 2 to l + 2. Corners grow by 2 *
  // grow to stay concentric.
  if (pen.style == PenStyle::InsideFrame) {
    grow = 0;
    shrink = w;
  } else {
    grow = w / 2;
    shrink = w - w / 2;
  }
  const BoxRows outer = KindRows(kind, l - grow, t - grow, r + grow, b + grow, cw + 2 * grow, ch + 2 * grow);
  const int il = l + shrink, it = t + shrink, ir = r - shrink, ib = b - shrink;
  BoxRows inner;
  // When the pen is as thick as the box, inner stays empty, so the whole box is outline and there
  // is no interior.
  if (ir > il && ib > it) inner = KindRows(kind, il, it, ir, ib, std::max(0, cw - 2 * shrink), std::max(0, ch - 2 * shrink));
  AddBoxDifference(outline, outer, inner);
  AddBoxRows(interior, inner);
}

bool DrawBox(Dc& dc, BoxKind kind, int l, int t, int r, int b, int cw, int ch) {
  if (!dc.isValid()) return false;
  // The reach test takes the corners as given; reversed corners are swapped only afterwards.
  if (!Reaches(dc, l, t, r, b)) return true;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  SpanList outline, interior;
  BoxParts(dc, kind, l, t, r, b, cw, ch, outline, interior);
  interior.normalize();
  // The interior is painted first, so the outline goes over it.
  BrushSpans(dc, interior, dc.brush(), dc.GetROP2());
  if (outline.empty()) return true;
  outline.normalize();
  const Pen& pen = dc.pen();
  // Only one-pixel pens with a dash pattern are dashed; wider styled pens draw solid.
  if (pen.width <= 1 && PatternOf(pen.style)) {
    StrokeDashedPixels(dc, OrderedBorder(outline, (l + r - 1) / 2.0, (t + b - 1) / 2.0));
  } else {
    MixSpans(dc, outline, dc.GetROP2(), pen.color);
  }
  return true;
}

}  // namespace

bool Dc::Rectangle(int left, int top, int right, int bottom) {
  return DrawBox(*this, BoxKind::Rect, left, top, right, bottom, 0, 0);
}
bool Dc::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  return DrawBox(*this, BoxKind::Round, left, top, right, bottom, cornerWidth, cornerHeight);
}
bool Dc::Ellipse(int left, int top, int right, int bottom) {
  return DrawBox(*this, BoxKind::Ellipse, left, top, right, bottom, 0, 0);
}

// Keeps the pixels of the ellipse's pen outline whose angle, counted counter-clockwise from the
// start point, lies within the sweep to the end point. A start and end on the same ray give a
// sweep of 2π, which is the full ellipse.
bool Dc::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  if (!isValid()) return false;
  if (!Reaches(*this, left, top, right, bottom)) return true;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (pen_.style == PenStyle::Null) return true;
  SpanList outline, interior;
  BoxParts(*this, BoxKind::Ellipse, left, top, right, bottom, 0, 0, outline, interior);
  outline.normalize();
  const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
  constexpr double kTwoPi = 6.283185307179586;
  // Angles counter-clockwise as seen on screen (y grows downward).
  auto angle = [&](double x, double y) {
    double a = std::atan2(-(y - cy), x - cx);
    return a < 0 ? a + kTwoPi : a;
  };
  const double a0 = angle(xStart, yStart);
  double sweep = angle(xEnd, yEnd) - a0;
  // For example, a start right of the centre (angle 0) and an end above it (angle π/2) keep the
  // upper right quarter.
  if (sweep <= 0) sweep += kTwoPi;
  SpanList kept;
  for (const RowSpan& s : outline.spans()) {
    // Only pixels on the image are tested, which limits the angle work to the visible part.
    if (s.y < 0 || s.y >= height()) continue;
    for (int x = std::max(s.x0, 0); x < std::min(s.x1, width()); ++x) {
      double d = angle(x, s.y) - a0;
      if (d < 0) d += kTwoPi;
      if (d <= sweep) kept.addPixel(x, s.y);
    }
  }
  kept.normalize();
  MixSpans(*this, kept, rop2_, pen_.color);
  return true;
}

// The fill by the polygon fill mode comes first, then the closed outline is drawn over it with the
// pen.
bool Dc::Polygon(std::span<const QPoint> points) {
  if (!isValid() || points.size() < 2) return false;
  if (!Reaches(*this, points)) return true;
  std::vector<QPoint> pts(points.begin(), points.end());
  SpanList fill;
  AddPolygonFill(fill, pts, polyFillMode_, WindowOf(*this));
  fill.normalize();
  BrushSpans(*this, fill, brush_, rop2_);
  StrokePath(*this, pts, true);
  return true;
}

// ---------------------------------------------------------------- fills

namespace {
// Spans cover [l, r) × [t, b), with reversed corners swapped first.
SpanList RectSpans(int l, int t, int r, int b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  SpanList s;
  s.reserve(std::size_t(b - t));
  for (int y = t; y < b; ++y) s.add(y, l, r);
  return s;
}
}  // namespace

bool Dc::FillRect(const QRect& rect, const Brush& brush) {
  // Converts to an exclusive right and bottom as x + width and y + height.
  return FillRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height(), brush);
}

bool Dc::FillRect(int left, int top, int right, int bottom, const Brush& brush) {
  if (!isValid()) return false;
  if (right <= left || bottom <= top) return true;
  if (!Reaches(*this, left, top, right, bottom)) return true;
  // Always uses a copy mix and ignores the context's mix.
  BrushSpans(*this, RectSpans(left, top, right, bottom), brush, Rop2::CopyPen);
  return true;
}

bool Dc::FrameRect(int left, int top, int right, int bottom, const Brush& brush) {
  if (!isValid()) return false;
  if (right <= left || bottom <= top) return true;
  if (!Reaches(*this, left, top, right, bottom)) return true;
  SpanList border;
  // A one-pixel border lying inside the rectangle.
  BoxBorder(RoundBoxRows(left, top, right, bottom, 0, 0), &border, nullptr);
  border.normalize();
  BrushSpans(*this, border, brush, Rop2::CopyPen);
  return true;
}

// Uses the context's mix with a plain colour; unlike FillRect, reversed corners are swapped and
// still filled.
bool Dc::FillRectMix(int left, int top, int right, int bottom, Color color) {
  if (!isValid()) return false;
  if (!Reaches(*this, left, top, right, bottom)) return true;
  MixSpans(*this, RectSpans(left, top, right, bottom), rop2_, color);
  return true;
}

bool Dc::FillRgn(const Region& region, const Brush& brush) {
  if (!isValid()) return false;
  // FillRgn takes the given brush with a copy mix, while PaintRgn uses the selected brush and the
  // context's mix.
  BrushSpans(*this, SpansOfRegion(region.area()), brush, Rop2::CopyPen);
  return true;
}

bool Dc::PaintRgn(const Region& region) {
  if (!isValid()) return false;
  BrushSpans(*this, SpansOfRegion(region.area()), brush_, rop2_);
  return true;
}

bool Dc::FrameRgn(const Region& region, const Brush& brush, int frameWidth, int frameHeight) {
  if (!isValid()) return false;
  const QRegion& a = region.area();
  QRegion inner = a;
  // inner keeps only the pixels whose neighbours up to frameWidth left and right, and frameHeight
  // up and down, are all in the region. For example, a 10-wide rectangle with frameWidth 2 loses 2
  // columns on each side.
  for (int i = 1; i <= std::max(0, frameWidth); ++i) inner &= a.translated(i, 0) & a.translated(-i, 0);
  for (int j = 1; j <= std::max(0, frameHeight); ++j) inner &= a.translated(0, j) & a.translated(0, -j);
  BrushSpans(*this, SpansOfRegion(a.subtracted(inner)), brush, Rop2::CopyPen);
  return true;
}

bool Dc::InvertRgn(const Region& region) {
  if (!isValid()) return false;
  // The Not mix ignores the colour and inverts each RGB channel.
  MixSpans(*this, SpansOfRegion(region.area()), Rop2::Not, 0);
  return true;
}

// ---------------------------------------------------------------- pixels

namespace {
// A point counts only when it is on the image and, when a clip is set, inside one of its spans for
// that row.
bool Inside(const Dc& dc, const ClipRows* clip, int x, int y) {
  if (x < 0 || y < 0 || x >= dc.width() || y >= dc.height()) return false;
  if (!clip) return true;
  for (const auto& c : *clip->row(y)) {
    if (x >= c.first && x < c.second) return true;
  }
  return false;
}
}  // namespace

// Writes the colour directly, without the mix. Returns the stored 24-bit colour, or kInvalidColor
// when the context is invalid or the point is off the image or outside the clip.
Color Dc::SetPixel(int x, int y, Color color) {
  if (!isValid() || !Inside(*this, clipRows_.get(), x, y)) return kInvalidColor;
  RowPtr(*image_, y)[x] = ToPixel(color);
  return color & 0xFFFFFF;
}

Color Dc::GetPixel(int x, int y) const {
  if (!isValid() || !Inside(*this, clipRows_.get(), x, y)) return kInvalidColor;
  return FromPixel(RowPtr(std::as_const(*image_), y)[x]);
}

}  // namespace tw::raster

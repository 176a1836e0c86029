#pragma once
// Shared machinery of the raster layer: pixel sets as row spans, clipping, and the row
// painters that apply mixes. Not part of the public interface.
#include <QImage>
#include <algorithm>
#include <span>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Workers.h"
#include "platform/raster/Dc.h"

namespace tw::raster {

// Pixels x0 .. x1 - 1 of row y.
struct RowSpan {
  int y;
  int x0;
  int x1;
};

// A set of pixels as row spans. Spans may be added in any order and may overlap; normalize()
// sorts and merges them so that each pixel is listed once.
class SpanList {
 public:
  void add(int y, int x0, int x1) {
    if (x0 < x1) spans_.push_back({y, x0, x1});
  }
  // A single pixel; runs along a row extend the last span.
  void addPixel(int x, int y) {
    if (!spans_.empty()) {
      RowSpan& last = spans_.back();
      if (last.y == y && last.x1 == x) { ++last.x1; return; }
      if (last.y == y && last.x0 == x + 1) { --last.x0; return; }
    }
    spans_.push_back({y, x, x + 1});
  }
  void append(const SpanList& other) { spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end()); }
  void normalize();
  bool empty() const { return spans_.empty(); }
  const std::vector<RowSpan>& spans() const { return spans_; }
  void clear() { spans_.clear(); }
  void reserve(std::size_t n) { spans_.reserve(n); }

 private:
  std::vector<RowSpan> spans_;
};

// The clip region as spans per image row (rows top .. top + rows.size() - 1).
struct ClipRows {
  int top = 0;
  std::vector<std::vector<std::pair<int, int>>> rows;  // [x0, x1)
  const std::vector<std::pair<int, int>>* row(int y) const {
    static const std::vector<std::pair<int, int>> kNone;
    if (y < top || y >= top + int(rows.size())) return &kNone;
    return &rows[std::size_t(y - top)];
  }
};

// Spans of a QRegion, normalised.
SpanList SpansOfRegion(const QRegion& region);
// A QRegion of normalised spans (rows with equal spans are joined).
QRegion RegionOfSpans(const SpanList& spans);

class DcAccess {
 public:
  static const ClipRows* clip(const Dc& dc) { return dc.clipRows_.get(); }
};

// Whether a point lies near enough to the image for its shape to be drawn (kFarOutside).
inline bool Reaches(const Dc& dc, std::int64_t x, std::int64_t y) {
  return x >= -std::int64_t(kFarOutside) && y >= -std::int64_t(kFarOutside) &&
         x <= std::int64_t(dc.width()) + kFarOutside && y <= std::int64_t(dc.height()) + kFarOutside;
}
// Both corners (or ends) of a box or segment, so that its shape may be drawn.
inline bool Reaches(const Dc& dc, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return Reaches(dc, x0, y0) && Reaches(dc, x1, y1);
}
inline bool Reaches(const Dc& dc, std::span<const QPoint> points) {
  for (const QPoint& p : points)
    if (!Reaches(dc, p.x(), p.y())) return false;
  return true;
}

// Floor of a / b for b > 0.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

inline std::uint32_t* RowPtr(QImage& img, int y) {
  return reinterpret_cast<std::uint32_t*>(img.bits() + qsizetype(y) * img.bytesPerLine());
}
inline const std::uint32_t* RowPtr(const QImage& img, int y) {
  return reinterpret_cast<const std::uint32_t*>(img.constBits() + qsizetype(y) * img.bytesPerLine());
}

// Calls op(row, x0, x1, y) for every piece of spans[begin, end) that lies inside the image
// (w x h pixels at `bits`, rows `bpl` bytes apart) and the clip region.
template <class RowOp>
void ClipSpans(uchar* bits, qsizetype bpl, int w, int h, const ClipRows* clip,
               const std::vector<RowSpan>& spans, std::size_t begin, std::size_t end, RowOp& op) {
  for (std::size_t i = begin; i < end; ++i) {
    const RowSpan& s = spans[i];
    if (s.y < 0 || s.y >= h) continue;
    const int a = std::max(s.x0, 0), b = std::min(s.x1, w);
    if (a >= b) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(bits + qsizetype(s.y) * bpl);
    if (!clip) {
      op(row, a, b, s.y);
    } else {
      for (const auto& c : *clip->row(s.y)) {
        const int ca = std::max(a, c.first), cb = std::min(b, c.second);
        if (ca < cb) op(row, ca, cb, s.y);
      }
    }
  }
}

// Calls op(row, x0, x1, y) for every piece of the (normalised) spans that lies inside the
// image and the clip region of the context.
template <class RowOp>
void ForEachClipped(Dc& dc, const std::vector<RowSpan>& spans, RowOp&& op) {
  if (!dc.isValid() || spans.empty()) return;
  QImage& img = *dc.image();
  uchar* bits = img.bits();
  ClipSpans(bits, img.bytesPerLine(), img.width(), img.height(), DcAccess::clip(dc), spans, 0,
            spans.size(), op);
}

// ForEachClipped spread over the worker pool in bands of consecutive spans, each band at least
// `grain` spans long: for spans of distinct rows and an op that writes only the row it is given
// (the pixels are then those of one thread).
template <class RowOp>
void ForEachClippedInBands(Dc& dc, const std::vector<RowSpan>& spans, std::int64_t grain,
                           RowOp&& op) {
  if (!dc.isValid() || spans.empty()) return;
  QImage& img = *dc.image();
  uchar* bits = img.bits();  // before the bands: it may part the image from a copy
  const qsizetype bpl = img.bytesPerLine();
  const int w = img.width(), h = img.height();
  const ClipRows* clip = DcAccess::clip(dc);
  ForRanges(std::int64_t(spans.size()), grain, [&](std::int64_t i0, std::int64_t i1) {
    ClipSpans(bits, bpl, w, h, clip, spans, std::size_t(i0), std::size_t(i1), op);
  });
}

// Mixes colour c (0x00BBGGRR) into the spans by the mix.
void MixSpans(Dc& dc, const SpanList& spans, Rop2 rop, Color c);
// Paints the spans with a brush by the mix (hatch gaps in the background colour when opaque).
void BrushSpans(Dc& dc, const SpanList& spans, const Brush& brush, Rop2 rop);

// ---- shapes as spans (Shapes.cpp) ----

// Row extents of a rounded box (right, bottom outside; corners clamped to the box), one
// inclusive [x0, x1] per row from `top`; an empty box gives no rows.
struct BoxRows {
  int top = 0;
  std::vector<std::pair<int, int>> rows;  // inclusive; x0 > x1 means an empty row
};
BoxRows RoundBoxRows(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
void AddBoxRows(SpanList& out, const BoxRows& box);
// Pixels of `outer` not in `inner` (inner rows lie within outer's).
void AddBoxDifference(SpanList& out, const BoxRows& outer, const BoxRows& inner);
// The one-pixel 4-neighbour border of a box, and its interior.
void BoxBorder(const BoxRows& box, SpanList* border, SpanList* interior);

// The pixels of a one-pixel line from a to b, b excluded (b included when includeEnd), step
// by step along its major axis (x when |dx| >= |dy|). The minor coordinate of step i is i times
// the slope rounded to the nearest pixel; an exact tie goes to the larger coordinate, whichever
// way the line runs, so a line and its reverse cover the same pixels (apart from the excluded
// end). Only the steps whose major coordinate lies in [lo, hi) are visited, each as
// visit(i, x, y) in order from a: the cost follows the visible part, not the line's length.
// [lo, hi) is taken from the window's columns for an x-major line and from its rows otherwise.
struct PixelWindow {
  int left = -(1 << 30), right = 1 << 30;  // columns [left, right)
  int top = -(1 << 30), bottom = 1 << 30;  // rows [top, bottom)
};
inline PixelWindow WindowOf(const Dc& dc) { return {0, dc.width(), 0, dc.height()}; }

template <class Visit>
void WalkLineSteps(int x0, int y0, int x1, int y1, bool includeEnd, const PixelWindow& window,
                   Visit&& visit) {
  const bool xMajor = std::abs(std::int64_t(x1) - x0) >= std::abs(std::int64_t(y1) - y0);
  const int lo = xMajor ? window.left : window.top, hi = xMajor ? window.right : window.bottom;
  // Major and minor coordinates of the start, their deltas and directions.
  const std::int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const std::int64_t da = std::abs(std::int64_t(xMajor ? x1 - std::int64_t(x0) : y1 - std::int64_t(y0)));
  const std::int64_t db = std::abs(std::int64_t(xMajor ? y1 - std::int64_t(y0) : x1 - std::int64_t(x0)));
  const int sa = (xMajor ? x0 < x1 : y0 < y1) ? 1 : -1;
  const int sb = (xMajor ? y0 < y1 : x0 < x1) ? 1 : -1;
  const std::int64_t n = std::max(da, db) + (includeEnd ? 1 : 0);
  // Steps whose major coordinate a0 + sa * i lies in [lo, hi).
  std::int64_t first = sa > 0 ? std::int64_t(lo) - a0 : a0 - std::int64_t(hi) + 1;
  std::int64_t last = sa > 0 ? std::int64_t(hi) - a0 : a0 - std::int64_t(lo) + 1;  // exclusive
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, n);
  if (first >= last) return;
  // Minor steps taken before step `first`: i * db / da rounded, ties toward the larger coordinate
  // (up when the minor coordinate grows, down in step count when it falls).
  std::int64_t k = 0;
  if (da > 0) {
    k = sb > 0 ? (2 * first * db + da) / (2 * da) : -FloorDiv(da - 2 * first * db, 2 * da);
  }
  // The decision term at step `first`, as the incremental walk would hold it.
  std::int64_t err = 2 * db * (first + 1) - da - 2 * da * k;
  std::int64_t a = a0 + sa * first, b = b0 + sb * k;
  for (std::int64_t i = first; i < last; ++i) {
    if (xMajor) visit(i, int(a), int(b));
    else visit(i, int(b), int(a));
    if (err > 0 || (err == 0 && sb > 0)) { b += sb; err -= 2 * da; }
    err += 2 * db;
    a += sa;
  }
}

// The same walk over every step (callers that clip afterwards), visit(x, y).
template <class Visit>
void WalkLine(int x0, int y0, int x1, int y1, bool includeEnd, Visit&& visit) {
  WalkLineSteps(x0, y0, x1, y1, includeEnd, PixelWindow{},
                [&](std::int64_t, int x, int y) { visit(x, y); });
}

// Pixels within width/2 of the segment (round ends); a zero-length segment gives a disc.
// Only rows and columns near the window are listed.
void AddWideSegment(SpanList& out, int x0, int y0, int x1, int y1, int width,
                    const PixelWindow& window = {});
// Polygon interior by the fill mode (pixel centres inside, top-left rule), near the window.
void AddPolygonFill(SpanList& out, const std::vector<QPoint>& pts, PolyFillMode mode,
                    const PixelWindow& window = {});

}  // namespace tw::raster

// Pixel sets of the figures: rounded boxes (rectangles, round rectangles, ellipses), wide
// segments and polygons.
#include <QRegion>
#include <cmath>

#include "platform/raster/Internal.h"

namespace tw::raster {

void SpanList::normalize() {
  if (spans_.size() < 2) return;
  std::sort(spans_.begin(), spans_.end(), [](const RowSpan& a, const RowSpan& b) {
    return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
  });
  std::size_t out = 0;
  for (std::size_t i = 1; i < spans_.size(); ++i) {
    RowSpan& last = spans_[out];
    const RowSpan& s = spans_[i];
    if (s.y == last.y && s.x0 <= last.x1) {
      last.x1 = std::max(last.x1, s.x1);
    } else {
      spans_[++out] = s;
    }
  }
  spans_.resize(out + 1);
}

SpanList SpansOfRegion(const QRegion& region) {
  SpanList out;
  for (const QRect& r : region) {
    for (int y = r.top(); y <= r.bottom(); ++y) out.add(y, r.left(), r.right() + 1);
  }
  out.normalize();
  return out;
}

QRegion RegionOfSpans(const SpanList& spans) {
  // Rows with the same spans become one rectangle per span.
  QRegion result;
  const auto& s = spans.spans();
  std::vector<QRect> rects;
  std::size_t i = 0;
  struct Open { int x0, x1, y0; };
  std::vector<Open> open;       // spans of the previous row, with the row they started on
  int prevY = INT32_MIN;
  auto flush = [&](int endY) {
    for (const Open& o : open) rects.push_back(QRect(o.x0, o.y0, o.x1 - o.x0, endY - o.y0));
    open.clear();
  };
  while (i < s.size()) {
    const int y = s[i].y;
    std::size_t j = i;
    while (j < s.size() && s[j].y == y) ++j;
    bool same = (y == prevY + 1) && open.size() == j - i;
    for (std::size_t k = 0; same && k < j - i; ++k) {
      same = open[k].x0 == s[i + k].x0 && open[k].x1 == s[i + k].x1;
    }
    if (!same) {
      flush(prevY + 1);
      for (std::size_t k = i; k < j; ++k) open.push_back({s[k].x0, s[k].x1, y});
    }
    prevY = y;
    i = j;
  }
  flush(prevY + 1);
  result.setRects(rects.data(), int(rects.size()));
  return result;
}

BoxRows RoundBoxRows(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  BoxRows box;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const int w = right - left, h = bottom - top;
  box.top = top;
  if (w <= 0 || h <= 0) return box;
  const int cw = std::clamp(cornerWidth, 0, w), ch = std::clamp(cornerHeight, 0, h);
  box.rows.resize(std::size_t(h));
  // Corner ellipse of cw x ch: semi-axes measured between the centres of its outer pixels,
  // widened by 0.4 pixel so that its extreme rows and columns hold pixels while a 3 x 3
  // corner still loses its corner pixel.
  const double a = (cw - 1) / 2.0, b = (ch - 1) / 2.0;
  const double ra = a + 0.4, rb = b + 0.4;
  for (int j = 0; j < h; ++j) {
    const int k = std::min(j, h - 1 - j);  // distance from the nearer of top and bottom rows
    int inset = 0;
    if (cw >= 2 && ch >= 2 && k < ch / 2) {
      const double dy = k - b;
      const double q = 1.0 - (dy * dy) / (rb * rb);
      const double hw = q > 0 ? ra * std::sqrt(q) : 0.0;
      inset = std::max(0, int(std::ceil(a - hw - 1e-9)));
      inset = std::min(inset, (cw - 1) / 2);
    }
    box.rows[std::size_t(j)] = {left + inset, right - 1 - inset};
  }
  return box;
}

void AddBoxRows(SpanList& out, const BoxRows& box) {
  for (std::size_t j = 0; j < box.rows.size(); ++j) {
    out.add(box.top + int(j), box.rows[j].first, box.rows[j].second + 1);
  }
}

void AddBoxDifference(SpanList& out, const BoxRows& outer, const BoxRows& inner) {
  for (std::size_t j = 0; j < outer.rows.size(); ++j) {
    const int y = outer.top + int(j);
    const auto [o0, o1] = outer.rows[j];
    const int ij = y - inner.top;
    if (ij < 0 || ij >= int(inner.rows.size()) || inner.rows[std::size_t(ij)].first > inner.rows[std::size_t(ij)].second) {
      out.add(y, o0, o1 + 1);
      continue;
    }
    const auto [i0, i1] = inner.rows[std::size_t(ij)];
    out.add(y, o0, std::min(i0, o1 + 1));
    out.add(y, std::max(i1 + 1, o0), o1 + 1);
  }
}

void BoxBorder(const BoxRows& box, SpanList* border, SpanList* interior) {
  const int n = int(box.rows.size());
  for (int j = 0; j < n; ++j) {
    const int y = box.top + j;
    const auto [x0, x1] = box.rows[std::size_t(j)];
    if (x0 > x1) continue;
    int i0 = x0 + 1, i1 = x1 - 1;
    if (j == 0 || j == n - 1) {
      i0 = 1; i1 = 0;  // first and last rows are all border
    } else {
      i0 = std::max({i0, box.rows[std::size_t(j - 1)].first, box.rows[std::size_t(j + 1)].first});
      i1 = std::min({i1, box.rows[std::size_t(j - 1)].second, box.rows[std::size_t(j + 1)].second});
    }
    if (i0 > i1) {
      if (border) border->add(y, x0, x1 + 1);
    } else {
      if (border) { border->add(y, x0, i0); border->add(y, i1 + 1, x1 + 1); }
      if (interior) interior->add(y, i0, i1 + 1);
    }
  }
}

void AddWideSegment(SpanList& out, int x0, int y0, int x1, int y1, int width, const PixelWindow& window) {
  // Pixel centres lie at integer + 0.5; an odd-width line runs through pixel centres, an
  // even-width one along pixel edges, so that a horizontal line covers `width` rows.
  const double off = (width % 2) ? 0.5 : 0.0;
  const double ax = x0 + off, ay = y0 + off, bx = x1 + off, by = y1 + off;
  const double r = width / 2.0, r2 = r * r;
  const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  // Only the rows and columns of the window (and one beyond) are worked out.
  const double yFrom = std::max(std::floor(std::min(ay, by) - r) - 1, double(window.top) - 1);
  const double yTo = std::min(std::ceil(std::max(ay, by) + r) + 1, double(window.bottom));
  const double xMin = double(window.left) - 1, xMax = double(window.right) + 1;
  for (double fy = yFrom; fy <= yTo; fy += 1) {
    const int y = int(fy);
    const double cy = y + 0.5;
    double lo = 1e300, hi = -1e300;
    auto disc = [&](double px, double py) {
      const double d = cy - py;
      const double q = r2 - d * d;
      if (q < 0) return;
      const double s = std::sqrt(q);
      lo = std::min(lo, px - s);
      hi = std::max(hi, px + s);
    };
    disc(ax, ay);
    disc(bx, by);
    if (len > 0) {
      // Band: 0 <= t <= len and |n| <= r, with t and n linear in X.
      const double ux = dx / len, uy = dy / len;
      double bl = -1e300, bh = 1e300;
      auto constrain = [&](double coef, double base, double mn, double mx) {
        // mn <= coef * X + base <= mx
        if (std::abs(coef) < 1e-12) {
          if (base < mn || base > mx) { bl = 1e300; bh = -1e300; }
          return;
        }
        double p = (mn - base) / coef, q = (mx - base) / coef;
        if (p > q) std::swap(p, q);
        bl = std::max(bl, p);
        bh = std::min(bh, q);
      };
      constrain(ux, -ax * ux + (cy - ay) * uy, 0.0, len);
      constrain(uy, -ax * uy - (cy - ay) * ux, -r, r);
      if (bl <= bh) { lo = std::min(lo, bl); hi = std::max(hi, bh); }
    }
    if (lo > hi || hi < xMin || lo > xMax) continue;
    const double from = std::ceil(std::max(lo, xMin - 1) - 0.5 - 1e-9);
    const double to = std::floor(std::min(hi, xMax + 1) - 0.5 + 1e-9);
    out.add(y, int(from), int(to) + 1);
  }
}

void AddPolygonFill(SpanList& out, const std::vector<QPoint>& pts, PolyFillMode mode, const PixelWindow& window) {
  const std::size_t n = pts.size();
  if (n < 3) return;
  int yMin = pts[0].y(), yMax = pts[0].y();
  for (const QPoint& p : pts) { yMin = std::min(yMin, p.y()); yMax = std::max(yMax, p.y()); }
  yMin = std::max(yMin, window.top);
  yMax = std::min(yMax, window.bottom);
  const double xMin = double(window.left) - 1, xMax = double(window.right) + 1;
  struct Cross { double x; int dir; };
  std::vector<Cross> xs;
  for (int y = yMin; y < yMax; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const QPoint& a = pts[i];
      const QPoint& b = pts[(i + 1) % n];
      if (a.y() == b.y()) continue;
      const bool down = a.y() < b.y();
      const int y0 = down ? a.y() : b.y(), y1 = down ? b.y() : a.y();
      if (y < y0 || y >= y1) continue;
      const double t = double(std::int64_t(y) - a.y()) / double(std::int64_t(b.y()) - a.y());
      xs.push_back({a.x() + t * (double(b.x()) - a.x()), down ? 1 : -1});
    }
    std::sort(xs.begin(), xs.end(), [](const Cross& p, const Cross& q) { return p.x < q.x; });
    int winding = 0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
      winding += xs[k].dir;
      const bool inside = mode == PolyFillMode::Alternate ? (k % 2 == 0) : winding != 0;
      if (!inside) continue;
      const double x0 = std::ceil(std::clamp(xs[k].x, xMin, xMax) - 1e-9);
      const double x1 = std::ceil(std::clamp(xs[k + 1].x, xMin, xMax) - 1e-9);
      out.add(y, int(x0), int(x1));
    }
  }
}

}  // namespace tw::raster

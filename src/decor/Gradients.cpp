#include "decor/Gradients.h"

#include <cmath>

#include "platform/core/Numbers.h"

namespace tw::decor {
namespace {

// The three channels of a colour, or the steps between two colours.
template <class Real>
struct Channels {
  Real r = 0, g = 0, b = 0;

  static Channels Of(int32_t colour) {
    return {Real(colour & 0xFF), Real((colour >> 8) & 0xFF), Real((colour >> 16) & 0xFF)};
  }
  // (to − from) / divisor per channel; a divisor of 0 leaves the steps at 0.
  static Channels Step(const Channels& from, const Channels& to, Real divisor) {
    if (divisor == 0) return {};
    return {(to.r - from.r) / divisor, (to.g - from.g) / divisor, (to.b - from.b) / divisor};
  }
  Channels& operator+=(const Channels& s) {
    r += s.r;
    g += s.g;
    b += s.b;
    return *this;
  }
};

// A channel as a byte: rounded half to even, then kept within 0 … 255.
int Byte(double v) {
  const double n = std::nearbyint(v);
  if (!(n >= 0)) return 0;
  return n > 255 ? 255 : int(n);
}

template <class Real>
raster::Color ColourOf(const Channels<Real>& c) {
  return raster::Color(Byte(c.r) | (Byte(c.g) << 8) | (Byte(c.b) << 16));
}

// Where the line painters draw: the extent and the line at position i.
class Lines {
 public:
  Lines(raster::Dc& dc, int32_t direction) : dc_(dc), vertical_(direction != 0) {}
  int16_t extent() const { return int16_t(vertical_ ? dc_.width() : dc_.height()); }
  template <class Real>
  void Draw(int i, const Channels<Real>& c) {
    raster::Pen pen = dc_.pen();
    pen.color = ColourOf(c);
    dc_.SelectPen(pen);
    if (vertical_) {
      dc_.MoveTo(i, 0);
      dc_.LineTo(i, dc_.height());
    } else {
      dc_.MoveTo(0, i);
      dc_.LineTo(dc_.width(), i);
    }
  }

 private:
  raster::Dc& dc_;
  bool vertical_;
};

using Doubles = Channels<double>;
using Singles = Channels<float>;

// Half of an extent rounded half to even.
int16_t Half(int16_t s) { return CInt(s / 2.0); }

// The ring painters' pen and background: the whole picture in the background colour, drawn as
// lines with the 2-pixel pen.
void RingSetUp(raster::Dc& dc, const Singles& background) {
  dc.SelectPen(raster::Pen{raster::PenStyle::InsideFrame, 2, ColourOf(background)});
  const int h = dc.height(), w = dc.width();
  for (int y = 0; y <= h; ++y) {
    dc.MoveTo(0, y);
    dc.LineTo(w, y);
  }
}

void Ring(raster::Dc& dc, int16_t x, int16_t y, int radius, float aspect, const Singles& c) {
  raster::Pen pen = dc.pen();
  pen.color = ColourOf(c);
  dc.SelectPen(pen);
  const QRect r = EllipseBounds(x, y, radius, aspect);
  dc.Ellipse(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

}  // namespace

QRect EllipseBounds(double x, double y, double radius, double aspect) {
  const double r = std::abs(radius);
  double rx = r, ry = r;
  if (aspect > 1.0)
    rx = r / aspect;
  else
    ry = r * std::abs(aspect);
  const int l = int(std::nearbyint(x - rx)), t = int(std::nearbyint(y - ry));
  const int right = int(std::nearbyint(x + rx)) + 1, bottom = int(std::nearbyint(y + ry)) + 1;
  return QRect(l, t, right - l, bottom - t);
}

void DrawLinearGradient(raster::Dc& dc, int32_t colour1, int32_t colour2, int32_t direction) {
  Lines lines(dc, direction);
  const int16_t n = lines.extent();
  Doubles c = Doubles::Of(colour1);
  const Doubles step = Doubles::Step(c, Doubles::Of(colour2), n);
  for (int i = 0; i <= n; ++i) {
    lines.Draw(i, c);
    c += step;
  }
}

void DrawMirroredGradient(raster::Dc& dc, int32_t colour1, int32_t colour2, int32_t direction) {
  Lines lines(dc, direction);
  const int16_t s = lines.extent();
  const int16_t h = Half(s);
  Doubles c = Doubles::Of(colour1);
  const Doubles step = Doubles::Step(c, Doubles::Of(colour2), h);
  for (int i = 0; i <= h; ++i) {
    lines.Draw(i, c);
    lines.Draw(s - i, c);
    c += step;
  }
}

void DrawThreeColourGradient(raster::Dc& dc, int32_t colour1, int32_t colour2, int32_t colour3,
                             int32_t direction) {
  Lines lines(dc, direction);
  const int16_t f = lines.extent();
  const int16_t h = Half(f);
  const Doubles second = Doubles::Of(colour2);
  Doubles c = Doubles::Of(colour1);
  Doubles step = Doubles::Step(c, second, h);
  for (int i = 0; i <= h; ++i) {
    lines.Draw(i, c);
    c += step;
  }
  // The second half divides by h as well, so it runs one step further when S is odd.
  c = second;
  step = Doubles::Step(second, Doubles::Of(colour3), h);
  for (int i = h; i <= f; ++i) {
    lines.Draw(i, c);
    c += step;
  }
}

void DrawRadialGradient(raster::Dc& dc, int16_t x, int16_t y, int32_t colour1, int32_t colour2,
                        int16_t size, float aspect) {
  const Singles outer = Singles::Of(colour2);
  RingSetUp(dc, outer);
  Singles c = Singles::Of(colour1);
  const Singles step = Singles::Step(c, outer, float(size));
  for (int r = 0; r <= size; ++r) {
    Ring(dc, x, y, r, aspect, c);
    c += step;
  }
}

void DrawDoubleRadialGradient(raster::Dc& dc, int16_t x, int16_t y, int32_t colour1,
                              int32_t colour2, int16_t size, float aspect) {
  Singles c = Singles::Of(colour1);
  RingSetUp(dc, c);
  Singles step = Singles::Step(c, Singles::Of(colour2), float(size));
  step += step;
  const int16_t last = Half(size);
  for (int k = 0; k <= last; ++k) {
    Ring(dc, x, y, k, aspect, c);
    Ring(dc, x, y, size - k, aspect, c);
    c += step;
  }
}

}  // namespace tw::decor

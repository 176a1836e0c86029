#pragma once
// Pixel reading and small pictures for the skin tests.
#include <QImage>

#include "platform/raster/Color.h"
#include "skin/SkinDraw.h"

namespace skintest {

using tw::raster::Color;

inline Color At(const QImage& img, int x, int y) {
  return tw::raster::FromPixel(reinterpret_cast<const quint32*>(img.constScanLine(y))[x]);
}
inline Color At(const tw::skin::MemoryDc& dc, int x, int y) { return At(dc.image(), x, y); }

inline void Fill(tw::skin::MemoryDc& dc, Color c) { dc.image().fill(tw::raster::ToPixel(c)); }

// Whether two pictures hold the same colours (the fourth byte aside), optionally leaving out
// their four corner pixels (which a skinned button's region cuts off).
inline bool SamePixels(const QImage& a, const QImage& b, bool cornersAside = false) {
  if (a.size() != b.size()) return false;
  const QImage ra = a.convertToFormat(QImage::Format_RGB32), rb = b.convertToFormat(QImage::Format_RGB32);
  const int w = a.width() - 1, h = a.height() - 1;
  for (int y = 0; y <= h; ++y)
    for (int x = 0; x <= w; ++x) {
      if (cornersAside && (x == 0 || x == w) && (y == 0 || y == h)) continue;
      if (At(ra, x, y) != At(rb, x, y)) return false;
    }
  return true;
}

}  // namespace skintest

#pragma once
// Transparent pixels show the white of the picture boxes.
#include <QRgb>

#include <algorithm>

namespace tw::codecs::detail {

// A colour channel of alpha `a` laid over white.
inline int ChannelOverWhite(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }

// An unpremultiplied ARGB pixel laid over white, opaque.
inline QRgb PixelOverWhite(QRgb p) {
  const int a = qAlpha(p);
  if (a == 255) return p;
  return qRgb(ChannelOverWhite(qRed(p), a), ChannelOverWhite(qGreen(p), a), ChannelOverWhite(qBlue(p), a));
}

// A premultiplied pixel (channels already scaled by alpha `a`) laid over white, opaque.
inline QRgb PremultipliedOverWhite(int r, int g, int b, int a) {
  return qRgb(std::min(255, r + 255 - a), std::min(255, g + 255 - a), std::min(255, b + 255 - a));
}

}  // namespace tw::codecs::detail

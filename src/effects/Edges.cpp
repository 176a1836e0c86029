#include "effects/Edges.h"

#include <algorithm>
#include <vector>

#include "effects/Bands.h"
#include "effects/HalfEven.h"

namespace tw::effects {

namespace {

// In place, row by row: row y − 1 is final and row y + 1 untouched where row y is worked, and
// the right neighbour in row y is still unworked, so everything but the left neighbour is
// formed for a chunk of columns at once; the scan takes away the left neighbour's new value.
// Acc is the accumulator type, wide enough for P·(k + 9).
template <typename Acc, typename Divide>
void Sharpen(PixelBuffer& buf, Acc factor, Divide divide) {
  const int32_t w = buf.W(), h = buf.H();
  if (w < 3 || h < 3) return;
  const size_t n = static_cast<size_t>(w) * 4;
  struct Scratch {
    std::vector<uint16_t> vert;
    std::vector<Acc> part;
  };
  // Columns 1 … w − 2 counted from 0; a chunk reads one column either side of it.
  const Wave wave(2, h - 1, 1, w - 1, 1);
  std::vector<Scratch> scratch(static_cast<size_t>(wave.workers()), Scratch{std::vector<uint16_t>(n), std::vector<Acc>(n)});
  wave.Run([](int32_t, int) {}, [&](int32_t y, int32_t c0, int32_t c1, int worker) {
    uint16_t* vert = scratch[static_cast<size_t>(worker)].vert.data();
    Acc* part = scratch[static_cast<size_t>(worker)].part.data();
    const uint8_t* up = buf.Row(y - 1);
    const uint8_t* dn = buf.Row(y + 1);
    uint8_t* mid = buf.Row(y);
    for (size_t i = static_cast<size_t>(c0 - 1) * 4, e = static_cast<size_t>(c1 + 1) * 4; i < e; ++i)
      vert[i] = static_cast<uint16_t>(up[i] + dn[i]);
    for (size_t i = static_cast<size_t>(c0) * 4, e = static_cast<size_t>(c1) * 4; i < e; ++i)
      part[i] = static_cast<Acc>(mid[i]) * factor - (vert[i - 4] + vert[i] + vert[i + 4] + mid[i + 4]);
    int32_t left[3] = {mid[(c0 - 1) * 4], mid[(c0 - 1) * 4 + 1], mid[(c0 - 1) * 4 + 2]};
    for (int32_t x = c0; x < c1; ++x) {
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        left[c] = ClampToByte(divide(part[i + c] - left[c]));
        mid[i + c] = static_cast<uint8_t>(left[c]);
      }
    }
  });
}

}  // namespace

void EnhanceEdges(PixelBuffer& buf, int32_t k) {
  if (!buf.loaded()) return;
  // Integer division truncates toward zero, as C++ '/' does.
  switch (k) {
    case 0: Sharpen<int32_t>(buf, 9, [](int32_t v) { return v; }); return;
    case 1: Sharpen<int32_t>(buf, 10, [](int32_t v) { return v / 2; }); return;
    case 2: Sharpen<int32_t>(buf, 11, [](int32_t v) { return v / 3; }); return;
    case -1: return;  // a zero divisor: nothing is changed
    default: {
      const int64_t divisor = static_cast<int64_t>(k) + 1;
      Sharpen<int64_t>(buf, static_cast<int64_t>(k) + 9, [divisor](int64_t v) { return v / divisor; });
    }
  }
}

void ConnectedContour(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  if (w < 3 || h < 3) return;
  const size_t n = static_cast<size_t>(w) * 4;
  ForRowsOverSource<uint8_t>(buf, [&](const uint8_t* up, const uint8_t* md, const uint8_t* dn, uint8_t* p, uint8_t* vmin) {
    for (size_t i = 0; i < n; ++i) vmin[i] = std::min(std::min(up[i], md[i]), dn[i]);
    for (int32_t x = 1; x < w - 1; ++x) {
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        const int32_t m = std::min(std::min(vmin[i - 4 + c], vmin[i + c]), vmin[i + 4 + c]);
        const int32_t v = p[i + c] - m;
        // Pix and Pix2 agree on entry, so v is never negative; were it so, the byte would
        // not take it.
        if (v >= 0) p[i + c] = static_cast<uint8_t>(v);
      }
    }
  });
}

void Contour(PixelBuffer& buf, int32_t colour) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  if (w < 3 || h < 3) return;
  const auto bits = static_cast<uint32_t>(colour);
  const int32_t term[3] = {static_cast<int32_t>((bits >> 16) & 0xFF), static_cast<int32_t>((bits >> 8) & 0xFF),
                           colour % 256};  // red: remainder with the sign of the colour
  const size_t n = static_cast<size_t>(w) * 4;
  ForRowsOverSource<uint16_t>(buf, [&](const uint8_t* up, const uint8_t* md, const uint8_t* dn, uint8_t* p, uint16_t* vert) {
    for (size_t i = 0; i < n; ++i) vert[i] = static_cast<uint16_t>(up[i] + dn[i]);
    for (int32_t x = 1; x < w - 1; ++x) {
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        const int32_t n8 = vert[i - 4 + c] + vert[i + c] + vert[i + 4 + c] + md[i - 4 + c] + md[i + 4 + c];
        p[i + c] = ClampToByte(8 * md[i + c] - n8 + term[c]);
      }
    }
  });
}

}  // namespace tw::effects

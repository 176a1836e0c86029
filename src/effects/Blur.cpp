#include "effects/Blur.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "effects/Bands.h"
#include "effects/HalfEven.h"

namespace tw::effects {

void Blur(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  if (w < 3 || h < 3) return;
  // Row y − 1 is final and row y + 1 untouched where row y is worked, and the right
  // neighbour in row y is still unworked: everything but the left neighbour is summed for a
  // chunk of columns at once, and the scan adds the left neighbour's new value.
  const size_t n = static_cast<size_t>(w) * 4;
  struct Scratch {
    std::vector<uint16_t> vert, part;
  };
  const Wave wave(2, h - 1, 1, w - 1, 1);
  std::vector<Scratch> scratch(static_cast<size_t>(wave.workers()), Scratch{std::vector<uint16_t>(n), std::vector<uint16_t>(n)});
  wave.Run([](int32_t, int) {}, [&](int32_t y, int32_t c0, int32_t c1, int worker) {
    uint16_t* vert = scratch[static_cast<size_t>(worker)].vert.data();
    uint16_t* part = scratch[static_cast<size_t>(worker)].part.data();
    const uint8_t* up = buf.Row(y - 1);
    const uint8_t* dn = buf.Row(y + 1);
    uint8_t* mid = buf.Row(y);
    for (size_t i = static_cast<size_t>(c0 - 1) * 4, e = static_cast<size_t>(c1 + 1) * 4; i < e; ++i)
      vert[i] = static_cast<uint16_t>(up[i] + dn[i]);
    for (size_t i = static_cast<size_t>(c0) * 4, e = static_cast<size_t>(c1) * 4; i < e; ++i)
      part[i] = static_cast<uint16_t>(vert[i - 4] + vert[i] + vert[i + 4] + mid[i + 4]);
    uint32_t left[3] = {mid[(c0 - 1) * 4], mid[(c0 - 1) * 4 + 1], mid[(c0 - 1) * 4 + 2]};
    for (int32_t x = c0; x < c1; ++x) {
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        left[c] = (part[i + c] + left[c]) >> 3;
        mid[i + c] = static_cast<uint8_t>(left[c]);
      }
    }
  });
}

void BlurMore(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  if (w < 5 || h < 5) return;
  // Rows y − 2 and y − 1 are final and rows y + 1 and y + 2 untouched where row y is worked,
  // and the pixel and its two right neighbours in row y are still unworked: all of the window
  // but the two left neighbours is summed for a chunk of columns at once, and the scan adds
  // their new values.
  const size_t n = static_cast<size_t>(w) * 4;
  struct Scratch {
    std::vector<uint16_t> col, part;
  };
  const Wave wave(3, h - 2, 2, w - 2, 2);
  std::vector<Scratch> scratch(static_cast<size_t>(wave.workers()), Scratch{std::vector<uint16_t>(n), std::vector<uint16_t>(n)});
  wave.Run([](int32_t, int) {}, [&](int32_t y, int32_t c0, int32_t c1, int worker) {
    uint16_t* col = scratch[static_cast<size_t>(worker)].col.data();
    uint16_t* part = scratch[static_cast<size_t>(worker)].part.data();
    const uint8_t* r0 = buf.Row(y - 2);
    const uint8_t* r1 = buf.Row(y - 1);
    const uint8_t* r3 = buf.Row(y + 1);
    const uint8_t* r4 = buf.Row(y + 2);
    uint8_t* mid = buf.Row(y);
    for (size_t i = static_cast<size_t>(c0 - 2) * 4, e = static_cast<size_t>(c1 + 2) * 4; i < e; ++i)
      col[i] = static_cast<uint16_t>(r0[i] + r1[i] + r3[i] + r4[i]);
    for (size_t i = static_cast<size_t>(c0) * 4, e = static_cast<size_t>(c1) * 4; i < e; ++i)
      part[i] = static_cast<uint16_t>(col[i - 8] + col[i - 4] + col[i] + col[i + 4] + col[i + 8] + mid[i] +
                                      mid[i + 4] + mid[i + 8]);
    const size_t first = static_cast<size_t>(c0) * 4;
    uint32_t far[3], near[3];  // the new values two and one to the left
    for (int c = 0; c < 3; ++c) {
      far[c] = mid[first - 8 + c];
      near[c] = mid[first - 4 + c];
    }
    for (int32_t x = c0; x < c1; ++x) {
      const size_t i = static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        const uint32_t v = (part[i + c] + far[c] + near[c]) / 25;
        far[c] = near[c];
        near[c] = v;
        mid[i + c] = static_cast<uint8_t>(v);
      }
    }
  });
}

void Pixelise(PixelBuffer& buf, int32_t n) {
  if (!buf.loaded() || n < 1) return;
  const int64_t w = buf.W(), h = buf.H();
  // Every pixel of a block receives the block's averages (each row of a block computes the
  // same ones), so each block is averaged once and filled. Bands of blocks run concurrently.
  const int64_t bands = (h + n - 1) / n;
  ForRanges(bands, std::max<int64_t>(1, kPixelsPerBand / (w * n)), [&](int64_t b0, int64_t b1) {
    for (int64_t y0 = 1 + b0 * n; y0 <= h && y0 < 1 + b1 * n; y0 += n) {
      const int64_t y1 = std::min<int64_t>(y0 + n - 1, h);
      for (int64_t x0 = 1; x0 <= w; x0 += n) {
        const int64_t x1 = std::min<int64_t>(x0 + n - 1, w);
        int64_t sum[3] = {0, 0, 0};
        for (int64_t y = y0; y <= y1; ++y) {
          const uint8_t* s = buf.Row2(static_cast<int>(y)) + (x0 - 1) * 4;
          for (int64_t x = x0; x <= x1; ++x, s += 4) {
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
          }
        }
        const int64_t count = (x1 - x0 + 1) * (y1 - y0 + 1);
        const uint8_t b = static_cast<uint8_t>(sum[0] / count);
        const uint8_t g = static_cast<uint8_t>(sum[1] / count);
        const uint8_t r = static_cast<uint8_t>(sum[2] / count);
        for (int64_t y = y0; y <= y1; ++y) {
          uint8_t* p = buf.Row(static_cast<int>(y)) + (x0 - 1) * 4;
          for (int64_t x = x0; x <= x1; ++x, p += 4) {
            p[0] = b;
            p[1] = g;
            p[2] = r;
          }
        }
      }
    }
  });
}

void Diffuse(PixelBuffer& buf, int16_t n, RandomSource& random) {
  if (!buf.loaded()) return;
  const int32_t w = buf.W(), h = buf.H();
  const double span = n;
  const double half = RndHalfEven(n / 2.0);
  uint8_t* base = buf.data();
  const size_t stride = static_cast<size_t>(w) * 4;
  // Columns x0 … x1 − 1 (1-based) of row y, drawing from `draws`.
  auto run = [&](int32_t y, int32_t x0, int32_t x1, RandomSource& draws) {
    uint8_t* p = buf.Row(y) + 4 * static_cast<size_t>(x0 - 1);
    for (int32_t x = x0; x < x1; ++x, p += 4) {
      const float r1 = draws.Next();
      const float r2 = draws.Next();
      int32_t dx = RndHalfEven(static_cast<double>(r1) * span - half);
      int32_t dy = RndHalfEven(static_cast<double>(r2) * span - half);
      if (x + dx < 1 || x + dx > w) dx = 0;
      if (y + dy < 1 || y + dy > h) dy = 0;
      const uint8_t* s = base + static_cast<size_t>(y + dy - 1) * stride + static_cast<size_t>(x + dx - 1) * 4;
      p[0] = s[0];
      p[1] = s[1];
      p[2] = s[2];
    }
  };
  // In place: a pixel reads up to |n| + |half| + 1 columns either side, in rows above (final)
  // and below (not yet worked). Each row draws its 2W numbers from where they fall in order.
  const int32_t reach = 2 * (std::abs(static_cast<int32_t>(n)) + 1);
  const Wave wave(1, h, 1, w + 1, reach);
  if (wave.workers() == 1 || !CanJump(random)) {
    for (int32_t y = 1; y <= h; ++y) run(y, 1, w + 1, random);
    return;
  }
  std::vector<std::unique_ptr<RandomSource>> draws(static_cast<size_t>(h) + 1);  // by row
  wave.Run(
      [&](int32_t y, int) { draws[static_cast<size_t>(y)] = random.Ahead(2 * static_cast<uint64_t>(w) * static_cast<uint64_t>(y - 1)); },
      [&](int32_t y, int32_t x0, int32_t x1, int) {
        std::unique_ptr<RandomSource>& row = draws[static_cast<size_t>(y)];
        run(y, x0, x1, *row);
        if (x1 == w + 1) row.reset();
      });
  random.Skip(2 * static_cast<uint64_t>(w) * static_cast<uint64_t>(h));
}

}  // namespace tw::effects

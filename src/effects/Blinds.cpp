#include "effects/Blinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "effects/Bands.h"

namespace tw::effects {

namespace {

using Levels = std::array<uint8_t, 256>;

// v - k * v / size: the product exact, the quotient and the difference in double, the
// whole expression rounded half to even; below 0 gives 0, above 255 gives 255.
Levels DarkenLevels(int32_t k, int32_t size) {
  Levels t{};
  for (int32_t v = 0; v <= 255; ++v) {
    const int64_t product = static_cast<int64_t>(k) * v;
    double r = std::nearbyint(static_cast<double>(v) - static_cast<double>(product) / size);
    r = std::clamp(r, 0.0, 255.0);
    t[v] = static_cast<uint8_t>(r);
  }
  return t;
}

// Darkens each row (direction 0) or column with the step the sequence gives it.
void DarkenBands(PixelBuffer& buf, int32_t size, int16_t direction, const std::vector<int32_t>& steps) {
  // One level table per distinct step; steps never exceed size + 1.
  std::vector<int32_t> slot(static_cast<size_t>(size) + 2, -1);
  std::vector<Levels> tables;
  std::vector<const Levels*> lineTable(steps.size());
  for (size_t n = 0; n < steps.size(); ++n) {
    const int32_t k = steps[n];
    if (slot[k] < 0) {
      slot[k] = static_cast<int32_t>(tables.size());
      tables.push_back(DarkenLevels(k, size));
    }
  }
  for (size_t n = 0; n < steps.size(); ++n) lineTable[n] = &tables[slot[steps[n]]];

  const int32_t w = buf.W(), h = buf.H();
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      uint8_t* p = buf.Row(y);
      if (direction == 0) {
        const Levels& t = *lineTable[y - 1];
        for (int32_t x = 0; x < w; ++x, p += 4) {
          p[0] = t[p[0]];
          p[1] = t[p[1]];
          p[2] = t[p[2]];
        }
      } else {
        for (int32_t x = 0; x < w; ++x, p += 4) {
          const Levels& t = *lineTable[x];
          p[0] = t[p[0]];
          p[1] = t[p[1]];
          p[2] = t[p[2]];
        }
      }
    }
  });
}

inline void SetColour(uint8_t* p, const uint8_t* colour) {
  p[0] = colour[0];
  p[1] = colour[1];
  p[2] = colour[2];
}

}  // namespace

void Blinds(PixelBuffer& buf, int16_t size, int16_t reverse, int16_t direction) {
  if (!buf.loaded() || size < 1) return;
  const int32_t lines = direction == 0 ? buf.H() : buf.W();
  std::vector<int32_t> steps(static_cast<size_t>(lines));
  int32_t k = reverse == 0 ? 0 : size;
  for (int32_t n = 0; n < lines; ++n) {
    steps[n] = k;
    if (reverse == 0) {
      if (++k == size) k = 0;
    } else {
      if (--k == 0) k = size;
    }
  }
  DarkenBands(buf, size, direction, steps);
}

void Blinds2(PixelBuffer& buf, int16_t size, int16_t direction) {
  if (!buf.loaded() || size < 1) return;
  const int32_t lines = direction == 0 ? buf.H() : buf.W();
  std::vector<int32_t> steps(static_cast<size_t>(lines));
  int32_t k = 0;
  bool rising = true;
  for (int32_t n = 0; n < lines; ++n) {
    steps[n] = k;
    k += rising ? 2 : -2;
    if (k >= size) rising = false;
    if (k <= 0) rising = true;
  }
  DarkenBands(buf, size, direction, steps);
}

void Mosaic(PixelBuffer& buf, int16_t block) {
  if (!buf.loaded() || block < 1) return;
  const int32_t w = buf.W(), h = buf.H(), b = block, half = block / 2;
  const int32_t blocksAcross = (w + b - 1) / b;
  // Each band of blocks reads its colours from a row of its own: bands run concurrently.
  const int64_t bands = (static_cast<int64_t>(h) + b - 1) / b;
  ForRanges(bands, std::max<int64_t>(1, kPixelsPerBand / (static_cast<int64_t>(w) * b)), [&](int64_t b0, int64_t b1) {
    std::vector<uint8_t> colours(static_cast<size_t>(blocksAcross) * 3);
    for (int32_t y0 = static_cast<int32_t>(1 + b0 * b); y0 <= h && y0 < 1 + b1 * b; y0 += b) {
      // Each block's colour is read before any pixel of its band is written.
      const uint8_t* sampleRow = buf.Row(std::min(y0 + half, h));
      for (int32_t n = 0; n < blocksAcross; ++n) {
        const int32_t sx = std::min(1 + n * b + half, w);
        const uint8_t* s = sampleRow + 4 * static_cast<size_t>(sx - 1);
        colours[3 * n + 0] = s[0];
        colours[3 * n + 1] = s[1];
        colours[3 * n + 2] = s[2];
      }
      const int32_t yEnd = std::min(y0 + b - 1, h);
      for (int32_t y = y0; y <= yEnd; ++y) {
        uint8_t* p = buf.Row(y);
        for (int32_t x = 0; x < w; ++x, p += 4) SetColour(p, &colours[3 * static_cast<size_t>(x / b)]);
      }
    }
  });
}

void MosaicFeather(PixelBuffer& buf, int16_t block, RandomSource& random) {
  if (!buf.loaded() || block < 1) return;
  const int32_t w = buf.W(), h = buf.H(), b = block, half = block / 2;
  // The blocks of the column of blocks starting at x0, drawing from `draws`. A block reads its
  // sample from inside itself before writing, and writes only itself: columns of blocks are
  // independent but for the order of their draws.
  auto column = [&](int32_t x0, RandomSource& draws) {
    const int32_t xLast = x0 + b - 1;
    for (int32_t y0 = 1; y0 <= h; y0 += b) {
      const int32_t yLast = y0 + b - 1;
      const uint8_t* s = &buf.Pix(1, std::min(x0 + half, w), std::min(y0 + half, h));
      const uint8_t colour[3] = {s[0], s[1], s[2]};
      const int32_t iEnd = std::min(xLast, w), jEnd = std::min(yLast, h);
      for (int32_t i = x0; i <= iEnd; ++i) {
        for (int32_t j = y0; j <= jEnd; ++j) {
          uint8_t* p = &buf.Pix(1, i, j);
          if (i == x0 || j == y0 || i == xLast || j == yLast) {
            // Red, green, blue: the pixel's own value less a jitter r * 10 - 5, in single
            // precision; below 0 gives 0, above 255 is not stored.
            for (int c = 2; c >= 0; --c) {
              const float r = draws.Next();
              const float jitter = r * 10.0f - 5.0f;
              const float v = static_cast<float>(p[c]) - jitter;
              const float rounded = std::nearbyint(v);
              if (rounded > 255.0f) continue;
              p[c] = rounded < 0.0f ? 0 : static_cast<uint8_t>(rounded);
            }
          } else {
            SetColour(p, colour);
          }
        }
      }
    }
  };
  const int32_t columns = (w + b - 1) / b;
  if (!CanJump(random)) {
    for (int32_t n = 0; n < columns; ++n) column(1 + n * b, random);
    return;
  }
  // Draws of each column of blocks: three for every outline pixel inside the picture (the
  // block less its inside, which stops short of the far edges only where they lie inside).
  auto inner = [](int32_t first, int32_t last, int32_t end) { return std::max(0, std::min(last - 1, end) - first); };
  std::vector<uint64_t> firstDraw(static_cast<size_t>(columns) + 1, 0);
  for (int32_t n = 0; n < columns; ++n) {
    const int32_t x0 = 1 + n * b, iEnd = std::min(x0 + b - 1, w);
    uint64_t draws = 0;
    for (int32_t y0 = 1; y0 <= h; y0 += b) {
      const int32_t jEnd = std::min(y0 + b - 1, h);
      const int64_t all = static_cast<int64_t>(iEnd - x0 + 1) * (jEnd - y0 + 1);
      const int64_t inside = static_cast<int64_t>(inner(x0, x0 + b - 1, iEnd)) * inner(y0, y0 + b - 1, jEnd);
      draws += 3 * static_cast<uint64_t>(all - inside);
    }
    firstDraw[static_cast<size_t>(n) + 1] = firstDraw[static_cast<size_t>(n)] + draws;
  }
  ForRanges(columns, std::max<int64_t>(1, kPixelsPerBand / (static_cast<int64_t>(h) * b)), [&](int64_t n0, int64_t n1) {
    auto draws = random.Ahead(firstDraw[static_cast<size_t>(n0)]);
    for (int64_t n = n0; n < n1; ++n) column(static_cast<int32_t>(1 + n * b), *draws);
  });
  random.Skip(firstDraw.back());
}

}  // namespace tw::effects

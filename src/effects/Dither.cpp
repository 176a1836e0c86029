#include "effects/Dither.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "effects/Bands.h"
#include "effects/HalfEven.h"
#include "effects/WideLanes.h"


namespace tw::effects {

namespace {

inline void SetGrey(uint8_t* p, uint8_t v) {
  p[0] = v;
  p[1] = v;
  p[2] = v;
}

}  // namespace

void BlackWhite(PixelBuffer& buf, int32_t threshold) {
  if (!buf.loaded()) return;
  const int32_t blueTerm = (threshold >> 16) & 0xFF;
  const int32_t greenTerm = (threshold >> 8) & 0xFF;
  const int32_t redTerm = threshold % 256;
  const int32_t w = buf.W(), h = buf.H();
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      const uint8_t* src = buf.Row2(y);
      uint8_t* dst = buf.Row(y);
      for (int32_t x = 0; x < w; ++x, src += 4, dst += 4) {
        const bool black = src[2] < redTerm && src[1] < greenTerm && src[0] < blueTerm;
        SetGrey(dst, black ? 0 : 255);
      }
    }
  });
}

namespace {

TW_WIDE_LANES void CharcoalRows(PixelBuffer& buf, int32_t first, int32_t last) {
  const int32_t w = buf.W();
  for (int32_t y = first; y <= last; ++y) {
    uint8_t* p = buf.Row(y);
    for (int32_t x = 0; x < w; ++x, p += 4) {
      uint32_t px;  // one 32-bit word: blue, green, red, reserved
      std::memcpy(&px, p, 4);
      const int32_t b = static_cast<int32_t>(px & 0xFFu), g = static_cast<int32_t>((px >> 8) & 0xFFu),
                    r = static_cast<int32_t>((px >> 16) & 0xFFu);
      int32_t r1 = RndOver256(std::abs(r * (2 * g + r - b)));
      int32_t g1 = RndOver256(std::abs(r1 * (2 * b - g + r1)));
      int32_t b1 = RndOver256(std::abs(g1 * (2 * b - g1 + r1)));
      // Packed into a colour and read back out: each component holds at most 255.
      r1 = r1 > 255 ? 255 : r1;
      g1 = g1 > 255 ? 255 : g1;
      b1 = b1 > 255 ? 255 : b1;
      // (R1 + G1 + B1) / 3 never ends in an exact half: the nearest integer is (s + 1) \ 3.
      const uint32_t grey = static_cast<uint32_t>(r1 + g1 + b1 + 1) / 3u;
      px = (px & 0xFF000000u) | (grey * 0x010101u);
      std::memcpy(p, &px, 4);
    }
  }
}

}  // namespace

void Charcoal(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  ForRowBands(1, buf.H(), buf.W(), [&](int32_t y0, int32_t y1) { CharcoalRows(buf, y0, y1); });
}

void Dither(PixelState& state) {
  PixelBuffer& buf = state.buffer;
  if (!buf.loaded()) return;
  for (int32_t i = 0; i <= 765; ++i) state.LevelTable[i] = (i / 3) / 16 + 1;
  static constexpr std::array<std::array<int32_t, 4>, 4> kThreshold{{
      {1, 13, 4, 16},
      {9, 5, 12, 8},
      {3, 15, 2, 14},
      {11, 7, 10, 6},
  }};
  const LevelTableArray& level = state.LevelTable;
  const int32_t w = buf.W(), h = buf.H();
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y) {
      const auto& t = kThreshold[(y - 1) % 4];
      const uint8_t* src = buf.Row2(y);
      uint8_t* dst = buf.Row(y);
      for (int32_t x = 0; x < w; ++x, src += 4, dst += 4) {
        const int32_t lv = level[src[0] + src[1] + src[2]];
        SetGrey(dst, lv < t[x & 3] ? 0 : 255);
      }
    }
  });
}

void DitherFS(PixelState& state, int32_t strength) {
  PixelBuffer& buf = state.buffer;
  if (!buf.loaded() || strength == 0) return;
  const int32_t w = buf.W(), h = buf.H();
  LevelTableArray& grey = state.LevelTable;
  for (int32_t i = 0; i <= 765; ++i) grey[i] = i / 3;

  // Mean grey; 64-bit so that a large white picture does not overflow. Bands sum on their
  // own (a sum of whole numbers does not depend on the order of its terms).
  std::atomic<int64_t> sum{0};
  ForRowBands(1, h, w, [&](int32_t y0, int32_t y1) {
    int64_t band = 0;
    for (int32_t y = y0; y <= y1; ++y) {
      const uint8_t* src = buf.Row2(y);
      for (int32_t x = 0; x < w; ++x, src += 4) band += grey[src[0] + src[1] + src[2]];
    }
    sum.fetch_add(band, std::memory_order_relaxed);
  });
  const int64_t mean = sum.load() / (static_cast<int64_t>(w) * h);

  // Everything that follows from the clamped value v (0…255): the output and the four
  // parts of the error e = v − out, each truncated toward zero.
  struct Outcome {
    int32_t e7, e3, e5, e1;
    uint8_t out;
  };
  std::array<Outcome, 256> outcome{};
  for (int32_t v = 0; v <= 255; ++v) {
    const int32_t out = v >= mean ? 255 : 0;
    const int32_t e = v - out;
    outcome[v] = {(7 * e) / 16, (3 * e) / 16, (5 * e) / 16, e / 16, static_cast<uint8_t>(out)};
  }

  // An accumulated error is at most 111 + 47 + 79 + 15 in size, so (error * 10) \ s comes
  // from a small table; anything outside it (never met) is divided on the spot.
  constexpr int32_t kSpan = 256;
  std::array<int32_t, 2 * kSpan + 1> scaled{};
  for (int32_t c = -kSpan; c <= kSpan; ++c) scaled[c + kSpan] = (c * 10) / strength;

  // Rows of accumulated error for x = 1…W with a spare slot on either side, so that the
  // spreading needs no tests at the row's ends (the spare slots are never read): row y reads
  // the errors sent to it and adds to those of row y + 1. The part sent to the right within
  // the row is carried in a variable instead of the row (and from chunk to chunk by row).
  // Rows are worked as a wavefront (pixel x needs the row above finished up to x + 1) over a
  // ring of error rows, enough for every row under way at once; a row clears the one it sends
  // to once the row that used that slot before has finished.
  const Wave wave(1, h, 1, w + 1, 1);
  const int ring = std::min(wave.rowsUnderWay() + 2, h + 1);
  std::vector<std::vector<int32_t>> errors(static_cast<size_t>(ring), std::vector<int32_t>(static_cast<size_t>(w) + 2, 0));
  std::vector<std::atomic<int32_t>> finished(static_cast<size_t>(h) + 1);
  for (auto& f : finished) f.store(0, std::memory_order_relaxed);
  std::vector<int32_t> carriedBy(static_cast<size_t>(h) + 1, 0);
  auto slot = [&](int32_t y) { return errors[static_cast<size_t>(y % ring)].data(); };
  wave.Run(
      [&](int32_t y, int) {
        if (y + 1 - ring >= 1) AwaitAtLeast(finished[static_cast<size_t>(y + 1 - ring)], 1);
        int32_t* to = slot(y + 1);
        std::fill(to, to + w + 2, 0);
      },
      [&](int32_t y, int32_t x0, int32_t x1, int) {
        const uint8_t* src = buf.Row2(y) + 4 * static_cast<size_t>(x0 - 1);
        uint8_t* dst = buf.Row(y) + 4 * static_cast<size_t>(x0 - 1);
        const int32_t* cur = slot(y);  // cur[x] for x = 1…W
        int32_t* nxt = slot(y + 1);
        const bool spreadDown = y < h;
        int32_t carried = carriedBy[static_cast<size_t>(y)];  // E7 of the pixel to the left
        for (int32_t x = x0; x < x1; ++x, src += 4, dst += 4) {
          const int32_t c = cur[x] + carried;
          const int32_t diffused = (c >= -kSpan && c <= kSpan)
                                       ? scaled[c + kSpan]
                                       : static_cast<int32_t>((static_cast<int64_t>(c) * 10) / strength);
          int32_t v = diffused + grey[src[0] + src[1] + src[2]];
          v = v < 0 ? 0 : (v > 255 ? 255 : v);
          const Outcome& o = outcome[v];
          SetGrey(dst, o.out);
          carried = o.e7;
          if (spreadDown) {
            nxt[x - 1] += o.e3;  // slot 0 when x = 1: the spare slot
            nxt[x] += o.e5;
            nxt[x + 1] += o.e1;  // slot W + 1 when x = W: the spare slot
          }
        }
        carriedBy[static_cast<size_t>(y)] = carried;
        if (x1 == w + 1) Raise(finished[static_cast<size_t>(y)], 1);
      });
}

}  // namespace tw::effects

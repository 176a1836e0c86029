#pragma once
// Spreading a pixel routine over the worker threads so that its bytes are exactly those of
// one thread working in order.
//
// - ForRowBands: bands of whole rows, for routines where a row's result does not depend on
//   the order the rows are worked (per pixel, or reading only the source copy).
// - ForPixelRuns: the same over the picture as one run of W x H pixels.
// - ForRowsOverSource: the inner rows, each with its neighbours in the source copy.
// - Wavefront: rows worked in place in order, each row by chunks of columns, a chunk starting
//   only when the row above has finished every column the chunk reads from it and every
//   column of this row the row above still reads. Rows are taken by the workers in order.
// - CanJump: whether a routine's generator can be jumped ahead (RandomSource::Ahead), so that
//   each band draws from where its first draw falls; otherwise the routine runs in order.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "effects/PixelBuffer.h"
#include "platform/core/Random.h"
#include "platform/core/Workers.h"

namespace tw::effects {

// Less work than this many pixels is not worth a thread.
inline constexpr int64_t kPixelsPerBand = 16384;

// band(firstRow, lastRow) for bands of rows first…last (1-based, inclusive), concurrently.
template <typename Band>
void ForRowBands(int32_t first, int32_t last, int32_t width, Band&& band) {
  if (last < first) return;
  const int64_t rows = static_cast<int64_t>(last) - first + 1;
  const int64_t grain = std::max<int64_t>(1, kPixelsPerBand / std::max<int32_t>(1, width));
  ForRanges(rows, grain, [&](int64_t b, int64_t e) {
    band(static_cast<int32_t>(first + b), static_cast<int32_t>(first + e - 1));
  });
}

// Rows 2 … H − 1 of the working copy in bands worked concurrently, row y with rows y − 1, y
// and y + 1 of the source copy: row(up, md, dn, p). With a Scratch type, row(up, md, dn, p,
// scratch) also gets W × 4 Scratch values of its band's own, kept from row to row.
template <typename Scratch = void, typename Row>
void ForRowsOverSource(PixelBuffer& buf, Row&& row) {
  const int32_t w = buf.W();
  ForRowBands(2, buf.H() - 1, w, [&](int32_t y0, int32_t y1) {
    if constexpr (std::is_void_v<Scratch>) {
      for (int32_t y = y0; y <= y1; ++y) row(buf.Row2(y - 1), buf.Row2(y), buf.Row2(y + 1), buf.Row(y));
    } else {
      std::vector<Scratch> scratch(static_cast<size_t>(w) * 4);
      for (int32_t y = y0; y <= y1; ++y)
        row(buf.Row2(y - 1), buf.Row2(y), buf.Row2(y + 1), buf.Row(y), scratch.data());
    }
  });
}

// run(begin, end) over pixel indices [0, count), concurrently.
template <typename Run>
void ForPixelRuns(size_t count, Run&& run) {
  ForRanges(static_cast<int64_t>(count), kPixelsPerBand,
            [&](int64_t b, int64_t e) { run(static_cast<size_t>(b), static_cast<size_t>(e)); });
}

// Waits until `value` reaches `target`: spinning briefly, then asleep until the value changes
// (a thread that spins on would take the processor from the one it waits for when there are
// more threads than processors). Whoever raises the value wakes the sleepers (Raise).
inline void AwaitAtLeast(const std::atomic<int32_t>& value, int32_t target) {
  for (int spins = 0; spins < 256; ++spins)
    if (value.load(std::memory_order_acquire) >= target) return;
  for (int32_t now; (now = value.load(std::memory_order_acquire)) < target;) value.wait(now, std::memory_order_acquire);
}

// The store is sequentially consistent: the library's notify reads its count of sleepers
// right after it, and a plain release store may still sit in the store buffer then, so a
// sleeper that has just counted itself in could read the old value, sleep, and never be woken.
inline void Raise(std::atomic<int32_t>& value, int32_t to) {
  value.store(to, std::memory_order_seq_cst);
  std::atomic_thread_fence(std::memory_order_seq_cst);
  value.notify_all();
}

// Rows first…last in order, row y by chunks [c0, c1) of the columns colBegin…colEnd − 1
// (any numbering the routine likes): chunk(y, c0, c1, worker) runs once the row above has
// finished every column below c1 + reach. `worker` numbers the calling thread's state slot,
// 0 … slots − 1 where slots = WavefrontSlots(). start(y, worker) runs before the first chunk
// of row y.
inline int WavefrontSlots() { return WorkerCount(); }

template <typename Start, typename Chunk>
void Wavefront(int32_t first, int32_t last, int32_t colBegin, int32_t colEnd, int32_t reach, Start&& start,
               Chunk&& chunk) {
  if (last < first || colEnd <= colBegin) return;
  const int32_t rows = last - first + 1;
  const int32_t cols = colEnd - colBegin;
  // Enough columns per chunk that waiting stays rare, few enough that rows overlap.
  const int32_t step = std::max<int32_t>(64, std::min<int32_t>(cols / 8 + 1, 512));
  const int workers = static_cast<int>(std::min<int64_t>(
      WavefrontSlots(), std::max<int64_t>(1, static_cast<int64_t>(rows) * cols / (4 * kPixelsPerBand))));
  std::vector<std::atomic<int32_t>> done(static_cast<size_t>(rows));
  for (auto& d : done) d.store(colBegin, std::memory_order_relaxed);
  std::atomic<int32_t> next{0};
  RunParts(workers, [&](int worker) {
    for (int32_t r; (r = next.fetch_add(1)) < rows;) {
      const int32_t y = first + r;
      start(y, worker);
      for (int32_t c0 = colBegin; c0 < colEnd; c0 += step) {
        const int32_t c1 = std::min(c0 + step, colEnd);
        if (r > 0) {
          const int64_t needed = std::min<int64_t>(static_cast<int64_t>(c1) + reach, colEnd);
          AwaitAtLeast(done[r - 1], static_cast<int32_t>(needed));
        }
        chunk(y, c0, c1, worker);
        Raise(done[r], c1);
      }
    }
  });
}

// Whether a routine drawing from `random` can spread its draws over workers.
inline bool CanJump(const RandomSource& random) { return WorkerCount() > 1 && random.Ahead(0) != nullptr; }

}  // namespace tw::effects

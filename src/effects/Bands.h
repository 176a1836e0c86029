#pragma once
// Spreading a pixel routine over the worker threads so that its bytes are exactly those of
// one thread working in order.
//
// - ForRowBands: bands of whole rows, for routines where a row's result does not depend on
//   the order the rows are worked (per pixel, or reading only the source copy).
// - ForPixelRuns: the same over the picture as one run of W x H pixels.
// - ForRowsOverSource: the inner rows, each with its neighbours in the source copy.
// - Wave: rows worked in place in order, each row by chunks of columns, a chunk starting
//   only when the row above has finished every column the chunk reads from it and every
//   column of this row the row above still reads. Strips of rows are taken by the workers in
//   order and worked in tiles, so that threads meet once a tile rather than once a chunk.
// - CanJump: whether a routine's generator can be jumped ahead (RandomSource::Ahead), so that
//   each band draws from where its first draw falls; otherwise the routine runs in order.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "effects/PixelBuffer.h"
#include "platform/core/Random.h"
#include "platform/core/Workers.h"

namespace tw::effects {

// Lets a sibling hardware thread run while this one spins.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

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

// Waits until `value` reaches `target`: spinning for a short while (the usual wait in a
// wavefront is a tile's work or less), then asleep until the value changes (a thread
// that spins on would take the processor from the one it waits for, should that one have
// lost its own). Whoever raises the value wakes the sleepers (Raise).
inline void AwaitAtLeast(const std::atomic<int32_t>& value, int32_t target) {
  if (value.load(std::memory_order_acquire) >= target) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
  for (int spins = 1;; ++spins) {
    if (value.load(std::memory_order_acquire) >= target) return;
    CpuRelax();
    if (spins % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
  }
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

// Rows first…last worked in place as a wavefront: each row in order from column colBegin to
// colEnd − 1 (any numbering the routine likes) by chunks [c0, c1). chunk(y, c0, c1, worker)
// runs once row y − 1 has finished every column below c1 + reach and before row y + 1 works
// any column at or above c0 − reach, so that the bytes are those of working the rows one
// after the other; start(y, worker) runs before the first chunk of row y.
//
// The rows are cut into strips of up to kRowsMax rows, each worked by one thread in blocks of
// columns, a row's block lying `reach` columns left of the block of the row
// above; so the threads meet only where a strip's first row waits for the last row of the
// strip above, once a block. The team is the threads free when the wave is made
// (FreeWorkerCount) and no more than the work pays for. `worker` numbers the calling thread,
// 0 … workers() − 1, for scratch memory of its own; a thread works the rows of its strip by
// turns, so state a row carries from chunk to chunk is kept by row, not by worker. At most
// rowsUnderWay() rows are begun and not yet finished at any time.
class Wave {
 public:
  static constexpr int32_t kRowsMax = 32;

  Wave(int32_t first, int32_t last, int32_t colBegin, int32_t colEnd, int32_t reach)
      : first_(first), last_(last), colBegin_(colBegin), colEnd_(colEnd), reach_(std::max<int32_t>(0, reach)) {
    if (last < first || colEnd <= colBegin) return;
    const int64_t rows = static_cast<int64_t>(last) - first + 1;
    const int64_t cols = static_cast<int64_t>(colEnd) - colBegin;
    // Sixteen blocks a row or more, so that many strips are under way at once; a strip's
    // skew (rows × reach) kept within a block, so that a strip trails the one above by about
    // two blocks even where a pixel reads far to the side.
    blockCols_ = static_cast<int32_t>(std::max<int64_t>(32, cols / 16));
    tileRows_ = static_cast<int32_t>(std::clamp<int64_t>(blockCols_ / std::max<int32_t>(1, reach_), 1, kRowsMax));
    strips_ = static_cast<int32_t>((rows + tileRows_ - 1) / tileRows_);
    workers_ = static_cast<int>(
        std::min<int64_t>({FreeWorkerCount(), strips_, std::max<int64_t>(1, rows * cols / (4 * kPixelsPerBand))}));
  }

  int workers() const { return workers_; }
  int32_t rowsUnderWay() const { return (workers_ + 1) * tileRows_; }

  template <typename Start, typename Chunk>
  void Run(Start&& start, Chunk&& chunk) const {
    if (strips_ == 0) return;
    // How far the last row of each strip has come, each on a cache line of its own.
    struct alignas(64) Progress {
      std::atomic<int32_t> done;
    };
    std::vector<Progress> progress(static_cast<size_t>(strips_));
    for (Progress& p : progress) p.done.store(colBegin_, std::memory_order_relaxed);
    std::atomic<int32_t> next{0};
    RunParts(workers_, [&](int worker) {
      for (int32_t s; (s = next.fetch_add(1)) < strips_;) {
        const int32_t y0 = first_ + s * tileRows_;
        const int32_t height = std::min(tileRows_, last_ - y0 + 1);
        for (int64_t j = 0;; ++j) {
          if (s > 0) {
            const int64_t needed = std::min<int64_t>(static_cast<int64_t>(Edge(j + 1, 0)) + reach_, colEnd_);
            AwaitAtLeast(progress[static_cast<size_t>(s - 1)].done, static_cast<int32_t>(needed));
          }
          for (int32_t k = 0; k < height; ++k) {
            const int32_t c0 = Edge(j, k), c1 = Edge(j + 1, k);
            if (c0 == c1) continue;
            if (c0 == colBegin_) start(y0 + k, worker);
            chunk(y0 + k, c0, c1, worker);
          }
          const int32_t reached = Edge(j + 1, height - 1);
          if (reached > colBegin_) Raise(progress[static_cast<size_t>(s)].done, reached);
          if (reached == colEnd_) break;
        }
      }
    });
  }

 private:
  // Where block j begins in row k of a strip.
  int32_t Edge(int64_t j, int32_t k) const {
    return static_cast<int32_t>(
        std::clamp<int64_t>(colBegin_ + j * blockCols_ - static_cast<int64_t>(k) * reach_, colBegin_, colEnd_));
  }

  int32_t first_, last_, colBegin_, colEnd_, reach_;
  int32_t blockCols_ = 1, tileRows_ = 1, strips_ = 0;
  int workers_ = 1;
};

// Whether a routine drawing from `random` can spread its draws over workers.
inline bool CanJump(const RandomSource& random) { return WorkerCount() > 1 && random.Ahead(0) != nullptr; }

}  // namespace tw::effects

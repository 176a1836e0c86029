// The row wavefront keeps the order of working the rows one after the other: every chunk
// finds the row above far enough ahead and the row below far enough behind, each row is
// worked once, left to right, after its start, and no two threads share a worker's slot.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "effects/Bands.h"
#include "platform/core/Workers.h"

namespace tw::effects {
namespace {

struct Shape {
  int32_t rows, colBegin, colEnd, reach;
};

// Runs a wave over `shape` and counts every chunk that breaks the order.
std::string Violations(const Shape& shape, int threads) {
  SetWorkerCount(threads);
  const int32_t first = 3, last = first + shape.rows - 1;
  const Wave wave(first, last, shape.colBegin, shape.colEnd, shape.reach);
  // done[r]: columns of row first + r − 1 worked so far (rows first − 1 and last + 1 stand
  // for the rows either side, finished and untouched).
  std::vector<std::atomic<int32_t>> done(static_cast<size_t>(shape.rows) + 2);
  for (auto& d : done) d.store(shape.colBegin);
  done.front().store(shape.colEnd);
  std::vector<std::atomic<int>> starts(done.size());
  std::vector<std::atomic<bool>> busy(static_cast<size_t>(wave.workers()));
  std::atomic<int> early{0}, late{0}, outOfOrder{0}, unstarted{0}, shared{0}, badWorker{0};
  wave.Run(
      [&](int32_t y, int) { starts[static_cast<size_t>(y - first + 1)].fetch_add(1); },
      [&](int32_t y, int32_t c0, int32_t c1, int worker) {
        if (worker < 0 || worker >= wave.workers()) {
          ++badWorker;
          return;
        }
        if (busy[static_cast<size_t>(worker)].exchange(true)) ++shared;
        const size_t r = static_cast<size_t>(y - first + 1);
        if (starts[r].load() != 1) ++unstarted;
        if (done[r].load() != c0 || c1 <= c0) ++outOfOrder;
        if (done[r - 1].load() < std::min(c1 + shape.reach, shape.colEnd)) ++early;
        // A little work that differs from chunk to chunk, so that threads overtake each other.
        for (volatile int spin = 0; spin < ((y * 131 + c0 * 7) % 23) * 50;) spin = spin + 1;
        if (r + 1 < done.size() - 1 && done[r + 1].load() > std::max(shape.colBegin, c0 - shape.reach)) ++late;
        done[r].store(c1);
        busy[static_cast<size_t>(worker)].store(false);
      });
  int unfinished = 0;
  for (size_t r = 1; r + 1 < done.size(); ++r) unfinished += done[r].load() != shape.colEnd || starts[r].load() != 1;
  std::string out;
  auto note = [&](const char* what, int n) {
    if (n) out += std::string(what) + " " + std::to_string(n) + "; ";
  };
  note("chunks before the row above was far enough", early);
  note("chunks after the row below had begun under them", late);
  note("chunks out of order", outOfOrder);
  note("chunks without a single start", unstarted);
  note("worker slots shared", shared);
  note("worker numbers out of range", badWorker);
  note("rows not worked exactly once through", unfinished);
  return out;
}

TEST(Wave, ChunksKeepTheOrderOfRowsWorkedOneAfterTheOther) {
  const Shape shapes[] = {
      {300, 1, 1999, 1},    // the 3 × 3 routines: many strips and blocks
      {211, 2, 1203, 2},    // the 5 × 5 blur; a last strip shorter than the rest
      {150, 1, 4001, 34},   // a far reach: strips of a few rows
      {300, 1, 1601, 201},  // a reach wider than a block (of 100): strips of one row
      {2011, 1, 132, 1},    // tall and narrow: blocks of the least width
      {40, 1, 30, 1},       // too little work to share
  };
  for (const Shape& shape : shapes) {
    for (int threads : {1, 3, 8}) {
      EXPECT_EQ(Violations(shape, threads), "")
          << shape.rows << " rows, columns " << shape.colBegin << "…" << shape.colEnd << ", reach " << shape.reach
          << ", " << threads << " threads";
    }
  }
  SetWorkerCount(0);
}

TEST(Wave, TeamIsTheSetCountWhenThereIsWorkForIt) {
  SetWorkerCount(5);
  EXPECT_EQ(Wave(1, 3000, 1, 4001, 1).workers(), 5);
  // One strip, or too few pixels, is worked by the caller alone.
  EXPECT_EQ(Wave(1, 20, 1, 4001, 1).workers(), 1);
  EXPECT_EQ(Wave(1, 100, 1, 100, 1).workers(), 1);
  SetWorkerCount(0);
}

}  // namespace
}  // namespace tw::effects

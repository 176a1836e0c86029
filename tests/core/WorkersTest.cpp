// The worker pool and the generator's jump ahead.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Workers.h"

namespace {

TEST(Workers, CountComesFromTheEnvironmentWhenItIsAWholeNumberInRange) {
  const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  struct Case { const char* value; int expected; } cases[] = {
      {"3", 3}, {"1", 1}, {"256", 256}, {"0", int(hw)}, {"257", int(hw)}, {"-2", int(hw)}, {"4x", int(hw)}, {"", int(hw)},
  };
  for (const Case& c : cases) {
    setenv("ORNAVEL_THREADS", c.value, 1);
    tw::SetWorkerCount(0);
    EXPECT_EQ(tw::WorkerCount(), c.expected) << '"' << c.value << '"';
  }
  unsetenv("ORNAVEL_THREADS");
  tw::SetWorkerCount(0);
  EXPECT_EQ(tw::WorkerCount(), int(std::min(hw, 256u)));
}

TEST(Workers, EveryPartRunsOnceAndLaterPartsMayWaitForEarlierOnes) {
  for (int threads : {1, 2, 7}) {
    tw::SetWorkerCount(threads);
    constexpr int kParts = 40;
    std::vector<std::atomic<int>> runs(kParts);
    std::atomic<int> progress{0};
    tw::RunParts(kParts, [&](int i) {
      // Part i waits for part i - 1: started in order, so this never blocks for good.
      while (progress.load() < i) std::this_thread::yield();
      runs[size_t(i)].fetch_add(1);
      // A job started inside a job runs on its caller.
      int inner = 0;
      tw::RunParts(3, [&](int) { ++inner; });
      EXPECT_EQ(inner, 3);
      progress.store(i + 1);
    });
    for (int i = 0; i < kParts; ++i) EXPECT_EQ(runs[size_t(i)].load(), 1) << threads << " threads, part " << i;
    // Ranges cover the count once, in order.
    std::vector<std::atomic<int>> hits(1000);
    tw::ForRanges(1000, 10, [&](int64_t b, int64_t e) {
      for (int64_t k = b; k < e; ++k) hits[size_t(k)].fetch_add(1);
    });
    for (auto& h : hits) EXPECT_EQ(h.load(), 1);
  }
  tw::SetWorkerCount(0);
}

// Every job the caller starts is shared out, not only the first: each part of a job waits
// until all of its parts have begun, which only as many threads as parts can bring about.
TEST(Workers, EveryJobFromTheCallerRunsOnAsManyThreadsAsItHasParts) {
  constexpr int kThreads = 3;
  tw::SetWorkerCount(kThreads);
  for (int job = 0; job < 4; ++job) {
    std::mutex mutex;
    std::condition_variable arrived;
    int begun = 0;
    bool metInTime = true;
    std::set<std::thread::id> threads;
    tw::RunParts(kThreads, [&](int) {
      std::unique_lock lock(mutex);
      threads.insert(std::this_thread::get_id());
      ++begun;
      arrived.notify_all();
      if (!arrived.wait_for(lock, std::chrono::seconds(10), [&] { return begun == kThreads || !metInTime; }))
        metInTime = false;
    });
    ASSERT_TRUE(metInTime) << "job " << job << ": its parts did not run at the same time";
    EXPECT_EQ(threads.size(), size_t(kThreads)) << "job " << job;
  }
  // A count the caller sets is the team such jobs get, whatever else the machine runs.
  EXPECT_EQ(tw::FreeWorkerCount(), kThreads);
  tw::SetWorkerCount(0);
  EXPECT_GE(tw::FreeWorkerCount(), 1);
  EXPECT_LE(tw::FreeWorkerCount(), tw::WorkerCount());
}

TEST(RandomJump, AheadAndSkipDrawWhatDrawingInOrderWould) {
  for (uint64_t n : {0ull, 1ull, 2ull, 3ull, 1000ull, 12345ull, (1ull << 24) + 17}) {
    tw::VbRandom inOrder(0x2468AC);
    for (uint64_t i = 0; i < n; ++i) inOrder.Next();
    const tw::VbRandom start(0x2468AC);
    auto ahead = start.Ahead(n);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(start.state(), 0x2468ACu);  // the original stays where it was
    tw::VbRandom skipped(0x2468AC);
    skipped.Skip(n);
    for (int k = 0; k < 5; ++k) {
      const float expected = inOrder.Next();
      EXPECT_EQ(ahead->Next(), expected) << n;
      EXPECT_EQ(skipped.Next(), expected) << n;
    }
  }
  // Scripted draws jump by their count.
  tw::ScriptedRandom scripted({0.1f, 0.2f, 0.3f});
  auto ahead = scripted.Ahead(4);
  EXPECT_EQ(ahead->Next(), 0.2f);
  scripted.Skip(2);
  EXPECT_EQ(scripted.draws(), 2u);
  EXPECT_EQ(scripted.Next(), 0.3f);
}

}  // namespace

#include "platform/core/Workers.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {
namespace {

// The count ORNAVEL_THREADS sets, or 0.
int ChosenCount() {
  if (const char* env = std::getenv("ORNAVEL_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(env, &end, 10);
    if (end != env && *end == '\0' && n >= 1 && n <= 256) return static_cast<int>(n);
  }
  return 0;
}

int MachineCount() {
  if (const int chosen = ChosenCount()) return chosen;
  const unsigned hw = std::thread::hardware_concurrency();
  return hw == 0 ? 1 : static_cast<int>(std::min(hw, 256u));
}

// Threads the system could run at this moment, this one included: the first number of the
// fourth field of /proc/loadavg ("0.52 0.61 0.70 3/412 9876"); -1 when it cannot be read.
int RunnableNow() {
  const int fd = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char text[128];
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return -1;
  text[got] = '\0';
  const char* p = text;
  for (int field = 0; field < 3; ++field) {
    p = std::strchr(p, ' ');
    if (p == nullptr) return -1;
    ++p;
  }
  char* end = nullptr;
  const long n = std::strtol(p, &end, 10);
  return end != p && *end == '/' && n >= 1 ? static_cast<int>(std::min(n, 1L << 20)) : -1;
}

thread_local bool t_inJob = false;

// Workers sleep until a job is posted, then take parts until none is left.
class Pool {
 public:
  ~Pool() { Resize(0); }

  int count() {
    std::lock_guard lock(jobMutex_);
    if (count_ == 0) Choose(0);
    return count_;
  }

  bool chosen() {
    std::lock_guard lock(jobMutex_);
    if (count_ == 0) Choose(0);
    return chosen_;
  }

  void setCount(int n) {
    std::lock_guard lock(jobMutex_);
    Choose(n);
  }

  // Workers not yet back asleep after a job (still on a processor or about to leave it).
  int awake() const { return awake_.load(std::memory_order_relaxed); }

  void Run(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) return;
    if (parts == 1 || t_inJob) {
      for (int i = 0; i < parts; ++i) part(i);
      return;
    }
    std::unique_lock jobLock(jobMutex_);
    if (count_ == 0) Choose(0);
    const int helpers = std::min(count_, parts) - 1;
    if (helpers <= 0) {
      jobLock.unlock();
      t_inJob = true;
      for (int i = 0; i < parts; ++i) part(i);
      t_inJob = false;
      return;
    }
    if (static_cast<int>(threads_.size()) < helpers) Resize(helpers);
    {
      std::lock_guard lock(mutex_);
      part_ = &part;
      parts_ = parts;
      next_.store(0);
      active_ = helpers;
      helpersWanted_ = helpers;
      ++generation_;
    }
    wake_.notify_all();
    t_inJob = true;
    Work();
    t_inJob = false;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return active_ == 0; });
    part_ = nullptr;
  }

 private:
  // The count n, or the machine's for 0; holds jobMutex_.
  void Choose(int n) {
    chosen_ = n > 0 || ChosenCount() > 0;
    count_ = n > 0 ? n : MachineCount();
  }

  void Work() {
    for (;;) {
      const int i = next_.fetch_add(1);
      if (i >= parts_) return;
      (*part_)(i);
    }
  }

  void Loop(int index) {
    t_inJob = true;
    uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        awake_.fetch_sub(1, std::memory_order_relaxed);
        wake_.wait(lock, [&] { return stop_ || (generation_ != seen && index < helpersWanted_); });
        awake_.fetch_add(1, std::memory_order_relaxed);
        if (stop_) return;
        seen = generation_;
      }
      Work();
      std::lock_guard lock(mutex_);
      if (--active_ == 0) done_.notify_one();
    }
  }

  void Resize(int n) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    awake_.fetch_sub(static_cast<int>(threads_.size()), std::memory_order_relaxed);
    threads_.clear();
    stop_ = false;
    awake_.fetch_add(n, std::memory_order_relaxed);
    for (int i = 0; i < n; ++i) threads_.emplace_back([this, i] { Loop(i); });
  }

  std::mutex jobMutex_;  // one job at a time
  int count_ = 0;
  bool chosen_ = false;  // the count was set rather than taken from the machine
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  bool stop_ = false;
  uint64_t generation_ = 0;
  int helpersWanted_ = 0;
  int active_ = 0;
  const std::function<void(int)>* part_ = nullptr;
  int parts_ = 0;
  std::atomic<int> next_{0};
  std::atomic<int> awake_{0};
};

Pool& ThePool() {
  // Never destroyed: a worker must not be joined while static objects go away.
  static Pool* pool = new Pool;
  return *pool;
}

}  // namespace

int WorkerCount() { return ThePool().count(); }
void SetWorkerCount(int count) { ThePool().setCount(count); }

int FreeWorkerCount() {
  Pool& pool = ThePool();
  const int count = pool.count();
  if (pool.chosen() || count == 1) return count;
  const int runnable = RunnableNow();
  if (runnable < 0) return count;
  // This thread is among the runnable ones, and so may be workers that have just finished
  // a job and are on their way back to sleep.
  const int others = runnable - 1 - pool.awake();
  return std::clamp(count - std::max(0, others), 1, count);
}

void RunParts(int parts, const std::function<void(int)>& part) { ThePool().Run(parts, part); }

int RangeCount(int64_t count, int64_t grain) {
  if (count <= 0) return 0;
  const int64_t byGrain = std::max<int64_t>(1, count / std::max<int64_t>(1, grain));
  return static_cast<int>(std::min<int64_t>(byGrain, WorkerCount()));
}

int64_t RangeBegin(int64_t count, int ranges, int i) { return count * i / ranges; }

void ForRanges(int64_t count, int64_t grain, const std::function<void(int64_t, int64_t)>& range) {
  const int n = RangeCount(count, grain);
  RunParts(n, [&](int i) { range(RangeBegin(count, n, i), RangeBegin(count, n, i + 1)); });
}

}  // namespace tw

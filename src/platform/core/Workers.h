#pragma once
// A small pool of worker threads for the pixel routines. The calling thread takes part in
// every job, so a count of 1 runs everything on the caller, in order.
//
// The count is the machine's hardware threads, or ORNAVEL_THREADS when that holds a whole
// number from 1 to 256. A job started from inside a job runs on its caller alone.
#include <cstdint>
#include <functional>

namespace tw {

// Threads a job is spread over, the caller included.
int WorkerCount();
// Replaces the count (tests compare one thread with many); 0 goes back to the machine's.
void SetWorkerCount(int count);

// Threads worth spreading a job over now, for jobs whose parts wait for one another and so
// stall whenever one thread loses its processor: WorkerCount() when that count was set
// (ORNAVEL_THREADS or SetWorkerCount); otherwise the machine's count less the processors
// other work keeps busy at this moment, at least 1.
int FreeWorkerCount();

// Runs part(i) for i = 0 … parts − 1 on up to WorkerCount() threads and returns when all have
// finished. Parts are started in increasing order of i, so a part may wait for the progress
// of a part with a lower number: that part has always been started.
void RunParts(int parts, const std::function<void(int)>& part);

// Splits [0, count) into consecutive ranges of at least `grain` items (one per thread at
// most) and runs range(begin, end) on each, concurrently.
void ForRanges(int64_t count, int64_t grain, const std::function<void(int64_t, int64_t)>& range);

// The ranges ForRanges would make: how many, and where range i begins.
int RangeCount(int64_t count, int64_t grain);
int64_t RangeBegin(int64_t count, int ranges, int i);

}  // namespace tw

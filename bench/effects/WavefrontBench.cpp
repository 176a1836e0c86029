// The routines worked as a row wavefront, alone: in place on a buffer read once, so that
// neither the read nor the write-back nor fresh memory weighs in. Each runs with the
// program's own choice of threads (threads:0) and on one thread (threads:1), side by side.
#include "BenchLayer.h"
#include "effects/Blur.h"
#include "effects/Dither.h"
#include "effects/Edges.h"
#include "effects/PixelState.h"
#include "platform/core/Random.h"
#include "platform/core/Workers.h"

namespace {

using tw::effects::PixelState;

template <typename F>
void RunInPlace(benchmark::State& state, F&& routine) {
  tw::SetWorkerCount(static_cast<int>(state.range(0)));
  PixelState st;
  st.buffer.Load(twbench::BenchLayer());
  tw::VbRandom random;
  for (auto _ : state) {
    routine(st, random);
    benchmark::ClobberMemory();
  }
  tw::SetWorkerCount(0);
}

void BM_Wave_Blur(benchmark::State& s) { RunInPlace(s, [](PixelState& st, tw::VbRandom&) { tw::effects::Blur(st.buffer); }); }
void BM_Wave_BlurMore(benchmark::State& s) {
  RunInPlace(s, [](PixelState& st, tw::VbRandom&) { tw::effects::BlurMore(st.buffer); });
}
void BM_Wave_Sharpen(benchmark::State& s) {
  RunInPlace(s, [](PixelState& st, tw::VbRandom&) { tw::effects::EnhanceEdges(st.buffer, 0); });
}
void BM_Wave_Diffuse16(benchmark::State& s) {
  RunInPlace(s, [](PixelState& st, tw::VbRandom& r) { tw::effects::Diffuse(st.buffer, 16, r); });
}
void BM_Wave_DitherFS(benchmark::State& s) {
  RunInPlace(s, [](PixelState& st, tw::VbRandom&) { tw::effects::DitherFS(st, 10); });
}

BENCHMARK(BM_Wave_Blur)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Wave_BlurMore)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Wave_Sharpen)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Wave_Diffuse16)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Wave_DitherFS)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

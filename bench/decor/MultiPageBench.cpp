// Preview of every page of the multi-page dialog with its start settings, on the main layer
// (870 x 581) and on a 4000 x 3000 layer: restore, compose, blend or apply, refresh.
#include "DecorBench.h"
#include "app/SharedState.h"
#include "decor/CDC5.h"

namespace {

void BM_MultiPagePreview(benchmark::State& state) {
  const int page = int(state.range(0));
  twbench::LayerForBench(int(state.range(1)));
  tw::app::Shared().DecorMode = int16_t(page);
  tw::decor::CDC5& d = tw::decor::Cdc5();
  twbench::ShowForBench(d);
  for (auto _ : state) d.Command3_Click();
  d.Command2_Click();
}
BENCHMARK(BM_MultiPagePreview)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {0, 1}})
    ->ArgNames({"page", "large"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

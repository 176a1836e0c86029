// Noise and fog on the 4000 x 3000 bench layer, drawing from VbRandom, the built-in generator.
#include "BenchLayer.h"
#include "effects/Noise.h"
#include "platform/core/Random.h"

namespace {

using tw::effects::PixelBuffer;

void BM_AddNoise(benchmark::State& state) {
  tw::VbRandom random;
  twbench::RunEffect(state, [&](PixelBuffer& b) { tw::effects::AddNoise(b, random, 100); });
}
void BM_AddFog(benchmark::State& state) {
  tw::VbRandom random;
  twbench::RunEffect(state, [&](PixelBuffer& b) { tw::effects::AddFog(b, random, 120); });
}

BENCHMARK(BM_AddNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddFog)->Unit(benchmark::kMillisecond);

}  // namespace

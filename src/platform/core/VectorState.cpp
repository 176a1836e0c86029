/*
 * Issues vzeroupper only when the processor supports AVX, a check made once per run; on other
 * architectures nothing is done.
 */
#include "platform/core/VectorState.h"

namespace tw::core {

#if defined(__x86_64__) || defined(__i386__)
namespace {
__attribute__((target("avx"))) void ZeroUpper() { __builtin_ia32_vzeroupper(); }
}  // namespace

void CleanVectorState() {
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) ZeroUpper();
}
#else
void CleanVectorState() {}
#endif

}  // namespace tw::core

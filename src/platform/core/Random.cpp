#include "platform/core/Random.h"

namespace tw {
namespace {
// One step of the generator: state' = (kMultiplier * state + kIncrement) mod 2^24.
constexpr uint32_t kMultiplier = 0x43FD43FDu, kIncrement = 0xC39EC3u;
}  // namespace

float VbRandom::Next() {
  state_ = (state_ * kMultiplier + kIncrement) & 0xFFFFFFu;
  return static_cast<float>(state_) / 16777216.0f;
}

// n steps of state' = (a * state + c) mod 2^24 at once: the step applied to itself by
// repeated squaring.
void VbRandom::Skip(uint64_t count) {
  uint32_t mul = 1, add = 0;                       // the jump so far
  uint32_t stepMul = kMultiplier, stepAdd = kIncrement;  // the step for the current bit
  for (; count; count >>= 1) {
    if (count & 1) {
      mul = mul * stepMul;
      add = add * stepMul + stepAdd;
    }
    stepAdd = stepAdd * stepMul + stepAdd;
    stepMul = stepMul * stepMul;
  }
  state_ = (state_ * mul + add) & 0xFFFFFFu;
}

std::unique_ptr<RandomSource> VbRandom::Ahead(uint64_t skip) const {
  auto ahead = std::make_unique<VbRandom>(state_);
  ahead->Skip(skip);
  return ahead;
}

void VbRandom::Seed(uint32_t seed) {
  // Randomize mixes the seed's bytes into the middle of the state.
  const uint32_t mixed = ((seed & 0xFFFFu) ^ (seed >> 16)) << 8;
  state_ = (state_ & 0x0000FFu) | (mixed & 0xFFFF00u);
}

float ScriptedRandom::Next() {
  const float r = draws_.empty() ? 0.0f : draws_[count_ % draws_.size()];
  ++count_;
  return r;
}

std::unique_ptr<RandomSource> ScriptedRandom::Ahead(uint64_t skip) const {
  auto ahead = std::make_unique<ScriptedRandom>(draws_);
  ahead->count_ = count_ + skip;
  return ahead;
}

namespace {
RandomSource* g_override = nullptr;
}

RandomSource& ProgramRandom() {
  static VbRandom builtin;
  return g_override ? *g_override : builtin;
}

void SetProgramRandom(RandomSource* source) { g_override = source; }

}  // namespace tw

#pragma once
// The program-wide pseudo-random source: each draw is a 32-bit float r, 0 <= r < 1.
// Routines take a RandomSource& so that tests can inject the draws.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tw {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Next() = 0;
  // Re-seed from a value (the pattern cell seeds from the clock).
  virtual void Seed(uint32_t seed) = 0;
  // A generator of its own that draws exactly what this one would draw after `skip` more
  // draws, so that a worker can take one strip of a long run of draws; nullptr when this
  // source cannot jump (its draws are then taken in order from it alone).
  virtual std::unique_ptr<RandomSource> Ahead(uint64_t skip) const { return nullptr; }
  // Moves on as `count` draws would.
  virtual void Skip(uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) Next();
  }
};

// The built-in linear congruential generator (24-bit state): each draw steps
// state' = (0x43FD43FD * state + 0xC39EC3) mod 2^24 and gives state' / 2^24.
class VbRandom final : public RandomSource {
 public:
  explicit VbRandom(uint32_t state = 0x50000) : state_(state & 0xFFFFFF) {}
  float Next() override;
  void Seed(uint32_t seed) override;
  std::unique_ptr<RandomSource> Ahead(uint64_t skip) const override;
  void Skip(uint64_t count) override;
  uint32_t state() const { return state_; }

 private:
  uint32_t state_;
};

// Scripted draws for tests: returns the listed values in order (cycling), and counts.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> draws = {0.5f}) : draws_(std::move(draws)) {}
  float Next() override;
  void Seed(uint32_t) override { ++seeds_; }
  std::unique_ptr<RandomSource> Ahead(uint64_t skip) const override;
  void Skip(uint64_t count) override { count_ += count; }
  std::size_t draws() const { return count_; }
  std::size_t seeds() const { return seeds_; }

 private:
  std::vector<float> draws_;
  std::size_t count_ = 0;
  std::size_t seeds_ = 0;
};

// The generator the whole program draws from; tests may swap it.
RandomSource& ProgramRandom();
void SetProgramRandom(RandomSource* source);  // nullptr restores the built-in one

}  // namespace tw

// The pixel routines spread over worker threads give the bytes of one thread working in
// order, and draw the same numbers: every effect code and the decoration routines, on random
// pictures whose working copy differs from the source copy (as after an earlier routine),
// run with one thread and with several.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PixelGrid.h"
#include "effects/Blinds.h"
#include "effects/Blur.h"
#include "effects/Brightness.h"
#include "effects/Dispatcher.h"
#include "effects/EffectTable.h"
#include "effects/Edges.h"
#include "effects/Warps.h"
#include "platform/core/Random.h"
#include "platform/core/Workers.h"

namespace tw::effects {
namespace {

// Restores the machine's thread count when a test ends.
class ThreadsTest : public ::testing::Test {
 protected:
  void TearDown() override { SetWorkerCount(0); }
};

// A random picture whose working copy holds other random bytes than its source copy.
PixelState Scrambled(int w, int h, uint32_t seed) {
  PixelState state;
  state.buffer = twtest::Noise(w, h, seed);
  std::mt19937 gen(seed ^ 0x5A5A5A5Au);
  uint8_t* p = state.buffer.data();
  for (size_t i = 0; i < state.buffer.byteCount(); ++i) p[i] = static_cast<uint8_t>(gen());
  return state;
}

struct Outcome {
  std::vector<uint8_t> bytes;
  uint32_t randomState;
  LevelTableArray levels;
};

Outcome RunWith(int threads, const PixelState& start, const std::function<void(PixelState&, RandomSource&)>& routine) {
  SetWorkerCount(threads);
  PixelState state = start;
  VbRandom random(0x123456);
  routine(state, random);
  return {twtest::Bytes(state.buffer), random.state(), state.LevelTable};
}

struct Routine {
  std::string name;
  std::function<void(PixelState&, RandomSource&)> run;
};

std::vector<Routine> AllRoutines() {
  std::vector<Routine> all;
  for (const EffectEntry& e : EffectTable())
    all.push_back({std::to_string(e.code) + " " + e.routine + "(" + e.arguments + ")", e.run});
  for (int16_t percent : {10, -50})
    all.push_back({"Brightness " + std::to_string(percent), [percent](PixelState& s, RandomSource&) { Brightness(s, percent); }});
  all.push_back({"Contour", [](PixelState& s, RandomSource&) { Contour(s.buffer, 0x102030); }});
  all.push_back({"EnhanceEdges 5", [](PixelState& s, RandomSource&) { EnhanceEdges(s.buffer, 5); }});
  all.push_back({"Diffuse 3", [](PixelState& s, RandomSource& r) { Diffuse(s.buffer, 3, r); }});
  for (int16_t mode : {0, 1, 2}) {
    all.push_back({"WaveX " + std::to_string(mode), [mode](PixelState& s, RandomSource&) {
                     float f = 37.0f;
                     WaveX(s.buffer, 9, f, mode);
                   }});
    all.push_back({"WaveY " + std::to_string(mode), [mode](PixelState& s, RandomSource&) {
                     float f = 23.0f;
                     WaveY(s.buffer, 7, f, mode);
                   }});
  }
  for (int16_t direction : {0, 1}) {
    all.push_back({"Blinds " + std::to_string(direction), [direction](PixelState& s, RandomSource&) { Blinds(s.buffer, 9, 1, direction); }});
    all.push_back({"Blinds2 " + std::to_string(direction), [direction](PixelState& s, RandomSource&) { Blinds2(s.buffer, 7, direction); }});
  }
  for (int16_t block : {1, 5, 16}) {
    all.push_back({"Mosaic " + std::to_string(block), [block](PixelState& s, RandomSource&) { Mosaic(s.buffer, block); }});
    all.push_back({"MosaicFeather " + std::to_string(block), [block](PixelState& s, RandomSource& r) { MosaicFeather(s.buffer, block, r); }});
  }
  return all;
}

TEST_F(ThreadsTest, EveryRoutineGivesTheBytesAndDrawsOfOneThread) {
  // Sizes that make many bands and chunks, odd sizes that end bands and blocks unevenly, and a
  // picture too small to split.
  struct Size { int w, h; } sizes[] = {{1203, 419}, {131, 2011}, {37, 29}};
  std::vector<PixelState> pictures;
  for (const Size& size : sizes) pictures.push_back(Scrambled(size.w, size.h, static_cast<uint32_t>(size.w * 31 + size.h)));
  for (const Routine& r : AllRoutines()) {
    for (const PixelState& picture : pictures) {
      SCOPED_TRACE(r.name + " on " + std::to_string(picture.buffer.W()) + " x " + std::to_string(picture.buffer.H()));
      const Outcome one = RunWith(1, picture, r.run);
      for (int threads : {3, 8}) {
        const Outcome many = RunWith(threads, picture, r.run);
        ASSERT_TRUE(one.bytes == many.bytes) << threads << " threads";
        EXPECT_EQ(one.randomState, many.randomState) << threads << " threads";
        EXPECT_EQ(one.levels, many.levels) << threads << " threads";
      }
    }
  }
}

// A generator that cannot jump is drawn from in order, on the calling thread alone.
TEST_F(ThreadsTest, GeneratorThatCannotJumpIsDrawnInOrder) {
  class Plain final : public RandomSource {
   public:
    float Next() override {
      EXPECT_EQ(std::this_thread::get_id(), owner_);
      return inner_.Next();
    }
    void Seed(uint32_t) override {}
    uint32_t state() const { return inner_.state(); }

   private:
    VbRandom inner_{0x654321};
    std::thread::id owner_ = std::this_thread::get_id();
  };
  for (int16_t code : {0, 44, 52}) {
    SetWorkerCount(1);
    PixelState a = Scrambled(800, 300, 7);
    VbRandom reference(0x654321);
    RunEffectCode(code, a, reference);
    SetWorkerCount(8);
    PixelState b = Scrambled(800, 300, 7);
    Plain plain;
    RunEffectCode(code, b, plain);
    EXPECT_TRUE(twtest::Bytes(a.buffer) == twtest::Bytes(b.buffer)) << code;
    EXPECT_EQ(reference.state(), plain.state()) << code;
  }
}

}  // namespace
}  // namespace tw::effects

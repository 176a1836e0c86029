/*
 * Builds spirograph figures from a table of 40 button presets, each naming a generator, three
 * counter terms for R, r and d, a point count N, and a step and limit for the press counter.
 * PressPreset takes the counter a button holds, adds the preset's step, and evaluates the terms at
 * the new n to get the four parameters and the counter to keep. SpiroDots takes a generator with
 * R, r, d and N and plots the figure as one dot for each i from 2 to N. It calls
 * core::CleanVectorState once before any dot is made.
 */
#include "patterns/Spirograph.h"

#include <cmath>

#include "platform/core/VectorState.h"

namespace tw::patterns {

namespace {
using G = SpiroGenerator;
// A term that grows with the counter: n(1, 2) at n = 5 evaluates to 1 × 5 + 2 = 7.
constexpr CounterTerm n(int16_t times, int16_t plus = 0) { return {times, plus}; }
// A term that ignores the counter, since times is 0: k(40) is 40 at every n.
constexpr CounterTerm k(int16_t value) { return {0, value}; }
}  // namespace

// Each row's R, r and d are evaluated at the press's n. For "Command182" (step 1) pressed with
// counter 4: n = 5, R = 50, r = 5, d = 7, N = 2880.
const std::array<SpiroPreset, 40> kSpiroPresets = {{
    // button, caption, panel, row, column, generator, R, r, d, N, step, limit
    {"Command161", "菱形", 8, 1, 1, G::C, n(4), n(3), n(8), 2880, 1, 40},
    {"Command173", "米字线", 8, 1, 2, G::C, n(8), n(3), n(4), 2880, 1, 40},
    {"Command174", "米字花", 8, 1, 3, G::C, n(8), n(3), n(5), 2880, 1, 40},
    {"Command175", "菱外圆", 8, 1, 4, G::C, n(4), n(1), n(2), 2880, 2, 20},
    {"Command176", "同心圆", 8, 1, 5, G::C, n(4), n(3), k(1), 5680, 4, 110},
    {"Command182", "十角线", 8, 2, 1, G::C, n(10), n(1), n(1, 2), 2880, 1, 30},
    {"Command183", "八角线1", 8, 2, 2, G::C, n(8), n(1), n(1, 2), 2880, 1, 30},
    {"Command184", "四环线1", 8, 2, 3, G::C, n(8), n(6), n(1, 2), 2880, 2, 30},
    {"Command180", "花蕊", 8, 2, 4, G::C, k(40), k(6), n(1, 6), 2880, 2, 60},
    {"Command172", "点纹", 8, 2, 5, G::C, n(8), n(1), n(6), 2880, 1, 46},
    {"Command162", "点纹圆1", 8, 3, 1, G::C, k(60), k(2), n(1, 60), 1440, 2, 36},
    {"Command163", "多边1", 8, 3, 2, G::C, n(8), n(3), n(3), 2880, 2, 40},
    {"Command164", "八角线2", 8, 3, 3, G::C, n(8), n(1), n(1, 5), 1440, 2, 26},
    {"Command165", "点纹圆2", 8, 3, 4, G::C, n(8), k(1), n(1, 1), 1440, 2, 20},
    {"Command45", "螺纹圆1", 8, 3, 5, G::C, n(12), k(2), n(1, 2), 2880, 2, 36},
    {"Command167", "环绕线", 8, 4, 1, G::C, n(8), n(1), n(1, 10), 2880, 1, 20},
    {"Command168", "螺纹圆2", 8, 4, 2, G::C, n(8), k(3), n(1, 3), 2880, 2, 20},
    {"Command169", "多边2", 8, 4, 3, G::C, n(8), n(3), n(1, 40), 2880, 1, 20},
    {"Command170", "多边3", 8, 4, 4, G::C, n(8), n(3), n(1, 40), 2880, 6, 36},
    {"Command4", "点纹圆3", 8, 4, 5, G::D, k(80), k(8), n(4), 1440, 1, 30},
    {"Command114", "12曲边", 6, 1, 1, G::C, n(12), n(1), n(1), 2880, 1, 10},
    {"Command116", "多边4", 6, 1, 2, G::C, n(8), n(3), n(1), 12880, 1, 40},
    {"Command109", "4曲边1", 6, 1, 3, G::C, n(4), n(3), n(2), 2880, 2, 70},
    {"Command112", "4曲边2", 6, 1, 4, G::C, n(8), n(2), n(2), 2880, 2, 60},
    {"Command78", "相交圆1", 6, 1, 5, G::C, k(80), k(20), n(2), 3600, 3, 60},
    {"Command113", "四环线2", 6, 2, 1, G::C, n(8), n(6), n(1, 1), 2880, 2, 80},
    {"Command75", "椭圆", 6, 2, 2, G::C, n(12), n(6), n(1, 1), 2880, 2, 60},
    {"Command91", "相交圆2", 6, 2, 3, G::C, k(80), k(20), n(1, 4), 1440, 2, 60},
    {"Command89", "六角线", 6, 2, 4, G::C, k(60), k(10), n(1, 2), 1440, 2, 80},
    {"Command76", "螺纹圆3", 6, 2, 5, G::C, n(8), k(3), n(1, 2), 12880, 3, 30},
    {"Command5", "6角曲线", 6, 3, 1, G::D, k(60), k(50), n(2), 1440, 1, 53},
    {"Command111", "16曲边", 6, 3, 2, G::C, n(16), n(1), n(1), 2880, 1, 10},
    {"Command9", "圆环圆", 6, 3, 3, G::A, k(4), n(1, 2), k(3), 1440, 15, 120},
    {"Command66", "聚变圆", 6, 3, 4, G::A, k(120), n(1, 20), k(5), 2880, 5, 120},
    {"Command73", "点纹圆4", 6, 3, 5, G::C, k(80), k(15), n(6), 3600, 2, 60},
    {"Command80", "螺旋圆", 6, 4, 1, G::C, k(1), n(1, 100), n(1, 100), 8600, 20, 260},
    {"Command79", "点纹圆5", 6, 4, 2, G::C, k(100), k(10), n(1, 10), 2880, 5, 120},
    {"Command74", "聚变圆", 6, 4, 3, G::A, k(120), n(1, 2), k(2), 1440, 5, 120},
    {"Command81", "螺纹圆3", 6, 4, 4, G::C, n(1, 10), k(2), k(5), 1440, 15, 120},
    {"Command1", "点纹圆6", 6, 4, 5, G::D, k(80), k(6), n(4), 1440, 1, 30},
}};

// For "Command175" (step 2, limit 20) at counter 19: n = 21 is past 20, so restart is set and the
// counter becomes 1. The parameters still come from n = 21: R = 84, r = 21, d = 42.
PresetPress PressPreset(const SpiroPreset& p, int16_t counter) {
  PresetPress press;
  press.n = int16_t(counter + p.step);
  press.params = {p.R.of(press.n), p.r.of(press.n), p.d.of(press.n), p.N};
  // Strictly past the limit: n equal to the limit neither restarts nor resets the counter.
  press.restart = press.n > p.limit;
  // The kept counter is n itself unless the series starts again at 1.
  press.counterAfter = press.restart ? int16_t(1) : press.n;
  return press;
}

std::vector<QPointF> SpiroDots(SpiroGenerator g, int32_t R, int32_t r, int32_t d, int32_t N) {
  // The step angles as the generators hold them, in single precision.
  const float s = g == G::A ? 0.15707964f : g == G::C ? 0.008726646f : 0.034906585f;
  std::vector<QPointF> dots;
  // With N of 0 or 1 the range i = 2 … N is empty, so no dots are made.
  if (N < 2) return dots;
  // One dot for each i from 2 through N, which is N − 1 dots.
  dots.reserve(std::size_t(N - 1));
  core::CleanVectorState();
  const double ratio = double(R) / double(r);
  const double arm = double(R) - double(r);
  // Each angle is stored as float before use, so every dot carries single-precision rounding of t,
  // u and e.
  for (int32_t i = 2; i <= N; ++i) {
    const float t = float(double(i) * double(s));
    const float u = float(ratio * double(t));
    // e is the pen's angle relative to the rolling circle's centre, the difference of two float
    // angles.
    const float e = u - t;
    double penX, penY;
    // Generator A swaps sin and cos in the pen term; C and D share it and differ only in the step
    // angle s.
    if (g == G::A) {
      penX = double(d) * std::sin(double(e));
      penY = -(double(d) * std::cos(double(e)));
    } else {
      penX = double(d) * std::cos(double(e));
      penY = -(double(d) * std::sin(double(e)));
    }
    // The 72-pixel offset is added in double, then the sum is rounded to float once.
    const float x = float(arm * std::cos(double(t)) + penX + 72);
    const float y = float(arm * std::sin(double(t)) + penY + 72);
    dots.emplace_back(double(x), double(y));
  }
  return dots;
}

}  // namespace tw::patterns

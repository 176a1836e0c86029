#pragma once
// The spirograph presets: one table of the 40 buttons below the spirograph canvas, the counter
// step that every press makes, and the three generators that plot a figure as a row of dots.
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

namespace tw::patterns {

// The three generators differ in their step angle and in the pen term.
enum class SpiroGenerator {
  A,  // step 9°, pen (d sin e, −d cos e)
  C,  // step 0.5°, pen (d cos e, −d sin e)
  D,  // step 2°, pen (d cos e, −d sin e)
};

// A parameter of a preset as a function of the counter n: times × n + plus.
struct CounterTerm {
  int16_t times;
  int16_t plus;
  int16_t of(int16_t n) const { return int16_t(times * n + plus); }
};

struct SpiroPreset {
  const char* button;   // the button's name
  const char* caption;
  int panel;            // 8: Picture8, 6: Picture6
  int row, column;      // 1 … 4, 1 … 5 on the panel
  SpiroGenerator generator;
  CounterTerm R, r, d;  // fixed circle, rolling circle, pen distance
  int16_t N;            // index of the last point
  int16_t step;         // added to the counter at each press
  int16_t limit;        // passing it starts the series again
};

extern const std::array<SpiroPreset, 40> kSpiroPresets;

// The four parameters, in the order the parameter boxes take them.
struct SpiroParams {
  int16_t R, r, d, N;
  bool operator==(const SpiroParams&) const = default;
};

// What one press does with the counter: the counter after the step gives n and the
// parameters; past the limit the counter starts again at 1 and the canvas is cleared, the
// figure of n still being drawn.
struct PresetPress {
  int16_t n;
  SpiroParams params;
  bool restart;
  int16_t counterAfter;
};
PresetPress PressPreset(const SpiroPreset& preset, int16_t counter);

// The dots of a figure, i = 2 … N (none when N < 2), about the centre pixel (72, 72), each
// computed in single precision as the generators do.
std::vector<QPointF> SpiroDots(SpiroGenerator generator, int32_t R, int32_t r, int32_t d, int32_t N);

}  // namespace tw::patterns

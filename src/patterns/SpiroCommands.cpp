// The spirograph presets: a press moves the shared counter on, writes the four parameters into
// the parameter boxes, starts the series again past its limit, and runs its generator, which
// reads the boxes back, plots the figure in the canvas's pen colour and takes a new pen colour.
#include "patterns/Figures.h"
#include "patterns/Form2.h"
#include "patterns/PatternColours.h"
#include "patterns/Spirograph.h"

namespace tw::patterns {

void Form2::PresetClick(int row) {
  const SpiroPreset& preset = kSpiroPresets[std::size_t(row)];
  const PresetPress press = PressPreset(preset, ClickCount);
  ClickCount = press.n;
  const int16_t values[] = {press.params.R, press.params.r, press.params.d, press.params.N};
  for (int i = 0; i < 4; ++i) txtParam[i].setText(QString::number(values[i]));
  if (press.restart) {
    ClickCount = press.counterAfter;
    picOutput.Cls();
  }
  DrawSpiro(preset.generator);
}

void Form2::DrawSpiroA() { DrawSpiro(SpiroGenerator::A); }
void Form2::DrawSpiroC() { DrawSpiro(SpiroGenerator::C); }
void Form2::DrawSpiroD() { DrawSpiro(SpiroGenerator::D); }

void Form2::DrawSpiro(SpiroGenerator generator) {
  auto read = [this](int i) { return int32_t(txtParam[i].text().toInt()); };
  const int32_t N = read(3), d = read(2), r = read(1), R = read(0);
  const Figure dots{Figure::Kind::Dots, SpiroDots(generator, R, r, d, N), picOutput.foreColor()};
  DrawFigure(picOutput, dots);
  picOutput.setForeColor(SpiroPenColour(ProgramRandom().Next()));
}

}  // namespace tw::patterns

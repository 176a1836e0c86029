// "高级图案1" and "高级图案2": a star of a random point count and random colours on a cleared
// cell of a random background colour. After the first settings a step that fails is passed over.
#include <cmath>

#include "patterns/Figures.h"
#include "patterns/Form2.h"
#include "patterns/ListNumbers.h"
#include "patterns/Module2.h"
#include "patterns/PatternColours.h"

namespace tw::patterns {
namespace {

// The point count from one draw: r × 20 rounded half to even, 0 … 20.
int16_t StarCount(RandomSource& random) { return int16_t(std::nearbyint(double(random.Next()) * 20)); }

}  // namespace

// Both stars are drawn 2 pixels wide on the emptied cell.
void Form2::StartStarCell() {
  Picture1.setDrawWidth(2);
  ClearCell();
  Picture1.setAutoRedraw(true);
  Picture1.Cls();
}

// The cell's new background, then the star of a random count in a random colour in the square
// box at (corner, corner) of side `side` twips.
void Form2::DrawRandomStar(int32_t corner, int32_t side) {
  RandomSource& random = ProgramRandom();
  Picture1.setBackColor(RoundedColour(random, kStarFactors));
  const int16_t n = StarCount(random);
  const Colour colour = RoundedColour(random, kStarFactors);
  DrawStar(Picture1, corner, corner, side, side, n, colour);
}

void Form2::FinishStarCell() {
  Picture1.setDrawWidth(1);
  Label2.setCaption(QStringLiteral("设计高级图案"));
}

void Form2::Command70_Click(int index) {
  StartStarCell();
  if (const auto mode = ListNumber(Combo4)) Picture1.setDrawMode(*mode);
  DrawRandomStar(180, 1820);
  FinishStarCell();
}

void Form2::Command71_Click(int index) {
  StartStarCell();
  DrawRandomStar(640, 880);
  // Two black bands across the cell, 2 pixels wide.
  const double W = Picture1.width(), H = Picture1.height();
  const Figure bands{Figure::Kind::Lines, {{0, H / 4 - 3}, {W, H / 4 - 3}, {0, H / 1.35 + 3}, {W, H / 1.35 + 3}},
                     0x000000};
  DrawFigure(Picture1, bands);
  FinishStarCell();
}

}  // namespace tw::patterns

#pragma once
// The designs of the design cell: four fixed designs of lines and rings placed at fractions of
// the cell's outer size, and the two random grids that divide its drawing area.
#include <vector>

#include "patterns/Figures.h"
#include "platform/core/Random.h"

namespace tw::patterns {

enum class FixedDesign { ClassicGrid, ClassicTiles, Diamond, FourRings };

// The figures of a fixed design for a cell of outer size W × H (pixels), in drawing order.
std::vector<Figure> FixedDesignFigures(FixedDesign design, double W, double H);

// "高级墙砖1" has few rows (1 to 3) and more columns (3 to 5); "高级墙砖2" the other way round.
enum class GridKind { FewRows, FewColumns };

struct RandomGrid {
  Colour back = 0;  // the cell's new background colour
  Colour fore = 0;  // its new drawing colour, in which the lines are drawn
  int rows = 0;
  int columns = 0;
  std::vector<Figure> lines;
};

// Draws, in this order: the background colour, the drawing colour (truncated kind), the row
// count, the column count (2r + 1 or 2r + 3 rounded half to even). The column step is the whole
// part of SW / columns and the row step that of SH / rows; for i = 1 … rows + 10 a vertical line
// from (i·b, 0) to (i·b, H − 2) and then a horizontal one from (0, i·c) to (W − 2, i·c).
RandomGrid MakeRandomGrid(GridKind kind, RandomSource& random, double SW, double SH, double W, double H);

}  // namespace tw::patterns

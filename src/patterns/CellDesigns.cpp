#include "patterns/CellDesigns.h"

#include <array>
#include <cmath>

namespace tw::patterns {
namespace {

// A coordinate as a fraction of the cell's size: size / divisor + offset (divisor 0: offset).
struct At {
  double divisor;
  double offset;
  double of(double size) const { return (divisor != 0 ? size / divisor : 0.0) + offset; }
};
constexpr At Zero{0, 0};
constexpr At Whole{1, 0};

struct LineRow {
  At x1, y1, x2, y2;
  Colour colour;
};

constexpr Colour kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000;

// "经典格子": a cross through the middle.
constexpr std::array<LineRow, 2> kClassicGrid = {{
    {Zero, {2, -2.5}, Whole, {2, -2.5}, kBlack},
    {{2, -2.5}, Zero, {2, -2.5}, Whole, kBlack},
}};

// "钻石格子": the two diagonals.
constexpr std::array<LineRow, 2> kDiamond = {{
    {Zero, Zero, Whole, Whole, kRed},
    {Whole, {0, -5}, {0, -5}, Whole, kBlack},
}};

// "经典墙砖": outer, inner and middle squares, side by side.
constexpr At k8{8, 0}, k117{1.17, 0}, k27{2.7, 0}, k16{1.6, 0}, k4{4, 0}, k135{1.35, 0};
constexpr std::array<LineRow, 12> kClassicTiles = {{
    {k117, k8, k117, k117, kBlack},  // outer right
    {k8, k117, k117, k117, kBlack},  // outer bottom
    {k8, k8, k117, k8, kBlack},      // outer top
    {k8, k8, k8, k117, kBlack},      // outer left
    {k16, k27, k16, k16, kBlack},    // inner right
    {k27, k16, k16, k16, kBlack},    // inner bottom
    {k27, k27, k16, k27, kBlack},    // inner top
    {k27, k27, k27, k16, kBlack},    // inner left
    {k4, k4, k135, k4, kBlack},      // middle top
    {k4, k4, k4, k135, kBlack},      // middle left
    {k135, k4, k135, k135, kBlack},  // middle right
    {k4, k135, k135, k135, kBlack},  // middle bottom
}};

// "四圆连方": four rings of radius 30.
constexpr std::array<std::array<At, 2>, 4> kRingCentres = {{{k4, k4}, {k4, k135}, {k135, k135}, {k135, k4}}};
constexpr double kRingRadius = 30;

template <std::size_t N>
std::vector<Figure> LinesOf(const std::array<LineRow, N>& rows, double W, double H) {
  std::vector<Figure> out;
  for (const LineRow& l : rows)
    out.push_back(Figure::Line({l.x1.of(W), l.y1.of(H)}, {l.x2.of(W), l.y2.of(H)}, l.colour));
  return out;
}

int CountFrom(float r, double plus) { return int(std::nearbyint(2.0 * double(r) + plus)); }

}  // namespace

std::vector<Figure> FixedDesignFigures(FixedDesign design, double W, double H) {
  switch (design) {
    case FixedDesign::ClassicGrid: return LinesOf(kClassicGrid, W, H);
    case FixedDesign::Diamond: return LinesOf(kDiamond, W, H);
    case FixedDesign::ClassicTiles: return LinesOf(kClassicTiles, W, H);
    case FixedDesign::FourRings: {
      std::vector<Figure> out;
      for (const auto& c : kRingCentres) out.push_back(Figure::Ring({c[0].of(W), c[1].of(H)}, kRingRadius, kBlue));
      return out;
    }
  }
  return {};
}

RandomGrid MakeRandomGrid(GridKind kind, RandomSource& random, double SW, double SH, double W, double H) {
  RandomGrid g;
  g.back = TruncatedColour(random);
  g.fore = TruncatedColour(random);
  const float rowDraw = random.Next();
  const float columnDraw = random.Next();
  g.rows = CountFrom(rowDraw, kind == GridKind::FewRows ? 1 : 3);
  g.columns = CountFrom(columnDraw, kind == GridKind::FewRows ? 3 : 1);
  const double b = std::floor(SW / g.columns), c = std::floor(SH / g.rows);
  Figure lines{Figure::Kind::Lines, {}, g.fore};
  for (int i = 1; i <= g.rows + 10; ++i) {
    lines.points.push_back({i * b, 0});
    lines.points.push_back({i * b, H - 2});
    lines.points.push_back({0, i * c});
    lines.points.push_back({W - 2, i * c});
  }
  g.lines.push_back(std::move(lines));
  return g;
}

}  // namespace tw::patterns

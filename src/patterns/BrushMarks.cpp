#include "patterns/BrushMarks.h"

namespace tw::patterns {
namespace {

Figure RingOf(double x, double y, double times, RandomSource& random) {
  const double radius = double(random.Next()) * times;
  return Figure::Ring({x, y}, radius, RoundedColour(random));
}

}  // namespace

std::vector<Figure> RingMarks(double x, double y, RandomSource& random) {
  std::vector<Figure> out;
  for (double times : {20.0, 10.0, 6.0}) out.push_back(RingOf(x, y, times, random));
  return out;
}

Figure SprayRing(double sprayX, double sprayY, RandomSource& random) { return RingOf(sprayX, sprayY, 15, random); }

std::vector<Figure> CrossMarks(double x, double y, RandomSource& random) {
  Figure arc = RingOf(x, y, 20, random);
  arc.start = 6.28;  // the end stays at its default, a full turn
  std::vector<Figure> out{arc};
  out.push_back(Figure::Line({x, y - 16}, {x, y + 16}, RoundedColour(random)));
  out.push_back(Figure::Line({x - 16, y}, {x + 16, y}, RoundedColour(random)));
  return out;
}

std::vector<Figure> CrossingLines(double x, double y, double side, RandomSource& random) {
  std::vector<Figure> out;
  out.push_back(Figure::Line({0, y}, {side, y}, RoundedColour(random)));
  out.push_back(Figure::Line({x, 0}, {x, side}, RoundedColour(random)));
  return out;
}

std::vector<QPointF> SprayDots(float sprayX, int32_t sprayY, RandomSource& random) {
  std::vector<QPointF> out;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      const float rx = random.Next(), ry = random.Next();
      const float x = float(double(sprayX) + double(rx) * i * 2);
      const float y = float(double(sprayY) + double(ry) * j * 2);
      out.emplace_back(double(x), double(y));
    }
  }
  return out;
}

}  // namespace tw::patterns

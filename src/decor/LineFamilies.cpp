#include "decor/LineFamilies.h"

namespace tw::decor {

std::vector<QLine> FamilyLines(LineFamily family, const LineSettings& s, int pictureWidth) {
  std::vector<QLine> lines;
  for (int i = 0; i < s.count; ++i) {
    const int d = s.spacing * i;
    switch (family) {
      case LineFamily::Horizontal: lines.emplace_back(s.x0, s.y0 + d, s.x0 + s.lx, s.y0 + d); break;
      case LineFamily::Vertical: lines.emplace_back(s.x0 + d, s.y0, s.x0 + d, s.y0 + s.ly); break;
      case LineFamily::LeftSlant:
        lines.emplace_back(s.x0 + d, s.y0, s.x0 + d - s.lx, s.y0 + s.lx);
        break;
      case LineFamily::RightSlant: {
        const int x = pictureWidth - s.x0 - d;
        lines.emplace_back(x, s.y0, x + s.ly, s.y0 + s.ly);
        break;
      }
    }
  }
  return lines;
}

}  // namespace tw::decor

#include "effects/WaveLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw::effects {
namespace {

constexpr int32_t kSwatch = 0x0000C0;        // 0x00BBGGRR: red 0xC0
constexpr uint32_t kLine = 0xFFC00000u;      // the same colour as an RGB32 pixel

// A saved image whose pixels are never the line colour: blue = x, green = y.
QImage Saved(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | ((y & 255) << 8) | (x & 255));
  return img;
}

// Rows of column x (or columns of row y) that hold the line colour.
std::vector<int> LinePixelsInColumn(const QImage& img, int x) {
  std::vector<int> rows;
  for (int y = 0; y < img.height(); ++y)
    if (img.pixel(x, y) == kLine) rows.push_back(y);
  return rows;
}
std::vector<int> LinePixelsInRow(const QImage& img, int y) {
  std::vector<int> cols;
  for (int x = 0; x < img.width(); ++x)
    if (img.pixel(x, y) == kLine) cols.push_back(x);
  return cols;
}

QImage LinesX(const QImage& saved, int16_t spacing, float freq, int16_t amp, int16_t width, int16_t style) {
  QImage pic3;
  AddWaveLinesX(pic3, saved, kSwatch, spacing, freq, amp, width, style);
  return pic3;
}

TEST(WaveLines, HorizontalLinesFollowTheCosineOfTheColumn) {
  const QImage saved = Saved(200, 200);
  QImage pic3;
  float freq = 10;
  AddWaveLinesX(pic3, saved, kSwatch, 50, freq, 10, 1, 0);
  EXPECT_EQ(freq, 1.0f);  // the caller's variable holds the working frequency
  // Column 0: offset 10. Column 90: offset 0.008. Column 180: offset -10 (cos 3.14).
  EXPECT_EQ(LinePixelsInColumn(pic3, 0), (std::vector<int>{10, 60, 110, 160}));
  EXPECT_EQ(LinePixelsInColumn(pic3, 90), (std::vector<int>{0, 50, 100, 150}));
  // The line based at row 200 (the height itself) shows where its offset lifts it inside.
  EXPECT_EQ(LinePixelsInColumn(pic3, 180), (std::vector<int>{40, 90, 140, 190}));
  // Everything else is the saved image; the saved image itself is untouched.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (pic3.pixel(x, y) != kLine) {
        ASSERT_EQ(pic3.pixel(x, y), saved.pixel(x, y)) << x << "," << y;
      }
  EXPECT_EQ(saved, Saved(200, 200));
}

TEST(WaveLines, LineWidthAndStyles) {
  const QImage saved = Saved(200, 200);
  // Three pixels thick, downwards from the curve.
  EXPECT_EQ(LinePixelsInColumn(LinesX(saved, 50, 10, 10, 3, 0), 0),
            (std::vector<int>{10, 11, 12, 60, 61, 62, 110, 111, 112, 160, 161, 162}));
  // Style 2: minus the absolute value; the line based at 0 leaves the picture at column 0.
  EXPECT_EQ(LinePixelsInColumn(LinesX(saved, 50, 10, 10, 1, 2), 0), (std::vector<int>{40, 90, 140, 190}));
  // Style 1: the absolute value; column 180 arches down like column 0.
  EXPECT_EQ(LinePixelsInColumn(LinesX(saved, 50, 10, 10, 1, 1), 180), (std::vector<int>{10, 60, 110, 160}));
  // Any other style: straight lines along the bases.
  const QImage straight = LinesX(saved, 50, 10, 10, 2, 7);
  for (int x : {0, 37, 199})
    EXPECT_EQ(LinePixelsInColumn(straight, x), (std::vector<int>{0, 1, 50, 51, 100, 101, 150, 151}));
  // Line width 0 draws nothing.
  EXPECT_EQ(LinesX(saved, 50, 10, 10, 0, 0), saved);
}

TEST(WaveLines, VerticalLinesFollowTheCosineOfTheRow) {
  const QImage saved = Saved(200, 100);
  QImage pic3;
  float freq = 10;
  AddWaveLinesY(pic3, saved, kSwatch, 50, freq, 10, 2, 0);
  EXPECT_EQ(freq, 1.0f);
  EXPECT_EQ(LinePixelsInRow(pic3, 0), (std::vector<int>{10, 11, 60, 61, 110, 111, 160, 161}));
  EXPECT_EQ(LinePixelsInRow(pic3, 90), (std::vector<int>{0, 1, 50, 51, 100, 101, 150, 151}));
  // The line based at column 200 (the width) reaches back in where the offset is negative.
  AddWaveLinesY(pic3, Saved(200, 200), kSwatch, 50, freq = 10, 10, 1, 2);
  EXPECT_EQ(LinePixelsInRow(pic3, 0), (std::vector<int>{40, 90, 140, 190}));
}

TEST(WaveLines, ColourComesFromTheSwatch) {
  QImage pic3;
  float freq = 99;
  AddWaveLinesX(pic3, Saved(20, 20), 0x00336699, 5, freq, 3, 2, 0);
  EXPECT_FLOAT_EQ(freq, 9.9f);
  int lines = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) lines += pic3.pixel(x, y) == 0xFF996633u;
  EXPECT_GT(lines, 0);
  EXPECT_EQ(lines, [&] {
    int n = 0;
    for (int x = 0; x < 20; ++x) {
      const float t = static_cast<float>(9.9f * static_cast<double>(x) / 180.0 * 3.14);
      const double o = static_cast<float>(std::cos(static_cast<double>(t)) * 3);
      std::vector<bool> row(20, false);
      for (int b = 0; b <= 20; b += 5)
        for (int i = 0; i < 2; ++i) {
          const double r = std::nearbyint(o + b + i);
          if (r >= 0 && r < 20) row[static_cast<size_t>(r)] = true;
        }
      for (bool on : row) n += on;
    }
    return n;
  }());
}

TEST(WaveLines, SpacingBelowOneDrawsNothing) {
  const QImage saved = Saved(30, 20);
  for (int16_t spacing : {int16_t{0}, int16_t{-5}}) {
    QImage pic3;
    float freq = 20;
    AddWaveLinesX(pic3, saved, kSwatch, spacing, freq, 10, 3, 0);
    EXPECT_EQ(freq, 2.0f);
    EXPECT_EQ(pic3, saved);
    freq = 20;
    AddWaveLinesY(pic3, saved, kSwatch, spacing, freq, 10, 3, 0);
    EXPECT_EQ(freq, 2.0f);
    EXPECT_EQ(pic3, saved);
  }
}

// The reference drawing, done the plain way: every column (row), every base, every thickness step,
// one pixel at a time; points outside are ignored.
QImage Reference(bool vertical, const QImage& saved, int16_t spacing, float freq, int16_t amp, int16_t width,
                 int16_t style) {
  QImage out = saved.copy();
  const float f = static_cast<float>(static_cast<double>(freq) / 10.0);
  const int wp = out.width(), hp = out.height();
  const int outer = vertical ? hp : wp, across = vertical ? wp : hp;
  float offset = 0;
  for (int n = 0; n <= outer; ++n) {
    const float t = static_cast<float>(static_cast<double>(f) * n / 180.0 * 3.14);
    const double a = std::cos(static_cast<double>(t)) * amp;
    if (style == 0) offset = static_cast<float>(a);
    if (style == 1) offset = static_cast<float>(std::fabs(a));
    if (style == 2) offset = static_cast<float>(-std::fabs(a));
    for (int b = 0; b <= across; b += spacing)
      for (int i = 0; i < width; ++i) {
        const int p = static_cast<int>(std::nearbyint(static_cast<double>(offset) + b + i));
        const int x = vertical ? p : n, y = vertical ? n : p;
        if (x >= 0 && x < wp && y >= 0 && y < hp) out.setPixel(x, y, kLine);
      }
  }
  return out;
}

TEST(WaveLines, MatchesPixelByPixelDrawing) {
  struct Case { int w, h; int16_t spacing; float freq; int16_t amp, width, style; };
  const std::vector<Case> cases = {
      {61, 47, 7, 33, 15, 4, 0}, {61, 47, 1, 99, 250, 25, 1}, {40, 90, 13, 1, 60, 9, 2},
      {33, 33, 250, 50, 40, 25, 0}, {17, 29, 3, 77, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " spacing " << c.spacing << " style " << c.style);
    const QImage saved = Saved(c.w, c.h);
    for (bool vertical : {false, true}) {
      QImage pic3;
      float freq = c.freq;
      if (vertical)
        AddWaveLinesY(pic3, saved, kSwatch, c.spacing, freq, c.amp, c.width, c.style);
      else
        AddWaveLinesX(pic3, saved, kSwatch, c.spacing, freq, c.amp, c.width, c.style);
      EXPECT_EQ(pic3, Reference(vertical, saved, c.spacing, c.freq, c.amp, c.width, c.style)) << vertical;
    }
  }
}

}  // namespace
}  // namespace tw::effects

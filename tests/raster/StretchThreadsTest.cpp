// Stretching, mirroring and blending spread over worker threads give the pixels of one thread.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "platform/core/Workers.h"
#include "platform/raster/Blit.h"
#include "platform/raster/Dc.h"
#include "platform/raster/Region.h"

namespace {

using namespace tw::raster;

QImage RandomPicture(int w, int h) {
  std::mt19937 gen(w * 7 + h);
  QImage im(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) reinterpret_cast<uint32_t*>(im.scanLine(y))[x] = gen() | 0xFF000000u;
  return im;
}

QImage Stretched(int threads, const QImage& picture, StretchMode mode, int x, int y, int w, int h) {
  tw::SetWorkerCount(threads);
  QImage out(700, 500, QImage::Format_RGB32);
  out.fill(0xFF808080u);
  QImage source = picture;
  Dc dst(&out);
  const Dc src(&source);
  dst.SetStretchBltMode(mode);
  EXPECT_TRUE(StretchBlt(dst, x, y, w, h, src, 0, 0, source.width(), source.height(), 0x00CC0020u));
  return out;
}

TEST(StretchThreads, StretchesAndMirrorsGiveThePixelsOfOneThread) {
  const QImage picture = RandomPicture(611, 457);
  struct Case { StretchMode mode; int x, y, w, h; } cases[] = {
      {StretchMode::Halftone, 3, 5, 233, 171},     // shrunk, averaged
      {StretchMode::Halftone, 690, 0, -650, 480},  // mirrored left to right
      {StretchMode::BlackOnWhite, 0, 499, 611, -457},  // mirrored top to bottom, pixel for pixel
      {StretchMode::BlackOnWhite, 10, 10, 680, 470},   // enlarged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const QImage one = Stretched(1, picture, c.mode, c.x, c.y, c.w, c.h);
    EXPECT_EQ(Stretched(8, picture, c.mode, c.x, c.y, c.w, c.h), one);
    EXPECT_EQ(Stretched(3, picture, c.mode, c.x, c.y, c.w, c.h), one);
  }
  tw::SetWorkerCount(0);
}

// A constant-alpha blend into `target` (a copy), by `threads` threads, optionally clipped to
// an ellipse.
QImage Blended(int threads, const QImage& target, const QImage& picture, bool clipped, int x,
               int y, int w, int h) {
  tw::SetWorkerCount(threads);
  QImage out = target.copy();
  QImage source = picture;
  Dc dst(&out);
  const Dc src(&source);
  if (clipped) dst.SelectClipRgn(Region::Ellipse(40, 30, 650, 470));
  EXPECT_TRUE(AlphaBlend(dst, x, y, w, h, src, 0, 0, source.width(), source.height(),
                         MakeBlendFunction(77)));
  return out;
}

TEST(StretchThreads, BlendsGiveThePixelsOfOneThread) {
  const QImage target = RandomPicture(700, 500);
  const QImage picture = RandomPicture(611, 457);
  struct Case { bool clipped; int x, y, w, h; } cases[] = {
      {false, 0, 0, 611, 457},    // pixel for pixel
      {true, -30, 20, 611, 457},  // clipped, partly off the target
      {false, 5, -9, 690, 503},   // stretched, partly off the target
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.w << " x " << c.h);
    const QImage one = Blended(1, target, picture, c.clipped, c.x, c.y, c.w, c.h);
    EXPECT_NE(one, target);
    EXPECT_EQ(Blended(8, target, picture, c.clipped, c.x, c.y, c.w, c.h), one);
    EXPECT_EQ(Blended(3, target, picture, c.clipped, c.x, c.y, c.w, c.h), one);
  }
  // A picture over itself stays exactly as it is, on any number of threads.
  EXPECT_EQ(Blended(8, target, target, false, 0, 0, 700, 500), target);
  tw::SetWorkerCount(0);
}

}  // namespace

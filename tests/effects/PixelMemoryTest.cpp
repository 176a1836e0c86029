// The working copy handed over as an image, and the memory of pictures kept for the next one
// of the same size.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "effects/PixelBuffer.h"
#include "effects/PixelMemory.h"

namespace tw::effects {
namespace {

QImage Pattern(int w, int h) {
  QImage im(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) reinterpret_cast<uint32_t*>(im.scanLine(y))[x] = 0x01000000u * (x + 1) + 0x10203u * y;
  return im;
}

TEST(PixelMemory, WorkingCopyIsHandedOverWithEveryByteAndTheBufferEmpties) {
  const QImage layer = Pattern(5, 3);
  PixelBuffer buf;
  ASSERT_TRUE(buf.Load(layer));
  // The source copy is the layer's own pixels; the working copy is not.
  EXPECT_EQ(buf.data2(), layer.constBits());
  EXPECT_NE(buf.data(), layer.constBits());
  buf.Pix(4, 2, 1) = 0x7F;  // the reserved byte goes along as it stands
  buf.Pix(3, 5, 3) = 9;
  const uint8_t* working = buf.data();
  const QImage out = buf.TakeWorking();
  EXPECT_EQ(out.constBits(), working);  // no copy
  EXPECT_EQ(out.format(), QImage::Format_RGB32);
  EXPECT_EQ(out.size(), layer.size());
  EXPECT_EQ(reinterpret_cast<const uint32_t*>(out.constScanLine(0))[1] >> 24, 0x7Fu);
  EXPECT_EQ(out.constScanLine(2)[4 * 4 + 2], 9);
  EXPECT_EQ(out.constScanLine(1)[0], layer.constScanLine(1)[0]);
  EXPECT_FALSE(buf.loaded());
  EXPECT_EQ(buf.arrayWidth(), 2);
  EXPECT_EQ(buf.byteCount(), 16u);
  EXPECT_EQ(buf.W(), 5);
  EXPECT_TRUE(buf.TakeWorking().isNull());
  // The layer itself was never written.
  EXPECT_EQ(layer, Pattern(5, 3));
}

TEST(PixelMemory, WritingTheSourceCopyLeavesTheImageReadAlone) {
  const QImage layer = Pattern(4, 2);
  PixelBuffer buf;
  ASSERT_TRUE(buf.Load(layer));
  buf.Pix2(1, 1, 1) = 200;
  EXPECT_EQ(buf.Pix2(1, 1, 1), 200);
  EXPECT_EQ(layer, Pattern(4, 2));
}

TEST(PixelMemory, ReleasedPictureMemoryServesTheNextPictureOfItsSize) {
  ReleaseKeptPixels();
  const uint8_t* first;
  {
    QImage a = NewPixelImage(640, 480);
    ASSERT_FALSE(a.isNull());
    first = a.constBits();
    QImage shared = a;  // kept while any copy lives
    a = QImage();
    EXPECT_EQ(KeptPixelBytes(), 0u);
  }
  EXPECT_EQ(KeptPixelBytes(), 640u * 480 * 4);
  QImage b = NewPixelImage(640, 480);
  EXPECT_EQ(b.constBits(), first);
  EXPECT_EQ(KeptPixelBytes(), 0u);
  b = QImage();
  // Another size does not take it, and the kept block goes.
  QImage c = NewPixelImage(320, 480);
  EXPECT_EQ(KeptPixelBytes(), 0u);
  EXPECT_EQ(c.bytesPerLine(), 320 * 4);
  // A write into a copy leaves the kept memory's image alone.
  QImage d = c;
  d.setPixel(0, 0, 0xFF123456u);
  EXPECT_NE(c.pixel(0, 0), d.pixel(0, 0));
  ReleaseKeptPixels();
}

}  // namespace
}  // namespace tw::effects

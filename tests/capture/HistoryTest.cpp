// The capture history: the picture blobs and the undo, redo and cut-back steps.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "capture/CaptureHistory.h"
#include "capture/ExcelPropertyBag.h"

using tw::capture::CaptureHistory;
using tw::capture::ExcelPropertyBag;

namespace {

// A picture whose every pixel differs from its neighbours, tagged by `seed`.
QImage Picture(int w, int h, int seed = 0) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13) % 256, (x ^ y) % 256));
  return img;
}

bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

TEST(PropertyBag, ReadGivesBackTheWrittenPicture) {
  const ExcelPropertyBag bag;
  // Odd widths, a single pixel, a picture of another format (converted to 32-bit pixels).
  std::vector<QImage> pictures = {Picture(1, 1), Picture(3, 5, 9), Picture(257, 3, 4)};
  QImage indexed = Picture(6, 4).convertToFormat(QImage::Format_RGB888);
  pictures.push_back(indexed);
  for (const QImage& p : pictures) {
    QByteArray blob;
    bag.WriteP(blob, p);
    const QImage back = bag.ReadP(blob);
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_TRUE(SamePixels(back, p)) << p.width() << "x" << p.height();
  }
}

TEST(PropertyBag, BlobIsAnIndependentCopy) {
  const ExcelPropertyBag bag;
  QImage p = Picture(8, 8);
  QByteArray blob;
  bag.WriteP(blob, p);
  p.setPixel(0, 0, qRgb(1, 2, 3));  // the source changes after the write
  QImage back = bag.ReadP(blob);
  EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, Picture(8, 8).pixel(0, 0) & 0xFFFFFF);
  // Drawing on the picture read back leaves the blob as it was.
  back.setPixel(1, 1, qRgb(9, 9, 9));
  EXPECT_TRUE(SamePixels(bag.ReadP(blob), Picture(8, 8)));
  // The picture read back stays valid when the blob goes.
  QImage kept = bag.ReadP(blob);
  blob = QByteArray();
  EXPECT_TRUE(SamePixels(kept, Picture(8, 8)));
}

TEST(PropertyBag, ForeignOrDamagedBlobsGiveNoPicture) {
  const ExcelPropertyBag bag;
  QByteArray good;
  bag.WriteP(good, Picture(4, 3));
  QByteArray renamed = good;
  renamed[0] = 'x';
  QByteArray cut = good.left(good.size() - 1);
  QByteArray empty;
  bag.WriteP(empty, QImage());
  for (const QByteArray& b : {QByteArray(), QByteArray("pic"), renamed, cut, empty})
    EXPECT_TRUE(bag.ReadP(b).isNull());
}

// The history's entries tagged by seed: entry i holds Picture(.., seed i).
class HistoryTest : public ::testing::Test {
 protected:
  static QImage State(int seed) { return Picture(5, 4, seed * 10); }
  // Which state a picture is, -1 if none.
  static int Which(const QImage& p) {
    for (int s = 0; s < 10; ++s)
      if (SamePixels(p, State(s))) return s;
    return -1;
  }
  void Expect(int index, int limit, int count) {
    EXPECT_EQ(h.index(), index);
    EXPECT_EQ(h.limit(), limit);
    EXPECT_EQ(h.count(), count);
  }
  CaptureHistory h;
};

TEST_F(HistoryTest, StartHoldsTheGrabAlone) {
  h.Start(State(1));
  h.Append(State(2));
  h.Start(State(0));  // a new capture: nothing of the earlier one stays
  Expect(1, 1, 2);
  EXPECT_EQ(Which(h.Entry(1)), 0);
  EXPECT_FALSE(h.Redo());
  EXPECT_FALSE(h.Undo());  // on entry 1 undo answers that nothing is left
  Expect(1, 1, 2);
}

TEST_F(HistoryTest, UndoRedoWalkTheEntries) {
  h.Start(State(0));
  h.Append(State(1));
  h.Append(State(2));
  Expect(3, 3, 4);
  EXPECT_FALSE(h.Redo());
  EXPECT_EQ(Which(*h.Undo()), 1);
  EXPECT_EQ(Which(*h.Undo()), 0);
  EXPECT_FALSE(h.Undo());
  Expect(1, 3, 4);  // the entries stay for redo
  EXPECT_EQ(Which(*h.Redo()), 1);
  EXPECT_EQ(Which(*h.Redo()), 2);
  EXPECT_FALSE(h.Redo());
  Expect(3, 3, 4);
}

TEST_F(HistoryTest, AppendAfterUndoDropsTheEntriesAbove) {
  h.Start(State(0));
  h.Append(State(1));
  h.Append(State(2));
  h.Undo();
  h.Undo();
  ASSERT_TRUE(h.Append(State(3)));
  Expect(2, 2, 3);
  EXPECT_FALSE(h.Redo());
  EXPECT_EQ(Which(*h.Undo()), 0);
  EXPECT_EQ(Which(*h.Redo()), 3);
}

// Cutting back keeps the entry shown and everything below it, so what the screen shows can
// still be undone; only the states above it go.
TEST_F(HistoryTest, CutBackDropsOnlyTheEntriesAboveTheShownOne) {
  struct Case {
    int undos;
    int index;  // after the cut
    int shown;  // state at the index
  };
  for (const Case c : {Case{0, 3, 2}, Case{1, 2, 1}, Case{2, 1, 0}}) {
    h.Start(State(0));
    h.Append(State(1));
    h.Append(State(2));
    for (int i = 0; i < c.undos; ++i) h.Undo();
    h.CutBack();
    Expect(c.index, c.index, c.index + 1);
    EXPECT_EQ(Which(h.Entry(c.index)), c.shown);
    EXPECT_FALSE(h.Redo()) << c.undos;
    if (c.index > 1) {
      EXPECT_EQ(Which(*h.Undo()), c.shown - 1);
    }
  }
}

TEST_F(HistoryTest, EachEntryIsHeldOnce) {
  const QImage big = Picture(64, 32);
  h.Start(big);
  for (int i = 0; i < 4; ++i) h.Append(big);
  const qsizetype entry = qsizetype(big.bytesPerLine()) * big.height() + ExcelPropertyBag::kHeaderBytes;
  EXPECT_EQ(h.bytes(), 5 * entry);
  h.Clear();
  EXPECT_EQ(h.bytes(), 0);
  Expect(0, 0, 0);
}

}  // namespace

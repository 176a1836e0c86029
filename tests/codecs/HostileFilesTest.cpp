// Hostile pictures: files that cost far more to decode than their size suggests are refused
// at once, small files that claim large pictures are read within a bounded amount of
// memory, and the tricky corners of the RLE and GIF decoders read right.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "Bombs.h"
#include "PeakMemory.h"
#include "platform/codecs/Codecs.h"

using namespace tw::codecs;
using namespace twtest::bombs;

namespace {

QByteArray Bmp(int w, int h, int bits, int compression, const QByteArray& palette, const QByteArray& data) {
  return "BM" + Le32(54 + palette.size() + data.size()) + Le32(0) + Le32(54 + palette.size()) + Le32(40) +
         Le32(w) + Le32(h) + Le16(1) + Le16(bits) + Le32(compression) + Le32(data.size()) + Le32(2835) +
         Le32(2835) + Le32(palette.size() / 4) + Le32(0) + palette + data;
}

// Rows top to bottom as colour indices; '.' is a pixel the data skips, which shows colour 0.
void ExpectPixels(const ReadResult& r, const std::vector<const char*>& rows) {
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  const QRgb colours[] = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  ASSERT_EQ(r.image.size(), QSize(int(strlen(rows[0])), int(rows.size())));
  for (int y = 0; y < r.image.height(); ++y)
    for (int x = 0; x < r.image.width(); ++x) {
      const char c = rows[size_t(y)][x];
      EXPECT_EQ(r.image.pixel(x, y), colours[c == '.' ? 0 : c - '0']) << "at " << x << "," << y;
    }
}

// White, red, green, blue (BGRX).
const QByteArray kPalette("\xff\xff\xff\x00\x00\x00\xff\x00\x00\xff\x00\x00\xff\x00\x00\x00", 16);

}  // namespace

TEST(HostileFiles, AJpegOfTenThousandScansIsRefusedBeforeDecoding) {
  const ReadResult r = ReadPicture(JpegOfManyScans(8192, 10000));
  EXPECT_EQ(r.error, CodecError::TooLarge);
  EXPECT_TRUE(r.message.contains(QLatin1String("scans"))) << r.message.toStdString();
  // Up to the cap the scans are left to the decoder; one more is refused.
  EXPECT_NE(ReadPicture(JpegOfManyScans(64, kMaxJpegScans)).error, CodecError::TooLarge);
  EXPECT_EQ(ReadPicture(JpegOfManyScans(64, kMaxJpegScans + 1)).error, CodecError::TooLarge);
}

// A JPEG in several scans keeps the coefficients of the whole picture while it decodes:
// four full components of 8192 x 8192 would need twice the result beside it.
TEST(HostileFiles, AJpegWhoseScansNeedTooMuchMemoryIsRefused) {
  struct Case { int side, scans, components; bool refused; } cases[] = {
      {8192, 2, 4, true},    // CMYK, 8 bytes a pixel of coefficients
      {8192, 2, 3, false},   // colour at full sampling, 6 bytes a pixel: one and a half results
      {8192, 1, 4, false},   // one scan: decoded as it streams
      {2048, 2, 4, false},   // small enough not to matter
  };
  for (const Case& c : cases) {
    const ReadResult r = ReadPicture(JpegOfManyScans(c.side, c.scans, c.components));
    EXPECT_EQ(r.error == CodecError::TooLarge, c.refused)
        << c.side << " " << c.scans << " scans " << c.components << " components: " << r.message.toStdString();
  }
}

// Each file is a few KB to a few hundred KB and claims a picture of 4096 x 4096 (64 MB as
// RGB32). Reading it may hold at most one more copy of that beside the result.
TEST(HostileFiles, SmallFilesOfLargePicturesAreReadWithinBoundedMemory) {
  if (twtest::kSanitized) GTEST_SKIP() << "the sanitizer's own bookkeeping swamps the measure";
  constexpr int kSide = 4096;
  constexpr qint64 kResult = qint64(kSide) * kSide * 4;
  struct Case { const char* what; QByteArray bytes; bool reads; } cases[] = {
      {"16-bit RGBA PNG", Png16(kSide), true},
      {"16-bit RGBA TIFF in one strip", Tiff16(kSide), true},
      {"RLE8 BMP", RleBmp(kSide), true},
      {"GIF of one pixel", GifOnePixelOnLargeScreen(kSide), true},
      {"GIF whose data ends", GifThatEnds(kSide), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const twtest::Measured m = twtest::ReadInChild(c.bytes);
    ASSERT_GE(m.peakExtraBytes, 0) << "the child did not report";
    EXPECT_EQ(m.ok, c.reads) << int(m.error);
    if (c.reads) {
      EXPECT_EQ(m.resultBytes, kResult);
    }
    EXPECT_LT(m.peakExtraBytes, c.reads ? kResult * 5 / 2 : kResult / 4)
        << "peak " << m.peakExtraBytes / (1024 * 1024) << " MB";
  }
}

// The reader uses no text chunk: a PNG full of text that inflates to megabytes reads its
// pixel without inflating any of it.
TEST(HostileFiles, PngTextChunksAreNotInflated) {
  constexpr qint64 kInflated = 7900000;
  const QByteArray png = PngOfTextChunks(3, kInflated);
  const ReadResult r = ReadPicture(png);
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(r.image.size(), QSize(1, 1));
  EXPECT_EQ(r.image.pixel(0, 0), qRgb(0, 255, 0));
  if (twtest::kSanitized) GTEST_SKIP() << "the sanitizer's own bookkeeping swamps the measure";
  const twtest::Measured m = twtest::ReadInChild(png);
  ASSERT_GE(m.peakExtraBytes, 0) << "the child did not report";
  EXPECT_TRUE(m.ok);
  EXPECT_LT(m.peakExtraBytes, kInflated / 4) << "peak " << m.peakExtraBytes / 1024 << " KB";
}

TEST(HostileFiles, SixteenBitPicturesReadAsTheirEightBitColours) {
  for (const QByteArray& file : {Png16(9), Tiff16(9)}) {
    const ReadResult r = ReadPicture(file);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(r.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(r.image.pixel(8, 8), qRgb(255, 127, 127));  // half-transparent red over white
  }
}

// Absolute runs of odd length are padded to a word; delta escapes, line ends and the end
// of the bitmap skip pixels, which show colour 0 (never whatever memory held). Rows are
// stored bottom first.
TEST(HostileFiles, RleBitmapsWithOddRunsAndDeltasReadRight) {
  const QByteArray rle8(
      "\x00\x03\x01\x02\x03\x00"  // absolute run of 3 (padded), bottom row
      "\x02\x01"                  // two of colour 1
      "\x00\x00"                  // end of line
      "\x00\x02\x02\x01"          // delta: 2 right, 1 down
      "\x00\x05\x03\x03\x02\x02\x01\x00"  // absolute run of 5 (padded) on the top row
      "\x00\x01", 24);
  ExpectPixels(ReadPicture(Bmp(7, 3, 8, 1, kPalette, rle8)), {"..33221", ".......", "1231100"});

  const QByteArray rle4(
      "\x00\x05\x12\x31\x20\x00"  // absolute run of 5 nibbles (3 bytes, padded)
      "\x00\x00"                  // end of line
      "\x00\x03\x33\x10"          // absolute run of 3 nibbles (2 bytes, no padding)
      "\x03\x21"                  // three alternating: 2 1 2
      "\x00\x00"                  // end of line
      "\x00\x02\x01\x00"          // delta: 1 right
      "\x02\x33"
      "\x00\x01", 24);
  ExpectPixels(ReadPicture(Bmp(6, 3, 4, 2, kPalette, rle4)), {".33...", "331212", "12312."});
}

TEST(HostileFiles, AGifCutInsideAColourTableIsTruncated) {
  const QByteArray global = "GIF89a" + Le16(2) + Le16(2) + QByteArray("\x81\x00\x00", 3) + QByteArray(12, 'c');
  const QByteArray image = "," + Le16(0) + Le16(0) + Le16(2) + Le16(2) + QByteArray("\x81", 1) + QByteArray(12, 'l') +
                           QByteArray("\x02\x02\x84\x51\x00", 5) + ";";
  const QByteArray whole = global + image;
  ASSERT_TRUE(ReadPicture(whole).ok()) << ReadPicture(whole).message.toStdString();
  for (qsizetype cut : {qsizetype(14), qsizetype(20), global.size() + 10, global.size() + 15}) {
    const ReadResult r = ReadPicture(whole.left(cut));
    EXPECT_EQ(r.error, CodecError::Truncated) << "cut to " << cut << ": " << r.message.toStdString();
  }
}

// The inputs that once misbehaved, and the fuzzer's seeds: each reads to a picture within
// the limits or fails cleanly.
TEST(HostileFiles, TheFuzzCorpusReadsOrFailsCleanly) {
  const QDir corpus(QStringLiteral(TW_TEST_DATA_DIR "/fuzz/picture"));
  const QStringList names = corpus.entryList(QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const ReadResult r = ReadPicture(bytes);
    if (r.ok()) {
      EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
      const PictureInfo info = ReadPictureInfo(bytes);
      EXPECT_EQ(QSize(info.width, info.height), r.image.size());
    } else {
      EXPECT_TRUE(r.image.isNull());
      EXPECT_FALSE(r.message.isEmpty());
    }
    EXPECT_EQ(r.ok(), name.startsWith(QLatin1String("seed")) || name.contains(QLatin1String("16-bit")) ||
                          name.contains(QLatin1String("rle8")) || name.contains(QLatin1String("one-pixel")))
        << r.message.toStdString();
  }
}

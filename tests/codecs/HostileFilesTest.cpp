// Hostile pictures: files that cost far more to decode than their size suggests are refused
// at once, small files that claim large pictures are read within a bounded amount of
// memory, and the tricky corners of the RLE and GIF decoders read right.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>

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

// A progressive JPEG keeps the coefficients of the whole picture while it decodes. Beside the
// result and the decoder's rows they must leave the read within two and a half results
// (less than one and a half results of coefficients), unless they are few.
TEST(HostileFiles, AJpegWhoseScansNeedTooMuchMemoryIsRefused) {
  struct Case { int width, height, scans, components, firstSampling; bool refused; } cases[] = {
      {8192, 8192, 2, 4, 0x11, true},    // CMYK, 8 bytes a pixel of coefficients
      {8192, 8192, 2, 3, 0x11, true},    // colour at full sampling, 6 bytes a pixel: 1.5 results
      {6000, 4000, 2, 3, 0x11, false},   // a photo at full colour sampling: within the allowance
      {5997, 3999, 2, 3, 0x11, false},   // the same with sides that are not whole blocks
      {7000, 6000, 2, 3, 0x11, true},    // 240 MB of coefficients: past it
      {8192, 8192, 1, 4, 0x11, true},    // progressive in a single scan: kept all the same
      {2048, 2048, 2, 4, 0x11, false},   // small enough not to matter
      {6000, 4000, 2, 3, 0x22, false},   // a camera's 4:2:0, 3 bytes a pixel
      {6000, 4000, 2, 3, 0x21, false},   // 4:2:2, 4 bytes a pixel: one result
  };
  for (const Case& c : cases) {
    const ReadResult r = ReadPicture(ProgressiveJpeg(c.width, c.height, c.scans, c.components, c.firstSampling));
    EXPECT_EQ(r.error == CodecError::TooLarge, c.refused)
        << c.width << " x " << c.height << ", " << c.scans << " scans, " << c.components << " components sampled "
        << std::hex << c.firstSampling << ": " << r.message.toStdString();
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
      {"16-bit RGBA TIFF in planes", PlanarTiff16(kSide, kSide), true},
      {"JPEG-compressed CMYK TIFF", JpegCmykTiff(kSide, kSide), true},
      {"CMYK TIFF of one progressive JPEG strip", ProgressiveJpegCmykTiff(kSide, kSide), false},
      {"progressive 4:4:4 colour JPEG of 8192 x 8192", ProgressiveJpeg(2 * kSide, 2 * kSide, 2, 3), false},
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

// A bitmap whose info header is 56 bytes is read through a 108-byte header made in front of
// the file's own pixels: beside the decoder's picture and the result laid over white there is
// no room for a copy of the file.
TEST(HostileFiles, ABitmapWithAMaskHeaderIsReadWithoutACopyOfTheFile) {
  if (twtest::kSanitized) GTEST_SKIP() << "the sanitizer's own bookkeeping swamps the measure";
  constexpr int kSide = 4096;
  constexpr qint64 kResult = qint64(kSide) * kSide * 4;
  const QByteArray header = "BM" + Le32(70 + kResult) + Le32(0) + Le32(70) + Le32(56) + Le32(kSide) + Le32(kSide) +
                            Le16(1) + Le16(32) + Le32(3) + Le32(kResult) + Le32(2835) + Le32(2835) + Le32(0) +
                            Le32(0) + Le32(0xFF0000) + Le32(0xFF00) + Le32(0xFF) + Le32(0xFF000000);
  const QByteArray bmp = header + QByteArray(qsizetype(kResult), char(0x80));  // half-transparent grey
  const twtest::Measured m = twtest::ReadInChild(bmp);
  ASSERT_GE(m.peakExtraBytes, 0) << "the child did not report";
  EXPECT_TRUE(m.ok) << int(m.error);
  EXPECT_EQ(m.resultBytes, kResult);
  EXPECT_LT(m.peakExtraBytes, kResult * 5 / 2) << "peak " << m.peakExtraBytes / (1024 * 1024) << " MB";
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
  for (const QByteArray& file : {Png16(9), Tiff16(9), PlanarTiff16(9, 9)}) {
    const ReadResult r = ReadPicture(file);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(r.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(r.image.pixel(8, 8), qRgb(255, 127, 127));  // half-transparent red over white
  }
}

// The same picture reads alike whether its samples lie side by side or in planes of their
// own, with 8 or 16 bits a sample, and its CMYK inks as the colours they leave on white.
TEST(HostileFiles, TiffLayoutsReadTheirColours) {
  // Red, green, blue and alpha at 8 bits; the alphas are those where rounding tells.
  const QRgb kColours[] = {qRgba(255, 0, 0, 128), qRgba(37, 100, 201, 255), qRgba(0, 0, 255, 0),
                           qRgba(200, 13, 90, 1),  qRgba(90, 250, 3, 64),    qRgba(255, 255, 255, 127),
                           qRgba(0, 0, 0, 200),    qRgba(17, 171, 85, 254),  qRgba(128, 64, 32, 77)};
  constexpr int kN = int(std::size(kColours));
  auto colour = [&](int x, int y) { return kColours[(x + 3 * y) % kN]; };
  auto over = [](int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; };
  auto sample = [&](int x, int y, int s) {
    const QRgb p = colour(x, y);
    return s == 0 ? qRed(p) : s == 1 ? qGreen(p) : s == 2 ? qBlue(p) : qAlpha(p);
  };
  struct Case { const char* what; int bits, samples, planar; bool alpha; } cases[] = {
      {"16-bit RGBA side by side", 16, 4, PLANARCONFIG_CONTIG, true},
      {"16-bit RGBA in planes", 16, 4, PLANARCONFIG_SEPARATE, true},
      {"8-bit RGB in planes", 8, 3, PLANARCONFIG_SEPARATE, false},
      {"8-bit RGBA in planes", 8, 4, PLANARCONFIG_SEPARATE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TiffLayout l{9, 7, c.bits, c.samples, PHOTOMETRIC_RGB, c.planar};
    if (c.alpha) l.extra = EXTRASAMPLE_UNASSALPHA;
    const ReadResult r = ReadPicture(
        WriteTiff(l, [&](int x, int y, int s) { return c.bits == 16 ? sample(x, y, s) * 257 : sample(x, y, s); }));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(r.image.size(), QSize(9, 7));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) {
        const QRgb p = colour(x, y);
        const int a = c.alpha ? qAlpha(p) : 255;
        EXPECT_EQ(r.image.pixel(x, y), qRgb(over(qRed(p), a), over(qGreen(p), a), over(qBlue(p), a)))
            << "at " << x << "," << y;
      }
  }

  // JPEG-compressed blocks of 16 x 16 (a whole block of chroma at 4:2:0): cyan, magenta,
  // yellow and half black in CMYK; red, green, blue and grey in YCbCr, given as RGB. Next to
  // a border the upsampled chroma blends the neighbours, so the inner pixels are checked.
  const QRgb kSeen[4] = {qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(127, 127, 127)};
  const int kInks[4][4] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 128}};
  const QRgb kRgb[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(127, 127, 127)};
  struct Jpeg { const char* what; int photometric, samples; std::function<int(int, int)> sample; const QRgb* seen; } jpegs[] = {
      {"CMYK", PHOTOMETRIC_SEPARATED, 4, [&](int block, int s) { return kInks[block][s]; }, kSeen},
      {"YCbCr", PHOTOMETRIC_YCBCR, 3,
       [&](int block, int s) { return s == 0 ? qRed(kRgb[block]) : s == 1 ? qGreen(kRgb[block]) : qBlue(kRgb[block]); },
       kRgb},
  };
  for (const Jpeg& j : jpegs) {
    SCOPED_TRACE(j.what);
    TiffLayout l{32, 32, 8, j.samples, j.photometric, PLANARCONFIG_CONTIG, COMPRESSION_JPEG};
    l.rowsPerStrip = 16;
    const ReadResult r =
        ReadPicture(WriteTiff(l, [&](int x, int y, int s) { return j.sample(x / 16 + 2 * (y / 16), s); }));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(r.image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (x % 16 < 2 || x % 16 > 13 || y % 16 < 2 || y % 16 > 13) continue;
        const QRgb p = r.image.pixel(x, y), want = j.seen[x / 16 + 2 * (y / 16)];
        EXPECT_LE(std::max({std::abs(qRed(p) - qRed(want)), std::abs(qGreen(p) - qGreen(want)),
                            std::abs(qBlue(p) - qBlue(want))}), 3)
            << "at " << x << "," << y << ": " << std::hex << p;
      }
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

// giflib reports an LZW code size above 8 as a failed read. In a file that is whole and ends
// with its trailer that is invalid data, not a truncated file; a file whose image data ends
// is truncated still.
TEST(HostileFiles, AWholeGifOfInvalidImageDataIsCorruptNotTruncated) {
  const QByteArray screen = "GIF89a" + Le16(2) + Le16(2) + QByteArray("\x81\x00\x00", 3) + QByteArray(12, 'c');
  const QByteArray descriptor = "," + Le16(0) + Le16(0) + Le16(2) + Le16(2) + QByteArray(1, 0);
  auto gif = [&](char codeSize) { return screen + descriptor + codeSize + QByteArray("\x02\x84\x51\x00", 4) + ";"; };
  const QByteArray whole = gif(2);
  ASSERT_TRUE(ReadPicture(whole).ok()) << ReadPicture(whole).message.toStdString();
  for (const char codeSize : {char(9), char(12), char(255)}) {
    SCOPED_TRACE(int(uchar(codeSize)));
    const ReadResult r = ReadPicture(gif(codeSize));
    EXPECT_EQ(r.error, CodecError::Corrupt) << r.message.toStdString();
    EXPECT_TRUE(r.message.startsWith(QLatin1String("GIF: "))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QLatin1String("invalid"))) << r.message.toStdString();
    // In an image after the first, which is skipped, the same.
    const QByteArray second = gif(2).chopped(1) + descriptor + codeSize + QByteArray("\x02\x84\x51\x00", 4) + ";";
    EXPECT_EQ(ReadPicture(second).error, CodecError::Corrupt) << ReadPicture(second).message.toStdString();
  }
  const qsizetype data = screen.size() + descriptor.size();  // the code size byte
  for (qsizetype cut : {data, data + 1, data + 2, whole.size() - 1}) {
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

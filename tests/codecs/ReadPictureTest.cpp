// Reading: pictures are recognised by content, and whatever is not a whole picture of a
// sane size is refused cleanly.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <array>
#include <bit>
#include <functional>

#include "CodecsTestSupport.h"
#include "platform/codecs/OverWhite.h"
#include "PeakMemory.h"
#include "TestTemp.h"

using namespace tw::codecs;
using twtest::Compare;

namespace {

const Format kAllFormats[] = {Format::Bmp, Format::Jpeg, Format::Png, Format::Gif, Format::Tiff};

QByteArray Le16(int v) { QByteArray b(2, 0); qToLittleEndian<quint16>(quint16(v), b.data()); return b; }
QByteArray Le32(qint64 v) { QByteArray b(4, 0); qToLittleEndian<quint32>(quint32(v), b.data()); return b; }
QByteArray Be16(int v) { QByteArray b(2, 0); qToBigEndian<quint16>(quint16(v), b.data()); return b; }
QByteArray Be32(qint64 v) { QByteArray b(4, 0); qToBigEndian<quint32>(quint32(v), b.data()); return b; }

// Headers that claim a size, with next to no pixel data behind them.
QByteArray BmpHeader(qint64 w, qint64 h) {
  return "BM" + Le32(54 + 16) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(h) + Le16(1) +
         Le16(24) + Le32(0) + Le32(0) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0) + QByteArray(16, 0);
}
QByteArray PngHeader(qint64 w, qint64 h) {
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
         QByteArray("\x08\x02\x00\x00\x00", 5) + Be32(0) + Be32(0) + "IEND" + Be32(0);
}
QByteArray GifHeader(int w, int h) { return "GIF89a" + Le16(w) + Le16(h) + QByteArray(3, 0) + ";"; }
QByteArray JpegHeader(int w, int h) {
  return QByteArray("\xFF\xD8\xFF\xC0", 4) + Be16(17) + QByteArray(1, 8) + Be16(h) + Be16(w) +
         QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10) + QByteArray("\xFF\xD9", 2);
}
QByteArray TiffHeader(qint64 w, qint64 h) {
  return QByteArray("II*\0", 4) + Le32(8) + Le16(2) + Le16(256) + Le16(4) + Le32(1) + Le32(w) +
         Le16(257) + Le16(4) + Le32(1) + Le32(h) + Le32(0);
}

// The 43-byte GIF of one transparent pixel (colour 0, black, is the transparent one).
const QByteArray kTransparentPixelGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 43);

int OutputToBuffer(GifFileType* gif, const GifByteType* data, int len) {
  return int(static_cast<QBuffer*>(gif->UserData)->write(reinterpret_cast<const char*>(data), len));
}

// A GIF of the given frames (each a picture of at most 256 grey levels), written with
// giflib so that interlacing and several images can be tried.
QByteArray GifOfFrames(const QList<QImage>& frames, bool interlaced) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  GifColorType grey[256];
  for (int i = 0; i < 256; ++i) grey[i] = {GifByteType(i), GifByteType(i), GifByteType(i)};
  ColorMapObject* map = GifMakeMapObject(256, grey);
  int error = 0;
  GifFileType* gif = EGifOpen(&out, OutputToBuffer, &error);
  EGifPutScreenDesc(gif, frames[0].width(), frames[0].height(), 8, 0, map);
  for (const QImage& f : frames) {
    EGifPutImageDesc(gif, 0, 0, f.width(), f.height(), interlaced, nullptr);
    QList<int> rows;
    if (interlaced) {
      for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < f.height(); y += step) rows << y;
    } else {
      for (int y = 0; y < f.height(); ++y) rows << y;
    }
    for (int y : rows) {
      std::vector<GifPixelType> line(size_t(f.width()));
      for (int x = 0; x < f.width(); ++x) line[size_t(x)] = GifPixelType(qRed(f.pixel(x, y)));
      EGifPutLine(gif, line.data(), f.width());
    }
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out.data();
}

QImage Greys(int w, int h, int seed) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int g = (x * 31 + y * 17 + seed) % 256;
      img.setPixel(x, y, qRgb(g, g, g));
    }
  return img;
}

// An RLE8 BMP of 4 x 2 pixels: bottom row colour 0 (red), top row colour 1 (blue).
QByteArray Rle8Bmp(bool withEnd) {
  QByteArray rle("\x04\x00\x00\x00\x04\x01\x00\x00", 8);
  if (withEnd) rle += QByteArray("\x00\x01", 2);
  const QByteArray palette("\x00\x00\xff\x00\xff\x00\x00\x00", 8);  // BGRX: red, blue
  return "BM" + Le32(62 + rle.size()) + Le32(0) + Le32(62) + Le32(40) + Le32(4) + Le32(2) + Le16(1) +
         Le16(8) + Le32(1) + Le32(rle.size()) + Le32(2835) + Le32(2835) + Le32(2) + Le32(0) + palette + rle;
}

// A bitmap whose info header is infoSize bytes: the masks that header holds (red, green and
// blue from 52 bytes on, alpha from 56 on), or after a 40-byte header that says bit fields;
// then the colour table, `gap` bytes of nothing, and the rows of `word(x, y)`, each padded to
// four bytes, stored bottom first unless topDown.
struct BitmapLayout {
  BitmapLayout(int infoSize, int bits, int compression, std::array<quint32, 4> masks = {}, QList<QRgb> table = {},
               int gap = 0)
      : infoSize(infoSize), bits(bits), compression(compression), masks(masks), table(std::move(table)), gap(gap) {}
  int infoSize, bits, compression;
  std::array<quint32, 4> masks;  // red, green, blue, alpha
  QList<QRgb> table;
  int gap;
};

QByteArray Bitmap(const BitmapLayout& l, int w, int h, bool topDown, const std::function<quint32(int, int)>& word) {
  QByteArray info = Le32(l.infoSize) + Le32(w) + Le32(topDown ? -h : h) + Le16(1) + Le16(l.bits) +
                    Le32(l.compression) + Le32(0) + Le32(2835) + Le32(2835) + Le32(l.table.size()) + Le32(0);
  const int masks = l.infoSize >= 56 ? 4 : l.infoSize >= 52 || l.compression == 3 ? 3 : 0;
  for (int i = 0; i < masks; ++i) info += Le32(l.masks[size_t(i)]);
  info += QByteArray(std::max(0, l.infoSize - 40 - 4 * masks), 0);
  for (QRgb c : l.table) info += Le32(c & 0xFFFFFF);
  info += QByteArray(l.gap, char(0x5A));
  QByteArray rows;
  for (int row = 0; row < h; ++row) {
    const int y = topDown ? row : h - 1 - row;
    QByteArray line;
    for (int x = 0; x < w; ++x) line += Le32(word(x, y)).left(l.bits / 8);
    rows += line + QByteArray((4 - line.size() % 4) % 4, 0);
  }
  const qint64 offBits = 14 + info.size();
  return "BM" + Le32(offBits + rows.size()) + Le32(0) + Le32(offBits) + info + rows;
}

// The channels of a colour in the bits of their masks, each cut to the width of its mask.
// Bits no mask claims hold the alpha all the same (a reader must not take it from there).
quint32 Packed(QRgb c, const std::array<quint32, 4>& masks, int bits) {
  const int channels[4] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
  const quint32 all = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  const quint32 free = all & ~(masks[0] | masks[1] | masks[2] | masks[3]);
  quint32 word = 0;
  for (int i = 0; i < 4; ++i) {
    const quint32 mask = i == 3 && masks[3] == 0 ? free : masks[size_t(i)];
    if (mask == 0) continue;
    const int width = std::popcount(mask);
    word |= (quint32(channels[i]) >> std::max(0, 8 - width)) << std::countr_zero(mask);
  }
  return word;
}

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

TEST(ReadPicture, RecognisesTheFormatByContentWhateverTheExtension) {
  struct Case { Format format; const char* name; } cases[] = {
      {Format::Bmp, "a.jpg"}, {Format::Png, "a.bmp"}, {Format::Gif, "a.png"},
      {Format::Jpeg, "a.gif"}, {Format::Tiff, "a"},   {Format::Bmp, "a.BMP"}};
  twtest::TempFolder tmp;
  const QImage picture = twtest::FewColours();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = tmp.file(QString::fromLatin1(c.name));
    ASSERT_TRUE(WritePicture(picture, path, c.format).ok());
    const ReadResult r = ReadPicture(path);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.format, c.format);
    EXPECT_EQ(r.image.size(), picture.size());
    const PictureInfo info = ReadPictureInfo(path);
    ASSERT_TRUE(info.ok()) << info.message.toStdString();
    EXPECT_EQ(info.format, c.format);
    EXPECT_EQ(QSize(info.width, info.height), picture.size());
  }
}

TEST(ReadPicture, FilesThatAreNoPictureAreRefused) {
  twtest::TempFolder tmp;
  QDir(tmp.path()).mkdir(QStringLiteral("folder.bmp"));
  ASSERT_TRUE(twtest::WriteAll(tmp.file(QStringLiteral("empty.jpg")), {}));
  ASSERT_TRUE(twtest::WriteAll(tmp.file(QStringLiteral("text.bmp")), "just some text\n"));
  ASSERT_TRUE(twtest::WriteAll(tmp.file(QStringLiteral("short.gif")), "G"));
  ASSERT_TRUE(twtest::WriteAll(tmp.file(QStringLiteral("bm.txt")), "BMnot really"));
  struct Case { const char* name; CodecError error; } cases[] = {
      {"missing.bmp", CodecError::CannotOpen}, {"folder.bmp", CodecError::CannotOpen},
      {"", CodecError::CannotOpen},            {"empty.jpg", CodecError::Empty},
      {"text.bmp", CodecError::UnknownFormat}, {"short.gif", CodecError::UnknownFormat},
      {"bm.txt", CodecError::Truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = *c.name ? tmp.file(QString::fromLatin1(c.name)) : QString();
    const ReadResult r = ReadPicture(path);
    EXPECT_EQ(r.error, c.error) << r.message.toStdString();
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_TRUE(r.image.isNull());
    EXPECT_EQ(ReadPictureInfo(path).error, c.error);
  }
}

// Qt itself passes on a truncated JPEG, GIF or BMP as good; none may get through here.
TEST(ReadPicture, TruncatedFilesAreRefused) {
  twtest::TempFolder tmp;
  const QImage picture = twtest::Gradient(97, 61);
  for (Format f : kAllFormats) {
    const QByteArray whole = twtest::Encoded(picture, f, tmp.file(QStringLiteral("scratch")));
    ASSERT_FALSE(whole.isEmpty());
    ASSERT_TRUE(ReadPicture(whole).ok());
    for (qsizetype keep : {whole.size() / 2, whole.size() - 1, qsizetype(20)}) {
      SCOPED_TRACE(FormatName(f).toStdString() + " cut to " + std::to_string(keep));
      const ReadResult r = ReadPicture(whole.left(keep));
      EXPECT_EQ(r.error, CodecError::Truncated) << r.message.toStdString();
      EXPECT_TRUE(r.image.isNull());
    }
    // The header alone still tells the size.
    const PictureInfo info = ReadPictureInfo(whole.left(whole.size() / 2));
    if (f != Format::Tiff) {  // the directory of a TIFF may come last
      EXPECT_TRUE(info.ok()) << FormatName(f).toStdString();
      EXPECT_EQ(QSize(info.width, info.height), picture.size());
    }
  }
}

TEST(ReadPicture, ZeroSizedAndAbsurdHeadersAreRefusedWithoutAllocating) {
  struct Case { const char* what; QByteArray bytes; CodecError error; } cases[] = {
      {"BMP 0 x 0", BmpHeader(0, 0), CodecError::ZeroSize},
      {"BMP 10 x 0", BmpHeader(10, 0), CodecError::ZeroSize},
      {"PNG 0 x 0", PngHeader(0, 0), CodecError::ZeroSize},
      {"GIF 0 x 0", GifHeader(0, 0), CodecError::ZeroSize},
      {"JPEG 0 x 0", JpegHeader(0, 0), CodecError::ZeroSize},
      {"TIFF 0 x 0", TiffHeader(0, 0), CodecError::ZeroSize},
      {"BMP negative width", BmpHeader(-5, 5), CodecError::Corrupt},
      {"BMP 100000 x 100000", BmpHeader(100000, 100000), CodecError::TooLarge},
      {"BMP 16000 x 16000", BmpHeader(16000, 16000), CodecError::TooLarge},
      {"BMP 1 x -2147483648", BmpHeader(1, -2147483648LL), CodecError::TooLarge},
      {"PNG 2^31-1 square", PngHeader(0x7FFFFFFF, 0x7FFFFFFF), CodecError::TooLarge},
      {"PNG 20000 x 1", PngHeader(20000, 1), CodecError::TooLarge},
      {"GIF 65535 x 65535", GifHeader(65535, 65535), CodecError::TooLarge},
      {"JPEG 65000 x 65000", JpegHeader(65000, 65000), CodecError::TooLarge},
      {"TIFF 4e9 x 4e9", TiffHeader(4000000000LL, 4000000000LL), CodecError::TooLarge},
  };
  const long before = PeakRssKb();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult r = ReadPicture(c.bytes);
    EXPECT_EQ(r.error, c.error) << r.message.toStdString();
    EXPECT_TRUE(r.image.isNull());
    EXPECT_EQ(ReadPictureInfo(c.bytes).error, c.error);
  }
  EXPECT_LT(PeakRssKb() - before, 64 * 1024);
}

TEST(ReadPicture, ALargeLayerReads) {
  // 6000 x 6000 RGB32 is past Qt's default allocation limit of 128 MB.
  twtest::TempFolder tmp;
  QImage big(6000, 6000, QImage::Format_RGB32);
  big.fill(qRgb(10, 200, 30));
  big.setPixel(5999, 5999, qRgb(1, 2, 3));
  const QString path = tmp.file(QStringLiteral("big.png"));
  ASSERT_TRUE(WritePicture(big, path, Format::Png).ok());
  const ReadResult r = ReadPicture(path);
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(r.image.size(), QSize(6000, 6000));
  EXPECT_EQ(r.image.pixel(5999, 5999), qRgb(1, 2, 3));
  EXPECT_EQ(r.image.pixel(0, 0), qRgb(10, 200, 30));
}

TEST(ReadPicture, TransparentPixelsShowWhite) {
  const ReadResult gif = ReadPicture(kTransparentPixelGif);
  ASSERT_TRUE(gif.ok()) << gif.message.toStdString();
  EXPECT_EQ(gif.image.pixel(0, 0), qRgb(255, 255, 255));

  QImage argb(3, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
  argb.setPixel(1, 0, qRgba(255, 0, 0, 128));
  argb.setPixel(2, 0, qRgba(0, 0, 0, 0));
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  ASSERT_TRUE(QImageWriter(&png, "png").write(argb));
  const ReadResult r = ReadPicture(png.data());
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
  EXPECT_EQ(r.image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(r.image.pixel(1, 0), qRgb(255, 127, 127));
  EXPECT_EQ(r.image.pixel(2, 0), qRgb(255, 255, 255));
}

TEST(ReadPicture, GifFirstImageOfInterlacedAndAnimatedFiles) {
  const QImage first = Greys(7, 19, 0), second = Greys(7, 19, 99);
  for (bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "progressive");
    const QByteArray gif = GifOfFrames({first, second}, interlaced);
    const ReadResult r = ReadPicture(gif);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(Compare(r.image, first).max, 0);
    // A cut inside the second image is a truncated file, though the first is whole.
    const ReadResult cut = ReadPicture(gif.left(gif.size() - 20));
    EXPECT_EQ(cut.error, CodecError::Truncated) << cut.message.toStdString();
  }
}

TEST(ReadPicture, RleBitmapsMustReachTheirEnd) {
  const ReadResult whole = ReadPicture(Rle8Bmp(true));
  ASSERT_TRUE(whole.ok()) << whole.message.toStdString();
  EXPECT_EQ(whole.image.pixel(0, 1), qRgb(255, 0, 0));  // first stored row is the bottom one
  EXPECT_EQ(whole.image.pixel(3, 0), qRgb(0, 0, 255));
  EXPECT_EQ(ReadPicture(Rle8Bmp(false)).error, CodecError::Truncated);
}

TEST(ReadPicture, ProgressiveJpegReadsAndIsCheckedToItsEnd) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  ASSERT_TRUE(writer.write(twtest::Gradient()));
  const QByteArray jpeg = buffer.data();
  ASSERT_GT(jpeg.count(QByteArray("\xFF\xDA", 2)), 1) << "several scans";
  const ReadResult r = ReadPicture(jpeg);
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_LE(Compare(r.image, twtest::Gradient()).mean, 3.0);
  for (qsizetype keep : {jpeg.size() / 2, jpeg.size() * 9 / 10, jpeg.size() - 2})
    EXPECT_EQ(ReadPicture(jpeg.left(keep)).error, CodecError::Truncated) << keep;
}

// Every proper prefix of a small file, from empty to one byte short, is refused.
TEST(ReadPicture, NoPrefixOfAPicturePassesAsWhole) {
  twtest::TempFolder tmp;
  const QImage picture = twtest::Gradient(9, 7);
  for (Format f : kAllFormats) {
    const QByteArray whole = twtest::Encoded(picture, f, tmp.file(QStringLiteral("scratch")));
    ASSERT_TRUE(ReadPicture(whole).ok());
    for (qsizetype keep = 0; keep < whole.size(); ++keep) {
      const ReadResult r = ReadPicture(whole.left(keep));
      EXPECT_FALSE(r.ok()) << FormatName(f).toStdString() << " cut to " << keep;
      EXPECT_TRUE(r.image.isNull());
    }
  }
}

// A read asks for memory by the file's size: a small picture reads in a process that could
// not hold the largest file the reader takes, and a file past that size is refused unread.
TEST(ReadPicture, ReadsAskForMemoryByTheFileSize) {
  if (twtest::kSanitized) GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
  constexpr qint64 kLimit = 256 * 1000 * 1000;  // half the largest file the reader takes
  twtest::TempFolder tmp;
  const QString small = tmp.file(QStringLiteral("small.bmp"));
  ASSERT_TRUE(WritePicture(twtest::Gradient(64, 64), small, Format::Bmp).ok());
  EXPECT_EQ(twtest::ReadFileUnderAddressLimit(small, kLimit), CodecError::None);

  const QString huge = tmp.file(QStringLiteral("huge.bmp"));  // sparse: it costs no disk
  ASSERT_TRUE(QFile::copy(small, huge));
  ASSERT_TRUE(QFile::resize(huge, kMaxFileBytes + 1));
  EXPECT_EQ(twtest::ReadFileUnderAddressLimit(huge, kLimit), CodecError::TooLarge);
}

TEST(ReadPicture, JpegSizeFoundBehindLargeMetadata) {
  twtest::TempFolder tmp;
  const QByteArray plain = twtest::Encoded(twtest::Gradient(), Format::Jpeg, tmp.file(QStringLiteral("s")));
  QByteArray padded = plain.left(2);
  for (int i = 0; i < 3; ++i)  // three APP15 segments of 65533 bytes before the frame header
    padded += QByteArray("\xFF\xEF", 2) + Be16(65535) + QByteArray(65533, char(0xD9));
  padded += plain.mid(2);
  const QString path = tmp.file(QStringLiteral("meta.jpg"));
  ASSERT_TRUE(twtest::WriteAll(path, padded));
  const PictureInfo info = ReadPictureInfo(path);
  ASSERT_TRUE(info.ok()) << info.message.toStdString();
  EXPECT_EQ(QSize(info.width, info.height), twtest::Gradient().size());
  const ReadResult r = ReadPicture(path);
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(Compare(r.image, ReadPicture(plain).image).max, 0);
}

// The 52-byte info header (red, green and blue masks after the 40-byte one) and the 56-byte
// one (an alpha mask after those) read as the same bitmap with a 108-byte header reads: bit
// fields as their masks say, alpha where the header names an alpha mask (for bit fields, or
// for 32 bits of plain BGRA when the mask is the top byte), laid over white.
TEST(ReadPicture, BitmapsWithMaskHeadersReadAsWithTheLongHeader) {
  // Red, green, blue and alpha; the alphas are those where rounding tells.
  const QRgb kColours[] = {qRgba(255, 0, 0, 128), qRgba(37, 100, 201, 255), qRgba(0, 0, 255, 0),
                           qRgba(200, 13, 90, 1),  qRgba(90, 250, 3, 64),    qRgba(255, 255, 255, 127),
                           qRgba(0, 0, 0, 200),    qRgba(17, 171, 85, 254),  qRgba(128, 64, 32, 77)};
  auto colour = [&](int x, int y) { return kColours[(x + 3 * y) % std::size(kColours)]; };
  const std::array<quint32, 4> kArgb{0xFF0000, 0xFF00, 0xFF, 0xFF000000}, kRgb{0xFF0000, 0xFF00, 0xFF, 0};
  const std::array<quint32, 4> kAlphaLow{0xFF00, 0xFF0000, 0xFF000000, 0xFF};  // B G R A from the top
  const std::array<quint32, 4> kBgr{0xFF, 0xFF00, 0xFF0000, 0};                // red in the low byte
  const std::array<quint32, 4> k565{0xF800, 0x7E0, 0x1F, 0}, k1555{0x7C00, 0x3E0, 0x1F, 0x8000};
  // tolerance: how far a channel may be from the colour (its mask narrower than 8 bits), or -1
  // where only the long header's reading tells the right pixels.
  const QList<QRgb> table(std::begin(kColours), std::end(kColours));
  struct Case {
    const char* what;
    BitmapLayout layout;
    int width, height;
    bool topDown, alpha;
    int tolerance;
  } cases[] = {
      {"56 bytes, 32 bits with alpha, bottom up, as an editor writes it", {56, 32, 3, kArgb}, 350, 400, false, true, 0},
      {"56 bytes, 32 bits with alpha, top down", {56, 32, 3, kArgb}, 5, 3, true, true, 0},
      {"56 bytes, 32 bits, alpha in the low byte", {56, 32, 3, kAlphaLow}, 5, 3, false, true, 0},
      {"56 bytes, 32 bits, no alpha mask", {56, 32, 3, kRgb}, 5, 3, false, false, 0},
      {"56 bytes, 32 bits with alpha, pixels after a gap", {56, 32, 3, kArgb, {}, 10}, 5, 3, false, true, 0},
      {"56 bytes, 32 bits of plain BGRA with the top byte as alpha", {56, 32, 0, kArgb}, 5, 3, false, true, 0},
      {"52 bytes, 32 bits, bottom up", {52, 32, 3, kRgb}, 5, 3, false, false, 0},
      {"52 bytes, 32 bits, red in the low byte, top down", {52, 32, 3, kBgr}, 5, 3, true, false, 0},
      {"56 bytes, 24 bits, rows padded", {56, 24, 0, kRgb}, 5, 3, false, false, 0},
      {"52 bytes, 24 bits, top down", {52, 24, 0, kRgb}, 3, 4, true, false, 0},
      {"52 bytes, 16 bits 5-6-5", {52, 16, 3, k565}, 5, 3, false, false, 7},
      {"56 bytes, 16 bits 1-5-5-5 with alpha", {56, 16, 3, k1555}, 5, 3, true, true, -1},
      {"56 bytes, 8 bits of a colour table", {56, 8, 0, {}, table}, 5, 3, false, false, 0},
      {"52 bytes, 8 bits of a colour table, pixels after a gap", {52, 8, 0, {}, table, 6}, 5, 3, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool indexed = !c.layout.table.isEmpty();
    auto word = [&](int x, int y) {
      return indexed ? quint32((x + 3 * y) % std::size(kColours)) : Packed(colour(x, y), c.layout.masks, c.layout.bits);
    };
    const ReadResult r = ReadPicture(Bitmap(c.layout, c.width, c.height, c.topDown, word));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.format, Format::Bmp);
    ASSERT_EQ(r.image.size(), QSize(c.width, c.height));
    ASSERT_EQ(r.image.format(), QImage::Format_RGB32);

    // The same bitmap under the 108-byte header, whose alpha mask is the 56-byte header's.
    BitmapLayout longer = c.layout;
    longer.infoSize = 108;
    const ReadResult reference = ReadPicture(Bitmap(longer, c.width, c.height, c.topDown, word));
    ASSERT_TRUE(reference.ok()) << reference.message.toStdString();
    EXPECT_EQ(Compare(r.image, reference.image).max, 0);

    if (c.tolerance < 0) continue;
    int worst = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const QRgb want = c.alpha ? tw::codecs::detail::PixelOverWhite(colour(x, y)) : colour(x, y);
        const QRgb got = r.image.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
      }
    EXPECT_LE(worst, c.tolerance);
  }
}

// Info headers of other sizes are refused; a bitmap under a mask header is truncated when
// its pixels are cut short, and corrupt when it says what the reader does not take under any
// header (24 bits of bit fields, compression 4 or 6).
TEST(ReadPicture, OtherBitmapHeadersAndCutBitmapsAreRefused) {
  const std::array<quint32, 4> kArgb{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  auto red = [](int, int) { return 0x80FF0000u; };
  const QByteArray whole56 = Bitmap({56, 32, 3, kArgb}, 8, 8, false, red);
  const QByteArray whole52 = Bitmap({52, 32, 3, kArgb}, 8, 8, true, red);
  ASSERT_TRUE(ReadPicture(whole56).ok());
  ASSERT_TRUE(ReadPicture(whole52).ok());
  struct Case { const char* what; QByteArray bytes; CodecError error; } cases[] = {
      {"header of 41 bytes", Bitmap({41, 32, 0}, 8, 8, false, red), CodecError::Corrupt},
      {"header of 200 bytes", Bitmap({200, 32, 3, kArgb}, 8, 8, false, red), CodecError::Corrupt},
      {"56 bytes, cut in its pixels", whole56.left(whole56.size() - 5), CodecError::Truncated},
      {"52 bytes, cut in its pixels", whole52.left(whole52.size() / 2), CodecError::Truncated},
      {"56 bytes, cut in its masks", whole56.left(14 + 46), CodecError::Truncated},
      {"56 bytes, 24 bits of bit fields", Bitmap({56, 24, 3, kArgb}, 8, 8, false, red), CodecError::Corrupt},
      {"56 bytes, compression 4", Bitmap({56, 32, 4, kArgb}, 8, 8, false, red), CodecError::Corrupt},
      {"56 bytes, compression 6", Bitmap({56, 32, 6, kArgb}, 8, 8, false, red), CodecError::Corrupt},
      {"108 bytes, compression 6", Bitmap({108, 32, 6, kArgb}, 8, 8, false, red), CodecError::Corrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult r = ReadPicture(c.bytes);
    EXPECT_EQ(r.error, c.error) << r.message.toStdString();
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_TRUE(r.image.isNull());
  }
}

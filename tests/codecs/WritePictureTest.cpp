// Writing: every format round-trips, the files are laid out as the program promises,
// and a failed write changes nothing on disk.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <functional>

#include "CodecsTestSupport.h"
#include "DiskFull.h"
#include "TestTemp.h"

using namespace tw::codecs;
using twtest::Compare;

namespace {

struct RoundTrip {
  Format format;
  const char* name;  // extension deliberately unrelated to the format for some rows
  QImage (*picture)();
  int maxDiff;
  double maxMean;
};

QImage GradientPicture() { return twtest::Gradient(); }
QImage FewColoursPicture() { return twtest::FewColours(); }

}  // namespace

TEST(WritePicture, EveryFormatRoundTrips) {
  const RoundTrip cases[] = {
      {Format::Bmp, "a.bmp", GradientPicture, 0, 0},
      {Format::Png, "a.png", GradientPicture, 0, 0},
      {Format::Tiff, "a.tiff", GradientPicture, 0, 0},
      {Format::Jpeg, "a.jpg", GradientPicture, 24, 2.5},
      {Format::Gif, "a.gif", GradientPicture, 48, 7.0},     // giflib's median cut to 256 colours
      {Format::Gif, "b.gif", FewColoursPicture, 0, 0},      // 200 colours: exact palette
      {Format::Bmp, "browsed.jpg", GradientPicture, 0, 0},  // BMP data whatever the name
      {Format::Png, "b.GIF", FewColoursPicture, 0, 0},
  };
  twtest::TempFolder tmp;
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage original = c.picture();
    const QString path = tmp.file(QString::fromLatin1(c.name));
    const WriteResult w = WritePicture(original, path, c.format);
    ASSERT_TRUE(w.ok()) << w.message.toStdString();
    const ReadResult r = ReadPicture(path);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.format, c.format);
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    const twtest::Diff d = Compare(original, r.image);
    EXPECT_LE(d.max, c.maxDiff);
    EXPECT_LE(d.mean, c.maxMean);
  }
  EXPECT_EQ(twtest::Entries(tmp.path()).size(), std::size(cases));  // no temporary files left
}

TEST(WritePicture, PicturesWithAlphaOrPalettesAreWrittenAsOpaqueRgb) {
  twtest::TempFolder tmp;
  QImage indexed = twtest::FewColours().convertToFormat(QImage::Format_Indexed8);
  QImage argb = twtest::Gradient().convertToFormat(QImage::Format_ARGB32);
  for (const QImage& img : {indexed, argb}) {
    const QString path = tmp.file(QStringLiteral("x.bmp"));
    ASSERT_TRUE(WritePicture(img, path, Format::Bmp).ok());
    const QByteArray bmp = twtest::ReadAll(path);
    EXPECT_EQ(uchar(bmp[28]), 24);
    EXPECT_EQ(Compare(img.convertToFormat(QImage::Format_RGB32), ReadPicture(path).image).max, 0);
  }
}

TEST(WritePicture, BmpIsTwentyFourBitUncompressed) {
  twtest::TempFolder tmp;
  const QString path = tmp.file(QStringLiteral("a.bmp"));
  ASSERT_TRUE(WritePicture(twtest::Gradient(61, 37), path, Format::Bmp).ok());
  const QByteArray b = twtest::ReadAll(path);
  ASSERT_GE(b.size(), 54);
  auto le32 = [&](int at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
           quint32(uchar(b[at + 3])) << 24;
  };
  EXPECT_EQ(b.left(2), QByteArray("BM"));
  EXPECT_EQ(le32(2), quint32(b.size()));
  EXPECT_EQ(le32(14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(le32(18), 61u);
  EXPECT_EQ(le32(22), 37u);
  EXPECT_EQ(uchar(b[28]) | uchar(b[29]) << 8, 24);  // bits per pixel
  EXPECT_EQ(le32(30), 0u);                          // BI_RGB
  const quint32 rowBytes = (61 * 3 + 3) / 4 * 4;
  EXPECT_EQ(le32(10) + rowBytes * 37, quint32(b.size()));
}

TEST(WritePicture, TiffIsTwentyFourBitUncompressed) {
  twtest::TempFolder tmp;
  const QString path = tmp.file(QStringLiteral("a.tiff"));
  ASSERT_TRUE(WritePicture(twtest::Gradient(), path, Format::Tiff).ok());
  TIFFSetWarningHandler(nullptr);
  TIFF* tif = TIFFOpen(path.toLocal8Bit().constData(), "r");
  ASSERT_NE(tif, nullptr);
  uint16_t bits = 0, samples = 0, compression = 0, photometric = 0;
  uint32_t width = 0, height = 0;
  EXPECT_EQ(TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width), 1);
  EXPECT_EQ(TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height), 1);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
  TIFFClose(tif);
  EXPECT_EQ(width, 61u);
  EXPECT_EQ(height, 37u);
  EXPECT_EQ(bits, 8);
  EXPECT_EQ(samples, 3);
  EXPECT_EQ(compression, COMPRESSION_NONE);
  EXPECT_EQ(photometric, PHOTOMETRIC_RGB);
}

// libjpeg scales its base tables by the quality: the first luminance entry (16 at
// quality 50) becomes (16 * (200 - 2q) + 50) / 100 above 50.
TEST(WritePicture, JpegUsesTheQualityGiven) {
  struct Case { int quality; int firstLuminance; } cases[] = {{80, 6}, {50, 16}, {100, 1}, {90, 3}};
  twtest::TempFolder tmp;
  for (const Case& c : cases) {
    const QString path = tmp.file(QStringLiteral("q.jpg"));
    ASSERT_TRUE(WritePicture(twtest::Gradient(), path, Format::Jpeg, c.quality).ok());
    const QByteArray b = twtest::ReadAll(path);
    const qsizetype dqt = b.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GE(dqt, 0);
    EXPECT_EQ(uchar(b[dqt + 4]), 0) << "8-bit table 0";
    EXPECT_EQ(uchar(b[dqt + 5]), c.firstLuminance) << "quality " << c.quality;
  }
  // The program's quality, 80, is the default.
  const QString byDefault = tmp.file(QStringLiteral("d.jpg")), at80 = tmp.file(QStringLiteral("e.jpg"));
  ASSERT_TRUE(WritePicture(twtest::Gradient(), byDefault, Format::Jpeg).ok());
  ASSERT_TRUE(WritePicture(twtest::Gradient(), at80, Format::Jpeg, 80).ok());
  EXPECT_EQ(twtest::ReadAll(byDefault), twtest::ReadAll(at80));
}

TEST(WritePicture, IntoAMissingFolderOrOverAFolderFailsAndCreatesNothing) {
  twtest::TempFolder tmp;
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("folder.bmp")));
  const QString targets[] = {tmp.file(QStringLiteral("missing/a.pic")),
                             tmp.file(QStringLiteral("folder.bmp")), QString()};
  for (const QString& target : targets) {
    for (Format f : {Format::Bmp, Format::Jpeg, Format::Png, Format::Gif, Format::Tiff}) {
      SCOPED_TRACE(target.toStdString() + " as " + FormatName(f).toStdString());
      const WriteResult w = WritePicture(twtest::Gradient(), target, f);
      EXPECT_FALSE(w.ok());
      EXPECT_FALSE(w.message.isEmpty());
    }
  }
  EXPECT_EQ(twtest::Entries(tmp.path()), QStringList{QStringLiteral("folder.bmp")});
  EXPECT_TRUE(twtest::Entries(tmp.file(QStringLiteral("folder.bmp"))).isEmpty());
  EXPECT_EQ(WritePicture(twtest::Gradient(), targets[0], Format::Png).error, CodecError::CannotOpen);
}

TEST(WritePicture, AFailedWriteLeavesTheOldFileWhole) {
  struct Case { const char* what; QImage image; Format format; CodecError error; } cases[] = {
      {"no picture", QImage(), Format::Bmp, CodecError::ZeroSize},
      {"zero width", QImage(0, 5, QImage::Format_RGB32), Format::Png, CodecError::ZeroSize},
      {"too wide for JPEG", QImage(70000, 1, QImage::Format_RGB32), Format::Jpeg, CodecError::WriteFailed},
      {"too wide for GIF", QImage(70000, 1, QImage::Format_RGB32), Format::Gif, CodecError::TooLarge},
  };
  twtest::TempFolder tmp;
  const QString path = tmp.file(QStringLiteral("old.jpg"));
  ASSERT_TRUE(WritePicture(twtest::Gradient(), path, Format::Bmp).ok());
  const QByteArray old = twtest::ReadAll(path);
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.image.fill(Qt::red);
    const WriteResult w = WritePicture(c.image, path, c.format);
    EXPECT_EQ(w.error, c.error) << w.message.toStdString();
    EXPECT_FALSE(w.message.isEmpty());
    EXPECT_EQ(twtest::ReadAll(path), old);
    EXPECT_EQ(twtest::Entries(tmp.path()), QStringList{QStringLiteral("old.jpg")});
  }
}

TEST(WritePicture, ASuccessfulWriteReplacesTheOldFile) {
  twtest::TempFolder tmp;
  const QString path = tmp.file(QStringLiteral("a.jpg"));
  ASSERT_TRUE(twtest::WriteAll(path, QByteArray(100000, 'x')));
  ASSERT_TRUE(WritePicture(twtest::FewColours(), path, Format::Bmp).ok());
  EXPECT_EQ(Compare(ReadPicture(path).image, twtest::FewColours()).max, 0);
  EXPECT_EQ(twtest::Entries(tmp.path()), QStringList{QStringLiteral("a.jpg")});
}

// A disk that fills up while the file is written: every format reports it, says the disk
// is full, and leaves the old file byte for byte with nothing beside it.
TEST(WritePicture, OnAFullDiskEveryFormatFailsAndKeepsTheOldFile) {
  const Format formats[] = {Format::Bmp, Format::Jpeg, Format::Png, Format::Gif, Format::Tiff};
  const QImage picture = twtest::Gradient(97, 61);
  auto check = [&](const QString& folder, const std::function<WriteResult(const QString&, Format)>& write) {
    const QString path = folder + QStringLiteral("/old.pic");
    ASSERT_TRUE(twtest::WriteAll(path, QByteArray(1500, 'o')));
    for (Format f : formats) {
      SCOPED_TRACE(FormatName(f).toStdString());
      const WriteResult w = write(path, f);
      EXPECT_EQ(w.error, CodecError::WriteFailed);
      EXPECT_EQ(w.fileError, 61);
      EXPECT_TRUE(w.message.startsWith(QLatin1String("Disk full: "))) << w.message.toStdString();
      EXPECT_EQ(twtest::ReadAll(path), QByteArray(1500, 'o'));
      QStringList left = twtest::Entries(folder);
      left.removeAll(QStringLiteral(".filler"));
      EXPECT_EQ(left, QStringList{QStringLiteral("old.pic")});
    }
  };
  {
    twtest::TempFolder tmp;
    check(tmp.path(), [&](const QString& path, Format f) {
      const qsizetype size = EncodePicture(picture, f).bytes.size();
      twtest::FileSizeLimit limit(rlim_t(size / 2));
      return WritePicture(picture, path, f);
    });
  }
  twtest::SmallDisk disk(64, 4096);
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  check(disk.path(), [&](const QString& path, Format f) {
    EXPECT_GT(EncodePicture(picture, f).bytes.size(), disk.freeBytes()) << "the file does not fit";
    return WritePicture(picture, path, f);
  });
}

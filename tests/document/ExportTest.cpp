// Picture export: the format by the extension, the error box, the hourglass, and the
// Save As dialog of the main window's export.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "DiskFull.h"
#include "TestTemp.h"
#include "document/export/CutdSave.h"
#include "document/export/ExportFormat.h"
#include "document/export/SavePic.h"
#include "platform/codecs/Codecs.h"
#include "platform/services/CommonDialog.h"
#include "TestServices.h"

using namespace tw::document;
using tw::codecs::Format;
namespace sv = tw::services;

namespace {

// A smooth picture with more than 256 colours.
QImage Gradient(int w = 61, int h = 37) {
  QImage img(w, h, QImage::Format_RGB32);
  // Each channel wraps at 256, so pixel (10, 5) gets (40, 30, 30) and pixel (70, 0) gets a red of
  // 280 % 256 = 24.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 4 % 256, y * 6 % 256, (x + y) * 2 % 256));
  return img;
}

int MaxDiff(const QImage& a, const QImage& b) {
  // 9999 is above any channel difference (at most 255), so a picture of the wrong size fails every
  // tolerance used below.
  if (a.size() != b.size()) return 9999;
  int d = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      // Only red, green and blue are compared, so alpha never counts toward the difference.
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      d = std::max({d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q))});
    }
  return d;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as an empty array, so callers that need real content check
  // for emptiness first.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
  // Hidden entries are listed too, so a leftover dot-named temporary file still counts; sorting by
  // name makes whole-list comparisons deterministic.
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The tags of a TIFF's first directory, read from the bytes (SHORT and LONG values only).
std::map<int, std::vector<quint32>> TiffTags(const QByteArray& b) {
  std::map<int, std::vector<quint32>> tags;
  // The 8-byte header is a 2-byte order mark, the 42 magic number and a 4-byte offset; anything
  // shorter gives no tags.
  if (b.size() < 8) return tags;
  const bool le = b.startsWith("II*");
  // "II" marks little-endian and "MM" big-endian; the u16 and u32 readers below follow whichever
  // was found.
  if (!le && !b.startsWith(QByteArray("MM\0*", 4))) return tags;
  const auto* p = reinterpret_cast<const uchar*>(b.constData());
  auto u16 = [&](qsizetype at) -> quint32 { return le ? qFromLittleEndian<quint16>(p + at) : qFromBigEndian<quint16>(p + at); };
  auto u32 = [&](qsizetype at) -> quint32 { return le ? qFromLittleEndian<quint32>(p + at) : qFromBigEndian<quint32>(p + at); };
  // The first directory's offset sits at byte 4; the directory starts with a 2-byte entry count.
  const quint32 ifd = u32(4);
  if (ifd + 2 > quint32(b.size())) return tags;
  const quint32 count = u16(ifd);
  for (quint32 i = 0; i < count; ++i) {
    // Entries are 12 bytes each: tag, type, value count, then either the values themselves or an
    // offset to them.
    const qsizetype e = ifd + 2 + 12 * i;
    if (e + 12 > b.size()) break;
    const int tag = int(u16(e)), type = int(u16(e + 2));
    const quint32 n = u32(e + 4);
    // Only SHORT (type 3, 2 bytes) and LONG (type 4, 4 bytes) are decoded; entries of any other
    // type are skipped and leave no key in the map.
    const int size = type == 3 ? 2 : type == 4 ? 4 : 0;
    if (size == 0) continue;
    // Values that fit in 4 bytes sit in the entry itself; three SHORT bits-per-sample values take
    // 6 bytes, so they are read at the stored offset instead.
    const qsizetype at = n * size <= 4 ? e + 8 : qsizetype(u32(e + 8));
    // Values that would run past the end of the data are skipped rather than read.
    if (at + qsizetype(n) * size > b.size()) continue;
    for (quint32 k = 0; k < n; ++k) tags[tag].push_back(size == 2 ? u16(at + 2 * k) : u32(at + 4 * k));
  }
  return tags;
}

// Records every box with the pointer the screen showed when it came up.
class BoxRecorder final : public sv::MessageBoxService {
 public:
  // Every box is answered with vbOK, as an OK-only error box would be.
  int Show(const sv::MessageBoxRequest& request) override {
    shown.push_back(request);
    // The pointer is sampled at the moment the box appears, which lets ExpectErrorBox check that
    // the hourglass was already cleared.
    pointerAtShow.push_back(sv::Screen().MousePointer());
    return sv::vbOK;
  }
  std::vector<sv::MessageBoxRequest> shown;
  std::vector<int> pointerAtShow;
};

// Scripted services with the box recorder in place of the scripted boxes.
struct ExportServices {
  sv::TestServices s;
  BoxRecorder boxes;
  // Members are built in declaration order, so boxes exists before this scope's set points at it,
  // and the scope is destroyed before boxes.
  sv::ServiceScope scope{[this] {
    sv::ServiceSet set;
    set.messageBox = &boxes;
    return set;
  }()};
};

// This is the pointer history one SavePic call is expected to leave, whether it succeeds or shows
// the error box.
const std::vector<int> kHourglassThenDefault{sv::vbHourglass, sv::vbDefault};

QString ErrorBox(int number, const char* description) {
  return QStringLiteral("在保存图片的过程中发生错误:\r\n\r\n错误号: %1\r\n错误描述: %2")
      .arg(number)
      .arg(QString::fromUtf8(description));
}

// A failed ASSERT here returns only from this helper; the calling test continues with later
// checks.
void ExpectErrorBox(const ExportServices& e, int number, const char* description) {
  ASSERT_EQ(e.boxes.shown.size(), 1u);
  EXPECT_EQ(e.boxes.shown[0].prompt, ErrorBox(number, description));
  EXPECT_EQ(e.boxes.shown[0].style, sv::vbOKOnly + sv::vbInformation);
  EXPECT_EQ(e.boxes.shown[0].title, QStringLiteral("错误"));
  EXPECT_EQ(e.boxes.pointerAtShow[0], sv::vbDefault) << "the pointer is back before the box";
  EXPECT_EQ(e.s.screen.pointerHistory(), kHourglassThenDefault);
}

TEST(ExportFormat, ExtensionsComparedWithoutRegardToCase) {
  struct Case { const char* extension; std::optional<Format> format; } cases[] = {
      {"jpg", Format::Jpeg}, {"JPG", Format::Jpeg}, {"jPg", Format::Jpeg},
      {"png", Format::Png},  {"PNG", Format::Png},  {"Png", Format::Png},
      {"gif", Format::Gif},  {"GIF", Format::Gif},
      {"tiff", Format::Tiff}, {"TIFF", Format::Tiff}, {"TiFf", Format::Tiff},
      {"bmp", Format::Bmp},  {"BMP", Format::Bmp},
      {"tif", std::nullopt}, {"jpeg", std::nullopt}, {"JPEG", std::nullopt}, {"", std::nullopt},
      {"bmp ", std::nullopt}, {".bmp", std::nullopt}, {"/tmp/card", std::nullopt},
  };
  // Only the five exact spellings map to a format in any letter case; "tif", "jpeg", padded,
  // dotted or path-like text map to no format.
  for (const Case& c : cases) EXPECT_EQ(ExportFormatFor(QString::fromUtf8(c.extension)), c.format) << c.extension;
}

TEST(ExportFormat, ExtensionIsTheTextAfterTheLastDot) {
  struct Case { const char* path; const char* extension; } cases[] = {
      {"/p/card.png", "png"}, {"/p/card.v2.Jpg", "Jpg"}, {"/p/card", "/p/card"},
      {"/p.d/card", "d/card"}, {"/p/card.", ""}, {"/p/图片.TIFF", "TIFF"},
  };
  // The extension is whatever follows the last dot, even inside a folder name ("/p.d/card" gives
  // "d/card"); a path with no dot returns itself, and a trailing dot gives an empty extension.
  for (const Case& c : cases)
    EXPECT_EQ(ExtensionOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.extension)) << c.path;
}

TEST(SavePic, WritesTheFormatTheExtensionNamesInAnyCase) {
  struct Case { const char* extension; Format format; int tolerance; } cases[] = {
      {"bmp", Format::Bmp, 0},   {"BMP", Format::Bmp, 0},   {"png", Format::Png, 0},
      {"PNG", Format::Png, 0},   {"Png", Format::Png, 0},   {"tiff", Format::Tiff, 0},
      {"TIFF", Format::Tiff, 0}, {"jpg", Format::Jpeg, 24}, {"JPG", Format::Jpeg, 24},
      {"gif", Format::Gif, 48},  {"Gif", Format::Gif, 48},  // quantised to 256 colours
  };
  const QImage picture = Gradient();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    twtest::TempFolder tmp;
    ExportServices e;
    const QString path = tmp.file(QStringLiteral("a.") + QString::fromUtf8(c.extension));
    // The three trailing arguments are quality, depth and compression, named as in the error-five
    // test below.
    SavePic(picture, path, QString::fromUtf8(c.extension), 80, 24, 6);
    EXPECT_TRUE(e.boxes.shown.empty());
    EXPECT_EQ(e.s.screen.pointerHistory(), kHourglassThenDefault);
    const tw::codecs::ReadResult read = tw::codecs::ReadPicture(path);
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    EXPECT_EQ(read.format, c.format);
    // PNG, BMP and TIFF must round-trip exactly; JPEG is lossy, and GIF is quantised, so they get
    // looser bounds.
    EXPECT_LE(MaxDiff(read.image, picture), c.tolerance);
    // A single entry in the folder means the export left nothing beside its target.
    EXPECT_EQ(Entries(tmp.path()).size(), 1) << "no temporary file left";
  }
}

TEST(SavePic, LetterCaseGivesTheSameFile) {
  twtest::TempFolder tmp;
  ExportServices e;
  for (const char* ext : {"png", "PNG", "Png"})
    SavePic(Gradient(), tmp.file(QStringLiteral("a.") + QLatin1String(ext)), QLatin1String(ext));
  const QByteArray first = ReadAll(tmp.file(QStringLiteral("a.png")));
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(ReadAll(tmp.file(QStringLiteral("a.PNG"))), first);
  EXPECT_EQ(ReadAll(tmp.file(QStringLiteral("a.Png"))), first);
}

TEST(SavePic, TiffIsTwentyFourBitUncompressedAndBmpTwentyFourBit) {
  twtest::TempFolder tmp;
  ExportServices e;
  SavePic(Gradient(), tmp.file(QStringLiteral("a.tiff")), QStringLiteral("tiff"), 80, 24, 6);
  // Tags missing from the file read back as empty vectors, since operator[] inserts them, so each
  // expectation below fails rather than crashes.
  auto tags = TiffTags(ReadAll(tmp.file(QStringLiteral("a.tiff"))));
  EXPECT_EQ(tags[256], std::vector<quint32>{61});         // width
  EXPECT_EQ(tags[257], std::vector<quint32>{37});         // height
  EXPECT_EQ(tags[258], (std::vector<quint32>{8, 8, 8}));  // bits per sample: 24 in all
  EXPECT_EQ(tags[259], std::vector<quint32>{1});          // no compression
  EXPECT_EQ(tags[262], std::vector<quint32>{2});          // RGB
  EXPECT_EQ(tags[277], std::vector<quint32>{3});          // samples per pixel

  SavePic(Gradient(), tmp.file(QStringLiteral("a.bmp")), QStringLiteral("bmp"));
  const QByteArray bmp = ReadAll(tmp.file(QStringLiteral("a.bmp")));
  // 54 bytes is the 14-byte file header plus the 40-byte info header whose fields are read below.
  ASSERT_GE(bmp.size(), 54);
  EXPECT_TRUE(bmp.startsWith("BM"));
  // Offset 28 is the bits-per-pixel field and offset 30 the compression field of the info header.
  EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
  EXPECT_EQ(qFromLittleEndian<quint32>(bmp.constData() + 30), 0u);  // BI_RGB
}

// libjpeg scales its luminance table by the quality: 16 at quality 50 becomes 6 at 80.
TEST(SavePic, JpegHasQualityEighty) {
  twtest::TempFolder tmp;
  ExportServices e;
  SavePic(Gradient(), tmp.file(QStringLiteral("a.jpg")), QStringLiteral("jpg"));
  const QByteArray b = ReadAll(tmp.file(QStringLiteral("a.jpg")));
  // After the FF DB marker come a 2-byte length and a precision/table-id byte, so offset 5 is the
  // first luminance table entry.
  const qsizetype dqt = b.indexOf(QByteArray("\xFF\xDB", 2));
  ASSERT_GE(dqt, 0);
  // The call above used the defaults, so this checks that the default quality gives the quality-80
  // table.
  EXPECT_EQ(uchar(b[dqt + 5]), 6);
}

TEST(SavePic, UnknownExtensionGivesErrorNineAndWritesNothing) {
  struct Case { const char* name; bool extensionFromName; const char* extension; } cases[] = {
      {"a.tif", false, "tif"}, {"a.jpeg", false, "jpeg"}, {"a.JPEG", false, "JPEG"},
      {"a.txt", false, "txt"}, {"a", true, ""}, {"a.", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    twtest::TempFolder tmp;
    ExportServices e;
    const QString path = tmp.file(QString::fromUtf8(c.name));
    // For "a", ExtensionOf gives the whole path when it holds no dot, which never names a format,
    // so the same error 9 follows.
    SavePic(Gradient(), path, c.extensionFromName ? ExtensionOf(path) : QString::fromUtf8(c.extension));
    ExpectErrorBox(e, 9, "Subscript out of range");
    EXPECT_TRUE(Entries(tmp.path()).isEmpty());
  }
}

TEST(SavePic, FolderThatCannotBeWrittenGivesTheErrorBox) {
  for (const char* ext : {"bmp", "png", "jpg", "gif", "tiff"}) {
    SCOPED_TRACE(ext);
    twtest::TempFolder tmp;
    {
      ExportServices e;
      // The "missing" subfolder is never created, so the target's folder does not exist.
      SavePic(Gradient(), tmp.file(QStringLiteral("missing/a.") + QLatin1String(ext)), QLatin1String(ext));
      ExpectErrorBox(e, 76, "Path not found: the folder does not exist");
    }
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("taken.") + QLatin1String(ext)));
    {
      ExportServices e;
      // A folder already holds the target name, so the file cannot be written and error 75 is
      // shown instead.
      SavePic(Gradient(), tmp.file(QStringLiteral("taken.") + QLatin1String(ext)), QLatin1String(ext));
      ExpectErrorBox(e, 75, "Path/File access error: the name is taken by a folder");
    }
    // After both failures only the blocking folder remains, and it stays empty.
    EXPECT_EQ(Entries(tmp.path()), QStringList{QStringLiteral("taken.") + QLatin1String(ext)});
    EXPECT_TRUE(Entries(tmp.file(QStringLiteral("taken.") + QLatin1String(ext))).isEmpty());
  }
}

// The disk fills up during the export: the error box says so, and the old file stays byte
// for byte with nothing beside it.
TEST(SavePic, AFullDiskGivesTheErrorBoxAndKeepsTheOldFile) {
  QImage picture(100, 100, QImage::Format_RGB32);  // noise: no format packs it below 4 KB
  // A linear congruential sequence; the shift keeps 24 bits as the colour.
  quint32 seed = 1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) picture.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
  auto exportAll = [&](const QString& folder, auto&& write, const char* description) {
    for (const char* ext : {"bmp", "png", "jpg", "gif", "tiff"}) {
      SCOPED_TRACE(ext);
      const QString path = folder + QStringLiteral("/old.") + QLatin1String(ext);
      {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The 1500-byte old file must survive the failed export unchanged.
        old.write(QByteArray(1500, 'o'));
      }
      ExportServices e;
      write(path, QLatin1String(ext));
      ExpectErrorBox(e, 61, description);
      EXPECT_EQ(ReadAll(path), QByteArray(1500, 'o'));
      QStringList left = Entries(folder);
      // The listing drops ".filler" so that only the old file is expected to remain.
      left.removeAll(QStringLiteral(".filler"));
      EXPECT_EQ(left, QStringList{QStringLiteral("old.") + QLatin1String(ext)});
      QFile::remove(path);
    }
  };
  twtest::TempFolder tmp;
  exportAll(
      tmp.path(),
      [&](const QString& path, const QString& ext) {
        // The export is larger than the 2000-byte cap but the old file is not, so only writing the
        // new picture runs out of room.
        twtest::FileSizeLimit limit(2000);
        SavePic(picture, path, ext);
      },
      "Disk full: the file is larger than the disk allows");
  twtest::SmallDisk disk(64, 2048);
  // When the small disk cannot be set up, the file-size half above has already run and only the
  // disk half is skipped.
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  exportAll(
      disk.path(), [&](const QString& path, const QString& ext) { SavePic(picture, path, ext); },
      "Disk full: no room is left on the disk");
}

// The encoders refuse these pictures part-way: the old file of the name stays as it was.
TEST(SavePic, EncoderFailureGivesTheErrorBoxAndKeepsTheOldFile) {
  struct Case { const char* extension; int number; const char* description; } cases[] = {
      {"jpg", 75, "Path/File access error"},  // wider than JPEG can hold
      {"gif", 7, "Out of memory"},            // wider than GIF can hold
  };
  // 70000 pixels is more than the 65535 that JPEG's and GIF's 16-bit width fields can record.
  QImage wide(70000, 1, QImage::Format_RGB32);
  wide.fill(Qt::red);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    twtest::TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("old.") + QLatin1String(c.extension));
    {
      ExportServices e;
      // A valid file is written first so that the failing save has an old file to keep.
      SavePic(Gradient(), path, QLatin1String(c.extension));
      ASSERT_TRUE(e.boxes.shown.empty());
    }
    const QByteArray old = ReadAll(path);
    ExportServices e;
    SavePic(wide, path, QLatin1String(c.extension));
    ExpectErrorBox(e, c.number, c.description);
    // The failed save must leave the earlier bytes in place, with nothing else in the folder.
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Entries(tmp.path()).size(), 1);
  }
}

TEST(SavePic, EncoderParametersItCannotHonourGiveErrorFive) {
  struct Case { const char* extension; int quality, depth, compression; } cases[] = {
      {"tiff", 80, 32, 6}, {"tiff", 80, 24, 2}, {"jpg", 101, 24, 6}, {"jpg", -1, 24, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.extension << " " << c.quality << " " << c.depth << " " << c.compression);
    twtest::TempFolder tmp;
    ExportServices e;
    SavePic(Gradient(), tmp.file(QStringLiteral("a.") + QLatin1String(c.extension)),
            QLatin1String(c.extension), c.quality, c.depth, c.compression);
    // A 32-bit depth or compression 2 for TIFF, and a quality outside 0 to 100 for JPEG, are
    // refused before anything is written.
    ExpectErrorBox(e, 5, "Invalid procedure call or argument");
    EXPECT_TRUE(Entries(tmp.path()).isEmpty());
  }
}

TEST(SavePic, NoPictureWritesNothingAndSaysNothing) {
  for (const char* ext : {"png", "tif"}) {
    twtest::TempFolder tmp;
    ExportServices e;
    // A null picture and a zero-width picture are both treated as no picture.
    SavePic(QImage(), tmp.file(QStringLiteral("a.") + QLatin1String(ext)), QLatin1String(ext));
    SavePic(QImage(0, 4, QImage::Format_RGB32), tmp.file(QStringLiteral("b.") + QLatin1String(ext)),
            QLatin1String(ext));
    EXPECT_TRUE(e.boxes.shown.empty());
    EXPECT_TRUE(Entries(tmp.path()).isEmpty());
    // Even with the unknown "tif" extension there is no box and no file, so the empty-picture
    // check comes before the extension check, yet each call still shows and clears the hourglass.
    EXPECT_EQ(e.s.screen.pointerHistory(),
              (std::vector<int>{sv::vbHourglass, sv::vbDefault, sv::vbHourglass, sv::vbDefault}));
  }
}

TEST(CutdSave, ShowsTheExportDialogAndSavesByTheChosenExtension) {
  twtest::TempFolder tmp;
  ExportServices e;
  sv::CommonDialog dialog;
  // Earlier dialog state is given on purpose: the request below shows that the file name, filter
  // index and flags are reset.
  dialog.setCancelError(true);            // whatever the dialog held before
  dialog.setFileName(QStringLiteral("/old/name.bmp"));
  dialog.setFilterIndex(4);
  const QImage layer = Gradient();
  int asked = 0;
  e.s.dialogs.ChooseFile(tmp.file(QStringLiteral("card.Png")));
  // The check inside the lambda proves the picture is taken only after the dialog has been shown,
  // and it is taken exactly once.
  CutdSave(dialog, [&] { ++asked; EXPECT_EQ(e.s.dialogs.fileRequests().size(), 1u); return layer; },
           QStringLiteral("/opt/program"));

  ASSERT_EQ(e.s.dialogs.fileRequests().size(), 1u);
  const sv::FileDialogRequest& r = e.s.dialogs.fileRequests()[0];
  EXPECT_EQ(r.kind, sv::FileDialogKind::Save);
  EXPECT_EQ(r.title, QStringLiteral("保存为"));
  EXPECT_EQ(r.initDir, QStringLiteral("/opt/program"));
  // The name preset on the dialog is cleared, so the save dialog opens with an empty name.
  EXPECT_EQ(r.fileName, QString());
  EXPECT_EQ(r.filter, QStringLiteral("JPEG文件(*.jpg;*.jpeg)|*.jpg|PNG文件(*.PNG)|*.PNG|位图文件(*.bmp)|*.bmp|"
                                     "GIF文件(*.gif)|*.gif|TIFF文件(*.TIFF)|*.tiff|所有文件(*.*)|*.*"));
  // The filter indices count the description|pattern pairs from 1, so index 1 is the JPEG pair.
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.defaultExt, QStringLiteral("PNG"));
  EXPECT_EQ(r.flags, 0);
  // This limit is the same 255 that rejects the 255-character path in the cancel test.
  EXPECT_EQ(dialog.maxFileSize(), 255);

  EXPECT_EQ(asked, 1);
  const tw::codecs::ReadResult read = tw::codecs::ReadPicture(tmp.file(QStringLiteral("card.Png")));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.format, Format::Png);
  EXPECT_EQ(MaxDiff(read.image, layer), 0);
  EXPECT_TRUE(e.boxes.shown.empty());
}

TEST(CutdSave, NameWithoutExtensionGetsTheOneTheDialogAppends) {
  struct Case { int filterIndex; const char* written; Format format; } cases[] = {
      {0, "card.jpg", Format::Jpeg},  // the JPEG pair, as the dialog starts
      {2, "card.PNG", Format::Png},
      {5, "card.tiff", Format::Tiff},
      {6, "card.PNG", Format::Png},   // "*.*": the default extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    twtest::TempFolder tmp;
    ExportServices e;
    sv::CommonDialog dialog;
    e.s.dialogs.ChooseFile(tmp.file(QStringLiteral("card")), c.filterIndex);
    // The appended extension keeps the letter case of the pattern in the chosen pair, so "*.PNG"
    // gives card.PNG and "*.tiff" gives card.tiff.
    CutdSave(dialog, Gradient(), tmp.path());
    EXPECT_EQ(Entries(tmp.path()), QStringList{QString::fromUtf8(c.written)});
    // The format that is read back must agree with the extension that was appended.
    EXPECT_EQ(tw::codecs::ReadPicture(tmp.file(QString::fromUtf8(c.written))).format, c.format);
  }
}

TEST(CutdSave, CancelOrAPathTooLongDoesNothing) {
  twtest::TempFolder tmp;
  ExportServices e;
  sv::CommonDialog dialog;
  int asked = 0;
  const auto picture = [&] { ++asked; return Gradient(); };
  e.s.dialogs.CancelFile();
  CutdSave(dialog, picture, tmp.path());
  QString longPath = tmp.path() + QLatin1Char('/');
  // The x's fill the path so that the folder, the slash, the x's and ".png" total exactly 255
  // characters.
  longPath += QString(255 - longPath.size() - 4, QLatin1Char('x')) + QStringLiteral(".png");  // 255 characters
  ASSERT_EQ(longPath.size(), 255);
  e.s.dialogs.ChooseFile(longPath);
  CutdSave(dialog, picture, tmp.path());
  // Neither the cancel nor the rejected path asks for the picture.
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(Entries(tmp.path()).isEmpty());
  EXPECT_TRUE(e.boxes.shown.empty());
  // The hourglass is never shown, so these early exits leave the pointer history empty.
  EXPECT_TRUE(e.s.screen.pointerHistory().empty());

  // Removing "x.png" and putting back ".png" shortens the path by one character, to 254.
  longPath.chop(5);
  longPath += QStringLiteral(".png");  // 254 characters: fits
  e.s.dialogs.ChooseFile(longPath);
  CutdSave(dialog, picture, tmp.path());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Entries(tmp.path()).size(), 1);
}

}  // namespace

// The picture-file browser: thumbnails, the file click and its labels, placing the browsed
// picture, "取消复制", "保存图片", the file-selected guard and bad picture files.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QtEndian>

#include "../app/AppFixture.h"
#include "DiskFull.h"
#include "app/SharedState.h"
#include "document/Browser.h"
#include "document/PlacePicture.h"
#include "document/Thumbnail.h"
#include "platform/codecs/Codecs.h"
#include "platform/services/MessageBox.h"

namespace {

using tw::app::CDC1;
using tw::app::Shared;
using tw::codecs::Format;
namespace doc = tw::document;
namespace sv = tw::services;

// Full-alpha QRgb values, compared directly with pixel() on layer images; kRed and kBlue are the
// two halves TwoColours draws by default.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;

// ------------------------------------------------------------------ thumbnails

struct FitCase {
  // The picture's size, the box's top-left corner, and the place and size FitThumbnailPlace should
  // return, all compared exactly.
  int16_t w, h;
  float boxLeft, boxTop;
  float left, top, width, height;  // exact Singles
};

// The expectations fit a 130 x 130 box. A picture already inside it keeps its size and is centred:
// 100 x 50 at (13, 602) lands at (13 + 15, 602 + 40). A larger picture is divided by 1.1, then
// 1.2, and so on until both sides fit, then centred. For example, 800 x 600 over 6.2 is about
// 129.03 x 96.77, and its left is 13 + (130 − 129.03) / 2 ≈ 13.48.
TEST(Thumbnail, FirstDivisorThatFitsWithSinglePrecisionStop) {
  const FitCase cases[] = {
      // divisor 6.2 after 52 passes
      {800, 600, 13, 602, 13.483871459960938f, 618.6129150390625f, 129.03225708007812f, 96.7741928100586f},
      // 143 / 1.1 = 130: one pass
      {143, 143, 13, 602, 13, 602, 130, 130},
      {131, 10, 13, 602, 18.454544067382812f, 662.4545288085938f, 119.09091186523438f, 9.090909004211426f},
      // no pass: own size, centred
      {100, 50, 13, 602, 28, 642, 100, 50},
      {130, 130, 13, 602, 13, 602, 130, 130},
      // the second divisor, 1.2
      {144, 144, 13, 602, 18, 607, 120, 120},
      // 650 / 4.999999999999999 is 130.00000000000003 in double, 130 as a Single: the loop
      // stops there rather than going on to 5.1
      {650, 650, 13, 602, 13, 602, 130, 130},
      // the longest run, 2511 passes
      {32767, 1, 13, 602, 13.01190185546875f, 666.998046875f, 129.9761962890625f, 0.0039666797965765f},
      // the paste dialog's box
      {800, 600, 246, 36, 246.48387145996094f, 52.6129035949707f, 129.03225708007812f, 96.7741928100586f},
      {100, 50, 246, 36, 261, 76, 100, 50},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.boxLeft);
    const doc::ThumbnailPlace p = doc::FitThumbnailPlace(c.w, c.h, c.boxLeft, c.boxTop);
    // Exact float equality, because the expectations are the single-precision results themselves.
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.left, c.left);
    EXPECT_EQ(p.top, c.top);
  }
}

// ------------------------------------------------------------------ label texts

TEST(BrowserLabels, Texts) {
  EXPECT_EQ(doc::PictureAreaText(800, 600), "图片面积:800 X 600");
  EXPECT_EQ(doc::PictureNameText(QStringLiteral("花.jpg")), "图片名称:花.jpg");
  // Kilobytes are whole and rounded down: 1023 bytes shows 0KB, 2047 shows 1KB, and 5 * 1024 *
  // 1024 shows 5120KB.
  const std::pair<int64_t, const char*> sizes[] = {
      {0, "图片大小:0KB"}, {1023, "图片大小:0KB"}, {1024, "图片大小:1KB"},
      {2047, "图片大小:1KB"}, {5 * 1024 * 1024, "图片大小:5120KB"}};
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(doc::FileSizeText(bytes), QString::fromUtf8(text)) << bytes;
  // Month, day and hour carry no leading zero; minutes and seconds are two digits.
  EXPECT_EQ(doc::FileTimeText(QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9))), "修改时间:2024/5/3 14:05:09");
  EXPECT_EQ(doc::FileTimeText(QDateTime(QDate(2023, 12, 25), QTime(0, 0, 1))), "修改时间:2023/12/25 0:00:01");
  // At midnight the time is left out.
  EXPECT_EQ(doc::FileTimeText(QDateTime(QDate(2023, 12, 25), QTime(0, 0))), "修改时间:2023/12/25");
}

// The offset is half of PicWidth minus the picture's width (height likewise), rounded half to
// even. For example, (10 − 21) / 2 = −5.5 becomes −6, and (10 − 23) / 2 = −6.5 also becomes −6.
TEST(CopyAsIs, HalfTheDifferenceRoundedHalfToEven) {
  struct Case {
    int16_t picW, picH;
    double w, h;
    int16_t x, y;
  } cases[] = {
      {20, 20, 20, 20, 0, 0},        // right after a browse
      {101, 51, 20, 20, 40, 16},     // 40.5 -> 40, 15.5 -> 16
      {103, 53, 20, 20, 42, 16},     // 41.5 -> 42, 16.5 -> 16
      {10, 10, 21, 23, -6, -6},      // -5.5 -> -6, -6.5 -> -6
      {870, 581, 800, 600, 35, -10}, // -9.5 -> -10
  };
  for (const Case& c : cases) {
    const doc::CopyAsIsOffset at = doc::CopyAsIsPlace(c.picW, c.picH, c.w, c.h);
    EXPECT_EQ(at.x, c.x) << c.picW << " " << c.w;
    EXPECT_EQ(at.y, c.y) << c.picH << " " << c.h;
  }
}

// ------------------------------------------------------------------ the browser in the window

QImage TwoColours(int w, int h, QRgb left = kRed, QRgb right = kBlue) {
  // Format_RGB32 makes pixel() read back with full alpha, matching the constants above.
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? left : right);
  return img;
}

// A BMP file header and info header for a 24-bit picture, with no pixel data.
QByteArray BmpHeaderOnly(int32_t w, int32_t h) {
  // Fourteen bytes of file header plus forty of info header, at the standard BMP offsets. The file
  // size and the pixel-data offset are both 54, so the pixels would start exactly where the file
  // ends.
  QByteArray b(54, '\0');
  auto put32 = [&](int at, uint32_t v) { qToLittleEndian<uint32_t>(v, b.data() + at); };
  auto put16 = [&](int at, uint16_t v) { qToLittleEndian<uint16_t>(v, b.data() + at); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  put16(26, 1);
  put16(28, 24);
  return b;
}

// An unopenable path gives an empty array, so comparisons on a missing file or a folder see no
// bytes.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A failed open ends only this helper; the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Packs red into the low byte, green into the next and blue into the third, dropping alpha, for
// the drawing calls that take a forms Colour.
tw::forms::Colour Vb(QRgb c) { return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16); }

class BrowserTest : public twtest::AppTest {
 protected:
  // Each test starts with three pictures in the style folder: a.bmp (20 x 20, red and blue
  // halves), b.gif (800 x 600, all green) and c.jpg (30 x 20). a.bmp's modification time is fixed
  // so the time label can be matched exactly.
  void SetUp() override {
    AppTest::SetUp();
    styles = folder.path() + QStringLiteral("/Qelnor图文文件/正文本样式");
    ASSERT_TRUE(QDir().mkpath(styles));
    ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(20, 20), file("a.bmp"), Format::Bmp).ok());
    ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(800, 600, kGreen, kGreen), file("b.gif"), Format::Gif).ok());
    ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(30, 20), file("c.jpg"), Format::Jpeg).ok());
    QFile stamp(file("a.bmp"));
    // Opened first, because QFileDevice::setFileTime works on an open file.
    ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
    ASSERT_TRUE(stamp.setFileTime(QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9)),
                                  QFileDevice::FileModificationTime));
  }
  QString file(const QString& name) const { return styles + QLatin1Char('/') + name; }

  // Clicks the file list's item `name` (the list re-read first).
  void Browse(CDC1& f, const QString& name) {
    // Refresh first so files written after the window started are listed; setting the index stands
    // in for the click.
    f.File1.Refresh();
    for (int i = 0; i < f.File1.listCount(); ++i)
      if (f.File1.list(i) == name) {
        f.File1.setListIndex(i);
        return;
      }
    // A missing name records a failure without stopping the test, and nothing is selected.
    ADD_FAILURE() << "not listed: " << name.toStdString();
  }
  void Scribble(tw::forms::PictureBox& layer) {
    // Fills the square from (100, 100) to (200, 200) in green; tests probe (150, 150).
    layer.Line(100, 100, 200, 200, Vb(kGreen), tw::forms::LineBox::BoxFill);
  }
  // Expects exactly one more message box, with this prompt (unless null) and icon, OK only and
  // an empty title.
  void ExpectOneBox(const char* prompt, int icon, size_t before = 0) {
    // Asserted first so last() below reads the new box; `before` counts boxes shown earlier in the
    // test.
    ASSERT_EQ(services.messages.shown().size(), before + 1);
    if (prompt) {
      EXPECT_EQ(services.messages.last().prompt, QString::fromUtf8(prompt));
    }
    // The style is the OK-only value plus the icon value.
    EXPECT_EQ(services.messages.last().style, sv::vbOKOnly + icon);
    EXPECT_TRUE(services.messages.last().title.isEmpty());
  }

  QString styles;
};

// A double click with the left button as the window system delivers it to the list's row
// `text` (the view has not seen a press there), through the list's widget.
void DoubleClickRow(tw::forms::Control& list, const QString& text) {
  // Reaches the Qt widget behind the control; the test fails if it is not a QListWidget.
  auto* w = qobject_cast<QListWidget*>(list.widget());
  ASSERT_NE(w, nullptr);
  const auto found = w->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  QWidget* vp = w->viewport();
  const QPointF at = w->visualItemRect(found.front()).center();
  // Only the double-click event is built, with no press or release before it, and it goes to the
  // viewport, where item views take their mouse events.
  QMouseEvent e(QEvent::MouseButtonDblClick, at, vp->mapToGlobal(at), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &e);
}

TEST_F(BrowserTest, StartUpListsTheStyleFolderWithNothingSelected) {
  CDC1& f = Start();
  // Paths are compared after cleanPath on the expected side.
  EXPECT_EQ(f.File1.path(), QDir::cleanPath(styles));
  ASSERT_EQ(f.File1.listCount(), 3);
  EXPECT_EQ(f.File1.list(0), "a.bmp");
  EXPECT_EQ(f.File1.listIndex(), -1);
  EXPECT_EQ(f.Check10.value(), 1);  // ticked at design
}

TEST_F(BrowserTest, ClickLoadsThePictureAndShowsItsDetails) {
  CDC1& f = Start();
  // Set to another text first, so the check below shows the click itself sets Label1.
  f.Label1.setCaption(QStringLiteral("正文本样式"));
  Browse(f, QStringLiteral("a.bmp"));
  ASSERT_EQ(f.Pic2.picture().size(), QSize(20, 20));
  EXPECT_EQ(f.Pic2.width(), 20);
  EXPECT_EQ(f.Pic2.picture().pixel(0, 0), kRed);
  EXPECT_EQ(f.Pic2.picture().pixel(19, 19), kBlue);
  EXPECT_EQ(Shared().PicWidth, 20);
  EXPECT_EQ(Shared().PicHeight, 20);
  EXPECT_EQ(f.Label3.caption(), "图片面积:20 X 20");
  EXPECT_EQ(f.Label4.caption(), "图片名称:a.bmp");
  // Fifty-four header bytes plus 20 rows of 60 bytes make 1254, which FileSizeText turns into 1KB.
  ASSERT_EQ(QFileInfo(file("a.bmp")).size(), 1254);  // 24-bit, 20 x 20
  EXPECT_EQ(f.Label2.caption(), "图片大小:1KB");
  EXPECT_EQ(f.Label10.caption(), "修改时间:2024/5/3 14:05:09");
  EXPECT_EQ(f.Label1.caption(), "编辑文本");
  // The thumbnail: own size, centred in the box.
  EXPECT_EQ(f.Image1.left(), 68);
  EXPECT_EQ(f.Image1.top(), 657);
  EXPECT_EQ(f.Image1.width(), 20);
  EXPECT_EQ(f.Image1.picture().size(), QSize(20, 20));
}

TEST_F(BrowserTest, ALargePictureGetsTheFittedThumbnail) {
  CDC1& f = Start();
  Browse(f, QStringLiteral("b.gif"));
  EXPECT_EQ(f.Label3.caption(), "图片面积:800 X 600");
  // The same numbers as the first FitCase, stored as singles in Shared. Image1 keeps the full 800
  // x 600 picture and stretches it into that place.
  EXPECT_EQ(Shared().ThumbW, 129.03225708007812f);
  EXPECT_EQ(Shared().ThumbH, 96.7741928100586f);
  EXPECT_EQ(f.Image1.left(), 13.483871459960938);
  EXPECT_EQ(f.Image1.top(), 618.6129150390625);
  EXPECT_EQ(f.Image1.width(), double(129.03225708007812f));
  EXPECT_EQ(f.Image1.height(), double(96.7741928100586f));
  EXPECT_EQ(f.Image1.picture().size(), QSize(800, 600));
  EXPECT_TRUE(f.Image1.stretch());
}

TEST_F(BrowserTest, ClickClearsTheCurrentLayersDrawingOnly) {
  CDC1& f = Start();
  // Both layers get the same square, so the checks show which layer a click clears.
  Scribble(f.Pic1[0]);
  Scribble(f.Pic1[1]);
  Browse(f, QStringLiteral("a.bmp"));
  EXPECT_EQ(f.Pic1[0].image().pixel(150, 150), kWhite);
  EXPECT_EQ(f.Pic1[1].image().pixel(150, 150), kGreen);

  // With layer 1 current, the next click clears layer 1 and spares layer 0, scribbled again after
  // the first click had cleared it.
  Shared().CurLayer = 1;
  Scribble(f.Pic1[0]);
  Browse(f, QStringLiteral("c.jpg"));
  EXPECT_EQ(f.Pic1[1].image().pixel(150, 150), kWhite);
  EXPECT_EQ(f.Pic1[0].image().pixel(150, 150), kGreen);
}

TEST_F(BrowserTest, DoubleClickSizesTheLayerPlacesThePictureAndUndoKeepsTheSize) {
  CDC1& f = Start();
  tw::forms::PictureBox& layer = f.Pic1[0];
  Browse(f, QStringLiteral("a.bmp"));
  // userDblClick goes through the control as the user would, not through the handler directly.
  f.File1.userDblClick();
  ASSERT_EQ(layer.image().size(), QSize(20, 20));
  EXPECT_EQ(layer.image().pixel(0, 0), kRed);
  EXPECT_EQ(layer.image().pixel(19, 0), kBlue);
  EXPECT_EQ(f.HScroll1.value(), 20);
  EXPECT_EQ(f.HScroll2.value(), 20);
  EXPECT_EQ(f.Label7.caption(), "20像素");
  EXPECT_EQ(f.Label8.caption(), "20像素");
  EXPECT_TRUE(Shared().UndoFlags[0]);
  // The snapshot came after the resize.
  f.撤消_Click();
  ASSERT_EQ(layer.image().size(), QSize(20, 20));
  EXPECT_EQ(layer.image().pixel(0, 0), kWhite);
  EXPECT_TRUE(services.messages.shown().empty());
}

// Through the widgets, as the user does: a double click on the file already selected places
// it; one on a folder opens it once, by the list itself, and the file list follows.
TEST_F(BrowserTest, DoubleClicksOnTheListWidgetsPlaceTheSelectedFileAndOpenFolders) {
  ASSERT_TRUE(QDir().mkpath(styles + QStringLiteral("/inner")));
  ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(8, 8), styles + QStringLiteral("/inner/x.gif"), Format::Gif).ok());
  CDC1& f = Start();
  f.Show();
  tw::forms::PictureBox& layer = f.Pic1[0];
  Browse(f, QStringLiteral("a.bmp"));
  // The layer starts at 870 x 581, and a single click leaves its size alone.
  ASSERT_EQ(layer.image().size(), QSize(870, 581));
  DoubleClickRow(f.File1, QStringLiteral("a.bmp"));
  ASSERT_EQ(layer.image().size(), QSize(20, 20));
  EXPECT_EQ(layer.image().pixel(0, 0), kRed);

  int changes = 0;
  // Wraps the change handler to count calls; a count of one shows the folder was opened exactly
  // once.
  f.Dir1.onChange = [&] {
    ++changes;
    f.Dir1_Change();
  };
  EXPECT_FALSE(f.Dir1.onDblClick);  // the list opens the row itself; the window adds nothing
  DoubleClickRow(f.Dir1, QStringLiteral("inner"));
  EXPECT_EQ(f.Dir1.path(), QDir::cleanPath(styles + QStringLiteral("/inner")));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.Dir1.listIndex(), -1);
  ASSERT_EQ(f.File1.listCount(), 1);
  EXPECT_EQ(f.File1.list(0), "x.gif");
  // The parent folder's row takes the list back up to the style folder.
  DoubleClickRow(f.Dir1, QStringLiteral("正文本样式"));  // back up
  EXPECT_EQ(f.Dir1.path(), QDir::cleanPath(styles));
  EXPECT_EQ(f.File1.listCount(), 3);
}

TEST_F(BrowserTest, DoubleClickUntickedPaintsAtTheCornerAtOwnSize) {
  CDC1& f = Start();
  tw::forms::PictureBox& layer = f.Pic1[0];
  f.Check10.setValue(0);
  // Narrower than the 20-pixel picture, so the paint is clipped at column 10.
  layer.setWidth(10);  // smaller than the picture: the rest is cut off
  Browse(f, QStringLiteral("a.bmp"));
  f.File1.userDblClick();
  ASSERT_EQ(layer.image().size(), QSize(10, 581));
  // Column 9 is in the picture's red half and row 19 is its last row; row 20 below it stays white.
  EXPECT_EQ(layer.image().pixel(9, 19), kRed);
  EXPECT_EQ(layer.image().pixel(0, 20), kWhite);
  layer.setWidth(100);
  EXPECT_EQ(layer.image().pixel(15, 5), kWhite);  // nothing was painted past the layer
}

TEST_F(BrowserTest, AClickOnAnotherFileRemovesThePlacedPicture) {
  CDC1& f = Start();
  f.Check10.setValue(0);
  Browse(f, QStringLiteral("a.bmp"));
  f.File1.userDblClick();
  ASSERT_EQ(f.Pic1[0].image().pixel(0, 0), kRed);
  Browse(f, QStringLiteral("c.jpg"));
  // The layer is back to white, not just painted over by the new picture.
  EXPECT_EQ(f.Pic1[0].image().pixel(0, 0), kWhite);
}

TEST_F(BrowserTest, CopyAsIsPaintsAtOwnSizeOrCentredByPicWidthAndPicHeight) {
  CDC1& f = Start();
  tw::forms::PictureBox& layer = f.Pic1[0];
  Browse(f, QStringLiteral("a.bmp"));
  f.menu(QStringLiteral("mnuCopyAsIs")).userClick();
  EXPECT_EQ(layer.image().pixel(0, 0), kRed);
  EXPECT_EQ(layer.image().pixel(19, 19), kBlue);
  EXPECT_EQ(layer.image().pixel(20, 20), kWhite);
  // Copy-as-is paints into the layer as it is: width 870 and HScroll2 stay.
  EXPECT_EQ(layer.width(), 870);  // neither the layer nor the bars change
  EXPECT_EQ(f.HScroll2.value(), 870);

  // As after the pattern designer's tiling: 101 x 51 puts the picture at (40, 16).
  layer.Cls();
  Shared().PicWidth = 101;
  Shared().PicHeight = 51;
  f.mnuCopyAsIs_Click();
  EXPECT_EQ(layer.image().pixel(39, 16), kWhite);
  EXPECT_EQ(layer.image().pixel(40, 16), kRed);
  EXPECT_EQ(layer.image().pixel(40, 15), kWhite);
  EXPECT_EQ(layer.image().pixel(59, 35), kBlue);
  EXPECT_EQ(layer.image().pixel(60, 35), kWhite);
  EXPECT_EQ(layer.image().pixel(59, 36), kWhite);
}

TEST_F(BrowserTest, GuardWantsASelectedFile) {
  CDC1& f = Start();
  // Files listed, none selected.
  services.messages.Answer(sv::vbOK);
  EXPECT_FALSE(doc::IsPictureFileSelected(f));
  ExpectOneBox("请打开图像文件", sv::vbExclamation);
  Browse(f, QStringLiteral("a.bmp"));
  EXPECT_TRUE(doc::IsPictureFileSelected(f));
  // A folder change leaves no selection.
  const QString other = folder.path() + QStringLiteral("/other");
  ASSERT_TRUE(QDir().mkpath(other));
  // Moving to an empty folder makes the file list follow with nothing in it, so nothing can be
  // selected.
  f.Dir1.setPath(other);
  EXPECT_EQ(f.File1.path(), QDir::cleanPath(other));
  EXPECT_EQ(f.File1.listCount(), 0);
  services.messages.Answer(sv::vbOK);
  EXPECT_FALSE(doc::IsPictureFileSelected(f));
  ExpectOneBox("请打开图像文件", sv::vbExclamation, 1);
  // Placing without a selection: the guard's message only, no snapshot, nothing painted.
  services.messages.Answer(sv::vbOK);
  // The guard runs before any snapshot: the undo flag stays false and the layer stays white.
  f.mnuCopyAsIs_Click();
  ExpectOneBox("请打开图像文件", sv::vbExclamation, 2);
  EXPECT_FALSE(Shared().UndoFlags[0]);
  EXPECT_EQ(f.Pic1[0].image().pixel(0, 0), kWhite);
}

TEST_F(BrowserTest, SavePictureWritesBmpDataIntoAJpgThatLoadsAgain) {
  CDC1& f = Start();
  tw::forms::PictureBox& layer = f.Pic1[0];
  Browse(f, QStringLiteral("c.jpg"));
  layer.Line(0, 0, 435, 581, Vb(kRed), tw::forms::LineBox::BoxFill);
  layer.Line(435, 0, 870, 581, Vb(kBlue), tw::forms::LineBox::BoxFill);
  // The layer is written as BMP data under the selected file's own name, .jpg extension and all.
  f.menu(QStringLiteral("保存图片")).userClick();
  EXPECT_TRUE(services.messages.shown().empty());
  const QByteArray bytes = FileBytes(file("c.jpg"));
  ASSERT_TRUE(bytes.startsWith("BM"));
  // Offset 28 is the bits-per-pixel field, the same one BmpHeaderOnly sets.
  EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData() + 28), 24);  // 24 bits a pixel
  // Still three files, so no temporary file remains beside the original.
  EXPECT_EQ(QDir(styles).entryList(QDir::Files).size(), 3);  // no temporary file left
  // The browser reads it again by content.
  Browse(f, QStringLiteral("c.jpg"));
  EXPECT_EQ(f.Label3.caption(), "图片面积:870 X 581");
  const QImage back = f.Pic2.picture();
  ASSERT_EQ(back.size(), QSize(870, 581));
  EXPECT_EQ(back.pixel(0, 0), kRed);
  EXPECT_EQ(back.pixel(869, 580), kBlue);
  // The secondary layer when it is current.
  Shared().CurLayer = 1;
  // With CurLayer 1 the save writes layer 1, whose size the test expects to be 580 x 362.
  f.保存图片_Click();
  const auto again = tw::codecs::ReadPicture(file("c.jpg"));
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.format, Format::Bmp);
  EXPECT_EQ(again.image.size(), QSize(580, 362));
}

TEST_F(BrowserTest, SavePictureFailuresLeaveTheFileWholeAndSaySo) {
  CDC1& f = Start();
  // No file selected: nothing written, nothing said.
  const QByteArray before = FileBytes(file("a.bmp"));
  // With no file selected the save writes nothing and says nothing.
  f.保存图片_Click();
  EXPECT_TRUE(services.messages.shown().empty());
  EXPECT_EQ(FileBytes(file("a.bmp")), before);

  // A layer with no area cannot be written.
  Browse(f, QStringLiteral("a.bmp"));
  // HScroll1 sets the layer's height; at zero the layer has no area to write.
  f.HScroll1.setValue(0);
  services.messages.Answer(sv::vbOK);
  f.保存图片_Click();
  ExpectOneBox(nullptr, sv::vbExclamation);
  EXPECT_TRUE(services.messages.last().prompt.contains(QDir::toNativeSeparators(file("a.bmp"))));
  EXPECT_TRUE(services.messages.last().prompt.startsWith(QStringLiteral("图片文件未能保存")));
  EXPECT_EQ(FileBytes(file("a.bmp")), before);

  // A folder in the file's place.
  f.HScroll1.setValue(100);
  Browse(f, QStringLiteral("c.jpg"));
  ASSERT_TRUE(QFile::remove(file("c.jpg")));
  // The selected file is swapped for a folder of the same name after being selected.
  ASSERT_TRUE(QDir().mkdir(file("c.jpg")));
  services.messages.Answer(sv::vbOK);
  f.保存图片_Click();
  ASSERT_EQ(services.messages.shown().size(), 2u);
  EXPECT_EQ(services.messages.last().prompt.toStdString(),
            (QStringLiteral("图片文件未能保存:\r\n") + QDir::toNativeSeparators(file("c.jpg")) +
             QStringLiteral("\r\n\r\n错误号: 75\r\n错误描述: Path/File access error: the name is taken by a folder"))
                .toStdString());
  EXPECT_TRUE(QFileInfo(file("c.jpg")).isDir());
  // Only a.bmp and b.gif are left as files, and no temporary file was added.
  EXPECT_EQ(QDir(styles).entryList(QDir::Files).size(), 2);  // no temporary file left

  // The disk fills up while the file is written.
  Browse(f, QStringLiteral("a.bmp"));
  services.messages.Answer(sv::vbOK);
  {
    // The limit is lifted when the block ends, before the checks run.
    twtest::FileSizeLimit limit(100);
    f.保存图片_Click();
  }
  ASSERT_EQ(services.messages.shown().size(), 3u);
  EXPECT_TRUE(services.messages.last().prompt.contains(QStringLiteral("Disk full: ")))
      << services.messages.last().prompt.toStdString();
  EXPECT_EQ(FileBytes(file("a.bmp")), before);
  EXPECT_EQ(QDir(styles).entryList(QDir::Files).size(), 2);
}

// ------------------------------------------------------------------ bad picture files

struct BadFile {
  const char* name;
  // make runs before the window starts, so the file is listed. afterListing runs once the list is
  // read, so it can remove or replace a file already listed.
  std::function<void(const QString& path, const QString& good)> make;  // before listing
  std::function<void(const QString& path)> afterListing;
};

TEST_F(BrowserTest, BadFilesLeaveNoPictureToPlace) {
  const BadFile cases[] = {
      {"text.bmp", [](const QString& p, const QString&) { WriteBytes(p, "this is not a picture"); }, {}},
      {"empty.jpg", [](const QString& p, const QString&) { WriteBytes(p, {}); }, {}},
      {"half.bmp",
       [](const QString& p, const QString&) {
         QByteArray b;
         {
           ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(40, 40), p, Format::Bmp).ok());
           b = FileBytes(p);
         }
         // Keeps only the first half of a valid file, so the header survives but the pixel data is
         // cut short.
         WriteBytes(p, b.left(b.size() / 2));
       },
       {}},
      {"half.gif",
       [](const QString& p, const QString&) {
         ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(40, 40), p, Format::Gif).ok());
         const QByteArray b = FileBytes(p);
         WriteBytes(p, b.left(b.size() / 2));
       },
       {}},
      {"zero.bmp", [](const QString& p, const QString&) { WriteBytes(p, BmpHeaderOnly(0, 10)); }, {}},
      {"huge.bmp", [](const QString& p, const QString&) { WriteBytes(p, BmpHeaderOnly(30000, 30000)); }, {}},
      {"gone.bmp", [](const QString& p, const QString& good) { QFile::copy(good, p); },
       [](const QString& p) { QFile::remove(p); }},
      {"dir.bmp", [](const QString& p, const QString& good) { QFile::copy(good, p); },
       [](const QString& p) {
         QFile::remove(p);
         QDir().mkdir(p);
       }},
  };
  // All bad files are made before Start, so the first listing includes them.
  for (const BadFile& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(c.name);
    c.make(file(name), file(QStringLiteral("a.bmp")));
  }
  CDC1& f = Start();
  tw::forms::PictureBox& layer = f.Pic1[0];
  for (const BadFile& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(c.name);
    const size_t boxes = services.messages.shown().size();
    // Each case first browses a good picture and sets Label10, so the checks below show the bad
    // click clears what was there.
    Browse(f, QStringLiteral("a.bmp"));
    f.Label10.setCaption(QStringLiteral("x"));
    Scribble(layer);
    // Both undo flags are reset, so the later check shows the double click itself took a snapshot.
    Shared().UndoFlags = {false, false};
    f.File1.Refresh();
    int index = -1;
    for (int i = 0; i < f.File1.listCount(); ++i)
      if (f.File1.list(i) == name) index = i;
    ASSERT_GE(index, 0);
    // Runs between reading the list and the click, so the listed name points at a file that is
    // gone or is now a folder.
    if (c.afterListing) c.afterListing(file(name));
    f.File1.setListIndex(index);

    // The drawing is cleared, and nothing of the picture browsed before is left: no picture,
    // thumbnail, size, name or file details.
    EXPECT_EQ(layer.image().pixel(150, 150), kWhite);
    EXPECT_TRUE(f.Pic2.picture().isNull());
    EXPECT_TRUE(f.Image1.picture().isNull());
    for (const tw::forms::Label* label : {&f.Label3, &f.Label4, &f.Label2, &f.Label10})
      EXPECT_EQ(label->caption(), QString()) << label->name().toStdString();
    EXPECT_EQ(Shared().PicWidth, 0);
    EXPECT_EQ(Shared().PicHeight, 0);
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("编辑文本"));  // from the click before
    // The bad click itself shows no message box.
    EXPECT_EQ(services.messages.shown().size(), boxes);

    // Placing reports the missing picture and changes neither the layer's size nor its image.
    services.messages.Answer(sv::vbOK);
    f.File1.userDblClick();
    // Placing reports the missing picture with a critical box, after its snapshot was already
    // taken.
    ExpectOneBox("Invalid picture...", sv::vbCritical, boxes);
    EXPECT_EQ(layer.image().size(), QSize(870, 581));
    EXPECT_EQ(layer.image().pixel(0, 0), kWhite);
    EXPECT_TRUE(Shared().UndoFlags[0]);  // the snapshot taken stays
    services.messages.Answer(sv::vbOK);
    f.mnuCopyAsIs_Click();
    // Copy-as-is gives the same report and paints nothing.
    ExpectOneBox("Invalid picture...", sv::vbCritical, boxes + 1);
    EXPECT_EQ(layer.image().pixel(0, 0), kWhite);
  }
}

TEST_F(BrowserTest, APictureWiderThanTheSizeBarsAllowIsPlacedAndTheBarKeepsItsValue) {
  ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(5200, 4), file("wide.bmp"), Format::Bmp).ok());
  CDC1& f = Start();
  tw::forms::PictureBox& layer = f.Pic1[0];
  Browse(f, QStringLiteral("wide.bmp"));
  EXPECT_EQ(Shared().PicWidth, 5200);
  f.File1.userDblClick();
  EXPECT_EQ(layer.width(), 5200);
  EXPECT_EQ(layer.height(), 4);
  EXPECT_EQ(layer.image().pixel(5100, 1), kBlue);
  // The size bar keeps 870 and its label even though the layer is now 5200 wide, while HScroll1
  // takes the 4-pixel height; no box is shown.
  EXPECT_EQ(f.HScroll2.value(), 870);
  EXPECT_EQ(f.Label8.caption(), "870像素");
  EXPECT_EQ(f.HScroll1.value(), 4);
  EXPECT_EQ(f.Label7.caption(), "4像素");
  EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(BrowserTest, FolderListOpensFoldersAndAnUnreadableOneChangesNothing) {
  ASSERT_TRUE(QDir().mkpath(styles + QStringLiteral("/inner")));
  ASSERT_TRUE(QDir().mkpath(styles + QStringLiteral("/lost")));
  ASSERT_TRUE(tw::codecs::WritePicture(TwoColours(8, 8), styles + QStringLiteral("/inner/x.gif"), Format::Gif).ok());
  CDC1& f = Start();
  auto indexOf = [&](const QString& leaf) {
    for (int i = 0; i < f.Dir1.listCount(); ++i)
      if (f.Dir1.list(i).endsWith(leaf)) return i;
    return -1;
  };
  // A folder that vanished after it was listed.
  const int lost = indexOf(QStringLiteral("/lost"));
  ASSERT_GE(lost, 0);
  // The folder is removed after it was listed, so the double click targets a path that no longer
  // exists.
  ASSERT_TRUE(QDir(styles + QStringLiteral("/lost")).removeRecursively());
  f.Dir1.setListIndex(lost);
  f.Dir1.userDblClick();
  // Opening it fails without moving either list or showing anything.
  EXPECT_EQ(f.Dir1.path(), QDir::cleanPath(styles));
  EXPECT_EQ(f.File1.path(), QDir::cleanPath(styles));
  EXPECT_EQ(f.File1.listCount(), 3);
  // A folder that can be listed: the file list follows.
  f.Dir1.setListIndex(indexOf(QStringLiteral("/inner")));
  f.Dir1.userDblClick();
  EXPECT_EQ(f.Dir1.path(), QDir::cleanPath(styles + QStringLiteral("/inner")));
  EXPECT_EQ(f.File1.path(), f.Dir1.path());
  ASSERT_EQ(f.File1.listCount(), 1);
  EXPECT_EQ(f.File1.list(0), "x.gif");
  // The drive points both at its current folder.
  f.Drive1.setDrive(QStringLiteral("c:"));
  // A drive change points both lists at the process's current folder.
  EXPECT_EQ(f.Dir1.path(), QDir::cleanPath(QDir::currentPath()));
  EXPECT_EQ(f.File1.path(), f.Dir1.path());
}

}  // namespace

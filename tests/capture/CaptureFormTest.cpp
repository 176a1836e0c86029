// The capture form shown from the main window over an injected screen picture, driven through
// its controls' events: loading, what the controls show, copy, save, Esc and the bars.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <algorithm>

#include "CaptureFixture.h"
#include "TestTemp.h"
#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "capture/CaptureForm.h"
#include "platform/forms/Form.h"
#include "TestServices.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

using namespace tw::capture;
namespace sv = tw::services;
using twtest::kLeft;

namespace {

// Indexes into the toolbar's Image2 array and its matching hover frames Shape3. They are used as
// f.Image2[kCopy] and f.Shape3[kSave].
constexpr int kUndo = 0, kCopy = 1, kSave = 2, kClose = 3, kText = 5, kRect = 7;

// Each test gets its own temporary application folder, an 800x600 screen picture in which every
// pixel encodes its own position, and a set of scripted test services.
class CaptureFormTest : public ::testing::Test {
 protected:
  // Forms left over from an earlier test are closed without firing their events, and the shared
  // state is reset. The screen picture and typeface families are injected before the main window
  // loads.
  void SetUp() override {
    ASSERT_TRUE(folder.ok());
    tw::forms::Form::CloseAllWithoutEvents();
    tw::text::Cdc2().Load();
    tw::text::Cdc10().Load();
    tw::app::Shared() = tw::app::SharedState{};
    tw::app::SetApplicationFolder(folder.path());
    services.screen.setPicture(screen);
    services.typefaces.setFamilies({QStringLiteral("宋体"), QStringLiteral("Arial")});
    tw::app::Cdc1().Load();
  }
  // Closing forms without events and clearing the application folder keeps one test's capture and
  // save folder from leaking into the next.
  void TearDown() override {
    tw::forms::Form::CloseAllWithoutEvents();
    tw::app::SetApplicationFolder(QString());
  }
  // The main window's "剪裁".
  CaptureForm& Open() {
    // The main window's click handler shows the capture form, and Capture() hands back the same
    // form object every time. Because of that, tests can keep using an earlier reference after
    // calling Open() again.
    tw::app::Cdc1().剪裁_Click();
    return Capture();
  }
  // Four events are sent, all in form pixels with no shift keys: a press, one move to the
  // midpoint, a move to the end and a release. For example, (100,80) to (300,180) passes through
  // (200,130).
  static void Drag(CaptureForm& f, QPointF from, QPointF to, int button = kLeft) {
    f.userMouseDown(button, 0, float(from.x()), float(from.y()));
    f.userMouseMove(button, 0, float((from.x() + to.x()) / 2), float((from.y() + to.y()) / 2));
    f.userMouseMove(button, 0, float(to.x()), float(to.y()));
    f.userMouseUp(button, 0, float(to.x()), float(to.y()));
  }
  // A selection of (l, t) to (r, b) with one red rectangle drawn inside it.
  CaptureForm& OpenAnnotated(float l = 100, float t = 80, float r = 300, float b = 180) {
    // With the defaults, the selection is (100,80)-(300,180) and the rectangle tool draws from
    // (110,90) to (140,110). Inside the selection that is (10,10) to (40,30), exactly the outline
    // Expected() paints.
    CaptureForm& f = Open();
    Drag(f, {l, t}, {r, b});
    f.Image2[kRect].userClick();
    Drag(f, {l + 10, t + 10}, {l + 40, t + 30});
    return f;
  }
  // Builds the image a copy or save should produce: the screen region with a one-pixel opaque red
  // outline from x 10 to 40 and y 10 to 30, both ends included. The outline is measured from the
  // region's own top-left corner.
  QImage Expected(QRect r) const {
    QImage out = screen.copy(r);
    for (int x = 10; x <= 40; ++x) out.setPixel(x, 10, 0xFFFF0000), out.setPixel(x, 30, 0xFFFF0000);
    for (int y = 10; y <= 30; ++y) out.setPixel(10, y, 0xFFFF0000), out.setPixel(40, y, 0xFFFF0000);
    return out;
  }

  // Serves as both the application folder and the target for the save dialog.
  twtest::TempFolder folder;
  QImage screen = twtest::ScreenPicture(800, 600);
  sv::TestServices services;
};

// The first showing checks how the form presents itself, then changes every setting the user can
// touch and ends with Esc. The second showing, over a different picture, must come back with all
// those settings at their starting values.
TEST_F(CaptureFormTest, EachShowingGrabsTheScreenAnewAndStartsFresh) {
  CaptureForm& f = Open();
  ASSERT_TRUE(f.visible());
  EXPECT_EQ(f.owner(), &tw::app::Cdc1());
  EXPECT_EQ(services.screen.grabs(), 1u);
  EXPECT_EQ(f.windowState(), tw::forms::kMaximized);
  EXPECT_EQ(f.borderStyle(), tw::forms::kBorderNone);
  EXPECT_FALSE(f.showInTaskbar());
  EXPECT_TRUE(f.keyPreview());
  EXPECT_EQ(f.picture(), screen);
  EXPECT_EQ(services.screen.MousePointer(), sv::vbCrosshair);
  // Used: a selection, a tool, text typed into the size box, a colour, a pending text box.
  Drag(f, {100, 80}, {300, 180});
  f.Image2[kText].userClick();
  f.Text1.setText(QStringLiteral("20"));
  // The swatch reports the point inside itself, so (1,1) means a click anywhere on swatch 4.
  f.Pcolor[4].userMouseUp(kLeft, 0, 1, 1);
  // With the text tool chosen, a drag inside the selection opens the pending text box.
  Drag(f, {150, 120}, {160, 130});
  EXPECT_TRUE(f.TextEdit.visible());
  // Key code 27 is Esc.
  f.userKeyPress(27);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(services.screen.MousePointer(), sv::vbDefault);
  // The next showing grabs what the screen shows then.
  const QImage later = twtest::ScreenPicture(640, 480).mirrored(true, false);
  services.screen.setPicture(later);
  Open();
  EXPECT_EQ(services.screen.grabs(), 2u);
  EXPECT_EQ(f.picture(), later);
  EXPECT_EQ(f.model().screen(), QSizeF(640, 480));
  // A fresh start holds two entries, as HistoryTest's Start shows: index 1 is the grab.
  EXPECT_EQ(f.model().history().count(), 2);
  EXPECT_EQ(f.model().mode(), CaptureMode::Draw);
  EXPECT_FALSE(f.model().annotating());
  EXPECT_FALSE(f.Shape1.visible());
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_FALSE(f.Picture2.visible());
  EXPECT_FALSE(f.TextEdit.visible());
  EXPECT_TRUE(f.TextEdit.text().isEmpty());
  EXPECT_EQ(f.Text1.text(), QStringLiteral("11"));
  EXPECT_EQ(f.Pcolor[16].backColor(), kStartColour);
  EXPECT_EQ(f.LblPos.caption(), QStringLiteral("宽X高"));
}

TEST_F(CaptureFormTest, NoGrabShowsAMessageInsteadOfTheForm) {
  // An empty picture stands for a failed grab. Answer() queues the reply for the message box
  // before that box is shown.
  services.screen.setPicture(QImage());
  services.messages.Answer(sv::vbOK);
  Open();
  EXPECT_FALSE(Capture().isLoaded());
  ASSERT_EQ(services.messages.shown().size(), 1u);
  EXPECT_EQ(services.messages.last().prompt, QStringLiteral("无法截取屏幕图像。"));
  EXPECT_EQ(services.clipboard.Image(), QImage());
}

TEST_F(CaptureFormTest, ControlsShowTheSelection) {
  CaptureForm& f = Open();
  // The drag runs from bottom-right to top-left, yet the frame comes out normalised to (100,80)
  // with size 200x100.
  Drag(f, {300, 180}, {100, 80});  // up and to the left
  EXPECT_TRUE(f.Shape1.visible());
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(100, 80, 200, 100));
  EXPECT_EQ(f.Shape1.borderColor(), 0xEC7A00u);
  EXPECT_EQ(f.LblPos.caption(), QStringLiteral("200x100"));
  EXPECT_EQ(f.LblPos.pixelRect().topLeft(), QPointF(102, 82));
  // The pixel at the selection's start point (100,80) is qRgb(100, 80, 0x40) in ScreenPicture,
  // which reads as RGB(100,80,64).
  EXPECT_EQ(f.lblInfo.caption(), QStringLiteral("RGB(100,80,64)"));
  EXPECT_TRUE(f.LblPos.visible() && f.lblInfo.visible());
  for (int i = 0; i < kHandleCount; ++i) {
    EXPECT_TRUE(f.Image1[i].visible());
    EXPECT_EQ(f.Image1[i].pixelRect().size(), QSizeF(4, 4));
  }
  // The 4x4 handle is centred on the bottom-right corner (300,180), so its top-left is (300-2,
  // 180-2).
  EXPECT_EQ(f.Image1[6].pixelRect().topLeft(), QPointF(298, 178));
  EXPECT_TRUE(f.Picture1.visible());
  // The toolbar is aligned to the selection's right edge and sits 4 pixels below its bottom: 180 +
  // 4 = 184.
  EXPECT_EQ(f.Picture1.pixelRect().topLeft(), QPointF(300 - 3620.0f / 15, 184));
  // A handle dragged by the pointer: its events report the point inside the handle.
  f.Image1[6].userMouseMove(0, 0, 1, 1);
  EXPECT_EQ(services.screen.MousePointer(), sv::vbSizeNWSE);
  // Pressing a handle hides the toolbar for as long as the drag lasts.
  f.Image1[6].userMouseDown(kLeft, 0, 2, 2);
  EXPECT_FALSE(f.Picture1.visible());
  // The handle's top-left (298,178) plus the inner point (22,12) puts the pointer at (320,190), so
  // the frame grows to 220x110.
  f.Image1[6].userMouseMove(kLeft, 0, 22, 12);  // the pointer at (320, 190)
  f.Image1[6].userMouseUp(kLeft, 0, 22, 12);
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(100, 80, 220, 110));
  EXPECT_EQ(f.LblPos.caption(), QStringLiteral("220x110"));
  EXPECT_TRUE(f.Picture1.visible());
}

// Every icon's tooltip, 16x16 picture and position come from the kToolbarButtons table, with
// positions divided by 15. The options bar's layout depends on the tool: the text tool shows the
// font part, and the rectangle tool hides it.
TEST_F(CaptureFormTest, ToolbarAndOptionsBarAsLaidOut) {
  CaptureForm& f = Open();
  for (const ToolbarButton& row : kToolbarButtons) {
    EXPECT_EQ(f.Image2[row.index].toolTipText(), QString::fromUtf16(row.tip));
    EXPECT_EQ(f.Image2[row.index].picture().size(), QSize(16, 16));
    EXPECT_EQ(f.Image2[row.index].pixelRect().topLeft(), QPointF(row.iconX / 15.0, row.iconY / 15.0));
  }
  EXPECT_EQ(f.Picture1.pixelRect().size(), QSizeF(3620 / 15.0, 26));
  Drag(f, {100, 80}, {300, 180});
  f.Image2[kText].userClick();
  EXPECT_TRUE(f.Picture2.visible());
  EXPECT_TRUE(f.PicFont.visible());
  EXPECT_FLOAT_EQ(float(f.Picture2.width()), 3620.0f / 15);
  EXPECT_FLOAT_EQ(float(f.PicColor.left()), 1180.0f / 15);
  // The options bar always sits 29 pixels below the toolbar.
  EXPECT_EQ(f.Picture2.pixelRect().topLeft(), f.Picture1.pixelRect().topLeft() + QPointF(0, 29));
  f.Image2[kRect].userClick();
  EXPECT_FALSE(f.PicFont.visible());
  // Without the font part, the bar shrinks by 75 pixels and the colour part moves to x 4.
  EXPECT_FLOAT_EQ(float(f.Picture2.width()), 3620.0f / 15 - 75);
  EXPECT_FLOAT_EQ(float(f.Shape4.width()), 3620.0f / 15 - 75);
  EXPECT_FLOAT_EQ(float(f.PicColor.left()), 4);
  // Hover frames, swatch borders, the bars' pointer.
  f.Image2[kUndo].userMouseMove(0, 0, 3, 3);
  EXPECT_TRUE(f.Shape3[kUndo].visible());
  f.Image2[kSave].userMouseMove(0, 0, 3, 3);
  EXPECT_FALSE(f.Shape3[kUndo].visible());
  EXPECT_TRUE(f.Shape3[kSave].visible());
  f.Picture1.userMouseMove(0, 0, 1, 1);
  EXPECT_FALSE(f.Shape3[kSave].visible());
  EXPECT_EQ(services.screen.MousePointer(), sv::vbArrow);
  // Both swatches keep their hover border until the pointer reaches the colour panel's background,
  // which clears both at once.
  f.Pcolor[3].userMouseMove(0, 0, 1, 1);
  f.Pcolor[5].userMouseMove(0, 0, 1, 1);
  EXPECT_EQ(f.Pcolor[3].borderStyle(), 1);
  EXPECT_EQ(f.Pcolor[5].borderStyle(), 1);
  f.PicColor.userMouseMove(0, 0, 1, 1);
  EXPECT_EQ(f.Pcolor[3].borderStyle(), 0);
  EXPECT_EQ(f.Pcolor[5].borderStyle(), 0);
  // A swatch picks the colour the tools draw in.
  f.Pcolor[13].userMouseUp(kLeft, 0, 1, 1);
  // Swatch 16 shows the current colour.
  EXPECT_EQ(f.Pcolor[16].backColor(), kPalette[13]);
  EXPECT_EQ(f.model().colour(), kPalette[13]);
  // The size list fills the size box.
  f.Combo1.userPick(f.Combo1.listCount() - 1);
  EXPECT_EQ(f.Text1.text(), QStringLiteral("72"));
}

TEST_F(CaptureFormTest, TextToolBoxTakesTypingAndCommitsOnTheNextClick) {
  CaptureForm& f = Open();
  Drag(f, {100, 80}, {300, 180});
  f.Image2[kText].userClick();
  f.Text1.setText(QStringLiteral("16"));
  // The text box opens at the drag's end point (130,110), not at its start.
  Drag(f, {120, 100}, {130, 110});
  ASSERT_TRUE(f.TextEdit.visible());
  EXPECT_EQ(f.TextEdit.pixelRect().topLeft(), QPointF(130, 110));
  EXPECT_FLOAT_EQ(f.TextEdit.font().size, 16);
  EXPECT_EQ(f.TextEdit.foreColor(), kStartColour);
  f.TextEdit.userType(QStringLiteral("Annotated"));
  // Typing widens the box beyond its starting width.
  EXPECT_GT(f.TextEdit.pixelRect().width(), kTextBoxStartWidth);
  // A click elsewhere draws the typed text into the picture as history entry 2, and the form then
  // shows the model's picture.
  f.userMouseDown(kLeft, 0, 250, 170);
  f.userMouseUp(kLeft, 0, 250, 170);
  EXPECT_FALSE(f.TextEdit.visible());
  EXPECT_EQ(f.model().history().index(), 2);
  EXPECT_NE(f.picture(), screen);
  EXPECT_EQ(f.picture(), f.model().picture());
}

TEST_F(CaptureFormTest, CopyPutsExactlyTheSelectionOnTheClipboardAndCloses) {
  CaptureForm& f = OpenAnnotated();
  f.Image2[kCopy].userClick();
  EXPECT_FALSE(f.isLoaded());
  const QImage copied = services.clipboard.Image();
  ASSERT_EQ(copied.size(), QSize(200, 100));
  EXPECT_EQ(copied, Expected(QRect(100, 80, 200, 100)));
}

TEST_F(CaptureFormTest, DoubleClickInsideCopiesOutsideCancels) {
  CaptureForm& f = Open();
  Drag(f, {100, 80}, {300, 180});
  // After this click outside the selection, the double click leaves the form open and the
  // clipboard empty. A fresh selection with a click inside it then copies 50x30 pixels.
  f.userMouseDown(kLeft, 0, 10, 10);  // outside: cancels
  f.userMouseUp(kLeft, 0, 10, 10);
  f.Form_DblClick();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(services.clipboard.Image().isNull());
  Drag(f, {10, 10}, {60, 40});
  f.userMouseDown(kLeft, 0, 30, 20);
  f.userMouseUp(kLeft, 0, 30, 20);
  f.Form_DblClick();
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(services.clipboard.Image(), screen.copy(10, 10, 50, 30));
}

TEST_F(CaptureFormTest, AnEmptySelectionCopiesNothingAndKeepsTheForm) {
  CaptureForm& f = Open();
  // A press and release at the same point make an empty selection.
  f.userMouseDown(kLeft, 0, 100, 100);
  f.userMouseUp(kLeft, 0, 100, 100);
  services.messages.Answer(sv::vbOK);
  f.Image2[kCopy].userClick();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(services.messages.last().prompt, QStringLiteral("请先选择截图区域。"));
  EXPECT_TRUE(services.clipboard.Image().isNull());
}

TEST_F(CaptureFormTest, SaveWritesByTheExtensionAndEmptiesTheClipboard) {
  struct Case {
    const char* chosen;  // what the user typed
    int filterIndex;     // the pair chosen (0: as the dialog started)
    const char* written;
    const char* format;
  };
  // A name without an extension and filter index 0 gets the default extension PNG. A typed
  // extension is written as typed, with its case kept, and it picks the format. Filter index 4
  // with a bare name writes a gif.
  const Case cases[] = {
      {"name", 0, "name.PNG", "png"},          {"shot.BMP", 0, "shot.BMP", "bmp"},
      {"shot.jpeg", 0, "shot.jpeg", "jpeg"},   {"shot.JPG", 0, "shot.JPG", "jpeg"},
      {"shot.tif", 0, "shot.tif", "tiff"},     {"shot", 4, "shot.gif", "gif"},
  };
  for (const Case& c : cases) {
    // The same form is reopened and annotated for each case, and each written file is removed, so
    // the cases do not affect one another.
    CaptureForm& f = OpenAnnotated();
    services.dialogs.ChooseFile(folder.file(QString::fromLatin1(c.chosen)), c.filterIndex);
    f.Image2[kSave].userClick();
    EXPECT_FALSE(f.isLoaded()) << c.chosen;
    const QString path = folder.file(QString::fromLatin1(c.written));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.chosen;
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(200, 100)) << c.chosen;
    // jpeg and gif are compared by size alone, because neither keeps the exact pixels.
    const QByteArray lossy[] = {"jpeg", "gif"};
    if (std::find(std::begin(lossy), std::end(lossy), QByteArray(c.format)) == std::end(lossy)) {
      EXPECT_EQ(saved, Expected(QRect(100, 80, 200, 100))) << c.chosen;
    }
    EXPECT_TRUE(services.clipboard.Image().isNull()) << c.chosen;
    QFile::remove(path);
  }
  // The dialog request is checked on the first case, whose filter index is 1 and whose initial
  // folder is the application folder.
  const sv::FileDialogRequest& r = services.dialogs.fileRequests().front();
  EXPECT_EQ(r.kind, sv::FileDialogKind::Save);
  EXPECT_EQ(r.title, QStringLiteral("保存为"));
  EXPECT_EQ(r.filter, QString::fromUtf16(kCaptureSaveFilter));
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.defaultExt, QStringLiteral("PNG"));
  EXPECT_EQ(r.initDir, folder.path());
  EXPECT_EQ(r.flags, 0);
  EXPECT_TRUE(r.fileName.isEmpty());
}

TEST_F(CaptureFormTest, CancelledSaveKeepsTheCaptureAndTheClipboard) {
  CaptureForm& f = OpenAnnotated();
  // The clipboard still holding the capture after the cancel shows that the capture was put there
  // before the dialog opened.
  services.dialogs.CancelFile();
  f.Image2[kSave].userClick();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(f.Shape1.visible());
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_EQ(f.model().history().index(), 2);
  EXPECT_EQ(services.clipboard.Image(), Expected(QRect(100, 80, 200, 100)));
  // The capture goes on: copy now.
  f.Image2[kCopy].userClick();
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(CaptureFormTest, FailedWriteSaysSoAndKeepsTheForm) {
  CaptureForm& f = OpenAnnotated();
  // The "missing" subfolder does not exist, so the write cannot succeed.
  services.dialogs.ChooseFile(folder.file(QStringLiteral("missing/shot.png")));
  services.messages.Answer(sv::vbOK);
  f.Image2[kSave].userClick();
  EXPECT_TRUE(f.isLoaded());
  ASSERT_EQ(services.messages.shown().size(), 1u);
  EXPECT_TRUE(services.messages.last().prompt.startsWith(QStringLiteral("在保存图片的过程中发生错误:")));
  EXPECT_EQ(services.messages.last().title, QStringLiteral("错误"));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing/shot.png"))));
  // An extension no format knows fails the same way.
  services.dialogs.ChooseFile(folder.file(QStringLiteral("shot.webp")));
  services.messages.Answer(sv::vbOK);
  f.Image2[kSave].userClick();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(services.messages.shown().size(), 2u);
  // A failed save leaves the history alone: the annotation is still entry 2.
  EXPECT_EQ(f.model().history().index(), 2);
}

// A dialog during which another program takes the clipboard.
class ClipboardTakingDialogs final : public sv::DialogService {
 public:
  explicit ClipboardTakingDialogs(QString path) : path_(std::move(path)) {}
  // Simulates another program taking the clipboard while the dialog is open: a 3x3 green picture
  // is put on the clipboard before the dialog answers "accepted" with filter index 1. The colour
  // and font dialogs just return default answers.
  sv::FileDialogAnswer ShowFile(const sv::FileDialogRequest&) override {
    QImage other(3, 3, QImage::Format_RGB32);
    other.fill(Qt::green);
    sv::Clipboard().SetImage(other);
    return {true, path_, 1};
  }
  sv::ColorDialogAnswer ShowColor(const sv::ColorDialogRequest&) override { return {}; }
  sv::FontDialogAnswer ShowFont(const sv::FontDialogRequest&) override { return {}; }

 private:
  QString path_;
};

TEST_F(CaptureFormTest, SaveLeavesAClipboardThatNoLongerHoldsTheCapture) {
  CaptureForm& f = OpenAnnotated();
  ClipboardTakingDialogs dialogs(folder.file(QStringLiteral("kept.png")));
  sv::ServiceSet set;
  set.dialogs = &dialogs;
  // The replacement dialogs apply only while this scope lasts.
  sv::ServiceScope scope(set);
  f.Image2[kSave].userClick();
  EXPECT_FALSE(f.isLoaded());
  // The clipboard is left holding the other program's picture rather than being emptied, as a
  // normal save would do.
  EXPECT_EQ(services.clipboard.Image().size(), QSize(3, 3));
  // The file holds the capture, not what the clipboard held when it was written.
  EXPECT_EQ(QImage(folder.file(QStringLiteral("kept.png"))).convertToFormat(QImage::Format_RGB32),
            Expected(QRect(100, 80, 200, 100)));
}

TEST_F(CaptureFormTest, EscAndCloseEndTheCaptureWithoutAResult) {
  // Esc while the text box has the focus: the text is not drawn, nothing is copied.
  CaptureForm& f = Open();
  Drag(f, {100, 80}, {300, 180});
  f.Image2[kText].userClick();
  // A zero-length drag still opens the text box at (150,120).
  Drag(f, {150, 120}, {150, 120});
  f.TextEdit.userType(QStringLiteral("x"));
  f.TextEdit.userKeyPress(27);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(services.clipboard.Image().isNull());
  // Esc in the size box, and the toolbar's "退出截屏".
  Open();
  Drag(f, {100, 80}, {300, 180});
  f.Image2[kText].userClick();
  f.Text1.userKeyPress(27);
  EXPECT_FALSE(f.isLoaded());
  Open();
  Drag(f, {100, 80}, {300, 180});
  f.Image2[kClose].userClick();
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(services.clipboard.Image().isNull());
  // Every way of ending the capture restores the default pointer.
  EXPECT_EQ(services.screen.MousePointer(), sv::vbDefault);
  // Other keys do nothing.
  Open();
  f.userKeyPress('a');
  EXPECT_TRUE(f.isLoaded());
}

TEST(CaptureSaveExtension, JpegAndTifNamesAreWrittenAsJpegAndTiff) {
  struct Case {
    const char* in;
    const char* out;
  };
  // jpeg and tif are matched regardless of case and mapped to jpg and tiff. Any other extension
  // comes back unchanged, case included.
  for (const Case c : {Case{"jpeg", "jpg"}, Case{"JPEG", "jpg"}, Case{"tif", "tiff"}, Case{"TIF", "tiff"},
                       Case{"PNG", "PNG"}, Case{"tiff", "tiff"}, Case{"webp", "webp"}})
    EXPECT_EQ(CaptureSaveExtension(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
}

}  // namespace

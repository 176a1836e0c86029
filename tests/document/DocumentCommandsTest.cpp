// The main window's document commands driven through its menus and toolbar with scripted
// dialogs and message boxes: New, saving and opening the document file with its sidecar
// bitmap, cancelled dialogs, files that fail part-way, a missing sidecar and failed saves.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <gtest/gtest.h>

#include <sstream>

#include "../app/AppFixture.h"
#include "DiskFull.h"
#include "document/LabelsDocument.h"
#include "document/model/SidecarPath.h"
#include "document/model/TextItemDefaults.h"
#include "platform/codecs/Codecs.h"
#include "platform/core/Numbers.h"
#include "text/CDC2.h"

namespace {

using tw::app::Shared;
using tw::document::DocumentText;
using tw::document::TextItemRecord;
namespace sv = tw::services;

const QString kOpenedPrompt = QStringLiteral("层文本已打开,再打开要设计的图片,文件名:");

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

QByteArray Fixture(const char* name) {
  return ReadBytes(QStringLiteral(TW_TEST_DATA_DIR "/document/") + QLatin1String(name));
}

// The 1,400 lines of a document without their CR LF.
QList<QByteArray> Lines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  lines.removeLast();
  for (QByteArray& l : lines) l.chop(1);
  return lines;
}

QByteArray Join(const QList<QByteArray>& lines) {
  QByteArray out;
  for (const QByteArray& l : lines) out += l + "\r\n";
  return out;
}

int LineOf(int slot, int lineInRecord) { return slot * 28 + lineInRecord; }

std::string Describe(const TextItemRecord& r) {
  std::ostringstream os;
  os << "{" << r.caption.toStdString() << " | " << r.fontName.toStdString() << " " << r.fontSize << " b" << r.bold
     << " i" << r.italic << " u" << r.underline << " c" << r.foreColor << " v" << r.visible << " (" << r.left
     << "," << r.top << ") sv" << r.shadowVisible << " sc" << r.shadowForeColor << " s(" << r.shadowLeft << ","
     << r.shadowTop << ") off(" << r.shadowOffX << "," << r.shadowOffY << ")}";
  return os.str();
}

void ExpectSameText(const DocumentText& actual, const DocumentText& expected) {
  for (int layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 50; ++i)
      EXPECT_TRUE(actual.at(layer, i) == expected.at(layer, i))
          << "layer " << layer << " item " << i << "\n  actual   " << Describe(actual.at(layer, i))
          << "\n  expected " << Describe(expected.at(layer, i));
}

QImage Rgb32(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

class DocumentCommandsTest : public twtest::AppTest {
 protected:
  tw::app::CDC1& Begin() {
    tw::app::CDC1& f = Start();
    EXPECT_TRUE(services.messages.shown().empty());
    return f;
  }
  // A fresh start inside one test.
  tw::app::CDC1& Restart() {
    CloseAll();
    Shared() = tw::app::SharedState{};
    return Start();
  }

  // Sets one text item on the labels and the offset tables as the text form would.
  void SetItem(int layer, int i, const TextItemRecord& r) {
    DocumentText t = tw::document::LabelsToDocument(f());
    TextItemRecord item = r;
    item.shadowLeft = item.left + float(item.shadowOffX);
    item.shadowTop = item.top + float(item.shadowOffY);
    t.at(layer, i) = item;
    tw::document::DocumentToLabels(t, f());
  }

  // Every label caption and place changed from its defaults.
  void ScrambleAll() {
    DocumentText t = tw::document::LabelsToDocument(f());
    for (int layer = 0; layer < 2; ++layer)
      for (int i = 0; i < 50; ++i) {
        TextItemRecord& r = t.at(layer, i);
        r.caption = QStringLiteral("旧%1").arg(i);
        r.fontName = QStringLiteral("Arial");
        r.left = 500;
        r.shadowLeft = 507;
        r.shadowOffX = 7;
        r.visible = true;
      }
    tw::document::DocumentToLabels(t, f());
  }

  void Mark(int layer) { f().Pic1[layer].Line(5, 5, 40, 30, 0x2040F0u, tw::forms::LineBox::BoxFill); }

  tw::app::CDC1& f() { return tw::app::Cdc1(); }
  QString Path(const QString& name) { return folder.file(name); }
};

TEST_F(DocumentCommandsTest, NewThenSaveWritesTheDefaultDocumentAndTheSidecar) {
  tw::app::CDC1& f = Begin();
  TextItemRecord changed = tw::document::DefaultTextItem(0, 3);
  changed.caption = QStringLiteral("改过");
  changed.visible = true;
  changed.shadowOffX = -6;
  SetItem(0, 3, changed);
  Mark(0);
  Mark(1);
  Shared().CurLayer = 1;
  f.Pic1[0].setVisible(false);
  f.Pic1[1].setVisible(true);
  f.Pic1[0].Move(f.Pic1[0].left(), f.Pic1[0].top(), 300, 200);
  Shared().UndoFlags = {true, true};
  const double barHeight = f.HScroll1.value();

  services.messages.Answer(sv::vbYes);
  f.menu(QStringLiteral("mnuNew")).userClick();
  ASSERT_EQ(services.messages.shown().size(), 1u);
  const sv::MessageBoxRequest& ask = services.messages.last();
  EXPECT_EQ(ask.prompt, QStringLiteral("你要新建图文文件吗?"));
  EXPECT_EQ(ask.style, sv::vbYesNo + sv::vbQuestion + sv::vbDefaultButton2);
  EXPECT_EQ(ask.title, QStringLiteral("Ornavel3.9.6"));

  ExpectSameText(tw::document::LabelsToDocument(f), tw::document::DefaultDocumentText());
  EXPECT_EQ(f.Label1.caption(), QStringLiteral("FRONTSIDE"));
  EXPECT_EQ(f.Label4.caption(), QStringLiteral("Qelnor图文文件.tqw"));
  EXPECT_EQ(Shared().CurLayer, 0);
  EXPECT_TRUE(f.Pic1[0].visible());
  EXPECT_FALSE(f.Pic1[1].visible());
  EXPECT_TRUE(f.Pic1[0].picture().isNull());
  EXPECT_TRUE(f.Pic1[1].picture().isNull());
  EXPECT_EQ(f.Pic1[0].width(), 870);
  EXPECT_EQ(f.Pic1[0].height(), 581);
  EXPECT_EQ(f.HScroll1.value(), barHeight);  // the size bars keep their values
  EXPECT_FALSE(Shared().UndoFlags[0]);
  EXPECT_FALSE(Shared().UndoFlags[1]);
  const QImage emptied = f.Pic1[0].image();
  EXPECT_EQ(emptied.pixel(10, 10), emptied.pixel(600, 500)) << "the drawing is gone";

  services.dialogs.ChooseFile(Path(QStringLiteral("card.tqw")));
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  EXPECT_EQ(services.messages.shown().size(), 1u) << "a save that succeeds says nothing";
  ASSERT_EQ(services.dialogs.fileRequests().size(), 1u);
  const sv::FileDialogRequest& req = services.dialogs.fileRequests()[0];
  EXPECT_EQ(req.kind, sv::FileDialogKind::Save);
  EXPECT_EQ(req.title, QStringLiteral("Ornavel3.9.6 保存Qelnor图文文件"));
  EXPECT_EQ(req.initDir, folder.path() + QStringLiteral("/Qelnor图文文件/正文本样式"));
  EXPECT_EQ(req.filter, QStringLiteral("Qelnor图文文件|*.tqw|所有文件|*.*"));
  EXPECT_EQ(req.fileName, QStringLiteral("Qelnor图文文件.tqw"));
  EXPECT_EQ(req.flags, 2);
  EXPECT_TRUE(tw::text::Cdc2().CD1.cancelError());

  EXPECT_EQ(ReadBytes(Path(QStringLiteral("card.tqw"))), Fixture("new.tqw"));
  const tw::codecs::ReadResult sidecar = tw::codecs::ReadPicture(Path(QStringLiteral("card1.bmp")));
  ASSERT_TRUE(sidecar.ok());
  EXPECT_EQ(sidecar.format, tw::codecs::Format::Bmp);
  EXPECT_EQ(Rgb32(sidecar.image), Rgb32(f.Pic1[0].image()));
  EXPECT_EQ(Shared().DocFileName, QStringLiteral("card.tqw"));
  EXPECT_EQ(f.Label4.caption(), QStringLiteral("card.tqw"));
  EXPECT_EQ(Shared().DocBaseName, Path(QStringLiteral("card")));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no staging file is left";
  // The sidecar is as readable as any file the program creates, not private to its owner
  // like the staging file it was written under.
  EXPECT_EQ(QFileInfo(Path(QStringLiteral("card1.bmp"))).permissions(),
            QFileInfo(Path(QStringLiteral("card.tqw"))).permissions());

  // Saving again over both files keeps the permissions they were given.
  const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadUser | QFileDevice::WriteUser;
  const QFileDevice::Permissions shared = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("card1.bmp")), shared));
  ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("card.tqw")), ownerOnly));
  services.dialogs.ChooseFile(Path(QStringLiteral("card.tqw")));
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  EXPECT_EQ(QFileInfo(Path(QStringLiteral("card1.bmp"))).permissions(), shared);
  EXPECT_EQ(QFileInfo(Path(QStringLiteral("card.tqw"))).permissions(), ownerOnly);
}

TEST_F(DocumentCommandsTest, NewFromTheToolbarLeavesTheModeCaptionAndNoChangesNothing) {
  tw::app::CDC1& f = Begin();
  TextItemRecord changed = tw::document::DefaultTextItem(1, 8);
  changed.visible = true;
  changed.caption = QStringLiteral("留下");
  SetItem(1, 8, changed);
  Mark(0);
  f.Label1.setCaption(QStringLiteral("可编辑文本"));
  Shared().UndoFlags = {true, false};
  const DocumentText before = tw::document::LabelsToDocument(f);
  const QImage layerBefore = f.Pic1[0].image();

  services.messages.Answer(sv::vbNo);
  f.menu(QStringLiteral("mnuNew")).userClick();
  services.messages.Answer(sv::vbNo);
  f.Toolbar1.userButtonClick(1);
  EXPECT_EQ(services.messages.shown().size(), 2u);
  ExpectSameText(tw::document::LabelsToDocument(f), before);
  EXPECT_EQ(f.Pic1[0].image(), layerBefore);
  EXPECT_TRUE(Shared().UndoFlags[0]);
  EXPECT_EQ(f.Label1.caption(), QStringLiteral("可编辑文本"));

  services.messages.Answer(sv::vbYes);
  f.Toolbar1.userButtonClick(1);
  EXPECT_EQ(services.messages.last().prompt, QStringLiteral("你要新建图文文件吗?"));
  ExpectSameText(tw::document::LabelsToDocument(f), tw::document::DefaultDocumentText());
  EXPECT_TRUE(f.Pic1[0].picture().isNull());
  EXPECT_FALSE(Shared().UndoFlags[0]);
  EXPECT_EQ(f.Label1.caption(), QStringLiteral("可编辑文本")) << "the toolbar's New leaves the caption";
}

TEST_F(DocumentCommandsTest, SaveAndReopenRestoresEveryLabelOffsetAndTheSidecar) {
  tw::app::CDC1& f = Begin();
  // A few items away from their defaults, on both layers.
  TextItemRecord a = tw::document::DefaultTextItem(0, 0);
  a.caption = QStringLiteral("春节快乐 Hello");
  a.fontName = QStringLiteral("黑体");
  a.fontSize = 20;
  a.bold = true;
  a.foreColor = 0x123456;
  a.visible = true;
  a.left = 100;
  a.top = 50;
  a.shadowVisible = true;
  a.shadowForeColor = 0x654321;
  a.shadowOffX = -3;
  a.shadowOffY = 5;
  SetItem(0, 0, a);
  TextItemRecord floors = tw::document::DefaultTextItem(0, 25);
  floors.fontSize = 9.75f;
  floors.italic = true;
  floors.underline = true;
  floors.visible = true;
  floors.left = 10.6f;
  floors.top = -3.5f;
  floors.shadowOffX = 10;
  floors.shadowOffY = -10;
  SetItem(0, 25, floors);
  TextItemRecord shadowOnly = tw::document::DefaultTextItem(1, 10);
  shadowOnly.shadowVisible = true;
  shadowOnly.shadowOffX = 0;
  shadowOnly.left = 400;
  SetItem(1, 10, shadowOnly);
  TextItemRecord notGbk = tw::document::DefaultTextItem(1, 49);
  notGbk.caption = QStringLiteral(u"雪人☃之歌");
  notGbk.visible = true;
  SetItem(1, 49, notGbk);

  // Saved with the main layer's command while the secondary layer is current: the sidecar is
  // the secondary layer's picture.
  Shared().CurLayer = 1;
  f.Pic1[1].Move(f.Pic1[1].left(), f.Pic1[1].top(), 300, 200);
  Mark(1);
  const QImage secondary = Rgb32(f.Pic1[1].image());
  const DocumentText saved = tw::document::LabelsToDocument(f);
  services.dialogs.ChooseFile(Path(QStringLiteral("birthday")));  // no extension: used as typed
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  ASSERT_TRUE(QFile::exists(Path(QStringLiteral("birthday"))));
  ASSERT_TRUE(QFile::exists(Path(QStringLiteral("birt1.bmp"))));
  EXPECT_EQ(Shared().DocFileName, QStringLiteral("birthday"));

  services.messages.Answer(sv::vbYes);
  f.menu(QStringLiteral("mnuNew")).userClick();
  Shared().UndoFlags = {true, true};
  Mark(0);

  services.dialogs.ChooseFile(Path(QStringLiteral("birthday")));
  services.messages.Answer(sv::vbOK);
  f.menu(QStringLiteral("mnuOpenProject")).userClick();

  const sv::FileDialogRequest& req = services.dialogs.fileRequests().back();
  EXPECT_EQ(req.kind, sv::FileDialogKind::Open);
  EXPECT_EQ(req.title, QStringLiteral("Ornavel3.9.6 -打开Qelnor图文文件"));
  EXPECT_EQ(req.initDir, folder.path() + QStringLiteral("/Qelnor图文文件/正文本样式"));
  EXPECT_EQ(req.fileName, QString());
  EXPECT_EQ(req.flags, 2);

  DocumentText expected = saved;
  TextItemRecord& e = expected.at(0, 25);  // rounded down on the way out
  e.fontSize = 9;
  e.left = 10;
  e.top = -4;
  e.shadowLeft = 20;
  e.shadowTop = -14;
  expected.at(1, 49).caption = QStringLiteral("雪人?之歌");
  ExpectSameText(tw::document::LabelsToDocument(f), expected);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(f.SLab0[i].caption(), f.Lab0[i].caption());
    EXPECT_EQ(f.SLab0[i].font(), f.Lab0[i].font());
    EXPECT_EQ(f.SLab1[i].caption(), f.Lab1[i].caption());
    EXPECT_EQ(f.SLab1[i].font(), f.Lab1[i].font());
  }
  EXPECT_EQ(Shared().ShadowOffX[0][0], -3);
  EXPECT_EQ(Shared().ShadowOffY[0][25], -10);
  EXPECT_EQ(f.SLab0[0].left(), 97);
  EXPECT_EQ(f.SLab0[0].top(), 55);

  // The sidecar went to the main layer, which took its size; the size bars did not follow.
  EXPECT_EQ(Shared().CurLayer, 0);
  EXPECT_TRUE(f.Pic1[0].visible());
  EXPECT_FALSE(f.Pic1[1].visible());
  EXPECT_EQ(Rgb32(f.Pic1[0].picture()), secondary);
  EXPECT_EQ(f.Pic1[0].width(), 300);
  EXPECT_EQ(f.Pic1[0].height(), 200);
  EXPECT_EQ(f.HScroll1.value(), 581);
  EXPECT_EQ(f.HScroll2.value(), 870);
  EXPECT_EQ(f.Label1.caption(), QStringLiteral("可编辑文本"));
  EXPECT_EQ(Shared().DocFileName, QStringLiteral("birthday"));
  EXPECT_EQ(f.Label4.caption(), QStringLiteral("birthday"));
  EXPECT_FALSE(Shared().UndoFlags[0]);
  EXPECT_FALSE(Shared().UndoFlags[1]);
  EXPECT_EQ(Shared().PicWidth, tw::CInt(f.Pic2.width()));

  const sv::MessageBoxRequest& done = services.messages.last();
  EXPECT_EQ(done.prompt, kOpenedPrompt + Path(QStringLiteral("birt1.bmp")));
  EXPECT_EQ(done.style, sv::vbOKCancel);
  EXPECT_EQ(done.title, QStringLiteral("Ornavel3.9.6"));
}

TEST_F(DocumentCommandsTest, CancelledDialogsWriteNothingAndSayNothing) {
  tw::app::CDC1& f = Begin();
  TextItemRecord changed = tw::document::DefaultTextItem(0, 1);
  changed.visible = true;
  SetItem(0, 1, changed);
  Shared().UndoFlags = {true, true};
  f.Label1.setCaption(QStringLiteral("编辑文本"));
  const DocumentText before = tw::document::LabelsToDocument(f);

  services.dialogs.CancelFile();
  f.menu(QStringLiteral("mnuSaveProject2")).userClick();
  EXPECT_EQ(services.dialogs.fileRequests().back().initDir,
            folder.path() + QStringLiteral("/Qelnor图文文件/副文本样式"));
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(Shared().DocFileName, QStringLiteral("Qelnor图文文件.tqw"));
  EXPECT_EQ(f.Label1.caption(), QStringLiteral("编辑文本"));

  // The open has already made its layer current and set the captions when the dialog shows.
  services.dialogs.CancelFile();
  f.menu(QStringLiteral("mnuOpenProject2")).userClick();
  EXPECT_EQ(services.dialogs.fileRequests().back().initDir,
            folder.path() + QStringLiteral("/Qelnor图文文件/副文本样式"));
  EXPECT_TRUE(services.messages.shown().empty());
  ExpectSameText(tw::document::LabelsToDocument(f), before);
  EXPECT_EQ(Shared().CurLayer, 1);
  EXPECT_TRUE(f.Pic1[1].visible());
  EXPECT_FALSE(f.Pic1[0].visible());
  EXPECT_EQ(f.Label1.caption(), QStringLiteral("可编辑文本"));
  EXPECT_TRUE(Shared().UndoFlags[0]);
  EXPECT_TRUE(Shared().UndoFlags[1]);
}

// A document that fails part-way: what was read before the failing line stays applied, the
// rest keeps what it held, the sidecar is not loaded, and the error box names the file and
// the line instead of the "opened" prompt.
TEST_F(DocumentCommandsTest, AFailedOpenReportsFileAndLineAndKeepsWhatWasApplied) {
  struct Case {
    const char* what;
    const char* file;
    int line;          // the line made faulty (0: the file is missing)
    QByteArray value;  // what that line holds; "cut" ends the file before it
    int errorNumber;
  };
  const Case cases[] = {
      {"file ends at line 1,399", "short.tqw", 1400, "cut", 62},
      {"a word where a size belongs", "word.tqw", LineOf(3, 5), " abc ", 13},
      {"a left that does not fit 16 bits", "wide.tqw", LineOf(2, 17), " 40000 ", 6},
      {"a colour that does not fit 32 bits", "colour.tqw", LineOf(7, 14), " 4294967296 ", 6},
      {"the chosen file does not exist", "missing.tqw", 0, {}, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::app::CDC1& f = Restart();
    const std::size_t shownBefore = services.messages.shown().size();
    ScrambleAll();
    Mark(0);
    const QImage layerBefore = f.Pic1[0].image();
    Shared().DocFileName = QStringLiteral("prev.tqw");
    Shared().DocBaseName = Path(QStringLiteral("prev"));
    f.Label4.setCaption(QStringLiteral("prev.tqw"));
    Shared().UndoFlags = {true, true};
    const DocumentText before = tw::document::LabelsToDocument(f);

    const QString path = Path(QLatin1String(c.file));
    if (c.line > 0) {
      QList<QByteArray> lines = Lines(Fixture("new.tqw"));
      if (c.value == "cut")
        lines = lines.mid(0, c.line - 1);
      else
        lines[c.line - 1] = c.value;
      WriteBytes(path, Join(lines));
      QImage sidecar(40, 30, QImage::Format_RGB32);
      sidecar.fill(Qt::green);
      ASSERT_TRUE(tw::codecs::WritePicture(sidecar, tw::document::SidecarPath(path), tw::codecs::Format::Bmp).ok());
    }
    services.dialogs.ChooseFile(path);
    services.messages.Answer(sv::vbOK);
    f.menu(QStringLiteral("mnuOpenProject")).userClick();

    ASSERT_EQ(services.messages.shown().size(), shownBefore + 1);
    const sv::MessageBoxRequest& box = services.messages.last();
    EXPECT_FALSE(box.prompt.startsWith(kOpenedPrompt));
    EXPECT_TRUE(box.prompt.contains(QDir::toNativeSeparators(path))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("错误号: %1").arg(c.errorNumber))) << box.prompt.toStdString();
    EXPECT_EQ(box.prompt.contains(QStringLiteral("行号: %1").arg(c.line)), c.line > 0) << box.prompt.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("错误"));
    EXPECT_EQ(box.style, sv::vbOKOnly + sv::vbInformation);

    // Items before the faulty record are the file's (the defaults), items after it kept theirs.
    const DocumentText after = tw::document::LabelsToDocument(f);
    const int slot = c.line > 0 ? (c.line - 1) / 28 : 0;
    for (int layer = 0; layer < 2; ++layer) {
      for (int i = 0; i < slot; ++i)
        EXPECT_TRUE(after.at(layer, i) == tw::document::DefaultTextItem(layer, i)) << Describe(after.at(layer, i));
      for (int i = slot + 1; i < 50; ++i) EXPECT_TRUE(after.at(layer, i) == before.at(layer, i)) << i;
    }
    if (c.line > 0) {
      // The faulty record up to the line before: its captions are read, its shadows not placed.
      EXPECT_EQ(after.at(0, slot).caption, tw::document::DefaultTextItem(0, slot).caption);
      EXPECT_EQ(after.at(0, slot).shadowLeft, 507);
    } else {
      EXPECT_TRUE(after.at(0, 0) == before.at(0, 0));
    }
    EXPECT_EQ(f.Pic1[0].image(), layerBefore) << "the sidecar is not loaded";
    EXPECT_EQ(Shared().DocFileName, QStringLiteral("prev.tqw"));
    EXPECT_EQ(f.Label4.caption(), QStringLiteral("prev.tqw"));
    EXPECT_EQ(Shared().DocBaseName, Path(QStringLiteral("prev")));
    EXPECT_TRUE(Shared().UndoFlags[0]);
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("可编辑文本"));
  }
}

TEST_F(DocumentCommandsTest, MissingSidecarLoadsTheTextAndNamesTheSidecarSought) {
  tw::app::CDC1& f = Begin();
  ScrambleAll();
  Mark(1);
  const QImage layerBefore = f.Pic1[1].image();
  Shared().UndoFlags = {true, true};
  // A blank offset line reads as 0: item 4's main shadow sits on its text horizontally.
  QList<QByteArray> lines = Lines(Fixture("new.tqw"));
  lines[LineOf(4, 25) - 1] = "   ";
  const QString path = Path(QStringLiteral("alone.tqw"));
  WriteBytes(path, Join(lines));

  services.dialogs.ChooseFile(path);
  services.messages.Answer(sv::vbCancel);  // the answer changes nothing
  f.menu(QStringLiteral("mnuOpenProject2")).userClick();

  DocumentText expected = tw::document::DefaultDocumentText();
  expected.at(0, 4).shadowOffX = 0;
  expected.at(0, 4).shadowLeft = expected.at(0, 4).left;
  ExpectSameText(tw::document::LabelsToDocument(f), expected);
  EXPECT_EQ(Shared().CurLayer, 1);
  EXPECT_EQ(f.Pic1[1].image(), layerBefore);
  EXPECT_EQ(Shared().DocFileName, QStringLiteral("Qelnor图文文件.tqw"));
  EXPECT_TRUE(Shared().UndoFlags[1]) << "undo stays available";
  ASSERT_EQ(services.messages.shown().size(), 1u);
  EXPECT_EQ(services.messages.last().prompt, kOpenedPrompt + Path(QStringLiteral("alone1.bmp")));
}

TEST_F(DocumentCommandsTest, OffsetsAreKeptAsReadAndSavedAsRead) {
  tw::app::CDC1& f = Begin();
  // Offsets the text form never sets: fractions and numbers beyond 16 bits.
  struct Offset {
    int layer, slot, lineInRecord;
    QByteArray line;
    double value;
  };
  const Offset offsets[] = {
      {0, 3, 25, " .5 ", 0.5},     {0, 3, 27, " 40000 ", 40000},  {1, 3, 26, "-2.25 ", -2.25},
      {1, 3, 28, "-70000 ", -70000}, {0, 7, 27, " 32767.5 ", 32767.5},
  };
  QList<QByteArray> lines = Lines(Fixture("new.tqw"));
  for (const Offset& o : offsets) lines[LineOf(o.slot, o.lineInRecord) - 1] = o.line;
  const QByteArray file = Join(lines);
  const QString path = Path(QStringLiteral("offsets.tqw"));
  WriteBytes(path, file);

  services.dialogs.ChooseFile(path);
  services.messages.Answer(sv::vbOK);
  f.menu(QStringLiteral("mnuOpenProject")).userClick();
  const QString opened = services.messages.last().prompt;
  ASSERT_TRUE(opened.startsWith(kOpenedPrompt)) << opened.toStdString();

  for (const Offset& o : offsets) {
    SCOPED_TRACE(o.line.toStdString());
    const bool horizontal = o.lineInRecord <= 26;
    const auto& table = horizontal ? Shared().ShadowOffX : Shared().ShadowOffY;
    EXPECT_EQ(table[o.layer][o.slot], o.value);
    const tw::forms::Label& text = o.layer == 0 ? f.Lab0[o.slot] : f.Lab1[o.slot];
    const tw::forms::Label& shadow = o.layer == 0 ? f.SLab0[o.slot] : f.SLab1[o.slot];
    // The shadow sits at the text's place plus the offset as read (summed in single precision).
    if (horizontal)
      EXPECT_EQ(shadow.left(), double(float(text.left()) + float(o.value)));
    else
      EXPECT_EQ(shadow.top(), double(float(text.top()) + float(o.value)));
  }

  // Loading those items into the text form leaves their offsets as they are.
  f.Label1.userClick();
  tw::text::CDC2& t = tw::text::Cdc2();
  t.List1.userPick(3);
  EXPECT_EQ(Shared().ShadowOffX[0][3], 0.5);
  EXPECT_EQ(Shared().ShadowOffY[0][3], 40000);
  t.List1.userPick(7);
  t.Command1.userClick();

  // Saved again, the document has the same lines.
  const QString again = Path(QStringLiteral("again.tqw"));
  services.dialogs.ChooseFile(again);
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  const QList<QByteArray> saved = Lines(ReadBytes(again));
  ASSERT_EQ(saved.size(), 1400);
  for (const Offset& o : offsets)
    EXPECT_EQ(saved[LineOf(o.slot, o.lineInRecord) - 1], o.line);
  EXPECT_EQ(ReadBytes(again), file);
}

TEST_F(DocumentCommandsTest, AFailedSaveSaysSoAndLeavesTheOldFilesWhole) {
  tw::app::CDC1& f = Begin();
  Mark(0);
  // The document's name is taken by a folder: the document cannot be written, and the old
  // sidecar beside it must survive.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("card.tqw")));
  const QByteArray oldSidecar = "old sidecar bytes";
  WriteBytes(Path(QStringLiteral("card1.bmp")), oldSidecar);
  // A folder that does not exist.
  const QString nowhere = Path(QStringLiteral("nope/deeper/card.tqw"));

  for (const QString& path : {Path(QStringLiteral("card.tqw")), nowhere}) {
    SCOPED_TRACE(path.toStdString());
    services.dialogs.ChooseFile(path);
    services.messages.Answer(sv::vbOK);
    f.menu(QStringLiteral("mnuSaveProject")).userClick();
    const sv::MessageBoxRequest& box = services.messages.last();
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("在保存图文文件的过程中发生错误:"))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QDir::toNativeSeparators(path))) << box.prompt.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("错误"));
    EXPECT_EQ(Shared().DocFileName, QStringLiteral("Qelnor图文文件.tqw"));
    EXPECT_EQ(Shared().DocBaseName, QString());
  }
  EXPECT_EQ(services.messages.shown().size(), 2u);
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("card1.bmp"))), oldSidecar);
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("card.tqw"))).isDir());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("card1.bmp")})
      << "no staging file is left";
  EXPECT_TRUE(QDir(Path(QStringLiteral("card.tqw"))).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nope"))));
}

}  // namespace

// The sidecar's name is taken by a folder: the document must not be replaced either, and
// the box names the document and the sidecar.
TEST_F(DocumentCommandsTest, ASidecarThatCannotTakeItsNameLeavesTheOldDocument) {
  tw::app::CDC1& f = Begin();
  const QString doc = Path(QStringLiteral("card.tqw"));
  WriteBytes(doc, "old document");
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("card1.bmp")));
  ScrambleAll();
  services.dialogs.ChooseFile(doc);
  services.messages.Answer(sv::vbOK);
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  ASSERT_EQ(services.messages.shown().size(), 1u);
  const QString prompt = services.messages.last().prompt;
  EXPECT_TRUE(prompt.contains(QStringLiteral(u"文件名: ") + QDir::toNativeSeparators(doc))) << prompt.toStdString();
  EXPECT_TRUE(prompt.contains(QDir::toNativeSeparators(Path(QStringLiteral("card1.bmp")))));
  EXPECT_TRUE(prompt.endsWith(QStringLiteral("the name is taken by a folder"))) << prompt.toStdString();
  EXPECT_EQ(ReadBytes(doc), QByteArray("old document"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("card.tqw")});
  EXPECT_TRUE(QDir(Path(QStringLiteral("card1.bmp"))).isEmpty());
  EXPECT_EQ(Shared().DocBaseName, QString());
  EXPECT_EQ(Shared().DocFileName, QStringLiteral("Qelnor图文文件.tqw"));
}

// The disk fills up while the document or the sidecar is written: the old pair stays byte
// for byte, nothing is left beside it, and the box names the document and says the disk is
// full.
TEST_F(DocumentCommandsTest, ASaveOnAFullDiskLeavesTheOldPairWhole) {
  tw::app::CDC1& f = Begin();
  Mark(0);
  const QString doc = Path(QStringLiteral("card.tqw")), sidecar = Path(QStringLiteral("card1.bmp"));
  services.dialogs.ChooseFile(doc);
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  const QByteArray oldDoc = ReadBytes(doc), oldSidecar = ReadBytes(sidecar);
  ASSERT_FALSE(oldDoc.isEmpty());
  ASSERT_GT(oldSidecar.size(), oldDoc.size());
  ScrambleAll();
  Mark(0);
  f.Pic1[0].Line(0, 0, 300, 200, 0x00FF00u, tw::forms::LineBox::BoxFill);

  // Cut inside the document, just short of it, and inside the larger sidecar.
  for (rlim_t cap : {rlim_t(0), rlim_t(4096), rlim_t(oldDoc.size() - 1), rlim_t(oldSidecar.size() / 2)}) {
    SCOPED_TRACE(cap);
    services.dialogs.ChooseFile(doc);
    services.messages.Answer(sv::vbOK);
    {
      twtest::FileSizeLimit limit(cap);
      f.menu(QStringLiteral("mnuSaveProject")).userClick();
    }
    const QString prompt = services.messages.last().prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral(u"文件名: ") + QDir::toNativeSeparators(doc))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("Disk full: "))) << prompt.toStdString();
    EXPECT_EQ(ReadBytes(doc), oldDoc);
    EXPECT_EQ(ReadBytes(sidecar), oldSidecar);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("card.tqw"), QStringLiteral("card1.bmp")}));
  }
  EXPECT_EQ(services.messages.shown().size(), 4u);

  // The same on a real disk with a few KB free.
  twtest::SmallDisk disk(4096, 8 * 1024);
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  const QString smallDoc = disk.file(QStringLiteral("card.tqw")), smallSidecar = disk.file(QStringLiteral("card1.bmp"));
  WriteBytes(smallDoc, oldDoc.left(2000));
  WriteBytes(smallSidecar, "old sidecar");
  services.dialogs.ChooseFile(smallDoc);
  services.messages.Answer(sv::vbOK);
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  ASSERT_EQ(services.messages.shown().size(), 5u);
  EXPECT_TRUE(services.messages.last().prompt.endsWith(QStringLiteral("Disk full: no room is left on the disk")))
      << services.messages.last().prompt.toStdString();
  EXPECT_EQ(ReadBytes(smallDoc), oldDoc.left(2000));
  EXPECT_EQ(ReadBytes(smallSidecar), QByteArray("old sidecar"));
  EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("card.tqw"), QStringLiteral("card1.bmp")}));
}

// Names up to the file system's limit of 255 bytes, Chinese in UTF-8 (a path in Latin
// letters that long passes the dialog's 260 characters first): a document whose sidecar's
// name reaches the limit is saved over an old pair and leaves nothing beside it; one whose
// sidecar's name would pass it is refused, naming the sidecar, and the old document stays.
TEST_F(DocumentCommandsTest, NamesUpToTheFileSystemsLimitAreSavedOverAnOldPair) {
  tw::app::CDC1& f = Begin();
  Mark(0);
  const QString stems[] = {QString(83, QChar(0x56FE)) + QStringLiteral("a"),
                           QStringLiteral("abcd") + QString(82, QChar(0x56FE))};
  for (const QString& stem : stems) {
    const QString docName = stem + QStringLiteral(".tqw"), sidecarName = stem + QStringLiteral("1.bmp");
    SCOPED_TRACE(docName.toStdString());
    ASSERT_EQ(QFile::encodeName(sidecarName).size(), 255);
    const QString doc = Path(docName), sidecar = Path(sidecarName);
    WriteBytes(doc, "old document");
    WriteBytes(sidecar, "old sidecar");

    services.dialogs.ChooseFile(doc);
    f.menu(QStringLiteral("mnuSaveProject")).userClick();
    EXPECT_TRUE(services.messages.shown().empty()) << services.messages.last().prompt.toStdString();
    EXPECT_EQ(Lines(ReadBytes(doc)).size(), 1400);
    const tw::codecs::ReadResult saved = tw::codecs::ReadPicture(sidecar);
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    EXPECT_EQ(Rgb32(saved.image), Rgb32(f.Pic1[0].image()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{docName, sidecarName}));
    EXPECT_EQ(Shared().DocFileName, docName);
    ASSERT_TRUE(QFile::remove(doc));
    ASSERT_TRUE(QFile::remove(sidecar));
  }

  // One byte more: the document's name fits, its sidecar's does not.
  const QString stem = QString(83, QChar(0x56FE)) + QStringLiteral("ab");
  const QString docName = stem + QStringLiteral(".tqw");
  ASSERT_EQ(QFile::encodeName(docName).size(), 255);
  const QString doc = Path(docName);
  WriteBytes(doc, "old document");
  services.dialogs.ChooseFile(doc);
  services.messages.Answer(sv::vbOK);
  f.menu(QStringLiteral("mnuSaveProject")).userClick();
  ASSERT_EQ(services.messages.shown().size(), 1u);
  const QString prompt = services.messages.last().prompt;
  EXPECT_TRUE(prompt.contains(QStringLiteral(u"位图文件: ") + Path(stem + QStringLiteral("1.bmp"))))
      << prompt.toStdString();
  EXPECT_TRUE(prompt.endsWith(QStringLiteral("the name is too long"))) << prompt.toStdString();
  EXPECT_EQ(ReadBytes(doc), QByteArray("old document"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{docName});
}

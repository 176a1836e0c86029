// The common-dialog control: properties in, answers out, the cancel error, the filter and
// the default extension, through the scripted dialogs and once through Qt's file dialog.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "TestTemp.h"
#include "platform/core/Error.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FileFilter.h"
#include "platform/services/QtDialogs.h"
#include "TestServices.h"

namespace tw::services {
namespace {

const QString kDocFilter = QStringLiteral("Qelnor图文文件|*.tqw|所有文件|*.*");
const QString kExportFilter = QStringLiteral(
    "JPEG文件(*.jpg;*.jpeg)|*.jpg|PNG文件(*.PNG)|*.PNG|位图文件(*.bmp)|*.bmp|GIF文件(*.gif)|*.gif|"
    "TIFF文件(*.TIFF)|*.tiff|所有文件(*.*)|*.*");

int CancelNumber(const std::function<void()>& show) {
  try {
    show();
  } catch (const VbError& e) {
    return e.number();
  }
  return 0;
}

// A document save dialog set up the way the program sets it.
void SetUpDocumentSave(CommonDialog& cd) {
  cd.setCancelError(true);
  cd.setFlags(cdlOFNOverwritePrompt);
  cd.setInitDir("/app/Qelnor图文文件/正文本样式");
  cd.setDialogTitle("Ornavel3.9.6 保存Qelnor图文文件");
  cd.setFilter(kDocFilter);
  cd.setFileName("Qelnor图文文件.tqw");
}

TEST(CommonDialogFiles, OkGivesPathTitleAndChosenEntry) {
  TestServices s;
  s.dialogs.ChooseFile("/docs/card.tqw", 2);
  CommonDialog cd;
  SetUpDocumentSave(cd);
  EXPECT_TRUE(cd.ShowSave());
  EXPECT_EQ(cd.fileName(), QString("/docs/card.tqw"));
  EXPECT_EQ(cd.fileTitle(), QString("card.tqw"));
  EXPECT_EQ(cd.filterIndex(), 2);

  ASSERT_EQ(s.dialogs.fileRequests().size(), 1u);
  const FileDialogRequest& r = s.dialogs.fileRequests()[0];
  EXPECT_EQ(r.kind, FileDialogKind::Save);
  EXPECT_EQ(r.title, QString("Ornavel3.9.6 保存Qelnor图文文件"));
  EXPECT_EQ(r.initDir, QString("/app/Qelnor图文文件/正文本样式"));
  EXPECT_EQ(r.fileName, QString("Qelnor图文文件.tqw"));
  EXPECT_EQ(r.filter, kDocFilter);
  EXPECT_EQ(r.filterIndex, 1);  // not set: the first entry
  EXPECT_EQ(r.flags, cdlOFNOverwritePrompt);
}

TEST(CommonDialogFiles, CancelWithCancelErrorRaises32755AndKeepsEverything) {
  TestServices s;
  s.dialogs.ChooseFile("/docs/old.tqw").CancelFile().CancelFile();
  CommonDialog cd;
  SetUpDocumentSave(cd);
  ASSERT_TRUE(cd.ShowSave());
  EXPECT_EQ(CancelNumber([&] { cd.ShowOpen(); }), kErrCancel);
  EXPECT_EQ(cd.fileName(), QString("/docs/old.tqw"));
  EXPECT_EQ(cd.fileTitle(), QString("old.tqw"));

  cd.setCancelError(false);
  EXPECT_FALSE(cd.ShowOpen());
  EXPECT_EQ(cd.fileName(), QString("/docs/old.tqw"));
  // The next show proposes the name chosen last.
  EXPECT_EQ(s.dialogs.fileRequests()[2].fileName, QString("/docs/old.tqw"));
}

TEST(CommonDialogFiles, NameTooLongForTheBufferCountsAsCancel) {
  TestServices s;
  const QString longName = "/" + QString(254, QChar('a'));  // 255 characters
  s.dialogs.ChooseFile(longName).ChooseFile(longName.left(254));
  CommonDialog cd;
  cd.setMaxFileSize(255);
  EXPECT_FALSE(cd.ShowSave());
  EXPECT_TRUE(cd.fileName().isEmpty());
  EXPECT_TRUE(cd.ShowSave());
  EXPECT_EQ(cd.fileName().size(), 254);
}

TEST(CommonDialogFiles, SaveAppendsTheExtensionOfTheChosenEntry) {
  struct Case {
    const char* typed;
    int entry;  // 0: keep the starting one
    const char* defaultExt;
    const char* expected;
  };
  const Case cases[] = {
      {"/p/shot", 0, "PNG", "/p/shot.jpg"},       // starts on the JPEG pair
      {"/p/shot", 2, "PNG", "/p/shot.PNG"},
      {"/p/shot", 6, "PNG", "/p/shot.PNG"},       // "*.*": the default extension
      {"/p/shot.Png", 1, "PNG", "/p/shot.Png"},   // has one already
      {"/p/a.b/shot", 3, "PNG", "/p/a.b/shot.bmp"},  // a dot in the folder does not count
      {"/p/shot", 2, "", "/p/shot"},              // no default extension: nothing added
  };
  for (const Case& c : cases) {
    TestServices s;
    s.dialogs.ChooseFile(c.typed, c.entry);
    CommonDialog cd;
    cd.setFilter(kExportFilter);
    cd.setFilterIndex(1);
    cd.setDefaultExt(c.defaultExt);
    ASSERT_TRUE(cd.ShowSave());
    EXPECT_EQ(cd.fileName(), QString(c.expected)) << c.typed << " entry " << c.entry;
  }
}

TEST(CommonDialogFiles, OpenAddsNoExtension) {
  TestServices s;
  s.dialogs.ChooseFile("/docs/birthday");
  CommonDialog cd;
  cd.setFilter(kDocFilter);
  cd.setDefaultExt("tqw");
  ASSERT_TRUE(cd.ShowOpen());
  EXPECT_EQ(cd.fileName(), QString("/docs/birthday"));
}

TEST(ScriptedDialogs, MismatchedOrMissingAnswersAreFailures) {
  std::vector<std::string> seen;
  ScriptedServices s([&](const std::string& what) { seen.push_back(what); });
  CommonDialog cd;
  EXPECT_THROW(cd.ShowOpen(), UnansweredModal);
  s.dialogs.ChooseColor(0x123456);
  EXPECT_THROW(cd.ShowOpen(), UnansweredModal);
  s.dialogs.ClearPending();
  // A file that must exist but does not: the real dialog would never give it.
  s.dialogs.ChooseFile("/no/such/file.bmp");
  cd.setFlags(cdlOFNFileMustExist);
  EXPECT_THROW(cd.ShowOpen(), UnansweredModal);
  EXPECT_EQ(seen.size(), 3u);
  // With "create prompt" as well, a new name is one the user agreed to create.
  s.dialogs.ChooseFile("/no/such/file.bmp");
  cd.setFlags(cdlOFNFileMustExist | cdlOFNCreatePrompt);
  EXPECT_TRUE(cd.ShowSave());
  EXPECT_EQ(cd.fileName(), "/no/such/file.bmp");
  EXPECT_EQ(seen.size(), 3u);
}

TEST(CommonDialogColor, OkTakesTheColourAndCancelKeepsIt) {
  TestServices s;
  s.dialogs.ChooseColor(0x00FF8000).CancelColor().CancelColor();
  CommonDialog cd;
  cd.setCancelError(false);
  cd.setFlags(cdlCCRGBInit | cdlCCFullOpen);
  cd.setColor(0x0000C0);
  EXPECT_TRUE(cd.ShowColor());
  EXPECT_EQ(cd.color(), 0x00FF8000);
  EXPECT_EQ(s.dialogs.colorRequests()[0].color, 0x0000C0);
  EXPECT_EQ(s.dialogs.colorRequests()[0].flags, 3);

  cd.setColor(0x112233);
  EXPECT_FALSE(cd.ShowColor());
  EXPECT_EQ(cd.color(), 0x112233);

  cd.setCancelError(true);
  EXPECT_EQ(CancelNumber([&] { cd.ShowColor(); }), kErrCancel);
  EXPECT_EQ(cd.color(), 0x112233);
}

TEST(CommonDialogFont, PresetChosenAndCancelled) {
  TestServices s;
  FontSpec chosen{"黑体", 20.0f, true, true, false, false};
  s.dialogs.ChooseFont(chosen).CancelFont();
  CommonDialog cd;
  cd.setCancelError(true);
  cd.setFlags(cdlCFScreenFonts | cdlCFTTOnly);
  cd.setFontName("宋体");
  cd.setFontSize(14.25f);
  ASSERT_TRUE(cd.ShowFont());
  EXPECT_EQ(s.dialogs.fontRequests()[0].font.name, QString("宋体"));
  EXPECT_EQ(s.dialogs.fontRequests()[0].font.size, 14.25f);
  EXPECT_EQ(s.dialogs.fontRequests()[0].flags, 0x40001);
  EXPECT_EQ(cd.font(), chosen);

  EXPECT_EQ(CancelNumber([&] { cd.ShowFont(); }), kErrCancel);
  EXPECT_EQ(cd.font(), chosen);
}

TEST(CommonDialogFont, WithoutFontKindsRaisesNoFonts) {
  TestServices s;
  CommonDialog cd;
  EXPECT_EQ(CancelNumber([&] { cd.ShowFont(); }), kErrNoFonts);
  EXPECT_EQ(s.dialogs.shownCount(), 0u);
}

TEST(FileFilter, ParsesPairs) {
  using E = FileFilterEntry;
  struct Case {
    QString filter;
    std::vector<E> entries;
  };
  const Case cases[] = {
      {kDocFilter, {E{"Qelnor图文文件", {"*.tqw"}}, E{"所有文件", {"*.*"}}}},
      {"Pictures|*.bmp; *.jpg;*.gif", {E{"Pictures", {"*.bmp", "*.jpg", "*.gif"}}}},
      {"BMP Files(*.bmp)|*.bmp|dangling", {E{"BMP Files(*.bmp)", {"*.bmp"}}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFilter(c.filter), c.entries) << c.filter.toStdString();
}

TEST(FileFilter, EffectiveIndexAndTitle) {
  EXPECT_EQ(EffectiveFilterIndex(0, 2), 1);
  EXPECT_EQ(EffectiveFilterIndex(2, 2), 2);
  EXPECT_EQ(EffectiveFilterIndex(3, 2), 1);
  EXPECT_EQ(EffectiveFilterIndex(1, 0), 0);
  EXPECT_EQ(FileTitleOf("/a/b/card.tqw"), QString("card.tqw"));
  EXPECT_EQ(FileTitleOf("card.tqw"), QString("card.tqw"));
}

// The real file dialog: a name typed without extension under the PNG entry.
TEST(QtDialogs, SaveDialogAppendsTheEntrysExtensionAndReportsTheEntry) {
  twtest::TempFolder temp;
  QFile existing(temp.file("old.PNG"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  QtDialogs dialogs;
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.initDir = temp.path();
  request.filter = kExportFilter;
  request.filterIndex = 2;
  request.defaultExt = "PNG";

  struct Case {
    QString typed;
    int entry;  // the entry the user picks; 0: leaves it
    QString expected;
    int expectedEntry;
  };
  const Case cases[] = {{"shot", 0, temp.file("shot.PNG"), 2},
                        {"shot", 3, temp.file("shot.bmp"), 3},
                        // no overwrite prompt asked for: an existing file is taken at once
                        {"old", 0, temp.file("old.PNG"), 2}};
  for (const Case& c : cases) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, typed = c.typed, entry = c.entry] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      timer->stop();
      timer->deleteLater();
      if (entry > 0) dialog->selectNameFilter(dialog->nameFilters()[entry - 1]);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
    const FileDialogAnswer answer = dialogs.ShowFile(request);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.path, c.expected);
    EXPECT_EQ(answer.filterIndex, c.expectedEntry);
  }
}

// "File must exist" with "create prompt": a name that does not exist is asked about; Yes lets it
// through, No keeps the dialog open.
TEST(QtDialogs, CreatePromptAsksBeforeANewName) {
  twtest::TempFolder temp;
  QtDialogs dialogs;
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.initDir = temp.path();
  request.filter = "BMP Files(*.bmp)|*.bmp";
  request.flags = cdlOFNFileMustExist | cdlOFNCreatePrompt | cdlOFNOverwritePrompt;
  int questions = 0;
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [&questions, timer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (++questions == 2) {
        timer->stop();
        timer->deleteLater();
      }
      box->button(questions == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
      return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("new.bmp");
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
  timer->start();
  const FileDialogAnswer answer = dialogs.ShowFile(request);
  EXPECT_TRUE(answer.accepted);
  EXPECT_EQ(answer.path, temp.file("new.bmp"));
  EXPECT_EQ(questions, 2);
}

}  // namespace
}  // namespace tw::services

// The pattern designer's "保存图案" and the rosette form's "保存" when the file cannot be
// written: the box names the file and says why, worded as every save of the program words
// it, the old file stays and the form goes on.
#include <QDir>
#include <QFile>

#include <functional>

#include "DiskFull.h"
#include "PatternFixture.h"

using namespace twtest;

namespace {

// Returns the file's bytes, or an empty array if it cannot be opened, so a removed old file fails
// the comparison below.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(PatternTest, SavesThatFailSayWhyAndKeepTheOldFile) {
  tw::patterns::Form2& designer = Designer();
  designer.Command12.userClick();
  const std::function<void()> saves[] = {
      [&] { designer.Command2.userClick(); },
      [&] {
        designer.Command17.userClick();
        tw::patterns::RosetteForm().cmdsave.userClick();
      },
  };
  // old.bmp serves three roles: the file whose content must survive, a file standing where a
  // folder is expected, and the target of the disk-full case.
  const QString old = folder.file(QStringLiteral("old.bmp"));
  QFile oldFile(old);
  ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
  oldFile.write("old picture");
  oldFile.close();
  // A folder named taken.bmp makes writing a file of that name fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.bmp")));

  // RLIM_INFINITY leaves writes unlimited; the 100-byte limit makes the bitmap too large for its
  // file.
  struct Case { QString path; rlim_t sizeLimit; int number; const char* description; } cases[] = {
      {folder.file(QStringLiteral("missing/cell.bmp")), RLIM_INFINITY, 76, "Path not found: the folder does not exist"},
      {old + QStringLiteral("/cell.bmp"), RLIM_INFINITY, 76, "Path not found: a part of the path is a file, not a folder"},
      {folder.file(QStringLiteral("taken.bmp")), RLIM_INFINITY, 75, "Path/File access error: the name is taken by a folder"},
      {old, 100, 61, "Disk full: the file is larger than the disk allows"},
  };
  for (const auto& save : saves) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.description);
      services.dialogs.ChooseFile(c.path);
      services.messages.Answer(tw::services::vbOK);
      // Counting the boxes first lets the test demand exactly one new box per failed save.
      const size_t shown = services.messages.shown().size();
      {
        // The block confines the size limit to the save.
        FileSizeLimit limit(c.sizeLimit);
        save();
      }
      ASSERT_EQ(services.messages.shown().size(), shown + 1);
      const auto& box = services.messages.last();
      // The box shows the path with native separators, then the error number and description on
      // their own lines.
      EXPECT_EQ(box.prompt.toStdString(), QStringLiteral("图片文件未能保存:\r\n%1\r\n\r\n错误号: %2\r\n错误描述: %3")
                                               .arg(QDir::toNativeSeparators(c.path))
                                               .arg(c.number)
                                               .arg(QLatin1String(c.description))
                                               .toStdString());
      EXPECT_EQ(box.style, tw::services::vbOKOnly + tw::services::vbExclamation);
      EXPECT_EQ(ReadAll(old), QByteArray("old picture"));
    }
  }
  EXPECT_TRUE(designer.isLoaded());
  EXPECT_TRUE(tw::patterns::RosetteForm().isLoaded());
  // QDir::Files leaves out the taken.bmp folder, so this checks that no failed save left a new
  // file.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.bmp")});
}

// Files written whole or not at all: on a full disk, over a folder, into a missing folder,
// and two files put in place together, with old files that cannot be put back named.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

#include "DiskFull.h"
#include "FailingDisk.h"
#include "OrdinaryUser.h"
#include "TestTemp.h"
#include "platform/core/Error.h"
#include "platform/core/SafeWrite.h"

using namespace tw;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Removes the temporary file that holds `bytes`, as if something had taken it away.
void RemoveTemporaryHolding(const QString& folder, const QByteArray& bytes) {
  for (const QString& name : Entries(folder)) {
    if (name.endsWith(QLatin1String(".tmp")) && ReadAll(folder + QLatin1Char('/') + name) == bytes) {
      ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + name));
    }
  }
}

// Checks a name made beside `target`: within `limit` bytes, it is the target's own name as far
// as it fits without cutting a character, then "." and ten letters or digits, then `suffix`.
void ExpectNamedAfter(const QString& name, const QString& target, const char* suffix, int limit = 255) {
  SCOPED_TRACE(name.toStdString());
  const QByteArray bytes = QFile::encodeName(name), whole = QFile::encodeName(target);
  EXPECT_LE(bytes.size(), limit);
  ASSERT_TRUE(bytes.endsWith(suffix));
  const QByteArray middle = bytes.chopped(qsizetype(std::strlen(suffix)));
  ASSERT_GT(middle.size(), 11);
  const QByteArray random = middle.right(10), cut = middle.chopped(11);
  EXPECT_EQ(middle[cut.size()], '.');
  for (char c : random) EXPECT_TRUE(std::isalnum(uchar(c))) << random.toStdString();
  EXPECT_TRUE(whole.startsWith(cut)) << "starts with the target's name";
  EXPECT_EQ(QString::fromUtf8(cut).toUtf8(), cut) << "no character is cut";
  if (cut != whole) {
    EXPECT_GT(bytes.size(), limit - 4) << "the name is cut only as far as it must be";
  }
}

// 9.6 KB of document-like text.
QByteArray Document(char fill) {
  QByteArray b;
  while (b.size() < 9600) b += QByteArray(20, fill) + "\r\n";
  return b;
}

}  // namespace

TEST(SafeWrite, ReplacesTheTargetWholeOrLeavesIt) {
  twtest::TempFolder dir;
  const QString path = dir.file(QStringLiteral(u"贺卡.tqw"));
  ASSERT_TRUE(WriteFileAtomically(path, "old contents\r\n").ok());

  // A reader holding the old file keeps seeing it: the new bytes went to another file
  // that was renamed over the name.
  QFile held(path);
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  ASSERT_TRUE(WriteFileAtomically(path, "new\r\n").ok());
  EXPECT_EQ(held.readAll(), QByteArray("old contents\r\n"));
  EXPECT_EQ(ReadAll(path), QByteArray("new\r\n"));
  EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral(u"贺卡.tqw")}) << "no temporary left";
}

TEST(SafeWrite, FailuresSayWhatHappenedAndLeaveNothingBehind) {
  twtest::TempFolder dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.tqw")));
  ASSERT_TRUE(WriteFileAtomically(dir.file(QStringLiteral("plain.tqw")), "plain").ok());
  struct Case { QString path; int number; const char* says; } cases[] = {
      {dir.file(QStringLiteral("missing/doc.tqw")), kErrPathNotFound, "the folder does not exist"},
      {dir.file(QStringLiteral("plain.tqw/doc.tqw")), kErrPathNotFound, "a part of the path is a file, not a folder"},
      {dir.file(QStringLiteral("taken.tqw")), kErrPathFileAccess, "the name is taken by a folder"},
      {QString(), kErrPathFileAccess, "no file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const FileWriteResult r = WriteFileAtomically(c.path, "x");
    EXPECT_EQ(r.errorNumber, c.number);
    EXPECT_TRUE(r.description.contains(QLatin1String(c.says))) << r.description.toStdString();
  }
  EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("taken.tqw"))).isDir());
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("plain.tqw"), QStringLiteral("taken.tqw")}));
  EXPECT_EQ(ReadAll(dir.file(QStringLiteral("plain.tqw"))), QByteArray("plain"));
  EXPECT_TRUE(Entries(dir.file(QStringLiteral("taken.tqw"))).isEmpty());
}

TEST(SafeWrite, SystemErrorsBecomeRunTimeErrorsThatSayWhatHappened) {
  struct Case { int error; int number; const char* text; } cases[] = {
      {ENOSPC, kErrDiskFull, "Disk full: no room is left on the disk"},
      {EDQUOT, kErrDiskFull, "Disk full: the disk quota is used up"},
      {EFBIG, kErrDiskFull, "Disk full: the file is larger than the disk allows"},
      {EROFS, kErrPermissionDenied, "Permission denied: the disk is read-only"},
      {EACCES, kErrPermissionDenied, "Permission denied: the folder is read-only"},
      {EISDIR, kErrPathFileAccess, "Path/File access error: the name is taken by a folder"},
      {ENOENT, kErrPathNotFound, "Path not found: the folder does not exist"},
      {ENOTDIR, kErrPathNotFound, "Path not found: a part of the path is a file, not a folder"},
      {EIO, kErrDeviceIo, "Device I/O error: Input/output error"},
  };
  for (const Case& c : cases) {
    const FileWriteResult r = FileWriteFailure(c.error);
    EXPECT_EQ(r.errorNumber, c.number) << c.text;
    EXPECT_EQ(r.description, QLatin1String(c.text));
  }
}

// Run as an ordinary user even when the tests run as root, who may write anything.
TEST(SafeWrite, ReadOnlyFilesAndFoldersAreRefused) {
  twtest::TempFolder dir;
  const twtest::OrdinaryUser user;
  const QString file = dir.file(QStringLiteral("locked.tqw")), folder = dir.file(QStringLiteral("shut"));
  ASSERT_TRUE(WriteFileAtomically(file, "old").ok());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shut")));
  for (const QString& path : {dir.path(), file, folder}) ASSERT_TRUE(user.own(path)) << path.toStdString();
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  const QByteArray answers = user.run([&] {
    QByteArray out;
    for (const QString& target : {file, folder + QStringLiteral("/a.tqw")}) {
      const FileWriteResult r = WriteFileAtomically(target, "new");
      out += QByteArray::number(r.errorNumber) + ' ' + r.description.toUtf8() + '\n';
    }
    return out;
  });
  const QByteArray denied = QByteArray::number(kErrPermissionDenied) + " Permission denied: ";
  EXPECT_EQ(answers, denied + "the file is read-only\n" + denied + "the folder is read-only\n");
  EXPECT_EQ(ReadAll(file), QByteArray("old"));
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("locked.tqw"), QStringLiteral("shut")}));
  EXPECT_TRUE(Entries(folder).isEmpty());
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(SafeWrite, AReplacementKeepsThePermissionsAndTheLink) {
  twtest::TempFolder dir;
  const QString real = dir.file(QStringLiteral("real.tqw")), link = dir.file(QStringLiteral("link.tqw"));
  ASSERT_TRUE(WriteFileAtomically(real, "old").ok());
  const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(real, mode));
  ASSERT_TRUE(QFile::link(real, link));
  ASSERT_TRUE(WriteFileAtomically(link, "new").ok());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadAll(real), QByteArray("new"));
  EXPECT_EQ(QFile::permissions(real) & 0xF0FF, mode);  // owner, group, others
}

// Writing fails at the first byte, in the middle, and at the very last byte: the old file
// stays byte for byte and no temporary file is left.
TEST(SafeWrite, AWriteCutShortLeavesTheOldFileWhole) {
  twtest::TempFolder dir;
  const QString path = dir.file(QStringLiteral("card.tqw"));
  const QByteArray old = Document('o'), fresh = Document('n');
  ASSERT_TRUE(WriteFileAtomically(path, old).ok());
  for (rlim_t cap : {rlim_t(0), rlim_t(1), rlim_t(4096), rlim_t(fresh.size() - 1)}) {
    SCOPED_TRACE(cap);
    FileWriteResult r;
    {
      twtest::FileSizeLimit limit(cap);
      r = WriteFileAtomically(path, fresh);
    }
    EXPECT_EQ(r.errorNumber, kErrDiskFull);
    EXPECT_TRUE(r.description.startsWith(QLatin1String("Disk full"))) << r.description.toStdString();
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("card.tqw")});
  }
  {
    twtest::FileSizeLimit limit(fresh.size());  // room for exactly the file
    ASSERT_TRUE(WriteFileAtomically(path, fresh).ok());
  }
  EXPECT_EQ(ReadAll(path), fresh);
}

TEST(SafeWrite, OnAFullDiskTheOldFileStaysAndAFittingOneIsWritten) {
  twtest::SmallDisk disk(64, 8 * 1024);
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  const QString path = disk.file(QStringLiteral("card.tqw"));
  const QByteArray old = QByteArray(2000, 'o'), fresh = Document('n');
  ASSERT_TRUE(WriteFileAtomically(path, old).ok());
  ASSERT_LT(disk.freeBytes(), fresh.size());

  const FileWriteResult r = WriteFileAtomically(path, fresh);
  EXPECT_EQ(r.errorNumber, kErrDiskFull);
  EXPECT_EQ(r.description, QStringLiteral("Disk full: no room is left on the disk"));
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("card.tqw")});

  ASSERT_TRUE(WriteFileAtomically(path, QByteArray(3000, 'n')).ok());
  EXPECT_EQ(ReadAll(path), QByteArray(3000, 'n'));
  EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("card.tqw")});
}

TEST(SafeWrite, FilesCommittedTogetherAllChangeOrNoneDoes) {
  twtest::TempFolder dir;
  const QString a = dir.file(QStringLiteral("card.tqw")), b = dir.file(QStringLiteral("card1.bmp"));
  ASSERT_TRUE(WriteFileAtomically(a, "old a").ok());
  ASSERT_TRUE(WriteFileAtomically(b, "old b").ok());

  {  // Both written: both replaced, nothing else left.
    StagedFile sa(a), sb(b);
    ASSERT_TRUE(sa.write("new a").ok());
    ASSERT_TRUE(sb.write("new b").ok());
    ASSERT_TRUE(Commit({&sa, &sb}).ok());
  }
  EXPECT_EQ(ReadAll(a), QByteArray("new a"));
  EXPECT_EQ(ReadAll(b), QByteArray("new b"));
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("card.tqw"), QStringLiteral("card1.bmp")}));

  {  // The second file's temporary vanishes before the commit: the first gets its old file back.
    StagedFile sa(a), sb(b);
    ASSERT_TRUE(sa.write("newer a").ok());
    ASSERT_TRUE(sb.write("newer b").ok());
    RemoveTemporaryHolding(dir.path(), "newer b");
    const FileWriteResult r = Commit({&sa, &sb});
    EXPECT_FALSE(r.ok());
  }
  EXPECT_EQ(ReadAll(a), QByteArray("new a"));
  EXPECT_EQ(ReadAll(b), QByteArray("new b"));
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("card.tqw"), QStringLiteral("card1.bmp")}));

  {  // A new pair where the first did not exist: it is removed again.
    const QString c = dir.file(QStringLiteral("fresh.tqw"));
    StagedFile sc(c), sb(b);
    ASSERT_TRUE(sc.write("c").ok());
    ASSERT_TRUE(sb.write("b").ok());
    RemoveTemporaryHolding(dir.path(), "b");
    EXPECT_FALSE(Commit({&sc, &sb}).ok());
    EXPECT_FALSE(QFileInfo::exists(c));
  }
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("card.tqw"), QStringLiteral("card1.bmp")}));

  {  // A folder that took the second's name after it was written is found before anything
     // changes.
    StagedFile sa(a), sb(b);
    ASSERT_TRUE(sa.write("newest a").ok());
    ASSERT_TRUE(sb.write("b").ok());
    ASSERT_TRUE(QFile::remove(b));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("card1.bmp")));
    const FileWriteResult r = Commit({&sa, &sb});
    EXPECT_EQ(r.errorNumber, kErrPathFileAccess);
    EXPECT_TRUE(r.description.contains(QLatin1String("taken by a folder")));
  }
  EXPECT_EQ(ReadAll(a), QByteArray("new a"));
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("card.tqw"), QStringLiteral("card1.bmp")}));
}

// Names as long as the file system takes, 255 bytes in Latin letters and in Chinese UTF-8
// (three bytes a character, and four for the rarer ones): a file is written and replaced, a
// pair is committed over an old pair, and a write or a commit that fails leaves the old
// files and nothing else. The temporary files meanwhile are named after their targets, cut
// to fit at a character's end: the cut, 240 bytes in, falls between two characters for the
// first three names, and inside a three-byte and a four-byte character for the last two.
TEST(SafeWrite, NamesAsLongAsTheFileSystemTakesAreWritten) {
  const auto rare = [](int count) {  // characters of four bytes each in UTF-8
    QString s;
    for (int i = 0; i < count; ++i) s += QString::fromUcs4(U"\U00020000", 1);
    return s;
  };
  const QString stems[] = {QString(251, QLatin1Char('a')), QString(83, QChar(0x56FE)) + QStringLiteral("ab"),
                           rare(62) + QStringLiteral("abc"),
                           QStringLiteral("a") + QString(83, QChar(0x56FE)) + QStringLiteral("b"),
                           QStringLiteral("ab") + rare(60) + QStringLiteral("cdefghijk")};
  for (const QString& stem : stems) {
    twtest::TempFolder dir;
    const QString picture = stem + QStringLiteral(".bmp"), document = stem + QStringLiteral(".tqw");
    SCOPED_TRACE(picture.toStdString());
    ASSERT_EQ(QFile::encodeName(picture).size(), 255);
    const QString p = dir.file(picture), d = dir.file(document);

    ASSERT_TRUE(WriteFileAtomically(p, "old picture").ok());
    const FileWriteResult replaced = WriteFileAtomically(p, "picture");
    EXPECT_TRUE(replaced.ok()) << replaced.description.toStdString();
    EXPECT_EQ(ReadAll(p), QByteArray("picture"));
    EXPECT_EQ(Entries(dir.path()), QStringList{picture});

    ASSERT_TRUE(WriteFileAtomically(d, "old document").ok());
    {
      StagedFile sd(d), sp(p);
      ASSERT_TRUE(sd.write("document").ok());
      ASSERT_TRUE(sp.write("new picture").ok());
      const QStringList staged = Entries(dir.path());
      ASSERT_EQ(staged.size(), 4);
      int temporaries = 0;
      for (const QString& name : staged) {
        const QByteArray content = ReadAll(dir.file(name));
        if (content == "document" || content == "new picture") {
          ExpectNamedAfter(name, content == "document" ? document : picture, ".tmp");
          ++temporaries;
        }
      }
      EXPECT_EQ(temporaries, 2);
      const FileWriteResult r = Commit({&sp, &sd});
      EXPECT_TRUE(r.ok()) << r.description.toStdString();
    }
    EXPECT_EQ(ReadAll(d), QByteArray("document"));
    EXPECT_EQ(ReadAll(p), QByteArray("new picture"));
    const QStringList pair = QStringList{picture, document};
    EXPECT_EQ(Entries(dir.path()), pair);

    {  // The document's temporary vanishes: the picture gets its old file back.
      StagedFile sd(d), sp(p);
      ASSERT_TRUE(sd.write("lost document").ok());
      ASSERT_TRUE(sp.write("newer picture").ok());
      RemoveTemporaryHolding(dir.path(), "lost document");
      EXPECT_FALSE(Commit({&sp, &sd}).ok());
    }
    {
      twtest::FileSizeLimit limit(3);
      EXPECT_EQ(WriteFileAtomically(p, "cut short").errorNumber, kErrDiskFull);
    }
    EXPECT_EQ(ReadAll(d), QByteArray("document"));
    EXPECT_EQ(ReadAll(p), QByteArray("new picture"));
    EXPECT_EQ(Entries(dir.path()), pair);
  }
}

// A disk that reports its failure only when the file is synced or closed, as network and
// user-space disks do: the failure is reported, the old file stays byte for byte and no
// temporary file is left.
TEST(SafeWrite, ASyncOrCloseThatFailsIsReportedAndTheOldFileKept) {
  twtest::FailingDisk disk;
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  const QString path = disk.file(QStringLiteral("card.tqw"));
  ASSERT_TRUE(WriteFileAtomically(path, Document('o')).ok());
  struct Case { bool atClose; int error; int number; const char* text; } cases[] = {
      {false, EIO, kErrDeviceIo, "Device I/O error: Input/output error"},
      {false, ENOSPC, kErrDiskFull, "Disk full: no room is left on the disk"},
      {true, EIO, kErrDeviceIo, "Device I/O error: Input/output error"},
      {true, EDQUOT, kErrDiskFull, "Disk full: the disk quota is used up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.atClose ? "close: " : "sync: ") + c.text);
    (c.atClose ? disk.failClose(c.error) : disk.failSync(c.error));
    const FileWriteResult r = WriteFileAtomically(path, Document('n'));
    disk.failClose(0);
    disk.failSync(0);
    EXPECT_EQ(r.errorNumber, c.number);
    EXPECT_EQ(r.description, QLatin1String(c.text));
    EXPECT_EQ(r.path, path);
    EXPECT_EQ(ReadAll(path), Document('o'));
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("card.tqw")});
  }
  ASSERT_TRUE(WriteFileAtomically(path, Document('n')).ok());
  EXPECT_EQ(ReadAll(path), Document('n'));
}

// Where the disk has no hard links, the old file of a pair is renamed aside while the
// pair is put in place, under a name made from its own and cut to fit: long names commit,
// and a commit that fails puts the old file back.
TEST(SafeWrite, APairCommitsOnADiskWithoutHardLinks) {
  twtest::FailingDisk disk;
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  disk.refuseLinks(true);
  const QString stem = QString(83, QChar(0x56FE)) + QStringLiteral("ab");
  const QString picture = stem + QStringLiteral(".bmp"), document = stem + QStringLiteral(".tqw");
  const QString p = disk.file(picture), d = disk.file(document);
  ASSERT_TRUE(WriteFileAtomically(p, "old picture").ok());
  ASSERT_TRUE(WriteFileAtomically(d, "old document").ok());
  {
    StagedFile sp(p), sd(d);
    ASSERT_TRUE(sp.write("picture").ok());
    ASSERT_TRUE(sd.write("document").ok());
    const FileWriteResult r = Commit({&sp, &sd});
    EXPECT_TRUE(r.ok()) << r.description.toStdString();
  }
  EXPECT_EQ(ReadAll(p), QByteArray("picture"));
  EXPECT_EQ(ReadAll(d), QByteArray("document"));
  {
    StagedFile sp(p), sd(d);
    ASSERT_TRUE(sp.write("newer picture").ok());
    ASSERT_TRUE(sd.write("lost document").ok());
    ASSERT_EQ(disk.entries().size(), 4);
    for (const QString& name : disk.entries()) {
      if (ReadAll(disk.file(name)) == "lost document") {
        ASSERT_TRUE(QFile::remove(disk.file(name)));
      }
    }
    EXPECT_FALSE(Commit({&sp, &sd}).ok());
  }
  EXPECT_EQ(ReadAll(p), QByteArray("picture"));
  EXPECT_EQ(ReadAll(d), QByteArray("document"));
  EXPECT_EQ(disk.entries(), (QStringList{picture, document}));
}

// On a disk without hard links, the old files of a pair are renamed aside, beside their
// targets and named after them, while the pair is put in place. The document cannot take
// its place, and an old file then cannot be renamed back: the error says why the save
// failed and where each old file that stayed aside lies, and it is there, whole.
TEST(SafeWrite, AnOldFileThatCannotBePutBackIsNamedInTheError) {
  twtest::FailingDisk disk;
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  disk.refuseLinks(true);
  // Which old files there are: the document's is renamed back when its own step fails, the
  // picture's when the steps done are undone.
  struct Case { QString stem; bool oldPicture, oldDocument; } cases[] = {
      {QStringLiteral(u"图案"), true, true},
      {QString(83, QChar(0x56FE)) + QStringLiteral("ab"), false, true},
      {QString(251, QLatin1Char('a')), true, false},
  };
  for (const Case& c : cases) {
    const QString picture = c.stem + QStringLiteral(".bmp"), document = c.stem + QStringLiteral(".tqw");
    SCOPED_TRACE(document.toStdString());
    const QString p = disk.file(picture), d = disk.file(document);
    if (c.oldPicture) {
      ASSERT_TRUE(WriteFileAtomically(p, "old picture").ok());
    }
    if (c.oldDocument) {
      ASSERT_TRUE(WriteFileAtomically(d, "old document").ok());
    }
    FileWriteResult r;
    {
      StagedFile sp(p), sd(d);
      ASSERT_TRUE(sp.write("new picture").ok());
      ASSERT_TRUE(sd.write("lost document").ok());
      for (const QString& name : disk.entries()) {
        if (ReadAll(disk.file(name)) == "lost document") {
          ASSERT_TRUE(QFile::remove(disk.file(name)));
        }
      }
      disk.failRenamesFrom(QStringLiteral(".old"), EIO);
      r = Commit({&sp, &sd});
      disk.failRenamesFrom(QString(), 0);
    }

    // Each old file lies under its own name, and the error names them in the pair's order.
    QStringList kept, left = c.oldPicture ? QStringList{picture} : QStringList();
    struct Old { bool there; const QString& target; QByteArray content; } olds[] = {
        {c.oldPicture, picture, "old picture"}, {c.oldDocument, document, "old document"}};
    for (const Old& old : olds) {
      if (!old.there) continue;
      for (const QString& name : disk.entries()) {
        if (name != old.target && ReadAll(disk.file(name)) == old.content) {
          ExpectNamedAfter(name, old.target, ".old");
          kept << disk.file(name);
          left << name;
        }
      }
    }
    ASSERT_EQ(kept.size(), int(c.oldPicture) + int(c.oldDocument));
    const QString where = kept.size() == 1
                              ? QStringLiteral("; the old file could not be put back and is kept as ") + kept[0]
                              : QStringLiteral("; the old files could not be put back and are kept as ") + kept[0] +
                                    QStringLiteral(" and ") + kept[1];
    EXPECT_EQ(r.errorNumber, kErrPathNotFound) << "the number of the first failure";
    EXPECT_EQ(r.description.toStdString(), (FileWriteFailure(ENOENT).description + where).toStdString());
    EXPECT_EQ(r.path, d);
    // The picture put in place stays, since its old file could not take its name back.
    if (c.oldPicture) {
      EXPECT_EQ(ReadAll(p), QByteArray("new picture"));
    }
    left.sort();
    EXPECT_EQ(disk.entries(), left) << "no temporary file is left";
    for (const QString& name : disk.entries()) ASSERT_TRUE(QFile::remove(disk.file(name)));
  }
}

// A disk that takes names of at most 100 bytes, as one that encrypts names takes fewer than
// 255, whether it tells its limit or only refuses longer names: a 95-byte document and its
// sidecar are written, replaced and committed as a pair, with and without hard links. Every
// name made beside them stays within the limit and is as long as it allows, and none is left.
TEST(SafeWrite, ADiskWithShorterNamesTakesEveryTargetItTakes) {
  twtest::FailingDisk disk;
  if (!disk.ok()) GTEST_SKIP() << disk.skipReason();
  constexpr int kLimit = 100;
  const QString stems[] = {QString(91, QLatin1Char('a')), QString(30, QChar(0x56FE)) + QStringLiteral("a")};
  for (const bool told : {true, false}) {
    for (const QString& stem : stems) {
      const QString document = stem + QStringLiteral(".tqw"), picture = stem + QStringLiteral("1.bmp");
      SCOPED_TRACE(document.toStdString() + (told ? ", limit told" : ", limit not told"));
      ASSERT_EQ(QFile::encodeName(document).size(), 95);
      const QString d = disk.file(document), p = disk.file(picture);
      disk.limitNames(kLimit, told);
      const qsizetype madeBefore = disk.namesMade().size();

      for (const QByteArray& content : {QByteArray("old document"), QByteArray("document")}) {
        const FileWriteResult r = WriteFileAtomically(d, content);
        EXPECT_TRUE(r.ok()) << r.description.toStdString();
        EXPECT_EQ(ReadAll(d), content);
      }
      ASSERT_TRUE(WriteFileAtomically(p, "picture").ok());
      for (const bool links : {true, false}) {
        disk.refuseLinks(!links);
        StagedFile sd(d), sp(p);
        ASSERT_TRUE(sd.write(links ? "linked document" : "document").ok());
        ASSERT_TRUE(sp.write(links ? "linked picture" : "new picture").ok());
        const FileWriteResult r = Commit({&sd, &sp});
        EXPECT_TRUE(r.ok()) << r.description.toStdString();
      }
      disk.refuseLinks(false);
      EXPECT_EQ(ReadAll(d), QByteArray("document"));
      EXPECT_EQ(ReadAll(p), QByteArray("new picture"));
      EXPECT_EQ(disk.entries(), (QStringList{document, picture})) << "no temporary file is left";

      // The names made: temporaries for seven files written, and the old files kept aside for
      // two pairs (linked for the first, renamed aside for the second).
      QStringList made = disk.namesMade().mid(madeBefore);
      made.removeDuplicates();
      int temporaries = 0, olds = 0;
      for (const QString& name : made) {
        if (name == document || name == picture) continue;
        // Both targets start with the same 91 bytes, and a name made beside one keeps at most
        // 85 of them, so either target tells what it must start with.
        const bool old = name.endsWith(QLatin1String(".old"));
        ExpectNamedAfter(name, document, old ? ".old" : ".tmp", kLimit);
        ++(old ? olds : temporaries);
      }
      EXPECT_EQ(temporaries, 7);
      EXPECT_EQ(olds, 4);
      disk.limitNames(0, false);
      for (const QString& name : disk.entries()) ASSERT_TRUE(QFile::remove(disk.file(name)));
    }
  }
}

// A target whose path is within a few bytes of the longest path the system takes: the names
// made beside it are cut until their paths fit, and a file and a pair are written.
TEST(SafeWrite, APathNearTheLongestTheSystemTakesIsWritten) {
  twtest::TempFolder dir;
  QString folder = dir.path();
  const auto add = [&folder](qsizetype bytes) {
    folder += QLatin1Char('/') + QString(bytes, QLatin1Char('f'));
    return QDir().mkdir(folder);
  };
  constexpr qsizetype kFolderBytes = 3900;
  while (QFile::encodeName(folder).size() + 251 < kFolderBytes) ASSERT_TRUE(add(200));
  ASSERT_TRUE(add(kFolderBytes - QFile::encodeName(folder).size() - 1));
  ASSERT_EQ(QFile::encodeName(folder).size(), kFolderBytes);
  // "<folder>/<stem>.tqw" is PATH_MAX - 6 bytes, and its sidecar one byte longer, so that
  // no name with 15 more bytes fits beside either.
  const qsizetype stemBytes = PATH_MAX - 6 - QFile::encodeName(folder).size() - 1 - 4;
  ASSERT_GT(stemBytes, 15);
  const QString stem(stemBytes, QLatin1Char('s'));
  const QString d = folder + QLatin1Char('/') + stem + QStringLiteral(".tqw");
  const QString p = folder + QLatin1Char('/') + stem + QStringLiteral("1.bmp");
  ASSERT_EQ(QFile::encodeName(d).size(), PATH_MAX - 6);

  for (const QByteArray& content : {QByteArray("old document"), QByteArray("document")}) {
    const FileWriteResult r = WriteFileAtomically(d, content);
    EXPECT_TRUE(r.ok()) << r.description.toStdString();
  }
  ASSERT_TRUE(WriteFileAtomically(p, "picture").ok());
  {
    StagedFile sd(d), sp(p);
    ASSERT_TRUE(sd.write("new document").ok());
    ASSERT_TRUE(sp.write("new picture").ok());
    const FileWriteResult r = Commit({&sd, &sp});
    EXPECT_TRUE(r.ok()) << r.description.toStdString();
  }
  EXPECT_EQ(ReadAll(d), QByteArray("new document"));
  EXPECT_EQ(ReadAll(p), QByteArray("new picture"));
  EXPECT_EQ(Entries(folder), (QStringList{stem + QStringLiteral(".tqw"), stem + QStringLiteral("1.bmp")}));
}

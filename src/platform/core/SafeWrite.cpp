#include "platform/core/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/core/Error.h"

namespace tw {
namespace {

FileWriteResult Failure(int number, const char* what) {
  return {number,
          QString::fromStdString(DefaultErrorDescription(number)) + QStringLiteral(": ") + QLatin1String(what),
          {}};
}

FileWriteResult About(FileWriteResult r, const QString& path) {
  r.path = path;
  return r;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool IsFolder(const QByteArray& path) {
  struct stat st {};
  return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Names made beside a target start with the target's own name, so that a file left there (an
// old document moved aside on a disk without hard links, should the program stop before the
// new one is in place) is found beside it and tells whose it is; they end in what they hold.
constexpr const char* kTemporary = ".tmp";
constexpr const char* kOld = ".old";

constexpr int kRandomLength = 10;

// At most the first `bytes` bytes of a UTF-8 name, ending on a whole character.
QByteArray WholeCharacters(const QByteArray& name, qsizetype bytes) {
  if (bytes <= 0) return {};
  if (name.size() <= bytes) return name;
  while (bytes > 0 && (uchar(name[bytes]) & 0xC0) == 0x80) --bytes;
  return name.left(bytes);
}

// The folder part of a path, as the system takes it.
QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash > 0 ? path.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
}

// The longest name, in bytes, that the folder takes: its file system's own limit where the
// system tells it (a disk that encrypts names takes fewer than 255 bytes), else NAME_MAX.
qsizetype NameLimit(const QByteArray& folder) {
  const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
  return limit > 0 ? qsizetype(limit) : qsizetype(NAME_MAX);
}

QByteArray RandomLetters() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray random(kRandomLength, 'x');
  for (char& c : random) c = kLetters[QRandomGenerator::global()->bounded(62)];
  return random;
}

// Calls make(name) with fresh names beside `target` until one was not taken: the target's
// name cut so that the whole stays within the folder's name limit, "." and ten random letters
// or digits, and `suffix`. make creates the name exclusively and answers 0, or the errno of
// its failure, where EEXIST means the name is taken. A name the system still finds too long
// (a disk that does not tell its limit, or a path near PATH_MAX) is tried again one character
// shorter, down to no part of the target's name at all, so that every target the disk takes
// gets its side files. Answers the last errno (0 on success) and sets `name`.
template <typename Make>
int OnFreeName(const QByteArray& target, const char* suffix, QByteArray& name, Make make) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = target.left(slash + 1);
  const qsizetype room =
      NameLimit(FolderOf(target)) - qsizetype(1 + kRandomLength + std::strlen(suffix));
  QByteArray stem = WholeCharacters(target.mid(slash + 1), room);
  int error = EEXIST;
  for (int taken = 0; taken < 100;) {
    name = folder + stem + '.' + RandomLetters() + suffix;
    error = make(name);
    if (error == EEXIST) ++taken;
    else if (error == ENAMETOOLONG && !stem.isEmpty()) stem = WholeCharacters(stem, stem.size() - 1);
    else break;
  }
  if (error != 0) name.clear();
  return error;
}

int CreateEmpty(const QByteArray& name) {
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

// Makes the data of a renamed file's folder entry durable; a failure here changes nothing
// that was written, so it is not reported.
void SyncFolder(const QByteArray& file) {
  const int fd = ::open(FolderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Checks on the target that tell a failure before anything is written.
FileWriteResult CheckTarget(const QByteArray& target) {
  if (target.isEmpty()) return Failure(kErrPathFileAccess, "no file name was given");
  struct stat st {};
  if (::stat(target.constData(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return FileWriteFailure(EISDIR);
  if (!S_ISREG(st.st_mode)) return Failure(kErrPathFileAccess, "the name is taken by something that is not a file");
  if (::access(target.constData(), W_OK) != 0)
    return errno == EROFS ? FileWriteFailure(EROFS) : Failure(kErrPermissionDenied, "the file is read-only");
  return {};
}

// Adds to a failure where the old files that could not be put back now lie.
FileWriteResult WithOldFilesKept(FileWriteResult r, const QStringList& kept) {
  if (kept.isEmpty()) return r;
  const QString where = kept.size() == 1 ? kept.first() : kept.mid(0, kept.size() - 1).join(QStringLiteral(", ")) +
                                                              QStringLiteral(" and ") + kept.last();
  r.description += kept.size() == 1 ? QStringLiteral("; the old file could not be put back and is kept as ")
                                    : QStringLiteral("; the old files could not be put back and are kept as ");
  r.description += where;
  return r;
}

}  // namespace

FileWriteResult FileWriteFailure(int systemError) {
  switch (systemError) {
    case 0: return {};
    case ENOSPC: return Failure(kErrDiskFull, "no room is left on the disk");
    case EDQUOT: return Failure(kErrDiskFull, "the disk quota is used up");
    case EFBIG: return Failure(kErrDiskFull, "the file is larger than the disk allows");
    case EROFS: return Failure(kErrPermissionDenied, "the disk is read-only");
    case EACCES:
    case EPERM: return Failure(kErrPermissionDenied, "the folder is read-only");
    case EISDIR: return Failure(kErrPathFileAccess, "the name is taken by a folder");
    case ENAMETOOLONG: return Failure(kErrPathFileAccess, "the name is too long");
    case ENOENT: return Failure(kErrPathNotFound, "the folder does not exist");
    case ENOTDIR: return Failure(kErrPathNotFound, "a part of the path is a file, not a folder");
    default: {
      FileWriteResult r = Failure(kErrDeviceIo, "");
      r.description += QString::fromLocal8Bit(std::strerror(systemError));
      return r;
    }
  }
}

StagedFile::StagedFile(const QString& target) : target_(target) {
  const QFileInfo info(target);
  if (info.isSymLink() && !info.symLinkTarget().isEmpty()) target_ = info.symLinkTarget();
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::discard() {
  if (!staged_.isEmpty()) ::unlink(staged_.constData());
  staged_.clear();
}

FileWriteResult StagedFile::write(const QByteArray& bytes) {
  discard();
  const QByteArray target = Native(target_);
  if (FileWriteResult r = CheckTarget(target); !r.ok()) return About(r, target_);

  // A new file gets the permissions any new file gets; a replacement keeps the old ones.
  struct stat old {};
  const bool replacing = ::stat(target.constData(), &old) == 0;
  QByteArray name;
  int fd = -1;
  const int opened = OnFreeName(target, kTemporary, name, [&fd](const QByteArray& n) {
    fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
  });
  if (opened != 0) return About(FileWriteFailure(opened), target_);
  staged_ = name;

  int error = 0;
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  for (qsizetype done = 0; error == 0 && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(std::min<qsizetype>(bytes.size() - done, 1 << 20)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else if (n == 0) error = EIO;
    else done += n;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    discard();
    return About(FileWriteFailure(error), target_);
  }
  return {};
}

FileWriteResult Commit(std::initializer_list<StagedFile*> files) {
  struct Step {
    StagedFile* file;
    QByteArray target;
    QByteArray backup;  // the old file under another name, while more files are to follow
    bool backupIsLink = false;
    bool done = false;
    bool stranded = false;  // the old file could not be put back and stays as `backup`
  };
  std::vector<Step> steps;
  for (StagedFile* f : files) {
    if (f->staged_.isEmpty()) return About(Failure(kErrPathFileAccess, "the file was not written"), f->target_);
    steps.push_back({f, Native(f->target_), {}, false, false, false});
  }
  // A folder in a target's place is found before any file is replaced.
  for (const Step& s : steps)
    if (IsFolder(s.target)) return About(FileWriteFailure(EISDIR), s.file->target_);

  const bool several = steps.size() > 1;
  int error = 0;
  QString failed;
  for (Step& s : steps) {
    failed = s.file->target_;
    struct stat st {};
    if (several && ::lstat(s.target.constData(), &st) == 0) {
      // Keep the old file under a second name to put back if a later file fails: a hard
      // link where the file system has them, else the old file renamed aside onto a name
      // made for it.
      int kept = OnFreeName(s.target, kOld, s.backup, [&s](const QByteArray& n) {
        return ::link(s.target.constData(), n.constData()) == 0 ? 0 : errno;
      });
      s.backupIsLink = kept == 0;
      if (!s.backupIsLink) {
        kept = OnFreeName(s.target, kOld, s.backup, CreateEmpty);
        if (kept == 0 && ::rename(s.target.constData(), s.backup.constData()) != 0) {
          kept = errno;
          ::unlink(s.backup.constData());
        }
      }
      if (kept != 0) {
        error = kept;
        s.backup.clear();
        break;
      }
    }
    if (::rename(s.file->staged_.constData(), s.target.constData()) != 0) {
      error = errno;
      if (!s.backup.isEmpty() && !s.backupIsLink)
        s.stranded = ::rename(s.backup.constData(), s.target.constData()) != 0;
      else if (!s.backup.isEmpty())
        ::unlink(s.backup.constData());
      if (!s.stranded) s.backup.clear();
      break;
    }
    s.file->staged_.clear();
    s.done = true;
    SyncFolder(s.target);
  }
  if (error != 0) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      if (!it->done) continue;
      if (!it->backup.isEmpty()) it->stranded = ::rename(it->backup.constData(), it->target.constData()) != 0;
      else ::unlink(it->target.constData());
    }
    for (Step& s : steps) s.file->discard();
    QStringList kept;
    for (const Step& s : steps)
      if (s.stranded) kept << QFile::decodeName(s.backup);
    return About(WithOldFilesKept(FileWriteFailure(error), kept), failed);
  }
  for (const Step& s : steps)
    if (!s.backup.isEmpty()) ::unlink(s.backup.constData());
  return {};
}

FileWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  StagedFile file(path);
  if (FileWriteResult r = file.write(bytes); !r.ok()) return r;
  return Commit({&file});
}

}  // namespace tw

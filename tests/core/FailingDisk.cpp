#define FUSE_USE_VERSION 31
#include "FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace twtest {
namespace {

struct Backing {
  QByteArray folder;  // the real folder behind the mount
  std::atomic<int> syncError{0};
  std::atomic<int> closeError{0};
  std::atomic<bool> noLinks{false};
  std::mutex renameMutex;  // guards the two below, set by the test and read by the disk
  QByteArray renameEnding;
  int renameError = 0;
  std::atomic<int> nameLimit{0};  // the longest name taken, in bytes; 0: no limit of its own
  std::atomic<bool> limitTold{false};
  std::mutex madeMutex;  // guards the names made on the disk
  QStringList made;
};

Backing& Self() { return *static_cast<Backing*>(fuse_get_context()->private_data); }
QByteArray Real(const char* path) { return Self().folder + path; }
int Result(int r) { return r < 0 ? -errno : r; }

// Whether the last name of a path is longer than the disk takes.
bool TooLong(const char* path) {
  const int limit = Self().nameLimit;
  const char* slash = std::strrchr(path, '/');
  return limit > 0 && std::strlen(slash ? slash + 1 : path) > size_t(limit);
}

// Notes a name that came into being, when the call that made it succeeded.
int Made(const char* path, int result) {
  if (result == 0) {
    Backing& self = Self();
    const std::lock_guard<std::mutex> lock(self.madeMutex);
    self.made << QFile::decodeName(QByteArray(std::strrchr(path, '/') + 1));
  }
  return result;
}

int GetAttr(const char* path, struct stat* st, fuse_file_info* fi) {
  if (!fi && TooLong(path)) return -ENAMETOOLONG;
  return Result(fi ? ::fstat(int(fi->fh), st) : ::lstat(Real(path).constData(), st));
}
int Access(const char* path, int mask) { return Result(::access(Real(path).constData(), mask)); }
int ReadDir(const char* path, void* buf, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  DIR* dir = ::opendir(Real(path).constData());
  if (!dir) return -errno;
  while (const dirent* e = ::readdir(dir)) fill(buf, e->d_name, nullptr, 0, fuse_fill_dir_flags(0));
  ::closedir(dir);
  return 0;
}
int MkDir(const char* path, mode_t mode) {
  if (TooLong(path)) return -ENAMETOOLONG;
  return Made(path, Result(::mkdir(Real(path).constData(), mode)));
}
int Unlink(const char* path) { return Result(::unlink(Real(path).constData())); }
int RmDir(const char* path) { return Result(::rmdir(Real(path).constData())); }
int Rename(const char* from, const char* to, unsigned int flags) {
  if (flags != 0) return -EINVAL;
  {
    Backing& self = Self();
    const std::lock_guard<std::mutex> lock(self.renameMutex);
    if (self.renameError != 0 && QByteArray(from).endsWith(self.renameEnding)) return -self.renameError;
  }
  if (TooLong(to)) return -ENAMETOOLONG;
  return Made(to, Result(::rename(Real(from).constData(), Real(to).constData())));
}
int Link(const char* from, const char* to) {
  if (Self().noLinks) return -EPERM;
  if (TooLong(to)) return -ENAMETOOLONG;
  return Made(to, Result(::link(Real(from).constData(), Real(to).constData())));
}
int ChMod(const char* path, mode_t mode, fuse_file_info* fi) {
  return Result(fi ? ::fchmod(int(fi->fh), mode) : ::chmod(Real(path).constData(), mode));
}
int Truncate(const char* path, off_t size, fuse_file_info* fi) {
  return Result(fi ? ::ftruncate(int(fi->fh), size) : ::truncate(Real(path).constData(), size));
}
int Open(const char* path, fuse_file_info* fi) {
  const int fd = ::open(Real(path).constData(), fi->flags);
  if (fd < 0) return -errno;
  fi->fh = uint64_t(fd);
  return 0;
}
int Create(const char* path, mode_t mode, fuse_file_info* fi) {
  if (TooLong(path)) return -ENAMETOOLONG;
  const int fd = ::open(Real(path).constData(), fi->flags, mode);
  if (fd < 0) return -errno;
  fi->fh = uint64_t(fd);
  return Made(path, 0);
}
int Read(const char*, char* buf, size_t size, off_t offset, fuse_file_info* fi) {
  return Result(int(::pread(int(fi->fh), buf, size, offset)));
}
int Write(const char*, const char* buf, size_t size, off_t offset, fuse_file_info* fi) {
  return Result(int(::pwrite(int(fi->fh), buf, size, offset)));
}
int StatFs(const char*, struct statvfs* st) {
  Backing& self = Self();
  const int r = Result(::statvfs(self.folder.constData(), st));
  if (r == 0 && self.nameLimit > 0 && self.limitTold) st->f_namemax = unsigned(self.nameLimit.load());
  return r;
}
int Flush(const char*, fuse_file_info*) { return -Self().closeError.load(); }
int Release(const char*, fuse_file_info* fi) { return Result(::close(int(fi->fh))); }
int FSync(const char*, int, fuse_file_info* fi) {
  if (const int error = Self().syncError.load()) return -error;
  return Result(::fsync(int(fi->fh)));
}

fuse_operations Operations() {
  fuse_operations ops{};
  ops.getattr = GetAttr;
  ops.access = Access;
  ops.readdir = ReadDir;
  ops.mkdir = MkDir;
  ops.unlink = Unlink;
  ops.rmdir = RmDir;
  ops.rename = Rename;
  ops.link = Link;
  ops.chmod = ChMod;
  ops.truncate = Truncate;
  ops.open = Open;
  ops.create = Create;
  ops.read = Read;
  ops.write = Write;
  ops.statfs = StatFs;
  ops.flush = Flush;
  ops.release = Release;
  ops.fsync = FSync;
  return ops;
}

}  // namespace

struct FailingDisk::Mount {
  QTemporaryDir backingDir, mountDir;
  Backing backing;
  fuse* fs = nullptr;
  bool mounted = false;
  std::thread loop;

  ~Mount() {
    if (mounted) {
      fuse_exit(fs);
      fuse_unmount(fs);  // ends the loop's wait for the next request
      loop.join();
    }
    if (fs) fuse_destroy(fs);
  }
};

FailingDisk::FailingDisk() : mount_(std::make_unique<Mount>()) {
  if (geteuid() != 0) {
    skip_ = "mounting a FUSE disk in the test needs root";
    return;
  }
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    skip_ = std::string("this system has no usable /dev/fuse: ") + std::strerror(errno);
    return;
  }
  Mount& m = *mount_;
  if (!m.backingDir.isValid() || !m.mountDir.isValid()) {
    skip_ = "no temporary folder";
    return;
  }
  m.backing.folder = QFile::encodeName(m.backingDir.path());
  char name[] = "failing-disk";
  char* argv[] = {name, nullptr};
  fuse_args args = FUSE_ARGS_INIT(1, argv);
  const fuse_operations ops = Operations();
  m.fs = fuse_new(&args, &ops, sizeof ops, &m.backing);
  fuse_opt_free_args(&args);
  if (!m.fs) {
    skip_ = "the FUSE library refused to start";
    return;
  }
  if (fuse_mount(m.fs, QFile::encodeName(m.mountDir.path()).constData()) != 0) {
    skip_ = "this system refuses to mount a FUSE disk";
    return;
  }
  m.mounted = true;
  m.loop = std::thread([fs = m.fs] { fuse_loop(fs); });
}

FailingDisk::~FailingDisk() = default;

bool FailingDisk::ok() const { return mount_->mounted; }
const std::string& FailingDisk::skipReason() const { return skip_; }
QString FailingDisk::file(const QString& name) const { return mount_->mountDir.filePath(name); }
QStringList FailingDisk::entries() const {
  return QDir(mount_->backingDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
void FailingDisk::failSync(int error) { mount_->backing.syncError = error; }
void FailingDisk::failClose(int error) { mount_->backing.closeError = error; }
void FailingDisk::refuseLinks(bool refuse) { mount_->backing.noLinks = refuse; }
void FailingDisk::limitNames(int bytes, bool told) {
  mount_->backing.nameLimit = bytes;
  mount_->backing.limitTold = told;
}
QStringList FailingDisk::namesMade() const {
  const std::lock_guard<std::mutex> lock(mount_->backing.madeMutex);
  return mount_->backing.made;
}
void FailingDisk::failRenamesFrom(const QString& ending, int error) {
  const std::lock_guard<std::mutex> lock(mount_->backing.renameMutex);
  mount_->backing.renameEnding = QFile::encodeName(ending);
  mount_->backing.renameError = error;
}

}  // namespace twtest

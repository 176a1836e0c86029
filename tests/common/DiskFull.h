#pragma once
// Two ways to make writing fail as a full disk does.
//
// FileSizeLimit caps the size of any file this process writes (RLIMIT_FSIZE): a write past
// the cap fails with EFBIG at exactly that byte. It needs no privilege, so it always runs.
//
// SmallDisk mounts a tmpfs of a few KB on a temporary folder and fills it up to the number
// of bytes to leave free: writes then fail with ENOSPC, as on a real full disk. Mounting
// needs root (and a system that allows it); otherwise skipReason() says why.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace twtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of the signal
    rlimit cap = saved_;
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = SIG_DFL;
};

class SmallDisk {
 public:
  // A tmpfs of `sizeKb` KB holding a filler file that leaves about `freeBytes` free
  // (rounded down to whole pages).
  SmallDisk(int sizeKb, qint64 freeBytes) {
    if (geteuid() != 0) {
      skip_ = "mounting a small disk needs root";
      return;
    }
    if (!dir_.isValid()) {
      skip_ = "no temporary folder";
      return;
    }
    const std::string options = "size=" + std::to_string(sizeKb) + "k";
    if (::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0) {
      skip_ = std::string("this system refuses to mount a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
    fill(freeBytes);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool ok() const { return mounted_; }
  const std::string& skipReason() const { return skip_; }
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }
  qint64 freeBytes() const {
    struct statvfs s {};
    return statvfs(path().toLocal8Bit().constData(), &s) == 0 ? qint64(s.f_bavail) * qint64(s.f_frsize) : -1;
  }
  // Everything in the folder but the filler.
  QStringList entries() const {
    QStringList all = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    all.removeAll(QStringLiteral(".filler"));
    return all;
  }

 private:
  void fill(qint64 leave) {
    QFile filler(file(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray page(4096, 'f');
    while (freeBytes() - page.size() >= leave && filler.write(page) == page.size()) {
    }
  }

  QTemporaryDir dir_;
  bool mounted_ = false;
  std::string skip_;
};

}  // namespace twtest

#pragma once
// A disk that fails when a file is synced or closed, as a network or user-space disk does
// when it could not store what was written, that can do without hard links, that can
// refuse to rename some files, and that can take shorter names than 255 bytes.
//
// A FUSE file system, served by a thread of the test process, passes every call through to
// a temporary folder; syncing (fsync) or closing a file fails with the error last asked for,
// making a hard link fails as on a disk that has none, and renaming a file whose name has a
// given ending fails with the error asked for. With a name limit, a longer name is refused
// (ENAMETOOLONG) wherever a name is looked up or made, as on a disk that encrypts names.
// Mounting it needs root and /dev/fuse; otherwise skipReason() says why.
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace twtest {

class FailingDisk {
 public:
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  bool ok() const;
  const std::string& skipReason() const;
  QString file(const QString& name) const;  // in the mounted folder
  QStringList entries() const;              // of the folder, hidden ones included

  // From now on syncing, or closing, a file fails with this errno (0: it works again).
  void failSync(int error);
  void failClose(int error);
  // From now on a hard link cannot be made (EPERM, as on a FAT disk).
  void refuseLinks(bool refuse);
  // From now on renaming a file whose name ends in `ending` fails with this errno (0: it
  // works again).
  void failRenamesFrom(const QString& ending, int error);
  // From now on names longer than `bytes` are refused (0: 255 again). Where `told`, the
  // disk gives the limit to whoever asks (statfs, pathconf); else it says 255.
  void limitNames(int bytes, bool told);
  // Every name made on the disk so far (created, linked, renamed to, or a folder made).
  QStringList namesMade() const;

 private:
  struct Mount;
  std::unique_ptr<Mount> mount_;
  std::string skip_;
};

}  // namespace twtest

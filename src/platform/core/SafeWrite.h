#pragma once
// Files written whole or not at all.
//
// The bytes go to a temporary file beside the target, named after it
// ("card.tqw.Ab3kd9XyZq.tmp", the target's name cut as far as the folder's name limit asks,
// down to none of it): every write is checked, the data is synced to the disk and
// the file closed, and only then does the temporary file take the target's name. A failure
// at any step removes the temporary file and leaves the old file byte for byte as it was.
// A file that replaces an old one keeps the old one's permissions; a symbolic link is
// followed, so the link stays and its target is replaced.
#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace tw {

// The outcome of a write, as the run-time error it stands for: 61 the disk is full,
// 70 the folder, file or disk is read-only, 75 the name is taken by a folder or cannot be
// used, 76 the folder does not exist or a part of the path is a file, 57 anything else the
// system reports.
struct FileWriteResult {
  int errorNumber = 0;
  QString description;  // what happened, e.g. "Disk full: no room is left on the disk"
  QString path;         // the file it happened to, when known
  bool ok() const { return errorNumber == 0; }
};

// The run-time error for a system error code (errno) met while writing.
FileWriteResult FileWriteFailure(int systemError);

// One file's new content, written under a temporary name beside its target and put in
// place by Commit. Until then the target is untouched; a staged file that is never
// committed removes its temporary file.
class StagedFile {
 public:
  explicit StagedFile(const QString& target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Writes the whole content to the temporary file, synced and closed.
  FileWriteResult write(const QByteArray& bytes);

  const QString& target() const { return target_; }

 private:
  friend FileWriteResult Commit(std::initializer_list<StagedFile*> files);
  void discard();

  QString target_;     // after following a symbolic link
  QByteArray staged_;  // the temporary file's name in the file system's encoding
};

// Puts written staged files in place, in the order given: all of them, or none. When one
// cannot take its target's name, the targets already replaced get their old files back
// (or are removed again when there was none), and the error is given. Meanwhile an old
// file is kept under a second name beside its target ("card.tqw.Ab3kd9XyZq.old" where it
// is renamed aside, on a disk without hard links); an old file that cannot be put back
// stays there, and the error says so, naming it.
FileWriteResult Commit(std::initializer_list<StagedFile*> files);

// The whole of `bytes` in `path`, or an error with the old file left as it was.
FileWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace tw

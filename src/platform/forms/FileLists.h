#pragma once
// Drive, folder and file lists. The program's drive "C:\" is the filesystem root
// "/" here; a path that starts with a drive letter ("C:\Pictures\a") maps to the root with
// backslashes as separators. Other drives do not exist (error 68).
//
// DriveListBox: Drive ("c:"); setting it raises Change (every time).
// DirListBox: Path (starts at the process's current folder). The list shows the path from the
//   root down: the root "/", each folder on the way and Path itself (open folders, each one
//   step further in), then the subfolders of Path (closed folders, one step further in,
//   ordered by name without regard to case). ListIndex and List(i) number the rows from the
//   subfolders: 0 … ListCount−1 are the subfolders (ListCount counts only them), −1 is Path,
//   −2 its parent and so on up to −(depth+1) for the root; List(i) is the row's full path.
//   Setting Path to a folder that does not exist or cannot be listed is error 76 and leaves
//   the list as it was; a new Path resets ListIndex to −1 and raises Change. Setting ListIndex
//   (or a click on a row) selects the row and raises Click; a double click on a row opens it
//   (it becomes Path, raising Change; one that cannot be listed leaves the list as it was) and
//   then raises DblClick.
// FileListBox: Path and Pattern ("*.bmp;*.jpg;*.gif", matched without regard to case; "*.*"
//   matches every file); the files of Path that match, ordered by name without regard to case
//   (ties by exact name); hidden files (names starting with ".") are not listed. A new Path
//   or Pattern resets ListIndex to −1. FileName is the selected file's name. Setting ListIndex
//   raises Click; DblClick comes from the user. Refresh re-reads the folder; a folder that has
//   vanished leaves the list as it was.
// A double click with the left button on a row of any of these lists, through the widget,
// raises DblClick every time, the selected row too (after Click when it selects the row).
#include <QStringList>
#include <vector>

#include "platform/forms/Control.h"

namespace tw::forms {

// The native path for a path in the program's drive-letter form (drive letters map to "/").
QString NativePath(const QString& path);

class PathList : public Control {
 public:
  int listCount() const;
  int listIndex() const;
  void setListIndex(int index);
  Colour backColor() const;
  void setBackColor(Colour c);
  Colour foreColor() const;
  void setForeColor(Colour c);
  void userPick(int index);

 protected:
  using Control::Control;
  QWidget* createWidget(QWidget* parent) override;
  void applyState() override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  bool clickOnRelease() const override { return false; }
  QStringList items_;  // shown texts, top to bottom
  int rowsBefore_ = 0;  // rows above index 0 (they take the indices −rowsBefore_ … −1)
  int listIndex_ = -1;
  Colour back_ = 0xFFFFFF, fore_ = 0;
  bool syncing_ = false;
};

class DriveListBox : public PathList {
 public:
  DriveListBox(Form* form, QString name);
  QString drive() const;
  void setDrive(const QString& d);
  QString list(int index) const;
  std::function<void()> onChange;

 protected:
  void resetState() override;
};

class DirListBox : public PathList {
 public:
  // A row as shown: its text (the folder's name, "/" for the root), its indentation in steps
  // and whether it is drawn as an open folder (the root, the folders on the way and Path).
  struct Row {
    QString text;
    int level = 0;
    bool open = false;
    bool operator==(const Row&) const = default;
  };

  DirListBox(Form* form, QString name);
  QString path() const;
  void setPath(const QString& p);
  QString list(int index) const;
  void Refresh() override;
  std::function<void()> onChange;
  // The user opens the folder at `index` (a subfolder or an ancestor); error 76 when it
  // cannot be listed.
  void userOpen(int index);
  // The user double-clicks the selected row: opens it (errors leave the list as it was), then
  // raises DblClick.
  void userDblClick() override;
  // Every row, top to bottom (the row of ListIndex i is rows()[i + depth + 1]).
  std::vector<Row> rows() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void applyState() override;
  void resetState() override;
  void copyFrom(const Control& other) override;

 private:
  bool load(const QString& path);
  QString path_;
  QStringList subfolders_;
  std::vector<Row> rows_;
};

class FileListBox : public PathList {
 public:
  FileListBox(Form* form, QString name);
  QString path() const;
  void setPath(const QString& p);
  QString pattern() const;
  void setPattern(const QString& p);
  QString fileName() const;
  QString list(int index) const;
  void Refresh() override;
  std::function<void()> onPathChange;
  std::function<void()> onPatternChange;

 protected:
  void resetState() override;
  void copyFrom(const Control& other) override;

 private:
  bool load(const QString& path);
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
};

}  // namespace tw::forms

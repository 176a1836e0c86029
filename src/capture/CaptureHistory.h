#pragma once
// The capture's history: every state of its picture (the grabbed screen with the annotations
// committed so far) as a blob, so that undo and redo can step between them. Entry 1 is the
// clean grab; each committed annotation appends one entry. Entry 0 is never used.
//
// While a capture is shown: 1 <= index <= limit <= the last entry. Cutting back drops the
// entries above the one shown, so the picture on the screen is always the entry at the index
// and stays undoable.
#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

#include "capture/ExcelPropertyBag.h"

namespace tw::capture {

class CaptureHistory {
 public:
  // A fresh history whose entry 1 is the picture; every entry of an earlier capture goes.
  void Start(const QImage& picture);
  // Adds the picture as the entry after the index; the entries above the index, left from
  // undos, go. False when memory for the entry cannot be had: the history is left as it was.
  bool Append(const QImage& picture);
  // One step back: the picture of the entry now shown. On entry 1 nothing is left to undo:
  // no answer, and the index and the entries stay.
  std::optional<QImage> Undo();
  // One step forward; no answer at the limit.
  std::optional<QImage> Redo();
  // The entries above the one shown are dropped: redo can no longer reach them.
  void CutBack();
  // Forgets everything (the capture has ended).
  void Clear();

  int index() const { return index_; }
  int limit() const { return limit_; }
  // Entries held, entry 0 included (the upper bound + 1).
  int count() const { return int(blobs_.size()); }
  // Bytes the entries hold.
  qsizetype bytes() const;
  // The picture of entry i (1 … count − 1).
  QImage Entry(int i) const;

 private:
  ExcelPropertyBag bag_;
  std::vector<QByteArray> blobs_;
  int index_ = 0;
  int limit_ = 0;
};

}  // namespace tw::capture

/*
 * Each state of the capture's picture is kept as a blob written by the bag. index_ marks the entry
 * shown and limit_ the highest entry redo can reach. Start sizes the vector so that slot 0 stays
 * empty and the first picture sits at 1.
 */
#include "capture/CaptureHistory.h"

#include <new>

namespace tw::capture {

void CaptureHistory::Start(const QImage& picture) {
  blobs_.clear();
  blobs_.resize(2);
  index_ = limit_ = 1;
  bag_.WriteP(blobs_[1], picture);
}

bool CaptureHistory::Append(const QImage& picture) {
  QByteArray blob;
  try {
    bag_.WriteP(blob, picture);
    // Growing to index + 2 drops the entries that undos left above the index. Both allocations sit
    // inside the try, so a failure changes nothing.
    blobs_.resize(size_t(index_) + 2);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ++index_;
  limit_ = index_;
  blobs_[size_t(index_)] = std::move(blob);
  return true;
}

std::optional<QImage> CaptureHistory::Undo() {
  if (index_ <= 1) {
    index_ = 1;
    return std::nullopt;
  }
  --index_;
  return bag_.ReadP(blobs_[size_t(index_)]);
}

std::optional<QImage> CaptureHistory::Redo() {
  if (index_ >= limit_) return std::nullopt;
  ++index_;
  return bag_.ReadP(blobs_[size_t(index_)]);
}

void CaptureHistory::CutBack() {
  if (index_ < 1) return;
  limit_ = index_;
  blobs_.resize(size_t(index_) + 1);
}

void CaptureHistory::Clear() {
  blobs_.clear();
  blobs_.shrink_to_fit();
  index_ = limit_ = 0;
}

qsizetype CaptureHistory::bytes() const {
  qsizetype total = 0;
  for (const QByteArray& b : blobs_) total += b.size();
  return total;
}

QImage CaptureHistory::Entry(int i) const {
  if (i < 1 || i >= count()) return {};
  return bag_.ReadP(blobs_[size_t(i)]);
}

}  // namespace tw::capture

#include "effects/PixelBuffer.h"

#include <QImage>
#include <cstring>
#include <new>

#include "effects/PixelMemory.h"
#include "platform/core/Workers.h"

namespace tw::effects {
namespace {

// Rows copied by several threads at once: one thread cannot fill memory as fast as all.
constexpr int64_t kCopyRowsGrain = 64;

void CopyRows(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t rowBytes,
              int rows) {
  ForRanges(rows, kCopyRowsGrain, [&](int64_t y0, int64_t y1) {
    if (toStride == rowBytes && fromStride == rowBytes) {
      std::memcpy(to + rowBytes * y0, from + rowBytes * y0, rowBytes * (y1 - y0));
      return;
    }
    for (int64_t y = y0; y < y1; ++y) std::memcpy(to + toStride * y, from + fromStride * y, rowBytes);
  });
}

bool Holdable(int width, int height) {
  return width > 0 && height > 0 && static_cast<int64_t>(width) * height <= kMaxBufferPixels;
}

}  // namespace

void PixelBuffer::Shrink() {
  work_ = QImage();
  source_ = QImage();
  empty_.assign(32, 0);
  pix_ = empty_.data();
  pix2_ = empty_.data() + 16;
  aw_ = ah_ = 2;
  loaded_ = false;
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (this == &other) return *this;
  Shrink();
  w_ = other.w_;
  h_ = other.h_;
  if (!other.loaded_) {
    std::memcpy(pix_, other.pix_, 16);
    std::memcpy(pix2_, other.pix2_, 16);
    return *this;
  }
  QImage work = NewPixelImage(other.aw_, other.ah_);
  if (work.isNull()) throw std::bad_alloc();
  std::memcpy(work.bits(), other.pix_, other.byteCount());
  work_ = std::move(work);
  source_ = other.source_;
  pix_ = work_.bits();
  pix2_ = const_cast<uint8_t*>(source_.constBits());
  aw_ = other.aw_;
  ah_ = other.ah_;
  loaded_ = true;
  return *this;
}

uint8_t* PixelBuffer::OwnSource() {
  // bits() makes the pixels the buffer's own when they are shared with the image read.
  if (loaded_) pix2_ = source_.bits();
  return pix2_;
}

// Takes `source` (the source copy, rows without gaps) and fills a working copy from it.
bool PixelBuffer::Start(QImage source, int width, int height) {
  QImage work = NewPixelImage(width, height);
  if (work.isNull() || source.isNull()) {
    Shrink();
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  CopyRows(work.bits(), rowBytes, source.constBits(), rowBytes, rowBytes, height);
  work_ = std::move(work);
  source_ = std::move(source);
  empty_.clear();
  empty_.shrink_to_fit();
  pix_ = work_.bits();
  pix2_ = const_cast<uint8_t*>(source_.constBits());
  w_ = aw_ = width;
  h_ = ah_ = height;
  loaded_ = true;
  return true;
}

bool PixelBuffer::LoadRows(int width, int height, const uint8_t* first, size_t stride) {
  if (!Holdable(width, height)) {
    Shrink();
    return false;
  }
  Shrink();
  QImage source = NewPixelImage(width, height);
  if (source.isNull()) return false;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  CopyRows(source.bits(), rowBytes, first, stride, rowBytes, height);
  return Start(std::move(source), width, height);
}

bool PixelBuffer::Load(int width, int height, const uint8_t* bgrx) {
  return LoadRows(width, height, bgrx, static_cast<size_t>(width) * 4);
}

bool PixelBuffer::Load(const QImage& image) {
  if (image.isNull() || !Holdable(image.width(), image.height())) {
    Shrink();
    return false;
  }
  try {
    QImage src = (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
                     ? image
                     : image.convertToFormat(QImage::Format_RGB32);
    if (src.isNull()) {
      Shrink();
      return false;
    }
    const int w = src.width(), h = src.height();
    // Rows with padding are packed into a source copy of the buffer's own.
    if (src.bytesPerLine() != static_cast<qsizetype>(w) * 4)
      return LoadRows(w, h, src.constBits(), static_cast<size_t>(src.bytesPerLine()));
    Shrink();
    return Start(std::move(src), w, h);
  } catch (const std::bad_alloc&) {
    Shrink();
    return false;
  }
}

void PixelBuffer::Store(QImage& image) const {
  if (!loaded_ || image.width() != aw_ || image.height() != ah_) return;
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_RGB32);
  const size_t rowBytes = static_cast<size_t>(aw_) * 4;
  uint8_t* to = image.bits();
  CopyRows(to, static_cast<size_t>(image.bytesPerLine()), pix_, rowBytes, rowBytes, ah_);
}

QImage PixelBuffer::TakeWorking() {
  if (!loaded_) return {};
  QImage out = std::move(work_);
  Shrink();
  return out;
}

}  // namespace tw::effects

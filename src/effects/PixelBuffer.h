#pragma once
// The pixel buffer of the picture effects: a layer's bitmap as 32-bit top-down rows in
// two copies, the working copy Pix and the source copy Pix2. Channels, columns and rows
// count from 1: channel 1 blue, 2 green, 3 red, 4 reserved; (1, 1) is the top-left pixel.
//
// The source copy of a loaded image is the image's own pixels, shared with it (nothing
// writes them, and a write through the non-const Pix2 first makes them the buffer's own).
// The working copy is an image of its own, which TakeWorking can hand on without a copy.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::effects {

class PixelBuffer {
 public:
  PixelBuffer() { Shrink(); }
  // A copy has a working copy of its own and shares the source copy.
  PixelBuffer(const PixelBuffer& other) { *this = other; }
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

  // Loads both copies from an image of any depth, read as 32 bits (Format_RGB32 / ARGB32,
  // BGRX bytes). Returns false, leaving the buffer empty, when the image is null,
  // zero-sized or too large to hold twice in memory.
  bool Load(const QImage& image);
  // Loads from raw BGRX rows (tests and benchmarks).
  bool Load(int width, int height, const uint8_t* bgrx);
  // Writes the working copy into the image (all four bytes of every pixel). The image must
  // have the buffer's size and a 32-bit format.
  void Store(QImage& image) const;
  // The working copy as a Format_RGB32 image of the buffer's size (all four bytes of every
  // pixel as they stand), handed over without a copy; the buffer is empty afterwards. A null
  // image when the buffer is not loaded.
  QImage TakeWorking();
  // Back to the empty state: both copies 2 x 2 pixels of zero. W and H keep their values.
  void Shrink();

  bool loaded() const { return loaded_; }
  int32_t W() const { return w_; }
  int32_t H() const { return h_; }
  // Bounds of the arrays as they stand now (2 x 2 when empty).
  int32_t arrayWidth() const { return aw_; }
  int32_t arrayHeight() const { return ah_; }

  // Element access, 1-based (channel, x, y).
  uint8_t& Pix(int c, int x, int y) { return pix_[Index(c, x, y)]; }
  uint8_t Pix(int c, int x, int y) const { return pix_[Index(c, x, y)]; }
  uint8_t& Pix2(int c, int x, int y) { return OwnSource()[Index(c, x, y)]; }
  uint8_t Pix2(int c, int x, int y) const { return pix2_[Index(c, x, y)]; }

  // Row pointers for fast loops: the BGRX bytes of row y (1-based).
  uint8_t* Row(int y) { return pix_ + static_cast<size_t>(y - 1) * aw_ * 4; }
  const uint8_t* Row2(int y) const { return pix2_ + static_cast<size_t>(y - 1) * aw_ * 4; }
  uint8_t* data() { return pix_; }
  const uint8_t* data2() const { return pix2_; }
  size_t byteCount() const { return static_cast<size_t>(aw_) * static_cast<size_t>(ah_) * 4; }

 private:
  bool LoadRows(int width, int height, const uint8_t* first, size_t stride);
  bool Start(QImage source, int width, int height);
  uint8_t* OwnSource();
  size_t Index(int c, int x, int y) const {
    return (static_cast<size_t>(y - 1) * aw_ + static_cast<size_t>(x - 1)) * 4 + (c - 1);
  }

  QImage work_;                 // the working copy while loaded
  QImage source_;               // the source copy while loaded
  std::vector<uint8_t> empty_;  // both 2 x 2 copies while empty
  uint8_t* pix_ = nullptr;
  uint8_t* pix2_ = nullptr;
  int32_t w_ = 0, h_ = 0;    // size of the last picture read
  int32_t aw_ = 2, ah_ = 2;  // current array bounds
  bool loaded_ = false;
};

// The largest layer the program works on is 5000 x 5000; anything above this many pixels
// is refused rather than allocated.
inline constexpr int64_t kMaxBufferPixels = 64LL * 1024 * 1024;

}  // namespace tw::effects

#include "platform/raster/PictureMemory.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tw::raster {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;

void FreeBlock(void* data) { std::free(data); }

}  // namespace

void* AllocatePictureBlock(size_t bytes) {
  if (bytes < kHugePage) return std::malloc(bytes);
  const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* data = std::aligned_alloc(kHugePage, rounded);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (data) madvise(data, rounded, MADV_HUGEPAGE);
#endif
  return data;
}

QImage NewPictureImage(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0) return {};
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  void* data = AllocatePictureBlock(bytes);
  if (!data) return {};
  QImage image(static_cast<uchar*>(data), width, height, static_cast<qsizetype>(width) * 4, format,
               FreeBlock, data);
  if (image.isNull()) std::free(data);
  return image;
}

}  // namespace tw::raster

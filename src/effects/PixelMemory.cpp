#include "effects/PixelMemory.h"

#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tw::effects {
namespace {

// Large blocks start on a 2 MB boundary and ask for huge pages, which fault 512 times less
// often than 4 KB ones where the system grants them.
constexpr size_t kHugePage = size_t{2} << 20;

struct Block {
  void* data;
  size_t bytes;
};

std::mutex g_mutex;
Block* g_kept = nullptr;

void FreeBlock(Block* b) {
  if (!b) return;
  std::free(b->data);
  delete b;
}

Block* AllocateBlock(size_t bytes) {
  const bool large = bytes >= kHugePage;
  const size_t rounded = large ? (bytes + kHugePage - 1) / kHugePage * kHugePage : bytes;
  void* data = large ? std::aligned_alloc(kHugePage, rounded) : std::malloc(bytes);
  if (!data) return nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (large) madvise(data, rounded, MADV_HUGEPAGE);
#endif
  return new Block{data, bytes};
}

// The last image on a block is gone: the block is kept, in place of an older one.
void GiveBack(void* info) {
  auto* block = static_cast<Block*>(info);
  Block* old = nullptr;
  {
    std::lock_guard lock(g_mutex);
    old = g_kept;
    g_kept = block;
  }
  FreeBlock(old);
}

}  // namespace

QImage NewPixelImage(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  Block* block = nullptr;
  Block* stale = nullptr;
  {
    std::lock_guard lock(g_mutex);
    if (g_kept && g_kept->bytes == bytes) {
      block = g_kept;
    } else {
      stale = g_kept;  // a kept block of another size goes before a new one is made
    }
    g_kept = nullptr;
  }
  FreeBlock(stale);
  if (!block) block = AllocateBlock(bytes);
  if (!block) return {};
  return QImage(static_cast<uchar*>(block->data), width, height, static_cast<qsizetype>(width) * 4,
                QImage::Format_RGB32, GiveBack, block);
}

size_t KeptPixelBytes() {
  std::lock_guard lock(g_mutex);
  return g_kept ? g_kept->bytes : 0;
}

void ReleaseKeptPixels() {
  Block* old = nullptr;
  {
    std::lock_guard lock(g_mutex);
    old = g_kept;
    g_kept = nullptr;
  }
  FreeBlock(old);
}

}  // namespace tw::effects

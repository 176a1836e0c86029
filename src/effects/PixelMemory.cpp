#include "effects/PixelMemory.h"

#include <cstdlib>
#include <mutex>

#include "platform/raster/PictureMemory.h"

namespace tw::effects {
namespace {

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
  void* data = raster::AllocatePictureBlock(bytes);
  return data ? new Block{data, bytes} : nullptr;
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

#include "effects/commands/PixelTransfer.h"

#include <QImage>
#include <cmath>
#include <new>

#include "effects/PixelState.h"

namespace tw::effects {
namespace {

// The picture box's inner size in pixels, without touching its image.
QSize PixelSize(const forms::PictureBox& picture) {
  return {static_cast<int>(std::lround(picture.scaleToPixels(picture.scaleWidth()))),
          static_cast<int>(std::lround(picture.scaleToPixels(picture.scaleHeight())))};
}

}  // namespace

bool CanReadPixels(const forms::PictureBox& picture) {
  const QSize size = PixelSize(picture);
  return size.width() >= 1 && size.height() >= 1 &&
         static_cast<int64_t>(size.width()) * size.height() <= kMaxBufferPixels;
}

bool ReadPixels(forms::PictureBox& picture) {
  PixelBuffer& buffer = Mod2().buffer;
  buffer.Shrink();
  if (!CanReadPixels(picture)) return false;
  try {
    picture.setPicture(picture.image());
    return buffer.Load(picture.picture());
  } catch (const std::bad_alloc&) {
    buffer.Shrink();
    return false;
  }
}

void WritePixels(forms::PictureBox& picture) {
  PixelBuffer& buffer = Mod2().buffer;
  if (buffer.loaded()) {
    const QSize size = picture.picture().size();
    // The working copy becomes the background picture as it stands: every byte of it is
    // what a write into the old picture would leave there.
    if (size.width() == buffer.W() && size.height() == buffer.H()) picture.setPicture(buffer.TakeWorking());
  }
  buffer.Shrink();
}

}  // namespace tw::effects

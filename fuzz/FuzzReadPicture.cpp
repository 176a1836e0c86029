// The picture reader on arbitrary bytes: it must give a picture within the limits or a
// clean failure, never crash, hang or run out of memory.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "platform/codecs/Codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const tw::codecs::ReadResult r = tw::codecs::ReadPicture(bytes);
  const tw::codecs::PictureInfo info = tw::codecs::ReadPictureInfo(bytes);
  if (r.ok()) {
    if (r.image.isNull() || r.image.format() != QImage::Format_RGB32) std::abort();
    if (r.image.width() > tw::codecs::kMaxSide || r.image.height() > tw::codecs::kMaxSide) std::abort();
    if (!info.ok() || info.width != r.image.width() || info.height != r.image.height()) std::abort();
  } else if (!r.image.isNull() || r.message.isEmpty()) {
    std::abort();
  }
  return 0;
}

#pragma once
// PNG through libpng, decoded straight into the RGB32 result: beside it only a few rows
// are held, never a second copy of the picture (16-bit samples are scaled to 8 bits as
// they are read). Transparent pixels are laid over white. Ancillary chunks other than the
// transparency are skipped unread.
#include <QByteArray>

#include "platform/codecs/Codecs.h"

namespace tw::codecs::detail {

// The bytes must have passed ReadHeader and CheckComplete.
ReadResult DecodePng(const QByteArray& bytes);

}  // namespace tw::codecs::detail

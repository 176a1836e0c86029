#pragma once
// GIF through giflib: the first image of a file decoded onto its logical screen, and a
// single-image GIF of at most 256 colours written to a device.
#include <QIODevice>

#include "platform/codecs/Codecs.h"

namespace tw::codecs::detail {

// Decodes the first image onto a white screen of the header's size (transparent pixels
// stay white) and walks the rest of the file to its trailer: a file that ends before the
// trailer is Truncated. The screen is made only once the file has been read to its end,
// so a file that claims a large screen and delivers little data costs little. The header
// size must have passed the limits already.
ReadResult DecodeGif(const QByteArray& bytes);

// Writes an RGB32 image: an exact palette when it holds at most 256 colours, otherwise
// giflib's median-cut quantiser. Sizes above 65535 are TooLarge.
WriteResult EncodeGif(const QImage& rgb32, QIODevice* device);

}  // namespace tw::codecs::detail

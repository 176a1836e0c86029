#pragma once
// Memory for whole pictures that the pixel routines write: a 32-bit image whose block is
// kept for the next picture of the same size when the last image using it goes. A picture
// of 4000 x 3000 is 48 MB; fresh memory of that size costs a page fault per page on first
// touch, which a kept block has already paid.
#include <QImage>
#include <cstddef>

namespace tw::effects {

// A Format_RGB32 image of width x height pixels, rows without gaps, contents undefined;
// a null image when memory runs out. Its block goes back to the keep when the image and
// every copy of it are gone.
QImage NewPixelImage(int width, int height);

// Bytes of the block kept for reuse (0 when none).
size_t KeptPixelBytes();
// Frees the kept block.
void ReleaseKeptPixels();

}  // namespace tw::effects

#pragma once
// Memory for whole pictures. A picture of 4000 x 3000 is 48 MB; fresh memory of that size
// costs a page fault per 4 KB page on first touch. Blocks of 2 MB or more start on a 2 MB
// boundary and ask for huge pages, which fault 512 times less often where the system
// grants them.
#include <QImage>
#include <cstddef>

namespace tw::raster {

// A block of at least `bytes`, released with std::free; null when memory runs out.
void* AllocatePictureBlock(size_t bytes);

// A width x height image of `format` (32 bits a pixel, rows without gaps, contents
// undefined) on such a block, freed when the image and every copy of it are gone; a null
// image for a size of zero or when memory runs out.
QImage NewPictureImage(int width, int height, QImage::Format format);

}  // namespace tw::raster

#pragma once
// The five pictures every skinned control is painted from, drawn pixel by pixel from built-in
// values (no file is read): push-button faces, combo drop-button faces with the drop arrow,
// check and option glyphs, round option-button faces and header-item faces. A light blue and
// white look with green glyphs; magenta (kKeyColour) marks the pixels the keyed copies leave
// out. The painters only copy regions out of them.
//
// Regions (x, y, width x height):
//   buttonFaces       7 x 84   face of push-button state s (0 normal, 1 hot, 2 pressed,
//                              3 disabled) at (0, 21 s, 7 x 21)
//   comboButtonFaces 15 x 18   drop button hot (0, 0, 4 x 18), dropped (4, 0, 4 x 18); arrow
//                              enabled (8, 0, 7 x 4), disabled (8, 4, 7 x 4); the rest key
//   glyphImage       18 x 24   check mark (0, 0, 9 x 8), indeterminate square (1, 9, 7 x 7),
//                              option dot (2, 18, 5 x 5); their disabled forms 9 pixels to
//                              the right; the rest key
//   optionFaces      13 x 52   round face of option state s at (0, 13 s, 13 x 13), key
//                              outside the circle; inner bands of the hot and pressed faces
//                              at (1, 17, 11 x 5) and (1, 30, 11 x 5)
//   headerFaces       9 x 20   header item face f (0 normal, 1 hot, 2 pressed) at
//                              (3 f, 0, 3 x 20)
#include "skin/SkinDraw.h"

namespace tw::skin {

struct SkinImages {
  MemoryDc buttonFaces{7, 84};
  MemoryDc comboButtonFaces{15, 18};
  MemoryDc glyphImage{18, 24};
  MemoryDc optionFaces{13, 52};
  MemoryDc headerFaces{9, 20};
};

// Makes the five pictures, setting every pixel once, picture after picture in the order
// above, each row by row from the top and left to right.
std::unique_ptr<SkinImages> BuildSkinImages();

}  // namespace tw::skin

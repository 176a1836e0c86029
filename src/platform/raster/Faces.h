#pragma once
// The typefaces the program names that the system may lack, each with the installed face that
// comes closest in its metrics (a 12-pixel Song face is 12 pixels high with 12-pixel ideographs
// and 6-pixel Latin letters). Every QFont the program makes goes through these substitutes.
#include <QString>

namespace tw::raster {

// Registers the substitutes with Qt's font matching, once; a face that is installed is used
// as it is.
void UseFaceSubstitutes();

}  // namespace tw::raster

#pragma once
// The page quantities of the print routines (the module TWQMod3's state), all
// 16-bit twips. Only element 0 of the margin tables is ever set or read.
#include <array>
#include <cstdint>

namespace tw::document {

struct PrintPage {
  std::array<int16_t, 3> MarginX{};  // left margin of the second job
  std::array<int16_t, 3> MarginY{};  // top margin of the second job
  int16_t PageX = 0;  // where the layer being printed starts
  int16_t PageY = 0;
  int16_t H = 0;   // height of the sheet's strip
  int16_t W = 0;   // width of the strip: both layers
  int16_t W0 = 0;  // width of its left part: the main layer
};

// The one instance; it keeps its values between prints.
PrintPage& PrintPageState();

// The margins the print command sets before every print.
inline constexpr int16_t kPrintMargin = 10;

}  // namespace tw::document

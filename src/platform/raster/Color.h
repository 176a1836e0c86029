#pragma once
// Colours as the program stores them (Windows COLORREF): 0x00BBGGRR, red in the low byte.
// Pixels of the images we draw on are QImage::Format_RGB32 words 0xFFRRGGBB, which in memory
// are the bytes B, G, R, X.
#include <cstdint>

namespace tw::raster {

using Color = std::uint32_t;

// The value GetPixel returns for a point it cannot read, and SetPixel for a failure.
inline constexpr Color kInvalidColor = 0xFFFFFFFFu;

constexpr Color Rgb(int r, int g, int b) {
  return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr int RedOf(Color c) { return int(c & 0xFF); }
constexpr int GreenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return int((c >> 16) & 0xFF); }

// 0x00BBGGRR -> the 0xFFRRGGBB pixel word of an RGB32 image.
constexpr std::uint32_t ToPixel(Color c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// RGB32 pixel word -> 0x00BBGGRR (the fourth byte is dropped).
constexpr Color FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

}  // namespace tw::raster

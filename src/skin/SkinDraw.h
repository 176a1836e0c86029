#pragma once
// The skin's drawing helpers: pictures to draw into, rectangles given as position and size,
// text in a rectangle, the dotted focus rectangle, nine-slice and colour-keyed copies out of
// the skin images, the frame thickness of a window, and the 16-bit halves of a message word.
// They keep nothing between calls and know nothing of widgets.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/raster/Dc.h"

namespace tw::skin {

using raster::Color;

// The key colour: pixels of this colour in a skin image are left out by the keyed copies.
inline constexpr Color kKeyColour = 0xFF00FF;

// DrawText flags the skin draws every caption with: centred both ways on one line, ended
// with an ellipsis when it does not fit.
inline constexpr unsigned kCaptionFormat =
    raster::dt::Center | raster::dt::VCenter | raster::dt::SingleLine | raster::dt::EndEllipsis;

// A picture to draw into and copy from: an image together with its device context. The
// pixels start black.
class MemoryDc {
 public:
  MemoryDc(int width, int height);
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  raster::Dc& dc() { return dc_; }
  const raster::Dc& dc() const { return dc_; }

 private:
  QImage image_;
  raster::Dc dc_;
};

// A picture of the size asked for, or null when a side is below 1.
std::unique_ptr<MemoryDc> CreateMemoryDC(int width, int height);

// Text in the rectangle (x, y, width, height) with the DrawText flags (centred, right,
// vertically centred, single line, ellipsis, no prefix), in the context's font and text
// colour, smoothed like the program's other captions; the background box in the background
// colour when the background mode is opaque. The height of the text drawn, 0 on failure.
int DrawTextRect(raster::Dc& dc, const QString& text, int x, int y, int width, int height,
                 unsigned format);
// The rectangle filled with a solid colour.
bool FillRectColor(raster::Dc& dc, int x, int y, int width, int height, Color colour);
// A one-pixel frame just inside the rectangle in a solid colour.
bool FrameRectColor(raster::Dc& dc, int x, int y, int width, int height, Color colour);
// The dotted focus rectangle: every other pixel of the rectangle's one-pixel frame inverted
// (those whose x + y is even). Drawing it twice leaves the picture as it was.
bool DrawFocusRectXY(raster::Dc& dc, int x, int y, int width, int height);

// The frame thickness on each side of a window, from its whole size and its client size;
// scroll bars (the width of a vertical one, the height of a horizontal one, 0 for none) are
// not part of the frame. Each total is halved to the nearest integer, halves to even.
struct BorderSize {
  int width = 0;
  int height = 0;
};
BorderSize GetBorderSize(QSize window, QSize client, int vScrollWidth = 0, int hScrollHeight = 0);

// Copies the source rectangle onto the destination rectangle as nine slices: the corners as
// they are, the edges stretched along their length, the centre both ways (nothing tiled). The
// margins are used as given. With a key colour the composed picture is copied leaving out
// its key pixels. 0 when a size is 0 (nothing drawn); otherwise 1 when the copy was made.
int BlitNineSlice(raster::Dc& dst, int x, int y, int width, int height, const raster::Dc& src,
                  int srcX, int srcY, int srcWidth, int srcHeight, int left, int top, int right,
                  int bottom, std::optional<Color> key = std::nullopt);

// Copies a width x height region of the source onto the destination, leaving the destination
// as it is where the source pixel is the key colour (a colour value, or a system colour
// 0x800000nn that stands for its current value).
void BlitTransparent(raster::Dc& dst, int x, int y, int width, int height, const raster::Dc& src,
                     int srcX, int srcY, Color key);

// The low and high 16 bits of a 32-bit message word, sign-extended (mouse positions left of
// or above a window are negative).
constexpr int16_t LoWordOf(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}
constexpr int16_t HiWordOf(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16));
}
// A message word of two 16-bit halves (a mouse position: x low, y high).
constexpr int32_t MakeLongOf(int low, int high) {
  return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) |
                              (static_cast<uint32_t>(low) & 0xFFFFu));
}

}  // namespace tw::skin

#pragma once
// What the skin draws for the controls other than push buttons, as pictures and frames to put
// over the control's own painting: the drop button of combo boxes and drive lists, the glyph
// boxes of check boxes and option buttons, header items, progress bars, and the flat frames of
// combo boxes, lists, grids and windows with a sunken client edge. Pure: sizes and states in,
// pictures out.
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "platform/raster/Objects.h"
#include "skin/SkinImages.h"

namespace tw::skin {

// Colours of the flat look.
inline constexpr Color kFrameColour = 0xD5A554;          // outer frame of an enabled control
inline constexpr Color kFrameColourDisabled = 0xE9CFA4;  // the same, disabled
inline constexpr Color kPressedFrameColour = 0xC48639;   // glyph frame of a pressed check box
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kProgressColour = 0xF6D64C;

// Sizes of the platform the skin's pictures are laid out for: the glyph box of check boxes and
// option buttons, and the width of a vertical scroll bar (the drop button is one wider).
inline constexpr int kGlyphSize = 13;
inline constexpr int kScrollBarWidth = 17;

// Halves go to the even integer.
int RoundEven(double v);

// ---- frames ----
// A one-pixel frame just inside `rect` in `colour`.
struct Ring {
  QRect rect;
  Color colour;
  bool operator==(const Ring&) const = default;
};
void DrawRings(raster::Dc& dc, const std::vector<Ring>& rings);
// The outer frame of a control by its enabled state, and inside it a white one when asked.
std::vector<Ring> ControlFrame(QSize size, bool enabled, bool whiteInside);
// The flat frame of a window with a sunken client edge `border` pixels thick: the outer frame,
// then the rest of the edge in the background colour of the window's client area.
std::vector<Ring> FlatFrame(QSize size, int border, bool enabled, Color background);

// ---- combo boxes and drive lists ----
// The drop button in state 0 normal (white), 1 hot, 2 pressed or dropped, with its arrow; it is
// (e + 1) x (H - 2) for a scroll-bar width e and a control H pixels high. Null when too small.
std::unique_ptr<MemoryDc> ComboButtonPicture(const SkinImages& images, int scrollBarWidth, int height,
                                             int state, bool enabled);
// Where the drop button goes in a control W pixels wide.
inline QPoint ComboButtonPlace(int width, int scrollBarWidth) { return {width - scrollBarWidth - 2, 1}; }
// Whether a point of the control lies on the drop button.
bool OnComboButton(QSize size, int scrollBarWidth, QPoint p);

// ---- check boxes and option buttons ----
// The top of the glyph box in a control H pixels high: centred.
inline int GlyphTop(int height, int glyphHeight) { return RoundEven((height - glyphHeight) / 2.0); }
// The check box's glyph box in state 0 normal, 1 hot, 2 pressed; check 0 unchecked, 1 checked,
// 2 indeterminate.
std::unique_ptr<MemoryDc> CheckBoxPicture(const SkinImages& images, int cx, int cy, int state, int check,
                                          bool enabled);
// The round option glyph drawn at (0, top) of a control picture, on the key colour (which the
// control's own painting shows through); an indeterminate option shows no dot.
void DrawOptionGlyph(raster::Dc& dc, const SkinImages& images, int top, int cx, int cy, int state,
                     bool checked, bool enabled);

// ---- headers ----
struct HeaderItem {
  int left = 0;
  int right = 0;  // outside
  int bottom = 0;
  QString text;
};
// The first item, in index order, with left <= x <= right (the line between two items belongs
// to the left one); -1 for none.
int HeaderHitTest(const std::vector<HeaderItem>& items, int x);
// The whole header: its empty background, then every item with its look (0 normal, 1 hot,
// 2 pressed; missing looks are normal) and text.
std::unique_ptr<MemoryDc> HeaderPicture(const SkinImages& images, QSize size, const std::vector<HeaderItem>& items,
                                        const std::vector<int>& looks, const raster::FontRecord& font);

// ---- progress bars ----
// The part filled: (position - minimum) / (maximum - minimum), 0 for an empty range.
float ProgressFraction(int position, int minimum, int maximum);
// The bar with its frame: the whole W x H framed, the client area (cw x ch at (bx, by)) white
// with the filled part from the left, or from the bottom for a vertical bar.
std::unique_ptr<MemoryDc> ProgressPicture(QSize size, QRect client, float fraction, bool vertical);

}  // namespace tw::skin

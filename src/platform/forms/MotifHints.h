#pragma once
// The Motif window-manager hints (_MOTIF_WM_HINTS): the functions a window manager offers on a
// window (move, resize, minimise, maximise, close) and the decorations it draws. Qt writes them
// from a window's flags and always offers move; a form that the user may not move gets them
// with its own functions (see X11WindowFunctions.h).
#include <Qt>
#include <array>
#include <cstdint>
#include <span>

namespace tw::forms {

// The five fields of the property, in order.
using MotifHints = std::array<uint32_t, 5>;
enum MotifField : int { kMotifFlags = 0, kMotifFunctions = 1, kMotifDecorations = 2 };

// Bits of the flags field: which of the other fields count.
inline constexpr uint32_t kMotifHasFunctions = 1u << 0;
inline constexpr uint32_t kMotifHasDecorations = 1u << 1;

// Bits of the functions field. kMotifFuncAll turns the meaning round (all but those named), so
// it is never combined with the others here.
inline constexpr uint32_t kMotifFuncAll = 1u << 0;
inline constexpr uint32_t kMotifFuncResize = 1u << 1;
inline constexpr uint32_t kMotifFuncMove = 1u << 2;
inline constexpr uint32_t kMotifFuncMinimise = 1u << 3;
inline constexpr uint32_t kMotifFuncMaximise = 1u << 4;
inline constexpr uint32_t kMotifFuncClose = 1u << 5;

// The functions of a window with these flags: close, minimise and maximise where its title bar
// has the box, resize where its border is sizable, move where the user may move it.
uint32_t MotifFunctions(Qt::WindowFlags flags, bool sizable, bool moveable);

// The hints as written (`written`, any length; missing fields read 0) with the functions field
// replaced by `functions` and marked as counting. The decorations stay as they were.
MotifHints WithFunctions(std::span<const uint32_t> written, uint32_t functions);

}  // namespace tw::forms

#pragma once
// The window-manager functions of a top-level window held at the program's own choice under
// X11. Qt writes the window's Motif hints itself from its flags (when it makes the native window
// and when the flags change), always with move; a held window gets its own functions written
// over Qt's each time. Nothing else is done: a window manager that ignores the hints still lets
// the user do what it likes with the window.
#include <cstdint>
#include <optional>

class QWidget;

namespace tw::forms {

// Holds the Motif functions (MotifHints.h) of the top-level `window` at `functions`: written at
// once when its native window exists, on every showing before the window is mapped, and again
// whenever Qt writes the hints. std::nullopt ends the hold and gives back the hints Qt wrote.
// Without an X11 display only the hold is recorded.
void HoldWindowFunctions(QWidget* window, std::optional<uint32_t> functions);

// The functions held on `window`, if any.
std::optional<uint32_t> HeldWindowFunctions(const QWidget* window);

}  // namespace tw::forms

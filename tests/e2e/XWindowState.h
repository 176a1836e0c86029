#pragma once
// What the X server and the window manager hold about a top-level window: its title as the
// window manager shows it, the window it belongs to, whether it is mapped, the frame the window
// manager put round it, and a request to iconify it as a title-bar button sends. Kept apart
// from Qt's headers, which clash with Xlib's macros.
#include <string>

namespace e2e::x {

// The window's _NET_WM_NAME (UTF-8), empty when it has none.
std::string WindowTitle(unsigned long window);
// The window it is transient for (WM_TRANSIENT_FOR), which the window manager keeps it over;
// 0 when it has none.
unsigned long TransientFor(unsigned long window);
// Whether the window is mapped and viewable.
bool Viewable(unsigned long window);
// The rectangle on the screen of the window manager's frame round the window (the window itself
// when it has no frame) as the X server has it now; false when the window is unknown.
bool FrameRect(unsigned long window, int* x, int* y, int* width, int* height);
// Asks the window manager to iconify the window (WM_CHANGE_STATE to IconicState).
bool Iconify(unsigned long window);

}  // namespace e2e::x

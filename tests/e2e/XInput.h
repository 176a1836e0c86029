#pragma once
// Real input to the X server through the XTest extension, on a connection of our own. Kept apart
// from Qt's headers, which clash with Xlib's macros.
#include <string>
#include <vector>

namespace e2e::x {

bool Open();  // false without an X display
void Sync();
void Motion(int x, int y);
void Button(int button, bool down);
// A key by keysym name; `shiftIfNeeded` presses Shift when the keysym lies on the shifted level.
bool KeyByName(const char* name, bool down);
bool TapKeysym(unsigned long keysym);  // press and release, with Shift when needed

// What the window manager and the window say of an X window: a text property (UTF-8) and the
// names of the atoms in an atom-list property.
std::string TextProperty(unsigned long window, const char* property);
std::vector<std::string> AtomListProperty(unsigned long window, const char* property);
// The cards of a 32-bit property (the motif hints).
std::vector<long> CardinalProperty(unsigned long window, const char* property);
// Where the window's origin lies on the screen as the X server has it now (Qt's own idea
// can lag behind the window manager's moves); false when the window is unknown.
bool ScreenOrigin(unsigned long window, int* x, int* y);

}  // namespace e2e::x

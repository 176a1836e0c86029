#pragma once
// Real input to the X server through the XTest extension, on a connection of our own. Kept apart
// from Qt's headers, which clash with Xlib's macros.
namespace e2e::x {

bool Open();  // false without an X display
void Sync();
void Motion(int x, int y);
void Button(int button, bool down);
// A key by keysym name; `shiftIfNeeded` presses Shift when the keysym lies on the shifted level.
bool KeyByName(const char* name, bool down);
bool TapKeysym(unsigned long keysym);  // press and release, with Shift when needed

}  // namespace e2e::x

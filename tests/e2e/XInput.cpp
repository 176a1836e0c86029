#include "XInput.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace e2e::x {
namespace {

Display* dpy = nullptr;

}  // namespace

bool Open() {
  if (!dpy) dpy = XOpenDisplay(nullptr);
  return dpy != nullptr;
}

void Sync() {
  if (dpy) XSync(dpy, False);
}

void Motion(int x, int y) {
  if (Open()) XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
}

void Button(int button, bool down) {
  if (Open()) XTestFakeButtonEvent(dpy, unsigned(button), down ? True : False, CurrentTime);
}

bool KeyByName(const char* name, bool down) {
  if (!Open()) return false;
  const KeySym ks = XStringToKeysym(name);
  const KeyCode kc = ks == NoSymbol ? 0 : XKeysymToKeycode(dpy, ks);
  if (kc == 0) return false;
  XTestFakeKeyEvent(dpy, kc, down ? True : False, CurrentTime);
  return true;
}

bool TapKeysym(unsigned long keysym) {
  if (!Open()) return false;
  const KeyCode kc = XKeysymToKeycode(dpy, KeySym(keysym));
  if (kc == 0) return false;
  const bool shift = XkbKeycodeToKeysym(dpy, kc, 0, 0) != KeySym(keysym) &&
                     XkbKeycodeToKeysym(dpy, kc, 0, 1) == KeySym(keysym);
  const KeyCode shiftKc = XKeysymToKeycode(dpy, XK_Shift_L);
  if (shift) XTestFakeKeyEvent(dpy, shiftKc, True, CurrentTime);
  XTestFakeKeyEvent(dpy, kc, True, CurrentTime);
  XTestFakeKeyEvent(dpy, kc, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(dpy, shiftKc, False, CurrentTime);
  return true;
}

}  // namespace e2e::x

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

namespace {

// The raw data of a property, freed afterwards.
template <class F>
bool ReadProperty(unsigned long window, const char* property, F use) {
  if (!Open()) return false;
  const Atom name = XInternAtom(dpy, property, True);
  if (name == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, Window(window), name, 0, 4096, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success)
    return false;
  if (data) {
    use(format, count, data);
    XFree(data);
  }
  return true;
}

}  // namespace

std::string TextProperty(unsigned long window, const char* property) {
  std::string out;
  ReadProperty(window, property, [&](int format, unsigned long count, unsigned char* data) {
    if (format == 8) out.assign(reinterpret_cast<const char*>(data), count);
  });
  return out;
}

std::vector<std::string> AtomListProperty(unsigned long window, const char* property) {
  std::vector<std::string> out;
  ReadProperty(window, property, [&](int format, unsigned long count, unsigned char* data) {
    if (format != 32) return;
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      char* n = XGetAtomName(dpy, atoms[i]);
      if (n) {
        out.emplace_back(n);
        XFree(n);
      }
    }
  });
  return out;
}

std::vector<long> CardinalProperty(unsigned long window, const char* property) {
  std::vector<long> out;
  ReadProperty(window, property, [&](int format, unsigned long count, unsigned char* data) {
    if (format != 32) return;
    const auto* cards = reinterpret_cast<const long*>(data);
    out.assign(cards, cards + count);
  });
  return out;
}

bool ScreenOrigin(unsigned long window, int* x, int* y) {
  if (!Open()) return false;
  Window child = 0;
  return XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, x, y, &child) != 0;
}

}  // namespace e2e::x

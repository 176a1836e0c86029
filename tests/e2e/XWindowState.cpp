#include "XWindowState.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "XInput.h"

namespace e2e::x {
namespace {

Display* Connection() {
  static Display* dpy = XOpenDisplay(nullptr);
  return dpy;
}

}  // namespace

std::string WindowTitle(unsigned long window) {
  Display* dpy = Connection();
  if (!dpy) return {};
  const Atom name = XInternAtom(dpy, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, Window(window), name, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return title;
}

unsigned long TransientFor(unsigned long window) {
  Display* dpy = Connection();
  Window owner = None;
  if (!dpy || !XGetTransientForHint(dpy, Window(window), &owner)) return 0;
  return owner;
}

bool Viewable(unsigned long window) {
  Display* dpy = Connection();
  XWindowAttributes a;
  return dpy && XGetWindowAttributes(dpy, Window(window), &a) && a.map_state == IsViewable;
}

bool Iconify(unsigned long window) {
  Display* dpy = Connection();
  if (!dpy) return false;
  const bool sent = XIconifyWindow(dpy, Window(window), DefaultScreen(dpy)) != 0;
  XSync(dpy, False);
  return sent;
}

}  // namespace e2e::x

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

bool FrameRect(unsigned long window, int* x, int* y, int* width, int* height) {
  Display* dpy = Connection();
  if (!dpy) return false;
  // The frame is the window's ancestor that is a child of the root window.
  Window frame = Window(window);
  for (;;) {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, frame, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (parent == root || parent == None) break;
    frame = parent;
  }
  Window root = None;
  int gx = 0, gy = 0;
  unsigned int w = 0, h = 0, border = 0, depth = 0;
  if (!XGetGeometry(dpy, frame, &root, &gx, &gy, &w, &h, &border, &depth)) return false;
  // Placed on the screen as the pointer finds windows; the border lies round the origin.
  if (!ScreenOrigin(frame, x, y)) return false;
  *x -= int(border);
  *y -= int(border);
  *width = int(w + 2 * border);
  *height = int(h + 2 * border);
  return true;
}

bool Iconify(unsigned long window) {
  Display* dpy = Connection();
  if (!dpy) return false;
  const bool sent = XIconifyWindow(dpy, Window(window), DefaultScreen(dpy)) != 0;
  XSync(dpy, False);
  return sent;
}

}  // namespace e2e::x

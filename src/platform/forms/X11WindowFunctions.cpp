#include "platform/forms/X11WindowFunctions.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/forms/MotifHints.h"

namespace tw::forms {
namespace {

// The program's X connection (Qt's own); null on any other platform.
xcb_connection_t* Connection() {
  if (!qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t MotifAtom(xcb_connection_t* c) {
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (atom == XCB_ATOM_NONE) {
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    if (r) atom = r->atom;
    free(r);
  }
  return atom;
}

// The window's hints as they stand; empty when it has none.
std::vector<uint32_t> ReadHints(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom) {
  std::vector<uint32_t> hints;
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, atom, 0, 5), nullptr);
  if (r && r->format == 32 && r->type == atom) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
    hints.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  free(r);
  return hints;
}

void WriteHints(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom, const uint32_t* data, size_t n) {
  if (n == 0) xcb_delete_property(c, w, atom);
  else xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom, atom, 32, uint32_t(n), data);
  xcb_flush(c);
}

// The hold on one window, a child of it: the functions held, and the hints Qt last wrote, for
// the end of the hold.
class Keeper final : public QObject {
 public:
  explicit Keeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }
  uint32_t functions() const { return functions_; }
  void hold(uint32_t f) {
    if (held_ && f == functions_) return;
    functions_ = f;
    held_ = true;
    apply();
  }

  // Writes the held functions over the window's hints unless they are there already; hints
  // without them are Qt's.
  void apply() {
    xcb_connection_t* c = Connection();
    const xcb_window_t w = xcb_window_t(window_->internalWinId());
    if (!c || !w) return;
    const xcb_atom_t atom = MotifAtom(c);
    if (atom == XCB_ATOM_NONE) return;
    const std::vector<uint32_t> now = ReadHints(c, w, atom);
    const MotifHints wanted = WithFunctions(now, functions_);
    if (std::equal(now.begin(), now.end(), wanted.begin(), wanted.end())) return;
    qtHints_ = now;
    replaced_ = true;
    WriteHints(c, w, atom, wanted.data(), wanted.size());
  }

  // Gives the window back the hints Qt wrote.
  void restore() {
    xcb_connection_t* c = Connection();
    const xcb_window_t w = xcb_window_t(window_->internalWinId());
    if (!c || !w || !replaced_) return;
    const xcb_atom_t atom = MotifAtom(c);
    if (atom != XCB_ATOM_NONE) WriteHints(c, w, atom, qtHints_.data(), qtHints_.size());
  }

 protected:
  // The show event comes before the window is mapped: the window manager meets the held
  // functions when it first manages the window.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == window_ && e->type() == QEvent::Show) apply();
    return false;
  }

 private:
  QWidget* window_;
  uint32_t functions_ = 0;
  bool held_ = false;
  std::vector<uint32_t> qtHints_;
  bool replaced_ = false;
};

Keeper* KeeperOf(const QWidget* window) {
  for (QObject* child : window->children())
    if (auto* k = dynamic_cast<Keeper*>(child)) return k;
  return nullptr;
}

// Qt writes the hints again whenever the window's flags change, also on a window already mapped:
// each new value of the property on a held window is answered with the held functions.
class HintsWatch final : public QAbstractNativeEventFilter {
 public:
  explicit HintsWatch(xcb_atom_t atom) : atom_(atom) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (p->atom != atom_ || p->state != XCB_PROPERTY_NEW_VALUE) return false;
    if (QWidget* w = QWidget::find(WId(p->window)))
      if (Keeper* k = KeeperOf(w)) k->apply();
    return false;
  }

 private:
  xcb_atom_t atom_;
};

void WatchHints() {
  static bool watching = false;
  xcb_connection_t* c = Connection();
  if (watching || !c || !QCoreApplication::instance()) return;
  const xcb_atom_t atom = MotifAtom(c);
  if (atom == XCB_ATOM_NONE) return;
  watching = true;
  // Lives as long as the program, held here: the application drops its filters when it ends.
  static HintsWatch* const watch = new HintsWatch(atom);
  QCoreApplication::instance()->installNativeEventFilter(watch);
}

}  // namespace

void HoldWindowFunctions(QWidget* window, std::optional<uint32_t> functions) {
  Keeper* k = KeeperOf(window);
  if (!functions) {
    if (k) {
      k->restore();
      delete k;
    }
    return;
  }
  WatchHints();
  if (!k) k = new Keeper(window);
  k->hold(*functions);
}

std::optional<uint32_t> HeldWindowFunctions(const QWidget* window) {
  if (const Keeper* k = KeeperOf(window)) return k->functions();
  return std::nullopt;
}

}  // namespace tw::forms

/*
 * Keeps the registry of skinned windows and routes their Qt events to the button and control
 * skins. attach records a window's class name and kind and, for a form, every descendant. It also
 * sets the per-kind properties, filters the window's events and marks it with PROCADDR; remove
 * undoes each of these steps. initialise builds the shared images and an application-wide watch,
 * and finishDetach drops both once the last record is gone. The watch spreads the skin to windows
 * whose activation passes to or from a skinned window, and to modal dialogs, menus and combo
 * drop-down lists shown over one. dispatch turns chosen events into Windows-style messages. Most
 * handlers let the widget handle the event first and then update the skin, but only if the window
 * is still registered.
 */
#include "skin/SkinLayer.h"

#include <QApplication>
#include <QDialog>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>

#include "skin/ButtonSkin.h"
#include "skin/ControlSkin.h"

namespace tw::skin {

// ------------------------------------------------------------------ properties

int32_t Prop(const QObject* window, const char* name) {
  // An absent property reads as 0, so an unset PROCADDR means the window is not attached.
  const QVariant v = window->property(name);
  return v.isValid() ? v.toInt() : 0;
}
void SetProp(QObject* window, const char* name, int32_t value) { window->setProperty(name, value); }
// Setting an invalid QVariant deletes the dynamic property, so Prop reads 0 again afterwards.
void RemoveProp(QObject* window, const char* name) { window->setProperty(name, QVariant()); }

// Pre-order, depth first, leaving out the starting widget itself. Child windows such as dialogs
// and menus parented below it are neither listed nor searched.
std::vector<QWidget*> Descendants(QWidget* widget) {
  std::vector<QWidget*> out;
  std::vector<QWidget*> pending{widget};
  while (!pending.empty()) {
    QWidget* p = pending.back();
    pending.pop_back();
    const QObjectList& kids = p->children();
    // Children in their order, each followed by what lies below it.
    std::vector<QWidget*> level;
    for (QObject* o : kids)
      if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) level.push_back(static_cast<QWidget*>(o));
    // Children are pushed in reverse so the first child is popped first. With children A and B,
    // where A has child A1, the result is A, A1, B.
    for (auto it = level.rbegin(); it != level.rend(); ++it) pending.push_back(*it);
    if (p != widget) out.push_back(p);
  }
  return out;
}

// ------------------------------------------------------------------ the application watch

namespace {

// Watches the whole application for what spreads the skin: activation moving between
// windows, modal dialogs and menus opening over a skinned window, and drop-down lists of
// skinned combo boxes.
class ApplicationWatch final : public QObject {
 public:
  // Starts from the window active now, so the first activation has a previous window to compare
  // with.
  ApplicationWatch() : last_(QApplication::activeWindow()) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Only the four event types are looked at, and only for windows. The watch never consumes an
    // event: every path returns false.
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate &&
        type != QEvent::Show && type != QEvent::Hide)
      return false;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    switch (type) {
      case QEvent::WindowActivate: moved(w); break;
      case QEvent::WindowDeactivate:
        // Qt may tell the window losing activation before the one gaining it.
        if (QWidget* now = QApplication::activeWindow(); now && now != w) moved(now);
        break;
      case QEvent::Hide:
        // The last active window is being hidden and has a parent, so activation is treated as
        // back with the parent's window.
        if (w == last_ && w->parentWidget()) returned(w, w->parentWidget()->window());
        break;
      default: SkinLayer::instance().windowShown(w); break;
    }
    return false;
  }

 private:
  // The active window goes: activation is back with its owner at once, as Windows gives
  // it, whenever the window system tells. The next window to take activation
  // (a message box opened as a dialog closes) takes it from the owner. A skinned window going
  // passes the skin on to its owner; one going without it takes none.
  void returned(QWidget* gone, QWidget* owner) {
    last_ = owner;
    SkinLayer& layer = SkinLayer::instance();
    // activationChanged may attach the owner, or attach the window gone, but only when gone
    // carried the skin.
    if (layer.isSkinned(gone)) layer.activationChanged(gone, owner);
  }

  void moved(QWidget* now) {
    QWidget* previous = last_;
    // Repeated news about the same window is ignored, so activationChanged runs once for each real
    // change.
    if (previous == now) return;
    last_ = now;
    SkinLayer::instance().activationChanged(previous, now);
  }

  // The last window that was active (kept while no window of the program is).
  QPointer<QWidget> last_;
};

}  // namespace

// ------------------------------------------------------------------ kinds

namespace {

// Kinds whose look follows the mouse (and their properties with it).
bool FollowsInput(Kind k) {
  // These kinds get hover events turned on and, except PushButton, the mouse properties set in
  // attach.
  switch (k) {
    case Kind::PushButton:
    case Kind::ComboBox:
    case Kind::DriveList:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::Header: return true;
    default: return false;
  }
}

}  // namespace

// ------------------------------------------------------------------ module state

SkinLayer::SkinLayer() = default;

SkinLayer& SkinLayer::instance() {
  static SkinLayer* layer = new SkinLayer;  // lives as long as the program's widgets
  return *layer;
}

void SkinLayer::initialise() {
  initialised_ = true;
  images_ = BuildSkinImages();
  watch_ = std::make_unique<ApplicationWatch>();
  // Installed on the application, so it sees the events of every object in the program.
  qApp->installEventFilter(watch_.get());
}

void SkinLayer::finishDetach() {
  // Does nothing while any window is still attached, so the images stay valid for the painters.
  if (!windows_.empty()) return;
  images_.reset();
  watch_.reset();
  initialised_ = false;
}

SkinnedWindow* SkinLayer::find(const QObject* window) {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

bool SkinLayer::isSkinned(const QWidget* window) const {
  // Null is never skinned, so callers may pass a missing previous or owner window.
  return window && windows_.count(window) != 0;
}

// ------------------------------------------------------------------ attach and detach

int32_t SkinLayer::attach(QWidget* window) {
  // A nonzero PROCADDR means the window is already marked. Returning 0 here keeps the filter and
  // properties from being installed twice. The result is 1 only when this call attached the
  // window.
  if (!window || Prop(window, "PROCADDR") != 0) return 0;
  auto record = std::make_unique<SkinnedWindow>();
  SkinnedWindow& w = *record;
  w.widget = window;
  w.className = GetClassNameStr(window);
  w.kind = KindOfClass(w.className);
  if (w.kind == Kind::Form)
    for (QWidget* child : Descendants(window)) attach(child);
  switch (w.kind) {
    case Kind::PushButton: AttachButton(w); break;
    case Kind::ComboBox:
    case Kind::DriveList:
    case Kind::CheckBox:
    case Kind::OptionButton:
      SetProp(window, "MOUSEFLAG", 0);
      SetProp(window, "OLDSTATE", 0);
      AttachControl(w);
      break;
    case Kind::Header:
      SetProp(window, "MOUSEFLAG", 0);
      SetProp(window, "HDINDEX", -1);
      SetProp(window, "HMINDEX", -1);
      break;
    default: break;
  }
  // WA_Hover is turned on only when it was off. hoverSet records this, so remove turns off only
  // what attach turned on.
  if (FollowsInput(w.kind) && !window->testAttribute(Qt::WA_Hover)) {
    window->setAttribute(Qt::WA_Hover);
    w.hoverSet = true;
  }
  window->installEventFilter(this);
  SetProp(window, "PROCADDR", 1);
  // If the widget is destroyed without remove, forget still drops its record. The connection is
  // kept so remove can break it.
  w.destroyedLink = connect(window, &QObject::destroyed, this, [this](QObject* o) { forget(o); });
  windows_.emplace(window, std::move(record));
  // Runs after the record is stored, so the first skin paint sees the window as registered.
  onPaint(w);
  return 1;
}

int32_t SkinLayer::remove(QWidget* window) {
  // Returns 0 for a window that carries no mark.
  if (!window || Prop(window, "PROCADDR") == 0) return 0;
  SkinnedWindow* w = find(window);
  if (!w) {  // marked by someone else: only the mark goes
    RemoveProp(window, "PROCADDR");
    return 0;
  }
  if (w->kind == Kind::Form)
    for (QWidget* child : Descendants(window)) remove(child);
  switch (w->kind) {
    case Kind::PushButton: DetachButton(*w); break;
    case Kind::ComboBox:
    case Kind::DriveList:
    case Kind::CheckBox:
    case Kind::OptionButton:
      RemoveProp(window, "MOUSEFLAG");
      RemoveProp(window, "OLDSTATE");
      DetachControl(*w);
      break;
    case Kind::Header:
      for (const char* name : {"MOUSEFLAG", "HDINDEX", "HMINDEX"}) RemoveProp(window, name);
      break;
    default: break;
  }
  if (w->hoverSet) window->setAttribute(Qt::WA_Hover, false);
  RemoveProp(window, "PROCADDR");
  window->removeEventFilter(this);
  // Disconnected before erasing, so the widget's later destruction does not call forget.
  disconnect(w->destroyedLink);
  windows_.erase(window);
  // With the filter gone, this repaint draws the widget in Qt's own look.
  window->update();
  finishDetach();
  return 1;
}

void SkinLayer::forget(const QObject* window) {
  // A window already removed erases nothing and returns at once.
  if (windows_.erase(window) == 0) return;
  finishDetach();
}

// ------------------------------------------------------------------ spreading

void SkinLayer::activationChanged(QWidget* previous, QWidget* now) {
  // The previous window is handled first; each side may attach the other.
  if (isSkinned(previous)) onActivate(previous, now);
  if (isSkinned(now)) onActivate(now, previous);
}

void SkinLayer::onActivate(QWidget* window, QWidget* other) {
  if (!other) return;
  // The other window is attached when it is this window's child or itself a form. attach ignores
  // it if it is already marked.
  if (other->parentWidget() == window || KindOfClass(GetClassNameStr(other)) == Kind::Form)
    attach(other);
}

void SkinLayer::windowShown(QWidget* window) {
  if (isSkinned(window)) return;
  // A modal dialog box or a menu over a skinned window.
  if (qobject_cast<QMenu*>(window) || (qobject_cast<QDialog*>(window) && window->isModal())) {
    // Without a parent, the active window is taken as the owner.
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (owner && owner != window && isSkinned(owner)) attach(window);
    return;
  }
  // The drop-down list of a skinned combo box.
  if (window->inherits("QComboBoxPrivateContainer") && isSkinned(window->parentWidget())) attach(window);
}

// ------------------------------------------------------------------ dispatch

void SkinLayer::passOn(QWidget* widget, QEvent* event) {
  // Marks the event as being resent, so this layer's filter lets it through to the widget instead
  // of handling it again. A list allows nested sends of different events.
  passing_.push_back(event);
  QCoreApplication::sendEvent(widget, event);
  // Removes one entry for this event, leaving any outer sends still marked.
  passing_.erase(std::find(passing_.begin(), passing_.end(), event));
  // Input the widget did not take has been offered to its parents already.
  event->accept();
}

bool SkinLayer::eventFilter(QObject* watched, QEvent* event) {
  if (!passing_.empty() && std::find(passing_.begin(), passing_.end(), event) != passing_.end())
    return false;
  if (!watched->isWidgetType()) return false;
  return dispatch(static_cast<QWidget*>(watched), event);
}

namespace {

int32_t MouseKeys(Qt::MouseButtons b) {
  // The left button maps to kMkLButton, the right to 0x0002 and the middle to 0x0010; other
  // buttons add nothing.
  return ((b & Qt::LeftButton) ? kMkLButton : 0) | ((b & Qt::RightButton) ? 0x0002 : 0) |
         ((b & Qt::MiddleButton) ? 0x0010 : 0);
}

Message MouseMessage(QWidget* w, QEvent* e, int id, QPointF pos, Qt::MouseButtons buttons) {
  const QPoint p = pos.toPoint();
  // The long value packs the widget-local point. The global point is kept beside it.
  return {e, id, MouseKeys(buttons), MakeLongOf(p.x(), p.y()), w->mapToGlobal(p)};
}


}  // namespace

bool SkinLayer::dispatch(QWidget* w, QEvent* event) {
  SkinnedWindow* r = find(w);
  if (!r) return false;
  const Kind kind = r->kind;
  switch (event->type()) {
    // The record is removed before deleteLater destroys the widget. Returning false lets the
    // deletion go ahead.
    case QEvent::DeferredDelete:
      remove(w);
      return false;
    case QEvent::Paint:
      // Returning false lets Qt paint the widget itself.
      if (!SkinPaints(*r)) return false;
      paintWidget(w, event);
      return true;
    case QEvent::Show:
      if (kind == Kind::DropDownList) DropDownListShown(*r, true);
      if (!FollowsInput(kind)) return false;
      // The widget handles the show first; the skin repaints only if the window is still
      // registered afterwards.
      if (SkinnedWindow* again = passOnFirst(w, event)) onPaint(*again);
      return true;
    case QEvent::Hide:
      if (kind == Kind::DropDownList) DropDownListShown(*r, false);
      return false;
    case QEvent::Resize:
      if (!FollowsInput(kind)) return false;
      onSize(w, event);
      return true;
    case QEvent::Move:
      if (kind != Kind::ComboBox && kind != Kind::DriveList) return false;
      if (SkinnedWindow* again = passOnFirst(w, event)) ControlWindowPosChanging(*again);
      return true;
    case QEvent::EnabledChange:
      if (kind != Kind::PushButton) return false;
      onEnable(w, event);
      return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (kind != Kind::PushButton && kind != Kind::OptionButton) return false;
      onFocus(w, event);
      return true;
    case QEvent::HoverMove: {
      // Hover moves count only while no button is held. Moves with a button held arrive as
      // MouseMove below.
      if (!FollowsInput(kind) || QGuiApplication::mouseButtons() != Qt::NoButton) return false;
      Message m = MouseMessage(w, event, kWmMouseMove, static_cast<QHoverEvent*>(event)->position(), {});
      onMouse(w, m);
      return true;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (!FollowsInput(kind) || me->buttons() == Qt::NoButton) return false;
      Message m = MouseMessage(w, event, kWmMouseMove, me->position(), me->buttons());
      onMouse(w, m);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      // Only the left button is handled; other buttons go straight to the widget.
      if (me->button() != Qt::LeftButton) return false;
      const int id = event->type() == QEvent::MouseButtonPress     ? kWmLButtonDown
                     : event->type() == QEvent::MouseButtonRelease ? kWmLButtonUp
                                                                   : kWmLButtonDblClk;
      // Every kind takes part in a release: it refreshes the check boxes beside the window.
      if (!FollowsInput(kind) && id != kWmLButtonUp) return false;
      Message m = MouseMessage(w, event, id, me->position(), me->buttons());
      onMouse(w, m);
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(event);
      if (ke->key() != Qt::Key_Space) return false;
      if (kind != Kind::PushButton && kind != Kind::CheckBox && kind != Kind::OptionButton) return false;
      // The releases of a held key's repeats are not key-ups.
      if (event->type() == QEvent::KeyRelease && ke->isAutoRepeat()) return false;
      Message m{event, event->type() == QEvent::KeyPress ? kWmKeyDown : kWmKeyUp, kVkSpace, 0, {}};
      onKey(w, m);
      return true;
    }
    case QEvent::Leave: {
      // Handled only while leaveTracked is set, and only once, because the flag is cleared before
      // the handler runs.
      if (!r->leaveTracked) return false;
      r->leaveTracked = false;
      Message m{event, kWmMouseLeave, 0, 0, {}};
      onMouseLeave(w, m);
      return true;
    }
    case QEvent::Timer: {
      const int id = static_cast<QTimerEvent*>(event)->timerId();
      // Only a push button's timer whose id is stored in TIMERID is taken. An id of 0 is refused,
      // so a missing TIMERID, which reads as 0, never matches.
      if (kind != Kind::PushButton || id == 0 || id != Prop(w, "TIMERID")) return false;
      Message m{event, kWmTimer, id, 0, {}};
      onTimer(w, m);
      return true;
    }
    default: return false;
  }
}

// ------------------------------------------------------------------ handlers

void SkinLayer::onPaint(SkinnedWindow& w) {
  if (w.kind == Kind::PushButton) ButtonPaint(w);
  else ControlPaint(w);
  w.widget->update();
}

SkinnedWindow* SkinLayer::passOnFirst(QWidget* w, QEvent* event) {
  // Handling the event may destroy or detach the widget. The QPointer clears when the widget is
  // destroyed, and find checks that it is still registered. In either case the result is null.
  QPointer<QWidget> guard(w);
  passOn(w, event);
  return guard ? find(w) : nullptr;
}

void SkinLayer::paintWidget(QWidget* w, QEvent* event) {
  SkinnedWindow* r = find(w);
  if (r->kind == Kind::PushButton) {
    // A push button the skin does not draw is painted by Qt. A drawn one shows its current picture
    // at the origin, and nothing when there is none.
    if (!IsDrawn(*r)) passOn(w, event);
    else if (r->shown) QPainter(w).drawImage(0, 0, r->shown->image());
    return;
  }
  // Unless the control paints instead of Qt, Qt paints first and the skin draws over it.
  if (!PaintsInstead(*r)) r = passOnFirst(w, event);
  if (!r) return;
  QPainter p(w);
  PaintControl(*r, p);
}

void SkinLayer::onSize(QWidget* w, QEvent* event) {
  SkinnedWindow* r = passOnFirst(w, event);
  if (!r) return;
  // Push buttons resize their own pictures before the position handling and repaint that every
  // kind gets.
  if (r->kind == Kind::PushButton) ButtonSize(*r);
  ControlWindowPosChanging(*r);
  onPaint(*r);
}

void SkinLayer::onEnable(QWidget* w, QEvent* event) {
  SkinnedWindow* r = passOnFirst(w, event);
  if (!r) return;
  ButtonEnable(*r, w->isEnabled());
  // A button repaints itself when it is enabled or disabled: the new state shows at full
  // strength even when a finished fade left the opacity at 0.
  onPaint(*r);
}

void SkinLayer::onFocus(QWidget* w, QEvent* event) {
  SkinnedWindow* r = passOnFirst(w, event);
  if (!r) return;
  if (r->kind == Kind::PushButton) ButtonFocus(*r);
  else ControlFocus(*r);
}

void SkinLayer::onMouse(QWidget* w, Message& m) {
  SkinnedWindow* r = passOnFirst(w, m.event);
  if (!r) return;
  if (r->kind == Kind::PushButton) ButtonMouse(*r, m);
  else ControlMouse(*r, m);
  // After any left-button release, whatever its kind, the check boxes beside the window are
  // refreshed.
  if (m.id == kWmLButtonUp) RefreshChecks(w);
}

void SkinLayer::onKey(QWidget* w, Message& m) {
  SkinnedWindow* r = passOnFirst(w, m.event);
  if (!r) return;
  if (r->kind == Kind::PushButton) ButtonKey(*r, m);
  else ControlKey(*r, m);
}

void SkinLayer::onTimer(QWidget* w, Message& m) {
  // The fade steps before the timer reaches the widget, and the event is passed on even when the
  // window is no longer registered.
  if (SkinnedWindow* r = find(w)) ButtonFadeStep(*r);
  passOn(w, m.event);
}

void SkinLayer::onMouseLeave(QWidget* w, Message& m) {
  SkinnedWindow* r = passOnFirst(w, m.event);
  if (!r) return;
  if (r->kind == Kind::PushButton) ButtonMouseLeave(*r);
  else ControlMouseLeave(*r);
}

}  // namespace tw::skin

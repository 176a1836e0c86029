#include "platform/forms/Control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/forms/EventBridge.h"
#include "platform/forms/Form.h"

namespace tw::forms {
namespace {

int Round(double v) { return int(std::nearbyint(v)); }

void Detach(Container* c, Control* ctl) {
  auto& v = const_cast<std::vector<Control*>&>(c->children());
  v.erase(std::remove(v.begin(), v.end(), ctl), v.end());
}

}  // namespace

Control::Control(Form* form, QString name)
    : Component(form, std::move(name)), container_(form) {
  container_->children_.push_back(this);
  rect_ = QRectF(0, 0, 100, 30);
}

Control::~Control() {
  Detach(container_, this);
  if (widget_) {
    widget_->removeEventFilter(bridge_.get());
    if (!form_->window_) delete widget_;
  }
}

void Control::ReleaseChildren(Container& c) {
  for (Control* child : std::vector<Control*>(c.children_)) {
    child->container_ = child->form_;
    child->form_->children_.push_back(child);
  }
  c.children_.clear();
}

void Control::resetState() {
  rect_ = QRectF(0, 0, 100, 30);
  visible_ = enabled_ = tabStop_ = true;
  toolTip_.clear();
  tag_.clear();
  if (container_ != form_) {
    Detach(container_, this);
    container_ = form_;
    container_->children_.push_back(this);
  }
}

void Control::copyFrom(const Control& o) {
  rect_ = o.rect_;
  visible_ = o.visible_;
  enabled_ = o.enabled_;
  tabStop_ = o.tabStop_;
  toolTip_ = o.toolTip_;
  tag_ = o.tag_;
  if (container_ != o.container_) {
    Detach(container_, this);
    container_ = o.container_;
    container_->children_.push_back(this);
  }
}

int Control::focusPolicy() const { return Qt::StrongFocus; }

int Control::eventScaleMode() const { return container_->childScaleMode(); }

// ------------------------------------------------------------------ widget

QObject* Control::bridge() {
  if (!bridge_) bridge_ = std::make_unique<EventBridge>(this);
  return bridge_.get();
}

QWidget* Control::widget() {
  if (!widget_) realize();
  return widget_;
}

void Control::realize() {
  if (widget_ || !form_->isLoaded()) return;
  QWidget* parent = container_->clientWidget();
  if (!parent) return;
  widget_ = createWidget(parent);
  if (!widget_) return;
  if (!bridge_) bridge_ = std::make_unique<EventBridge>(this);
  widget_->installEventFilter(bridge_.get());
  applyGeometry();
  widget_->setEnabled(enabled_);
  widget_->setToolTip(toolTip_);
  applyState();
  widget_->setVisible(visible_);
  updateTabOrder();
}

void Control::unrealize() {
  if (widget_) widget_->removeEventFilter(bridge_.get());
  widget_ = nullptr;
  widgetDestroyed();
}

void Control::applyGeometry() {
  if (!widget_) return;
  widget_->setGeometry(Round(rect_.x()), Round(rect_.y()), std::max(0, Round(rect_.width())),
                       std::max(0, Round(rect_.height())));
}

void Control::setPixelRect(const QRectF& r) {
  rect_ = r;
  applyGeometry();
  geometryChanged();
  updateTabOrder();
}

QRectF Control::pixelRect() const {
  touch();
  return rect_;
}

// ------------------------------------------------------------------ geometry

double Control::left() const { touch(); return container_->fromPixels(rect_.x()); }
double Control::top() const { touch(); return container_->fromPixels(rect_.y()); }
double Control::width() const { touch(); return container_->fromPixels(rect_.width()); }
double Control::height() const { touch(); return container_->fromPixels(rect_.height()); }
void Control::setLeft(double v) { Move(v); }
void Control::setTop(double v) { touch(); Move(left(), v); }
void Control::setWidth(double v) { touch(); Move(left(), top(), v); }
void Control::setHeight(double v) { touch(); Move(left(), top(), width(), v); }

void Control::Move(double l, double t, double w, double h) {
  touch();
  if ((!std::isnan(w) && w < 0) || (!std::isnan(h) && h < 0)) throw VbError(kErrInvalidProperty);
  QRectF r = rect_;
  r.moveLeft(container_->toPixels(l));
  if (!std::isnan(t)) r.moveTop(container_->toPixels(t));
  if (!std::isnan(w)) r.setWidth(container_->toPixels(w));
  if (!std::isnan(h)) r.setHeight(container_->toPixels(h));
  setPixelRect(r);
}

void Control::MoveTwips(double l, double t, double w, double h) {
  touch();
  setPixelRect(QRectF(l / kTwipsPerPixel, t / kTwipsPerPixel, w / kTwipsPerPixel,
                      h / kTwipsPerPixel));
}

// ------------------------------------------------------------------ common properties

bool Control::visible() const { touch(); return visible_; }
void Control::setVisible(bool v) {
  touch();
  visible_ = v;
  if (widget_) widget_->setVisible(v);
  updateTabOrder();
}
bool Control::enabled() const { touch(); return enabled_; }
void Control::setEnabled(bool v) {
  touch();
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
  updateTabOrder();
}
QString Control::toolTipText() const { touch(); return toolTip_; }
void Control::setToolTipText(const QString& t) {
  touch();
  toolTip_ = t;
  if (widget_) widget_->setToolTip(t);
}
QString Control::tag() const { touch(); return tag_; }
void Control::setTag(const QString& t) { touch(); tag_ = t; }
bool Control::tabStop() const { touch(); return tabStop_; }
void Control::setTabStop(bool v) { touch(); tabStop_ = v; updateTabOrder(); }

void Control::setContainer(Container& c) {
  touch();
  if (&c == container_) return;
  if (&c.hostForm() != form_) throw VbError(kErrInvalidProperty);
  for (Container* p = &c; p;) {  // a container cannot go inside itself
    auto* ctl = dynamic_cast<Control*>(p);
    if (!ctl) break;
    if (ctl == this) throw VbError(kErrInvalidProperty);
    p = ctl->container_;
  }
  Detach(container_, this);
  container_ = &c;
  container_->children_.push_back(this);
  if (widget_) {
    QWidget* parent = container_->clientWidget();
    widget_->setParent(parent);
    applyGeometry();
    widget_->setVisible(visible_);
  }
  updateTabOrder();
}

void Control::ZOrder(int position) {
  touch();
  auto& v = container_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (position == 0) v.push_back(this);
  else v.insert(v.begin(), this);
  if (widget_) {
    if (position == 0) widget_->raise();
    else widget_->lower();
  }
}

void Control::SetFocus() {
  touch();
  if (!visible_ || !enabled_) throw VbError(kErrInvalidCall, "Invalid procedure call or argument");
  if (QWidget* w = widget()) w->setFocus(Qt::OtherFocusReason);
  if (onGotFocus && !eventsHeld()) onGotFocus();
}

void Control::Refresh() {
  touch();
  if (widget_) widget_->repaint();
}

// ------------------------------------------------------------------ tab order

int Control::effectiveFocusPolicy() const {
  const int kind = focusPolicy();
  if (kind == Qt::NoFocus || !visible_ || !enabled_) return Qt::NoFocus;
  const QSizeF client = form_->clientSizePixels();
  const QPointF origin = container_->clientOriginInForm();
  const QRectF inForm = rect_.translated(origin);
  const QRectF area(0, 0, client.width(), client.height());
  if (!inForm.intersects(area)) return Qt::NoFocus;
  // Without TabStop a click still gives the control the focus.
  if (tabStop_) return kind;
  return (kind & Qt::ClickFocus) ? Qt::ClickFocus : Qt::NoFocus;
}

bool Control::inTabOrder() const {
  touch();
  return (effectiveFocusPolicy() & Qt::TabFocus) != 0;
}

void Control::applyFocusPolicy(int policy) {
  if (widget_) widget_->setFocusPolicy(Qt::FocusPolicy(policy));
}

void Control::updateTabOrder() {
  if (widget_) applyFocusPolicy(effectiveFocusPolicy());
  if (auto* c = dynamic_cast<Container*>(this))
    for (Control* child : c->children()) child->updateTabOrder();
}

// ------------------------------------------------------------------ events

void Control::raiseMouse(const MouseHandler& h, int button, int shift, float x, float y) {
  if (h && enabled_ && !eventsHeld()) h(button, shift, x, y);
}

void Control::userClick() {
  touch();
  if (enabled_ && onClick && !eventsHeld()) onClick();
}
void Control::userDblClick() {
  touch();
  if (enabled_ && onDblClick && !eventsHeld()) onDblClick();
}
void Control::userMouseDown(int b, int s, float x, float y) { touch(); raiseMouse(onMouseDown, b, s, x, y); }
void Control::userMouseMove(int b, int s, float x, float y) { touch(); raiseMouse(onMouseMove, b, s, x, y); }
void Control::userMouseUp(int b, int s, float x, float y) { touch(); raiseMouse(onMouseUp, b, s, x, y); }

void Control::userKeyDown(int keyCode, int shift) {
  touch();
  if (form_->previewKeyDown(keyCode, shift)) return;
  if (onKeyDown && !eventsHeld()) onKeyDown(keyCode, shift);
}
void Control::userKeyPress(int keyAscii) {
  touch();
  if (form_->previewKeyPress(keyAscii)) return;
  if (onKeyPress && !eventsHeld()) onKeyPress(keyAscii);
}

bool Control::filterEvent(QObject* watched, QEvent* event) {
  if (!widget_) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != widget_ && !widget_->isAncestorOf(w))) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPointF p = w->mapTo(widget_, me->position()) - eventOrigin();
      const double k = UnitsPerPixel(eventScaleMode());
      const float x = float(p.x() * k), y = float(p.y() * k);
      const int shift = ShiftFromQt(me->modifiers());
      if (event->type() == QEvent::MouseButtonPress) {
        form_->activate();
        raiseMouse(onMouseDown, ButtonFromQt(me->button()), shift, x, y);
      } else if (event->type() == QEvent::MouseMove) {
        raiseMouse(onMouseMove, ButtonFromQt(me->buttons()), shift, x, y);
      } else {
        raiseMouse(onMouseUp, ButtonFromQt(me->button()), shift, x, y);
        if (clickOnRelease() && widget_ && QRect(QPoint(), widget_->size()).contains(p.toPoint()))
          userClick();
      }
      return false;
    }
    case QEvent::MouseButtonDblClick:
      userDblClick();
      return false;
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = KeyCodeFromQt(ke->key());
      const int shift = ShiftFromQt(ke->modifiers());
      // Each handler may unload the form (and so take this widget away): the key ends there.
      if (form_->previewKeyDown(code, shift) || !widget_) return true;
      if (onKeyDown && !eventsHeld()) onKeyDown(code, shift);
      if (code == 0 || !widget_) return true;
      if (!ke->text().isEmpty()) {
        int ascii = ke->text().at(0).unicode();
        if (form_->previewKeyPress(ascii) || !widget_) return true;
        if (onKeyPress && !eventsHeld()) onKeyPress(ascii);
        if (ascii == 0 || !widget_) return true;
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = KeyCodeFromQt(ke->key());
      if (onKeyUp && !eventsHeld()) onKeyUp(code, ShiftFromQt(ke->modifiers()));
      return false;
    }
    case QEvent::FocusIn:
      if (onGotFocus && !eventsHeld()) onGotFocus();
      return false;
    case QEvent::FocusOut:
      if (onLostFocus && !eventsHeld()) onLostFocus();
      return false;
    default:
      return false;
  }
}

}  // namespace tw::forms

#pragma once
// Passes the events of a control's widgets to the control (mouse, keys, focus).
#include <QMouseEvent>
#include <QObject>

namespace tw::forms {

class Control;

class EventBridge : public QObject {
 public:
  explicit EventBridge(Control* control) : control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Control* control_;
};

// The widget of a control that keeps the mouse events it gets: the control's handlers see them
// through its event filter, and they never go on to the container, so a press on a control is
// not also a press on the form or picture box behind it.
template <class Base>
class KeepsMouse : public Base {
 public:
  using Base::Base;

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

// The Windows virtual-key code (kKey…) for a Qt key (letters and digits as themselves).
int KeyCodeFromQt(int qtKey);
// The Shift argument for Qt keyboard modifiers.
int ShiftFromQt(Qt::KeyboardModifiers mods);
// The Button argument for Qt mouse buttons.
int ButtonFromQt(Qt::MouseButtons buttons);

}  // namespace tw::forms

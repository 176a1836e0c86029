#pragma once
// Base of every control: position and size in the container's scale (fractional values are
// kept), visibility, enabled state, tooltip, container, mouse and key events, and the widget
// that shows it while the form is loaded.
//
// A control is a C++ member of its form class and lives as long as the form object. Its
// properties are plain state; the Qt widget is made when the form loads and goes when it
// unloads. Reading or writing any property of a control whose form is not loaded loads the
// form first, as any use of a form does.
//
// Properties use accessor pairs: left() / setLeft(). Methods keep the toolkit's names
// (Move, ZOrder, SetFocus, Refresh). Events are std::function members named onEvent; the
// userXxx() methods act as the user would (tests call them; the widgets call them too).
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

#include "platform/forms/Component.h"
#include "platform/forms/Container.h"
#include "platform/forms/Types.h"

class QWidget;
class QObject;
class QEvent;

namespace tw::forms {

class Form;
class EventBridge;

class Control : public Component {
 public:
  // Registers the control with its form; the form is its first container.
  Control(Form* form, QString name);
  ~Control() override;
  // Index within a control array, -1 for a single control.
  int index() const { return index_; }

  // --- geometry, in the container's scale ---
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  // Move(left [, top [, width [, height]]]); omitted values (NaN) keep their value.
  void Move(double left, double top = qQNaN(), double width = qQNaN(), double height = qQNaN());
  // Places the control from design values in twips, whatever the container's scale.
  void MoveTwips(double left, double top, double width, double height);
  // The same rectangle in the container's pixels (fractional).
  QRectF pixelRect() const;

  bool visible() const;
  void setVisible(bool v);
  bool enabled() const;
  void setEnabled(bool v);
  QString toolTipText() const;
  void setToolTipText(const QString& t);
  QString tag() const;
  void setTag(const QString& t);
  bool tabStop() const;
  void setTabStop(bool v);

  // Container: the form, a picture box or a frame of the same form.
  Container& container() const { return *container_; }
  void setContainer(Container& c);

  // ZOrder 0 brings the control to the front of its container, 1 sends it to the back.
  void ZOrder(int position = 0);
  void SetFocus();
  virtual void Refresh();

  // True when the control can take the focus with the Tab key: a focusable, enabled control
  // with TabStop on that lies at least partly inside the form's visible area.
  bool inTabOrder() const;

  // The widget while the form is loaded (null otherwise). Creating it if needed.
  QWidget* widget();
  QWidget* existingWidget() const { return widget_; }

  // --- events ---
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;
  KeyHandler onKeyDown;
  KeyHandler onKeyUp;
  KeyPressHandler onKeyPress;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

  // --- acting as the user (x, y in the event's scale, see MouseHandler) ---
  virtual void userClick();
  virtual void userDblClick();
  void userMouseDown(int button, int shift, float x, float y);
  void userMouseMove(int button, int shift, float x, float y);
  void userMouseUp(int button, int shift, float x, float y);
  void userKeyDown(int keyCode, int shift = 0);
  void userKeyPress(int keyAscii);

 protected:
  friend class Form;
  friend class EventBridge;
  template <class T> friend class ControlArray;

  // Makes the widget (parent given) and returns it; the base applies geometry and the common
  // properties afterwards and then calls applyState().
  virtual QWidget* createWidget(QWidget* parent) = 0;
  // Pushes the control's own state into its widget (widget exists).
  virtual void applyState() {}
  // Back to the state of a freshly constructed control (design values come from the form).
  void resetState() override;
  void realize() override;
  void unrealize() override;
  // Copies the properties of another control of the same kind (control arrays).
  virtual void copyFrom(const Control& other);
  // The default focus policy of the kind (Qt::NoFocus for labels, shapes ...). A kind that
  // takes the focus shows it (see FocusMark.h for those whose widget shows no mark).
  virtual int focusPolicy() const;
  // The policy the widget gets: the kind's, less what TabStop, visibility and place take away.
  int effectiveFocusPolicy() const;
  // Gives the widget(s) that take the focus the policy (NoFocus when out of the tab order).
  virtual void applyFocusPolicy(int policy);
  // Scale in which this control's mouse events report X and Y, and the origin of X, Y in its
  // widget (pixels).
  virtual int eventScaleMode() const;
  virtual QPointF eventOrigin() const { return {}; }
  // Whether a mouse release over the control raises Click (labels, images, picture boxes);
  // buttons and lists raise it from their own widget instead.
  virtual bool clickOnRelease() const { return true; }
  // Geometry changed (pixels already stored).
  virtual void geometryChanged() {}
  // Called when the form's widgets go away.
  virtual void widgetDestroyed() {}
  // The widget's key and mouse events reach here.
  virtual bool filterEvent(QObject* watched, QEvent* event);

  // The object that carries the widget's signal connections (lambdas connected with it as
  // context must check that the sending widget is still widget_).
  QObject* bridge();
  // Moves the children of a container that goes away back onto the form.
  static void ReleaseChildren(Container& c);
  void setPixelRect(const QRectF& r);
  void applyGeometry();
  void updateTabOrder();
  void raiseMouse(const MouseHandler& h, int button, int shift, float x, float y);

  int index_ = -1;
  Container* container_;
  QRectF rect_;  // container pixels
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = true;
  QString toolTip_;
  QString tag_;
  QWidget* widget_ = nullptr;
  std::unique_ptr<EventBridge> bridge_;
};

}  // namespace tw::forms

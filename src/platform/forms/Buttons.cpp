/*
 * Implements the command button, check box and option button controls on Qt widgets. ButtonBase
 * keeps the caption, colours and font in look_, and each subclass adds its own value fields. Each
 * property getter and setter here calls touch() first; a setter stores the value and calls
 * applyLook(), which copies the stored state onto the widget when there is one. A widget's clicked
 * signal goes through bridge() to userClick(), which turns the click into a value change. setValue
 * then raises onClick unless eventsHeld() is true. Option buttons keep one selection per container
 * themselves rather than through Qt.
 */
#include "platform/forms/Buttons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/core/Error.h"

namespace tw::forms {

// ------------------------------------------------------------------ common look

void ButtonBase::resetState() {
  Control::resetState();
  look_ = Look();
}
void ButtonBase::copyFrom(const Control& o) {
  Control::copyFrom(o);
  // The other control must be a ButtonBase, since the cast is unchecked.
  look_ = static_cast<const ButtonBase&>(o).look_;
}
void ButtonBase::applyLook() {
  // Without a widget, the setters only change the stored look.
  if (!widget_) return;
  widget_->setFont(look_.font.toQFont());
  QPalette pal = widget_->palette();
  // Both text roles get the fore colour, so it shows whichever role the style draws the label
  // with.
  pal.setColor(QPalette::ButtonText, ToQColor(look_.foreColor));
  pal.setColor(QPalette::WindowText, ToQColor(look_.foreColor));
  widget_->setPalette(pal);
}
QString ButtonBase::caption() const { touch(); return look_.caption; }
void ButtonBase::setCaption(const QString& c) { touch(); look_.caption = c; applyLook(); }
Colour ButtonBase::backColor() const { touch(); return look_.backColor; }
void ButtonBase::setBackColor(Colour c) { touch(); look_.backColor = c; applyLook(); }
Colour ButtonBase::foreColor() const { touch(); return look_.foreColor; }
void ButtonBase::setForeColor(Colour c) { touch(); look_.foreColor = c; applyLook(); }
StdFont ButtonBase::font() const { touch(); return look_.font; }
void ButtonBase::setFont(const StdFont& f) { touch(); look_.font = f; applyLook(); }
void ButtonBase::setFontName(const QString& n) { touch(); look_.font.name = n; applyLook(); }
void ButtonBase::setFontSize(float s) { touch(); look_.font.size = s; applyLook(); }
void ButtonBase::setFontBold(bool b) { touch(); look_.font.bold = b; applyLook(); }

// ------------------------------------------------------------------ command button

namespace {

// A command button that has the focus is chosen by Return (or Enter) as well as by the space
// bar; the key goes no further.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // Auto-repeat is ignored, so holding Return clicks once, yet the key is still consumed.
      if (!e->isAutoRepeat()) click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

}  // namespace

void CommandButton::resetState() {
  ButtonBase::resetState();
  style_ = 0;
  default_ = cancel_ = false;
}
void CommandButton::copyFrom(const Control& o) {
  ButtonBase::copyFrom(o);
  const auto& b = static_cast<const CommandButton&>(o);
  // Only the style is copied; the Default and Cancel flags keep this button's own values.
  style_ = b.style_;
}
QWidget* CommandButton::createWidget(QWidget* parent) {
  auto* b = new PushButton(parent);
  QObject::connect(b, &QPushButton::clicked, bridge(), [this, b] {
    // A click from a widget that is no longer this control's widget is dropped.
    if (widget_ == b) userClick();
  });
  return b;
}
void CommandButton::applyLook() {
  ButtonBase::applyLook();
  auto* b = static_cast<QPushButton*>(widget_);
  if (!b) return;
  b->setText(look_.caption);
  b->setDefault(default_);
  // Only style 1 paints the back colour; style 0 leaves the palette's Button colour and fill
  // setting untouched.
  if (style_ == 1) {
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, ToQColor(look_.backColor));
    b->setPalette(pal);
    b->setAutoFillBackground(true);
  }
}
int CommandButton::style() const { touch(); return style_; }
void CommandButton::setStyle(int s) { touch(); style_ = s; applyLook(); }
bool CommandButton::isDefault() const { touch(); return default_; }
void CommandButton::setDefault(bool on) { touch(); default_ = on; applyLook(); }
bool CommandButton::cancel() const { touch(); return cancel_; }
void CommandButton::setCancel(bool on) { touch(); cancel_ = on; }
void CommandButton::setValue(bool v) {
  touch();
  // Setting True raises Click without storing anything; setting False does nothing.
  if (v && onClick && !eventsHeld()) onClick();
}

// ------------------------------------------------------------------ check box

void CheckBox::resetState() {
  ButtonBase::resetState();
  value_ = 0;
}
void CheckBox::copyFrom(const Control& o) {
  ButtonBase::copyFrom(o);
  value_ = static_cast<const CheckBox&>(o).value_;
}
QWidget* CheckBox::createWidget(QWidget* parent) {
  auto* b = new QCheckBox(parent);
  // Tristate lets value 2 show as the partial mark.
  b->setTristate(true);
  QObject::connect(b, &QCheckBox::clicked, bridge(), [this, b] {
    if (widget_ == b) userClick();
  });
  return b;
}
void CheckBox::applyLook() {
  ButtonBase::applyLook();
  auto* b = static_cast<QCheckBox*>(widget_);
  if (!b) return;
  b->setText(look_.caption);
  b->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
int CheckBox::value() const { touch(); return value_; }
void CheckBox::setValue(int v) {
  touch();
  // Only 0, 1 and 2 are accepted; any other value throws an invalid-property error.
  if (v < 0 || v > 2) throw VbError(kErrInvalidProperty);
  // Setting the current value again raises no Click.
  if (v == value_) return;
  value_ = v;
  applyLook();
  if (onClick && !eventsHeld()) onClick();
}
void CheckBox::userClick() {
  touch();
  if (!enabled_) return;
  // A user click toggles 0 and 1, and a grayed box (2) becomes checked (1).
  setValue(value_ == 1 ? 0 : 1);
  // Whatever the Click handler did, the widget ends up showing value_.
  applyLook();
}

// ------------------------------------------------------------------ option button

void OptionButton::resetState() {
  ButtonBase::resetState();
  value_ = false;
}
void OptionButton::copyFrom(const Control& o) {
  ButtonBase::copyFrom(o);
  // A copy always starts unselected, so it never adds a second selection to a group.
  value_ = false;
}
QWidget* OptionButton::createWidget(QWidget* parent) {
  auto* b = new QRadioButton(parent);
  // Qt's exclusivity is off; setValue clears the other option buttons in the same container
  // instead.
  b->setAutoExclusive(false);
  QObject::connect(b, &QRadioButton::clicked, bridge(), [this, b] {
    if (widget_ == b) userClick();
  });
  return b;
}
void OptionButton::applyLook() {
  ButtonBase::applyLook();
  auto* b = static_cast<QRadioButton*>(widget_);
  if (!b) return;
  b->setText(look_.caption);
  b->setChecked(value_);
}
bool OptionButton::value() const { touch(); return value_; }
void OptionButton::setValue(bool v) {
  touch();
  if (!v) {
    value_ = false;
    applyLook();
    return;
  }
  for (Control* c : container_->children())
    if (auto* o = dynamic_cast<OptionButton*>(c); o && o != this && o->value_) {
      o->value_ = false;
      o->applyLook();
    }
  // Click is raised only when the button was not already selected.
  const bool changed = !value_;
  value_ = true;
  applyLook();
  if (changed && onClick && !eventsHeld()) onClick();
}
void OptionButton::userClick() {
  touch();
  if (!enabled_) return;
  if (value_) {
    // Clicking a selected button makes Qt uncheck it; the check is shown again, and Click is still
    // raised.
    applyLook();
    if (onClick && !eventsHeld()) onClick();
    return;
  }
  setValue(true);
}

}  // namespace tw::forms

#include "platform/forms/ScrollBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/forms/FocusMark.h"

namespace tw::forms {
namespace {

int Check16(int v) {
  if (v < -32768 || v > 32767) throw VbError(kErrOverflow);
  return v;
}

}  // namespace

ScrollBar::ScrollBar(Form* form, QString name, bool vertical)
    : Control(form, std::move(name)), vertical_(vertical) {}

void ScrollBar::resetState() {
  Control::resetState();
  s_ = State();
  dragging_ = false;
}

void ScrollBar::copyFrom(const Control& o) {
  Control::copyFrom(o);
  s_ = static_cast<const ScrollBar&>(o).s_;
}

int ScrollBar::clamp(int v) const {
  const int lo = std::min(s_.min, s_.max), hi = std::max(s_.min, s_.max);
  return std::clamp(v, lo, hi);
}

namespace {

// The bar with the keyboard marks its thumb (the style draws no mark of its own), and its arrow
// keys step as a scroll bar's do: left and up towards Min, right and down towards Max (Qt's
// scroll bars turn the left and right arrows round).
class BarWidget : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
      case Qt::Key_Right:
      case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
      default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
  }
  void paintEvent(QPaintEvent* e) override {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    QPainter p(this);
    PaintFocusMark(p, thumb.adjusted(2, 2, -2, -2));
  }
};

}  // namespace

QWidget* ScrollBar::createWidget(QWidget* parent) {
  auto* bar = new BarWidget(vertical_ ? Qt::Vertical : Qt::Horizontal, parent);
  auto fromQt = [this](int q) { return s_.max >= s_.min ? s_.min + q : s_.min - q; };
  QObject::connect(bar, &QScrollBar::valueChanged, bridge(), [this, bar, fromQt](int q) {
    if (widget_ != bar || applying_) return;
    if (bar->isSliderDown()) userDrag(fromQt(q));
    else setInternal(fromQt(q), true);
  });
  QObject::connect(bar, &QScrollBar::sliderReleased, bridge(), [this, bar] {
    if (widget_ == bar) userEndDrag();
  });
  return bar;
}

void ScrollBar::applyState() {
  auto* bar = static_cast<QScrollBar*>(widget_);
  if (!bar) return;
  applying_ = true;
  bar->setRange(0, std::abs(s_.max - s_.min));
  bar->setSingleStep(s_.small);
  bar->setPageStep(s_.large);
  bar->setValue(s_.max >= s_.min ? s_.value - s_.min : s_.min - s_.value);
  applying_ = false;
}

int ScrollBar::min() const { touch(); return s_.min; }
int ScrollBar::max() const { touch(); return s_.max; }
int ScrollBar::value() const { touch(); return s_.value; }
int ScrollBar::smallChange() const { touch(); return s_.small; }
int ScrollBar::largeChange() const { touch(); return s_.large; }

void ScrollBar::setMin(int v) {
  touch();
  s_.min = Check16(v);
  setInternal(clamp(s_.value), true);
  applyState();
}

void ScrollBar::setMax(int v) {
  touch();
  s_.max = Check16(v);
  setInternal(clamp(s_.value), true);
  applyState();
}

void ScrollBar::setValue(int v) {
  touch();
  Check16(v);
  if (clamp(v) != v) throw VbError(kErrInvalidProperty);
  setInternal(v, true);
}

void ScrollBar::setSmallChange(int v) {
  touch();
  if (Check16(v) < 0) throw VbError(kErrInvalidProperty);
  s_.small = v;
  applyState();
}

void ScrollBar::setLargeChange(int v) {
  touch();
  if (Check16(v) < 0) throw VbError(kErrInvalidProperty);
  s_.large = v;
  applyState();
}

void ScrollBar::setInternal(int v, bool raiseChange) {
  if (v == s_.value) {
    applyState();
    return;
  }
  s_.value = v;
  applyState();
  if (raiseChange && onChange && !eventsHeld()) onChange();
}

void ScrollBar::userDrag(int v) {
  touch();
  if (!enabled_) return;
  if (!dragging_) {
    dragging_ = true;
    dragStart_ = s_.value;
  }
  v = clamp(v);
  if (v != s_.value) {
    s_.value = v;
    applyState();
  }
  if (onScroll && !eventsHeld()) onScroll();
}

void ScrollBar::userEndDrag() {
  touch();
  if (!dragging_) return;
  dragging_ = false;
  if (s_.value != dragStart_ && onChange && !eventsHeld()) onChange();
}

void ScrollBar::step(int amount, int direction) {
  touch();
  if (!enabled_) return;
  const int sign = (s_.max >= s_.min ? 1 : -1) * (direction >= 0 ? 1 : -1);
  setInternal(clamp(s_.value + sign * amount), true);
}

void ScrollBar::userSmallStep(int direction) { step(s_.small, direction); }
void ScrollBar::userLargeStep(int direction) { step(s_.large, direction); }

}  // namespace tw::forms

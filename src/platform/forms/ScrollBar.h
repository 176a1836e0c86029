#pragma once
// Horizontal and vertical scroll bars. Their rules:
// - Min, Max, Value, SmallChange and LargeChange are 16-bit (a value outside −32768 … 32767
//   is an overflow, error 6). An unset bar runs 0 … 32767 in steps of 1.
// - Max may lie below Min: the bar then runs reversed (Min at the left/top end, Max at the
//   right/bottom end).
// - Setting Value outside the range is error 380 and leaves the value.
// - Setting Min or Max brings the value inside the new range (that is a change).
// - Change fires whenever the value changes, by the user or by code, and only then; Scroll
//   fires while the thumb is dragged (Change follows when the drag ends).
#include "platform/forms/Control.h"

namespace tw::forms {

class ScrollBar : public Control {
 public:
  int min() const;
  int max() const;
  int value() const;
  int smallChange() const;
  int largeChange() const;
  void setMin(int v);
  void setMax(int v);
  void setValue(int v);
  void setSmallChange(int v);
  void setLargeChange(int v);

  std::function<void()> onChange;
  std::function<void()> onScroll;

  // --- acting as the user ---
  // The thumb dragged to v (clamped to the range): Scroll, without Change.
  void userDrag(int v);
  // The thumb released: Change when the value differs from where the drag began.
  void userEndDrag();
  // Arrow (small) or track (large) steps, direction +1 towards Max, −1 towards Min: Change.
  void userSmallStep(int direction);
  void userLargeStep(int direction);

 protected:
  ScrollBar(Form* form, QString name, bool vertical);
  QWidget* createWidget(QWidget* parent) override;
  void applyState() override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  bool clickOnRelease() const override { return false; }

 private:
  struct State {
    int min = 0, max = 32767, value = 0, small = 1, large = 1;
  };
  int clamp(int v) const;
  void step(int amount, int direction);
  void setInternal(int v, bool raiseChange);
  bool vertical_;
  State s_;
  bool dragging_ = false;
  int dragStart_ = 0;
  bool applying_ = false;
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form* form, QString name) : ScrollBar(form, std::move(name), false) {}
};

class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Form* form, QString name) : ScrollBar(form, std::move(name), true) {}
};

}  // namespace tw::forms

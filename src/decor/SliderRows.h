#pragma once
// The sliders of the decoration dialogs as rows of one table per dialog: each row names the
// slider and its value label (members of the dialog), the caption beside it, its range and page
// step, the value it takes when the dialog loads, how its label writes the value, and where
// the row lies. A slider's Change only writes its value label from its row.
#include <QString>
#include <cstdint>
#include <span>

#include "decor/DecorProtocol.h"
#include "platform/core/Numbers.h"
#include "platform/forms/Container.h"
#include "platform/forms/Label.h"
#include "platform/forms/ScrollBar.h"

namespace tw::decor {

// How a value label writes its slider's value v.
enum class ValueFormat {
  Percent,         // v × 10 in "000", then " %": opacity steps (050 %)
  Digits3,         // v in "000" (-005 for −5)
  Digits2,         // v in "00"
  Digits2Percent,  // v in "00", then " %"
  Plain,           // v in plain digits
  Tenths1,         // v / 10 in "0.0": the value acts divided by 10
  Tenths2,         // v / 10 in "0.00"
  Hundredths2,     // v / 100 in "0.00": a percentage shown as a factor
};

QString FormatValue(int value, ValueFormat format);
// The value in the unit in which it acts (v / 10 where the label shows tenths, v / 100 where it
// shows a factor), single precision.
float ActingValue(int value, ValueFormat format);

inline constexpr int16_t kKeepDesignValue = INT16_MIN;  // the row has no value set at load

// Where a row lies in its container, in pixels: the caption at (x, y), the slider after it and
// the value label after the slider.
struct RowPlace {
  int x, y;
  int captionWidth, barWidth;
};

template <class Dialog>
struct SliderRow {
  forms::HScrollBar Dialog::*bar;
  forms::Label Dialog::*label;
  int page;  // the frame it lies in (dialogs without pages: 0)
  const char* caption;
  int16_t min, max, largeChange;
  int16_t start;  // set at load, or kKeepDesignValue
  ValueFormat format;
  RowPlace place;
  void (Dialog::*then)() = nullptr;  // what the Change does after writing the label, if more
};

// The row of a given slider (null when the slider has no row).
template <class Dialog>
const SliderRow<Dialog>* RowOf(std::span<const SliderRow<Dialog>> rows,
                               const forms::HScrollBar& bar, const Dialog& dialog) {
  for (const SliderRow<Dialog>& r : rows)
    if (&(dialog.*r.bar) == &bar) return &r;
  return nullptr;
}

// Places one row in its container: caption, slider (range, steps, its design value = the
// minimum) and value label (bordered, centred, dark red bold), and wires the slider's Change
// to write the label (and then run the row's follow-up).
template <class Dialog>
void DesignSliderRow(Dialog& dialog, const SliderRow<Dialog>& row, forms::Container& in,
                     forms::Label& caption) {
  const RowPlace& p = row.place;
  caption.setContainer(in);
  caption.setCaption(QString::fromUtf8(row.caption));
  caption.setBackStyle(0);
  caption.setForeColor(kCaptionColour);
  caption.Move(p.x, p.y + 1, p.captionWidth, 16);
  caption.setVisible(true);

  forms::HScrollBar& bar = dialog.*row.bar;
  bar.setContainer(in);
  bar.Move(p.x + p.captionWidth + 2, p.y, p.barWidth, 17);
  bar.setMin(row.min);
  bar.setMax(row.max);
  bar.setSmallChange(1);
  bar.setLargeChange(row.largeChange);
  bar.setValue(row.min);

  forms::Label& label = dialog.*row.label;
  label.setContainer(in);
  label.Move(p.x + p.captionWidth + p.barWidth + 6, p.y, 46, 17);
  label.setBorderStyle(1);
  label.setAlignment(2);
  label.setForeColor(kValueColour);
  label.setFontBold(true);
  label.setFontSize(8.25f);
  label.setCaption(FormatValue(row.min, row.format));

  const ValueFormat format = row.format;
  forms::Label* labelPtr = &label;
  void (Dialog::*then)() = row.then;
  bar.onChange = [&dialog, &bar, labelPtr, format, then] {
    labelPtr->setCaption(FormatValue(bar.value(), format));
    if (then) (dialog.*then)();
  };
}

// Load: every row with a start value takes it (its Change writes the label).
template <class Dialog>
void SetStartValues(Dialog& dialog, std::span<const SliderRow<Dialog>> rows) {
  for (const SliderRow<Dialog>& r : rows)
    if (r.start != kKeepDesignValue) (dialog.*r.bar).setValue(r.start);
}

// Every value label shows its slider's value.
template <class Dialog>
void WriteValueLabels(Dialog& dialog, std::span<const SliderRow<Dialog>> rows) {
  for (const SliderRow<Dialog>& r : rows)
    (dialog.*r.label).setCaption(FormatValue((dialog.*r.bar).value(), r.format));
}

}  // namespace tw::decor

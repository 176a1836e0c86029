// The 39 sliders of the multi-page dialog, one row each, in the order of their numbers: page,
// caption, range, page step, value at load, value label format and place in the page.
#include "decor/CDC5.h"

namespace tw::decor {
namespace {

using F = ValueFormat;
using Row = SliderRow<CDC5>;
// Stands in for a number in the value-at-load column of the rows below; the bars that get it are
// sliders 3, 4, 20, 21, 27 to 30 and 39.
constexpr int16_t kKeep = kKeepDesignValue;

// Places in a page: rows 21 pixels apart from the top of the page's frame.
constexpr RowPlace At(int x, int row, int captionWidth = 58, int barWidth = 150) {
  // The first row of a frame sits 24 pixels down and each later row 21 pixels below it, so At(12,
  // 3) gives y = 24 + 63 = 87, with a 58-pixel caption and a 150-pixel bar.
  return {x, 24 + 21 * row, captionWidth, barWidth};
}
// Page 1 uses its own grid: x 150, rows 24 pixels apart from y 26, so Round(4) lands at y = 26 +
// 96 = 122, with a 46-pixel caption and a 110-pixel bar.
constexpr RowPlace Round(int row) { return {150, 26 + 24 * row, 46, 110}; }  // page 1
// The lines page keeps At's spacing but starts at x 100, so Lines(7) gives (100, 171).
constexpr RowPlace Lines(int row) { return At(100, row); }                   // page 2
// Every page from 3 on starts its rows at x 12. Rows on the same page share a grid place only when
// they are on different pages, e.g. sliders 23 and 26 both take Left(0) on pages 5 and 6.
constexpr RowPlace Left(int row) { return At(12, row); }                     // the other pages

// clang-format off
constexpr Row kRows[] = {
  {&CDC5::HScroll1,  &CDC5::Label6,  0,  "透明度",   1,    10,  1,  5,     F::Percent,        {12, 148, 58, 150}},
  {&CDC5::HScroll2,  &CDC5::Label11, 1,  "透明度",   1,    10,  1,  5,     F::Percent,        Round(0)},
  {&CDC5::HScroll3,  &CDC5::Label19, 1,  "左右X",    0,    500, 10, kKeep, F::Digits3,        Round(1)},
  {&CDC5::HScroll4,  &CDC5::Label20, 1,  "上下Y",    0,    500, 10, kKeep, F::Digits3,        Round(2)},
  {&CDC5::HScroll5,  &CDC5::Label21, 1,  "大小",     10,   500, 10, 250,   F::Digits3,        Round(3)},
  {&CDC5::HScroll6,  &CDC5::Label22, 1,  "椭圆",     1,    50,  1,  10,    F::Tenths2,        Round(4)},
  {&CDC5::HScroll7,  &CDC5::Label26, 2,  "透明度:",  1,    10,  1,  5,     F::Percent,        Lines(0)},
  {&CDC5::HScroll8,  &CDC5::Label28, 2,  "左上位X:", 0,    500, 10, 0,     F::Digits3,        Lines(1)},
  {&CDC5::HScroll9,  &CDC5::Label29, 2,  "左上位Y:", 0,    500, 10, 0,     F::Digits3,        Lines(2)},
  {&CDC5::HScroll10, &CDC5::Label30, 2,  "右下位X:", 10,   800, 10, 250,   F::Digits3,        Lines(3)},
  {&CDC5::HScroll11, &CDC5::Label31, 2,  "右下位Y:", 10,   800, 10, 250,   F::Digits3,        Lines(4)},
  {&CDC5::HScroll12, &CDC5::Label32, 2,  "高度:",    1,    100, 10, 10,    F::Digits3,        Lines(5)},
  {&CDC5::HScroll13, &CDC5::Label33, 2,  "线宽:",    1,    25,  1,  1,     F::Plain,          Lines(6)},
  {&CDC5::HScroll14, &CDC5::Label34, 2,  "间隔:",    1,    250, 10, 25,    F::Digits3,        Lines(7)},
  {&CDC5::HScroll15, &CDC5::Label35, 3,  "间隔:",    1,    250, 10, 50,    F::Digits3,        Left(7)},
  {&CDC5::HScroll16, &CDC5::Label36, 3,  "线宽:",    1,    25,  1,  1,     F::Plain,          Left(6)},
  {&CDC5::HScroll17, &CDC5::Label37, 3,  "数量:",    1,    100, 10, 10,    F::Digits3,        Left(5)},
  {&CDC5::HScroll18, &CDC5::Label38, 3,  "大小:",    1,    250, 10, 25,    F::Digits3,        Left(3)},
  {&CDC5::HScroll19, &CDC5::Label39, 3,  "椭圆:",    1,    50,  10, 10,    F::Tenths2,        Left(4)},
  {&CDC5::HScroll20, &CDC5::Label41, 3,  "左上位X:", 0,    800, 10, kKeep, F::Digits3,        Left(1)},
  {&CDC5::HScroll21, &CDC5::Label40, 3,  "左上位Y:", 0,    800, 10, kKeep, F::Digits3,        Left(2)},
  {&CDC5::HScroll22, &CDC5::Label42, 3,  "透明度:",  1,    10,  1,  5,     F::Percent,        Left(0)},
  {&CDC5::HScroll23, &CDC5::Label49, 5,  "幅度:",    1,    250, 10, 50,    F::Digits3,        Left(0)},
  {&CDC5::HScroll24, &CDC5::Label50, 5,  "幅宽:",    1,    99,  10, 20,    F::Tenths1,        Left(1)},
  {&CDC5::HScroll25, &CDC5::Label51, 6,  "幅宽:",    1,    99,  10, 20,    F::Tenths1,        Left(1)},
  {&CDC5::HScroll26, &CDC5::Label52, 6,  "幅度:",    1,    250, 10, 50,    F::Digits3,        Left(0)},
  {&CDC5::HScroll27, &CDC5::Label54, 7,  "高度:",    1,    75,  10, kKeep, F::Digits2,        Left(1)},
  {&CDC5::HScroll28, &CDC5::Label55, 7,  "大小:",    1,    49,  10, kKeep, F::Digits2Percent, Left(2)},
  {&CDC5::HScroll29, &CDC5::Label56, 7,  "左上位X:", -100, 100, 10, kKeep, F::Digits3,        Left(3)},
  {&CDC5::HScroll30, &CDC5::Label57, 7,  "左上位Y:", -100, 100, 10, kKeep, F::Digits3,        Left(4)},
  {&CDC5::HScroll31, &CDC5::Label60, 8,  "左右X:",   1,    10,  10, 3,     F::Digits2,        Left(0)},
  {&CDC5::HScroll32, &CDC5::Label61, 8,  "上下Y:",   1,    10,  10, 3,     F::Digits2,        Left(1)},
  {&CDC5::HScroll33, &CDC5::Label59, 9,  "大小:",    2,    250, 10, 25,    F::Digits3,        Left(0)},
  {&CDC5::HScroll34, &CDC5::Label58, 10, "间隔:",    1,    50,  10, 10,    F::Digits2,        Left(0)},
  {&CDC5::HScroll35, &CDC5::Label62, 11, "间隔:",    1,    250, 10, 25,    F::Digits3,        Left(0)},
  {&CDC5::HScroll36, &CDC5::Label63, 11, "幅度:",    1,    250, 10, 50,    F::Digits3,        Left(1)},
  {&CDC5::HScroll37, &CDC5::Label64, 11, "幅宽:",    1,    99,  10, 20,    F::Tenths1,        Left(2)},
  {&CDC5::HScroll38, &CDC5::Label67, 11, "透明度:",  1,    10,  1,  5,     F::Percent,        Left(3)},
  {&CDC5::HScroll39, &CDC5::Label68, 11, "线宽:",    1,    25,  1,  kKeep, F::Digits2,        Left(4)},
};
// clang-format on

static_assert(std::size(kRows) == 39);

}  // namespace

// The span covers all 39 rows, and a row's index is its slider number minus one. SliderValue and
// SliderActing rely on that order.
std::span<const SliderRow<CDC5>> CDC5::Sliders() { return kRows; }

// n is the slider's 1-based number, so SliderValue(1) reads HScroll1 through the row's member
// pointer on this form. There is no range check, and n must lie in 1..39. The result is narrowed
// to int16_t; every range in the table (-100..800) fits.
int16_t CDC5::SliderValue(int n) const { return int16_t((this->*kRows[n - 1].bar).value()); }

// Returns what ActingValue makes of the bar's raw position under the row's display format, rather
// than the raw position that SliderValue gives. The pages call it for the ellipse sliders 6 and
// 19.
float CDC5::SliderActing(int n) const {
  // Same 1-based lookup as SliderValue.
  const Row& row = kRows[n - 1];
  return ActingValue((this->*row.bar).value(), row.format);
}

}  // namespace tw::decor

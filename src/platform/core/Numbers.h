#pragma once
// Number conversions and their rules: storing a real in an integer
// rounds half to even and overflows outside the range; Int rounds down; "\" truncates.
#include <cstdint>
#include <QString>

namespace tw {

// Real to 16-bit integer, half to even; VbError(kErrOverflow) outside −32768…32767.
int16_t CInt(double v);
// Real to 32-bit integer, half to even; VbError(kErrOverflow) outside the range.
int32_t CLng(double v);
// Same rounding for a byte store: VbError(kErrOverflow) outside 0…255.
uint8_t CByte(double v);
// Half-to-even rounding without a range check.
double RoundHalfEven(double v);
float RoundHalfEven(float v);
// Int(): the largest whole number not above v.
double VbInt(double v);
// Fix(): the whole part, toward zero.
double VbFix(double v);
// a \ b on integers: truncates toward zero; VbError(kErrDivisionByZero) for b = 0.
int32_t IntDiv(int32_t a, int32_t b);
// a Mod b: sign of a; VbError(kErrDivisionByZero) for b = 0.
int32_t VbMod(int32_t a, int32_t b);
// Checked narrowing of an integer result into 16 bits (overflow error outside).
int16_t ToInt16(int64_t v);
int32_t ToInt32(int64_t v);

// Format(v, pattern) for the digit patterns the value labels use: "0", "00", "000",
// "0.0", "0.00" (and any run of '0' and '#' with an optional decimal point).
// Rounds half away from zero at the last shown digit (0.125 as "0.00" is "0.13"), unlike the
// half-to-even integer stores; a negative value gets a leading "-" before the padded digits
// ("000" of −5 is "-005").
QString VbFormat(double v, const QString& pattern);

// Str$/CStr of a whole number: Str puts a blank before non-negative numbers.
QString VbStr(int64_t v);
QString VbCStr(int64_t v);

}  // namespace tw

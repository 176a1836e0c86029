#pragma once
// Number lines of the document file, as the Print # and Input # file statements write
// and read them.
#include <QByteArray>

namespace tw::document {

// Significant digits printed for the two real types: Single (7) and Double (15).
inline constexpr int kSingleDigits = 7;
inline constexpr int kDoubleDigits = 15;

// A number as a Print statement writes it to a file, without the line end: a blank
// (not negative) or "-" (negative), the digits, one blank. Whole numbers carry no
// decimal point; a fraction below 1 has no leading zero (" .5 "); the value is rounded
// to `digits` significant digits and shown in E notation ("1E+15", "1.5E-07") when its
// leading digit stands at 10^digits or above, or below 10^-4.
QByteArray PrintNumberField(double value, int digits);

// The number on one number line. Blanks around it are ignored and a line with no
// number at all (empty, blanks only) reads as 0. Anything else that is not one
// decimal number raises VbError 13 (type mismatch); a number too large for a real
// raises VbError 6 (overflow).
double ReadNumberLine(const QByteArray& line);

}  // namespace tw::document

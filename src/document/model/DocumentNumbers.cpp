#include "document/model/DocumentNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Error.h"

namespace tw::document {

QByteArray PrintNumberField(double value, int digits) {
  if (value == 0.0 || std::isnan(value)) return QByteArrayLiteral(" 0 ");
  QByteArray out(value < 0 ? "-" : " ");
  // Round to `digits` significant digits: "d.ddddde±x".
  // to_chars ignores the process locale (the application sets the user's one).
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 digits - 1);
  const std::string s(buf, res.ptr);
  const std::size_t ePos = s.find('e');
  std::string mantissa;
  for (std::size_t k = 0; k < ePos; ++k)
    if (s[k] != '.') mantissa.push_back(s[k]);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int exponent = std::atoi(s.c_str() + ePos + 1);

  if (exponent >= digits || exponent < -4) {
    out += mantissa.substr(0, 1).c_str();
    if (mantissa.size() > 1) out += "." + QByteArray(mantissa.c_str() + 1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += e;
  } else if (exponent >= 0) {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= whole) {
      out += mantissa.c_str();
      out += QByteArray(static_cast<qsizetype>(whole - mantissa.size()), '0');
    } else {
      out += mantissa.substr(0, whole).c_str();
      out += "." + QByteArray(mantissa.c_str() + whole);
    }
  } else {
    out += "." + QByteArray(-exponent - 1, '0') + QByteArray(mantissa.c_str());
  }
  out += ' ';
  return out;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the leading digit of a well-formed number text whose value lies
// outside a real's range. An exponent of any length saturates at a bound far beyond that
// range instead of overflowing, so only its sign and size matter.
long DecimalMagnitude(const std::string& text) {
  constexpr long kBound = 1000000000L;
  const std::size_t ePos = text.find('e');
  const std::string mantissa = text.substr(0, ePos);
  long exponent = 0;
  if (ePos != std::string::npos) {
    std::size_t k = ePos + 1;
    const bool negative = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    for (; k < text.size(); ++k) exponent = std::min(kBound, exponent * 10 + (text[k] - '0'));
    if (negative) exponent = -exponent;
  }
  const std::size_t point = mantissa.find('.');
  const std::string whole = mantissa.substr(0, point);
  const std::size_t firstWhole = whole.find_first_not_of("+-0");
  if (firstWhole != std::string::npos) return static_cast<long>(whole.size() - firstWhole) - 1 + exponent;
  const std::string frac = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
  const std::size_t firstFrac = frac.find_first_not_of('0');
  if (firstFrac == std::string::npos) return -1;  // zero
  return -static_cast<long>(firstFrac) - 1 + exponent;
}

}  // namespace

double ReadNumberLine(const QByteArray& line) {
  qsizetype b = 0, e = line.size();
  while (b < e && IsBlank(line[b])) ++b;
  while (e > b && IsBlank(line[e - 1])) --e;
  if (b == e) return 0.0;

  // [+-] digits [. digits] [E [+-] digits], at least one digit in the mantissa.
  std::string text;
  qsizetype k = b;
  if (line[k] == '+' || line[k] == '-') text.push_back(line[k++]);
  int mantissaDigits = 0;
  while (k < e && IsDigit(line[k])) text.push_back(line[k++]), ++mantissaDigits;
  if (k < e && line[k] == '.') {
    text.push_back(line[k++]);
    while (k < e && IsDigit(line[k])) text.push_back(line[k++]), ++mantissaDigits;
  }
  if (mantissaDigits == 0) throw VbError(kErrTypeMismatch);
  if (k < e && (line[k] == 'E' || line[k] == 'e' || line[k] == 'D' || line[k] == 'd')) {
    text.push_back('e');
    ++k;
    if (k < e && (line[k] == '+' || line[k] == '-')) text.push_back(line[k++]);
    int expDigits = 0;
    while (k < e && IsDigit(line[k])) text.push_back(line[k++]), ++expDigits;
    if (expDigits == 0) throw VbError(kErrTypeMismatch);
  }
  if (k != e) throw VbError(kErrTypeMismatch);

  // from_chars ignores the process locale and reports a number beyond a real's range.
  const char* first = text.c_str();
  if (*first == '+') ++first;
  double v = 0.0;
  const auto res = std::from_chars(first, text.c_str() + text.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large does not fit.
    return DecimalMagnitude(text) < 0 ? 0.0 : throw VbError(kErrOverflow);
  }
  if (res.ec != std::errc() || std::isinf(v)) throw VbError(kErrOverflow);
  return v;
}

}  // namespace tw::document

#include "decor/SliderRows.h"

namespace tw::decor {

QString FormatValue(int value, ValueFormat format) {
  switch (format) {
    case ValueFormat::Percent:
      return VbFormat(value * 10, QStringLiteral("000")) + QStringLiteral(" %");
    case ValueFormat::Digits3: return VbFormat(value, QStringLiteral("000"));
    case ValueFormat::Digits2: return VbFormat(value, QStringLiteral("00"));
    case ValueFormat::Digits2Percent:
      return VbFormat(value, QStringLiteral("00")) + QStringLiteral(" %");
    case ValueFormat::Plain: return VbFormat(value, QStringLiteral("0"));
    case ValueFormat::Tenths1: return VbFormat(value / 10.0, QStringLiteral("0.0"));
    case ValueFormat::Tenths2: return VbFormat(value / 10.0, QStringLiteral("0.00"));
    case ValueFormat::Hundredths2: return VbFormat(value / 100.0, QStringLiteral("0.00"));
  }
  return QString::number(value);
}

float ActingValue(int value, ValueFormat format) {
  switch (format) {
    case ValueFormat::Tenths1:
    case ValueFormat::Tenths2: return float(value / 10.0);
    case ValueFormat::Hundredths2: return float(value / 100.0);
    default: return float(value);
  }
}

}  // namespace tw::decor

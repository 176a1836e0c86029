#pragma once
// Little-endian fields of a file held in memory, as bitmaps store them.
#include <QByteArray>
#include <QtEndian>

namespace tw::codecs::detail {

// Callers check the header's size before reading fields; the checks here also let the
// compiler see that no read reaches the one-byte array that Qt hands out for the data of an
// empty QByteArray (a field past the end reads as 0).
inline quint32 Le32(const QByteArray& b, qsizetype at) {
  return !b.isNull() && at >= 0 && at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}
inline quint16 Le16(const QByteArray& b, qsizetype at) {
  return !b.isNull() && at >= 0 && at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

}  // namespace tw::codecs::detail

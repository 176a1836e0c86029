#include "platform/codecs/BmpMaskHeader.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/codecs/LittleEndian.h"

namespace tw::codecs::detail {
namespace {

constexpr qsizetype kFileHeader = 14;  // "BM", file size, two reserved words, pixel offset
constexpr qsizetype kCoreInfo = 40;    // the info header up to its masks
constexpr qsizetype kV4Info = 108;     // four masks, colour space type, end points, gammas
constexpr quint32 kSrgb = 0x73524742;  // colour space type "sRGB"

void Put32(QByteArray* b, qsizetype at, quint32 v) { qToLittleEndian<quint32>(v, b->data() + at); }

quint32 Clamp32(qint64 v) { return quint32(std::clamp<qint64>(v, 0, 0xFFFFFFFFLL)); }

// A read-only device over `head` followed by `whole` from `from` on, without copying either.
class JoinedDevice final : public QIODevice {
 public:
  JoinedDevice(QByteArray head, QByteArray whole, qsizetype from)
      : head_(std::move(head)), whole_(std::move(whole)), from_(from) {}
  bool isSequential() const override { return false; }
  qint64 size() const override { return head_.size() + (whole_.size() - from_); }

 protected:
  // Opened unbuffered, so pos() is where the read starts.
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 at = pos(), done = 0;
    while (done < maxSize && at < size()) {
      const bool inHead = at < head_.size();
      const char* src = inHead ? head_.constData() + at : whole_.constData() + from_ + (at - head_.size());
      const qint64 left = inHead ? head_.size() - at : size() - at;
      const qint64 n = std::min(left, maxSize - done);
      std::memcpy(data + done, src, size_t(n));
      done += n;
      at += n;
    }
    return done;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray head_, whole_;
  const qsizetype from_;
};

}  // namespace

bool HasBmpMaskHeader(const QByteArray& bytes) {
  if (!bytes.startsWith("BM")) return false;
  const quint32 infoSize = Le32(bytes, kFileHeader);
  return (infoSize == 52 || infoSize == 56) && bytes.size() >= kFileHeader + qsizetype(infoSize);
}

std::unique_ptr<QIODevice> BmpWithV4Header(const QByteArray& bytes) {
  const qsizetype infoSize = qsizetype(Le32(bytes, kFileHeader));
  const qsizetype rest = kFileHeader + infoSize;  // where the colour table or the pixels start
  const qint64 shift = kV4Info - infoSize;

  QByteArray head(kFileHeader + kV4Info, '\0');
  std::memcpy(head.data(), bytes.constData(), size_t(kFileHeader + kCoreInfo));
  // The masks lie where they lay: red, green and blue, then alpha in the 56-byte header.
  std::memcpy(head.data() + kFileHeader + kCoreInfo, bytes.constData() + kFileHeader + kCoreInfo,
              size_t(infoSize - kCoreInfo));
  Put32(&head, 2, Clamp32(head.size() + (bytes.size() - rest)));
  Put32(&head, 10, Clamp32(qint64(Le32(bytes, 10)) + shift));
  Put32(&head, kFileHeader, quint32(kV4Info));
  Put32(&head, kFileHeader + 56, kSrgb);

  auto device = std::make_unique<JoinedDevice>(std::move(head), bytes, rest);
  device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  return device;
}

}  // namespace tw::codecs::detail

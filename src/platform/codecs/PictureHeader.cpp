#include "platform/codecs/PictureHeader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace tw::codecs::detail {
namespace {

// Bounds-checked reads from the raw bytes; every position is checked with has() first.
class Bytes {
 public:
  explicit Bytes(const QByteArray& b)
      : p_(reinterpret_cast<const uchar*>(b.constData())), n_(b.size()) {}
  qint64 size() const { return n_; }
  bool has(qint64 pos, qint64 len) const {
    return pos >= 0 && len >= 0 && pos <= n_ && len <= n_ - pos;
  }
  quint32 u8(qint64 pos) const { return p_[pos]; }
  quint32 le16(qint64 pos) const { return p_[pos] | (p_[pos + 1] << 8); }
  quint32 be16(qint64 pos) const { return (p_[pos] << 8) | p_[pos + 1]; }
  quint32 le32(qint64 pos) const { return le16(pos) | (quint32(le16(pos + 2)) << 16); }
  quint32 be32(qint64 pos) const { return (quint32(be16(pos)) << 16) | be16(pos + 2); }
  quint32 u16(qint64 pos, bool little) const { return little ? le16(pos) : be16(pos); }
  quint32 u32(qint64 pos, bool little) const { return little ? le32(pos) : be32(pos); }
  bool startsWith(const char* sig, qint64 len) const {
    return has(0, len) && std::memcmp(p_, sig, size_t(len)) == 0;
  }
  // Position of the next 0xFF at or after pos, or -1.
  qint64 findFF(qint64 pos) const {
    if (pos >= n_) return -1;
    const void* hit = std::memchr(p_ + pos, 0xFF, size_t(n_ - pos));
    return hit ? static_cast<const uchar*>(hit) - p_ : -1;
  }

 private:
  const uchar* p_;
  qint64 n_;
};

struct Outcome {
  CodecError error = CodecError::None;
  QString message;
  qint64 width = 0;
  qint64 height = 0;
};

Outcome Fail(CodecError error, const QString& message) { return {error, message, 0, 0}; }
Outcome Cut(const char* format) {
  return Fail(CodecError::Truncated, QStringLiteral("%1 data ends early").arg(QLatin1String(format)));
}

// ---- BMP ----

struct BmpHeader {
  qint64 offBits = 0, width = 0, height = 0;
  quint32 bitCount = 0, compression = 0;
};

Outcome ParseBmp(const Bytes& b, BmpHeader* h) {
  if (!b.has(0, 18)) return Cut("BMP");
  const quint32 infoSize = b.le32(14);
  h->offBits = b.le32(10);
  if (infoSize == 12) {  // OS/2 core header: 16-bit sizes
    if (!b.has(14, 12)) return Cut("BMP");
    h->width = b.le16(18);
    h->height = b.le16(20);
    h->bitCount = b.le16(24);
    h->compression = 0;
  } else if (infoSize >= 40 && infoSize <= 4096) {
    if (!b.has(14, 40)) return Cut("BMP");
    h->width = qint32(b.le32(18));
    h->height = qint32(b.le32(22));
    h->bitCount = b.le16(28);
    h->compression = b.le32(30);
    if (h->width < 0) return Fail(CodecError::Corrupt, QStringLiteral("BMP width is negative"));
    if (h->height < 0) h->height = -h->height;  // top-down rows
  } else {
    return Fail(CodecError::Corrupt, QStringLiteral("unknown BMP header size %1").arg(infoSize));
  }
  return {CodecError::None, {}, h->width, h->height};
}

// An RLE stream must reach its end-of-bitmap escape within the file.
CodecError WalkBmpRle(const Bytes& b, qint64 pos, bool rle8) {
  for (;;) {
    if (!b.has(pos, 2)) return CodecError::Truncated;
    const quint32 count = b.u8(pos), code = b.u8(pos + 1);
    pos += 2;
    if (count > 0 || code == 0) continue;  // encoded run, end of line
    if (code == 1) return CodecError::None;  // end of bitmap
    if (code == 2) {                         // delta
      pos += 2;
      continue;
    }
    qint64 bytes = rle8 ? code : (code + 1) / 2;  // absolute run, padded to a word
    pos += (bytes + 1) & ~qint64(1);
  }
}

Outcome CompleteBmp(const Bytes& b) {
  BmpHeader h;
  Outcome o = ParseBmp(b, &h);
  if (o.error != CodecError::None) return o;
  switch (h.compression) {
    case 0:    // uncompressed
    case 3:    // bit fields
    case 6: {  // alpha bit fields
      const quint32 depth = h.bitCount;
      if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return Fail(CodecError::Corrupt, QStringLiteral("BMP depth %1 is not supported").arg(depth));
      const qint64 rowBytes = (h.width * depth + 31) / 32 * 4;
      if (!b.has(h.offBits, rowBytes * h.height)) return Cut("BMP");
      return {};
    }
    case 1:
    case 2:
      if (WalkBmpRle(b, h.offBits, h.compression == 1) != CodecError::None) return Cut("BMP");
      return {};
    default:  // left to the decoder, which refuses what it cannot read
      return {};
  }
}

// ---- JPEG ----

bool IsStartOfFrame(quint32 m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

bool IsProgressiveFrame(quint32 m) { return m == 0xC2 || m == 0xCA; }

// The bytes the decoder holds for the whole frame's coefficients: 64 two-byte coefficients
// for each 8 x 8 block of every component, at that component's sampling. `at` is the frame
// header's length field.
qint64 JpegCoefficientBytes(const Bytes& b, qint64 at, qint64 length, qint64 width, qint64 height) {
  const qint64 components = length >= 8 ? b.u8(at + 7) : 0;
  if (length < 8 + 3 * components) return 0;
  quint32 hMax = 1, vMax = 1;
  for (qint64 i = 0; i < components; ++i) {
    hMax = std::max(hMax, b.u8(at + 9 + 3 * i) >> 4);
    vMax = std::max(vMax, b.u8(at + 9 + 3 * i) & 15);
  }
  qint64 total = 0;
  for (qint64 i = 0; i < components; ++i) {
    const qint64 h = std::max<quint32>(1, b.u8(at + 9 + 3 * i) >> 4), v = std::max<quint32>(1, b.u8(at + 9 + 3 * i) & 15);
    const qint64 columns = ((width * h + hMax - 1) / hMax + 7) / 8, rows = ((height * v + vMax - 1) / vMax + 7) / 8;
    total += columns * rows * 128;
  }
  return total;
}

// How far a walk over the marker segments goes: to the frame header (the size), to the
// first scan (what the decoder will buffer), or through the entropy-coded scans to the
// end-of-image marker.
enum class Walk { ToFrame, ToFirstScan, ToEnd };

// `buffered`, when given, learns at the first scan how many bytes of coefficients the
// decoder will keep for the whole frame (0 when the frame is decoded as it streams).
Outcome WalkJpeg(const Bytes& b, Walk walk, qint64* buffered = nullptr) {
  qint64 pos = 2;  // after SOI
  bool haveFrame = false, progressive = false;
  int scans = 0;
  qint64 coefficientBytes = 0, components = 0;
  Outcome frame;
  for (;;) {
    if (!b.has(pos, 2)) return Cut("JPEG");
    if (b.u8(pos) != 0xFF) return Fail(CodecError::Corrupt, QStringLiteral("JPEG marker expected"));
    while (b.has(pos + 1, 1) && b.u8(pos + 1) == 0xFF) ++pos;  // fill bytes
    if (!b.has(pos, 2)) return Cut("JPEG");
    const quint32 marker = b.u8(pos + 1);
    pos += 2;
    if (marker == 0xD9) {  // end of image
      if (!haveFrame) return Fail(CodecError::Corrupt, QStringLiteral("JPEG has no frame header"));
      return frame;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD8 || marker == 0x00)
      return Fail(CodecError::Corrupt, QStringLiteral("JPEG marker out of place"));
    if (!b.has(pos, 2)) return Cut("JPEG");
    const qint64 length = b.be16(pos);
    if (length < 2) return Fail(CodecError::Corrupt, QStringLiteral("JPEG segment length"));
    if (!b.has(pos, length)) return Cut("JPEG");
    if (IsStartOfFrame(marker) && !haveFrame) {
      if (length < 8) return Fail(CodecError::Corrupt, QStringLiteral("JPEG frame header"));
      frame.height = b.be16(pos + 3);
      frame.width = b.be16(pos + 5);
      components = b.u8(pos + 7);
      progressive = IsProgressiveFrame(marker);
      coefficientBytes = JpegCoefficientBytes(b, pos, length, frame.width, frame.height);
      haveFrame = true;
      if (walk == Walk::ToFrame) return frame;
    }
    if (marker == 0xDA) {  // start of scan: skip the entropy-coded data up to the next marker
      if (!haveFrame) return Fail(CodecError::Corrupt, QStringLiteral("JPEG scan before frame"));
      // Every scan costs a pass over the whole picture, however little data it holds.
      if (++scans > kMaxJpegScans)
        return Fail(CodecError::TooLarge, QStringLiteral("JPEG has more than %1 scans").arg(kMaxJpegScans));
      // A progressive frame, or one whose first scan leaves out a component, is decoded from
      // coefficients kept for the whole of it.
      if (scans == 1) {
        const qint64 inScan = length >= 3 ? b.u8(pos + 2) : 0;
        const qint64 kept = progressive || inScan < components ? coefficientBytes : 0;
        if (buffered) *buffered = kept;
        if (walk == Walk::ToFirstScan) return frame;
        if (!JpegBufferFits(kept, frame.width * frame.height * 4))
          return Fail(CodecError::TooLarge, QStringLiteral("JPEG needs too much memory to decode"));
      }
      pos += length;
      for (;;) {
        const qint64 ff = b.findFF(pos);
        if (ff < 0 || !b.has(ff, 2)) return Cut("JPEG");
        const quint32 next = b.u8(ff + 1);
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {  // stuffed byte, restart
          pos = ff + 2;
          continue;
        }
        pos = ff;
        break;
      }
      continue;
    }
    pos += length;
  }
}

// ---- PNG ----

Outcome HeaderPng(const Bytes& b) {
  if (!b.has(0, 24)) return Cut("PNG");
  if (!b.startsWith("\x89PNG\r\n\x1a\n", 8) || b.be32(8) != 13 || b.be32(12) != 0x49484452u)
    return Fail(CodecError::Corrupt, QStringLiteral("PNG header chunk missing"));
  return {CodecError::None, {}, b.be32(16), b.be32(20)};
}

Outcome CompletePng(const Bytes& b) {
  qint64 pos = 8;
  for (;;) {
    if (!b.has(pos, 8)) return Cut("PNG");
    const qint64 length = b.be32(pos);
    if (length > 0x7FFFFFFF) return Fail(CodecError::Corrupt, QStringLiteral("PNG chunk length"));
    if (!b.has(pos, 12 + length)) return Cut("PNG");
    if (b.be32(pos + 4) == 0x49454E44u) return {};  // IEND
    pos += 12 + length;
  }
}

// ---- GIF ----

Outcome HeaderGif(const Bytes& b) {
  if (!b.has(0, 10)) return Cut("GIF");
  return {CodecError::None, {}, b.le16(6), b.le16(8)};
}

// ---- TIFF ----

struct TiffEntry {
  qint64 at = -1;  // position of the 12-byte entry, -1 when absent
};

class Tiff {
 public:
  explicit Tiff(const Bytes& b) : b_(b), little_(b.u8(0) == 'I') {}

  // Finds the first directory; Truncated or Corrupt when it does not fit.
  Outcome open() {
    if (!b_.has(0, 8)) return Cut("TIFF");
    ifd_ = b_.u32(4, little_);
    if (!b_.has(ifd_, 2)) return Cut("TIFF");
    count_ = b_.u16(ifd_, little_);
    if (!b_.has(ifd_ + 2, qint64(count_) * 12)) return Cut("TIFF");
    return {};
  }
  qint64 find(quint32 tag) const {
    for (quint32 i = 0; i < count_; ++i) {
      const qint64 at = ifd_ + 2 + qint64(i) * 12;
      if (b_.u16(at, little_) == tag) return at;
    }
    return -1;
  }
  // Value i of a SHORT or LONG entry; -1 when the type is neither or it lies outside.
  qint64 value(qint64 at, quint32 i) const {
    const quint32 type = b_.u16(at + 2, little_);
    const qint64 count = b_.u32(at + 4, little_);
    const qint64 size = type == 3 ? 2 : type == 4 ? 4 : 0;
    if (size == 0 || i >= count) return -1;
    const qint64 base = count * size <= 4 ? at + 8 : qint64(b_.u32(at + 8, little_));
    const qint64 pos = base + i * size;
    if (!b_.has(pos, size)) return -1;
    return size == 2 ? b_.u16(pos, little_) : b_.u32(pos, little_);
  }
  qint64 count(qint64 at) const { return b_.u32(at + 4, little_); }
  quint32 entries() const { return count_; }
  qint64 entry(quint32 i) const { return ifd_ + 2 + qint64(i) * 12; }
  // Whether the values of an entry lie within the file (inline values always do).
  bool valuesInside(qint64 at) const {
    static constexpr int kTypeSize[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    const quint32 type = b_.u16(at + 2, little_);
    if (type >= std::size(kTypeSize) || kTypeSize[type] == 0) return true;  // unknown: not ours
    const qint64 bytes = count(at) * kTypeSize[type];
    return bytes <= 4 || b_.has(b_.u32(at + 8, little_), bytes);
  }

 private:
  const Bytes& b_;
  bool little_;
  qint64 ifd_ = 0;
  quint32 count_ = 0;
};

Outcome HeaderTiff(const Bytes& b) {
  Tiff t(b);
  Outcome o = t.open();
  if (o.error != CodecError::None) return o;
  const qint64 w = t.find(256), h = t.find(257);
  if (w < 0 || h < 0) return Fail(CodecError::Corrupt, QStringLiteral("TIFF size tags missing"));
  o.width = t.value(w, 0);
  o.height = t.value(h, 0);
  if (o.width < 0 || o.height < 0) return Cut("TIFF");
  return o;
}

Outcome CompleteTiff(const Bytes& b) {
  Tiff t(b);
  Outcome o = t.open();
  if (o.error != CodecError::None) return o;
  for (quint32 i = 0; i < t.entries(); ++i)
    if (!t.valuesInside(t.entry(i))) return Cut("TIFF");
  struct Pair { quint32 offsets, counts; };
  for (const Pair p : {Pair{273, 279}, Pair{324, 325}}) {  // strips, tiles
    const qint64 offsets = t.find(p.offsets), counts = t.find(p.counts);
    if (offsets < 0 && counts < 0) continue;
    if (offsets < 0 || counts < 0 || t.count(offsets) != t.count(counts))
      return Fail(CodecError::Corrupt, QStringLiteral("TIFF data offsets and counts differ"));
    const qint64 n = t.count(offsets);
    if (n > b.size()) return Cut("TIFF");
    for (qint64 i = 0; i < n; ++i) {
      const qint64 at = t.value(offsets, quint32(i)), len = t.value(counts, quint32(i));
      if (at < 0 || len < 0 || !b.has(at, len)) return Cut("TIFF");
    }
    return {};
  }
  return Fail(CodecError::Corrupt, QStringLiteral("TIFF holds no image data"));
}

}  // namespace

bool JpegBufferFits(qint64 bufferedBytes, qint64 resultBytes) {
  if (bufferedBytes <= kJpegCoefficientSlack || bufferedBytes * 2 < resultBytes * 3) return true;
  // Full colour sampling: one and a half results, a little more where the sides are not
  // whole blocks.
  return bufferedBytes * 64 <= resultBytes * 99 && bufferedBytes <= kJpegFullSamplingAllowance;
}

qint64 JpegBufferedBytes(const QByteArray& stream) {
  const Bytes b(stream);
  if (!b.startsWith("\xFF\xD8", 2)) return -1;
  qint64 buffered = 0;
  return WalkJpeg(b, Walk::ToFirstScan, &buffered).error == CodecError::None ? buffered : -1;
}

CodecError CheckSize(qint64 width, qint64 height, QString* message) {
  if (width <= 0 || height <= 0) {
    *message = QStringLiteral("picture has zero size (%1 x %2)").arg(width).arg(height);
    return CodecError::ZeroSize;
  }
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    *message = QStringLiteral("picture is too large (%1 x %2)").arg(width).arg(height);
    return CodecError::TooLarge;
  }
  return CodecError::None;
}

ReadResult ReadFailure(Format format, CodecError error, const QString& message) {
  ReadResult r;
  r.format = format;
  r.error = error;
  r.message = message;
  return r;
}

ReadResult ReadSuccess(Format format, QImage image) {
  ReadResult r;
  r.format = format;
  r.image = std::move(image);
  return r;
}

PictureInfo ReadHeader(const QByteArray& bytes) {
  const Bytes b(bytes);
  PictureInfo info;
  if (bytes.isEmpty()) {
    info.error = CodecError::Empty;
    info.message = QStringLiteral("the file is empty");
    return info;
  }
  Outcome o;
  if (b.startsWith("BM", 2)) {
    info.format = Format::Bmp;
    BmpHeader h;
    o = ParseBmp(b, &h);
  } else if (b.startsWith("\xFF\xD8\xFF", 3)) {
    info.format = Format::Jpeg;
    o = WalkJpeg(b, Walk::ToFrame);
  } else if (b.startsWith("\x89PNG", 4)) {
    info.format = Format::Png;
    o = HeaderPng(b);
  } else if (b.startsWith("GIF87a", 6) || b.startsWith("GIF89a", 6)) {
    info.format = Format::Gif;
    o = HeaderGif(b);
  } else if (b.startsWith("II*\0", 4) || b.startsWith("MM\0*", 4)) {
    info.format = Format::Tiff;
    o = HeaderTiff(b);
  } else {
    info.error = CodecError::UnknownFormat;
    info.message = QStringLiteral("not a BMP, JPEG, GIF, PNG or TIFF picture");
    return info;
  }
  if (o.error == CodecError::None) o.error = CheckSize(o.width, o.height, &o.message);
  info.error = o.error;
  info.message = o.message;
  if (o.error == CodecError::None) {
    info.width = int(o.width);
    info.height = int(o.height);
  }
  return info;
}

CodecError CheckComplete(const QByteArray& bytes, Format format, QString* message) {
  const Bytes b(bytes);
  Outcome o;
  switch (format) {
    case Format::Bmp: o = CompleteBmp(b); break;
    case Format::Jpeg: o = WalkJpeg(b, Walk::ToEnd); break;
    case Format::Png: o = CompletePng(b); break;
    case Format::Tiff: o = CompleteTiff(b); break;
    case Format::Gif: break;
  }
  *message = o.message;
  return o.error;
}

}  // namespace tw::codecs::detail

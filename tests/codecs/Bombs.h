#pragma once
// Small files that claim large pictures, made in memory: the hostile inputs the readers
// must refuse quickly or read within a bounded amount of memory.
#include <QByteArray>
#include <QtEndian>
#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace twtest::bombs {

inline QByteArray Le16(int v) { QByteArray b(2, 0); qToLittleEndian<quint16>(quint16(v), b.data()); return b; }
inline QByteArray Le32(qint64 v) { QByteArray b(4, 0); qToLittleEndian<quint32>(quint32(v), b.data()); return b; }
inline QByteArray Be16(int v) { QByteArray b(2, 0); qToBigEndian<quint16>(quint16(v), b.data()); return b; }
inline QByteArray Be32(qint64 v) { QByteArray b(4, 0); qToBigEndian<quint32>(quint32(v), b.data()); return b; }

// A zlib stream of `rows` copies of `row(y)`, compressed as it is made.
inline QByteArray Deflate(int rows, const std::function<QByteArray(int)>& row) {
  z_stream z{};
  deflateInit(&z, 9);
  QByteArray out;
  char buffer[1 << 16];
  for (int y = 0; y <= rows; ++y) {
    const QByteArray in = y < rows ? row(y) : QByteArray();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    const int flush = y < rows ? Z_NO_FLUSH : Z_FINISH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      deflate(&z, flush);
      out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

inline QByteArray PngChunk(const char* type, const QByteArray& data) {
  const QByteArray body = QByteArray(type, 4) + data;
  return Be32(data.size()) + body + Be32(qint64(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
}

// A 16-bit RGBA PNG of side x side; every pixel half-transparent red but the top-left one,
// which is opaque blue.
inline QByteArray Png16(int side) {
  const QByteArray ihdr = Be32(side) + Be32(side) + QByteArray("\x10\x06\x00\x00\x00", 5);
  QByteArray plain(1 + qsizetype(side) * 8, 0);  // filter 0, then R G B A at 16 bits
  for (int x = 0; x < side; ++x) plain.replace(1 + x * 8, 8, QByteArray("\xff\xff\x00\x00\x00\x00\x80\x00", 8));
  QByteArray first = plain;
  first.replace(1, 8, QByteArray("\x00\x00\x00\x00\xff\xff\xff\xff", 8));
  const QByteArray idat = Deflate(side, [&](int y) { return y == 0 ? first : plain; });
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr) + PngChunk("IDAT", idat) +
         PngChunk("IEND", {});
}

// A 1 x 1 PNG of an opaque green pixel followed by `chunks` compressed text chunks, each
// inflating to `inflated` spaces (a few KB apiece).
inline QByteArray PngOfTextChunks(int chunks, qint64 inflated) {
  const QByteArray ihdr = Be32(1) + Be32(1) + QByteArray("\x08\x02\x00\x00\x00", 5);
  const QByteArray idat = Deflate(1, [](int) { return QByteArray("\x00\x00\xff\x00", 4); });
  constexpr qint64 kRow = 100000;
  const int rows = int((inflated + kRow - 1) / kRow);
  const QByteArray text = PngChunk("zTXt", QByteArray("Comment\0\0", 9) + Deflate(rows, [&](int y) {
    return QByteArray(qsizetype(std::min(kRow, inflated - y * kRow)), ' ');
  }));
  QByteArray out = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr);
  out.reserve(out.size() + qsizetype(chunks) * text.size() + 12);
  for (int i = 0; i < chunks; ++i) out += text;
  return out + PngChunk("IDAT", idat) + PngChunk("IEND", {});
}

// A 16-bit RGBA TIFF of side x side in one deflated strip (unassociated alpha), pixels as
// in Png16.
inline QByteArray Tiff16(int side) {
  QByteArray plain(qsizetype(side) * 8, 0);
  for (int x = 0; x < side; ++x) plain.replace(x * 8, 8, QByteArray("\xff\xff\x00\x00\x00\x00\x00\x80", 8));
  QByteArray first = plain;
  first.replace(0, 8, QByteArray("\x00\x00\x00\x00\xff\xff\xff\xff", 8));
  const QByteArray strip = Deflate(side, [&](int y) { return y == 0 ? first : plain; });
  struct Tag { int tag, type; qint64 count, value; };
  const int entries = 11;
  const qint64 ifd = 8, after = ifd + 2 + entries * 12 + 4, bitsAt = after, stripAt = after + 8;
  const Tag tags[entries] = {
      {256, 4, 1, side}, {257, 4, 1, side}, {258, 3, 4, bitsAt}, {259, 3, 1, 8}, {262, 3, 1, 2},
      {273, 4, 1, stripAt}, {277, 3, 1, 4}, {278, 4, 1, side}, {279, 4, 1, strip.size()}, {284, 3, 1, 1},
      {338, 3, 1, 2},
  };
  QByteArray out = QByteArray("II*\0", 4) + Le32(ifd) + Le16(entries);
  for (const Tag& t : tags)
    out += Le16(t.tag) + Le16(t.type) + Le32(t.count) + (t.type == 3 && t.count == 1 ? Le16(int(t.value)) + Le16(0) : Le32(t.value));
  out += Le32(0) + Le16(16) + Le16(16) + Le16(16) + Le16(16) + strip;
  return out;
}

// A TIFF written by libtiff into memory: width x height pixels whose sample s at (x, y) is
// sample(x, y, s), in strips of the given layout.
struct TiffLayout {
  int width = 0, height = 0;
  int bits = 8;
  int samples = 3;
  int photometric = PHOTOMETRIC_RGB;
  int planar = PLANARCONFIG_CONTIG;
  int compression = COMPRESSION_ADOBE_DEFLATE;
  int extra = -1;          // the kind of the sample after the colour (EXTRASAMPLE_...), or none
  int rowsPerStrip = 0;    // 0: the whole picture in one strip
};

namespace detail {
struct TiffSink {
  QByteArray bytes;
  toff_t pos = 0;
};
inline tmsize_t SinkRead(thandle_t h, void* out, tmsize_t n) {
  auto* s = static_cast<TiffSink*>(h);
  n = std::max<tmsize_t>(0, std::min<tmsize_t>(n, tmsize_t(s->bytes.size()) - tmsize_t(s->pos)));
  std::memcpy(out, s->bytes.constData() + s->pos, size_t(n));
  s->pos += toff_t(n);
  return n;
}
inline tmsize_t SinkWrite(thandle_t h, void* in, tmsize_t n) {
  auto* s = static_cast<TiffSink*>(h);
  if (qsizetype(s->pos) + n > s->bytes.size()) s->bytes.resize(qsizetype(s->pos) + n);
  std::memcpy(s->bytes.data() + s->pos, in, size_t(n));
  s->pos += toff_t(n);
  return n;
}
inline toff_t SinkSeek(thandle_t h, toff_t offset, int whence) {
  auto* s = static_cast<TiffSink*>(h);
  s->pos = (whence == SEEK_CUR ? s->pos : whence == SEEK_END ? toff_t(s->bytes.size()) : 0) + offset;
  return s->pos;
}
inline int SinkClose(thandle_t) { return 0; }
inline toff_t SinkSize(thandle_t h) { return toff_t(static_cast<TiffSink*>(h)->bytes.size()); }
inline int SinkMap(thandle_t, void**, toff_t*) { return 0; }
inline void SinkUnmap(thandle_t, void*, toff_t) {}
}  // namespace detail

// Opens the sink for writing and sets the layout's tags.
inline TIFF* OpenTiff(detail::TiffSink* sink, const TiffLayout& l) {
  TIFF* tif = TIFFClientOpen("bomb", "w", sink, detail::SinkRead, detail::SinkWrite, detail::SinkSeek,
                             detail::SinkClose, detail::SinkSize, detail::SinkMap, detail::SinkUnmap);
  if (!tif) return nullptr;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(l.width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(l.height));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(l.bits));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(l.samples));
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(l.photometric));
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(l.planar));
  TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(l.compression));
  if (l.compression == COMPRESSION_JPEG && l.photometric == PHOTOMETRIC_YCBCR)
    TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);  // given RGB, stored as YCbCr
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(l.rowsPerStrip > 0 ? l.rowsPerStrip : l.height));
  if (l.extra >= 0) {
    const uint16_t kind = uint16_t(l.extra);
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &kind);
  }
  return tif;
}

// The layout in one strip whose stored bytes are `strip`, whatever they hold.
inline QByteArray WriteTiffStrip(const TiffLayout& l, const QByteArray& strip) {
  detail::TiffSink sink;
  TIFF* tif = OpenTiff(&sink, l);
  if (!tif) return {};
  const bool ok = TIFFWriteRawStrip(tif, 0, const_cast<char*>(strip.constData()), strip.size()) == strip.size();
  TIFFClose(tif);
  return ok ? sink.bytes : QByteArray();
}

inline QByteArray WriteTiff(const TiffLayout& l, const std::function<int(int x, int y, int s)>& sample) {
  detail::TiffSink sink;
  TIFF* tif = OpenTiff(&sink, l);
  if (!tif) return {};
  const bool planar = l.planar == PLANARCONFIG_SEPARATE;
  const int perPixel = planar ? 1 : l.samples;
  std::vector<uchar> line(size_t(l.width) * size_t(perPixel) * size_t(l.bits / 8));
  bool ok = true;
  for (int plane = 0; plane < (planar ? l.samples : 1) && ok; ++plane)
    for (int y = 0; y < l.height && ok; ++y) {
      for (int x = 0; x < l.width; ++x)
        for (int s = 0; s < perPixel; ++s) {
          const size_t i = size_t(x) * size_t(perPixel) + size_t(s);
          const int v = sample(x, y, planar ? plane : s);
          if (l.bits == 16) {
            reinterpret_cast<uint16_t*>(line.data())[i] = uint16_t(v);
          } else {
            line[i] = uchar(v);
          }
        }
      ok = TIFFWriteScanline(tif, line.data(), uint32_t(y), uint16_t(plane)) == 1;
    }
  TIFFClose(tif);
  return ok ? sink.bytes : QByteArray();
}

// A deflated TIFF of width x height with each of its red, green, blue and unassociated alpha
// samples in a plane of its own, one strip a plane; pixels as in Png16.
inline QByteArray PlanarTiff16(int width, int height) {
  TiffLayout l{width, height, 16, 4, PHOTOMETRIC_RGB, PLANARCONFIG_SEPARATE};
  l.extra = EXTRASAMPLE_UNASSALPHA;
  return WriteTiff(l, [](int x, int y, int s) {
    static constexpr int kRed[] = {0xffff, 0, 0, 0x8000}, kBlue[] = {0, 0, 0xffff, 0xffff};
    return x == 0 && y == 0 ? kBlue[s] : kRed[s];
  });
}

// A JPEG-compressed CMYK TIFF of width x height in one strip, all of it pure magenta.
inline QByteArray JpegCmykTiff(int width, int height) {
  TiffLayout l{width, height, 8, 4, PHOTOMETRIC_SEPARATED, PLANARCONFIG_CONTIG, COMPRESSION_JPEG};
  return WriteTiff(l, [](int, int, int s) { return s == 1 ? 255 : 0; });
}

// A CMYK TIFF of width x height whose one strip is a progressive JPEG (ProgressiveJpeg).
inline QByteArray ProgressiveJpegCmykTiff(int width, int height);

// An 8-bit RLE BMP of side x side in about a kilobyte: a short run on the first row, then
// delta escapes down to the end.
inline QByteArray RleBmp(int side) {
  QByteArray rle("\x05\x01\x00\x00", 4);  // five pixels of colour 1, end of line
  for (int y = 1; y < side; y += 255) rle += QByteArray("\x00\x02\x00", 3) + char(std::min(255, side - y));
  rle += QByteArray("\x00\x01", 2);
  const QByteArray palette("\xff\xff\xff\x00\x00\x00\xff\x00", 8);  // white, red
  return "BM" + Le32(62 + rle.size()) + Le32(0) + Le32(62) + Le32(40) + Le32(side) + Le32(side) + Le16(1) +
         Le16(8) + Le32(1) + Le32(rle.size()) + Le32(2835) + Le32(2835) + Le32(2) + Le32(0) + palette + rle;
}

// A GIF whose screen and image claim side x side and whose image data stops after a few
// hundred bytes (with or without its trailer).
inline QByteArray GifThatEnds(int side) {
  QByteArray out = "GIF89a" + Le16(side) + Le16(side) + QByteArray("\xf7\x00\x00", 3);
  for (int i = 0; i < 256; ++i) out += QByteArray(3, char(i));
  out += "," + Le16(0) + Le16(0) + Le16(side) + Le16(side) + QByteArray(1, 0) + QByteArray(1, 8);
  for (int b = 0; b < 3; ++b) out += QByteArray(1, char(200)) + QByteArray(200, char(0x55));
  return out + QByteArray(1, 0) + ";";
}

// A GIF of a side x side screen with a single pixel in it: a true picture that small.
inline QByteArray GifOnePixelOnLargeScreen(int side) {
  return "GIF89a" + Le16(side) + Le16(side) + QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\xff\xff\x00\x00", 6) +
         "," + Le16(3) + Le16(2) + Le16(1) + Le16(1) + QByteArray(1, 0) + QByteArray("\x02\x02\x44\x01\x00", 5) + ";";
}

// A progressive JPEG of width x height whose one tiny scan is repeated `scans` times; the
// first of its `components` is sampled at `firstSampling` (0x22 for a colour picture at
// 4:2:0, 0x21 at 4:2:2), the others once a block.
inline QByteArray ProgressiveJpeg(int width, int height, int scans, int components, int firstSampling = 0x11) {
  QByteArray out("\xff\xd8", 2);
  out += QByteArray("\xff\xdb", 2) + Be16(67) + QByteArray(1, 0) + QByteArray(64, 1);
  out += QByteArray("\xff\xc2", 2) + Be16(8 + 3 * components) + QByteArray(1, 8) + Be16(height) + Be16(width) +
         QByteArray(1, char(components));
  for (int c = 1; c <= components; ++c) out += QByteArray(1, char(c)) + char(c == 1 ? firstSampling : 0x11) + char(0);
  // A DC table with one code, and an AC table whose one code is EOB15 (a run of blocks).
  out += QByteArray("\xff\xc4", 2) + Be16(20) + QByteArray(1, 0x00) + QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
  out += QByteArray("\xff\xc4", 2) + Be16(20) + QByteArray(1, 0x10) + QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, char(0xE0));
  out += QByteArray("\xff\xda", 2) + Be16(8) + QByteArray("\x01\x01\x00\x00\x00\x00", 6) + QByteArray(4, 0);
  for (int i = 1; i < scans; ++i)
    out += QByteArray("\xff\xda", 2) + Be16(8) + QByteArray("\x01\x01\x00\x01\x3f\x00", 6) + QByteArray("\x7f\xff\x00", 3);
  return out + QByteArray("\xff\xd9", 2);
}

inline QByteArray JpegOfManyScans(int side, int scans, int components = 1) {
  return ProgressiveJpeg(side, side, scans, components);
}

inline QByteArray ProgressiveJpegCmykTiff(int width, int height) {
  const TiffLayout l{width, height, 8, 4, PHOTOMETRIC_SEPARATED, PLANARCONFIG_CONTIG, COMPRESSION_JPEG};
  return WriteTiffStrip(l, ProgressiveJpeg(width, height, 2, 4));
}

}  // namespace twtest::bombs

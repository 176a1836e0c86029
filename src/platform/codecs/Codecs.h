#pragma once
// Reading and writing picture files.
//
// Reading recognises the format by the file's content, never by its extension, and
// gives an RGB32 picture or a clean failure: a missing, empty, truncated, corrupt,
// zero-sized or absurdly large picture is refused before anything half-read is passed
// on. Transparent pixels (GIF, PNG) show white, the picture boxes' background.
//
// Writing encodes into memory, then writes the file whole or not at all (see
// WriteFileAtomically): a failed write, a full disk included, leaves the old file whole and
// nothing behind. The format is chosen by the caller, whatever the path's extension (the
// browsed ".jpg" file is overwritten with BMP data).
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tw::codecs {

enum class Format { Bmp, Jpeg, Png, Gif, Tiff };

enum class CodecError {
  None,
  CannotOpen,     // missing file, a folder in its place, unreadable, or target folder missing
  Empty,          // a file of 0 bytes
  UnknownFormat,  // content is none of the formats read here
  ZeroSize,       // a picture of 0 width or height (or a null image to write)
  TooLarge,       // past the limits below, or past what the format can hold
  Truncated,      // the data ends before the picture does
  Corrupt,        // the decoder refused the data
  WriteFailed,    // the encoder or the file system failed while writing
};

// Limits on what is read. A 5000 x 5000 layer fits with room to spare.
inline constexpr int kMaxSide = 16384;
inline constexpr qint64 kMaxPixels = qint64(8192) * 8192;
inline constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;
// Each scan of a JPEG is a pass over the whole picture, so a file of many tiny scans takes
// far longer to decode than its size suggests. Encoders use at most a few dozen.
inline constexpr int kMaxJpegScans = 100;
// A progressive JPEG (or one whose first scan leaves out a component) keeps the
// coefficients of the whole picture while it decodes: a colour picture sampled 4:2:0 needs
// 3 bytes a pixel, 4:2:2 needs 4, 4:4:4 needs 6, CMYK 8, beside the 4 of the result. Above
// this many bytes, one and a half times the result's size or more is refused: with the
// decoder's rows beside them, that would take the read past two and a half results.
inline constexpr qint64 kJpegCoefficientSlack = qint64(64) * 1024 * 1024;
// One and a half results (colour at full sampling) is let through up to this many
// bytes, so that a camera-sized photo saved at 4:4:4 opens (6000 x 4000 keeps 144 MB), at
// the cost of the decoder's rows above two and a half results; a small file claiming
// 8192 x 8192 of such a frame is still refused.
inline constexpr qint64 kJpegFullSamplingAllowance = qint64(160) * 1024 * 1024;

struct ReadResult {
  QImage image;  // Format_RGB32 on success, null otherwise
  Format format = Format::Bmp;  // the format found by content (meaningful on success)
  CodecError error = CodecError::None;
  QString message;
  bool ok() const { return error == CodecError::None; }
};

struct PictureInfo {
  Format format = Format::Bmp;
  int width = 0;
  int height = 0;
  CodecError error = CodecError::None;
  QString message;
  bool ok() const { return error == CodecError::None; }
};

struct WriteResult {
  CodecError error = CodecError::None;
  QString message;
  // For a failure of the file system (CannotOpen, WriteFailed): the run-time error it
  // stands for (61 disk full, 70 permission denied, 75 path/file access, 76 path not
  // found, 57 device I/O), else 0; the message then says what happened, e.g. "Disk full:
  // no room is left on the disk".
  int fileError = 0;
  bool ok() const { return error == CodecError::None; }
};

struct EncodedPicture {
  QByteArray bytes;  // the whole file, empty on failure
  WriteResult result;
};

// "BMP", "JPEG", "PNG", "GIF", "TIFF".
QString FormatName(Format format);

ReadResult ReadPicture(const QString& path);
ReadResult ReadPicture(const QByteArray& bytes);

// Format and size from the header alone, without decoding the pixels; the size limits
// apply, completeness of the data is not checked.
PictureInfo ReadPictureInfo(const QString& path);
PictureInfo ReadPictureInfo(const QByteArray& bytes);

// BMP is 24-bit; JPEG takes jpegQuality (clamped to 0..100); PNG is 8-bit RGB; GIF is
// at most 256 colours (exact when the picture has no more, else quantised); TIFF is
// 3 x 8 bits per pixel, uncompressed.
WriteResult WritePicture(const QImage& image, const QString& path, Format format,
                         int jpegQuality = 80);

// The bytes WritePicture would write, for a caller that writes the file itself.
EncodedPicture EncodePicture(const QImage& image, Format format, int jpegQuality = 80);

}  // namespace tw::codecs

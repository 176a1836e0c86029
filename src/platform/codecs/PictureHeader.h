#pragma once
// Format recognition, header sizes and completeness checks, on the raw bytes of a file.
// Nothing here decodes pixels or allocates in proportion to the picture.
#include "platform/codecs/Codecs.h"

namespace tw::codecs::detail {

// Recognises the format by its signature and reads width and height from the header.
// Applies the size limits (ZeroSize, TooLarge). When the bytes end before the size is
// known the error is Truncated.
PictureInfo ReadHeader(const QByteArray& bytes);

// Checks that the bytes hold the whole picture of a BMP, JPEG, PNG or TIFF whose header
// ReadHeader accepted: BMP pixel data or RLE stream within the file, JPEG scans ending
// in the end-of-image marker, PNG chunks up to IEND, TIFF strips or tiles within the
// file. Gives None, Truncated or Corrupt, or TooLarge for a JPEG of more than
// kMaxJpegScans scans; GIF is checked by its decoder.
CodecError CheckComplete(const QByteArray& bytes, Format format, QString* message);

// The bytes of coefficients a JPEG decoder keeps for the whole frame of the stream when
// it cannot decode the frame as it streams: a progressive frame, or one whose first scan
// leaves out a component. 0 when it can; -1 when the markers up to the first scan cannot
// be read.
qint64 JpegBufferedBytes(const QByteArray& stream);

// Whether a decoder may keep that many bytes of coefficients beside a result of
// resultBytes: within kJpegCoefficientSlack, or less than one and a half times the result,
// so that the two together stay within two and a half times the result; exactly one and a
// half times within kJpegFullSamplingAllowance.
bool JpegBufferFits(qint64 bufferedBytes, qint64 resultBytes);

// ZeroSize or TooLarge (with message) for a size outside the limits, else None.
CodecError CheckSize(qint64 width, qint64 height, QString* message);

// A failed read of a picture of the given format.
ReadResult ReadFailure(Format format, CodecError error, const QString& message);
// A successful read: the decoded picture (RGB32) of the given format.
ReadResult ReadSuccess(Format format, QImage image);

}  // namespace tw::codecs::detail

#include "platform/codecs/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/codecs/OverWhite.h"
#include "platform/codecs/PictureHeader.h"
#include "platform/raster/PictureMemory.h"

namespace tw::codecs::detail {
namespace {

// What libpng reads from, and what went wrong; libpng leaves through longjmp, so nothing
// here may need a destructor to run.
struct Context {
  const uchar* data;
  qint64 size;
  qint64 pos;
  bool cut;
  char message[200];
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* c = static_cast<Context*>(png_get_io_ptr(png));
  if (qint64(length) > c->size - c->pos) {
    c->cut = true;
    png_error(png, "data ends early");
  }
  std::memcpy(out, c->data + c->pos, length);
  c->pos += qint64(length);
}

void OnError(png_structp png, png_const_charp text) {
  auto* c = static_cast<Context*>(png_get_error_ptr(png));
  std::snprintf(c->message, sizeof c->message, "%s", text ? text : "unknown error");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

ReadResult Failure(CodecError error, const QString& message) {
  return ReadFailure(Format::Png, error, message);
}

// Reads into `image` (ARGB32 of the header's size); false on a libpng error.
bool Decode(png_structp png, png_infop info, QImage* image, std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_bgr(png);  // QRgb in memory: blue, green, red, alpha
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != png_size_t(width) * 4) png_error(png, "unexpected row layout");

  *image = raster::NewPictureImage(int(width), int(height), QImage::Format_ARGB32);
  if (image->isNull()) png_error(png, "too large to hold");
  rows->resize(height);
  for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = image->scanLine(int(y));
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

ReadResult DecodePng(const QByteArray& bytes) {
  Context context{reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), 0, false, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  if (!png) return Failure(CodecError::TooLarge, QStringLiteral("PNG: out of memory"));
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Failure(CodecError::TooLarge, QStringLiteral("PNG: out of memory"));
  }
  png_set_read_fn(png, &context, ReadFromMemory);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_crc_action(png, PNG_CRC_DEFAULT, PNG_CRC_WARN_DISCARD);
  // Only the pixels and their transparency count here: text, time, colour-profile and
  // every other ancillary chunk is passed over unread, so none of them is inflated. What
  // is inflated, the pixels, stops at the end of the picture.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);

  QImage image;
  std::vector<png_bytep> rows;
  const bool ok = Decode(png, info, &image, &rows);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    if (image.isNull() && std::strcmp(context.message, "too large to hold") == 0)
      return Failure(CodecError::TooLarge, QStringLiteral("PNG too large to hold"));
    return Failure(context.cut ? CodecError::Truncated : CodecError::Corrupt,
                   QStringLiteral("PNG: %1").arg(QLatin1String(context.message)));
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = PixelOverWhite(line[x]);
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return ReadSuccess(Format::Png, std::move(image));
}

}  // namespace tw::codecs::detail

#pragma once
// The picture export (the module ModSavePic): writes a picture to a file in the format
// its extension names, and reports any failure in one error box.
#include <QImage>
#include <QString>
#include <cstdint>

namespace tw::document {

// What both callers (the main window's export and the capture form's save) pass.
inline constexpr int32_t kExportJpegQuality = 80;
inline constexpr int32_t kExportTiffDepth = 24;       // bits per pixel
inline constexpr int32_t kExportTiffCompression = 6;  // the encoder's "no compression"

// Writes picture to path by extension (compared without regard to case): "jpg" JPEG of the
// given quality, "png", "gif", "tiff" (colour depth 24, compression 6: uncompressed), "bmp"
// 24-bit bitmap. The file is written through a temporary file and renamed into place, so a
// failed export leaves an old file of that name whole.
//
// The screen's pointer shows the hourglass while it works and is set back to the default
// before it returns or shows its box, on every path. A null or empty picture writes
// nothing and says nothing. An unknown extension (error 9), encoder parameters the writer
// cannot honour (error 5) and a failed write (61 the disk is full, 70 the folder or disk is
// read-only, 75 the name is taken by a folder, 76 the folder is missing, 7 out of memory;
// the description says which) write nothing and end in the export error box (MsgBox, OK,
// information icon, title "错误"). Answers whether the file was written.
bool SavePic(const QImage& picture, const QString& path, const QString& extension,
             int32_t quality = kExportJpegQuality, int32_t depth = kExportTiffDepth,
             int32_t compression = kExportTiffCompression);

// The export error box's text: "在保存图片的过程中发生错误:", two line breaks,
// "错误号: " number, a line break, "错误描述: " description (CR LF line breaks).
QString ExportErrorPrompt(int number, const QString& description);

}  // namespace tw::document

#pragma once
// The main window's picture export (CutdSave): asks for a file name in the Save As dialog
// and hands the current layer's composed image to SavePic.
#include <QImage>
#include <QString>
#include <functional>

namespace tw::services {
class CommonDialog;
}

namespace tw::document {

// The Save As dialog of the export: six pairs, the JPEG pair selected.
inline constexpr char16_t kExportDialogFilter[] =
    u"JPEG文件(*.jpg;*.jpeg)|*.jpg|PNG文件(*.PNG)|*.PNG|位图文件(*.bmp)|*.bmp|"
    u"GIF文件(*.gif)|*.gif|TIFF文件(*.TIFF)|*.tiff|所有文件(*.*)|*.*";
inline constexpr char16_t kExportDialogTitle[] = u"保存为";
inline constexpr char16_t kExportDefaultExt[] = u"PNG";
inline constexpr int kExportDialogFilterIndex = 1;
inline constexpr int kExportPathBuffer = 255;  // the name buffer: paths of at most 254 characters

// Gives the dialog every setting the export relies on: title, filter (the export's own unless
// another is given), first pair selected, default extension "PNG", flags 0 (no overwrite
// prompt), an empty name, the start folder, the 255-character name buffer, and a cancel that
// returns instead of raising an error.
void ConfigureExportDialog(services::CommonDialog& dialog, const QString& startFolder,
                           const QString& filter = QString::fromUtf16(kExportDialogFilter));

// Shows the dialog (set up as above, starting in startFolder: the program's folder at the
// time of the call); on OK takes the extension of the chosen path and calls
// SavePic(currentPicture(), path, extension, 80, 24, 6). The picture is asked for after the
// dialog has closed. Cancel, or a path too long for the buffer, does nothing.
void CutdSave(services::CommonDialog& dialog, const std::function<QImage()>& currentPicture,
              const QString& startFolder);
void CutdSave(services::CommonDialog& dialog, const QImage& currentPicture,
              const QString& startFolder);

}  // namespace tw::document

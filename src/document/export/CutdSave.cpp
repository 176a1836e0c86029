#include "document/export/CutdSave.h"

#include "document/export/ExportFormat.h"
#include "document/export/SavePic.h"
#include "platform/services/CommonDialog.h"

namespace tw::document {

void ConfigureExportDialog(services::CommonDialog& dialog, const QString& startFolder,
                           const QString& filter) {
  dialog.setCancelError(false);
  dialog.setFlags(0);
  dialog.setFilter(filter);
  dialog.setFilterIndex(kExportDialogFilterIndex);
  dialog.setFileName(QString());
  dialog.setMaxFileSize(kExportPathBuffer);
  dialog.setInitDir(startFolder);
  dialog.setDialogTitle(QString::fromUtf16(kExportDialogTitle));
  dialog.setDefaultExt(QString::fromUtf16(kExportDefaultExt));
}

void CutdSave(services::CommonDialog& dialog, const std::function<QImage()>& currentPicture,
              const QString& startFolder) {
  ConfigureExportDialog(dialog, startFolder);
  if (!dialog.ShowSave()) return;
  const QString path = dialog.fileName();
  SavePic(currentPicture(), path, ExtensionOf(path), kExportJpegQuality, kExportTiffDepth,
          kExportTiffCompression);
}

void CutdSave(services::CommonDialog& dialog, const QImage& currentPicture,
              const QString& startFolder) {
  CutdSave(dialog, [&currentPicture] { return currentPicture; }, startFolder);
}

}  // namespace tw::document

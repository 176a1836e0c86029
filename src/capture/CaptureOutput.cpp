// The capture's results: the selection on the clipboard ("复制退出" and the double-click) and
// in a picture file ("保存").
#include "app/AppFolder.h"
#include "capture/CaptureForm.h"
#include "document/export/CutdSave.h"
#include "document/export/ExportFormat.h"
#include "document/export/SavePic.h"
#include "platform/services/Clipboard.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

namespace tw::capture {

// Maps the dialog's extension to the one the picture writer takes: "JPEG" in any case gives "jpg",
// "tif" gives "tiff", and any other extension comes back unchanged.
QString CaptureSaveExtension(const QString& extension) {
  const QString lower = extension.toLower();
  if (lower == QLatin1String("jpeg")) return QStringLiteral("jpg");
  if (lower == QLatin1String("tif")) return QStringLiteral("tiff");
  return extension;
}

bool CaptureForm::ScrnCap(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
  // The region includes the text being typed. An empty selection shows a warning, and nothing
  // reaches the clipboard.
  const QImage shot = model_.Region({left, top, right, bottom});
  if (shot.isNull()) {
    services::MsgBox(QStringLiteral("请先选择截图区域。"), services::vbOKOnly + services::vbExclamation);
    return false;
  }
  services::Clipboard().SetImage(shot);
  // captured_ is what CutdSave writes, so ScrnCap has to succeed before saving.
  captured_ = shot;
  return true;
}

SaveOutcome CaptureForm::CutdSave() {
  services::CommonDialog dialog;
  document::ConfigureExportDialog(dialog, app::ApplicationFolder(),
                                  QString::fromUtf16(kCaptureSaveFilter));
  if (!dialog.ShowSave()) return SaveOutcome::Cancelled;
  const QString path = dialog.fileName();
  const bool saved =
      document::SavePic(captured_, path, CaptureSaveExtension(document::ExtensionOf(path)),
                        document::kExportJpegQuality, document::kExportTiffDepth,
                        document::kExportTiffCompression);
  services::ClipboardService& clipboard = services::Clipboard();
  // After the write, the clipboard is cleared only if it still holds this capture's image, so the
  // copy made on the way to saving does not stay behind.
  if (!captured_.isNull() && clipboard.Image() == captured_) clipboard.Clear();
  return saved ? SaveOutcome::Saved : SaveOutcome::Failed;
}

void CaptureForm::CopyAndClose() {
  const PixelRect r = model_.FrameRect();
  if (ScrnCap(r.left, r.top, r.right, r.bottom)) Unload();
  else TakeKeyboardBack();
}

// A cancelled dialog or a failed write keeps the form open with the capture.
void CaptureForm::SaveAndClose() {
  const PixelRect r = model_.FrameRect();
  // Short-circuit: the save dialog opens only after the copy succeeds, and any other outcome keeps
  // the form and gives the keyboard back to it.
  if (ScrnCap(r.left, r.top, r.right, r.bottom) && CutdSave() == SaveOutcome::Saved) Unload();
  else TakeKeyboardBack();
}

void CaptureForm::TakeKeyboardBack() {
  // There is nothing to focus once the form is unloaded or hidden.
  if (!isLoaded() || !visible()) return;
  SetFocus();
  if (TextEdit.visible()) TextEdit.SetFocus();  // the typing goes on in the text box
}

}  // namespace tw::capture

#pragma once
// The texts of the document commands (new, open, save) and their messages.
#include <QString>

#include "document/model/DocumentFormat.h"

namespace tw::document {

struct DocumentTexts {
  // The four document dialogs (title of the message boxes: the program's caption).
  static constexpr const char16_t* kOpenDialogTitle = u"Ornavel3.9.6 -打开Qelnor图文文件";
  static constexpr const char16_t* kSaveDialogTitle = u"Ornavel3.9.6 保存Qelnor图文文件";
  static constexpr const char16_t* kDialogFilter = u"Qelnor图文文件|*.tqw|所有文件|*.*";

  // New: Yes/No, question icon, No the default.
  static constexpr const char16_t* kNewPrompt = u"你要新建图文文件吗?";
  // After an open: OK/Cancel, no icon, OK the default; followed by stem and "1.bmp".
  static constexpr const char16_t* kOpenedPrompt = u"层文本已打开,再打开要设计的图片,文件名:";

  // Label1 captions set by the commands.
  static constexpr const char16_t* kCaptionNew = u"FRONTSIDE";
  static constexpr const char16_t* kCaptionOpenMain = u"正文本样式";
  static constexpr const char16_t* kCaptionOpenSecondary = u"副文本样式";
  static constexpr const char16_t* kCaptionOpenDone = u"可编辑文本";
};

// The prompt shown when an open has read the document: kOpenedPrompt, the sidecar's
// stem and "1.bmp".
QString OpenedMessage(const QString& sidecarStem);

// The error box of an open that failed (title "错误", information icon, OK): names the
// document and, when reading got that far, the line that failed.
QString OpenFailedMessage(const QString& documentPath, const DocumentReadResult& result);

// The error box of a save that failed: names the document and, when the failure concerned
// the sidecar (`failedPath` another file than the document), the sidecar too; the old
// files are left whole.
QString SaveFailedMessage(const QString& documentPath, const QString& reason,
                          const QString& failedPath = {});

}  // namespace tw::document

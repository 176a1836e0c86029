#include "document/model/DocumentTexts.h"

#include <QDir>

namespace tw::document {

QString OpenedMessage(const QString& sidecarStem) {
  return QString::fromUtf16(DocumentTexts::kOpenedPrompt) + sidecarStem + QStringLiteral("1.bmp");
}

QString OpenFailedMessage(const QString& documentPath, const DocumentReadResult& result) {
  QString text = QStringLiteral(u"在打开图文文件的过程中发生错误:\r\n\r\n文件名: ") +
                 QDir::toNativeSeparators(documentPath);
  if (result.line > 0) text += QStringLiteral(u"\r\n行号: ") + QString::number(result.line);
  text += QStringLiteral(u"\r\n错误号: ") + QString::number(result.errorNumber) +
          QStringLiteral(u"\r\n错误描述: ") + result.description;
  return text;
}

QString SaveFailedMessage(const QString& documentPath, const QString& reason, const QString& failedPath) {
  QString text = QStringLiteral(u"在保存图文文件的过程中发生错误:\r\n\r\n文件名: ") +
                 QDir::toNativeSeparators(documentPath);
  if (!failedPath.isEmpty() && QDir::cleanPath(failedPath) != QDir::cleanPath(documentPath))
    text += QStringLiteral(u"\r\n位图文件: ") + QDir::toNativeSeparators(failedPath);
  return text + QStringLiteral(u"\r\n错误描述: ") + reason;
}

}  // namespace tw::document

#include "document/export/SaveFailure.h"

#include <QDir>

namespace tw::document {

VbError SaveError(const codecs::WriteResult& result) {
  if (result.error == codecs::CodecError::TooLarge) return VbError(kErrOutOfMemory);
  if (result.fileError != 0) return VbError(result.fileError, result.message.toStdString());
  return VbError(kErrPathFileAccess);
}

QString SaveErrorLines(int number, const QString& description) {
  return QStringLiteral("错误号: %1\r\n错误描述: %2").arg(number).arg(description);
}

QString PictureNotSavedPrompt(const QString& path, const codecs::WriteResult& result) {
  const VbError error = SaveError(result);
  return QStringLiteral("图片文件未能保存:\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") +
         SaveErrorLines(error.number(), QString::fromStdString(error.what()));
}

}  // namespace tw::document

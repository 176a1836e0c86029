#include "patterns/PatternFiles.h"

#include <QDir>

#include "platform/codecs/Codecs.h"
#include "platform/services/MessageBox.h"

namespace tw::patterns {

bool SavePatternBitmap(const QImage& picture, const QString& path) {
  if (codecs::WritePicture(picture, path, codecs::Format::Bmp).ok()) return true;
  services::MsgBox(QStringLiteral("图片文件未能保存:\r\n") + QDir::toNativeSeparators(path),
                   services::vbOKOnly + services::vbExclamation);
  return false;
}

}  // namespace tw::patterns

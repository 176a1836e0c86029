/*
 * Saves a pattern as a BMP and reduces the outcome to a flag: on failure the user sees an OK-only
 * exclamation box before false is returned.
 */
#include "patterns/PatternFiles.h"

#include "document/export/SaveFailure.h"
#include "platform/codecs/Codecs.h"
#include "platform/services/MessageBox.h"

namespace tw::patterns {

bool SavePatternBitmap(const QImage& picture, const QString& path) {
  const codecs::WriteResult written = codecs::WritePicture(picture, path, codecs::Format::Bmp);
  if (written.ok()) return true;
  services::MsgBox(document::PictureNotSavedPrompt(path, written), services::vbOKOnly + services::vbExclamation);
  return false;
}

}  // namespace tw::patterns

// "保存图片": the current layer written over the file selected in the browser.
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "document/Browser.h"
#include "document/export/SaveFailure.h"
#include "platform/codecs/Codecs.h"
#include "platform/services/MessageBox.h"

namespace tw::app {

void CDC1::保存图片_Click() {
  // With no file selected nothing is written and nothing said.
  const QString path = document::BrowsedFilePath(*this);
  if (path.isEmpty()) return;
  // BMP data whatever the extension (the browser reads pictures by content). The file is
  // written whole or not at all, so a failed write leaves it as it was; the box says why.
  const codecs::WriteResult written =
      codecs::WritePicture(Pic1[Shared().CurLayer].image(), path, codecs::Format::Bmp);
  if (written.ok()) return;
  services::MsgBox(document::PictureNotSavedPrompt(path, written), services::vbOKOnly + services::vbExclamation);
}

}  // namespace tw::app

#include "document/export/SavePic.h"

#include <QDir>
#include <new>

#include "document/export/ExportFormat.h"
#include "document/export/SaveFailure.h"
#include "platform/codecs/Codecs.h"
#include "platform/core/Error.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"

namespace tw::document {
namespace {

// Sets the default pointer once: when asked, or at the latest when the export ends.
class HourglassScope {
 public:
  explicit HourglassScope(services::ScreenService& screen) : screen_(screen) {
    screen_.SetMousePointer(services::vbHourglass);
  }
  ~HourglassScope() { Restore(); }
  HourglassScope(const HourglassScope&) = delete;
  HourglassScope& operator=(const HourglassScope&) = delete;

  void Restore() {
    if (active_) screen_.SetMousePointer(services::vbDefault);
    active_ = false;
  }

 private:
  services::ScreenService& screen_;
  bool active_ = true;
};

// The writer takes JPEG qualities 0 … 100 and writes TIFF at 24 bits, uncompressed only.
void CheckEncoderParameters(codecs::Format format, int32_t quality, int32_t depth,
                            int32_t compression) {
  const bool ok = format == codecs::Format::Jpeg   ? quality >= 0 && quality <= 100
                  : format == codecs::Format::Tiff ? depth == kExportTiffDepth &&
                                                         compression == kExportTiffCompression
                                                   : true;
  if (!ok) throw VbError(kErrInvalidCall);
}

}  // namespace

QString ExportErrorPrompt(int number, const QString& description) {
  return QStringLiteral("在保存图片的过程中发生错误:\r\n\r\n") + SaveErrorLines(number, description);
}

bool SavePic(const QImage& picture, const QString& path, const QString& extension,
             int32_t quality, int32_t depth, int32_t compression) {
  HourglassScope hourglass(services::Screen());
  // A picture that holds no bitmap cannot be taken: nothing is written, nothing said.
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return false;

  int number = 0;
  QString description;
  try {
    const std::optional<codecs::Format> format = ExportFormatFor(extension);
    if (!format) throw VbError(kErrSubscript);
    CheckEncoderParameters(*format, quality, depth, compression);
    const codecs::WriteResult written = codecs::WritePicture(picture, path, *format, quality);
    if (!written.ok()) throw SaveError(written);
    return true;
  } catch (const VbError& error) {
    number = error.number();
    description = QString::fromStdString(error.what());
  } catch (const std::bad_alloc&) {
    number = kErrOutOfMemory;
    description = QString::fromStdString(DefaultErrorDescription(kErrOutOfMemory));
  }
  hourglass.Restore();
  services::MsgBox(ExportErrorPrompt(number, description),
                   services::vbOKOnly + services::vbInformation, QStringLiteral("错误"));
  return false;
}

}  // namespace tw::document

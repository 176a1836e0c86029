#pragma once
// Message boxes as the program asks for them: a prompt, one style value (buttons,
// icon and default button added together) and a title; the answer is the pressed button.
#include <QString>
#include <cstdint>

namespace tw::services {

// Style: buttons (low nibble) + icon + default button, added together from the vb… constants.
enum MsgBoxStyle : int32_t {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbDefaultButton4 = 768,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
};

// Answers.
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// Parts of a style value.
inline int MsgBoxButtons(int32_t style) { return style & 0x0F; }
inline int MsgBoxIcon(int32_t style) { return style & 0x70; }
inline int MsgBoxDefaultButton(int32_t style) { return (style & 0x300) >> 8; }  // 0-based

// One box as it was asked for.
struct MessageBoxRequest {
  QString prompt;
  int32_t style = vbOKOnly;
  QString title;  // empty: the box shows no title
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box modally and gives the answer (vbOK … vbNo).
  virtual int Show(const MessageBoxRequest& request) = 0;
};

// The real boxes: QMessageBox, owned by the window DialogOwner gives, Chinese standard buttons
// once InstallChineseTranslation has run.
class QtMessageBoxes final : public MessageBoxService {
 public:
  int Show(const MessageBoxRequest& request) override;
};

// The program's MsgBox: asks the current message box service.
int MsgBox(const QString& prompt, int32_t style = vbOKOnly, const QString& title = {});

}  // namespace tw::services

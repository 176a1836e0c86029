#include "platform/services/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/services/DialogOwner.h"
#include "platform/services/Services.h"

namespace tw::services {

namespace {

struct ButtonSet {
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // in order, with answers
  int escapeAnswer;  // what closing the box without a button gives
};

ButtonSet ButtonsFor(int32_t style) {
  using B = QMessageBox;
  switch (MsgBoxButtons(style)) {
    case vbOKCancel: return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}, vbCancel};
    case vbAbortRetryIgnore:
      return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}, vbIgnore};
    case vbYesNoCancel: return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}, vbCancel};
    case vbYesNo: return {{{B::Yes, vbYes}, {B::No, vbNo}}, vbNo};
    case vbRetryCancel: return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}, vbCancel};
    default: return {{{B::Ok, vbOK}}, vbOK};
  }
}

QMessageBox::Icon IconFor(int32_t style) {
  switch (MsgBoxIcon(style)) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int QtMessageBoxes::Show(const MessageBoxRequest& request) {
  // A box asked for without a title shows none (the window system would put the program's
  // file name in an empty title: a blank keeps it out).
  QString title = request.title;
  if (title.isEmpty()) title = QStringLiteral(" ");
  QString text = request.prompt;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

  QMessageBox box(IconFor(request.style), title, text, QMessageBox::NoButton, DialogOwner());
  box.setTextFormat(Qt::PlainText);
  const ButtonSet set = ButtonsFor(request.style);
  std::vector<std::pair<QAbstractButton*, int>> made;
  for (const auto& [standard, answer] : set.buttons) made.emplace_back(box.addButton(standard), answer);
  const std::size_t def = static_cast<std::size_t>(MsgBoxDefaultButton(request.style));
  box.setDefaultButton(static_cast<QPushButton*>(made[def < made.size() ? def : 0].first));
  box.exec();
  for (const auto& [button, answer] : made) {
    if (box.clickedButton() == button) return answer;
  }
  return set.escapeAnswer;
}

int MsgBox(const QString& prompt, int32_t style, const QString& title) {
  return Services().messageBox->Show({prompt, style, title});
}

}  // namespace tw::services

#include "platform/services/ScriptedDialogs.h"

#include <QFileInfo>

#include "platform/services/DialogFlags.h"
#include "platform/services/FileFilter.h"
#include "platform/services/ScriptFailure.h"

namespace tw::services {

template <class T>
T ScriptedDialogs::Next(const char* kind) {
  if (answers_.empty()) FailUnanswered(std::string(kind) + " dialog shown with no answer queued");
  if (!std::holds_alternative<T>(answers_.front()))
    FailUnanswered(std::string(kind) + " dialog shown while the next queued answer is for another dialog");
  T answer = std::get<T>(answers_.front());
  answers_.pop_front();
  return answer;
}

FileDialogAnswer ScriptedDialogs::ShowFile(const FileDialogRequest& request) {
  files_.push_back(request);
  const FileAnswer answer = Next<FileAnswer>(request.kind == FileDialogKind::Save ? "save" : "open");
  if (!answer.accepted) return {};
  const std::vector<FileFilterEntry> entries = ParseFilter(request.filter);
  const int index = answer.filterIndex > 0 ? answer.filterIndex : request.filterIndex;
  const QString path = request.kind == FileDialogKind::Save
                           ? AppendDefaultExtension(answer.path, entries, index, request.defaultExt)
                           : answer.path;
  // With "create prompt" a new name stands for one the user agreed to create.
  if ((request.flags & cdlOFNFileMustExist) && !(request.flags & cdlOFNCreatePrompt) && !QFileInfo::exists(path))
    FailUnanswered("file dialog requires an existing file, but the scripted answer \"" +
                   path.toStdString() + "\" does not exist");
  return {true, path, index};
}

ColorDialogAnswer ScriptedDialogs::ShowColor(const ColorDialogRequest& request) {
  colors_.push_back(request);
  const ColorAnswer answer = Next<ColorAnswer>("colour");
  return answer.accepted ? ColorDialogAnswer{true, answer.color} : ColorDialogAnswer{false, request.color};
}

FontDialogAnswer ScriptedDialogs::ShowFont(const FontDialogRequest& request) {
  fonts_.push_back(request);
  const FontAnswer answer = Next<FontAnswer>("font");
  if (!answer.accepted) return {false, request.font, request.color};
  return {true, answer.font, answer.color};
}

ScriptedDialogs& ScriptedDialogs::ChooseFile(const QString& path, int filterIndex) {
  answers_.push_back(FileAnswer{true, path, filterIndex});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::CancelFile() {
  answers_.push_back(FileAnswer{false, {}, 0});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::ChooseColor(int32_t color) {
  answers_.push_back(ColorAnswer{true, color});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::CancelColor() {
  answers_.push_back(ColorAnswer{false, 0});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::ChooseFont(const FontSpec& font, int32_t color) {
  answers_.push_back(FontAnswer{true, font, color});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::CancelFont() {
  answers_.push_back(FontAnswer{false, {}, 0});
  return *this;
}

}  // namespace tw::services

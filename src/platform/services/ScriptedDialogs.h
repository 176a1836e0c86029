#pragma once
// Common dialogs for tests: each show takes the next queued answer (a file name, a colour,
// a font, or a cancel) and records the request as it was made. A show with no answer
// queued, or with an answer of another kind, is a script failure (reported and thrown).
// As the real save dialog does, a chosen name without extension gets the default
// extension, and a dialog with "file must exist" refuses a scripted name that does not exist
// (unless it also has "create prompt": the answer then stands for a name the user agreed to create).
#include <deque>
#include <variant>
#include <vector>

#include "platform/services/DialogService.h"

namespace tw::services {

class ScriptedDialogs final : public DialogService {
 public:
  FileDialogAnswer ShowFile(const FileDialogRequest& request) override;
  ColorDialogAnswer ShowColor(const ColorDialogRequest& request) override;
  FontDialogAnswer ShowFont(const FontDialogRequest& request) override;

  // Answers, in the order the dialogs will be shown. filterIndex 0: the entry the dialog
  // started with.
  ScriptedDialogs& ChooseFile(const QString& path, int filterIndex = 0);
  ScriptedDialogs& CancelFile();
  ScriptedDialogs& ChooseColor(int32_t color);
  ScriptedDialogs& CancelColor();
  ScriptedDialogs& ChooseFont(const FontSpec& font, int32_t color = 0);
  ScriptedDialogs& CancelFont();

  std::size_t pending() const { return answers_.size(); }
  void ClearPending() { answers_.clear(); }

  // Every dialog shown, by kind, in order.
  const std::vector<FileDialogRequest>& fileRequests() const { return files_; }
  const std::vector<ColorDialogRequest>& colorRequests() const { return colors_; }
  const std::vector<FontDialogRequest>& fontRequests() const { return fonts_; }
  std::size_t shownCount() const { return files_.size() + colors_.size() + fonts_.size(); }

 private:
  struct FileAnswer { bool accepted; QString path; int filterIndex; };
  struct ColorAnswer { bool accepted; int32_t color; };
  struct FontAnswer { bool accepted; FontSpec font; int32_t color; };
  using Answer = std::variant<FileAnswer, ColorAnswer, FontAnswer>;

  template <class T>
  T Next(const char* kind);

  std::deque<Answer> answers_;
  std::vector<FileDialogRequest> files_;
  std::vector<ColorDialogRequest> colors_;
  std::vector<FontDialogRequest> fonts_;
};

}  // namespace tw::services

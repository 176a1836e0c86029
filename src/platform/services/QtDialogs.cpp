#include "platform/services/QtDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <functional>

#include "platform/services/DialogFlags.h"
#include "platform/services/DialogOwner.h"
#include "platform/services/FileFilter.h"
#include "platform/services/VbColor.h"

namespace tw::services {

namespace {

// Qt's file dialog, with a step run right before it takes the user's choice.
class FileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  std::function<void()> beforeAccept;

 protected:
  void accept() override {
    if (beforeAccept) beforeAccept();
    QFileDialog::accept();
  }
};

}  // namespace

FileDialogAnswer QtDialogs::ShowFile(const FileDialogRequest& request) {
  const bool save = request.kind == FileDialogKind::Save;
  // "Create prompt" lets a name that does not exist through once the user agrees to create it.
  const bool createPrompt = (request.flags & cdlOFNCreatePrompt) != 0;
  const bool mustExist = (request.flags & cdlOFNFileMustExist) != 0 && !createPrompt;
  const bool overwritePrompt = save && (request.flags & cdlOFNOverwritePrompt) != 0;
  const std::vector<FileFilterEntry> entries = ParseFilter(request.filter);

  FileDialog dialog(DialogOwner());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(!request.title.isEmpty() ? request.title
                        : save                   ? QStringLiteral("另存为")
                                                 : QStringLiteral("打开"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // With "file must exist" Qt asks nothing before replacing; the question is asked below.
  if (!overwritePrompt || mustExist) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.initDir.isEmpty()) dialog.setDirectory(request.initDir);

  QStringList names;
  for (const FileFilterEntry& entry : entries)
    names << entry.description + QStringLiteral(" (") + entry.patterns.join(QLatin1Char(' ')) +
                 QLatin1Char(')');
  // The dialog reports an entry by its full text or, with the details hidden, by its
  // description alone.
  auto indexOf = [&](const QString& name) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (name == names[static_cast<qsizetype>(i)] || name == entries[i].description.trimmed())
        return static_cast<int>(i) + 1;
    }
    return 1;
  };
  auto suffixFor = [&](int index) {
    dialog.setDefaultSuffix(ExtensionToAppend(entries, index, request.defaultExt));
  };
  if (!names.isEmpty()) {
    dialog.setNameFilters(names);
    dialog.selectNameFilter(names[request.filterIndex > 0 ? request.filterIndex - 1 : 0]);
  }
  // The extension appended to a bare name follows the entry selected when the user confirms.
  dialog.beforeAccept = [&] {
    suffixFor(names.isEmpty() ? request.filterIndex : indexOf(dialog.selectedNameFilter()));
  };
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().front();
    if (overwritePrompt && mustExist && QFileInfo::exists(path)) {
      const auto answer = QMessageBox::question(
          &dialog, dialog.windowTitle(),
          QStringLiteral("%1 已存在。\n要替换它吗?").arg(QFileInfo(path).fileName()),
          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
      if (answer != QMessageBox::Yes) continue;
    }
    if (createPrompt && !QFileInfo::exists(path)) {
      const auto answer = QMessageBox::question(
          &dialog, dialog.windowTitle(),
          QStringLiteral("%1 不存在。\n要创建该文件吗?").arg(QFileInfo(path).fileName()),
          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
      if (answer != QMessageBox::Yes) continue;
    }
    return {true, path, names.isEmpty() ? request.filterIndex : indexOf(dialog.selectedNameFilter())};
  }
}

ColorDialogAnswer QtDialogs::ShowColor(const ColorDialogRequest& request) {
  const QColor start = (request.flags & cdlCCRGBInit) ? ToQColor(request.color) : QColor(Qt::black);
  QColorDialog dialog(start, DialogOwner());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return {false, request.color};
  return {true, FromQColor(dialog.currentColor())};
}

FontDialogAnswer QtDialogs::ShowFont(const FontDialogRequest& request) {
  QFont start(request.font.name);
  if (request.font.size > 0) start.setPointSizeF(request.font.size);
  start.setBold(request.font.bold);
  start.setItalic(request.font.italic);
  start.setUnderline(request.font.underline);
  start.setStrikeOut(request.font.strikethru);
  QFontDialog dialog(start, DialogOwner());
  QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
  if (request.flags & cdlCFTTOnly) options |= QFontDialog::ScalableFonts;
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return {false, request.font, request.color};
  const QFont chosen = dialog.selectedFont();
  FontSpec font;
  font.name = chosen.family();
  font.size = static_cast<float>(chosen.pointSizeF());
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  font.underline = chosen.underline();
  font.strikethru = chosen.strikeOut();
  return {true, font, request.color};
}

}  // namespace tw::services

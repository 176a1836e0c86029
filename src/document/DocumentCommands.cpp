// The main window's document commands: New, the two opens and the two saves of the document
// file with its sidecar bitmap, the picture export and the print command.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "app/TextLabels.h"
#include "document/LabelsDocument.h"
#include "document/export/CutdSave.h"
#include "document/model/DocumentFormat.h"
#include "document/model/DocumentTexts.h"
#include "document/model/SidecarPath.h"
#include "document/print/PrintCommand.h"
#include "platform/codecs/Codecs.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/SafeWrite.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageBox.h"
#include "text/CDC2.h"

namespace tw::app {
namespace {

using document::DocumentTexts;
namespace sv = services;

const QString kTitle = QStringLiteral("Ornavel3.9.6");
const QString kErrorTitle = QStringLiteral("错误");

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// The settings every document dialog gives the shared dialog before showing it. The
// default extension and the filter index are left as they are.
void SetUpDocumentDialog(sv::CommonDialog& cd, int16_t layer, bool save) {
  cd.setCancelError(true);
  cd.setFlags(sv::cdlOFNOverwritePrompt);
  cd.setInitDir(StyleFolder(layer));
  cd.setDialogTitle(Text(save ? DocumentTexts::kSaveDialogTitle : DocumentTexts::kOpenDialogTitle));
  cd.setFilter(Text(DocumentTexts::kDialogFilter));
  cd.setFileName(save ? Shared().DocFileName : QString());
}

// Shows the dialog; false when it was cancelled.
bool ShowDocumentDialog(sv::CommonDialog& cd, bool save) {
  try {
    return save ? cd.ShowSave() : cd.ShowOpen();
  } catch (const VbError& e) {
    if (e.number() != kErrCancel) throw;
    return false;
  }
}

void ShowError(const QString& prompt) { sv::MsgBox(prompt, sv::vbOKOnly + sv::vbInformation, kErrorTitle); }

// New, with or without the mode caption (the toolbar's button leaves it).
void NewDocument(CDC1& f, bool setCaption) {
  if (sv::MsgBox(Text(DocumentTexts::kNewPrompt), sv::vbYesNo + sv::vbQuestion + sv::vbDefaultButton2,
                 kTitle) == sv::vbNo)
    return;
  SharedState& s = Shared();
  ResetTextLabels();
  f.Pic1[0].setPicture(QImage());
  f.Pic1[1].setPicture(QImage());
  if (setCaption) f.Label1.setCaption(Text(DocumentTexts::kCaptionNew));
  f.Pic1[0].setVisible(true);
  f.Pic1[1].setVisible(false);
  s.CurLayer = 0;
  s.UndoFlags = {false, false};
  f.Pic1[0].setHeight(kMainLayerHeight);
  f.Pic1[0].setWidth(kMainLayerWidth);
  f.SetScrollRanges();
}

// Reads the document into the labels. The result says where reading stopped; what was read
// before stays applied.
document::DocumentReadResult ReadIntoLabels(CDC1& f, const QString& path) {
  document::DocumentText text = document::LabelsToDocument(f);
  const document::DocumentReadResult result = document::ReadDocumentFile(path, text);
  if (result.ok || result.line > 0) document::DocumentToLabels(text, f);
  return result;
}

void OpenProject(CDC1& f, int16_t layer) {
  SharedState& s = Shared();
  f.BrowseStyleFolder(layer);
  f.Label1.setCaption(Text(layer == 0 ? DocumentTexts::kCaptionOpenMain : DocumentTexts::kCaptionOpenSecondary));
  f.Pic1[layer].setVisible(true);
  f.Pic1[1 - layer].setVisible(false);
  s.CurLayer = layer;
  f.SetScrollRanges();
  SetSizeBar(f.HScroll1, f.Pic1[layer].height());
  SetSizeBar(f.HScroll2, f.Pic1[layer].width());

  sv::CommonDialog& cd = text::Cdc2().CD1;
  SetUpDocumentDialog(cd, layer, false);
  const bool chosen = ShowDocumentDialog(cd, false);

  // What the closing message says: the sidecar's name, or the failure.
  QString failure;
  if (chosen) {
    const QString path = cd.fileName();
    const document::DocumentReadResult read = ReadIntoLabels(f, path);
    if (!read.ok) {
      failure = document::OpenFailedMessage(path, read);
    } else {
      s.DocBaseName = document::SidecarStem(path);
      const codecs::ReadResult sidecar = codecs::ReadPicture(document::SidecarPath(path));
      if (sidecar.ok()) {
        forms::PictureBox& current = f.Pic1[s.CurLayer];
        current.setPicture(sidecar.image);
        s.DocFileName = cd.fileTitle();
        f.Label4.setCaption(s.DocFileName);
        s.UndoFlags = {false, false};
        if (layer == 0) {
          s.PicHeight = CInt(f.Pic2.height());
          s.PicWidth = CInt(f.Pic2.width());
        }
      }
    }
  }

  // Closing steps, whatever the outcome.
  f.Label1.setCaption(Text(DocumentTexts::kCaptionOpenDone));
  try {
    f.File1.Refresh();
  } catch (const VbError&) {
  }
  if (!chosen) return;
  if (!failure.isEmpty()) {
    ShowError(failure);
    return;
  }
  sv::MsgBox(document::OpenedMessage(s.DocBaseName), sv::vbOKCancel + sv::vbDefaultButton1, kTitle);
}

// Writes the document and its sidecar, both or neither. Each is written in full beside its
// place under a temporary name; only when both are on the disk do they replace the old
// pair, and should the second replacement fail the first gets its old file back. Any
// failure leaves the old document and sidecar as they were and says so, naming the
// document. A file that replaces an old one keeps the old one's permissions.
void SaveProject(CDC1& f, int16_t layer) {
  SharedState& s = Shared();
  sv::CommonDialog& cd = text::Cdc2().CD1;
  SetUpDocumentDialog(cd, layer, true);
  if (!ShowDocumentDialog(cd, true)) return;
  const QString path = cd.fileName();
  const QString sidecarPath = document::SidecarPath(path);

  const codecs::EncodedPicture picture =
      codecs::EncodePicture(f.Pic1[s.CurLayer].image(), codecs::Format::Bmp);
  if (!picture.result.ok()) {
    ShowError(document::SaveFailedMessage(path, picture.result.message, sidecarPath));
    return;
  }
  StagedFile documentFile(path), sidecarFile(sidecarPath);
  FileWriteResult written = documentFile.write(document::WriteDocument(document::LabelsToDocument(f)));
  if (written.ok()) written = sidecarFile.write(picture.bytes);
  if (written.ok()) written = Commit({&sidecarFile, &documentFile});
  if (!written.ok()) {
    ShowError(document::SaveFailedMessage(path, written.description, written.path));
    return;
  }
  s.DocBaseName = document::SidecarStem(path);
  s.DocFileName = cd.fileTitle();
  f.Label4.setCaption(s.DocFileName);
}

}  // namespace

void CDC1::mnuNew_Click() { NewDocument(*this, true); }
void CDC1::NewDocumentButton() { NewDocument(*this, false); }

void CDC1::OpenProjectMain() { OpenProject(*this, 0); }
void CDC1::mnuOpenProject_Click() { OpenProjectMain(); }
void CDC1::mnuOpenProject2_Click() { OpenProject(*this, 1); }

void CDC1::SaveProjectMain() { SaveProject(*this, 0); }
void CDC1::mnuSaveProject_Click() { SaveProjectMain(); }
void CDC1::mnuSaveProject2_Click() { SaveProject(*this, 1); }

QString CDC1::CutdSave() {
  // The export has a Save As dialog of its own, set up afresh on every call.
  sv::CommonDialog dialog;
  document::CutdSave(dialog, [this] { return Pic1[Shared().CurLayer].image(); }, ApplicationFolder());
  return {};
}

void CDC1::mnuSavePic_Click() { CutdSave(); }

void CDC1::mnuPrintProject_Click() {
  document::PrintCommand([this] {
    document::PrintSheet sheet;
    for (int layer = 0; layer < document::kLayerCount; ++layer) {
      // The composed image becomes the background picture: drawings stay from now on.
      Pic1[layer].setPicture(Pic1[layer].image());
      sheet.layers[layer] = Pic1[layer].picture();
    }
    sheet.text = document::LabelsToDocument(*this);
    sheet.curLayer = Shared().CurLayer;
    return sheet;
  });
}

}  // namespace tw::app

#pragma once
// CaptureForm, the full-screen capture window. Each showing loads it anew: it copies the whole
// screen before it appears and then covers the screen with that frozen picture, on which the
// user selects a rectangle, reshapes it with eight handles, annotates it with rectangles,
// ellipses, arrows and text (with undo and redo), and finally copies it to the clipboard,
// saves it to a picture file or closes the form. It unloads itself when the capture ends.
//
// The form holds its controls and turns their events into calls of its CaptureModel, then
// shows what the model holds.
#include <QImage>
#include <QRect>
#include <cstdint>

#include "app/FormsFwd.h"
#include "capture/CaptureModel.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TextBox.h"

namespace tw::capture {

// The save dialog's filter: six pairs, PNG first.
inline constexpr char16_t kCaptureSaveFilter[] =
    u"PNG文件(*.PNG)|*.PNG|JPEG文件(*.jpg;*.jpeg)|*.jpg|位图文件(*.bmp)|*.bmp|"
    u"GIF文件(*.gif)|*.gif|TIFF文件(*.TIFF)|*.tiff|所有文件(*.*)|*.*";

// The extension a chosen name is written by: "jpeg" as "jpg" and "tif" as "tiff" (the
// dialog's JPEG pair names both), any other as it stands.
QString CaptureSaveExtension(const QString& extension);

// How a save ended.
enum class SaveOutcome { Saved, Cancelled, Failed };

class CaptureForm : public forms::Form {
 public:
  CaptureForm();

  // The selection frame, its two readouts and its eight handles (invisible hot spots).
  forms::Shape Shape1{this, "Shape1"};
  forms::Label LblPos{this, "LblPos"};    // width "x" height
  forms::Label lblInfo{this, "lblInfo"};  // the colour under the pointer
  forms::ControlArray<forms::Image> Image1{this, "Image1", kHandleCount};
  // The text tool's box.
  forms::TextBox TextEdit{this, "TextEdit"};
  // The toolbar: nine buttons with their hover frames.
  forms::PictureBox Picture1{this, "Picture1"};
  forms::Shape Shape2{this, "Shape2"};
  forms::LineControl Line1{this, "Line1"};
  forms::LineControl Line2{this, "Line2"};
  forms::ControlArray<forms::Shape> Shape3{this, "Shape3", kToolbarButtonCount};
  forms::ControlArray<forms::Image> Image2{this, "Image2", kToolbarButtonCount};
  // The options bar: the size box (text tool) and the palette.
  forms::PictureBox Picture2{this, "Picture2"};
  forms::Shape Shape4{this, "Shape4"};
  forms::PictureBox PicFont{this, "PicFont"};
  forms::Image Image3{this, "Image3"};
  forms::PictureBox PicCombox{this, "PicCombox"};
  forms::TextBox Text1{this, "Text1"};  // the font size in points
  forms::ComboBox Combo1{this, "Combo1"};
  forms::ControlArray<forms::Image> Image4{this, "Image4", 3};  // size box faces
  forms::PictureBox PicColor{this, "PicColor"};
  forms::ControlArray<forms::PictureBox> Pcolor{this, "Pcolor", 17};  // 16 swatches, current

  // Puts the rectangle (right and bottom outside) of the capture's picture, with the
  // annotations committed so far and the text being typed, on the clipboard. A rectangle
  // without a pixel copies nothing: a message says so and the answer is false.
  bool ScrnCap(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // Asks for a file name in the Save As dialog and writes the picture ScrnCap took last; the
  // clipboard is emptied afterwards when it still holds that picture.
  SaveOutcome CutdSave();
  // Opens the combo box's list, or closes it when it is open.
  void OpenCombo(forms::ComboBox& combo);

  const CaptureModel& model() const { return model_; }

  // ---- events ----
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;
  void Form_DblClick() override;
  void Form_KeyPress(int& keyAscii) override;
  void Image1_MouseDown(int index, int button, int shift, float x, float y);
  void Image1_MouseMove(int index, int button, int shift, float x, float y);
  void Image1_MouseUp(int index, int button, int shift, float x, float y);
  void Image2_Click(int index);
  void Image2_MouseMove(int index);
  void Picture1_MouseMove();
  void Picture2_MouseMove();
  void PicColor_MouseMove();
  void Pcolor_MouseMove(int index);
  void Pcolor_MouseUp(int index);
  void PicFont_MouseMove();
  void PicCombox_MouseMove();
  void PicCombox_MouseDown();
  void Combo1_Click();
  void TextEdit_Change();

 protected:
  void Design() override;

 private:
  // Shows what the model holds: places, captions, visibility, the picture, the preview and
  // the pointer.
  void Sync();
  void PaintPreview();
  // "复制退出" and the double-click: the selection to the clipboard, then the form closes.
  void CopyAndClose();
  // "保存": the selection to the clipboard and to a file, then the form closes.
  void SaveAndClose();
  // After a message box or the file dialog, when the capture goes on: the window manager may
  // have given the keyboard to another window of the program, and Esc must still end the
  // capture. A text box being typed into gets the keys again.
  void TakeKeyboardBack();

  CaptureModel model_;
  QImage captured_;              // the picture ScrnCap took last
  std::uint64_t shownSerial_ = 0;
  QRect previewArea_;            // where the preview was drawn last (pixels)
  float textBoxShown_ = 0;       // the text box's width on the screen while it is shown
  bool syncing_ = false;
};

}  // namespace tw::capture

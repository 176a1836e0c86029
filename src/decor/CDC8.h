#pragma once
// CDC8, the paste and texture dialog. PasteMode 0 (粘贴图片): a picture of the folder
// "贴图图片文件" pasted into the paste frame on the current layer, leaving out the mask colour;
// PasteMode 1 (添加纹理): a picture of "纹理图片" tiled over the whole layer. Either is mixed onto
// the layer at one of ten opacities, following the decoration dialogs' protocol
// (DecorProtocol.h). A file that cannot be read leaves nothing to paste.
#include <span>

#include "app/FormsFwd.h"
#include "decor/CopyFrame.h"
#include "decor/SliderRows.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"

namespace tw::decor {

class CDC8 : public forms::Form {
 public:
  CDC8();

  forms::FileListBox File1{this, "File1"};                      // the pictures of the mode's folder
  forms::Image Image1{this, "Image1"};                          // thumbnail of the chosen picture
  forms::Label Label4{this, "Label4"};                          // its size, "320 X 240"
  forms::ControlArray<forms::Frame> Frame1{this, "Frame1", 2};  // 帖图范围, 纹理透明度
  forms::HScrollBar HScroll1{this, "HScroll1"};  // frame width, percent of the picture's
  forms::HScrollBar HScroll2{this, "HScroll2"};  // frame height, percent
  forms::CheckBox Check1{this, "Check1"};        // "连动高宽": the two percentages tied
  forms::HScrollBar HScroll3{this, "HScroll3"};  // opacity of the paste
  forms::HScrollBar HScroll4{this, "HScroll4"};  // frame left edge, layer pixels
  forms::HScrollBar HScroll5{this, "HScroll5"};  // frame top edge
  forms::Label Label2{this, "Label2"};           // mask colour swatch, "屏蔽色:"
  forms::HScrollBar HScroll6{this, "HScroll6"};  // opacity of the texture
  forms::Label Label3{this, "Label3"}, Label5{this, "Label5"}, Label7{this, "Label7"},
      Label9{this, "Label9"}, Label11{this, "Label11"}, Label15{this, "Label15"};
  forms::PictureBox Pic2{this, "Pic2"};                           // the chosen picture (hidden)
  forms::ControlArray<forms::Label> Caption{this, "Caption", 7};  // beside sliders and swatch
  forms::CommandButton Command3{this, "Command3"};                // "预 览"
  forms::CommandButton Command1{this, "Command1"};                // "确 定"
  forms::CommandButton Command2{this, "Command2"};                // "取 消"

  static std::span<const SliderRow<CDC8>> Sliders();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void File1_Click();
  void Label2_Click();
  void Command3_Click();  // Preview
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel
  // What the sliders do after writing their labels.
  void WidthChanged();
  void HeightChanged();
  void LeftChanged();
  void TopChanged();

 protected:
  void Design() override;

 private:
  void Run(bool ok);
  CopyFrameSliders FrameSliders();
  // Points the file list at a folder of the program with a pattern; a folder that is missing
  // lists nothing.
  void ListFolder(const char* folder, const char* pattern);
};

}  // namespace tw::decor

#pragma once
// CDC3, the scaled-copy dialog: the browsed picture (the main window's Pic2) blended straight
// into the paste frame's rectangle on the current layer, at a size and place set with the
// frame and one of ten opacities. It follows the decoration dialogs' protocol
// (DecorProtocol.h) without the scratch picture; unlike the other decoration dialogs it can be
// moved.
#include <span>

#include "app/FormsFwd.h"
#include "decor/CopyFrame.h"
#include "decor/SliderRows.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ScrollBar.h"

namespace tw::decor {

class CDC3 : public forms::Form {
 public:
  CDC3();

  forms::Label Label1{this, "Label1"};           // "复制图片"
  forms::HScrollBar HScroll1{this, "HScroll1"};  // frame width, percent of the picture's
  forms::HScrollBar HScroll2{this, "HScroll2"};  // frame height, percent
  forms::CheckBox Check1{this, "Check1"};        // "连动高宽": the two percentages tied
  forms::HScrollBar HScroll3{this, "HScroll3"};  // opacity
  forms::HScrollBar HScroll4{this, "HScroll4"};  // frame left edge, layer pixels
  forms::HScrollBar HScroll5{this, "HScroll5"};  // frame top edge
  forms::Label Label4{this, "Label4"}, Label5{this, "Label5"}, Label7{this, "Label7"},
      Label9{this, "Label9"}, Label11{this, "Label11"};
  forms::ControlArray<forms::Label> Caption{this, "Caption", 5};  // beside the sliders
  forms::CommandButton Command3{this, "Command3"};                // "预 览"
  forms::CommandButton Command1{this, "Command1"};                // "确 定"
  forms::CommandButton Command2{this, "Command2"};                // "取 消"

  static std::span<const SliderRow<CDC3>> Sliders();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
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
};

}  // namespace tw::decor

#pragma once
// CDC7, the border dialog: a band of one-pixel rectangle rings set in from the current layer's
// edges, in one colour or shading between two, mixed onto the layer at one of ten opacities.
// It follows the decoration dialogs' protocol (DecorProtocol.h); only SavedImage is taken anew
// at each showing, every setting stays as the user left it.
#include <span>

#include "app/FormsFwd.h"
#include "decor/SliderRows.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"

namespace tw::decor {

class CDC7 : public forms::Form {
 public:
  CDC7();

  forms::Frame Frame1{this, "Frame1"};                                   // "边框色"
  forms::ControlArray<forms::OptionButton> Option1{this, "Option1", 3};  // 单色 渐变色1 渐变色2
  forms::Label Label3{this, "Label3"};                                   // colour 1
  forms::Label Label4{this, "Label4"};                                   // colour 2
  forms::PictureBox Pic1{this, "Pic1"};                                  // preview strip
  forms::HScrollBar HScroll1{this, "HScroll1"};                          // opacity
  forms::HScrollBar HScroll2{this, "HScroll2"};                          // band width B
  forms::HScrollBar HScroll3{this, "HScroll3"};  // inset X from the left and right edges
  forms::HScrollBar HScroll4{this, "HScroll4"};  // inset Y from the top and bottom edges
  forms::Label Label6{this, "Label6"}, Label8{this, "Label8"}, Label9{this, "Label9"},
      Label10{this, "Label10"};
  // Captions beside the swatches and the sliders.
  forms::ControlArray<forms::Label> Caption{this, "Caption", 6};
  forms::CommandButton Command3{this, "Command3"};  // "预 览"
  forms::CommandButton Command1{this, "Command1"};  // "确 定"
  forms::CommandButton Command2{this, "Command2"};  // "取 消"

  static std::span<const SliderRow<CDC7>> Sliders();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Command3_Click();  // Preview
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel
  void Option1_Click();   // the strip follows the kind
  void Label3_Click();
  void Label4_Click();

 protected:
  void Design() override;

 private:
  void Run(bool ok);
  void RedrawStrip();
};

}  // namespace tw::decor

#pragma once
// Form15, the rosette form: draws rosettes on a canvas of its own and hands each to the pattern
// designer's design cell; an automatic mode draws one every two seconds, also while the form
// is hidden.
//
// Its canvas, size box and the five buttons in the frame are what the user sees; the other
// controls lie beyond the client area and take no focus from the Tab key.
#include <cstdint>

#include "app/FormsFwd.h"
#include "patterns/Rosette.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/services/CommonDialog.h"

namespace tw::patterns {

class Form15 : public forms::Form {
 public:
  Form15();

  // ---------------------------------------------------------------- controls, in tab order
  forms::Frame Frame1{this, "Frame1"};  // "图案制作", behind the buttons it frames
  forms::PictureBox picpaint{this, "picpaint"};       // the canvas
  forms::CommandButton cmddan{this, "cmddan"};        // "前景色"
  forms::CommandButton cmdpaint{this, "cmdpaint"};    // "图案类型1"
  forms::CommandButton cmdsave{this, "cmdsave"};      // "保存"
  forms::CommandButton cmdexit{this, "cmdexit"};      // "退出"
  forms::CommandButton Command1{this, "Command1"};    // "图案类型2"
  forms::ComboBox Combo1{this, "Combo1"};             // the rosette's size
  forms::PictureBox Picture1{this, "Picture1"};       // the picture "保存" writes
  forms::PictureBox Picture2{this, "Picture2"};
  forms::CommandButton Command2{this, "Command2"};    // "效果图"
  forms::PictureBox Picture3{this, "Picture3"};
  forms::CommandButton Command3{this, "Command3"};    // "背景色"
  forms::CommandButton Command4{this, "Command4"};    // "自动图1"
  forms::CommandButton Command5{this, "Command5"};    // "自动图2"
  forms::CommandButton Command6{this, "Command6"};    // "停止自动"
  forms::TextBox Text1{this, "Text1"};
  forms::PictureBox picShowPercent{this, "picShowPercent"};
  forms::CommandButton cmdDoFill{this, "cmdDoFill"};  // "确 定"
  forms::ControlArray<forms::PictureBox> picGetColor{this, "picGetColor", 2};
  forms::Timer Timer1{this, "Timer1"};  // automatic type 1
  forms::Timer Timer2{this, "Timer2"};  // automatic type 2
  services::CommonDialog cdl1;          // colour and save dialogs

  // ---------------------------------------------------------------- state
  uint32_t icolor = 0;  // the rosettes' line colour (0x00BBGGRR)

  // ---------------------------------------------------------------- handlers
  void Form_Load() override;
  void cmdpaint_Click();  // rosette type 1
  void Command1_Click();  // rosette type 2
  void cmddan_Click();    // "前景色"
  void Command3_Click();  // "背景色"
  void Command4_Click();  // "自动图1"
  void Command5_Click();  // "自动图2"
  void Command6_Click();  // "停止自动"
  void Timer1_Timer();
  void Timer2_Timer();
  void cmdsave_Click();   // "保存"
  void cmdexit_Click();   // "退出"
  void Command2_Click();  // "效果图"

  // The size the rosettes take when the size box holds no size they can use.
  double lastSize() const { return size_; }

 protected:
  void Design() override;

 private:
  void DrawRosette(RosetteType type);
  void AutomaticTick(RosetteType type);
  double size_ = 80;
};

}  // namespace tw::patterns

#pragma once
// CDC10, the font chooser: one row per typeface listed at start-up, each written in its own
// face; a click shows a sample of the face and "选择字体" gives it to the current text item.
#include <QString>
#include <cstdint>

#include "app/FormsFwd.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "text/FontRows.h"
#include "text/RowsPane.h"

namespace tw::text {

class CDC10 : public forms::Form {
 public:
  CDC10();

  // The rows shown at once in the view.
  static constexpr int kRowsInView = 18;
  // The marked row's back colour (blue).
  static constexpr forms::Colour kMarked = 0xFF0000;

  forms::Label Label2{this, "Label2"};           // "字体总数: " and the count
  forms::PictureBox Picture1{this, "Picture1"};  // the view of 18 rows
  RowsPane Picture2{this, "Picture2"};           // the rows' container inside Picture1
  FontRows Label1{this, "Label1"};               // the rows, inside Picture2
  forms::VScrollBar VScroll1{this, "VScroll1"};
  forms::ListBox List1{this, "List1"};  // sorted face names, never shown
  forms::Label Label4{this, "Label4"};  // the chosen face's name
  forms::Label Label3{this, "Label3"};  // the sample
  forms::CommandButton Command1{this, "Command1"};  // "选择字体"
  forms::CommandButton Command2{this, "Command2"};  // "取 消"

  forms::Colour NormalBack = 0xF0F0F0;  // the rows' normal background, taken at load
  int16_t SelFont = 0;                  // the row chosen last (by a click or by the marking)
  bool RowMarked = false;               // a row is marked in this showing

  // The number of typefaces (rows that stand for one).
  int faceCount() const;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void VScroll1_Change();
  void Label1_Click(int index);
  void Command1_Click();
  void Command2_Click();

 protected:
  void Design() override;

 private:
  void Unmark();
  void Mark(int row);
};

}  // namespace tw::text

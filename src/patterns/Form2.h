#pragma once
// Form2, the pattern designer: a fixed window beside the main window on which the user builds a
// square pattern cell and tiles it over the current layer.
//
// How the class is split over files:
//   Form2.h             controls, state, handlers
//   Form2Design.cpp     the design: regions, places, looks, the button tables, event wiring
//   Form2.cpp           load and unload, the spirograph canvas's own commands, "古典图案"
//   SpiroCommands.cpp   the 40 spirograph presets and their generators (Spirograph.h)
//   CellCommands.cpp    the design cell: fixed designs, random grids, colouring, saving
//                       (CellDesigns.h)
//   StarCommands.cpp    the two star buttons (Module2.h)
//   TileCommands.cpp    the two tilings over the main window's current layer (Tiling.h)
//   BrushCommands.cpp   the brush canvas and its spray (BrushMarks.h)
//   StampCommands.cpp   the text canvas, its turned font (CLogFont.h) and the angle slider
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/FormsFwd.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/services/CommonDialog.h"

namespace tw::patterns {

enum class SpiroGenerator;
enum class FixedDesign;
class CLogFont;

class Form2 : public forms::Form {
 public:
  Form2();
  ~Form2() override;

  // ---------------------------------------------------------------- controls
  // Region frames and the lines of the right column, made first so that they lie below.
  forms::Shape Shape7{this, "Shape7"};  // design cell (border only)
  forms::Shape Shape2{this, "Shape2"};  // tiling row
  forms::Shape Shape1{this, "Shape1"};  // design buttons
  forms::Shape Shape6{this, "Shape6"};  // preset panels
  forms::Shape Shape8{this, "Shape8"};  // right column
  forms::LineControl Line2{this, "Line2"};
  forms::LineControl Line1{this, "Line1"};

  // The design cell and its heading, "保存图案" and the own-size tiling.
  forms::PictureBox Picture1{this, "Picture1"};
  forms::Label Label1{this, "Label1"};  // "点击左图配色"
  forms::Label Label2{this, "Label2"};  // the name of the cell's design
  forms::CommandButton Command2{this, "Command2"};    // "保存图案"
  forms::CommandButton Command14{this, "Command14"};  // "生成效果图", own size

  // The tiling row.
  forms::Label Label3{this, "Label3"};  // "图案大小调控"
  forms::ComboBox Combo1{this, "Combo1"};             // tile size of the stretched tiling
  forms::CommandButton Command15{this, "Command15"};  // "生成效果图", stretched

  // The design buttons (CellDesigns.h, Module2.h).
  forms::CommandButton Command56{this, "Command56"};  // "高级墙砖1"
  forms::CommandButton Command58{this, "Command58"};  // "高级墙砖2"
  forms::ControlArray<forms::CommandButton> Command71{this, "Command71", 1, 1};  // "高级图案1"
  forms::ControlArray<forms::CommandButton> Command70{this, "Command70", 1, 1};  // "高级图案2"
  forms::CommandButton Command11{this, "Command11"};  // "经典格子"
  forms::CommandButton Command18{this, "Command18"};  // "经典墙砖"
  forms::CommandButton Command12{this, "Command12"};  // "钻石格子"
  forms::CommandButton Command43{this, "Command43"};  // "四圆连方"

  // The spirograph canvas, its hints and commands.
  forms::PictureBox picOutput{this, "picOutput"};
  forms::Label Label28{this, "Label28"};
  forms::Label Label31{this, "Label31"};
  forms::Label Label27{this, "Label27"};
  forms::Label Label29{this, "Label29"};
  forms::Label Label30{this, "Label30"};
  forms::CommandButton Command6{this, "Command6"};    // "背景颜色"
  forms::CommandButton Command65{this, "Command65"};  // "重新设计"
  forms::CommandButton Command62{this, "Command62"};  // "调入主图"

  // The two panels of spirograph presets; their 40 buttons are made from the preset table.
  forms::PictureBox Picture8{this, "Picture8"};
  forms::PictureBox Picture6{this, "Picture6"};

  // The right column below Line1.
  forms::CommandButton Command17{this, "Command17"};  // "古典图案"
  forms::Label Label4{this, "Label4"};
  forms::Label Label5{this, "Label5"};
  forms::Label Label6{this, "Label6"};
  forms::Label Label7{this, "Label7"};
  forms::Label Label8{this, "Label8"};
  forms::Label Label16{this, "Label16"};
  forms::Label Label17{this, "Label17"};
  forms::Label Label15{this, "Label15"};
  forms::Label Label33{this, "Label33"};
  forms::Label Label9{this, "Label9"};
  forms::Label Label10{this, "Label10"};
  forms::Label Label11{this, "Label11"};
  forms::Label Label32{this, "Label32"};
  forms::Label Label12{this, "Label12"};

  // The brush panel above Line2: the canvas, the four kinds of mark and the spray.
  forms::PictureBox Picture4{this, "Picture4"};
  forms::OptionButton Option1{this, "Option1"};  // "选圆环图"
  forms::OptionButton Option2{this, "Option2"};  // "选方圆图"
  forms::OptionButton Option3{this, "Option3"};  // "选坐标图"
  forms::OptionButton Option4{this, "Option4"};  // "选交线图"
  forms::CommandButton Command59{this, "Command59"};  // "重新设计"
  forms::CommandButton Command60{this, "Command60"};  // "调入主图"
  forms::Timer Timer1{this, "Timer1"};                // the spray, every millisecond

  // The text panel between the lines: the canvas, the symbol fonts, the text and its angle.
  forms::PictureBox Picture5{this, "Picture5"};
  forms::OptionButton Option5{this, "Option5"};  // "wingdings"
  forms::OptionButton Option6{this, "Option6"};  // "wingdings 2"
  forms::OptionButton Option7{this, "Option7"};  // "wingdings 3"
  forms::CommandButton Command57{this, "Command57"};  // "字体"
  forms::CommandButton Command64{this, "Command64"};  // "重新设计"
  forms::CommandButton Command63{this, "Command63"};  // "调入主图"
  forms::ComboBox Combo3{this, "Combo3"};             // the text to stamp
  forms::Label Label13{this, "Label13"};              // "文字角度"
  forms::HScrollBar HScroll1{this, "HScroll1"};       // the text's angle in degrees

  // Controls without a visible place: the spirograph parameters (beyond the right edge), the
  // hidden lists of line width and drawing mode, the kept tile.
  forms::ControlArray<forms::TextBox> txtParam{this, "txtParam", 4};
  forms::ComboBox Combo2{this, "Combo2"};
  forms::ComboBox Combo4{this, "Combo4"};
  forms::PictureBox Picture3{this, "Picture3"};
  // The common dialogs: the spirograph canvas's colour and the cell's save dialog; the font
  // dialog of the text canvas.
  services::CommonDialog CDlg;
  services::CommonDialog CommonDialog1;

  // The 40 preset buttons, in the order of the preset table (Spirograph.h).
  forms::CommandButton& PresetButton(int row) { return *presets_[std::size_t(row)]; }
  // The preset button of that name ("Command161"), or null.
  forms::CommandButton* PresetButton(const QString& name);

  // ---------------------------------------------------------------- state of the form object
  // Kept while the form is closed and opened again.
  int16_t ClickCount = 0;  // shared by all 40 presets
  float SprayX = 0;        // the spray point, pixels of the brush canvas
  int32_t SprayY = 0;
  // The text canvas's turned font, made anew at every load.
  std::unique_ptr<CLogFont> RotFont;

  // ---------------------------------------------------------------- handlers
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The spirograph canvas.
  void Command6_Click();   // "背景颜色"
  void Command65_Click();  // "重新设计"
  void Command62_Click();  // "调入主图"
  void Command17_Click();  // "古典图案"
  // A press on the preset of row `row` of the preset table.
  void PresetClick(int row);
  void DrawSpiroA();
  void DrawSpiroC();
  void DrawSpiroD();

  // The design cell.
  void Command11_Click();  // "经典格子"
  void Command12_Click();  // "钻石格子"
  void Command18_Click();  // "经典墙砖"
  void Command43_Click();  // "四圆连方"
  void Command56_Click();  // "高级墙砖1"
  void Command58_Click();  // "高级墙砖2"
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Command2_Click();   // "保存图案"
  // The stars.
  void Command70_Click(int index);  // "高级图案2"
  void Command71_Click(int index);  // "高级图案1"
  // The tilings.
  void Command14_Click();
  void Command15_Click();
  // The brush canvas.
  void Picture4_MouseDown(int button, int shift, float x, float y);
  void Timer1_Timer();
  void Command59_Click();  // "重新设计"
  void Command60_Click();  // "调入主图"
  // The text canvas.
  void Picture5_MouseDown(int button, int shift, float x, float y);
  void HScroll1_Change();
  void HScroll1_Scroll();
  void Command57_Click();  // "字体"
  void Command64_Click();  // "重新设计"
  void Command63_Click();  // "调入主图"

 protected:
  void Design() override;

 private:
  void DrawSpiro(SpiroGenerator generator);
  void DrawFixedDesign(FixedDesign design, const QString& caption);
  void DrawRandomGrid(bool fewRows);
  void StartStarCell();
  void DrawRandomStar(int32_t corner, int32_t side);
  void FinishStarCell();
  void ClearCell();
  // A canvas's image, background and drawing, becomes the design cell's picture.
  void LoadIntoCell(forms::PictureBox& canvas);

  std::vector<std::unique_ptr<forms::CommandButton>> presets_;
};

}  // namespace tw::patterns

#pragma once
// CDC5, the multi-page decoration dialog. The main window's twelve decoration commands set
// DecorMode and show it modally; it shows the page Frame1(DecorMode), and its Preview and OK
// run that page's work on the current layer (DecorProtocol.h):
//   0 "多变背景色"  gradient background            6 "扭曲Y"   vertical sine warp
//   1 "浑圆背景色"  round background               7 "重叠"    echo
//   2 "添加直线"    lines                          8 "平铺"    tile
//   3 "添加圆形"    circles                        9 "添加边框" blinds
//   4 "轮廓"        contour                       10 "马赛克"   mosaic
//   5 "扭曲"        horizontal sine warp          11 "添加波线" wave lines
// Pages 0 to 3 and 11 compose into the scratch picture Pic3 and blend it onto the layer at the
// page's opacity; pages 4 to 10 change the layer itself at full strength.
//
// The 39 sliders are rows of one table (CDC5Sliders.cpp); every slider writes only its value
// label, and the pages read their arguments through the table.
#include <cstdint>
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

inline constexpr int kDecorPages = 13;  // Frame1(0 … 12); pages 0 … 11 are used

class CDC5 : public forms::Form {
 public:
  CDC5();

  forms::ControlArray<forms::Frame> Frame1{this, "Frame1", kDecorPages};

  // Page 0, gradient background.
  forms::ControlArray<forms::OptionButton> Option1{this, "Option1",
                                                   4};  // 单色 渐变色1 渐变色2 渐变色3
  forms::CheckBox Check1{this, "Check1"};               // "方向": left to right
  forms::Label Label3{this, "Label3"};                  // colour 1
  forms::Label Label4{this, "Label4"};                  // colour 2
  forms::Label Label7{this, "Label7"};                  // colour 3
  forms::PictureBox Pic1{this, "Pic1"};                 // preview strip
  forms::HScrollBar HScroll1{this, "HScroll1"};
  forms::Label Label6{this, "Label6"};
  // Page 1, round background.
  forms::ControlArray<forms::OptionButton> Option2{this, "Option2", 2};  // 单色 双色
  forms::Label Label14{this, "Label14"};                                 // colour 1, the centre
  forms::Label Label13{this, "Label13"};                                 // colour 2
  forms::PictureBox Pic2{this, "Pic2"};                                  // preview strip
  forms::HScrollBar HScroll2{this, "HScroll2"}, HScroll3{this, "HScroll3"},
      HScroll4{this, "HScroll4"}, HScroll5{this, "HScroll5"}, HScroll6{this, "HScroll6"};
  forms::Label Label11{this, "Label11"}, Label19{this, "Label19"}, Label20{this, "Label20"},
      Label21{this, "Label21"}, Label22{this, "Label22"};
  // Page 2, lines.
  forms::ControlArray<forms::OptionButton> Option3{this, "Option3", 6};
  forms::Label Label24{this, "Label24"};  // line colour
  forms::HScrollBar HScroll7{this, "HScroll7"}, HScroll8{this, "HScroll8"},
      HScroll9{this, "HScroll9"}, HScroll10{this, "HScroll10"}, HScroll11{this, "HScroll11"},
      HScroll12{this, "HScroll12"}, HScroll13{this, "HScroll13"}, HScroll14{this, "HScroll14"};
  forms::Label Label26{this, "Label26"}, Label28{this, "Label28"}, Label29{this, "Label29"},
      Label30{this, "Label30"}, Label31{this, "Label31"}, Label32{this, "Label32"},
      Label33{this, "Label33"}, Label34{this, "Label34"};
  // Page 3, circles.
  forms::HScrollBar HScroll15{this, "HScroll15"}, HScroll16{this, "HScroll16"},
      HScroll17{this, "HScroll17"}, HScroll18{this, "HScroll18"}, HScroll19{this, "HScroll19"},
      HScroll20{this, "HScroll20"}, HScroll21{this, "HScroll21"}, HScroll22{this, "HScroll22"};
  forms::Label Label35{this, "Label35"}, Label36{this, "Label36"}, Label37{this, "Label37"},
      Label38{this, "Label38"}, Label39{this, "Label39"}, Label40{this, "Label40"},
      Label41{this, "Label41"}, Label42{this, "Label42"};
  forms::Label Label44{this, "Label44"};   // line colour
  forms::CheckBox Check2{this, "Check2"};  // "方向": each ellipse crossed by its quarter turn
  forms::CommandButton Command4{this, "Command4"};  // "复位"
  // Page 4, contour.
  forms::Label Label46{this, "Label46"};  // "选色:"
  forms::Label Label47{this, "Label47"};  // colour
  // Pages 5 and 6, sine warps.
  forms::HScrollBar HScroll23{this, "HScroll23"}, HScroll24{this, "HScroll24"},
      HScroll25{this, "HScroll25"}, HScroll26{this, "HScroll26"};
  forms::Label Label49{this, "Label49"}, Label50{this, "Label50"}, Label51{this, "Label51"},
      Label52{this, "Label52"};
  forms::ControlArray<forms::OptionButton> Option4{this, "Option4", 2};  // Sinus, Absolute Sinus
  forms::ControlArray<forms::OptionButton> Option5{this, "Option5", 2};
  // Page 7, echo.
  forms::CheckBox Check3{this, "Check3"};  // "对齐方式": each copy steps further
  forms::HScrollBar HScroll27{this, "HScroll27"}, HScroll28{this, "HScroll28"},
      HScroll29{this, "HScroll29"}, HScroll30{this, "HScroll30"};
  forms::Label Label54{this, "Label54"}, Label55{this, "Label55"}, Label56{this, "Label56"},
      Label57{this, "Label57"};
  forms::CommandButton Command5{this, "Command5"};  // "复 位"
  // Page 8, tile.
  forms::HScrollBar HScroll31{this, "HScroll31"}, HScroll32{this, "HScroll32"};
  forms::Label Label60{this, "Label60"}, Label61{this, "Label61"};
  // Page 9, blinds.
  forms::HScrollBar HScroll33{this, "HScroll33"};
  forms::Label Label59{this, "Label59"};
  forms::ControlArray<forms::OptionButton> Option6{this, "Option6", 2};  // 上下, 左右
  forms::CheckBox Check4{this, "Check4"};  // "阴影1" (upper): reversed ramp
  forms::CheckBox Check5{this, "Check5"};  // "阴影1" (lower): triangle ramp
  // Page 10, mosaic.
  forms::HScrollBar HScroll34{this, "HScroll34"};
  forms::Label Label58{this, "Label58"};
  forms::CheckBox Check6{this, "Check6"};  // "羽化"
  // Page 11, wave lines.
  forms::HScrollBar HScroll35{this, "HScroll35"}, HScroll36{this, "HScroll36"},
      HScroll37{this, "HScroll37"}, HScroll38{this, "HScroll38"}, HScroll39{this, "HScroll39"};
  forms::Label Label62{this, "Label62"}, Label63{this, "Label63"}, Label64{this, "Label64"},
      Label67{this, "Label67"}, Label68{this, "Label68"};
  forms::Label Label65{this, "Label65"};  // "颜色"
  forms::Label Label66{this, "Label66"};  // line colour, read by the wave-line routines
  forms::ControlArray<forms::OptionButton> Option7{this, "Option7", 3};  // 样式1 … 样式3
  forms::CheckBox Check7{this, "Check7"};                                // "方向": vertical lines

  // Captions beside the sliders (index: the slider's number) and beside the swatches of pages
  // 0 to 3 (the other two have their own).
  forms::ControlArray<forms::Label> SliderCaption{this, "SliderCaption", 40};
  forms::ControlArray<forms::Label> SwatchCaption{this, "SwatchCaption", 7};

  forms::CommandButton Command3{this, "Command3"};  // "预 览"
  forms::CommandButton Command1{this, "Command1"};  // "确 定"
  forms::CommandButton Command2{this, "Command2"};  // "取 消"

  // The slider table: row n − 1 is HScroll n.
  static std::span<const SliderRow<CDC5>> Sliders();
  // The value of HScroll n, and that value in the unit in which it acts (tenths for the
  // ellipse ratios and the wave frequencies).
  int16_t SliderValue(int n) const;
  float SliderActing(int n) const;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Command3_Click();  // Preview
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel
  void Command4_Click();  // page 3's centre back to the middle of the layer
  void Command5_Click();  // page 7 back to its defaults
  // A colour swatch of any page: picks its colour; pages 0 and 1 then redraw their strip.
  void Swatch_Click(forms::Label& swatch);
  void Option1_Click();  // page 0's strip follows the option
  void Option2_Click();  // page 1's strip follows the option

 protected:
  void Design() override;

 private:
  void DesignPages();
  void DesignSwatches();
  void DesignChoices();
  // Preview (ok false) and OK (ok true) of page DecorMode.
  void RunPage(bool ok);
  void RedrawGradientStrip();
  void RedrawRoundStrip();
  // Page 3's centre sliders to half the layer's size (a half beyond a slider's range is not
  // taken).
  void CentreCircles();
  static int SelectedIndex(forms::ControlArray<forms::OptionButton>& options);

 public:
  // The pages' work, run by Preview and OK after the restore (pages 0 to 3 and 11 blend the
  // scratch picture onto the layer, 4 to 10 change the layer itself).
  void PaintGradientBackground();
  void PaintRoundBackground();
  void PaintLines();
  void PaintCircles();
  void ApplyContour();
  void ApplyWaveX();
  void ApplyWaveY();
  void ApplyEcho();
  void ApplyTile();
  void ApplyBlinds();
  void ApplyMosaic();
  void PaintWaveLines();
};

}  // namespace tw::decor

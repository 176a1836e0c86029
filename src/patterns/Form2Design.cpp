// The pattern designer's design: its regions, the places and looks of its controls, the button
// tables and the wiring of their events. Places and sizes are in twips.
#include <array>

#include "patterns/Form2.h"
#include "patterns/Spirograph.h"

namespace tw::patterns {
namespace {

// kFormBack is used beyond the form: opaque regions, both preset panels, every option button and
// Label33 all take it, so changing it here recolours all of them together.
constexpr forms::Colour kFormBack = 0x745005;
constexpr forms::Colour kFrameColour = 0x59C8A2;
constexpr forms::Colour kHintColour = 0x049EFB;
constexpr forms::Colour kPurpleFace = 0x8130B1;
constexpr forms::Colour kOrangeFace = 0xF5A038;
constexpr forms::Colour kListBack = 0xC0FFC0;

// Every label and option, and the text stamp, start from this font; only the size and weight vary,
// and Picture5 then adds its own charset.
forms::StdFont Song(float size, bool bold) {
  forms::StdFont f;
  f.name = QStringLiteral("宋体");
  f.size = size;
  f.bold = bold;
  return f;
}

// A label in the hint colour on a transparent background.
void HintLabel(forms::Label& l, const char* caption, double left, double top, double width, double height,
               const forms::StdFont& font) {
  // The transparent back style is set here, so a caller that wants an opaque label, as Label33
  // below, must set that after this call.
  l.MoveTwips(left, top, width, height);
  l.setCaption(QString::fromUtf8(caption));
  l.setFont(font);
  l.setForeColor(kHintColour);
  l.setBackStyle(0);
}

// A graphical command button in its face colour.
void FaceButton(forms::CommandButton& b, const QString& caption, double left, double top, double width,
                double height, forms::Colour face) {
  b.MoveTwips(left, top, width, height);
  b.setCaption(caption);
  b.setStyle(1);
  b.setBackColor(face);
}

// A region frame: a border of 3 pixels, filled with the form's colour when opaque.
void Region(forms::Shape& s, double left, double top, double width, double height, bool opaque) {
  s.MoveTwips(left, top, width, height);
  s.setBorderColor(kFrameColour);
  s.setBorderWidth(3);
  // Only opaque regions get a fill. Shape7 is the one transparent region and stays a bare border
  // around the design cell.
  if (opaque) {
    s.setBackStyle(1);
    s.setBackColor(kFormBack);
  }
}

// Lines are given in twips like every other control but stored in pixels, because the form's scale
// mode is pixels. At 15 twips per pixel, x 4530 becomes 302.
void RuleLine(forms::LineControl& l, double x1, double y1, double x2, double y2) {
  const double px = forms::kTwipsPerPixel;  // the form measures in pixels
  l.setBorderColor(kFrameColour);
  l.setX1(x1 / px);
  l.setY1(y1 / px);
  l.setX2(x2 / px);
  l.setY2(y2 / px);
}

// The labels below Line1 in the right column.
struct InfoLabel {
  // Pointers to members let one static table name the form's labels; Design reaches each label
  // through this->*label.
  forms::Label Form2::*label;
  const char* caption;
  double left, top, width, height;
  // heading selects the bold font in Design; the other labels are regular.
  bool heading;
};
// The table holds two headings, the application areas in two rows of four columns (lefts 4590,
// 5490, 6360, 7260), and numbered steps 1 to 3. Step 4 is Label12, placed after the loop.
constexpr std::array<InfoLabel, 13> kInfoLabels = {{
    {&Form2::Label4, "图案应用范围", 4590, 5730, 1425, 315, true},
    {&Form2::Label5, "美工设计", 4590, 6000, 1245, 345, false},
    {&Form2::Label6, "纺织图案", 5490, 6000, 1245, 345, false},
    {&Form2::Label7, "包装图案", 6360, 6000, 1245, 345, false},
    {&Form2::Label8, "美术教育", 7260, 6000, 1185, 285, false},
    {&Form2::Label16, "陶瓷图案", 4590, 6240, 915, 315, false},
    {&Form2::Label17, "家装图案", 5490, 6240, 855, 315, false},
    {&Form2::Label15, "建材图案", 6360, 6240, 855, 315, false},
    {&Form2::Label33, "雕刻图案", 7260, 6240, 885, 225, false},
    {&Form2::Label9, "设计方法", 4590, 6510, 1455, 315, true},
    {&Form2::Label10, "1:点图案选择按钮", 4590, 6750, 2205, 345, false},
    {&Form2::Label11, "2:点最上图配色, 可多次配色,交叉配色", 4590, 6990, 3765, 345, false},
    {&Form2::Label32, "3:高级图案按提示操作", 4590, 7230, 2325, 315, false},
}};

// The hints beside the spirograph canvas.
struct Hint {
  forms::Label Form2::*label;
  const char* caption;
  // There is no left field: every hint sits at 2280, just right of the 2235-wide canvas, with tops
  // stepping by 210 from the canvas top at 4080.
  double top, width, height;
};
constexpr std::array<Hint, 5> kCanvasHints = {{
    {&Form2::Label28, "设计高级图案", 4080, 1575, 285},
    {&Form2::Label31, "可连续点按钮套图", 4290, 1605, 195},
    {&Form2::Label27, "可多次换图点击", 4500, 1455, 225},
    {&Form2::Label29, "可配出多种图案", 4710, 1395, 375},
    {&Form2::Label30, "用于高级装饰", 4920, 1305, 195},
}};

// The design buttons: caption, place, face and handler (the star arrays are made apart).
struct DesignButton {
  forms::CommandButton Form2::*button;
  const char* caption;
  double left, top;
  forms::Colour face;
  // A member-function pointer to the click handler, called on the form when the button is pressed.
  void (Form2::*handler)();
};
// Every design button is 1035 x 345. The row at 2910 leaves lefts 2250 and 3330 for the two
// star-array buttons placed after the loop.
constexpr std::array<DesignButton, 6> kDesignButtons = {{
    {&Form2::Command56, "高级墙砖1", 90, 2910, kPurpleFace, &Form2::Command56_Click},
    {&Form2::Command58, "高级墙砖2", 1170, 2910, kPurpleFace, &Form2::Command58_Click},
    {&Form2::Command11, "经典格子", 90, 3270, kOrangeFace, &Form2::Command11_Click},
    {&Form2::Command18, "经典墙砖", 1170, 3270, kOrangeFace, &Form2::Command18_Click},
    {&Form2::Command12, "钻石格子", 2250, 3270, kOrangeFace, &Form2::Command12_Click},
    {&Form2::Command43, "四圆连方", 3330, 3270, kOrangeFace, &Form2::Command43_Click},
}};

// The seven option buttons sit on the form itself, one exclusive group: the brush kinds and the
// symbol fonts of the text stamp.
struct KindOption {
  forms::OptionButton Form2::*option;
  const char* caption;
  double top;
};
// Only the top varies between options. The gap from 1140 to 2430 holds Command59 and Command60 at
// tops 1500 and 1890.
constexpr std::array<KindOption, 7> kKindOptions = {{
    {&Form2::Option1, "选圆环图", 150},
    {&Form2::Option2, "选方圆图", 480},
    {&Form2::Option3, "选坐标图", 810},
    {&Form2::Option4, "选交线图", 1140},
    {&Form2::Option5, "wingdings", 2430},
    {&Form2::Option6, "wingdings 2", 2760},
    {&Form2::Option7, "wingdings 3", 3090},
}};

}  // namespace

// The form's designed client area is 8430 x 9255 twips; the window adds its border and title.
void Form2::Design() {
  setCaption(QStringLiteral("Ornavel"));
  setBorderStyle(forms::kBorderFixedSingle);
  setMaxButton(false);
  setScaleMode(forms::kScalePixels);
  setBackColor(kFormBack);
  setForeColor(0xE0E0E0);
  setAutoRedraw(true);
  setDrawMode(10);
  // The non-client sizes are in pixels, hence the conversion. Adding two frames to the width, and
  // two frames plus the caption to the height, keeps the inner area at 8430 x 9255. With a 3-pixel
  // frame at 15 twips per pixel, the width becomes 8430 + 90.
  const forms::NonClient nc = forms::NonClientOf(forms::kBorderFixedSingle);
  Move(0, 0, 8430 + 2 * nc.frame * forms::kTwipsPerPixel,
       9255 + (2 * nc.frame + nc.caption) * forms::kTwipsPerPixel);

  // The left column stacks four regions down to 9225, with no frame between 4035 and 6330 where
  // the canvas sits. Shape8 spans the whole right column.
  Region(Shape7, 0, 30, 4485, 2325, false);
  Region(Shape2, 0, 2370, 4485, 465, true);
  Region(Shape1, 0, 2850, 4485, 1185, true);
  Region(Shape6, 0, 6330, 4485, 2895, true);
  Region(Shape8, 4500, 30, 3915, 9195, true);
  // The two rules split the right column into the brush panel, the text panel and the information
  // area.
  RuleLine(Line2, 4530, 2310, 8490, 2310);
  RuleLine(Line1, 4530, 5250, 8520, 5250);

  // The design cell.
  Picture1.MoveTwips(30, 60, 2235, 2235);
  Picture1.setAutoSize(true);
  Picture1.setAutoRedraw(true);
  Picture1.setScaleMode(forms::kScalePixels);
  Picture1.setBackColor(0x800000);
  Picture1.setDrawMode(10);
  Picture1.setDrawWidth(1);
  Picture1.setFillStyle(0);
  Picture1.setFillColor(0x000000);
  // The handler receives the mouse button, the shift state and the position, which is in pixels
  // because the cell's scale mode is pixels.
  Picture1.onMouseDown = [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); };
  HintLabel(Label1, "点击左图配色", 2340, 180, 1515, 405, Song(10.5f, true));
  // The angle the slider writes here wraps onto a second line; its "&" underlines the "O".
  Label1.setWordWrap(true);
  Label1.setUseMnemonic(true);
  HintLabel(Label2, "设计图案", 2370, 450, 1365, 375, Song(9, true));
  FaceButton(Command2, QStringLiteral("保存图案"), 2340, 900, 1035, 345, kPurpleFace);
  Command2.onClick = [this] { Command2_Click(); };
  FaceButton(Command14, QStringLiteral("生成效果图"), 2340, 1350, 1035, 345, kPurpleFace);
  Command14.onClick = [this] { Command14_Click(); };

  // The tiling row.
  HintLabel(Label3, "图案大小调控", 150, 2490, 1650, 255, Song(10.5f, true));
  Combo1.MoveTwips(2490, 2460, 795, 300);
  Combo1.setBackColor(kListBack);
  Combo1.setText(QStringLiteral("80"));
  FaceButton(Command15, QStringLiteral("生成效果图"), 3360, 2430, 1035, 345, kPurpleFace);
  Command15.onClick = [this] { Command15_Click(); };

  // The design buttons.
  for (const DesignButton& d : kDesignButtons) {
    // Resolving the table's member pointer against this form reaches the actual button.
    forms::CommandButton& b = this->*d.button;
    FaceButton(b, QString::fromUtf8(d.caption), d.left, d.top, 1035, 345, d.face);
    // The handler pointer is copied into the closure, so a later click does not depend on the
    // loop's table entry.
    b.onClick = [this, h = d.handler] { (this->*h)(); };
  }
  // Only element 1 of each star array is placed and captioned here. wire then gives each button it
  // hands over a click that forwards that button's index i.
  FaceButton(Command71[1], QStringLiteral("高级图案1"), 2250, 2910, 1035, 345, kPurpleFace);
  FaceButton(Command70[1], QStringLiteral("高级图案2"), 3330, 2910, 1035, 345, kPurpleFace);
  Command71.wire([this](forms::CommandButton& b, int i) { b.onClick = [this, i] { Command71_Click(i); }; });
  Command70.wire([this](forms::CommandButton& b, int i) { b.onClick = [this, i] { Command70_Click(i); }; });

  // The spirograph canvas.
  picOutput.MoveTwips(0, 4080, 2235, 2235);
  picOutput.setBackColor(0x1546F0);
  picOutput.setScaleMode(forms::kScalePixels);
  picOutput.setAutoRedraw(true);
  picOutput.setDrawWidth(3);
  picOutput.setForeColor(forms::SystemColour(18));  // button text
  for (const Hint& h : kCanvasHints)
    HintLabel(this->*h.label, h.caption, 2280, h.top, h.width, h.height, Song(9, true));
  FaceButton(Command6, QStringLiteral("背景颜色"), 3390, 5130, 1035, 345, kPurpleFace);
  FaceButton(Command65, QStringLiteral("重新设计"), 3390, 5490, 1035, 345, kPurpleFace);
  FaceButton(Command62, QStringLiteral("调入主图"), 2280, 5940, 1035, 345, kPurpleFace);
  Command6.onClick = [this] { Command6_Click(); };
  Command65.onClick = [this] { Command65_Click(); };
  Command62.onClick = [this] { Command62_Click(); };

  // The preset panels and their buttons (one row of the preset table each).
  for (forms::PictureBox* panel : {&Picture8, &Picture6}) {
    // Borderless and in the form's colour, the two preset panels blend into Shape6, which they
    // fill from 6360 to 9195.
    panel->setBorderStyle(0);
    panel->setBackColor(kFormBack);
  }
  Picture8.MoveTwips(60, 6360, 4335, 1425);
  Picture6.MoveTwips(60, 7770, 4335, 1425);
  // Preset columns are 870 twips apart and rows 330. A preset's column (1 to 5) and row (1 to 4)
  // are 1-based, so column 3, row 2 gives left 1770, top 390.
  constexpr double kColumnLefts[] = {30, 900, 1770, 2640, 3510};
  constexpr double kRowTops[] = {60, 390, 720, 1050};
  for (std::size_t i = 0; i < kSpiroPresets.size(); ++i) {
    const SpiroPreset& p = kSpiroPresets[i];
    // presets_ runs parallel to kSpiroPresets: button i gets row i's place and caption, and its
    // click passes i back to PresetClick, which reads the same row.
    forms::CommandButton& b = *presets_[i];
    // Panel 8 means Picture8; any other value puts the button in Picture6.
    b.setContainer(p.panel == 8 ? Picture8 : Picture6);
    const QString name = QString::fromLatin1(p.button);
    // Two buttons break the grid: Command173 sits at 930 rather than its column's left, and
    // Command80 is 825 wide instead of 795.
    const double left = name == QLatin1String("Command173") ? 930 : kColumnLefts[p.column - 1];
    const double width = name == QLatin1String("Command80") ? 825 : 795;
    FaceButton(b, QString::fromUtf8(p.caption), left, kRowTops[p.row - 1], width, 285, kOrangeFace);
    b.onClick = [this, i] { PresetClick(int(i)); };
  }

  // The right column below Line1.
  FaceButton(Command17, QStringLiteral("古典图案"), 4590, 5310, 1185, 345, kPurpleFace);
  Command17.onClick = [this] { Command17_Click(); };
  for (const InfoLabel& l : kInfoLabels)
    HintLabel(this->*l.label, l.caption, l.left, l.top, l.width, l.height, Song(10.5f, l.heading));
  HintLabel(Label12, "4:点生成效果图,已完成设计", 4590, 7470, 2835, 345, Song(10.5f, false));
  // This must follow the loop, because HintLabel has just made Label33 transparent.
  Label33.setBackStyle(1);  // opaque in the form's colour
  Label33.setBackColor(kFormBack);

  // The brush panel.
  Picture4.MoveTwips(4560, 75, 2190, 2190);
  Picture4.setBackColor(0xF5A038);
  Picture4.setScaleMode(forms::kScalePixels);
  Picture4.setDrawWidth(2);
  Picture4.setAutoRedraw(false);
  Picture4.onMouseDown = [this](int b, int s, float x, float y) { Picture4_MouseDown(b, s, x, y); };
  for (const KindOption& o : kKindOptions) {
    forms::OptionButton& b = this->*o.option;
    b.MoveTwips(6840, o.top, 1530, 285);  // up to the frame of the right column
    b.setCaption(QString::fromUtf8(o.caption));
    b.setBackColor(kFormBack);
    b.setForeColor(kHintColour);
    b.setFont(Song(9, true));
  }
  // Option1 starts selected; since all seven options are one exclusive group, the other six start
  // cleared.
  Option1.setValue(true);
  FaceButton(Command59, QStringLiteral("重新设计"), 6840, 1500, 1035, 345, kPurpleFace);
  FaceButton(Command60, QStringLiteral("调入主图"), 6840, 1890, 1035, 345, kPurpleFace);
  Command59.onClick = [this] { Command59_Click(); };
  Command60.onClick = [this] { Command60_Click(); };
  // The timer is created disabled, so it ticks only once something enables it, and then at the
  // smallest interval of 1.
  Timer1.setInterval(1);
  Timer1.setEnabled(false);
  Timer1.onTimer = [this] { Timer1_Timer(); };

  // The text panel.
  Picture5.MoveTwips(4560, 2370, 2190, 2190);
  Picture5.setBackColor(0xA03F7C);
  Picture5.setForeColor(0x00FF00);
  forms::StdFont stamp = Song(14.25f, true);
  stamp.charset = 134;
  Picture5.setFont(stamp);
  Picture5.setAutoRedraw(true);
  Picture5.onMouseDown = [this](int b, int s, float x, float y) { Picture5_MouseDown(b, s, x, y); };
  FaceButton(Command57, QStringLiteral("字体"), 6840, 3450, 1035, 345, kPurpleFace);
  FaceButton(Command64, QStringLiteral("重新设计"), 6840, 3840, 1035, 345, kPurpleFace);
  FaceButton(Command63, QStringLiteral("调入主图"), 6840, 4230, 1035, 345, kPurpleFace);
  Command57.onClick = [this] { Command57_Click(); };
  Command64.onClick = [this] { Command64_Click(); };
  Command63.onClick = [this] { Command63_Click(); };
  Combo3.MoveTwips(5460, 4620, 1275, 300);
  Combo3.setBackColor(kListBack);
  Combo3.setForeColor(0x7B15D7);
  Combo3.setText(QStringLiteral("I love you"));
  HintLabel(Label13, "文字角度", 4590, 4980, 855, 255, Song(9, true));
  HScroll1.MoveTwips(5460, 4950, 2895, 255);
  // Both a finished change and a drag of the thumb are forwarded, each to its own handler.
  HScroll1.onChange = [this] { HScroll1_Change(); };
  HScroll1.onScroll = [this] { HScroll1_Scroll(); };

  // Beyond the right edge and hidden.
  for (int i = 0; i < 4; ++i) {
    // Four parameter boxes sit at x 14430 or 14460, tops 4080, 4500, 4920 and 5340, all past the
    // 8430-twip client width. PresetClick writes R, r, d and N into them and DrawSpiro reads them
    // back, so they carry state while unseen.
    txtParam[i].MoveTwips(i % 2 ? 14460 : 14430, 4080 + 420 * i, 915, 345);
    // Until a preset writes numbers here, this text does not parse, and QString::toInt then yields
    // 0 for each parameter.
    txtParam[i].setText(QStringLiteral("Text1"));
  }
  Combo2.setVisible(false);
  Combo2.setText(QStringLiteral("1"));
  Combo4.setVisible(false);
  Combo4.setText(QStringLiteral("10"));
  Picture3.setVisible(false);
  Picture3.MoveTwips(2490, 2850, 855, 135);
}

}  // namespace tw::patterns

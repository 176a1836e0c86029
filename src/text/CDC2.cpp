/*
 * The text-editing form works on the current text item: a text label and its shadow label on the
 * main form's current layer picture, picked by the shared CurLayer and CurTextItem. Clicking a
 * list row loads that item into the controls. While it loads, loadingItem_ is set, so the change
 * handlers only refresh their readouts and write nothing back. Later changes from the user are
 * applied to both labels, and then the layer picture is repainted. The alignment pad moves the
 * text through the position sliders, and merging prints the shadow and then the text onto the
 * layer picture.
 */
#include "text/CDC2.h"

#include <algorithm>

#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "app/TextLabels.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/services/MessageBox.h"
#include "text/CDC10.h"
#include "text/TextFormPictures.h"

namespace tw::text {
namespace {

// Colours shared by the controls set up in Design: captions, value readouts, graphical buttons,
// and the list and text box.
constexpr forms::Colour kFormBack = 0x745005;
constexpr forms::Colour kCaptionText = 0x049EFB;
constexpr forms::Colour kValueText = 0xC00000;
constexpr forms::Colour kButtonBack = 0x8130B1;
constexpr forms::Colour kListBack = 0xC0FFC0;
constexpr forms::Colour kListText = 0xFF0000;

// Builds a font from a face, size and weight; every other field keeps the value a default StdFont
// has.
forms::StdFont Font(const char* name, float size, bool bold) {
  forms::StdFont f;
  f.name = QString::fromUtf8(name);
  f.size = size;
  f.bold = bold;
  return f;
}
forms::StdFont SansBold() { return Font("MS Sans Serif", 8.25f, true); }

// A transparent caption label (back style 0) in the caption colour, placed inside `in`.
void CaptionLabel(forms::Label& l, forms::Container& in, const char* caption, double left,
                  double top, double width, double height) {
  l.setContainer(in);
  l.MoveTwips(left, top, width, height);
  l.setCaption(QString::fromUtf8(caption));
  l.setBackStyle(0);
  l.setForeColor(kCaptionText);
}

// A bordered readout beside a slider, starting at "000"; the slider's change handler rewrites it.
void ValueLabel(forms::Label& l, forms::Container& in, double left, double top, double width,
                double height) {
  l.setContainer(in);
  l.MoveTwips(left, top, width, height);
  l.setCaption(QStringLiteral("000"));
  l.setBorderStyle(1);
  l.setAlignment(2);
  l.setForeColor(kValueText);
  l.setFont(SansBold());
}

// Min and max are set before the value, so the value is checked against the new range, e.g.
// HScroll1 gets 8..500 and then starts at 8.
void Slider(forms::ScrollBar& s, forms::Container& in, double left, double top, double width,
            double height, int min, int max, int large, int value) {
  s.setContainer(in);
  s.MoveTwips(left, top, width, height);
  s.setMin(min);
  s.setMax(max);
  s.setSmallChange(1);
  s.setLargeChange(large);
  s.setValue(value);
}

// Shared setup for the three command buttons: style 1 and the button back colour.
void GraphicalButton(forms::CommandButton& b, const char* caption, double left, double top,
                     double width, double height) {
  b.MoveTwips(left, top, width, height);
  b.setCaption(QString::fromUtf8(caption));
  b.setStyle(1);
  b.setBackColor(kButtonBack);
}

// Runs one step of the item load or of an alignment; a value a control refuses (outside its
// range, or too large for a 16-bit integer) skips the step.
template <class Step>
void Try(Step step) {
  // Only a VbError is swallowed; any other exception still reaches the caller.
  try {
    step();
  } catch (const VbError&) {
  }
}

// Trim$: leading and trailing blanks (spaces only) removed.
QString TrimBlanks(const QString& s) {
  // Example: "  ab c " gives "ab c". An all-blank or empty string gives an empty one, because b
  // meets e. Tabs are kept.
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == QLatin1Char(' ')) ++b;
  while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

// The layer's drawing font takes a label's face, size and style.
void TakeDrawingFont(forms::PictureBox& layer, const forms::Label& label) {
  // Copies only face, size, bold, italic, strikethrough and underline; every other field of the
  // layer's font stays as it was.
  const forms::StdFont from = label.font();
  forms::StdFont f = layer.font();
  f.size = from.size;
  f.name = from.name;
  f.bold = from.bold;
  f.italic = from.italic;
  f.strikethrough = from.strikethrough;
  f.underline = from.underline;
  layer.setFont(f);
}

}  // namespace

// One form for the program, built on first use; CDC10's "选择字体" reaches Combo1 through this.
CDC2& Cdc2() {
  static CDC2 form;
  return form;
}

CDC2::CDC2() : Form(QStringLiteral("CDC2")) {}

void CDC2::Design() {
  setBorderStyle(forms::kBorderFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setScaleMode(forms::kScalePixels);
  setBackColor(kFormBack);
  setAutoRedraw(true);
  // The outer size is the client area (6060 × 7845 twips) plus the frame on each side and the
  // caption, converted from pixels to twips.
  const forms::NonClient nc = forms::NonClientOf(forms::kBorderFixedSingle);
  Move(0, 0, 6060 + 2 * nc.frame * forms::kTwipsPerPixel,
       7845 + (2 * nc.frame + nc.caption) * forms::kTwipsPerPixel);

  // Layer buttons.
  ImageList2.setImageSize(16, 16);
  // The key of each picture is its layer's name.
  ImageList2.Add(LayerButtonPicture(0), QStringLiteral("Front"));
  ImageList2.Add(LayerButtonPicture(1), QStringLiteral("Back"));
  Toolbar2.MoveTwips(120, 30, 1215, 570);
  Toolbar2.setImageList(&ImageList2);
  // Buttons are found by key in Toolbar2_ButtonClick and by position in Form_Activate (CurLayer +
  // 1), so kFront1 must stay button 1 and kBack1 button 2.
  Toolbar2.AddButton(QStringLiteral("kFront1"), 2, 1).setToolTipText(QStringLiteral("Text of the frontside"));
  Toolbar2.AddButton(QStringLiteral("kBack1"), 1, 2).setToolTipText(QStringLiteral("Text of the backside"));
  Toolbar2.onButtonClick = [this](forms::ToolbarButton& b) { Toolbar2_ButtonClick(b); };

  Label1.MoveTwips(3105, 120, 2625, 240);
  Label1.setCaption(QStringLiteral("Label1"));
  Label1.setAlignment(2);
  Label1.setBackStyle(0);
  Label1.setForeColor(kCaptionText);
  Label1.setFont(SansBold());

  List1.MoveTwips(120, 585, 5820, 2580);
  List1.setBackColor(kListBack);
  List1.setForeColor(kListText);
  List1.onClick = [this] { List1_Click(); };

  // "字体管理"
  Frame1.MoveTwips(90, 3285, 5820, 1635);
  Frame1.setCaption(QStringLiteral("字体管理"));
  Frame1.setBackColor(kFormBack);
  Frame1.setForeColor(kCaptionText);
  Frame1.setFont(Font("宋体", 9.75f, true));

  Combo1.setContainer(Frame1);
  Combo1.MoveTwips(135, 360, 2805, 315);
  Combo1.setSorted(true);
  Combo1.setForeColor(kValueText);
  Combo1.setFont(SansBold());
  Combo1.setText(QStringLiteral("Combo1"));
  Combo1.onClick = [this] { Combo1_Click(); };  // a pick; typing runs nothing

  Label3.setContainer(Frame1);
  Label3.MoveTwips(3015, 360, 600, 240);
  Label3.setCaption(QStringLiteral("大小"));
  Label3.setBorderStyle(1);
  Label3.setForeColor(kValueText);
  Label3.setFont(SansBold());
  // Font size slider, 8 to 500, starting at 8; Label2 shows its value.
  Slider(HScroll1, Frame1, 3645, 360, 1590, 240, 8, 500, 10, 8);
  HScroll1.onChange = [this] { HScroll1_Change(); };
  ValueLabel(Label2, Frame1, 5310, 360, 420, 240);

  ImageList1.setImageSize(16, 16);
  for (int i = 0; i < 3; ++i) ImageList1.Add(StyleButtonPicture(i));
  Toolbar1.setContainer(Frame1);
  Toolbar1.MoveTwips(135, 810, 1050, 330);
  Toolbar1.setImageList(&ImageList1);
  // Button order matters: bold, italic and underline are read back as buttons 1, 2 and 3 in
  // LoadTextItemSettings and Toolbar1_ButtonClick.
  Toolbar1.AddButton(QStringLiteral("kBold"), 1, 1).setToolTipText(QStringLiteral("Set text in bold"));
  Toolbar1.AddButton(QStringLiteral("kItalic"), 1, 2).setToolTipText(QStringLiteral("Set text in italic"));
  Toolbar1.AddButton(QStringLiteral("kUnderline"), 1, 3).setToolTipText(QStringLiteral("Set text in underline"));
  Toolbar1.onButtonClick = [this](forms::ToolbarButton& b) { Toolbar1_ButtonClick(b); };

  // Both boxes start checked (value 1); an item load then sets them from the labels' visibility.
  const auto check = [this](forms::CheckBox& c, const char* caption, double top, double width) {
    c.setContainer(Frame1);
    c.MoveTwips(1800, top, width, 285);
    c.setCaption(QString::fromUtf8(caption));
    c.setBackColor(kFormBack);
    c.setForeColor(kCaptionText);
    c.setValue(1);
  };
  check(Check1, "显示文字", 810, 1185);
  check(Check2, "显示阴影", 1170, 1155);
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };

  CaptionLabel(Label13, Frame1, "字体颜色", 3330, 840, 855, 225);
  CaptionLabel(Label14, Frame1, "隐影颜色", 3330, 1170, 855, 225);
  // The swatch's back colour is the colour itself. Command3 prints with these back colours, not
  // with the labels' fore colours.
  const auto swatch = [this](forms::Label& l, double top, forms::Colour colour) {
    l.setContainer(Frame1);
    l.MoveTwips(4260, top, 1365, 285);
    l.setCaption(QString());
    l.setBorderStyle(1);
    l.setBackColor(colour);
  };
  swatch(Label6, 810, 0xF5A038);
  swatch(Label7, 1140, 0x8080FF);
  Label6.onClick = [this] { Label6_Click(); };
  Label7.onClick = [this] { Label7_Click(); };

  Command2.setContainer(Frame1);
  GraphicalButton(Command2, "打开字体", 135, 1215, 1080, 330);
  Command2.setFont(Font("宋体", 9.0f, false));
  Command2.onClick = [this] { Command2_Click(); };

  // "文本位移"
  Frame2.MoveTwips(90, 4950, 5820, 1905);
  Frame2.setCaption(QStringLiteral("文本位移"));
  Frame2.setBackColor(kFormBack);
  Frame2.setForeColor(kCaptionText);
  Frame2.setFont(Font("宋体", 9.75f, true));

  CaptionLabel(Label4, Frame2, " 左右X ", 780, 480, 615, 285);
  // Position sliders run from −300 to 600. The shadow offset sliders below run from −10 to 10 and
  // start at 2.
  Slider(HScroll2, Frame2, 1620, 450, 2220, 300, -300, 600, 10, 0);
  ValueLabel(Label9, Frame2, 3870, 450, 420, 285);
  CaptionLabel(Label5, Frame2, "上下Y ", 870, 810, 615, 285);
  Slider(HScroll3, Frame2, 1620, 810, 2220, 300, -300, 600, 10, 0);
  ValueLabel(Label10, Frame2, 3870, 810, 420, 285);
  CaptionLabel(Label15, Frame2, "阴影左右X", 510, 1170, 1005, 285);
  Slider(HScroll4, Frame2, 1620, 1170, 2220, 300, -10, 10, 1, 2);
  ValueLabel(Label11, Frame2, 3870, 1170, 420, 285);
  CaptionLabel(Label16, Frame2, "阴影上下Y", 510, 1500, 1005, 255);
  Slider(HScroll5, Frame2, 1620, 1530, 2220, 300, -10, 10, 1, 2);
  ValueLabel(Label12, Frame2, 3870, 1530, 420, 285);
  HScroll2.onChange = [this] { HScroll2_Change(); };
  HScroll3.onChange = [this] { HScroll3_Change(); };
  HScroll4.onChange = [this] { HScroll4_Change(); };
  HScroll5.onChange = [this] { HScroll5_Change(); };

  // Of the 27 images, 0–8 are the visible pad buttons and 9–26 hidden copies. Images 9–17 hold the
  // pictures made with the flag false, and 18–26 those made with it true. All three of a button
  // share one spot: k = 5 is column 2, row 1, at left 4500 + 810 = 5310 and top 765.
  for (int k = 0; k < 27; ++k) {
    forms::Image& img = Image1[k];
    const int button = k % 9;
    img.setContainer(Frame2);
    img.MoveTwips(4500 + 405 * (button % 3), 360 + 405 * (button / 3), 375, 375);
    img.setPicture(AlignButtonPicture(button, k >= 18));
    img.setVisible(k < 9);
  }
  // Each image's handlers capture its index, so one pair of handlers serves all nine buttons.
  Image1.wire([this](forms::Image& img, int k) {
    img.onMouseDown = [this, k](int b, int s, float x, float y) { Image1_MouseDown(k, b, s, x, y); };
    img.onMouseUp = [this, k](int b, int s, float x, float y) { Image1_MouseUp(k, b, s, x, y); };
  });

  Text1.MoveTwips(105, 6870, 5805, 285);
  Text1.setText(QStringLiteral("Text1"));
  Text1.setBackColor(kListBack);
  Text1.setForeColor(kListText);
  Text1.onChange = [this] { Text1_Change(); };

  GraphicalButton(Command3, "合并文本图层", 3330, 7260, 1215, 375);
  Command3.onClick = [this] { Command3_Click(); };
  GraphicalButton(Command1, "关闭 !", 4680, 7260, 1215, 375);
  Command1.setFont(Font("宋体", 9.0f, false));
  Command1.onClick = [this] { Command1_Click(); };
}

// ------------------------------------------------------------------ form

// Outer height that shows the whole laid-out client area (7845 twips) under the caption
// and the fixed single border.
constexpr double kSmallestHeight = 7845 + (19 + 2 * 3) * 15;

// setCaption runs on every load, placed or not.
void CDC2::Form_Load() {
  setCaption(QStringLiteral("文本编辑"));
  // Placed from the main window as it stands; the text form loads while the main window
  // loads (a form loaded on its own is not placed, and does not load the main window).
  // The height follows the main window's, but never so short that the bottom row of
  // buttons ("合并文本图层", "关闭 !") falls outside the form: the main window's design height
  // would leave them below the edge.
  const app::CDC1& main = app::Cdc1();
  // The height has a floor. Example: a main window 9000 twips high gives 3600, which is raised to
  // kSmallestHeight (7845 + 25 × 15 = 8220); one 14000 high gives 8600.
  if (main.isLoaded())
    Move(200, main.top() + 5600, 6150, std::max(main.height() - 5400, kSmallestHeight));
}

void CDC2::Form_Activate() {
  // The list of text items is refilled on every activation.
  app::FillTextList();
  // A refused focus change is skipped rather than stopping the activation.
  Try([this] { Text1.SetFocus(); });
  // Presses the toolbar button of the current layer: layer 0 is button 1 (kFront1).
  Toolbar2.button(app::Shared().CurLayer + 1).setValue(1);
}

// The close box hides the form, as "关闭 !" does; it stays loaded with its font box.
void CDC2::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only the close box is turned into a hide; every other unload mode goes ahead.
  if (unloadMode != forms::kFromControlMenu) return;
  cancel = 1;
  Hide();
}

void CDC2::Command1_Click() { Hide(); }

// Null when CurLayer is neither 0 nor 1; every caller returns on null. CurrentShadow does the same
// for the shadow arrays.
forms::Label* CDC2::CurrentText() const {
  app::CDC1& f = app::Cdc1();
  const app::SharedState& s = app::Shared();
  if (s.CurLayer == 0) return &f.Lab0[s.CurTextItem];
  if (s.CurLayer == 1) return &f.Lab1[s.CurTextItem];
  return nullptr;
}

forms::Label* CDC2::CurrentShadow() const {
  app::CDC1& f = app::Cdc1();
  const app::SharedState& s = app::Shared();
  if (s.CurLayer == 0) return &f.SLab0[s.CurTextItem];
  if (s.CurLayer == 1) return &f.SLab1[s.CurTextItem];
  return nullptr;
}

// Repaints the current layer's picture on the main form, so a change to the labels shows.
void CDC2::RepaintLayer() const { app::Cdc1().Pic1[app::Shared().CurLayer].Refresh(); }

// ------------------------------------------------------------------ list and item load

void CDC2::List1_Click() {
  // The selected row's index becomes the current item number for both labels.
  app::Shared().CurTextItem = static_cast<int16_t>(List1.listIndex());
  forms::Label* text = CurrentText();
  forms::Label* shadow = CurrentShadow();
  if (text && shadow) LoadTextItemSettings(*text, *shadow);
}

void CDC2::LoadTextItemSettings(forms::Label& t, forms::Label& s) {
  // Sets loadingItem_ for the whole load and clears it on any way out. The handlers fired by the
  // control changes below check it and leave the labels untouched.
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  } loading(loadingItem_);
  const app::SharedState& st = app::Shared();
  const int16_t layer = st.CurLayer, item = st.CurTextItem;

  // The item's own caption (the list row may be older than the label).
  Try([&] { Text1.setText(t.caption()); });
  // Selects the whole caption, so typing replaces it.
  Try([&] { Text1.setSelStart(0); });
  Try([&] { Text1.setSelLength(int(Text1.text().size())); });
  Try([&] { Text1.SetFocus(); });
  Try([&] { Combo1.setText(t.fontName()); });
  // CInt rounds the label's font size; a size outside 8..500 leaves the slider as it was.
  Try([&] { HScroll1.setValue(CInt(t.fontSize())); });
  Try([&] { Check1.setValue(t.visible() ? 1 : 0); });
  Try([&] { Check2.setValue(s.visible() ? 1 : 0); });
  Try([&] { Label6.setBackColor(t.foreColor()); });
  Try([&] { Label7.setBackColor(s.foreColor()); });
  // All three style buttons are cleared first, so a style the previous item had does not stay
  // pressed.
  for (int b = 1; b <= 3; ++b) Toolbar1.button(b).setValue(0);
  if (t.fontBold()) Toolbar1.button(1).setValue(1);
  if (t.fontItalic()) Toolbar1.button(2).setValue(1);
  if (t.fontUnderline()) Toolbar1.button(3).setValue(1);
  // Position sliders take the label's left and top directly; a value outside −300..600 is skipped.
  Try([&] { HScroll2.setValue(CInt(t.left())); });
  Try([&] { HScroll3.setValue(CInt(t.top())); });
  // The offset sliders take the offsets as 16-bit integers; one beyond that range, or beyond
  // the slider's, leaves the slider as it was.
  Try([&] { HScroll4.setValue(CInt(st.ShadowOffX[layer][item])); });
  Try([&] { HScroll5.setValue(CInt(st.ShadowOffY[layer][item])); });
}

void CDC2::Text1_Change() {
  const QString text = Text1.text();
  // The list row follows the box even during an item load.
  if (List1.listIndex() >= 0) List1.setList(List1.listIndex(), text);
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  // Loading an item puts its own caption into the box: the labels already hold it.
  if (t && s && !loadingItem_) {
    t->setCaption(text);
    s->setCaption(text);
  }
  // The main form's Label1 always shows the box's text.
  app::Cdc1().Label1.setCaption(text);
}

// ------------------------------------------------------------------ layer switch

void CDC2::Toolbar2_ButtonClick(forms::ToolbarButton& button) {
  // Keys are the ones given in Design; any other key does nothing.
  if (button.key() == QLatin1String("kFront1")) SwitchLayer(0);
  else if (button.key() == QLatin1String("kBack1")) SwitchLayer(1);
}

// `layer` must be 0 or 1: 1 − layer picks the picture to hide.
void CDC2::SwitchLayer(int16_t layer) {
  app::CDC1& f = app::Cdc1();
  app::SharedState& s = app::Shared();
  f.Pic1[layer].setVisible(true);
  f.Pic1[1 - layer].setVisible(false);
  // CurLayer is set before the main form's scroll ranges and style folder are refreshed, and
  // before the list is refilled.
  s.CurLayer = layer;
  f.SetScrollRanges();
  f.BrowseStyleFolder(layer);
  f.Label1.setCaption(layer == 0 ? QStringLiteral("正文本样式") : QStringLiteral("副文本样式"));
  app::SetSizeBar(f.HScroll1, f.Pic1[layer].height());
  app::SetSizeBar(f.HScroll2, f.Pic1[layer].width());
  // Example: PicWidth 600 and PicHeight 400 give "600 X 400".
  f.Label3.setCaption(QString::number(s.PicWidth) + QStringLiteral(" X ") +
                      QString::number(s.PicHeight));
  app::FillTextList();
}

// ------------------------------------------------------------------ styling

void CDC2::Check1_Click() {
  // During an item load the box only mirrors the label's visibility, so nothing is written back.
  if (loadingItem_) return;
  if (forms::Label* t = CurrentText()) t->setVisible(Check1.value() == 1);
}

void CDC2::Check2_Click() {
  if (loadingItem_) return;
  if (forms::Label* s = CurrentShadow()) s->setVisible(Check2.value() == 1);
}

// Not guarded by loadingItem_: setting the box's text in a load does not raise a click. The face
// goes to both labels.
void CDC2::Combo1_Click() {
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  t->setFontName(Combo1.text());
  s->setFontName(Combo1.text());
  RepaintLayer();
}

void CDC2::HScroll1_Change() {
  const int v = HScroll1.value();
  // The readout is updated even while loading, so after a load it shows the item's size; e.g. 8
  // shows as "008".
  Label2.setCaption(VbFormat(v, QStringLiteral("000")));
  if (loadingItem_) return;
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  t->setFontSize(float(v));
  s->setFontSize(float(v));
  RepaintLayer();
}

// The text label takes the button's state, and the shadow copies the text's, so the two always
// match.
void CDC2::Toolbar1_ButtonClick(forms::ToolbarButton& button) {
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  const QString key = button.key();
  if (key == QLatin1String("kBold")) {
    t->setFontBold(Toolbar1.button(1).value() == 1);
    s->setFontBold(t->fontBold());
  } else if (key == QLatin1String("kItalic")) {
    t->setFontItalic(Toolbar1.button(2).value() == 1);
    s->setFontItalic(t->fontItalic());
  } else if (key == QLatin1String("kUnderline")) {
    t->setFontUnderline(Toolbar1.button(3).value() == 1);
    s->setFontUnderline(t->fontUnderline());
  }
  RepaintLayer();
}

void CDC2::Label6_Click() { PickColour(Label6, false); }
void CDC2::Label7_Click() { PickColour(Label7, true); }

// The colour dialog opens on the swatch's colour. Cancelling it changes nothing.
void CDC2::PickColour(forms::Label& swatch, bool shadow) {
  // The dialog starts from the swatch's colour, fully open. With CancelError off, a cancel only
  // makes ShowColor return false.
  CD1.setCancelError(false);
  CD1.setFlags(services::cdlCCRGBInit | services::cdlCCFullOpen);
  CD1.setColor(static_cast<int32_t>(swatch.backColor()));
  if (!CD1.ShowColor()) return;
  const auto colour = static_cast<forms::Colour>(CD1.color());
  swatch.setBackColor(colour);
  // The shadow swatch colours the shadow label, and the text swatch the text label. The swatch
  // changes even when there is no current label.
  forms::Label* label = shadow ? CurrentShadow() : CurrentText();
  if (!label) return;
  label->setForeColor(colour);
  RepaintLayer();
}

// Opens the font chooser modally; its "选择字体" writes Combo1 and the current item's labels.
void CDC2::Command2_Click() { Cdc10().Show(forms::kModal); }

// ------------------------------------------------------------------ placement

void CDC2::HScroll2_Change() {
  const int v = HScroll2.value();
  Label9.setCaption(VbFormat(v, QStringLiteral("000")));
  if (loadingItem_) return;
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  const app::SharedState& st = app::Shared();
  t->setLeft(v);
  // The shadow keeps its stored offset from the text: v = 100 with an X offset of 2 puts the
  // shadow at 102.
  s->setLeft(v + st.ShadowOffX[st.CurLayer][st.CurTextItem]);
  RepaintLayer();
}

void CDC2::HScroll3_Change() {
  const int v = HScroll3.value();
  Label10.setCaption(VbFormat(v, QStringLiteral("000")));
  if (loadingItem_) return;
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  const app::SharedState& st = app::Shared();
  t->setTop(v);
  s->setTop(v + st.ShadowOffY[st.CurLayer][st.CurTextItem]);
  RepaintLayer();
}

// The offset is stored in the shared state, so later moves of the text keep it. Example: text left
// 50 and v = −3 put the shadow at 47, and the readout shows "-03".
void CDC2::HScroll4_Change() {
  const int v = HScroll4.value();
  Label11.setCaption(VbFormat(v, QStringLiteral("00")));
  if (loadingItem_) return;
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  app::SharedState& st = app::Shared();
  st.ShadowOffX[st.CurLayer][st.CurTextItem] = v;
  s->setLeft(t->left() + v);
  RepaintLayer();
}

void CDC2::HScroll5_Change() {
  const int v = HScroll5.value();
  Label12.setCaption(VbFormat(v, QStringLiteral("00")));
  if (loadingItem_) return;
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  app::SharedState& st = app::Shared();
  st.ShadowOffY[st.CurLayer][st.CurTextItem] = v;
  s->setTop(t->top() + v);
  RepaintLayer();
}

void CDC2::Image1_MouseDown(int index, int, int, float, float) {
  // Only the nine visible buttons (0–8) react; the hidden copies only hold pictures.
  if (index < 0 || index > 8) return;
  // Shows the button's pressed picture, taken from its copy 18 further on.
  Image1[index].setPicture(Image1[index + 18].picture());
}

void CDC2::Image1_MouseUp(int index, int, int, float, float) {
  if (index < 0 || index > 8) return;
  // Puts back the normal picture from the copy 9 further on, then aligns. Example: index 4 is row
  // 1, column 1, the centre.
  Image1[index].setPicture(Image1[index + 9].picture());
  AlignTo(index);
}

// Snaps the text label to target k (3 × row + column) through the position sliders, whose
// change handling moves both labels. A target a slider refuses leaves that axis as it was.
void CDC2::AlignTo(int k) {
  // Example: a layer 600 wide and a text 200 wide put column 2 at 400. HScroll2's change handler
  // then moves the text to 400 and the shadow to 400 plus its offset. A layer 1000 wide with a
  // text 100 wide gives 900, past the slider's 600, so X stays.
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  const forms::PictureBox& layer = app::Cdc1().Pic1[app::Shared().CurLayer];
  const double W = layer.width(), H = layer.height();
  const auto setX = [&](int column) {
    Try([&] {
      const double x = column == 0 ? 0.0 : column == 1 ? (W - t->width()) / 2 : W - t->width();
      HScroll2.setValue(CInt(x));
    });
  };
  const auto setY = [&](int row) {
    Try([&] {
      const double y = row == 0 ? 0.0 : row == 1 ? (H - s->height()) / 2 : H - t->height();
      HScroll3.setValue(CInt(y));
    });
  };
  const int row = k / 3, column = k % 3;
  // The top row sets Y first when X is to be computed; the rest set X first.
  if (row == 0 && column != 0) {
    setY(row);
    setX(column);
  } else {
    setX(column);
    setY(row);
  }
}

// ------------------------------------------------------------------ merging

void CDC2::Command3_Click() {
  // The box's trimmed text is printed, not the labels' captions.
  const QString text = TrimBlanks(Text1.text());
  if (text.isEmpty()) {
    services::MsgBox(QStringLiteral("Please enter in some text first"),
                     services::vbOKOnly | services::vbInformation,
                     QStringLiteral("Error now Text entered"));
    return;
  }
  forms::Label* t = CurrentText();
  forms::Label* s = CurrentShadow();
  if (!t || !s) return;
  forms::PictureBox& layer = app::Cdc1().Pic1[app::Shared().CurLayer];
  const auto pass = [&](const forms::Label& label, const forms::Label& swatch) {
    TakeDrawingFont(layer, label);
    layer.setForeColor(swatch.backColor());
    layer.setCurrentX(label.left());
    layer.setCurrentY(label.top());
    layer.Print(text);
    layer.Refresh();
  };
  // The shadow is printed first so the text lands on top of it. Each pass prints at its label's
  // left and top, in its label's font and its swatch's colour.
  pass(*s, Label7);
  pass(*t, Label6);
}

}  // namespace tw::text

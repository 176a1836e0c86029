/*
 * Builds and drives the multi-page decoration dialog. Design lays out every page from tables: the
 * shared slider table plus the local swatch, option-group and check-box tables, each row naming a
 * member and its Frame1 page. Form_Load sets start values and draws the preview strips;
 * Form_Activate keeps the layer image and shows only the page for DecorMode. Preview and OK hand
 * over to RunPage, and Cancel restores the kept image. Swatch clicks and the two option groups
 * that have handlers keep the strips of pages 0 and 1 matched to their colours.
 */
#include "decor/CDC5.h"

#include <QImage>
#include <array>

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "decor/DecorProtocol.h"
#include "decor/GradientPainters.h"
#include "platform/core/Numbers.h"

namespace tw::decor {

CDC5& Cdc5() {
  // One dialog for the whole program, built on the first call.
  static CDC5 form;
  return form;
}

namespace {

// The pages' frame captions, page k in Frame1(k).
constexpr const char* kPageCaptions[] = {
    "多变背景色", "浑圆背景色", "添加直线", "添加圆形", "轮廓",   "扭曲",
    "扭曲Y",      "重叠",       "平铺",     "添加边框", "马赛克", "添加波线",
};

// The strip a swatch's colour shows in.
enum class Strip { None, Gradient, Round };

// The swatch sits to the right of its caption, at x + captionWidth + 2; the caption is placed one
// pixel lower than the swatch.
struct SwatchRow {
  forms::Label CDC5::*swatch;
  forms::Label CDC5::*caption;  // the caption's own control, or null for SwatchCaption(row)
  int page;
  const char* text;
  forms::Colour colour;  // at load
  Strip strip;
  int x, y, captionWidth, width;
};

// clang-format off
constexpr SwatchRow kSwatches[] = {
  {&CDC5::Label3,  nullptr,        0,  "颜色1", 0x0000FF, Strip::Gradient, 12,  80,  40, 44},
  {&CDC5::Label4,  nullptr,        0,  "颜色2", 0x00C000, Strip::Gradient, 112, 80,  40, 44},
  {&CDC5::Label7,  nullptr,        0,  "颜色3", 0xC00000, Strip::Gradient, 212, 80,  40, 44},
  {&CDC5::Label14, nullptr,        1,  "颜色1", 0x0000FF, Strip::Round,    12,  78,  40, 44},
  {&CDC5::Label13, nullptr,        1,  "颜色2", 0x00C000, Strip::Round,    12,  104, 40, 44},
  {&CDC5::Label24, nullptr,        2,  "颜色",  0x0000FF, Strip::None,     12,  166, 32, 44},
  {&CDC5::Label44, nullptr,        3,  "线色:", 0x0000FF, Strip::None,     290, 26,  36, 36},
  {&CDC5::Label47, &CDC5::Label46, 4,  "选色:", 0x0000FF, Strip::None,     20,  30,  50, 60},
  {&CDC5::Label66, &CDC5::Label65, 11, "颜色",  0x0000C0, Strip::None,     290, 26,  32, 40},
};
// clang-format on

struct OptionGroup {
  // Groups with a nonzero dx run across and groups with a nonzero dy run down: option i sits at (x
  // + dx·i, y + dy·i).
  forms::ControlArray<forms::OptionButton> CDC5::*options;
  int page;
  std::array<const char*, 6> captions;
  // Only the first count captions are used; the unused entries of the six are null.
  int count;
  int x, y, dx, dy, width;
};

// clang-format off
const OptionGroup kOptionGroups[] = {
  {&CDC5::Option1, 0,  {"单色", "渐变色1", "渐变色2", "渐变色3"}, 4, 12, 26, 80, 0, 78},
  {&CDC5::Option2, 1,  {"单色", "双色"},                           2, 12, 26, 0, 22, 70},
  {&CDC5::Option3, 2,  {"横线 X", "纵线Y", "方格线", "左斜线", "右斜线", "斜网线"}, 6, 12, 26, 0, 22, 80},
  {&CDC5::Option4, 5,  {"Sinus", "Absolute Sinus"},                2, 12, 76, 110, 0, 130},
  {&CDC5::Option5, 6,  {"Sinus", "Absolute Sinus"},                2, 12, 76, 110, 0, 130},
  {&CDC5::Option6, 9,  {"上下", "左右"},                           2, 12, 54, 90, 0, 80},
  {&CDC5::Option7, 11, {"样式1", "样式2", "样式3"},                3, 290, 54, 0, 22, 70},
};
// clang-format on

struct CheckRow {
  forms::CheckBox CDC5::*box;
  int page;
  const char* caption;
  int x, y, width;
};

constexpr CheckRow kChecks[] = {
    {&CDC5::Check1, 0, "方向", 12, 52, 70},      {&CDC5::Check2, 3, "方向", 290, 56, 70},
    {&CDC5::Check3, 7, "对齐方式", 12, 24, 100}, {&CDC5::Check4, 9, "阴影1", 12, 80, 80},
    {&CDC5::Check5, 9, "阴影1", 12, 104, 80},    {&CDC5::Check6, 10, "羽化", 12, 54, 80},
    {&CDC5::Check7, 11, "方向", 290, 124, 70},
};

// Shared by option buttons, check boxes and the two page command buttons. Each is moved into its
// page frame and given the dialog's colours.
void ChoiceLook(forms::ButtonBase& b, forms::Frame& page, const char* caption) {
  b.setContainer(page);
  b.setCaption(QString::fromUtf8(caption));
  b.setBackColor(kDialogBackColour);
  b.setForeColor(kCaptionColour);
}

// Pixel scale and AutoRedraw let the gradient painters draw into the strip and keep the drawing.
// Every strip is 285 twips high, and the caller gives the width; callers then Move the strip to
// its place.
void StripLook(forms::PictureBox& strip, forms::Frame& page, double widthTwips) {
  strip.setContainer(page);
  strip.setBorderStyle(1);
  strip.setScaleMode(forms::kScalePixels);
  strip.setAutoRedraw(true);
  strip.MoveTwips(180, 0, widthTwips, 285);
}

}  // namespace

CDC5::CDC5() : Form(QStringLiteral("CDC5")) {}

// ------------------------------------------------------------------ design

void CDC5::Design() {
  ApplyDecorDialogLook(*this);
  setMoveable(false);
  DesignPages();
  for (const SliderRow<CDC5>& row : Sliders()) {
    // Row n − 1 is HScroll n, so index + 1 gives the slider number and its SliderCaption(n).
    // SliderCaption(0) has no slider and is hidden in DesignPages.
    const int n = int(&row - Sliders().data()) + 1;
    DesignSliderRow(*this, row, Frame1[row.page], SliderCaption[n]);
  }
  DesignSwatches();
  DesignChoices();
  DecorButtonLook(Command3, QStringLiteral("预 览"), 60, 3105);
  DecorButtonLook(Command1, QStringLiteral("确 定"), 3090, 3120);
  DecorButtonLook(Command2, QStringLiteral("取 消"), 4380, 3120);
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void CDC5::DesignPages() {
  forms::StdFont captionFont;
  captionFont.bold = true;
  captionFont.size = 12.0f;
  for (int i = 0; i < kDecorPages; ++i) {
    forms::Frame& page = Frame1[i];
    // This guard skips Frame1(12), which has no caption.
    if (i < int(std::size(kPageCaptions))) page.setCaption(QString::fromUtf8(kPageCaptions[i]));
    page.setFont(captionFont);
    page.setForeColor(kCaptionColour);
    page.setBackColor(kDialogBackColour);
    // The contour page alone is a short frame in the lower part of the dialog; every other page
    // fills it.
    if (i == 4)
      page.MoveTwips(60, 1290, 5550, 1140);
    else
      page.MoveTwips(60, 30, 5550, 2970);
    // All pages start hidden; Form_Activate shows the one for DecorMode.
    page.setVisible(false);
  }
  SliderCaption[0].setVisible(false);
  StripLook(Pic1, Frame1[0], 3750);
  Pic1.Move(12, 112);
  StripLook(Pic2, Frame1[1], 1950);
  Pic2.Move(12, 136);
  ChoiceLook(Command4, Frame1[3], "复位");
  Command4.Move(290, 88, 70, 25);
  Command4.onClick = [this] { Command4_Click(); };
  ChoiceLook(Command5, Frame1[7], "复 位");
  Command5.Move(290, 44, 70, 25);
  Command5.onClick = [this] { Command5_Click(); };
}

void CDC5::DesignSwatches() {
  for (const SwatchRow& row : kSwatches) {
    const int i = int(&row - kSwatches);
    // Rows with a null caption use SwatchCaption(i) by their table index. Rows 0 … 6 take all
    // seven SwatchCaption elements, and the last two rows name their own label.
    forms::Label& caption = row.caption ? this->*row.caption : SwatchCaption[i];
    caption.setContainer(Frame1[row.page]);
    caption.setCaption(QString::fromUtf8(row.text));
    caption.Move(row.x, row.y + 1, row.captionWidth, 16);
    caption.setBackStyle(0);
    caption.setForeColor(kCaptionColour);
    caption.setVisible(true);
    forms::Label& swatch = this->*row.swatch;
    swatch.setContainer(Frame1[row.page]);
    swatch.Move(row.x + row.captionWidth + 2, row.y, row.width, 18);
    swatch.setBorderStyle(1);
    swatch.setBackColor(row.colour);
    // The handler holds the member label by reference, so every click passes that same control to
    // Swatch_Click.
    swatch.onClick = [this, &swatch] { Swatch_Click(swatch); };
  }
  // The contour page's caption is a bordered label of its own colour.
  Label46.setBorderStyle(1);
  // The loop styled Label46 as a transparent caption for row 7; these calls turn it into a
  // bordered white box.
  Label46.setBackStyle(1);
  Label46.setBackColor(0xFFFFFF);
  Label46.setForeColor(0xC00000);
}

void CDC5::DesignChoices() {
  for (const OptionGroup& g : kOptionGroups) {
    forms::ControlArray<forms::OptionButton>& options = this->*g.options;
    for (int i = 0; i < g.count; ++i) {
      ChoiceLook(options[i], Frame1[g.page], g.captions[std::size_t(i)]);
      options[i].Move(g.x + g.dx * i, g.y + g.dy * i, g.width, 18);
    }
    // The first option of each group starts selected.
    options[0].setValue(true);
  }
  // Only Option1 and Option2 get click handlers; the other groups react to nothing when clicked.
  Option1.wire([this](forms::OptionButton& b, int) { b.onClick = [this] { Option1_Click(); }; });
  Option2.wire([this](forms::OptionButton& b, int) { b.onClick = [this] { Option2_Click(); }; });
  for (const CheckRow& c : kChecks) {
    forms::CheckBox& box = this->*c.box;
    ChoiceLook(box, Frame1[c.page], c.caption);
    box.Move(c.x, c.y, c.width, 18);
  }
}

// ------------------------------------------------------------------ load and activation

void CDC5::Form_Load() {
  setCaption(QString());
  Move(10, app::Cdc1().top(), 6180, 3945);
  // The strip starts as plain colour 1, matching option 0 ("单色") being selected.
  Pic1.setBackColor(Label3.backColor());
  SetStartValues(*this, Sliders());
  // Only the round strip is drawn here; the gradient strip shows its back colour until a swatch or
  // option changes it.
  RedrawRoundStrip();
  CentreCircles();
  // Page 7's defaults are set through the reset button's own handler, so load and reset give the
  // same values.
  Command5_Click();
  // Labels are written last, after every slider value set above.
  WriteValueLabels(*this, Sliders());
}

void CDC5::Form_Activate() {
  // The layer image is kept before any page is shown, so Preview, OK and Cancel restore the layer
  // as it was at this showing.
  KeepLayerImage();
  const int16_t mode = app::Shared().DecorMode;
  // All pages are hidden before one is shown, so a page left visible from an earlier showing does
  // not stay up.
  for (int i = 0; i < kDecorPages; ++i) Frame1[i].setVisible(false);
  PassOver([&] { Frame1[mode].setVisible(true); });
  const forms::PictureBox& layer = CurrentLayer();
  // HScroll3 and HScroll4 start at half the layer's width and height on each showing, with CInt
  // rounding the halves.
  PassOver([&] { HScroll3.setValue(CInt(layer.width() / 2.0)); });
  PassOver([&] { HScroll4.setValue(CInt(layer.height() / 2.0)); });
  // These two sliders are reset on every showing, whatever they were left at.
  HScroll19.setValue(10);
  HScroll16.setValue(1);
}

void CDC5::Form_QueryUnload(int& cancel, int unloadMode) {
  if (CloseAsCancel(cancel, unloadMode)) Command2_Click();
}

// ------------------------------------------------------------------ buttons

void CDC5::Command3_Click() { RunPage(false); }
void CDC5::Command1_Click() { RunPage(true); }

// Restores the kept image before hiding, which undoes any preview.
void CDC5::Command2_Click() {
  RestoreLayer();
  Hide();
}

void CDC5::Command4_Click() { CentreCircles(); }

void CDC5::Command5_Click() {
  // Puts page 7 back to its default values and clears Check3.
  HScroll27.setValue(5);
  HScroll28.setValue(10);
  HScroll29.setValue(0);
  HScroll30.setValue(0);
  Check3.setValue(0);
}

void CDC5::CentreCircles() {
  const forms::PictureBox& layer = CurrentLayer();
  PassOver([&] { HScroll20.setValue(CInt(layer.width() / 2.0)); });
  PassOver([&] { HScroll21.setValue(CInt(layer.height() / 2.0)); });
}

// ------------------------------------------------------------------ swatches and strips

void CDC5::Swatch_Click(forms::Label& swatch) {
  // Returns without redrawing when no colour was picked.
  if (!PickSwatchColour(swatch)) return;
  // The table says which strip depends on this swatch; swatches on other pages redraw nothing.
  for (const SwatchRow& row : kSwatches) {
    if (&(this->*row.swatch) != &swatch) continue;
    if (row.strip == Strip::Gradient) RedrawGradientStrip();
    if (row.strip == Strip::Round) RedrawRoundStrip();
  }
}

void CDC5::Option1_Click() { RedrawGradientStrip(); }
void CDC5::Option2_Click() { RedrawRoundStrip(); }

int CDC5::SelectedIndex(forms::ControlArray<forms::OptionButton>& options) {
  // Walks the array's whole index range and skips absent elements. The first selected option wins,
  // and −1 means none is selected.
  for (int i = options.LBound(); i <= options.UBound(); ++i)
    if (options.exists(i) && options[i].value()) return i;
  return -1;
}

// The strips run left to right whatever "方向" says.
void CDC5::RedrawGradientStrip() {
  const auto c1 = int32_t(Label3.backColor()), c2 = int32_t(Label4.backColor());
  // Option 0 … 3 picks plain, linear, mirrored or three-colour; −1 leaves the strip as it is.
  switch (SelectedIndex(Option1)) {
    case 0: Pic1.setBackColor(forms::Colour(c1)); break;
    case 1: DrawLinearGradient(Pic1, c1, c2, 1); break;
    case 2: DrawMirroredGradient(Pic1, c1, c2, 1); break;
    case 3: DrawThreeColourGradient(Pic1, c1, c2, int32_t(Label7.backColor()), 1); break;
    default: break;
  }
}

void CDC5::RedrawRoundStrip() {
  const auto c1 = int32_t(Label14.backColor()), c2 = int32_t(Label13.backColor());
  // Any index other than 0, including −1, draws the mirrored form.
  if (SelectedIndex(Option2) == 0)
    DrawLinearGradient(Pic2, c1, c2, 1);
  else
    DrawMirroredGradient(Pic2, c1, c2, 1);
}

}  // namespace tw::decor

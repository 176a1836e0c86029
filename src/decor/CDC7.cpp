/*
 * Draws a border onto the current layer and shows a strip previewing the border's colours. Design
 * builds the controls once. Form_Load sets the four sliders' start values and labels.
 * Form_Activate keeps the layer's image at each showing. Preview and OK both call Run, which
 * restores the layer, sizes the shared scratch picture Pic3 to it over a copy of SavedImage,
 * outlines one box per ring that BorderRings yields, and blends Pic3 onto the layer; only OK then
 * hides. Cancel, and closing the window when CloseAsCancel allows, restores the layer and hides.
 * The swatches and kind options only redraw the strip.
 */
#include "decor/CDC7.h"

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "decor/Borders.h"
#include "decor/DecorProtocol.h"
#include "decor/GradientPainters.h"

namespace tw::decor {

// The one CDC7 form, built on the first call; later calls return the same object.
CDC7& Cdc7() {
  static CDC7 form;
  return form;
}

namespace {

using F = ValueFormat;
// All four rows share x 12, a 58-pixel caption and a 150-pixel bar; their y values (108, 131, 154,
// 177) are 23 apart.
constexpr RowPlace At(int y) { return {12, y, 58, 150}; }

// clang-format off
constexpr SliderRow<CDC7> kRows[] = {
  {&CDC7::HScroll1, &CDC7::Label6,  0, "透明度:", 1, 10,  1,  5,  F::Percent, At(108)},
  {&CDC7::HScroll2, &CDC7::Label8,  0, "边宽:",   1, 250, 10, 30, F::Digits3, At(131)},
  {&CDC7::HScroll3, &CDC7::Label9,  0, "左右 X:", 0, 500, 10, 0,  F::Digits3, At(154)},
  {&CDC7::HScroll4, &CDC7::Label10, 0, "上下 Y:", 0, 500, 10, 0,  F::Digits3, At(177)},
};
// clang-format on

constexpr forms::Colour kColour1 = 0x0061055C, kColour2 = 0x00FD6CEB;

// Any index other than 0 or 1, including Run's fallback of 2, gives TwinGradient.
BorderKind KindOf(int option) {
  switch (option) {
    case 0: return BorderKind::Solid;
    case 1: return BorderKind::Gradient;
    default: return BorderKind::TwinGradient;
  }
}

}  // namespace

CDC7::CDC7() : Form(QStringLiteral("CDC7")) {}

std::span<const SliderRow<CDC7>> CDC7::Sliders() { return kRows; }

void CDC7::Design() {
  ApplyDecorDialogLook(*this);
  setMoveable(false);
  forms::StdFont captionFont;
  captionFont.bold = true;
  captionFont.size = 12.0f;
  Frame1.setCaption(QStringLiteral("边框色"));
  Frame1.setFont(captionFont);
  Frame1.setForeColor(kCaptionColour);
  Frame1.setBackColor(kDialogBackColour);
  Frame1.MoveTwips(60, 30, 5550, 2970);

  const char* kinds[] = {"单色", "渐变色1", "渐变色2"};
  // The three options sit 88 apart at x 12, 100 and 188, each 84 wide.
  for (int i = 0; i < 3; ++i) {
    forms::OptionButton& o = Option1[i];
    o.setContainer(Frame1);
    o.setCaption(QString::fromUtf8(kinds[i]));
    o.setBackColor(kDialogBackColour);
    o.setForeColor(kCaptionColour);
    o.Move(12 + 88 * i, 26, 84, 18);
  }
  // The third kind starts selected, which is also the kind Run falls back to when none is set.
  Option1[2].setValue(true);
  // Every button gets the same handler and its index is ignored, since RedrawStrip reads which
  // option is set.
  Option1.wire([this](forms::OptionButton& b, int) { b.onClick = [this] { Option1_Click(); }; });

  struct Swatch {
    forms::Label* swatch;
    const char* caption;
    int x;
  };
  // Each caption sits at x and its swatch 42 further right, at x 54 and 154. These take Caption[0]
  // and Caption[1].
  const Swatch swatches[] = {{&Label3, "选色1", 12}, {&Label4, "选色2", 112}};
  for (int i = 0; i < 2; ++i) {
    const Swatch& s = swatches[i];
    forms::Label& caption = Caption[i];
    caption.setContainer(Frame1);
    caption.setCaption(QString::fromUtf8(s.caption));
    caption.setBackStyle(0);
    caption.setForeColor(kCaptionColour);
    caption.Move(s.x, 53, 40, 16);
    s.swatch->setContainer(Frame1);
    s.swatch->setBorderStyle(1);
    s.swatch->Move(s.x + 42, 52, 44, 18);
  }
  Label3.setBackColor(kColour1);
  Label4.setBackColor(kColour2);
  Label3.onClick = [this] { Label3_Click(); };
  Label4.onClick = [this] { Label4_Click(); };

  Pic1.setContainer(Frame1);
  Pic1.setBorderStyle(1);
  Pic1.setScaleMode(forms::kScalePixels);
  Pic1.setAutoRedraw(true);
  Pic1.Move(12, 80, 250, 19);

  // The slider rows take Caption[2] to Caption[5], so the swatches and sliders use all six
  // captions between them.
  for (const SliderRow<CDC7>& row : kRows)
    DesignSliderRow(*this, row, Frame1, Caption[2 + int(&row - kRows)]);

  DecorButtonLook(Command3, QStringLiteral("预 览"), 60, 3105);
  DecorButtonLook(Command1, QStringLiteral("确 定"), 3090, 3120);
  DecorButtonLook(Command2, QStringLiteral("取 消"), 4380, 3120);
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// The strip shows colour 1 plain at first, whichever kind is selected.
void CDC7::Form_Load() {
  setCaption(QStringLiteral("Ornavel3.9.6"));
  Move(0, 450, 6180, 3945);
  SetStartValues(*this, Sliders());
  WriteValueLabels(*this, Sliders());
  Pic1.setBackColor(Label3.backColor());
}

// The image kept here is what RestoreLayer returns the layer to on every Preview, OK and Cancel.
void CDC7::Form_Activate() { KeepLayerImage(); }

void CDC7::Form_QueryUnload(int& cancel, int unloadMode) {
  if (CloseAsCancel(cancel, unloadMode)) Command2_Click();
}

void CDC7::Command3_Click() { Run(false); }
void CDC7::Command1_Click() { Run(true); }

void CDC7::Command2_Click() {
  RestoreLayer();
  Hide();
}

void CDC7::Run(bool ok) {
  forms::PictureBox& pic3 = app::Cdc1().Pic3;
  // Pic3's old picture is dropped before the layer is restored; then Pic3 is sized to the restored
  // layer and given SavedImage to draw on, in that order.
  pic3.setPicture(QImage());
  RestoreLayer(ok, Restore::ToDrawOn);
  const forms::PictureBox& layer = CurrentLayer();
  pic3.setWidth(layer.width());
  pic3.setHeight(layer.height());
  SetPictureToDrawOn(pic3, app::Shared().SavedImage);

  // With no option set, the kind stays 2; otherwise the last set option wins.
  int kind = 2;
  for (int i = 0; i < 3; ++i)
    if (Option1[i].value()) kind = i;
  const int w = int(pic3.scaleWidth()), h = int(pic3.scaleHeight());
  // The insets are raw bar values 0..500 and go unchanged into RingCorners for every ring,
  // together with that ring's own inset.
  const int x = HScroll3.value(), y = HScroll4.value();
  for (const BorderRing& ring :
       BorderRings(KindOf(kind), int16_t(HScroll2.value()), int32_t(Label3.backColor()),
                   int32_t(Label4.backColor()))) {
    const QRect c = RingCorners(w, h, x, y, ring.inset);
    pic3.Line(c.left(), c.top(), c.right(), c.bottom(), forms::Colour(ring.colour),
              forms::LineBox::Box);
  }
  // HScroll1's raw value 1..10 is passed as the opacity.
  BlendScratchOntoLayer(HScroll1.value());
  // Preview leaves the dialog open so settings can be changed and tried again.
  if (ok) Hide();
}

void CDC7::Option1_Click() { RedrawStrip(); }

void CDC7::Label3_Click() {
  if (PickSwatchColour(Label3)) RedrawStrip();
}

void CDC7::Label4_Click() {
  if (PickSwatchColour(Label4)) RedrawStrip();
}

// The solid kind only sets the strip's back colour to colour 1. Both gradient kinds paint across
// the strip with direction 1, between colour 1 and colour 2.
void CDC7::RedrawStrip() {
  const auto c1 = int32_t(Label3.backColor()), c2 = int32_t(Label4.backColor());
  if (Option1[0].value())
    Pic1.setBackColor(forms::Colour(c1));
  else if (Option1[1].value())
    DrawLinearGradient(Pic1, c1, c2, 1);
  else
    DrawMirroredGradient(Pic1, c1, c2, 1);
}

}  // namespace tw::decor

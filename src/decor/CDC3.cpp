/*
 * Runs the scaled-copy dialog. It builds its controls from the kRows slider table and resets and
 * shows the copy frame on each activation. On Preview or OK it restores the kept layer image and
 * alpha-blends the browsed picture into the frame. The frame sliders forward each change to a
 * CopyFrameSliders view built for that call. Preview leaves the frame and dialog up so the frame
 * can be adjusted again; OK and Cancel hide both, Cancel after restoring the layer.
 */
#include "decor/CDC3.h"

#include "app/CDC1.h"
#include "app/Frames.h"
#include "app/SharedState.h"
#include "decor/CopyFrame.h"
#include "decor/DecorProtocol.h"
#include "platform/core/Numbers.h"
#include "platform/raster/Blit.h"

namespace tw::decor {

// One dialog for the whole program, built on the first call.
CDC3& Cdc3() {
  static CDC3 form;
  return form;
}

namespace {

using F = ValueFormat;
constexpr RowPlace At(int y) { return {12, y, 58, 150}; }
// The opacity row has no handler, so moving that slider only rewrites its label; its value is read
// when Preview or OK runs.
constexpr int16_t kKeep = kKeepDesignValue;

// clang-format off
constexpr SliderRow<CDC3> kRows[] = {
  {&CDC3::HScroll1, &CDC3::Label4,  0, "宽X:",    10,   300,  10, kKeep, F::Hundredths2, At(42),  &CDC3::WidthChanged},
  {&CDC3::HScroll2, &CDC3::Label5,  0, "高Y:",    10,   300,  10, kKeep, F::Hundredths2, At(65),  &CDC3::HeightChanged},
  {&CDC3::HScroll3, &CDC3::Label7,  0, "透明度:", 1,    10,   1,  5,     F::Percent,     At(111)},
  {&CDC3::HScroll4, &CDC3::Label9,  0, "左右 X:", -300, 1000, 10, kKeep, F::Digits3,     At(134), &CDC3::LeftChanged},
  {&CDC3::HScroll5, &CDC3::Label11, 0, "上下 Y:", -300, 600,  10, kKeep, F::Digits3,     At(157), &CDC3::TopChanged},
};
// clang-format on

forms::PictureBox& Browsed() { return app::Cdc1().Pic2; }

}  // namespace

CDC3::CDC3() : Form(QStringLiteral("CDC3")) {}

std::span<const SliderRow<CDC3>> CDC3::Sliders() { return kRows; }

void CDC3::Design() {
  ApplyDecorDialogLook(*this);
  Label1.setCaption(QStringLiteral("复制图片"));
  Label1.setBackStyle(0);
  Label1.setForeColor(kCaptionColour);
  Label1.setFontBold(true);
  Label1.setFontSize(10.5f);
  Label1.Move(14, 10, 100, 20);
  for (const SliderRow<CDC3>& row : kRows)
    DesignSliderRow(*this, row, *this, Caption[int(&row - kRows)]);
  Check1.setCaption(QStringLiteral("连动高宽"));
  Check1.setBackColor(kDialogBackColour);
  Check1.setForeColor(kCaptionColour);
  Check1.Move(72, 88, 100, 18);
  DecorButtonLook(Command3, QStringLiteral("预 览"), 60, 3000);
  DecorButtonLook(Command1, QStringLiteral("确 定"), 2100, 3000);
  DecorButtonLook(Command2, QStringLiteral("取 消"), 3390, 3000);
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void CDC3::Form_Load() {
  setCaption(QStringLiteral("Ornavel3.9.6"));
  // The left edge is at 0 and the top lines up with the main window's top.
  Move(0, app::Cdc1().top(), 4770, 3900);
  int16_t width = 5;
  int32_t style = 2;
  app::Draw3DFrame(*this, Label1, width, style);
  // Start values are set first and labels written after, so each label shows the value its slider
  // starts with.
  SetStartValues(*this, Sliders());
  WriteValueLabels(*this, Sliders());
}

// Every showing: both percentages back to 100 and tied, the frame centred on the current
// layer at the browsed picture's size and shown, then the layer's image kept.
void CDC3::Form_Activate() {
  HScroll1.setValue(100);
  HScroll2.setValue(100);
  // The two percentages are tied before the frame is centred, so width and height move together
  // from the first drag.
  Check1.setValue(1);
  ShowCopyFrame();
  CentreCopyFrame(Browsed().width(), Browsed().height());
  // The layer image is kept last, after the frame is placed, so later restores return the layer as
  // it stood when the dialog appeared.
  KeepLayerImage();
}

void CDC3::Form_QueryUnload(int& cancel, int unloadMode) {
  // A close that CloseAsCancel treats as a cancel runs the same steps as the Cancel button.
  if (CloseAsCancel(cancel, unloadMode)) Command2_Click();
}

void CDC3::WidthChanged() {
  // The browsed picture's size is passed so the frame's pixel size can follow the percentages.
  FrameSliders().WidthChanged(float(Browsed().width()), float(Browsed().height()));
}
void CDC3::HeightChanged() {
  FrameSliders().HeightChanged(float(Browsed().width()), float(Browsed().height()));
}
void CDC3::LeftChanged() { FrameSliders().LeftChanged(); }
void CDC3::TopChanged() { FrameSliders().TopChanged(); }

// Builds a new view over the five frame controls on each call.
CopyFrameSliders CDC3::FrameSliders() { return {HScroll1, HScroll2, Check1, HScroll4, HScroll5}; }

void CDC3::Command3_Click() { Run(false); }
void CDC3::Command1_Click() { Run(true); }

void CDC3::Command2_Click() {
  RestoreLayer();
  HideCopyFrame();
  Hide();
}

// The whole browsed picture stretched into the frame's rectangle; the layer outside it stays as
// restored.
void CDC3::Run(bool ok) {
  // A browsed file that could not be read left no picture: nothing is copied.
  const bool copies = !Browsed().picture().isNull();
  // A layer to draw on is asked for only when a copy will be drawn; otherwise the restored layer
  // is left shared.
  RestoreLayer(ok, copies ? Restore::ToDrawOn : Restore::Shared);
  forms::PictureBox& layer = CurrentLayer();
  // Opacity comes from HScroll3's value at the moment Preview or OK is pressed.
  const uint32_t blend = BlendFunctionOf(HScroll3.value());
  const QRect to = CopyFrameRect();
  if (copies) {
    raster::Dc dst = layer.hDC();
    raster::Dc src = Browsed().hDC();
    // The source is the whole browsed picture, so the blend stretches or shrinks it to the frame's
    // width and height.
    raster::AlphaBlend(dst, to.x(), to.y(), to.width(), to.height(), src, 0, 0,
                       CInt(Browsed().width()), CInt(Browsed().height()), blend);
  }
  // The layer is refreshed even when nothing was copied, so a preview still shows the restored
  // layer.
  layer.Refresh();
  // Preview stops here and leaves the frame shown for further adjustment.
  if (!ok) return;
  HideCopyFrame();
  Hide();
}

}  // namespace tw::decor

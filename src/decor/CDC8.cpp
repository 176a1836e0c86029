/*
 * Puts a picture onto the current layer in one of two ways chosen by PasteMode. In mode 0 one
 * picture is placed inside a movable, resizable paste frame, leaving out pixels of a mask colour.
 * In any other mode a texture picture is tiled over the whole layer. A click on the file list
 * loads the picture into the hidden Pic2, which Run reads at each Preview or OK. Sliders 1 and 2
 * and Check1 size the frame and sliders 4 and 5 move it, each through CopyFrameSliders. Run
 * restores the layer kept at activation, draws on Pic3 and blends Pic3 onto the layer at the
 * mode's opacity slider.
 */
#include "decor/CDC8.h"

#include <new>

#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/Frames.h"
#include "app/SharedState.h"
#include "decor/CopyFrame.h"
#include "decor/DecorProtocol.h"
#include "decor/Texture.h"
#include "document/Thumbnail.h"
#include "platform/codecs/Codecs.h"
#include "platform/core/Numbers.h"
#include "platform/raster/Blit.h"
#include "platform/services/MessageBox.h"

namespace tw::decor {

// The one CDC8 form, built on the first call and shared afterwards.
CDC8& Cdc8() {
  static CDC8 form;
  return form;
}

namespace {

using F = ValueFormat;
constexpr RowPlace At(int y) { return {12, y, 58, 150}; }
// Marks the start values of the four frame sliders; Form_Activate and File1_Click set sliders 1
// and 2 to 100 themselves.
constexpr int16_t kKeep = kKeepDesignValue;

// clang-format off
constexpr SliderRow<CDC8> kRows[] = {
  {&CDC8::HScroll1, &CDC8::Label3,  0, "宽X:",    10,   300,  10, kKeep, F::Hundredths2, At(24),  &CDC8::WidthChanged},
  {&CDC8::HScroll2, &CDC8::Label5,  0, "高 Y:",   10,   300,  10, kKeep, F::Hundredths2, At(48),  &CDC8::HeightChanged},
  {&CDC8::HScroll3, &CDC8::Label7,  0, "透明度:", 1,    10,   1,  5,     F::Percent,     At(96)},
  {&CDC8::HScroll4, &CDC8::Label9,  0, "左右 X:", -300, 1500, 10, kKeep, F::Digits3,     At(120), &CDC8::LeftChanged},
  {&CDC8::HScroll5, &CDC8::Label11, 0, "上下 Y:", -300, 1000, 10, kKeep, F::Digits3,     At(144), &CDC8::TopChanged},
  {&CDC8::HScroll6, &CDC8::Label15, 1, "透明度:", 1,    10,   1,  5,     F::Percent,     At(30)},
};
// clang-format on

}  // namespace

CDC8::CDC8() : Form(QStringLiteral("CDC8")) {}

std::span<const SliderRow<CDC8>> CDC8::Sliders() { return kRows; }

void CDC8::Design() {
  setCaption(QStringLiteral("帖图"));
  ApplyDecorDialogLook(*this);
  setMoveable(false);
  File1.Move(8, 8, 226, 190);
  Image1.setStretch(true);
  Image1.Move(246, 36, 130, 130);
  Label4.setBackStyle(0);
  Label4.setForeColor(kCaptionColour);
  Label4.setAlignment(2);
  Label4.Move(246, 176, 130, 18);

  forms::StdFont captionFont;
  captionFont.bold = true;
  captionFont.size = 12.0f;
  const char* frames[] = {"帖图范围", "纹理透明度"};
  // Both frames share one place and start hidden; Form_Activate shows the one for the current
  // mode.
  for (int i = 0; i < 2; ++i) {
    Frame1[i].setCaption(QString::fromUtf8(frames[i]));
    Frame1[i].setFont(captionFont);
    Frame1[i].setForeColor(kCaptionColour);
    Frame1[i].setBackColor(kDialogBackColour);
    Frame1[i].Move(8, 205, 390, 200);
    Frame1[i].setVisible(false);
  }
  // Rows 0 to 4 go into the paste frame and row 5 into the texture frame, taking Caption[0] to
  // Caption[5]; Caption[6] is left for the mask colour.
  for (const SliderRow<CDC8>& row : kRows)
    DesignSliderRow(*this, row, Frame1[row.page], Caption[int(&row - kRows)]);

  Check1.setContainer(Frame1[0]);
  Check1.setCaption(QStringLiteral("连动高宽"));
  Check1.setBackColor(kDialogBackColour);
  Check1.setForeColor(kCaptionColour);
  Check1.Move(72, 72, 100, 18);

  forms::Label& maskCaption = Caption[6];
  maskCaption.setContainer(Frame1[0]);
  maskCaption.setCaption(QStringLiteral("屏蔽色:"));
  maskCaption.setBackStyle(0);
  maskCaption.setForeColor(kCaptionColour);
  maskCaption.Move(12, 171, 58, 16);
  Label2.setContainer(Frame1[0]);
  Label2.setBorderStyle(1);
  Label2.Move(72, 170, 44, 18);
  Label2.onClick = [this] { Label2_Click(); };

  // Pic2 holds the loaded picture off screen. File1_Click reads its width and height right after
  // setPicture as the picture's size.
  Pic2.setVisible(false);
  Pic2.setBorderStyle(0);
  Pic2.setScaleMode(forms::kScalePixels);
  Pic2.setAutoRedraw(true);
  Pic2.setAutoSize(true);
  Pic2.setBackColor(0xFFFFFF);

  File1.onClick = [this] { File1_Click(); };
  DecorButtonLook(Command3, QStringLiteral("预 览"), 60, 6450);
  DecorButtonLook(Command1, QStringLiteral("确 定"), 3090, 6450);
  DecorButtonLook(Command2, QStringLiteral("取 消"), 4380, 6450);
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void CDC8::Form_Load() {
  Move(0, 450, 6180, 7410);
  int16_t width = 5;
  int32_t style = 1;
  app::Draw3DFrame(*this, Image1, width, style);
  // The mask colour starts as white, the same colour as Pic2's background.
  Label2.setBackColor(0xFFFFFF);
  SetStartValues(*this, Sliders());
  WriteValueLabels(*this, Sliders());
}

// Every showing keeps the layer's image, lists the mode's folder and chooses its first picture;
// pasting also shows the paste frame on the current layer and the picture at 100 %.
void CDC8::Form_Activate() {
  // Both frames are hidden first, so a PasteMode other than 0 or 1 shows neither and keeps the
  // previous file list.
  for (int i = 0; i < 2; ++i) Frame1[i].setVisible(false);
  KeepLayerImage();
  const int16_t mode = app::Shared().PasteMode;
  if (mode == 0) {
    Frame1[0].setVisible(true);
    ListFolder("\\贴图图片文件", "*.bmp; *.gif");
    ShowCopyFrame();
    PassOver([&] { HScroll1.setValue(100); });
    PassOver([&] { HScroll2.setValue(100); });
    Check1.setValue(1);
  } else if (mode == 1) {
    Frame1[1].setVisible(true);
    ListFolder("\\纹理图片", "*.jpg; *.bmp; *.gif");
    HideCopyFrame();
  }
  PassOver([&] { File1.setListIndex(0); });
}

// The folder name begins with a backslash and is joined to AppPath. Any VbError from setPath
// counts as a missing folder.
void CDC8::ListFolder(const char* folder, const char* pattern) {
  bool found = true;
  try {
    File1.setPath(app::JoinFolder(app::Shared().AppPath, QString::fromUtf8(folder)));
  } catch (const VbError&) {
    found = false;
  }
  // No pattern matches nothing: the list stays empty rather than showing another folder.
  File1.setPattern(found ? QString::fromUtf8(pattern) : QString());
}

void CDC8::Form_QueryUnload(int& cancel, int unloadMode) {
  if (CloseAsCancel(cancel, unloadMode)) Command2_Click();
}

// A click on a file loads it as the chosen picture, shows its thumbnail and size and centres the
// frame at its size at 100 %. A file that cannot be read leaves nothing chosen, and says so.
void CDC8::File1_Click() {
  const QString name = File1.fileName();
  // With no file selected, the click does nothing.
  if (name.isEmpty()) return;
  codecs::ReadResult read;
  try {
    read = codecs::ReadPicture(app::JoinFolder(File1.path(), QStringLiteral("/") + name));
  } catch (const std::bad_alloc&) {
    read.error = codecs::CodecError::TooLarge;
  }
  if (!read.ok()) {
    // Clearing Pic2 makes Run's chosen picture null, so Preview and OK then only restore the
    // layer.
    Pic2.setPicture(QImage());
    Image1.setPicture(QImage());
    Label4.setCaption(QString());
    services::MsgBox(QStringLiteral("Invalid picture..."),
                     services::vbOKOnly + services::vbCritical);
    return;
  }
  Pic2.setPicture(read.image);
  Pic2.Refresh();
  const int16_t w = CInt(Pic2.width()), h = CInt(Pic2.height());
  document::FitPasteThumbnail(Image1, Pic2, w, h);
  Label4.setCaption(QString::number(w) + QStringLiteral(" X ") + QString::number(h));
  // The frame is centred at the picture's full size; sliders 1 and 2 then go back to 100.
  CentreCopyFrame(w, h);
  HScroll1.setValue(100);
  HScroll2.setValue(100);
}

// The loaded picture's size is passed so the frame helper can relate the width slider to it.
void CDC8::WidthChanged() {
  FrameSliders().WidthChanged(float(Pic2.width()), float(Pic2.height()));
}
void CDC8::HeightChanged() {
  FrameSliders().HeightChanged(float(Pic2.width()), float(Pic2.height()));
}
void CDC8::LeftChanged() { FrameSliders().LeftChanged(); }
void CDC8::TopChanged() { FrameSliders().TopChanged(); }

// Built anew at each call from the frame's four sliders and Check1, in the order the helper takes
// them.
CopyFrameSliders CDC8::FrameSliders() { return {HScroll1, HScroll2, Check1, HScroll4, HScroll5}; }

void CDC8::Label2_Click() { PickSwatchColour(Label2); }

void CDC8::Command3_Click() { Run(false); }
void CDC8::Command1_Click() { Run(true); }

// The paste frame is hidden as well, since mode 0 shows it on the layer.
void CDC8::Command2_Click() {
  RestoreLayer();
  HideCopyFrame();
  Hide();
}

void CDC8::Run(bool ok) {
  forms::PictureBox& pic3 = app::Cdc1().Pic3;
  // The picture is taken before Pic3 is cleared. Its null state picks a Shared restore when
  // nothing is chosen and ToDrawOn otherwise.
  const QImage chosen = Pic2.picture();
  pic3.setPicture(QImage());
  RestoreLayer(ok, chosen.isNull() ? Restore::Shared : Restore::ToDrawOn);
  forms::PictureBox& layer = CurrentLayer();
  pic3.setWidth(layer.width());
  pic3.setHeight(layer.height());
  if (!chosen.isNull()) {
    // Any PasteMode other than 0 takes the tiling path.
    if (app::Shared().PasteMode == 0) {
      SetPictureToDrawOn(pic3, app::Shared().SavedImage);
      const QRect to = CopyFrameRect();
      {
        // Both device contexts end with this block, before the blend reads Pic3. The whole of Pic2
        // is drawn into the frame's rectangle, and Label2's colour is passed as the colour to
        // leave out.
        raster::Dc dst = pic3.hDC();
        raster::Dc src = Pic2.hDC();
        raster::TransparentBlt(dst, to.x(), to.y(), to.width(), to.height(), src, 0, 0,
                               CInt(Pic2.scaleWidth()), CInt(Pic2.scaleHeight()),
                               forms::TranslateColour(Label2.backColor()));
      }
      BlendScratchOntoLayer(HScroll3.value());
    } else {
      for (const QPoint& p : TextureTiles(int(pic3.scaleWidth()), int(pic3.scaleHeight()),
                                          chosen.width(), chosen.height()))
        pic3.PaintPicture(chosen, p.x(), p.y());
      // The texture is blended at its own opacity slider, HScroll6, not HScroll3.
      BlendScratchOntoLayer(HScroll6.value());
    }
  }
  // The layer is refreshed even when no picture was chosen and only the restore happened.
  layer.Refresh();
  // Preview keeps both the dialog and the paste frame shown.
  if (!ok) return;
  HideCopyFrame();
  Hide();
}

}  // namespace tw::decor

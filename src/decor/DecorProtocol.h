#pragma once
// What the four decoration dialogs (CDC5, CDC7, CDC8, CDC3) share: the layer's image kept at
// each showing, the restore step, the undo snapshot of OK, the blend of a composition onto the
// layer at one of ten opacity steps, the colour swatches and the common look.
//
// A dialog keeps the current layer's image in SavedImage when it is shown. Preview puts that
// image back on the layer (the restore step) and draws the decoration over it, so previews never
// pile up; OK does the same after taking the undo snapshot of the restored layer, then hides;
// Cancel restores and hides. Sliders and swatches change only the dialog's own controls.
#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/core/Error.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

namespace tw::decor {

// The current layer, Pic1(CurLayer) of the main window.
forms::PictureBox& CurrentLayer();

// The layer's image of this moment becomes SavedImage (each showing).
void KeepLayerImage();
// How the restore step leaves the layer's image: sharing SavedImage's pixels (nothing is drawn
// on the layer afterwards), or with pixels of its own, in the memory of the previous preview of
// the showing, for a decoration about to be drawn on the layer.
enum class Restore { Shared, ToDrawOn };
// A picture box takes `picture` as its picture with an image of its own to draw on (see
// Surface::setPictureToDrawOn); its new image memory comes from here on from the kept picture
// memory of the effects. A preview after the first of a showing takes no fresh picture-sized
// memory, and the first one takes the block kept from before where it has the size (the layer's
// image that the previous showing's Cancel let go, say), huge pages otherwise.
void SetPictureToDrawOn(forms::PictureBox& box, const QImage& picture);
// The restore step: the layer shows SavedImage again, at its size, with every preview gone.
// With `takeSnapshot` (OK) the undo snapshot of the restored layer follows.
void RestoreLayer(bool takeSnapshot = false, Restore how = Restore::Shared);

// Opacity step v (1 … 10) of an opacity slider as the blend function of BlendTable(v − 1);
// 0 (no blend) for a step outside the table.
uint32_t BlendFunctionOf(int step);
// The blend step on pictures: `source` from (0, 0) over `target` at (0, 0), source's size,
// with a constant-alpha blend function. Source and target pixels that are equal stay exactly
// as they are; the source's fourth byte is not read.
void BlendOver(QImage& target, const QImage& source, uint32_t blendFunction);
// The blend step of the dialogs: the scratch picture Pic3 whole onto the current layer at
// (0, 0) with the opacity step, then the layer is refreshed.
void BlendScratchOntoLayer(int step);

// A colour swatch's click: the shared colour dialog opens on the swatch's colour; a colour
// chosen becomes the swatch's back colour and the answer is true. A cancelled dialog changes
// nothing and answers false.
bool PickSwatchColour(forms::Label& swatch);

// The window system's close of a dialog (there is no close box, but the window manager may
// offer one): the dialog is not unloaded, and the answer true tells it to cancel as its Cancel
// button does.
bool CloseAsCancel(int& cancel, int unloadMode);

// The common look: a fixed tool window without control box, minimise and maximise buttons,
// kept out of the task bar, measured in pixels, dark blue-brown.
void ApplyDecorDialogLook(forms::Form& dialog);
// The three buttons: graphical, purple, 1230 x 375 twips at the given place.
void DecorButtonLook(forms::CommandButton& button, const QString& caption, double leftTwips,
                     double topTwips);
// Control captions and value labels of the dialogs.
inline constexpr forms::Colour kCaptionColour = 0x049EFB;
inline constexpr forms::Colour kValueColour = 0x0000C0;
inline constexpr forms::Colour kDialogBackColour = 0x745005;

// Runs a step whose failure is passed over (the step's own error ends only that step).
template <class Step>
void PassOver(Step&& step) {
  try {
    step();
  } catch (const VbError&) {}
}

}  // namespace tw::decor

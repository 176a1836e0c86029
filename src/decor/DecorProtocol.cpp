/*
 * Implements the shared protocol against the main window (Cdc1) and the shared state. CurrentLayer
 * indexes Pic1 by CurLayer. KeepLayerImage and RestoreLayer move SavedImage onto and off the
 * layer. BlendFunctionOf maps slider steps through BlendTable, and BlendScratchOntoLayer uses that
 * function to draw Pic3 over the layer. The colour picker borrows the common dialog of Cdc2.
 */
#include "decor/DecorProtocol.h"

#include "app/CDC1.h"
#include "app/DialogLook.h"
#include "app/SharedState.h"
#include "document/Undo.h"
#include "effects/PixelMemory.h"
#include "platform/raster/Blit.h"
#include "platform/services/CommonDialog.h"
#include "text/CDC2.h"

namespace tw::decor {

forms::PictureBox& CurrentLayer() { return app::Cdc1().Pic1[app::Shared().CurLayer]; }

void KeepLayerImage() { app::Shared().SavedImage = CurrentLayer().image(); }

void SetPictureToDrawOn(forms::PictureBox& box, const QImage& picture) {
  // The image memory source is set before the picture, so the image made for drawing already comes
  // from the effects' pixel memory.
  box.setImageMemory([](QSize size) { return effects::NewPixelImage(size.width(), size.height()); });
  box.setPictureToDrawOn(picture);
}

void RestoreLayer(bool takeSnapshot, Restore how) {
  if (how == Restore::ToDrawOn)
    SetPictureToDrawOn(CurrentLayer(), app::Shared().SavedImage);
  else
    CurrentLayer().setPicture(app::Shared().SavedImage);
  // The snapshot is taken after the restore, so undo holds the layer without any preview drawn on
  // it.
  if (takeSnapshot) document::SaveUndoSnapshot();
}

uint32_t BlendFunctionOf(int step) {
  // Step 3 reads BlendTable[2]; steps 0 and 11 give 0.
  if (step < 1 || step > 10) return 0;
  return uint32_t(app::Shared().BlendTable[std::size_t(step - 1)]);
}

void BlendOver(QImage& target, const QImage& source, uint32_t blendFunction) {
  if (target.isNull() || source.isNull()) return;
  raster::Dc to(&target);
  // The const source is put into a local image so that a Dc can be built over it.
  QImage from = source;
  const raster::Dc src(&from);
  raster::AlphaBlend(to, 0, 0, source.width(), source.height(), src, 0, 0, source.width(),
                     source.height(), blendFunction);
}

void BlendScratchOntoLayer(int step) {
  const uint32_t blend = BlendFunctionOf(step);
  forms::PictureBox& scratch = app::Cdc1().Pic3;
  forms::PictureBox& layer = CurrentLayer();
  // With no blend function nothing is drawn, but the layer is still refreshed.
  if (blend != 0) {
    raster::Dc src = scratch.hDC();
    raster::Dc dst = layer.hDC();
    // Both rectangles use the scratch's size, so the blend copies without scaling from (0, 0).
    const int w = src.width(), h = src.height();
    raster::AlphaBlend(dst, 0, 0, w, h, src, 0, 0, w, h, blend);
  }
  layer.Refresh();
}

bool PickSwatchColour(forms::Label& swatch) {
  services::CommonDialog& cd = text::Cdc2().CD1;
  // With CancelError off, a cancelled dialog shows up as ShowColor returning false, which the
  // check below relies on.
  cd.setCancelError(false);
  cd.setFlags(services::cdlCCRGBInit | services::cdlCCFullOpen);
  cd.setColor(int32_t(swatch.backColor()));
  if (!cd.ShowColor()) return false;
  swatch.setBackColor(forms::Colour(cd.color()));
  return true;
}

bool CloseAsCancel(int& cancel, int unloadMode) {
  // Any other unload mode goes ahead untouched and answers false.
  if (unloadMode != forms::kFromControlMenu) return false;
  cancel = 1;
  return true;
}

void ApplyDecorDialogLook(forms::Form& dialog) {
  app::ApplyDialogLook(dialog);
  dialog.setControlBox(false);
  dialog.setForeColor(kDialogBackColour);
}

void DecorButtonLook(forms::CommandButton& button, const QString& caption, double leftTwips,
                     double topTwips) {
  button.setCaption(caption);
  button.setStyle(1);
  button.setBackColor(0x8130B1);
  // The width and height are in twips, like the position.
  button.MoveTwips(leftTwips, topTwips, 1230, 375);
}

}  // namespace tw::decor

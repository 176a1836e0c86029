#include "skin/ButtonPictures.h"

#include "platform/raster/Blit.h"

namespace tw::skin {

void RenderButtonState(MemoryDc& picture, const SkinImages& images, int state, const ButtonLook& look) {
  const int w = picture.width(), h = picture.height();
  raster::Dc& dc = picture.dc();
  BlitNineSlice(dc, 0, 0, w, h, images.buttonFaces.dc(), 0, 21 * state, 7, 21, 3, 3, 3, 3);
  dc.SelectFont(look.font);
  dc.SetBkMode(raster::BkMode::Transparent);
  dc.SetTextColor(state == kDisabled ? kDisabledCaptionColour : kCaptionColour);
  DrawTextRect(dc, look.caption, 2, 2, w - 4, h - 4, kCaptionFormat);
  if (look.focus) DrawFocusRectXY(dc, 2, 2, w - 4, h - 4);
}

void RenderButtonStates(const std::array<MemoryDc*, 4>& pictures, const SkinImages& images,
                        const ButtonLook& look) {
  for (int s = 0; s < 4; ++s)
    if (MemoryDc* p = pictures[std::size_t(s)]) RenderButtonState(*p, images, s, look);
}

void BlendPicture(MemoryDc& shown, const MemoryDc& picture, int alpha) {
  // At the ends of the range the blend is a copy or nothing.
  if (alpha <= 0) return;
  if (alpha >= 255) {
    raster::BitBlt(shown.dc(), 0, 0, shown.width(), shown.height(), picture.dc(), 0, 0, raster::rop3::SrcCopy);
    return;
  }
  raster::AlphaBlend(shown.dc(), 0, 0, shown.width(), shown.height(), picture.dc(), 0, 0,
                     picture.width(), picture.height(), raster::MakeBlendFunction(alpha));
}

}  // namespace tw::skin

#include "skin/ControlPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/Blit.h"

namespace tw::skin {

int RoundEven(double v) { return int(std::nearbyint(v)); }

// ------------------------------------------------------------------ frames

void DrawRings(raster::Dc& dc, const std::vector<Ring>& rings) {
  for (const Ring& r : rings) FrameRectColor(dc, r.rect.x(), r.rect.y(), r.rect.width(), r.rect.height(), r.colour);
}

std::vector<Ring> ControlFrame(QSize size, bool enabled, bool whiteInside) {
  const int w = size.width(), h = size.height();
  std::vector<Ring> rings{{QRect(0, 0, w, h), enabled ? kFrameColour : kFrameColourDisabled}};
  if (whiteInside) rings.push_back({QRect(1, 1, w - 2, h - 2), kWhite});
  return rings;
}

std::vector<Ring> FlatFrame(QSize size, int border, bool enabled, Color background) {
  std::vector<Ring> rings = ControlFrame(size, enabled, false);
  for (int k = 1; k < border; ++k)
    rings.push_back({QRect(k, k, size.width() - 2 * k, size.height() - 2 * k), background});
  return rings;
}

// ------------------------------------------------------------------ combo boxes

std::unique_ptr<MemoryDc> ComboButtonPicture(const SkinImages& images, int scrollBarWidth, int height, int state,
                                             bool enabled) {
  const int e = scrollBarWidth;
  auto pic = CreateMemoryDC(e + 1, height - 2);
  if (!pic) return nullptr;
  raster::Dc& dc = pic->dc();
  const int w = pic->width(), h = pic->height();
  if (state == 1 || state == 2)
    BlitNineSlice(dc, 0, 0, w, h, images.comboButtonFaces.dc(), state == 1 ? 0 : 4, 0, 4, 18, 2, 1, 1, 1);
  else
    FillRectColor(dc, 0, 0, w, h, kWhite);
  BlitTransparent(dc, RoundEven((e - 6) / 2.0), RoundEven((height - 6) / 2.0), 7, 4, images.comboButtonFaces.dc(), 8,
                  enabled ? 0 : 4, kKeyColour);
  return pic;
}

bool OnComboButton(QSize size, int scrollBarWidth, QPoint p) {
  const int w = size.width(), h = size.height();
  return p.x() >= w - scrollBarWidth - 2 && p.x() <= w - 2 && p.y() >= 2 && p.y() <= h - 2;
}

// ------------------------------------------------------------------ glyphs

std::unique_ptr<MemoryDc> CheckBoxPicture(const SkinImages& images, int cx, int cy, int state, int check,
                                          bool enabled) {
  auto pic = CreateMemoryDC(cx, cy);
  if (!pic) return nullptr;
  raster::Dc& dc = pic->dc();
  const raster::Dc& glyphs = images.glyphImage.dc();
  FillRectColor(dc, 0, 0, cx, cy, kWhite);
  if (enabled) {
    FrameRectColor(dc, 0, 0, cx, cy, state == 2 ? kPressedFrameColour : kFrameColour);
    if (state == 1 || state == 2)
      raster::StretchBlt(dc, 1, 1, cx - 2, cy - 2, images.optionFaces.dc(), 1, state == 1 ? 17 : 30, 11, 5,
                         raster::rop3::SrcCopy);
  } else {
    FrameRectColor(dc, 0, 0, cx, cy, kFrameColourDisabled);
  }
  const int pale = enabled ? 0 : 9;
  if (check == 1)
    BlitTransparent(dc, RoundEven((cx - 9) / 2.0), RoundEven((cy - 8) / 2.0), 9, 8, glyphs, pale, 0, kKeyColour);
  else if (check == 2)
    BlitTransparent(dc, RoundEven((cx - 7) / 2.0), RoundEven((cy - 7) / 2.0), 7, 7, glyphs, 1 + pale, 9, kKeyColour);
  return pic;
}

void DrawOptionGlyph(raster::Dc& dc, const SkinImages& images, int top, int cx, int cy, int state, bool checked,
                     bool enabled) {
  const int face = enabled ? std::clamp(state, 0, 2) : 3;
  BlitNineSlice(dc, 0, top, cx, cy, images.optionFaces.dc(), 0, 13 * face, 13, 13, 5, 5, 5, 5, kKeyColour);
  if (checked)
    BlitTransparent(dc, RoundEven((cx - 5) / 2.0), RoundEven(top + (cy - 5) / 2.0), 5, 5, images.glyphImage.dc(),
                    enabled ? 2 : 11, 18, kKeyColour);
}

// ------------------------------------------------------------------ headers

int HeaderHitTest(const std::vector<HeaderItem>& items, int x) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].left <= x && x <= items[i].right) return int(i);
  return -1;
}

std::unique_ptr<MemoryDc> HeaderPicture(const SkinImages& images, QSize size, const std::vector<HeaderItem>& items,
                                        const std::vector<int>& looks, const raster::FontRecord& font) {
  auto pic = CreateMemoryDC(size.width(), size.height());
  if (!pic) return nullptr;
  raster::Dc& dc = pic->dc();
  const raster::Dc& faces = images.headerFaces.dc();
  const int h = size.height();
  raster::StretchBlt(dc, 0, 0, size.width(), h, faces, 1, 0, 1, 20, raster::rop3::SrcCopy);
  dc.SelectFont(font);
  dc.SetBkMode(raster::BkMode::Transparent);
  dc.SetTextColor(0x000000);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const HeaderItem& item = items[i];
    const int look = i < looks.size() ? looks[i] : 0;
    const int x = look == 2 ? 6 : look == 1 ? 3 : 0;
    BlitNineSlice(dc, item.left, 0, item.right - item.left, h, faces, x, 0, 3, 20, 1, 1, 1, 1);
    if (!item.text.isEmpty())
      DrawTextRect(dc, item.text, item.left, 0, item.right - item.left, item.bottom, kCaptionFormat);
  }
  return pic;
}

// ------------------------------------------------------------------ progress bars

float ProgressFraction(int position, int minimum, int maximum) {
  if (maximum <= minimum) return 0.0f;
  return float(position - minimum) / float(maximum - minimum);
}

std::unique_ptr<MemoryDc> ProgressPicture(QSize size, QRect client, float fraction, bool vertical) {
  auto pic = CreateMemoryDC(size.width(), size.height());
  if (!pic) return nullptr;
  raster::Dc& dc = pic->dc();
  FillRectColor(dc, 0, 0, size.width(), size.height(), kFrameColour);
  FillRectColor(dc, 1, 1, size.width() - 2, size.height() - 2, kWhite);
  const int cw = client.width(), ch = client.height();
  FillRectColor(dc, client.x(), client.y(), cw, ch, kWhite);
  if (fraction != 0.0f) {
    // The filled part, cut off where it would pass the bar's end.
    dc.SelectClipRgn(raster::Region::Rect(client.x(), client.y(), client.x() + cw, client.y() + ch));
    if (vertical) {
      const int top = RoundEven(ch - fraction * ch);
      FillRectColor(dc, client.x(), client.y() + top, cw, RoundEven(fraction * ch), kProgressColour);
    } else {
      FillRectColor(dc, client.x(), client.y(), RoundEven(fraction * cw), ch, kProgressColour);
    }
    dc.SelectClipRgn(std::nullopt);
  }
  return pic;
}

}  // namespace tw::skin

/*
 * Drawing helpers that work on raster::Dc contexts: memory pictures backed by a QImage, text
 * placed by DrawText-style flags through QPainter, solid fills and frames, an inverting dotted
 * focus rectangle, frame thickness from window and client sizes, and nine-slice and colour-keyed
 * copies. Each function works only on the contexts and values passed to it. BlitNineSlice composes
 * into a scratch picture from CreateMemoryDC, then hands it to BlitTransparent or a plain copy.
 * DrawTextRect paints straight into the context's image, keeping to its clip region and background
 * mode.
 */
#include "skin/SkinDraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <cmath>

#include "platform/forms/Types.h"
#include "platform/raster/Blit.h"

namespace tw::skin {

MemoryDc::MemoryDc(int width, int height)
    : image_(width, height, QImage::Format_RGB32), dc_(&image_) {
  image_.fill(0xFF000000u);
}

std::unique_ptr<MemoryDc> CreateMemoryDC(int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  auto dc = std::make_unique<MemoryDc>(width, height);
  // A null image means the pixels could not be allocated, so the caller gets null rather than an
  // unusable picture.
  if (dc->image().isNull()) return nullptr;
  return dc;
}

int DrawTextRect(raster::Dc& dc, const QString& text, int x, int y, int width, int height,
                 unsigned format) {
  if (!dc.isValid() || width <= 0 || height <= 0) return 0;
  namespace dt = raster::dt;
  QFont font = raster::ToQFont(dc.font());
  font.setStyleStrategy(QFont::PreferDefault);  // smoothed, as the other captions of the program
  const QFontMetrics fm(font);
  const QRect rect(x, y, width, height);
  // Center wins over Right when both are set; with neither, the text goes left.
  int flags = (format & dt::Center) ? Qt::AlignHCenter : (format & dt::Right) ? Qt::AlignRight : Qt::AlignLeft;
  QString shown = text;
  if (format & dt::SingleLine) {
    // Vertical alignment applies only on one line; several lines always start at the top.
    flags |= (format & dt::VCenter) ? Qt::AlignVCenter : (format & dt::Bottom) ? Qt::AlignBottom : Qt::AlignTop;
    flags |= Qt::TextSingleLine;
    // Line breaks become spaces, so single-line text is drawn as one line.
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  } else {
    flags |= Qt::AlignTop;
    shown.remove(QLatin1Char('\r'));
  }
  // An ampersand underlines the character after it ("&&" is one ampersand).
  if (!(format & dt::NoPrefix)) flags |= Qt::TextShowMnemonic;
  // Eliding uses the same font and flags as the drawing, so the shortened text with its ellipsis
  // fits the width.
  if (format & dt::EndEllipsis) shown = fm.elidedText(shown, Qt::ElideRight, width, flags);
  QPainter p(dc.image());
  p.setClipRect(rect);
  // The context's clip region narrows the rectangle clip further instead of replacing it.
  if (dc.clipRegion()) p.setClipRegion(dc.clipRegion()->area(), Qt::IntersectClip);
  p.setFont(font);
  // The area the text covers gives both the opaque background box and the returned height.
  const QRect used = p.boundingRect(rect, flags, shown);
  if (dc.GetBkMode() == raster::BkMode::Opaque) p.fillRect(used, forms::ToQColor(dc.GetBkColor()));
  p.setPen(forms::ToQColor(dc.GetTextColor()));
  p.drawText(rect, flags, shown);
  return used.height();
}

bool FillRectColor(raster::Dc& dc, int x, int y, int width, int height, Color colour) {
  // FillRect takes the far corner, so (10, 20, 5, 3) fills from (10, 20) to (15, 23).
  return dc.FillRect(x, y, x + width, y + height, raster::Brush::SolidColor(colour));
}

bool FrameRectColor(raster::Dc& dc, int x, int y, int width, int height, Color colour) {
  return dc.FrameRect(x, y, x + width, y + height, raster::Brush::SolidColor(colour));
}

bool DrawFocusRectXY(raster::Dc& dc, int x, int y, int width, int height) {
  if (!dc.isValid()) return false;
  // An empty rectangle counts as success with nothing drawn.
  if (width <= 0 || height <= 0) return true;
  auto invert = [&dc](int px, int py) {
    if (((px + py) & 1) != 0) return;
    const Color c = dc.GetPixel(px, py);
    // Pixels outside the picture come back as kInvalidColor and are skipped.
    if (c != raster::kInvalidColor) dc.SetPixel(px, py, c ^ 0xFFFFFFu);
  };
  const int right = x + width - 1, bottom = y + height - 1;
  for (int px = x; px <= right; ++px) {
    invert(px, y);
    // On a rectangle one row high the bottom is the top, and inverting it again would undo it; the
    // same holds for the columns below.
    if (bottom != y) invert(px, bottom);
  }
  for (int py = y + 1; py < bottom; ++py) {
    invert(x, py);
    if (right != x) invert(right, py);
  }
  return true;
}

BorderSize GetBorderSize(QSize window, QSize client, int vScrollWidth, int hScrollHeight) {
  // Window 104 x 54 with client 100 x 50 and no scroll bars: 4 across and 4 down, 2 on each side;
  // a total of 3 gives 1.5, rounded to even, 2.
  const int across = window.width() - client.width() - vScrollWidth;
  const int down = window.height() - client.height() - hScrollHeight;
  return {int(std::nearbyint(across / 2.0)), int(std::nearbyint(down / 2.0))};
}

int BlitNineSlice(raster::Dc& dst, int x, int y, int width, int height, const raster::Dc& src,
                  int srcX, int srcY, int srcWidth, int srcHeight, int left, int top, int right,
                  int bottom, std::optional<Color> key) {
  if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return 0;
  const auto scratch = CreateMemoryDC(width, height);
  if (!scratch) return 0;
  raster::Dc& s = scratch->dc();
  using raster::BitBlt;
  using raster::StretchBlt;
  constexpr std::uint32_t copy = raster::rop3::SrcCopy;
  // Width 100 with margins 3 and 3 from a 7-wide source: midW 94, srcMidW 1, so the one middle
  // column is stretched to 94.
  const int midW = width - left - right, midH = height - top - bottom;
  const int srcMidW = srcWidth - left - right, srcMidH = srcHeight - top - bottom;
  // Without margins the whole source is stretched in one copy.
  if (left == 0 && top == 0 && right == 0 && bottom == 0) {
    StretchBlt(s, 0, 0, width, height, src, srcX, srcY, srcWidth, srcHeight, copy);
  } else {
    // Corners, 1:1.
    if (left > 0 && top > 0) BitBlt(s, 0, 0, left, top, src, srcX, srcY, copy);
    if (right > 0 && top > 0)
      BitBlt(s, width - right, 0, right, top, src, srcX + srcWidth - right, srcY, copy);
    if (left > 0 && bottom > 0)
      BitBlt(s, 0, height - bottom, left, bottom, src, srcX, srcY + srcHeight - bottom, copy);
    if (right > 0 && bottom > 0)
      BitBlt(s, width - right, height - bottom, right, bottom, src, srcX + srcWidth - right,
             srcY + srcHeight - bottom, copy);
    // Edges, stretched along their length.
    if (left > 0) StretchBlt(s, 0, top, left, midH, src, srcX, srcY + top, left, srcMidH, copy);
    if (right > 0)
      StretchBlt(s, width - right, top, right, midH, src, srcX + srcWidth - right, srcY + top,
                 right, srcMidH, copy);
    if (top > 0) StretchBlt(s, left, 0, midW, top, src, srcX + left, srcY, srcMidW, top, copy);
    if (bottom > 0)
      StretchBlt(s, left, height - bottom, midW, bottom, src, srcX + left,
                 srcY + srcHeight - bottom, srcMidW, bottom, copy);
    // Centre, both ways.
    StretchBlt(s, left, top, midW, midH, src, srcX + left, srcY + top, srcMidW, srcMidH, copy);
  }
  if (key) {
    BlitTransparent(dst, x, y, width, height, s, 0, 0, *key);
    // BlitTransparent reports no result, so a keyed copy always counts as made.
    return 1;
  }
  return BitBlt(dst, x, y, width, height, s, 0, 0, copy) ? 1 : 0;
}

void BlitTransparent(raster::Dc& dst, int x, int y, int width, int height, const raster::Dc& src,
                     int srcX, int srcY, Color key) {
  // Source and destination sizes are the same, so nothing is stretched.
  raster::TransparentBlt(dst, x, y, width, height, src, srcX, srcY, width, height,
                         forms::TranslateColour(key));
}

}  // namespace tw::skin

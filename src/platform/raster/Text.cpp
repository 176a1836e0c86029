// Text output: glyphs are rendered without antialiasing into a coverage mask by Qt, then
// written in the text colour (and the cell in the background colour when opaque).
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "platform/raster/Dc.h"
#include "platform/raster/Internal.h"

namespace tw::raster {

namespace {

// Renders `text` with its cell's top-left at (x, y), turned by angle degrees counter-clockwise
// about that point; `limit` (when given) bounds the pixels written.
void RenderText(Dc& dc, int x, int y, const QString& text, double angle, const QRect* limit) {
  if (text.isEmpty()) return;
  const QFont font = ToQFont(dc.font());
  const QFontMetrics fm(font);
  const int w = fm.horizontalAdvance(text), h = fm.height();
  QTransform t;
  t.translate(x, y);
  t.rotate(-angle);
  const QRectF local(-2, -2, w + h / 2.0 + 4, h + 4);  // room for italic overhang
  QRect box = t.mapRect(local).toAlignedRect();
  box &= QRect(0, 0, dc.width(), dc.height());
  if (limit) box &= *limit;
  if (box.isEmpty()) return;

  QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(0);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setTransform(t * QTransform::fromTranslate(-box.x(), -box.y()));
    if (dc.GetBkMode() == BkMode::Opaque) p.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 255));
    p.setFont(font);
    p.setPen(QColor(255, 0, 0));
    p.drawText(QPointF(0, fm.ascent()), text);
  }
  SpanList ink, back;
  for (int my = 0; my < mask.height(); ++my) {
    const auto* row = RowPtr(std::as_const(mask), my);
    for (int mx = 0; mx < mask.width(); ++mx) {
      const std::uint32_t v = row[mx];
      if (((v >> 16) & 0xFF) > 127) ink.addPixel(box.x() + mx, box.y() + my);
      else if ((v & 0xFF) > 127) back.addPixel(box.x() + mx, box.y() + my);
    }
  }
  MixSpans(dc, back, Rop2::CopyPen, dc.GetBkColor());
  MixSpans(dc, ink, Rop2::CopyPen, dc.GetTextColor());
}

}  // namespace

bool Dc::TextOut(int x, int y, const QString& text) {
  if (!isValid()) return false;
  if (!Reaches(*this, x, y)) return true;
  RenderText(*this, x, y, text, font_.escapement / 10.0, nullptr);
  return true;
}

QSize Dc::GetTextExtent(const QString& text) const {
  const QFontMetrics fm(ToQFont(font_));
  return QSize(fm.horizontalAdvance(text), fm.height());
}

TextMetrics Dc::GetTextMetrics() const {
  const QFont f = ToQFont(font_);
  const QFontMetrics fm(f);
  TextMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = fm.height();
  m.internalLeading = std::max(0, m.height - f.pixelSize());
  m.externalLeading = std::max(0, fm.leading());
  m.aveCharWidth = fm.averageCharWidth();
  m.maxCharWidth = fm.maxWidth();
  return m;
}

int Dc::DrawText(const QString& text, QRect& rect, unsigned format) {
  if (!isValid() && !(format & dt::CalcRect)) return 0;
  const QFontMetrics fm(ToQFont(font_));
  const int lineH = fm.height();
  QStringList lines;
  if (format & dt::SingleLine) {
    QString one = text;
    one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines << one;
  } else {
    QString t = text;
    t.remove(QLatin1Char('\r'));
    lines = t.split(QLatin1Char('\n'));
  }
  if (!(format & dt::NoPrefix)) {
    for (QString& l : lines) {
      QString out;
      for (qsizetype i = 0; i < l.size(); ++i) {
        if (l[i] == QLatin1Char('&') && i + 1 < l.size()) ++i;  // "&&" gives "&", "&x" gives "x"
        out += l[i];
      }
      l = out;
    }
  }
  if (format & dt::EndEllipsis) {
    for (QString& l : lines) l = fm.elidedText(l, Qt::ElideRight, std::max(0, rect.width()));
  }
  const int total = lineH * int(lines.size());
  if (format & dt::CalcRect) {
    int wMax = 0;
    for (const QString& l : lines) wMax = std::max(wMax, fm.horizontalAdvance(l));
    rect.setWidth(wMax);
    rect.setHeight(total);
    return total;
  }
  int y = rect.top();
  if (format & dt::SingleLine) {
    if (format & dt::VCenter) y = rect.top() + (rect.height() - lineH) / 2;
    else if (format & dt::Bottom) y = rect.top() + rect.height() - lineH;
  }
  for (const QString& l : lines) {
    const int lw = fm.horizontalAdvance(l);
    int x = rect.left();
    if (format & dt::Center) x = rect.left() + (rect.width() - lw) / 2;
    else if (format & dt::Right) x = rect.left() + rect.width() - lw;
    RenderText(*this, x, y, l, 0.0, &rect);
    y += lineH;
  }
  return total;
}

}  // namespace tw::raster

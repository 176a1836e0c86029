#include "platform/forms/TextLook.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tw::forms {

QStringList CaptionLines(const QString& caption) {
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  return caption.split(kBreak);
}

namespace {

// Metrics of the fonts captions are measured in, made once per font: the program measures a
// few fonts many times (every label fits its caption on each change).
const QFontMetricsF& MetricsOf(const StdFont& font) {
  static std::unordered_map<QString, QFontMetricsF> cache;
  const QString key = font.name + QLatin1Char('|') + QString::number(double(font.size)) + QLatin1Char('|') +
                      QString::number(int(font.bold) | int(font.italic) << 1 | int(font.underline) << 2 |
                                      int(font.strikethrough) << 3) +
                      QLatin1Char('|') + QString::number(font.charset);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= 256) cache.clear();
  return cache.emplace(key, QFontMetricsF(font.toQFont())).first->second;
}

}  // namespace

QSizeF CaptionSize(const QString& caption, const StdFont& font, double wrapWidth) {
  const QFontMetricsF& fm = MetricsOf(font);
  if (caption.isEmpty()) return {0, std::ceil(fm.height())};
  if (wrapWidth > 0) {
    const QRectF r = fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap,
                                     QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return {wrapWidth, std::ceil(r.height())};
  }
  double w = 0;
  const QStringList lines = CaptionLines(caption);
  for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
  return {std::ceil(w), std::ceil(fm.height()) * lines.size()};
}

QString WithoutMnemonics(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
      continue;
    }
    out += caption[i];
  }
  return out;
}

void PaintCaption(QPainter& p, const QRectF& rect, const QString& caption, const StdFont& font,
                  Colour colour, int alignment, bool wordWrap, bool mnemonic) {
  p.setFont(font.toQFont());
  p.setPen(ToQColor(colour));
  int flags = Qt::AlignTop;
  flags |= alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (wordWrap) flags |= Qt::TextWordWrap;
  if (mnemonic) flags |= Qt::TextShowMnemonic;
  p.drawText(rect, flags, QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace tw::forms

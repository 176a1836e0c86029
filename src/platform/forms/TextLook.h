#pragma once
// Measuring and painting the captions of labels and similar controls. Internal to the toolkit.
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "platform/forms/Types.h"

namespace tw::forms {

// Caption lines: CR LF, CR or LF break the line.
QStringList CaptionLines(const QString& caption);
// Size in pixels of the caption in the font; with wrapWidth > 0 the lines wrap at that width.
QSizeF CaptionSize(const QString& caption, const StdFont& font, double wrapWidth = 0);
// The caption as it shows with mnemonics: "&&" becomes "&", any other "&" goes.
QString WithoutMnemonics(const QString& caption);
// Paints the caption into the rectangle. alignment: 0 left, 1 right, 2 centre. With mnemonic an
// "&" underlines the character after it.
void PaintCaption(QPainter& p, const QRectF& rect, const QString& caption, const StdFont& font,
                  Colour colour, int alignment, bool wordWrap, bool mnemonic = false);

}  // namespace tw::forms

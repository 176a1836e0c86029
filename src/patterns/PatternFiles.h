#pragma once
// The pattern bitmaps the designer and the rosette form save.
#include <QImage>
#include <QString>

namespace tw::patterns {

// Writes the picture as a BMP file at exactly `path`, whatever its extension, replacing a file
// of that name whole or not at all; a failure leaves the old file and says so in a box that
// names the file and the reason (document::PictureNotSavedPrompt).
bool SavePatternBitmap(const QImage& picture, const QString& path);

}  // namespace tw::patterns

#include "text/TextFormPictures.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

#include "platform/raster/FaceNames.h"

namespace tw::text {
namespace {

const QColor kFace(216, 213, 196);
const QColor kLight(255, 255, 255);
const QColor kDark(0, 0, 0);
const QColor kShade(128, 128, 128);

// The symbol of target k, centred on (0, 0).
void DrawSymbol(QPainter& p, int k) {
  if (k == 4) {
    p.drawEllipse(QPointF(0, 0), 5, 5);
    return;
  }
  // An arrow pointing right, turned towards the target.
  static const QPolygonF kArrow({{-6, -2}, {1, -2}, {1, -5}, {7, 0}, {1, 5}, {1, 2}, {-6, 2}});
  const int dx = k % 3 - 1, dy = k / 3 - 1;
  const double angle = std::atan2(double(dy), double(dx)) * 180.0 / M_PI;
  p.drawPolygon(QTransform().rotate(angle).map(kArrow));
}

QImage Blank(int size, const QColor& colour) {
  QImage img(size, size, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

}  // namespace

QImage AlignButtonPicture(int k, bool pressed) {
  QImage img = Blank(25, kFace);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pressed ? kDark : kLight);
  p.drawLine(0, 0, 24, 0);
  p.drawLine(0, 0, 0, 24);
  p.setPen(pressed ? kLight : kDark);
  p.drawLine(0, 24, 24, 24);
  p.drawLine(24, 0, 24, 24);
  p.setBrush(Qt::NoBrush);
  const double shift = pressed ? 1.0 : 0.0;
  // Embossed: the outline once in the light shade one pixel down-right, once in the dark one.
  const QColor first = pressed ? kShade : kLight;
  const QColor second = pressed ? kLight : kShade;
  p.translate(12 + shift, 12 + shift);
  p.setPen(first);
  p.translate(1, 1);
  DrawSymbol(p, k);
  p.translate(-1, -1);
  p.setPen(second);
  DrawSymbol(p, k);
  return img;
}

QImage StyleButtonPicture(int style) {
  QImage img = Blank(16, kFace);
  QPainter p(&img);
  QFont f(raster::InstalledFamily(QStringLiteral("Serif")));
  f.setPixelSize(13);
  f.setBold(style == 0);
  f.setItalic(style == 1);
  f.setUnderline(style == 2);
  f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  p.setPen(kDark);
  static const char* kLetters[] = {"B", "I", "U"};
  p.drawText(img.rect(), Qt::AlignCenter, QString::fromLatin1(kLetters[style % 3]));
  return img;
}

QImage LayerButtonPicture(int layer) {
  QImage img = Blank(16, kFace);
  QPainter p(&img);
  p.setPen(kDark);
  // Two sheets; the one in front is filled.
  const QRect back(5, 1, 9, 11), front(2, 4, 9, 11);
  p.setBrush(layer == 1 ? QColor(0x3D, 0x9E, 0xC9) : kFace);
  p.drawRect(back);
  p.setBrush(layer == 0 ? QColor(0x38, 0xA0, 0xF5) : kFace);
  p.drawRect(front);
  return img;
}

}  // namespace tw::text

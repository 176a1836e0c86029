#include "platform/services/Screen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace tw::services {

namespace {

constexpr int kGrabSettleMs = 50;

Qt::CursorShape ShapeFor(int pointer) {
  switch (pointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

// The part of picture under rect, black where rect leaves it.
QImage CopyOut(const QImage& picture, const QRect& rect) {
  if (rect.width() <= 0 || rect.height() <= 0) return {};
  QImage out(rect.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  const QRect inside = rect & picture.rect();
  if (!inside.isEmpty()) {
    QPainter painter(&out);
    painter.drawImage(inside.topLeft() - rect.topLeft(), picture, inside);
  }
  return out;
}

}  // namespace

QSize QtScreen::SizePixels() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}

QImage QtScreen::Grab() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // What a menu or a window that has just closed covered is stale on the screen until the
  // program's windows have painted it again: their pending paints run first (no user input).
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < kGrabSettleMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(2);
  }
  return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage QtScreen::Grab(const QRect& rect) {
  return CopyOut(Grab(), rect);
}

void QtScreen::SetMousePointer(int pointer) {
  if (pointer == pointer_) return;
  if (pointer_ == vbDefault) {
    QGuiApplication::setOverrideCursor(QCursor(ShapeFor(pointer)));
  } else if (pointer == vbDefault) {
    QGuiApplication::restoreOverrideCursor();
  } else {
    QGuiApplication::changeOverrideCursor(QCursor(ShapeFor(pointer)));
  }
  pointer_ = pointer;
}

ScriptedScreen::ScriptedScreen(QImage picture) : picture_(std::move(picture)) {
  if (picture_.isNull()) {
    picture_ = QImage(800, 600, QImage::Format_RGB32);
    picture_.fill(Qt::white);
  }
}

QImage ScriptedScreen::Grab() {
  ++grabs_;
  return picture_.convertToFormat(QImage::Format_RGB32);
}

QImage ScriptedScreen::Grab(const QRect& rect) {
  ++grabs_;
  return CopyOut(picture_, rect);
}

void ScriptedScreen::SetMousePointer(int pointer) {
  pointer_ = pointer;
  history_.push_back(pointer);
}

}  // namespace tw::services

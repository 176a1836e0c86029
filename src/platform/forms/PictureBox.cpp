#include "platform/forms/PictureBox.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

#include "platform/forms/EventBridge.h"
#include "platform/forms/FocusMark.h"
#include "platform/forms/Form.h"

namespace tw::forms {

// Paints the box's image; children of the box live in it. The box has raised the mouse events
// of its drawing area already (its event filter sees them here first); kept here, they do not go
// on to the frame around it and raise them again.
class PictureClient : public KeepsMouse<QWidget> {
 public:
  PictureClient(PictureBox* box, QWidget* parent) : KeepsMouse(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QImage& img = box_->shownImage();
    if (!img.isNull()) p.drawImage(0, 0, img);
    // The box (its frame widget) with the keyboard shows it over its drawing area.
    if (parentWidget() && parentWidget()->hasFocus()) PaintFocusMark(p, rect());
  }

 private:
  PictureBox* box_;
};

namespace {

class PictureFrame : public KeepsMouse<QWidget> {
 public:
  PictureFrame(PictureBox* box, QWidget* parent) : KeepsMouse(parent), box_(box) {
    setMouseTracking(true);
  }
  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    updateDrawingArea();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    updateDrawingArea();
  }
  void paintEvent(QPaintEvent*) override {
    if (box_->borderPixels() == 0) return;
    QPainter p(this);
    const QRect r = rect();
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(QColor(105, 105, 105));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(QColor(227, 227, 227));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }

 private:
  void updateDrawingArea() {
    for (QWidget* c : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) c->update();
  }
  PictureBox* box_;
};

int Round(double v) { return int(std::nearbyint(v)); }

}  // namespace

PictureBox::PictureBox(Form* form, QString name) : Control(form, std::move(name)) {}

PictureBox::~PictureBox() { ReleaseChildren(*this); }

void PictureBox::resetState() {
  Control::resetState();
  resetSurface();
  autoSize_ = false;
  borderStyle_ = 1;
  lastSize_ = rect_.size();
}

void PictureBox::copyFrom(const Control& o) {
  Control::copyFrom(o);
  const auto& b = static_cast<const PictureBox&>(o);
  copySurface(b);
  autoSize_ = b.autoSize_;
  borderStyle_ = b.borderStyle_;
  lastSize_ = rect_.size();
}

int PictureBox::focusPolicy() const { return Qt::StrongFocus; }

QWidget* PictureBox::createWidget(QWidget* parent) {
  auto* frame = new PictureFrame(this, parent);
  client_ = new PictureClient(this, frame);
  client_->installEventFilter(bridge());
  return frame;
}

QWidget* PictureBox::clientWidget() {
  widget();
  return client_;
}

QWidget* PictureBox::surfaceWidget() const { return client_; }

QSize PictureBox::surfacePixelSize() const {
  const int b = borderPixels();
  return {std::max(0, Round(rect_.width()) - 2 * b), std::max(0, Round(rect_.height()) - 2 * b)};
}

QSizeF PictureBox::clientSizePixels() const { return QSizeF(surfacePixelSize()); }

QPointF PictureBox::clientOriginInForm() const {
  return container_->clientOriginInForm() + rect_.topLeft() +
         QPointF(borderPixels(), borderPixels());
}

QPointF PictureBox::eventOrigin() const { return QPointF(borderPixels(), borderPixels()); }

void PictureBox::geometryChanged() {
  surfaceResized();
  if (client_) {
    const QSize s = surfacePixelSize();
    client_->setGeometry(borderPixels(), borderPixels(), s.width(), s.height());
    client_->update();
  }
  if (rect_.size() != lastSize_) {
    lastSize_ = rect_.size();
    if (onResize && !eventsHeld()) onResize();
  }
}

void PictureBox::surfaceAutoSize(QSize pictureSize) {
  if (!autoSize_) return;
  QRectF r = rect_;
  r.setSize(QSizeF(pictureSize.width() + 2 * borderPixels(),
                   pictureSize.height() + 2 * borderPixels()));
  setPixelRect(r);
}

bool PictureBox::autoSize() const { touch(); return autoSize_; }
void PictureBox::setAutoSize(bool on) {
  touch();
  autoSize_ = on;
  const QImage pic = picture();
  if (on && !pic.isNull()) surfaceAutoSize(pic.size());
}

int PictureBox::borderStyle() const { touch(); return borderStyle_; }
void PictureBox::setBorderStyle(int s) {
  touch();
  borderStyle_ = s == 1 ? 1 : 0;
  geometryChanged();
  if (widget_) widget_->update();
}

void PictureBox::Refresh() {
  touch();
  if (client_) client_->repaint();
}

}  // namespace tw::forms

#include "platform/forms/Image.h"

#include <QPainter>
#include <QWidget>

#include "platform/forms/EventBridge.h"

namespace tw::forms {
namespace {

class ImageWidget : public KeepsMouse<QWidget> {
 public:
  // Like every control, an image raises MouseMove whenever the pointer moves over it.
  ImageWidget(Image* image, QWidget* parent) : KeepsMouse(parent), image_(image) {
    setMouseTracking(true);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    image_->paint(p, rect());
  }

 private:
  Image* image_;
};

}  // namespace

Image::Image(Form* form, QString name) : Control(form, std::move(name)) {}

void Image::resetState() {
  Control::resetState();
  picture_ = QImage();
  stretch_ = false;
  borderStyle_ = 0;
}

void Image::copyFrom(const Control& o) {
  Control::copyFrom(o);
  const auto& i = static_cast<const Image&>(o);
  picture_ = i.picture_;
  stretch_ = i.stretch_;
  borderStyle_ = i.borderStyle_;
}

int Image::focusPolicy() const { return Qt::NoFocus; }

QWidget* Image::createWidget(QWidget* parent) { return new ImageWidget(this, parent); }

void Image::paint(QPainter& p, const QRect& rect) const {
  const int b = borderStyle_ == 1 ? 1 : 0;
  const QRect inner = rect.adjusted(b, b, -b, -b);
  if (!picture_.isNull()) {
    if (stretch_) p.drawImage(inner, picture_);
    else p.drawImage(inner.topLeft(), picture_);
  }
  if (b) {
    p.setPen(Qt::black);
    p.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

void Image::fit() {
  if (!stretch_ && !picture_.isNull()) {
    const int b = borderStyle_ == 1 ? 2 : 0;
    QRectF r = rect_;
    r.setSize(QSizeF(picture_.width() + b, picture_.height() + b));
    setPixelRect(r);
  }
  if (widget_) widget_->update();
}

QImage Image::picture() const { touch(); return picture_; }
void Image::setPicture(const QImage& picture) {
  touch();
  // A picture with transparent parts (an icon) keeps them: the container shows through.
  if (picture.isNull()) picture_ = QImage();
  else if (picture.hasAlphaChannel()) picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  else picture_ = picture.convertToFormat(QImage::Format_RGB32);
  fit();
}
bool Image::stretch() const { touch(); return stretch_; }
void Image::setStretch(bool on) { touch(); stretch_ = on; fit(); }
int Image::borderStyle() const { touch(); return borderStyle_; }
void Image::setBorderStyle(int s) { touch(); borderStyle_ = s == 1 ? 1 : 0; fit(); }

}  // namespace tw::forms

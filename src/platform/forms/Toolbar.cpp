#include "platform/forms/Toolbar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QWidget>
#include <qdrawutil.h>

#include "platform/core/Error.h"

namespace tw::forms {
namespace {

constexpr int kErrIndexOutOfBounds = 35600;

// A toolbar button that shows its pressed state (Value 1) as a Windows toolbar does: sunk
// in, its face dithered with white and its picture moved down and right by one pixel. The
// released button and the moment of a click keep the style's own look.
class ToolbarButtonWidget final : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!isChecked() || isDown()) {
      QToolButton::paintEvent(e);
      return;
    }
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    p.fillRect(r, pal.color(QPalette::Button));
    p.fillRect(r.adjusted(1, 1, -1, -1), QBrush(Qt::white, Qt::Dense4Pattern));
    qDrawShadePanel(&p, r, pal, /*sunken=*/true, 1);
    const QRect inner = r.adjusted(1, 1, 1, 1);  // one pixel down and right
    if (!icon().isNull()) {
      const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
      const QSize s = pm.deviceIndependentSize().toSize();
      p.drawPixmap(inner.x() + (inner.width() - s.width()) / 2, inner.y() + (inner.height() - s.height()) / 2, pm);
    } else {
      p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
      p.drawText(inner, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
  }
};

}  // namespace

// ------------------------------------------------------------------ image list

ImageList::ImageList(Form* form, QString name) : Component(form, std::move(name)) {}

void ImageList::resetState() {
  images_.clear();
  w_ = h_ = 32;
}
void ImageList::Add(const QImage& image, const QString& key) {
  touch();
  images_.emplace_back(image, key);
}
int ImageList::count() const { touch(); return int(images_.size()); }
QImage ImageList::image(int index) const {
  touch();
  if (index < 1 || index > int(images_.size())) throw VbError(kErrIndexOutOfBounds, "Index out of bounds");
  return images_[size_t(index - 1)].first;
}
int ImageList::indexOf(const QString& key) const {
  touch();
  for (size_t i = 0; i < images_.size(); ++i)
    if (images_[i].second == key) return int(i) + 1;
  return 0;
}
int ImageList::imageWidth() const { touch(); return w_; }
int ImageList::imageHeight() const { touch(); return h_; }
void ImageList::setImageSize(int w, int h) { touch(); w_ = w; h_ = h; }

// ------------------------------------------------------------------ buttons

void ToolbarButton::setToolTipText(const QString& t) { tip_ = t; bar_->buttonChanged(*this); }
void ToolbarButton::setCaption(const QString& c) { caption_ = c; bar_->buttonChanged(*this); }
void ToolbarButton::setImage(int i) { image_ = i; bar_->buttonChanged(*this); }
void ToolbarButton::setStyle(int s) { style_ = s; bar_->buttonChanged(*this); }
void ToolbarButton::setEnabled(bool on) { enabled_ = on; bar_->buttonChanged(*this); }
void ToolbarButton::setVisible(bool on) { visible_ = on; bar_->buttonChanged(*this); }
void ToolbarButton::setValue(int v) {
  if (v != 0 && v != 1) throw VbError(kErrInvalidProperty);
  value_ = v;
  if (v == 1 && style_ == 2) {
    // Releases the other buttons of the group (consecutive group buttons).
    bar_->buttonChanged(*this);
    for (int i = index_ - 1; i >= 1 && bar_->button(i).style_ == 2; --i) {
      bar_->button(i).value_ = 0;
      bar_->buttonChanged(bar_->button(i));
    }
    for (int i = index_ + 1; i <= bar_->buttonCount() && bar_->button(i).style_ == 2; ++i) {
      bar_->button(i).value_ = 0;
      bar_->buttonChanged(bar_->button(i));
    }
  }
  bar_->buttonChanged(*this);
}

// ------------------------------------------------------------------ toolbar

Toolbar::Toolbar(Form* form, QString name) : Control(form, std::move(name)) {}

void Toolbar::resetState() {
  Control::resetState();
  images_ = nullptr;
  buttons_.clear();
  widgets_.clear();
}

int Toolbar::focusPolicy() const { return Qt::NoFocus; }

void Toolbar::setImageList(ImageList* list) { touch(); images_ = list; applyState(); }
ImageList* Toolbar::imageList() const { touch(); return images_; }

ToolbarButton& Toolbar::AddButton(const QString& key, int style, int image) {
  touch();
  ToolbarButton& b = buttons_.emplace_back();
  b.bar_ = this;
  b.index_ = int(buttons_.size());
  b.key_ = key;
  b.style_ = style;
  b.image_ = image;
  applyState();
  return b;
}

int Toolbar::buttonCount() const { touch(); return int(buttons_.size()); }

ToolbarButton& Toolbar::button(int index) {
  touch();
  if (index < 1 || index > int(buttons_.size())) throw VbError(kErrIndexOutOfBounds, "Index out of bounds");
  return buttons_[size_t(index - 1)];
}

ToolbarButton& Toolbar::button(const QString& key) {
  touch();
  for (ToolbarButton& b : buttons_)
    if (b.key_ == key) return b;
  throw VbError(kErrIndexOutOfBounds, "Index out of bounds");
}

void Toolbar::userButtonClick(int index) {
  touch();
  ToolbarButton& b = button(index);
  if (!enabled_ || !b.enabled_ || !b.visible_ || b.style_ == 3 || b.style_ == 4) return;
  if (b.style_ == 1) b.setValue(b.value_ ? 0 : 1);
  else if (b.style_ == 2) b.setValue(1);
  if (onButtonClick && !eventsHeld()) onButtonClick(b);
}

QWidget* Toolbar::createWidget(QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* layout = new QHBoxLayout(w);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);
  layout->addStretch();
  widgets_.clear();
  return w;
}

void Toolbar::applyState() {
  if (!widget_) return;
  auto* layout = static_cast<QHBoxLayout*>(widget_->layout());
  while (widgets_.size() < buttons_.size()) {
    auto* tb = new ToolbarButtonWidget(widget_);
    tb->setFocusPolicy(Qt::NoFocus);  // a toolbar's buttons are clicked, never focused
    const int index = int(widgets_.size()) + 1;
    QObject::connect(tb, &QToolButton::clicked, bridge(), [this, tb, index] {
      if (!widget_ || tb->parent() != widget_) return;
      userButtonClick(index);
      // The widget flips its own checked state on a click: show the button's Value again.
      if (widget_ && tb->parent() == widget_ && index <= int(buttons_.size()))
        buttonChanged(buttons_[size_t(index - 1)]);
    });
    layout->insertWidget(int(widgets_.size()), tb);
    widgets_.push_back(tb);
  }
  for (ToolbarButton& b : buttons_) buttonChanged(b);
}

void Toolbar::buttonChanged(ToolbarButton& b) {
  if (!widget_ || size_t(b.index_) > widgets_.size()) return;
  QToolButton* tb = widgets_[size_t(b.index_ - 1)];
  tb->setToolTip(b.tip_);
  tb->setText(b.caption_);
  tb->setCheckable(true);
  tb->setChecked(b.value_ == 1);
  tb->setEnabled(b.enabled_ && b.style_ != 3);
  tb->setVisible(b.visible_);
  if (images_ && b.image_ >= 1 && b.image_ <= images_->count()) {
    const QImage img = images_->image(b.image_);
    tb->setIcon(QIcon(QPixmap::fromImage(img)));
    tb->setIconSize(img.size());
  } else {
    tb->setIcon(QIcon());
  }
}

}  // namespace tw::forms

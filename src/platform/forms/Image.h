#pragma once
// An image control: shows a picture. Without Stretch it takes the picture's size; with Stretch
// the picture is stretched to the control's size. Transparent parts of a picture with an alpha
// channel show the container behind. Mouse events as other controls (MouseMove also with no
// button down).
#include <QImage>

#include "platform/forms/Control.h"

namespace tw::forms {

class Image : public Control {
 public:
  Image(Form* form, QString name);

  QImage picture() const;
  void setPicture(const QImage& picture);
  bool stretch() const;
  void setStretch(bool on);
  int borderStyle() const;
  void setBorderStyle(int s);

  // Internal: what the widget paints.
  void paint(QPainter& p, const QRect& rect) const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  int focusPolicy() const override;

 private:
  void fit();
  QImage picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

}  // namespace tw::forms

#pragma once
// A picture box: a control that is a drawing surface (see Surface.h for Picture, Image, the
// drawing methods and their properties) and a container of other controls (labels drawn over
// its image, other picture boxes).
//
// - Width/Height are the outer size in the container's scale; the drawing area (ScaleWidth,
//   ScaleHeight, in the box's own ScaleMode) is that less the border: BorderStyle 1 (the
//   default) is a sunken border of 2 pixels a side, 0 none.
// - AutoSize: setting a picture gives the box the picture's size (plus the border).
// - Resizing keeps the overlapping drawing (Surface) and raises Resize.
// - Mouse events report X, Y in the box's own scale from the top-left of its drawing area.
#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Surface.h"

namespace tw::forms {

class PictureBox : public Control, public Container, public Surface {
 public:
  PictureBox(Form* form, QString name);
  ~PictureBox() override;

  bool autoSize() const;
  void setAutoSize(bool on);
  int borderStyle() const;
  void setBorderStyle(int s);
  // Border width in pixels on each side.
  int borderPixels() const { return borderStyle_ == 1 ? 2 : 0; }
  // Repaints the box now (the persistent image, or what was drawn with AutoRedraw off).
  void Refresh() override;

  // Raised after the box's size changed (set by code, or taken from a picture by AutoSize).
  std::function<void()> onResize;

  // Container
  Form& hostForm() override { return *form_; }
  int childScaleMode() const override { return scaleModeRaw(); }
  QSizeF clientSizePixels() const override;
  QPointF clientOriginInForm() const override;
  QWidget* clientWidget() override;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  void geometryChanged() override;
  void applyState() override { geometryChanged(); }
  void widgetDestroyed() override { client_ = nullptr; }
  int eventScaleMode() const override { return scaleModeRaw(); }
  QPointF eventOrigin() const override;
  int focusPolicy() const override;

  // Surface
  QSize surfacePixelSize() const override;
  QWidget* surfaceWidget() const override;
  void surfaceTouch() const override { touch(); }
  void surfaceAutoSize(QSize pictureSize) override;

 private:
  friend class PictureClient;
  bool autoSize_ = false;
  int borderStyle_ = 1;
  QSizeF lastSize_;  // the size Resize was last raised for
  QWidget* client_ = nullptr;
};

}  // namespace tw::forms

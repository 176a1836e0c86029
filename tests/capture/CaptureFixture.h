#pragma once
// A capture model over a small screen, with helpers that act as the user's mouse does.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>

#include "capture/CaptureModel.h"

namespace twtest {

inline constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

// A screen picture whose pixels tell their place: red x, green y, blue 0x40.
inline QImage ScreenPicture(int w = 400, int h = 300) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 0x40));
  return img;
}

class CaptureModelTest : public ::testing::Test {
 protected:
  void SetUp() override { m.Load(grab, QSizeF(grab.size())); }

  // Press, move in steps with the button held, release; answers whether the form closes.
  bool Drag(QPointF from, QPointF to, int button = kLeft, int steps = 4) {
    m.MouseDown(button, float(from.x()), float(from.y()));
    for (int i = 1; i <= steps; ++i) {
      const QPointF p = from + (to - from) * i / steps;
      m.MouseMove(button, float(p.x()), float(p.y()));
    }
    return m.MouseUp(button, float(to.x()), float(to.y()));
  }
  bool Click(QPointF at, int button = kLeft) {
    m.MouseDown(button, float(at.x()), float(at.y()));
    return m.MouseUp(button, float(at.x()), float(at.y()));
  }
  // A selection drawn from (l, t) to (r, b).
  void Select(float l, float t, float r, float b) { Drag({l, t}, {r, b}); }
  // Drags handle i by the pointer to (x, y) in form pixels.
  void DragHandle(int i, float x, float y) {
    m.HandleDown(i);
    m.HandleMove(i, kLeft, x, y);
    m.HandleUp(i);
  }
  void ExpectFrame(float l, float t, float w, float h) {
    EXPECT_FLOAT_EQ(m.frame().left, l);
    EXPECT_FLOAT_EQ(m.frame().top, t);
    EXPECT_FLOAT_EQ(m.frame().width, w);
    EXPECT_FLOAT_EQ(m.frame().height, h);
  }

  QImage grab = ScreenPicture();
  tw::capture::CaptureModel m;
};

}  // namespace twtest

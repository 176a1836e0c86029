/*
 * Implements the paste frame on the main window's Shape1, which Frame() fetches afresh on each
 * call. A dialog first calls ShowCopyFrame to move the frame into the current layer. Its slider
 * changes then go through CopyFrameSliders: a percentage change refits the frame through
 * FitCopyFrame, which writes the X and Y sliders, and their own Change reaches LeftChanged or
 * TopChanged. CopyFrameRect reads the result back in whole pixels.
 */
#include "decor/CopyFrame.h"

#include <QRect>

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "decor/DecorProtocol.h"
#include "platform/core/Numbers.h"

namespace tw::decor {
namespace {

forms::Shape& Frame() { return app::Cdc1().Shape1; }

}  // namespace

QSize CopySize(float w, float h, int16_t widthPercent, int16_t heightPercent) {
  const float cw = w * float(widthPercent) / 100.0f;
  const float ch = h * float(heightPercent) / 100.0f;
  // Ties go to even: 35 at 10 % is 3.5, which rounds to 4, while 25 at 10 % is 2.5, which rounds
  // to 2.
  return {int(RoundHalfEven(cw)), int(RoundHalfEven(ch))};
}

void ShowCopyFrame() {
  Frame().setContainer(CurrentLayer());
  Frame().setVisible(true);
}

void HideCopyFrame() { Frame().setVisible(false); }

void CentreCopyFrame(double w, double h) {
  const forms::PictureBox& layer = CurrentLayer();
  Frame().Move((layer.width() - w) / 2.0, (layer.height() - h) / 2.0, w, h);
}

void FitCopyFrame(float w, float h, const forms::ScrollBar& widthPercent,
                  const forms::ScrollBar& heightPercent, forms::ScrollBar& left,
                  forms::ScrollBar& top) {
  app::SharedState& s = app::Shared();
  // Each step runs in its own PassOver, so a failure ends only that step. The size is stored in
  // CopyW/CopyH first because the centring step reads it from there.
  PassOver([&] {
    const QSize size =
        CopySize(w, h, int16_t(widthPercent.value()), int16_t(heightPercent.value()));
    s.CopyW = size.width();
    s.CopyH = size.height();
  });
  PassOver([&] { CentreCopyFrame(s.CopyW, s.CopyH); });
  PassOver([&] { left.setValue(CInt(Frame().left())); });
  PassOver([&] { top.setValue(CInt(Frame().top())); });
}

QRect CopyFrameRect() {
  const forms::Shape& f = Frame();
  return QRect(CInt(f.left()), CInt(f.top()), CInt(f.width()), CInt(f.height()));
}

void CopyFrameSliders::WidthChanged(float w, float h) {
  // The other percentage is copied before fitting, so FitCopyFrame reads both sliders already
  // equal.
  if (tied.value() == 1) height.setValue(width.value());
  FitCopyFrame(w, h, width, height, left, top);
}

void CopyFrameSliders::HeightChanged(float w, float h) {
  if (tied.value() == 1) width.setValue(height.value());
  FitCopyFrame(w, h, width, height, left, top);
}

void CopyFrameSliders::LeftChanged() { Frame().setLeft(left.value()); }
void CopyFrameSliders::TopChanged() { Frame().setTop(top.value()); }

}  // namespace tw::decor

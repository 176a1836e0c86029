// The window layout: the scroll bars along the bottom and right edges, their ranges for the
// current layer (set again whenever that layer or its size changes) and the current layer
// placed from their values.
#include <algorithm>
#include <functional>

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

namespace tw::app {
namespace {

// A step that cannot be carried out (a negative size, a number out of range) is passed over
// and the layout goes on.
void Step(const std::function<void()>& f) {
  try {
    f();
  } catch (const VbError&) {
  }
}

// Sets a bar's maximum when it fits a 16-bit integer; otherwise the bar keeps its limits.
void SetMaxIfInRange(forms::ScrollBar& bar, long long max) {
  if (max < -32768 || max > 32767) return;
  Step([&] { bar.setMax(static_cast<int>(max)); });
}

// Along one bar's axis: the layer, last placed at `place`, is put where the bar's value places
// it when no value of the bar gives its place and part of it lies outside the visible span
// [areaStart, areaEnd). Such a layer was laid out for ranges that no longer hold (those of
// another layer, or of its own larger size), and the bar could not bring it back into view.
void PlaceWithinReach(const forms::ScrollBar& bar, double place, double size, int areaStart,
                      double areaEnd, const std::function<void(int)>& setPlace) {
  const double offset = place - areaStart;
  const bool reached = offset >= std::min(bar.min(), bar.max()) && offset <= std::max(bar.min(), bar.max());
  const bool wholeInView = place >= areaStart && place + size <= areaEnd;
  if (reached || wholeInView) return;
  Step([&] { setPlace(CInt(bar.value() + areaStart)); });
}

}  // namespace

void CDC1::AlignScrollBars() {
  const double w = scaleWidth();
  const double h = scaleHeight();
  Step([&] {
    const double width = w - lblFiller.width() - kLayerLeft;
    if (width >= 0) HScroll.setWidth(width);
  });
  Step([&] {
    const double height = h - lblFiller.height();
    if (height >= 0) VScroll.setHeight(height);
  });
  Step([&] { HScroll.setLeft(kLayerLeft); });
  Step([&] { HScroll.setTop(h - HScroll.height()); });
  Step([&] { VScroll.setTop(0); });
  Step([&] { VScroll.setLeft(w - VScroll.width()); });
  SetScrollRanges();

  forms::PictureBox& current = Pic1[Shared().CurLayer];
  Step([&] { current.setTop(CInt(VScroll.value() + kLayerTop)); });
  Step([&] { current.setLeft(CInt(HScroll.value() + kLayerLeft)); });
  Step([&] { lblFiller.setTop(h - 18); });
  Step([&] { lblFiller.setLeft(w - 20); });
  UpdateDisplay();
}

// The ranges are pixels on both sides: value v puts the layer's left edge at 165 + v, so the
// far end of the bar brings the layer's right edge to the visible area's right edge (the
// vertical bar's left edge), and no further. A layer that fits gets no range beyond 1.
// A layer the new ranges cannot reach, partly out of view, is placed by the bars' values.
void CDC1::SetScrollRanges() {
  forms::PictureBox& layer = Pic1[Shared().CurLayer];
  const long long areaRight = static_cast<long long>(VScroll.left());
  const long long areaBottom = static_cast<long long>(HScroll.top());
  const long long hMax = areaRight - kLayerLeft - static_cast<long long>(layer.width());
  const long long vMax = areaBottom - kLayerTop - static_cast<long long>(layer.height());
  SetMaxIfInRange(HScroll, std::min<long long>(hMax, HScroll.min()));
  SetMaxIfInRange(VScroll, std::min<long long>(vMax, VScroll.min()));
  PlaceWithinReach(HScroll, layer.left(), layer.width(), kLayerLeft, VScroll.left(),
                   [&](int left) { layer.setLeft(left); });
  PlaceWithinReach(VScroll, layer.top(), layer.height(), kLayerTop, HScroll.top(),
                   [&](int top) { layer.setTop(top); });
}

void CDC1::UpdateDisplay() { Pic1[Shared().CurLayer].setAutoRedraw(true); }

void CDC1::Form_Resize() { AlignScrollBars(); }

void CDC1::HScroll_Change() {
  AlignScrollBars();
  Label9.setCaption(QString::number(HScroll.value()) + QStringLiteral("--") +
                    QStringLiteral("|") + QString::number(VScroll.value()));
  Image1.ZOrder(0);
}

void CDC1::VScroll_Change() { HScroll_Change(); }

}  // namespace tw::app

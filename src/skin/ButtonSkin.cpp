#include "skin/ButtonSkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QRegion>
#include <QWidget>

#include "skin/ButtonPictures.h"

namespace tw::skin {
namespace {

QString WindowText(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return w->windowTitle();
}

// The button's region: its rectangle without the four corner pixels.
QRegion ButtonRegion(int w, int h) {
  QRegion r(0, 0, w, h);
  for (const QPoint& p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
    r -= QRegion(p.x(), p.y(), 1, 1);
  return r;
}

void MakePictures(SkinnedWindow& w) {
  const int width = w.widget->width(), height = w.widget->height();
  for (auto& p : w.pictures) p = CreateMemoryDC(width, height);
  w.shown = CreateMemoryDC(width, height);
  RenderButtonStates(w);
  if (width > 0 && height > 0) w.widget->setMask(ButtonRegion(width, height));
}

// The press: the pressed picture at once at full strength, any fade stopped.
void Press(SkinnedWindow& w) {
  QWidget* b = w.widget;
  StopFadeTimer(b);
  SetProp(b, "OLDSTATE", kPressed);
  SetProp(b, "ALPHALEVEL", 255);
  BlendButton(w);
  SetProp(b, "ALPHALEVEL", 0);
}

}  // namespace

void AttachButton(SkinnedWindow& w) {
  QWidget* b = w.widget;
  MakePictures(w);
  SetProp(b, "OLDSTYLE", ButtonStyleOf(b));
  SetProp(b, "MOUSEFLAG", 0);
  SetProp(b, "TIMERID", 0);
  SetProp(b, "OLDSTATE", b->isEnabled() ? kNormal : kDisabled);
  SetProp(b, "ALPHALEVEL", 0);
}

void DetachButton(SkinnedWindow& w) {
  QWidget* b = w.widget;
  for (auto& p : w.pictures) p.reset();
  w.shown.reset();
  StopFadeTimer(b);
  for (const char* name : {"OLDSTYLE", "MOUSEFLAG", "TIMERID", "OLDSTATE", "ALPHALEVEL"})
    RemoveProp(b, name);
  b->clearMask();
}

bool IsDrawn(const SkinnedWindow& w) { return IsDrawnButton(Prop(w.widget, "OLDSTYLE")); }

void RenderButtonStates(SkinnedWindow& w) {
  const SkinImages* images = SkinLayer::instance().images();
  if (!images) return;
  QWidget* b = w.widget;
  const ButtonLook look{WindowText(b), raster::FromQFont(b->font()), b->hasFocus()};
  tw::skin::RenderButtonStates({w.pictures[0].get(), w.pictures[1].get(), w.pictures[2].get(), w.pictures[3].get()},
                               *images, look);
}

void BlendButton(SkinnedWindow& w) {
  QWidget* b = w.widget;
  if (!b->isEnabled()) SetProp(b, "OLDSTATE", kDisabled);
  if (!IsDrawn(w)) return;
  const int state = Prop(b, "OLDSTATE");
  if (state < 0 || state > 3 || !w.shown || !w.pictures[std::size_t(state)]) return;
  BlendPicture(*w.shown, *w.pictures[std::size_t(state)], Prop(b, "ALPHALEVEL"));
  b->update();
}

int32_t StartFadeTimer(QWidget* w) {
  if (Prop(w, "TIMERID") != 0) return 0;
  const int id = w->startTimer(15);
  SetProp(w, "TIMERID", id);
  return id;
}

int32_t StopFadeTimer(QWidget* w) {
  const int id = Prop(w, "TIMERID");
  if (id == 0) return 0;
  w->killTimer(id);
  SetProp(w, "TIMERID", 0);
  return 1;
}

void ButtonPaint(SkinnedWindow& w) {
  if (!IsDrawn(w)) return;
  StopFadeTimer(w.widget);
  SetProp(w.widget, "ALPHALEVEL", 255);
  BlendButton(w);
}

void ButtonSize(SkinnedWindow& w) { MakePictures(w); }

void ButtonEnable(SkinnedWindow& w, bool enabled) {
  SetProp(w.widget, "OLDSTATE", enabled ? kNormal : kDisabled);
  BlendButton(w);
}

void ButtonFocus(SkinnedWindow& w) {
  RenderButtonStates(w);
  SetProp(w.widget, "ALPHALEVEL", 0);
  StartFadeTimer(w.widget);
}

void ButtonMouse(SkinnedWindow& w, const Message& m) {
  QWidget* b = w.widget;
  switch (m.id) {
    case kWmLButtonDown:
    case kWmLButtonDblClk: Press(w); return;
    case kWmLButtonUp:
      SetProp(b, "MOUSEFLAG", 0);
      SetProp(b, "OLDSTATE", kNormal);
      SetProp(b, "ALPHALEVEL", 60);
      StartFadeTimer(b);
      return;
    case kWmMouseMove:
      if (Prop(b, "MOUSEFLAG") == 0) {  // the mouse came in: the hot picture fades in
        SetProp(b, "MOUSEFLAG", 1);
        SkinLayer::instance().trackMouseLeave(w);
        SetProp(b, "OLDSTATE", kHot);
        SetProp(b, "ALPHALEVEL", 0);
        StartFadeTimer(b);
      } else if (QApplication::widgetAt(m.global) != b) {  // dragged outside while held
        StopFadeTimer(b);
        SetProp(b, "ALPHALEVEL", 255);
        BlendButton(w);
      }
      return;
    default: return;
  }
}

void ButtonKey(SkinnedWindow& w, const Message& m) {
  if (m.wParam != kVkSpace) return;
  QWidget* b = w.widget;
  if (m.id == kWmKeyDown) {
    Press(w);
  } else if (m.id == kWmKeyUp) {
    SetProp(b, "MOUSEFLAG", 0);
    SetProp(b, "ALPHALEVEL", 0);
    SetProp(b, "OLDSTATE", kNormal);
    StartFadeTimer(b);
  }
}

void ButtonMouseLeave(SkinnedWindow& w) {
  QWidget* b = w.widget;
  SetProp(b, "MOUSEFLAG", 0);
  SetProp(b, "OLDSTATE", kHot);
  SetProp(b, "ALPHALEVEL", 140);
  BlendButton(w);
  SetProp(b, "OLDSTATE", kNormal);
  SetProp(b, "ALPHALEVEL", 0);
  StartFadeTimer(b);
}

void ButtonFadeStep(SkinnedWindow& w) {
  QWidget* b = w.widget;
  int alpha = Prop(b, "ALPHALEVEL");
  BlendButton(w);
  alpha += 3;
  if (alpha > 255) {
    StopFadeTimer(b);
    alpha = 0;
  }
  SetProp(b, "ALPHALEVEL", alpha);
}

}  // namespace tw::skin

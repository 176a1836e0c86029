#pragma once
// Widgets skinned in process, driven by synthetic events (the end-to-end suite drives them with
// real input). Every test leaves the skinning layer idle again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>
#include <utility>
#include <vector>

#include "skin/SkinLayer.h"
#include "skin/SkinWindow.h"

namespace skintest {

inline tw::skin::SkinLayer& Layer() { return tw::skin::SkinLayer::instance(); }

inline int Prop(const QWidget* w, const char* name) { return tw::skin::Prop(w, name); }
inline bool Skinned(const QWidget* w) { return Prop(w, "PROCADDR") != 0; }

inline void Send(QWidget* w, QEvent& e) { QCoreApplication::sendEvent(w, &e); }

inline void HoverAt(QWidget* w, QPoint p) {
  QHoverEvent e(QEvent::HoverMove, QPointF(p), w->mapToGlobal(QPointF(p)), QPointF(p));
  Send(w, e);
}
inline void LeaveWidget(QWidget* w) {
  QEvent e(QEvent::Leave);
  Send(w, e);
}
inline void MouseAt(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton,
                    Qt::MouseButtons held = Qt::NoButton) {
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held |= button;
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
  Send(w, e);
}
inline void Click(QWidget* w, QPoint p) {
  MouseAt(w, QEvent::MouseButtonPress, p);
  MouseAt(w, QEvent::MouseButtonRelease, p);
}
inline void KeyOn(QWidget* w, QEvent::Type type, int key, bool autoRepeat = false) {
  QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
  Send(w, e);
}

// One tick of a button's fade timer, as the timer would give it.
inline void Tick(QWidget* w) {
  QTimerEvent e(Prop(w, "TIMERID"));
  Send(w, e);
}

// Ticks until the fade ends: the (state, opacity) of each blend.
inline std::vector<std::pair<int, int>> RunFade(QWidget* w, int limit = 200) {
  std::vector<std::pair<int, int>> blends;
  while (Prop(w, "TIMERID") != 0 && limit-- > 0) {
    blends.emplace_back(Prop(w, "OLDSTATE"), Prop(w, "ALPHALEVEL"));
    Tick(w);
  }
  return blends;
}

// The blends of a fade from `from` to 255 in steps of 3, in one state.
inline std::vector<std::pair<int, int>> Fade(int state, int from) {
  std::vector<std::pair<int, int>> out;
  for (int a = from; a <= 255; a += 3) out.emplace_back(state, a);
  return out;
}

class SkinTest : public ::testing::Test {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Layer().skinnedCount(), 0) << "skinned windows left behind";
  }
};

}  // namespace skintest

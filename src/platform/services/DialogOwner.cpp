#include "platform/services/DialogOwner.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace tw::services {

void ActivationOrder::note(QWidget* window) {
  std::erase_if(order_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
  if (window) order_.emplace_back(window);
}

QWidget* ActivationOrder::latest() const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it)
    if (*it && (*it)->isVisible()) return *it;
  return nullptr;
}

namespace {

ActivationOrder& Order() {
  static ActivationOrder order;
  return order;
}

// Notes the window system's active window each time activation moves.
class ActivationWatch final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) Order().note(QApplication::activeWindow());
    return false;
  }
};

void WatchActivation() {
  static QPointer<QObject> watch;
  if (watch || !qApp) return;
  watch = new ActivationWatch(qApp);
  qApp->installEventFilter(watch);
}

}  // namespace

void NoteActiveForm(QWidget* window) {
  WatchActivation();
  Order().note(window);
}

QWidget* DialogOwner() {
  if (QWidget* w = Order().latest()) return w;
  return QApplication::activeWindow();
}

}  // namespace tw::services

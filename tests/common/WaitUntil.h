#pragma once
// Lets the event loop run until `done` holds or `ms` milliseconds pass; returns whether it held.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace twtest {

inline bool WaitUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace twtest

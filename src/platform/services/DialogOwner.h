#pragma once
// The window a message box or common dialog belongs to: the window manager keeps the box over
// that window and gives the keyboard back to it when the box closes.
//
// It is the window the program or the user turned to last. The toolkit reports each form it
// makes active at once (a form just shown is active for the program before the window manager
// has given it the keyboard); the window system's activations count as they arrive (a window
// the user turns to by its title bar). A window hidden or gone since is passed over: after a
// dialog closes, a box belongs to the window the dialog was opened from.
#include <QPointer>
#include <vector>

class QWidget;

namespace tw::services {

// The windows in the order they were turned to, the latest last.
class ActivationOrder {
 public:
  // `window` is the latest (null is ignored).
  void note(QWidget* window);
  // The latest window still there and shown; null when there is none.
  QWidget* latest() const;

 private:
  std::vector<QPointer<QWidget>> order_;
};

// The toolkit's report: the form whose window is `window` has just been made active. The
// window system's activations are watched from the first report on.
void NoteActiveForm(QWidget* window);

// The owner of a message box or common dialog opened now: the latest window turned to, or
// before any report the window system's active window (null when there is none).
QWidget* DialogOwner();

}  // namespace tw::services

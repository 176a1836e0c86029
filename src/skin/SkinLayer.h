#pragma once
// The skinning layer inside: the module state, the skinned windows, and the dispatch of their
// events to one handler per Windows window message (WM_…), each branching by the window's
// kind. Internal to the skin; SkinWindow.h is its face.
//
// How it stands on Qt:
// - A skinned widget carries the skin's event filter (installed last, so it sees each event
//   first). A handler hands the event to the widget's own handling first (the event is sent
//   again, marked so that the filter lets it through to the widget and the filters before the
//   skin's), then adds its drawing or state change and takes the event.
// - The state of each window lives in dynamic properties of the widget under these
//   names ("PROCADDR" marks a skinned window, "OLDSTATE", "MOUSEFLAG", "ALPHALEVEL",
//   "TIMERID", "OLDSTYLE", "HDINDEX", "HMINDEX"); an absent property reads 0. Pictures live in
//   the window's record.
// - Painting outside a paint event: a push button keeps the picture it shows and the blends go
//   into it; the widget's paint only copies it. The other kinds paint themselves first and the
//   skin draws its part over them from the state it keeps. The WM_PAINT message (which
//   stops a fade, or puts a glyph back to normal) comes when a window is attached, shown,
//   resized or (a push button) enabled or disabled, not on every repaint Qt makes.
// - A widget being deleted with deleteLater is detached (a form with every window below it)
//   before it goes; one deleted at once only leaves the count.
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStyle>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "skin/SkinImages.h"
#include "skin/SkinKinds.h"

class QWidget;

namespace tw::skin {

// The Windows window messages whose parameters the handlers read.
enum MessageId : int {
  kWmKeyDown = 0x0100,
  kWmKeyUp = 0x0101,
  kWmTimer = 0x0113,
  kWmMouseMove = 0x0200,
  kWmLButtonDown = 0x0201,
  kWmLButtonUp = 0x0202,
  kWmLButtonDblClk = 0x0203,
  kWmMouseLeave = 0x02A3,
};
inline constexpr int32_t kMkLButton = 0x0001;  // wParam of a mouse message: left button down
inline constexpr int32_t kVkSpace = 32;

// One message as the handlers see it: the event it came from and its parameters in the
// Windows packing (a mouse position in lParam, low word x and high word y).
struct Message {
  QEvent* event = nullptr;
  int id = 0;
  int32_t wParam = 0;
  int32_t lParam = 0;
  QPoint global;  // the cursor on the screen, for mouse messages
};

// What the skin keeps for a window besides its properties.
struct SkinnedWindow {
  QPointer<QWidget> widget;
  QString className;
  Kind kind = Kind::Other;
  // Push buttons: the four state pictures ("HDC0" … "HDC3") and what the button shows.
  std::array<std::unique_ptr<MemoryDc>, 4> pictures;
  std::unique_ptr<MemoryDc> shown;
  bool leaveTracked = false;  // one mouse-leave message has been asked for
  bool hoverSet = false;      // the skin turned the widget's hover events on
  bool styleSet = false;      // the skin gave the widget its metrics style
  QPointer<QStyle> ownStyle;  // the style the widget had of its own before, if any
  std::vector<int> headerLook;  // headers: the look each item shows (0 normal, 1 hot, 2 pressed)
  QMetaObject::Connection destroyedLink;
};

class SkinLayer final : public QObject {
 public:
  static SkinLayer& instance();

  // ---- module state ----
  bool initialised() const { return initialised_; }
  int32_t skinnedCount() const { return int32_t(windows_.size()); }
  const SkinImages* images() const { return images_.get(); }
  // First use (or first after the last window was detached): the images are built and the
  // application is watched for activation changes and new dialogs, menus and drop-down lists.
  void initialise();

  // ---- attach and detach ----
  int32_t attach(QWidget* window);
  int32_t remove(QWidget* window);
  SkinnedWindow* find(const QObject* window);
  bool isSkinned(const QWidget* window) const;

  // ---- the window procedure ----
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window's own handling of the event (the previous procedure).
  void passOn(QWidget* widget, QEvent* event);
  // The same, then the window's record; null when its handling deleted the window or took
  // its skin.
  SkinnedWindow* passOnFirst(QWidget* widget, QEvent* event);

  // ---- spreading (the application watch calls these) ----
  // Activation moved from `previous` to `now` (either may be null).
  void activationChanged(QWidget* previous, QWidget* now);
  // A top-level window is about to show.
  void windowShown(QWidget* window);

  // Asks for one mouse-leave message when the mouse next leaves the window.
  void trackMouseLeave(SkinnedWindow& w) { w.leaveTracked = true; }

 private:
  SkinLayer();
  bool dispatch(QWidget* w, QEvent* event);
  void finishDetach();
  void forget(const QObject* window);

  // The paint message (WM_PAINT): what a window shows when it is exposed.
  void onPaint(SkinnedWindow& w);
  // Qt's paint of the widget: its own painting and the skin's part.
  void paintWidget(QWidget* w, QEvent* event);
  void onActivate(QWidget* window, QWidget* other);
  void onSize(QWidget* w, QEvent* event);
  void onEnable(QWidget* w, QEvent* event);
  void onFocus(QWidget* w, QEvent* event);
  void onMouse(QWidget* w, Message& m);
  void onKey(QWidget* w, Message& m);
  void onTimer(QWidget* w, Message& m);
  void onMouseLeave(QWidget* w, Message& m);

  bool initialised_ = false;
  std::unique_ptr<SkinImages> images_;
  std::unordered_map<const QObject*, std::unique_ptr<SkinnedWindow>> windows_;
  std::vector<const QEvent*> passing_;
  std::unique_ptr<QObject> watch_;
};

// Window properties: an absent one reads 0.
int32_t Prop(const QObject* window, const char* name);
void SetProp(QObject* window, const char* name, int32_t value);
void RemoveProp(QObject* window, const char* name);

// The windows below a widget (children, their children …), not counting other top-level
// windows and what lies below them.
std::vector<QWidget*> Descendants(QWidget* widget);

}  // namespace tw::skin

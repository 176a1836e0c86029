#pragma once
// A form of the program: one C++ class derived from Form, with its controls as members under
// their own names and its event handlers as methods.
//
//   class CDC9 : public tw::forms::Form {
//    public:
//     CDC9() : Form("CDC9") {}
//     tw::forms::Label Label1{this, "Label1"};
//     tw::forms::CommandButton Command1{this, "Command1"};
//     void Command1_Click() { Hide(); }
//    protected:
//     void Design() override {            // the design-time properties, at every load
//       setCaption("写入文本"); setScaleMode(tw::forms::kScalePixels);
//       MoveTwips(0, 0, 6180, 5310);
//       Label1.MoveTwips(120, 120, 2000, 300); Label1.setCaption("写入文本");
//       Command1.onClick = [this] { Command1_Click(); };
//     }
//     void Form_Load() override { ... }   // the load handling, once per load
//   };
//
// Life cycle:
// - The form loads on first use: Load(), Show(), or reading/writing any property of the form
//   or of one of its controls. Loading resets every control, runs Design() and then
//   Form_Load() once. The controls raise no events while Design() sets their properties (the
//   handlers are wired, or still wired from an earlier load, but the design-time values are
//   not changes), so every load starts as the first one did.
// - Unload() asks Form_QueryUnload and Form_Unload (either may cancel), hides the form and
//   destroys its window and the run-time state of its controls (run-time elements of control
//   arrays go; the properties return to their design values at the next load). The C++ object
//   and the members that are not controls live on.
// - Show(kModal) runs a nested event loop until the form is hidden or unloaded. Show of a
//   form already shown raises error 400 when modal; modeless, it only brings the form forward.
//   A shown form comes to the front and takes the keyboard. A form shown with an owner stays
//   in front of its owner, a modal one in front of the form that was active.
// - The user may resize a form with a sizable border, maximise, minimise and restore it with
//   the window manager: the form takes the new size and state (and raises Resize).
// - The user may move a form with the window manager unless its Moveable is False: the form
//   takes the new place as its Left and Top.
// - A form whose Moveable is False is shown wholly inside the available area of its screen: at
//   each showing, a form whose frame would reach past the area is moved in as far as needed (the
//   left and top edges in view when it is larger) and takes the new place as its Left and Top.
// - Form_Activate is raised by the toolkit on each showing that makes the form the active one
//   and, after a modal form closes, on the form that was active before it; never by a message
//   box or a common dialog closing. Form_Resize is raised at the first showing after a load and
//   whenever the size or the window state changes.
// - Geometry: Left/Top/Width/Height are the outer rectangle in twips (15 per pixel), fractional
//   values kept; the inner area (ScaleWidth/ScaleHeight) is the outer size less the border,
//   caption and menu bar (see NonClient below), in the form's ScaleMode.
// - The form is a drawing surface (Picture, Image, Line, Circle, Print, ... see Surface.h).
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <climits>
#include <functional>
#include <vector>

#include "platform/forms/Container.h"
#include "platform/forms/Surface.h"
#include "platform/forms/Types.h"

class QWidget;
class QEventLoop;

namespace tw::forms {

class Component;
class Control;
class Menu;
class FormWindow;

enum ShowMode : int { kModeless = 0, kModal = 1 };
enum UnloadMode : int { kFromControlMenu = 0, kFromCode = 1, kFromAppWindows = 2 };
enum BorderStyle : int {
  kBorderNone = 0, kBorderFixedSingle = 1, kBorderSizable = 2, kBorderFixedDialog = 3,
  kBorderFixedToolWindow = 4, kBorderSizableToolWindow = 5,
};
enum WindowState : int { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// The border, caption and menu bar sizes in pixels (fixed, so that sizes are the same with or
// without a window manager).
struct NonClient {
  int frame;    // each side
  int caption;  // title bar
};
NonClient NonClientOf(int borderStyle);
inline constexpr int kMenuBarHeight = 19;

class Form : public Container, public Surface {
 public:
  explicit Form(QString name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const QString& name() const { return name_; }

  // --- life cycle ---
  void Load();
  // Returns false when QueryUnload or Unload cancelled.
  bool Unload(int unloadMode = kFromCode);
  void Show(int modal = kModeless, Form* owner = nullptr);
  void Hide();
  bool isLoaded() const { return loaded_; }
  // Shown (the Visible property); reading it does not load the form.
  bool visible() const { return loaded_ && visible_; }
  void setVisible(bool v);
  bool isModal() const { return modalLoop_ != nullptr; }
  Form* owner() const { return owner_; }
  // Brings the form to the front (ZOrder 0) or sends it back (1).
  void ZOrder(int position = 0);
  void SetFocus();
  void Refresh() { touchForm(); RefreshSurface(); }

  // --- properties ---
  QString caption() const;
  void setCaption(const QString& c);
  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void Move(double left, double top = qQNaN(), double width = qQNaN(), double height = qQNaN());
  void MoveTwips(double l, double t, double w, double h) { Move(l, t, w, h); }
  int borderStyle() const;
  void setBorderStyle(int s);
  int windowState() const;
  void setWindowState(int s);
  bool keyPreview() const;
  void setKeyPreview(bool on);
  bool enabled() const;
  void setEnabled(bool on);
  bool showInTaskbar() const;
  void setShowInTaskbar(bool on);
  bool controlBox() const;
  void setControlBox(bool on);
  bool minButton() const;
  void setMinButton(bool on);
  bool maxButton() const;
  void setMaxButton(bool on);
  // Whether the user may move the window (True unless the design says otherwise). False asks the
  // window manager not to offer moving it; the program still places it with Left, Top and Move.
  bool moveable() const;
  void setMoveable(bool on);

  // The toolkit's active form (the last one activated), or null.
  static Form* activeForm();
  // Every form object that exists.
  static const std::vector<Form*>& allForms();
  // Ends the program's windows at once: every form is hidden and unloaded without running any
  // QueryUnload/Unload handler, and every modal loop ends.
  static void CloseAllWithoutEvents();

  // The form's window while loaded (null otherwise).
  QWidget* window() const;

  // --- event handlers (override in the form class) ---
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
  virtual void Form_Unload(int& cancel) {}
  virtual void Form_Resize() {}
  virtual void Form_Paint() {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int button, int shift, float x, float y) {}
  virtual void Form_MouseMove(int button, int shift, float x, float y) {}
  virtual void Form_MouseUp(int button, int shift, float x, float y) {}
  virtual void Form_KeyDown(int& keyCode, int shift) {}
  virtual void Form_KeyUp(int& keyCode, int shift) {}
  virtual void Form_KeyPress(int& keyAscii) {}

  // --- acting as the user ---
  // The close box: QueryUnload with kFromControlMenu, then Unload.
  void userClose();
  void userMouseDown(int button, int shift, float x, float y);
  void userMouseMove(int button, int shift, float x, float y);
  void userMouseUp(int button, int shift, float x, float y);
  void userKeyDown(int keyCode, int shift = 0);
  void userKeyPress(int keyAscii);

  // --- Container ---
  Form& hostForm() override { return *this; }
  int childScaleMode() const override;
  QSizeF clientSizePixels() const override;
  QPointF clientOriginInForm() const override { return {}; }
  QWidget* clientWidget() override;

 protected:
  // Sets the design-time properties of the form and its controls and wires the controls'
  // events. Runs at every load, before Form_Load.
  virtual void Design() {}

 private:
  friend class Component;
  friend class Control;
  friend class Menu;
  friend class FormWindow;
  friend class FormClient;

  // Surface
  QSize surfacePixelSize() const override;
  QWidget* surfaceWidget() const override;
  void surfaceTouch() const override { touchForm(); }
  void surfaceScaleChanged() override;
  bool surfaceHeld() const override;

  void touchForm() const;
  void forEachComponent(const std::function<void(Component*)>& f);
  void realizeWindow();
  void destroyWindow();
  void applyWindowGeometry();
  Qt::WindowFlags windowFlagsFor(bool kept) const;
  bool sizableBorder() const;
  QPoint windowPixelPlace() const;
  void windowMoved(QPoint frame);
  // A form the user cannot move, placed so that its frame lies inside the available area of its
  // screen (see PlaceInside.h).
  void keepOnScreen();
  QMargins frameMargins() const;
  QMargins shownFrameMargins() const;
  // The window is shown and the window manager may have framed it: the frame, once known, is
  // kept for later showings, and a form the user cannot move that was placed with a guessed
  // frame is placed again, from the program's place, with the real one.
  void windowFramed();
  void applyWindowFlags();
  void rebuildMenuBar();
  void sizeChanged();
  // The window manager resized, maximised, minimised or restored the window: the form takes
  // the window's size and state as its own.
  void windowChangedByUser();
  void activate();
  void raiseMouse(int kind, int button, int shift, float x, float y);
  bool previewKeyDown(int& keyCode, int shift);
  bool previewKeyPress(int& keyAscii);
  void updateTabOrders();
  int menuHeight() const;
  void resetForm();

  QString name_;
  std::vector<Component*> components_;
  std::vector<Menu*> menus_;
  bool loaded_ = false;
  bool visible_ = false;
  bool shownSinceLoad_ = false;
  bool closingWithoutEvents_ = false;
  bool designing_ = false;  // Design() is running: the controls raise no events
  Form* owner_ = nullptr;
  QEventLoop* modalLoop_ = nullptr;
  FormWindow* window_ = nullptr;
  // What applyWindowGeometry last gave the window (the window manager may have changed it
  // since); only a change of the form's own values is applied again.
  QPoint appliedPos_{INT_MIN, INT_MIN};
  QSize appliedSize_;
  std::vector<QPoint> placesAsked_;  // window places asked for and not yet reported back
  // The window manager's frame around the window as last seen while it was shown (it is known
  // only then under X11).
  QMargins seenFrame_;
  // What keepOnScreen last placed the form from: the program's Left and Top (twips), the frame
  // it reckoned with, and where it put the window (pixels).
  struct Placing {
    double left = 0, top = 0;
    QMargins frame;
    QPoint at;
  } placing_;
  // The window state the window last reported, and the client area of a window the window
  // manager maximised (invalid otherwise).
  int reportedState_ = 0;
  QSize maximisedClient_;

  QString caption_;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;  // twips
  int borderStyle_ = kBorderSizable;
  int windowState_ = kNormal;
  bool keyPreview_ = false;
  bool enabled_ = true;
  bool showInTaskbar_ = true;
  bool controlBox_ = true;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool moveable_ = true;
};

// Yields to pending events (the toolkit's DoEvents); returns the number of forms shown.
int DoEvents();

}  // namespace tw::forms

#include "platform/forms/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/forms/Component.h"
#include "platform/forms/Control.h"
#include "platform/forms/FormWindow.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MotifHints.h"
#include "platform/forms/PlaceInside.h"
#include "platform/forms/X11WindowFunctions.h"
#include "platform/raster/FaceNames.h"
#include "platform/services/DialogOwner.h"

namespace tw::forms {
namespace {

std::vector<Form*>& Registry() {
  static std::vector<Form*> forms;
  return forms;
}
Form* g_active = nullptr;

QSize ScreenPixels() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return {800, 600};
}

// The menu bar keeps its fixed height (kMenuBarHeight): its items are no taller than the bar (the
// style would pad a CJK caption to 21 pixels and push every item into the overflow button).
class MenuBarStyle final : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem && !s.isEmpty()) s.setHeight(std::min(s.height(), kMenuBarHeight));
    return s;
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_MenuBarPanelWidth:
      case PM_MenuBarVMargin: return 0;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

QStyle* MenuBarStyleInstance() {
  static QPointer<MenuBarStyle> style;
  if (!style) {
    style = new MenuBarStyle;
    style->setParent(qApp);
  }
  return style;
}

// The bar's font, made smaller where a caption's line would not fit in the bar with a pixel to
// spare above and below.
QFont MenuBarFont(const QFont& base, const QStringList& captions) {
  QFont f = base;
  auto tallest = [&captions](const QFont& font) {
    const QFontMetrics fm(font);
    int h = fm.height();
    for (const QString& c : captions) h = std::max(h, fm.size(Qt::TextShowMnemonic, c).height());
    return h;
  };
  int px = QFontInfo(f).pixelSize();
  while (px > 6 && tallest(f) > kMenuBarHeight - 2) f.setPixelSize(--px);
  return f;
}

// The text of the window's title bar. An empty caption shows no text; Qt would put the
// program's name there instead, so it is given a blank.
QString TitleText(const QString& caption) {
  return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

}  // namespace

NonClient NonClientOf(int borderStyle) {
  switch (borderStyle) {
    case kBorderNone: return {0, 0};
    case kBorderFixedSingle:
    case kBorderFixedDialog: return {3, 19};
    case kBorderFixedToolWindow: return {3, 16};
    case kBorderSizableToolWindow: return {4, 16};
    default: return {4, 19};
  }
}

Form::Form(QString name) : name_(std::move(name)) { Registry().push_back(this); }

Form::~Form() {
  closingWithoutEvents_ = true;
  if (modalLoop_) modalLoop_->quit();
  destroyWindow();
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  for (Form* f : r)
    if (f->owner_ == this) f->owner_ = nullptr;
  if (g_active == this) g_active = nullptr;
}

Form* Form::activeForm() { return g_active; }
const std::vector<Form*>& Form::allForms() { return Registry(); }

void Form::touchForm() const {
  if (!loaded_ && !closingWithoutEvents_) const_cast<Form*>(this)->Load();
}

void Form::resetForm() {
  resetSurface();
  caption_ = name_;
  left_ = top_ = 0;
  width_ = 4800;
  height_ = 3600;
  borderStyle_ = kBorderSizable;
  windowState_ = kNormal;
  reportedState_ = kNormal;
  maximisedClient_ = QSize();
  keyPreview_ = false;
  enabled_ = true;
  showInTaskbar_ = controlBox_ = minButton_ = maxButton_ = moveable_ = true;
}

// ------------------------------------------------------------------ life cycle

void Form::forEachComponent(const std::function<void(Component*)>& f) {
  // A step may remove components (run-time elements of control arrays): skip those.
  const std::vector<Component*> parts = components_;
  for (Component* c : parts)
    if (std::find(components_.begin(), components_.end(), c) != components_.end()) f(c);
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  visible_ = false;
  shownSinceLoad_ = false;
  closingWithoutEvents_ = false;
  resetForm();
  forEachComponent([](Component* c) { c->resetState(); });
  {
    struct Designing {
      bool& flag;
      explicit Designing(bool& f) : flag(f) { flag = true; }
      ~Designing() { flag = false; }
    } designing(designing_);
    Design();
  }
  realizeWindow();
  Form_Load();
}

bool Form::Unload(int unloadMode) {
  if (!loaded_) return true;
  int cancel = 0;
  Form_QueryUnload(cancel, unloadMode);
  if (cancel) return false;
  Form_Unload(cancel);
  if (cancel) return false;
  if (!loaded_) return true;  // unloaded from inside the handlers
  visible_ = false;
  if (modalLoop_) modalLoop_->quit();
  if (g_active == this) g_active = nullptr;
  destroyWindow();
  loaded_ = false;
  closingWithoutEvents_ = true;  // resetting must not load the form again
  forEachComponent([](Component* c) { c->resetState(); });
  resetForm();
  closingWithoutEvents_ = false;
  return true;
}

void Form::userClose() {
  if (!loaded_) return;
  Unload(kFromControlMenu);
}

void Form::Show(int modal, Form* owner) {
  touchForm();
  if (modal && visible_)
    throw VbError(400, "Form already displayed; can't show modally");
  Form* previous = g_active;
  if (owner && owner != this) {
    owner->touchForm();
    owner_ = owner;
  }
  // An owned form stays in front of its owner; so does a modal form in front of the form that
  // was active when it was shown.
  Form* keeper = owner && owner != this ? owner : nullptr;
  if (!keeper && modal && previous && previous != this && previous->window_) keeper = previous;
  if (keeper && window_ && keeper->window_ && window_->parentWidget() != keeper->window_) {
    const bool shown = window_->isVisible();
    window_->setParent(keeper->window_, windowFlagsFor(true));
    if (shown) window_->show();
  }
  visible_ = true;
  if (window_) {
    keepOnScreen();
    if (modal) window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    // The shown form comes to the front with the keyboard.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
      window_->raise();
      window_->activateWindow();
    }
  }
  if (!shownSinceLoad_) {
    shownSinceLoad_ = true;
    Form_Resize();
  }
  if (loaded_ && visible_) activate();
  if (!modal) return;
  if (loaded_ && visible_) {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
  }
  if (window_) {
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    if (visible_) window_->show();
  }
  // The form that was active before the modal form is activated again.
  if (previous && previous != this && previous->loaded_ && previous->visible_) {
    if (g_active == this || g_active == nullptr) g_active = nullptr;
    previous->activate();
  }
}

void Form::Hide() {
  touchForm();
  visible_ = false;
  if (window_) window_->hide();
  if (modalLoop_) modalLoop_->quit();
  if (g_active == this) g_active = nullptr;
}

void Form::setVisible(bool v) {
  if (v) Show();
  else Hide();
}

void Form::activate() {
  // Message boxes and common dialogs opened from now on belong to this form.
  services::NoteActiveForm(window_);
  if (g_active == this) return;
  Form* old = g_active;
  g_active = this;
  if (old && old->loaded_) old->Form_Deactivate();
  Form_Activate();
}

void Form::ZOrder(int position) {
  touchForm();
  if (!window_) return;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  if (position == 0) window_->raise();
  else window_->lower();
}

void Form::SetFocus() {
  touchForm();
  if (window_) window_->activateWindow();
  activate();
}

void Form::CloseAllWithoutEvents() {
  const std::vector<Form*> forms = Registry();
  // Nothing that runs while the windows go (focus and hide events, resets) loads a form again.
  for (Form* f : forms) f->closingWithoutEvents_ = true;
  g_active = nullptr;
  for (Form* f : forms) {
    f->visible_ = false;
    if (f->modalLoop_) f->modalLoop_->quit();
    f->destroyWindow();
    f->loaded_ = false;
    f->forEachComponent([](Component* c) { c->resetState(); });
    f->resetForm();
  }
  // Afterwards every form loads on its first use again, as after its own unload.
  for (Form* f : Registry()) f->closingWithoutEvents_ = false;
}

int DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int shown = 0;
  for (Form* f : Form::allForms()) shown += f->visible() ? 1 : 0;
  return shown;
}

// ------------------------------------------------------------------ window

QWidget* Form::window() const { return window_; }

QWidget* Form::clientWidget() {
  if (!window_) return nullptr;
  return window_->client();
}

// The application's default font names its family as the desktop does ("Sans Serif"); it is
// given the installed family that name stands for, once, before the first window is made, so
// that every widget's own font resolves at once.
static void UseInstalledDefaultFamily() {
  static bool done = false;
  if (done || !qApp) return;
  done = true;
  QFont f = QApplication::font();
  const QString family = raster::InstalledFamily(f.family());
  if (family == f.family()) return;
  f.setFamily(family);
  QApplication::setFont(f);
}

void Form::realizeWindow() {
  if (window_) return;
  appliedPos_ = QPoint(INT_MIN, INT_MIN);
  appliedSize_ = QSize();
  UseInstalledDefaultFamily();
  window_ = new FormWindow(this);
  window_->setWindowTitle(TitleText(caption_));
  applyWindowFlags();
  rebuildMenuBar();
  applyWindowGeometry();
  forEachComponent([](Component* c) { c->realize(); });
  updateTabOrders();
}

void Form::destroyWindow() {
  if (!window_) return;
  // Windows owned by this one stay.
  for (Form* f : Registry()) {
    if (f != this && f->window_ && f->window_->parentWidget() == window_) {
      const bool shown = f->window_->isVisible();
      f->window_->setParent(nullptr, f->windowFlagsFor(false));
      if (shown) f->window_->show();
    }
  }
  forEachComponent([](Component* c) { c->unrealize(); });
  FormWindow* w = window_;
  window_ = nullptr;
  w->detach();
  w->hide();
  w->deleteLater();
}

Qt::WindowFlags Form::windowFlagsFor(bool kept) const {
  // A window kept in front of another is a dialog of it for the window manager.
  Qt::WindowFlags f = kept ? Qt::Dialog : Qt::Window;
  if (borderStyle_ == kBorderNone) f |= Qt::FramelessWindowHint;
  else {
    // The title bar shows exactly the boxes the form has: none without the control box, and
    // no minimise or maximise box on a dialog or tool window border.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const bool boxes = controlBox_ && (borderStyle_ == kBorderFixedSingle || borderStyle_ == kBorderSizable);
    if (controlBox_) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (boxes && minButton_) f |= Qt::WindowMinimizeButtonHint;
    if (boxes && maxButton_) f |= Qt::WindowMaximizeButtonHint;
  }
  if (!showInTaskbar_) f = (f & ~Qt::WindowType_Mask) | Qt::Tool;
  return f;
}

bool Form::sizableBorder() const {
  return borderStyle_ == kBorderSizable || borderStyle_ == kBorderSizableToolWindow;
}

void Form::applyWindowFlags() {
  if (!window_) return;
  const Qt::WindowFlags f = windowFlagsFor(window_->parentWidget() != nullptr);
  // A window the user may not move offers the window manager's other functions only.
  HoldWindowFunctions(window_, moveable_ ? std::nullopt
                                         : std::optional(MotifFunctions(f, sizableBorder(), false)));
  if (f == window_->windowFlags()) return;
  seenFrame_ = QMargins();  // another kind of window may get another frame
  const bool shown = window_->isVisible();
  window_->setWindowFlags(f);
  if (shown) window_->show();
}

int Form::menuHeight() const {
  for (const Menu* m : menus_)
    if (m->visibleFlag()) return kMenuBarHeight;
  return 0;
}

void Form::applyWindowGeometry() {
  if (!window_) return;
  const QSizeF c = clientSizePixels();
  const int cw = int(std::nearbyint(c.width())), ch = int(std::nearbyint(c.height()));
  const int mh = menuHeight();
  window_->applying = true;
  // Only what the form's own values changed since they were last applied goes to the window:
  // a window the user moved or resized stays so (the form took its place and size), and one the
  // window manager holds maximised or minimised keeps the place and size it gave.
  const bool managed = reportedState_ != kNormal;
  // Left and Top place the window's outer frame, also before the window manager has framed it.
  const QPoint at = windowState_ == kMaximized ? QPoint(0, 0) : windowPixelPlace();
  if (!managed && at != appliedPos_) {
    if (placesAsked_.size() >= 16) placesAsked_.erase(placesAsked_.begin());
    placesAsked_.push_back(at);
    if (QWindow* handle = window_->windowHandle()) handle->setFramePosition(at);
    else window_->move(at);
    appliedPos_ = at;
  }
  // A minimised window keeps its size for when it is restored.
  const QSize size(std::max(cw, 1), std::max(ch + mh, 1));
  if (!managed && windowState_ != kMinimized && size != appliedSize_) {
    // Only a sizable border lets the user change the size.
    if (sizableBorder()) {
      window_->setMinimumSize(1, 1);
      window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      window_->resize(size);
    } else {
      window_->setFixedSize(size);
    }
    appliedSize_ = size;
  }
  if (window_->menuBar()) {
    window_->menuBar()->setGeometry(0, 0, std::max(cw, 1), mh);
    window_->menuBar()->setVisible(mh > 0);
  }
  window_->client()->setGeometry(0, mh, cw, ch);
  window_->applying = false;
}

QPoint Form::windowPixelPlace() const {
  return {int(std::nearbyint(left_ / kTwipsPerPixel)), int(std::nearbyint(top_ / kTwipsPerPixel))};
}

// The window reached `frame`. The places the form asked for itself arrive in turn and change
// nothing; any other place is the user's (or the window manager's) doing, and Left and Top follow
// it.
void Form::windowMoved(QPoint frame) {
  const auto asked = std::find(placesAsked_.begin(), placesAsked_.end(), frame);
  if (asked != placesAsked_.end()) {
    placesAsked_.erase(placesAsked_.begin(), asked + 1);
    return;
  }
  if (windowState_ != kNormal || frame == windowPixelPlace()) return;
  left_ = frame.x() * kTwipsPerPixel;
  top_ = frame.y() * kTwipsPerPixel;
  appliedPos_ = frame;
}

// The window manager's frame around the window: as Qt has it while the window is shown, else as
// it was seen at an earlier showing, else the form's own border and caption sizes (under X11
// the frame is known only once the window manager has framed the mapped window).
QMargins Form::frameMargins() const {
  if (const QMargins m = shownFrameMargins(); !m.isNull()) return m;
  if (!seenFrame_.isNull()) return seenFrame_;
  const NonClient nc = NonClientOf(borderStyle_);
  return {nc.frame, nc.frame + nc.caption, nc.frame, nc.frame};
}

// The screen is the one holding the form's place (its top-left corner, else its middle).
void Form::keepOnScreen() {
  placing_ = {};
  if (moveable_ || !window_ || windowState_ != kNormal) return;
  const QPoint at = windowPixelPlace();
  placing_ = {left_, top_, frameMargins(), at};
  const QRect frame(at, window_->size().grownBy(placing_.frame));
  QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  placing_.at = PlaceInside(frame, screen->availableGeometry());
  if (placing_.at == at) return;
  // Only what had to move changes: the other edge keeps the program's value to the twip.
  if (placing_.at.x() != at.x()) left_ = placing_.at.x() * kTwipsPerPixel;
  if (placing_.at.y() != at.y()) top_ = placing_.at.y() * kTwipsPerPixel;
  applyWindowGeometry();
}

// The frame as Qt has it for the shown window; none while it is hidden or not yet framed.
QMargins Form::shownFrameMargins() const {
  if (!window_ || !window_->isVisible() || !window_->windowHandle()) return {};
  return window_->windowHandle()->frameMargins();
}

void Form::windowFramed() {
  const QMargins m = shownFrameMargins();
  if (m.isNull()) return;
  seenFrame_ = m;
  if (moveable_ || placing_.frame.isNull() || m == placing_.frame) return;
  // Placed at this showing with a guessed frame: placed again from where the program put it,
  // unless the program has placed it anew since.
  if (windowPixelPlace() == placing_.at) {
    left_ = placing_.left;
    top_ = placing_.top;
  }
  keepOnScreen();
  applyWindowGeometry();
}

void Form::rebuildMenuBar() {
  if (!window_) return;
  if (menus_.empty()) {
    window_->setMenuBar(nullptr);
    return;
  }
  auto* bar = new QMenuBar();
  bar->setStyle(MenuBarStyleInstance());
  for (Menu* m : menus_) m->buildInto(bar);
  QStringList captions;
  for (const QAction* a : bar->actions()) captions << a->text();
  bar->setFont(MenuBarFont(bar->font(), captions));
  window_->setMenuBar(bar);
  applyWindowGeometry();
}

void Form::windowChangedByUser() {
  if (!window_ || !loaded_) return;
  const Qt::WindowStates qs = window_->windowState();
  const int state = (qs & Qt::WindowMinimized)                                  ? kMinimized
                    : (qs & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 ? kMaximized
                                                                                : kNormal;
  bool changed = false;
  // Only a change the window reports counts: a form the program maximised itself stays so.
  if (state != reportedState_) {
    reportedState_ = state;
    if (state != windowState_) {
      windowState_ = state;
      changed = true;
    }
    if (state == kNormal) maximisedClient_ = QSize();
  }
  const QSize s = window_->size();
  const int mh = menuHeight();
  if (windowState_ == kMaximized && state == kMaximized) {
    const QSize client(s.width(), std::max(0, s.height() - mh));
    if (client != maximisedClient_) {
      maximisedClient_ = client;
      changed = true;
    }
  } else if (windowState_ == kNormal && state == kNormal && s != appliedSize_) {
    const NonClient nc = NonClientOf(borderStyle_);
    width_ = (s.width() + 2 * nc.frame) * kTwipsPerPixel;
    height_ = (s.height() + 2 * nc.frame + nc.caption) * kTwipsPerPixel;  // the menu bar's included
    appliedSize_ = s;
    changed = true;
  }
  if (changed) sizeChanged();
}

void Form::sizeChanged() {
  surfaceResized();
  applyWindowGeometry();
  updateTabOrders();
  if (loaded_ && window_) Form_Resize();
}

void Form::updateTabOrders() {
  for (Component* c : components_)
    if (auto* ctl = dynamic_cast<Control*>(c)) ctl->updateTabOrder();
}

// ------------------------------------------------------------------ properties

QString Form::caption() const { touchForm(); return caption_; }
void Form::setCaption(const QString& c) {
  touchForm();
  caption_ = c;
  if (window_) window_->setWindowTitle(TitleText(c));
}
double Form::left() const { touchForm(); return left_; }
double Form::top() const { touchForm(); return top_; }
double Form::width() const {
  touchForm();
  if (windowState_ == kMaximized) {
    const NonClient nc = NonClientOf(borderStyle_);
    if (maximisedClient_.isValid()) return (maximisedClient_.width() + 2 * nc.frame) * kTwipsPerPixel;
    return (ScreenPixels().width() + 2 * nc.frame) * kTwipsPerPixel;
  }
  return width_;
}
double Form::height() const {
  touchForm();
  if (windowState_ == kMaximized) {
    const NonClient nc = NonClientOf(borderStyle_);
    if (maximisedClient_.isValid())
      return (maximisedClient_.height() + menuHeight() + nc.caption + 2 * nc.frame) * kTwipsPerPixel;
    return (ScreenPixels().height() + 2 * nc.frame) * kTwipsPerPixel;
  }
  return height_;
}
void Form::setLeft(double v) { Move(v); }
void Form::setTop(double v) { touchForm(); Move(left_, v); }
void Form::setWidth(double v) { touchForm(); Move(left_, top_, v); }
void Form::setHeight(double v) { touchForm(); Move(left_, top_, width_, v); }

void Form::Move(double l, double t, double w, double h) {
  touchForm();
  if (!std::isnan(w) && w < 0) throw VbError(kErrInvalidProperty);
  if (!std::isnan(h) && h < 0) throw VbError(kErrInvalidProperty);
  left_ = l;
  if (!std::isnan(t)) top_ = t;
  const double oldW = width_, oldH = height_;
  if (!std::isnan(w)) width_ = w;
  if (!std::isnan(h)) height_ = h;
  if (oldW != width_ || oldH != height_) sizeChanged();
  else applyWindowGeometry();
}

int Form::borderStyle() const { touchForm(); return borderStyle_; }
void Form::setBorderStyle(int s) {
  touchForm();
  borderStyle_ = s;
  seenFrame_ = QMargins();
  appliedSize_ = QSize();  // whether the user may resize it changes with the border
  applyWindowFlags();
  sizeChanged();
}
int Form::windowState() const { touchForm(); return windowState_; }
void Form::setWindowState(int s) {
  touchForm();
  if (s == windowState_) return;
  windowState_ = s;
  sizeChanged();
}
bool Form::keyPreview() const { touchForm(); return keyPreview_; }
void Form::setKeyPreview(bool on) { touchForm(); keyPreview_ = on; }
bool Form::enabled() const { touchForm(); return enabled_; }
void Form::setEnabled(bool on) {
  touchForm();
  enabled_ = on;
  if (window_) window_->setEnabled(on);
}
bool Form::showInTaskbar() const { touchForm(); return showInTaskbar_; }
void Form::setShowInTaskbar(bool on) { touchForm(); showInTaskbar_ = on; applyWindowFlags(); }
bool Form::controlBox() const { touchForm(); return controlBox_; }
void Form::setControlBox(bool on) { touchForm(); controlBox_ = on; applyWindowFlags(); }
bool Form::minButton() const { touchForm(); return minButton_; }
void Form::setMinButton(bool on) { touchForm(); minButton_ = on; applyWindowFlags(); }
bool Form::maxButton() const { touchForm(); return maxButton_; }
void Form::setMaxButton(bool on) { touchForm(); maxButton_ = on; applyWindowFlags(); }
bool Form::moveable() const { touchForm(); return moveable_; }
void Form::setMoveable(bool on) { touchForm(); moveable_ = on; applyWindowFlags(); }

// ------------------------------------------------------------------ surface and container

int Form::childScaleMode() const { return Surface::scaleModeRaw(); }

QSizeF Form::clientSizePixels() const {
  if (windowState_ == kMinimized) return {0, 0};
  const NonClient nc = NonClientOf(borderStyle_);
  double w, h;
  if (windowState_ == kMaximized && maximisedClient_.isValid()) {
    w = maximisedClient_.width();
    h = maximisedClient_.height();
  } else if (windowState_ == kMaximized) {
    const QSize s = ScreenPixels();
    w = s.width();
    h = s.height() - nc.caption - menuHeight();
  } else {
    w = width_ / kTwipsPerPixel - 2 * nc.frame;
    h = height_ / kTwipsPerPixel - 2 * nc.frame - nc.caption - menuHeight();
  }
  return {std::max(0.0, w), std::max(0.0, h)};
}

QSize Form::surfacePixelSize() const {
  const QSizeF s = clientSizePixels();
  return {int(std::nearbyint(s.width())), int(std::nearbyint(s.height()))};
}

QWidget* Form::surfaceWidget() const { return window_ ? window_->client() : nullptr; }

void Form::surfaceScaleChanged() {}

// A minimised form keeps what was drawn on it for when it is restored.
bool Form::surfaceHeld() const { return windowState_ == kMinimized; }

// ------------------------------------------------------------------ events

void Form::raiseMouse(int kind, int button, int shift, float x, float y) {
  const float sx = float(pixelsToScale(x)), sy = float(pixelsToScale(y));
  if (kind == 0) {
    activate();
    Form_MouseDown(button, shift, sx, sy);
  } else if (kind == 1) {
    Form_MouseMove(button, shift, sx, sy);
  } else {
    Form_MouseUp(button, shift, sx, sy);
    Form_Click();
  }
}

void Form::userMouseDown(int b, int s, float x, float y) { touchForm(); activate(); Form_MouseDown(b, s, x, y); }
void Form::userMouseMove(int b, int s, float x, float y) { touchForm(); Form_MouseMove(b, s, x, y); }
void Form::userMouseUp(int b, int s, float x, float y) {
  touchForm();
  Form_MouseUp(b, s, x, y);
  Form_Click();
}
void Form::userKeyDown(int keyCode, int shift) { touchForm(); Form_KeyDown(keyCode, shift); }
void Form::userKeyPress(int keyAscii) { touchForm(); Form_KeyPress(keyAscii); }

bool Form::previewKeyDown(int& keyCode, int shift) {
  if (!keyPreview_) return false;
  Form_KeyDown(keyCode, shift);
  return keyCode == 0;
}

bool Form::previewKeyPress(int& keyAscii) {
  if (!keyPreview_) return false;
  Form_KeyPress(keyAscii);
  return keyAscii == 0;
}

}  // namespace tw::forms

#include "platform/forms/FormWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/forms/EventBridge.h"
#include "platform/forms/Form.h"

namespace tw::forms {

FormClient::FormClient(Form* form, QWidget* parent) : QWidget(parent), form_(form) {
  setMouseTracking(true);
}

void FormClient::paintEvent(QPaintEvent*) {
  if (!form_) return;
  QPainter p(this);
  const QImage& img = form_->shownImage();
  if (!img.isNull()) p.drawImage(0, 0, img);
  form_->Form_Paint();
}

namespace {
enum { kDown, kMove, kUp };
}

void FormClient::mousePressEvent(QMouseEvent* e) {
  if (!form_) return;
  const QPointF p = e->position();
  form_->raiseMouse(kDown, ButtonFromQt(e->button()), ShiftFromQt(e->modifiers()), float(p.x()),
                    float(p.y()));
}
void FormClient::mouseMoveEvent(QMouseEvent* e) {
  if (!form_) return;
  const QPointF p = e->position();
  form_->raiseMouse(kMove, ButtonFromQt(e->buttons()), ShiftFromQt(e->modifiers()), float(p.x()),
                    float(p.y()));
}
void FormClient::mouseReleaseEvent(QMouseEvent* e) {
  if (!form_) return;
  const QPointF p = e->position();
  form_->raiseMouse(kUp, ButtonFromQt(e->button()), ShiftFromQt(e->modifiers()), float(p.x()),
                    float(p.y()));
}
void FormClient::mouseDoubleClickEvent(QMouseEvent*) {
  if (form_) form_->Form_DblClick();
}

FormWindow::FormWindow(Form* form) : QWidget(nullptr, Qt::Window), form_(form) {
  client_ = new FormClient(form, this);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::detach() {
  form_ = nullptr;
  client_->detach();
}

void FormWindow::setMenuBar(QMenuBar* bar) {
  if (menuBar_) {
    menuBar_->hide();
    menuBar_->deleteLater();  // a menu action may be running
  }
  menuBar_ = bar;
  if (bar) bar->setParent(this);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (form_) form_->userClose();
}

// A window manager may offer a minimise button that the form does not have. A form without one
// goes back on the screen at once: nothing else could bring it back, and a modal one would leave
// the program waiting behind a window that cannot be reached.
void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !form_) return;
  if ((windowState() & Qt::WindowMinimized) && !form_->minButton()) {
    QTimer::singleShot(0, this, [this] {
      if (form_ && isVisible()) setWindowState(windowState() & ~Qt::WindowMinimized);
    });
  }
  if (!applying) form_->windowChangedByUser();
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!form_ || applying) return;
  form_->windowChangedByUser();
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!form_ || applying || !isVisible()) return;
  form_->windowMoved(pos());
  // The window manager has placed the window: its frame is known by now.
  form_->windowFramed();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  if (!form_) return;
  // A key that a control had and passed on is not the form's: the control's own handling
  // (with the form's key preview) has seen it.
  QWidget* focus = focusWidget();
  if (focus && focus != this && focus != client_ && isAncestorOf(focus)) return;
  int code = KeyCodeFromQt(e->key());
  form_->Form_KeyDown(code, ShiftFromQt(e->modifiers()));
  // The form may have unloaded itself on the key (Escape ending it): this window is detached.
  if (!form_ || code == 0) return;
  const QString t = e->text();
  if (!t.isEmpty()) {
    int ascii = t.at(0).unicode();
    form_->Form_KeyPress(ascii);
  }
}

}  // namespace tw::forms

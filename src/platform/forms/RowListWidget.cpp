#include "platform/forms/RowListWidget.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/forms/FocusMark.h"

namespace tw::forms {

RowListWidget::RowListWidget(QWidget* parent, std::function<void(QWidget*)> onRowDoubleClick)
    : QListWidget(parent), onRowDoubleClick_(std::move(onRowDoubleClick)) {}

namespace {
// A press, release or double click of a button other than the left one, or a move with only
// such buttons held.
bool OtherButton(const QMouseEvent* e) {
  if (e->type() == QEvent::MouseMove) return e->buttons() != Qt::NoButton && !(e->buttons() & Qt::LeftButton);
  return e->button() != Qt::LeftButton;
}
}  // namespace

void RowListWidget::mousePressEvent(QMouseEvent* e) {
  if (OtherButton(e)) return;
  QListWidget::mousePressEvent(e);
}

void RowListWidget::mouseMoveEvent(QMouseEvent* e) {
  if (OtherButton(e)) return;
  QListWidget::mouseMoveEvent(e);
}

void RowListWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (OtherButton(e)) return;
  QListWidget::mouseReleaseEvent(e);
}

void RowListWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (OtherButton(e)) return;
  const bool onRow = indexAt(e->position().toPoint()).isValid();
  const QPointer<RowListWidget> alive(this);
  QListWidget::mouseDoubleClickEvent(e);
  if (alive && onRow) onRowDoubleClick_(this);
}

// A list with no current row (an empty one among them) shows the focus around its first row's
// place, as the view itself marks only a current row.
void RowListWidget::paintEvent(QPaintEvent* e) {
  QListWidget::paintEvent(e);
  if (!hasFocus() || currentIndex().isValid()) return;
  QPainter p(viewport());
  const int rowHeight = count() > 0 ? sizeHintForRow(0) : fontMetrics().height() + 2;
  PaintFocusMark(p, QRect(0, 0, viewport()->width(), rowHeight));
}

void RowListWidget::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  viewport()->update();
}

void RowListWidget::focusOutEvent(QFocusEvent* e) {
  QListWidget::focusOutEvent(e);
  viewport()->update();
}

}  // namespace tw::forms

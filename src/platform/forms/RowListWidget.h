#pragma once
// The list widget of the list boxes and of the drive, folder and file lists. Internal to the
// toolkit.
//
// A double click with the left button on a row always reaches the control: the view's own
// double-click signal only comes when the view saw the press on that same row, so a double
// click on the row already selected could go unreported. The view handles the event first
// (it selects a row it did not see pressed, which raises Click), then the control gets its
// DblClick through `onRowDoubleClick`, given this widget. With the keyboard and no current row
// (an empty list), the list marks the focus around its first row's place.
#include <QListWidget>
#include <functional>

namespace tw::forms {

class RowListWidget : public QListWidget {
 public:
  RowListWidget(QWidget* parent, std::function<void(QWidget*)> onRowDoubleClick);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  std::function<void(QWidget*)> onRowDoubleClick_;
};

}  // namespace tw::forms

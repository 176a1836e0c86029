#pragma once
// The Qt side of a loaded form: the top-level window with its menu bar and the inner area on
// which the form's image is shown and its controls live. Internal to the toolkit.
#include <QWidget>

class QMenuBar;

namespace tw::forms {

class Form;

class FormClient : public QWidget {
 public:
  FormClient(Form* form, QWidget* parent);
  void detach() { form_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  Form* form_;
};

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form* form);
  void detach();
  FormClient* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }
  void setMenuBar(QMenuBar* bar);
  bool applying = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Form* form_;
  FormClient* client_;
  QMenuBar* menuBar_ = nullptr;
};

}  // namespace tw::forms

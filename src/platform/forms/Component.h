#pragma once
// Something that belongs to a form and whose run-time state goes when the form unloads:
// controls, timers, menus, image lists. Registers itself with its form on construction.
#include <QString>

namespace tw::forms {

class Form;

class Component {
 public:
  Component(Form* form, QString name);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Form& form() const { return *form_; }
  const QString& name() const { return name_; }

 protected:
  friend class Form;
  // Loads the form if it is not loaded. Every property accessor starts with it.
  void touch() const;
  // True while the form applies its design-time properties: setting them raises no event
  // (handlers left from an earlier load included): design values are not changes.
  bool eventsHeld() const;
  // Back to the state of a freshly constructed component.
  virtual void resetState() {}
  // The form's window now exists / is going away.
  virtual void realize() {}
  virtual void unrealize() {}

  Form* form_;
  QString name_;
};

}  // namespace tw::forms

#pragma once
// A control array: elements under one name with an index (Lab0(i), Pic1(0..1)). Elements
// 0 … designCount−1 exist from the design; Load(i) creates element i at run time as a copy of
// the lowest element (same properties, same container, hidden). Run-time elements go when the
// form unloads.
//
//   tw::forms::ControlArray<tw::forms::Label> Lab0{this, "Lab0"};
//   Lab0.Load(7); Lab0[7].setCaption("..."); Lab0[7].setContainer(Pic1[0]);
//   // Events with the element's index, for present and future elements:
//   Lab0.wire([this](tw::forms::Label& c, int i) { c.onClick = [this, i] { Lab0_Click(i); }; });
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Error.h"
#include "platform/forms/Component.h"
#include "platform/forms/Control.h"

namespace tw::forms {

template <class T>
class ControlArray {
 public:
  ControlArray(Form* form, QString name, int designCount = 1, int firstIndex = 0)
      : form_(form), name_(std::move(name)), keeper_(this, form, name_),
        designFirst_(firstIndex), designEnd_(firstIndex + designCount) {
    for (int i = firstIndex; i < designEnd_; ++i) make(i);
  }

  T& operator[](int i) { return *at(i); }
  const T& operator[](int i) const { return *at(i); }
  bool exists(int i) const { return elements_.count(i) != 0; }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  int Count() const { return int(elements_.size()); }
  const QString& name() const { return name_; }

  // Creates element i as a copy of the lowest element, hidden. Error 360 if it exists.
  T& Load(int i) {
    keeper_.touch();
    if (exists(i)) throw VbError(360, "Object already loaded");
    if (i < 0 || i > 32767) throw VbError(kErrSubscript);
    const T& proto = *at(LBound());
    T& c = make(i);
    Control& base = c;  // the toolkit's own access goes through the base
    base.copyFrom(proto);
    base.visible_ = false;
    for (auto& w : wires_) w(c, i);
    base.realize();
    return c;
  }
  // Removes a run-time element (error 362 for an element of the design).
  void Unload(int i) {
    keeper_.touch();
    at(i);
    if (isDesigned(i)) throw VbError(362, "Can't unload controls created at design time");
    elements_.erase(i);
  }
  // Runs f on every element now and on each element loaded later (to wire its events).
  void wire(std::function<void(T&, int)> f) {
    for (auto& [i, c] : elements_) f(*c, i);
    wires_.push_back(std::move(f));
  }

 private:
  // Drops the run-time elements when the form unloads; forgets the wiring (Design sets it
  // again at the next load).
  class Keeper : public Component {
   public:
    Keeper(ControlArray* a, Form* f, const QString& n) : Component(f, n), a_(a) {}
    using Component::touch;

   protected:
    void resetState() override {
      for (auto it = a_->elements_.begin(); it != a_->elements_.end();) {
        if (!a_->isDesigned(it->first)) it = a_->elements_.erase(it);
        else ++it;
      }
      a_->wires_.clear();
    }

   private:
    ControlArray* a_;
  };

  T* at(int i) const {
    keeper_.touch();
    auto it = elements_.find(i);
    if (it == elements_.end())
      throw VbError(340, "Control array element '" + std::to_string(i) + "' doesn't exist");
    return it->second.get();
  }
  T& make(int i) {
    auto c = std::make_unique<T>(form_, name_);
    static_cast<Control&>(*c).index_ = i;
    T& ref = *c;
    elements_[i] = std::move(c);
    return ref;
  }

  Form* form_;
  QString name_;
  mutable Keeper keeper_;
  bool isDesigned(int i) const { return i >= designFirst_ && i < designEnd_; }
  int designFirst_;  // the design's elements are designFirst_ … designEnd_ − 1
  int designEnd_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::vector<std::function<void(T&, int)>> wires_;
};

}  // namespace tw::forms

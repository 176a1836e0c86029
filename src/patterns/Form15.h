#pragma once
// Form15, the rosette form: draws rosettes on a canvas of its own and hands each to the
// pattern designer's design cell.
#include "app/FormsFwd.h"
#include "platform/forms/Form.h"

namespace tw::patterns {

class Form15 : public forms::Form {
 public:
  Form15();

 protected:
  void Design() override;
};

}  // namespace tw::patterns

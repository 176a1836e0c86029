#include "patterns/Form15.h"

namespace tw::patterns {

Form15& RosetteForm() {
  static Form15 form;
  return form;
}

Form15::Form15() : Form(QStringLiteral("Form15")) {}

// A fixed dialog of a client area of 3735 x 2325 twips, not in the task bar.
void Form15::Design() {
  setCaption(QStringLiteral("Qelnor自制图案"));
  setBorderStyle(forms::kBorderFixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setBackColor(0xF5A038);
  const forms::NonClient nc = forms::NonClientOf(forms::kBorderFixedDialog);
  Move(0, 0, 3735 + 2 * nc.frame * forms::kTwipsPerPixel,
       2325 + (2 * nc.frame + nc.caption) * forms::kTwipsPerPixel);
}

}  // namespace tw::patterns

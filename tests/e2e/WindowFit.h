#pragma once
// Checks a shown form at its size for controls that the user cannot see whole: a visible
// control (in the form or in a frame) that reaches past the area that shows it, and a label
// whose caption does not fit its box.
#include <QStringList>

namespace tw::forms {
class Form;
}

namespace e2e {

// One line per control cut off, naming the control and by how much; empty when all fit.
QStringList ControlsCutOff(tw::forms::Form& form);

}  // namespace e2e

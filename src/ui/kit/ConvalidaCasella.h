#pragma once
// The Validate step of a text box: it runs when the focus leaves the box for another
// control of its window, by Tab or by a click on a control that is not a button. A click on
// a button lets the button act (its own checks apply); leaving for another window or a menu
// does not validate, nor does a window going away (Finestre::Congeda). A refused value (the
// check shows its own message) keeps the focus in the box with the first `selezione`
// characters selected.
#include <functional>

class QLineEdit;

namespace ConvalidaCasella {

// `valida` answers whether the box's value is accepted.
void Installa(QLineEdit* casella, std::function<bool()> valida, int selezione);

} // namespace ConvalidaCasella

#pragma once
// How the controls of every window answer the keyboard and the mouse wheel, the same in
// every window without a line of the window's own. The look service installs it (once for
// the program) when a window takes its look:
// - the wheel: a combo box, spin box or date box without the focus leaves the wheel to
//   what holds it (the panel scrolls instead of a setting changing); the wheel does not
//   give them the focus;
// - Enter presses the window's default button (cmdCalcola / cmdOk, as the look service
//   chose it) wherever the focus is, except in a multi-line text box or a list; a command
//   button with the focus takes Enter itself; in a multi-line text box Enter and
//   Ctrl+Enter start a new line (dialogs press their default button as Qt does);
// - Esc presses the window's cancel or exit button where the window named one (EscPreme), as
//   a dialog's cancel takes it: unless a control took the key first (a date being typed);
// - a date box (dd/MM/yyyy) takes a date typed as text: the characters fill the day, the
//   month and the year from the part under the cursor (the day when the whole date is
//   selected), a part ends at its last digit or at "/", "-" or "."; "15/03/2021",
//   "1/3/2021" and "15032021" all give 15/03/2021, parts not typed keep their value. A
//   whole date pasted is taken the same way. A date that does not exist or lies outside
//   the box's range is refused with "Data errata !" and the box keeps the focus and its
//   previous date.
class QAbstractButton;
class QDateEdit;
class QWidget;

namespace Comportamenti {

// Installs the behaviours for the whole program (once; later calls do nothing) and
// prepares the controls the window already has.
void Installa(QWidget* finestra);

// The date-typing behaviour on one date box (Installa gives it to every date box; for a
// box made before and shown outside any window that took its look).
void DataDigitabile(QDateEdit* data);

// Esc, in `bottone`'s window, presses `bottone` (shown and enabled): for the option windows
// that are not dialogs, whose cancel or exit button Esc presses as a dialog's. A key held
// down presses it once.
void EscPreme(QAbstractButton* bottone);

} // namespace Comportamenti

#pragma once
// Qt's own texts (the buttons of message boxes, the open, save, print and colour
// dialogs) in Italian, like the rest of the program.
class QTranslator;

namespace Piattaforma {

// Loads Qt's Italian translations from Qt's translations folder and installs them in the
// application. Returns the installed translator (owned by the application), or nullptr
// when the translations are not installed on this machine: Qt's texts then stay English.
QTranslator* InstallaTraduzioni();

} // namespace Piattaforma

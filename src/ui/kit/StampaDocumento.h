#pragma once
// Printing a document, the same way in every window: the printer dialog with its copies,
// every copy in one job, the failure message when the printer gives up.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Stampa.h"

class QWidget;

namespace StampaDocumento {

// The printer dialog: the number of copies chosen, nullopt when cancelled.
std::optional<int> ScegliStampante(QWidget* owner);

// Prints `copie` copies of the document as one job, each copy from a sheet of its own.
// When the printer fails the job is abandoned and the failure is said once; false then.
bool Invia(const ::Stampa::Documento& doc, int copie = 1);

// Prints `copie` copies of the window's image as one job (a window never shown is laid out
// first); the failure is said as for a document. False then.
bool InviaImmagine(QWidget* finestra, int copie = 1);
// The width of the sheet InviaImmagine prints on, in twips.
int LarghezzaFoglioTwips();

// The printer dialog, then the document: false when cancelled or failed.
bool Stampa(QWidget* owner, const ::Stampa::Documento& doc);

// The printer dialog, then the copies chosen of a window's image. `prepara` makes the window
// ready once the printer is chosen (a print layout filled, a window sized to the sheet) and
// `dopo` puts it back, whatever the outcome: false when cancelled or failed.
bool StampaImmagine(QWidget* owner, QWidget* finestra, const std::function<void()>& prepara = {},
                    const std::function<void()>& dopo = {});

// The printer dialog, then the report lines in that font, every copy following the last
// line of the one before on the same flowing sheets, all in one job: false when cancelled
// or failed.
bool StampaRighe(QWidget* owner, const std::vector<std::string>& righe, const std::string& font, int punti,
                 const std::string& titolo = {});

} // namespace StampaDocumento

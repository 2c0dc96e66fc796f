#pragma once
// The save and print buttons of the ambo enucleato windows: the texts of a list as it shows
// them, the report saved under the name proposed, the printout with the copies chosen. A list
// without rows does nothing at all: no dialog, no file, no message.
#include <functional>
#include <string>
#include <vector>

#include "core/ambo/RapportiAmbo.h"
#include "core/base/Stampa.h"

class ModelloLista;
class QWidget;

namespace SalvaEStampaAmbo {

// The cells of every row as the list shows them now: its display order (a header sort
// included), every column, hidden ones too.
RapportiAmbo::Tabella Testi(const ModelloLista& lista);

// The kit's save dialog with the name proposed, the question about an existing file, then the
// report's lines, read after the dialog.
void Salva(QWidget* owner, const ModelloLista& lista, const std::string& nome,
           const std::function<std::vector<std::string>()>& righe);

// The printer dialog, then the document in the copies chosen, as one job.
void Stampa(QWidget* owner, const ModelloLista& lista, const std::function<::Stampa::Documento()>& documento);

} // namespace SalvaEStampaAmbo

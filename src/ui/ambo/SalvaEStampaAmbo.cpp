/*
 * Saves and prints the rows of an ambo enucleato list, and each action stops before any dialog
 * when the list is empty.
 */
#include "ui/ambo/SalvaEStampaAmbo.h"

#include "ui/kit/ModelloLista.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"

namespace SalvaEStampaAmbo {

RapportiAmbo::Tabella Testi(const ModelloLista& lista)
{
    RapportiAmbo::Tabella t;
    t.reserve(static_cast<std::size_t>(lista.Righe()));
    const int colonne = lista.columnCount();
    // `v` is the display position; RigaDati maps it to the model row, so the texts follow the
    // list's current sort.
    for (int v = 0; v < lista.Righe(); ++v) {
        const int riga = lista.RigaDati(v);
        RapportiAmbo::Celle celle;
        for (int c = 0; c < colonne; ++c) celle.push_back(lista.TestoCella(riga, c).toStdString());
        t.push_back(std::move(celle));
    }
    return t;
}

void Salva(QWidget* owner, const ModelloLista& lista, const std::string& nome,
           const std::function<std::vector<std::string>()>& righe)
{
    if (lista.Righe() == 0) return;
    SalvaRisultati::Richiesta r;
    r.nome = nome;
    SalvaRisultati::Salvataggio s(std::move(r));
    // `righe` runs only after a file is chosen; a cancelled dialog writes nothing.
    if (s.Scegli(owner)) s.ScriviRighe(righe());
}

void Stampa(QWidget* owner, const ModelloLista& lista, const std::function<::Stampa::Documento()>& documento)
{
    if (lista.Righe() == 0) return;
    const auto copie = StampaDocumento::ScegliStampante(owner);
    // No value means the printer dialog was cancelled; the document is built only after a printer
    // is chosen.
    if (!copie) return;
    StampaDocumento::Invia(documento(), *copie);
}

} // namespace SalvaEStampaAmbo

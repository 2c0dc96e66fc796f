// The builder's coverage commands: the ticked algorithms measured over the occurrences of
// the last search, written into the coverage lists and shown in the coverage windows.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/builder/FormeCostruttore.h"

using Costruttore::TipoCopertura;
using Messaggi::MsgBox;

namespace {

// Closes the one instance of a window now, so the next one copies the new lists.
template <class T>
void Chiudi()
{
    if (T* f = Finestre::Istanza<T>()) {
        f->close();
        delete f;
    }
}

} // namespace

void frmCostruttore::EseguiCopertura(TipoCopertura tipo, int gruppi)
{
    // Never over a search or another coverage.
    if (Lotto::ElaborazioneInCorso) return;
    const bool ambata = tipo == TipoCopertura::Ambata;
    if ((tipo == TipoCopertura::Codici || tipo == TipoCopertura::Terzine) && algoritmi_->Righe() == 0) return;
    if (risultati_->Uscite().empty()) return;
    if (ambata) Chiudi<frmCopertura>();
    const Costruttore::OpzioniCostruttore opzioni = LeggiOpzioni();
    const int colpi = static_cast<int>(Costruttore::LeggiIntero(opzioni.Colpi, 32767).value_or(0));

    // The period's records, looked up again from the pickers.
    auto cerca = [](const std::string& data, bool precedente, std::int32_t& record) {
        Lotto::CercaPrecedente = precedente;
        const auto trovata = Lotto::TrovaEstrazioneConAvviso(data, Lotto::VersoDa(precedente), Lotto::ArchivioCostruttore);
        if (!trovata.Trovata) return false;
        record = trovata.Record;
        return true;
    };
    if (opzioni.PeriodoPerDate) {
        if (!cerca(opzioni.Dal, false, sessione_.InizioPeriodo)) return;
    } else {
        sessione_.InizioPeriodo = 1;
    }
    if (!cerca(opzioni.Al, true, sessione_.FinePeriodo)) return;

    // A coverage that does not get to its end leaves the three coverage controls empty together.
    coperture_->Svuota();
    risultati_->CopiaAlgoritmiSelezionati();
    if (risultati_->Scelti().Righe() == 0) {
        MsgBox("Nessun algoritmno selezionato!", Messaggi::vbExclamation, "Errore");
        return;
    }
    if (!ambata) Chiudi<frmCoperturaAmbi>();

    // The computation works on copies of its inputs.
    Costruttore::DatiCopertura d;
    d.Tipo = tipo;
    d.Gruppi = gruppi;
    d.Vincita = tipo == TipoCopertura::Terzine ? (opzioni.TipoRicerca == Costruttore::TipoRicerca::TerzineTerno ? 3 : 2) : opzioni.Sorte;
    for (const auto& u : risultati_->Uscite()) d.Casi.push_back({u.Testo(0), u.Record});
    for (const auto& a : risultati_->Scelti().Valori()) d.Algoritmi.push_back({a.Testo, a.Codice});
    d.Colpi = colpi;
    d.FinePeriodo = sessione_.FinePeriodo;
    d.RuoteGioco = sessione_.Parametri.RuoteGioco;
    const Costruttore::EstrazioniCaricate estrazioni = sessione_.Estrazioni;
    const Costruttore::TabellaTerzine terzine = sessione_.Terzine;
    d.Estrazioni = &estrazioni;
    d.Archivio = &Archivi::ArchivioEstrazioni();
    d.Terzine = &terzine;

    Costruttore::EsitoCopertura esito;
    sessione_.Intestazione = opzioni_->Intestazione();
    {
        RicercaInCorso run(this, "Analisi coperture...");
        if (!run.Avviata()) return;
        esito = run.Esegui([&d](const Avanzamento& avanti) { return Costruttore::CalcolaCopertura(d, avanti); });
    }
    for (const auto& m : esito.Messaggi) MsgBox(m);
    if (esito.Interrotto) return;

    coperture_->Mostra(std::move(esito));
    const QString titolo = QString::fromStdString(Costruttore::TitoloCopertura(tipo, gruppi));
    FinestraCopertura* f = ambata ? static_cast<FinestraCopertura*>(Finestre::Mostra<frmCopertura>(this))
                                  : static_cast<FinestraCopertura*>(Finestre::Mostra<frmCoperturaAmbi>(this));
    f->setWindowTitle(titolo);
    f->Imposta({coperture_->Righe(), coperture_->Riepilogo(), coperture_->ColonnaSpia(), coperture_->Totale()},
               sessione_.Intestazione);
}

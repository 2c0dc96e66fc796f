#include "ui/builder/EseguiCopertura.h"

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/builder/ContestoVerifica.h"
#include "ui/builder/PannelloCoperture.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/frmCopertura.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"

using Costruttore::TipoCopertura;
using Messaggi::MsgBox;

namespace {

// Closes the one instance of a window now, so the next one copies the new lists.
template <class T>
void Chiudi()
{
    if (T* f = Finestre::Istanza<T>()) {
        f->close();
        Finestre::Distruggi(f);
    }
}

} // namespace

void EseguiCopertura(QWidget* owner, Costruttore::SessioneCostruttore& sessione, PannelloRisultati& risultati,
                     PannelloCoperture& coperture, TipoCopertura tipo, int gruppi)
{
    // Never over a search or another coverage.
    if (Lotto::ElaborazioneInCorso) return;
    const bool ambata = tipo == TipoCopertura::Ambata;
    if ((tipo == TipoCopertura::Codici || tipo == TipoCopertura::Terzine) && risultati.Algoritmi().Righe() == 0) return;
    if (risultati.Uscite().empty()) return;
    if (ambata) Chiudi<frmCopertura>();
    const Costruttore::OpzioniCostruttore& opzioni = sessione.Comando.Opzioni;

    // The period's records, as a verification looks them up (a refused date was said by the
    // lookup); the end was looked up last, in previous-draw mode.
    const auto periodo = Costruttore::PeriodoDelleOpzioni(opzioni);
    if (!periodo) return;
    Lotto::CercaPrecedente = true;
    sessione.InizioPeriodo = periodo->Inizio;
    sessione.FinePeriodo = periodo->Fine;

    // A coverage that does not get to its end leaves the three coverage controls empty together.
    coperture.Svuota();
    risultati.CopiaAlgoritmiSelezionati();
    if (risultati.Scelti().Righe() == 0) {
        MsgBox("Nessun algoritmno selezionato!", Messaggi::vbExclamation, "Errore");
        return;
    }
    if (!ambata) Chiudi<frmCoperturaAmbi>();

    // The computation works on copies of its inputs.
    Costruttore::DatiCopertura d;
    d.Tipo = tipo;
    d.Gruppi = gruppi;
    d.Vincita = tipo == TipoCopertura::Terzine ? (opzioni.TipoRicerca == Costruttore::TipoRicerca::TerzineTerno ? 3 : 2) : opzioni.Sorte;
    for (const auto& u : risultati.Uscite()) d.Casi.push_back({u.Testo(0), u.Record});
    for (const auto& a : risultati.Scelti().Valori()) d.Algoritmi.push_back({a.Testo, a.Codice});
    d.Colpi = sessione.Comando.Colpi;
    d.FinePeriodo = sessione.FinePeriodo;
    d.RuoteGioco = sessione.Parametri.RuoteGioco;
    const Costruttore::EstrazioniCaricate estrazioni = sessione.Estrazioni;
    const Costruttore::TabellaTerzine terzine = sessione.Terzine;
    d.Estrazioni = &estrazioni;
    d.Archivio = &Archivi::ArchivioEstrazioni();
    d.Terzine = &terzine;

    Costruttore::EsitoCopertura esito;
    sessione.Intestazione = sessione.Comando.Intestazione;
    {
        RicercaInCorso run(owner, "Analisi coperture...");
        if (!run.Avviata()) return;
        esito = run.Esegui([&d](const Avanzamento& avanti) { return Costruttore::CalcolaCopertura(d, avanti); });
    }
    for (const auto& m : esito.Messaggi) MsgBox(m);
    if (esito.Interrotto) return;

    coperture.Mostra(std::move(esito));
    const QString titolo = QString::fromStdString(Costruttore::TitoloCopertura(tipo, gruppi));
    FinestraCopertura* f = ambata ? static_cast<FinestraCopertura*>(Finestre::Mostra<frmCopertura>(owner))
                                  : static_cast<FinestraCopertura*>(Finestre::Mostra<frmCoperturaAmbi>(owner));
    f->setWindowTitle(titolo);
    f->Imposta({coperture.Righe(), coperture.Riepilogo(), coperture.ColonnaSpia(), coperture.Totale()},
               sessione.Intestazione);
}

// The builder's commands on the ticked algorithms: their current forecasts with the
// delay statistics of the play wheels, and the numbers several of them forecast together.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <tuple>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Convergenze.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/platform/CMouse.h"
#include "ui/builder/FormeCostruttore.h"

using namespace Messaggi;

namespace {

// Wraps the UTF-8 conversion so the rows and the window titles below can take std::string values.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The whole colpi text, from position 1 to its length, goes through Costruttore::LeggiCampo, so
// the threshold of every verification comes from the option as typed.
int Colpi(const std::string& t) { return Costruttore::LeggiCampo(t, 1, static_cast<int>(t.size())); }

} // namespace

// Wires the results panel's forecast and convergence requests, and the Ok of the convergence
// frame, to the three handlers below.
void frmCostruttore::CollegaPrevisioni()
{
    connect(risultati_, &PannelloRisultati::PrevisioniChieste, this, &frmCostruttore::cmdCalcoloPrevisioni_Click);
    connect(risultati_, &PannelloRisultati::ConvergenzeChieste, this, &frmCostruttore::cmdConvergenze_Click);
    connect(uiConvergenze->cmdOk, &QPushButton::clicked, this, &frmCostruttore::cmdOk_Click);
}

// Verifies the given rows of the algorithm list with the threshold Soglia and returns one
// PrevisioneAlgoritmo for each row reached, in the order given. primaDi is asked before each row,
// and a false ends the batch there. Nothing is returned when there are no rows, the list is empty
// or the period lookup fails.
std::vector<frmCostruttore::PrevisioneAlgoritmo> frmCostruttore::VerificaRighe(const std::vector<int>& righe, int Soglia,
                                                                               const std::function<bool(int)>& primaDi)
{
    std::vector<PrevisioneAlgoritmo> esiti;
    if (righe.empty() || algoritmi_->Righe() == 0) return esiti;
    // One period lookup for the whole batch: a refused date is said once.
    const auto contesto = PreparaVerifica();
    if (!contesto) return esiti;
    // Each verification is shown only when "Vedi dettaglio" shows its summary (never while
    // Occupato, which silences the summary); otherwise only the last one, and the others
    // build no rows.
    const bool dettaglio = uiVerifica->chkRiepilogo->isChecked() && !Occupato;
    // Holds the request of the last verification that ran while rows were not built, so that one
    // alone is verified again with its rows at the end.
    std::optional<Costruttore::RichiestaVerifica> ultima;
    for (int r : righe) {
        // A message of a verification lets events run: the list may have changed.
        if (r < 0 || r >= algoritmi_->Righe()) continue;
        // In cmdConvergenze_Click this reports progress and returns false once the run is stopped.
        if (primaDi && !primaDi(r)) break;
        Costruttore::RichiestaVerifica q;
        q.Descrizione = algoritmi_->Dato(r).Testo;
        q.Codice = algoritmi_->Etichetta(r);
        // The spia values come from sub-item 3 of the row, read as an ambo when the options' spia
        // type is Ambo; the options are read again for every row.
        std::tie(q.ValoreSpia, q.ValoreSpia2) =
            Costruttore::ValoriSpia(algoritmi_->Dato(r).SottoVoci[3], LeggiOpzioni().TipoSpia == Costruttore::TipoSpia::Ambo);
        q.Soglia = Soglia;
        q.SenzaRighe = !dettaglio;
        // The description is shown and the code kept in the "Tag" property, where LeggiRiepilogo
        // reads them back for the summary.
        uiVerifica->txtCapoGioco->setText(Q(q.Descrizione));
        uiVerifica->txtCapoGioco->setProperty("Tag", Q(q.Codice));
        auto esito = Costruttore::Verifica(contesto->Verificatore, contesto->Dati, contesto->Opzioni, q);
        for (const std::string& m : esito.Messaggi) MsgBox(m);
        PrevisioneAlgoritmo p;
        p.Riga = r;
        // An entry is pushed even when the verification did not run, with only its row set.
        if (esito.Eseguita) {
            // The forecast stays empty when the closing has no capo.
            p.Previsione = esito.Chiusura.Capo ? esito.Chiusura.TestoCapo : "";
            p.InCorso = esito.InCorso > 0;
            if (dettaglio) MostraEsitoVerifica(std::move(esito), q.Descrizione, 0);
            else ultima = q;
        }
        esiti.push_back(std::move(p));
    }
    // One extra verification, this time building rows, leaves the verification panel showing the
    // last row that ran.
    if (ultima) {
        // Its messages have been shown already.
        ultima->SenzaRighe = false;
        MostraEsitoVerifica(Costruttore::Verifica(contesto->Verificatore, contesto->Dati, contesto->Opzioni, *ultima),
                            ultima->Descrizione, 0);
    }
    return esiti;
}

void frmCostruttore::CalcolaRitardiFrequenze()
{
    // With no wheel counted for the statistics, sessione_.Statistiche keeps what it held before.
    if (Costruttore::RuoteStatistiche(LeggiOpzioni().RuoteGioco, sessione_.Parametri.RuoteGioco) == 0) return;
    // Delays and frequencies are taken over the session's period, InizioPeriodo to FinePeriodo.
    sessione_.Statistiche = Costruttore::CalcolaRitardiFrequenze(Archivi::ArchivioEstrazioni(), sessione_.Parametri.RuoteGioco, sessione_.InizioPeriodo, sessione_.FinePeriodo);
}

void frmCostruttore::cmdCalcoloPrevisioni_Click()
{
    if (algoritmi_->Righe() == 0) return;
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    const Costruttore::OpzioniCostruttore opzioni = LeggiOpzioni();
    const int tipo = opzioni_->IndiceTipoRicerca();
    // Search type index 3 does not recompute the statistics; its columns read whatever the session
    // already holds.
    if (tipo != 3) CalcolaRitardiFrequenze();
    const std::string sigle = Costruttore::SigleRuoteGioco(opzioni.RuoteGioco, Lotto::SigleRuote);

    const std::vector<int> spuntate = algoritmi_->RigheSpuntate();
    if (spuntate.empty()) {
        MsgBox("Nessun algoritmo selezionato!", vbExclamation, "Errore");
        return;
    }
    // Cleared so that each verification can show its summary when "Vedi dettaglio" is ticked.
    Occupato = false;
    sessione_.Intestazione = opzioni_->Intestazione();
    const auto esiti = VerificaRighe(spuntate, Colpi(opzioni.Colpi));
    // Empty when the period was refused or no ticked row could be verified.
    if (esiti.empty()) return;

    auto* finestra = Finestre::Mostra<frmAlgoritmiCalcolati>(this);
    finestra->ImpostaTag(Q(sigle));
    finestra->ImpostaIntestazione(sessione_.Intestazione);
    finestra->setWindowTitle(
        Q(Costruttore::TitoloPrevisioni(opzioni_->TestoTipoRicerca(), tipo, opzioni.Sorte)));
    // Emptied before the rows are added, one for each verified row, in the order of the ticks.
    finestra->Svuota();
    update();
    for (const PrevisioneAlgoritmo& e : esiti) {
        const auto colonne = Costruttore::ColonneStatistiche(e.Previsione, sessione_.Statistiche, tipo, opzioni.Sorte);
        finestra->Aggiungi({algoritmi_->Dato(e.Riga).Testo, {e.Previsione, colonne[0], colonne[1], colonne[2], colonne[3]}});
    }
}

void frmCostruttore::cmdConvergenze_Click()
{
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    const int colpi = Colpi(LeggiOpzioni().Colpi);
    // Set so the per-row summaries stay silent and VerificaRighe shows only the last verification.
    Occupato = true;
    convergenze_->Svuota();
    if (algoritmi_->RigheSpuntate().empty()) {
        // With nothing ticked, "Seleziona algoritmi in corso" is pressed for the user; a list that
        // is still empty ends here.
        risultati_->PremiSelezionaAlgoInCorso();
        if (algoritmi_->RigheSpuntate().empty()) {
            Occupato = false;
            MsgBox("Nessun  algoritmo selezionato!", vbInformation);
            return;
        }
    }
    Occupato = true;
    const int n = algoritmi_->Righe();
    // The verifications run inside a search run, like every builder run: progress, Stop and
    // the inputs locked. A stopped run lists nothing.
    std::vector<PrevisioneAlgoritmo> esiti;
    {
        RicercaInCorso run(this, "Analisi convergenze...", ui->ProgressBar1);
        if (!run.Avviata()) {
            Occupato = false;
            return;
        }
        // The bar counts rows of the whole list, not ticked rows: with rows 2 and 7 of 10 ticked
        // it shows 3, then 8, then 10 after the run.
        ui->ProgressBar1->setMaximum(n);
        esiti = VerificaRighe(algoritmi_->RigheSpuntate(), colpi, [&](int r) {
            ui->ProgressBar1->setValue(r + 1);
            return run.Avanzamento()(r + 1, n);
        });
        // A stopped run clears the verification panel and lists nothing.
        if (run.Fermata()) {
            Occupato = false;
            MostraVerifica({});
            uiVerifica->lblCapo->clear();
            return;
        }
    }
    ui->ProgressBar1->setValue(n);

    std::vector<std::string> previsioni;
    for (const PrevisioneAlgoritmo& e : esiti) {
        // Only the algorithms whose forecast is in play go into the convergence list and the
        // message.
        if (!e.InCorso) continue;
        convergenze_->Aggiungi({algoritmi_->Dato(e.Riga).Testo, e.Previsione});
        previsioni.push_back(e.Previsione);
    }
    const auto svuota = [this] {
        uiVerifica->lblDescrizioneRisultatiOttenuti->clear();
        MostraVerifica({});
        uiVerifica->lblCapo->clear();
    };
    // Cleared before the message box and again after it, because events run while the box is open.
    svuota();
    Occupato = false;
    // The convergence frame is hidden when no forecast is in play, and shown otherwise.
    if (previsioni.empty()) {
        ui->fraConvergenze->hide();
        MsgBox("Nessun algoritmo con previsione in corso!", vbInformation);
    } else {
        ui->fraConvergenze->show();
        MsgBox(Costruttore::MessaggioConvergenze(previsioni, LeggiOpzioni().TipoRicerca), vbInformation);
    }
    svuota();
}

void frmCostruttore::cmdOk_Click() { ui->fraConvergenze->hide(); }

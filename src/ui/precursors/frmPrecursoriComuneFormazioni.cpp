// The formations typed in, in the precursor trail windows: the validation the formation entry
// asks for, and the run over formations that Calcola hands over to while "Inserimento
// manuale" is ticked. The formations stay in the window's session; the run is
// Precursori::CalcolaSciaFormazioni, off the window's thread in the kit's RicercaInCorso, and
// the result of a run that ends becomes the session and the lists show it as the run on
// ticked numbers'.
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>

#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/precursors/SciaFormazioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/platform/CMouse.h"
#include "ui/precursors/frmPrecursoriComune.h"
#include "ui_frmPrecursoriComune.h"

using Messaggi::MsgBox;
using namespace Precursori;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The progress bar as a validation left it; a maximum of 0 would make it a busy bar.
void Progresso(QProgressBar* barra, std::int64_t massimo, std::int64_t valore)
{
    const int m = static_cast<int>(std::clamp<std::int64_t>(massimo, 1, INT32_MAX));
    barra->setRange(0, m);
    barra->setValue(valore >= massimo ? m : static_cast<int>(std::clamp<std::int64_t>(valore, 0, m)));
}

} // namespace

void frmPrecursoriComune::ValidaFormazioni(const std::string& testo, bool verificaDoppie)
{
    EsitoValidazione esito = Precursori::ValidaFormazioni(testo, verificaDoppie);
    const Messaggi::Messaggio messaggio = esito.Messaggio;
    if (esito.Fine != FineValidazione::TestoVuoto) Progresso(ui->ProgressBar1, esito.ProgressoMassimo, esito.ProgressoValore);
    sessione_.Formazioni.Applica(std::move(esito));
    MsgBox(messaggio.testo, messaggio.stile, messaggio.titolo);
}

void frmPrecursoriComune::CalcolaSciaFormazioni()
{
    SessioneFormazioni& formazioni = sessione_.Formazioni;
    // 1.-2. clearing, headings and widths
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    AzzeraRisultati();
    sessione_.PresenzeFormazioni.clear();
    rilevazione_->ImpostaTitolo(0, "Formazione");
    ui->ListView_0->setColumnWidth(0, Finestre::PixelDaTwips(3050));
    verifica_->ImpostaTitolo(0, "Formazione");
    verifica_->ImpostaTitolo(5, "I.C.");
    const int larghezze[] = {1800, 2400, 750, 750, 750, 600};
    for (int c = 0; c < 6; ++c) ui->ListView_1->setColumnWidth(c, Finestre::PixelDaTwips(larghezze[c]));
    // 3. every terzina, before any check
    const bool terzine = ui->chkTerzineIntegrali->isChecked();
    if (terzine) formazioni.ImpostaTutteLeTerzine();
    // 5. validated formations
    if (!terzine && !formazioni.Validate()) {
        MsgBox("Nessuna formazione inserita e validata!", Messaggi::vbExclamation, "Precursori");
        return;
    }
    // 6. dates
    std::int32_t inizio = 0, fine = 0, estrazioneVerifica = 0;
    if (!CercaPeriodo(inizio, fine, estrazioneVerifica)) return;
    // 7. parameters
    QLineEdit* const caselle[] = {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi, ui->txtPresenze,
                                  ui->txtNumeriInFormazione};
    if (const auto rifiuto = ControllaParametriFormazioni(Valore(caselle[0]), Valore(caselle[1]), Valore(caselle[2]),
                                                         Valore(caselle[3]), Valore(caselle[4]))) {
        MsgBox(rifiuto->Messaggio, Messaggi::vbExclamation, "Errore");
        caselle[rifiuto->Campo]->setFocus();
        return;
    }
    const int k = Valore(ui->txtNumeriInFormazione);
    // 8. sizes below the minimum
    if (const std::string avviso = AvvisoFormazioniPiccole(formazioni.FormazioniPerDimensione, k); !avviso.empty()) {
        if (MsgBox(avviso, Messaggi::vbYesNo | Messaggi::vbExclamation | Messaggi::vbDefaultButton2, "Conferma") !=
            Messaggi::vbYes) {
            ui->txtNumeriInFormazione->setFocus();
            return;
        }
    }
    // 9.-18. the run
    OpzioniSciaFormazioni o;
    static_cast<OpzioniComuniScia&>(o) = OpzioniComuni(inizio, fine, estrazioneVerifica);
    o.Presenze = Valore(ui->txtPresenze);
    o.NumeriInFormazione = k;
    const TabellaFormazioni tabella = *formazioni.Tabella;
    RicercaInCorso run(this, "Precursori delle formazioni...", ui->ProgressBar1);
    if (!run.Avviata()) return;
    RisultatoSciaFormazioni esito = run.Esegui([&](const Avanzamento& avanti) {
        return Precursori::CalcolaSciaFormazioni(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), tabella, o, avanti);
    });
    if (esito.Fermata || run.Fermata()) return;   // both lists and labels stay empty
    sessione_.Ruota = o.Ruota;
    sessione_.PresenzeFormazioni = std::move(esito.PresenzeFormazioni);
    MostraSciaFormazioni(std::move(esito.Scia));
}

void frmPrecursoriComune::MostraSciaFormazioni(Precursori::RisultatoScia scia)
{
    const Precursori::RisultatoScia& s = sessione_.Risultato = std::move(scia);
    ui->lblDescrizioneStatistica->setText(Q(s.DescrizioneStatistica));
    rilevazione_->ImpostaTitolo(0, Q(s.IntestazioneRilevazione));
    rilevazione_->sort(s.ColonnaOrdineRilevazione, Qt::DescendingOrder);
    MostraRighe(rilevazione_, s.Rilevazione);
    // Nothing listed.
    if (s.Rilevazione.empty()) {
        MsgBox("Nessun risultato da visualizzare!", Messaggi::vbInformation, "Precursori");
        return;
    }
    // The verification, in ranking order until a header click (SuperEnalotto: on I.C.).
    ui->lblDescrizioneVerifica->setText(Q(s.DescrizioneVerifica));
    const bool ordinata = verifica_->Ordinata();
    verifica_->sort(5, Qt::DescendingOrder);
    if (!ordinata) verifica_->NonOrdinare();
    MostraRighe(verifica_, s.Verifica);
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    ui->cmdStampa->setEnabled(true);
    ui->cmdPrintToFile->setEnabled(true);
}


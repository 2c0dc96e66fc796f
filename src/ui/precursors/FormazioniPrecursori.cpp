/*
 * Drives the manual formation entry of a precursor trail window and the run over those formations.
 * The constructor wires the entry controls of the window's form to the handlers here. Validating,
 * pasting, clearing and the integral terzine box all feed the domain session sessione_, which
 * marks its formations stale on any text change. CalcolaSciaFormazioni checks the period and the
 * parameters, copies the session's table and the options, and runs
 * Precursori::CalcolaSciaFormazioni through RicercaInCorso. It then keeps the formations'
 * presences and emits SciaCalcolata so the window can show the trail.
 */
#include "ui/precursors/FormazioniPrecursori.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/precursors/SciaFormazioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/platform/CMouse.h"
#include "ui/precursors/frmPrecursoriComune.h"
#include "ui_frmPrecursoriComune.h"

using Messaggi::MsgBox;
using namespace Precursori;

namespace {

// The progress bar as a validation left it; a maximum of 0 would make it a busy bar.
void Progresso(QProgressBar* barra, std::int64_t massimo, std::int64_t valore)
{
    // Example: massimo 0 with valore 0 gives range 0..1 and value 1, a full bar. Massimo 10 with
    // valore 4 gives 4 of 10. A negative valore shows 0, and any valore at or past massimo fills
    // the bar.
    const int m = static_cast<int>(std::clamp<std::int64_t>(massimo, 1, INT32_MAX));
    barra->setRange(0, m);
    barra->setValue(valore >= massimo ? m : static_cast<int>(std::clamp<std::int64_t>(valore, 0, m)));
}

} // namespace

// The object is parented to the window, so it is destroyed with it. Every handler reaches the
// controls through w_.Form().
FormazioniPrecursori::FormazioniPrecursori(frmPrecursoriComune& finestra) : QObject(&finestra), w_(finestra)
{
    auto* ui = w_.Form();
    // The formations are typed in columns, so a fixed-width face keeps them aligned. The style
    // hint lets font matching fall back to another monospaced face.
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    ui->txtGruppi->setFont(courier);
    connect(ui->cmdInserisci, &QPushButton::clicked, this, [this] { cmdInserisci_Click(); });
    connect(ui->cmdIncolla, &QPushButton::clicked, this, [this] { cmdIncolla_Click(); });
    connect(ui->cmdCancellaElenco, &QPushButton::clicked, this, [this] { cmdCancellaElenco_Click(); });
    connect(ui->cmdSalva, &QPushButton::clicked, this, [this] { cmdSalva_Click(); });
    connect(ui->txtGruppi, &QPlainTextEdit::textChanged, this, [this] { txtGruppi_Change(); });
    connect(ui->chkTerzineIntegrali, &QCheckBox::toggled, this, [this] { chkTerzineIntegrali_Click(); });
}

void FormazioniPrecursori::cmdInserisci_Click()
{
    auto* ui = w_.Form();
    // chkVerifica also asks the validation to look for duplicated formations.
    EsitoValidazione esito = ValidaFormazioni(ui->txtGruppi->toPlainText().toStdString(), ui->chkVerifica->isChecked());
    // The message is copied out before esito is moved into the session, because it is shown only
    // after Applica.
    const Messaggi::Messaggio messaggio = esito.Messaggio;
    // An empty text leaves the progress bar as it was; any other outcome shows how far validation
    // got.
    if (esito.Fine != FineValidazione::TestoVuoto) Progresso(ui->ProgressBar1, esito.ProgressoMassimo, esito.ProgressoValore);
    sessione_.Applica(std::move(esito));
    MsgBox(messaggio.testo, messaggio.stile, messaggio.titolo);
}

void FormazioniPrecursori::cmdIncolla_Click()
{
    auto* ui = w_.Form();
    // Replacing the text fires textChanged, so txtGruppi_Change marks the validated formations
    // stale.
    ui->txtGruppi->setPlainText(QGuiApplication::clipboard()->text());
    ui->txtGruppi->setFocus();
}

void FormazioniPrecursori::cmdCancellaElenco_Click()
{
    w_.Form()->txtGruppi->clear();
    // The session is also told explicitly, so it drops the formations validated from the old text.
    sessione_.TestoCambiato();
}

void FormazioniPrecursori::txtGruppi_Change() { sessione_.TestoCambiato(); }

void FormazioniPrecursori::chkTerzineIntegrali_Click()
{
    // Only ticking clears the list, because with every terzina the typed formations are not used.
    // Unticking leaves the text alone.
    if (!w_.Form()->chkTerzineIntegrali->isChecked()) return;
    w_.Form()->txtGruppi->clear();
    sessione_.TestoCambiato();
}

void FormazioniPrecursori::cmdSalva_Click()
{
    // If nothing was validated, or validation kept no formation, there is nothing to write.
    if (sessione_.Formazioni.empty()) {
        MsgBox("E' necessario prima validare le formazioni inserite!", Messaggi::vbExclamation, "Precursori");
        return;
    }
    SalvaRisultati::Richiesta r;
    r.titolo = "Salva formazioni su file";
    r.nome = "Formazioni.txt";
    r.seEsiste = SalvaRisultati::SeEsiste::ChiediSovrascrivi;
    // A false return from Salva skips the confirmation message.
    if (!SalvaRisultati::Salva(&w_, r, sessione_.Formazioni)) return;
    MsgBox("Memorizzazione effettuata!", Messaggi::vbInformation, "Formazioni salvate su file");
}

void FormazioniPrecursori::CalcolaSciaFormazioni()
{
    auto* ui = w_.Form();
    auto* rilevazione = w_.ModelloRilevazione();
    auto* verifica = w_.ModelloVerifica();
    // 1.-2. clearing, headings and widths
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    // The lists are cleared first, so every early return below leaves them empty. presenze_ is
    // emptied too, so a run that does not finish leaves no presences from an earlier run.
    w_.AzzeraRisultati();
    presenze_.clear();
    rilevazione->ImpostaTitolo(0, "Formazione");
    // Widths are given in twips and converted to pixels. The six verification widths go to columns
    // 0..5 in order.
    ui->ListView_0->setColumnWidth(0, Finestre::PixelDaTwips(3050));
    verifica->ImpostaTitolo(0, "Formazione");
    verifica->ImpostaTitolo(5, "I.C.");
    const int larghezze[] = {1800, 2400, 750, 750, 750, 600};
    for (int c = 0; c < 6; ++c) ui->ListView_1->setColumnWidth(c, Finestre::PixelDaTwips(larghezze[c]));
    // 3. every terzina, before any check
    const bool terzine = ui->chkTerzineIntegrali->isChecked();
    // All terzine go into the session before the validation check, which is then skipped, so
    // ticking the box needs no validated text.
    if (terzine) sessione_.ImpostaTutteLeTerzine();
    // 5. validated formations
    if (!terzine && !sessione_.Validate()) {
        MsgBox("Nessuna formazione inserita e validata!", Messaggi::vbExclamation, "Precursori");
        return;
    }
    // 6. dates
    std::int32_t inizio = 0, fine = 0, estrazioneVerifica = 0;
    // The period check fills the three draw numbers. When it fails the run stops, with the lists
    // already cleared.
    if (!w_.CercaPeriodo(inizio, fine, estrazioneVerifica)) return;
    // 7. parameters
    QLineEdit* const caselle[] = {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi, ui->txtPresenze,
                                  ui->txtNumeriInFormazione};
    // The refusal carries a message and a Campo index into caselle, in the order listed above. For
    // example, Campo 3 puts the focus on txtPresenze.
    if (const auto rifiuto = ControllaParametriFormazioni(w_.Valore(caselle[0]), w_.Valore(caselle[1]), w_.Valore(caselle[2]),
                                                         w_.Valore(caselle[3]), w_.Valore(caselle[4]))) {
        MsgBox(rifiuto->Messaggio, Messaggi::vbExclamation, "Errore");
        caselle[rifiuto->Campo]->setFocus();
        return;
    }
    const int k = w_.Valore(ui->txtNumeriInFormazione);
    // 8. sizes below the minimum
    if (const std::string avviso = AvvisoFormazioniPiccole(sessione_.FormazioniPerDimensione, k); !avviso.empty()) {
        if (MsgBox(avviso, Messaggi::vbYesNo | Messaggi::vbExclamation | Messaggi::vbDefaultButton2, "Conferma") !=
            Messaggi::vbYes) {
            ui->txtNumeriInFormazione->setFocus();
            return;
        }
    }
    // 9.-18. the run
    OpzioniSciaFormazioni o;
    o.Fonte = w_.Fonte();
    o.Ruota = w_.RuotaScelta;
    o.Inizio = inizio;
    o.Fine = fine;
    o.Verifica = estrazioneVerifica;
    o.Precedenti = w_.Valore(ui->txtPrecedenti);
    o.Precursori = w_.Valore(ui->txtPrecursori);
    o.Successivi = w_.Valore(ui->txtSuccessivi);
    o.Presenze = w_.Valore(ui->txtPresenze);
    o.NumeriInFormazione = k;
    o.OrdinePercentuale = ui->optOrdinamento_1->isChecked();
    o.TestoPrecedenti = ui->txtPrecedenti->text().toStdString();
    // This is a local copy of the session's table. The lambda captures it and o by reference; both
    // outlive the run, because Esegui returns only with its result.
    const TabellaFormazioni tabella = *sessione_.Tabella;
    RicercaInCorso run(&w_, "Precursori delle formazioni...", ui->ProgressBar1);
    // If the run could not start, nothing more happens and the lists stay cleared.
    if (!run.Avviata()) return;
    RisultatoSciaFormazioni esito = run.Esegui([&](const Avanzamento& avanti) {
        return Precursori::CalcolaSciaFormazioni(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), tabella, o, avanti);
    });
    if (esito.Fermata || run.Fermata()) return;   // both lists and labels stay empty
    // The presences stay with this object for PresenzeFormazioni(); the trail itself is moved into
    // the signal.
    presenze_ = std::move(esito.PresenzeFormazioni);
    emit SciaCalcolata(std::move(esito.Scia));
}

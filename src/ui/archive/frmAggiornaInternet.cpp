/*
 * Drives the update of a game's archive from the web. cmdScarica_Click downloads the file from the
 * address in the settings, writes it to the local copy, checks the response and the record length,
 * then presses the hidden cmdApri. cmdApri_Click reads the copy against the archive, asks for
 * confirmation and presses the hidden cmdAggiorna, which merges through Unisci. These presses run
 * inside the download handler, so scaricamentoInCorso_ stays set through the whole chain, and a
 * close asked for meanwhile is deferred until the handler returns. annullato_ is shared by
 * Annulla, the transfer's cancel callback and both hidden steps.
 */
#include "ui/archive/frmAggiornaInternet.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/app/Impostazioni.h"
#include "core/app/Lotto.h"
#include "core/base/ErrFile.h"
#include "core/base/Messaggi.h"
#include "ui/platform/Collegamenti.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "core/archive/AggiornamentiInternet.h"
#include "ui_frmAggiornaDaInternet.h"

using namespace Piattaforma;
using namespace Messaggi;
using Aggiornamenti::Gioco;
using Aggiornamenti::Risposta;

frmAggiornaDaInternet::frmAggiornaDaInternet(QWidget* owner, Gioco gioco, const QString& nome,
                                             const QString& titolo, int argomentoAiuto)
    : FinestraAggiornamento(owner, gioco, argomentoAiuto), ui(std::make_unique<Ui::frmAggiornaDaInternet>())
{
    // Form_Load reaches the form's widgets, so it runs only after ApriForm has been given the
    // form.
    ApriForm(*ui, nome, titolo);
    Form_Load();
}

frmAggiornaDaInternet::~frmAggiornaDaInternet() = default;

void frmAggiornaDaInternet::Form_Load()
{
    ui->cmdScarica->setIcon(Immagini::Icona("scarica"));
    ui->cmdAnnulla->setIcon(Immagini::Icona("stop"));
    connect(ui->cmdScarica, &QAbstractButton::clicked, this, &frmAggiornaDaInternet::cmdScarica_Click);
    connect(ui->cmdAnnulla, &QAbstractButton::clicked, this, &frmAggiornaDaInternet::cmdAnnulla_Click);
    connect(ui->cmdApri, &QAbstractButton::clicked, this, &frmAggiornaDaInternet::cmdApri_Click);
    connect(ui->cmdAggiorna, &QAbstractButton::clicked, this, &frmAggiornaDaInternet::cmdAggiorna_Click);
    // Both buttons stay hidden, and cmdAggiorna stays disabled until cmdApri_Click accepts a file.
    ui->cmdApri->setVisible(false);
    ui->cmdAggiorna->setVisible(false);
    ui->cmdAggiorna->setEnabled(false);
    ui->cmdAnnulla->setEnabled(true);
    ui->lblStatus->clear();

    Completa();
    ui->cmdScarica->setToolTip("Aggiorna l'archivio estrazioni via internet");
    ui->cmdAnnulla->setToolTip("Interrompe la connessione");
}

void frmAggiornaDaInternet::Stato(const char* testo) { ui->lblStatus->setText(QString::fromUtf8(testo)); }

// For Lotto only the status line changes; for SuperEnalotto a message with the code, the
// description, the step reached, the copy's name and the highest byte index comes first. Annulla
// is then disabled, as nothing is left to stop.
void frmAggiornaDaInternet::ErroreScaricamento(int numero, const std::string& descrizione, long indiceMassimo)
{
    if (gioco_ == Gioco::Lotto) {
        Stato(Aggiornamenti::StatoErroreConnessioneLotto);
    } else {
        MsgBox(Aggiornamenti::MessaggioErroreSuper(numero, descrizione, passaggio_, nomeFile_, indiceMassimo));
        Stato(Aggiornamenti::StatoErroreConnessioneSuper);
    }
    ui->cmdAnnulla->setEnabled(false);
}

void frmAggiornaDaInternet::cmdScarica_Click()
{
    // One download at a time: a press while one runs (or while its merge runs) is ignored.
    if (scaricamentoInCorso_ || UnioneInCorso()) return;
    scaricamentoInCorso_ = true;
    // The guard's destructor runs on every return below, early ones included. It clears the flag
    // before closing, so a close asked for during the chain is no longer deferred.
    struct Fine {
        frmAggiornaDaInternet* f;
        ~Fine()
        {
            f->scaricamentoInCorso_ = false;
            // Closing was asked for while the transfer ran: now it can.
            if (f->chiusuraRichiesta_) f->close();
        }
    } fine{this};

    // The step and file name are reset so that a failure message describes this run; ChiudiFile
    // drops any file an earlier run left open.
    passaggio_ = 0;
    nomeFile_.clear();
    ChiudiFile();
    passaggio_ = 2;
    // Forcing the on-line state is a courtesy: if it fails, the download itself tells
    // whether the server can be reached.
    try {
        if (!VerifyConnection::IsConnected()) OnOffLine::SetOffline(false);
    } catch (...) {
    }
    passaggio_ = 3;
    // A cancel from an earlier run must not stop this one.
    annullato_ = false;

    ui->cmdAnnulla->setEnabled(true);
    passaggio_ = 7;
    const std::string indirizzo = Impostazioni::IndirizzoAggiornamento(gioco_);
    Stato(Aggiornamenti::StatoConnessione);
    // The callback lets the transfer see annullato_ as set by cmdAnnulla_Click.
    const RispostaRete r = Rete().Scarica(indirizzo, TempoMassimoRete, Aggiornamenti::MassimoByte,
                                          [this] { return annullato_; });
    if (annullato_ || r.annullata) {
        // Whatever arrived, a cancelled download goes no further.
        Stato(Aggiornamenti::StatoAnnullato);
        return;
    }
    // The highest index of the bytes received, as the failure message gives the size.
    const long indiceMassimo = r.corpo.empty() ? 0 : static_cast<long>(r.corpo.size()) - 1;
    if (!r.riuscita) {
        // A timeout replaces the transfer's error text with the timeout description.
        ErroreScaricamento(r.codice, r.scaduta ? Aggiornamenti::DescrizioneTempoScaduto : r.errore, indiceMassimo);
        return;
    }
    passaggio_ = 8;
    Stato(Aggiornamenti::StatoFinito);

    const Risposta giudizio = Aggiornamenti::GiudicaRisposta(gioco_, r.stato, r.corpo);
    // A too-short response stops here, before the local copy is written, so the copy is left as it
    // was.
    if (giudizio == Risposta::TroppoCorta) {
        ErroreScaricamento(0, "", indiceMassimo);
        return;
    }
    passaggio_ = 9;
    // The local copy is replaced by every download before its content is judged.
    const auto copia = Impostazioni::CopiaLocale(gioco_);
    nomeFile_ = copia.string();
    passaggio_ = 10;
    if (!Aggiornamenti::ScriviCopiaLocale(copia, r.corpo)) {
        ErroreScaricamento(0, Aggiornamenti::DescrizioneCopiaNonScritta, indiceMassimo);
        return;
    }
    passaggio_ = 11;
    // Any judgment other than a file is shown only after the copy has been written.
    if (giudizio != Risposta::File) {
        MsgBox(Aggiornamenti::MessaggioRisposta(giudizio), vbCritical, Aggiornamenti::TitoloAggiornamento);
        return;
    }
    passaggio_ = 12;
    // A body that is not a whole number of records, for example one byte over, is reported as
    // corrupted.
    if (r.corpo.size() % Aggiornamenti::LunghezzaRecord(gioco_) != 0) {
        Aggiornamenti::SegnalaFileCorrotto(nomeFile_);
        return;
    }
    passaggio_ = 13;
    ui->cmdAnnulla->setEnabled(false);
    // The click runs cmdApri_Click at once, still inside this handler.
    ui->cmdApri->click();
}

void frmAggiornaDaInternet::cmdApri_Click()
{
    if (annullato_ || UnioneInCorso()) return;
    Stato(Aggiornamenti::StatoFineConnessione);
    ChiudiFile();
    const auto copia = Impostazioni::CopiaLocale(gioco_);
    // LeggiFile checks the copy against the archive's last date, so that date is read first.
    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    file_ = Aggiornamenti::LeggiFile(gioco_, copia, UltimaDataLocale);
    const std::string dataUltima = file_->dataUltima();
    // Every state except Utilizzabile closes the file and stops, so file_ stays open only for the
    // merge.
    switch (file_->stato()) {
    case Aggiornamenti::Stato::NonLeggibile:
        ChiudiFile();
        Stato(Aggiornamenti::StatoErroreApertura);
        MsgBox(Aggiornamenti::MessaggioErroreApertura);
        return;
    case Aggiornamenti::Stato::Occupato:
        ChiudiFile();
        ErrFile::SegnalaFileOccupato(copia.string());
        return;
    case Aggiornamenti::Stato::Corrotto:
        ChiudiFile();
        Aggiornamenti::SegnalaFileCorrotto(copia.string());
        return;
    case Aggiornamenti::Stato::Discontinuo:
        ChiudiFile();
        MsgBox(Aggiornamenti::MessaggioDiscontinuita, vbCritical, Aggiornamenti::TitoloAggiornamento);
        return;
    case Aggiornamenti::Stato::NienteDiNuovo:
        ChiudiFile();
        MsgBox(Aggiornamenti::MessaggioNienteDiNuovo);
        return;
    case Aggiornamenti::Stato::Utilizzabile:
        break;
    }
    // No is the default button, and any answer other than Yes closes the file.
    if (MsgBox(Aggiornamenti::DomandaAllineamento(gioco_, dataUltima), vbYesNo + vbInformation + vbDefaultButton2,
               Aggiornamenti::TitoloConferma) != vbYes) {
        ChiudiFile();
        return;
    }
    Stato(Aggiornamenti::StatoFineConnessione);
    // QAbstractButton::click does nothing on a disabled button, so it is enabled first.
    ui->cmdAggiorna->setEnabled(true);
    ui->cmdAggiorna->click();
}

void frmAggiornaDaInternet::cmdAggiorna_Click()
{
    // A cancel or a failed merge leaves the window open.
    if (annullato_ || !Unisci()) return;
    // Pressed from inside the download handler: it closes the window when it returns.
    if (scaricamentoInCorso_)
        chiusuraRichiesta_ = true;
    else
        close();
}

void frmAggiornaDaInternet::cmdAnnulla_Click()
{
    // The running transfer sees the flag through its callback, and cmdApri_Click and
    // cmdAggiorna_Click then return without doing anything.
    annullato_ = true;
    Stato(Aggiornamenti::StatoAnnullato);
}

bool frmAggiornaDaInternet::RimandaChiusura()
{
    // Outside a download the close is not deferred.
    if (!scaricamentoInCorso_) return false;
    // The download handler is still running inside this window: stop the transfer and
    // let the handler close the window once it has returned.
    annullato_ = true;
    chiusuraRichiesta_ = true;
    Stato(Aggiornamenti::StatoAnnullato);
    return true;
}

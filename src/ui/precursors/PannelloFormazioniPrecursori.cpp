/*
 * Provides the formation entry frame as a group box whose handlers do no validating themselves.
 * Inserisci and any text edit become the Valida and TestoCambiato signals for the owning window.
 * Incolla, Cancella and Svuota change the text, which leads back to TestoCambiato. Salva writes
 * the formations of the session handed in through Collega.
 */
#include "ui/precursors/PannelloFormazioniPrecursori.h"
#include "ui_PannelloFormazioniPrecursori.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/base/Messaggi.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/SalvaRisultati.h"

using Messaggi::MsgBox;

PannelloFormazioniPrecursori::PannelloFormazioniPrecursori(QWidget* parent) : Pannello(parent)
{
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    ui->txtGruppi->setFont(courier);
    ui->cmdIncolla->setIcon(Immagini::Icona("apri"));
    ui->cmdCancellaElenco->setIcon(Immagini::Icona("annulla"));
    ui->cmdSalva->setIcon(Immagini::Icona("salva"));
    connect(ui->cmdInserisci, &QPushButton::clicked, this, [this] { cmdInserisci_Click(); });
    connect(ui->cmdIncolla, &QPushButton::clicked, this, [this] { cmdIncolla_Click(); });
    connect(ui->cmdCancellaElenco, &QPushButton::clicked, this, [this] { cmdCancellaElenco_Click(); });
    connect(ui->cmdSalva, &QPushButton::clicked, this, [this] { cmdSalva_Click(); });
    connect(ui->txtGruppi, &QPlainTextEdit::textChanged, this, [this] { txtGruppi_Change(); });
}

PannelloFormazioniPrecursori::~PannelloFormazioniPrecursori() = default;

void PannelloFormazioniPrecursori::cmdInserisci_Click()
{
    // The text is passed as typed; parsing and the duplicate check happen wherever Valida is
    // connected.
    emit Valida(ui->txtGruppi->toPlainText().toStdString(), ui->chkVerifica->isChecked());
}

void PannelloFormazioniPrecursori::cmdIncolla_Click()
{
    // Setting the text fires textChanged, so the listener hears TestoCambiato.
    ui->txtGruppi->setPlainText(QGuiApplication::clipboard()->text());
    ui->txtGruppi->setFocus();
}

void PannelloFormazioniPrecursori::Svuota()
{
    ui->txtGruppi->clear();
    emit TestoCambiato();
}

void PannelloFormazioniPrecursori::cmdCancellaElenco_Click() { Svuota(); }

void PannelloFormazioniPrecursori::txtGruppi_Change() { emit TestoCambiato(); }

void PannelloFormazioniPrecursori::cmdSalva_Click()
{
    // Before Collega is called, sessione_ is null and is treated as having nothing validated.
    if (!sessione_ || sessione_->Formazioni.empty()) {
        MsgBox("E' necessario prima validare le formazioni inserite!", Messaggi::vbExclamation, "Precursori");
        return;
    }
    SalvaRisultati::Richiesta r;
    r.titolo = "Salva formazioni su file";
    r.nome = "Formazioni.txt";
    r.seEsiste = SalvaRisultati::SeEsiste::ChiediSovrascrivi;
    // The save dialog takes the top-level window as its parent, not the frame.
    if (!SalvaRisultati::Salva(window(), r, sessione_->Formazioni)) return;
    MsgBox("Memorizzazione effettuata!", Messaggi::vbInformation, "Formazioni salvate su file");
}

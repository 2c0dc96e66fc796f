/*
 * A modeless window that lists the analysis lines another window passes in through ImpostaRighe,
 * under the title given. Stampa prints those lines through StampaDocumento as a flowing sheet, and
 * OK closes the window. Its position is remembered under the key "Analisi".
 */
#include "ui/kit/frmAnalisi.h"

#include <QListWidget>

#include "core/base/Stampa.h"
#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAnalisi.h"

frmAnalisi::frmAnalisi(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmAnalisi>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    ui->cmdOk->setIcon(Immagini::Icona("ok"));
    Finestre::RicordaPosizione(this, "Analisi");
    modSettaggi::ApplicaColori(this);
    connect(ui->cmdStampa, &QPushButton::clicked, this, &frmAnalisi::cmdStampa_Click);
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmAnalisi::cmdOk_Click);
}

frmAnalisi::~frmAnalisi() = default;

QListWidget* frmAnalisi::lstAnalisi() const { return ui->lstAnalisi; }

void frmAnalisi::ImpostaRighe(const QString& titolo, const QStringList& righe)
{
    setWindowTitle(titolo);
    ui->lstAnalisi->clear();
    ui->lstAnalisi->addItems(righe);
}

void frmAnalisi::cmdStampa_Click()
{
    // An empty list prints nothing and shows no message.
    if (ui->lstAnalisi->count() == 0) return;
    // The printed text is a blank line, the window title, another blank line, then every list row
    // in order, in Courier New at 12 points.
    Stampa::Foglio foglio(windowTitle().toStdString(), "Courier New", 12);
    foglio.RigaVuota();
    foglio.Riga(1, windowTitle().toStdString());
    foglio.RigaVuota();
    for (int i = 0; i < ui->lstAnalisi->count(); ++i) foglio.Riga(1, ui->lstAnalisi->item(i)->text().toStdString());
    auto documento = foglio.Chiudi();
    // The pagination is set on the closed document, so it is the one StampaDocumento::Stampa sends
    // after the printer dialog.
    documento.impaginazione = Stampa::Impaginazione::Flusso;
    StampaDocumento::Stampa(this, documento);
}

void frmAnalisi::cmdOk_Click() { close(); }

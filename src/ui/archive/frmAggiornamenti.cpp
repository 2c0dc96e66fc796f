#include "ui/archive/frmAggiornamenti.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAggiornamenti.h"

using namespace Piattaforma;
using namespace Messaggi;
using Aggiornamenti::Gioco;
using Aggiornamenti::Stato;

// ------------------------------------------------------------------ shared part

frmAggiornamentiDaFile::frmAggiornamentiDaFile(QWidget* owner, Gioco gioco) : QWidget(owner), gioco_(gioco)
{
    setWindowFlag(Qt::Window, true);
}

void frmAggiornamentiDaFile::Form_Load()
{
    lblNumero = findChild<QLabel*>("lblNumero");
    lblAnno = findChild<QLabel*>("lblAnno");
    lblUltima = findChild<QLabel*>("lblUltima");
    lblFile = findChild<QLabel*>("lblFile");
    cmdApri = findChild<QAbstractButton*>("cmdApri");
    cmdAggiorna = findChild<QAbstractButton*>("cmdAggiorna");
    cmdEsci = findChild<QAbstractButton*>("cmdEsci");
    cmdHelp = findChild<QAbstractButton*>("cmdHelp");

    cmdApri->setIcon(Immagini::Icona("apri"));
    cmdAggiorna->setIcon(Immagini::Icona("ok"));
    cmdEsci->setIcon(Immagini::Icona("esci"));
    connect(cmdApri, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdApri_Click);
    connect(cmdAggiorna, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdAggiorna_Click);
    connect(cmdEsci, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdEsci_Click);
    if (cmdHelp) {
        cmdHelp->setIcon(Immagini::Icona("aiuto"));
        connect(cmdHelp, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdHelp_Click);
    }
    cmdAggiorna->setEnabled(false);
    lblFile->clear();

    MostraUltima();
    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    Lotto::FinestraCorrente = this;
    modSettaggi::ApplicaColori(this);
    cmdApri->setToolTip("Apre un archivio aggiornamento estrazioni precedentemente esportato");
    cmdEsci->setToolTip("Esci senza modificare nulla");
    cmdAggiorna->setToolTip("Aggiorna l'archivio estrazioni con i dati del file selezionato");
    if (cmdHelp) cmdHelp->setToolTip("Spiegazioni dettagliate sul form attuale");
}

void frmAggiornamentiDaFile::MostraUltima()
{
    const auto u = Aggiornamenti::Ultima(gioco_);
    lblNumero->setText(QString::fromStdString(u.numero));
    lblAnno->setText(QString::fromStdString(u.anno));
    lblUltima->setText(QString::fromStdString(u.data));
}

void frmAggiornamentiDaFile::ChiudiFile()
{
    file_.reset();
    // Aggiorna works only on an accepted open file.
    cmdAggiorna->setEnabled(false);
}

void frmAggiornamentiDaFile::cmdApri_Click()
{
    if (unioneInCorso_) return;
    ChiudiFile();
    const auto percorso = Dialoghi().ApriFile(
        this, Aggiornamenti::TitoloApri,
        gioco_ == Gioco::Lotto ? Aggiornamenti::FiltroApriLotto : Aggiornamenti::FiltroApriSuper, "");
    if (!percorso || percorso->empty()) return;

    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    file_ = Aggiornamenti::LeggiFile(gioco_, *percorso, UltimaDataLocale);
    const std::string dataUltima = file_->dataUltima();
    switch (file_->stato()) {
    case Stato::Corrotto:
    case Stato::NonLeggibile:
        ChiudiFile();
        lblFile->clear();
        Aggiornamenti::SegnalaFileCorrotto(*percorso);
        return;
    case Stato::Discontinuo:
        ChiudiFile();
        lblFile->clear();
        MsgBox(Aggiornamenti::MessaggioDiscontinuita, vbCritical, Aggiornamenti::TitoloAggiornamento);
        return;
    case Stato::NienteDiNuovo:
        // Nothing to add: no message, and nothing for Aggiorna to do.
        ChiudiFile();
        lblFile->setText(QString::fromStdString(dataUltima));
        return;
    case Stato::Utilizzabile:
        lblFile->setText(QString::fromStdString(dataUltima));
        cmdAggiorna->setEnabled(true);
        return;
    }
}

void frmAggiornamentiDaFile::cmdAggiorna_Click()
{
    if (!cmdAggiorna->isEnabled() || unioneInCorso_ || !FileAperto()) return;
    unioneInCorso_ = true;
    cmdAggiorna->setEnabled(false);
    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    const auto esito = Aggiornamenti::Unisci(*file_);
    MostraUltima();
    const bool riuscita = Aggiornamenti::MostraEsito(esito);
    unioneInCorso_ = false;
    ChiudiFile();
    if (riuscita) close();
}

void frmAggiornamentiDaFile::cmdEsci_Click()
{
    if (unioneInCorso_) return;
    close();
}

void frmAggiornamentiDaFile::cmdHelp_Click() { Guida().MostraArgomento(this, 1040); }

void frmAggiornamentiDaFile::closeEvent(QCloseEvent* e)
{
    // The merge needs its file to the end.
    if (unioneInCorso_) {
        e->ignore();
        return;
    }
    ChiudiFile();
    e->accept();
}

// ------------------------------------------------------------------ Lotto

frmAggiornamenti::frmAggiornamenti(QWidget* owner)
    : frmAggiornamentiDaFile(owner, Gioco::Lotto), ui(std::make_unique<Ui::frmAggiornamenti>())
{
    ui->setupUi(this);
    Form_Load();
}

frmAggiornamenti::~frmAggiornamenti() = default;

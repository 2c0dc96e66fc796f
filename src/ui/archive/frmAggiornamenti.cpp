#include "ui/archive/frmAggiornamenti.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/archive/FinestraArchivio.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAggiornamentiDaFile.h"

using namespace Piattaforma;
using namespace Messaggi;
using Aggiornamenti::Gioco;
using Aggiornamenti::Stato;

frmAggiornamentiDaFile::frmAggiornamentiDaFile(QWidget* owner, Gioco gioco, const QString& nome,
                                               const QString& titolo, bool aiuto)
    : QWidget(owner), gioco_(gioco), ui(std::make_unique<Ui::frmAggiornamentiDaFile>())
{
    FinestraArchivio::ApriAggiornamento(this, *ui, nome, titolo, aiuto);
    Form_Load();
}

frmAggiornamentiDaFile::~frmAggiornamentiDaFile() = default;

void frmAggiornamentiDaFile::Form_Load()
{
    ui->cmdApri->setIcon(Immagini::Icona("apri"));
    ui->cmdAggiorna->setIcon(Immagini::Icona("ok"));
    connect(ui->cmdApri, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdApri_Click);
    connect(ui->cmdAggiorna, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdAggiorna_Click);
    ui->cmdAggiorna->setEnabled(false);
    ui->lblFile->clear();

    UltimaDataLocale = FinestraArchivio::Completa(this, *ui, gioco_);
    ui->cmdApri->setToolTip("Apre un archivio aggiornamento estrazioni precedentemente esportato");
    ui->cmdAggiorna->setToolTip("Aggiorna l'archivio estrazioni con i dati del file selezionato");
}

void frmAggiornamentiDaFile::MostraUltima() { FinestraArchivio::MostraUltima(*ui, gioco_); }

void frmAggiornamentiDaFile::ChiudiFile()
{
    file_.reset();
    // Aggiorna works only on an accepted open file.
    ui->cmdAggiorna->setEnabled(false);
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
        ui->lblFile->clear();
        Aggiornamenti::SegnalaFileCorrotto(*percorso);
        return;
    case Stato::Discontinuo:
        ChiudiFile();
        ui->lblFile->clear();
        MsgBox(Aggiornamenti::MessaggioDiscontinuita, vbCritical, Aggiornamenti::TitoloAggiornamento);
        return;
    case Stato::NienteDiNuovo:
        // Nothing to add: no message, and nothing for Aggiorna to do.
        ChiudiFile();
        ui->lblFile->setText(QString::fromStdString(dataUltima));
        return;
    case Stato::Utilizzabile:
        ui->lblFile->setText(QString::fromStdString(dataUltima));
        ui->cmdAggiorna->setEnabled(true);
        return;
    }
}

void frmAggiornamentiDaFile::cmdAggiorna_Click()
{
    if (!ui->cmdAggiorna->isEnabled() || unioneInCorso_ || !FileAperto()) return;
    unioneInCorso_ = true;
    ui->cmdAggiorna->setEnabled(false);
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

/*
 * Lets the user choose an update file and merge it into the game's archive. cmdApri_Click asks for
 * a path, reads the file against the archive's last date and keeps file_ open only when it is
 * usable, enabling cmdAggiorna. cmdAggiorna_Click merges through Unisci and closes the window only
 * when the merge succeeds. lblFile shows the file's last date, or is cleared when the file is
 * refused.
 */
#include "ui/archive/frmAggiornamenti.h"

#include <QLabel>
#include <QToolButton>

#include "core/base/ErrFile.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui_frmAggiornamentiDaFile.h"

using namespace Piattaforma;
using namespace Messaggi;
using Aggiornamenti::Gioco;
using Aggiornamenti::Stato;

frmAggiornamentiDaFile::frmAggiornamentiDaFile(QWidget* owner, Gioco gioco, const QString& nome,
                                               const QString& titolo, int argomentoAiuto)
    : FinestraAggiornamento(owner, gioco, argomentoAiuto), ui(std::make_unique<Ui::frmAggiornamentiDaFile>())
{
    // Form_Load reaches the form's widgets, so it runs after ApriForm has been given the form.
    ApriForm(*ui, nome, titolo);
    Form_Load();
}

frmAggiornamentiDaFile::~frmAggiornamentiDaFile() = default;

void frmAggiornamentiDaFile::Form_Load()
{
    ui->cmdApri->setIcon(Immagini::Icona("apri"));
    ui->cmdAggiorna->setIcon(Immagini::Icona("ok"));
    connect(ui->cmdApri, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdApri_Click);
    connect(ui->cmdAggiorna, &QAbstractButton::clicked, this, &frmAggiornamentiDaFile::cmdAggiorna_Click);
    // cmdAggiorna stays off until a file is accepted.
    ui->cmdAggiorna->setEnabled(false);
    ui->lblFile->clear();

    Completa();
    ui->cmdApri->setToolTip("Apre un archivio aggiornamento estrazioni precedentemente esportato");
    ui->cmdAggiorna->setToolTip("Aggiorna l'archivio estrazioni con i dati del file selezionato");
}

void frmAggiornamentiDaFile::cmdApri_Click()
{
    if (UnioneInCorso()) return;
    ChiudiFile();
    const auto percorso = Dialoghi().ApriFile(
        this, Aggiornamenti::TitoloApri,
        gioco_ == Gioco::Lotto ? Aggiornamenti::FiltroApriLotto : Aggiornamenti::FiltroApriSuper, "");
    // A cancelled dialog, giving no path or an empty one, changes nothing further.
    if (!percorso || percorso->empty()) return;

    // LeggiFile compares the file with the archive's last date, so that date is read first.
    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    file_ = Aggiornamenti::LeggiFile(gioco_, *percorso, UltimaDataLocale);
    const std::string dataUltima = file_->dataUltima();
    switch (file_->stato()) {
    // An unreadable file is reported exactly like a damaged one.
    case Stato::Corrotto:
    case Stato::NonLeggibile:
        ChiudiFile();
        ui->lblFile->clear();
        Aggiornamenti::SegnalaFileCorrotto(*percorso);
        return;
    case Stato::Occupato:
        ChiudiFile();
        ui->lblFile->clear();
        ErrFile::SegnalaFileOccupato(*percorso);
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
        // Only this case keeps file_ open for the merge.
        ui->lblFile->setText(QString::fromStdString(dataUltima));
        ui->cmdAggiorna->setEnabled(true);
        return;
    }
}

void frmAggiornamentiDaFile::cmdAggiorna_Click()
{
    // A failed merge leaves the window open.
    if (Unisci()) close();
}

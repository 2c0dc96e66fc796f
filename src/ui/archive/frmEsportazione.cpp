/*
 * Shows the number, year and date of the last Lotto draw and, on Esporta, writes the archive's
 * exportable draws to a file the user picks. The click first checks that something can be
 * exported. It then builds a save request whose accept callback refuses protected destinations,
 * and writes Esportazione::Contenuto through SalvaRisultati. Last, it reports the file and the
 * date of the archive's last record, and closes the window.
 */
#include "ui/archive/frmEsportazione.h"

#include <QToolButton>
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "core/archive/Aggiornamenti.h"
#include "core/archive/Archivi.h"
#include "core/archive/Esportazione.h"
#include "ui_frmEsportazione.h"

using namespace Piattaforma;
using namespace Messaggi;

frmEsportazione::frmEsportazione(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmEsportazione>())
{
    ui->setupUi(this);
    // Qt::Window makes the widget a top-level window of its own even though it has an owner;
    // without the flag it would be drawn inside the owner.
    setWindowFlag(Qt::Window, true);
    ui->cmdEsporta->setIcon(Immagini::Icona("salva"));
    ui->cmdHelp->setIcon(Immagini::Icona("aiuto"));
    ui->cmdEsci->setIcon(Immagini::Icona("esci"));
    connect(ui->cmdEsporta, &QToolButton::clicked, this, &frmEsportazione::cmdEsporta_Click);
    connect(ui->cmdHelp, &QToolButton::clicked, this, &frmEsportazione::cmdHelp_Click);
    connect(ui->cmdEsci, &QToolButton::clicked, this, &frmEsportazione::cmdEsci_Click);
    // Runs after setupUi and the connects, since it fills labels that setupUi creates.
    Form_Load();
}

frmEsportazione::~frmEsportazione() = default;

void frmEsportazione::Form_Load()
{
    // The last Lotto draw's number, year and date arrive as strings and are shown unchanged.
    const auto u = Aggiornamenti::Ultima(Aggiornamenti::Gioco::Lotto);
    ui->lblNumero->setText(QString::fromStdString(u.numero));
    ui->lblAnno->setText(QString::fromStdString(u.anno));
    ui->lblUltima->setText(QString::fromStdString(u.data));
    modSettaggi::ApplicaColori(this);
    ui->cmdEsporta->setToolTip("Salva il file delle estrazioni");
}

void frmEsportazione::cmdEsporta_Click()
{
    const auto& archivio = Archivi::ArchivioEstrazioni();
    // Nothing after record 7773: no file at all rather than an empty one that every
    // update window would refuse.
    if (Esportazione::RecordDaEsportare(archivio) == 0) {
        MsgBox(Esportazione::MessaggioNienteDaEsportare, vbExclamation, Esportazione::TitoloEsportazione);
        return;
    }
    // The lambda below captures this path by reference; salvataggio keeps the callback, but it is
    // destroyed at the end of this function, so the path outlives every call.
    const std::filesystem::path cartella(Lotto::PercorsoApplicazione);
    SalvaRisultati::Richiesta richiesta;
    richiesta.titolo = Esportazione::TitoloSalva;
    richiesta.filtro = Esportazione::FiltroSalva;
    // Never over the program's own archives or the local copies of the web update.
    richiesta.accetta = [&](const std::string& file) {
        if (!Esportazione::DestinazioneProtetta(file, cartella)) return true;
        MsgBox(Esportazione::MessaggioDestinazioneProtetta(file), vbCritical, Esportazione::TitoloEsportazione);
        return false;
    };
    richiesta.messaggioErrore = Esportazione::MessaggioErroreScrittura;
    SalvaRisultati::Salvataggio salvataggio(std::move(richiesta));
    // False from either step (no file chosen, or the write did not succeed) returns here, leaving
    // the window open.
    if (!salvataggio.Scegli(this) || !salvataggio.Scrivi(Esportazione::Contenuto(archivio))) return;
    MsgBox(Esportazione::MessaggioEsportazione(salvataggio.File(), archivio.Records().back().DataTesto()), vbInformation,
           Esportazione::TitoloEsportazione);
    // The window closes only after a completed write and its message.
    close();
}

void frmEsportazione::cmdHelp_Click() { Guida().MostraArgomento(this, 1060); }

void frmEsportazione::cmdEsci_Click() { close(); }

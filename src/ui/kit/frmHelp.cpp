/*
 * A modeless window that shows one section of the program's help text file, loaded by
 * Lotto::MostraAiuto. It prints that section through StampaDocumento or saves it as a text file
 * through SalvaRisultati. Both the print and save paths read the lines back from the list, so what
 * is printed or saved is exactly what is shown, and both refuse an empty list with the same
 * message.
 */
#include "ui/kit/frmHelp.h"

#include <QListWidget>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/base/ErrFile.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmHelp.h"

using Messaggi::MsgBox;

namespace {
constexpr const char* NullaDaStampare = "Non c'è nulla da stampare!";
}

frmHelp::frmHelp(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmHelp>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->Command1->setIcon(Immagini::Icona("esci"));
    ui->cmdStampaRisultati->setIcon(Immagini::Icona("stampa"));
    ui->cmdPrintToFile->setIcon(Immagini::Icona("salva"));
    connect(ui->Command1, &QPushButton::clicked, this, &frmHelp::Command1_Click);
    connect(ui->cmdStampaRisultati, &QPushButton::clicked, this, &frmHelp::cmdStampaRisultati_Click);
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, &frmHelp::cmdPrintToFile_Click);
    modSettaggi::ApplicaColori(this);
}

frmHelp::~frmHelp() = default;

// Clearing first means loading a new section replaces the previous one instead of appending to it.
void frmHelp::ImpostaSezione(const std::string& titolo, const std::vector<std::string>& righe)
{
    setWindowTitle(QString::fromStdString(titolo));
    ui->lstHelp->clear();
    for (const auto& r : righe) ui->lstHelp->addItem(QString::fromStdString(r));
}

std::vector<std::string> frmHelp::Righe() const
{
    std::vector<std::string> righe;
    for (int i = 0; i < ui->lstHelp->count(); ++i) righe.push_back(ui->lstHelp->item(i)->text().toStdString());
    return righe;
}

void frmHelp::Command1_Click() { close(); }

void frmHelp::cmdStampaRisultati_Click()
{
    if (ui->lstHelp->count() == 0) {
        MsgBox(NullaDaStampare);
        return;
    }
    StampaDocumento::Stampa(this, Aiuto::Documento(windowTitle().toStdString(), Righe()));
}

void frmHelp::cmdPrintToFile_Click()
{
    if (ui->lstHelp->count() == 0) {
        MsgBox(NullaDaStampare);
        return;
    }
    SalvaRisultati::Richiesta richiesta;
    richiesta.filtro = "File di testo (*.txt)|*.txt";
    richiesta.nome = "Help.txt";
    // The user picks the file, offered as Help.txt with a .txt filter; the lines are prepared by
    // Aiuto::RigheDaSalvare with the window title.
    SalvaRisultati::Salva(this, richiesta, Aiuto::RigheDaSalvare(windowTitle().toStdString(), Righe()));
}

namespace Lotto {

void MostraAiuto(const std::string& Sezione)
{
    const auto file = std::filesystem::path(PercorsoApplicazione) / Aiuto::FileAiuto;
    bool occupato = false;
    // A busy file is reported even when some lines were read; a section that cannot be read
    // (nullopt) opens no window at all.
    const auto righe = Aiuto::LeggiSezione(file, Sezione, &occupato);
    if (occupato) ErrFile::SegnalaFileOccupato(file.string());
    if (!righe) return;
    frmHelp* f = Finestre::Mostra<frmHelp>(nullptr);
    // The section name is turned into the window title by Aiuto::Titolo, and the lines fill the
    // list.
    f->ImpostaSezione(Aiuto::Titolo(Sezione), *righe);
}

} // namespace Lotto

// The builder's reports: the three result files, the printout of its result lists, and the
// search-conditions heading read from its controls when a report is written.
#include "ui/builder/frmCostruttore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/builder/results/RapportiCostruttore.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/builder/FormeCostruttore.h"

namespace {

void Salva(QWidget* owner, const std::string& nome, const std::vector<std::string>& righe)
{
    SalvaRisultati::Richiesta r;
    r.nome = nome;
    r.seEsiste = SalvaRisultati::SeEsiste::ChiediAccoda;
    SalvaRisultati::Salva(owner, r, righe);
}

} // namespace

Costruttore::StatoIntestazione frmCostruttore::LeggiIntestazione() const { return opzioni_->Intestazione(); }

std::string frmCostruttore::LetteraSpia() const
{
    return std::string(1, Costruttore::LetteraSpia(LeggiOpzioni().TipoSpia));
}

void frmCostruttore::cmdPrintTofileAbbinamenti_Click()
{
    Costruttore::Abbinamenti a = abbinamenti_->Mostrati();
    if (a.numeri.empty()) return;
    a.colpi = LeggiOpzioni().Colpi;
    Salva(this, "ReportAbbinamentiNumerici", Costruttore::RapportoAbbinamenti(LeggiIntestazione(), a));
}

void frmCostruttore::cmdPrintToFileAlgoritmi_Click()
{
    if (algoritmi_->Righe() == 0) return;
    Salva(this, "ReportAlgoritmi", Costruttore::RapportoAlgoritmi(LeggiIntestazione(), LetteraSpia(), algoritmi_->Valori()));
}

void frmCostruttore::cmdPrintToFileRisultati_Click()
{
    if (verifica_->RigheVerifica().empty()) return;
    Salva(this, "RisultatiAlgoritmo",
          Costruttore::RapportoVerifica(LeggiIntestazione(), LetteraSpia(), verifica_->Titolo(), verifica_->RigheVerifica()));
}

void frmCostruttore::cmdStampaRisultati_Click(int Index)
{
    const bool verifica = Index == 1;
    if (verifica ? verifica_->RigheVerifica().empty() : algoritmi_->Righe() == 0) return;
    // The heading and the rows are read once: every copy prints the same.
    const auto righe =
        verifica ? Costruttore::StampaVerifica(LeggiIntestazione(), LetteraSpia(),
                                               verifica_->Titolo(), verifica_->RigheVerifica())
                 : Costruttore::StampaAlgoritmi(LeggiIntestazione(), LetteraSpia(), algoritmi_->Valori());
    StampaDocumento::StampaRighe(this, righe, "Courier New", 10);
}

void frmCostruttore::CollegaRapporti()
{
    connect(uiRisultati->cmdPrintToFileAlgoritmi, &QPushButton::clicked, this, &frmCostruttore::cmdPrintToFileAlgoritmi_Click);
    connect(verifica_, &PannelloVerifica::SalvaRichiesto, this, &frmCostruttore::cmdPrintToFileRisultati_Click);
    connect(uiRisultati->cmdStampaRisultati_0, &QPushButton::clicked, this, [this] { cmdStampaRisultati_Click(0); });
    connect(verifica_, &PannelloVerifica::StampaRichiesta, this, [this] { cmdStampaRisultati_Click(1); });
}

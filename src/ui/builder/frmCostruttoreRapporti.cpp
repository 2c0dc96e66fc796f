// The builder's reports of a verification: its cases and its capogioco to a file, its cases on
// paper, headed by the options the verification read (kept in the session). The algorithms
// found are saved and printed by their panel (PannelloRisultati).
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

void frmCostruttore::cmdPrintTofileAbbinamenti_Click()
{
    Costruttore::Abbinamenti a = abbinamenti_->Mostrati();
    if (a.numeri.empty()) return;
    a.colpi = LeggiOpzioni().Colpi;
    Salva(this, "ReportAbbinamentiNumerici", Costruttore::RapportoAbbinamenti(sessione_.IntestazioneVerifica, a));
}

void frmCostruttore::cmdPrintToFileRisultati_Click()
{
    if (verifica_->RigheVerifica().empty()) return;
    const auto& intestazione = sessione_.IntestazioneVerifica;
    Salva(this, "RisultatiAlgoritmo",
          Costruttore::RapportoVerifica(intestazione, Costruttore::LetteraSpia(intestazione), verifica_->Titolo(),
                                        verifica_->RigheVerifica()));
}

void frmCostruttore::cmdStampaRisultati_Click(int Index)
{
    // Printout 0, of the algorithms found, is their panel's.
    if (Index != 1) return risultati_->cmdStampaRisultati_Click();
    if (verifica_->RigheVerifica().empty()) return;
    // The heading and the rows are read once: every copy prints the same.
    const auto& intestazione = sessione_.IntestazioneVerifica;
    const auto righe = Costruttore::StampaVerifica(intestazione, Costruttore::LetteraSpia(intestazione), verifica_->Titolo(),
                                                   verifica_->RigheVerifica());
    StampaDocumento::StampaRighe(this, righe, "Courier New", 10);
}

void frmCostruttore::CollegaRapporti()
{
    connect(verifica_, &PannelloVerifica::SalvaRichiesto, this, &frmCostruttore::cmdPrintToFileRisultati_Click);
    connect(verifica_, &PannelloVerifica::StampaRichiesta, this, [this] { cmdStampaRisultati_Click(1); });
}

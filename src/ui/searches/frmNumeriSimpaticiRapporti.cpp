// The four report buttons of the quaterna window: the two-number search and the statistics of
// all ambi, to a text file or to the printer, with the rows in the order the lists show them.
#include <QDateEdit>
#include <QPushButton>

#include "core/app/modSettaggiRestrizioni.h"
#include "core/base/Messaggi.h"
#include "core/searches/RapportiQuaterna.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/searches/frmNumeriSimpatici.h"
#include "ui_frmNumeriSimpatici.h"

using namespace Messaggi;

Quaterna::Testata frmNumeriSimpatici::LeggiTestata() const
{
    Quaterna::Testata t;
    const auto [a, b] = sessione_.Selezione.Ambo();
    t.Ambo = a && b ? Quaterna::TestoAmboTestata(a, b) : (a ? std::to_string(a) : std::string());
    t.Dal = modSettaggi::TestoData(ui->DTPickerDa->date());
    t.Al = modSettaggi::TestoData(ui->DTPickerA->date());
    t.DescrizioneRuote = sessione_.DescrizioneRuote;
    t.Restrizioni = modSettaggi::DescriviRestrizioni(false, false);
    return t;
}

bool frmNumeriSimpatici::NullaDaStampare(const ModelloLista& lista) const
{
    if (lista.Righe() > 0) return false;
    MsgBox(Quaterna::MessaggioNullaDaStampare);
    return true;
}

SalvaRisultati::Richiesta frmNumeriSimpatici::RichiestaFile() const
{
    SalvaRisultati::Richiesta r;
    r.nome = "Ricerca_simultanea_" + sessione_.DescrizioneRuote;
    return r;
}

void frmNumeriSimpatici::cmdPrintToFile_Click()
{
    if (NullaDaStampare(*modello1_) || modello2_->Righe() == 0) return;
    SalvaRisultati::Salva(this, RichiestaFile(),
                          Quaterna::RapportoAmbo(LeggiTestata(), modello2_->Dato(0), modello1_->RigheMostrate()));
}

void frmNumeriSimpatici::cmdPrintToFileTutti_Click()
{
    // The list is tested before the dialog: nothing is created or emptied for an empty list.
    if (NullaDaStampare(*modelloTutti_)) return;
    SalvaRisultati::Salva(this, RichiestaFile(), Quaterna::RapportoTutti(LeggiTestata(), modelloTutti_->RigheMostrate()));
}

void frmNumeriSimpatici::cmdStampa_Click()
{
    if (NullaDaStampare(*modello1_) || modello2_->Righe() == 0) return;
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;
    StampaDocumento::Invia(Quaterna::StampaAmbo(LeggiTestata(), modello2_->Dato(0), modello1_->RigheMostrate()), *copie);
}

void frmNumeriSimpatici::cmdStampaTutti_Click()
{
    if (NullaDaStampare(*modelloTutti_)) return;
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;
    StampaDocumento::Invia(Quaterna::StampaTutti(LeggiTestata(), modelloTutti_->RigheMostrate()), *copie);
}

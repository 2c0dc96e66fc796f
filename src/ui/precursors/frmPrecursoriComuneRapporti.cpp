// The two report commands of the precursor windows: the precursor list to a text file and
// both lists to the printer. They take the lists as shown at that moment (headings, rows in
// the order shown) and the session (the run's descriptions and wheel, the formation entry in force)
// and hand the domain's report to the kit; nothing in the window changes.
#include <algorithm>

#include "core/app/Lotto.h"
#include "core/precursors/RapportoScia.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/precursors/ColonnaScia.h"
#include "ui/precursors/frmPrecursoriComune.h"

bool frmPrecursoriComune::RisultatiVuoti() const { return rilevazione_->Righe() == 0 || verifica_->Righe() == 0; }

Precursori::FotografiaScia frmPrecursoriComune::Fotografia() const
{
    Precursori::FotografiaScia f;
    f.Rilevazione = Mostrata(*rilevazione_);
    f.Verifica = Mostrata(*verifica_);
    f.DescrizioneVerifica = sessione_.Risultato.DescrizioneVerifica;
    f.DescrizioneStatistica = sessione_.Risultato.DescrizioneStatistica;
    f.Formazioni = sessione_.SuFormazioni;
    const auto ruota = static_cast<std::size_t>(std::clamp(sessione_.Ruota, 1, 11));
    f.Gioco = Precursori::GiocoRapportoScia(fonte_, fonte_ == Precursori::FonteScia::Lotto ? Lotto::NomiRuote[ruota] : "");
    return f;
}

void frmPrecursoriComune::cmdPrintToFile_Click()
{
    if (RisultatiVuoti()) return;
    const auto f = Fotografia();
    SalvaRisultati::Richiesta r;
    r.nome = f.Gioco.NomeFile;
    SalvaRisultati::Salva(this, std::move(r), Precursori::RigheFileScia(f));
}

void frmPrecursoriComune::cmdStampa_Click()
{
    if (RisultatiVuoti()) return;
    StampaDocumento::Stampa(this, Precursori::DocumentoScia(Fotografia()));
}

#pragma once
// The two report commands of the precursor variants' windows: the lists as shown and the
// run's descriptions are taken at the click and the domain's report handed to the kit (the
// save dialog with its overwrite question and safe write, the print dialog with its copies).
// Nothing at all happens while either result list is empty.
#include <QWidget>
#include <string>

#include "core/app/Lotto.h"
#include "core/precursors/variants/RapportiVarianti.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/precursors/ColonnaScia.h"

namespace ComandiRapporti {

// The two lists as shown, the run's two descriptions and its wheel.
inline Precursori::FotografiaVariante Fotografia(const ModelloLista& rilevazione, const ModelloLista& verifica,
                                                 std::string descrizioneVerifica, std::string descrizioneStatistica, int ruota)
{
    Precursori::FotografiaVariante f;
    f.Rilevazione = Mostrata(rilevazione);
    f.Verifica = Mostrata(verifica);
    f.DescrizioneVerifica = std::move(descrizioneVerifica);
    f.DescrizioneStatistica = std::move(descrizioneStatistica);
    f.NomeRuota = Lotto::NomiRuote[static_cast<std::size_t>(std::clamp(ruota, 1, 11))];
    return f;
}

using Rapporto = Precursori::RapportoVariante (*)(const Precursori::FotografiaVariante&);

inline void Salva(QWidget* owner, const Precursori::FotografiaVariante& f, Rapporto rapporto)
{
    if (Precursori::RapportoVarianteVuoto(f)) return;
    auto r = rapporto(f);
    SalvaRisultati::Richiesta richiesta;
    richiesta.nome = r.NomeFile;
    SalvaRisultati::Salva(owner, std::move(richiesta), r.Righe);
}

inline void Stampa(QWidget* owner, const Precursori::FotografiaVariante& f, Rapporto rapporto)
{
    if (Precursori::RapportoVarianteVuoto(f)) return;
    StampaDocumento::Stampa(owner, rapporto(f).Documento);
}

} // namespace ComandiRapporti

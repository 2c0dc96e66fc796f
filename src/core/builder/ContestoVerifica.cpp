#include "core/builder/ContestoVerifica.h"

#include "core/builder/CodiceAlgoritmo.h"

namespace Costruttore {

std::optional<PeriodoVerifica> PeriodoDelleOpzioni(const OpzioniCostruttore& o)
{
    return LeggiPeriodoVerifica(o.PeriodoPerDate, o.Dal, o.Al, o.Sortite);
}

std::optional<ContestoVerifica> PreparaVerifica(Verificatore v, const OpzioniCostruttore& opzioni,
                                                const std::array<bool, 6>& posizioniVincenti, bool occupato,
                                                const SessioneCostruttore& sessione)
{
    const auto periodo = PeriodoDelleOpzioni(opzioni);
    if (!periodo) return std::nullopt;

    ContestoVerifica c{v, {}, {}};
    OpzioniVerifica& o = c.Opzioni;
    o.TipoSpia = opzioni.TipoSpia;
    o.SoloIndiceMensile = opzioni.SoloIndiceMensile();
    o.IndiceMensileScelto = opzioni.IndiceMensileScelto;
    o.TipoRicerca = opzioni.TipoRicerca;
    o.Sorte = opzioni.Sorte;
    // The colpi box read as the codes' fields are: leading blanks skipped, no digits 0.
    o.Colpi = LeggiCampo(opzioni.Colpi, 1, static_cast<int>(opzioni.Colpi.size()));
    o.InizioPeriodo = periodo->Inizio;
    o.FinePeriodo = periodo->Fine;
    o.PerSortite = periodo->PerSortite;
    o.Sortite = periodo->Sortite;
    o.PosizioniVincenti = posizioniVincenti;
    o.Occupato = occupato;

    DatiVerifica& dati = c.Dati;
    dati.Archivio = &Archivi::ArchivioEstrazioni();
    dati.Caricate = &sessione.Estrazioni;
    dati.Indici = &sessione.IndiciMese;
    dati.Terzine = &sessione.Terzine;
    dati.RuoteRicerca = sessione.RuoteRicerca;
    dati.RuoteGioco = sessione.Parametri.RuoteGioco;
    return c;
}

} // namespace Costruttore

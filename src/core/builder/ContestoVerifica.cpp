/*
 * Turns the builder's session into the inputs of one verification. The period is read first from
 * the command's options, and only when it is accepted are the verification options copied from the
 * command. The data are then pointed at the session's tables.
 */
#include "core/builder/ContestoVerifica.h"

namespace Costruttore {

std::optional<PeriodoVerifica> PeriodoDelleOpzioni(const OpzioniCostruttore& o)
{
    return LeggiPeriodoVerifica(o.PeriodoPerDate, o.Dal, o.Al, o.Sortite);
}

std::optional<ContestoVerifica> PreparaVerifica(Verificatore v, bool occupato, const SessioneCostruttore& sessione)
{
    const OpzioniCostruttore& opzioni = sessione.Comando.Opzioni;
    const auto periodo = PeriodoDelleOpzioni(opzioni);
    // A refused period stops here, before any field is filled, so the caller gets nullopt rather
    // than a half-built context.
    if (!periodo) return std::nullopt;

    ContestoVerifica c{v, {}, {}};
    OpzioniVerifica& o = c.Opzioni;
    o.TipoSpia = opzioni.TipoSpia;
    o.SoloIndiceMensile = opzioni.SoloIndiceMensile();
    o.IndiceMensileScelto = opzioni.IndiceMensileScelto;
    o.TipoRicerca = opzioni.TipoRicerca;
    o.Sorte = opzioni.Sorte;
    o.Colpi = sessione.Comando.Colpi;
    o.InizioPeriodo = periodo->Inizio;
    o.FinePeriodo = periodo->Fine;
    o.PerSortite = periodo->PerSortite;
    o.Sortite = periodo->Sortite;
    o.PosizioniVincenti = sessione.Comando.PosizioniVincenti;
    o.Occupato = occupato;

    DatiVerifica& dati = c.Dati;
    dati.Archivio = &Archivi::ArchivioEstrazioni();
    // These are addresses of session members, not copies: the context can be used only while the
    // session lives.
    dati.Caricate = &sessione.Estrazioni;
    dati.Indici = &sessione.IndiciMese;
    dati.Terzine = &sessione.Terzine;
    dati.RuoteRicerca = sessione.RuoteRicerca;
    dati.RuoteGioco = sessione.Parametri.RuoteGioco;
    return c;
}

} // namespace Costruttore

/*
 * Builds the search-conditions heading of the builder's reports from a StatoIntestazione snapshot.
 * IntestazioneRicerca emits the product line, wraps it in blank lines according to the
 * FormaIntestazione, then adds one labelled line per requested VoceIntestazione, in the order
 * given. Riga turns each entry into a line through the helpers above it. The RegolaSpia decides
 * whether the game type and the Spia line read the list index, the builder's search type or the
 * spia option.
 */
#include "core/builder/results/Intestazione.h"

#include "core/app/Lotto.h"
#include "core/base/Rapporto.h"

namespace Costruttore {

namespace {

using Rapporto::Trim;

// Each ticked position as its digit and "' ".
std::string Posizioni(const std::array<bool, 6>& p)
{
    // Index 0 is never read, only positions 1..5; ticks at 1 and 3 give "1' 3' ", and the trailing
    // blank separates the last position from the word that follows.
    std::string t;
    for (int i = 1; i <= 5; ++i)
        if (p[static_cast<std::size_t>(i)]) t += std::to_string(i) + "' ";
    return t;
}

std::string TipoDiGioco(const StatoIntestazione& s, RegolaSpia regola)
{
    // The builder's own files go by its search type; the printout and the result windows by
    // the list's current choice.
    const bool ambate = regola == RegolaSpia::Controllo ? s.indiceTipoRicerca == PosizioneAmbate
                                                        : s.tipoRicerca == TipoRicerca::Ambate;
    std::string t = s.testoTipoRicerca;
    if (!ambate) return t;
    int scelte = 0;
    for (int i = 1; i <= 5; ++i) scelte += s.posizioniA[static_cast<std::size_t>(i)] ? 1 : 0;
    // Positions are added only when fewer than five are ticked: with 2 and 4 ticked the text
    // becomes "<type> in 2' 4' posizione".
    if (scelte < 5) t += " in " + Posizioni(s.posizioniA) + "posizione";
    return t;
}

std::string Valore(const StatoIntestazione& s) { return s.valoreFisso ? s.didascaliaFisso + " " + s.numero : s.didascaliaTutti; }

std::string Posizione(const StatoIntestazione& s)
{
    return s.posizioneDeterminata ? " in posizione " + Posizioni(s.posizioni) : " in qualsiasi posizione";
}

std::string Spia(const StatoIntestazione& s, RegolaSpia regola)
{
    switch (regola) {
    case RegolaSpia::IndiceMensile:
        // When soloIndiceMensile is false, the monthly-index rule falls through and reads the spia
        // kind exactly as TipoSpia does.
        if (s.soloIndiceMensile) return "Solo indice mensile";
        [[fallthrough]];
    case RegolaSpia::TipoSpia:
        if (s.tipoSpia == TipoSpia::Numero) return Valore(s) + Posizione(s);
        // An ambo spia leaves the Spia line's value empty.
        if (s.tipoSpia == TipoSpia::Ambo) return {};
        return Valore(s);
    case RegolaSpia::Controllo: break;
    }
    // Reached only by Controllo, which picks the spia option (spiaNumero) rather than the spia
    // kind.
    return s.spiaNumero ? Valore(s) + Posizione(s) : Valore(s);
}

std::string Riga(const StatoIntestazione& s, RegolaSpia regola, VoceIntestazione v)
{
    using V = VoceIntestazione;
    switch (v) {
    case V::Intervallo:
        return Rapporto::RigaEtichettata("Intervallo di ricerca", s.periodoDaDate ? "dal " + s.da + " al " + s.a
                                                                                 : s.sortite + " " + s.descriviRicerca);
    case V::RuoteRicerca: return Rapporto::RigaEtichettata("Ruota/e di ricerca condizione", ListaRuote(s.ruote));
    case V::RuoteGioco: return Rapporto::RigaEtichettata("Ruota/e di gioco", ListaRuote(s.ruoteGioco));
    case V::TipoGioco: return Rapporto::RigaEtichettata("Tipo di gioco", TipoDiGioco(s, regola));
    case V::Spia: return Rapporto::RigaEtichettata("Spia", Spia(s, regola));
    case V::Colpi: return Rapporto::RigaEtichettata("Colpi di gioco", Trim(s.colpi));
    case V::Indice: return Rapporto::RigaEtichettata("Indice mensile", s.tuttiGliIndici ? "tutti" : Trim(s.indice));
    }
    // Each listed entry returns inside the switch, so this runs only for a value outside the
    // enumeration.
    return {};
}

} // namespace

const std::vector<VoceIntestazione>& TutteLeVoci()
{
    using V = VoceIntestazione;
    // Built once on first call and returned by reference, so callers can use it as the default
    // argument without copying.
    static const std::vector<V> voci = {V::Intervallo, V::RuoteRicerca, V::RuoteGioco, V::TipoGioco,
                                        V::Spia,       V::Colpi,        V::Indice};
    return voci;
}

std::string ListaRuote(const std::array<bool, 12>& ruote)
{
    // The "all" tick at index 0 overrides the single wheels, and index 11 then only adds "+ NZ";
    // with nothing ticked the result is an empty string.
    if (ruote[0]) return ruote[11] ? "Tutte + NZ" : "Tutte";
    std::string t;
    for (std::size_t r = 1; r <= 11; ++r)
        if (ruote[r]) t += Lotto::SigleRuote[r] + " ";
    return t;
}

std::vector<std::string> IntestazioneRicerca(const StatoIntestazione& s, RegolaSpia regola, FormaIntestazione forma,
                                             const std::vector<VoceIntestazione>& voci)
{
    std::vector<std::string> righe;
    // Stampa puts an empty line before and after the product line, File puts a RigaVuota after it,
    // and SoloProdotto adds nothing.
    if (forma == FormaIntestazione::Stampa) righe.emplace_back();
    righe.emplace_back(RigaProdotto);
    if (forma == FormaIntestazione::Stampa) righe.emplace_back();
    if (forma == FormaIntestazione::File) righe.push_back(Rapporto::RigaVuota());
    for (const auto v : voci) righe.push_back(Riga(s, regola, v));
    return righe;
}

} // namespace Costruttore

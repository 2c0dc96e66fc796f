/*
 * Keeps the builder's searches in one fixed table and answers lookups on it. A search can be found
 * by search and spia kind, or by the position of an item in the list a spia kind offers, and the
 * table also supplies each search's verifier. Every lookup scans the rows in table order, so the
 * order of the rows is the order of the items.
 */
#include "core/builder/engines/TipiDiRicerca.h"

#include <array>

#include "core/builder/engines/Ambate.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "core/builder/engines/RicercaAmbiAmboSpia.h"

namespace Costruttore {

namespace {

// The ambate read the validity positions too; the other searches take all five.
EsitoValidazione ValidaConPosizioniValidita(const OpzioniCostruttore& o) { return ValidaRicerca(o, true); }
// These wrappers give the validators the single signature that the table's function pointer
// requires.
EsitoValidazione ValidaSenzaPosizioniValidita(const OpzioniCostruttore& o) { return ValidaRicerca(o, false); }
EsitoValidazione ValidaAmbiAmboSpia(const OpzioniCostruttore& o) { return ValidaRicercaAmboSpia(o); }

using T = TipoRicerca;
using V = Verificatore;
using O = OrdineRisultati;

// Each pair of kind and ambo spia appears only once, so RicercaPer finds at most one row. The two
// terzine rows share one engine and differ only in their kind.
constexpr std::array<RicercaOfferta, 7> Tabella{{
    // kind, ambo spia, item, validation, engine, verifier, progress to 0, positions, order with every value
    {T::Ambate, false, "Ambate", &ValidaConPosizioniValidita, &CercaAmbate, V::Ambata, false, false, O::PerPresenze},
    {T::Ambi, false, "Ambi", &ValidaSenzaPosizioniValidita, &CercaAlgoritmiAmbi, V::Ambo, true, false, O::PerValore},
    {T::TerzineAmbo, false, "Terzine x ambo", &ValidaSenzaPosizioniValidita, &CercaAlgoritmiTerzine, V::Terzina, true,
     true, O::PerPresenze},
    {T::TerzineTerno, false, "Terzine x terno", &ValidaSenzaPosizioniValidita, &CercaAlgoritmiTerzine, V::Terzina, true,
     true, O::PerPresenze},
    {T::Codici, false, "Codici Scalverno", &ValidaSenzaPosizioniValidita, &CercaAlgoritmiCodici, V::Codice, true, true,
     O::PerValore},
    {T::Ambate, true, "Ambate", &ValidaRicercaAmbateAmboSpia, &CercaAlgoritmiAmbateAmboSpia, V::AmbataAmboSpia, false,
     false, O::PerPresenze},
    {T::Ambi, true, "Ambi (posiz. q.e.)", &ValidaAmbiAmboSpia, &CercaAlgoritmiAmbiAmboSpia, V::AmboAmboSpia, true, false,
     O::PerValore},
}};

} // namespace

// The table has static storage, so the span and the row pointers handed out stay valid for the
// whole program.
std::span<const RicercaOfferta> TipiDiRicerca() { return Tabella; }

const RicercaOfferta* RicercaPer(TipoRicerca tipo, TipoSpia spia)
{
    for (const RicercaOfferta& r : Tabella)
        if (r.Tipo == tipo && r.Serve(spia)) return &r;
    return nullptr;
}

std::vector<const RicercaOfferta*> RicerchePerSpia(TipoSpia spia)
{
    // For a number, sum or difference spia the list holds the first five rows; for the ambo spia
    // it holds the last two.
    std::vector<const RicercaOfferta*> righe;
    for (const RicercaOfferta& r : Tabella)
        if (r.Serve(spia)) righe.push_back(&r);
    return righe;
}

std::optional<TipoRicerca> TipoDellaVoce(TipoSpia spia, int posizione)
{
    const auto righe = RicerchePerSpia(spia);
    // With the ambo spia, item 0 is Ambate and item 1 is Ambi; item 2, like any negative position,
    // gives none.
    if (posizione < 0 || posizione >= static_cast<int>(righe.size())) return std::nullopt;
    return righe[static_cast<std::size_t>(posizione)]->Tipo;
}

std::optional<Verificatore> VerificatorePer(TipoRicerca tipo, TipoSpia spia)
{
    const RicercaOfferta* r = RicercaPer(tipo, spia);
    if (!r) return std::nullopt;
    return r->Verificatore;
}

} // namespace Costruttore

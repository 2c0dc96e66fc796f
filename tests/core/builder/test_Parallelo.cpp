#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/builder/Terzine.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/engines/OccorrenzeAmbi.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "RicercaDiProva.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/Confronto.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

// Every search kind of the builder, on the open archive: its validation and its engine.
struct Tipo {
    const char* nome;
    std::function<EsitoValidazione(OpzioniCostruttore)> valida;
    RisultatoRicerca (*motore)(const ContestoRicerca&, const Avanzamento&);
    int tipoRicerca, tipoSpia;
};

const Tipo Tipi[] = {
    {"ambate", [](OpzioniCostruttore o) { return ValidaRicerca(o, true); }, CercaAmbate, 0, 0},
    {"ambi", [](OpzioniCostruttore o) { return ValidaRicerca(o, false); }, CercaAlgoritmiAmbi, 1, 0},
    {"ambi, somma", [](OpzioniCostruttore o) { return ValidaRicerca(o, false); }, CercaAlgoritmiAmbi, 1, 1},
    {"terzine per ambo", [](OpzioniCostruttore o) { return ValidaRicerca(o, false); }, CercaAlgoritmiTerzine, 2, 0},
    {"terzine per terno", [](OpzioniCostruttore o) { return ValidaRicerca(o, false); }, CercaAlgoritmiTerzine, 3, 0},
    {"codici per ambo", [](OpzioniCostruttore o) { return ValidaRicerca(o, false); }, CercaAlgoritmiCodici, 4, 0},
    {"codici per terno", [](OpzioniCostruttore o) { o.Sorte = 3; return ValidaRicerca(o, false); }, CercaAlgoritmiCodici, 4, 0},
    {"ambate, ambo spia", [](OpzioniCostruttore o) { return ValidaRicercaAmbateAmboSpia(o); }, CercaAlgoritmiAmbateAmboSpia, 0, 3},
    {"ambi, ambo spia", [](OpzioniCostruttore o) { return ValidaRicercaAmboSpia(o); }, CercaAlgoritmiAmbi, 1, 3},
};

// A run on the open archive with the thread count given.
class Corsa {
public:
    Corsa(const Tipo& t, OpzioniCostruttore o, const TabellaTerzine& terzine) : motore_(t.motore)
    {
        o.TipoRicerca = static_cast<TipoRicerca>(t.tipoRicerca);
        o.TipoSpia = static_cast<TipoSpia>(t.tipoSpia);
        EXPECT_EQ(ricerca_.Carica(t.valida(o)), "");
        ricerca_.contesto.Terzine = &terzine;
    }
    RisultatoRicerca Esegui(unsigned thread, const Avanzamento& avanzamento = {})
    {
        ricerca_.contesto.Thread = thread;
        return motore_(ricerca_.contesto, avanzamento);
    }
    ContestoRicerca& Contesto() { return ricerca_.contesto; }

private:
    Riferimento::RicercaPronta ricerca_;
    RisultatoRicerca (*motore_)(const ContestoRicerca&, const Avanzamento&);
};

// "" when both runs give the same rows, items (texts, codes, order), parked items and labels.
std::string Differenza(const RisultatoRicerca& a, const RisultatoRicerca& b)
{
    auto d = Riferimento::Differenza(a, b);
    if (!d.empty()) return d;
    if (a.Parcheggiati.size() != b.Parcheggiati.size()) return "ListViewOrdin3";
    for (std::size_t i = 0; i < a.Parcheggiati.size(); ++i)
        if (a.Parcheggiati[i].Codice != b.Parcheggiati[i].Codice || a.Parcheggiati[i].SottoVoci != b.Parcheggiati[i].SottoVoci)
            return "ListViewOrdin3, voce " + std::to_string(i);
    if (a.Interrotto != b.Interrotto || a.Parziale != b.Parziale) return "interruzione";
    return "";
}

// Every value, or every ambo, in turn: one thread and every core agree on every search kind.
void UnoETutti(const OpzioniCostruttore& base, const TabellaTerzine& terzine)
{
    for (const auto& t : Tipi) {
        SCOPED_TRACE(t.nome);
        auto o = base;
        o.Tipo = 1;
        o.TipoAmbi = 1;
        Corsa corsa(t, o, terzine);
        const auto uno = corsa.Esegui(1);
        const auto tutti = corsa.Esegui(0);
        EXPECT_FALSE(uno.Uscite.empty());
        EXPECT_FALSE(uno.Risultati.empty());
        EXPECT_EQ(Differenza(tutti, uno), "");
    }
}

// The terzine table made by a rule: row r holds a, (a + s) mod 90 + 1, (a + 2s + 18) mod 90 + 1,
// with a = (r - 1) mod 90 + 1, s = (r - 1) div 90.
TabellaTerzine TabellaRegolare()
{
    TabellaTerzine t{};
    for (int r = 1; r <= RigheTerzine; ++r) {
        const int a = (r - 1) % 90 + 1, s = (r - 1) / 90;
        t[static_cast<std::size_t>(r)] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>((a + s) % 90 + 1),
                                          static_cast<std::int16_t>((a + 2 * s + 18) % 90 + 1)};
    }
    return t;
}

// Eighty random draws every third day from 01/01/2025, the Nazionale empty in the first thirty.
void ApriCasuale(Prova::CartellaProgramma& cartella, std::uint32_t seme)
{
    cartella.Lotto(Prova::EstrazioniCasuali(seme, 80, 90))
        .Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// The shipped archive, the second half of 2025 searched on Bari, played on the ten regional wheels.
TEST(Parallelo, UnThreadETuttiSullArchivioSpedito)
{
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti();
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniCostruttore o;
    o.Colpi = "9";
    o.Dal = "01/07/2025";
    o.Al = "31/12/2025";
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[0] = true;
    o.Operazioni = {true, true, true};
    UnoETutti(o, TabellaRegolare());
}

// Random draws (the Nazionale empty in the first thirty) searched on the Nazionale and
// Bari, by dates or by the last sortite.
TEST(Parallelo, UnThreadETuttiSuEstrazioniCasuali)
{
    Prova::CartellaProgramma cartella;
    ApriCasuale(cartella, 2468u);
    const auto terzine = TabellaRegolare();
    auto o = Prova::OpzioniCasuali();
    o.RuoteRicerca[1] = o.RuoteRicerca[11] = true;
    o.RuoteGioco[0] = true;
    o.Operazioni = {true, true, true};
    UnoETutti(o, terzine);
    {
        SCOPED_TRACE("per sortite, solo posizione sul q.e.");
        auto x = o;
        x.PeriodoPerDate = false;
        x.SoloPosizionale = true;
        UnoETutti(x, terzine);
    }
}

// Stops answered at a chosen progress call on every core: a stop keeps what a run on one
// thread stopped before the unit in hand keeps, for the searches whose units are merged in order.
TEST(Parallelo, FermataSuTuttiICore)
{
    Prova::CartellaProgramma cartella;
    ApriCasuale(cartella, 1357u);
    const auto terzine = TabellaRegolare();
    auto o = Prova::OpzioniCasuali();
    o.Tipo = 1;
    o.TipoAmbi = 1;
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[0] = true;
    o.Operazioni = {true, true, true};
    for (const auto& t : Tipi) {
        SCOPED_TRACE(t.nome);
        Corsa corsa(t, o, terzine);
        const auto intero = corsa.Esegui(1);
        corsa.Contesto().IntervalloAvanzamento = std::chrono::nanoseconds{0};
        for (const int dopo : {1, 5, 40}) {
            SCOPED_TRACE(dopo);
            int chiamate = 0;
            const auto r = corsa.Esegui(0, [&](std::int64_t, std::int64_t) { return ++chiamate < dopo; });
            EXPECT_TRUE(r.Interrotto || r.Parziale);
            // Kept: a prefix of the units in order, nothing from after it.
            ASSERT_LE(r.Parcheggiati.size(), intero.Parcheggiati.size());
            for (std::size_t i = 0; i < r.Parcheggiati.size(); ++i)
                EXPECT_EQ(r.Parcheggiati[i].Codice, intero.Parcheggiati[i].Codice) << i;
            ASSERT_LE(r.Uscite.size(), intero.Uscite.size());
        }
    }
}

} // namespace

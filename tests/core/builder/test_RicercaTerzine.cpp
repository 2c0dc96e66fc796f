#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/base/Calendario.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/Confronto.h"
#include "riferimenti/TerzineLetterale.h"
#include "support/ArchivioDiProva.h"
#include "RicercaDiProva.h"

namespace {

using namespace Costruttore;

// A Terzine search as the window runs it.
struct Ricerca : Prova::RicercaCostruttore {
    Ricerca() : RicercaCostruttore(&CercaAlgoritmiTerzine, false) {}
};

std::vector<std::string> Voce(const RisultatoAlgoritmo& r)
{
    return {r.Testo, r.SottoVoci[0], r.SottoVoci[1], r.SottoVoci[2], r.SottoVoci[3], r.Codice};
}

// Eighty draws every third day from 01/01/2025, the Nazionale empty in the first thirty.
class TerzineProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.Lotto(Prova::EstrazioniCasuali(80, Calendario::Data{1, 1, 2025}, 3, 4242, 30))
            .Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    // Number 7 on Bari and the Nazionale, played on Cagliari and the Nazionale, every index, 4 colpi.
    static OpzioniCostruttore Base(TipoRicerca tipoRicerca)
    {
        OpzioniCostruttore o = Prova::OpzioniCasuali();
        o.TipoRicerca = tipoRicerca;
        o.RuoteRicerca[1] = o.RuoteRicerca[11] = true;
        o.RuoteGioco[2] = o.RuoteGioco[11] = true;
        return o;
    }
    Prova::CartellaProgramma cartella;
    Ricerca ricerca;
};

// Every kind of run agrees with the search written the plain way, row for row and item
// for item, for an ambo and for a terno.
TEST_F(TerzineProva, ComeIlRiferimento)
{
    const Prova::CasoOpzioni casi[] = {
        {"numero fisso", [](auto&) {}},
        {"tutti i numeri", [](auto& o) { o.Tipo = 1; o.Dal = "01/06/2025"; }},
        {"tutte le ruote di gioco", [](auto& o) { o.RuoteGioco[0] = true; }},
        {"somma fissa", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "45"; }},
        {"tutte le somme", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Tipo = 1; o.Dal = "01/07/2025"; }},
        {"tutte le differenze", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Tipo = 1; o.Dal = "01/07/2025"; }},
        {"solo indice mensile, ultima", [](auto& o) { o.Tipo = 2; o.IndiceMensileScelto = 0; }},
        {"solo indice mensile, terza", [](auto& o) { o.Tipo = 2; o.IndiceMensileScelto = 3; }},
        {"somma, solo indice mensile", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "45"; o.Tipo = 2; }},
        {"indice 2, tutti i numeri", [](auto& o) { o.Tipo = 1; o.IndiceMensileScelto = 2; }},
        {"ultime sortite", [](auto& o) { o.Tipo = 1; o.PeriodoPerDate = false; }},
        {"posizioni determinate 1 e 3",
         [](auto& o) { o.Tipo = 1; o.Dal = "01/06/2025"; o.PosizioneDeterminata = true; o.Posizioni[1] = o.Posizioni[3] = true; }},
        {"fine indietro dei colpi", [](auto& o) { o.Tipo = 1; o.Dal = "01/06/2025"; o.ControllaUltime = false; }},
        {"nessuna ruota di gioco", [](auto& o) { o.RuoteGioco.fill(false); }},
        {"numero oltre 90", [](auto& o) { o.Numero = "91"; }},
    };
    for (auto tipo : {TipoRicerca::TerzineAmbo, TipoRicerca::TerzineTerno})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + (tipo == TipoRicerca::TerzineAmbo ? " per ambo" : " per terno"));
            auto o = Base(tipo);
            c.cambia(o);
            const auto r = ricerca.Esegui(o);
            EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaTerzineLetterale(ricerca.contesto)), "");
        }
}

// A stop during the scan of a value counts as the stop check at its start: the earlier
// values' rows and items stay, the value adds nothing, and the labels are not written.
// With every value in turn, stopped once the third value or a later one is in hand: the
// values before it are kept, on one thread exactly the first two.
TEST_F(TerzineProva, StopDuranteUnValore)
{
    const std::string testa = "Analisi algoritmi: numero ";
    for (auto tipo : {TipoRicerca::TerzineAmbo, TipoRicerca::TerzineTerno})
        for (const unsigned thread : {1u, 0u}) {
            SCOPED_TRACE(thread);
            auto o = Base(tipo);
            o.Tipo = 1;
            ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0);
            ricerca.contesto.Thread = thread;
            std::string fase;
            ricerca.contesto.Fase = [&fase](const std::string& f) { fase = f; };
            auto inMano = [&] { return std::stoi(fase.substr(testa.size())); };
            // On every core the first value can be the last to end (a thread descheduled on a
            // loaded machine): the value in hand then reaches the third only when no progress
            // call is left to stop in, and the run ends whole. Run again until a stop lands.
            auto r = ricerca.Esegui(o, [&](std::int64_t, std::int64_t) { return inMano() < 3; });
            for (int prova = 0; thread != 1 && !r.Interrotto && prova < 50; ++prova)
                r = ricerca.Esegui(o, [&](std::int64_t, std::int64_t) { return inMano() < 3; });
            ricerca.contesto.Fase = {};
            EXPECT_TRUE(r.Interrotto);
            EXPECT_TRUE(r.Parziale);
            EXPECT_FALSE(r.Sortite);
            EXPECT_FALSE(r.Previsioni);
            auto p = ricerca.esito.Parametri;
            p.SpiaA = inMano() - 1;
            if (thread == 1) {
                EXPECT_EQ(p.SpiaA, 2);
            }
            auto c = ricerca.contesto;
            c.Parametri = &p;
            auto rif = Riferimento::CercaTerzineLetterale(c);
            rif.Previsioni.reset();
            rif.ColorePrevisioni = 0;
            ASSERT_FALSE(rif.Uscite.empty());
            EXPECT_EQ(Riferimento::Differenza(r, rif), "");
        }
}

// A single value stopped: nothing listed, no row, "Elaborazione parziale".
TEST_F(TerzineProva, StopConUnSoloValore)
{
    ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0);
    int chiamate = 0;
    const auto r = ricerca.Esegui(Base(TipoRicerca::TerzineAmbo), [&](std::int64_t, std::int64_t) { return ++chiamate < 20; });
    EXPECT_TRUE(r.Interrotto);
    EXPECT_TRUE(r.Parziale);
    EXPECT_TRUE(r.Uscite.empty());
    EXPECT_TRUE(r.Risultati.empty());
}

} // namespace

namespace {

using NumeriScelti = std::vector<std::tuple<int, int, std::vector<int>>>;   // record, wheel, numbers

// Six draws, one a day from 01/01/2026, every wheel empty unless set; Bari holds the spia
// 7 in records 1 and 4, followed by Roma in records 2-3 and 5-6.
void Gennaio(Prova::CartellaProgramma& cartella, const NumeriScelti& scelti)
{
    std::vector<Prova::Estrazione> e;
    for (int i = 1; i <= 6; ++i) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/01/2026", i);
        e.push_back({data, std::vector<std::vector<int>>(11)});
    }
    for (const auto& [record, ruota, numeri] : scelti)
        e[static_cast<std::size_t>(record - 1)].ruote[static_cast<std::size_t>(ruota - 1)] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// "Terzine x ambo", number 7 on Bari, played on Roma, every monthly index, 2 colpi.
OpzioniCostruttore OpzioniGennaio()
{
    OpzioniCostruttore o;
    o.TipoRicerca = TipoRicerca::TerzineAmbo;
    o.Numero = "7";
    o.Colpi = "2";
    o.Dal = "01/01/2026";
    o.Al = "06/01/2026";
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[8] = true;
    return o;
}

struct CasoTerzine {
    const char* nome;
    NumeriScelti numeri;
    std::function<void(OpzioniCostruttore&)> cambia;
    std::size_t voci;                 // items listed
    std::vector<std::string> prima;   // the first item: text, "Pres./Quantità", code
};

TEST(TerzineCasi, CasiDelleTerzine)
{
    const std::vector<int> spia = {7, 1, 2, 3, 4}, ambo12 = {1, 2, 50, 51, 52}, terno123 = {1, 2, 3, 50, 51};
    const NumeriScelti base = {{1, 1, spia}, {4, 1, spia}};
    auto con = [&base](NumeriScelti altri) {
        NumeriScelti n = base;
        n.insert(n.end(), altri.begin(), altri.end());
        return n;
    };
    auto perTerno = [](OpzioniCostruttore& o) { o.TipoRicerca = TipoRicerca::TerzineTerno; };
    const CasoTerzine casi[] = {
        // Bari 1 and 2 (positions 2, 3) come out together: the 53 triples holding both win,
        // also those with a position of an empty wheel; the first 15 in listing order.
        {"ambo con una posizione vuota", con({{2, 8, ambo12}, {5, 8, ambo12}}), {}, 15,
         {"1' su BA e 2' su BA e 3' su BA", "    2 /     2", "010203_07111111"}},
        // A terno never wins with an empty number: only (2, 3, 4).
        {"terno con una posizione vuota", con({{2, 8, terno123}, {5, 8, terno123}}), perTerno, 1,
         {"2' su BA e 3' su BA e 4' su BA", "    2 /     2", "020304_07111111"}},
        // 1 also on Cagliari: the triple (1, 2, 1) counts its ambo (1, 2) twice in the
        // hits and once in the won cases.
        {"ambo con un numero ripetuto", con({{1, 2, {1, 60, 61, 62, 63}}, {4, 2, {1, 60, 61, 62, 63}}, {2, 8, ambo12}, {5, 8, ambo12}}),
         {}, 15, {"2' su BA e 3' su BA e 1' su CA", "    2 /     4", "020306_07111111"}},
        // ... and never a terno: (2, 3, 4) and (3, 4, 6) only.
        {"terno con un numero ripetuto", con({{1, 2, {1, 60, 61, 62, 63}}, {4, 2, {1, 60, 61, 62, 63}}, {2, 8, terno123}, {5, 8, terno123}}),
         perTerno, 2, {"2' su BA e 3' su BA e 4' su BA", "    2 /     2", "020304_07111111"}},
        // A play wheel with an empty number adds nothing but is a colpo: with one colpo
        // the ambo of the next draw is out of reach.
        {"ruota con un numero vuoto, un colpo", con({{2, 8, {1, 2, 50, 51, 0}}, {3, 8, ambo12}, {5, 8, {1, 2, 50, 51, 0}}, {6, 8, ambo12}}),
         [](auto& o) { o.Colpi = "1"; }, 0, {}},
        {"ruota con un numero vuoto, due colpi", con({{2, 8, {1, 2, 50, 51, 0}}, {3, 8, ambo12}, {5, 8, {1, 2, 50, 51, 0}}, {6, 8, ambo12}}),
         {}, 15, {"1' su BA e 2' su BA e 3' su BA", "    2 /     2", "010203_07111111"}},
        // Per terno with another index the cut-off is 0: every triple that won once.
        {"terno, primo del mese", con({{2, 8, {1, 2, 3, 4, 50}}}),
         [](auto& o) { o.TipoRicerca = TipoRicerca::TerzineTerno; o.IndiceMensileScelto = 1; },
         4, {"2' su BA e 3' su BA e 4' su BA", "    1 /     1", "020304_07111111"}},
        {"terno, ogni indice", con({{2, 8, {1, 2, 3, 4, 50}}}), perTerno, 0, {}},
        // A damaged archive repeating a number on a play wheel counts as the wheel reads:
        // the ambo (1, 2) twice, the terno (1, 2, 3) twice.
        {"ruota danneggiata, ambo", con({{2, 8, {1, 1, 2, 50, 51}}, {5, 8, {1, 1, 2, 50, 51}}}), {}, 15,
         {"1' su BA e 2' su BA e 3' su BA", "    2 /     4", "010203_07111111"}},
        // ... and its ambo (1, 1) wins with the triples where 1 stands twice.
        {"ruota danneggiata, ambo di un numero con se stesso",
         con({{1, 2, {1, 60, 61, 62, 63}}, {4, 2, {1, 60, 61, 62, 63}}, {2, 8, {1, 1, 50, 51, 52}}, {5, 8, {1, 1, 50, 51, 52}}}),
         {}, 15, {"1' su BA e 2' su BA e 1' su CA", "    2 /     2", "010206_07111111"}},
        {"ruota danneggiata, terno", con({{2, 8, {1, 1, 2, 3, 50}}, {5, 8, {1, 1, 2, 3, 50}}}), perTerno, 1,
         {"2' su BA e 3' su BA e 4' su BA", "    2 /     4", "020304_07111111"}},
        // A difference spia (7 - 1): codes of 10 characters ending "0".
        {"differenza", con({{2, 8, ambo12}, {5, 8, ambo12}}), [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "6"; }, 15,
         {"1' su BA e 2' su BA e 3' su BA", "    2 /     2", "010203_060"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova::CartellaProgramma cartella;
        Gennaio(cartella, c.numeri);
        OpzioniCostruttore o = OpzioniGennaio();
        if (c.cambia) c.cambia(o);
        Ricerca ricerca;
        const auto r = ricerca.Esegui(o);
        EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaTerzineLetterale(ricerca.contesto)), "");
        ASSERT_EQ(r.Risultati.size(), c.voci);
        if (c.voci == 0) continue;
        const auto v = Voce(r.Risultati[0]);
        EXPECT_EQ((std::vector<std::string>{v[0], v[2], v[5]}), c.prima);
    }
}

// Every number in turn, 20 triples tied for a terno: 15 of them, in listing order, for
// each value found in the draw.
TEST(TerzineCasi, VentiPariNeElencanoQuindici)
{
    Prova::CartellaProgramma cartella;
    Gennaio(cartella, {{1, 1, {7, 1, 2, 3, 40}},
                       {1, 2, {1, 2, 41, 42, 43}},
                       {1, 3, {1, 2, 44, 45, 46}},
                       {1, 4, {1, 2, 47, 48, 49}},
                       {1, 5, {1, 55, 56, 57, 58}},
                       {2, 8, {1, 2, 3, 60, 61}}});
    OpzioniCostruttore o = OpzioniGennaio();
    o.TipoRicerca = TipoRicerca::TerzineTerno;
    o.Tipo = 1;
    o.IndiceMensileScelto = 1;
    Ricerca ricerca;
    const auto r = ricerca.Esegui(o);
    ASSERT_EQ(r.Risultati.size(), 75u);
    std::vector<std::string> sette;
    for (const auto& v : r.Risultati)
        if (v.SottoVoci[3] == " 7") sette.push_back(v.Codice.substr(0, 6));
    ASSERT_EQ(sette.size(), 15u);
    EXPECT_EQ(sette.front(), "020304");
    EXPECT_EQ(sette.back(), "041112");
    EXPECT_FALSE(r.Sortite);
    EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaTerzineLetterale(ricerca.contesto)), "");
}

} // namespace

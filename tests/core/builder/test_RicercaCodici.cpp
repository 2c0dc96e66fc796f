#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/base/Calendario.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Terzine.h"
#include "core/builder/engines/Motore.h"
#include "support/ArchivioDiProva.h"
#include "RicercaDiProva.h"
#include "riferimenti/CodiciLetterale.h"
#include "riferimenti/Confronto.h"

namespace {

using namespace Costruttore;

// A Codici search on validated options over the period's draws, with a terzine table.
struct Ricerca : Prova::RicercaCostruttore {
    TabellaTerzine terzine{};
    std::vector<std::string> fasi;

    RisultatoRicerca Esegui(const OpzioniCostruttore& o, const Avanzamento& avanzamento = {})
    {
        Prepara(o, false);
        contesto.Terzine = &terzine;
        contesto.Fase = [this](const std::string& f) { fasi.push_back(f); };
        return CercaAlgoritmiCodici(contesto, avanzamento);
    }
    std::string ComeIlRiferimento(const RisultatoRicerca& r) const
    {
        return Riferimento::Differenza(r, Riferimento::CercaCodiciLetterale(contesto));
    }
};

std::vector<std::string> Codici(const std::vector<RisultatoAlgoritmo>& l)
{
    std::vector<std::string> c;
    for (const auto& a : l) c.push_back(a.Codice);
    return c;
}

// Codes "pp0001o_07111111" of position indexes da..a, row 1, one operation.
std::vector<std::string> Serie(int da, int a, char op, const char* coda = "_07111111")
{
    std::vector<std::string> c;
    for (int p = da; p <= a; ++p) {
        char s[24];
        std::snprintf(s, sizeof s, "%02d0001%c%s", p, op, coda);
        c.push_back(s);
    }
    return c;
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using NumeriScelti = std::vector<std::tuple<int, std::vector<int>>>;   // record, Bari's numbers

// Draws with Bari 13 37 52 68 86 unless set, every other wheel empty: the codes of the
// position indexes 6..55 have an empty base. Daily draws from 01/01/2026, or one on the
// first of every month from 01/2020 (each is the month's draw 1 and its last).
void Archivio(Prova::CartellaProgramma& cartella, int quante, bool mensili, const NumeriScelti& scelti)
{
    std::vector<Prova::Estrazione> e;
    for (int i = 1; i <= quante; ++i) {
        char data[32];
        if (mensili) std::snprintf(data, sizeof data, "01/%02d/%04d", (i - 1) % 12 + 1, 2020 + (i - 1) / 12);
        else std::snprintf(data, sizeof data, "%02d/01/2026", i);
        std::vector<std::vector<int>> ruote(11);
        ruote[0] = {13, 37, 52, 68, 86};
        e.push_back({data, ruote});
    }
    for (const auto& [record, numeri] : scelti) e[static_cast<std::size_t>(record - 1)].ruote[0] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper(e.front().data, {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// Number 7 on Bari, played on Bari, one colpo, every monthly index, ambi, the three operations.
OpzioniCostruttore Opzioni(const char* dal, const char* al)
{
    OpzioniCostruttore o;
    o.TipoRicerca = TipoRicerca::Codici;
    o.Numero = "7";
    o.Colpi = "1";
    o.Dal = dal;
    o.Al = al;
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[1] = true;
    o.Sorte = 2;
    o.Operazioni = {true, true, true};
    return o;
}

struct Caso {
    const char* nome;
    int estrazioni;
    bool mensili;
    NumeriScelti numeri;
    std::array<std::int16_t, 3> riga1;
    std::function<void(OpzioniCostruttore&, TabellaTerzine&)> cambia;
    std::vector<std::string> codici;   // the result list's codes, in order
    const char* pres;                  // "Pres./Quantità" of the first result ("" none)
};

const std::vector<int> Spia = {7, 1, 2, 3, 4};   // bases 7, 1, 2, 3, 4 at Bari's positions 1..5

// Each case against its expected codes and against the plain reference.
TEST(RicercaCodiciCasi, CodiciVincentiEdEsclusi)
{
    auto terni = [](OpzioniCostruttore& o, TabellaTerzine&) { o.Sorte = 3; };
    // Sixteen occurrences (draws 1, 3, .., 31); base 2 "x" 20 40 60 gives 40 80 30, won after
    // draws 1, 3, 5, 7; the empty bases' "-" gives 70 50 30, won after draws 9, 11, 13.
    NumeriScelti sedici;
    for (int d = 1; d <= 31; d += 2) sedici.push_back({d, Spia});
    for (int d : {2, 4, 6, 8}) sedici.push_back({d, {40, 80, 30, 11, 12}});
    for (int d : {10, 12, 14}) sedici.push_back({d, {70, 50, 30, 11, 12}});
    const Caso casi[] = {
        // 45 x 1, 45 x 2 would be 45 and 90: drawn together, but "x" on 45 or 90 forecasts the base.
        {"x su 45 e su 90", 20, false, {{5, {7, 45, 90, 1, 2}}, {6, {45, 90, 13, 37, 52}},
          {10, {7, 45, 90, 1, 2}}, {11, {45, 90, 13, 37, 52}}}, {1, 2, 3}, {}, {}, ""},
        // An empty base: "+" the row itself, "-" 90 less it, "x" 90 three times; base 1 "x" the row.
        {"base vuota", 20, false, {{5, Spia}, {6, {20, 40, 70, 50, 13}}, {10, Spia}, {11, {20, 40, 70, 50, 13}}},
         {20, 40, 60}, {}, Serie(2, 2, 'x') + std::vector<std::string>{"060001+_07111111", "060001-_07111111",
            "070001+_07111111", "070001-_07111111", "080001+_07111111", "080001-_07111111", "090001+_07111111",
            "090001-_07111111", "100001+_07111111", "100001-_07111111", "110001+_07111111", "110001-_07111111",
            "120001+_07111111", "120001-_07111111"}, "    2"},
        // 3 x 10 and 3 x 40 are both 30: with 60 an ambo, never a terno; the empty "+" and 37 "x" make both.
        {"previsione ripetuta, ambi", 20, false, {{5, {7, 3, 13, 37, 52}}, {6, {30, 60, 10, 40, 20}},
          {10, {7, 3, 13, 37, 52}}, {11, {30, 60, 10, 40, 20}}}, {10, 40, 20}, {},
         Serie(2, 2, 'x') + Serie(4, 4, 'x') + Serie(6, 18, '+'), "    2"},
        {"previsione ripetuta, terni", 20, false, {{5, {7, 3, 13, 37, 52}}, {6, {30, 60, 10, 40, 20}},
          {10, {7, 3, 13, 37, 52}}, {11, {30, 60, 10, 40, 20}}}, {10, 40, 20}, terni,
         Serie(4, 4, 'x') + Serie(6, 19, '+'), "    2"},
        // The occurrence on the last draw counts in n only: 2 won of 3.
        {"sortita sull'ultima estrazione", 20, false, {{5, Spia}, {6, {20, 40, 70, 50, 13}}, {10, Spia},
          {11, {20, 40, 70, 50, 13}}, {20, Spia}}, {20, 40, 60}, {}, {}, "    2"},
        // 16 occurrences: ambi with "Tutti" need 4 won, with another index 3, terni 1.
        {"taglio con Tutti", 40, true, sedici, {20, 40, 60}, {}, Serie(3, 3, 'x'), "    4"},
        {"taglio con un altro indice", 40, true, sedici, {20, 40, 60},
         [](OpzioniCostruttore& o, TabellaTerzine&) { o.IndiceMensileScelto = 1; },
         Serie(3, 3, 'x') + Serie(6, 19, '-'), "    4"},
        {"taglio dei terni", 40, true, sedici, {20, 40, 60}, terni, Serie(3, 3, 'x') + Serie(6, 19, '-'), "    4"},
        {"terni, una vincita basta", 20, false, {{5, Spia}, {6, {20, 40, 60, 50, 13}}}, {20, 40, 60}, terni,
         Serie(2, 2, 'x') + Serie(6, 19, '+'), "    1"},
        {"nessuna operazione", 20, false, {{5, Spia}, {6, {20, 40, 70, 50, 13}}, {10, Spia}, {11, {20, 40, 70, 50, 13}}},
         {20, 40, 60}, [](OpzioniCostruttore& o, TabellaTerzine&) { o.Operazioni = {}; }, {}, ""},
        {"tabella di zeri", 20, false, {{5, Spia}, {6, {20, 40, 70, 50, 13}}, {10, Spia}, {11, {20, 40, 70, 50, 13}}},
         {0, 0, 0}, {}, {}, ""},
        // "+" on an empty base with a row of zeros forecasts 0: never a hit on an empty wheel.
        {"tabella di zeri su una ruota vuota", 20, false, {{5, Spia}, {10, Spia}}, {0, 0, 0},
         [](OpzioniCostruttore& o, TabellaTerzine&) { o.RuoteGioco = {}; o.RuoteGioco[11] = true; }, {}, ""},
        // A table number outside 0..90 is no number.
        {"numero della tabella fuori da 1..90", 20, false, {{5, Spia}, {6, {20, 40, 70, 50, 13}}, {10, Spia},
          {11, {20, 40, 70, 50, 13}}}, {20, 40, 60},
         [](OpzioniCostruttore&, TabellaTerzine& t) { t[2] = {200, -5, 91}; },
         Serie(2, 2, 'x') + std::vector<std::string>{"060001+_07111111", "060001-_07111111",
            "070001+_07111111", "070001-_07111111", "080001+_07111111", "080001-_07111111", "090001+_07111111",
            "090001-_07111111", "100001+_07111111", "100001-_07111111", "110001+_07111111", "110001-_07111111",
            "120001+_07111111", "120001-_07111111"}, "    2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova::CartellaProgramma cartella;
        Archivio(cartella, c.estrazioni, c.mensili, c.numeri);
        auto o = c.mensili ? Opzioni("01/01/2020", "01/04/2023") : Opzioni("01/01/2026", "20/01/2026");
        Ricerca ricerca;
        ricerca.terzine[1] = c.riga1;
        if (c.cambia) c.cambia(o, ricerca.terzine);
        const auto r = ricerca.Esegui(o);
        EXPECT_FALSE(r.Uscite.empty());
        if (std::string(c.nome) == "sortita sull'ultima estrazione") {
            ASSERT_FALSE(r.Risultati.empty());
            EXPECT_EQ(r.Risultati[0].SottoVoci[0], "   3");
            EXPECT_EQ(r.Risultati[0].SottoVoci[2], " 66,7 %");
            EXPECT_EQ(r.Previsioni, "Previsione in corso :  1 colpi al termine");
        } else {
            EXPECT_EQ(Codici(r.Risultati), c.codici);
        }
        if (*c.pres) {
            ASSERT_FALSE(r.Risultati.empty());
            EXPECT_EQ(r.Risultati[0].SottoVoci[1], c.pres);
        }
        EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
    }
}

// The result item of a code: description, count, score alone, share, value, 16-character code.
TEST(RicercaCodiciCasi, VoceDelRisultato)
{
    Prova::CartellaProgramma cartella;
    Archivio(cartella, 20, false, {{5, Spia}, {6, {20, 40, 70, 50, 13}}, {10, Spia}, {11, {20, 40, 70, 50, 13}}});
    Ricerca ricerca;
    ricerca.terzine[1] = {20, 40, 60};
    const auto r = ricerca.Esegui(Opzioni("01/01/2026", "20/01/2026"));
    ASSERT_GE(r.Risultati.size(), 3u);
    const auto& a = r.Risultati[0];
    EXPECT_EQ(a.Testo, "2' su BA x20, x40, x60 (t.1)");
    EXPECT_EQ(a.SottoVoci, (std::array<std::string, 4>{"   2", "    2", "100,0 %", " 7"}));
    EXPECT_EQ(r.Risultati[1].Testo, "1' su CA +20, +40, +60 (t.1)");
    EXPECT_EQ(r.Risultati[2].Testo, "1' su CA -20, -40, -60 (t.1)");
    EXPECT_EQ(r.Sortite, "Sortite del numero  7 sulle ruote di ricerca nel periodo considerato:  2");
    EXPECT_EQ(ricerca.fasi, (std::vector<std::string>{"Analisi algoritmi 7...", "Ordinamento risultati 7..."}));
    EXPECT_FALSE(r.Interrotto);
    EXPECT_FALSE(r.Parziale);
}

// With every value in turn only the codes tied with the best are listed (at most 15), and
// the first of each value is kept; "Solo indice mensile" lists the ties of the best.
TEST(RicercaCodiciCasi, PariAlMigliore)
{
    Prova::CartellaProgramma cartella;
    Archivio(cartella, 20, false, {{5, Spia}, {6, {20, 40, 60, 50, 13}}, {10, Spia}, {11, {20, 40, 60, 50, 13}}});
    Ricerca ricerca;
    ricerca.terzine[1] = {20, 40, 60};
    auto o = Opzioni("01/01/2026", "20/01/2026");
    o.Sorte = 3;
    o.Tipo = 2;   // every draw of every index is an occurrence
    auto r = ricerca.Esegui(o);
    EXPECT_EQ(r.Uscite.size(), 20u);
    // 51 codes tied with 2 won: the first 15 in listing order.
    EXPECT_EQ(Codici(r.Risultati), Serie(2, 2, 'x', "_01111112") + Serie(6, 19, '+', "_01111112"));
    for (const auto& a : r.Risultati) EXPECT_EQ(a.SottoVoci[3], "--");
    EXPECT_EQ(r.Sortite, "Occorrenze totali :  20");
    EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");

    o.Tipo = 1;
    r = ricerca.Esegui(o);
    ASSERT_FALSE(r.Parcheggiati.empty());
    const auto sette = std::find_if(r.Parcheggiati.begin(), r.Parcheggiati.end(),
                                    [](const RisultatoAlgoritmo& a) { return a.SottoVoci[3] == " 7"; });
    ASSERT_NE(sette, r.Parcheggiati.end());
    EXPECT_EQ(sette->Codice, "020001x_07111111");
    EXPECT_EQ(Codici(r.Risultati), Codici(r.Parcheggiati));
    EXPECT_TRUE(std::is_sorted(r.Risultati.begin(), r.Risultati.end(),
                               [](const auto& a, const auto& b) { return a.SottoVoci[3] < b.SottoVoci[3]; }));
    EXPECT_FALSE(r.Sortite);
    EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
}

} // namespace

namespace {

// The stop, polled at the start of every value and at every occurrence while scoring.
class RicercaCodiciStop : public ::testing::Test {
protected:
    void SetUp() override { ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0); }
    Prova::CartellaProgramma cartella;
    Ricerca ricerca;
};

// Stop during the scan, seen at the tenth occurrence (newest first): it counts and has its
// row, the nine before it are scored, and the value is listed and closed as a complete one.
TEST_F(RicercaCodiciStop, DuranteIlPunteggio)
{
    NumeriScelti sedici;
    for (int d = 1; d <= 31; d += 2) sedici.push_back({d, Spia});
    for (int d : {16, 18, 20, 22, 24}) sedici.push_back({d, {40, 80, 30, 11, 12}});
    for (int d : {26, 28, 30}) sedici.push_back({d, {70, 50, 30, 11, 12}});
    Archivio(cartella, 40, true, sedici);
    ricerca.terzine[1] = {20, 40, 60};
    auto o = Opzioni("01/01/2020", "01/04/2023");
    o.IndiceMensileScelto = 1;
    const auto r = ricerca.Esegui(o, [](std::int64_t fatto, std::int64_t) { return fatto < 40 - 13; });
    EXPECT_FALSE(r.Interrotto);
    EXPECT_FALSE(r.Parziale);
    EXPECT_EQ(r.Uscite.size(), 10u);
    EXPECT_EQ(r.Uscite.front().Testo(0), "01/01/2021");
    EXPECT_EQ(r.Sortite, "Sortite del numero  7 sulle ruote di ricerca nel periodo considerato:  10");
    EXPECT_EQ(r.Previsioni, "Nessuna previsione in corso");

    // The same scores as a run over the nine occurrences scored.
    o.Dal = "01/03/2021";
    Ricerca nove;
    nove.terzine = ricerca.terzine;
    const auto attesa = nove.Esegui(o);
    ASSERT_EQ(attesa.Uscite.size(), 9u);
    ASSERT_EQ(r.Risultati.size(), attesa.Risultati.size());
    EXPECT_FALSE(r.Risultati.empty());
    for (std::size_t i = 0; i < r.Risultati.size(); ++i) {
        EXPECT_EQ(r.Risultati[i].Codice, attesa.Risultati[i].Codice) << i;
        EXPECT_EQ(r.Risultati[i].SottoVoci[1], attesa.Risultati[i].SottoVoci[1]) << i;
        EXPECT_EQ(r.Risultati[i].SottoVoci[0], "  10") << i;
    }
}

// Stop at the start of the one value: the run ends at once, nothing listed.
TEST_F(RicercaCodiciStop, AllInizioDiUnValore)
{
    Archivio(cartella, 20, false, {{5, Spia}, {6, {20, 40, 60, 50, 13}}, {10, Spia}, {11, {20, 40, 60, 50, 13}}});
    ricerca.terzine[1] = {20, 40, 60};
    auto o = Opzioni("01/01/2026", "20/01/2026");
    o.Sorte = 3;
    auto r = ricerca.Esegui(o, [](std::int64_t, std::int64_t) { return false; });
    EXPECT_TRUE(r.Interrotto);
    EXPECT_TRUE(r.Parziale);
    EXPECT_TRUE(r.Uscite.empty());
    EXPECT_TRUE(r.Risultati.empty());
    EXPECT_FALSE(r.Sortite);
    EXPECT_FALSE(r.Previsioni);

    // Every value in turn, stopped once the second value or a later one is in hand: a stop
    // during the scoring closes the run, listing the values before it (on one thread exactly
    // the first), "Elaborazione parziale".
    o.Tipo = 1;
    const std::string testa = "Analisi algoritmi: numero ";
    auto inMano = [&] { return std::stoi(ricerca.fasi.back().substr(testa.size())); };
    for (const unsigned thread : {1u, 0u}) {
        SCOPED_TRACE(thread);
        ricerca.fasi.clear();
        ricerca.contesto.Thread = thread;
        r = ricerca.Esegui(o, [&](std::int64_t, std::int64_t) { return inMano() < 2; });
        // On every core the first value can end last on a loaded machine, leaving no
        // progress call to stop in: run again until a stop lands.
        for (int prova = 0; thread != 1 && !r.Parziale && prova < 50; ++prova) {
            ricerca.fasi.clear();
            r = ricerca.Esegui(o, [&](std::int64_t, std::int64_t) { return inMano() < 2; });
        }
        EXPECT_FALSE(r.Interrotto);
        EXPECT_TRUE(r.Parziale);
        EXPECT_FALSE(r.Sortite);
        EXPECT_TRUE(r.Previsioni);
        ASSERT_EQ(r.Risultati.size(), r.Parcheggiati.size());
        for (std::size_t i = 0; i < r.Risultati.size(); ++i) EXPECT_EQ(r.Risultati[i].Codice, r.Parcheggiati[i].Codice);
        EXPECT_EQ(ricerca.fasi.front(), "Analisi algoritmi: numero 1 di 90");
        const int tenuti = inMano() - 1;
        ASSERT_FALSE(r.Parcheggiati.empty());
        EXPECT_EQ(r.Parcheggiati[0].Codice, "020001x_01111112");
        EXPECT_EQ(r.Parcheggiati[0].SottoVoci[3], " 1");
        for (const auto& a : r.Parcheggiati) EXPECT_LE(std::stoi(a.SottoVoci[3]), tenuti);
        for (const auto& u : r.Uscite) EXPECT_LE(std::stoi(u.Testo(2)), tenuti);
        if (thread == 1) {
            EXPECT_EQ(ricerca.fasi, (std::vector<std::string>{"Analisi algoritmi: numero 1 di 90",
                                                              "Analisi algoritmi: numero 2 di 90"}));
            EXPECT_EQ(r.Uscite.size(), 2u);
            EXPECT_EQ(r.Parcheggiati.size(), 1u);
        }
    }
    // Stopped at once: nothing listed, on one thread as on every core, within the first value's stage.
    for (const unsigned thread : {1u, 0u}) {
        SCOPED_TRACE(thread);
        ricerca.fasi.clear();
        ricerca.contesto.Thread = thread;
        r = ricerca.Esegui(o, [](std::int64_t, std::int64_t) { return false; });
        EXPECT_FALSE(r.Interrotto);
        EXPECT_TRUE(r.Parziale);
        EXPECT_TRUE(r.Uscite.empty());
        EXPECT_TRUE(r.Risultati.empty());
        EXPECT_TRUE(r.Parcheggiati.empty());
        EXPECT_EQ(ricerca.fasi, std::vector<std::string>{"Analisi algoritmi: numero 1 di 90"});
    }
    ricerca.contesto.Thread = 0;
}

} // namespace

namespace {

// Eighty draws every third day from 01/01/2025, numbers from a fixed pseudo-random sequence,
// the Nazionale empty in the first thirty; a full table made by a rule: row r holds
// a, (a + s) mod 90 + 1, (a + 2s + 18) mod 90 + 1, with a = (r - 1) mod 90 + 1, s = (r - 1) div 90.
class RicercaCodiciGenerata : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto e = Prova::EstrazioniCasuali(4321u, 80, 90);
        cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        for (int r = 1; r <= RigheTerzine; ++r) {
            const int a = (r - 1) % 90 + 1, s = (r - 1) / 90;
            ricerca.terzine[static_cast<std::size_t>(r)] = {static_cast<std::int16_t>(a),
                                                            static_cast<std::int16_t>((a + s) % 90 + 1),
                                                            static_cast<std::int16_t>((a + 2 * s + 18) % 90 + 1)};
        }
    }
    Prova::CartellaProgramma cartella;
    Ricerca ricerca;
};

// Every kind of run agrees with the plain search, row for row and item for item.
TEST_F(RicercaCodiciGenerata, ComeIlRiferimento)
{
    struct Caso {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
    };
    const Caso casi[] = {
        {"numero fisso, ambi", [](auto&) {}},
        {"numero fisso, terni", [](auto& o) { o.Sorte = 3; }},
        {"somma fissa, terni, + e x",
         [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "45"; o.Sorte = 3; o.Operazioni = {true, false, true}; }},
        {"differenza fissa, ambi", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "12"; }},
        {"tutti i numeri su Bari, ultime due sortite",
         [](auto& o) { o.Tipo = 1; o.RuoteRicerca = {false, true}; o.PeriodoPerDate = false; o.Sortite = "2"; }},
        {"solo indice mensile, terzo", [](auto& o) { o.Tipo = 2; o.IndiceMensileScelto = 3; }},
        {"indice ultimo, ambi", [](auto& o) { o.IndiceMensileScelto = 0; o.Tipo = 2; }},
        {"ultime sortite", [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "4"; }},
        {"posizioni determinate 2 e 5", [](auto& o) { o.PosizioneDeterminata = true; o.Posizioni[2] = o.Posizioni[5] = true; }},
        {"fine indietro dei colpi", [](auto& o) { o.ControllaUltime = false; }},
        {"solo la Nazionale in gioco", [](auto& o) { o.RuoteGioco = {}; o.RuoteGioco[11] = true; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniCostruttore o;
        o.TipoRicerca = TipoRicerca::Codici;
        o.Numero = "7";
        o.Colpi = "3";
        o.Dal = "01/01/2025";
        o.Al = "21/08/2025";
        o.Sortite = "3";
        o.IndiceMensileScelto = 22;
        o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
        o.RuoteGioco[1] = o.RuoteGioco[11] = true;
        o.Sorte = 2;
        o.Operazioni = {true, true, true};
        c.cambia(o);
        const auto r = ricerca.Esegui(o);
        EXPECT_FALSE(r.Uscite.empty());
        EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
    }
}

// A play wheel repeating a number (only a damaged archive holds one) counts number by number:
// 20 twice is an ambo of the forecast 20 40 60, and with 40 a terno.
TEST(RicercaCodiciCasi, RuotaDanneggiata)
{
    for (const int sorte : {2, 3}) {
        SCOPED_TRACE(sorte);
        Prova::CartellaProgramma cartella;
        Archivio(cartella, 20, false, {{5, Spia}, {6, {20, 20, 40, 11, 12}}, {10, Spia}, {11, {20, 20, 40, 11, 12}}});
        Ricerca ricerca;
        ricerca.terzine[1] = {20, 40, 60};
        auto o = Opzioni("01/01/2026", "20/01/2026");
        o.Sorte = static_cast<std::int16_t>(sorte);
        const auto r = ricerca.Esegui(o);
        ASSERT_FALSE(r.Risultati.empty());
        EXPECT_EQ(r.Risultati[0].Codice, "020001x_07111111");
        EXPECT_EQ(r.Risultati[0].SottoVoci[1], "    2");
        EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
    }
}

} // namespace

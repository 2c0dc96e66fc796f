/*
 * Exercises the ambata search CercaAmbate through the Ricerca harness, which runs a set of options
 * as the window does and returns the occurrence rows (Uscite), the ranked algorithms (Risultati)
 * and the summary and forecast texts. The first group checks exact texts and counts on the shipped
 * archive. The second runs many option variants on a seeded pseudo-random archive and requires
 * each to match the literal reference search item for item. The last builds small January archives
 * with chosen numbers to pin down occurrences, spia kinds, forecast messages and tied candidates.
 * Each test opens its archive with cartella.Apri before calling Esegui.
 */
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"
#include "RicercaDiProva.h"
#include "riferimenti/AmbateLetterale.h"
#include "riferimenti/Confronto.h"
#include "core/base/Calendario.h"
#include "core/base/Formato.h"
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace {

using namespace Costruttore;

// Copies every text of the row but the last, so six columns compare in one vector while the
// seventh (Testo(6)) is checked on its own; assumes the row has at least one text.
std::vector<std::string> Testi(const RigaUscita& r)
{
    const auto t = r.Testi();
    return {t.begin(), t.end() - 1};
}
// Flattens a result in display order (description, four subitems, code) so one comparison covers
// the whole listed line; needs at least four SottoVoci.
std::vector<std::string> Testi(const RisultatoAlgoritmo& r)
{
    return {r.Testo, r.SottoVoci[0], r.SottoVoci[1], r.SottoVoci[2], r.SottoVoci[3], r.Codice};
}

// An ambata search as the window runs it.
struct Ricerca : Prova::RicercaCostruttore {
    // Binds the shared test harness to the CercaAmbate engine.
    Ricerca() : RicercaCostruttore(&CercaAmbate, true) {}
};

// Fixes the period and Sortite so only number, monthly index and colpi vary; the number is passed
// as the window writes it, with a leading space for one digit (" 1"); index 22 means every monthly
// index and 0 the last draw of each month, as the tests' comments use them.
OpzioniCostruttore Opzioni(const char* numero, int indice, const char* colpi)
{
    OpzioniCostruttore o;
    o.Numero = numero;
    o.IndiceMensileScelto = static_cast<std::int16_t>(indice);
    o.Colpi = colpi;
    o.Dal = "23/08/2016";
    o.Al = "21/08/2026";
    o.Sortite = "10";
    return o;
}

// One Ricerca per test over the shipped archives, reused by every Esegui call in that test.
class AmbateSpedito : public Prova::SuArchiviSpediti {
protected:
    Ricerca ricerca;
};

// Number 23 on the ten regional wheels, every monthly index, played on Bari and Napoli.
TEST_F(AmbateSpedito, NumeroSuTutteLeRuote)
{
    auto o = Opzioni("23", 22, "5");
    // Index 0 of RuoteRicerca selects all the search wheels; 1 is Bari and 6 Napoli in RuoteGioco,
    // matching the wheel order of Lotto::SigleRuote.
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[1] = o.RuoteGioco[6] = true;
    const auto r = ricerca.Esegui(o);
    // The row count must equal the count printed in the Sortite text below (756).
    ASSERT_EQ(r.Uscite.size(), 756u);
    EXPECT_EQ(Testi(r.Uscite.back()), (std::vector<std::string>{"21/08/2026", "PA", "23", " 3", "12", "134"}));
    EXPECT_EQ(r.Uscite.back().Testo(6), "10914");
    EXPECT_EQ(r.Sortite, "Sortite del numero  23 sulle ruote di ricerca nel periodo considerato:  756");
    ASSERT_FALSE(r.Risultati.empty());
    // The percentage is cases won over occurrences: 384 of 756 gives 50,8 %, while 511 counts the
    // hits.
    EXPECT_EQ(Testi(r.Risultati[0]), (std::vector<std::string>{" 3' su PA x  1' su NZ", " 756", "  384 /   511",
                                                                " 50,8 %", "23", "307x11100_23111115"}));
    // A forecast still running comes with colour 128; with none the colour is 0, as
    // ImpostazioniIniziali checks.
    EXPECT_EQ(r.Previsioni, "Previsione in corso :  5 colpi al termine");
    EXPECT_EQ(r.ColorePrevisioni, 128);
    // A full run is neither stopped nor partial.
    EXPECT_FALSE(r.Interrotto);
    EXPECT_FALSE(r.Parziale);
}

// The options of a fresh settings file: number 1 on Bari, played on Bari, the last draw
// of each month, 9 colpi.
TEST_F(AmbateSpedito, ImpostazioniIniziali)
{
    auto o = Opzioni(" 1", 0, "9");
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[1] = true;
    const auto r = ricerca.Esegui(o);
    // With index 0 every occurrence falls on the month's last draw, such as 31/01/2017 and
    // 31/05/2025.
    ASSERT_EQ(r.Uscite.size(), 6u);
    EXPECT_EQ(Testi(r.Uscite.front()), (std::vector<std::string>{"31/01/2017", "BA", " 1", " 4", " U", " 13"}));
    EXPECT_EQ(r.Uscite.front().Testo(6), " 9273");
    EXPECT_EQ(Testi(r.Uscite.back()), (std::vector<std::string>{"31/05/2025", "BA", " 1", " 2", " U", " 87"}));
    EXPECT_EQ(r.Uscite.back().Testo(6), "10659");
    EXPECT_EQ(r.Sortite, "Sortite del numero  1 sulle ruote di ricerca nel periodo considerato:  6");
    // The listing stops at thirty results here.
    ASSERT_EQ(r.Risultati.size(), 30u);
    EXPECT_EQ(Testi(r.Risultati[0]), (std::vector<std::string>{" 2' su MI - 43", "   6", "    6 /    10", "100,0 %",
                                                                " 1", "205-00043_01111114"}));
    EXPECT_EQ(r.Risultati[3].Testo, " 4' su BA x  5' su NZ");
    EXPECT_EQ(r.Risultati[3].Codice, "401x51100_01111114");
    EXPECT_EQ(r.Risultati[29].Testo, " 5' su NZ + 39");
    // Six cases won with seven hits: one case was won more than once, and the percentage (checked
    // on the first result) still counts cases, not hits.
    EXPECT_EQ(r.Risultati[29].SottoVoci[1], "    6 /     7");
    EXPECT_EQ(r.Previsioni, "Nessuna previsione in corso");
    EXPECT_EQ(r.ColorePrevisioni, 0);
}

// A stop in the middle of the scan keeps the rows found so far and lists nothing.
TEST_F(AmbateSpedito, Stop)
{
    auto o = Opzioni("23", 22, "5");
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[1] = true;
    // A zero interval makes the harness report progress at every step, so the stop can land in the
    // middle of the scan.
    ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0);
    std::int64_t fermata = 0;
    // The callback records how far the scan got and returns false, asking to stop, once half the
    // total is done.
    const auto r = ricerca.Esegui(o, [&](std::int64_t fatto, std::int64_t totale) {
        fermata = fatto;
        return fatto < totale / 2;
    });
    EXPECT_TRUE(r.Interrotto);
    EXPECT_FALSE(r.Parziale);
    ASSERT_FALSE(r.Uscite.empty());
    EXPECT_LT(r.Uscite.size(), 756u);
    // Rows found before the stop lie within the last fermata records before FinePeriodo.
    EXPECT_GT(r.Uscite.front().Record, ricerca.esito.Parametri.FinePeriodo - fermata);
    // After a stop the ranking, the Sortite text and the forecast are all left unset.
    EXPECT_TRUE(r.Risultati.empty());
    EXPECT_FALSE(r.Sortite);
    EXPECT_FALSE(r.Previsioni);
}

} // namespace

namespace {

// Eighty draws every third day from 01/01/2025 over four months, numbers drawn by a
// fixed pseudo-random sequence, the Nazionale empty in the first thirty.
class AmbateProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed seed 12345 gives the same 80 draws on every run, so any mismatch with the
        // reference is repeatable.
        const auto e = Prova::EstrazioniCasuali(12345, 80, 90);
        // Apri returns an empty string on success; the ASSERT in SetUp ends the test before any
        // search runs on a broken archive.
        cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    // Searches every wheel plus the Nazionale (11) and plays Bari and the Nazionale, so the draws
    // where the Nazionale is empty are crossed by both sides.
    static OpzioniCostruttore Base()
    {
        OpzioniCostruttore o = Prova::OpzioniCasuali();
        o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
        o.RuoteGioco[1] = o.RuoteGioco[11] = true;
        return o;
    }
    Prova::CartellaProgramma cartella;
    Ricerca ricerca;
};

// Every kind of run agrees with the search written the plain way, row for row and item
// for item.
TEST_F(AmbateProva, ComeIlRiferimento)
{
    // Each case is a name and a change applied to a fresh copy of Base, covering one option path
    // of the engine.
    const Prova::CasoOpzioni casi[] = {
        {"numero fisso", [](auto&) {}},
        {"tutti i numeri", [](auto& o) { o.Tipo = 1; }},
        {"tutti i numeri su tutte le ruote di gioco", [](auto& o) { o.Tipo = 1; o.RuoteGioco[0] = true; }},
        {"somma fissa", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "45"; }},
        {"tutte le somme", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Tipo = 1; }},
        {"tutte le differenze", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Tipo = 1; }},
        {"solo indice mensile, ultima", [](auto& o) { o.Tipo = 2; o.IndiceMensileScelto = 0; }},
        {"solo indice mensile, terza", [](auto& o) { o.Tipo = 2; o.IndiceMensileScelto = 3; }},
        {"indice 2, tutti i numeri", [](auto& o) { o.Tipo = 1; o.IndiceMensileScelto = 2; }},
        {"solo posizione sul q.e.", [](auto& o) { o.Tipo = 1; o.SoloPosizionale = true; }},
        {"ultime sortite", [](auto& o) { o.Tipo = 1; o.PeriodoPerDate = false; }},
        {"posizioni di validità 2 e 4", [](auto& o) { o.PosizioniValidita = {true, false, true, false, true, false}; }},
        {"posizioni determinate 1 e 3",
         [](auto& o) { o.Tipo = 1; o.PosizioneDeterminata = true; o.Posizioni[1] = o.Posizioni[3] = true; }},
        {"fine indietro dei colpi", [](auto& o) { o.Tipo = 1; o.ControllaUltime = false; }},
        {"nessuna ruota di gioco", [](auto& o) { o.RuoteGioco.fill(false); }},
        {"numero oltre 90", [](auto& o) { o.Numero = "91"; }},
    };
    for (const auto& c : casi) {
        // Names the failing case in any assertion message inside the loop.
        SCOPED_TRACE(c.nome);
        auto o = Base();
        c.cambia(o);
        // The same Ricerca is reused; ricerca.contesto then holds the context of this run, which
        // the reference reads to repeat the search.
        const auto r = ricerca.Esegui(o);
        // Differenza returns an empty string when engine and reference agree on every row and
        // item, otherwise a description of the first difference.
        EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaAmbateLetterale(ricerca.contesto)), "");
    }
}

} // namespace

namespace {

using NumeriScelti = std::vector<std::tuple<int, int, std::vector<int>>>;   // record, wheel, numbers

// Twenty draws, one a day from 01/01/2026 (the monthly index is the day), every wheel
// 81..85 unless set: no sum or difference of those is a spia by chance.
void Gennaio(Prova::CartellaProgramma& cartella, const NumeriScelti& scelti)
{
    // Twenty draws dated day 1 to 20, so draw i has monthly index i and records run 1..20.
    std::vector<Prova::Estrazione> e;
    for (int i = 1; i <= 20; ++i) {
        // "dd/01/2026" takes ten characters plus the terminator.
        char data[11];
        std::snprintf(data, sizeof data, "%02d/01/2026", i);
        e.push_back({data, std::vector<std::vector<int>>(11, {81, 82, 83, 84, 85})});
    }
    // Record and wheel are 1-based as in the archive; both are turned into vector indices, so
    // record must be 1..20 and wheel 1..11.
    for (const auto& [record, ruota, numeri] : scelti)
        e[static_cast<std::size_t>(record - 1)].ruote[static_cast<std::size_t>(ruota - 1)] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// Number 7 on every wheel, played on every wheel, every monthly index, 3 colpi.
OpzioniCostruttore OpzioniGennaio()
{
    // Colpi 3 keeps each play window short, so an occurrence near the end leaves a forecast
    // running.
    OpzioniCostruttore o;
    o.Numero = " 7";
    o.Colpi = "3";
    o.Dal = "01/01/2026";
    o.Al = "20/01/2026";
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    return o;
}

// One hand-built archive and option change with the exact rows and forecast text expected.
struct Caso {
    const char* nome;
    NumeriScelti numeri;
    std::function<void(OpzioniCostruttore&)> cambia;
    std::vector<std::string> righe;   // "data|ruota|numero|pos"
    // Left empty when the run is expected to give no forecast text at all.
    std::optional<std::string> previsione;
};

TEST(AmbateCasi, SortiteESpia)
{
    // Worked cases: 7 on Cagliari and Bari in draw 5 gives one row, on Bari; 30 then 10 gives
    // difference 20, while 10 then 30 gives -20, which wraps to 70; an occurrence in draw 17 with
    // 9 colpi has spent three (18, 19, 20), leaving 6, and one in the last draw leaves all 9; with
    // PeriodoPerDate off and Sortite 2 only the last two occurrences (5 and 9) stay.
    const Caso casi[] = {
        {"due ruote di ricerca nella stessa estrazione", {{5, 2, {7, 1, 2, 3, 4}}, {5, 1, {1, 2, 7, 3, 4}}}, {},
         {"05/01/2026|BA| 7| 3"}, "Nessuna previsione in corso"},
        {"numero in due posizioni", {{5, 1, {7, 1, 2, 3, 7}}}, {}, {"05/01/2026|BA| 7| 1"}, "Nessuna previsione in corso"},
        {"posizione fuori dalla scelta", {{5, 1, {7, 1, 2, 3, 4}}},
         [](auto& o) { o.PosizioneDeterminata = true; o.Posizioni[2] = true; }, {}, std::nullopt},
        {"somma 45", {{8, 1, {10, 35, 81, 82, 83}}}, [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "45"; },
         {"08/01/2026|BA|45|-"}, "Nessuna previsione in corso"},
        {"differenza 20 nell'ordine delle posizioni", {{6, 1, {30, 10, 81, 82, 83}}, {7, 1, {10, 30, 81, 82, 83}}},
         [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "20"; }, {"06/01/2026|BA|20|-"}, "Nessuna previsione in corso"},
        {"differenza 70 all'inverso", {{6, 1, {30, 10, 81, 82, 83}}, {7, 1, {10, 30, 81, 82, 83}}},
         [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "70"; }, {"07/01/2026|BA|70|-"}, "Nessuna previsione in corso"},
        {"sortita tre estrazioni prima dell'ultima", {{17, 1, {7, 1, 2, 3, 4}}}, [](auto& o) { o.Colpi = "9"; },
         {"17/01/2026|BA| 7| 1"}, "Previsione in corso :  6 colpi al termine"},
        {"sortita sull'ultima estrazione", {{20, 1, {7, 1, 2, 3, 4}}}, [](auto& o) { o.Colpi = "9"; },
         {"20/01/2026|BA| 7| 1"}, "Previsione in corso :  9 colpi al termine"},
        {"solo indice mensile", {{3, 1, {1, 2, 3, 4, 5}}},
         [](auto& o) { o.Tipo = 2; o.IndiceMensileScelto = 3; }, {"03/01/2026|BA|--|--"}, "Nessuna previsione in corso"},
        {"ultime due sortite", {{3, 1, {7, 1, 2, 3, 4}}, {5, 1, {7, 1, 2, 3, 4}}, {9, 1, {7, 1, 2, 3, 4}}},
         [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "2"; }, {"05/01/2026|BA| 7| 1", "09/01/2026|BA| 7| 1"},
         "Nessuna previsione in corso"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova::CartellaProgramma cartella;
        Gennaio(cartella, c.numeri);
        auto o = OpzioniGennaio();
        // Several cases keep the plain options and leave cambia empty, so it is called only when
        // set.
        if (c.cambia) c.cambia(o);
        // A fresh archive and Ricerca per case, so nothing carries over from the previous case.
        Ricerca ricerca;
        const auto r = ricerca.Esegui(o);
        std::vector<std::string> righe;
        // Joins the first four columns in the "data|ruota|numero|pos" form of Caso::righe.
        for (const auto& u : r.Uscite) righe.push_back(u.Testo(0) + "|" + u.Testo(1) + "|" + u.Testo(2) + "|" + u.Testo(3));
        EXPECT_EQ(righe, c.righe);
        EXPECT_EQ(r.Previsioni, c.previsione);
        EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaAmbateLetterale(ricerca.contesto)), "");
    }
}

// One occurrence (7 first on Bari in draw 5) and one colpo in which only the first
// position of Bari and Cagliari counts: 90 twice, on both play wheels.
TEST(AmbateCasi, CandidatiDiUnaSortita)
{
    Prova::CartellaProgramma cartella;
    // Draw 5 puts 7 first on Bari; draw 6, the one colpo, puts 90 first on both Bari and Cagliari.
    Gennaio(cartella, {{5, 1, {7, 2, 45, 3, 4}}, {6, 1, {90, 11, 12, 13, 14}}, {6, 2, {90, 11, 12, 13, 14}}});
    auto o = OpzioniGennaio();
    o.RuoteRicerca = {false, true};
    o.RuoteGioco = {false, true, true};
    o.Colpi = "1";
    // Only the first position counts for wins, so the 90 of draw 6 is the only number that can
    // hit.
    o.PosizioniValidita = {true, true, false, false, false, false};
    Ricerca ricerca;
    const auto r = ricerca.Esegui(o);
    ASSERT_EQ(r.Uscite.size(), 1u);
    // 7 - 7 reaches 0, 2 x 45 and 45 x 2 are multiples of 90: all give 90, counted once
    // as a case won and twice as hits. Listing order: position, then constant, then operation.
    std::vector<std::string> attesi = {" 1' su BA -  7", " 2' su BA -  2", " 2' su BA x 45"};
    // The third number of draw 5 is 45, and 45 times any even k from 2 to 44 is a multiple of 90,
    // so each of these gives 90.
    for (int k = 2; k <= 44; k += 2) attesi.push_back(" 3' su BA x " + Formato::Chiocciole(std::to_string(k), 2));
    attesi.push_back(" 3' su BA + 45");
    ASSERT_GE(r.Risultati.size(), 30u);
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_EQ(r.Risultati[i].Testo, attesi[i]) << i;
        // Each case is won once but hits twice, once per play wheel.
        EXPECT_EQ(r.Risultati[i].SottoVoci[1], "    1 /     2") << i;
        EXPECT_EQ(r.Risultati[i].SottoVoci[2], "100,0 %") << i;
    }
    EXPECT_EQ(r.Risultati[0].Codice, "101-00007_07111111");
    // Every candidate is tied: 30, then the ties of the fifteenth up to 60.
    EXPECT_EQ(r.Risultati.size(), 60u);
    EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaAmbateLetterale(ricerca.contesto)), "");

    // The drawn number itself: the sum with 0, and its "Solo posizione sul q.e." twin.
    Prova::CartellaProgramma cartella2;
    // This archive puts 7 first on Cagliari in draw 5 and 7 first on Bari in draw 6; o still
    // carries Colpi 1 and the first-position validity from above.
    Gennaio(cartella2, {{5, 2, {7, 2, 45, 3, 4}}, {6, 1, {7, 11, 12, 13, 14}}});
    o.RuoteRicerca = {false, false, true};
    o.RuoteGioco = {false, true};
    const auto somma = ricerca.Esegui(o);
    ASSERT_EQ(somma.Uscite.size(), 1u);
    const auto zero = std::find_if(somma.Risultati.begin(), somma.Risultati.end(),
                                   [](const RisultatoAlgoritmo& a) { return a.Testo == " 1' su CA +  0"; });
    ASSERT_NE(zero, somma.Risultati.end());
    EXPECT_EQ(zero->Codice, "102+00000_07111111");
    // With SoloPosizionale the single result drops the constant from its description but keeps the
    // code of the +0 twin.
    o.SoloPosizionale = true;
    const auto posizione = ricerca.Esegui(o);
    ASSERT_EQ(posizione.Risultati.size(), 1u);
    EXPECT_EQ(posizione.Risultati[0].Testo, " 1' su CA");
    EXPECT_EQ(posizione.Risultati[0].SottoVoci[1], "    1 /     1");
    EXPECT_EQ(posizione.Risultati[0].Codice, "102+00000_07111111");
    EXPECT_EQ(Riferimento::Differenza(posizione, Riferimento::CercaAmbateLetterale(ricerca.contesto)), "");
}

// A damaged archive repeating a number on every wheel: the hits of one window pass what
// real draws can give, and the counts stay right.
TEST(AmbateCasi, NumeriRipetutiInUnArchivioDanneggiato)
{
    // Draws 2 to 20 repeat 5 five times on the ten regional wheels and give 6..10 on the
    // Nazionale, a pattern no real draw holds.
    NumeriScelti ripetuti;
    for (int r = 2; r <= 20; ++r)
        for (int w = 1; w <= 11; ++w)
            ripetuti.push_back({r, w, w <= 10 ? std::vector<int>{5, 5, 5, 5, 5} : std::vector<int>{6, 7, 8, 9, 10}});
    Prova::CartellaProgramma cartella;
    Gennaio(cartella, ripetuti);
    auto o = OpzioniGennaio();
    o.Tipo = 1;
    // Nineteen colpi make the first occurrence's window span every later draw, so its hits pile up
    // beyond what real draws allow.
    o.Colpi = "19";
    o.RuoteRicerca[11] = true;
    o.RuoteGioco[11] = true;
    Ricerca ricerca;
    const auto r = ricerca.Esegui(o);
    ASSERT_FALSE(r.Risultati.empty());
    EXPECT_EQ(Riferimento::Differenza(r, Riferimento::CercaAmbateLetterale(ricerca.contesto)), "");
}

} // namespace

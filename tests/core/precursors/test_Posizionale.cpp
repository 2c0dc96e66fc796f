/*
 * Checks the positional precursor trail by running CalcolaScia and comparing its result with a
 * literal reference computation, then asserting chosen cells, colours and rankings. It runs on the
 * shipped archive and on small hand-built Bari archives. The shipped-archive fixture opens its
 * program folder once for the whole suite. Each parameterised case instead builds and opens its
 * own folder before reading Archivi. Further tests cover how ValidaPosizionale turns form fields
 * into options or refusals, AnniPrima's same-day-and-month arithmetic, and the numbering and
 * naming of pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/precursors/Scia.h"
#include "core/precursors/variants/positional/OpzioniPosizionali.h"
#include "riferimenti/PosizionaleLetterale.h"
#include "riferimenti/SciaLetterale.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Precursori;

// The engine's result, checked equal to the literal reference's.
RisultatoScia CalcolaEConfronta(const OpzioniScia& o)
{
    // The engine also receives the super archive, while the reference is computed from the draw
    // archive alone; both read whatever folder the calling test opened.
    const auto nostro = CalcolaScia(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), o);
    const auto letterale = Riferimento::PosizionaleLetterale(Archivi::ArchivioEstrazioni(), o);
    // DifferenzaScia yields an empty string on agreement, so comparing with "" prints the
    // difference text when the two disagree; the rankings are compared on their own as well.
    EXPECT_EQ(Riferimento::DifferenzaScia(nostro, letterale), "");
    EXPECT_EQ(nostro.Classifiche, letterale.Classifiche);
    return nostro;
}

// Collects the cell texts in column order, so that a whole row can be compared with a single
// vector.
std::vector<std::string> Testi(const RigaScia& r)
{
    std::vector<std::string> t;
    for (const auto& c : r.Celle) t.push_back(c.Testo);
    return t;
}

// Returns the first row whose label matches, or null. Callers subtract Rilevazione.data() from the
// result to get the index of that target's ranking in Classifiche.
const RigaScia* RigaDi(const std::vector<RigaScia>& righe, const std::string& etichetta)
{
    for (const auto& r : righe)
        if (r.Etichetta == etichetta) return &r;
    return nullptr;
}

// Builds the position mask with position x on bit x-1. For example, {1, 2, 4} gives 0b1011, the
// same mask that ValidaPosizionale produces at the end of this file.
std::uint32_t Posizioni(std::initializer_list<int> p)
{
    std::uint32_t m = 0;
    for (int x : p) m |= std::uint32_t{1} << (x - 1);
    return m;
}

// Selezionati is indexed by the number itself, so slot 0 stays unticked and only numbers 1..n are
// set.
void SoloDa1A(OpzioniScia& o, int n)
{
    o.Selezionati.fill(false);
    for (int i = 1; i <= n; ++i) o.Selezionati[static_cast<std::size_t>(i)] = true;
}

// ---- the shipped archive

std::int32_t Record(const std::string& data, bool precedente)
{
    // Dates with no draw are resolved forward or backward to a draw, and its record number is
    // returned. For example, a forward search from 21/08/2011 lands on the 23/08/2011 draw, which
    // is the start shown in the description below.
    const auto e = Lotto::TrovaEstrazione(data, precedente ? Lotto::Verso::Precedente : Lotto::Verso::Successiva);
    EXPECT_TRUE(e.Trovata) << data;
    return e.Record;
}

// The window's opening options: Bari, 21/08/2011 .. 21/08/2026, verification on 21/08/2026,
// P 6, K 5, S 6, every number ticked, ordered by the precursors' percentage.
OpzioniScia AllApertura()
{
    // The start searches forward and the end searches backward, so both stay inside the requested
    // dates. Index 0 is cleared after ticking everything because it is not a number.
    OpzioniScia o;
    o.Inizio = Record("21/08/2011", false);
    o.Fine = Record("21/08/2026", true);
    o.Verifica = o.Fine;
    o.OrdinePercentuale = true;
    o.Selezionati.fill(true);
    o.Selezionati[0] = false;
    return o;
}

class PosizionaleSpedito : public ::testing::Test {
protected:
    // The folder is created once for the suite and deleted in TearDownTestSuite. It is a static
    // pointer because the suite hooks are static; every TEST_F below reads the archive that Apri
    // loaded.
    static void SetUpTestSuite()
    {
        cartella = new Prova::CartellaProgramma;
        cartella->ArchiviSpediti();
        ASSERT_EQ(cartella->Apri(), "");
    }
    static void TearDownTestSuite()
    {
        delete cartella;
        cartella = nullptr;
    }
    static Prova::CartellaProgramma* cartella;
};
Prova::CartellaProgramma* PosizionaleSpedito::cartella = nullptr;

TEST_F(PosizionaleSpedito, AllApertura)
{
    const auto r = CalcolaEConfronta(AllApertura());
    // The start printed here is the draw found forward from 21/08/2011, not the requested date.
    EXPECT_EQ(r.DescrizioneStatistica, "Rilevazione precursori dal 23/08/2011 al 21/08/2026 nei 6 colpi precedenti");
    EXPECT_EQ(r.DescrizioneVerifica, "Verifica presenze precursori dal 13/08/2026 al 21/08/2026");
    // One detection row per number 1..90, since every number is ticked.
    ASSERT_EQ(r.Rilevazione.size(), 90u);
    EXPECT_EQ(Testi(r.Rilevazione[static_cast<std::size_t>(r.Bersagli[0])]),
              (std::vector<std::string>{"   43", " 134", " 66 -  9 - 81 - 54 - 79 ", " 40,15%"}));
    // With all five positions and number precursors it is the trail on ticked numbers.
    EXPECT_EQ(Riferimento::DifferenzaScia(r, Riferimento::SciaLetterale(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(),
                                                                         AllApertura())),
              "");
    // Indices of the verification rows in decreasing order of their sixth cell; the checks below
    // see it run from 40,4% down to 37,2% over 15 rows.
    const auto ordine = OrdineDecrescente(r.Verifica, 5);
    ASSERT_EQ(ordine.size(), 15u);
    EXPECT_EQ(Testi(r.Verifica[static_cast<std::size_t>(ordine.front())]),
              (std::vector<std::string>{"   69", "  2 (81 - 72)", "   74", "   14", " 146", " 40,4%"}));
    // The fourth cell holds the current delay, 14 here; against S 6 it is green, as in the small
    // cases where a delay past S is green and a delay equal to S is red.
    EXPECT_EQ(r.Verifica[static_cast<std::size_t>(ordine.front())].Celle[3].Colore, ColoreVerde);
    EXPECT_EQ(r.Verifica[static_cast<std::size_t>(ordine[1])].Celle[0].Testo, "   58");
    EXPECT_EQ(Testi(r.Verifica[static_cast<std::size_t>(ordine.back())]),
              (std::vector<std::string>{"   26", "  1 (14)", "  101", "   52", " 148", " 37,2%"}));
}

TEST_F(PosizionaleSpedito, NapoliAmbiDieciAnni)
{
    OpzioniScia o;
    o.Ruota = 6;
    // Ten years before 31/12/2025, keeping day and month, then searched forward to a draw.
    o.Inizio = Record(AnniPrima(*Calendario::Leggi("31/12/2025"), 10).Testo(), false);
    o.Fine = Record("31/12/2025", true);
    o.Verifica = Record("21/08/2026", true);
    o.Ambo = true;
    SoloDa1A(o, 30);
    o.OrdinePercentuale = false;
    o.Precursori = 4;
    o.Successivi = 12;
    const auto r = CalcolaEConfronta(o);
    EXPECT_FALSE(r.Rilevazione.empty());
    EXPECT_FALSE(r.Verifica.empty());
}

TEST_F(PosizionaleSpedito, RomaAmbiUnitiPosizioni123)
{
    OpzioniScia o;
    o.Ruota = 8;
    o.Inizio = Record("01/01/2020", false);
    o.Fine = Record("31/12/2025", true);
    o.Verifica = Record("21/08/2026", true);
    o.Selezionati.fill(true);
    o.PrecursoriAmbi = true;
    o.Posizioni = Posizioni({1, 2, 3});
    // With united pairs, only pairs from adjacent positions among 1, 2 and 3 can act as
    // precursors.
    o.AmbiUniti = true;
    o.Precedenti = 9;
    o.TestoPrecedenti = "9";
    o.Precursori = 3;
    o.Successivi = 10;
    const auto r = CalcolaEConfronta(o);
    EXPECT_EQ(r.Rilevazione.size(), 90u);
    for (const auto& righe : r.Classifiche)
        for (const auto& p : righe) {
            // Every ranked precursor must name a real pair such as "05-17"; NomeAmbo(0) gives "",
            // which would fail the length check.
            const auto nome = NomeAmbo(p.Precursore);
            EXPECT_EQ(nome.size(), 5u);
        }
}

TEST_F(PosizionaleSpedito, BariAmbiConAmbiDal1946)
{
    OpzioniScia o;
    o.Inizio = Record("01/01/1946", false);
    o.Fine = Archivi::ArchivioEstrazioni().Numero();
    o.Verifica = o.Fine;
    o.Ambo = true;
    SoloDa1A(o, 20);
    o.PrecursoriAmbi = true;
    o.Precursori = 9;
    o.Successivi = 30;
    const auto r = CalcolaEConfronta(o);
    // Ambo over the 20 ticked numbers gives one row per pair: 20 × 19 / 2 = 190.
    EXPECT_EQ(r.Rilevazione.size(), 190u);
    EXPECT_FALSE(r.Verifica.empty());
}

TEST_F(PosizionaleSpedito, NazionalePosizioni1e5)
{
    OpzioniScia o;
    o.Ruota = 11;
    o.Inizio = 7441;   // the window moves a start before the Nazionale's first draw there
    o.Fine = Record("31/12/2010", true);
    o.Verifica = Record("21/08/2026", true);
    o.OrdinePercentuale = true;
    o.Selezionati.fill(true);
    o.Posizioni = Posizioni({1, 5});
    const auto r = CalcolaEConfronta(o);
    EXPECT_EQ(r.Verifica.size(), 19u);
}

TEST_F(PosizionaleSpedito, CarichiDelBenchmark)
{
    auto o = AllApertura();
    o.PrecursoriAmbi = true;
    CalcolaEConfronta(o);   // WP1
    // Record 1 is the archive's first draw, so this load spans the whole archive with a 999-draw
    // window.
    o.Inizio = 1;   // from 01/01/1871
    o.Precedenti = 999;
    o.TestoPrecedenti = "999";
    CalcolaEConfronta(o);   // WP2
}

// ---- small archives: the draws of Bari in draw order, one every other day

std::string DataDi(std::size_t i)
{
    // The draw with index i is dated 2·i days after the first, so DataDi also rebuilds the dates
    // that the verification descriptions expect.
    return Calendario::Data::DaSeriale(Calendario::Data{2, 1, 2025}.Seriale() + 2 * static_cast<long>(i)).Testo();
}

// One small-archive case: its Bari draws in order, the changes it makes to the default options,
// and the checks it runs on the engine's result.
struct Caso {
    const char* nome;
    std::vector<std::vector<int>> bari;
    std::function<void(OpzioniScia&)> imposta;
    std::function<void(const RisultatoScia&)> verifica;
};

// Three draws of 10 and 11 at positions 1-2 before the first occurrence of 50, two before
// the second: 10 counts once per occurrence (2), the pair 10-11 at every draw (3 + 2).
const std::vector<std::vector<int>> TreFinestre = {
    {10, 11, 1, 2, 3}, {10, 11, 4, 5, 6}, {10, 11, 7, 8, 9}, {50, 51, 52, 53, 54}, {50, 55, 56, 57, 58}};

// 5 twice after 7 at position 1; `coda` draws of 7 follow, the last the verification draw.
std::vector<std::vector<int>> CinqueDopoSette(int vuote)
{
    // Each filler draw holds neither 5 nor 7, so every filler adds one to the current delay of the
    // precursor present. The cases below read a delay of 1 with no filler and 2 with one filler.
    std::vector<std::vector<int>> d = {{7, 30, 31, 32, 33}, {5, 34, 35, 36, 37}, {7, 38, 39, 40, 41}, {5, 42, 43, 44, 45}};
    for (int i = 0; i < vuote; ++i) d.push_back({80 + i, 60, 61, 62, 63});
    d.push_back({50, 51, 7, 52, 53});   // 7 at position 3
    return d;
}

const std::vector<Caso>& Casi()
{
    // Built once and kept static because ValuesIn reads the vector when the suite is instantiated.
    static const std::vector<Caso> casi = {
        {"NumeroUnaVoltaAmboTreVolte", TreFinestre,
         [](OpzioniScia& o) { o.Precedenti = 3; o.Precursori = 1; },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Rilevazione, "50");
             ASSERT_TRUE(riga);
             // 10 and 11 both appear before both occurrences of 50, so each counts 2. Asking for
             // one precursor keeps 11, which follows the tie rule of the higher value first.
             EXPECT_EQ(r.Classifiche[static_cast<std::size_t>(riga - r.Rilevazione.data())],
                       (std::vector<PrecursoreScia>{{11, 2}}));
         }},
        {"AmboTreVolte", TreFinestre,
         [](OpzioniScia& o) { o.Precedenti = 3; o.Precursori = 1; o.PrecursoriAmbi = true; },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Rilevazione, "50");
             ASSERT_TRUE(riga);
             EXPECT_EQ(r.Classifiche[static_cast<std::size_t>(riga - r.Rilevazione.data())],
                       (std::vector<PrecursoreScia>{{NumeroAmbo(10, 11), 5}}));
             // 50 occurs 2 times, and the pair's 5 counts over those 2 occurrences read as
             // 250,00%.
             EXPECT_EQ(Testi(*riga), (std::vector<std::string>{"   50", "   2", "10-11", "250,00%"}));
         }},
        {"PosizioneEsclusaMaiPrecursoreSempreBersaglio", {{20, 30, 31, 32, 33}, {40, 41, 42, 43, 30}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 2; o.Posizioni = Posizioni({1}); },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Rilevazione, "30");
             ASSERT_TRUE(riga);
             // 30 is a target in both draws even though it sits at excluded positions 2 and 5.
             // Only 20, at position 1 of the draw before, counts; 90 fills the second slot with a
             // count of 0.
             EXPECT_EQ(riga->Celle[1].Testo, "   2");
             EXPECT_EQ(riga->Celle[2].Testo, " 20 - 90 ");
         }},
        {"AmbiUnitiPosizioni124", {{1, 2, 3, 4, 5}, {70, 71, 72, 73, 74}, {70, 80, 81, 82, 83}},
         [](OpzioniScia& o) {
             o.Precedenti = 1;
             o.PrecursoriAmbi = true;
             o.AmbiUniti = true;
             // Among positions 1, 2 and 4, only 1-2 are adjacent, so 70-71 and 01-02 are the only
             // candidate pairs, one count each.
             o.Posizioni = Posizioni({1, 2, 4});
         },
         [](const RisultatoScia& r) {
             // Equal counts: the higher pair first; 5 asked, 2 counted, the mean over 2.
             const auto* riga = RigaDi(r.Rilevazione, "70");
             ASSERT_TRUE(riga);
             EXPECT_EQ(Testi(*riga), (std::vector<std::string>{"   70", "   2", "70-71, 01-02", " 50,00%"}));
         }},
        {"QuarantacinquePrimaDel12", {{45, 12, 1, 2, 3}, {60, 45, 12, 4, 5}, {60, 6, 8, 9, 11}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 1; o.PrecursoriAmbi = true; },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Rilevazione, "60");
             ASSERT_TRUE(riga);
             // 12 and 45 appear together in both draws before 60, and the name puts the smaller
             // number first although 45 was drawn first.
             EXPECT_EQ(riga->Celle[2].Testo, "12-45");
         }},
        {"CinqueNumeriDueContati", {{7, 8, 9, 10, 11}, {5, 6, 12, 13, 14}, {20, 21, 22, 23, 24}, {5, 25, 26, 27, 28}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Posizioni = Posizioni({1}); },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Rilevazione, "5");
             ASSERT_TRUE(riga);
             // 7 and 20 precede the two occurrences of 5 at position 1, one count each. 20 leads
             // on the tie, and 90, 89, 88 fill the remaining slots with zero counts.
             EXPECT_EQ(riga->Celle[2].Testo, " 20 -  7 - 90 - 89 - 88 ");
             EXPECT_EQ(riga->Celle[3].Testo, " 20,00%");
         }},
        {"AmboCinqueVolteNessunaRiga", std::vector<std::vector<int>>(5, {1, 2, 3, 4, 9}),
         [](OpzioniScia& o) { o.Ambo = true; o.PrecursoriAmbi = true; SoloDa1A(o, 2); },
         [](const RisultatoScia& r) { EXPECT_TRUE(r.Rilevazione.empty()); }},
        {"PresenteInPosizioneEsclusaS1", CinqueDopoSette(0),
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 1; o.Successivi = 1; o.Posizioni = Posizioni({1}); },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Verifica, "5");
             ASSERT_TRUE(riga);
             // The 7 in the verification draw sits at position 3, outside the detection positions,
             // yet it still counts as present.
             EXPECT_EQ(Testi(*riga), (std::vector<std::string>{"    5", "  1 ( 7)", "    1", "    1", "   2", "100,0%"}));
             EXPECT_EQ(riga->Celle[3].Colore, ColoreRosso);   // Rit.att 1 = S
             // With S 1 the verification covers only the last draw, index 4 of CinqueDopoSette(0).
             EXPECT_EQ(r.DescrizioneVerifica, "Verifica presenze precursori dal " + DataDi(4) + " al " + DataDi(4));
         }},
        {"RitardoAttualeOltreS", CinqueDopoSette(1),
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 1; o.Successivi = 1; o.Posizioni = Posizioni({1}); },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Verifica, "5");
             ASSERT_TRUE(riga);
             // One filler draw raises the current delay to 2, past S 1, and the cell turns green.
             EXPECT_EQ(riga->Celle[3].Testo, "    2");
             EXPECT_EQ(riga->Celle[3].Colore, ColoreVerde);
         }},
        {"PrimaUscitaAlQuintoRecord",
         {{7, 1, 2, 3, 4}, {8, 1, 2, 3, 4}, {9, 1, 2, 3, 4}, {7, 1, 2, 3, 4}, {5, 1, 2, 3, 4}, {7, 1, 2, 3, 4}, {5, 1, 2, 3, 4},
          {7, 1, 2, 3, 4}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 1; o.Successivi = 1; o.Selezionati.fill(false); o.Selezionati[5] = true; },
         [](const RisultatoScia& r) {
             // Only 5 is ticked, so at most one verification row can exist.
             ASSERT_EQ(r.Verifica.size(), 1u);
             EXPECT_EQ(r.Verifica[0].Celle[2].Testo, "    4");
         }},
        {"AmbiPresentiInVerifica", {{45, 12, 1, 2, 3}, {60, 31, 32, 33, 34}, {45, 12, 4, 5, 6}, {60, 35, 36, 37, 38},
                                    {9, 10, 12, 11, 45}},
         [](OpzioniScia& o) {
             o.Precedenti = 1;
             o.Precursori = 1;
             o.Successivi = 1;
             o.PrecursoriAmbi = true;
             o.AmbiUniti = true;
             o.Posizioni = Posizioni({1, 2});
         },
         [](const RisultatoScia& r) {
             // Present at positions 3 and 5 of the verification draw, larger number last.
             const auto* riga = RigaDi(r.Verifica, "60");
             ASSERT_TRUE(riga);
             // 12 and 45 sit at non-adjacent positions 3 and 5 of the verification draw and still
             // count as present, named smaller first.
             EXPECT_EQ(riga->Celle[1].Testo, "  1 (12-45)");
             EXPECT_EQ(riga->Celle[5].Testo, "100,0%");
         }},
    };
    return casi;
}

class PosizionaleSuArchivioPiccolo : public ::testing::TestWithParam<Caso> {};

TEST_P(PosizionaleSuArchivioPiccolo, ComeIlRiferimento)
{
    const Caso& c = GetParam();
    std::vector<Prova::Estrazione> estrazioni;
    // Each case draw goes on wheel 1 only, with dates from DataDi, so the record number follows
    // the order of the case's vector.
    for (const auto& bari : c.bari) estrazioni.push_back(Prova::EstrazioneSulleRuote(DataDi(estrazioni.size()), {{1, bari}}));
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti().Lotto(estrazioni);
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniScia o;
    o.Inizio = 1;
    o.Fine = Archivi::ArchivioEstrazioni().Numero();
    o.Verifica = o.Fine;
    o.Selezionati.fill(true);
    c.imposta(o);
    // Kept equal to Precedenti after the case's changes, because the cases set only the number.
    o.TestoPrecedenti = std::to_string(o.Precedenti);
    c.verifica(CalcolaEConfronta(o));
}

INSTANTIATE_TEST_SUITE_P(Casi, PosizionaleSuArchivioPiccolo, ::testing::ValuesIn(Casi()),
                         [](const auto& info) { return std::string(info.param.nome); });

// More than 20 targets with precursors present: 20 rows, all among the first 20 shown.
TEST(PosizionaleSuArchivioPiccolo, AlPiuVentiRigheInVerifica)
{
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti().Lotto(Prova::EstrazioniCasuali(7, 300, 90));
    ASSERT_EQ(cartella.Apri(), "");
    for (bool ambi : {false, true}) {
        OpzioniScia o;
        o.Inizio = 1;
        o.Fine = Archivi::ArchivioEstrazioni().Numero();
        o.Verifica = o.Fine;
        o.Precedenti = 3;
        o.Precursori = 9;
        // S is much larger for pairs than for numbers, so that more than 20 targets have
        // precursors present in both modes.
        o.Successivi = ambi ? 200 : 12;
        o.PrecursoriAmbi = ambi;
        o.Selezionati.fill(true);
        const auto r = CalcolaEConfronta(o);
        ASSERT_GT(r.Rilevazione.size(), 20u);
        // Verification is capped at 20 rows, and each one must belong to a target listed in
        // Bersagli.
        ASSERT_EQ(r.Verifica.size(), 20u);
        for (const auto& v : r.Verifica)
            EXPECT_TRUE(std::any_of(r.Bersagli.begin(), r.Bersagli.end(),
                                    [&](int i) { return r.Rilevazione[static_cast<std::size_t>(i)].Etichetta == v.Etichetta; }));
    }
}

// ---- the set-up

struct CasoValidazione {
    const char* nome;
    std::function<void(OpzioniPosizionali&)> imposta;
    std::string messaggio, controllo, maschera;
};

class ValidazionePosizionale : public ::testing::TestWithParam<CasoValidazione> {};

TEST_P(ValidazionePosizionale, Esito)
{
    const auto& c = GetParam();
    OpzioniPosizionali o;
    c.imposta(o);
    const auto e = ValidaPosizionale(o);
    // An empty expected message means acceptance, and then only the position mask is compared.
    if (c.messaggio.empty()) {
        ASSERT_FALSE(e.Rifiuto) << e.Rifiuto->Messaggio;
        EXPECT_EQ(e.MascheraPosizioni, c.maschera);
        return;
    }
    ASSERT_TRUE(e.Rifiuto);
    EXPECT_EQ(e.Rifiuto->Messaggio, c.messaggio);
    EXPECT_EQ(e.Rifiuto->Controllo, c.controllo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ValidazionePosizionale,
    ::testing::Values(
        CasoValidazione{"AmbiSoloPosizione3",
                        [](OpzioniPosizionali& o) {
                            // TipoPrecursori 1 selects pair precursors, which need at least two
                            // positions; a single position is refused.
                            o.TipoPrecursori = 1;
                            o.PosizioneDeterminata = true;
                            o.Posizioni[3] = true;
                        },
                        "Scegliere almeno 2 posizioni estrattive!", "", ""},
        CasoValidazione{"AmbiUnitiPosizioni135",
                        [](OpzioniPosizionali& o) {
                            o.TipoPrecursori = 1;
                            o.AmbiAdiacenti = true;
                            o.PosizioneDeterminata = true;
                            // No two of positions 1, 3 and 5 are adjacent, so united pairs cannot
                            // form.
                            o.Posizioni[1] = o.Posizioni[3] = o.Posizioni[5] = true;
                        },
                        "Le posizioni inserite non sono compatibili con gli ambi uniti!", "", ""},
        CasoValidazione{"NessunaPosizione", [](OpzioniPosizionali& o) { o.PosizioneDeterminata = true; },
                        "Scegliere almeno 1 posizioni estrattive!", "", ""},
        CasoValidazione{"PrecedentiEPrecursoriZero",
                        [](OpzioniPosizionali& o) {
                            // Both fields are zero, but the refusal names Precedenti and its
                            // control, so that check comes first.
                            o.Precedenti = "0";
                            o.Precursori = "0";
                        },
                        "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!", "txtPrecedenti", ""},
        CasoValidazione{"PrecursoriVuoto", [](OpzioniPosizionali& o) { o.Precursori = ""; }, "Inserire il numero di precursori!",
                        "txtPrecursori", ""},
        CasoValidazione{"SuccessiviZero", [](OpzioniPosizionali& o) { o.Successivi = "00"; },
                        "Inserire il numero di colpi successivi da analizzare!", "txtSuccessivi", ""},
        CasoValidazione{"AmbiUnitiPosizioni23",
                        [](OpzioniPosizionali& o) {
                            o.TipoPrecursori = 1;
                            o.AmbiAdiacenti = true;
                            o.PosizioneDeterminata = true;
                            // Adjacent positions 2 and 3 are accepted, and the mask marks them
                            // with X in a five-character string.
                            o.Posizioni[2] = o.Posizioni[3] = true;
                        },
                        "", "", " XX  "},
        CasoValidazione{"PosizioniIgnorateSenzaPosDet",
                        [](OpzioniPosizionali& o) {
                            // Without PosizioneDeterminata the ticked position is ignored and all
                            // five positions are marked.
                            o.AmbiAdiacenti = true;
                            o.Posizioni[1] = true;
                        },
                        "", "", "XXXXX"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ValidazionePosizionale, OpzioniDellaScia)
{
    OpzioniPosizionali o;
    o.Ruota = 11;
    o.Precedenti = "12";
    o.Elaborazione = 1;
    o.TipoPrecursori = 1;
    o.PosizioneDeterminata = true;
    o.Posizioni[1] = o.Posizioni[2] = o.Posizioni[4] = true;
    o.AmbiAdiacenti = true;
    o.Numeri.fill(true);
    // Elaborazione 1 turns into Ambo, and TipoPrecursori 1 into PrecursoriAmbi.
    const auto e = ValidaPosizionale(o);
    ASSERT_FALSE(e.Rifiuto);
    EXPECT_EQ(e.Opzioni.Ruota, 11);
    EXPECT_EQ(e.Opzioni.Precedenti, 12);
    EXPECT_EQ(e.Opzioni.TestoPrecedenti, "12");
    EXPECT_TRUE(e.Opzioni.Ambo);
    EXPECT_TRUE(e.Opzioni.PrecursoriAmbi);
    EXPECT_TRUE(e.Opzioni.AmbiUniti);
    // Positions 1, 2 and 4 map to bits 0, 1 and 3.
    EXPECT_EQ(e.Opzioni.Posizioni, 0b1011u);
    EXPECT_FALSE(e.Opzioni.Selezionati[0]);
}

TEST(AnniPrima, StessoGiornoEMese)
{
    struct C {
        const char* da;
        int anni;
        const char* atteso;
    };
    // 29/02 with no leap day in the target year falls back to 28/02; four years back keeps
    // 29/02/2020.
    for (const C& c : {C{"13/12/2026", 15, "13/12/2011"}, C{"29/02/2024", 1, "28/02/2023"}, C{"29/02/2024", 4, "29/02/2020"},
                       C{"21/08/2026", 15, "21/08/2011"}})
        EXPECT_EQ(AnniPrima(*Calendario::Leggi(c.da), c.anni).Testo(), c.atteso) << c.da;
}

TEST(NumerazioneAmbi, NumeriEEtichette)
{
    // Pairs are numbered in lexical order: 1-2 is 1, 1-90 is 89, 2-3 is 90, and 89-90 is 4005. The
    // order of the two numbers does not matter, a 0 or a repeated number gives 0, and names are
    // zero-padded.
    EXPECT_EQ(NumeroAmbo(1, 2), 1);
    EXPECT_EQ(NumeroAmbo(1, 90), 89);
    EXPECT_EQ(NumeroAmbo(2, 3), 90);
    EXPECT_EQ(NumeroAmbo(89, 90), 4005);
    EXPECT_EQ(NumeroAmbo(45, 12), NumeroAmbo(12, 45));
    EXPECT_EQ(NumeroAmbo(0, 5), 0);
    EXPECT_EQ(NumeroAmbo(7, 7), 0);
    EXPECT_EQ(NomeAmbo(NumeroAmbo(5, 17)), "05-17");
    EXPECT_EQ(NomeAmbo(4005), "89-90");
    EXPECT_EQ(NomeAmbo(0), "");
}

} // namespace

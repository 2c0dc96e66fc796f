/*
 * Tests CalcolaScia by running it next to Riferimento::SciaLetterale and requiring
 * Riferimento::DifferenzaScia to be empty, then pinning chosen row texts, colours and
 * descriptions. SciaSpedito loads the shipped archives and starts from AllAvvio's values, with
 * records found by date through Lotto::TrovaEstrazione. The parameterised SciaSuArchivioPiccolo
 * cases build tiny archives on wheels 1 and 2 from a Caso table, padding draws to five numbers
 * with Riempitivo, and give each case its own settings and checks. Riempitivo keeps a static
 * counter, so filler numbers depend on how many draws were built earlier in the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"
#include "core/precursors/Scia.h"
#include "riferimenti/SciaLetterale.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Precursori;

RisultatoScia Calcola(const OpzioniScia& o)
{
    // Runs on the global lotto and SuperEnalotto archives, whichever FonteScia the options select.
    return CalcolaScia(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), o);
}

// The engine's result, checked equal to the literal reference's.
RisultatoScia CalcolaEConfronta(const OpzioniScia& o)
{
    // The engine's result is returned even when the comparison fails, so a test's own checks still
    // run after a mismatch.
    const auto nostro = Calcola(o);
    const auto letterale = Riferimento::SciaLetterale(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), o);
    EXPECT_EQ(Riferimento::DifferenzaScia(nostro, letterale), "");
    return nostro;
}

std::vector<std::string> Testi(const RigaScia& r)
{
    std::vector<std::string> t;
    // Gathers every cell's text of a row, so a whole row compares as one vector.
    for (const auto& c : r.Celle) t.push_back(c.Testo);
    return t;
}

// ---- the shipped archive

std::int32_t Record(const std::string& data, bool precedente, bool super = false)
{
    // Finds the draw on or before (precedente) or on or after the date, in the general or
    // SuperEnalotto archive. A miss fails the test with the date and returns whatever record the
    // lookup gave.
    const auto e = Lotto::TrovaEstrazione(data, precedente ? Lotto::Verso::Precedente : Lotto::Verso::Successiva,
                                          super ? Lotto::ArchivioSuperEnalotto : Lotto::ArchivioGenerale);
    EXPECT_TRUE(e.Trovata) << data;
    return e.Record;
}

// The start-up values of the windows: the period 11/08/2011 .. 11/08/2026, the verification
// on the last draw, P 6, K 5, S 6, every number ticked.
OpzioniScia AllAvvio(FonteScia fonte)
{
    const bool super = fonte == FonteScia::SuperEnalotto;
    OpzioniScia o;
    o.Fonte = fonte;
    o.Inizio = Record("11/08/2011", false, super);
    o.Fine = Record("11/08/2026", true, super);
    o.Verifica = Record("21/08/2026", true, super);
    o.Selezionati.fill(true);
    // Slot 0 is cleared and numbers 1..90 stay selected.
    o.Selezionati[0] = false;
    return o;
}

void SoloDa1A(OpzioniScia& o, int n)
{
    // Clears every slot, then selects 1..n only, e.g. n = 10 leaves ten numbers and so 45 possible
    // pairs.
    o.Selezionati.fill(false);
    for (int i = 1; i <= n; ++i) o.Selezionati[static_cast<std::size_t>(i)] = true;
}

class SciaSpedito : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a freshly loaded folder with the shipped archives. A failing Apri aborts
        // the test before its body runs.
        cartella.ArchiviSpediti();
        ASSERT_EQ(cartella.Apri(), "");
    }
    Prova::CartellaProgramma cartella;
};

TEST_F(SciaSpedito, LottoBariAllAvvio)
{
    // OrdineDecrescente(..., 1)[0] below picks the row with the highest value in column 1. Its
    // texts, colours and bold flag are pinned, and so are the first and last verification rows.
    const auto r = CalcolaEConfronta(AllAvvio(FonteScia::Lotto));
    EXPECT_EQ(r.DescrizioneStatistica, "Rilevazione precursori dal 11/08/2011 al 11/08/2026 nei 6 colpi precedenti");
    EXPECT_EQ(r.DescrizioneVerifica, "Verifica presenze precursori dal 13/08/2026 al 21/08/2026");
    ASSERT_EQ(r.Rilevazione.size(), 90u);
    const auto& primo = r.Rilevazione[static_cast<std::size_t>(OrdineDecrescente(r.Rilevazione, 1)[0])];
    EXPECT_EQ(Testi(primo), (std::vector<std::string>{"   47", " 166", " 66 - 60 - 53 - 58 - 26 ", " 37,11%"}));
    EXPECT_EQ(primo.Celle[0].Colore, ColoreBlu);
    EXPECT_EQ(primo.Celle[1].Colore, ColoreVerde);
    EXPECT_FALSE(primo.Celle[2].Grassetto);
    EXPECT_EQ(primo.Celle[3].Colore, ColoreRosso);
    ASSERT_EQ(r.Verifica.size(), 11u);
    EXPECT_EQ(Testi(r.Verifica.front()),
              (std::vector<std::string>{"   81", "  3 (51 - 22 - 72)", "   80", "    0", " 159", " 37,9%"}));
    EXPECT_EQ(r.Verifica.front().Celle[3].Colore, ColoreRosso);
    EXPECT_EQ(r.Verifica.back().Celle[0].Testo, "   26");
    EXPECT_EQ(r.Verifica.back().Celle[1].Testo, "  1 (14)");
}

TEST_F(SciaSpedito, LottoBariPerPercentuale)
{
    auto o = AllAvvio(FonteScia::Lotto);
    o.OrdinePercentuale = true;
    const auto r = CalcolaEConfronta(o);
    // Bersagli holds row indices into Rilevazione, in the order chosen with OrdinePercentuale on.
    EXPECT_EQ(Testi(r.Rilevazione[static_cast<std::size_t>(r.Bersagli[0])]),
              (std::vector<std::string>{"   43", " 134", " 66 -  9 - 81 - 54 - 79 ", " 40,15%"}));
    EXPECT_EQ(r.Verifica.size(), 15u);
}

TEST_F(SciaSpedito, LottoNazionaleAmbi)
{
    auto o = AllAvvio(FonteScia::Lotto);
    o.Ruota = 11;
    o.Inizio = 7441;   // where the window moves a start before the Nazionale's first draw
    o.Ambo = true;
    SoloDa1A(o, 30);
    o.Precedenti = 10;
    o.TestoPrecedenti = "10";
    o.Precursori = 3;
    o.Successivi = 12;
    const auto r = CalcolaEConfronta(o);
    ASSERT_EQ(r.Rilevazione.size(), 383u);
    EXPECT_EQ(r.IntestazioneRilevazione, "  Ambo");
    EXPECT_EQ(Testi(r.Rilevazione[static_cast<std::size_t>(r.Bersagli[0])]),
              (std::vector<std::string>{"   1 - 14", "  17", " 27 - 89 - 80 ", " 66,67%"}));
    ASSERT_EQ(r.Verifica.size(), 16u);
    EXPECT_EQ(r.IntestazioneVerifica, "Ambo");
    EXPECT_EQ(Testi(r.Verifica.front()),
              (std::vector<std::string>{"18 - 27", "  3 (62-17-32)", "  582", "   76", "  16", " 77,1%"}));
}

TEST_F(SciaSpedito, DieciELottoAmbi)
{
    auto o = AllAvvio(FonteScia::DieciELotto);
    o.Ambo = true;
    SoloDa1A(o, 10);
    // With Ambo on and 1..10 selected, 10·9/2 = 45 pairs give one row each.
    const auto r = CalcolaEConfronta(o);
    ASSERT_EQ(r.Rilevazione.size(), 45u);
    EXPECT_EQ(Testi(r.Rilevazione[static_cast<std::size_t>(r.Bersagli[0])]),
              (std::vector<std::string>{"   1 -  4", " 144", " 13 - 30 - 56 -  1 - 65 ", " 84,44%"}));
    EXPECT_EQ(r.Verifica.size(), 20u);
}

TEST_F(SciaSpedito, SuperEnalottoAmbate)
{
    // SuperEnalotto with the start-up values: one row per number, and the verification row ranked
    // first by column 5 is pinned.
    const auto r = CalcolaEConfronta(AllAvvio(FonteScia::SuperEnalotto));
    ASSERT_EQ(r.Rilevazione.size(), 90u);
    EXPECT_EQ(Testi(r.Rilevazione[static_cast<std::size_t>(r.Bersagli[0])]),
              (std::vector<std::string>{"    6", " 194", " 40 - 62 - 85 - 22 - 52 ", " 42,06%"}));
    ASSERT_EQ(r.Verifica.size(), 10u);
    const auto& primo = r.Verifica[static_cast<std::size_t>(OrdineDecrescente(r.Verifica, 5)[0])];
    EXPECT_EQ(Testi(primo), (std::vector<std::string>{"   68", "  1 (73)", "   68", "   28", " 186", " 44,6%"}));
}

// A verification draw among the first S records: the window starts at record 1.
TEST_F(SciaSpedito, VerificaAlPrimoRecord)
{
    // Verifica 1 leaves no earlier draws to look at, so the verification list is empty and its
    // description begins and ends on the first record's date. The DieciELotto run only has to
    // match the reference.
    auto o = AllAvvio(FonteScia::Lotto);
    o.Verifica = 1;
    const auto r = CalcolaEConfronta(o);
    EXPECT_TRUE(r.Verifica.empty());
    EXPECT_EQ(r.DescrizioneVerifica, "Verifica presenze precursori dal 07/01/1871 al 07/01/1871");
    auto d = AllAvvio(FonteScia::DieciELotto);
    d.Verifica = 1;
    CalcolaEConfronta(d);
}

// ---- small archives: the draws of Bari, one every other day; {} = a draw without numbers.

struct Caso {
    // Each case carries a name (also the test name), the numbers of each draw in order, a change
    // to the default options and the checks run on the result.
    const char* nome;
    std::vector<std::vector<int>> bari;
    std::function<void(OpzioniScia&)> imposta;
    std::function<void(const RisultatoScia&)> verifica;
};

const RigaScia* RigaDi(const std::vector<RigaScia>& righe, const std::string& etichetta)
{
    // Returns the first row with that label, or nullptr so callers can ASSERT_TRUE before
    // dereferencing.
    for (const auto& r : righe)
        if (r.Etichetta == etichetta) return &r;
    return nullptr;
}

// The date of the i-th draw (from 0) of a small archive: every other day from 02/01/2025.
std::string DataDi(std::size_t i)
{
    // Adds 2·i days to the serial of 02/01/2025, e.g. i = 3 gives 08/01/2025.
    return Calendario::Data::DaSeriale(Calendario::Data{2, 1, 2025}.Seriale() + 2 * static_cast<long>(i)).Testo();
}

// 20 numbers that no case uses as a target, different at each call.
int Riempitivo()
{
    // The counter cycles 1..70, so the results run 21..90 and then wrap: the first call gives 21,
    // the seventieth 90, the seventy-first 21 again.
    static int n = 0;
    n = n % 70 + 1;
    return 20 + n;
}
std::vector<int> Con(std::vector<int> numeri)
{
    // Fillers already in the draw are skipped, so the draw always ends with five different
    // numbers.
    while (numeri.size() < 5) {
        const int f = Riempitivo();
        if (std::find(numeri.begin(), numeri.end(), f) == numeri.end()) numeri.push_back(f);
    }
    return numeri;
}

// Target 1 present 10 times, its best precursors (P 1) 2, 3 and 4 with counts 9, 8, 8.
std::vector<std::vector<int>> DieciPresenze()
{
    // Each round is a draw of precursors followed by a draw holding 1. 2 is left out of the last
    // round and 3 and 4 of the last two, giving counts 9, 8 and 8 over ten presences.
    std::vector<std::vector<int>> d;
    for (int i = 0; i < 10; ++i) {
        std::vector<int> prima;
        if (i < 9) prima.push_back(2);
        if (i < 8) prima.insert(prima.end(), {3, 4});
        d.push_back(Con(prima));
        d.push_back(Con({1}));
    }
    return d;
}

// Target 1 present 24 times, precursors 2 (12 times) and 3 (6 times), then `dopo` draws
// without them and a draw of 2 and 3.
std::vector<std::vector<int>> VentiquattroPresenze(int dopo)
{
    // The first 12 of the 24 rounds hold 2 and the first 6 hold 3. After them come `dopo` filler
    // draws and a final draw of 2 and 3, so the current delay of the pair is dopo + 1 minus one.
    std::vector<std::vector<int>> d;
    for (int i = 0; i < 24; ++i) {
        std::vector<int> prima;
        if (i < 12) prima.push_back(2);
        if (i < 6) prima.push_back(3);
        d.push_back(Con(prima));
        d.push_back(Con({1}));
    }
    for (int i = 0; i < dopo; ++i) d.push_back(Con({}));
    d.push_back(Con({2, 3}));
    return d;
}

const std::vector<Caso>& Casi()
{
    static const std::vector<Caso> casi = {
        {"P1BersaglioDueVolteDiSeguito", {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}},
         [](OpzioniScia& o) { o.Precedenti = 1; },
         [](const RisultatoScia& r) {
             // Target 1 has one occurrence with a draw before it (1..5), so five precursors
             // counted once over two presences give 5 / (2·5) = 50,00%.
             const auto* riga = RigaDi(r.Rilevazione, "1");
             ASSERT_TRUE(riga);
             EXPECT_EQ(Testi(*riga), (std::vector<std::string>{"    1", "   2", "  5 -  4 -  3 -  2 -  1 ", " 50,00%"}));
         }},
        {"NumeroInTreEstrazioniContatoUnaVolta",
         {{10, 1, 2, 3, 4}, {10, 5, 6, 7, 8}, {10, 9, 11, 12, 13}, {20, 21, 22, 23, 24}, {20, 25, 26, 27, 28}},
         [](OpzioniScia& o) { o.Precedenti = 3; o.Precursori = 1; },
         [](const RisultatoScia& r) {
             // 2 counted over 2 presences with one precursor shown gives 2 / (2·1) = 100,00%.
             const auto* riga = RigaDi(r.Rilevazione, "20");
             ASSERT_TRUE(riga);
             // 10, drawn in all three draws before each occurrence, counts 2, not 6.
             EXPECT_EQ(riga->Celle[3].Testo, "100,00%");
         }},
        {"EstrazioneSenzaNumeriOccupaUnPosto",
         {{80, 81, 82, 83, 84}, {}, {40, 41, 42, 43, 44}, {35, 36, 37, 38, 39}, {40, 45, 46, 47, 48}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 1; },
         [](const RisultatoScia& r) {
             // The empty draw fills the only look-back slot before the first 40, so 35..39 are the
             // only precursors and 39 wins the tie as the highest.
             const auto* riga = RigaDi(r.Rilevazione, "40");
             ASSERT_TRUE(riga);
             EXPECT_EQ(riga->Celle[2].Testo, " 39 ");   // 80..84 of record 1 would win a tie
         }},
        {"FinestraPrimaDelPeriodoETagliataAlPrimoRecord",
         {{60, 61, 62, 63, 64}, {65, 66, 67, 68, 69}, {50, 51, 52, 53, 54}, {50, 55, 56, 57, 58}},
         [](OpzioniScia& o) { o.Inizio = 3; o.Precursori = 1; o.Precedenti = 6; },
         [](const RisultatoScia& r) {
             // With Inizio 3 the six-draw look-back is cut at record 1, so both presences of 50
             // see records 1 and 2.
             const auto* riga = RigaDi(r.Rilevazione, "50");
             ASSERT_TRUE(riga);
             EXPECT_EQ(riga->Celle[1].Testo, "   2");
             EXPECT_EQ(riga->Celle[2].Testo, " 69 ");   // 60..69 precede both occurrences; 69 the highest
         }},
        {"UnaODuePresenze", {{7, 8, 1, 2, 3}, {8, 4, 5, 6, 9}},
         [](OpzioniScia&) {},
         [](const RisultatoScia& r) {
             // 7 is drawn once and is expected to have no row, while 8, drawn twice, has one.
             EXPECT_FALSE(RigaDi(r.Rilevazione, "7"));
             EXPECT_TRUE(RigaDi(r.Rilevazione, "8"));
         }},
        {"CinqueOSeiPresenzeDiUnAmbo",
         {{1, 2, 3, 4, 9}, {1, 2, 3, 4, 9}, {1, 2, 3, 4, 9}, {1, 2, 3, 4, 9}, {1, 2, 3, 4, 9}, {1, 2, 5, 6, 9}},
         [](OpzioniScia& o) { o.Ambo = true; SoloDa1A(o, 4); },
         [](const RisultatoScia& r) {
             // Only 1..4 are selected. The pair 1-2 is drawn in all six records, while 3-4 is in
             // five and the other pairs are missing from the last draw; just one row is expected.
             ASSERT_EQ(r.Rilevazione.size(), 1u);
             EXPECT_EQ(r.Rilevazione[0].Celle[0].Testo, "   1 -  2");
             EXPECT_EQ(r.Rilevazione[0].Etichetta, "1-2");
         }},
        {"ConteggiNulliDa90InGiu", {{5, 6, 7, 8, 9}, {5, 10, 11, 12, 13}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 9; },
         [](const RisultatoScia& r) {
             // Only 5..9 precede 5, and the other four places are filled with numbers of zero
             // count taken from 90 downwards.
             const auto* riga = RigaDi(r.Rilevazione, "5");
             ASSERT_TRUE(riga);
             EXPECT_EQ(riga->Celle[2].Testo, "  9 -  8 -  7 -  6 -  5 - 90 - 89 - 88 - 87 ");
         }},
        {"ConteggiPari45Prima12", {{12, 45, 1, 2, 3}, {70, 71, 72, 73, 74}, {12, 45, 4, 5, 6}, {70, 75, 76, 77, 78}},
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 2; },
         [](const RisultatoScia& r) {
             // 12 and 45 both precede 70 twice, and the tie lists 45 before 12.
             const auto* riga = RigaDi(r.Rilevazione, "70");
             ASSERT_TRUE(riga);
             EXPECT_EQ(riga->Celle[2].Testo, " 45 - 12 ");
         }},
        {"Percentuale83e33", DieciPresenze(),
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 3; },
         [](const RisultatoScia& r) {
             // Precursor counts 9 + 8 + 8 = 25 over 10 presences × 3 shown gives 25 / 30 = 83,33%.
             const auto* riga = RigaDi(r.Rilevazione, "1");
             ASSERT_TRUE(riga);
             EXPECT_EQ(riga->Celle[1].Testo, "  10");
             EXPECT_EQ(riga->Celle[2].Testo, "  2 -  4 -  3 ");
             EXPECT_EQ(riga->Celle[3].Testo, " 83,33%");
         }},
        {"VerificaDuePresentiS1", VentiquattroPresenze(0),
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 2; o.Successivi = 1; },
         [](const RisultatoScia& r) {
             // (12 + 6) hits over 24 presences × 2 precursors gives 18 / 48 = 37,5%.
             const auto* riga = RigaDi(r.Verifica, "1");
             ASSERT_TRUE(riga);
             EXPECT_EQ(riga->Celle[1].Testo, "  2 ( 2 -  3)");
             EXPECT_EQ(riga->Celle[4].Testo, "  24");
             EXPECT_EQ(riga->Celle[5].Testo, " 37,5%");
             EXPECT_EQ(riga->Celle[3].Testo, "    1");   // last seen one draw before the last
             EXPECT_EQ(riga->Celle[3].Colore, ColoreRosso);   // S 1: a delay of 1 is not above it
             // Compares the two dates inside the verification description, so the window's first
             // and last dates must be equal.
             EXPECT_EQ(r.DescrizioneVerifica.substr(33, 10), r.DescrizioneVerifica.substr(47, 10));
         }},
        {"RitardoAttualeOltreS", VentiquattroPresenze(1),
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 2; o.Successivi = 1; },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Verifica, "1");
             ASSERT_TRUE(riga);
             // One filler draw after the rounds puts the delay at 2, above S 1, shown green.
             EXPECT_EQ(riga->Celle[3].Testo, "    2");
             EXPECT_EQ(riga->Celle[3].Colore, ColoreVerde);
         }},
        {"RitardoAttualeUgualeAS", VentiquattroPresenze(1),
         [](OpzioniScia& o) { o.Precedenti = 1; o.Precursori = 2; o.Successivi = 2; },
         [](const RisultatoScia& r) {
             const auto* riga = RigaDi(r.Verifica, "1");
             ASSERT_TRUE(riga);
             // The same delay of 2 equal to S 2 stays red.
             EXPECT_EQ(riga->Celle[3].Testo, "    2");
             EXPECT_EQ(riga->Celle[3].Colore, ColoreRosso);
         }},
    };
    return casi;
}

class SciaSuArchivioPiccolo : public ::testing::TestWithParam<Caso> {};

TEST_P(SciaSuArchivioPiccolo, ComeIlRiferimento)
{
    const Caso& c = GetParam();
    // An empty list becomes a draw with no wheels. Otherwise wheels 1 and 2 get the same numbers.
    std::vector<Prova::Estrazione> estrazioni;
    for (const auto& bari : c.bari) {
        const std::string data = DataDi(estrazioni.size());
        if (bari.empty())
            estrazioni.push_back(Prova::EstrazioneSulleRuote(data, {}));
        else
            estrazioni.push_back(Prova::EstrazioneSulleRuote(data, {{1, bari}, {2, bari}}));
    }
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti().Lotto(estrazioni);
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniScia o;
    o.Inizio = 1;
    o.Fine = Archivi::ArchivioEstrazioni().Numero();
    o.Verifica = o.Fine;
    o.Selezionati.fill(true);
    c.imposta(o);
    // Set after the case's changes so the description text always matches the chosen Precedenti.
    o.TestoPrecedenti = std::to_string(o.Precedenti);
    const auto r = CalcolaEConfronta(o);
    c.verifica(r);
}

// Each instance is named after its case's nome.
INSTANTIATE_TEST_SUITE_P(Casi, SciaSuArchivioPiccolo, ::testing::ValuesIn(Casi()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A wheel whose numbers begin after the period's start: the draws before its first count in
// the delays as draws without the number.
TEST(SciaSuArchivioPiccolo, RuotaCheIniziaDopoIlPeriodo)
{
    // Wheel 3 gains numbers only from the fifth draw, alternating 12..16 on even i and 7..11 on
    // odd i, while wheel 1 repeats 1..5 throughout.
    std::vector<Prova::Estrazione> estrazioni;
    for (int i = 0; i < 12; ++i) {
        std::vector<std::pair<int, std::vector<int>>> ruote{{1, {1, 2, 3, 4, 5}}};
        if (i >= 4) ruote.push_back({3, i % 2 ? std::vector<int>{7, 8, 9, 10, 11} : std::vector<int>{12, 13, 14, 15, 16}});
        estrazioni.push_back(Prova::EstrazioneSulleRuote(DataDi(static_cast<std::size_t>(i)), ruote));
    }
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti().Lotto(estrazioni);
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniScia o;
    o.Ruota = 3;
    o.Inizio = 1;
    o.Fine = 12;
    o.Verifica = 12;
    o.Selezionati.fill(true);
    const auto r = CalcolaEConfronta(o);
    const auto* riga = RigaDi(r.Verifica, "12");
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->Celle[2].Testo, "    4");   // records 1..4 without numbers, then 5
}

} // namespace

namespace {

// SuperEnalotto draws that lack a number: never an occurrence or a precursor, outside the
// verification window and the pair delays, while the single-number delays count the numbers
// before the first one missing.
TEST(SciaSuArchivioPiccolo, SuperEnalottoConEstrazioniIncomplete)
{
    // Zeros mark missing numbers, in records 4, 7 and 12. Among records 1..10, 1 is drawn in nine
    // and 1-2 in eight (record 4 lacks 2); leaving out records 4 and 7 gives 7 for both.
    std::vector<Archivi::RecordSuperEnalotto> r;
    const std::vector<std::vector<int>> sei = {
        {1, 2, 3, 4, 5, 6},     {1, 2, 7, 8, 9, 10},  {11, 12, 1, 2, 13, 14}, {1, 0, 0, 0, 0, 0},
        {1, 2, 15, 16, 17, 18}, {2, 1, 19, 20, 21, 22}, {1, 2, 0, 23, 24, 25}, {1, 2, 26, 27, 28, 29},
        {30, 31, 32, 33, 34, 35}, {1, 2, 36, 37, 38, 39}, {40, 41, 42, 43, 44, 45}, {3, 0, 0, 0, 0, 0}};
    for (std::size_t i = 0; i < sei.size(); ++i) r.push_back(Prova::CreaRecordSuper(DataDi(i), sei[i], 0, 0, static_cast<int>(i + 1)));
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti().Super(r);
    ASSERT_EQ(cartella.Apri(), "");
    for (bool ambo : {false, true}) {
        SCOPED_TRACE(ambo ? "Ambo" : "Ambata");
        OpzioniScia o;
        o.Fonte = FonteScia::SuperEnalotto;
        o.Inizio = 1;
        o.Fine = 10;
        o.Verifica = 12;
        o.Successivi = 3;
        o.Precedenti = 2;
        o.TestoPrecedenti = "2";
        o.Ambo = ambo;
        o.Selezionati.fill(true);
        const auto ris = CalcolaEConfronta(o);
        const auto* riga = RigaDi(ris.Rilevazione, ambo ? "1-2" : "1");
        ASSERT_TRUE(riga);
        EXPECT_EQ(riga->Celle[1].Testo, "   7");   // records 4 and 7 do not count
    }
}

// Presences of 1000 and more sort by value, not as text.
TEST_F(SciaSpedito, PresenzeOltreMilleOrdinatePerValore)
{
    // DieciELotto over the whole archive, with no reference comparison. Each column-1 Valore must
    // not increase along OrdineDecrescente, and Bersagli must be the first 20 indices of that
    // order.
    auto o = AllAvvio(FonteScia::DieciELotto);
    o.Inizio = 1;
    const auto r = Calcola(o);
    ASSERT_EQ(r.Rilevazione.size(), 90u);
    const auto ordine = OrdineDecrescente(r.Rilevazione, 1);
    for (std::size_t i = 1; i < ordine.size(); ++i)
        EXPECT_GE(r.Rilevazione[static_cast<std::size_t>(ordine[i - 1])].Celle[1].Valore,
                  r.Rilevazione[static_cast<std::size_t>(ordine[i])].Celle[1].Valore);
    EXPECT_EQ(r.Rilevazione[static_cast<std::size_t>(ordine[0])].Celle[1].Testo.size(), 5u);   // " 2400"-like
    EXPECT_EQ(r.Bersagli, std::vector<int>(ordine.begin(), ordine.begin() + 20));
}

} // namespace

/*
 * Tests the consultation analyses and delay scans, both against the shipped archive and against
 * small hand-built grids or folders. Analizza builds a fresh consultation state for one draw,
 * wheel and analysis code, lets a callback adjust the inputs, runs Visualizza and returns the
 * redraw. Colorate and PaioDi then read back which of the 55 cells are coloured and which pair of
 * ColoriAnalisi each uses. The row fixtures skip the archive and call VisualizzaAnalisi directly
 * on a Griglia. The delay test opens its own folder and closes it again with ChiudiArchivi before
 * the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/consult/Analisi.h"
#include "core/consult/IndiceMese.h"
#include "core/consult/Ritardi.h"
#include "core/consult/Visualizza.h"
#include "ArchivioSpedito.h"
#include "support/ArchivioDiProva.h"

namespace {

using Consulta::Griglia;

// The colour pair of a cell (its index in the analyses' table), -1 for the default look.
int PaioDi(const Griglia& g, int i)
{
    // A default background returns -1 whatever the text colour, so a cell counts as coloured only
    // by its background.
    if (g.Sfondo(i) == Consulta::SfondoNormale) return -1;
    const auto& c = Consulta::ColoriAnalisi();
    // Both background and text must match one table entry. A coloured cell with an unknown
    // combination gives -2, which fails any test that expects a real index.
    for (std::size_t k = 0; k < c.size(); ++k)
        if (c[k].first == g.Sfondo(i) && c[k].second == g.ColoreTesto(i)) return static_cast<int>(k);
    return -2;
}

// Collects the cells whose background is not the default. Text colour is ignored.
std::set<int> Colorate(const Griglia& g)
{
    std::set<int> s;
    // The grid is 11 rows of five, and cell r*5+p is position p of row r.
    for (int i = 1; i <= 55; ++i)
        if (g.Sfondo(i) != Consulta::SfondoNormale) s.insert(i);
    return s;
}

// Fixture on the shipped archive. Each Analizza call builds its own state, so inputs never carry
// over between calls within a test.
class AnalisiSpedite : public Prova::ArchivioSpedito {
protected:
    // The redraw of a draw with an analysis active; the inputs changed by `prepara`.
    static Consulta::Ridisegno Analizza(long codice, const std::function<void(Consulta::IngressiConsultazione&)>& prepara = {},
                                        std::int32_t estrazione = 10914, int ruota = 0)
    {
        // The state is local, so the analysis code and inputs of one call cannot affect the next.
        Consulta::StatoConsultazione s;
        s.EstrazioneCorrente = estrazione;
        s.RuotaSelezionata = ruota;
        s.CodiceAnalisi = static_cast<Consulta::CodiceAnalisi>(codice);
        // Fixed date, which appears in titles such as "Estrazione del 21/08/2026".
        s.Ingressi.DataPicker = "21/08/2026";
        // The callback runs after the defaults, so it can override DataPicker as well.
        if (prepara) prepara(s.Ingressi);
        auto r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), s);
        // EXPECT rather than ASSERT because the function returns a value; the redraw is returned
        // even after a failure.
        EXPECT_EQ(r.Errore, "");
        return r;
    }
};

// The lambda keeps only the pointer. The string literals in the case tables live for the whole
// program.
std::function<void(Consulta::IngressiConsultazione&)> Cifra(const char* c)
{
    return [c](Consulta::IngressiConsultazione& in) { in.NFamiglia = c; };
}

TEST_F(AnalisiSpedite, ClassiECoppieDellaRiga)
{
    struct Caso { const char* nome; long codice; const char* cifra; std::set<int> celle; };
    // Every case colours its cells with pair 1 and shows no summary. The quindicina without a
    // digit colours nothing.
    const Caso casi[] = {
        {"decina 0", Consulta::Decina, " 0", {11, 23, 27, 30, 47}},
        {"decina 8", Consulta::Decina, " 8", {1, 3, 21, 32, 34, 38, 46, 52, 53}},
        {"cadenza 0", Consulta::Cadenza, " 0", {4, 16, 18, 20, 24, 25, 35, 38, 40, 54}},
        {"figura 1", Consulta::Figura, " 1", {5, 7, 11, 22, 31, 32, 50, 53, 55}},
        {"quindicina 6", Consulta::Quindicina, " 6", {1, 3, 13, 21, 24, 32, 34, 38, 46, 52, 53}},
        {"quindicina senza cifra", Consulta::Quindicina, "", {}},
        {"gemelli", Consulta::Gemelli, "", {6, 17, 19}},
        {"complementari", Consulta::Complementari, "", {}},
        {"simmetrici", Consulta::Simmetrici, "", {53, 55}},
        {"vertibili", Consulta::Vertibili, "", {31, 32}},
        {"radicali", Consulta::Radicali, "", {6, 9}},
        {"terzine simmetriche", Consulta::TerzineSimmetriche, "", {8, 10, 13, 15, 46, 49}},
    };
    for (const Caso& c : casi) {
        const auto r = Analizza(c.codice, Cifra(c.cifra));
        EXPECT_EQ(Colorate(r.griglia), c.celle) << c.nome;
        for (int i : c.celle) EXPECT_EQ(PaioDi(r.griglia, i), 1) << c.nome << " " << i;
        ASSERT_TRUE(r.Analisi);
        EXPECT_FALSE(r.Analisi->riepilogo) << c.nome;
    }
}

TEST_F(AnalisiSpedite, NumeriRipetuti)
{
    auto r = Analizza(Consulta::NumeriRipetuti);
    ASSERT_TRUE(r.Analisi);
    EXPECT_TRUE(r.Analisi->riepilogo);
    EXPECT_TRUE(r.Analisi->mostra);
    EXPECT_EQ(r.Analisi->titolo, "Estrazione del 21/08/2026");
    // The listing puts 20 (three wheels) first and then the two-wheel numbers in ascending order.
    // Colour pairs follow grid scan order instead: 81 at cell 1 takes pair 0, 87 at cell 3 takes
    // pair 1 and 20 at cell 4 takes pair 2.
    const std::vector<std::string> attese = {"---> 9 numeri ripetuti <---", " ", "20 : BA,GE,RO", "13 : FI,NA",
                                             "28 : MI,PA", "46 : CA,VE", "51 : VE,NZ", "70 : PA,NZ",
                                             "81 : BA,VE", "82 : PA,NZ", "87 : BA,MI"};
    EXPECT_EQ(r.Analisi->righe, attese);
    const std::map<int, int> paia = {{1, 0}, {46, 0}, {3, 1}, {21, 1}, {4, 2}, {20, 2}, {40, 2}, {49, 8}, {51, 8}};
    for (auto [cella, paio] : paia) EXPECT_EQ(PaioDi(r.griglia, cella), paio) << cella;

    // Isotopic means the same position on different wheels. 20 sits at position 5 of cells 20 and
    // 40, and 81 at position 1 of cells 1 and 46. Pair numbering restarts for the filtered groups,
    // so 81 gets 0 and 20 gets 1.
    r = Analizza(Consulta::NumeriRipetuti, [](auto& in) { in.NumeriAmbiIsotopi = true; });
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"---> 2 numeri isotopi ripetuti <---", " ", "20 : GE,RO",
                                                          "81 : BA,VE"}));
    EXPECT_EQ(Colorate(r.griglia), (std::set<int>{1, 46, 20, 40}));
    EXPECT_EQ(PaioDi(r.griglia, 1), 0);
    EXPECT_EQ(PaioDi(r.griglia, 20), 1);

    // One wheel: no wheel codes; ties keep character order.
    r = Analizza(Consulta::NumeriRipetuti, {}, 10914, 1);
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"---> 12 numeri ripetuti <---", " ", "70", "10", "17", "19",
                                                          "2", "20", "22", "3", "42", "50", "63", "87"}));
}

TEST_F(AnalisiSpedite, AmbiRipetuti)
{
    auto r = Analizza(Consulta::AmbiRipetuti);
    // A single repeated pair colours its four cells (two on each wheel), all with pair 0.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"---> 1 ambo/i ripetuti <---", " ", "82-70 : PA,NZ"}));
    EXPECT_EQ(Colorate(r.griglia), (std::set<int>{32, 35, 53, 54}));
    for (int i : {32, 35, 53, 54}) EXPECT_EQ(PaioDi(r.griglia, i), 0);
    r = Analizza(Consulta::AmbiRipetuti, [](auto& in) { in.NumeriAmbiIsotopi = true; });
    // With no match, only the header line is left and nothing is coloured.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"---> nessun ambo isotopo ripetuto <---"}));
    EXPECT_TRUE(Colorate(r.griglia).empty());
    r = Analizza(Consulta::AmbiRipetuti, {}, 10914, 1);
    ASSERT_EQ(r.Analisi->righe.size(), 3u);
    // On one wheel each number is padded to width 2, giving " 3- 2".
    EXPECT_EQ(r.Analisi->righe[2], " 3- 2");
    EXPECT_EQ(Colorate(r.griglia), (std::set<int>{14, 15, 37, 40}));
}

TEST_F(AnalisiSpedite, UscitiENonUsciti)
{
    auto r = Analizza(Consulta::Usciti);
    ASSERT_EQ(r.Analisi->righe.size(), 11u);
    // Numbers are grouped by decade with the multiple of ten closing its group. In the
    // previous-draw listing, 30 joins 23, 25 and 27, and 80 stands alone for 71 to 80.
    EXPECT_EQ(r.Analisi->righe[0], "---> Sono usciti  45 numeri <---");
    EXPECT_EQ(r.Analisi->righe[6], "46,47,");
    r = Analizza(Consulta::NonUsciti);
    EXPECT_EQ(r.Analisi->righe[0], "---> Non sono usciti  45 numeri <---");
    EXPECT_EQ(r.Analisi->righe[4], "21,");
    r = Analizza(Consulta::UscitiScorsa);
    EXPECT_EQ(r.Analisi->righe,
              (std::vector<std::string>{"Usciti la scorsa estrazione : 19 numeri", " ", "1,2,7,9,", "11,", "23,25,27,30,",
                                        "37,40,", "54,57,", "63,70,", "80,", "81,84,87,"}));
    // This counts coloured cells, not numbers, so it need not equal the 19 numbers listed.
    EXPECT_EQ(Colorate(r.griglia).size(), 22u);
    r = Analizza(Consulta::NonUscitiScorsa);
    EXPECT_EQ(r.Analisi->righe[0], "Non usciti la scorsa estrazione : 26 numeri");
    EXPECT_EQ(r.Analisi->righe.back(), "82,89,90,");

    // At draw 1 there is no previous draw: an error, nothing listed or coloured.
    for (long codice : {long(Consulta::UscitiScorsa), long(Consulta::NonUscitiScorsa)}) {
        r = Analizza(codice, {}, 1);
        // The two codes produce the same error text except for the step value inside it.
        const std::string passo = codice == Consulta::UscitiScorsa ? "22" : "23";
        EXPECT_EQ(r.Analisi->errore,
                  "Errore 63 : Numero di record non valido in riga " + passo + " - Procedura ConsultaEstrazioni_VisualizzaAnalisi");
        EXPECT_TRUE(r.Analisi->righe.empty());
        EXPECT_TRUE(Colorate(r.griglia).empty());
    }
    // One wheel: only the caption.
    r = Analizza(Consulta::Usciti, {}, 10914, 1);
    EXPECT_TRUE(r.Analisi->conTitolo);
    EXPECT_FALSE(r.Analisi->riepilogo);
}

TEST_F(AnalisiSpedite, SegniEPariDispari)
{
    // The cell text becomes the sign while the value stays the number. 20 shows 1, and 63, 64, 81
    // and 87 show 2.
    auto r = Analizza(Consulta::UnoXDue);
    std::string bari;
    for (int i = 1; i <= 5; ++i) bari += (i > 1 ? " " : "") + r.griglia.Testo(i);
    EXPECT_EQ(bari, "2 2 2 1 2");
    EXPECT_EQ(r.griglia.Valore(1), 81);   // the value stays the number
    // 24 + 13 + 18 = 55, one sign per cell.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"Totale segni 1 : 24", "Totale segni X : 13", "Totale segni 2 : 18"}));
    r = Analizza(Consulta::UnoXDue, {}, 7440);
    // At draw 7440 the totals add up to 50, so one row of five contributes no sign.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"Totale segni 1 : 18", "Totale segni X : 14", "Totale segni 2 : 18"}));
    r = Analizza(Consulta::PariDispari);
    // 27 + 23 = 50, and cells 51..55 keep the default look, so the last row is left out of the
    // even/odd count.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"Sono usciti  27 numeri pari (in rosso)",
                                                          "Sono usciti  23 numeri dispari (in blu)"}));
    for (int i = 51; i <= 55; ++i) EXPECT_EQ(PaioDi(r.griglia, i), -1);
    EXPECT_EQ(PaioDi(r.griglia, 3), 2);   // 87, odd: blue
    EXPECT_EQ(PaioDi(r.griglia, 4), 1);   // 20, even: red
}

TEST_F(AnalisiSpedite, SommeEDistanze)
{
    auto r = Analizza(Consulta::Somma, [](auto& in) { in.Somma = "83"; });
    ASSERT_EQ(r.Analisi->righe.size(), 22u);
    // The result is the title, a blank line and 20 pairs. Each pair adds up to the target, for
    // example 81 + 2 = 83, with numbers padded to width 2.
    EXPECT_EQ(r.Analisi->righe[0], "Somma 83");
    EXPECT_EQ(r.Analisi->righe[2], "81 BA,  2 NA");
    EXPECT_EQ(r.Analisi->righe.back(), "46 VE, 37 NZ");
    // With F90 the sum is taken beyond 90: 81 + 26 = 107, and 107 − 90 = 17.
    r = Analizza(Consulta::Somma, [](auto& in) { in.Somma = "17"; in.F90 = true; });
    EXPECT_EQ(r.Analisi->righe[2], "81 BA, 26 TO");
    EXPECT_EQ(PaioDi(r.griglia, 21), 1);
    EXPECT_EQ(PaioDi(r.griglia, 44), 0);
    EXPECT_EQ(PaioDi(r.griglia, 46), 0);
    r = Analizza(Consulta::Somma, [](auto& in) { in.Somma = "107"; in.F90 = true; });
    // With F90 no pair gives 107, so only the title and the blank line remain.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"Somma 107", " "}));
    r = Analizza(Consulta::Somma, [](auto& in) { in.Somma = "83"; in.Isotopi = true; });
    // Only pairs on the same position count, for example 17 + 66 = 83.
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"Somma 83 di numeri isotopi", " ", "17 FI, 66 GE",
                                                          "13 FI, 70 NZ", "46 VE, 37 NZ"}));
    r = Analizza(Consulta::Distanza, [](auto& in) { in.Distanza = "5"; in.IsotopiDistanza = true; });
    EXPECT_EQ(r.Analisi->righe, (std::vector<std::string>{"Distanza 5 di numeri isotopi", " ", "87 BA, 82 NZ",
                                                          "20 BA, 25 NA", " 2 NA,  7 VE"}));
    r = Analizza(Consulta::SommeUguali);
    EXPECT_FALSE(r.Analisi->riepilogo);
    // Two groups of equal sums take pairs 0 and 1 in scan order. Nothing is listed.
    for (int i : {3, 4, 33, 34}) EXPECT_EQ(PaioDi(r.griglia, i), 0) << i;
    for (int i : {6, 9, 16, 19}) EXPECT_EQ(PaioDi(r.griglia, i), 1) << i;
    r = Analizza(Consulta::DistanzeUguali);
    // Twenty cells fall into five groups, which use pairs 0 to 4.
    EXPECT_EQ(Colorate(r.griglia).size(), 20u);
    std::set<int> paia;
    for (int i : Colorate(r.griglia)) paia.insert(PaioDi(r.griglia, i));
    EXPECT_EQ(paia, (std::set<int>{0, 1, 2, 3, 4}));
    // One wheel: the row's date stands for the wheel.
    r = Analizza(Consulta::Somma, [](auto& in) { in.Somma = "83"; }, 10914, 1);
    // The loop starts at 2 to skip the title and the blank line.
    for (std::size_t k = 2; k < r.Analisi->righe.size(); ++k)
        EXPECT_EQ(r.Analisi->righe[k].find(" BA"), std::string::npos) << r.Analisi->righe[k];
}

TEST_F(AnalisiSpedite, UltimoRitardo)
{
    struct Caso { const char* soglia; std::set<int> celle; };
    std::set<int> tutte;
    for (int i = 1; i <= 55; ++i) tutte.insert(i);
    // The threshold is a minimum. "0" colours all 55 cells and "100" colours none.
    const Caso casi[] = {{"40", {8, 15, 18, 38, 40}}, {"100", {}}, {"0", tutte}};
    for (const Caso& c : casi) {
        const auto r = Analizza(Consulta::UltimoRitardo, [&](auto& in) { in.Ritardo = c.soglia; });
        EXPECT_EQ(Colorate(r.griglia), c.celle) << c.soglia;
        EXPECT_FALSE(r.Analisi->riepilogo);
    }
    const auto& a = Archivi::ArchivioEstrazioni();
    // The scan stops once every number has been seen, checking first at 100 draws and then every
    // ten. So letti is 100, 110 or 160 here, depending on the wheel.
    for (int ruota = 1; ruota <= 11; ++ruota)
        EXPECT_EQ(Consulta::ScansioneRitardi(a, ruota, 10913).letti, ruota == 1 ? 160 : ruota == 10 ? 110 : 100) << ruota;
    // From draw 100 the scan cannot go past draw 1, so it reads exactly 100.
    for (int ruota = 1; ruota <= 11; ++ruota) EXPECT_EQ(Consulta::ScansioneRitardi(a, ruota, 100).letti, 100) << ruota;
    const auto r = Analizza(Consulta::UltimoRitardo, [](auto& in) { in.Ritardo = "5"; }, 101);
    for (int ruota : {1, 2, 4, 11})
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(PaioDi(r.griglia, (ruota - 1) * 5 + p), -1) << ruota;
    // Draw 1 has no earlier draw to count back from, so the result is an error and an uncoloured
    // grid.
    const auto uno = Analizza(Consulta::UltimoRitardo, {}, 1);
    EXPECT_EQ(uno.Analisi->errore,
              "Errore 63 : Numero di record non valido in riga 2 - Procedura ConsultaEstrazioni_VisualizzaAnalisi");
    EXPECT_TRUE(Colorate(uno.griglia).empty());
}

// ------------------------------------------------------------------ small fixtures

Griglia Righe(const std::vector<std::vector<int>>& righe)
{
    // Row r, position p goes to cell r*5+p. Each row must hold at least five values because the
    // indexing is unchecked, and cells beyond the given rows keep their defaults.
    Griglia g;
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int p = 1; p <= 5; ++p) g.ImpostaNumero(static_cast<int>(r) * 5 + p, righe[r][static_cast<std::size_t>(p - 1)]);
    return g;
}

// Returns the values of the coloured cells, not their indices, so a value repeated in the row
// appears once. Only the analysis code is set in the context.
std::set<int> SoloRighe(long codice, const std::vector<std::vector<int>>& righe)
{
    Griglia g = Righe(righe);
    Consulta::ContestoAnalisi c;
    c.codice = static_cast<Consulta::CodiceAnalisi>(codice);
    Consulta::VisualizzaAnalisi(g, c);
    std::set<int> valori;
    for (int i : Colorate(g)) valori.insert(static_cast<int>(g.Valore(i)));
    return valori;
}

TEST(AnalisiRighe, RelazioniNellaRiga)
{
    struct Caso { long codice; std::vector<int> riga; std::set<int> attesi; };
    // 12 and 21 swap digits, 1 + 89 = 90, 1 and 46 or 30 and 75 differ by 45, 19 and 10 or 77 and
    // 70 share a tens digit, and 1 and 31 or 2 and 62 agree modulo 30. 31 and 62 do not agree
    // modulo 30. The reversed ten/digit row shows that pairing depends on order.
    const Caso casi[] = {
        {Consulta::Vertibili, {12, 34, 21, 58, 90}, {12, 21}},
        {Consulta::Complementari, {12, 34, 21, 58, 90}, {}},
        {Consulta::Simmetrici, {12, 34, 21, 58, 90}, {}},
        {Consulta::Simmetrici, {1, 46, 30, 75, 89}, {1, 46, 30, 75}},
        {Consulta::Complementari, {1, 46, 30, 75, 89}, {1, 89}},
        {Consulta::Vertibili, {10, 1, 30, 3, 5}, {10, 1, 30, 3}},   // a multiple of ten before its tens digit
        {Consulta::Vertibili, {1, 10, 3, 30, 5}, {}},
        {Consulta::Radicali, {19, 5, 10, 77, 70}, {19, 10, 77, 70}},
        {Consulta::Radicali, {11, 22, 33, 44, 55}, {}},
        {Consulta::TerzineSimmetriche, {1, 31, 2, 62, 90}, {1, 31, 2, 62}},
        {Consulta::TerzineSimmetriche, {31, 62, 5, 6, 7}, {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(SoloRighe(c.codice, {c.riga}), c.attesi) << c.codice;
}

TEST(AnalisiRighe, LIndiceDeiColoriRicominciaAlQuattordicesimoGruppo)
{
    // Fourteen numbers repeated on two rows: the fourteenth group takes pair 0 again.
    std::vector<std::vector<int>> righe = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15},
                                           {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}};
    Griglia g = Righe(righe);
    Consulta::ContestoAnalisi c;
    c.codice = Consulta::NumeriRipetuti;
    Consulta::VisualizzaAnalisi(g, c);
    // Fifteen repeated numbers: cells 1..13 take pairs 0..12, then the index wraps, so cell 14
    // gets 0 and cell 15 gets 1.
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(PaioDi(g, i), i - 1) << i;
    EXPECT_EQ(PaioDi(g, 14), 0);
    EXPECT_EQ(PaioDi(g, 15), 1);
}

TEST(Ritardi, ControlloDopoCentoEPoiOgniDieci)
{
    // Wheel Bari: draw i holds five numbers; all 90 numbers appear within the first 18
    // draws counted back, or only at the 101st.
    struct Caso { const char* nome; bool tardi; std::int32_t letti; };
    // Every block is seen before the first check at 100. When 90 first appears at the 101st draw
    // back, the next check comes at 110.
    const Caso casi[] = {{"tutti presto", false, 100}, {"il novantesimo al 101esimo", true, 110}};
    for (const Caso& c : casi) {
        Prova::CartellaProgramma cartella;
        std::vector<Prova::Estrazione> e;
        Calendario::Data d{2, 1, 2020};
        // 150 draws three days apart, all in one folder.
        for (int i = 0; i < 150; ++i, d = d.Aggiungi(3)) {
            // Counted back from the last draw: draw k back holds numbers of block k % 18,
            // leaving out 90 until the 101st when `tardi`.
            const int k = 149 - i;
            std::vector<int> bari;
            // Block k % 18 holds (k % 18)*5+1 to +5, so 18 consecutive draws cover 1..90.
            for (int p = 0; p < 5; ++p) bari.push_back((k % 18) * 5 + p + 1);
            // 90 is replaced by 1 everywhere, except that the draw 100 back starts with 90.
            if (c.tardi) {
                for (int& n : bari)
                    if (n == 90) n = 1;
                if (k == 100) bari[0] = 90;
            }
            // Only Bari (index 0) gets numbers. The other ten wheels are empty.
            std::vector<std::vector<int>> ruote(11);
            ruote[0] = bari;
            e.push_back({d.Testo(), ruote});
        }
        cartella.Lotto(e).Super({Prova::CreaRecordSuper("02/01/2020", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        const auto r = Consulta::ScansioneRitardi(Archivi::ArchivioEstrazioni(), 1, 150);
        EXPECT_EQ(r.letti, c.letti) << c.nome;
        // The last draw (k = 0) holds 1..5, so the delay of 1 is 0. The draw before (k = 1) holds
        // 6..10, so the delay of 6 is 1.
        EXPECT_EQ(r.ritardo[1], 0) << c.nome;
        EXPECT_EQ(r.ritardo[6], 1) << c.nome;
        // A wheel without numbers is read to draw 1 and counts nothing.
        EXPECT_EQ(Consulta::ScansioneRitardi(Archivi::ArchivioEstrazioni(), 2, 150).letti, 150);
        EXPECT_EQ(Consulta::ScansioneRitardi(Archivi::ArchivioEstrazioni(), 2, 150).ritardo[5], 0);
        // Starting from draw 0 reads nothing.
        EXPECT_EQ(Consulta::ScansioneRitardi(Archivi::ArchivioEstrazioni(), 1, 0).letti, 0);
        // The archive is closed at the end of each case, so the next case opens its own folder.
        Archivi::ChiudiArchivi();
    }
}

} // namespace

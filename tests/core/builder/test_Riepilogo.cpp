// The technique summary computed from values: the statistics of the cases and the lines
// that name the conditions.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/builder/results/Riepilogo.h"

namespace {

using namespace Costruttore;

// Cases in draw order: won at the colpo given (0 = lost), spia draws at the records given.
std::vector<CasoRiepilogo> Casi(std::initializer_list<std::pair<int, std::int32_t>> casi)
{
    std::vector<CasoRiepilogo> v;
    // Each pair becomes a case whose first field is true only for a positive colpo, so {0, 920}
    // never won; the record then decides whether it is still in play.
    for (auto [colpo, record] : casi) v.push_back({colpo > 0, colpo, record});
    return v;
}

// Baseline with nine colpi from reference draw 1000, every weekday and validity position admitted,
// and box 6 ticked for both search and play, which the expected lines show as NA; each test
// changes only the field it checks.
DatiRiepilogo Base()
{
    Lotto::InizializzaRuote();
    DatiRiepilogo d;
    d.DataDa = "02/01/2024";
    d.DataA = "21/08/2026";
    d.Descrizione = " 1' su NA +  0";
    d.Codice = "106+00000_45111111";
    d.GiorniAmmessi.fill(true);
    d.CaselleRicerca[6] = d.CaselleGioco[6] = true;
    d.TestoColpi = "9";
    d.Colpi = 9;
    d.TestoIndice = "Tutti";
    d.PosizioniValidita.fill(true);
    // With nine colpi and this reference, a record 1 or 3 draws before it counts as in play, while
    // one 12 draws before counts as lost.
    d.Riferimento = 1000;
    return d;
}

// Matches a whole summary line exactly, so the padding and the decimal comma in each expected
// string are part of the check.
bool Contiene(const EsitoRiepilogo& e, const std::string& riga)
{
    return std::find(e.Righe.begin(), e.Righe.end(), riga) != e.Righe.end();
}

TEST(RiepilogoTest, StatisticheDegliEsempi)
{
    // Rows 1, 2, 4, 5, 7 and 9 won; rows 9 and 10 are 3 and 1 draws before the reference
    // draw, row 8 twelve: rows 3, 6 and 8 lost.
    auto d = Base();
    // Six wins at colpi 3, 1, 5, 9, 4 and 2 give 6 of 10 = 60,0 % and a mean wait of 24 / 6 = 4,0.
    // The win at record 997 counts both as favourable and as in play already won, while the open
    // case at 999 is neither negative nor favourable.
    d.Casi = Casi({{3, 900}, {1, 910}, {0, 920}, {5, 930}, {9, 940}, {0, 950}, {4, 960}, {0, 988}, {2, 997}, {0, 999}});
    auto e = CalcolaRiepilogo(d);
    EXPECT_TRUE(Contiene(e, " Casi rilevati   :    10"));
    EXPECT_TRUE(Contiene(e, " Casi favorevoli :     6 (60,0 %)"));
    EXPECT_TRUE(Contiene(e, " Casi negativi   :     3 (30,0 %)"));
    EXPECT_TRUE(Contiene(e, " Casi in gioco   :     2 (1 già sfaldato/i)"));
    EXPECT_TRUE(Contiene(e, " Ambate          :     6"));
    EXPECT_TRUE(Contiene(e, " Attesa media    :   4,0 colpi"));

    // Rows 1 and 2 lost, rows 3 to 5 in play and already won.
    d.Casi = Casi({{0, 900}, {0, 910}, {1, 995}, {2, 996}, {1, 997}});
    // Records 995 to 997 all fall within nine draws of 1000, so all three are in play and already
    // won; only the two old losses count, 2 of 5 = 40,0 %.
    e = CalcolaRiepilogo(d);
    EXPECT_TRUE(Contiene(e, " Casi negativi   :     2 (40,0 %)"));
    EXPECT_TRUE(Contiene(e, " Casi in gioco   :     3 (3 già sfaldato/i)"));

    // No case: no favourable or negative line; no win: no mean.
    d.Casi.clear();
    // With no cases the count line still appears at 0, while the percentage lines and the mean are
    // left out.
    e = CalcolaRiepilogo(d);
    EXPECT_TRUE(Contiene(e, " Casi rilevati   :     0"));
    EXPECT_FALSE(std::any_of(e.Righe.begin(), e.Righe.end(), [](const auto& r) { return r.rfind(" Casi favorevoli", 0) == 0; }));
    EXPECT_FALSE(std::any_of(e.Righe.begin(), e.Righe.end(), [](const auto& r) { return r.rfind(" Attesa media", 0) == 0; }));
}

// The in-play cases are the newest ones, whatever order the verification list shows.
TEST(RiepilogoTest, CasiInGiocoInOrdineDiEstrazione)
{
    std::vector<RigaVerifica> righe(3);
    righe[0].Testi[8] = "--", righe[0].Testi[11] = "  999";
    righe[1].Testi[8] = "05/01/2024", righe[1].Testi[10] = " 3", righe[1].Testi[11] = "  500";
    righe[2].Testi[8] = "IN CORSO", righe[2].Testi[11] = "  998";
    auto d = Base();
    // The rows are not in record order (999, 500, 998). The two records within nine draws of 1000
    // count as in play, the one marked "--" included, and the colpo-3 win at record 500 is the
    // only favourable case.
    d.Casi = CasiDellaVerifica(righe);
    const auto e = CalcolaRiepilogo(d);
    EXPECT_EQ(e.InGioco, 2);
    EXPECT_EQ(e.Favorevoli, 1);
    EXPECT_EQ(e.Negativi, 0);
}

TEST(RiepilogoTest, RigheDelleCondizioni)
{
    struct Caso {
        const char* nome;
        std::function<void(DatiRiepilogo&)> imposta;
        std::string attesa;
    };
    // Each entry pairs a change to the baseline with one line the summary must then contain
    // exactly, doubled spaces such as "del  mercoledì" and "posizione  2 4" included.
    const Caso casi[] = {
        {"maschera 10100", [](DatiRiepilogo& d) { d.Codice = "106+00000_45101001"; }, "Sortita del n. 45 in posizione 1 3"},
        {"maschera 11111", [](DatiRiepilogo&) {}, "Sortita del n. 45 in qualsiasi posizione"},
        {"somma", [](DatiRiepilogo& d) { d.TipoSpia = TipoSpia::Somma; d.Codice = "106+00000_9000000"; }, "Sortita della somma 90"},
        {"differenza", [](DatiRiepilogo& d) { d.TipoSpia = TipoSpia::Differenza; d.Codice = "106+00000_3000000"; },
         "Sortita della differenza 30"},
        {"ambo spia", [](DatiRiepilogo& d) { d.TipoSpia = TipoSpia::Ambo; d.Codice = "306+00005_07110001454"; },
         "Sortita dell'ambo 07-45 in posizione 1 2"},
        {"ambo spia negli ambi",
         [](DatiRiepilogo& d) { d.TipoSpia = TipoSpia::Ambo; d.TipoRicerca = TipoRicerca::Ambi; d.Codice = "302+00101+00_0512111110"; },
         "Sortita dell'ambo 00-11 in qualsiasi posizione"},   // the same characters whatever the search
        {"mercoledì e sabato", [](DatiRiepilogo& d) { d.GiorniAmmessi.fill(false); d.GiorniAmmessi[4] = d.GiorniAmmessi[7] = true; },
         "Solo nelle estrazioni del  mercoledì sabato"},
        {"venerdì soltanto", [](DatiRiepilogo& d) { d.GiorniAmmessi.fill(false); d.GiorniAmmessi[6] = true; },
         "Solo nelle estrazioni del "},
        {"tutte + NZ", [](DatiRiepilogo& d) { d.CaselleRicerca.fill(false); d.CaselleRicerca[0] = d.CaselleRicerca[11] = true; },
         "Ruota/e di ricerca condizione  Tutte + NZ"},
        {"tre ruote", [](DatiRiepilogo& d) { d.CaselleGioco[1] = d.CaselleGioco[11] = true; }, "Ruota/e di gioco  BA NA NZ"},
        {"indice 2", [](DatiRiepilogo& d) { d.TestoIndice = "2"; }, "Indice mensile 2 del mese"},
        {"tutti gli indici", [](DatiRiepilogo&) {}, "Tutti gli indici mensili"},
        {"validità 2 e 4", [](DatiRiepilogo& d) { d.PosizioniValidita.fill(false); d.PosizioniValidita[2] = d.PosizioniValidita[4] = true; },
         " 1' su NA +  0 in posizione  2 4"},
        {"previsione", [](DatiRiepilogo& d) { d.PrevisioneInGioco = true; d.DataPrevisione = "08/08/2026"; d.Capo = " 1"; },
         " numero calcolato al 08/08/2026 :  1"},
        {"per sortite", [](DatiRiepilogo& d) { d.PeriodoPerDate = false; d.Sortite = "50"; d.DescriviRicerca = "sortite del numero spia"; },
         "Ultime 50 sortite del numero spia"},
    };
    for (const auto& c : casi) {
        auto d = Base();
        // A fresh baseline on each pass keeps one entry's change out of the next, and a failure
        // prints every summary line.
        c.imposta(d);
        const auto e = CalcolaRiepilogo(d);
        EXPECT_TRUE(Contiene(e, c.attesa)) << c.nome << ": " << ::testing::PrintToString(e.Righe);
    }
    // Ambi, Terzine x ambo and Codici never get the validity part; no weekday restriction, no line.
    using T = Costruttore::TipoRicerca;
    for (T tipo : {T::Ambi, T::TerzineAmbo, T::Codici}) {
        auto d = Base();
        d.TipoRicerca = tipo;
        d.PosizioniValidita.fill(false);
        // With no validity position ticked, the description line stays exactly " 1' su NA +  0",
        // with no " in posizione" tail.
        EXPECT_TRUE(Contiene(CalcolaRiepilogo(d), " 1' su NA +  0")) << static_cast<int>(tipo);
        // Base admits every weekday, so the weekday line is empty.
        EXPECT_TRUE(CalcolaRiepilogo(d).RigaGiorni.empty());
    }
    // The prize lines.
    const std::pair<std::pair<T, int>, std::string> premi[] = {
        {{T::Ambate, 2}, " Ambate          : "},       {{T::Ambi, 2}, " Ambi secchi     : "},
        {{T::TerzineAmbo, 2}, " Ambi in terzina : "},  {{T::TerzineTerno, 2}, " Terni secchi    : "},
        {{T::Codici, 2}, " Ambi in terzina : "},       {{T::Codici, 3}, " Terni           : "}};
    for (const auto& [tipo, etichetta] : premi) {
        auto d = Base();
        d.TipoRicerca = tipo.first;
        d.Sorte = tipo.second;
        // Base has no cases, so every prize count reads 0, right-aligned in five characters;
        // Codici with sorte 2 share the Terzine x ambo label.
        EXPECT_TRUE(Contiene(CalcolaRiepilogo(d), etichetta + "    0")) << etichetta;
    }
    // The monthly index alone: no spia line.
    auto d = Base();
    d.SoloIndiceMensile = true;
    const auto e = CalcolaRiepilogo(d);
    // Checking by index pins the line order: with the monthly index alone, the search-wheel line
    // sits at position 6.
    EXPECT_EQ(e.Righe[6], "Ruota/e di ricerca condizione  NA");
}

} // namespace

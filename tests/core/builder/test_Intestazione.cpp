/*
 * Checks how the builder's report header is built from a StatoIntestazione, in file, printout and
 * product-only forms and under each RegolaSpia. It also checks how the report functions add their
 * bodies: algorithms, verification rows, pairings and multi-wheel results, either as 90-character
 * file lines or as bordered printed columns. Every test starts from Base, changes a few fields and
 * compares whole lines. The file form puts the product line and a 90-space line before the seven
 * header lines; the printout form puts a blank line, the product line and another blank line
 * before them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"
#include "core/builder/results/Intestazione.h"
#include "core/builder/results/RapportiCostruttore.h"

namespace {

using namespace Costruttore;
using R = RegolaSpia;

// An ambate search with number spia 45 in any position, Napoli for search and play,
// 9 colpi, every position valid, monthly index "Tutti".
StatoIntestazione Base()
{
    // Called before the state is filled; the expected lines rely on wheel abbreviations such as NA
    // being available.
    Lotto::InizializzaRuote();
    StatoIntestazione s;
    s.da = "02/01/2024";
    s.a = "21/08/2026";
    s.sortite = "50";
    s.descriviRicerca = "sortite del numero spia";
    // Wheel flags are indexed by wheel: as the cases below show, 6 is NA, 1 BA, 8 RO and 11 NZ,
    // while 0 stands for all wheels.
    s.ruote[6] = s.ruoteGioco[6] = true;
    s.testoTipoRicerca = "Ambate";
    // Index 0 is unused; with all five positions set, the game-type line shows no position list.
    s.posizioniA = {false, true, true, true, true, true};
    s.didascaliaFisso = "Numero fisso";
    s.didascaliaTutti = "Tutti i numeri";
    s.numero = "45";
    s.colpi = "9";
    s.indice = "Tutti";
    return s;
}

const std::string Prodotto = "Stellvoro 2 - Costruttore di algoritmi da un'idea di Scalverno";

TEST(Intestazione, FormeDelTitolo)
{
    const auto s = Base();
    const std::vector<std::string> sette = {
        "Intervallo di ricerca         : dal 02/01/2024 al 21/08/2026",
        "Ruota/e di ricerca condizione : NA ",
        "Ruota/e di gioco              : NA ",
        "Tipo di gioco                 : Ambate",
        "Spia                          : Numero fisso 45 in qualsiasi posizione",
        "Colpi di gioco                : 9",
        "Indice mensile                : Tutti",
    };
    auto file = std::vector<std::string>{Prodotto, std::string(90, ' ')};
    file.insert(file.end(), sette.begin(), sette.end());
    auto stampa = std::vector<std::string>{"", Prodotto, ""};
    stampa.insert(stampa.end(), sette.begin(), sette.end());
    // Base gives the same seven lines under TipoSpia and Controllo; only the form changes what
    // comes before them.
    EXPECT_EQ(IntestazioneRicerca(s, R::TipoSpia, FormaIntestazione::File), file);
    EXPECT_EQ(IntestazioneRicerca(s, R::Controllo, FormaIntestazione::Stampa), stampa);
    // SoloProdotto keeps the product line and then only the listed items, in the order given.
    EXPECT_EQ(IntestazioneRicerca(s, R::Controllo, FormaIntestazione::SoloProdotto,
                                  {VoceIntestazione::RuoteRicerca, VoceIntestazione::RuoteGioco}),
              (std::vector<std::string>{Prodotto, sette[1], sette[2]}));
}

TEST(Intestazione, RigheSecondoLeOpzioniELaRegola)
{
    struct Caso {
        const char* nome;
        std::function<void(StatoIntestazione&)> cambia;
        std::vector<R> regole;
        std::size_t riga;   // 0 Intervallo .. 6 Indice mensile
        std::string attesa;
    };
    const std::vector<R> tutte = {R::IndiceMensile, R::TipoSpia, R::Controllo};
    // Builds a 12-flag wheel array with the given indices set; posizioni below does the same for
    // the six position flags.
    auto ruote = [](std::initializer_list<int> r) {
        std::array<bool, 12> a{};
        for (int i : r) a[static_cast<std::size_t>(i)] = true;
        return a;
    };
    auto posizioni = [](std::initializer_list<int> r) {
        std::array<bool, 6> a{};
        for (int i : r) a[static_cast<std::size_t>(i)] = true;
        return a;
    };
    auto ambi = [&](StatoIntestazione& s) {
        s.testoTipoRicerca = "Ambi";
        s.indiceTipoRicerca = 1;
        s.tipoRicerca = TipoRicerca::Ambi;
        s.posizioniA = posizioni({2, 4});
    };
    // Single wheels print as abbreviations, each followed by a space; flag 0 prints "Tutte" and
    // hides single wheels, adding " + NZ" only when flag 11 is also set.
    const Caso casi[] = {
        {"Bari e Napoli", [&](auto& s) { s.ruote = ruote({1, 6}); }, tutte, 1, "Ruota/e di ricerca condizione : BA NA "},
        {"Bari, Napoli, Nazionale", [&](auto& s) { s.ruote = ruote({1, 6, 11}); }, tutte, 1,
         "Ruota/e di ricerca condizione : BA NA NZ "},
        {"tutte e Nazionale", [&](auto& s) { s.ruote = ruote({0, 11}); }, tutte, 1,
         "Ruota/e di ricerca condizione : Tutte + NZ"},
        {"tutte, le singole non contano", [&](auto& s) { s.ruote = ruote({0, 1, 6}); }, tutte, 1,
         "Ruota/e di ricerca condizione : Tutte"},
        {"gioco su Roma", [&](auto& s) { s.ruoteGioco = ruote({8}); }, tutte, 2, "Ruota/e di gioco              : RO "},
        {"nessuna ruota di gioco", [&](auto& s) { s.ruoteGioco = {}; }, tutte, 2, "Ruota/e di gioco              : "},
        {"ambate valide in 2 e 4", [&](auto& s) { s.posizioniA = posizioni({2, 4}); }, tutte, 3,
         "Tipo di gioco                 : Ambate in 2' 4' posizione"},
        {"ambate valide in nessuna", [&](auto& s) { s.posizioniA = {}; }, tutte, 3,
         "Tipo di gioco                 : Ambate in posizione"},
        {"ambi: mai posizioni", ambi, tutte, 3, "Tipo di gioco                 : Ambi"},
        {"spia in 1 e 5",
         [&](auto& s) {
             // posizioneDeterminata replaces "in qualsiasi posizione" with the listed positions,
             // each followed by an apostrophe and a space.
             s.posizioneDeterminata = true;
             s.posizioni = posizioni({1, 5});
         },
         tutte, 4, "Spia                          : Numero fisso 45 in posizione 1' 5' "},
        {"50 sortite",
         [&](auto& s) { s.periodoDaDate = false; }, tutte, 0, "Intervallo di ricerca         : 50 sortite del numero spia"},
        {"colpi con spazi", [&](auto& s) { s.colpi = " 9 "; }, tutte, 5, "Colpi di gioco                : 9"},
        {"tutti gli indici", [&](auto& s) { s.tuttiGliIndici = true; }, tutte, 6, "Indice mensile                : tutti"},
        {"indice con spazi", [&](auto& s) { s.indice = " 5 "; }, tutte, 6, "Indice mensile                : 5"},
        {"solo indice mensile: file degli algoritmi",
         [&](auto& s) {
             // With soloIndiceMensile and no fixed value, only the IndiceMensile rule prints "Solo
             // indice mensile"; TipoSpia and Controllo use the all-numbers caption with any
             // position instead.
             s.soloIndiceMensile = true;
             s.valoreFisso = false;
         },
         {R::IndiceMensile}, 4, "Spia                          : Solo indice mensile"},
        {"solo indice mensile: verifica e stampa",
         [&](auto& s) {
             s.soloIndiceMensile = true;
             s.valoreFisso = false;
         },
         {R::TipoSpia, R::Controllo}, 4, "Spia                          : Tutti i numeri in qualsiasi posizione"},
        {"spia ambo: i file", [&](auto& s) { s.tipoSpia = TipoSpia::Ambo; s.spiaNumero = false; }, {R::IndiceMensile, R::TipoSpia}, 4,
         "Spia                          : "},
        {"spia ambo: la stampa tiene le didascalie di prima",
         [&](auto& s) { s.tipoSpia = TipoSpia::Ambo; s.spiaNumero = false; }, {R::Controllo}, 4,
         "Spia                          : Numero fisso 45"},
        {"spia somma: nessuna posizione",
         [&](auto& s) {
             // In the Ambo cases above, the file rules leave the spia line empty after the colon,
             // while Controllo keeps the fixed caption and value without positions; a Somma spia
             // prints its caption and value under every rule, with no position phrase.
             s.tipoSpia = TipoSpia::Somma;
             s.spiaNumero = false;
             s.didascaliaFisso = "Somma fissa";
             s.numero = "88";
         },
         tutte, 4, "Spia                          : Somma fissa 88"},
        {"tutte le differenze",
         [&](auto& s) {
             // Without a fixed value, the spia line is the all-values caption alone.
             s.tipoSpia = TipoSpia::Differenza;
             s.spiaNumero = false;
             s.valoreFisso = false;
             s.didascaliaTutti = "Tutte le differenze";
         },
         tutte, 4, "Spia                          : Tutte le differenze"},
    };
    // Each case runs once per listed rule on a fresh Base, so changes never carry over. The file
    // form always gives 9 lines, and row 2 + riga holds the line under test. Colpi and indice are
    // trimmed, tuttiGliIndici prints a lowercase "tutti", and periodoDaDate false replaces the
    // dates with the sortite count and its description.
    for (const auto& c : casi)
        for (const auto regola : c.regole) {
            auto s = Base();
            c.cambia(s);
            const auto righe = IntestazioneRicerca(s, regola, FormaIntestazione::File);
            ASSERT_EQ(righe.size(), 9u);
            EXPECT_EQ(righe[2 + c.riga], c.attesa) << c.nome << ", regola " << static_cast<int>(regola);
        }
}

// The builder's files read its search type; the printout and the result windows the list's
// current choice (they differ after the spia kind refilled the list).
TEST(Intestazione, TipoDiGiocoDaCampoODaElenco)
{
    auto s = Base();
    s.posizioniA = {false, true, false, false, false, false};
    s.tipoRicerca = TipoRicerca::Ambate;
    s.indiceTipoRicerca = -1;
    s.testoTipoRicerca = "";
    // Under TipoSpia the type text, empty here, is still followed by the position phrase, because
    // tipoRicerca is Ambate; under Controllo, with indiceTipoRicerca -1, nothing follows the
    // colon.
    EXPECT_EQ(IntestazioneRicerca(s, R::TipoSpia, FormaIntestazione::File)[5], "Tipo di gioco                 :  in 1' posizione");
    EXPECT_EQ(IntestazioneRicerca(s, R::Controllo, FormaIntestazione::File)[5], "Tipo di gioco                 : ");
}

RisultatoAlgoritmo Algoritmo(const std::string& testo, std::array<std::string, 4> v) { return {testo, v, "", false}; }

// Copies the eleven texts into the start of the row's Testi.
RigaVerifica Caso(std::array<std::string, 11> t)
{
    RigaVerifica r;
    std::copy(t.begin(), t.end(), r.Testi.begin());
    return r;
}

TEST(RapportiCostruttore, FileDegliAlgoritmiEDellaVerifica)
{
    const auto s = Base();
    const std::string vuota(90, ' ');
    const auto algoritmi = RapportoAlgoritmi(s, "S", {Algoritmo("Una descrizione lunga più di ogni colonna del listato",
                                                                {" 12", "  30 ", " 75,00%", " 88"})});
    // Nine header lines plus five: the title line, a 90-space line, one line per algorithm and two
    // more 90-space lines.
    ASSERT_EQ(algoritmi.size(), 9u + 5u);
    EXPECT_EQ(algoritmi[9], "Algoritmi rintracciati        : ");
    EXPECT_EQ(algoritmi[10], vuota);
    // In the file form values are trimmed and labelled, the description is not cut, and the last
    // label is the letter passed in, S here.
    EXPECT_EQ(algoritmi[11], "Algoritmo: Una descrizione lunga più di ogni colonna del listato, Sort.: 12, "
                             "Pres./quantità: 30, % presenza: 75,00%, S: 88");
    EXPECT_EQ(algoritmi[12], vuota);
    EXPECT_EQ(algoritmi[13], vuota);

    // Verification values keep their leading blanks ("Pos.:  3"), the title is trimmed and follows
    // "Algoritmo", the seventh text (a single blank) does not appear, and the number's label is
    // the letter passed in, N here.
    const auto verifica =
        RapportoVerifica(s, "N", "  1' su NA +  0 : risultati ottenuti ",
                         {Caso({"08/08/2026", "NA", "45", " 3", " 5", "127", " ", " 1", "IN CORSO", "--", "- 2"})});
    ASSERT_EQ(verifica.size(), 9u + 5u);
    EXPECT_EQ(verifica[9], "Algoritmo                     : 1' su NA +  0 : risultati ottenuti");
    EXPECT_EQ(verifica[10], vuota);
    EXPECT_EQ(verifica[11], "Data spia: 08/08/2026, R.: NA, N: 45, Pos.:  3, Ind.m.:  5, Ind.a.: 127, Prev.:  1, "
                            "Data sor.: IN CORSO, R.: --, C.po.: - 2");
    EXPECT_EQ(verifica[12], vuota);
    EXPECT_EQ(verifica[13], vuota);
}

TEST(RapportiCostruttore, FileDegliAbbinamentiSenzaRigheVuote)
{
    auto s = Base();
    s.ruoteGioco = {};
    // With no play wheels the line still appears, empty after the colon; the pairing report keeps
    // only the product and wheel lines of the header, trims the capogioco text, and adds no
    // 90-space lines.
    const auto righe = RapportoAbbinamenti(s, {" 106+00000 ", "45", "9", "21/08/2026", {" 12,5%  n.  7", "  6,3%  n. 88"}});
    EXPECT_EQ(righe, (std::vector<std::string>{
                         Prodotto,
                         "Ruota/e di ricerca condizione : NA ",
                         "Ruota/e di gioco              : ",
                         "Algoritmo capogioco           : 106+00000",
                         "Numeri Abbinati al capogioco 45 da giocare per 9 colpi dal 21/08/2026 : ",
                         " 12,5%  n.  7",
                         "  6,3%  n. 88",
                     }));
}

TEST(RapportiCostruttore, StampeAColonne)
{
    const auto s = Base();
    const auto algoritmi = StampaAlgoritmi(
        s, "A", {Algoritmo("Descrizione di quarantadue caratteri circa", {"   12", "   30", " 75,00%", "12-34"})});
    // Ten printout header lines, six lines for the table heading and one row per algorithm; the
    // last heading column is the letter passed in, A here.
    ASSERT_EQ(algoritmi.size(), 10u + 6u + 1u);
    EXPECT_EQ(algoritmi[10], "Algoritmi rintracciati        : ");
    EXPECT_EQ(algoritmi[11], "");
    EXPECT_EQ(algoritmi[12], "*------------------------------------*---------*-------------------*------------*----*");
    EXPECT_EQ(algoritmi[13], "| Descrizione algoritmo              | Sortite | Presenze/quantità | % presenza | A. |");
    EXPECT_EQ(algoritmi[14], algoritmi[12]);
    EXPECT_EQ(algoritmi[15], "");
    // The description runs into the Sortite column and is overwritten there for the length
    // of the value; the last value is cut at column 90.
    EXPECT_EQ(algoritmi[16], " Descrizione di quarantadue caratteri ci   12       30                  75,00%    12-34   ");
    // The row is exactly 90 characters as counted by Formato::Caratteri.
    EXPECT_EQ(Formato::Caratteri(algoritmi[16]), 90);

    const auto verifica = StampaVerifica(
        s, "S", " Titolo ", {Caso({"08/08/2026", "NA", "45", " 3", " 5", "127", "x", " 1", "IN CORSO", "--", "- 2345"})});
    // The seventh text, "x", is not printed, the title loses its blanks, and the last value "-
    // 2345" shows only "- 2" at the end of the row.
    ASSERT_EQ(verifica.size(), 17u);
    EXPECT_EQ(verifica[10], "Titolo");
    EXPECT_EQ(verifica[13], "| Data spia  | Ruota | S. | Pos. | Ind.m. | Ind.a. | Previsione | Data sor. | Ruota | C.po |");
    EXPECT_EQ(verifica[16],
              "  08/08/2026    NA     45     3       5       127       1         IN CORSO     --      - 2");
    // The outcome-date column starts at offset 66.
    EXPECT_EQ(verifica[16].substr(66, 8), "IN CORSO");
}

TEST(RapportiCostruttore, RisultatiMultiRuota)
{
    const auto s = Base();
    const std::vector<RigaMultiRuota> righe = {{"Algo", {" 10", " 20", " 50,00%", " 45", " BA-CA ", "BA-RO"}}};
    const auto file = RapportoMultiRuota(s, " Ricerca abbinamento Ruote di ricerca e gioco", "S", righe);
    // The multi-wheel file keeps only the interval, spia, colpi and monthly-index header lines,
    // shows the title trimmed at the start but followed by six spaces, trims each value, and
    // labels the two wheel columns "ric." and "Ruote di gioco".
    EXPECT_EQ(file, (std::vector<std::string>{
                        Prodotto, std::string(90, ' '),
                        "Intervallo di ricerca         : dal 02/01/2024 al 21/08/2026",
                        "Spia                          : Numero fisso 45 in qualsiasi posizione",
                        "Colpi di gioco                : 9",
                        "Indice mensile                : Tutti",
                        "Ricerca abbinamento Ruote di ricerca e gioco      ",
                        "Algoritmo: Algo, Sort.: 10, Pres./quantità: 20, % presenza: 50,00%, S: 45, ric.: BA-CA, "
                        "Ruote di gioco: BA-RO",
                        std::string(90, ' '), std::string(90, ' ')}));
    const auto stampa = StampaMultiRuota(s, " Ricerca abbinamento Ruote di ricerca e gioco", "S", righe);
    // Ten header lines, six heading lines and one row per result.
    ASSERT_EQ(stampa.size(), 10u + 7u);
    EXPECT_EQ(stampa[10], "Ricerca abbinamento Ruote di ricerca e gioco      ");
    EXPECT_EQ(stampa[13], "| Descrizione algoritmo          | Sort. | Presenze/quantità | % pres. | S. | ric. | ruote gioco    |");
    // Sub-items keep their blanks on paper.
    EXPECT_EQ(stampa[16], Rapporto::RigaAColonne(100, {{2, "Algo"}, {36, " 10"}, {44, " 20"}, {64, " 50,00%"},
                                                       {74, " 45"}, {79, " BA-CA "}, {86, "BA-RO"}}));
    // The row is built 100 characters wide, and the search-wheel value keeps both of its blanks at
    // offset 78.
    EXPECT_EQ(stampa[16].substr(78, 7), " BA-CA ");
}

} // namespace

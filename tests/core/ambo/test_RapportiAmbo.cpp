// The text reports and the printed documents of the ambo enucleato windows, built from the
// lists of the shipped archive as the windows show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ArchivioSpedito.h"
#include "RapportiAttesi.h"
#include "core/ambo/CoppieDiSomma.h"
#include "core/ambo/DettaglioSommaRitardi.h"
#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/StampeAmbo.h"
#include "core/ambo/StatisticaGruppoMatematici.h"
#include "core/ambo/StatisticaSomme.h"
#include "core/ambo/VerificaEstrazione.h"
#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace mAmboEnucleato;
using namespace RapportiAmbo;
using Righe = std::vector<std::string>;

// ---- the cells of each list, as its window shows them
Celle CelleDi(const RigaVerifica& r) { return {r.Descrizione, r.Prog, r.Data, r.Somma, r.P, r.R, r.Note}; }
// The order of these eight cells is the column order that RigaTabella lays out, so a reordered
// field moves text under the wrong heading in both the text report and the printout.
Celle CelleDi(const RigaStatistica& r)
{
    return {r.Ruota, r.Somma, r.Frequenza, r.Ritardo, r.RitardoMassimo, r.FrequenzaMedia, r.P, r.R};
}
// Six cells, one for each column of the couples heading (Ambo, Rit.interno, Rit.attuale, Rit. max,
// Freq., I.C.). RitardoInterno carries the split, as in "  16 (  9+  7)".
Celle CelleDi(const RigaCoppia& r)
{
    return {r.Ambo(), r.RitardoInterno(), r.TestoRitardo(), r.TestoRitardoMassimo(), r.TestoFrequenza(), r.TestoIC()};
}
// Same six columns as the couples, with the three-number terzina in the first cell and three parts
// in the internal delay.
Celle CelleDi(const RigaTerzina& r)
{
    return {r.Terzina(), r.RitardoInterno(), r.TestoRitardo(), r.TestoRitardoMassimo(), r.TestoFrequenza(), r.TestoIC()};
}
// Seven cells matching the splits heading. AmboDaGiocare is taken as stored, so a split with no
// ambo to play leaves the line ending at "da giocare: " (see ld[7] below).
Celle CelleDi(const RigaSpezzatura& r)
{
    return {r.Coppia(), r.TestoPresenze(), r.TestoRitardo(), r.TestoRitardoMassimo(), r.TestoIC(), r.TestoPercentuale(), r.AmboDaGiocare};
}
// Four cells for the delays table of the detail: delay, presences, current delay, maximum delay.
Celle CelleDi(const RigaRitardoSomma& r) { return {r.TestoRitardo(), r.TestoPresenze(), r.TestoRitardoAttuale(), r.TestoRitardoMassimo()}; }
// Five cells matching the group heading: Ritardo, Frequenza, Ritardo att., Ritardo max, I.C.
Celle CelleDi(const RigaGruppo& r)
{
    return {r.TestoRitardo(), r.TestoFrequenza(), r.TestoRitardoAttuale(), r.TestoRitardoMassimo(), r.TestoIC()};
}
// Works for any row type with a CelleDi overload. It keeps the rows' order, and an empty vector
// gives an empty Tabella.
template <class R>
Tabella TabellaDi(const std::vector<R>& righe)
{
    Tabella t;
    for (const auto& r : righe) t.push_back(CelleDi(r));
    return t;
}

// Sets flag i for each listed index. Indices must lie in 0..11, since operator[] on std::array
// does no bounds check. Index 0 is accepted: RuoteDaCaselle turns it into the ten wheels, while
// NomeGruppo gives it no suffix.
std::array<bool, 12> Ruote(std::initializer_list<int> w)
{
    std::array<bool, 12> r{};
    for (int i : w) r[static_cast<std::size_t>(i)] = true;
    return r;
}

// The lines of every page of a document, and each line's bold flag (per line: all its pieces
// bold, or none).
struct Pagine {
    std::vector<Righe> testi;
    // Parallel to testi: grassetti[p][i] is the flag of line i of page p.
    std::vector<std::vector<bool>> grassetti;
};
// A line with no pieces starts false and stays false, so blank lines never count as bold. The
// tests rely on this when they expect bold only on non-empty heading lines.
Pagine Leggi(const Stampa::Documento& d)
{
    Pagine p;
    for (std::size_t i = 0; i < d.pagine.size(); ++i) {
        p.testi.push_back(d.Testo(i));
        std::vector<bool> g;
        for (const auto& r : d.pagine[i].righe) {
            bool tutti = !r.pezzi.empty();
            for (const auto& z : r.pezzi) tutti = tutti && z.grassetto;
            g.push_back(tutti);
        }
        p.grassetti.push_back(g);
    }
    return p;
}
// One count per page, in page order, so a whole pagination can be checked with one vector
// comparison.
std::vector<std::size_t> Lunghezze(const Stampa::Documento& d)
{
    std::vector<std::size_t> n;
    for (const auto& p : d.pagine) n.push_back(p.righe.size());
    return n;
}

// Inherits Archivio() and Risultati() from ArchivioSpedito. Risultati() is shared across calls, so
// each CoppieDiSomma or TerzineDiSomma below reads whichever statistics run last filled it.
class RapportiSpediti : public ProvaAmbo::ArchivioSpedito {
protected:
    // Returns the record of the draw found from the date in direction v. From "01/01/2016" with
    // Successiva it gives the draw of 02/01/2016, the start date seen in the report headers.
    static std::int32_t Record(const std::string& data, Lotto::Verso v)
    {
        return Lotto::TrovaEstrazione(data, v, Lotto::ArchivioAmboEnucleato).Record;
    }
    // The draw check of the last draw (21/08/2026) on the wheels given.
    static Tabella Verifica(std::initializer_list<int> ruote, bool terni = false)
    {
        // Numeri is filled from index 1 to 55 with slots 0..54 of the last record; index 0 is left
        // at its default.
        DatiVerifica d;
        const std::int32_t r = Archivio().Numero();
        for (int i = 1; i <= 55; ++i) d.Numeri[static_cast<std::size_t>(i)] = Archivio().Leggi(r).Ruote[static_cast<std::size_t>(i - 1)];
        d.Estrazione = r;
        d.Data = "21/08/2026";
        d.Ruote = Ruote(ruote);
        d.Terni = terni;
        // SegnaEstremi runs on the rows before they become cells, so the table holds whatever Note
        // it sets, such as the "<-- Max ruota" seen in the printout.
        auto righe = VerificaEstrazione(Archivio(), modSettaggi::PrimaEstrazioneRuota, d);
        SegnaEstremi(righe);
        return TabellaDi(righe);
    }
    static ParametriStatistica Parametri(std::initializer_list<int> ruote)
    {
        // The period runs from the first draw on or after 01/01/2016 to the last record.
        // PrimaEstrazione takes the whole per-wheel table.
        ParametriStatistica p;
        p.Inizio = Record("01/01/2016", Lotto::Verso::Successiva);
        p.Fine = Archivio().Numero();
        p.Ruote = Ruote(ruote);
        p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota;
        return p;
    }
};

const Righe DieciVuote{std::string(10, ' ')};

TEST_F(RapportiSpediti, NomiProposti)
{
    EXPECT_EQ(NomeVerifica("21/08/2026"), "Ambo_Enucleato_21082026");
    EXPECT_EQ(NomeStatistica("Coppie"), "Ambo_Enucleato_StatGenerale_Coppie");
    EXPECT_EQ(NomeStatistica("Terzine"), "Ambo_Enucleato_StatGenerale_Terzine");
    EXPECT_STREQ(NomeCombinazioni, "Analisi_AmboEnucleato");
    EXPECT_EQ(NomeDettaglio("16", "Bari      "), "Dettaglio somma ritardi 16 su Bari      .txt");
    EXPECT_EQ(NomeGruppo(Ruote({1})), "Ambo_Enucleato_StatAmbiMatematici_BA");
    // With flag 0 alone, the expected name ends at the underscore, with no wheel abbreviation.
    EXPECT_EQ(NomeGruppo(Ruote({0})), "Ambo_Enucleato_StatAmbiMatematici_");
    EXPECT_EQ(NomeGruppo(Ruote({0, 3, 11})), "Ambo_Enucleato_StatAmbiMatematici_NZ");
    EXPECT_EQ(RigaRuote({}), "Ruote   : ");
    // Each wheel abbreviation is followed by a blank, so the line keeps a trailing blank.
    EXPECT_EQ(RigaRuote(Ruote({1, 11})), "Ruote   : BA NZ ");
    // The field of a header: a blank, at most ten characters of the title, blanks to 11.
    EXPECT_EQ(CampoTitolo("Ambo"), " Ambo      ");
    EXPECT_EQ(CampoTitolo("Combinazione"), " Combinazio");
    // The accented letters take more than one byte in UTF-8, yet the expected field still holds
    // ten characters after the blank. The cut counts characters, not bytes.
    EXPECT_EQ(CampoTitolo("Più più più"), " Più più pi");
}

TEST(RapportiAmbo, RigheATabella)
{
    // A text longer than its room is covered by the next; nothing passes column 80; the
    // trailing blanks stay.
    const Celle r{"123456789012345678", "x", "y", "z", "w", std::string(30, '#')};
    // Worked example: the first text starts at index 1 and runs on, the second cell is written at
    // index 15 over the "5", and the first text's "678" remains after the "x". The sixth cell
    // starts at index 68, so only 12 of its 30 '#' fit before column 80.
    const std::string riga = RigaTabella(r, PosizioniTerzine);
    EXPECT_EQ(riga, " 12345678901234x678                   y             z       w       " + std::string(12, '#'));
    // Only the first cell is given; it starts at index 4, and the missing cells leave blanks out
    // to 80.
    EXPECT_EQ(RigaTabella({"a"}, PosizioniGruppo), "    a" + std::string(75, ' '));
    // The report's table lines are those lines: every row of the terzine report is 80 long.
    const auto l = RapportoTerzine({"Terzine su BA", "Terzina", {r, {}}});
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[7], riga);
    EXPECT_EQ(l[8], std::string(80, ' '));
}

TEST_F(RapportiSpediti, VerificaDiBariEDiNapoli)
{
    RapportiAmbo::Verifica v{"21/08/2026", "02/01/2016", "21/08/2026", Ruote({1}), false, Verifica({1})};
    const Righe& bari = ProvaAmbo::VerificaDiBari;
    EXPECT_EQ(RapportoVerifica(v), bari);

    // Sorted by the sum, ascending: the group row first, then the sums in order.
    auto ordinata = v;
    // begin()+1 keeps row 0, the group row, in place. The comparator parses cell 3, the Somma cell
    // of CelleDi(RigaVerifica), so every other row must hold a number there. stable_sort keeps
    // rows with equal sums in their first order.
    std::stable_sort(ordinata.Righe.begin() + 1, ordinata.Righe.end(),
                     [](const Celle& a, const Celle& b) { return std::stoi(a[3]) < std::stoi(b[3]); });
    std::vector<std::string> somme;
    // rfind at position 0 is a prefix test, so only "Ambo : " lines count. The sum is the text
    // between "rit.: " and the next double blank; for example "rit.: 16  ..." yields "16".
    for (const auto& l : RapportoVerifica(ordinata))
        if (l.rfind("Ambo : ", 0) == 0) somme.push_back(l.substr(l.find("rit.: ") + 6, l.find("  ", l.find("rit.: ")) - l.find("rit.: ") - 6));
    EXPECT_EQ(somme, (std::vector<std::string>{"2", "3", "5", "16", "18", "19", "26", "28", "29", "42"}));

    // A Napoli check of the same draw appended: a line of ten blanks opens its group.
    auto napoli = Verifica({6});
    // Napoli's rows go after Bari's in one table, while v.Ruote names only Napoli. The Ruote line
    // follows v.Ruote, not the rows.
    v.Righe.insert(v.Righe.end(), napoli.begin(), napoli.end());
    v.Ruote = Ruote({6});
    const auto due = RapportoVerifica(v);
    // Bari's lines end at index 13, the blank opener is at 14 and Napoli's rows start at 15, 25
    // lines in all.
    ASSERT_EQ(due.size(), 25u);
    EXPECT_EQ(due[2], "Ruote   : NA ");
    EXPECT_EQ(due[14], "          ");
    EXPECT_EQ(due[15].substr(0, 12), "Ambo : NA   ");

    // Terni: every row line begins "Terno : ".
    v.Terni = true;
    v.Righe = Verifica({1}, true);
    const auto terni = RapportoVerifica(v);
    ASSERT_EQ(terni.size(), 14u);
    for (std::size_t i = 4; i < terni.size(); ++i) EXPECT_EQ(terni[i].substr(0, 8), "Terno : ") << i;
}

TEST_F(RapportiSpediti, StatisticaCoppieETerzineDiBari)
{
    // Fills Risultati() with the Bari ambi run from 2016; CoppieDiSomma at 209 reads that run.
    const auto r = StatisticaSommeAmbi(Archivio(), Parametri({1}), Risultati());
    RapportiAmbo::Statistica s{"Coppie", Ruote({1}), "02/01/2016", "21/08/2026", TabellaDi(ElencoSomme(r, {false, 1, 15}))};
    const auto l = RapportoStatistica(s);
    // Five heading lines (blank, title, Ruota, Periodo, blank) plus the 15 rows this listing
    // gives.
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ((Righe(l.begin(), l.begin() + 6)),
              (Righe{"          ", "Ambo enucleato - Statistica generale", "Ruota : Bari", "Periodo : dal 02/01/2016 al 21/08/2026",
                     "          ", "Somma rit: 16, Freq.: 413, Rit: 0, Rit.max: 25   il 16/10/2025, Freq. media: 4,4"}));
    EXPECT_EQ(l[19], "Somma rit: 11, Freq.: 349, Rit: 1, Rit.max: 30   il 07/02/2023, Freq. media: 5,2");
    // Flag 0 expands to all ten wheels, and the text report writes their names run together, with
    // no separators.
    s.Ruote = mAmboEnucleato::RuoteDaCaselle(Ruote({0}));
    EXPECT_EQ(RapportoStatistica(s)[2], "Ruota : BariCagliariFirenzeGenovaMilanoNapoliPalermoRomaTorinoVenezia");

    // The couples of sum 16.
    const auto c = CoppieDiSomma(Risultati(), 1, 16, false, "21/08/2026");
    const RapportiAmbo::Combinazioni coppie{c.Didascalie.Descrizione, "Ambo", TabellaDi(c.Righe)};
    const auto lc = RapportoCoppie(coppie);
    // Three heading lines (blank, title, blank) plus the 82 couples reported as " 82 coppie in
    // lista". This text report has no column heading.
    ASSERT_EQ(lc.size(), 85u);
    EXPECT_EQ((Righe(lc.begin(), lc.begin() + 4)),
              (Righe{"          ", "Coppie su BA con rit. 16 al 21/08/2026", "          ",
                     "Ambo: 44 -  78, Rit. interno: 16 (  9+  7), Rit.att.: 1123, Rit.max: : 352, Freq.: 5, I.C.: 3,100"}));

    // The detail of sum 16, with the couples list in that order.
    ParametriDettaglio p;
    p.Somma = 16;
    p.Ruota = 1;
    p.Inizio = Parametri({1}).Inizio;
    p.Fine = Archivio().Numero();
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota[1];
    // The couples go in the order of the list, which is sorted by I.C., each with its label such
    // as "  7 +  9".
    for (const auto& g : c.Righe) p.Coppie.push_back({g.Ambo(), g.Etichetta()});
    const auto dett = DettaglioSommaRitardi(Archivio(), p);
    // The wheel name keeps its padding to ten characters. The text title shows the blanks, while
    // the printed title at 243 ends at "Bari".
    const Dettaglio d{"16", "Bari      ", TabellaDi(dett.Spezzature), TabellaDi(dett.Ritardi)};
    const auto ld = RapportoDettaglio(d);
    // Three heading lines, 9 split rows (3..11), two blank separators (12, 13) and 22 delay rows
    // (14..35); not every delay from 0 to 25 has a row.
    ASSERT_EQ(ld.size(), 36u);
    EXPECT_EQ((Righe(ld.begin(), ld.begin() + 4)),
              (Righe{"          ", "Dettaglio somma ritardi 16 su Bari      ", "          ",
                     "Coppia: 0 + 16, Pres.: 53, Rit.att.: 0, Rit.max: 146, I.C.: 2,9, % pres.: 12,8, da giocare: 57 -  64"}));
    EXPECT_EQ(ld[7], "Coppia: 4 + 12, Pres.: 46, Rit.att.: 52, Rit.max: 142, I.C.: 2,5, % pres.: 11,1, da giocare: ");
    EXPECT_EQ(ld[12], "          ");
    EXPECT_EQ(ld[13], "          ");
    EXPECT_EQ(ld[14], "Presenze del ritardo 0: 71, Rit.att.: 57, Rit.max: 119");
    EXPECT_EQ(ld[35], "Presenze del ritardo 25: 1, Rit.att.: 177, Rit.max: 1483");

    // Its printout: one page of 44 lines, the splits' header with "Rit. att".
    const auto doc = StampeAmbo::StampaDettaglio(d);
    // 44 = 7 heading + 9 splits + 1 blank + 5 delays heading + 22 delay rows.
    ASSERT_EQ(Lunghezze(doc), (std::vector<std::size_t>{44}));
    const auto pag = Leggi(doc);
    EXPECT_EQ((Righe(pag.testi[0].begin(), pag.testi[0].begin() + 8)),
              (Righe{"", "  Dettaglio somma ritardi 16 su Bari", "", "  *-----------*----------*----------*----------*------*---------*------------*",
                     "  |   Coppia  | Presenze | Rit. att | Rit. max | I.C. | % pres. | Ambo gioc. |",
                     "  *-----------*----------*----------*----------*------*---------*------------*", "",
                     "      0 + 16         53          0        146    2,9     12,8      57 -  64"}));
    EXPECT_EQ((Righe(pag.testi[0].begin() + 16, pag.testi[0].begin() + 23)),
              (Righe{"", "", "  *-----------*----------*----------*----------*", "  |  Ritardo  | Presenze | Rit.att. | Rit. max |",
                     "  *-----------*----------*----------*----------*", "", "        0           71         57        119"}));

    // The terzine of sum 29.
    StatisticaSommeTerzine(Archivio(), Parametri({1}), Risultati());
    const auto t = TerzineDiSomma(Risultati(), 1, 29, "21/08/2026");
    const RapportiAmbo::Combinazioni terzine{t.Didascalie.Descrizione, "Terzina", TabellaDi(t.Righe)};
    const auto lt = RapportoTerzine(terzine);
    // Seven heading lines plus the 1789 terzine listed for sum 29.
    ASSERT_EQ(lt.size(), 1796u);
    EXPECT_EQ(lt[3], "*-------------*------------------*-------------*----------*-------*-------*");
    EXPECT_EQ(lt[4], "|  Terzina    | Rit.interno      | Rit.attuale | Rit. max | Freq. |  I.C. |");
    EXPECT_EQ(lt[5], lt[3]);
    EXPECT_EQ(lt[6], "          ");
    // The row is 73 characters of content plus seven blanks, reaching 80.
    EXPECT_EQ(lt[7], "  5 -  9 - 74    29 (  6+ 19+  4)      1608           115       2   1,776" + std::string(7, ' '));
    for (std::size_t i = 7; i < lt.size(); ++i) ASSERT_EQ(lt[i].size(), 80u) << i;
    // 1789 terzine give 36 printed pages.
    EXPECT_EQ(Lunghezze(StampeAmbo::StampaTerzine(terzine)).size(), 36u);
}

TEST_F(RapportiSpediti, GruppoDegliAmbiMatematiciDiBari)
{
    const auto p = Parametri({1});
    const auto g = StatisticaGruppoMatematici(Archivio(), 0, 1, p.Inizio, p.Fine, modSettaggi::PrimaEstrazioneRuota[1]);
    const Gruppo gruppo{"02/01/2016", "21/08/2026", g.Riepilogo, TabellaDi(g.Righe)};
    const auto l = RapportoGruppo(gruppo);
    // Nine heading lines (blank, period, blank, summary, blank, description, rule, header, rule)
    // with no blank before the first row, then 24 rows.
    ASSERT_EQ(l.size(), 33u);
    EXPECT_EQ((Righe(l.begin(), l.begin() + 10)),
              (Righe{"          ", "Ambi matematici - Periodo : dal 02/01/2016 al 21/08/2026", "          ",
                     "BARI -->  Freq.: 397 - Rit.: 3 - Rit.stor.: 24 - I.C.: 0,66", "          ",
                     "Comportamento dei ritardi del gruppo dei 90 ambi matematici",
                     "*------------*-----------*--------------*-------------*-------*",
                     "| Ritardo    | Frequenza | Ritardo att. | Ritardo max |  I.C. |",
                     "*------------*-----------*--------------*-------------*-------*",
                     "        0           73            23            138      0,93" + std::string(19, ' ')}));

    const auto doc = StampeAmbo::StampaGruppo(gruppo);
    // The printout has one more heading line than the text report, ten in all, so the first row
    // sits at index 10. Each printed line starts with two extra blanks and has no trailing
    // padding.
    ASSERT_EQ(Lunghezze(doc), (std::vector<std::size_t>{34}));
    const auto pag = Leggi(doc);
    EXPECT_EQ(pag.testi[0][3], "  BARI -->  Freq.: 397 - Rit.: 3 - Rit.stor.: 24 - I.C.: 0,66");
    EXPECT_EQ(pag.testi[0][10], "          0           73            23            138      0,93");
    // Heading lines bold, rows regular.
    for (std::size_t i = 0; i < 34; ++i) EXPECT_EQ(pag.grassetti[0][i], i < 10 && !pag.testi[0][i].empty()) << i;
}

TEST_F(RapportiSpediti, StampaDellaVerificaSulleDieciRuote)
{
    const RapportiAmbo::Verifica v{"21/08/2026", "02/01/2016", "21/08/2026", mAmboEnucleato::RuoteDaCaselle(Ruote({0})), false,
                                   Verifica({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    ASSERT_EQ(v.Righe.size(), 110u);
    const auto doc = StampeAmbo::StampaVerifica(v);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 12);
    EXPECT_EQ(doc.impaginazione, Stampa::Impaginazione::Pagine);
    // Each page has 9 heading lines and up to 50 rows: 50 + 50 + 10 = 110 rows, so 59, 59 and 19
    // lines.
    ASSERT_EQ(Lunghezze(doc), (std::vector<std::size_t>{59, 59, 19}));
    const auto pag = Leggi(doc);
    const Righe testata{"",
                        "  Ambo enucleato - Verifica estrazione del 21/08/2026",
                        "  Ruote   : BA CA FI GE MI NA PA RO TO VE",
                        "  Periodo : dal 02/01/2016 al 21/08/2026",
                        "",
                        "  *-------------*-------*----------*------------*--------------------------*",
                        "  | Descr. ambo | Prog. |   Data   | Somma rit. | Note                     |",
                        "  *-------------*-------*----------*------------*--------------------------*",
                        ""};
    for (std::size_t p = 0; p < 3; ++p) {
        // The nine-line heading is repeated on every page, including the continuation pages.
        EXPECT_EQ(Righe(pag.testi[p].begin(), pag.testi[p].begin() + 9), testata) << p;
        for (std::size_t i = 0; i < pag.testi[p].size(); ++i) {
            EXPECT_EQ(pag.grassetti[p][i], i < 9 && !pag.testi[p][i].empty()) << p << " " << i;
            // Every row a line of 80 characters from the third column.
            if (i >= 9) {
                ASSERT_EQ(doc.pagine[p].righe[i].pezzi.size(), 1u);
                EXPECT_EQ(doc.pagine[p].righe[i].pezzi[0].colonna, 3);
                // The piece is 80 characters long, yet the text read back at 323 is shorter, so
                // Testo drops a row's trailing blanks.
                EXPECT_EQ(doc.pagine[p].righe[i].pezzi[0].testo.size(), 80u);
            }
        }
    }
    EXPECT_EQ(pag.testi[0][10], "    BA   81-63     1     21/08/2026      26");
    // Row 13 of the first page is the one that carries the maximum note for Bari.
    EXPECT_EQ(pag.testi[0][13], "    BA   81-64     4     21/08/2026      42       <-- Max ruota");
    // Terni: the header's description.
    auto t = v;
    t.Terni = true;
    EXPECT_EQ(Leggi(StampeAmbo::StampaVerifica(t)).testi[0][6],
              "  | Descr.terno | Prog. |   Data   | Somma rit. | Note                     |");
}

TEST_F(RapportiSpediti, StampaDellaStatisticaECoppie)
{
    // The whole archive on the ten wheels.
    auto dieci = Parametri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Record 1 puts the whole archive in the period, where Parametri would start in 2016.
    dieci.Inizio = 1;
    const auto r = StatisticaSommeAmbi(Archivio(), dieci, Risultati());
    RapportiAmbo::Statistica s{"Coppie", mAmboEnucleato::RuoteDaCaselle(Ruote({0})), "07/01/1871", "21/08/2026",
                               TabellaDi(ElencoSomme(r, {false, 1, 15}))};
    // Fifteen rows for each of the ten wheels.
    ASSERT_EQ(s.Righe.size(), 150u);
    auto doc = StampeAmbo::StampaStatistica(s);
    ASSERT_EQ(Lunghezze(doc), (std::vector<std::size_t>{59, 59, 59}));
    auto pag = Leggi(doc);
    // Only the first page adds the " Coppie" suffix to the title; continuation pages show the bare
    // title.
    EXPECT_EQ(pag.testi[0][1], "  Ambo enucleato - Statistica generale Coppie");
    for (std::size_t p = 1; p < 3; ++p) EXPECT_EQ(pag.testi[p][1], "  Ambo enucleato - Statistica generale");
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(pag.testi[p][2], "  Ruote   : BA CA FI GE MI NA PA RO TO VE");
        EXPECT_EQ(pag.testi[p][6], "  | Ruota      | Somma rit. | Freq. | Ritardo | Rit. max il       | Freq. media |");
    }
    EXPECT_EQ(pag.testi[0][9], "    Bari              15      2250         1    35   il 06/10/1928       4,8");

    // 351 rows: 8 pages, the last with one row.
    const auto b = StatisticaSommeAmbi(Archivio(), Parametri({1}), Risultati());
    // This run replaces Risultati() with Bari from 2016, which CoppieDiSomma at 361 then reads.
    // With these options every sum from 0 to 350 is listed.
    s.Righe = TabellaDi(ElencoSomme(b, {true, 0, 15}));
    ASSERT_EQ(s.Righe.size(), 351u);
    doc = StampeAmbo::StampaStatistica(s);
    ASSERT_EQ(doc.pagine.size(), 8u);
    // 351 rows at 50 per page: seven full pages, and the eighth has 9 heading lines plus one row.
    EXPECT_EQ(doc.pagine[7].righe.size(), 10u);

    // The couples of sum 16 (82 rows): pages of 57 and 39 lines.
    const auto c = CoppieDiSomma(Risultati(), 1, 16, false, "21/08/2026");
    doc = StampeAmbo::StampaCoppie({c.Didascalie.Descrizione, "Ambo", TabellaDi(c.Righe)});
    // Seven heading lines per page and 50 rows: 7 + 50 = 57, then 7 + 32 = 39 for the remaining
    // couples.
    ASSERT_EQ(Lunghezze(doc), (std::vector<std::size_t>{57, 39}));
    pag = Leggi(doc);
    const Righe testata{"", "  Coppie su BA con rit. 16 al 21/08/2026", "",
                        "  *------------*-------------*-------------*----------*-------*-------*",
                        "  |  Ambo      | Rit.interno | Rit.attuale | Rit. max | Freq. |  I.C. |",
                        "  *------------*-------------*-------------*----------*-------*-------*", ""};
    for (std::size_t p = 0; p < 2; ++p) EXPECT_EQ(Righe(pag.testi[p].begin(), pag.testi[p].begin() + 7), testata) << p;
    EXPECT_EQ(pag.testi[0][7], "     44 -  78    16 (  9+  7)      1123           352       5   3,100");
}

TEST(StampeAmbo, LaTabellaDeiRitardiDelDettaglioDopoLeSpezzature)
{
    // 43 splits keep the delays table on the first page; 44 move it to a second.
    Dettaglio d{"16", "Bari      ", {}, Tabella(1, Celle{"    0", "  71", "  57", " 119"})};
    const std::string regola = "  *-----------*----------*----------*----------*";
    // Worked counts: 43 splits keep the delays block (5 heading lines plus 1 row) under the splits
    // on page one. 44 splits push that block onto a second page of exactly 6 lines.
    for (const auto& [spezzature, pagine] : {std::pair{43, 1u}, std::pair{44, 2u}}) {
        d.Spezzature = Tabella(static_cast<std::size_t>(spezzature), Celle{"  0 + 16", "  53", "   0", " 146", "  2,9", " 12,8", " 57 -  64"});
        const auto doc = StampeAmbo::StampaDettaglio(d);
        ASSERT_EQ(doc.pagine.size(), pagine) << spezzature;
        // The splits' page: heading, rows and the uncounted blank line.
        EXPECT_EQ(doc.Testo(0)[static_cast<std::size_t>(7 + spezzature)], "") << spezzature;
        const Righe ritardi{"", regola, "  |  Ritardo  | Presenze | Rit.att. | Rit. max |", regola, "", "        0           71         57        119"};
        const auto ultima = doc.Testo(pagine - 1);
        EXPECT_EQ(Righe(ultima.end() - 6, ultima.end()), ritardi) << spezzature;
        if (pagine == 2) EXPECT_EQ(ultima.size(), 6u);
    }
    // 51 splits: the continuation page of the splits says "Rit.att.".
    d.Spezzature.resize(51, d.Spezzature[0]);
    const auto doc = StampeAmbo::StampaDettaglio(d);
    ASSERT_EQ(doc.pagine.size(), 2u);
    EXPECT_EQ(doc.Testo(1)[4], "  |   Coppia  | Presenze | Rit.att. | Rit. max | I.C. | % pres. | Ambo gioc. |");
    // Seven heading lines, the one remaining split, the blank, the 5-line delays heading and the
    // one delay row.
    EXPECT_EQ(doc.Testo(1).size(), 7u + 1 + 1 + 5 + 1);
    // An empty splits table: the heading, then the delays.
    d.Spezzature.clear();
    // With no splits: 7 heading lines, the blank, the delays heading and one row.
    EXPECT_EQ(StampeAmbo::StampaDettaglio(d).pagine[0].righe.size(), 7u + 1 + 5 + 1);
    // 50 rows under a heading of 9 on one page; 51 give a second page with one row.
    Gruppo g{"02/01/2016", "21/08/2026", " BARI", Tabella(50, Celle{"    0", "  73", "  23", " 138", "0,93"})};
    // Ten heading lines and 50 rows fill the first page with 60 lines.
    EXPECT_EQ(Lunghezze(StampeAmbo::StampaGruppo(g)), (std::vector<std::size_t>{60}));
    g.Righe.resize(51, g.Righe[0]);
    EXPECT_EQ(Lunghezze(StampeAmbo::StampaGruppo(g)), (std::vector<std::size_t>{60, 6}));
    // The group's continuation heading (value 5) leaves room for 54 rows.
    g.Righe.resize(105, g.Righe[0]);
    const auto doc105 = StampeAmbo::StampaGruppo(g);
    // 50 rows on page one, 54 under a 5-line heading on page two (59 lines), and the last row on
    // page three (6 lines): 50 + 54 + 1 = 105.
    EXPECT_EQ(Lunghezze(doc105), (std::vector<std::size_t>{60, 59, 6}));
    const auto seconda = doc105.Testo(1);
    EXPECT_EQ(Righe(seconda.begin(), seconda.begin() + 5),
              (Righe{"", "  *------------*-----------*--------------*-------------*-------*",
                     "  | Ritardo    | Frequenza | Ritardo att. | Ritardo max |  I.C. |",
                     "  *------------*-----------*--------------*-------------*-------*", ""}));
}

} // namespace

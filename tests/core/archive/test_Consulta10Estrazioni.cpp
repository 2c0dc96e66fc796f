/*
 * Tests Consulta10: which numbers each family highlights in a row, how a current draw number is
 * kept in range, how SuperEnalotto and 10eLotto records are read into text rows, and how the print
 * document lays out and colours them. Evidenzia takes a family, a digit and rows of values, where
 * 0 is an empty place, and Accesi turns its answer for one row into the set of highlighted values.
 * The row tests build a three-draw archive in a fresh folder and open it before reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/app/Lotto.h"
#include "core/archive/Consulta10Estrazioni.h"
#include "support/ArchivioDiProva.h"

namespace {

using Consulta10::Gioco;

// Which values of a single row a family highlights.
std::set<int> Accesi(int famiglia, const std::string& cifra, const std::vector<int>& riga)
{
    // Evidenzia answers with one flag per value per row; only row 0 is asked here.
    const auto segni = Consulta10::Evidenzia(famiglia, cifra, {riga});
    std::set<int> s;
    for (std::size_t i = 0; i < riga.size(); ++i)
        if (segni[0][i]) s.insert(riga[i]);
    return s;
}

std::vector<int> DaUnoANovanta()
{
    std::vector<int> v(90);
    for (int i = 0; i < 90; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}

TEST(Consulta10Famiglie, NumeriDiOgniFamiglia)
{
    struct Caso { int famiglia; const char* cifra; std::set<int> attesi; };
    // Figura d takes d and every ninth number after it up to 90, so 1 gives 1, 10, 19 ... 82.
    // Cadenza d takes the numbers ending in d. DecinaNaturale d takes the ten numbers from 10d+1
    // to 10d+10, so 8 gives 81 to 90.
    const Caso casi[] = {
        {Consulta10::Figura, "1", {1, 10, 19, 28, 37, 46, 55, 64, 73, 82}},
        {Consulta10::Figura, "9", {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {Consulta10::Cadenza, "0", {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {Consulta10::Cadenza, "7", {7, 17, 27, 37, 47, 57, 67, 77, 87}},
        {Consulta10::DecinaNaturale, "0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {Consulta10::DecinaNaturale, "8", {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
        {Consulta10::Gemelli, "", {11, 22, 33, 44, 55, 66, 77, 88}},
        {Consulta10::DecinaNaturale, "", {}},   // a decade waits for its digit
        {Consulta10::Cadenza, "", {}},
        {Consulta10::Nessuna, "3", {}},
    };
    for (const auto& c : casi) EXPECT_EQ(Accesi(c.famiglia, c.cifra, DaUnoANovanta()), c.attesi) << c.famiglia << c.cifra;
    EXPECT_EQ(Accesi(Consulta10::NumeriPari, "", {1, 2, 3, 90, 0}), (std::set<int>{2, 90}));   // 0 is an empty place
    EXPECT_EQ(Accesi(Consulta10::NumeriDispari, "", {1, 2, 3, 90, 0}), (std::set<int>{1, 3}));
}

TEST(Consulta10Famiglie, AmbiRadicaliRigaPerRiga)
{
    // 10 among the numbers and 11 as Superstar: both of family 1; 22 and 29 of family 2.
    const std::vector<int> riga = {10, 22, 35, 29, 60, 70, 0, 11};
    // A value is highlighted when another value of its family sits in the same row: 10 pairs with
    // 11 and 22 with 29, while 35, 60 and 70 have no partner.
    EXPECT_EQ(Accesi(Consulta10::AmbiRadicali, "", riga), (std::set<int>{10, 11, 22, 29}));
    // One number of each family: nothing.
    EXPECT_EQ(Accesi(Consulta10::AmbiRadicali, "", {1, 20, 33, 49, 5, 60, 7, 80}), std::set<int>{});
    // In the first row 1 and 19 pair up; the 1 in the second row finds no partner there.
    const auto segni = Consulta10::Evidenzia(Consulta10::AmbiRadicali, "", {{1, 19, 3}, {1, 2, 3}});
    EXPECT_EQ(segni[0], (std::vector<bool>{true, true, false}));
    EXPECT_EQ(segni[1], (std::vector<bool>{false, false, false}));   // families never span rows
    EXPECT_EQ(Consulta10::Radicali()[8], (std::array<int, 4>{8, 80, 88, 89}));
}

TEST(Consulta10Famiglie, SortitiENonSortitiNellEstrazionePrecedente)
{
    // Indexed by number from 0 to 90; true where the number came out in the previous draw, here 5
    // and 40.
    std::array<bool, 91> prima{};
    prima[5] = prima[40] = true;
    // One optional per row; the second row has no previous draw.
    const std::vector<std::optional<std::array<bool, 91>>> precedenti = {prima, std::nullopt};
    const std::vector<std::vector<int>> righe = {{5, 6, 40}, {5, 6, 40}};
    auto s = Consulta10::Evidenzia(Consulta10::SortitiPrecedente, "", righe, precedenti);
    EXPECT_EQ(s[0], (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s[1], (std::vector<bool>{false, false, false}));   // no previous draw: no highlight
    s = Consulta10::Evidenzia(Consulta10::NonSortitiPrecedente, "", righe, precedenti);
    // Non-sortiti flags the complement, here 6, but only where a previous draw exists.
    EXPECT_EQ(s[0], (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s[1], (std::vector<bool>{false, false, false}));
}

TEST(Consulta10Famiglie, DescrizioniECifre)
{
    EXPECT_EQ(Consulta10::Descrizione(0), "Nessuna selezione");
    EXPECT_EQ(Consulta10::Descrizione(3), "Figura");
    EXPECT_EQ(Consulta10::Descrizione(10), "Sortiti l'estrazione precedente");
    EXPECT_EQ(Consulta10::Descrizione(11), "Non sortiti l'estrazione precedente");
    // Turns the ten digit flags for 0 to 9 into a string. DecinaNaturale allows 0 to 8, Figura 1
    // to 9 and Gemelli none, while families that take no digit get no flags at all.
    auto abilitate = [](int f) {
        std::string s;
        const auto cifre = Consulta10::CifreAbilitate(f);
        for (bool b : *cifre) s += b ? '1' : '0';
        return s;
    };
    EXPECT_EQ(abilitate(Consulta10::DecinaNaturale), "1111111110");
    EXPECT_EQ(abilitate(Consulta10::Cadenza), "1111111111");
    EXPECT_EQ(abilitate(Consulta10::Figura), "0111111111");
    EXPECT_EQ(abilitate(Consulta10::Gemelli), "0000000000");
    EXPECT_FALSE(Consulta10::CifreAbilitate(Consulta10::NumeriPari).has_value());
    // A dash reads as 0, the empty place.
    EXPECT_EQ(Consulta10::Valore("-"), 0);
    EXPECT_EQ(Consulta10::Valore("82"), 82);
}

TEST(Consulta10Righe, LimitiDellEstrazioneCorrente)
{
    struct Caso { std::int64_t corrente; std::int32_t numero; std::int32_t atteso; };
    // Limita keeps the current draw between min(10, numero) and numero. With 100 draws, 5 gives
    // 10, 150 gives 100 and 50 stays 50. With 4 draws any value gives 4, and an empty archive
    // gives 0.
    const Caso casi[] = {{5, 100, 10}, {9, 100, 10}, {10, 100, 10}, {150, 100, 100}, {50, 100, 50},
                         {1, 4, 4},    {10, 4, 4},   {0, 0, 0}};
    for (const auto& c : casi) EXPECT_EQ(Consulta10::Limita(c.corrente, c.numero), c.atteso) << c.corrente;
}

TEST(Consulta10Righe, RigheLetteDagliArchivi)
{
    Prova::CartellaProgramma c;
    auto ruote = Prova::RuoteCampione(0);
    std::vector<Prova::Estrazione> e = {{"03/01/2006", ruote}, {"05/01/2006", ruote}, {"07/01/2006", ruote}};
    e[1].ruote[1].clear();                                                   // Cagliari empty
    // Every wheel holds only 1 to 5, so 20 distinct numbers cannot come from it.
    e[2].ruote = std::vector<std::vector<int>>(10, std::vector<int>{1, 2, 3, 4, 5});   // five numbers only
    c.Lotto(e).Super({Prova::CreaRecordSuper("03/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1),
                      Prova::CreaRecordSuper("05/01/2006", {1, 2, 0, 4, 5, 6}, 7, 8, 2)});
    ASSERT_EQ(c.Apri(), "");

    auto r = Consulta10::RigaSuperEnalotto(1);
    EXPECT_EQ(r.numeroAnno, "1");
    EXPECT_EQ(r.data, "03/01/2006");
    // The 0 passed after the 7 shows as "-".
    EXPECT_EQ(r.numeri, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "-"}));
    r = Consulta10::RigaSuperEnalotto(2);   // the numbers after a missing one are not read
    EXPECT_EQ(r.numeri, (std::vector<std::string>{"1", "2", "-", "-", "-", "-", "-", "-"}));
    for (int n : {0, -5, 3}) {
        r = Consulta10::RigaSuperEnalotto(n);   // outside the archive: an empty row
        EXPECT_EQ(r.numeroAnno, "");
        EXPECT_EQ(r.data, "");
        EXPECT_EQ(r.numeri, std::vector<std::string>(8, "-"));
    }

    Consulta10::Riga riga;
    // Record 1 has every wheel full, so 20 sorted distinct numbers come out.
    ASSERT_EQ(Consulta10::Riga10eLotto(1, riga), Consulta10::Esito10::Completa);
    EXPECT_EQ(riga.data, "03/01/2006");
    EXPECT_EQ(riga.numeroAnno, "1");
    std::vector<int> valori;
    for (const auto& t : riga.numeri) valori.push_back(std::stoi(t));
    EXPECT_EQ(valori.size(), 20u);
    EXPECT_TRUE(std::is_sorted(valori.begin(), valori.end()));
    EXPECT_EQ(std::set<int>(valori.begin(), valori.end()).size(), 20u);
    // Record 2 has an empty wheel: the date is filled, but every number is "-".
    EXPECT_EQ(Consulta10::Riga10eLotto(2, riga), Consulta10::Esito10::NumeriMancanti);
    EXPECT_EQ(riga.data, "05/01/2006");
    EXPECT_EQ(riga.numeri, std::vector<std::string>(20, "-"));
    // Record 3's five distinct values cannot make 20 numbers.
    EXPECT_EQ(Consulta10::Riga10eLotto(3, riga), Consulta10::Esito10::Impossibile);
    EXPECT_EQ(riga.numeri, std::vector<std::string>(20, "-"));
    EXPECT_EQ(Consulta10::MessaggioImpossibile(3), "Estrazione da 20 numeri impossibile : 3");
    // Record 0 is outside the archive, so the numbers are missing and the date is empty.
    EXPECT_EQ(Consulta10::Riga10eLotto(0, riga), Consulta10::Esito10::NumeriMancanti);
    EXPECT_EQ(riga.data, "");

    // Only a complete draw gives numbers.
    EXPECT_TRUE(Consulta10::Numeri10eLotto(1).has_value());
    EXPECT_FALSE(Consulta10::Numeri10eLotto(0).has_value());
    EXPECT_FALSE(Consulta10::Numeri10eLotto(2).has_value());

    const auto et = Consulta10::EtichetteCorrente(Gioco::SuperEnalotto, 2);
    EXPECT_EQ(et.numeroAnno, "2");
    EXPECT_EQ(et.anno, " / 2006");
    EXPECT_EQ(et.giorno, "giovedì");
    // Draw 9 is past the three stored, so its year number label is empty.
    EXPECT_EQ(Consulta10::EtichetteCorrente(Gioco::DieciELotto, 9).numeroAnno, "");
}

TEST(Consulta10Stampa, RigheEColori)
{
    Consulta10::RigaStampa s{"12", "03/01/2006", {"1", "22", "3", "4", "5", "60", "-", "11"},
                             {false, true, false, false, false, false, false, true}};
    const auto doc = Consulta10::StampaRighe(Gioco::SuperEnalotto, {s}, "Figura", "4");
    ASSERT_EQ(doc.pagine.size(), 1u);
    const auto righe = doc.Testo(0);
    const std::vector<std::string> attese = {
        "",
        "  Stellvoro - Stampa estrazioni Superenalotto",
        "",
        "  In evidenza Figura 4",
        "",
        "  N.   Data         Sestina             Jolly     Superstar",
        "",
        "  12   03/01/2006    1 22  3  4  5 60      -         11",
    };
    EXPECT_EQ(righe, attese);
    const auto& evidenza = doc.pagine[0].righe[3].pezzi;
    ASSERT_EQ(evidenza.size(), 2u);
    EXPECT_FALSE(evidenza[0].grassetto);
    EXPECT_EQ(evidenza[1].colonna, 15);
    EXPECT_TRUE(evidenza[1].grassetto);
    EXPECT_EQ(evidenza[1].colore, Consulta10::RossoBGR);
    const auto& numeri = doc.pagine[0].righe[7].pezzi;
    for (const auto& p : numeri) {
        const bool rosso = p.testo == "22" || p.testo == "11";
        EXPECT_EQ(p.grassetto, rosso) << p.testo;
        EXPECT_EQ(p.colore, rosso ? Consulta10::RossoBGR : 0) << p.testo;
    }

    Consulta10::RigaStampa d{"", "03/01/2006", {}, {}};
    // Twenty numbers 4, 8 ... 80, with no year number.
    for (int i = 1; i <= 20; ++i) d.numeri.push_back(std::to_string(i * 4));
    const auto dieci = Consulta10::StampaRighe(Gioco::DieciELotto, {d}, "Nessuna selezione", "").Testo(0);
    // Only the title and the draw line carry text; the lines between are empty.
    ASSERT_EQ(dieci.size(), 5u);
    EXPECT_EQ(dieci[1], "  Stellvoro - Stampa estrazioni 10eLotto");
    EXPECT_EQ(dieci[2], "");
    EXPECT_EQ(dieci[3], "");
    // Each number is right-aligned in three characters starting at index 14, so the first, 4, ends
    // at index 16. The twentieth ends at 16 + 19 * 3 = 73, with its two digits at indices 72 and
    // 73.
    EXPECT_EQ(dieci[4].substr(0, 21), "  03/01/2006    4  8 ");
    EXPECT_EQ(dieci[4].substr(72), "80");              // the 20th number at column 73
}

} // namespace

/*
 * Checks the printed listings of draws as composed pages. Each fixture test opens a small archive
 * with Apri, builds a Richiesta, calls StampaEstrazioni::Componi or Dettagliata and reads the
 * result line by line through Testo, comparing text at 1-based columns with A. The cases cover the
 * day-and-month key, cells and titles, the stateful date filter, page splits for one Lotto wheel,
 * all wheels, 10eLotto and SuperEnalotto, and the detailed chart placed in twips. Tutto reads the
 * draw count of the opened archive, so it must follow Apri.
 */
#include <gtest/gtest.h>

#include "core/base/Formato.h"
#include "core/app/Lotto.h"
#include "core/archive/Mod10eLotto.h"
#include "core/archive/StampaEstrazioni.h"
#include "support/ArchivioDiProva.h"

namespace {

using StampaEstrazioni::Filtro;
using StampaEstrazioni::Gioco;
using StampaEstrazioni::Richiesta;

// `n` draws from `inizio`, every `passo` days, each wheel with the sample numbers.
std::vector<Prova::Estrazione> Estrazioni(int n, Calendario::Data inizio = {3, 1, 2006}, int passo = 3)
{
    std::vector<Prova::Estrazione> e;
    // Draw i falls passo * i days after inizio and uses sample set i, so the defaults give
    // 03/01/2006, 06/01/2006, 09/01/2006 and so on.
    for (int i = 0; i < n; ++i) e.push_back({inizio.Aggiungi(passo * i).Testo(), Prova::RuoteCampione(i)});
    return e;
}

// The line of a one-wheel listing for a draw: date, two blanks, five cells.
std::string RigaRuota(const Prova::Estrazione& e, int ruota)
{
    // Each cell is three characters wide, so a line is 10 + 2 + 15 = 27 characters, the width the
    // tests read with A.
    std::string s = e.data + "  ";
    for (int n : e.ruote[static_cast<std::size_t>(ruota - 1)]) s += StampaEstrazioni::Cella(n, false);
    return s;
}

// The text at column `colonna` (1-based), `n` characters.
std::string A(const std::string& riga, int colonna, std::size_t n)
{
    // Column 1 is index 0. A column past the end gives an empty string instead of throwing, and
    // substr trims n to whatever is left.
    const auto da = static_cast<std::size_t>(colonna - 1);
    return da >= riga.size() ? std::string() : riga.substr(da, n);
}

class StampaEstrazioniTest : public ::testing::Test {
protected:
    void Apri(const std::vector<Prova::Estrazione>& e,
              std::vector<Archivi::RecordSuperEnalotto> super = {Prova::CreaRecordSuper("03/01/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 1)})
    {
        estrazioni = e;
        cartella.Lotto(e).Super(super);
        ASSERT_EQ(cartella.Apri(), "");
    }
    Richiesta Tutto(int ruota, const std::array<std::string, 2>& titoli = {"Titolo", "Ruota : Bari"})
    {
        Richiesta r;
        r.inizio = 1;
        // Spans the whole archive, so it only makes sense after Apri has opened it.
        r.fine = Lotto::NumeroEstrazioni();
        r.ruota = ruota;
        r.titoli = titoli;
        return r;
    }
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> estrazioni;
};

// ------------------------------------------------------------------ filters and texts

TEST(StampaEstrazioniTesti, ChiaveDelGiornoEDelMese)
{
    struct Caso { const char* giorno; const char* mese; std::optional<int> chiave; };
    // The key is month * 100 + day, so 15 Marzo gives 315. A day beyond the month's length (29
    // February included), day 0, an empty day or an inexactly written month gives no key.
    const Caso casi[] = {
        {"1", "Gennaio", 101},     {"15", "Marzo", 315},     {"28", "Febbraio", 228}, {"29", "Febbraio", std::nullopt},
        {"30", "Febbraio", std::nullopt}, {"30", "Aprile", 430}, {"31", "Aprile", std::nullopt},
        {"31", "Giugno", std::nullopt}, {"31", "Settembre", std::nullopt}, {"31", "Novembre", std::nullopt},
        {"31", "Dicembre", 1231},  {"31", "Agosto", 831},    {"1", "gennaio", std::nullopt},   // exact month name
        {"0", "Maggio", std::nullopt}, {"", "Maggio", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(StampaEstrazioni::ChiaveGiornoMese(c.giorno, c.mese), c.chiave) << c.giorno << " " << c.mese;
}

TEST(StampaEstrazioniTesti, CelleETitoli)
{
    // A zero prints as a dash in a three-character cell, and the flag chooses between one dash and
    // two.
    EXPECT_EQ(StampaEstrazioni::Cella(0, true), " --");
    EXPECT_EQ(StampaEstrazioni::Cella(0, false), "  -");
    EXPECT_EQ(StampaEstrazioni::Cella(7, true), "  7");
    EXPECT_EQ(StampaEstrazioni::Cella(90, false), " 90");

    StampaEstrazioni::TestiFiltro nessuno, mese, data;
    mese.mese = "gennaio";
    data.giorno = "15";
    data.meseData = "Marzo";
    using T = std::array<std::string, 2>;
    // The wheel name arrives padded and is printed trimmed. 10eLotto titles carry no wheel; with a
    // date filter the second line keeps its leading separator, while with a month filter it does
    // not.
    EXPECT_EQ(StampaEstrazioni::Titoli(Gioco::Lotto, "03/01/2006", "28/12/2006", "Tutte     ", mese),
              (T{"Stellvoro - Stampa estrazioni dal 03/01/2006 al 28/12/2006", "Ruota : Tutte - Solo mese di gennaio"}));
    EXPECT_EQ(StampaEstrazioni::Titoli(Gioco::Lotto, "a", "b", "Nazionale ", data)[1],
              "Ruota : Nazionale - Solo date vicine al 15 Marzo");
    EXPECT_EQ(StampaEstrazioni::Titoli(Gioco::DieciELotto, "a", "b", "", nessuno),
              (T{"Stellvoro - Stampa estrazioni 10eLotto dal a al b", ""}));
    EXPECT_EQ(StampaEstrazioni::Titoli(Gioco::DieciELotto, "a", "b", "", mese)[1], "Solo mese di gennaio");
    EXPECT_EQ(StampaEstrazioni::Titoli(Gioco::DieciELotto, "a", "b", "", data)[1], " - Solo date vicine al 15 Marzo");
    EXPECT_EQ(StampaEstrazioni::Titoli(Gioco::SuperEnalotto, "a", "b", "", mese)[0],
              "Stellvoro - Stampa estrazioni Superenalotto dal a al b");
}

TEST(StampaEstrazioniTesti, FiltroDelleDateUnaVoltaLAnno)
{
    auto data = [](const char* t) {
        std::array<char, 8> d{};
        const std::string c = Calendario::Leggi(t)->Compatta();
        std::copy(c.begin(), c.end(), d.begin());
        return d;
    };
    // Selezione keeps state between Passa calls. In each year only the first draw on or after 15
    // March passes, so the dates must be fed in order.
    StampaEstrazioni::Selezione s(Filtro{Filtro::Tipo::Data, "", 315});
    const std::pair<const char*, bool> sequenza[] = {
        {"10/03/2005", false}, {"15/03/2005", true},  {"17/03/2005", false},   // that year is spent
        {"01/01/2006", false}, {"20/03/2006", true},  {"25/12/2006", false},
        {"01/01/2007", false}, {"14/03/2007", false},                          // 2007 has none on or after
        {"02/01/2008", false}, {"31/12/2008", true},
    };
    for (const auto& [d, passa] : sequenza) EXPECT_EQ(s.Passa(data(d)), passa) << d;

    StampaEstrazioni::Selezione mese(Filtro{Filtro::Tipo::Mese, "03", 0});
    EXPECT_TRUE(mese.Passa(data("10/03/2005")));
    EXPECT_FALSE(mese.Passa(data("10/04/2005")));
    StampaEstrazioni::Selezione nessunMese(Filtro{Filtro::Tipo::Mese, "", 0});
    EXPECT_FALSE(nessunMese.Passa(data("10/03/2005")));
}

// ------------------------------------------------------------------ Lotto, one wheel

TEST_F(StampaEstrazioniTest, DuecentocinquantaEstrazioniDiBariInTrePagine)
{
    // At 100 draws a page, in two columns of 50, 250 draws fill two pages and half of a third.
    Apri(Estrazioni(250));
    const auto titoli = std::array<std::string, 2>{"Stellvoro - Stampa estrazioni dal 03/01/2006 al 19/01/2008", "Ruota : Bari"};
    const auto doc = StampaEstrazioni::Componi(Gioco::Lotto, Tutto(1, titoli));
    ASSERT_EQ(doc.pagine.size(), 3u);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 12);
    for (std::size_t p = 0; p < 3; ++p) {
        const auto righe = doc.Testo(p);
        ASSERT_EQ(righe.size(), 55u) << p;   // heading (5 lines) and 50 rows
        EXPECT_EQ(righe[0], "");
        EXPECT_EQ(A(righe[1], 11, 99), titoli[0]);                            // (80 - 58) / 2 = 11
        EXPECT_EQ(righe[1].find_first_not_of(' '), 10u);
        EXPECT_EQ(righe[2], "");
        EXPECT_EQ(A(righe[3], 34, 12), "Ruota : Bari");                       // (80 - 12) / 2 = 34
        // The page number starts at column 65, right-aligned in four characters.
        EXPECT_EQ(A(righe[3], 65, 99), "Pag." + Formato::Chiocciole(std::to_string(p + 1), 4));
        EXPECT_EQ(righe[4], "");
        EXPECT_TRUE(doc.pagine[p].righe[1].pezzi[0].grassetto);
        EXPECT_FALSE(doc.pagine[p].righe[5].pezzi[0].grassetto);
    }
    const auto p1 = doc.Testo(0), p3 = doc.Testo(2);
    // Row 5 pairs draw 1 on the left with draw 51 on the right: five blanks, 27 characters and 14
    // blanks, so the right column starts at column 47.
    EXPECT_EQ(p1[5], std::string(5, ' ') + RigaRuota(estrazioni[0], 1) + std::string(14, ' ') + RigaRuota(estrazioni[50], 1));
    EXPECT_EQ(A(p1[54], 6, 27), RigaRuota(estrazioni[49], 1));
    EXPECT_EQ(A(p1[54], 47, 27), RigaRuota(estrazioni[99], 1));
    EXPECT_EQ(A(doc.Testo(1)[5], 6, 27), RigaRuota(estrazioni[100], 1));
    // Page 3: draws 201..250 in the left column, the right one empty.
    for (int r = 0; r < 50; ++r) EXPECT_EQ(p3[static_cast<std::size_t>(5 + r)], "     " + RigaRuota(estrazioni[static_cast<std::size_t>(200 + r)], 1));
}

TEST_F(StampaEstrazioniTest, TitoloLungoMandaIlNumeroDiPaginaAcapo)
{
    Apri(Estrazioni(3));
    // 52 characters from column 14 pass column 65: the page number goes on the next line,
    // as a printer's tab does, instead of printing over the title.
    const std::string lungo = "Ruota : Nazionale - Solo date vicine al 15 Settembre";
    // The overlong title adds a heading line, which moves the blank separator to row 5 and the
    // first draw to row 6.
    auto righe = StampaEstrazioni::Componi(Gioco::Lotto, Tutto(1, {"T", lungo})).Testo(0);
    EXPECT_EQ(righe[3], std::string(13, ' ') + lungo);
    EXPECT_EQ(righe[4], std::string(64, ' ') + "Pag.   1");
    EXPECT_EQ(righe[5], "");
    EXPECT_EQ(A(righe[6], 6, 10), "03/01/2006");
    // One character shorter ends at column 64: same line.
    righe = StampaEstrazioni::Componi(Gioco::Lotto, Tutto(1, {"T", lungo.substr(0, 50)})).Testo(0);
    EXPECT_EQ(A(righe[3], 65, 99), "Pag.   1");
    EXPECT_EQ(A(righe[5], 6, 10), "03/01/2006");
}

TEST_F(StampaEstrazioniTest, RuotaIncompletaLasciataFuori)
{
    auto e = Estrazioni(5);
    e[2].ruote[0][3] = 0;                       // Bari of draw 3 lacks a number
    e[1].ruote[10].clear();                     // Nazionale of draw 2 absent
    Apri(e);
    // Draws with an incomplete or absent wheel are dropped and the later draws close up: rows 5 to
    // 8 hold draws 1, 2, 4 and 5, and row 9 is empty.
    const auto bari = StampaEstrazioni::Componi(Gioco::Lotto, Tutto(1)).Testo(0);
    EXPECT_EQ(A(bari[6], 6, 27), RigaRuota(e[1], 1));
    EXPECT_EQ(A(bari[7], 6, 27), RigaRuota(e[3], 1));   // the next line is the next draw's own
    EXPECT_EQ(A(bari[8], 6, 27), RigaRuota(e[4], 1));
    EXPECT_EQ(bari[9], "");

    auto r = Tutto(11);
    // Limited to the first two draws, Nazionale prints only draw 1, because draw 2 lacks it.
    r.fine = 2;
    const auto nz = StampaEstrazioni::Componi(Gioco::Lotto, r).Testo(0);
    EXPECT_EQ(A(nz[5], 6, 27), RigaRuota(e[0], 11));
    EXPECT_EQ(nz[6], "");
}

// ------------------------------------------------------------------ Lotto, all wheels

TEST_F(StampaEstrazioniTest, TutteLeRuoteTreriePerGruppoQuattroGruppiPerPagina)
{
    auto e = Estrazioni(13);
    e[12].ruote[10].clear();                      // the 13th draw has no Nazionale
    Apri(e);
    // Wheel 0 lists all wheels, three draws side by side per group. A group is a date line, a
    // blank, eleven wheel lines and a blank, and a page holds four groups (12 draws) with no page
    // number.
    const auto doc = StampaEstrazioni::Componi(Gioco::Lotto, Tutto(0));
    ASSERT_EQ(doc.pagine.size(), 2u);
    const auto p1 = doc.Testo(0), p2 = doc.Testo(1);
    ASSERT_EQ(p1.size(), 56u);                     // four groups of 14 lines
    EXPECT_EQ(p1[0], std::string(11, ' ') + e[0].data + std::string(15, ' ') + e[1].data + std::string(15, ' ') + e[2].data);
    EXPECT_EQ(p1[1], "");
    auto cella = [&](int d, int w) {
        // A block is the two-letter wheel code, two blanks and five cells that use the two-dash
        // form for zero, 19 characters in all.
        std::string s = Lotto::SigleRuote[static_cast<std::size_t>(w)] + "  ";
        for (int n : e[static_cast<std::size_t>(d)].ruote[static_cast<std::size_t>(w - 1)]) s += StampaEstrazioni::Cella(n, true);
        return s;
    };
    EXPECT_EQ(p1[2], "    " + cella(0, 1) + std::string(6, ' ') + cella(1, 1) + std::string(6, ' ') + cella(2, 1));
    // Blocks start at columns 5, 30 and 55, that is 4 blanks and then 19 + 6 columns per block.
    // Row 12 is the eleventh wheel of the first group.
    EXPECT_EQ(A(p1[12], 55, 19), cella(2, 11));
    EXPECT_EQ(p1[13], "");
    EXPECT_EQ(A(p1[42], 62, 10), e[11].data);
    for (const auto& riga : p1) EXPECT_EQ(riga.find("Pag."), std::string::npos);
    // Page 2: one group holding a single draw, no closing empty line.
    ASSERT_EQ(p2.size(), 13u);
    EXPECT_EQ(p2[0], std::string(11, ' ') + e[12].data);
    EXPECT_EQ(p2[2], "    " + cella(12, 1));
    // Unlike the one-wheel listing, a missing wheel here prints as a row of dashes instead of
    // being dropped.
    EXPECT_EQ(p2[12], "    NZ   -- -- -- -- --");
}

// ------------------------------------------------------------------ filters on the listing

TEST_F(StampaEstrazioniTest, SoloDateVicineEUnMese)
{
    // Two draws a week over three years.
    std::vector<Prova::Estrazione> e;
    // From Tuesday 04/01/2005, a Tuesday (weekday 3) steps 4 days to Saturday and a Saturday 3
    // days to Tuesday. The Monday 31/12/2007 is added afterwards.
    for (Calendario::Data d{4, 1, 2005}; d.anno <= 2007; d = d.Aggiungi(d.GiornoSettimana() == 3 ? 4 : 3))
        e.push_back({d.Testo(), Prova::RuoteCampione(static_cast<int>(e.size()))});
    e.push_back({"31/12/2007", Prova::RuoteCampione(1)});
    Apri(e);
    auto r = Tutto(3);
    // Key 101 keeps, for each year, the first draw on or after 1 January.
    r.filtro = Filtro{Filtro::Tipo::Data, "", 101};
    auto righe = StampaEstrazioni::Componi(Gioco::Lotto, r).Testo(0);
    ASSERT_EQ(righe.size(), 55u);
    EXPECT_EQ(A(righe[5], 6, 10), "04/01/2005");
    EXPECT_EQ(A(righe[6], 6, 10), "03/01/2006");
    EXPECT_EQ(A(righe[7], 6, 10), "02/01/2007");
    EXPECT_EQ(righe[8], "");

    // In 2006 no draw falls on or after 31 December, so that year adds no row.
    r.filtro = Filtro{Filtro::Tipo::Data, "", 1231};
    righe = StampaEstrazioni::Componi(Gioco::Lotto, r).Testo(0);
    EXPECT_EQ(A(righe[5], 6, 10), "31/12/2005");   // only the draws held on 31 December
    EXPECT_EQ(A(righe[6], 6, 10), "31/12/2007");
    EXPECT_EQ(righe[7], "");

    r.filtro = Filtro{Filtro::Tipo::Mese, "02", 0};
    const auto doc = StampaEstrazioni::Componi(Gioco::Lotto, r);
    const auto febbraio = doc.Testo(0);
    int righeFebbraio = 0;
    for (std::size_t i = 5; i < febbraio.size(); ++i)
        if (!febbraio[i].empty()) {
            // Columns 9 and 10 hold the month of the date that starts at column 6.
            EXPECT_EQ(A(febbraio[i], 9, 2), "02") << febbraio[i];
            ++righeFebbraio;
        }
    EXPECT_EQ(righeFebbraio, 3 * 8);   // Tuesdays and Saturdays of three Februaries

    r.filtro = Filtro{Filtro::Tipo::Mese, "", 0};   // a month that matches nothing
    // With nothing selected the document has no pages at all, not one empty page.
    EXPECT_TRUE(StampaEstrazioni::Componi(Gioco::Lotto, r).pagine.empty());
}

// ------------------------------------------------------------------ 10eLotto

TEST_F(StampaEstrazioniTest, DieciELottoCinquantacinqueRighePerPagina)
{
    auto e = Estrazioni(60);
    e[4].ruote[1].clear();                         // Cagliari empty: no 10eLotto draw
    Apri(e);
    auto r = Tutto(0, {"Stellvoro - Stampa estrazioni 10eLotto dal 03/01/2006 al 28/06/2006", ""});
    // Draw 5 cannot be derived, so 59 draws print: 55 on page 1 and the last 4 on page 2, each
    // after a five-line heading.
    const auto doc = StampaEstrazioni::Componi(Gioco::DieciELotto, r);
    ASSERT_EQ(doc.pagine.size(), 2u);
    const auto p1 = doc.Testo(0), p2 = doc.Testo(1);
    ASSERT_EQ(p1.size(), 60u);                      // heading and 55 lines
    EXPECT_EQ(A(p1[1], Formato::ColonnaCentrata(67), 99), r.titoli[0]);
    EXPECT_EQ(Formato::ColonnaCentrata(67), 6);   // 6.5, the half to the even
    EXPECT_EQ(p1[3], std::string(64, ' ') + "Pag.   1");
    std::array<std::int32_t, 20> numeri{};
    // The expected row comes from deriving draw 1 directly: two blanks, the date, two blanks and
    // twenty three-character cells, 74 characters in all.
    ASSERT_EQ(Mod10eLotto::Deriva(Prova::CreaRecord(e[0], 1), numeri), 0);
    std::string attesa = "  " + e[0].data + "  ";
    for (int n : numeri) attesa += StampaEstrazioni::Cella(n, false);
    EXPECT_EQ(p1[5], attesa);
    EXPECT_EQ(attesa.size(), 74u);
    // With draw 5 dropped, row 9 holds draw 6, and row 59, the last of page 1, holds draw 56.
    EXPECT_EQ(A(p1[9], 3, 10), e[5].data);          // draw 5 left out
    EXPECT_EQ(A(p1[59], 3, 10), e[55].data);
    ASSERT_EQ(p2.size(), 9u);                       // the last four draws
    EXPECT_EQ(p2[3], std::string(64, ' ') + "Pag.   2");
    EXPECT_EQ(A(p2[8], 3, 10), e[59].data);
}

// ------------------------------------------------------------------ SuperEnalotto

TEST_F(StampaEstrazioniTest, SuperEnalottoCinquantaquattroPoiCinquantacinque)
{
    std::vector<Archivi::RecordSuperEnalotto> s;
    Calendario::Data d{4, 1, 2005};
    // 112 records three days apart. Every fifth record from the first has Jolly 0, every
    // odd-numbered record has Superstar 11, and the rest have Superstar 0.
    for (int i = 0; i < 112; ++i, d = d.Aggiungi(3))
        s.push_back(Prova::CreaRecordSuper(d.Testo(), {1 + i % 80, 2 + i % 80, 3 + i % 80, 4 + i % 80, 5 + i % 80, 90},
                                           i % 5 == 0 ? 0 : 77, i % 2 ? 0 : 11, i + 1));
    s[3].Numeri[4] = 0;                            // six numbers not all present: left out
    Apri(Estrazioni(1), s);
    auto r = Tutto(0);
    // Record 112 lies outside the period and record 4 is dropped, which leaves 110 draws to print.
    r.fine = 111;
    const auto doc = StampaEstrazioni::Componi(Gioco::SuperEnalotto, r);
    ASSERT_EQ(doc.pagine.size(), 3u);
    const auto p1 = doc.Testo(0), p2 = doc.Testo(1), p3 = doc.Testo(2);
    const std::vector<std::string> intestazione = {
        "",
        std::string(57, ' ') + "Pag.  1",
        "",
        "     " + std::string(59, '='),
        "     |    DATA    |      N U M E R I       | JOLLY | SUPERSTAR |",
        "     " + std::string(59, '='),
        "",
    };
    EXPECT_EQ(std::vector<std::string>(p1.begin(), p1.begin() + 7), intestazione);
    // Page 1 takes 54 draws and later pages 55, each after the same seven-line heading: 54 + 55 +
    // 1 = 110.
    ASSERT_EQ(p1.size(), 7u + 54u);
    ASSERT_EQ(p2.size(), 7u + 55u);
    ASSERT_EQ(p3.size(), 7u + 1u);
    EXPECT_EQ(A(p2[1], 58, 99), "Pag.  2");
    // Record 1: Jolly 0, Superstar 11.
    EXPECT_EQ(p1[7].substr(0, 37), "       04/01/2005    1  2  3  4  5 90");
    // A Jolly of 0 still prints as a number, while a Superstar of 0 prints as a dash.
    EXPECT_EQ(A(p1[7], 48, 2), " 0");
    EXPECT_EQ(A(p1[7], 58, 99), "11");
    // Record 2: Jolly 77, no Superstar.
    EXPECT_EQ(A(p1[8], 8, 30), "07/01/2005    2  3  4  5  6 90");
    EXPECT_EQ(A(p1[8], 48, 2), "77");
    EXPECT_EQ(A(p1[8], 58, 99), " -");
    EXPECT_EQ(A(p1[10], 8, 10), "16/01/2005");      // record 4 left out
    // Records 1 to 3 and 5 to 55 fill the 54 rows of page 1, so page 2 opens with record 56 and
    // page 3 holds record 111.
    EXPECT_EQ(A(p1[60], 8, 10), s[54].DataTesto()); // the 54th printed draw is record 55
    EXPECT_EQ(A(p2[7], 8, 10), s[55].DataTesto());
    EXPECT_EQ(A(p3[7], 8, 10), s[110].DataTesto());
    for (const auto& pagina : doc.pagine)
        for (const auto& riga : pagina.righe)
            for (const auto& z : riga.pezzi) EXPECT_FALSE(z.grassetto);
}

TEST_F(StampaEstrazioniTest, PeriodoSenzaEstrazioniNonStampaNulla)
{
    Apri(Estrazioni(5));
    auto r = Tutto(0);
    // All five draws fall in January, so a July filter selects nothing for any game.
    r.filtro = Filtro{Filtro::Tipo::Mese, "07", 0};
    for (Gioco g : {Gioco::Lotto, Gioco::SuperEnalotto, Gioco::DieciELotto}) {
        const auto doc = StampaEstrazioni::Componi(g, r);
        EXPECT_TRUE(doc.pagine.empty());
        EXPECT_TRUE(StampaEstrazioni::Vuoto(doc));
    }
}

// ------------------------------------------------------------------ detailed chart

// The characters of a chart line by slot (index = slot), from its absolutely placed pieces.
std::string PerSlot(const Stampa::Riga& riga)
{
    // There are 116 slots. A piece at xTwips x fills slots from (x - 800) / 90 onward, one
    // character each, and x must fall exactly on a slot. Pieces with a negative xTwips are placed
    // by column instead and are skipped.
    std::string s(116, ' ');
    for (const auto& p : riga.pezzi)
        if (p.xTwips >= 0) {
            EXPECT_EQ((p.xTwips - 800) % 90, 0);
            const auto slot = static_cast<std::size_t>((p.xTwips - 800) / 90);
            for (std::size_t i = 0; i < p.testo.size(); ++i) s.at(slot + i) = p.testo[i];
        }
    return s;
}

TEST_F(StampaEstrazioniTest, DettagliataPosizioniDeiSegni)
{
    auto e = Estrazioni(3, {2, 1, 2005}, 2);
    e[0].ruote[0] = {5, 15, 30, 81, 90};
    e[1].ruote[0] = {37, 1, 2, 3, 4};
    Apri(e);
    const auto doc = StampaEstrazioni::Dettagliata(1, 3, 1, "Bari      ");
    EXPECT_EQ(doc.font, "Arial");
    EXPECT_EQ(doc.punti, 9);
    ASSERT_EQ(doc.pagine.size(), 1u);
    const auto& righe = doc.pagine[0].righe;
    ASSERT_EQ(righe.size(), 8u);                    // two heading lines, an empty line, two rulers, 3 draws
    EXPECT_TRUE(righe[0].pezzi.empty());
    ASSERT_EQ(righe[1].pezzi.size(), 2u);
    EXPECT_EQ(righe[1].pezzi[0].testo, "Estrazioni della ruota di ");
    EXPECT_FALSE(righe[1].pezzi[0].grassetto);
    EXPECT_EQ(righe[1].pezzi[1].testo, "Bari      ");
    EXPECT_TRUE(righe[1].pezzi[1].grassetto);
    EXPECT_TRUE(righe[2].pezzi.empty());
    // For each slot from 1 to 98, the two rulers give the tens and units digit of the number
    // charted there, with a blank slot after every ten numbers.
    EXPECT_EQ(PerSlot(righe[3]).substr(1, 98),
              "0000000001 1111111112 2222222223 3333333334 4444444445 5555555556 6666666667 7777777778 8888888889");
    EXPECT_EQ(PerSlot(righe[4]).substr(1, 98),
              "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890");

    const auto riga = PerSlot(righe[5]);
    // Number n is marked by its last digit at slot n + (n - 1) / 10: 5 at slot 5, 15 at 16, 81 at
    // 89 and 90 at 98. Numbers not drawn show a dot.
    EXPECT_EQ(riga.substr(1, 98),
              "....5..... ....5..... .........0 .......... .......... .......... .......... .......... 1........0");
    // From slot 101 the five numbers follow in drawn order, in three-character cells.
    EXPECT_EQ(riga.substr(101, 14), " 5 15 30 81 90");
    EXPECT_EQ(righe[5].pezzi[0].testo, "02/01/05 ");
    // The date is placed by column rather than by twips, with a two-digit year and a trailing
    // blank.
    EXPECT_EQ(righe[5].pezzi[0].xTwips, -1);
    EXPECT_EQ(righe[5].pezzi[0].colonna, 1);
    // The mark of 37 stands at slot 40, under "3" and "7" of the rulers; 30 at slot 32.
    EXPECT_EQ(PerSlot(righe[6])[40], '7');
    EXPECT_EQ(PerSlot(righe[3])[40], '3');
    EXPECT_EQ(PerSlot(righe[4])[40], '7');
    EXPECT_EQ(riga[32], '0');
    EXPECT_EQ(PerSlot(righe[3])[32], '3');
    EXPECT_EQ(PerSlot(righe[4])[32], '0');
    EXPECT_EQ(StampaEstrazioni::SlotTwips(101), 800 + 90 * 101);
}

TEST_F(StampaEstrazioniTest, DettagliataNazionalePrimaDellaRuotaESaltoPagina)
{
    auto e = Estrazioni(80);
    for (auto& x : e) x.ruote[10].clear();
    Apri(e);
    // Nazionale is absent from every draw, yet each draw is still charted, with no marks and five
    // zeros.
    const auto doc = StampaEstrazioni::Dettagliata(1, 80, 11, "Nazionale ");
    ASSERT_EQ(doc.pagine.size(), 2u);
    ASSERT_EQ(doc.pagine[0].righe.size(), static_cast<std::size_t>(StampaEstrazioni::RigheDettagliataPerPagina));
    // Page 2 holds the five heading lines and the last 10 draws, so page 1 charted 70.
    EXPECT_EQ(doc.pagine[1].righe.size(), 5u + 80u - 70u);
    const auto riga = PerSlot(doc.pagine[0].righe[5]);
    EXPECT_EQ(riga.substr(1, 98), std::string(".......... .......... .......... .......... .......... .......... "
                                              ".......... .......... .........."));
    EXPECT_EQ(riga.substr(101, 14), " 0  0  0  0  0");
    // Every draw of the period is charted; one draw gives the heading, the rulers and one line.
    EXPECT_EQ(StampaEstrazioni::Dettagliata(7, 7, 1, "Bari      ").pagine[0].righe.size(), 6u);
}

} // namespace

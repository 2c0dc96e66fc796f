/*
 * Checks the report of a precursor run. RigheFileScia turns a FotografiaScia into the file's
 * lines, and DocumentoScia turns it into a paged print document. The snapshot holds the two lists
 * as a window shows them, their descriptions, whether the formation layout is ticked, and the
 * game. GiocoRapportoScia supplies the game line and the file name, and RapportoSciaVuoto says
 * when nothing is reported. A fixture runs CalcolaScia or CalcolaSciaFormazioni on the shipped
 * archives to pin real rows, while small snapshots of repeated rows pin page breaks, column
 * placement and cutting rules with exact counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/precursors/RapportoScia.h"
#include "core/precursors/Scia.h"
#include "core/precursors/SciaFormazioni.h"
#include "support/ArchiviSpediti.h"

using namespace Precursori;

namespace {

// ---- snapshots as the windows take them

const std::vector<std::string> TestataRilevazione{"Ambata", "Presenze", "Precursori rilevati", " %"};

// Copies the cell texts of righe in the order ordine gives, under testata. Each entry of ordine
// must be a valid index into righe, and the snapshot keeps only the texts.
ListaMostrata Mostrata(const std::vector<RigaScia>& righe, const std::vector<int>& ordine, std::vector<std::string> testata)
{
    ListaMostrata l{std::move(testata), {}};
    for (int i : ordine) {
        std::vector<std::string> celle;
        for (const auto& c : righe[static_cast<std::size_t>(i)].Celle) celle.push_back(c.Testo);
        l.Righe.push_back(std::move(celle));
    }
    return l;
}

std::vector<int> InOrdine(std::size_t n)
{
    std::vector<int> o(n);
    // The identity order 0 to n-1, which is the run's own order.
    for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<int>(i);
    return o;
}

// The lists as a window shows them after the run: the precursor list on its sort column,
// descending; the present precursors in the run's order.
FotografiaScia Fotografia(const RisultatoScia& r, const GiocoRapporto& gioco, bool formazioni)
{
    auto testata = TestataRilevazione;
    // The first heading becomes the run's own, such as ambata, ambo or formation, in place of the
    // fixed one.
    testata[0] = r.IntestazioneRilevazione;
    FotografiaScia f;
    f.Rilevazione = Mostrata(r.Rilevazione, OrdineDecrescente(r.Rilevazione, r.ColonnaOrdineRilevazione), testata);
    f.Verifica = Mostrata(r.Verifica, InOrdine(r.Verifica.size()),
                          {r.IntestazioneVerifica, "Precursori presenti", "Rit.sto", "Rit.att", "Pres.", "%"});
    f.DescrizioneStatistica = r.DescrizioneStatistica;
    f.DescrizioneVerifica = r.DescrizioneVerifica;
    f.Formazioni = formazioni;
    f.Gioco = gioco;
    return f;
}

// A line of `larghezza` blanks with the texts at their columns.
std::string Linea(int larghezza, const std::vector<std::pair<int, std::string>>& campi)
{
    std::string s(static_cast<std::size_t>(larghezza), ' ');
    for (const auto& [c, t] : campi) s.replace(static_cast<std::size_t>(c - 1), t.size(), t);
    // Unlike a line cut to its width, a text past larghezza here lengthens the string, so a test
    // can see a line that grew.
    return s;
}

// The line without its trailing blanks, as a printed page reads.
std::string SenzaCoda(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// The precursor heading as printed: the file's columns with the trailing blanks dropped.
const std::string TestataStampata =
    SenzaCoda(Linea(100, {{5, "Ambata"}, {15, "Presenze"}, {24, "Precursori rilevati"}, {72, " %"}}));

// The pieces of a printed line as (column, text).
std::vector<std::pair<int, std::string>> Pezzi(const Stampa::Riga& r)
{
    std::vector<std::pair<int, std::string>> p;
    for (const auto& x : r.pezzi) p.emplace_back(x.colonna, x.testo);
    return p;
}

// How many lines of a page are rows of the precursor list (after the page's own heading).
std::size_t RigheRilevazione(const Stampa::Pagina& p, bool prima, std::size_t verifica)
{
    // The first page's heading is 9 lines, then one line per verification row, then 6 more lines
    // before the first precursor row; later pages open with 3 lines. With 11 verification rows and
    // 69 lines this gives 69 - 26 = 43. The count assumes each verification row prints on one
    // line.
    const std::size_t testa = prima ? 9 + verifica + 6 : 3;
    return p.righe.size() - testa;
}

// ---- the shipped archive

class RapportoSciaSpedito : public Prova::SuArchiviSpediti {
protected:
    // The windows' start-up period: the verification on the last draw, the end six draws
    // before it, the start fifteen years before the end; P 6, K 5, S 6.
    template <class Opzioni>
    static Opzioni Avvio()
    {
        Opzioni o;
        // The last draw's record number.
        o.Verifica = Lotto::NumeroEstrazioni();
        o.Fine = o.Verifica - 6;
        std::string inizio = Lotto::DataEstrazione(o.Fine, 1);
        // Takes the year as characters 7 to 10 of the date text and subtracts 15. The draw is then
        // searched in the Successiva direction from that date.
        inizio.replace(6, 4, std::to_string(std::stoi(inizio.substr(6)) - 15));
        o.Inizio = Lotto::TrovaEstrazione(inizio, Lotto::Verso::Successiva).Record;
        return o;
    }
    static OpzioniScia Numeri()
    {
        auto o = Avvio<OpzioniScia>();
        // Every number is selected except index 0.
        o.Selezionati.fill(true);
        o.Selezionati[0] = false;
        return o;
    }
    static RisultatoScia Calcola(const OpzioniScia& o)
    {
        return CalcolaScia(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), o);
    }
};

TEST_F(RapportoSciaSpedito, LottoBariAllAvvio)
{
    // Bari keeps its trailing blanks and the numbers layout is used.
    const auto f = Fotografia(Calcola(Numeri()), GiocoRapportoScia(FonteScia::Lotto, "Bari      "), false);
    const auto righe = RigheFileScia(f);
    // 12 heading lines and 90 precursor rows: the file carries the verification only as its
    // description line, not as rows.
    ASSERT_EQ(righe.size(), 102u);
    const std::string dieci(10, ' ');
    const std::vector<std::string> testa{"",
                                         dieci,
                                         "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno",
                                         "Ruota di Bari",
                                         "Verifica presenze precursori dal 13/08/2026 al 21/08/2026",
                                         dieci,
                                         dieci,
                                         dieci,
                                         "Rilevazione precursori dal 11/08/2011 al 11/08/2026 nei 6 colpi precedenti",
                                         dieci,
                                         Linea(100, {{5, "Ambata"}, {15, "Presenze"}, {24, "Precursori rilevati"}, {72, " %"}}),
                                         dieci};
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 12), testa);
    EXPECT_EQ(righe[12], Linea(100, {{5, "   47"}, {15, " 166"}, {24, " 66 - 60 - 53 - 58 - 26 "}, {72, " 37,11%"}}));
    // Every precursor row is padded to 100 characters.
    for (std::size_t i = 12; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 100u) << i;

    const auto doc = DocumentoScia(f);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    EXPECT_EQ(doc.impaginazione, Stampa::Impaginazione::Pagine);
    ASSERT_EQ(doc.pagine.size(), 2u);
    const auto& p1 = doc.pagine[0].righe;
    // 69 lines on the first page: 9 heading lines, 11 verification rows and 6 more lines leave
    // room for 43 precursor rows. The second page has 3 heading lines and 47 rows, and 43 + 47 =
    // 90.
    ASSERT_EQ(p1.size(), 69u);
    EXPECT_TRUE(p1[0].pezzi.empty());
    // The 54-character title starts at column 13 and the 13-character wheel line at column 34.
    EXPECT_EQ(Pezzi(p1[1]), (std::vector<std::pair<int, std::string>>{{13, testa[2]}}));
    EXPECT_EQ(Pezzi(p1[2]), (std::vector<std::pair<int, std::string>>{{34, "Ruota di Bari"}}));
    EXPECT_EQ(RigheRilevazione(doc.pagine[0], true, 11), 43u);
    const auto t1 = doc.Testo(0), t2 = doc.Testo(1);
    ASSERT_EQ(t2.size(), 50u);
    // Index 24 = 9 + 11 + 4 holds the precursor heading, with its rows from index 26.
    EXPECT_EQ(t1[24], TestataStampata);
    // The second page opens with the precursor list's heading between empty lines.
    EXPECT_EQ(std::vector<std::string>(t2.begin(), t2.begin() + 3), (std::vector<std::string>{"", TestataStampata, ""}));
    // Every row printed at the file's columns, in the order shown.
    std::vector<std::string> stampate(t1.begin() + 26, t1.end());
    stampate.insert(stampate.end(), t2.begin() + 3, t2.end());
    ASSERT_EQ(stampate.size(), 90u);
    for (std::size_t i = 0; i < 90; ++i) EXPECT_EQ(stampate[i], SenzaCoda(righe[12 + i])) << i;
}

TEST_F(RapportoSciaSpedito, LottoNazionaleAmbiDueCopie)
{
    auto o = Numeri();
    // A wider run: pairs over numbers 1 to 30 with other counts raised. The row counts asserted
    // below fix the page arithmetic.
    o.Ruota = 11;
    o.Inizio = 7441;
    o.Ambo = true;
    o.Selezionati.fill(false);
    for (int i = 1; i <= 30; ++i) o.Selezionati[static_cast<std::size_t>(i)] = true;
    o.Precedenti = 10;
    o.TestoPrecedenti = "10";
    o.Precursori = 3;
    o.Successivi = 12;
    const auto r = Calcola(o);
    ASSERT_EQ(r.Verifica.size(), 16u);
    ASSERT_EQ(r.Rilevazione.size(), 383u);
    const auto f = Fotografia(r, GiocoRapportoScia(FonteScia::Lotto, "Nazionale "), false);

    // Two copies repeat the document's 7 pages, and each copy starts again with its first-page
    // heading.
    const auto copie = Stampa::Copie(DocumentoScia(f), 2);
    ASSERT_EQ(copie.pagine.size(), 14u);
    // Precursor rows per page: the first takes 69 - (9 + 16 + 6) = 38, five full pages take 67
    // each, and the last takes 10. That adds to 383.
    const std::vector<std::size_t> attese{38, 67, 67, 67, 67, 67, 10};
    for (std::size_t p = 0; p < 14; ++p) {
        EXPECT_EQ(RigheRilevazione(copie.pagine[p], p % 7 == 0, 16), attese[p % 7]) << p;
        // Line counts are 69 on a first page, 3 + 10 = 13 on a last page and 70 elsewhere.
        EXPECT_EQ(copie.pagine[p].righe.size(), p % 7 == 0 ? 69u : p % 7 == 6 ? 13u : 70u) << p;
    }
    // The second copy's first page carries the game line again, at column 31 for its 18
    // characters.
    EXPECT_EQ(Pezzi(copie.pagine[7].righe[2]), (std::vector<std::pair<int, std::string>>{{31, "Ruota di Nazionale"}}));

    // The pairs' texts stay whole in the file.
    const auto righe = RigheFileScia(f);
    int trovate = 0;
    for (const auto& l : righe)
        if (l.compare(0, 14, "       1 - 14 ") == 0 || l.compare(0, 14, "       6 -  7 ") == 0) ++trovate;
    EXPECT_EQ(trovate, 2);
    // With the ambo option the first heading reads Ambo.
    EXPECT_EQ(righe[10].substr(0, 14), "      Ambo    ");
}

TEST_F(RapportoSciaSpedito, FormazioniDigitateSuBari)
{
    auto o = Avvio<OpzioniSciaFormazioni>();
    o.NumeriInFormazione = 2;
    // Formations typed as dot-separated texts, including one of 20 numbers and a repeated "1.2".
    const auto tabella = TabellaDaTesti({"1.2", "3.4.5", "10.20.30.40", "5.15.25.35.45.55", "7",
                                         "61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80",
                                         "11.22.33.44.55.66.77.88", "8.18.28", "1.2"});
    const auto r = CalcolaSciaFormazioni(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), tabella, o).Scia;
    const auto f = Fotografia(r, GiocoRapportoScia(FonteScia::Lotto, "Bari"), true);

    const auto righe = RigheFileScia(f);
    // With formations ticked the file's columns move: Presenze to 43, the precursors to 52 and the
    // percentage to 90.
    EXPECT_EQ(righe[10], Linea(100, {{5, "Formazione"}, {43, "Presenze"}, {52, "Precursori rilevati"}, {90, " %"}}));
    // The 20-number formation is written from column 5 and then overwritten. Columns 41 and 42
    // become blanks and the presences " 769" take columns 43 to 46. The formation's characters 43
    // to 47 ("75.76") stay at columns 47 to 51, and the precursors start at 52.
    EXPECT_EQ(righe[12], "    61.62.63.64.65.66.67.68.69.70.71.72.   76975.76 47 - 74 - 20 - 16 - 89                34,36%    ");

    const auto doc = DocumentoScia(f);
    ASSERT_EQ(doc.pagine.size(), 1u);
    const auto& p = doc.pagine[0].righe;
    // The verification: a fixed line of 96 characters.
    ASSERT_EQ(p[9].pezzi.size(), 1u);
    // A formation verification row is one fixed text of 96 characters, with its fields at the
    // heading's columns and padded to that length.
    EXPECT_EQ(p[9].pezzi[0].testo, " 11.22.33.44.55.66.77.88          81 - 51 - 30                       173       9    161     0,6" +
                                       std::string(1, ' '));
    EXPECT_EQ(p[9].pezzi[0].testo.size(), 96u);
    EXPECT_EQ(p[7].pezzi[0].testo, Linea(96, {{2, "Formazione"}, {35, "Precursori presenti"}, {68, "Rit.sto"},
                                              {76, "Rit.att"}, {84, "Pres."}, {93, "%"}}));
    // The 20-number formation runs past column 43: its row takes two lines.
    EXPECT_EQ(Pezzi(p[16]), (std::vector<std::pair<int, std::string>>{
                                {5, "61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80"}}));
    // The second line holds the remaining cells at the file's formation columns.
    EXPECT_EQ(Pezzi(p[17]), (std::vector<std::pair<int, std::string>>{
                                {43, " 769"}, {52, " 47 - 74 - 20 - 16 - 89 "}, {90, " 34,36%"}}));
}

TEST_F(RapportoSciaSpedito, ColonneSecondoLaCasellaAlMomento)
{
    // Ticked after a run on numbers: the same rows at the formations' columns.
    const auto f = Fotografia(Calcola(Numeri()), GiocoRapportoScia(FonteScia::Lotto, "Bari"), true);
    const auto righe = RigheFileScia(f);
    EXPECT_EQ(righe[12], Linea(100, {{5, "   47"}, {43, " 166"}, {52, " 66 - 60 - 53 - 58 - 26 "}, {90, " 37,11%"}}));
    const auto doc = DocumentoScia(f);
    // The row's printed line, at index 26 with 11 verification rows, uses the same columns as the
    // file.
    EXPECT_EQ(Pezzi(doc.pagine[0].righe[26]), (std::vector<std::pair<int, std::string>>{
                                                  {5, "   47"}, {43, " 166"}, {52, " 66 - 60 - 53 - 58 - 26 "}, {90, " 37,11%"}}));
}

// ---- small snapshots

FotografiaScia Piccola(std::size_t verifica, std::size_t rilevazione, bool formazioni = false)
{
    // Builds a snapshot of verifica and rilevazione identical rows with the DieciELotto game, so
    // the row counts alone decide the pages.
    FotografiaScia f;
    f.Rilevazione.Intestazioni = TestataRilevazione;
    f.Verifica.Intestazioni = {"Ambata", "Precursori presenti", "Rit.sto", "Rit.att", "Pres.", "%"};
    for (std::size_t i = 0; i < verifica; ++i) f.Verifica.Righe.push_back({"   81", "  1 (14)", "   80", "    0", " 159", " 37,9%"});
    for (std::size_t i = 0; i < rilevazione; ++i) f.Rilevazione.Righe.push_back({"   47", " 166", " 66 - 60 ", " 37,11%"});
    f.Formazioni = formazioni;
    f.Gioco = GiocoRapportoScia(FonteScia::DieciELotto);
    return f;
}

TEST(RapportoScia, Giochi)
{
    struct Caso {
        FonteScia fonte;
        const char* ruota;
        GiocoRapporto atteso;
        int colonna;   // where the printout's game line starts
    };
    // Shorter game lines start further right: 18 characters at column 31, 13 at 34 and 8 at 36.
    // The file line and the printed line can differ, as in the last case. The wheel's trailing
    // blanks are dropped in the file name.
    const Caso casi[] = {
        {FonteScia::Lotto, "Nazionale ", {"Ruota di Nazionale", "Ruota di Nazionale", "Precursori_Nazionale.txt"}, 31},
        {FonteScia::Lotto, "Bari      ", {"Ruota di Bari", "Ruota di Bari", "Precursori_Bari.txt"}, 34},
        {FonteScia::DieciELotto, "", {"10eLotto", "10eLotto", "Precursori_10eLotto.txt"}, 36},
        {FonteScia::SuperEnalotto, "", {"Superenalotto", "SuperEnalotto", "Precursori_SuperEnalotto.txt"}, 34},
    };
    for (const auto& c : casi) {
        const auto g = GiocoRapportoScia(c.fonte, c.ruota);
        EXPECT_EQ(g.RigaFile, c.atteso.RigaFile);
        EXPECT_EQ(g.RigaStampa, c.atteso.RigaStampa);
        EXPECT_EQ(g.NomeFile, c.atteso.NomeFile);
        auto f = Piccola(1, 1);
        f.Gioco = g;
        // The game line is the file's fourth line.
        EXPECT_EQ(RigheFileScia(f)[3], g.RigaFile);
        EXPECT_EQ(Pezzi(DocumentoScia(f).pagine[0].righe[2]), (std::vector<std::pair<int, std::string>>{{c.colonna, g.RigaStampa}}));
    }
}

TEST(RapportoScia, VuotoSeUnaListaEVuota)
{
    // The report is empty when either list has no rows.
    EXPECT_TRUE(RapportoSciaVuoto(Piccola(0, 5)));
    EXPECT_TRUE(RapportoSciaVuoto(Piccola(5, 0)));
    EXPECT_FALSE(RapportoSciaVuoto(Piccola(1, 1)));
}

TEST(RapportoScia, PagineDellElenco)
{
    struct Caso {
        std::size_t verifica, rilevazione;
        std::vector<std::size_t> perPagina;   // the precursor rows on each page
    };
    // First-page precursor rows are 69 - (15 + verification rows): 20 rows leave 34, 11 leave 43
    // and none leave 54; later pages take 67. With 53 verification rows one precursor row fits,
    // and with 54 none does. With 60, all verification rows stay on a first page of 75 lines, so
    // RigheRilevazione gives 0 there.
    const Caso casi[] = {
        {20, 100, {34, 66}},
        {11, 43, {43}},
        {11, 44, {43, 1}},
        {0, 54 + 67, {54, 67}},
        {0, 54 + 68, {54, 67, 1}},
        {53, 3, {1, 2}},
        {54, 2, {0, 2}},   // the first row already starts a new page
        {60, 1, {0, 1}},
    };
    for (const auto& c : casi) {
        const auto doc = DocumentoScia(Piccola(c.verifica, c.rilevazione));
        ASSERT_EQ(doc.pagine.size(), c.perPagina.size()) << c.verifica << " " << c.rilevazione;
        for (std::size_t p = 0; p < doc.pagine.size(); ++p) {
            EXPECT_EQ(RigheRilevazione(doc.pagine[p], p == 0, c.verifica), c.perPagina[p]) << c.verifica << " p" << p;
            if (p > 0) {
                const auto t = doc.Testo(p);
                EXPECT_EQ(t[0], "");
                EXPECT_EQ(t[1], TestataStampata);
                EXPECT_EQ(t[2], "");
            }
        }
    }
}

TEST(RapportoScia, PagineInUnFoglioCorto)
{
    // A sheet that holds 66 lines: each page of 69 or 70 lines stays on one sheet, scaled,
    // so every sheet of the precursor list starts with its heading.
    const auto doc = DocumentoScia(Piccola(11, 43 + 67 + 5));
    ASSERT_EQ(doc.pagine.size(), 3u);
    ASSERT_EQ(doc.pagine[1].righe.size(), 70u);
    // A sheet area of 100 characters by 66 lines, in the document's own units.
    const auto imp = Stampa::Impagina(doc, 100.0 * doc.LarghezzaCarattere(), 66.0 * doc.AltezzaRiga());
    // The pages are scaled down, since pages of 69 and 70 lines exceed 66.
    EXPECT_LT(imp.scala, 1.0);
    ASSERT_EQ(imp.facciate.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each sheet shows one whole page, from its first line to its end.
        EXPECT_EQ(imp.facciate[i].pagina, i);
        EXPECT_EQ(imp.facciate[i].prima, 0u);
        EXPECT_EQ(imp.facciate[i].fine, doc.pagine[i].righe.size());
    }
}

TEST(RapportoScia, VerificaSuNumeriATabulazione)
{
    // A second column of 48 characters (nine precursors present) pushes columns 3 to 6 onto a
    // second line at their columns; 38 characters (seven) stay on one line.
    auto f = Piccola(2, 1);
    f.Verifica.Righe[0][1] = "  9 (51 - 22 - 72 - 11 - 12 - 13 - 14 - 15 - 16)";
    f.Verifica.Righe[1][1] = "  7 (51 - 22 - 72 - 11 - 12 - 13 - 14)";
    // From column 9, 48 characters reach column 56, past Rit.sto at 47, while 38 characters end at
    // column 46 and leave it free.
    ASSERT_EQ(f.Verifica.Righe[0][1].size(), 48u);
    ASSERT_EQ(f.Verifica.Righe[1][1].size(), 38u);
    const auto doc = DocumentoScia(f);
    const auto& p = doc.pagine[0].righe;
    using P = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(Pezzi(p[7]), (P{{2, "Ambata"}, {11, "Precursori presenti"}, {47, "Rit.sto"}, {57, "Rit.att"}, {67, "Pres."}, {76, "%"}}));
    EXPECT_EQ(Pezzi(p[9]), (P{{2, "   81"}, {9, f.Verifica.Righe[0][1]}}));
    EXPECT_EQ(Pezzi(p[10]), (P{{47, "   80"}, {57, "    0"}, {67, " 159"}, {75, " 37,9%"}}));
    EXPECT_EQ(Pezzi(p[11]), (P{{2, "   81"}, {9, f.Verifica.Righe[1][1]}, {47, "   80"}, {57, "    0"}, {67, " 159"}, {75, " 37,9%"}}));
    // Two printed lines still count as one row: the precursor list's heading follows.
    EXPECT_TRUE(p[12].pezzi.empty());
    EXPECT_TRUE(p[13].pezzi.empty());
    // 9 heading lines, two lines for the first row, one for the second, 6 between the lists and
    // one precursor row: 19 lines.
    EXPECT_EQ(p.size(), 9u + 2 + 6 + 1 + 1);   // two printed lines for the first row
}

TEST(RapportoScia, CelleLunghe)
{
    // A formation of 20 numbers, nine precursors present, presences of five digits: placed
    // without lengthening a fixed line, and whatever a row lacks is left blank.
    auto f = Piccola(2, 2, true);
    const std::string venti = "61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80";
    // Every field is longer than its columns: a 59-character formation, 42 characters of
    // precursors, six-digit delays and a seven-character percentage.
    f.Verifica.Righe[0] = {venti, "81 - 51 - 30 - 11 - 12 - 13 - 14 - 15 - 16", "123456", "123456", "12345", " 100,00"};
    // A row with only its first cell; the cells it lacks are written as blanks.
    f.Verifica.Righe[1] = {"1.2"};
    f.Rilevazione.Righe[0] = {venti, "12345", " 47 - 74 - 20 - 16 - 89 - 1 - 2 - 3 - 4 ", " 34,36%"};
    f.Rilevazione.Righe[1] = {"1.2"};
    const auto righe = RigheFileScia(f);
    // The heading and both rows keep 100 characters despite the long cells.
    for (std::size_t i : {10, 12, 13}) EXPECT_EQ(righe[i].size(), 100u) << i;
    // The formation is cut at 36 characters, columns 41 and 42 are blanks, and the first two
    // digits of the presences sit at 43 and 44.
    EXPECT_EQ(righe[12].substr(4, 40), venti.substr(0, 36) + "  12");
    EXPECT_EQ(righe[13], Linea(100, {{5, "1.2"}}));
    const auto doc = DocumentoScia(f);
    const auto& p = doc.pagine[0].righe;
    // The fixed 96-character line: the second field from column 35 overwrites the formation's
    // tail. Fields 3 to 6 each get a blank before them at columns 67, 75, 83 and 91. " 100,00"
    // starting at column 92 is cut to " 100," so the line ends at 96.
    EXPECT_EQ(p[9].pezzi[0].testo,
              Linea(96, {{2, venti}, {35, "81 - 51 - 30 - 11 - 12 - 13 - 14 - 15 - 16"}, {67, " "}, {68, "123456"},
                         {75, " "}, {76, "123456"}, {83, " "}, {84, "12345"}, {91, " "}, {92, " 100,"}}));
    // The short row gets the same blanks with nothing after them.
    EXPECT_EQ(p[10].pezzi[0].testo, Linea(96, {{2, "1.2"}, {67, " "}, {75, " "}, {83, " "}, {91, " "}}));
}

TEST(RapportoScia, DueSpaziPrimaDellaSecondaColonna)
{
    // Written only where the row's text reaches them: a pair stays whole, a longer text is cut.
    struct Caso {
        const char* testo;
        bool formazioni;
        const char* inizio;   // the line's first 14 (numbers) or 42 (formations) characters
    };
    // In the numbers layout text starts at column 5 and the blanks sit at columns 13 and 14: 9
    // characters end at 13 and stay whole, while 10 lose their last two. In the formations layout
    // the blanks sit at 41 and 42: 37 characters stay whole, while 38 are cut to 36.
    const Caso casi[] = {
        {"   1 - 14", false, "       1 - 14 "},
        {"   6 -  7", false, "       6 -  7 "},
        {"1234567890", false, "    12345678  "},
        {"123456789", false, "    123456789 "},
        {"12345678901234567890123456789012345678", true, "    123456789012345678901234567890123456  "},
        {"1234567890123456789012345678901234567", true, "    1234567890123456789012345678901234567 "},
    };
    for (const auto& c : casi) {
        auto f = Piccola(1, 1, c.formazioni);
        f.Rilevazione.Righe[0] = {c.testo, "X", "Y", "Z"};
        const std::string riga = RigheFileScia(f)[12];
        EXPECT_EQ(riga.substr(0, c.formazioni ? 42 : 14), c.inizio) << c.testo;
        // The second column's cell starts right after the blanks, at column 15 or 43.
        EXPECT_EQ(riga.substr(c.formazioni ? 42 : 14, 1), "X") << c.testo;
    }
}

} // namespace

/*
 * Runs the historical check of incognito-point plays over small built archives and over the
 * shipped one, and inspects the result. Each built archive puts the play at record 1, adds the
 * draws a case needs and pads with empty draws. `Opzioni` sets the period, colpi and sort. `Righe`
 * turns the result into a grid of cell texts, so a whole table is compared in one assertion.
 * Styles, the description line and the sortable percentage tag are checked next to the rows.
 * Option validation, the description builder and the per-wheel summary are also covered.
 */
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/searches/VerificaStorica.h"
#include "PuntiIncognitiDiProva.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace PuntiIncogniti;
using ProvaPuntiIncogniti::Archivio;
using ProvaPuntiIncogniti::Giocata;
using ProvaPuntiIncogniti::Ruote;
using ProvaPuntiIncogniti::Vuota;
using Riga = std::vector<std::string>;

// Each result row becomes its `ColonneStorico` cells as `r.Testo` renders them, in row order.
std::vector<Riga> Righe(const RisultatoStorica& r)
{
    std::vector<Riga> t;
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        Riga c;
        for (int k = 0; k < ColonneStorico; ++k) c.push_back(r.Testo(i, k));
        t.push_back(c);
    }
    return t;
}

// The play at record 1 (series 50 57 60 29 73, Se 16, Si 89), then the draws given, then
// empty draws up to `totale` records.
std::vector<Archivi::RecordEstrazione> UnaGiocata(std::vector<Ruote> seguito, std::size_t totale = 12)
{
    // The play record comes first so that every later draw is one of its colpi. With the default
    // 12 records, all 10 colpi after record 1 fall inside the archive and the play can close.
    std::vector<Ruote> e{{{1, Giocata}}};
    for (auto& s : seguito) e.push_back(std::move(s));
    while (e.size() < totale) e.push_back({{1, Vuota}});
    return Archivio(e);
}

// With the default `fine` of 1, record 1 is the only play in the period. Tests that want more
// plays pass a larger `fine`.
OpzioniStorica Opzioni(int sorte, bool tutte = false, std::int32_t fine = 1)
{
    OpzioniStorica o;
    o.inizio = 1;
    o.fine = fine;
    o.colpi = 10;
    o.sorte = sorte;
    o.tutteLeVincite = tutte;
    return o;
}

// The leading cells of the play's first row: the date, then the series and the two sums named
// above.
const Riga Giocata1 = {"01/01/2025", " 1. 2. 3. 4. 6", "16", "50.57.60.29.73", "89"};
// Joins the leading cells to the count cells, so a full expected row reads as two parts.
Riga Con(Riga a, const Riga& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Later rows of the same play leave the five leading cells blank.
const Riga Spazi5 = {" ", " ", " ", " ", " "};
// A blank row across all 11 columns, as the tables below expect.
const Riga Separatore(11, " ");

TEST(VerificaStorica, GiocataInGiocoAllaFineDellArchivio)
{
    // Four records with the period 1..4: record 4 is the last draw, so at most the three records
    // before it are plays.
    const auto r = VerificaStorica(UnaGiocata({}, 4), Opzioni(2, false, 4));
    EXPECT_EQ(r.giocate, 3);   // the last draw is never a play; draws 2 and 3 are plays too
    const auto righe = Righe(r);
    ASSERT_GE(righe.size(), 3u);
    EXPECT_EQ(righe[0], Con(Giocata1, {" In ", "gioco", "-7", " ", " ", " "}));
    EXPECT_EQ(r.Stile(r.righe[0], SColpo), (Aspetto{Rosso, true}));
    EXPECT_EQ(r.Stile(r.righe[0], SA), (Aspetto{Rosso, true}));
    EXPECT_EQ(r.Stile(r.righe[0], SData), (Aspetto{BluScuro, false}));
    EXPECT_EQ(r.Stile(r.righe[0], SSe), (Aspetto{Verde, false}));
    EXPECT_EQ(r.inGioco, 3);
    // Every table ends with the underscore line and the Totali row, even when nothing won.
    EXPECT_EQ(righe[righe.size() - 2], (Riga{" ", " ", " ", " ", " ", "", "___", "___", "___", "___", "___"}));
    EXPECT_EQ(righe.back(), (Riga{" ", " ", " ", "Totali", "", " ", "-", "0", "0", "-", "0"}));
    EXPECT_EQ(r.descrizione, "Giocate vincenti entro 10 colpi: 0 su 3");
    EXPECT_EQ(r.tag, "");
}

TEST(VerificaStorica, TutteLeVinciteConTotaliESeparatori)
{
    // Colpo 2: two series numbers and Se; colpo 4: one series number and both sums.
    const auto r = VerificaStorica(UnaGiocata({{{1, Vuota}}, {{1, {50, 57, 16, 2, 3}}}, {{1, Vuota}},
                                               {{1, {60, 16, 89, 2, 3}}}}),
                                   Opzioni(1, true));
    // With `tutteLeVincite` both winning colpi get a row, followed by the play's "Tot." row, a
    // separator and the closing rows.
    EXPECT_EQ(Righe(r), (std::vector<Riga>{
                            Con(Giocata1, {"2", "2", "1", "0", "1", "0"}),
                            Con(Spazi5, {"4", "1", "0", "0", "2", "1"}),
                            {" ", " ", " ", " ", "", "Tot.", "3", "1", "", "3", "1"},
                            Separatore,
                            {" ", " ", " ", " ", " ", "", "___", "___", "___", "___", "___"},
                            {" ", " ", " ", "Totali", "", " ", "3", "1", "0", "3", "1"},
                        }));
    EXPECT_TRUE(r.Stile(r.righe[2], SColpo).grassetto);
    EXPECT_TRUE(r.Stile(r.righe[2], SE).grassetto);
    // The average counts only each play's first win, colpo 2, even though colpo 4 also won.
    EXPECT_EQ(r.descrizione, "Giocate vincenti entro 10 colpi: 1 su 1 (100,0 %) - In gioco: 0 - Media colpi: 2,0");
    EXPECT_EQ(r.tag, "100,0");

    // First win only: the row of colpo 2 alone, counting only colpo 2.
    const auto p = VerificaStorica(UnaGiocata({{{1, Vuota}}, {{1, {50, 57, 16, 2, 3}}}, {{1, Vuota}},
                                               {{1, {60, 16, 89, 2, 3}}}}),
                                   Opzioni(1, false));
    EXPECT_EQ(Righe(p).size(), 3u);
    EXPECT_EQ(Righe(p).back(), (Riga{" ", " ", " ", "Totali", "", " ", "2", "1", "0", "1", "0"}));
}

TEST(VerificaStorica, SortiMinime)
{
    // An empty `attesa` means no win is expected.
    struct Caso { int sorte; std::vector<int> colpo1; Riga attesa; };   // attesa: the count columns of the win row
    const std::vector<Caso> casi = {
        {1, {16, 2, 3, 4, 5}, {"1", "0", "0", "0", "1", "0"}},    // won by one sum
        {2, {50, 16, 2, 3, 4}, {}},                                // one number and one sum: no win
        {2, {16, 89, 2, 3, 4}, {"1", "-", "0", "0", "-", "1"}},    // won by the two sums
        {2, {50, 57, 60, 16, 4}, {"1", "-", "3", "1", "-", "0"}},  // the sum does not reach the sort
        {3, {50, 57, 60, 16, 89}, {"1", "-", "-", "1", "-", "-"}},
        {3, {50, 57, 16, 89, 4}, {}},                              // the sums never win a terno
    };
    for (const auto& c : casi) {
        const auto r = VerificaStorica(UnaGiocata({{{1, c.colpo1}}}), Opzioni(c.sorte));
        const auto righe = Righe(r);
        if (c.attesa.empty()) {
            // Without a win, only the underscore line and the Totali row remain.
            EXPECT_EQ(righe.size(), 2u) << c.sorte;
            EXPECT_EQ(r.vincenti, 0);
        } else {
            ASSERT_EQ(righe.size(), 3u) << c.sorte;
            // Only the cells from `SColpo` onward are compared; the leading cells are always those
            // of `Giocata1`.
            EXPECT_EQ(Riga(righe[0].begin() + SColpo, righe[0].end()), c.attesa) << c.sorte;
        }
    }
}

TEST(VerificaStorica, SommeATutteLeRuote)
{
    // Colpo 1 brings both sums on Bari and on Roma: two rows of one colpo, the play counts once.
    const auto r = VerificaStorica(UnaGiocata({{{1, {16, 89, 2, 3, 4}}, {8, {5, 89, 16, 1, 2}}}}),
                                   Opzioni(SorteSommeATutte));
    // Record 1 of the play sits on Bari; the colpo puts both sums on Bari and on wheel 8, shown as
    // RO. Each wheel hit gets its own row, and both reach the top count of 1, so two "Ruota
    // migliore" rows follow.
    EXPECT_EQ(Righe(r), (std::vector<Riga>{
                            Con(Giocata1, {"1", "BA", "-", "-", "-", "1"}),
                            Con(Spazi5, {"1", "RO", "-", "-", "-", "1"}),
                            Separatore,
                            {" ", " ", " ", " ", " ", " ", "Tot.", " ", " ", " ", "2"},
                            Separatore,
                            {" ", " ", " ", "Ruota migliore", " ", " ", "BA", " ", " ", " ", "1"},
                            {" ", " ", " ", "Ruota migliore", " ", " ", "RO", " ", " ", " ", "1"},
                        }));
    EXPECT_EQ(r.descrizione, "Vincenti in 10 colpi: 1 su 1 (100,0 %) - In gioco: 0 - M.colpi: 1,0 - R.migliore: BA RO ");

    // No hit at all: every wheel is a best wheel with 0.
    const auto n = VerificaStorica(UnaGiocata({}), Opzioni(SorteSommeATutte));
    EXPECT_EQ(n.descrizione, "Vincenti in 10 colpi: 0 su 1");
    EXPECT_EQ(Righe(n).size(), 3u + 11u);
    EXPECT_EQ(Righe(n).back()[SE], "NZ");
    EXPECT_EQ(Righe(n).back()[SAs], "0");
}

TEST(VerificaStorica, SerieConUnValoreRipetuto)
{
    // Series 80 50 80 60 80, Se 60, Si 80: a drawn 80 counts once among the series numbers
    // and once among the sums.
    struct Caso { int sorte; std::vector<int> colpo1; Riga conteggi; };   // empty: no win
    const std::vector<Caso> casi = {
        {1, {80, 50, 2, 3, 4}, {"2", "1", "0", "1", "0"}},
        {2, {80, 50, 2, 3, 4}, {"-", "1", "0", "-", "0"}},
        {2, {80, 2, 3, 4, 5}, {}},
        {2, {80, 60, 2, 3, 4}, {"-", "1", "0", "-", "1"}},
        {3, {80, 50, 60, 3, 4}, {"-", "-", "1", "-", "-"}},
        {3, {80, 50, 2, 3, 4}, {}},
    };
    for (const auto& c : casi) {
        // Record 1 holds the draw from which this series, Se and Si are derived; record 2 is colpo
        // 1.
        std::vector<Ruote> e{{{1, {10, 20, 30, 40, 50}}}, {{1, c.colpo1}}};
        while (e.size() < 12) e.push_back({{1, Vuota}});
        const auto r = VerificaStorica(Archivio(e), Opzioni(c.sorte));
        const Riga prima = Righe(r).at(0);
        if (c.conteggi.empty()) EXPECT_EQ(r.vincenti, 0) << c.sorte;
        else EXPECT_EQ(Riga(prima.begin() + SE, prima.end()), c.conteggi) << c.sorte;
    }
}

TEST(VerificaStorica, SommeUguali)
{
    // Se = Si = 89: a drawn 89 counts once, and the ambo of the sums cannot be won.
    const std::vector<Ruote> e = {{{1, ProvaPuntiIncogniti::GiocataSommeUguali}}, {{1, {89, 2, 3, 4, 5}}, {2, {89, 2, 3, 4, 5}}}};
    // Wheel 2 also draws 89, but under sort 1 only the play's wheel is counted, so only the sums
    // column shows 1.
    auto r = VerificaStorica(Archivio(e), Opzioni(1));
    const Riga prima = Righe(r).at(0);
    EXPECT_EQ(Riga(prima.begin() + SE, prima.end()), (Riga{"0", "0", "0", "1", "0"}));
    r = VerificaStorica(Archivio(e), Opzioni(SorteSommeATutte));
    EXPECT_EQ(r.vincenti, 0);
}

TEST(VerificaStorica, NessunaGiocata)
{
    // The Nazionale without numbers: no play; a one-draw period at the last draw: no play either.
    const auto a = UnaGiocata({});
    // Wheel 11, the Nazionale, has no numbers in the fixture, so no play forms there.
    auto o = Opzioni(2);
    o.ruota = 11;
    EXPECT_EQ(VerificaStorica(a, o).descrizione, "Giocate vincenti entro 10 colpi: nessuna giocata.");
    // The period is the single last record, which has no later draws, so again there is no play;
    // one colpo gives the singular "colpo".
    o = Opzioni(2, false, 12);
    o.inizio = 12;
    o.colpi = 1;
    const auto r = VerificaStorica(a, o);
    EXPECT_EQ(r.descrizione, "Giocate vincenti entro 1 colpo: nessuna giocata.");
    EXPECT_EQ(r.tag, "");
}

TEST(VerificaStorica, Rifiuti)
{
    // A start after the end is rejected with the period message.
    auto o = Opzioni(2);
    o.inizio = 5;
    o.fine = 4;
    ASSERT_TRUE(ControllaStorica(o));
    EXPECT_EQ(ControllaStorica(o)->testo, MessaggioPeriodo);
    EXPECT_EQ(ControllaStorica(o)->titolo, "Errore");
    // Colpi of 0 and 1000 are both out of range, and the message asks for focus on the colpi
    // field.
    for (std::int64_t colpi : {0, 1000}) {
        o = Opzioni(2);
        o.colpi = colpi;
        ASSERT_TRUE(ControllaStorica(o));
        EXPECT_EQ(ControllaStorica(o)->testo, MessaggioColpi);
        EXPECT_TRUE(ControllaStorica(o)->focusColpi);
    }
    // The default options pass, so no message is returned.
    EXPECT_FALSE(ControllaStorica(Opzioni(2)));
}

TEST(DescrizioneStorica, MilleGiocate)
{
    std::string tag;
    // The tag pads the percentage to three integer digits, so 25,0 becomes "025,0" and 100,0 stays
    // as it is.
    EXPECT_EQ(DescrizioneStorica(2, 10, 1000, 250, 3, 1000, "", tag),
              "Giocate vincenti entro 10 colpi: 250 su 1000 (25,0 %) - In gioco: 3 - Media colpi: 4,0");
    EXPECT_EQ(tag, "025,0");
    EXPECT_DOUBLE_EQ(PercentualeDelTag(tag), 25.0);
    // An empty tag, as produced when nothing won, reads back as 0.
    EXPECT_DOUBLE_EQ(PercentualeDelTag(""), 0.0);
}

// ---- the shipped archive

class ArchivioSpedito : public Prova::SuArchiviSpediti {
protected:
    // The shipped Lotto archive, opened once by the suite fixture.
    const std::vector<Archivi::RecordEstrazione>& A() const { return Archivi::ArchivioEstrazioni().Records(); }
    // The window's defaults: 05/01/1946 - 21/08/2026, 10 colpi, "Ambi", first win only.
    static OpzioniStorica Dal1946()
    {
        OpzioniStorica o;
        o.inizio = 3914;
        o.fine = 10914;
        o.colpi = 10;
        o.sorte = 2;
        return o;
    }
};

TEST_F(ArchivioSpedito, BariDal1946AmbiPrimaVincita)
{
    OpzioniStorica o = Dal1946();
    const auto r = VerificaStorica(A(), o);
    // A regression figure taken from the full shipped archive; any change to the search rules or
    // the data moves it.
    EXPECT_EQ(r.descrizione, "Giocate vincenti entro 10 colpi: 1587 su 6999 (22,7 %) - In gioco: 8 - Media colpi: 5,3");
    EXPECT_EQ(r.tag, "022,7");
    const auto righe = Righe(r);
    // There are 1587 winning rows, 8 in-gioco rows and the two closing rows.
    ASSERT_EQ(righe.size(), 1597u);
    EXPECT_EQ(righe.back(), (Riga{" ", " ", " ", "Totali", "", " ", "-", "1556", "60", "-", "153"}));
    // The summary computes the same line without rows.
    o.soloRiepilogo = true;
    const auto s = VerificaStorica(A(), o);
    EXPECT_TRUE(s.righe.empty());
    EXPECT_EQ(s.descrizione, r.descrizione);
}

TEST_F(ArchivioSpedito, RiepilogoDiTutteLeRuote)
{
    // There is one summary entry for each of the 11 wheels; entry 0 is Bari with the same figures
    // as the single-wheel run above.
    const auto righe = RiepilogoRuote(A(), Dal1946());
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[0].descrizione,
              "Giocate vincenti entro 10 colpi: 1587 su 6999 (22,7 %) - In gioco: 8 - Media colpi: 5,3");
    // Only Bari is flagged as best in this period.
    for (const auto& r : righe) EXPECT_EQ(r.migliore, r.ruota == 1) << r.ruota << " " << r.descrizione;
}

} // namespace

/*
 * Checks the consultation code against small archives built on disk. It covers the month labels
 * from CalcolaIndiceMese, the grid and labels that Visualizza draws for a state, the colouring
 * ApplicaRicerche gives to sums, distances and numbers, and the text parsing of Val and
 * LeggiRiepilogo. Grid cells are numbered from 1, five per row, so row r holds cells r*5+1 to
 * r*5+5. Each test that opens a CartellaProgramma closes the archives with ChiudiArchivi at its
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/consult/IndiceMese.h"
#include "core/consult/Visualizza.h"
#include "ArchivioSpedito.h"
#include "support/ArchivioDiProva.h"

namespace {

using Consulta::Griglia;

// Joins the five cells of row riga with single spaces, so row 0 reads cells 1 to 5 and row 10
// reads cells 51 to 55. Empty cells add empty text, so a blank row comes out as four spaces.
std::string Riga(const Griglia& g, int riga)
{
    std::string s;
    for (int p = 1; p <= 5; ++p) s += (p > 1 ? " " : "") + g.Testo(riga * 5 + p);
    return s;
}

// ------------------------------------------------------------------ month index

class IndiceMeseSpedito : public Prova::ArchivioSpedito {};

// Per the expectations, draws 10902 and 7440 are labelled "U" and the draws after them restart at
// "1" and count up, so 10913 is "11" and 10914 is "12"; numbers outside the archive, 0 and 10915,
// give an empty label.
TEST_F(IndiceMeseSpedito, EtichetteDelleEstrazioni)
{
    struct Caso { std::int32_t estrazione; const char* atteso; };
    const Caso casi[] = {
        {1, "1"}, {10902, "U"}, {10903, "1"}, {10913, "11"}, {10914, "12"}, {7440, "U"}, {7441, "1"},
        {0, ""}, {10915, ""},   // outside the tables: nothing is read
    };
    const auto indici = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    for (const Caso& c : casi) EXPECT_EQ(indici.Etichetta(c.estrazione), c.atteso) << c.estrazione;
}

// Two January draws a year apart still run on as one month: draw 2 (2020) is "1" and draws 3 and 4
// (2021) go on to "2" and "3", while the December draw before them is "U".
TEST(IndiceMese, ConfrontaIlMeseSenzaLAnno)
{
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e = {
        {"03/12/2019", Prova::RuoteCampione(0)}, {"10/01/2020", Prova::RuoteCampione(1)},
        {"15/01/2021", Prova::RuoteCampione(2)}, {"20/01/2021", Prova::RuoteCampione(3)},
    };
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("02/01/2024", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    // Apri returns an empty text when the folder opened; any other text stops the test here.
    ASSERT_EQ(cartella.Apri(), "");
    const auto t = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    struct Caso { std::int32_t estrazione; const char* atteso; };
    const Caso casi[] = {{1, "U"}, {2, "1"}, {3, "2"}, {4, "3"}};   // the newest never "U"
    for (const Caso& c : casi) EXPECT_EQ(t.Etichetta(c.estrazione), c.atteso) << c.estrazione;
    // Closes the archives opened above so the next test starts from its own folder.
    Archivi::ChiudiArchivi();
}

// ------------------------------------------------------------------ the redraw

TEST(Ridisegno, UnaRuotaSottoLaDecimaEstrazione)
{
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e;
    Calendario::Data d{2, 1, 2024};
    // Twelve draws three days apart from 2 January 2024, each with its own sample wheels.
    for (int i = 0; i < 12; ++i, d = d.Aggiungi(3)) e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("02/01/2024", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    const auto& archivio = Archivi::ArchivioEstrazioni();
    Consulta::StatoConsultazione s;
    s.Mesi = Consulta::CalcolaIndiceMese(archivio);
    // With draw 4 current and wheel 3 selected, the expected grid shows draws 1 to 10 in rows 0 to
    // 9 and leaves row 10 blank.
    s.EstrazioneCorrente = 4;
    s.RuotaSelezionata = 3;
    const auto r = Consulta::Visualizza(archivio, s);
    ASSERT_EQ(r.Errore, "");
    for (int riga = 0; riga < 10; ++riga) {
        const auto& rec = archivio.Leggi(riga + 1);
        std::string attesa;
        // The expected row text is the five numbers of wheel 3 of that draw, joined by spaces the
        // way Riga joins the cells.
        for (int p = 1; p <= 5; ++p) attesa += (p > 1 ? " " : "") + std::to_string(rec.Numero(3, p));
        EXPECT_EQ(Riga(r.griglia, riga), attesa) << riga;
        EXPECT_EQ(r.DateRighe[static_cast<std::size_t>(riga)], rec.DataTesto());
        // Visualizza also records in the state which draw each row shows.
        EXPECT_EQ(s.EstrazioniMostrate[static_cast<std::size_t>(riga)], riga + 1);
    }
    EXPECT_EQ(Riga(r.griglia, 10), "    ");
    EXPECT_FALSE(r.DataPicker.has_value());
    // The year labels come from the last row, the rest from the current draw.
    EXPECT_EQ(r.NumeroAnno, " " + std::to_string(archivio.Leggi(10).NumeroAnno));
    // Totale is the current draw number with a leading space, here " 4".
    EXPECT_EQ(r.Totale, " 4");
    EXPECT_EQ(r.Slider, 4);
    EXPECT_EQ(r.Giorno, Calendario::NomeGiorno(archivio.Leggi(4).DataCalendario()->GiornoSettimana()));
    Archivi::ChiudiArchivi();
}

// Instead of producing a grid, the redraw returns error 63, whose text names the row and the
// procedure.
TEST(Ridisegno, RecordFuoriDallArchivioDaErrore63)
{
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e;
    Calendario::Data d{2, 1, 2024};
    for (int i = 0; i < 5; ++i, d = d.Aggiungi(3)) e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("02/01/2024", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    Consulta::StatoConsultazione s;
    s.EstrazioneCorrente = 5;
    s.RuotaSelezionata = 1;   // ten rows on an archive of five draws
    const auto r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), s);
    EXPECT_EQ(r.Errore, "Errore 63 : Numero di record non valido in riga 2 - Procedura ConsultaEstrazioni_Visualizza");
    Archivi::ChiudiArchivi();
}

// ------------------------------------------------------------------ finders

// A grid of rows given as five values each; the others stay empty.
Griglia GrigliaDi(const std::vector<std::vector<int>>& righe)
{
    Griglia g;
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int p = 1; p <= 5; ++p) g.ImpostaNumero(static_cast<int>(r) * 5 + p, righe[r][static_cast<std::size_t>(p - 1)]);
    return g;
}

TEST(Ricerche, SommeEDistanzeSuUnaGrigliaPiccola)
{
    struct Caso {
        const char* nome;
        bool distanze;
        bool fuori90;
        std::array<std::int64_t, 6> bersagli;
        std::array<std::int64_t, 6> contatori;
        std::vector<std::pair<int, int>> celleSlot;   // cell, slot whose colours it has
    };
    // Row 0: 45 55 12 57 0; row 1: 60 90 1 89 0.
    const std::vector<std::vector<int>> righe = {{45, 55, 12, 57, 0}, {60, 90, 1, 89, 0}};
    // Worked cases on the grid above. 45+55=100 uses cells 1 and 2; with fuori90 that 100 becomes
    // 10, and 60+90=150 becomes 60, while 1+89=90 stays 90 (cells 8, 9). 45+12=57 counts once in
    // each slot holding 57 and takes the colours of slot 3. The empty cell 5 never pairs, so 45+0
    // does not hit 45. The distances are 12 to 57 (45) and 1 to 90 (89).
    const Caso casi[] = {
        {"somma 100 senza fuori 90", false, false, {100, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {{1, 0}, {2, 0}}},
        {"fuori 90: 100 diventa 10", false, true, {10, 100, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {{1, 0}, {2, 0}}},
        {"fuori 90: 150 diventa 60, 90 resta", false, true, {60, 90, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0},
         {{6, 0}, {7, 0}, {8, 1}, {9, 1}}},
        {"stesso bersaglio in due slot: conta due volte, vince lo slot alto", false, false, {57, 0, 0, 57, 0, 0},
         {1, 0, 0, 1, 0, 0}, {{1, 3}, {3, 3}}},
        {"una posizione vuota non accoppia mai", false, false, {45, 57, 89, 0, 0, 0}, {0, 1, 0, 0, 0, 0},
         {{1, 1}, {3, 1}}},
        {"distanza 45 e 89", true, false, {45, 89, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {{3, 0}, {4, 0}, {7, 1}, {8, 1}}},
        {"bersagli impossibili", true, false, {-5, 99999, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Caso& c : casi) {
        Griglia g = GrigliaDi(righe);
        Consulta::StatoTrova t;
        (c.distanze ? t.DistanzeDaTrovare : t.SommeDaTrovare) = c.bersagli;
        (c.distanze ? t.TrovaDistanze : t.TrovaSomme) = true;
        Consulta::ApplicaRicerche(g, t, c.fuori90);
        EXPECT_EQ(c.distanze ? t.ContatoriDistanze : t.ContatoriSomme, c.contatori) << c.nome;
        std::array<int, 56> slot;
        slot.fill(-1);
        // Cells with no slot listed keep the normal background; the others take the background of
        // their slot in ColoriRicerca.
        for (auto [cella, k] : c.celleSlot) slot[static_cast<std::size_t>(cella)] = k;
        for (int i = 1; i <= 55; ++i) {
            const int k = slot[static_cast<std::size_t>(i)];
            const auto sfondo = k < 0 ? Consulta::SfondoNormale : Consulta::ColoriRicerca()[static_cast<std::size_t>(k)].sfondo;
            EXPECT_EQ(g.Sfondo(i), sfondo) << c.nome << " cella " << i;
        }
    }
}

TEST(Ricerche, NumeriContatiEColorati)
{
    // Number 1 sits in cells 1 and 5, so it counts twice; 90 counts once; the 0 in cell 4 is never
    // matched.
    Griglia g = GrigliaDi({{1, 90, 5, 0, 1}});
    Consulta::StatoTrova t;
    t.NumeriDaTrovare[1] = t.NumeriDaTrovare[90] = true;
    t.TrovaNumeri = true;
    Consulta::ApplicaRicerche(g, t, false);
    EXPECT_EQ(t.ContatoriNumeri[1], 2);
    EXPECT_EQ(t.ContatoriNumeri[90], 1);
    // A found number is shown as yellow text on black.
    EXPECT_EQ(g.Sfondo(1), Consulta::RGB(0, 0, 0));
    EXPECT_EQ(g.ColoreTesto(1), Consulta::RGB(255, 255, 0));
    EXPECT_EQ(g.Sfondo(3), Consulta::SfondoNormale);
    EXPECT_EQ(g.Sfondo(4), Consulta::SfondoNormale);   // "0" never matches
    // Each found number gives one row, in ascending order: the number in three characters and its
    // count in four.
    const auto righe = Consulta::RigheNumeriTrovati(t);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], (std::array<std::string, 2>{"  1", "   2"}));
    EXPECT_EQ(righe[1], (std::array<std::string, 2>{" 90", "   1"}));
}

TEST(Valori, TestiLettiComeNumeri)
{
    struct Caso { const char* testo; std::int64_t atteso; };
    // Val skips leading spaces and reads a sign. It stops at the first non-digit, gives 0 when no
    // digit starts the text, and clamps a value too large for 64 bits to INT64_MAX.
    const Caso casi[] = {{"", 0}, {"abc", 0}, {" 12", 12}, {"-5", -5}, {"12x", 12}, {"99999", 99999},
                         {"99999999999999999999999", INT64_MAX}};
    for (const Caso& c : casi) EXPECT_EQ(Consulta::Val(c.testo), c.atteso) << c.testo;
}

TEST(Valori, ImpostazioneRiepilogo)
{
    struct Caso { const char* testo; bool atteso; };
    // These read as true: "True" and "true", "VERO", and texts that read as a nonzero number. "0",
    // "00", "False", "no" and the empty text are false.
    const Caso casi[] = {{"True", true}, {"true", true}, {"VERO", true}, {"1", true}, {"-1", true}, {"0", false},
                         {"False", false}, {"no", false}, {"", false}, {"00", false}};
    for (const Caso& c : casi) EXPECT_EQ(Consulta::LeggiRiepilogo(c.testo), c.atteso) << c.testo;
}

} // namespace

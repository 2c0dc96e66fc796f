/*
 * Tests the number evaluators, which turn a condition code and a record into lottery numbers:
 * ambata and capogioco from one code, the two halves of an ambo, terzina elements read from the
 * archive, and Codici built from a terzine table, plus the completions that replace repeated
 * numbers. One fixture loads the whole shipped archive, the other a one-draw archive with chosen
 * numbers and a single table row. The record is passed by reference. When the tests pass record 0
 * with a resolver, the draw is chosen from a date, the record then holds the draw found, and
 * refusals reach the message sink rather than the result.
 */
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/Terzine.h"
#include "core/builder/Valutazione.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

using namespace Costruttore;

// The shipped archive with every draw loaded, as after a search over the whole archive.
class ValutazioneSpedito : public Prova::SuArchiviSpediti {
protected:
    void SetUp() override
    {
        // Loading records 1 to Numero() makes every draw visible to the evaluators that read from
        // EstrazioniCaricate.
        caricate = CaricaEstrazioni(archivio(), 1, archivio().Numero());
    }
    static const Archivi::ArchivioLotto& archivio() { return Archivi::ArchivioEstrazioni(); }
    EstrazioniCaricate caricate;
};

TEST_F(ValutazioneSpedito, Ambi)
{
    // The code has two halves, 101+05 and 202-10, then the part after the underscore; true and
    // false below select the first or the second half.
    const std::string codice = "101+05202-10_23111113";
    struct Caso { std::int32_t record; int primo, secondo, a, b; };
    const Caso casi[] = {
        {10914, 86, 36, 86, 36},
        {10646, 28, 28, 28, 82},   // 09/05/2025: equal halves, the second becomes the vertibile
    };
    for (const auto& c : casi) {
        auto r = c.record;
        EXPECT_EQ(CalcolaNumeroAmbo(codice, r, true, caricate).Numero, c.primo) << c.record;
        EXPECT_EQ(CalcolaNumeroAmbo(codice, r, false, caricate).Numero, c.secondo) << c.record;
        const auto p = PrevisioneAmbi(codice, r, caricate);
        EXPECT_EQ(p.Quanti, 2);
        EXPECT_EQ(p.Numeri[0], c.a) << c.record;
        EXPECT_EQ(p.Numeri[1], c.b) << c.record;
        EXPECT_TRUE(p.Messaggi.empty());
    }
    EXPECT_EQ(archivio().Leggi(10646).DataTesto(), "09/05/2025");

    // The Nazionale before its first draw reads 0: first number plus 5 gives 5.
    for (auto [record, atteso] : {std::pair{7440, 5}, std::pair{7441, 77}}) {
        std::int32_t r = record;
        // Record 7440 reads the Nazionale as 0, giving 0 + 5 = 5; by 7441 the wheel has a number.
        EXPECT_EQ(CalcolaNumeroAmbo("111+05111+05", r, true, caricate).Numero, atteso) << record;
    }
    // A draw the search did not load reads 0 as well.
    const auto parziali = CaricaEstrazioni(archivio(), 10000, 10010);
    std::int32_t r = 10914;
    // Only records 10000 to 10010 are loaded, so record 10914 reads 0 on Bari and the first half
    // gives 0 + 5 = 5.
    EXPECT_EQ(CalcolaNumeroAmbo(codice, r, true, parziali).Numero, 5);
}

TEST_F(ValutazioneSpedito, Terzine)
{
    struct Caso { std::int32_t record; const char* data; std::array<int, 3> letti, previsione; };
    const Caso casi[] = {
        {10891, "11/07/2026", {42, 81, 81}, {42, 81, 18}},
        {5165, "28/12/1969", {0, 0, 0}, {0, 0, 1}},   // Torino alone: the other wheels are empty
    };
    for (const auto& c : casi) {
        EXPECT_EQ(archivio().Leggi(c.record).DataTesto(), c.data);
        for (int e = 1; e <= 3; ++e) {
            auto r = c.record;
            // CalcolaNumeroTerzina reads element e straight from the draw, so repeats survive, as
            // 81 twice at 10891.
            EXPECT_EQ(CalcolaNumeroTerzina("010611_23111113", e, r, archivio()).Numero, c.letti[e - 1]) << c.record;
        }
        auto r = c.record;
        // The forecast completes the three numbers read, turning 42-81-81 into 42-81-18, the same
        // result CompletaTerzina gives below.
        const auto p = PrevisioneTerzine("010611_23111113", r, archivio());
        EXPECT_EQ(p.Quanti, 3);
        EXPECT_EQ((std::array<int, 3>{p.Numeri[0], p.Numeri[1], p.Numeri[2]}), c.previsione) << c.record;
    }
}

TEST_F(ValutazioneSpedito, DataDellaFineRicerca)
{
    Prova::MessaggiDiProva messaggi;
    const std::string codice = "101+05202-10_23111113";
    struct Caso { const char* data; std::int32_t record; int numero; std::vector<std::string> messaggi; };
    const std::vector<Caso> casi = {
        {"21/08/2026", 10914, 86, {}},
        {"16/08/2026", 10910, 79, {}},   // Sunday: the draw before it, Friday 14/08
        {"25/08/2026", 0, 0, {"La data non può essere superiore alla data ultima estrazione inserita (21/08/2026)"}},
        {"31/02/2026", 0, 0, {"Data errata !"}},
    };
    for (const auto& c : casi) {
        messaggi.Svuota();
        std::int32_t r = 0;
        // Each case starts from record 0, so the date is resolved. A Sunday yields the Friday draw
        // 10910, while a date past the last draw or an impossible date yields record 0 and number
        // 0.
        const RisolviEstrazione risolvi = [&] { return EstrazioneDellaData(c.data); };
        const auto v = CalcolaNumeroAmbo(codice, r, true, caricate, risolvi);
        EXPECT_EQ(v.Numero, c.numero) << c.data;
        // A date refusal reaches the message sink only; the result message stays empty.
        EXPECT_EQ(v.Messaggio, "") << c.data;
        EXPECT_EQ(r, c.record) << c.data;
        EXPECT_EQ(messaggi.Testi(), c.messaggi) << c.data;
        // A forecast asks for the date once: a refusal is shown once.
        messaggi.Svuota();
        r = 0;
        PrevisioneTerzine("010611_23111113", r, archivio(), risolvi);
        EXPECT_EQ(messaggi.Testi(), c.messaggi) << c.data;
        EXPECT_EQ(r, c.record) << c.data;
    }
    // The same for the ambata evaluator, and no lookup for a code too short.
    messaggi.Svuota();
    std::int32_t r = 0;
    // The code is too short, so the evaluator fails with the missing-code message and the
    // past-the-end date raises no message.
    const auto corto = CalcolaAmbata("101+0004", r, caricate, [] { return EstrazioneDellaData("25/08/2026"); });
    EXPECT_EQ(corto.Messaggio, MsgCapogiocoMancante);
    EXPECT_TRUE(messaggi.Vuoto());
}

// A small archive: one draw with chosen numbers on Bari, Cagliari and Milano, Nazionale empty.
class ValutazioneProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto ruote = Prova::RuoteCampione(1, false);
        ruote[0] = {60, 11, 45, 90, 2};    // Bari
        ruote[1] = {88, 7, 10, 44, 3};     // Cagliari
        ruote[4] = {5, 6, 40, 8, 9};       // Milano
        cartella.Lotto({{"03/01/2026", ruote}}).Super({Prova::CreaRecordSuper("03/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        // An empty string from Apri means the archive opened; stopping here keeps the cases from
        // running on no data.
        ASSERT_EQ(cartella.Apri(), "");
        caricate = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), 1, 1);
        // Only row 345 of the table is filled; every other row, row 0 included, stays zero.
        terzine[345] = {9, 51, 58};
    }
    Prova::CartellaProgramma cartella;
    EstrazioniCaricate caricate;
    TabellaTerzine terzine{};
};

TEST_F(ValutazioneProva, Ambata)
{
    struct Caso { const char* codice; int numero; const char* messaggio; };
    // Results stay within 1..90. 101+00045 is Bari's first 60 + 45 = 105, minus 90 = 15. 101x00002
    // is 120 - 90 = 30. 101-00060 and 101x00000 give 0, shown as 90. A second position or wheel of
    // 0 leaves the bare constant, and the Nazionale reads 0 here.
    const Caso casi[] = {
        {"101+00045", 15, ""},        {"101x00002", 30, ""},          {"101-00060", 90, ""},
        {"101+00000", 60, ""},        {"101-00000", 60, ""},          {"101x00000", 90, ""},
        {"101-30500", 20, ""},        // 60 minus the third of Milano (40)
        {"101-30000", 60, ""},        {"101-00500", 60, ""},          // P2 0 or W2 00: the constant
        {"101+00745", 15, ""},        {"101-305__", 20, ""},          // "__" reads as 0
        {"111+00045", 45, ""},        {"111-00045", 45, ""},          {"111x00007", 90, ""},   // empty Nazionale
        {"101+00045_23111113", 15, ""},
        {"", 0, MsgCapogiocoMancante},          {"101+0004", 0, MsgCapogiocoMancante},
        {"601+00045", 0, MsgPosizioneNonValida}, {" 01+00045", 0, MsgPosizioneNonValida},
        {"112+00045", 0, MsgRuota1NonValida},    {"100+00045", 0, MsgRuota1NonValida},
        {"101X00002", 0, MsgOperazioneNonValida}, {"101*00002", 0, MsgOperazioneNonValida},
        {"101+70500", 0, MsgPosizione2NonValida}, {"101+31200", 0, MsgRuota2NonValida},
        {"101+00090", 0, MsgNumeroNonValido},    {"101+30590", 0, MsgNumeroNonValido},
        // Checks in order: the first fault is the one reported.
        {"612X71290", 0, MsgPosizioneNonValida}, {"112X71290", 0, MsgRuota1NonValida},
        {"101X71290", 0, MsgOperazioneNonValida}, {"101+71290", 0, MsgPosizione2NonValida},
        {"101+31290", 0, MsgRuota2NonValida},
    };
    for (const auto& c : casi) {
        std::int32_t r = 1;
        const auto v = CalcolaAmbata(c.codice, r, caricate);
        EXPECT_EQ(v.Numero, c.numero) << c.codice;
        EXPECT_EQ(v.Messaggio, c.messaggio) << c.codice;
        // CalcolaCapogioco must give the same number as CalcolaAmbata for every code.
        EXPECT_EQ(CalcolaCapogioco(c.codice, r, caricate).Numero, c.numero) << c.codice;
    }
}

TEST_F(ValutazioneProva, Ambi)
{
    struct Caso { const char* codice; int primo, secondo; const char* msg1; const char* msg2; };
    // In the last case only the first half fails: the second half 201+89 takes Bari's second, 11 +
    // 89 = 100, minus 90 = 10. A half with the sign "/" reports an invalid operation.
    const Caso casi[] = {
        {"101+05202-10", 65, 87, "", ""},          // 60 + 5; 7 - 10 + 90
        {"201+05302-10", 16, 90, "", ""},          // 11 + 5; 10 - 10 gives 90
        {"111+05111+05", 5, 5, "", ""},            // the empty Nazionale
        {"101+05202", 65, 0, "", MsgOperazioneNonValida},   // 9 characters: the second half has no operation
        {"101+0520", 0, 0, MsgCapogiocoMancante, MsgCapogiocoMancante},
        {"001+05602-10", 0, 0, MsgPosizioneNonValida, MsgPosizioneNonValida},
        {"112+05200-10", 0, 0, MsgRuota1NonValida, MsgRuota1NonValida},
        {"101X05202-90", 0, 0, MsgOperazioneNonValida, MsgNumeroNonValido},
        {"612X90202/10", 0, 0, MsgPosizioneNonValida, MsgOperazioneNonValida},
        {"112X90201+89", 0, 10, MsgRuota1NonValida, ""},
    };
    for (const auto& c : casi) {
        std::int32_t r = 1;
        const auto a = CalcolaNumeroAmbo(c.codice, r, true, caricate);
        const auto b = CalcolaNumeroAmbo(c.codice, r, false, caricate);
        EXPECT_EQ(a.Numero, c.primo) << c.codice;
        EXPECT_EQ(b.Numero, c.secondo) << c.codice;
        EXPECT_EQ(a.Messaggio, c.msg1) << c.codice;
        EXPECT_EQ(b.Messaggio, c.msg2) << c.codice;
        const auto p = PrevisioneAmbi(c.codice, r, caricate);
        std::vector<std::string> attesi;
        for (const char* m : {c.msg1, c.msg2})
            if (*m) attesi.push_back(m);
        // PrevisioneAmbi keeps only the non-empty messages, first half before second.
        EXPECT_EQ(p.Messaggi, attesi) << c.codice;
    }
}

TEST(Completamenti, AmboETerzina)
{
    struct Ambo { int a, b, x, y; };
    for (const auto& c : {Ambo{44, 44, 44, 49}, Ambo{11, 11, 11, 19}, Ambo{90, 90, 90, 9}, Ambo{0, 0, 0, 0},
                          Ambo{5, 7, 5, 7}}) {
        const auto r = CompletaAmbo(static_cast<std::int16_t>(c.a), static_cast<std::int16_t>(c.b));
        EXPECT_EQ(r[0], c.x);
        EXPECT_EQ(r[1], c.y) << c.a;
    }
    struct Terzina { std::array<int, 3> in, out; };
    // Three distinct numbers pass unchanged, as 5-14-77; repeats are replaced, and the first
    // number is kept in every case.
    const Terzina casi[] = {
        {{20, 20, 20}, {20, 2, 21}}, {{20, 2, 20}, {20, 2, 0}},  {{42, 81, 81}, {42, 81, 18}},
        {{0, 0, 0}, {0, 0, 1}},      {{5, 14, 77}, {5, 14, 77}}, {{90, 90, 90}, {90, 9, 1}},
        {{7, 3, 7}, {7, 3, 70}},     {{9, 90, 9}, {9, 90, 0}},    {{33, 33, 39}, {33, 39, 40}},
    };
    for (const auto& c : casi) {
        const auto r = CompletaTerzina(static_cast<std::int16_t>(c.in[0]), static_cast<std::int16_t>(c.in[1]),
                                       static_cast<std::int16_t>(c.in[2]));
        EXPECT_EQ((std::array<int, 3>{r[0], r[1], r[2]}), c.out) << c.in[0] << "-" << c.in[1] << "-" << c.in[2];
    }
}

TEST_F(ValutazioneProva, CodiciETerzine)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    struct Caso { const char* codice; std::array<int, 3> numeri; std::vector<std::string> messaggi; };
    // Index digits pick a wheel and position as (wheel - 1) x 5 + position: 01 reads Bari's first
    // 60, 02 its second 11, and 51 the empty Nazionale; digits 0345 pick table row 345, 9-51-58.
    const std::vector<Caso> casi = {
        {"010345+_45111110", {69, 21, 28}, {}},   // 60 + 9, 60 + 51 - 90, 60 + 58 - 90
        {"010345-_45111110", {51, 9, 2}, {}},
        {"020345x_45111110", {9, 21, 8}, {}},     // 11 x 9 = 99, 11 x 51 = 561, 11 x 58 = 638
        {"030345x_45111110", {-1, -1, -1}, {}},   // 45: the product gives no number
        {"040345x_45111110", {-1, -1, -1}, {}},   // 90
        {"010345/_45111110", {0, 0, 0}, {}},      // an unknown operation: 0, no message
        {"510345+_45111110", {9, 51, 58}, {}},    // the empty Nazionale reads 0
        {"010000+_45111110", {60, 60, 60}, {}},   // row 0 and rows past the table read 0
        {"011003+_45111110", {60, 60, 60}, {}},
        {"560345+_45111110", {9, 51, 58}, {}},    // an index past 55 reads 0
        {"010345+_4", {0, 0, 0}, {MsgCapogiocoMancante, MsgCapogiocoMancante, MsgCapogiocoMancante}},
    };
    for (const auto& c : casi) {
        std::int32_t r = 1;
        // The last code is too short, so each of the three numbers reports the missing-code
        // message once.
        const auto p = PrevisioneCodici(c.codice, r, a, terzine);
        EXPECT_EQ((std::array<int, 3>{p.Numeri[0], p.Numeri[1], p.Numeri[2]}), c.numeri) << c.codice;
        EXPECT_EQ(p.Messaggi, c.messaggi) << c.codice;
    }
    struct CasoT { const char* codice; int elemento; std::int32_t record; int numero; const char* messaggio; };
    // Element 1 takes index 01, Bari's first 60; element 2 takes 06, Cagliari's first 88; index 21
    // reads Milano's first 5. Index 55 (the empty Nazionale), index 56, element 4 and record 2,
    // which the one-draw archive lacks, all read 0 with no message.
    const CasoT terzi[] = {
        {"010611_090", 1, 1, 60, ""},  {"010611_090", 2, 1, 88, ""}, {"010621_090", 3, 1, 5, ""},
        {"010655_090", 3, 1, 0, ""},   {"015611_090", 2, 1, 0, ""},  {"010611_090", 1, 2, 0, ""},
        {"010611_090", 4, 1, 0, ""},   {"010611_09", 1, 1, 0, MsgCapogiocoMancante},
    };
    for (const auto& c : terzi) {
        auto r = c.record;
        const auto v = CalcolaNumeroTerzina(c.codice, c.elemento, r, a);
        EXPECT_EQ(v.Numero, c.numero) << c.codice << " " << c.elemento;
        EXPECT_EQ(v.Messaggio, c.messaggio) << c.codice;
    }
    std::int32_t r = 1;
    EXPECT_EQ(CalcolaNumeroCodice("010345+_45111110", 3, r, a, terzine).Numero, 60);   // no column 3
}

} // namespace

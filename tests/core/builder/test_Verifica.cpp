/*
 * Checks Verifica, which runs one verifier over a search's loaded draws, monthly indexes and
 * terzine table and returns the rows of each case, the count of cases, the cases still in play,
 * any messages and the closing labels. Stato loads a range of records and points DatiVerifica at
 * its own members. VerificaSpedito runs it on the shipped archive. Scenario builds a twenty-draw
 * archive where each case plants its own spia and outcomes. The rest pins down the helpers around
 * a verification: the labels from rows, spia parsing, the choice of verifier, the title and
 * reading the period.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <set>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Terzine.h"
#include "core/builder/Valutazione.h"
#include "core/builder/Verifica.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

using namespace Costruttore;

// Copies the row's text columns into a vector, so a whole row compares with one EXPECT_EQ against
// a vector literal.
std::vector<std::string> Testi(const RigaVerifica& r) { return {r.Testi.begin(), r.Testi.end()}; }

// Tallies of the rows by outcome, filled by Conta.
struct Conteggi {
    int vincenti = 0, casiVinti = 0, inCorso = 0, negativi = 0;
};
// Sorts each row by column 8: "IN CORSO" is in play, "--" is negative, and anything else (a win
// date) is winning. casiVinti compares each winning row only with the previous winning one, so it
// counts distinct cases only when rows are ordered by spia record (column 11). For example,
// winning rows with records 9206, 9206, 9300 give vincenti 3 and casiVinti 2. A negative row
// between two wins of one case does not reset ultimoVinto.
Conteggi Conta(const std::vector<RigaVerifica>& righe)
{
    Conteggi c;
    std::string ultimoVinto;
    for (const auto& r : righe) {
        if (r.Testi[8] == "IN CORSO") ++c.inCorso;
        else if (r.Testi[8] == "--") ++c.negativi;
        else {
            ++c.vincenti;
            if (r.Testi[11] != ultimoVinto) ++c.casiVinti;
            ultimoVinto = r.Testi[11];
        }
    }
    return c;
}

// What a verification reads, over the archive the folder opens: the draws loaded for
// records inizio..fine, the monthly indexes, the terzine table.
struct Stato {
    // Needs the archive already open. Loads records inizio..fine and points dati at this object's
    // own members, so dati is valid only while this Stato lives. Calling it again reloads caricate
    // and indici behind the same pointers.
    void Carica(std::int32_t inizio, std::int32_t fine)
    {
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = CaricaEstrazioni(archivio, inizio, fine);
        // The monthly indexes cover the whole archive, not just the loaded period.
        indici = CalcolaIndiceMese(archivio);
        dati.Archivio = &archivio;
        dati.Caricate = &caricate;
        dati.Indici = &indici;
        dati.Terzine = &terzine;
        // The period starts equal to the loaded range; some cases later change FinePeriodo to test
        // a mismatch.
        opzioni.InizioPeriodo = inizio;
        opzioni.FinePeriodo = fine;
    }
    Prova::CartellaProgramma cartella;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
    // Value-initialised and empty until a fixture or case fills it; only the Codice verifier needs
    // it.
    TabellaTerzine terzine{};
    DatiVerifica dati;
    OpzioniVerifica opzioni;
};

// The state a search leaves on the shipped archive: the ten regional wheels for search
// and play, every monthly index, 9 colpi.
class VerificaSpedito : public ::testing::Test, protected Stato {
protected:
    // The folder must open without error (an empty string) and the default terzine file must read
    // as valid before any test runs.
    void SetUp() override
    {
        cartella.ArchiviSpediti().Terzine();
        ASSERT_EQ(cartella.Apri(), "");
        const auto t = LeggiFileTerzine(cartella.Percorso() / FileTerzinePredefinito);
        ASSERT_TRUE(t.Valido);
        terzine = t.Tabella;
        // Wheels are indexed from 1; wheel 11 stays off here, whereas Scenario plays all eleven.
        for (int w = 1; w <= 10; ++w) dati.RuoteRicerca[w] = dati.RuoteGioco[w] = true;
        opzioni.Colpi = 9;
    }
    static const Archivi::ArchivioLotto& archivio() { return Archivi::ArchivioEstrazioni(); }
};

// Full-list mode (limite 0) over records 9204..10914 with spia 23 and threshold 9.
TEST_F(VerificaSpedito, Ambo)
{
    Carica(9204, 10914);
    const auto e = Verifica(Verificatore::Ambo, dati, opzioni, {"101+05202-10_23111113", "Algoritmo", 23, 0, 0, 9});
    ASSERT_TRUE(e.Eseguita);
    EXPECT_TRUE(e.ListaRinnovata);
    EXPECT_EQ(e.Righe.size(), 772u);
    // Cases are fewer than rows because one case can win on several rows: 158 won + 7 in play +
    // 591 negative = 756 cases, while 174 + 7 + 591 = 772 rows.
    EXPECT_EQ(e.Casi, 756);
    const auto c = Conta(e.Righe);
    EXPECT_EQ(c.vincenti, 174);
    EXPECT_EQ(c.casiVinti, 158);
    EXPECT_EQ(c.inCorso, 7);
    EXPECT_EQ(c.negativi, 591);
    EXPECT_EQ(e.InCorso, 7);
    EXPECT_TRUE(e.Messaggi.empty());
    // The head label shows the forecast of a case in play, in the in-play colour, with its
    // forecast date.
    EXPECT_TRUE(e.Chiusura.Capo);
    EXPECT_EQ(e.Chiusura.TestoCapo, "21-60");
    EXPECT_EQ(e.Chiusura.ColoreCapo, ColoreInCorso);
    EXPECT_EQ(e.Chiusura.DataPrevisione, "07/08/2026");

    const auto& prima = e.Righe.front();
    EXPECT_EQ(Testi(prima), (std::vector<std::string>{"27/08/2016", "NA", "23", " 5", "12", "103", " ", "44- 9", "--",
                                                      "--", "--", " 9206", " 9216"}));
    // A negative row carries the "Nessuno" tag and no red cells.
    EXPECT_EQ(prima.Tag, "Nessuno");
    EXPECT_EQ(prima.Rosso, (std::array<bool, 13>{}));
    const auto& ultima = e.Righe.back();
    EXPECT_EQ(Testi(ultima), (std::vector<std::string>{"21/08/2026", "PA", "23", " 3", "12", "134", " ", "86-36",
                                                       "IN CORSO", "--", "- 9", "10914", "10915"}));
    // On a row in play only the forecast, the outcome and the colpi-to-go columns (7, 8, 10) are
    // red and bold.
    for (int col = 0; col < 13; ++col) {
        const bool rosso = col == 7 || col == 8 || col == 10;
        EXPECT_EQ(ultima.Rosso[col], rosso) << col;
        EXPECT_EQ(ultima.Grassetto[col], rosso) << col;
    }
    // Rows in the order of their spia draws; every winning row carries the description.
    for (std::size_t i = 1; i < e.Righe.size(); ++i) ASSERT_LE(e.Righe[i - 1].Testi[11], e.Righe[i].Testi[11]);
    // Rows in play also have "--" in column 9, so they carry "Nessuno" like negative rows.
    for (const auto& r : e.Righe) EXPECT_EQ(r.Tag, r.Testi[9] == "--" ? "Nessuno" : "Algoritmo") << r.Testi[0];

    // Counting mode over the last 9 draws with 3 colpi to go at most: no rows, the labels
    // again from the rows the list holds.
    const auto conta = Verifica(Verificatore::Ambo, dati, opzioni, {"101+05202-10_23111113", "Algoritmo", 23, 0, 9, 3},
                                e.Righe);
    EXPECT_FALSE(conta.ListaRinnovata);
    EXPECT_TRUE(conta.Righe.empty());
    EXPECT_EQ(conta.Chiusura.TestoCapo, "21-60");
    // InCorso can only shrink here: counting mode takes only cases whose spia lies in the last
    // limite draws, and only in-play cases whose colpi to go stay within the threshold (3).
    EXPECT_LE(conta.InCorso, 7);
}

// Same code and spia under both terzine search types. TerzineAmbo counts a win on any two numbers,
// so rows outnumber cases: 355 won + 5 in play + 396 negative = 756 cases but 484 + 5 + 396 = 885
// rows.
TEST_F(VerificaSpedito, Terzina)
{
    Carica(9204, 10914);
    struct Caso { TipoRicerca tipo; std::size_t righe; int vincenti, casiVinti, inCorso; const char* capo; const char* data; };
    const Caso casi[] = {
        {TipoRicerca::TerzineAmbo, 885, 484, 355, 5, "38-45-87", "11/08/2026"},
        {TipoRicerca::TerzineTerno, 756, 5, 0, 7, "16- 1-75", "07/08/2026"},
    };
    for (const auto& c : casi) {
        opzioni.TipoRicerca = c.tipo;
        // Each run reads opzioni.TipoRicerca, set just above, to choose between ambo and terno.
        const auto e = Verifica(Verificatore::Terzina, dati, opzioni, {"010611_23111113", "T", 23, 0, 0, 9});
        EXPECT_EQ(e.Righe.size(), c.righe) << static_cast<int>(c.tipo);
        EXPECT_EQ(e.Casi, 756);
        const auto n = Conta(e.Righe);
        EXPECT_EQ(n.vincenti, c.vincenti) << static_cast<int>(c.tipo);
        if (c.tipo == TipoRicerca::TerzineAmbo) {
            EXPECT_EQ(n.casiVinti, c.casiVinti);
        }
        EXPECT_EQ(n.inCorso, c.inCorso) << static_cast<int>(c.tipo);
        EXPECT_EQ(e.Chiusura.TestoCapo, c.capo) << static_cast<int>(c.tipo);
        EXPECT_EQ(e.Chiusura.DataPrevisione, c.data) << static_cast<int>(c.tipo);
    }
}

// Whole archive with the pair 12-34 as spia (spia1 12, spia2 34). 258 cases, 257 of them won and
// none in play, give a closed head label with no forecast date.
TEST_F(VerificaSpedito, AmbataAmboSpia)
{
    Carica(1, archivio().Numero());
    const auto e = Verifica(Verificatore::AmbataAmboSpia, dati, opzioni, {"101+00045_12111111342", "A", 12, 34, 0, 9});
    EXPECT_EQ(e.Righe.size(), 1253u);
    EXPECT_EQ(e.Casi, 258);
    const auto n = Conta(e.Righe);
    EXPECT_EQ(n.casiVinti, 257);
    EXPECT_EQ(n.inCorso, 0);
    EXPECT_EQ(e.InCorso, 0);
    EXPECT_EQ(e.Chiusura.TestoCapo, "20");
    EXPECT_EQ(e.Chiusura.ColoreCapo, ColoreChiuso);
    EXPECT_EQ(e.Chiusura.DataPrevisione, "");
    EXPECT_EQ(Testi(e.Righe.front()), (std::vector<std::string>{"26/06/1875", "TO", "12-34", "1-2", " 4", " 26", " ",
                                                                "44", "03/07/1875", "NA", " 1", "  234", "  235"}));
}

} // namespace

namespace {

// Twenty draws, one a day from 01/01/2026 (so the monthly index is the day), every
// wheel 81..85 unless a case sets it: nothing there is a spia or a forecast by chance.
struct Scenario : Stato {
    // Each wheel of every draw starts as 81..85 and only Ruota changes it. The buffer of 11 holds
    // the ten-character date plus its terminator.
    Scenario()
    {
        for (int i = 1; i <= 20; ++i) {
            char data[11];
            std::snprintf(data, sizeof data, "%02d/01/2026", i);
            estrazioni.push_back({data, std::vector<std::vector<int>>(11, {81, 82, 83, 84, 85})});
        }
        dati.RuoteRicerca[1] = true;   // spia on Bari
        for (int w = 1; w <= 11; ++w) dati.RuoteGioco[w] = true;
        // With five colpi a spia in draw 16 can be played in 17..20 only, which leaves one colpo
        // to go.
        opzioni.Colpi = 5;
    }
    // Record and wheel are 1-based. It must be called before Apri, which writes the archive from
    // estrazioni.
    void Ruota(int record, int ruota, std::vector<int> numeri) { estrazioni[record - 1].ruote[ruota - 1] = std::move(numeri); }
    // Opens the archive of the first `quante` draws and loads records inizio..fine.
    void Apri(std::int32_t inizio = 1, std::int32_t fine = 20, int quante = 20)
    {
        // The lotto archive gets the first quante draws; a single Super record is written
        // alongside it.
        cartella.Lotto({estrazioni.begin(), estrazioni.begin() + quante})
            .Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        Carica(inizio, fine);
    }
    // limite 0 asks for the full list; soglia bounds which in-play cases count in InCorso.
    RisultatoVerifica Ambo(int spia = 23, std::int32_t limite = 0, int soglia = 5)
    {
        // First of Bari and second of Cagliari of the spia draw.
        return Verifica(Verificatore::Ambo, dati, opzioni, {"101+00202+00_23111113", "Ambo", spia, 0, limite, soglia});
    }

    // The draws Apri writes, one per day, indexed by record minus 1.
    std::vector<Prova::Estrazione> estrazioni;
};

// Spia 23 on Bari in draw 16, forecast 10-20; where and when 10 and 20 come out again.
TEST(VerificaProva, EsitiDiUnCaso)
{
    struct Uscita { int record, ruota; std::vector<int> numeri; };
    struct Caso {
        const char* nome;
        std::vector<Uscita> uscite;
        int soglia;
        std::vector<std::vector<std::string>> righe;   // columns 7..12
        int inCorso;
    };
    const std::vector<Caso> casi = {
        {"in corso, 1 colpo da giocare", {}, 5, {{"10-20", "IN CORSO", "--", "- 1", "   16", "   21"}}, 1},
        {"in corso oltre la soglia", {}, 0, {{"10-20", "IN CORSO", "--", "- 1", "   16", "   21"}}, 0},
        {"vinto al secondo colpo", {{18, 1, {20, 10, 1, 2, 3}}}, 5, {{"10-20", "18/01/2026", "BA", " 2", "   16", "   18"}}, 0},
        {"tre righe vincenti",
         {{18, 1, {20, 10, 1, 2, 3}}, {20, 1, {1, 2, 3, 10, 20}}, {20, 8, {10, 1, 20, 2, 3}}},
         5,
         {{"10-20", "18/01/2026", "BA", " 2", "   16", "   18"},
          {"10-20", "20/01/2026", "BA", " 4", "   16", "   20"},
          {"10-20", "20/01/2026", "RO", " 4", "   16", "   20"}},
         0},
        {"ruota senza numeri", {{18, 1, {10, 20, 0, 0, 0}}}, 5, {{"10-20", "IN CORSO", "--", "- 1", "   16", "   21"}}, 1},
        {"un numero solo", {{18, 1, {10, 1, 2, 3, 4}}}, 5, {{"10-20", "IN CORSO", "--", "- 1", "   16", "   21"}}, 1},
    };
    // A fresh Scenario per case keeps one case's draws out of the next.
    for (const auto& c : casi) {
        Scenario s;
        // 23 stands third on Bari, and the code takes the first of Bari (10) and the second of
        // Cagliari (20), so the forecast is 10-20.
        s.Ruota(16, 1, {10, 81, 23, 82, 83});
        s.Ruota(16, 2, {81, 20, 82, 83, 84});
        for (const auto& u : c.uscite) s.Ruota(u.record, u.ruota, u.numeri);
        s.Apri();
        // Threshold 0 turns the in-play case into InCorso 0 even though its row still reads "IN
        // CORSO". Every win inside the window gets its own row, and the colpo is the winning
        // record minus 16 (18 → 2, 20 → 4). A wheel holding zeros or only one of the two numbers
        // is no win.
        const auto e = s.Ambo(23, 0, c.soglia);
        ASSERT_EQ(e.Righe.size(), c.righe.size()) << c.nome;
        for (std::size_t i = 0; i < c.righe.size(); ++i) {
            const auto t = Testi(e.Righe[i]);
            EXPECT_EQ(std::vector<std::string>(t.begin() + 7, t.end()), c.righe[i]) << c.nome;
            // Every row shows the spia draw's date, and in column 3 the spia's position on its
            // wheel.
            EXPECT_EQ(t[0], "16/01/2026");
            EXPECT_EQ(t[3], " 3");
        }
        EXPECT_EQ(e.InCorso, c.inCorso) << c.nome;
    }
}


// The scan: period, filters, spia kinds and modes, each on its own small archive.
TEST(VerificaProva, CasiTrovati)
{
    using Prepara = std::function<void(Scenario&)>;
    // Builds a preparation that plants the 10-20 forecast around spia 23 in each given record, as
    // in EsitiDiUnCaso.
    const auto spiaIn = [](std::initializer_list<int> records) {
        return [records = std::vector<int>(records)](Scenario& s) {
            for (int r : records) {
                s.Ruota(r, 1, {10, 81, 23, 82, 83});
                s.Ruota(r, 2, {81, 20, 82, 83, 84});
            }
        };
    };
    // Forecast 20-2-20 in draw 16, completed as 20-2-0; 20 and 2 on Roma two draws later.
    const Prepara terzina2022 = [](Scenario& s) {
        s.Ruota(16, 1, {20, 81, 23, 82, 83});
        s.Ruota(16, 2, {2, 81, 82, 83, 84});
        s.Ruota(16, 3, {20, 81, 82, 83, 84});
        s.Ruota(18, 8, {20, 2, 1, 3, 4});
    };
    struct Caso {
        const char* nome;
        Prepara archivio;
        Prepara opzioni;            // after the archive is open
        Verificatore v;
        std::string codice;
        int spia;
        std::int32_t limite;
        int soglia;
        std::vector<std::string> righe;   // columns 2, 3, 4, 7, 8, 10, 12 of each row, joined by "|"
        int inCorso;
    };
    // Worked cases: a difference is read first minus second on 90, 10 − 30 + 90 = 70, so 70 is
    // found and 20 is not; 40 + 50 gives the sum 90. Column 3 reads "-" for both. With one draw
    // per day, monthly index 5 keeps only the spia in draw 5. limite 9 covers draws 12..20 and
    // finds spia 16 in play, while limite 4 covers 17..20 and finds no spia.
    const std::vector<Caso> casi = {
        {"periodo chiuso prima della fine dell'archivio",
         [&](Scenario& s) { spiaIn({16})(s); s.Ruota(19, 1, {10, 20, 1, 2, 3}); },
         [](Scenario& s) { s.Apri(1, 17); s.opzioni.Colpi = 3; }, Verificatore::Ambo, "101+00202+00_23111113", 23, 0, 9,
         {"23| 3|16|10-20|--|--|   20"}, 0},
        {"archivio cresciuto dopo il caricamento",
         [&](Scenario& s) { spiaIn({16})(s); s.Ruota(19, 1, {10, 20, 1, 2, 3}); },
         [](Scenario& s) {
             // Records 19 and 20 are appended after loading 1..18. Draw 19 holds 10 and 20 on
             // Bari, yet the case stays in play with 3 colpi to go, because only the loaded
             // records 17 and 18 are played.
             s.Apri(1, 18, 18);
             std::vector<Archivi::RecordEstrazione> nuove;
             for (int r = 19; r <= 20; ++r) nuove.push_back(Prova::CreaRecord(s.estrazioni[r - 1], r));
             ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(nuove), Archivi::Esito::Ok);
         },
         Verificatore::Ambo, "101+00202+00_23111113", 23, 0, 9, {"23| 3|16|10-20|IN CORSO|- 3|   19"}, 1},
        {"ricerca senza le ultime estrazioni", spiaIn({12, 16}),
         [](Scenario& s) { s.Apri(1, 15); s.opzioni.FinePeriodo = 20; }, Verificatore::Ambo, "101+00202+00_23111113", 23,
         0, 9, {"23| 3|12|10-20|--|--|   18"}, 0},
        {"ultime 2 sortite", spiaIn({2, 5, 8, 11, 14}),
         [](Scenario& s) { s.Apri(); s.opzioni.PerSortite = true; s.opzioni.Sortite = 2; }, Verificatore::Ambo,
         "101+00202+00_23111113", 23, 0, 9, {"23| 3|11|10-20|--|--|   17", "23| 3|14|10-20|--|--|   20"}, 0},
        {"ultime 0 sortite", spiaIn({2, 5}),
         [](Scenario& s) { s.Apri(); s.opzioni.PerSortite = true; }, Verificatore::Ambo, "101+00202+00_23111113", 23, 0,
         9, {}, 0},
        {"indice mensile 5", spiaIn({5, 8}), [](Scenario& s) { s.Apri(); s.opzioni.IndiceMensileScelto = 5; },
         Verificatore::Ambo, "101+00202+00_23111113", 23, 0, 9, {"23| 3| 5|10-20|--|--|   11"}, 0},
        {"solo indice mensile", spiaIn({5}),
         [](Scenario& s) { s.Apri(); s.opzioni.IndiceMensileScelto = 5; s.opzioni.SoloIndiceMensile = true; },
         Verificatore::Ambo, "101+00202+00_23111113", 0, 0, 9, {"--|--| 5|10-20|--|--|   11"}, 0},
        {"posizione della spia fuori maschera", spiaIn({8}), [](Scenario& s) { s.Apri(); }, Verificatore::Ambo,
         "101+00202+00_23110113", 23, 0, 9, {}, 0},
        {"differenza 70: 10 in prima, 30 in seconda", [](Scenario& s) { s.Ruota(3, 1, {10, 30, 81, 82, 83}); },
         [](Scenario& s) { s.Apri(); s.opzioni.TipoSpia = TipoSpia::Differenza; }, Verificatore::Ambo, "101+00202+00_700", 70, 0, 9,
         {"70|-| 3|10-82|--|--|    9"}, 0},
        {"differenza 20 non trovata", [](Scenario& s) { s.Ruota(3, 1, {10, 30, 81, 82, 83}); },
         [](Scenario& s) { s.Apri(); s.opzioni.TipoSpia = TipoSpia::Differenza; }, Verificatore::Ambo, "101+00202+00_200", 20, 0, 9, {}, 0},
        {"somma 90", [](Scenario& s) { s.Ruota(3, 1, {40, 81, 82, 50, 83}); },
         [](Scenario& s) { s.Apri(); s.opzioni.TipoSpia = TipoSpia::Somma; }, Verificatore::Ambo, "101+00202+00_900", 90, 0, 9,
         {"90|-| 3|40-82|--|--|    9"}, 0},
        {"colpi senza limite: la finestra arriva alla fine dell'archivio",
         [&](Scenario& s) { spiaIn({16})(s); s.Ruota(19, 1, {10, 20, 1, 2, 3}); },
         [](Scenario& s) { s.Apri(); s.opzioni.Colpi = std::numeric_limits<int>::max(); }, Verificatore::Ambo,
         "101+00202+00_23111113", 23, 0, 9, {"23| 3|16|10-20|19/01/2026| 3|   19"}, 0},
        {"conteggio sulle ultime 9", spiaIn({14, 16}), [](Scenario& s) { s.Apri(); }, Verificatore::Ambo,
         "101+00202+00_23111113", 23, 9, 5, {}, 1},
        {"conteggio sulle ultime 4", spiaIn({14, 16}), [](Scenario& s) { s.Apri(); }, Verificatore::Ambo,
         "101+00202+00_23111113", 23, 4, 5, {}, 0},
        {"occupato: il caso in corso ferma la scansione", spiaIn({10, 16, 18}),
         [](Scenario& s) { s.Apri(); s.opzioni.Occupato = true; }, Verificatore::Ambo, "101+00202+00_23111113", 23, 0, 3,
         {"23| 3|16|10-20|IN CORSO|- 1|   21", "23| 3|18|10-20|IN CORSO|- 3|   21"}, 2},
        {"ambata fuori dalle posizioni vincenti", [&](Scenario& s) { spiaIn({16})(s); s.Ruota(18, 1, {1, 2, 10, 3, 4}); },
         [](Scenario& s) { s.Apri(); s.opzioni.Colpi = 3; s.opzioni.PosizioniVincenti = {true, true, false, false, false, false}; },
         Verificatore::Ambata, "101+00000_23111113", 23, 0, 9, {"23| 3|16|10|--|--|   20"}, 0},
        {"ambata in prima posizione", [&](Scenario& s) { spiaIn({16})(s); s.Ruota(18, 1, {10, 2, 1, 3, 4}); },
         [](Scenario& s) { s.Apri(); s.opzioni.Colpi = 3; s.opzioni.PosizioniVincenti = {true, true, false, false, false, false}; },
         Verificatore::Ambata, "101+00000_23111113", 23, 0, 9, {"23| 3|16|10|18/01/2026| 2|   18"}, 0},
        {"ambata occupato: il caso perso ferma la scansione", spiaIn({2, 9}),
         [](Scenario& s) { s.Apri(); s.opzioni.Occupato = true; }, Verificatore::Ambata, "101+00000_23111113", 23, 0, 5,
         {"23| 3| 9|10|--|--|   15"}, 0},
        {"terzina senza terzo numero: mai un terno",
         terzina2022,
         [](Scenario& s) { s.Apri(); s.opzioni.TipoRicerca = TipoRicerca::TerzineTerno; }, Verificatore::Terzina, "010611_23111113", 23, 0, 9,
         {"23| 3|16|20- 2- 0|IN CORSO|- 1|   21"}, 1},
        {"terzina per ambo",
         terzina2022,
         [](Scenario& s) { s.Apri(); s.opzioni.TipoRicerca = TipoRicerca::TerzineAmbo; }, Verificatore::Terzina, "010611_23111113", 23, 0, 9,
         {"23| 3|16|20- 2- 0|18/01/2026| 2|   18"}, 0},
        {"codici: prodotto su 45",
         [](Scenario& s) { s.Ruota(16, 1, {45, 81, 23, 82, 83}); },
         [](Scenario& s) { s.Apri(); s.terzine[345] = {9, 51, 58}; }, Verificatore::Codice, "010345x_23111113", 23, 0, 9,
         {"23| 3|16|-1--1--1|IN CORSO|- 1|   21"}, 1},
        {"codici 12-12-30: un 12 solo non fa ambo",
         [](Scenario& s) { s.Ruota(16, 1, {10, 81, 23, 82, 83}); s.Ruota(17, 5, {12, 1, 2, 3, 4}); },
         [](Scenario& s) { s.Apri(); s.terzine[345] = {2, 2, 20}; }, Verificatore::Codice, "010345+_23111113", 23, 0, 9,
         {"23| 3|16|12-12-30|IN CORSO|- 1|   21"}, 1},
        {"codici 12-12-30: 12 e 30",
         [](Scenario& s) { s.Ruota(16, 1, {10, 81, 23, 82, 83}); s.Ruota(17, 5, {30, 1, 2, 12, 4}); },
         [](Scenario& s) { s.Apri(); s.terzine[345] = {2, 2, 20}; }, Verificatore::Codice, "010345+_23111113", 23, 0, 9,
         {"23| 3|16|12-12-30|17/01/2026| 1|   17"}, 0},
        {"codici: ambo sulla ruota di gioco",
         [](Scenario& s) { s.Ruota(16, 1, {10, 81, 23, 82, 83}); s.Ruota(17, 5, {19, 1, 2, 61, 3}); },
         [](Scenario& s) { s.Apri(); s.terzine[345] = {9, 51, 58}; }, Verificatore::Codice, "010345+_23111113", 23, 0, 9,
         {"23| 3|16|19-61-68|17/01/2026| 1|   17"}, 0},
    };
    // The archive preparation runs before the options because the option lambdas call Apri, which
    // writes the draws set up so far.
    for (const auto& c : casi) {
        Scenario s;
        c.archivio(s);
        c.opzioni(s);
        const auto e = Verifica(c.v, s.dati, s.opzioni, {c.codice, "D", c.spia, 0, c.limite, c.soglia});
        ASSERT_TRUE(e.Eseguita) << c.nome;
        // Only full-list mode (limite 0) renews the list; counting mode leaves it.
        EXPECT_EQ(e.ListaRinnovata, c.limite == 0) << c.nome;
        std::vector<std::string> righe;
        for (const auto& r : e.Righe) {
            std::string t;
            // Packs columns 2, 3, 4, 7, 8, 10 and 12 into one string per row, matching the layout
            // of Caso::righe.
            for (int col : {2, 3, 4, 7, 8, 10}) t += r.Testi[col] + "|";
            righe.push_back(t + r.Testi[12]);
        }
        EXPECT_EQ(righe, c.righe) << c.nome;
        EXPECT_EQ(e.InCorso, c.inCorso) << c.nome;
        EXPECT_TRUE(e.Messaggi.empty()) << c.nome;
    }
}


// Codes a verifier refuses (with its message) or stops at silently; neither touches the list.
TEST(VerificaProva, CodiciRifiutati)
{
    // One spia 23 on Bari in draw 16 with forecast number 10. Accepted codes leave that case in
    // play, which is why InCorso is 1 when executed.
    Scenario s;
    s.Ruota(16, 1, {10, 81, 23, 82, 83});
    s.Apri();
    struct Caso { Verificatore v; TipoSpia tipoSpia; std::string codice; bool eseguita; std::vector<std::string> messaggi; };
    const std::vector<Caso> casi = {
        {Verificatore::Ambo, TipoSpia::Numero, "", false, {MsgAlgoritmoMancante}},
        {Verificatore::Ambo, TipoSpia::Numero, "101+00202", false, {}},                  // a number spia needs the mask
        {Verificatore::Ambo, TipoSpia::Numero, "101+00202+00_2311111", false, {}},
        {Verificatore::Ambo, TipoSpia::Somma, "101+0020", false, {MsgAlgoritmoMancante}},
        {Verificatore::AmboAmboSpia, TipoSpia::Numero, "101+00202+00_23341111", false, {}},
        {Verificatore::Terzina, TipoSpia::Numero, "010611_2311111", false, {}},
        {Verificatore::Codice, TipoSpia::Numero, "010345x_2311111", false, {MsgAlgoritmoMancante}},
        {Verificatore::Codice, TipoSpia::Numero, "010345x_231111130", false, {MsgAlgoritmoMancante}},
        {Verificatore::Ambata, TipoSpia::Numero, "101+00000_231111", false, {}},
        {Verificatore::AmbataAmboSpia, TipoSpia::Ambo, "101+00000_231111114", false, {}},
        {Verificatore::AmbataAmboSpia, TipoSpia::Ambo, "101+0000", false, {MsgAlgoritmoMancante}},
        // A sum spia reads no mask; a faulty half is reported at every case.
        {Verificatore::Ambo, TipoSpia::Somma, "101+00202", true, {MsgOperazioneNonValida}},
        // A terzine code of 9 characters passes the check and not the evaluator: three refusals a case.
        {Verificatore::Terzina, TipoSpia::Somma, "010611_33", true, {MsgCapogiocoMancante, MsgCapogiocoMancante, MsgCapogiocoMancante}},
    };
    for (const auto& c : casi) {
        // TipoSpia changes on the shared scenario for each case; the archive stays the same.
        s.opzioni.TipoSpia = c.tipoSpia;
        // Sum 33 stands on Bari in draw 16 (10 + 23).
        const auto e = Verifica(c.v, s.dati, s.opzioni, {c.codice, "D", c.tipoSpia == TipoSpia::Somma ? 33 : 23, 0, 0, 5});
        // A refused code leaves both Eseguita and ListaRinnovata false and InCorso 0, whether or
        // not it adds a message.
        EXPECT_EQ(e.Eseguita, c.eseguita) << c.codice;
        EXPECT_EQ(e.ListaRinnovata, c.eseguita) << c.codice;
        EXPECT_EQ(e.Messaggi, c.messaggi) << c.codice;
        EXPECT_EQ(e.InCorso, c.eseguita ? 1 : 0) << c.codice;
    }
    // Without the draws of a search there is nothing to verify; Codici also need the terzine.
    EXPECT_FALSE(Verifica(Verificatore::Ambo, {}, s.opzioni, {"101+00202+00_23111113", "D", 23, 0, 0, 5}).Eseguita);
    // The copy keeps pointers into s; only the terzine pointer is cleared.
    auto senzaTerzine = s.dati;
    senzaTerzine.Terzine = nullptr;
    EXPECT_FALSE(Verifica(Verificatore::Codice, senzaTerzine, s.opzioni, {"010345+_23111113", "D", 23, 0, 0, 5}).Eseguita);
}

// The labels read the rows by their spia draw, whatever order the list shows.
TEST(VerificaProva, ChiusuraNellOrdineDeiRecord)
{
    // Builds a row with only the columns the labels read: date, forecast, outcome and padded spia
    // record.
    const auto riga = [](const char* data, const char* previsione, const char* esito, const char* p) {
        RigaVerifica r;
        r.Testi[0] = data;
        r.Testi[7] = previsione;
        r.Testi[8] = esito;
        r.Testi[11] = p;
        return r;
    };
    const auto a = riga("01/01/2026", " 1- 2", "--", "    1");
    const auto b = riga("02/01/2026", " 3- 4", "IN CORSO", "    2");
    const auto c = riga("03/01/2026", " 5- 6", "IN CORSO", "    3");
    const auto d = riga("10/01/2026", " 7- 8", "--", "   10");
    const auto e = riga("10/01/2026", " 7- 8", "12/01/2026", "   10");
    struct Caso { std::vector<RigaVerifica> righe; bool capo; const char* testo; int colore; const char* data; };
    // In these cases, when any row is in play the label is the in-play row with the lowest record,
    // shown with its date. Otherwise it is the row with the highest record, in the closed colour
    // and with no date. An empty list gives no label and colour 0. Each list order gives the same
    // result.
    const std::vector<Caso> casi = {
        {{a, b, c, d}, true, " 3- 4", ColoreInCorso, "02/01/2026"},
        {{d, c, b, a}, true, " 3- 4", ColoreInCorso, "02/01/2026"},   // shown sorted by date, descending
        {{c, a, d, b}, true, " 3- 4", ColoreInCorso, "02/01/2026"},
        {{a, d, e}, true, " 7- 8", ColoreChiuso, ""},
        {{e, d, a}, true, " 7- 8", ColoreChiuso, ""},
        {{a, riga("09/01/2026", "12-13", "--", "    9")}, true, "12-13", ColoreChiuso, ""},
        {{riga("09/01/2026", "12-13", "--", "    9"), a}, true, "12-13", ColoreChiuso, ""},
        {{}, false, "", 0, ""},
    };
    for (const auto& k : casi) {
        const auto x = ChiudiVerifica(k.righe);
        EXPECT_EQ(x.Capo, k.capo);
        EXPECT_EQ(x.TestoCapo, k.testo);
        EXPECT_EQ(x.ColoreCapo, k.colore);
        EXPECT_EQ(x.DataPrevisione, k.data);
    }
}

TEST(VerificaProva, SpieEInstradamento)
{
    // With ambo false only the first number is read. "--" and "" give zeros, and a single number
    // read as an ambo repeats ("5" → 5, 5).
    struct Spie { const char* numero; bool ambo; int a, b; };
    for (const auto& c : {Spie{"23", false, 23, 0}, Spie{" 7", false, 7, 0}, Spie{" 7-45", true, 7, 45},
                          Spie{" 7-45", false, 7, 0}, Spie{"--", false, 0, 0}, Spie{"12-34", true, 12, 34},
                          Spie{"", true, 0, 0}, Spie{"5", true, 5, 5}}) {
        EXPECT_EQ(ValoriSpia(c.numero, c.ambo), std::make_pair(c.a, c.b)) << c.numero;
    }
    using R = TipoRicerca;
    using S = TipoSpia;
    // A spia of kind Ambo picks the AmboSpia variants. Both terzine searches pick Terzina, and a
    // search type outside the enum yields no verifier.
    struct Tipo { R ricerca; S spia; std::optional<Verificatore> v; };
    for (const auto& c : {Tipo{R::Ambate, S::Numero, Verificatore::Ambata}, Tipo{R::Ambate, S::Differenza, Verificatore::Ambata},
                          Tipo{R::Ambate, S::Ambo, Verificatore::AmbataAmboSpia}, Tipo{R::Ambi, S::Somma, Verificatore::Ambo},
                          Tipo{R::Ambi, S::Ambo, Verificatore::AmboAmboSpia}, Tipo{R::TerzineAmbo, S::Numero, Verificatore::Terzina},
                          Tipo{R::TerzineTerno, S::Differenza, Verificatore::Terzina}, Tipo{R::Codici, S::Numero, Verificatore::Codice},
                          Tipo{static_cast<R>(5), S::Numero, std::nullopt}}) {
        EXPECT_EQ(VerificatorePer(c.ricerca, c.spia), c.v) << static_cast<int>(c.ricerca) << " " << static_cast<int>(c.spia);
    }
    // The in-play flag only appends the "(pr. in corso)" suffix.
    EXPECT_EQ(TitoloRisultati("Algo", true), "Algo : risultati ottenuti (pr. in corso)");
    EXPECT_EQ(TitoloRisultati("Algo", false), "Algo : risultati ottenuti");
}

TEST(VerificaProva, PeriodoDalleDate)
{
    // One draw a day from 01/01/2026, so the date of day n maps to record n.
    Scenario s;
    s.Apri();
    Prova::MessaggiDiProva messaggi;
    // Caso::messaggi is how many messages the period reading must leave.
    struct Caso { bool perDate; const char* dal; const char* al; const char* sortite; bool valido; std::int32_t inizio, fine; bool perSortite; int n; int messaggi; };
    const Caso casi[] = {
        {true, "03/01/2026", "18/01/2026", "10", true, 3, 18, false, 0, 0},
        {false, "03/01/2026", "18/01/2026", "10", true, 1, 18, true, 10, 0},
        {false, "xx", "18/01/2026", " 5", true, 1, 18, true, 5, 0},        // the start date is not read
        {true, "03/01/2026", "25/01/2026", "10", false, 0, 0, false, 0, 1},
        {true, "31/02/2026", "18/01/2026", "10", false, 0, 0, false, 0, 1},
    };
    for (const auto& c : casi) {
        // Messages are cleared for each case so each count covers one reading only.
        messaggi.Svuota();
        // By dates, 03/01..18/01 becomes records 3..18. By sortite the start is record 1 and the
        // count is read from the text (" 5" → 5). An end past the archive or an impossible date
        // yields no period and one message.
        const auto p = LeggiPeriodoVerifica(c.perDate, c.dal, c.al, c.sortite);
        ASSERT_EQ(p.has_value(), c.valido) << c.dal << " " << c.al;
        EXPECT_EQ(static_cast<int>(messaggi.Tutti().size()), c.messaggi);
        if (!p) continue;
        EXPECT_EQ(p->Inizio, c.inizio);
        EXPECT_EQ(p->Fine, c.fine);
        EXPECT_EQ(p->PerSortite, c.perSortite);
        EXPECT_EQ(p->Sortite, c.n);
    }
}

// A full verification without rows, as the commands on many algorithms run it: the
// same cases, cases in play and labels as with the rows, and the list left alone.
TEST_F(VerificaSpedito, SenzaRigheComeConLeRighe)
{
    // Each code runs twice on the same data, with rows and with SenzaRighe, for both occupato
    // settings and thresholds 9 and 2. Everything but the rows and the list renewal must match.
    struct Caso {
        Verificatore v;
        TipoRicerca tipoRicerca;
        const char* codice;
        int spia1, spia2;
        TipoSpia tipoSpia;
        std::int32_t fine;
    } casi[] = {
        {Verificatore::Ambo, TipoRicerca::Ambi, "101+05202-10_23111113", 23, 0, TipoSpia::Numero, 10914},
        {Verificatore::Ambo, TipoRicerca::Ambi, "101+05202-10_23111113", 23, 0, TipoSpia::Numero, 10800},
        {Verificatore::Ambata, TipoRicerca::Ambate, "101+00045_23111113", 23, 0, TipoSpia::Numero, 10914},
        {Verificatore::Ambata, TipoRicerca::Ambate, "101+00045_07111113", 7, 0, TipoSpia::Numero, 10890},
        {Verificatore::Terzina, TipoRicerca::TerzineAmbo, "010611_23111113", 23, 0, TipoSpia::Numero, 10914},
        {Verificatore::Terzina, TipoRicerca::TerzineTerno, "010611_23111113", 23, 0, TipoSpia::Numero, 10914},
        {Verificatore::AmbataAmboSpia, TipoRicerca::Ambate, "101+00045_12111111342", 12, 34, TipoSpia::Ambo, 10914},
    };
    std::set<int> colori;
    for (const auto& c : casi)
        for (bool occupato : {false, true})
            for (int soglia : {9, 2}) {
                // Reloads for each run, since c.fine changes the period and with it the cases in
                // play.
                Carica(9204, c.fine);
                opzioni.TipoRicerca = c.tipoRicerca;
                opzioni.TipoSpia = c.tipoSpia;
                opzioni.Occupato = occupato;
                RichiestaVerifica q{c.codice, "Algoritmo", c.spia1, c.spia2, 0, soglia};
                const auto conRighe = Verifica(c.v, dati, opzioni, q);
                // Only SenzaRighe changes between the two calls; the request is otherwise
                // identical.
                q.SenzaRighe = true;
                const auto senza = Verifica(c.v, dati, opzioni, q);
                const std::string quale = std::string(c.codice) + " " + std::to_string(c.fine) + " " +
                                          std::to_string(occupato) + " " + std::to_string(soglia);
                ASSERT_TRUE(conRighe.Eseguita && senza.Eseguita) << quale;
                EXPECT_FALSE(senza.ListaRinnovata) << quale;
                EXPECT_TRUE(senza.Righe.empty()) << quale;
                EXPECT_GT(conRighe.Casi, 0) << quale;
                EXPECT_EQ(senza.Casi, conRighe.Casi) << quale;
                EXPECT_EQ(senza.InCorso, conRighe.InCorso) << quale;
                EXPECT_EQ(senza.Messaggi, conRighe.Messaggi) << quale;
                EXPECT_EQ(senza.Chiusura.Capo, conRighe.Chiusura.Capo) << quale;
                EXPECT_EQ(senza.Chiusura.TestoCapo, conRighe.Chiusura.TestoCapo) << quale;
                EXPECT_EQ(senza.Chiusura.ColoreCapo, conRighe.Chiusura.ColoreCapo) << quale;
                EXPECT_EQ(senza.Chiusura.DataPrevisione, conRighe.Chiusura.DataPrevisione) << quale;
                colori.insert(conRighe.Chiusura.ColoreCapo);
            }
    // The collected colours prove the runs cover both closed and in-play head labels, so the
    // comparison is not checked on one kind only.
    EXPECT_EQ(colori, (std::set<int>{ColoreChiuso, ColoreInCorso}));   // forecasts in play and closed
}

} // namespace

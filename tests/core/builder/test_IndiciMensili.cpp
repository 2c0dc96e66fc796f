/*
 * Checks CalcolaIndiceMese, which numbers each draw within its month (Indice), marks the last draw
 * of each month (Ultima) and labels each one: "U" for the last, the index otherwise, and "0"
 * outside the archive. For the newest record, which has no following draw, the answer depends on
 * the next draw day. Those days come from seven Y/N flags when they are passed in; otherwise they
 * come from the "Giorni estrazione" setting, which falls back to Tuesday, Thursday and Saturday
 * when absent.
 */
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/builder/IndiciMensili.h"
#include "support/ArchivioDiProva.h"

namespace {

using Costruttore::CalcolaIndiceMese;

TEST(IndiciMensili, ArchivioSpedito)
{
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti();
    ASSERT_EQ(cartella.Apri(), "");
    const auto i = CalcolaIndiceMese(Archivi::ArchivioEstrazioni());   // no settings: Tue, Thu, Sat

    // One entry per archive record, so Numero equals the archive size.
    ASSERT_EQ(i.Numero(), 10914);
    int ultime = 0, massimo = 0;
    for (std::int32_t r = 1; r <= i.Numero(); ++r) {
        ultime += i.Ultima(r);
        massimo = std::max(massimo, i.Indice(r));
    }
    // Sums over the whole archive: 1866 records end a month, and no month holds more than 19
    // draws.
    EXPECT_EQ(ultime, 1866);
    EXPECT_EQ(massimo, 19);
    EXPECT_EQ(i.Indice(1), 1);

    struct Caso {
        std::int32_t record;
        int indice;
        bool ultima;
        const char* etichetta;
    };
    // The label is "U" for a month's last draw even when its index is 13 or 18; the newest record,
    // 10914, has index 12 but is not last, and records 0 and 10915 fall outside and give 0, false
    // and "0".
    const Caso casi[] = {
        {9207, 13, true, "U"}, {9208, 1, false, "1"}, {10902, 18, true, "U"}, {10914, 12, false, "12"},
        {0, 0, false, "0"},     {10915, 0, false, "0"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(i.Indice(c.record), c.indice) << c.record;
        EXPECT_EQ(i.Ultima(c.record), c.ultima) << c.record;
        EXPECT_EQ(i.Etichetta(c.record), c.etichetta) << c.record;
    }
}

// The newest draw is the last of its month when the next draw day falls in another month.
TEST(IndiciMensili, UltimaEstrazioneDellArchivio)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> date;
        const char* giorni;
        std::vector<int> indici;
        std::vector<bool> ultime;
    };
    // NNYNYNY sets Tuesday, Thursday and Saturday: after Saturday 28/02 the next draw day, Tuesday
    // 03/03, falls in March, so the newest draw is last, while after 21/02 the next one, 24/02,
    // stays in February. All-N flags fall back to Saturday alone, so 27/02 is followed by 28/02,
    // but 28/02 is followed by a Saturday in March.
    const Caso casi[] = {
        {"sabato 28/02, prossima martedì 03/03", {"24/02/2026", "26/02/2026", "28/02/2026"}, "NNYNYNY",
         {1, 2, 3}, {false, false, true}},
        {"sabato 21/02, prossima martedì 24/02", {"17/02/2026", "19/02/2026", "21/02/2026"}, "NNYNYNY",
         {1, 2, 3}, {false, false, false}},
        {"venerdì 27/02 con il sabato tra i giorni", {"26/02/2026", "27/02/2026"}, "NNYNYYY", {1, 2},
         {false, false}},
        {"venerdì 27/02 senza giorni: solo il sabato, 28/02", {"26/02/2026", "27/02/2026"}, "NNNNNNN", {1, 2},
         {false, false}},
        {"sabato 28/02 senza giorni: il sabato dopo è di marzo", {"26/02/2026", "28/02/2026"}, "NNNNNNN", {1, 2},
         {false, true}},
        {"stesso mese di un altro anno continua il conto", {"29/03/2025", "01/03/2026", "31/03/2026", "02/04/2026"},
         "YYYYYYY", {1, 2, 3, 1}, {false, false, true, false}},
    };
    // In the last case the count goes on when consecutive records share a month number across
    // years (29/03/2025 then 01/03/2026 give 1 and 2), and it restarts at 1 on 02/04/2026, which
    // makes 31/03 the last of March.
    for (const auto& c : casi) {
        Prova::CartellaProgramma cartella;
        std::vector<Prova::Estrazione> estrazioni;
        // Every draw gets the same sample wheels, so only the dates differ between records.
        for (const char* d : c.date) estrazioni.push_back({d, Prova::RuoteCampione(1)});
        cartella.Lotto(estrazioni).Super({Prova::CreaRecordSuper("03/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        const auto i = CalcolaIndiceMese(Archivi::ArchivioEstrazioni(), c.giorni);
        ASSERT_EQ(i.Numero(), static_cast<std::int32_t>(c.date.size())) << c.nome;
        for (std::size_t r = 1; r <= c.date.size(); ++r) {
            EXPECT_EQ(i.Indice(static_cast<std::int32_t>(r)), c.indici[r - 1]) << c.nome << " " << r;
            EXPECT_EQ(i.Ultima(static_cast<std::int32_t>(r)), c.ultime[r - 1]) << c.nome << " " << r;
        }
    }
}

// "Giorni estrazione" of the settings file decides the next draw day: after Thursday
// 26/02/2026 the default days give Saturday 28/02, Tuesdays alone 03/03.
TEST(IndiciMensili, GiorniEstrazioneDalleImpostazioni)
{
    const std::pair<const char*, bool> casi[] = {{"", false}, {"[Options]\r\nGiorni estrazione=NNYNNNN\r\n", true}};
    for (const auto& [ini, ultima] : casi) {
        Prova::CartellaProgramma cartella;
        cartella.Lotto({{"24/02/2026", Prova::RuoteCampione(1)}, {"26/02/2026", Prova::RuoteCampione(2)}})
            .Super({Prova::CreaRecordSuper("03/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)})
            .Impostazioni(ini);
        ASSERT_EQ(cartella.Apri(), "");
        // Without flags the days are read from the settings of the folder just opened, which is
        // why each case opens its own folder.
        EXPECT_EQ(CalcolaIndiceMese(Archivi::ArchivioEstrazioni()).Ultima(2), ultima) << ini;
    }
}

} // namespace

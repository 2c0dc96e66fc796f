// The archives shipped with the program, checked end to end.
#include <gtest/gtest.h>

#include <set>

#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/archive/Archivi.h"
#include "core/archive/Mod10eLotto.h"
#include "core/archive/SuperEnalotto.h"
#include "support/ArchivioDiProva.h"

namespace {

// All tests of the suite share one folder with the shipped archives, opened once before the first
// test and deleted after the last. A failed opening stops the suite's setup.
class ArchiviSpeditiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella = new Prova::CartellaProgramma;
        cartella->ArchiviSpediti();
        ASSERT_EQ(cartella->Apri(), "");
    }
    static void TearDownTestSuite() { delete cartella; }
    static inline Prova::CartellaProgramma* cartella = nullptr;
};

TEST_F(ArchiviSpeditiTest, RecordNoti)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    EXPECT_EQ(a.Numero(), 10914);
    EXPECT_EQ(a.Leggi(1).DataTesto(), "07/01/1871");
    EXPECT_EQ(a.Leggi(174).DataTesto(), "02/05/1874");
    EXPECT_EQ(a.Leggi(3575).DataTesto(), "08/07/1939");
    EXPECT_EQ(a.Leggi(7441).DataTesto(), "04/05/2005");
    EXPECT_EQ(Archivi::ArchivioSuper().Leggi(3966).DataTesto(), "04/01/1947");

    // Indexed by wheel from 1 to 11, with slot 0 unused. Each value is the record where that
    // wheel's draws begin, for example 174 for wheel 1 and 7441 for wheel 11.
    const std::int32_t attesi[] = {0, 174, 3575, 1, 3575, 1, 1, 1, 1, 1, 1, 7441};
    for (int w = 1; w <= 11; ++w) EXPECT_EQ(modSettaggi::PrimaEstrazioneRuota[static_cast<std::size_t>(w)], attesi[w]) << w;
    // Record 173, just before wheel 1's first, has no wheel 1. Record 7440 has no fifth wheel-11
    // number, while 7441 has all five.
    EXPECT_FALSE(a.Leggi(173).RuotaPresente(1));
    EXPECT_EQ(a.Leggi(7440).Numero(11, 5), 0);
    for (int p = 1; p <= 5; ++p) EXPECT_NE(a.Leggi(7441).Numero(11, p), 0);
}

TEST_F(ArchiviSpeditiTest, OgniRecordSanoEInOrdine)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    std::optional<Calendario::Data> precedente;
    for (std::int32_t n = 1; n <= a.Numero(); ++n) {
        const auto& r = a.Leggi(n);
        ASSERT_EQ(Archivi::ControllaRecord(r), "") << n;
        const auto d = r.DataCalendario();
        ASSERT_TRUE(d) << n;
        // The stored weekday is a digit character matching the date's weekday.
        ASSERT_EQ(r.GiornoSettimana, '0' + d->GiornoSettimana()) << n;
        if (precedente) {
            ASSERT_LT(*precedente, *d) << n;
        }
        // Year number 1 appears exactly on the first record and on each record whose year differs
        // from the previous one.
        ASSERT_EQ(r.NumeroAnno == 1, !precedente || precedente->anno != d->anno) << n;
        precedente = d;
    }
    const auto& s = Archivi::ArchivioSuper();
    precedente.reset();
    // SuperEnalotto records are checked only for validity and strict date order.
    for (std::int32_t n = 1; n <= s.Numero(); ++n) {
        ASSERT_EQ(Archivi::ControllaRecord(s.Leggi(n)), "") << n;
        const auto d = s.Leggi(n).DataCalendario();
        if (precedente) {
            ASSERT_LT(*precedente, *d) << n;
        }
        precedente = d;
    }
}

TEST_F(ArchiviSpeditiTest, IndiceAnniPuntaAlPrimoDellAnno)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    for (const auto& e : a.Anni().Records()) {
        const auto n = e.PrimoRecordNumero();
        ASSERT_GE(n, 1);
        ASSERT_EQ(a.Leggi(n).NumeroAnno, 1);
        ASSERT_EQ(a.Leggi(n).DataCalendario()->anno, e.AnnoNumero());
    }
    // One entry per year from 1871 to 2026, 156 entries, so no year is skipped.
    EXPECT_EQ(a.Anni().Numero(), 2026 - 1871 + 1);
}

TEST_F(ArchiviSpeditiTest, DieciELottoDal2005)
{
    const auto dal2005 = Lotto::TrovaEstrazione("01/01/2005", Lotto::Verso::Successiva);
    ASSERT_TRUE(dal2005.Trovata);
    for (std::int32_t n = dal2005.Record; n <= Lotto::NumeroEstrazioni(); ++n) {
        const auto e = Mod10eLotto::CalcolaEstrazione(n);
        ASSERT_GE(e.Esito, 0) << n;
        // NumeriEstratti holds the 20 numbers at indices 1 to 20, strictly increasing.
        for (int i = 2; i <= 20; ++i)
            ASSERT_LT(e.NumeriEstratti[static_cast<std::size_t>(i - 1)], e.NumeriEstratti[static_cast<std::size_t>(i)]) << n;
    }
}

TEST_F(ArchiviSpeditiTest, RicercaPerDataSuTuttoLArchivio)
{
    // Every draw date finds its own record, and the day after finds the next draw.
    Lotto::CercaPrecedente = false;
    const auto& a = Archivi::ArchivioEstrazioni();
    // Every 37th record up to the last but one is checked, so n + 1 always exists. The day after a
    // draw finds the next record, which the strict date order checked above makes possible.
    for (std::int32_t n = 1; n < a.Numero(); n += 37) {
        ASSERT_EQ(Lotto::TrovaEstrazione(a.Leggi(n).DataTesto(), Lotto::Verso::Successiva).Record, n);
        ASSERT_EQ(Lotto::TrovaEstrazione(a.Leggi(n).DataCalendario()->Aggiungi(1).Testo(), Lotto::Verso::Successiva).Record, n + 1)
            << a.Leggi(n).DataTesto();
    }
}

} // namespace

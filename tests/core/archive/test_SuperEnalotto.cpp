/*
 * Checks SuperEnalotto reading and date search against small archives built in a test folder and
 * against the shipped archives. Each test builds a Prova::CartellaProgramma and opens it first; an
 * empty string from Apri means it opened. LeggiEstrazione turns a record number into a result code
 * plus the contest number, date and nine numbers. TrovaEstrazioneConAvviso refuses a date with a
 * message, which MessaggiDiProva captures. The last test changes and then resets the global
 * Lotto::ElaborazioneInCorso flag.
 */
#include <gtest/gtest.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

TEST(SuperEnalotto, CodiciDiLettura)
{
    Prova::CartellaProgramma c;
    c.Lotto({{"03/12/2005", Prova::RuoteCampione(1)}});
    // The five records differ only in whether the two values after the six numbers are zero and,
    // in the last, in a zero third number, so each result code below traces to one case.
    c.Super({Prova::CreaRecordSuper("01/12/2005", {5, 15, 25, 35, 45, 55}, 0, 0, 141),
             Prova::CreaRecordSuper("03/12/2005", {5, 15, 25, 35, 45, 55}, 60, 0, 142),
             Prova::CreaRecordSuper("06/12/2005", {5, 15, 25, 35, 45, 55}, 0, 55, 143),
             Prova::CreaRecordSuper("08/12/2005", {5, 15, 25, 35, 45, 55}, 60, 55, 144),
             Prova::CreaRecordSuper("10/12/2005", {5, 15, 0, 35, 45, 55}, 60, 55, 145)});
    ASSERT_EQ(c.Apri(), "");
    // Neither value after the six numbers set gives code 1, only the first gives 2, only the
    // second 3, and both 4.
    EXPECT_EQ(SuperEnalotto::LeggiEstrazione(1).Esito, 1);
    EXPECT_EQ(SuperEnalotto::LeggiEstrazione(2).Esito, 2);
    const auto terza = SuperEnalotto::LeggiEstrazione(3);
    EXPECT_EQ(terza.Esito, 3);
    // Index 7 holds the first of those two values and index 8 the second.
    EXPECT_EQ(terza.NumeriEstratti[7], 0);
    EXPECT_EQ(terza.NumeriEstratti[8], 55);
    const auto quarta = SuperEnalotto::LeggiEstrazione(4);
    EXPECT_EQ(quarta.Esito, 4);
    EXPECT_EQ(quarta.NumeroConcorso, "144");
    EXPECT_EQ(quarta.DataConcorso, "08/12/2005");
    const auto quinta = SuperEnalotto::LeggiEstrazione(5);
    // A zero among the six numbers gives code 0, and every number from that position on reads as
    // zero, including the two extra values, though the record holds 35, 45, 55, 60 and 55.
    EXPECT_EQ(quinta.Esito, 0);
    EXPECT_EQ(quinta.NumeriEstratti[1], 5);
    EXPECT_EQ(quinta.NumeriEstratti[2], 15);
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(quinta.NumeriEstratti[i], 0) << i;
    EXPECT_EQ(quinta.DataConcorso, "10/12/2005");
    for (const std::int32_t fuori : {0, 6}) {   // outside the archive: nothing read
        const auto e = SuperEnalotto::LeggiEstrazione(fuori);
        EXPECT_EQ(e.Esito, 0) << fuori;
        EXPECT_EQ(e.NumeroConcorso, "") << fuori;
        EXPECT_EQ(e.DataConcorso, "") << fuori;
        EXPECT_EQ(e.NumeriEstratti, (std::array<std::int32_t, 9>{})) << fuori;
    }
}

TEST(SuperEnalotto, CercaEstrazioneSullArchivioSpedito)
{
    Prova::CartellaProgramma c;
    c.ArchiviSpediti();
    ASSERT_EQ(c.Apri(), "");
    Prova::MessaggiDiProva messaggi;
    // This is one day before the start date named in the message, so the search is refused rather
    // than moved forward to the first record.
    auto e = Lotto::TrovaEstrazioneConAvviso("03/01/1947", Lotto::Verso::Successiva, Lotto::ArchivioSuperEnalotto);
    EXPECT_FALSE(e.Trovata);
    EXPECT_EQ(messaggi.Ultimo().testo, "La data non può essere inferiore alla data inizio gestione archivi (04/01/1947)");

    e = Lotto::TrovaEstrazione("04/01/1947", Lotto::Verso::Successiva, Lotto::ArchivioSuperEnalotto);
    EXPECT_TRUE(e.Trovata);
    EXPECT_EQ(e.Record, 3966);

    e = Lotto::TrovaEstrazione("04/12/1997", Lotto::Verso::Successiva, Lotto::ArchivioSuperEnalotto);   // the day after the first real draw
    EXPECT_EQ(Lotto::DataEstrazione(e.Record, Lotto::ArchivioSuperEnalotto), "06/12/1997");
    // Searching backward from the same date lands on the draw before it, whose record has 20 as
    // its first number.
    e = Lotto::TrovaEstrazioneConAvviso("04/12/1997", Lotto::Verso::Precedente, Lotto::ArchivioSuperEnalotto);
    EXPECT_EQ(e.Data.Testo(), "03/12/1997");
    EXPECT_EQ(Archivi::ArchivioSuper().Leggi(e.Record).Numeri[0], 20);
}

TEST(SuperEnalotto, ArchivioTroppoCortoRifiutaLaData)
{
    Prova::CartellaProgramma c;
    c.Lotto({{"03/12/2005", Prova::RuoteCampione(1)}});
    // The archive holds a single SuperEnalotto record, and even that record's own date is refused,
    // with exactly one message.
    c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(c.Apri(), "");
    Prova::MessaggiDiProva messaggi;
    EXPECT_FALSE(Lotto::TrovaEstrazioneConAvviso("03/12/2005", Lotto::Verso::Successiva, Lotto::ArchivioSuperEnalotto).Trovata);
    EXPECT_EQ(messaggi.Tutti().size(), 1u);
}

TEST(SuperEnalotto, DataRifiutataNonToccaLaRicercaInCorso)
{
    Prova::CartellaProgramma c;
    c.ArchiviSpediti();
    ASSERT_EQ(c.Apri(), "");
    Prova::MessaggiDiProva messaggi;
    // The dates are one before the start, a day April lacks, one without leading zeros, and one
    // far ahead; each must be refused whether or not a run is in progress, and the flag must be
    // left as it was.
    for (const char* data : {"03/01/1947", "31/04/2006", "1/1/2000", "01/01/2100"})
        for (const bool inCorso : {true, false}) {
            Lotto::ElaborazioneInCorso = inCorso;
            EXPECT_FALSE(Lotto::TrovaEstrazioneConAvviso(data, Lotto::Verso::Successiva, Lotto::ArchivioSuperEnalotto).Trovata)
                << data;
            EXPECT_EQ(Lotto::ElaborazioneInCorso, inCorso) << data;
        }
    // Resets the global flag so that later tests start with no run in progress.
    Lotto::ElaborazioneInCorso = false;
}

} // namespace

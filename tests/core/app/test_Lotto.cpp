/*
 * These tests cover the Lotto helpers. The fixture writes seven draws around a year end into a
 * temporary folder, opens them as the archive and captures messages. TrovaEstrazioneConAvviso
 * finds the record for a date, or the nearest one in the chosen direction, and rejects bad dates
 * with one warning. The remaining tests cover the clamping in DataEstrazione, the last-digit and
 * tens helpers, the wheel names, FileExists and QuickSortVariant.
 */
#include <gtest/gtest.h>

#include "core/app/Lotto.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

// Draws on Saturdays and Tuesdays around a year end; 2006 has a year-index entry,
// the fixture leaves none for 2005's second half to show the scan still works.
class TrovaEstrazioneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The records are numbered 1 to 7 in this order. Each RuoteCampione(k) fills the wheels of
        // one record.
        cartella.Lotto({{"24/12/2005", Prova::RuoteCampione(1)},
                        {"27/12/2005", Prova::RuoteCampione(2)},
                        {"31/12/2005", Prova::RuoteCampione(3)},
                        {"03/01/2006", Prova::RuoteCampione(4)},
                        {"07/01/2006", Prova::RuoteCampione(5)},
                        {"15/04/2006", Prova::RuoteCampione(6)},
                        {"18/04/2006", Prova::RuoteCampione(7)}});
        // One SuperEnalotto record dated on the first draw. Apri returns an empty string on
        // success, and the ASSERT stops the test if opening fails.
        cartella.Super({Prova::CreaRecordSuper("24/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    Prova::CartellaProgramma cartella;
    Prova::MessaggiDiProva messaggi;
};

TEST_F(TrovaEstrazioneTest, TrovaLaDataOLaSuccessivaOLaPrecedente)
{
    struct Caso { const char* data; bool precedente; int atteso; };
    // An exact date gives its own record in both directions. 16/04/2006 has no draw, so Successiva
    // gives 7 (18/04) and the previous direction gives 6. 01/01/2006 gives 4 or 3, crossing the
    // year end.
    const Caso casi[] = {
        {"24/12/2005", false, 1}, {"24/12/2005", true, 1},   // the first record, both modes
        {"15/04/2006", false, 6}, {"16/04/2006", false, 7}, {"16/04/2006", true, 6},
        {"01/01/2006", false, 4}, {"01/01/2006", true, 3},   // across the year end
        {"18/04/2006", true, 7},
    };
    for (const auto& c : casi) {
        // VersoDa turns the flag into a direction. The returned Data must print as the date of the
        // expected record.
        const auto e = Lotto::TrovaEstrazioneConAvviso(c.data, Lotto::VersoDa(c.precedente), Lotto::ArchivioCostruttore);
        EXPECT_TRUE(e.Trovata) << c.data;
        EXPECT_EQ(e.Record, c.atteso) << c.data << " precedente=" << c.precedente;
        EXPECT_EQ(e.Data.Testo(), Lotto::DataEstrazione(c.atteso)) << c.data;
    }
    // Successful lookups must leave no message behind.
    EXPECT_TRUE(messaggi.Vuoto());
}

TEST_F(TrovaEstrazioneTest, RifiutiConIlorMessaggi)
{
    // The lines of the format message are joined by CR alone.
    const std::string formato =
        "Inserire la data nel formato GG/MM/AAAA !\r"
        "Se la data viene mostrata automaticamente con 2 sole cifre dell'anno,\r"
        "è necessario aprire Pannello di controllo/Impostazioni internazionali/Data \r"
        "e impostare la <data breve> nel formato <gg/MM/aaaa>";
    struct Caso { const char* data; std::string messaggio; };
    // "7/1/1871" and "" fail on the format. The next three are impossible calendar dates. The last
    // two fall outside the archive, and each message quotes the first or last draw date.
    const Caso casi[] = {
        {"7/1/1871", formato},
        {"", formato},
        {"31/04/2006", "Data errata !"},
        {"29/02/2005", "Data errata !"},
        {"30/02/2004", "Data errata !"},
        {"23/12/2005", "La data non può essere inferiore alla data inizio gestione archivi (24/12/2005)"},
        {"19/04/2006", "La data non può essere superiore alla data ultima estrazione inserita (18/04/2006)"},
    };
    // Each refusal is tried with a search running and without. It must show exactly one
    // exclamation message with an empty title and must not change ElaborazioneInCorso.
    for (const auto& c : casi)
        for (const bool inCorso : {true, false}) {
            messaggi.Svuota();
            Lotto::ElaborazioneInCorso = inCorso;
            const auto e = Lotto::TrovaEstrazioneConAvviso(c.data, Lotto::Verso::Successiva);
            EXPECT_FALSE(e.Trovata) << c.data;
            EXPECT_EQ(e.Errore, c.messaggio);
            EXPECT_EQ(Lotto::ElaborazioneInCorso, inCorso) << c.data << ": a refusal leaves a running search alone";
            ASSERT_EQ(messaggi.Tutti().size(), 1u) << c.data;
            EXPECT_EQ(messaggi.Ultimo().testo, c.messaggio);
            EXPECT_EQ(messaggi.Ultimo().stile, Messaggi::vbExclamation);
            EXPECT_EQ(messaggi.Ultimo().titolo, "");
        }
    // The flag is global, so it is reset for the tests that follow.
    Lotto::ElaborazioneInCorso = false;
}

TEST_F(TrovaEstrazioneTest, VentinoveFebbraioBisestileSuperaIlControlloDelCalendario)
{
    // 2004 is a leap year, so the date passes the calendar check and is refused only because it is
    // before 24/12/2005.
    Lotto::TrovaEstrazioneConAvviso("29/02/2004", Lotto::Verso::Successiva);
    ASSERT_EQ(messaggi.Tutti().size(), 1u);
    EXPECT_NE(messaggi.Ultimo().testo, "Data errata !");   // refused only as before the archive
}

TEST_F(TrovaEstrazioneTest, DataEstrazioneLimitaIlNumero)
{
    // Record numbers below 1 clamp to the first draw and numbers past the end clamp to the last.
    // The SuperEnalotto archive has one record, so 9 gives its date.
    EXPECT_EQ(Lotto::DataEstrazione(0), "24/12/2005");
    EXPECT_EQ(Lotto::DataEstrazione(-4), "24/12/2005");
    EXPECT_EQ(Lotto::DataEstrazione(Lotto::NumeroEstrazioni() + 5), "18/04/2006");
    EXPECT_EQ(Lotto::DataEstrazione(4, Lotto::ArchivioAmboEnucleato), "03/01/2006");
    EXPECT_EQ(Lotto::DataEstrazione(9, Lotto::ArchivioSuperEnalotto), "24/12/2005");
}

TEST(Lotto, CadenzaDecinaRuote)
{
    // Cadenza is the last digit, so 90 gives 0.
    EXPECT_EQ(Lotto::Cadenza(7), 7);
    EXPECT_EQ(Lotto::Cadenza(90), 0);
    EXPECT_EQ(Lotto::Cadenza(81), 1);
    // Decina groups from 1: 1 to 10 give 1, 11 gives 2, and 81 to 90 give 9. 0 gives 0.
    const std::pair<int, int> decine[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {81, 9}, {90, 9}};
    for (auto [n, d] : decine) EXPECT_EQ(Lotto::Decina(n), d) << n;

    // InizializzaRuote must run before the name tables are read. Every name is padded to 10
    // characters.
    Lotto::InizializzaRuote();
    EXPECT_EQ(Lotto::NomiRuote[0], "Tutte     ");
    EXPECT_EQ(Lotto::NomiRuote[11], "Nazionale ");
    for (const auto& n : Lotto::NomiRuote) EXPECT_EQ(n.size(), 10u);
    EXPECT_EQ(Lotto::SigleRuote[8], "RO");
    EXPECT_EQ(Lotto::SigleRuote[11], "NZ");
}

TEST(Lotto, FileExists)
{
    Prova::CartellaProgramma c;
    Prova::ScriviFile(c.Percorso() / "a.txt", "x");
    EXPECT_TRUE(Lotto::FileExists((c.Percorso() / "a.txt").string()));
    EXPECT_FALSE(Lotto::FileExists((c.Percorso() / "b.txt").string()));
    // A folder or an empty path is not reported as an existing file.
    EXPECT_FALSE(Lotto::FileExists(c.Percorso().string()));   // a folder is not a file
    EXPECT_FALSE(Lotto::FileExists(""));
}

TEST(Lotto, QuickSortVariant)
{
    std::vector<double> n = {10, 9, 100};
    // The bounds are inclusive indexes. Numbers sort by value, so 9 comes before 10, which comes
    // before 100.
    Lotto::QuickSortVariant(n, 0, 2);
    EXPECT_EQ(n, (std::vector<double>{9, 10, 100}));
    std::vector<std::string> t = {"b", "Z", "a", "b"};
    // Strings sort by byte order, so "Z" comes before "a", and duplicates stay next to each other.
    Lotto::QuickSortVariant(t, 0, 3);
    EXPECT_EQ(t, (std::vector<std::string>{"Z", "a", "b", "b"}));
    std::vector<int> uno = {5};
    // A range of one element is left as it is.
    Lotto::QuickSortVariant(uno, 0, 0);
    EXPECT_EQ(uno, std::vector<int>{5});
}

} // namespace

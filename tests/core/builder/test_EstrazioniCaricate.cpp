/*
 * Checks CaricaEstrazioni, which copies a range of archive records into an object that reports,
 * per record, whether it was loaded (Caricata), whether it passes the restrictions in the settings
 * file (Valida), its numbers by position and wheel, its raw row and its year index. The fixture
 * writes the restriction lines, opens the archives and only then reloads the restrictions, so each
 * load works with the lines from the latest Apri call.
 */
#include <gtest/gtest.h>

#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "support/ArchivioDiProva.h"

namespace {

using Costruttore::CaricaEstrazioni;

class EstrazioniCaricateTest : public ::testing::Test {
protected:
    // Opens the archives of the folder with the given "Restrizioni" lines in force.
    void Apri(const std::vector<std::string>& restrizioni)
    {
        // Lines are joined with CRLF after a fixed section header; an empty list leaves the header
        // alone, which the cases without restrictions rely on.
        std::string ini = "[Restrizioni]\r\n";
        for (const auto& r : restrizioni) ini += r + "\r\n";
        cartella.Impostazioni(ini);
        // An empty string from Apri means the folder opened; because this ASSERT sits inside a
        // helper, a failure ends only this function, not the calling test.
        ASSERT_EQ(cartella.Apri(), "");
        modSettaggi::CaricaRestrizioni();
    }
    Prova::CartellaProgramma cartella;
};

TEST_F(EstrazioniCaricateTest, ArchivioSpeditoSoloMartedi)
{
    cartella.ArchiviSpediti();
    // Seven day flags with only the third set; the loop below expects exactly the records whose
    // GiornoSettimana is '3' to be valid.
    Apri({"Giorno=Y", "Giorni=NNYNNNN"});
    const auto& a = Archivi::ArchivioEstrazioni();
    // The range ends at the archive's last record, so 10914 - 9204 + 1 = 1711 records are loaded,
    // and NumeroArchivio reports 10914, the archive's size.
    const auto e = CaricaEstrazioni(a, 9204, 10914);

    EXPECT_EQ(e.Inizio(), 9204);
    EXPECT_EQ(e.Fine(), 10914);
    EXPECT_EQ(e.NumeroArchivio(), 10914);
    int caricati = 0, valide = 0;
    for (std::int32_t r = 1; r <= a.Numero(); ++r) {
        caricati += e.Caricata(r);
        valide += e.Valida(r);
        // Numero on the loaded object takes position then wheel, while the archive record's Numero
        // takes wheel then position; the nested loops compare all 11 by 5 entries under that swap.
        if (e.Caricata(r)) {
            // A draw on another weekday keeps its numbers.
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p) ASSERT_EQ(e.Numero(p, w, r), a.Leggi(r).Numero(w, p)) << r;
            ASSERT_EQ(e.Valida(r), a.Leggi(r).GiornoSettimana == '3') << r;
        }
    }
    // Every record in range counts as loaded whatever its weekday; only 501 of the 1711 pass the
    // day restriction.
    EXPECT_EQ(caricati, 1711);
    EXPECT_EQ(valide, 501);
    // Record 9203, just before the range, has numbers in the archive but reads as zero, not valid
    // and with year index 0; 10915, past the end, also reads as zero.
    EXPECT_NE(a.Leggi(9203).Numero(1, 1), 0);
    for (int w = 1; w <= 11; ++w) EXPECT_EQ(e.Numero(1, w, 9203), 0);
    EXPECT_FALSE(e.Valida(9203));
    EXPECT_EQ(e.IndiceAnno(9203), 0);
    // IndiceAnno returns the archive record's NumeroAnno, as the second test checks record by
    // record.
    EXPECT_EQ(e.IndiceAnno(9204), 101);
    EXPECT_EQ(e.IndiceAnno(10914), 134);
    EXPECT_EQ(e.Numero(5, 11, 10915), 0);

    // 28/12/1969, Torino alone: the first positions of Bari, Cagliari and Firenze are empty.
    const auto torino = CaricaEstrazioni(a, 5165, 5165);
    EXPECT_EQ(a.Leggi(5165).DataTesto(), "28/12/1969");
    // Riga is a flat row of five positions per wheel, so index (wheel - 1) * 5 + (position - 1)
    // gives 0, 5 and 10 for the first positions of wheels 1, 2 and 3; wheel 9 is Torino.
    for (const int indice : {0, 5, 10}) EXPECT_EQ(torino.Riga(5165)[indice], 0) << indice;
    EXPECT_NE(torino.Numero(1, 9, 5165), 0);
}

TEST_F(EstrazioniCaricateTest, PeriodiERestrizioni)
{
    // Saturday 01/03/2008, Tuesday 04/03, Thursday 06/03, Saturday 08/03; Torino alone on the last.
    std::vector<Prova::Estrazione> estrazioni;
    for (const char* d : {"01/03/2008", "04/03/2008", "06/03/2008", "08/03/2008"})
        estrazioni.push_back({d, Prova::RuoteCampione(static_cast<int>(estrazioni.size()), false)});
    // Only the ninth entry, Torino, gets the numbers 1 to 5 on the last draw; the empty entries
    // must read back as zero.
    estrazioni.back().ruote = {{}, {}, {}, {}, {}, {}, {}, {}, {1, 2, 3, 4, 5}};
    cartella.Lotto(estrazioni).Super({Prova::CreaRecordSuper("01/03/2008", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});

    struct Caso {
        const char* nome;
        std::vector<std::string> restrizioni;
        std::int32_t inizio, fine;
        std::vector<std::int32_t> caricati, valide;
    };
    // Loaded records follow the clamped range and valid ones follow the restrictions: with
    // Giorno=N the all-N day flags are ignored, the period keeps 06/03 and 08/03, an end of 99
    // stops at record 4, a start of -5 begins at record 1, and an inverted range loads nothing.
    const Caso casi[] = {
        {"nessuna restrizione", {}, 1, 4, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"solo sabato", {"Giorno=Y", "Giorni=NNNNNNY"}, 1, 4, {1, 2, 3, 4}, {1, 4}},
        {"interruttori spenti", {"Giorno=N", "Giorni=NNNNNNN"}, 2, 3, {2, 3}, {2, 3}},
        {"periodo 05/03 - 31/03", {"Periodo=Y", "Dal=05marzo", "Al=31marzo"}, 1, 4, {1, 2, 3, 4}, {3, 4}},
        {"mese di aprile soltanto", {"Mese=Y", "Mesi=NNNYNNNNNNNN"}, 1, 4, {1, 2, 3, 4}, {}},
        {"fine oltre l'archivio", {}, 3, 99, {3, 4}, {3, 4}},
        {"inizio prima del primo record", {}, -5, 1, {1}, {1}},
        {"inizio dopo la fine", {}, 3, 2, {}, {}},
    };
    for (const auto& c : casi) {
        Apri(c.restrizioni);
        const auto e = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), c.inizio, c.fine);
        std::vector<std::int32_t> caricati, valide;
        // Probing 0 and 5 as well checks that the slots on either side of the four records are
        // neither loaded nor valid.
        for (std::int32_t r = 0; r <= 5; ++r) {
            if (e.Caricata(r)) caricati.push_back(r);
            if (e.Valida(r)) valide.push_back(r);
        }
        EXPECT_EQ(caricati, c.caricati) << c.nome;
        EXPECT_EQ(valide, c.valide) << c.nome;
    }

    Apri({});
    const auto e = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), 1, 4);
    const auto& a = Archivi::ArchivioEstrazioni();
    for (std::int32_t r = 1; r <= 4; ++r) {
        // Without restrictions the row matches the archive's Ruote for all 55 entries, 11 wheels
        // by 5 positions.
        for (int i = 0; i < 55; ++i) EXPECT_EQ(e.Riga(r)[i], a.Leggi(r).Ruote[static_cast<std::size_t>(i)]) << r;
        EXPECT_EQ(e.IndiceAnno(r), a.Leggi(r).NumeroAnno);
    }
    EXPECT_EQ(e.Numero(1, 9, 4), 1);
    EXPECT_EQ(e.Numero(5, 9, 4), 5);
    EXPECT_EQ(e.Numero(1, 1, 4), 0);   // Bari not drawn
    EXPECT_EQ(e.Numero(1, 11, 1), 0);  // no Nazionale
}

} // namespace

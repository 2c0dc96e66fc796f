#include <gtest/gtest.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"
#include "support/ArchivioDiProva.h"

namespace {

using Archivi::Esito;

std::vector<Prova::Estrazione> DieciEstrazioni()
{
    std::vector<Prova::Estrazione> e;
    for (int i = 0; i < 10; ++i) {
        const Calendario::Data d = Calendario::Data{3, 12, 2005}.Aggiungi(7 * i);
        e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    }
    return e;   // 03/12/2005 .. 04/02/2006
}

class ArchiviTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.Lotto(DieciEstrazioni())
            .Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    std::string Bytes(const char* f) const { return Prova::LeggiFile(cartella.Archivi() / f); }
    Prova::CartellaProgramma cartella;
};

TEST_F(ArchiviTest, FormatoDelRecord)
{
    const std::string b = Bytes("Estrazioni.ind");
    ASSERT_EQ(b.size(), 660u);
    // record 1: 03/12/2005 is a Saturday, first draw of the file's year
    EXPECT_EQ(b.substr(0, 2), "77");
    EXPECT_EQ(static_cast<unsigned char>(b[2]), 1);
    EXPECT_EQ(b.substr(3, 8), "03122005");
    const auto& r = Archivi::ArchivioEstrazioni().Leggi(1);
    EXPECT_EQ(r.Numero(1, 1), static_cast<unsigned char>(b[11]));
    EXPECT_EQ(r.Numero(11, 5), static_cast<unsigned char>(b[65]));
    EXPECT_EQ(r.DataTesto(), "03/12/2005");
    // record 6 is the first of 2006: year index holds 2005 -> 1 and 2006 -> 6
    EXPECT_EQ(Bytes("anni.ind"), std::string("20051      \r20066      \r"));
    EXPECT_EQ(Archivi::ArchivioEstrazioni().PrimoRecordAnno(2006), 6);
    EXPECT_EQ(Archivi::ArchivioEstrazioni().PrimoRecordAnno(1999), 1);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
    EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 1);
}

TEST_F(ArchiviTest, CorrezioneRiscriveSoloIlSuoRecord)
{
    const std::string prima = Bytes("Estrazioni.ind");
    auto r = Archivi::ArchivioEstrazioni().Leggi(10);
    r.ImpostaNumero(3, 2, 77);
    r.ImpostaNumero(3, 1, 1);
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Correggi(10, r), Esito::Ok);
    const std::string dopo = Bytes("Estrazioni.ind");
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.substr(0, 594), prima.substr(0, 594));
    EXPECT_EQ(dopo.substr(594), std::string(reinterpret_cast<const char*>(&r), 66));
    EXPECT_EQ(Bytes("anni.ind").size(), 24u);   // a correction never touches the index
}

TEST_F(ArchiviTest, AggiuntaConPrimoDellAnnoAggiornaIndice)
{
    auto& a = Archivi::ArchivioEstrazioni();
    Prova::Estrazione e{"03/01/2007", Prova::RuoteCampione(20)};
    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord(e, 1)), Esito::Ok);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 11);
    EXPECT_EQ(Bytes("Estrazioni.ind").size(), 11u * 66);
    EXPECT_EQ(Bytes("anni.ind").substr(24), std::string("200711     \r"));
    Prova::Estrazione f{"06/01/2007", Prova::RuoteCampione(21)};
    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord(f, 2)), Esito::Ok);
    EXPECT_EQ(Bytes("anni.ind").size(), 36u);
}

TEST_F(ArchiviTest, AggiuntaRifiutaRecordNonValidiEDateNonSuccessive)
{
    auto& a = Archivi::ArchivioEstrazioni();
    const std::string prima = Bytes("Estrazioni.ind");
    auto buono = Prova::CreaRecord({"07/02/2006", Prova::RuoteCampione(30)}, 7);

    auto novantuno = buono;
    novantuno.ImpostaNumero(2, 3, 91);
    auto ripetuto = buono;
    ripetuto.ImpostaNumero(4, 5, ripetuto.Numero(4, 1));
    auto senzaData = buono;
    senzaData.Data = {'3', '1', '0', '4', '2', '0', '0', '6'};
    auto stessoGiorno = Prova::CreaRecord({"04/02/2006", Prova::RuoteCampione(30)}, 7);

    EXPECT_EQ(a.Aggiungi(novantuno), Esito::RecordNonValido);
    EXPECT_EQ(a.Aggiungi(ripetuto), Esito::RecordNonValido);
    EXPECT_EQ(a.Aggiungi(senzaData), Esito::RecordNonValido);
    EXPECT_EQ(a.Aggiungi(stessoGiorno), Esito::DataNonSuccessiva);
    EXPECT_EQ(a.Aggiungi({buono, buono}), Esito::DataNonSuccessiva);   // all or nothing
    EXPECT_EQ(a.Correggi(3, novantuno), Esito::RecordNonValido);
    EXPECT_EQ(a.Correggi(11, buono), Esito::NumeroNonValido);
    EXPECT_EQ(Bytes("Estrazioni.ind"), prima);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
}

TEST_F(ArchiviTest, ScritturaFallitaNonLasciaNulla)
{
    auto& a = Archivi::ArchivioEstrazioni();
    const std::string lotto = Bytes("Estrazioni.ind"), anni = Bytes("anni.ind");
    const auto r = Prova::CreaRecord({"02/01/2007", Prova::RuoteCampione(40)}, 1);

    Archivi::FileRecord<Archivi::RecordEstrazione>::SimulaGuastoProssimaScrittura();
    EXPECT_EQ(a.Aggiungi(r), Esito::ErroreScrittura);
    EXPECT_EQ(Bytes("Estrazioni.ind"), lotto);
    EXPECT_EQ(a.Numero(), 10);

    // The index write fails after the draw reached the file: the draw is taken back.
    Archivi::FileRecord<Archivi::RecordAnno>::SimulaGuastoProssimaScrittura();
    EXPECT_EQ(a.Aggiungi(r), Esito::ErroreScrittura);
    EXPECT_EQ(Bytes("Estrazioni.ind"), lotto);
    EXPECT_EQ(Bytes("anni.ind"), anni);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);

    EXPECT_EQ(a.Aggiungi(r), Esito::Ok);
    EXPECT_EQ(a.Numero(), 11);
}

TEST_F(ArchiviTest, ByteDanneggiatiSiLeggonoComeNumeroAssente)
{
    std::string b = Bytes("Estrazioni.ind");
    b[11 + 66 * 2] = static_cast<char>(200);    // record 3, Bari 1st
    b += "xyz";                                 // a tail shorter than a record
    Prova::ScriviFile(cartella.Archivi() / "Estrazioni.ind", b);
    ASSERT_EQ(cartella.Apri(), "");
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
    EXPECT_EQ(Archivi::ArchivioEstrazioni().Leggi(3).Numero(1, 1), 0);
}

TEST(ApriArchivi, MessaggiDegliArchiviMancanti)
{
    {
        Prova::CartellaProgramma c;
        c.Lotto({});   // empty Estrazioni.ind and anni.ind, no SuperEnalotto.ind
        Prova::ScriviFile(c.Archivi() / "anni.ind", std::string("20051      \r"));
        EXPECT_EQ(c.Apri(), "Archivi Estrazioni.ind  SuperEnalotto.ind  mancanti! " +
                                (c.Archivi() / "SuperEnalotto.ind").string());
        EXPECT_TRUE(std::filesystem::exists(c.Archivi() / "SuperEnalotto.ind"));   // created empty
    }
    {
        Prova::CartellaProgramma c;
        std::filesystem::remove_all(c.Archivi());
        EXPECT_EQ(c.Apri(), " mancanti! " + (c.Archivi() / "SuperEnalotto.ind").string());
    }
    {
        Prova::CartellaProgramma c;
        c.Lotto({{"03/12/2005", Prova::RuoteCampione(1)}});
        c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        Prova::ScriviFile(c.Archivi() / "anni.ind", "");
        EXPECT_EQ(c.Apri(), "Archivi  Anni.ind  mancanti! " + (c.Archivi() / "SuperEnalotto.ind").string());
    }
}

// Windows listen to the archives through Lotto: every write that changes an archive
// tells each of them, a refused one tells nobody.
TEST_F(ArchiviTest, LeScrittureAvvisanoGliAscoltatori)
{
    int principale = 0, browser = 0;
    int avvisiPrincipale = 0, avvisiBrowser = 0;
    Lotto::AggiungiAscoltatore(&principale, [&] { ++avvisiPrincipale; });
    Lotto::AggiungiAscoltatore(&browser, [&] { ++avvisiBrowser; });
    auto& a = Archivi::ArchivioEstrazioni();
    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord({"11/02/2006", Prova::RuoteCampione(30)}, 11)), Esito::Ok);
    ASSERT_EQ(a.Correggi(11, a.Leggi(10)), Esito::Ok);
    auto s = Archivi::ArchivioSuper().Leggi(1);
    ASSERT_EQ(Archivi::ArchivioSuper().Correggi(1, s), Esito::Ok);
    EXPECT_EQ(avvisiPrincipale, 3);
    EXPECT_EQ(avvisiBrowser, 3);
    Lotto::RimuoviAscoltatore(&browser);
    EXPECT_EQ(a.Aggiungi(Prova::CreaRecord({"01/01/2000", Prova::RuoteCampione(31)}, 1)), Esito::DataNonSuccessiva);
    ASSERT_EQ(Archivi::ArchivioSuper().Aggiungi(Prova::CreaRecordSuper("06/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 101)),
              Esito::Ok);
    EXPECT_EQ(avvisiPrincipale, 4);
    EXPECT_EQ(avvisiBrowser, 3);
    Lotto::RimuoviAscoltatore(&principale);
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 0u);
}

} // namespace

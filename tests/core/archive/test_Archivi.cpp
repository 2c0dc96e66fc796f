/*
 * Tests the fixed-size record archives behind Archivi. Most tests build a program folder with ten
 * weekly Lotto draws and one SuperEnalotto record, open it, and then compare the raw bytes of
 * Estrazioni.ind and anni.ind with what Aggiungi and Correggi should leave. Other tests break the
 * files on purpose: a partial final record, an out-of-step year index, an interrupted replacement
 * in place, or a file held by another process. They check what the next opening repairs or
 * reports. Write faults are forced with SimulaGuastoProssimaScrittura on a FileRecord type, and
 * listeners registered on Lotto count the notices each write sends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/InserimentoEstrazioni.h"
#include "core/archive/SuperEnalotto.h"
#include "core/base/FileSicuro.h"
#include "support/AggiornamentiDiProva.h"
#include "support/ArchivioDiProva.h"
#include "support/ScritturaInterrotta.h"

namespace {

using Archivi::Esito;

// Builds ten draws seven days apart from 03/12/2005, each with the sample wheels for its position.
// The first five fall in 2005, up to 31/12/2005, and the last five in 2006. So record 6 is the
// first of 2006, which the index tests below rely on.
std::vector<Prova::Estrazione> DieciEstrazioni()
{
    std::vector<Prova::Estrazione> e;
    for (int i = 0; i < 10; ++i) {
        const Calendario::Data d = Calendario::Data{3, 12, 2005}.Aggiungi(7 * i);
        e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    }
    return e;   // 03/12/2005 .. 04/02/2006
}

// Each test starts from a freshly written folder opened through Apri. An empty return means the
// archives opened without a message, and any other return stops the test in SetUp.
class ArchiviTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.Lotto(DieciEstrazioni())
            .Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    // Reads a whole archive file as raw bytes, so tests compare what is on disk and not what the
    // loaded archive reports.
    std::string Bytes(const char* f) const { return Prova::LeggiFile(cartella.Archivi() / f); }
    Prova::CartellaProgramma cartella;
};

TEST_F(ArchiviTest, FormatoDelRecord)
{
    const std::string b = Bytes("Estrazioni.ind");
    // Ten records of 66 bytes each make 660 bytes.
    ASSERT_EQ(b.size(), 660u);
    // record 1: 03/12/2005 is a Saturday, first draw of the file's year
    EXPECT_EQ(b.substr(0, 2), "77");
    // Byte 2 holds the draw's number within its year as a binary value, not as a digit character.
    EXPECT_EQ(static_cast<unsigned char>(b[2]), 1);
    // Bytes 3 to 10 hold the date as ddmmyyyy text with no separators.
    EXPECT_EQ(b.substr(3, 8), "03122005");
    const auto& r = Archivi::ArchivioEstrazioni().Leggi(1);
    // Numbers start at byte 11, five per wheel for eleven wheels. Wheel w, place p sits at 11 +
    // 5*(w-1) + (p-1). So wheel 1, place 1 is byte 11, and wheel 11, place 5 is 11 + 50 + 4 = 65,
    // the last byte of the record.
    EXPECT_EQ(r.Numero(1, 1), static_cast<unsigned char>(b[11]));
    EXPECT_EQ(r.Numero(11, 5), static_cast<unsigned char>(b[65]));
    EXPECT_EQ(r.DataTesto(), "03/12/2005");
    // record 6 is the first of 2006: year index holds 2005 -> 1 and 2006 -> 6
    EXPECT_EQ(Bytes("anni.ind"), std::string("20051      \r20066      \r"));
    EXPECT_EQ(Archivi::ArchivioEstrazioni().PrimoRecordAnno(2006), 6);
    // A year before the first one in the index gives record 1.
    EXPECT_EQ(Archivi::ArchivioEstrazioni().PrimoRecordAnno(1999), 1);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
    EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 1);
}

// Record 10 starts at 9 * 66 = 594. All bytes before it must stay equal, and the last 66 bytes
// must equal the in-memory record, so that record's layout is exactly the file's.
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
    // 03/01/2007 carries year number 1, so the append also writes the index entry 2007 -> 11, and
    // the draw file grows to 11 * 66 = 726 bytes.
    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord(e, 1)), Esito::Ok);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 11);
    EXPECT_EQ(Bytes("Estrazioni.ind").size(), 11u * 66);
    EXPECT_EQ(Bytes("anni.ind").substr(24), std::string("200711     \r"));
    Prova::Estrazione f{"06/01/2007", Prova::RuoteCampione(21)};
    // Year number 2 in the same year adds no entry, so the index stays at three entries, 36 bytes.
    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord(f, 2)), Esito::Ok);
    EXPECT_EQ(Bytes("anni.ind").size(), 36u);
}

TEST_F(ArchiviTest, AggiuntaRifiutaRecordNonValidiEDateNonSuccessive)
{
    auto& a = Archivi::ArchivioEstrazioni();
    const std::string prima = Bytes("Estrazioni.ind");
    auto buono = Prova::CreaRecord({"07/02/2006", Prova::RuoteCampione(30)}, 7);

    // Each bad record is a copy of a valid one with a single change, so each rejection can only
    // come from that change.
    auto novantuno = buono;
    novantuno.ImpostaNumero(2, 3, 91);
    auto ripetuto = buono;
    // Wheel 4 gets its first number again in place 5: a number repeated on a wheel makes the
    // record invalid.
    ripetuto.ImpostaNumero(4, 5, ripetuto.Numero(4, 1));
    auto senzaData = buono;
    // 31/04/2006 is not a calendar date.
    senzaData.Data = {'3', '1', '0', '4', '2', '0', '0', '6'};
    // 04/02/2006 is the date of the last stored draw, so it does not come after it.
    auto stessoGiorno = Prova::CreaRecord({"04/02/2006", Prova::RuoteCampione(30)}, 7);

    EXPECT_EQ(a.Aggiungi(novantuno), Esito::RecordNonValido);
    EXPECT_EQ(a.Aggiungi(ripetuto), Esito::RecordNonValido);
    EXPECT_EQ(a.Aggiungi(senzaData), Esito::RecordNonValido);
    EXPECT_EQ(a.Aggiungi(stessoGiorno), Esito::DataNonSuccessiva);
    EXPECT_EQ(a.Aggiungi({buono, buono}), Esito::DataNonSuccessiva);   // all or nothing
    EXPECT_EQ(a.Correggi(3, novantuno), Esito::RecordNonValido);
    // Only records 1 to 10 exist, so 11 is refused as a record number.
    EXPECT_EQ(a.Correggi(11, buono), Esito::NumeroNonValido);
    // None of the refused calls changed a byte of the file or the count.
    EXPECT_EQ(Bytes("Estrazioni.ind"), prima);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
}

TEST_F(ArchiviTest, ScritturaFallitaNonLasciaNulla)
{
    auto& a = Archivi::ArchivioEstrazioni();
    const std::string lotto = Bytes("Estrazioni.ind"), anni = Bytes("anni.ind");
    // 02/01/2007 opens a new year, so this append must write both the draw file and the index.
    // That lets each of the two faults below be tested.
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

    // Each armed fault hits a single write, so the same record then goes in.
    EXPECT_EQ(a.Aggiungi(r), Esito::Ok);
    EXPECT_EQ(a.Numero(), 11);
}

TEST_F(ArchiviTest, ByteDanneggiatiSiLeggonoComeNumeroAssente)
{
    std::string b = Bytes("Estrazioni.ind");
    // Offset 11 + 66 * 2 = 143 is the first number byte of record 3; 200 is outside the numbers a
    // wheel holds.
    b[11 + 66 * 2] = static_cast<char>(200);    // record 3, Bari 1st
    b += "xyz";                                 // a tail shorter than a record
    Prova::ScriviFile(cartella.Archivi() / "Estrazioni.ind", b);
    // Reopening drops the three extra bytes and keeps the ten whole records.
    ASSERT_EQ(cartella.Apri(), "");
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
    // The out-of-range byte reads as 0, the value for an absent number.
    EXPECT_EQ(Archivi::ArchivioEstrazioni().Leggi(3).Numero(1, 1), 0);
}

// ---------------------------------------------------------------- opening repairs

// 03/12/2005 .. 04/02/2006: the index the draws give.
const std::string IndiceGiusto = "20051      \r20066      \r";

TEST_F(ArchiviTest, IndiceAnniFuoriPassoRicostruitoAllApertura)
{
    struct Caso { const char* nome; std::optional<std::string> anni; };
    // Every broken form of anni.ind (short, empty, missing, wrong, too long or with a partial
    // tail) must come out of the opening rewritten equal to the index the draws give.
    const Caso casi[] = {
        {"manca l'ultimo anno (interruzione tra le due scritture)", std::string("20051      \r")},
        {"vuoto", std::string()},
        {"assente", std::nullopt},
        {"primo record errato", std::string("20052      \r20066      \r")},
        {"una voce in piu'", IndiceGiusto + "20079      \r"},
        {"record finale parziale", IndiceGiusto + "2007"},
    };
    for (const auto& c : casi) {
        const auto percorso = cartella.Archivi() / "anni.ind";
        // The file is removed each round because the previous round's opening rewrote it.
        std::filesystem::remove(percorso);
        if (c.anni) Prova::ScriviFile(percorso, *c.anni);
        ASSERT_EQ(cartella.Apri(), "") << c.nome;
        EXPECT_EQ(Bytes("anni.ind"), IndiceGiusto) << c.nome;
        EXPECT_EQ(Archivi::ArchivioEstrazioni().PrimoRecordAnno(2006), 6) << c.nome;

        // The next draw is the 6th of 2006, and stays so when its date is moved a day.
        auto& scheda = InserimentoEstrazioni::SchedaLotto();
        scheda.Carica();
        // The new draw form follows the last stored draw, 04/02/2006. Its shown date is three days
        // later, and it is the sixth draw of 2006 after the five stored ones.
        ASSERT_TRUE(scheda.Nuova("NNYNYNY")) << c.nome;
        EXPECT_EQ(scheda.DataMostrata.Testo(), "07/02/2006");
        EXPECT_EQ(scheda.NumeroAnno, 6) << c.nome;
        // Moving the date forward twice and back once keeps it within 2006, so the year number
        // does not change.
        scheda.Successiva();
        scheda.Successiva();
        EXPECT_EQ(scheda.NumeroAnno, 6) << c.nome;
        scheda.Precedente();
        EXPECT_EQ(scheda.NumeroAnno, 6) << c.nome;
    }
}

TEST_F(ArchiviTest, IndiceNonRiscrivibileSiUsaRicostruitoESiScriveAllaProssimaAggiunta)
{
    Prova::ScriviFile(cartella.Archivi() / "anni.ind", "20051      \r");
    // The fault is armed before the opening, so the opening's own rewrite of the short index is
    // the write that fails; the opening still succeeds.
    Archivi::FileRecord<Archivi::RecordAnno>::SimulaGuastoProssimaScrittura();
    ASSERT_EQ(cartella.Apri(), "");
    EXPECT_EQ(Bytes("anni.ind"), "20051      \r");   // left as it was on disk
    auto& a = Archivi::ArchivioEstrazioni();
    EXPECT_EQ(a.PrimoRecordAnno(2006), 6);   // but used rebuilt
    // In memory the index has both entries, 2005 and 2006.
    EXPECT_EQ(a.Anni().Numero(), 2);

    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord({"06/01/2007", Prova::RuoteCampione(50)}, 1)), Esito::Ok);
    // The next append of a new year writes the whole rebuilt index plus 2007 -> 11, not just the
    // new entry.
    EXPECT_EQ(Bytes("anni.ind"), IndiceGiusto + "200711     \r");
}

TEST(ApriArchivi, RecordFinaleParzialeTagliatoEAggiuntaAllineata)
{
    struct Caso { const char* file; std::size_t lunghezza; };
    // Record sizes per file: 66 bytes per draw, 20 per SuperEnalotto draw and 12 per index entry.
    const Caso casi[] = {{"Estrazioni.ind", 66}, {"SuperEnalotto.ind", 20}, {"anni.ind", 12}};
    for (const auto& c : casi) {
        Prova::CartellaProgramma cartella;
        cartella.Lotto(DieciEstrazioni())
            .Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100),
                    Prova::CreaRecordSuper("10/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 101)});
        const auto percorso = cartella.Archivi() / c.file;
        const std::string sano = Prova::LeggiFile(percorso);
        // Appends the file's first len - 1 bytes again, leaving a tail one byte short of a whole
        // record, which the opening must cut.
        Prova::ScriviFile(percorso, sano + sano.substr(0, c.lunghezza - 1));
        ASSERT_EQ(cartella.Apri(), "") << c.file;
        EXPECT_EQ(Prova::LeggiFile(percorso), sano) << c.file;
    }

    // The next append starts on a record boundary.
    Prova::CartellaProgramma cartella;
    cartella.Lotto(DieciEstrazioni()).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100)});
    const auto percorso = cartella.Archivi() / "Estrazioni.ind";
    const std::string sano = Prova::LeggiFile(percorso);
    // 40 bytes are fewer than one record, so the count stays 10.
    Prova::ScriviFile(percorso, sano + std::string(40, '\x07'));
    ASSERT_EQ(cartella.Apri(), "");
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
    const auto r = Prova::CreaRecord({"11/02/2006", Prova::RuoteCampione(51)}, 6);
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(r), Esito::Ok);
    // The new record lands at byte 660 in place of the cut tail, not after it.
    EXPECT_EQ(Prova::LeggiFile(percorso), sano + std::string(reinterpret_cast<const char*>(&r), sizeof r));
}

// A replacement in place killed halfway (the file has a second name) leaves the archive
// cut: it opens as it was before.
TEST(ApriArchivi, SostituzioneSulPostoInterrottaRimessaAllApertura)
{
    Prova::CartellaProgramma cartella;
    const auto file = cartella.Percorso() / "Estrazioni.ind";
    const auto estrazioni = DieciEstrazioni();
    std::string vecchio, nuovo;
    // The loop stops at or just past 3 << 19 = 1572864 bytes: 23832 records of 66 bytes, 1572912
    // bytes. The new content has the same length, but each record is taken five draws further on,
    // so every record differs.
    for (int i = 0; vecchio.size() < (std::size_t{3} << 19); ++i) {
        const auto a = Prova::CreaRecord(estrazioni[i % 10], i + 1), b = Prova::CreaRecord(estrazioni[(i + 5) % 10], i + 1);
        vecchio.append(reinterpret_cast<const char*>(&a), sizeof a);
        nuovo.append(reinterpret_cast<const char*>(&b), sizeof b);
    }
    Prova::ScriviFile(file, vecchio);
    ASSERT_TRUE(Prova::ScritturaSulPostoInterrotta(file, nuovo));
    // A bare FileRecord, opened without the rest of the archives, must put back the old content by
    // itself.
    Archivi::FileRecord<Archivi::RecordEstrazione> archivio;
    ASSERT_TRUE(archivio.Apri(file));
    // All 23832 old records come back, and none of the new ones.
    EXPECT_EQ(static_cast<std::size_t>(archivio.Numero()), vecchio.size() / sizeof(Archivi::RecordEstrazione));
    EXPECT_TRUE(Prova::LeggiFile(file) == vecchio);
}

// A user who may read an archive but not write it opens it after a replacement in place was
// killed: the archive as it was (as saved, once the save had it whole on the disk), never
// the cut one; the old content's copy stays for a user who can write. Where the archive is
// cut and that copy cannot be read either, the archives do not open, with the message of
// archives that cannot be opened.
TEST(ApriArchivi, LettoreSenzaScritturaDiUnaSostituzioneInterrotta)
{
    // Only root can run a reader as another user; other runs skip.
    if (::geteuid() != 0) GTEST_SKIP() << "a reader who may not write the archive (another user) needs root";
    // Produces quante records cycling through the given draws, numbered from 1 upward.
    const auto records = [](const std::vector<Prova::Estrazione>& estrazioni, std::size_t quante) {
        std::string byte;
        for (std::size_t i = 0; i < quante; ++i) {
            const auto r = Prova::CreaRecord(estrazioni[i % estrazioni.size()], static_cast<int>(i + 1));
            byte.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        return byte;
    };
    // Opens the file as a bare FileRecord and returns a fingerprint of its records, or "(not
    // opened)" when Apri fails, so the helper can compare what each reader got.
    const auto leggi = [](const std::filesystem::path& f) {
        Archivi::FileRecord<Archivi::RecordEstrazione> archivio;
        if (!archivio.Apri(f)) return std::string("(not opened)");
        const auto& r = archivio.Records();
        return Prova::Impronta(std::string_view(reinterpret_cast<const char*>(r.data()), r.size() * sizeof r[0]));
    };
    {
        Prova::CartellaProgramma cartella;
        const auto estrazioni = DieciEstrazioni();
        // (3 << 19) / 66 = 23831 records. The replacement has twice as many, in reverse draw
        // order.
        const std::size_t record = (std::size_t{3} << 19) / sizeof(Archivi::RecordEstrazione);
        std::vector<Prova::Estrazione> altre(estrazioni.rbegin(), estrazioni.rend());
        EXPECT_EQ(Prova::DifettiDeiLettoriSenzaScrittura(cartella.Archivi() / "Estrazioni.ind", records(estrazioni, record),
                                                         records(altre, 2 * record), false, leggi,
                                                         Prova::SenzaScrittura::Nessuno),
                  "");
    }

    // The program's own opening: the old draws (the new, once whole), or the message.
    Prova::CartellaProgramma cartella;
    // Eleven weekly draws from 03/12/2005. The archive holds the first ten, and the killed write
    // tries to store all eleven.
    const auto undici = Prova::Settimanali("03/12/2005", 11);
    cartella.Lotto(Prova::Primi(undici, 10)).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100)});
    const auto file = cartella.Archivi() / "Estrazioni.ind";
    // Opens the archives as another user and returns the date of the last draw when they open, or
    // else the message.
    const auto apri = [&] {
        return Prova::ComeNessuno([&] {
            const std::string errore = cartella.Apri();
            return errore.empty() ? Archivi::ArchivioEstrazioni().Leggi(Lotto::NumeroEstrazioni()).DataTesto() : errore;
        });
    };
    const std::string ultimaVecchia = Prova::CreaRecord(undici[9], 1).DataTesto();
    const std::string ultimaNuova = Prova::CreaRecord(undici[10], 1).DataTesto();
    // The message for archives that cannot be opened, in the same form as in
    // MessaggiDegliArchiviMancanti.
    const std::string nonAperti = " mancanti! " + (cartella.Archivi() / "SuperEnalotto.ind").string();
    // The callback runs once per step of the write; only steps where the writer was killed are
    // checked.
    Prova::ScritturaUccisaAOgniPasso(file, Prova::LeggiFile(file), Prova::BytesLotto(undici).estrazioni, false,
                                     [&](int passo, bool ucciso) {
                                         if (!ucciso) return;
                                         // The old draws; the new ones once they were whole on the disk.
                                         const std::string letto = apri();
                                         EXPECT_THAT(letto, ::testing::AnyOf(ultimaVecchia, ultimaNuova))
                                             << "killed at step " << passo;
                                         // Every copy of the old content is made readable only by
                                         // its owner, root here, so the other user can no longer
                                         // read it.
                                         bool copia = false;
                                         for (const auto& f : std::filesystem::directory_iterator(cartella.Archivi()))
                                             if (FileSicuro::NomeCopia(f.path().filename().string())) {
                                                 std::filesystem::permissions(f.path(), std::filesystem::perms(0600));
                                                 copia = true;
                                             }
                                         // Without the copy, only an archive that needs none opens.
                                         if (copia) {
                                             // Without the copy, the other user gets either the
                                             // missing-archives message or the same archive as
                                             // before.
                                             EXPECT_THAT(apri(), ::testing::AnyOf(nonAperti, letto)) << "killed at step " << passo;
                                         }
                                         // Root can still read the copy, so its opening succeeds.
                                         // It holds 11 draws only when the other user already saw
                                         // the new last date.
                                         EXPECT_EQ(cartella.Apri(), "") << "killed at step " << passo;
                                         EXPECT_EQ(Lotto::NumeroEstrazioni(), letto == ultimaNuova ? 11 : 10)
                                             << "killed at step " << passo;
                                     });
}

// An archive another process is saving when the archives are opened: the message names it
// as in use (not missing), nothing is opened or written, and the next opening opens them.
TEST(ApriArchivi, ArchivioInUsoDaUnAltroProgramma)
{
    Prova::CartellaProgramma cartella;
    cartella.Lotto(DieciEstrazioni()).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100)});
    // Each of the three files is held by FileInUso in turn, and the in-use message must name that
    // file.
    for (const char* nome : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"}) {
        const auto file = cartella.Archivi() / nome;
        const std::string prima = Prova::LeggiFile(file);
        {
            Prova::FileInUso inUso(file);
            EXPECT_EQ(cartella.Apri(), file.string() + " è in uso da un altro programma: riprovare tra qualche istante.") << nome;
            // A refused opening leaves no draws loaded.
            EXPECT_EQ(Lotto::NumeroEstrazioni(), 0) << nome;
            EXPECT_FALSE(Archivi::ArchivioEstrazioni().Estrazioni().Aperto()) << nome;
        }
        // FileInUso is released at the end of the block. The file must then be byte for byte
        // unchanged, and the next opening must succeed.
        EXPECT_TRUE(Prova::LeggiFile(file) == prima) << nome;
        EXPECT_EQ(cartella.Apri(), "") << nome;
        EXPECT_EQ(Lotto::NumeroEstrazioni(), 10) << nome;
    }
}

TEST(ApriArchivi, ArchiviSaniNonSonoRiscritti)
{
    // Runs on the archives the program ships and on the fixture's own ones.
    for (const bool spediti : {false, true}) {
        Prova::CartellaProgramma cartella;
        if (spediti)
            cartella.ArchiviSpediti();
        else
            cartella.Lotto(DieciEstrazioni()).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 100)});
        // Write times are set 48 hours back, so any rewrite, even of identical bytes, would show
        // up as a newer time.
        const auto vecchio = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
        std::map<std::string, std::string> prima;
        for (const char* f : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"}) {
            prima[f] = Prova::LeggiFile(cartella.Archivi() / f);
            std::filesystem::last_write_time(cartella.Archivi() / f, vecchio);
        }
        ASSERT_EQ(cartella.Apri(), "");
        for (const auto& [f, byte] : prima) {
            EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / f), byte) << f << " spediti=" << spediti;
            EXPECT_EQ(std::filesystem::last_write_time(cartella.Archivi() / f), vecchio) << f << " spediti=" << spediti;
        }
        // Exactly the three archives remain in the folder.
        EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(cartella.Archivi()), {}).size(), 3u)
            << "no temporary file left";
    }
}

// ---------------------------------------------------------------- write errors name their file

TEST_F(ArchiviTest, ErroreDiScritturaNominaIlFileCheNonSiScrive)
{
    auto& a = Archivi::ArchivioEstrazioni();
    const std::string lotto = Bytes("Estrazioni.ind");
    // anni.ind cannot be replaced: a folder stands in its place (root ignores permissions).
    std::filesystem::remove(cartella.Archivi() / "anni.ind");
    std::filesystem::create_directory(cartella.Archivi() / "anni.ind");

    const auto nuovoAnno = Prova::CreaRecord({"06/01/2007", Prova::RuoteCampione(50)}, 1);
    // 06/01/2007 starts a new year and so needs an index write, which fails on the folder.
    EXPECT_EQ(a.Aggiungi(nuovoAnno), Esito::ErroreScrittura);
    // FileNonScritto names the file whose write failed, while the draw file and both counts stay
    // as before.
    EXPECT_EQ(a.FileNonScritto(), cartella.Archivi() / "anni.ind");
    EXPECT_EQ(Bytes("Estrazioni.ind"), lotto);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 10);
    EXPECT_EQ(a.Anni().Numero(), 2);

    // A draw of the same year needs no index entry: stored.
    EXPECT_EQ(a.Aggiungi(Prova::CreaRecord({"11/02/2006", Prova::RuoteCampione(51)}, 6)), Esito::Ok);
    // A successful append clears it to an empty path.
    EXPECT_EQ(a.FileNonScritto(), std::filesystem::path());

    Archivi::FileRecord<Archivi::RecordEstrazione>::SimulaGuastoProssimaScrittura();
    EXPECT_EQ(a.Aggiungi(nuovoAnno), Esito::ErroreScrittura);
    // When the draw file's write fails, it names Estrazioni.ind instead.
    EXPECT_EQ(a.FileNonScritto(), cartella.Archivi() / "Estrazioni.ind");
}

TEST(ApriArchivi, MessaggiDegliArchiviMancanti)
{
    {
        Prova::CartellaProgramma c;
        c.Lotto({});   // empty Estrazioni.ind and anni.ind, no SuperEnalotto.ind
        Prova::ScriviFile(c.Archivi() / "anni.ind", std::string("20051      \r"));
        // The names of the empty or missing archives are joined by two spaces, followed by "
        // mancanti! " and the SuperEnalotto.ind path.
        EXPECT_EQ(c.Apri(), "Archivi Estrazioni.ind  SuperEnalotto.ind  mancanti! " +
                                (c.Archivi() / "SuperEnalotto.ind").string());
        EXPECT_TRUE(std::filesystem::exists(c.Archivi() / "SuperEnalotto.ind"));   // created empty
    }
    {
        Prova::CartellaProgramma c;
        std::filesystem::remove_all(c.Archivi());
        // With no folder at all, no name is listed: only the message and the path.
        EXPECT_EQ(c.Apri(), " mancanti! " + (c.Archivi() / "SuperEnalotto.ind").string());
    }
    {
        // Without draws there is nothing to index: an empty index is named too, and
        // nothing is written.
        Prova::CartellaProgramma c;
        c.Lotto({});
        c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        // The empty index is listed as Anni.ind.
        EXPECT_EQ(c.Apri(), "Archivi Estrazioni.ind  Anni.ind  mancanti! " + (c.Archivi() / "SuperEnalotto.ind").string());
        EXPECT_EQ(Prova::LeggiFile(c.Archivi() / "anni.ind"), "");
    }
    {
        // With draws, an empty index is rebuilt from them (see IndiceAnniFuoriPasso...).
        Prova::CartellaProgramma c;
        c.Lotto({{"03/12/2005", Prova::RuoteCampione(1)}});
        c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        Prova::ScriviFile(c.Archivi() / "anni.ind", "");
        EXPECT_EQ(c.Apri(), "");
        // One draw of 2005 gives the single entry 2005 -> 1.
        EXPECT_EQ(Prova::LeggiFile(c.Archivi() / "anni.ind"), "20051      \r");
    }
}

// Windows listen to the archives through Lotto: every write that changes an archive
// tells each of them, a refused one tells nobody.
TEST_F(ArchiviTest, LeScrittureAvvisanoGliAscoltatori)
{
    // Listeners are keyed by address; the ints' values are never read, they only give two distinct
    // keys.
    int principale = 0, browser = 0;
    int avvisiPrincipale = 0, avvisiBrowser = 0;
    Lotto::AggiungiAscoltatore(&principale, [&] { ++avvisiPrincipale; });
    Lotto::AggiungiAscoltatore(&browser, [&] { ++avvisiBrowser; });
    auto& a = Archivi::ArchivioEstrazioni();
    ASSERT_EQ(a.Aggiungi(Prova::CreaRecord({"11/02/2006", Prova::RuoteCampione(30)}, 11)), Esito::Ok);
    // Record 11 is rewritten with record 10's content. The Super correction writes back an
    // unchanged record and still counts as a notified write.
    ASSERT_EQ(a.Correggi(11, a.Leggi(10)), Esito::Ok);
    auto s = Archivi::ArchivioSuper().Leggi(1);
    ASSERT_EQ(Archivi::ArchivioSuper().Correggi(1, s), Esito::Ok);
    // One append and two corrections give three notices each.
    EXPECT_EQ(avvisiPrincipale, 3);
    EXPECT_EQ(avvisiBrowser, 3);
    Lotto::RimuoviAscoltatore(&browser);
    // A date before the last draw is refused and notifies nobody.
    EXPECT_EQ(a.Aggiungi(Prova::CreaRecord({"01/01/2000", Prova::RuoteCampione(31)}, 1)), Esito::DataNonSuccessiva);
    ASSERT_EQ(Archivi::ArchivioSuper().Aggiungi(Prova::CreaRecordSuper("06/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 101)),
              Esito::Ok);
    // The Super append reaches only the listener still registered.
    EXPECT_EQ(avvisiPrincipale, 4);
    EXPECT_EQ(avvisiBrowser, 3);
    Lotto::RimuoviAscoltatore(&principale);
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 0u);
}

} // namespace

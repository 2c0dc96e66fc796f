// Update files: how they are judged, merged and exported, without windows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/app/Impostazioni.h"
#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "core/base/Messaggi.h"
#include "core/archive/Aggiornamenti.h"
#include "support/AggiornamentiDiProva.h"
#include "core/archive/AggiornamentiInternet.h"
#include "core/archive/Archivi.h"
#include "core/archive/Esportazione.h"
#include "core/archive/SuperEnalotto.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"
#include "support/ScritturaInterrotta.h"

namespace {

namespace fs = std::filesystem;
using Aggiornamenti::Stato;

// ---------------------------------------------------------------- judging a Lotto file

// A local archive of 20 weekly draws from 03/12/2005 (last 15/04/2006) and the same series
// grown to 30 draws (last 24/06/2006): the update file is cut out of the longer one.
class GiudizioTest : public ::testing::Test {
protected:
    // Draws 1..20 of `tutte` become the local archive, and `piena` holds all 30 as archive bytes.
    // Record n of `piena` is draw n, so each test slices its update file out of it by record
    // number. The single SuperEnalotto record only gives that archive content; the setup stops if
    // `Apri` returns any error text.
    void SetUp() override
    {
        tutte = Prova::Settimanali("03/12/2005", 30);
        piena = Prova::BytesLotto(tutte).estrazioni;
        cartella.Lotto(Prova::Primi(tutte, 20)).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    // Read again at each call, so a test that reopens `cartella` with a shorter archive is judged
    // against its new last draw.
    Calendario::Data Ultima() const { return Aggiornamenti::UltimaData(Aggiornamenti::Gioco::Lotto); }
    // Patches one byte of a Lotto record image. Records are 66 bytes and `record` counts from 1:
    // record 8, wheel 3, position 2 writes at 7*66 = 462 plus the offset `PosizioneNumero` gives.
    // The record must lie inside `file`.
    static void Numero(std::string& file, int record, int ruota, int pos, int valore)
    {
        file[static_cast<std::size_t>((record - 1) * 66 + Prova::PosizioneNumero(ruota, pos))] = static_cast<char>(valore);
    }
    std::vector<Prova::Estrazione> tutte;
    std::string piena;
    Prova::CartellaProgramma cartella;
};

TEST_F(GiudizioTest, StatoDelFile)
{
    // Draws 15..30: 16 records that share draws 15..20 with the local archive. Every damaged case
    // starts from this same slice, so each one differs from a usable file by a single defect.
    std::string numero95 = Prova::RecordLotto(piena, 15, 30);
    Numero(numero95, 8, 3, 2, 95);   // a record in the middle, not the first or the last
    std::string ripetuto = Prova::RecordLotto(piena, 15, 30);
    // Copies the number at position 1 of wheel 7 in record 5 into position 4 of the same wheel, so
    // that wheel holds one number twice.
    Numero(ripetuto, 5, 7, 4, static_cast<unsigned char>(ripetuto[(5 - 1) * 66 + Prova::PosizioneNumero(7, 1)]));
    std::string giorno = Prova::RecordLotto(piena, 15, 30);
    // Byte 0 of the fourth record is the weekday, stored as a character; '8' is a weekday that
    // cannot exist.
    giorno[3 * 66] = '8';
    std::string data = Prova::RecordLotto(piena, 15, 30);
    // Bytes 3..10 of the seventh record (draw 21) hold the date as DDMMYYYY text; 31/02 is a day
    // that does not exist.
    data.replace(6 * 66 + 3, 8, "31022006");
    // Draws 25 and 26 are swapped, so the dates go backwards once in an otherwise complete run.
    const std::string scambiati = Prova::RecordLotto(piena, 15, 24) + Prova::RecordLotto(piena, 26, 26) +
                                  Prova::RecordLotto(piena, 25, 25) + Prova::RecordLotto(piena, 27, 30);
    // Draw 25 appears twice in a row: same date, not going backwards.
    const std::string doppio = Prova::RecordLotto(piena, 15, 25) + Prova::RecordLotto(piena, 25, 30);
    // One byte short of a single 66-byte record.
    const std::string primoSpezzato = Prova::RecordLotto(piena, 15, 30).substr(0, 65);

    // `dataUltima` is the date of the file's last record, expected empty whenever the file is
    // rejected as damaged.
    struct Caso { const char* nome; std::string byte; Stato atteso; const char* dataUltima; };
    // The local last draw is 20 (15/04/2006). 22..30 leaves a gap. 21..30 starts right after it
    // and is still Discontinuo. 20..30 shares draw 20 and is usable. 10..20 ends on it and brings
    // nothing. 1..5 ends at draw 5: 03/12/2005 plus four weeks gives 31/12/2005. 20..21 ends at
    // draw 21, 22/04/2006.
    const Caso casi[] = {
        {"vuoto", "", Stato::Corrotto, ""},
        {"65 byte", primoSpezzato, Stato::Corrotto, ""},
        {"un byte in piu'", Prova::RecordLotto(piena, 15, 30) + "x", Stato::Corrotto, ""},
        {"numero 95 a meta' file", numero95, Stato::Corrotto, ""},
        {"numero ripetuto sulla ruota", ripetuto, Stato::Corrotto, ""},
        {"giorno della settimana 8", giorno, Stato::Corrotto, ""},
        {"31/02 a meta' file", data, Stato::Corrotto, ""},
        {"date fuori ordine", scambiati, Stato::Corrotto, ""},
        {"stessa estrazione due volte", doppio, Stato::Corrotto, ""},
        {"comincia dopo l'ultima locale", Prova::RecordLotto(piena, 22, 30), Stato::Discontinuo, "24/06/2006"},
        // without one draw in common nothing proves that no draw is missing in between
        {"comincia con l'estrazione successiva", Prova::RecordLotto(piena, 21, 30), Stato::Discontinuo, "24/06/2006"},
        {"comincia sull'ultima locale", Prova::RecordLotto(piena, 20, 30), Stato::Utilizzabile, "24/06/2006"},
        {"finisce sull'ultima locale", Prova::RecordLotto(piena, 10, 20), Stato::NienteDiNuovo, "15/04/2006"},
        {"tutto prima", Prova::RecordLotto(piena, 1, 5), Stato::NienteDiNuovo, "31/12/2005"},
        {"un solo record nuovo", Prova::RecordLotto(piena, 20, 21), Stato::Utilizzabile, "22/04/2006"},
    };
    // Each case checks three things: the state, the last date, and that records are kept exactly
    // when the file is not damaged. `difetto` is printed only to explain a failure.
    for (const auto& c : casi) {
        const auto f = Aggiornamenti::GiudicaLotto(c.byte, Ultima());
        EXPECT_EQ(f.stato, c.atteso) << c.nome << ": " << f.difetto;
        EXPECT_EQ(f.dataUltima, c.dataUltima) << c.nome;
        EXPECT_EQ(f.records.empty(), c.atteso == Stato::Corrotto) << c.nome;
    }
}

TEST_F(GiudizioTest, FileMancanteOTroppoGrande)
{
    // A missing file is unreadable rather than damaged, and the result still carries the path it
    // was asked for.
    const auto mancante = Aggiornamenti::LeggiFileLotto(cartella.Percorso() / "non-esiste.bin", Ultima());
    EXPECT_EQ(mancante.stato, Stato::NonLeggibile);
    EXPECT_EQ(mancante.percorso, (cartella.Percorso() / "non-esiste.bin").string());
    // A folder given as the file is treated like a missing one.
    const auto cartellaComeFile = Aggiornamenti::LeggiFileLotto(cartella.Archivi(), Ultima());
    EXPECT_EQ(cartellaComeFile.stato, Stato::NonLeggibile);

    // `resize_file` pads with zero bytes. The length is a whole number of 66-byte records, yet it
    // is past `MassimoByte`, and such a file is reported as damaged.
    const auto grande = cartella.Percorso() / "grande.bin";
    Prova::ScriviFile(grande, "");
    fs::resize_file(grande, Aggiornamenti::MassimoByte + 66);
    EXPECT_EQ(Aggiornamenti::LeggiFileLotto(grande, Ultima()).stato, Stato::Corrotto);
}

// An update file another process is saving: in use, nothing read (not damaged, not
// unreadable); once the save ends, read as usual.
TEST_F(GiudizioTest, FileInUsoDaUnAltroProgramma)
{
    const auto file = cartella.Percorso() / "aggiornamento.bin";
    Prova::ScriviFile(file, Prova::RecordLotto(piena, 12, 30));
    {
        // `FileInUso` keeps the file busy only until the end of this block.
        Prova::FileInUso inUso(file);
        const auto f = Aggiornamenti::LeggiFileLotto(file, Ultima());
        EXPECT_EQ(f.stato, Stato::Occupato) << f.difetto;
        EXPECT_TRUE(f.records.empty());
        // The generic `LeggiFile` gives the same answer when asked for the SuperEnalotto game.
        EXPECT_EQ(Aggiornamenti::LeggiFile(Aggiornamenti::Gioco::SuperEnalotto, file, Ultima()).stato(), Stato::Occupato);
    }
    // With the file released, the same bytes (draws 12..30) are read normally.
    EXPECT_EQ(Aggiornamenti::LeggiFileLotto(file, Ultima()).stato, Stato::Utilizzabile);
}

// A copy of an update file saved in place and killed halfway, read by a user who may read
// it but not write it: the copy as it was, never the cut one; where not even that can be
// read, a file that cannot be read (shown as "... corrotto o mancante !").
TEST(LetturaDiUnaCopia, LettoreSenzaScritturaDiUnSalvataggioInterrotto)
{
    // Without root, the test is skipped rather than failed.
    if (::geteuid() != 0) GTEST_SKIP() << "a reader who may not write the file (another user) needs root";
    Prova::CartellaProgramma cartella;
    // Daily draws, so that the file grows past the block a write in place writes at a time.
    const std::string nuovo =
        Prova::BytesLotto(Prova::EstrazioniCasuali(34000, Calendario::Data{1, 1, 1900}, 1, 7u, 0)).estrazioni;
    // The old content is the first 17000 of the 34000 daily draws, so the new file is about twice
    // as long as the old one.
    const std::string vecchio = nuovo.substr(0, 17000 * sizeof(Archivi::RecordEstrazione));
    // Condenses a read into one line (state number, defect, record count, last date). The helper
    // can then compare readings as text. A default `Data` stands for the local last date.
    const auto leggi = [](const fs::path& f) {
        const auto l = Aggiornamenti::LeggiFileLotto(f, Calendario::Data{});
        return "state " + std::to_string(static_cast<int>(l.stato)) + " " + l.difetto + ", " +
               std::to_string(l.records.size()) + " draws up to " + l.dataUltima;
    };
    // The helper returns an empty string when every reading was acceptable, and otherwise a text
    // describing what went wrong.
    EXPECT_EQ(Prova::DifettiDeiLettoriSenzaScrittura(cartella.Percorso() / "aggiornamento.bin", vecchio, nuovo, false,
                                                     leggi, Prova::SenzaScrittura::Nessuno),
              "");
}

// ---------------------------------------------------------------- the merge

TEST_F(GiudizioTest, UnioneAggiungeSoloLeEstrazioniSuccessive)
{
    // `pieno` is the expected result of the merge: both archive files built from all 30 draws.
    const auto pieno = Prova::BytesLotto(tutte);
    // Draws 12..30 overlap local draws 12..20, so only 21..30, that is 10 draws, are new.
    const auto file = Aggiornamenti::GiudicaLotto(Prova::RecordLotto(piena, 12, 30), Ultima());
    ASSERT_TRUE(file.Utilizzabile());
    const auto u = Aggiornamenti::Unisci(file);
    EXPECT_EQ(u.esito, Archivi::Esito::Ok);
    EXPECT_EQ(u.aggiunti, 10);
    EXPECT_EQ(u.messaggio, "Aggiornamento archivi al 24/06/2006 effettuato");
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 30);
    // The draw file and the year index must match the full archive byte for byte, not just in draw
    // count.
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind"), pieno.estrazioni);
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "anni.ind"), pieno.anni);
}

TEST_F(GiudizioTest, UnioneLeggeDiNuovoLUltimaEstrazione)
{
    // A draw entered after the file was judged is not appended a second time.
    const auto file = Aggiornamenti::GiudicaLotto(Prova::RecordLotto(piena, 12, 30), Ultima());
    ASSERT_TRUE(file.Utilizzabile());
    // The slice starts at draw 12, so index 9 is draw 21, the first new one. It goes into the
    // archive directly, after judging and before merging.
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(file.records[9]), Archivi::Esito::Ok);   // record 21
    // `Unisci` takes the archive's current last draw (21 now) again, so only 22..30 are added: 9.
    const auto u = Aggiornamenti::Unisci(file);
    EXPECT_EQ(u.esito, Archivi::Esito::Ok);
    EXPECT_EQ(u.aggiunti, 9);
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind"), Prova::BytesLotto(tutte).estrazioni);
}

TEST_F(GiudizioTest, ScritturaFallitaNonCambiaNulla)
{
    const std::string prima = Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind");
    const std::string anni = Prova::LeggiFile(cartella.Archivi() / "anni.ind");
    const auto file = Aggiornamenti::GiudicaLotto(Prova::RecordLotto(piena, 12, 30), Ultima());
    // Makes the next write of the draw file fail, once.
    Archivi::FileRecord<Archivi::RecordEstrazione>::SimulaGuastoProssimaScrittura();
    // Captures the message that `MostraEsito` shows in place of a window.
    Prova::MessaggiDiProva messaggi;
    EXPECT_FALSE(Aggiornamenti::MostraEsito(Aggiornamenti::Unisci(file)));
    EXPECT_EQ(messaggi.Ultimo().testo, "Errore di scrittura dell'archivio " +
                                           (cartella.Archivi() / "Estrazioni.ind").string() +
                                           " - Aggiornamento non effettuato");
    // A failed write is shown with the critical icon.
    EXPECT_EQ(messaggi.Ultimo().Icona(), Messaggi::vbCritical);
    // After the failure both files and the draw count are exactly as before the merge.
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind"), prima);
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "anni.ind"), anni);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 20);
}

TEST_F(GiudizioTest, ErroreDiScritturaNominaIlFileCheNonSiScrive)
{
    // A local archive ending in 2005, so that the merge adds 2006 to the year index.
    cartella.Lotto(Prova::Primi(tutte, 3));
    ASSERT_EQ(cartella.Apri(), "");
    const auto file = Aggiornamenti::GiudicaLotto(Prova::RecordLotto(piena, 3, 30), Ultima());
    ASSERT_TRUE(file.Utilizzabile());
    const auto estrazioni = cartella.Archivi() / "Estrazioni.ind", anni = cartella.Archivi() / "anni.ind";
    const std::string prima = Prova::LeggiFile(estrazioni), indice = Prova::LeggiFile(anni);

    // The first failure is on the draw file, and the message names that file.
    Archivi::FileRecord<Archivi::RecordEstrazione>::SimulaGuastoProssimaScrittura();
    auto u = Aggiornamenti::Unisci(file);
    EXPECT_EQ(u.esito, Archivi::Esito::ErroreScrittura);
    EXPECT_EQ(u.messaggio, "Errore di scrittura dell'archivio " + estrazioni.string() + " - Aggiornamento non effettuato");

    // The index cannot be replaced (a folder in its place): the message names it, and
    // the draws already written are taken back.
    fs::remove(anni);
    // A folder where `anni.ind` was makes the index write fail while the draw write succeeds.
    fs::create_directory(anni);
    u = Aggiornamenti::Unisci(file);
    EXPECT_EQ(u.esito, Archivi::Esito::ErroreScrittura);
    EXPECT_EQ(u.messaggio, "Errore di scrittura dell'archivio " + anni.string() + " - Aggiornamento non effettuato");
    // Draws written before the index failed are removed, leaving the original 3.
    EXPECT_EQ(Prova::LeggiFile(estrazioni), prima);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 3);

    // With the original index restored, the same judged file merges, and the index gains the 2006
    // entry.
    fs::remove(anni);
    Prova::ScriviFile(anni, indice);
    EXPECT_EQ(Aggiornamenti::Unisci(file).esito, Archivi::Esito::Ok);
    EXPECT_EQ(Prova::LeggiFile(anni), Prova::BytesLotto(tutte).anni);
}

// ---------------------------------------------------------------- SuperEnalotto

TEST(GiudizioSuperTest, LunghezzeNumeriEUnione)
{
    // 30 SuperEnalotto records; the local archive keeps the first 20 and a short Lotto archive
    // beside it.
    const auto tutte = Prova::SuperSettimanali("06/12/2005", 30);
    Prova::CartellaProgramma cartella;
    cartella.Lotto(Prova::Settimanali("03/12/2005", 3))
        .Super(std::vector<Archivi::RecordSuperEnalotto>(tutte.begin(), tutte.begin() + 20));
    ASSERT_EQ(cartella.Apri(), "");
    const Calendario::Data ultima = Aggiornamenti::UltimaData(Aggiornamenti::Gioco::SuperEnalotto);
    const std::string piena = Prova::BytesSuper(tutte);
    // SuperEnalotto records are 20 bytes. `coda` holds records 16..30, which overlap local records
    // 16..20.
    const std::string coda = piena.substr(15 * 20);

    std::string jolly = coda;
    // Byte 15 of the sixth record of `coda` gets the value 91, which the case calls the Jolly.
    jolly[5 * 20 + 15] = static_cast<char>(91);
    struct Caso { const char* nome; std::string byte; Stato atteso; };
    // 19 and 21 bytes are not whole records. Records 1..10 end before local record 20. Records
    // 23..30 leave 21 and 22 missing.
    const Caso casi[] = {
        {"19 byte", coda.substr(0, 19), Stato::Corrotto},
        {"21 byte", coda.substr(0, 21), Stato::Corrotto},
        {"Jolly 91", jolly, Stato::Corrotto},
        {"buono", coda, Stato::Utilizzabile},
        {"vecchio", piena.substr(0, 10 * 20), Stato::NienteDiNuovo},
        {"discontinuo", piena.substr(22 * 20), Stato::Discontinuo},
    };
    for (const auto& c : casi) EXPECT_EQ(Aggiornamenti::GiudicaSuper(c.byte, ultima).stato, c.atteso) << c.nome;

    // Records 21..30 are new, hence 10 added, and the message carries the date of the last record.
    const auto u = Aggiornamenti::Unisci(Aggiornamenti::GiudicaSuper(coda, ultima));
    EXPECT_EQ(u.esito, Archivi::Esito::Ok);
    EXPECT_EQ(u.aggiunti, 10);
    EXPECT_EQ(u.messaggio, "Aggiornamento archivi Superenalotto al " + tutte.back().DataTesto() + " effettuato");
    EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 30);
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "SuperEnalotto.ind"), piena);
}

// ---------------------------------------------------------------- export

// 7790 weekly draws from 07/01/1871: records 7773..7790 are exported.
class EsportazioneTest : public ::testing::Test {
protected:
    // The 7790 draws are built once for the suite and freed after its last test; each test cuts
    // its own archive from them.
    static void SetUpTestSuite() { tutte = new std::vector<Prova::Estrazione>(Prova::Settimanali("07/01/1871", 7790)); }
    static void TearDownTestSuite() { delete tutte; }
    // Rebuilds the program folder with the first `n` draws. The `ASSERT` only ends this helper,
    // not the calling test.
    void Apri(std::size_t n)
    {
        cartella.Lotto(Prova::Primi(*tutte, n)).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    // The program folder is passed along so that the export can refuse the program's own archives
    // as a destination.
    Esportazione::Risultato Esporta(const fs::path& p)
    {
        return Esportazione::Esporta(Archivi::ArchivioEstrazioni(), p, cartella.Percorso());
    }
    static inline std::vector<Prova::Estrazione>* tutte = nullptr;
    Prova::CartellaProgramma cartella;
};

TEST_F(EsportazioneTest, DalRecord7773AllUltimo)
{
    Apri(7790);
    const auto p = cartella.Percorso() / "agg.bin";
    const auto r = Esporta(p);
    ASSERT_EQ(r.esito, Esportazione::Esito::Ok);
    // 7790 - 7773 + 1 = 18 records.
    EXPECT_EQ(r.records, 18);
    EXPECT_EQ(r.messaggio, "Esportazione archivio " + p.string() + " al " + tutte->back().data + " effettuata");
    EXPECT_EQ(Prova::LeggiFile(p), Prova::RecordLotto(Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind"), 7773, 7790));
    // nothing left beside it
    for (const auto& e : fs::directory_iterator(cartella.Percorso()))
        EXPECT_TRUE(e.path().filename() == "Archivi" || e.path().filename() == "agg.bin") << e.path();
}

TEST_F(EsportazioneTest, LimitiDellArchivio)
{
    struct Caso { std::size_t record; Esportazione::Esito esito; std::int32_t scritti; };
    // With 7772 draws the archive stops just before 7773, so nothing is exported and no file is
    // created. With 7773 draws the file is exactly that one 66-byte record.
    const Caso casi[] = {
        {7772, Esportazione::Esito::NienteDaEsportare, 0},
        {7773, Esportazione::Esito::Ok, 1},
    };
    for (const auto& c : casi) {
        Apri(c.record);
        const auto p = cartella.Percorso() / ("agg" + std::to_string(c.record) + ".bin");
        const auto r = Esporta(p);
        EXPECT_EQ(r.esito, c.esito) << c.record;
        EXPECT_EQ(r.records, c.scritti) << c.record;
        EXPECT_EQ(fs::exists(p), c.scritti > 0) << "no file when there is nothing to export";
        if (c.scritti) {
            EXPECT_EQ(fs::file_size(p), 66u);
        }
    }
    // The message names 7773, the first record an export ever contains.
    EXPECT_EQ(Esportazione::MessaggioNienteDaEsportare,
              std::string("Nessuna estrazione da esportare: l'archivio non arriva all'estrazione n. 7773"));
}

TEST_F(EsportazioneTest, MaiSugliArchiviDelProgramma)
{
    Apri(7780);
    Prova::ScriviFile(cartella.Percorso() / "AggiornamentoTv.bin", "copia");
    // Refused by where they point, not by whether they exist: the `..` path reaches the same draw
    // file, and the SuperEnalotto update name is refused though absent.
    const fs::path vietati[] = {
        cartella.Archivi() / "Estrazioni.ind",
        cartella.Archivi() / "anni.ind",
        cartella.Archivi() / "SuperEnalotto.ind",
        cartella.Archivi() / ".." / "Archivi" / "Estrazioni.ind",
        cartella.Percorso() / "AggiornamentoTv.bin",
        cartella.Percorso() / "AggiornamentoSuperEnalotto.bin",   // absent, still refused
    };
    const std::string estrazioni = Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind");
    for (const auto& p : vietati) {
        const auto r = Esporta(p);
        EXPECT_EQ(r.esito, Esportazione::Esito::DestinazioneProtetta) << p;
        EXPECT_EQ(r.messaggio, p.string() + " è un archivio del programma: scegliere un altro nome");
    }
    // A link whose target is the year index is refused like the index itself.
    fs::create_symlink(cartella.Archivi() / "anni.ind", cartella.Percorso() / "collegamento.bin");
    EXPECT_EQ(Esporta(cartella.Percorso() / "collegamento.bin").esito, Esportazione::Esito::DestinazioneProtetta);
    // None of the refused attempts touched a protected file, and the absent one was not created.
    EXPECT_EQ(Prova::LeggiFile(cartella.Archivi() / "Estrazioni.ind"), estrazioni);
    EXPECT_EQ(Prova::LeggiFile(cartella.Percorso() / "AggiornamentoTv.bin"), "copia");
    EXPECT_FALSE(fs::exists(cartella.Percorso() / "AggiornamentoSuperEnalotto.bin"));
}

TEST_F(EsportazioneTest, SostituisceIlFileInteroOppureNulla)
{
    // 7775 draws give records 7773..7775, so 3 records.
    Apri(7775);
    const auto p = cartella.Percorso() / "vecchio.bin";
    Prova::ScriviFile(p, std::string(1000, 'x'));
    ASSERT_EQ(Esporta(p).esito, Esportazione::Esito::Ok);
    // The old 1000-byte file is replaced whole: 198 bytes remain, not the tail of the old content.
    EXPECT_EQ(fs::file_size(p), 3u * 66u);

    // A destination in a folder that does not exist is a write error, and the message names the
    // file.
    const auto r = Esporta(cartella.Percorso() / "manca" / "agg.bin");
    EXPECT_EQ(r.esito, Esportazione::Esito::ErroreScrittura);
    EXPECT_EQ(r.messaggio, "Errore di scrittura del file " + (cartella.Percorso() / "manca" / "agg.bin").string() +
                               " - Esportazione non effettuata");
    // a directory in the way: the old content stays, no temporary file is left
    fs::create_directory(cartella.Percorso() / "cartella.bin");
    EXPECT_EQ(Esporta(cartella.Percorso() / "cartella.bin").esito, Esportazione::Esito::ErroreScrittura);
    // Neither failure leaves a file with `.tmp` in its name.
    for (const auto& e : fs::directory_iterator(cartella.Percorso()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(EsportazioneTest, AndataERitornoAttraversoIFineAnno)
{
    // An archive cut at an earlier draw takes the export of the full one and becomes it,
    // year index included, wherever the cut falls.
    Apri(7790);
    const auto esportato = cartella.Percorso() / "agg.bin";
    ASSERT_EQ(Esporta(esportato).esito, Esportazione::Esito::Ok);
    const auto pieno = Prova::BytesLotto(*tutte);
    const std::size_t tagli[] = {7773, 7774, 7775, 7789};   // 7774 is the last draw of 2019, 7775 the first of 2020
    // Index 7774 is draw 7775, so this checks that the two draws named in the comment above fall
    // in consecutive years.
    ASSERT_EQ(Calendario::Leggi((*tutte)[7774].data)->anno, Calendario::Leggi((*tutte)[7773].data)->anno + 1);
    // Each cut gets its own folder. Every cut is at least 7773, so the cut's last draw is inside
    // the export (7773..7790) and the file is judged usable.
    for (std::size_t taglio : tagli) {
        Prova::CartellaProgramma ridotta;
        ridotta.Lotto(Prova::Primi(*tutte, taglio)).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(ridotta.Apri(), "");
        const auto f = Aggiornamenti::LeggiFileLotto(esportato, Aggiornamenti::UltimaData(Aggiornamenti::Gioco::Lotto));
        ASSERT_TRUE(f.Utilizzabile()) << taglio;
        // From the cut at 7789 only draw 7790 is added; from 7773, 17 are added.
        EXPECT_EQ(Aggiornamenti::Unisci(f).aggiunti, static_cast<std::int32_t>(7790 - taglio));
        EXPECT_EQ(Prova::LeggiFile(ridotta.Archivi() / "Estrazioni.ind"), pieno.estrazioni) << taglio;
        EXPECT_EQ(Prova::LeggiFile(ridotta.Archivi() / "anni.ind"), pieno.anni) << taglio;
    }
}

TEST(EsportazioneSpeditaTest, AndataERitornoSullArchivioVero)
{
    Prova::CartellaProgramma piena;
    piena.ArchiviSpediti();
    ASSERT_EQ(piena.Apri(), "");
    const auto esportato = piena.Percorso() / "AggiornamentoDaSpedire.bin";
    const auto r = Esportazione::Esporta(Archivi::ArchivioEstrazioni(), esportato, piena.Percorso());
    ASSERT_EQ(r.esito, Esportazione::Esito::Ok);
    // Every record after 7772 is exported.
    EXPECT_EQ(r.records, Archivi::ArchivioEstrazioni().Numero() - 7772);
    const std::string estrazioni = Prova::LeggiFile(piena.Archivi() / "Estrazioni.ind");
    const std::string anni = Prova::LeggiFile(piena.Archivi() / "anni.ind");

    // The shipped archive cut at 31/12/2019: the year index loses the years after it.
    Prova::CartellaProgramma ridotta;
    ridotta.ArchiviSpediti();
    // `ArchivioEstrazioni` still refers to the full shipped archive here, because `ridotta` has
    // not been opened yet.
    const std::int32_t primo2020 = Archivi::ArchivioEstrazioni().PrimoRecordAnno(2020);
    // The cut must keep draw 7773, where the export starts; otherwise the file would not overlap
    // the archive.
    ASSERT_GT(primo2020, 7773);
    // Keeps the records before the first 2020 draw, 66 bytes each.
    fs::resize_file(ridotta.Archivi() / "Estrazioni.ind", static_cast<std::uintmax_t>(primo2020 - 1) * 66);
    std::string indice;
    // The cut index is the full index's records before 2020, copied byte for byte.
    for (const auto& a : Archivi::ArchivioEstrazioni().Anni().Records())
        if (a.AnnoNumero() < 2020) indice.append(reinterpret_cast<const char*>(&a), sizeof a);
    Prova::ScriviFile(ridotta.Archivi() / "anni.ind", indice);
    ASSERT_EQ(ridotta.Apri(), "");
    ASSERT_EQ(Lotto::NumeroEstrazioni(), primo2020 - 1);

    const auto f = Aggiornamenti::LeggiFileLotto(esportato, Aggiornamenti::UltimaData(Aggiornamenti::Gioco::Lotto));
    ASSERT_EQ(f.stato, Stato::Utilizzabile) << f.difetto;
    ASSERT_EQ(Aggiornamenti::Unisci(f).esito, Archivi::Esito::Ok);
    // Compared with `==`, so a failure reports only true or false instead of printing both
    // archives.
    EXPECT_TRUE(Prova::LeggiFile(ridotta.Archivi() / "Estrazioni.ind") == estrazioni);
    EXPECT_EQ(Prova::LeggiFile(ridotta.Archivi() / "anni.ind"), anni);
}

// ---------------------------------------------------------------- the web answer

TEST(RispostaWebTest, PagineDiErroreEFileVeri)
{
    using Aggiornamenti::Gioco;
    using Aggiornamenti::Risposta;
    // An error page long enough to pass the minimum length checked below.
    const std::string pagina404 = "<html><head><title>404 Not Found</title></head><body>" + std::string(120, ' ') + "</body></html>";
    // 38 characters of text plus 150 dots: 188 bytes with no marker in them.
    const std::string testo = "Il file richiesto non e' disponibile. " + std::string(150, '.');
    // The leading "x" puts the marker at byte 1, after the first byte.
    const auto conMarca = [&](const std::string& marca) { return "x" + marca + testo; };

    // A real update file whose bytes spell "404" and "HTML": numbers 52 48 52 across two
    // wheels and 72 84 77 76 on one.
    auto tutte = Prova::Settimanali("03/12/2005", 3);
    // Number 52 ends wheel 1 and numbers 48, 52 open wheel 2, so their bytes are adjacent; wheel 3
    // starts with 72, 84, 77, 76.
    tutte[0].ruote[0] = {10, 20, 30, 40, 52};
    tutte[0].ruote[1] = {48, 52, 11, 12, 13};
    tutte[0].ruote[2] = {72, 84, 77, 76, 1};
    const std::string binario = Prova::BytesLotto(tutte).estrazioni;
    // The asserts make sure the bytes really contain the text, so the "binary file" case tests
    // what it claims to.
    ASSERT_NE(binario.find("404"), std::string::npos);
    ASSERT_NE(binario.find("HTML"), std::string::npos);

    struct Caso { const char* nome; Gioco gioco; int stato; std::string corpo; Risposta attesa; };
    // A 407 status means a proxy only for Lotto, and so does "407" in the text. A marker in byte
    // 0, or after byte 188, is ignored. The minimum length is 152 bytes for Lotto and 97 for
    // SuperEnalotto.
    const Caso casi[] = {
        {"404 con pagina", Gioco::Lotto, 404, pagina404, Risposta::NonTrovato},
        {"404 senza corpo", Gioco::Lotto, 404, "", Risposta::NonTrovato},
        {"500", Gioco::SuperEnalotto, 500, testo, Risposta::NonTrovato},
        {"407 Lotto", Gioco::Lotto, 407, pagina404, Risposta::Proxy},
        {"407 SuperEnalotto", Gioco::SuperEnalotto, 407, pagina404, Risposta::NonTrovato},
        {"pagina html con stato 200", Gioco::Lotto, 200, pagina404, Risposta::NonTrovato},
        {"HTML maiuscolo", Gioco::SuperEnalotto, 200, conMarca("<HTML>"), Risposta::NonTrovato},
        {"407 e html: vince il primo", Gioco::Lotto, 200, conMarca("407 html"), Risposta::NonTrovato},
        {"407 nel testo, Lotto", Gioco::Lotto, 200, conMarca("errore 407"), Risposta::Proxy},
        {"407 nel testo, SuperEnalotto", Gioco::SuperEnalotto, 200, conMarca("errore 407"), Risposta::File},
        {"Need", Gioco::Lotto, 200, conMarca("Need login"), Risposta::IndirizzoErrato},
        {"NEED", Gioco::SuperEnalotto, 200, conMarca("NEED"), Risposta::IndirizzoErrato},
        {"marca nel primo byte soltanto", Gioco::Lotto, 200, "404" + testo, Risposta::File},
        {"marca oltre l'intestazione", Gioco::Lotto, 200, testo + "html", Risposta::File},
        {"testo senza marche", Gioco::Lotto, 200, testo, Risposta::File},
        {"file binario con 404 e HTML", Gioco::Lotto, 200, binario, Risposta::File},
        {"151 byte", Gioco::Lotto, 200, std::string(151, '\1'), Risposta::TroppoCorta},
        {"152 byte", Gioco::Lotto, 200, std::string(152, '\1'), Risposta::File},
        {"96 byte", Gioco::SuperEnalotto, 200, std::string(96, '\1'), Risposta::TroppoCorta},
        {"97 byte", Gioco::SuperEnalotto, 200, std::string(97, '\1'), Risposta::File},
    };
    // The HTTP status, the game and the body together decide the answer; each case names itself on
    // failure.
    for (const auto& c : casi) EXPECT_EQ(Aggiornamenti::GiudicaRisposta(c.gioco, c.stato, c.corpo), c.attesa) << c.nome;

    EXPECT_EQ(Aggiornamenti::MessaggioRisposta(Risposta::NonTrovato),
              "File non trovato sul server - Verificare l'indirizzo internet");
    EXPECT_EQ(Aggiornamenti::MessaggioRisposta(Risposta::Proxy),
              "Il server proxy richiede l'autenticazione - Aggiornamento impossibile");
    EXPECT_EQ(Aggiornamenti::MessaggioRisposta(Risposta::IndirizzoErrato),
              "File non trovato - Controllare l'indirizzo internet nel menù opzioni");
}

TEST(RispostaWebTest, IndirizzoCopiaEMessaggi)
{
    Prova::CartellaProgramma cartella;
    cartella.Lotto(Prova::Settimanali("03/12/2005", 3)).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    using Aggiornamenti::Gioco;
    // With no settings written, the Lotto address is the built-in default.
    EXPECT_EQ(Impostazioni::IndirizzoAggiornamento(Gioco::Lotto), "http://aggiornamenti.stellvoro.example/AggiornamentoTv.bin");
    // The `Url` value is the prefix to which the file name is appended as is, with no separator
    // added: ".../agg" becomes ".../aggAggiornamentoSuperEnalotto.bin".
    cartella.Impostazioni("[Options]\r\nUrl=http://127.0.0.1:1/agg\r\n");
    EXPECT_EQ(Impostazioni::IndirizzoAggiornamento(Gioco::SuperEnalotto),
              "http://127.0.0.1:1/aggAggiornamentoSuperEnalotto.bin");
    // The local copy of the update has the same file name, inside the program folder.
    EXPECT_EQ(Impostazioni::CopiaLocale(Gioco::Lotto), cartella.Percorso() / "AggiornamentoTv.bin");
    // Every argument appears in the text as given, even when empty or zero. Note the two spaces
    // after the error number.
    EXPECT_EQ(Aggiornamenti::MessaggioErroreSuper(0, "", 8, "", 95),
              "Errore n. 0  dopo il passaggio n. 8 in routine agg. superenalotto da internet!\r\n"
              "Nome file: \r\n"
              "Dimensioni file: 95\r\n"
              "Verificare url e riprovare a scaricare l'aggiornamento.");
    // The question carries the game and the date it is given.
    EXPECT_EQ(Aggiornamenti::DomandaAllineamento(Gioco::SuperEnalotto, "17/12/2005"),
              "E' disponibile l'aggiornamento estrazioni Superenalotto al 17/12/2005. Confermi allineamento archivio locale ?");
}

} // namespace

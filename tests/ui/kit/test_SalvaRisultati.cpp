/*
 * Checks the save-results flow of SalvaRisultati against a scripted window environment. The file
 * dialog hands back queued names or a cancel and records each call, and the message box replies
 * with queued answers and records each message. Each test queues its answers first, then calls
 * Salva, or Salvataggio's Scegli then Scrivi, and reads back the file on disk and the recorded
 * calls. The fixture opens a program folder whose settings keep the folder of the last save
 * between calls within a test. Cases cover existing files, write failures, keeping the user's file
 * as it was, a file-size limit, raw bytes, filter extensions and the proposed name.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QWidget>

#include "core/base/FileSicuro.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/SalvaRisultati.h"
#include "support/ProcessoFiglio.h"
#include "support/ServiziDiProva.h"

namespace {

using namespace Messaggi;
using SalvaRisultati::SeEsiste;

// Returns only the permission bits, since masking with 07777 drops the file-type bits, so a file
// given 0444 compares equal to 0444u. A failed stat is reported as a test failure and yields zero,
// because st starts zeroed.
mode_t Modo(const std::filesystem::path& p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// These wrappers take a path where the library takes a string, and give the exact texts the
// library would show, so whole message sequences can be compared.
std::string DomandaAccoda(const std::filesystem::path& f) { return SalvaRisultati::DomandaAccoda(f.string()); }
std::string MessaggioErrore(const std::filesystem::path& f) { return SalvaRisultati::MessaggioErrore(f.string()); }

class SalvaRisultatiTest : public ::testing::Test {
protected:
    // The program folder holds the settings, where the folder of the last save is kept.
    void SetUp() override
    {
        amb.cartella.Lotto({{"07/01/2006", Prova::RuoteCampione(1)}})
            .Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        // Apri returns an empty string when the folder opens; any other text stops the test before
        // a save is tried.
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    // Paths built here sit in the program folder, which is where the dialog opens the first time.
    std::filesystem::path File(const std::string& nome) { return amb.cartella.Percorso() / nome; }
    Prova::AmbienteFinestre amb;
    QWidget finestra;
};

TEST_F(SalvaRisultatiTest, FileNuovoInAnsiConCrLf)
{
    SalvaRisultati::Richiesta r;
    r.nome = "Risultati";
    amb.dialoghi.fileDaSalvare = {File("r.txt").string()};
    EXPECT_TRUE(SalvaRisultati::Salva(&finestra, r, {"perché", "", "fine"}));
    // Each line is followed by CR LF, the empty line giving a bare CR LF, and the accented letter
    // is written as the single byte 0xE9 rather than as multi-byte UTF-8.
    EXPECT_EQ(Prova::LeggiFile(File("r.txt")), "perch\xE9\r\n\r\nfine\r\n");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.Txt)|*.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Risultati");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // Cancel, or an empty name: nothing happens.
    amb.dialoghi.fileDaSalvare = {std::nullopt, std::string()};
    // The queue holds a cancel and then an empty name; each Salva consumes one entry in that order
    // and returns false.
    EXPECT_FALSE(SalvaRisultati::Salva(&finestra, r, {"x"}));
    EXPECT_FALSE(SalvaRisultati::Salva(&finestra, r, {"x"}));
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Prova::LeggiFile(File("r.txt")), "perch\xE9\r\n\r\nfine\r\n");
}

TEST_F(SalvaRisultatiTest, FileEsistenteSecondoIlModo)
{
    const std::string sovrascrivi = " è già esistente. Sovrascrivi ?";
    const std::string accoda = " è già esistente. Le informazioni vanno aggiunte in calce ?";
    struct Caso {
        SeEsiste modo;
        int risposta;        // 0: no question expected
        std::string domanda;
        int stile;
        std::string dopo;    // the file afterwards
    };
    // Overwrite asks Yes/No and append asks Yes/No/Cancel. Both use the exclamation icon with the
    // second button as default, so the expected style is the sum of three flags.
    const int yn = vbYesNo + vbExclamation + vbDefaultButton2, ync = vbYesNoCancel + vbExclamation + vbDefaultButton2;
    // In append mode Yes appends, No replaces and Cancel keeps the old file. Under overwrite, No
    // keeps it. Sostituisci replaces the file without asking.
    const Caso casi[] = {
        {SeEsiste::ChiediSovrascrivi, vbNo, sovrascrivi, yn, "vecchio\r\n"},
        {SeEsiste::ChiediSovrascrivi, vbYes, sovrascrivi, yn, "nuovo\r\n"},
        {SeEsiste::ChiediAccoda, vbYes, accoda, ync, "vecchio\r\nnuovo\r\n"},
        {SeEsiste::ChiediAccoda, vbNo, accoda, ync, "nuovo\r\n"},
        {SeEsiste::ChiediAccoda, vbCancel, accoda, ync, "vecchio\r\n"},
        {SeEsiste::Sostituisci, 0, "", 0, "nuovo\r\n"},
    };
    for (const auto& c : casi) {
        const auto file = File("esistente.txt");
        // Every case starts from the same old contents and an emptied message log, so one case
        // cannot leak into the next.
        Prova::ScriviFile(file, "vecchio\r\n");
        amb.messaggi.Svuota();
        // Only cases that expect a question queue an answer; Sostituisci must show no message at
        // all.
        if (c.risposta) amb.messaggi.Rispondi(c.risposta);
        amb.dialoghi.fileDaSalvare = {file.string()};
        SalvaRisultati::Richiesta r;
        r.seEsiste = c.modo;
        SalvaRisultati::Salva(&finestra, r, {"nuovo"});
        const std::string caso = c.domanda + " " + std::to_string(c.risposta);
        EXPECT_EQ(Prova::LeggiFile(file), c.dopo) << caso;
        if (!c.risposta) {
            EXPECT_TRUE(amb.messaggi.Vuoto()) << caso;
            continue;
        }
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << caso;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file.string() + c.domanda) << caso;
        EXPECT_EQ(amb.messaggi.Ultimo().stile, c.stile) << caso;
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma") << caso;
    }
}

TEST_F(SalvaRisultatiTest, ErroreDiScritturaLasciaIlFileComEra)
{
    // A folder that does not exist; a file the user made read-only (refused even where
    // the system would let this user write it).
    const auto mancante = File("manca") / "r.txt";
    const auto protetto = File("protetto.txt");
    Prova::ScriviFile(protetto, "vecchio\r\n");
    ASSERT_EQ(::chmod(protetto.c_str(), 0444), 0);
    // With Yes queued, both asking modes try to write to both bad targets, and each attempt must
    // end in the critical error box naming the chosen path.
    for (const auto modo : {SeEsiste::ChiediSovrascrivi, SeEsiste::ChiediAccoda})
        for (const auto& file : {mancante, protetto}) {
            amb.messaggi.Svuota();
            amb.messaggi.Rispondi(vbYes);
            amb.dialoghi.fileDaSalvare = {file.string()};
            SalvaRisultati::Richiesta r;
            r.seEsiste = modo;
            EXPECT_FALSE(SalvaRisultati::Salva(&finestra, r, {"nuovo"}));
            EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + file.string() + " !");
            EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
            EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbCritical);
        }
    EXPECT_EQ(Prova::LeggiFile(protetto), "vecchio\r\n");
    // The failed saves left the protected file with its old contents and its 0444 mode, and did
    // not create the missing folder.
    EXPECT_EQ(Modo(protetto), 0444u);
    EXPECT_FALSE(std::filesystem::exists(mancante));
    // No name that FileSicuro::NomeTemporaneo recognizes as temporary may remain in the program
    // folder after the failed saves.
    for (const auto& voce : std::filesystem::directory_iterator(amb.cartella.Percorso()))
        EXPECT_FALSE(FileSicuro::NomeTemporaneo(voce.path().filename().string())) << voce.path();
}

// Replaced (No) or added to (Yes), the file stays what the user made it: a private file
// stays private, a symbolic link stays a link and its target gets the report, a file with
// two names shows the report under both; a name as long as the file system allows saves.
TEST_F(SalvaRisultatiTest, FileDellUtenteConservato)
{
    namespace fs = std::filesystem;
    fs::create_directory(File("altrove"));
    // 246 letters plus ".txt" make a 250-character name, close to the 255-byte limit common to
    // Linux file systems.
    const auto privato = File("privato.txt"), gruppo = File("gruppo.txt"), link = File("link.txt"),
               vero = File("altrove") / "vero.txt", uno = File("uno.txt"), due = File("altrove") / "due.txt",
               lungo = File(std::string(246, 'n') + ".txt");
    // No replaces the contents and Yes appends; both passes must keep the modes, the link and the
    // shared file.
    for (const int risposta : {vbNo, vbYes}) {
        const std::string dopo = risposta == vbYes ? "vecchio\r\nnuovo\r\n" : "nuovo\r\n";
        for (const auto& f : {privato, gruppo, vero, uno, lungo}) fs::remove(f);
        // The link and the second hard-link name are removed apart from the others because they
        // are recreated as links rather than written.
        fs::remove(link);
        fs::remove(due);
        for (const auto& f : {privato, gruppo, vero, uno, lungo}) Prova::ScriviFile(f, "vecchio\r\n");
        ASSERT_EQ(::chmod(privato.c_str(), 0600), 0);
        ASSERT_EQ(::chmod(gruppo.c_str(), 0640), 0);
        // The relative target resolves against the link's own folder, so the link points at
        // altrove/vero.txt.
        fs::create_symlink(fs::path("altrove") / "vero.txt", link);
        fs::create_hard_link(uno, due);
        // Saves go through the second name of each pair (link, due), so the checks on vero and uno
        // show whether the write reached the shared file rather than replacing just the name.
        for (const auto& f : {privato, gruppo, link, due, lungo}) {
            amb.messaggi.Svuota();
            amb.messaggi.Rispondi(risposta);
            amb.dialoghi.fileDaSalvare = {f.string()};
            SalvaRisultati::Richiesta r;
            r.seEsiste = SeEsiste::ChiediAccoda;
            EXPECT_TRUE(SalvaRisultati::Salva(&finestra, r, {"nuovo"})) << f << " " << risposta;
            // One message means the append question alone, with no error after it.
            EXPECT_EQ(amb.messaggi.Tutti().size(), 1u) << "the question alone";
        }
        EXPECT_EQ(Prova::LeggiFile(privato), dopo);
        EXPECT_EQ(Modo(privato), 0600u) << risposta;
        EXPECT_EQ(Modo(gruppo), 0640u) << risposta;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Prova::LeggiFile(vero), dopo);
        EXPECT_EQ(Prova::LeggiFile(uno), dopo);
        EXPECT_EQ(Prova::LeggiFile(due), dopo);
        EXPECT_EQ(Prova::LeggiFile(lungo), dopo);
    }
}

// A write past the process's file-size limit (run in a child process, with the start-up's
// setting) gives the write-failure message and the program goes on.
TEST_F(SalvaRisultatiTest, LimiteDiDimensioneDelFile)
{
    const auto file = File("grande.txt");
    Prova::ScriviFile(file, "vecchio\r\n");
    // 1000 lines of 50 characters, each followed by CR LF, come to 52,000 bytes, far past the
    // 4096-byte limit set below.
    const std::vector<std::string> righe(1000, std::string(50, 'x'));
    // The limit is set only in a child process, so the test runner keeps its own. The child
    // reports through its exit code: 2 means setrlimit failed, 3 that a save claimed success, 4
    // that the messages differed.
    const int esito = Prova::NelFiglio([&] {
        // Crossing RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; the child
        // reaches its return codes only if, after this start-up setting, the oversized write fails
        // instead.
        FileSicuro::IgnoraLimiteDimensione();
        const rlimit limite{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
        for (const int risposta : {vbNo, vbYes}) {
            amb.messaggi.Svuota();
            amb.messaggi.Rispondi(risposta);
            amb.dialoghi.fileDaSalvare = {file.string()};
            SalvaRisultati::Richiesta r;
            r.seEsiste = SeEsiste::ChiediAccoda;
            if (SalvaRisultati::Salva(&finestra, r, righe)) return 3;
            // Each pass must show the append question and then the write-error text, and nothing
            // else.
            if (amb.messaggi.Testi() != std::vector<std::string>{DomandaAccoda(file), MessaggioErrore(file)}) return 4;
        }
        return 0;
    });
    EXPECT_EQ(esito, 0);
    // Neither the replace nor the append attempt changed the old file as seen from the parent.
    EXPECT_EQ(Prova::LeggiFile(file), "vecchio\r\n");
}

TEST_F(SalvaRisultatiTest, ByteConDestinazioneRifiutataEMessaggioProprio)
{
    SalvaRisultati::Richiesta r;
    std::vector<std::string> chiesti;
    // accetta is consulted for each chosen name before any question about an existing file. The
    // refused name, ok.bin and the missing-folder name make three calls.
    r.accetta = [&](const std::string& f) {
        chiesti.push_back(f);
        return f.find("vietato") == std::string::npos;
    };
    r.messaggioErrore = [](const std::string& f) { return "Non scritto: " + f; };
    const auto vietato = File("vietato.bin");
    Prova::ScriviFile(vietato, "A");
    amb.dialoghi.fileDaSalvare = {vietato.string()};
    // Salvataggio splits choosing from writing: Scegli returns false for a refused name, and
    // Scrivi writes to the name the last Scegli accepted.
    SalvaRisultati::Salvataggio s(r);
    EXPECT_FALSE(s.Scegli(&finestra));
    EXPECT_TRUE(amb.messaggi.Vuoto()) << "refused before the question";
    EXPECT_EQ(Prova::LeggiFile(vietato), "A");

    // Five bytes, including a NUL, a CR LF and 0xFF, must reach the file unchanged, with no
    // encoding or line-ending conversion.
    const std::string byte("\x00\x01\r\n\xFF", 5);
    amb.dialoghi.fileDaSalvare = {File("ok.bin").string(), (File("manca") / "x.bin").string()};
    ASSERT_TRUE(s.Scegli(&finestra));
    EXPECT_TRUE(s.Scrivi(byte));
    EXPECT_EQ(Prova::LeggiFile(File("ok.bin")), byte);
    ASSERT_TRUE(s.Scegli(&finestra));
    EXPECT_FALSE(s.Scrivi(byte));
    // The only message is the request's own error text; no overwrite question came, since neither
    // accepted file existed.
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Non scritto: " + (File("manca") / "x.bin").string()});
    EXPECT_EQ(chiesti.size(), 3u);
}

// A name without an extension takes the chosen filter's; the dialog opens in the program
// folder the first time, then in the folder of the last file chosen, kept in the settings.
TEST_F(SalvaRisultatiTest, EstensioneDelFiltroECartellaDellUltimoSalvataggio)
{
    SalvaRisultati::Richiesta r;
    r.nome = "Calcolo_previsioni_BA";
    r.filtro = "File di testo (*.Txt)|*.Txt|Tutti i file (*.*)|*.*";
    const auto sotto = File("risultati");
    std::filesystem::create_directory(sotto);
    struct Caso {
        std::filesystem::path scelto;
        int filtro;
        std::filesystem::path scritto;
    };
    // Filter 0 (*.Txt) adds ".Txt" to a name without an extension; a name that has one, like
    // ".csv", keeps it; filter 1 (*.*) adds nothing.
    const Caso casi[] = {
        {sotto / "Prova", 0, sotto / "Prova.Txt"},
        {File("Prova.csv"), 0, File("Prova.csv")},
        {File("Tutto"), 1, File("Tutto")},
    };
    for (const auto& c : casi) {
        amb.dialoghi.fileDaSalvare = {c.scelto.string()};
        amb.dialoghi.filtriScelti = {c.filtro};
        EXPECT_TRUE(SalvaRisultati::Salva(&finestra, r, {"x"})) << c.scelto;
        EXPECT_EQ(Prova::LeggiFile(c.scritto), "x\r\n") << c.scritto;
    }
    // The extension is added before writing, so nothing is created under the bare name.
    EXPECT_FALSE(std::filesystem::exists(sotto / "Prova"));
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 3u);
    // The first dialog opens in the program folder, the second in sotto where the first save went,
    // and the third back in the program folder where Prova.csv was saved.
    EXPECT_EQ(amb.dialoghi.chiamate[0].cartella, amb.cartella.Percorso().string());
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Calcolo_previsioni_BA");
    EXPECT_EQ(amb.dialoghi.chiamate[1].cartella, sotto.string());
    EXPECT_EQ(amb.dialoghi.chiamate[2].cartella, amb.cartella.Percorso().string());

    // The question about a file that exists names it with its extension.
    amb.messaggi.Rispondi(vbNo);
    amb.dialoghi.fileDaSalvare = {(sotto / "Prova").string()};
    EXPECT_FALSE(SalvaRisultati::Salva(&finestra, r, {"y"}));
    // The question names Prova.Txt, so the extension is added before the existence check, and the
    // answer No keeps the earlier "x".
    EXPECT_EQ(amb.messaggi.Ultimo().testo, SalvaRisultati::DomandaSovrascrivi((sotto / "Prova.Txt").string()));
    EXPECT_EQ(Prova::LeggiFile(sotto / "Prova.Txt"), "x\r\n");
    // The setting names sotto even though this save was declined, so the folder is recorded when
    // the file is chosen.
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "CartellaSalvataggi", ""), sotto.string());

    // A folder that is gone: the program folder again.
    std::filesystem::remove_all(sotto);
    SalvaRisultati::Salva(&finestra, r, {"z"});   // cancelled
    // The setting still names sotto, but with that folder gone the dialog opens in the program
    // folder.
    EXPECT_EQ(amb.dialoghi.chiamate.back().cartella, amb.cartella.Percorso().string());

    // With several patterns in one pair the first gives the extension; an index past the last pair
    // gives an empty string.
    EXPECT_EQ(SalvaRisultati::EstensioneFiltro("Archivio (*.ind;*.bin)|*.ind;*.bin", 0), ".ind");
    EXPECT_EQ(SalvaRisultati::EstensioneFiltro(r.filtro, 2), "");
}

// The name proposed carries no blanks before its extension, nor at its end: a name built
// from a padded text loses the padding; blanks inside the name stay.
TEST_F(SalvaRisultatiTest, NomePropostoSenzaSpaziPrimaDellEstensione)
{
    // Trailing blanks are trimmed and blanks just before the extension are dropped, while inner
    // blanks such as those in "Somma 1. 5" stay. An empty name proposes an empty one.
    const std::pair<std::string, std::string> casi[] = {
        {"Dettaglio somma ritardi 15 su Bari      .txt", "Dettaglio somma ritardi 15 su Bari.txt"},
        {"SommeDistanze_Bari      ", "SommeDistanze_Bari"},
        {"Ricerca simultanea BA CA ", "Ricerca simultanea BA CA"},
        {"Analisi_AmboEnucleato", "Analisi_AmboEnucleato"},
        {"Somma 1. 5  ", "Somma 1. 5"},
        {"cartella.vecchia/Bari  ", "cartella.vecchia/Bari"},
        {"", ""},
    };
    for (const auto& [nome, proposto] : casi) {
        // Each dialog is cancelled; only the default name recorded for the call is checked.
        amb.dialoghi.fileDaSalvare = {std::nullopt};
        SalvaRisultati::Richiesta r;
        r.nome = nome;
        EXPECT_FALSE(SalvaRisultati::Salva(&finestra, r, {"x"}));
        EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, proposto) << "'" << nome << "'";
    }
}

} // namespace

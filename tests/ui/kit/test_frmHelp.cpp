/*
 * Tests the text help window, which shows one section of `HelpUtility.txt`. A section is the lines
 * under a `[Name]` header up to the next header. `Lotto::MostraAiuto` opens or reuses the single
 * window, titled with the name plus a trailing space. The window can save the section as CRLF text
 * after a title and a ten-space line, asking before it overwrites a file. It can also print the
 * section with a bold title. A file held by another process gives a warning. A missing file or
 * section opens nothing and says nothing.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPointer>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/base/Stampa.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/Finestre.h"
#include "ui/platform/Servizi.h"
#include "support/AnteprimaStampa.h"
#include "support/FinestreDiProva.h"
#include "support/ScritturaInterrotta.h"
#include "support/ServiziDiProva.h"

namespace {

class GuidaTestoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One Lotto draw and one SuperEnalotto record are enough for the folder to open.
        amb.cartella.Lotto({{"07/01/2006", Prova::RuoteCampione(1)}})
            .Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
        // The help text is Latin-1 with CRLF endings. "Introduzione" sits before any header, so it
        // belongs to no section. `[Ambo Enucleato]` has three lines, one blank and one indented.
        // `[Utility somma cinquine]` is empty because the next header follows at once.
        Prova::ScriviFile(amb.cartella.Percorso() / "HelpUtility.txt",
                          "Introduzione\r\n[Ambo Enucleato]\r\nIl metodo dell'ambo \xE8 questo.\r\n\r\n  rientro\r\n"
                          "[Utility somma cinquine]\r\n[Punti incogniti]\r\nserie\r\n");
    }
    // The single open help window, or `nullptr` when none is open.
    frmHelp* Finestra() { return Finestre::Istanza<frmHelp>(); }
    QStringList Righe()
    {
        QStringList r;
        auto* l = Prova::Controllo<QListWidget>(Finestra(), "lstHelp");
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    Prova::AmbienteFinestre amb;
};

// The help text another process is saving: the user is told it is in use, and no window
// opens; once the save has ended, the section shows.
TEST_F(GuidaTestoTest, FileInUsoDaUnAltroProgramma)
{
    const auto file = amb.cartella.Percorso() / "HelpUtility.txt";
    {
        // The file is held busy only inside this block, so the second request below finds it free.
        Prova::FileInUso inUso(file);
        Lotto::MostraAiuto("[Ambo Enucleato]");
    }
    EXPECT_EQ(Finestra(), nullptr);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    // The warning names the full path and uses the exclamation icon.
    EXPECT_EQ(amb.messaggi.Ultimo().testo, file.string() + " è in uso da un altro programma: riprovare tra qualche istante.");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    amb.messaggi.Svuota();
    Lotto::MostraAiuto("[Ambo Enucleato]");
    ASSERT_NE(Finestra(), nullptr);
    // The Latin-1 byte is shown as "è", and the blank and indented lines are kept as they are.
    EXPECT_EQ(Righe(), (QStringList{"Il metodo dell'ambo è questo.", "", "  rientro"}));
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(GuidaTestoTest, MostraLaSezione)
{
    Lotto::MostraAiuto("[Ambo Enucleato]");
    ASSERT_NE(Finestra(), nullptr);
    EXPECT_TRUE(Finestra()->isVisible());
    EXPECT_EQ(Finestra()->objectName(), "frmHelp");
    // The window title keeps a trailing space after the section name.
    EXPECT_EQ(Finestra()->windowTitle(), "Ambo Enucleato ");
    EXPECT_EQ(Righe(), (QStringList{"Il metodo dell'ambo è questo.", "", "  rientro"}));
    EXPECT_EQ(Finestra()->parentWidget(), nullptr);

    // The same window takes the next section.
    QPointer<frmHelp> prima = Finestra();
    Lotto::MostraAiuto("[Punti incogniti]");
    EXPECT_EQ(Finestra(), prima.data());
    EXPECT_EQ(Finestra()->windowTitle(), "Punti incogniti ");
    EXPECT_EQ(Righe(), QStringList{"serie"});
    Lotto::MostraAiuto("[Utility somma cinquine]");
    // An empty section still shows the window, with no rows.
    EXPECT_EQ(Righe(), QStringList{});
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(GuidaTestoTest, SezioneOFileMancanti)
{
    Lotto::MostraAiuto("[Ricerca simultanea per il gioco della quaterna]");
    EXPECT_EQ(Finestra(), nullptr);
    std::filesystem::remove(amb.cartella.Percorso() / "HelpUtility.txt");
    Lotto::MostraAiuto("[Ambo Enucleato]");
    EXPECT_EQ(Finestra(), nullptr);
    // Neither an unknown section nor a missing file produces a message.
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(GuidaTestoTest, SalvaTitoloDieciSpaziERighe)
{
    Lotto::MostraAiuto("[Ambo Enucleato]");
    const auto file = amb.cartella.Percorso() / "Help.txt";
    amb.dialoghi.fileDaSalvare = {file.string()};
    Prova::Premi(Finestra(), "cmdPrintToFile");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.txt)|*.txt");
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Help.txt");
    // The saved file holds the title with its trailing space, a line of ten spaces, then the
    // section lines in their original Latin-1 bytes, all ending in CRLF.
    const std::string atteso = "Ambo Enucleato \r\n          \r\nIl metodo dell'ambo \xE8 questo.\r\n\r\n  rientro\r\n";
    EXPECT_EQ(Prova::LeggiFile(file), atteso);
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // The file exists: No keeps it as it is, Yes replaces it.
    Lotto::MostraAiuto("[Punti incogniti]");
    // Two names are queued, one for the No attempt and one for the Yes attempt. The third press
    // further down finds none and counts as a cancel.
    amb.dialoghi.fileDaSalvare = {file.string(), file.string()};
    amb.messaggi.Rispondi(Messaggi::vbNo);
    Prova::Premi(Finestra(), "cmdPrintToFile");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file.string() + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().stile,
              Messaggi::vbYesNo + Messaggi::vbExclamation + Messaggi::vbDefaultButton2);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    EXPECT_EQ(Prova::LeggiFile(file), atteso);
    amb.messaggi.Rispondi(Messaggi::vbYes);
    Prova::Premi(Finestra(), "cmdPrintToFile");
    EXPECT_EQ(Prova::LeggiFile(file), "Punti incogniti \r\n          \r\nserie\r\n");

    // Cancel, and a file that cannot be written.
    amb.messaggi.Svuota();
    // No name is left in the queue, so the save dialog cancels and nothing is said.
    Prova::Premi(Finestra(), "cmdPrintToFile");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const auto impossibile = amb.cartella.Percorso() / "manca" / "Help.txt";
    amb.dialoghi.fileDaSalvare = {impossibile.string()};
    Prova::Premi(Finestra(), "cmdPrintToFile");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + impossibile.string() + " !");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
}

TEST_F(GuidaTestoTest, Stampa)
{
    Lotto::MostraAiuto("[Ambo Enucleato]");
    // The first print dialog cancels (`std::nullopt`) and the second asks for two copies.
    amb.dialoghi.copie = {std::nullopt, 2};
    Prova::Premi(Finestra(), "cmdStampaRisultati");   // cancelled
    EXPECT_TRUE(amb.stampa.documenti.empty());
    Prova::Premi(Finestra(), "cmdStampaRisultati");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.font, "Arial");
    EXPECT_EQ(doc.punti, 10);
    // Unlike the analysis window, both copies arrive in one document, one page per copy.
    ASSERT_EQ(doc.pagine.size(), 2u);
    const std::vector<std::string> pagina = {"", "Ambo Enucleato", "", "Il metodo dell'ambo è questo.", "", "  rientro"};
    EXPECT_EQ(doc.Testo(0), pagina);
    EXPECT_EQ(doc.Testo(1), pagina);
    // Row 1 is the title, printed bold.
    EXPECT_TRUE(doc.pagine[0].righe[1].pezzi[0].grassetto);

    amb.stampa.guasta = true;
    amb.dialoghi.copie = {1};
    Prova::Premi(Finestra(), "cmdStampaRisultati");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);

    // Nothing to print or save.
    Lotto::MostraAiuto("[Utility somma cinquine]");
    amb.messaggi.Svuota();
    Prova::Premi(Finestra(), "cmdStampaRisultati");
    Prova::Premi(Finestra(), "cmdPrintToFile");
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Non c'è nulla da stampare!", "Non c'è nulla da stampare!"}));
    // An empty section stops both buttons before any dialog opens. The three calls are the cancel,
    // the two-copy print and the one-copy print with the failing printer.
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 3u);   // only the three printer dialogs above
}

TEST_F(GuidaTestoTest, FileSpeditoInOgniFinestra)
{
    // The help file shipped with the program replaces the small one written in `SetUp`.
    std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "HelpUtility.txt",
                               amb.cartella.Percorso() / "HelpUtility.txt",
                               std::filesystem::copy_options::overwrite_existing);
    const char* sezioni[] = {Aiuto::SezionePuntiIncogniti, Aiuto::SezioneAmbateAmbiTerni, Aiuto::SezioneUtilitySomma,
                             Aiuto::SezioneAmboEnucleato, Aiuto::SezioneQuaterna};
    for (const char* s : sezioni) {
        Lotto::MostraAiuto(s);
        ASSERT_NE(Finestra(), nullptr) << s;
        EXPECT_GT(Righe().size(), 15) << s;
        // No U+FFFD replacement character means every byte of the shipped file was decoded.
        EXPECT_FALSE(Righe().join("").contains(QChar(0xFFFD))) << s;
    }
    Lotto::MostraAiuto(Aiuto::SezioneAmboEnucleato);
    amb.dialoghi.copie = {1};
    Prova::Premi(Finestra(), "cmdStampaRisultati");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    // The printed page of the shipped section is checked against the reference named
    // `frmHelp_stampa`.
    Prova::ControllaPaginaStampata(amb.stampa.documenti[0], "frmHelp_stampa");
    Finestra()->resize(760, 560);
    Prova::Anteprima(Finestra(), "frmHelp");
}

} // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/base/ModGestioneIni.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"
#include "support/ProcessoFiglio.h"
#include "support/ScritturaInterrotta.h"

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = (cartella.Percorso() / "Stellvoro.ini").string();
        ModGestioneIni::FileImpostazioni().FileName("  " + file + " ");
    }
    std::string Contenuto() const { return Prova::LeggiFile(file); }
    Prova::CartellaProgramma cartella;
    std::string file;
};

TEST_F(IniTest, FileCreatoAllaPrimaScritturaEValoriLettiIndietro)
{
    EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Options", "Url", "predefinito"), "predefinito");
    ModGestioneIni::WriteIni("Stellvoro", "Options", "Giorni estrazione", "NNYNYYY");
    EXPECT_EQ(Contenuto(), "[Options]\r\nGiorni estrazione=NNYNYYY\r\n");
    EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Options", "Giorni estrazione", "x"), "NNYNYYY");
    // Section and key names ignore case; AppName is ignored.
    EXPECT_EQ(ModGestioneIni::ReadIni("AmboEnucleato", "OPTIONS", "giorni ESTRAZIONE", "x"), "NNYNYYY");
}

TEST_F(IniTest, RegoleDiLettura)
{
    Prova::ScriviFile(file, "[Settings]\r\nVuota=\r\nTab=a\tb\r\nSpazi=   Y Y   \r\nLunga=" + std::string(1200, 'x') +
                                "\r\n[Forms]\r\nMainLeft=120\r\n");
    struct Caso { const char* sezione; const char* chiave; std::string predefinito; std::string atteso; };
    const Caso casi[] = {
        {"Settings", "Vuota", "pieno", ""},                 // present but empty: not the default
        {"Settings", "Tab", "", "ab"},                      // control characters dropped
        {"Settings", "Spazi", "", "Y Y"},                   // trimmed
        {"Settings", "Assente", "  Y Y Y", "Y Y Y"},        // default trimmed too
        {"Settings", "Assente", "", ""},
        {"Settings", "Lunga", "", std::string(999, 'x')},   // at most 999 characters
        {"Forms", "MainLeft", "1000", "120"},
        {"Settings", "MainLeft", "1000", "1000"},           // keys belong to their own section
    };
    for (const auto& c : casi)
        EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", c.sezione, c.chiave, c.predefinito), c.atteso)
            << c.sezione << "/" << c.chiave;
}

TEST_F(IniTest, ScritturaConservaIlRestoDelFile)
{
    Prova::ScriviFile(file, "; commento\r\n[Settings]\r\nColoreForm=1\r\n\r\n[Restrizioni]\r\nGiorno=N\r\nNumero=Y\r\n");
    ModGestioneIni::WriteIni("Stellvoro", "settings", "coloreform", "12566463");
    ModGestioneIni::WriteIni("Stellvoro", "Settings", "ColoreListe", "9033978");
    ModGestioneIni::WriteIni("Stellvoro", "Forms", "MainTop", "300");
    ModGestioneIni::DeleteIni("Stellvoro", "Restrizioni", "Numero");
    EXPECT_EQ(Contenuto(),
              "; commento\r\n[Settings]\r\ncoloreform=12566463\r\nColoreListe=9033978\r\n\r\n"
              "[Restrizioni]\r\nGiorno=N\r\n[Forms]\r\nMainTop=300\r\n");
    for (const auto& e : std::filesystem::directory_iterator(cartella.Percorso()))   // no temporary file left
        EXPECT_TRUE(e.path().filename() == "Stellvoro.ini" || e.path().filename() == "Archivi") << e.path();
}

TEST_F(IniTest, ValoreConACapoNonSpezzaIlFile)
{
    ModGestioneIni::WriteIni("Stellvoro", "Options", "Url", "http://a/\r\n[Forms]\r\nMainLeft=1");
    EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Forms", "MainLeft", "vuoto"), "vuoto");
    EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Options", "Url", ""), "http://a/[Forms]MainLeft=1");
}

TEST_F(IniTest, FileIllegibileDaIPredefiniti)
{
    ModGestioneIni::FileImpostazioni().FileName((cartella.Percorso() / "manca" / "x.ini").string());
    EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Options", "Url", "p"), "p");
    ModGestioneIni::WriteIni("Stellvoro", "Options", "Url", "v");   // fails quietly
    EXPECT_FALSE(std::filesystem::exists(cartella.Percorso() / "manca"));
    EXPECT_EQ(ModGestioneIni::LeggiNumero("Forms", "MainLeft", 1000), 1000);
}

// A settings file its owner may write but not read (write-only): its keys read as their
// defaults, and a write fails instead of replacing it with a file holding that one key.
TEST_F(IniTest, FileDiSolaScritturaNonSostituito)
{
    const std::string testo = "[Options]\r\nUrl=vecchio\r\nAltro=1\r\n";
    Prova::ScriviFile(file, testo);
    // Root may read any file: the owner is then "nobody", in a folder where it may write.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chmod(cartella.Percorso().c_str(), 0777), 0);
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    const int esito = Prova::NelFiglio([&] {
        if (root && !Prova::DiventaNessuno()) return 4;
        clsIni ini;
        ini.FileName(file);
        ini.ApplicationKey("Options");
        return (ini.GetValue("Altro", "predefinito") == "predefinito" ? 1 : 0) | (ini.SetValue("Url", "nuovo") ? 2 : 0);
    });
    EXPECT_EQ(esito, 1) << "1: defaults read, 2: written";
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(Contenuto(), testo);
}

// A settings file another process is saving: its keys read as their defaults, a write or a
// removal leaves it as it is, and the user is told once (not at every key) that it is in use;
// once it has been read again, the next time it is found in use is told again.
TEST_F(IniTest, FileInUsoDaUnAltroProgramma)
{
    const std::string testo = "[Options]\r\nUrl=vecchio\r\n";
    Prova::ScriviFile(file, testo);
    Prova::MessaggiDiProva messaggi;
    for (int volta = 1; volta <= 2; ++volta) {
        {
            Prova::FileInUso inUso(file);
            EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Options", "Url", "p"), "p") << volta;
            ModGestioneIni::WriteIni("Stellvoro", "Options", "Url", "nuovo");
            ModGestioneIni::DeleteIni("Stellvoro", "Options", "Url");
            EXPECT_EQ(ModGestioneIni::LeggiNumero("Forms", "MainLeft", 1000), 1000) << volta;
        }
        EXPECT_EQ(Contenuto(), testo) << volta;
        ASSERT_EQ(messaggi.Tutti().size(), 1u) << volta;
        EXPECT_EQ(messaggi.Ultimo().testo, file + " è in uso da un altro programma: riprovare tra qualche istante.");
        EXPECT_EQ(messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
        EXPECT_EQ(messaggi.Ultimo().titolo, "File in uso");
        EXPECT_EQ(ModGestioneIni::ReadIni("Stellvoro", "Options", "Url", "p"), "vecchio") << volta;
        messaggi.Svuota();
    }
}

TEST_F(IniTest, LeggiNumero)
{
    Prova::ScriviFile(file, "[Forms]\r\nA=120\r\nB=abc\r\nC=-15\r\n");
    EXPECT_EQ(ModGestioneIni::LeggiNumero("Forms", "A", 1000), 120);
    EXPECT_EQ(ModGestioneIni::LeggiNumero("Forms", "B", 1000), 1000);
    EXPECT_EQ(ModGestioneIni::LeggiNumero("Forms", "C", 1000), -15);
    EXPECT_EQ(ModGestioneIni::LeggiNumero("Forms", "D", 1000), 1000);
}

} // namespace

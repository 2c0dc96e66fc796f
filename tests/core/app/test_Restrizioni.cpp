/*
 * These tests cover the draw restrictions kept in the "Restrizioni" section of the settings file.
 * CaricaRestrizioni reads the section into globals and lookup tables for weekdays, months and days
 * of the year. RispettaRestrizioni checks a DDMMYYYY date plus the record's weekday digit against
 * them. FiltroRestrizioni, built after a load, takes a snapshot of the same tables and must give
 * the same answers. DescriviRestrizioni and CalcolaPannelloRestrizioni render the settings,
 * ConfermaRestrizioni writes dialog choices back and reloads, and LeggiSceltaRestrizioni reads
 * them into a dialog state. The settings file must be redirected before anything is loaded.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/base/ModGestioneIni.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "support/ArchivioDiProva.h"

namespace {

class RestrizioniTest : public ::testing::Test {
protected:
    // SetUp points the settings file at the temporary folder, so every later write and load in the
    // test uses it.
    void SetUp() override { ModGestioneIni::FileImpostazioni().FileName(FileIni().string()); }
    std::filesystem::path FileIni() const { return cartella.Percorso() / "Stellvoro.ini"; }
    // Writes section "Restrizioni" with the given lines ("Giorno=Y", ...) and loads it.
    void Restrizioni(const std::vector<std::string>& righe)
    {
        // The whole file is replaced by this one section. CaricaRestrizioni has to run afterwards,
        // because the global tables change only when it loads.
        std::string testo = "[Restrizioni]\r\n";
        for (const auto& r : righe) testo += r + "\r\n";
        cartella.Impostazioni(testo);
        modSettaggi::CaricaRestrizioni();
    }
    Prova::CartellaProgramma cartella;
};

struct CasoData {
    const char* data;   // DDMMYYYY
    const char* cifra;  // weekday digit of the record
    // The expected answer of both RispettaRestrizioni and the prepared filter.
    bool passa;
};

struct CasoRestrizione {
    const char* nome;
    std::vector<std::string> chiavi;
    std::vector<CasoData> estrazioni;
};

TEST_F(RestrizioniTest, RispettaRestrizioni)
{
    // Even with no restriction a date must exist. 31/04, 29/02/2007, day 00 and a seven-character
    // date all fail.
    const CasoRestrizione casi[] = {
        {"nessuna restrizione: passa ogni data valida",
         {},
         {{"15042006", "7", true}, {"29022008", "6", true}, {"31042006", "2", false}, {"29022007", "5", false},
          {"00012006", "1", false}, {"1504206", "7", false}}},
        {"interruttori spenti: le scelte non contano",
         {"Giorno=N", "Giorni=NNNNNNN", "Mese=N", "Mesi=NNNNNNNNNNNN", "Periodo=N", "Dal=01gennaio", "Al=01gennaio"},
         {{"15042006", "7", true}, {"01012006", "1", true}}},
        {"periodo 01/11 - 31/01 attraverso la fine dell'anno",
         {"Periodo=Y", "Dal=01novembre", "Al=31gennaio"},
         {{"01112005", "3", true}, {"31122005", "7", true}, {"01012006", "1", true}, {"31012006", "3", true},
          {"01022006", "4", false}, {"31102005", "2", false}, {"15062006", "5", false}}},
        {"periodo 01/12 - 31/01",
         {"Periodo=Y", "Dal=01dicembre", "Al=31gennaio"},
         {{"01122005", "5", true}, {"15012006", "1", true}, {"30112005", "4", false}, {"01022006", "4", false}}},
        {"periodo di un solo giorno",
         {"Periodo=Y", "Dal=15marzo", "Al=15marzo"},
         {{"15032006", "4", true}, {"15032008", "7", true}, {"14032006", "3", false}, {"16032006", "5", false}}},
        {"periodo 02/01 - 01/01: tutto l'anno",
         {"Periodo=Y", "Dal=02gennaio", "Al=01gennaio"},
         {{"01012006", "1", true}, {"02012006", "2", true}, {"31122006", "1", true}, {"29022008", "6", true}}},
        {"29/02 di un anno bisestile conta come 28/02: dentro febbraio",
         {"Periodo=Y", "Dal=01febbraio", "Al=28febbraio"},
         {{"29022008", "6", true}, {"28022007", "4", true}, {"01032008", "7", false}}},
        {"29/02 conta come 28/02: fuori dal periodo che comincia a marzo",
         {"Periodo=Y", "Dal=01marzo", "Al=31dicembre"},
         {{"29022008", "6", false}, {"01032008", "7", true}, {"28022008", "5", false}}},
        {"29/02 conta come 28/02: periodo del solo 28 febbraio",
         {"Periodo=Y", "Dal=28febbraio", "Al=28febbraio"},
         {{"29022008", "6", true}, {"28022006", "3", true}, {"01032008", "7", false}}},
        {"giorni: martedì, giovedì e sabato; decide la cifra del record",
         {"Giorno=Y", "Giorni=NNYNYNY"},
         {{"15042006", "7", true}, {"18042006", "3", true}, {"20042006", "5", true}, {"19042006", "4", false},
          {"15042006", "4", false}, {"16042006", "1", false}}},
        {"giorni: cifra del record fuori da 1..7",
         {"Giorno=Y", "Giorni=YYYYYYY"},
         {{"15042006", "7", true}, {"15042006", "0", false}, {"15042006", "8", false}, {"15042006", "", false},
          {"15042006", "x", false}}},
        {"giorni: restrizione attiva senza giorni",
         {"Giorno=Y", "Giorni=NNNNNNN"},
         {{"15042006", "7", false}, {"18042006", "3", false}}},
        {"giorni: martedì, mercoledì, giovedì e sabato escludono il venerdì",
         {"Giorno=Y", "Giorni=NNYYYNY"},
         {{"19042006", "4", true}, {"07042023", "6", false}, {"16042006", "1", false}}},
        {"mesi: tutti spuntati",
         {"Mese=Y", "Mesi=YYYYYYYYYYYY"},
         {{"15042006", "7", true}, {"31122006", "1", true}}},
        {"mesi: gennaio e dicembre",
         {"Mese=Y", "Mesi=YNNNNNNNNNNY"},
         {{"14012006", "7", true}, {"30122006", "7", true}, {"04022006", "7", false}, {"15042006", "7", false}}},
        {"giorni e periodo insieme",
         {"Giorno=Y", "Giorni=NNNNNNY", "Periodo=Y", "Dal=01aprile", "Al=30aprile"},
         {{"15042006", "7", true}, {"18042006", "3", false}, {"06052006", "7", false}}},
        {"mese del periodo in un'altra lingua: nessuna estrazione",
         {"Periodo=Y", "Dal=01january", "Al=31december"},
         {{"15042006", "7", false}, {"01012006", "1", false}}},
        {"giorno del periodo non numerico: nessuna estrazione",
         {"Periodo=Y", "Dal=xxaprile", "Al=30aprile"},
         {{"15042006", "7", false}}},
        {"giorno oltre la fine del mese (file modificato a mano): riportato all'ultimo del mese",
         {"Periodo=Y", "Dal=31aprile", "Al=31aprile"},
         {{"30042006", "1", true}, {"29042006", "7", false}, {"01052006", "2", false}}},
    };
    for (const auto& c : casi) {
        Restrizioni(c.chiavi);
        // The filter is built after each load so that it holds that case's tables.
        const modSettaggi::FiltroRestrizioni filtro;
        for (const auto& e : c.estrazioni) {
            EXPECT_EQ(modSettaggi::RispettaRestrizioni(e.data, e.cifra), e.passa)
                << c.nome << ": " << e.data << " cifra " << e.cifra;
            // The prepared filter reads a record's eight date characters and one digit.
            if (std::string(e.data).size() == 8 && std::string(e.cifra).size() <= 1) {
                EXPECT_EQ(filtro.Passa(e.data, e.cifra[0]), e.passa) << "filtro: " << c.nome << ": " << e.data;
            }
        }
    }
}

// The prepared filter answers as RispettaRestrizioni for every day of a leap and a common
// year, impossible dates and every weekday character, under each kind of restriction.
TEST_F(RestrizioniTest, FiltroComeRispettaRestrizioni)
{
    // Each setting set is loaded in turn: off, weekdays, no weekday, months, a short period, a
    // period over the year end, everything at once and an unrecognised switch value.
    const std::vector<std::string> impostazioni[] = {
        {},
        {"Giorno=Y", "Giorni=NNYNYNY"},
        {"Giorno=Y", "Giorni=NNNNNNN"},
        {"Mese=Y", "Mesi=YNNNNNNNNNNY"},
        {"Periodo=Y", "Dal=15febbraio", "Al=10marzo"},
        {"Periodo=Y", "Dal=01novembre", "Al=31gennaio"},
        {"Giorno=Y", "Giorni=YNNNNNY", "Mese=Y", "Mesi=NYYYYYYYYYYY", "Periodo=Y", "Dal=28febbraio", "Al=31dicembre"},
        {"Giorno=X", "Mese=N", "Periodo=N"},
    };
    // '\0' stands for an empty digit string. The blank and 'x' are characters that are not digits.
    const char cifre[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ' ', 'x', '\0'};
    for (const auto& chiavi : impostazioni) {
        Restrizioni(chiavi);
        const modSettaggi::FiltroRestrizioni filtro;
        // Days 0 to 32 and months 0 to 13 include impossible dates. 2000 is a leap year and 2001
        // is not, so 29/02 is tested both ways.
        for (int anno : {2000, 2001})
            for (int mese = 0; mese <= 13; ++mese)
                for (int giorno = 0; giorno <= 32; ++giorno) {
                    char data[9];
                    // "%02d%02d%04d" gives exactly eight characters plus the terminator for these
                    // ranges, so data[9] is enough.
                    std::snprintf(data, sizeof data, "%02d%02d%04d", giorno, mese, anno);
                    for (const char c : cifre) {
                        const std::string cifra = c ? std::string(1, c) : std::string();
                        ASSERT_EQ(filtro.Passa(data, c), modSettaggi::RispettaRestrizioni(data, cifra))
                            << (chiavi.empty() ? "" : chiavi[0]) << " " << data << " '" << cifra << "'";
                    }
                }
    }
}

TEST_F(RestrizioniTest, TabelleCaricate)
{
    // A period from 30 December to 2 January wraps the year end. Giorni "NNYNYNY" enables digits
    // 3, 5 and 7, which become slots 3, 5 and 7 in GiorniSettimanaAmmessi.
    Restrizioni({"Giorno=Y", "Giorni=NNYNYNY", "Mese=Y", "Mesi=YNNNNNNNNNNY", "Periodo=Y", "Dal=30dicembre",
                 "Al=02gennaio"});
    EXPECT_EQ(modSettaggi::RestrizioneGiorno, "Y");
    EXPECT_EQ(modSettaggi::GiorniScelti, "NNYNYNY");
    EXPECT_EQ(modSettaggi::MesiScelti, "YNNNNNNNNNNY");
    const std::array<bool, 8> giorni = {false, false, false, true, false, true, false, true};
    EXPECT_EQ(modSettaggi::GiorniSettimanaAmmessi, giorni);
    // MesiAmmessi is indexed by month number, so slot 1 is January.
    EXPECT_TRUE(modSettaggi::MesiAmmessi[1]);
    EXPECT_FALSE(modSettaggi::MesiAmmessi[2]);
    int ammessi = 0;
    for (bool b : modSettaggi::GiorniAnnoAmmessi) ammessi += b;
    // Slot 0 is 1 January, so 2 January is slot 1 and 30 and 31 December are slots 363 and 364.
    // Those four are the only allowed days.
    EXPECT_EQ(ammessi, 4);   // 30 and 31 December, 1 and 2 January
    EXPECT_TRUE(modSettaggi::GiorniAnnoAmmessi[0]);
    EXPECT_TRUE(modSettaggi::GiorniAnnoAmmessi[1]);
    EXPECT_TRUE(modSettaggi::GiorniAnnoAmmessi[363]);
    EXPECT_TRUE(modSettaggi::GiorniAnnoAmmessi[364]);

    // Without the section every table lets everything through.
    Restrizioni({});
    // After a load with no section, every weekday slot 1 to 7 and every day slot 0 to 366 are
    // true.
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(modSettaggi::GiorniSettimanaAmmessi[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= 366; ++i) EXPECT_TRUE(modSettaggi::GiorniAnnoAmmessi[static_cast<std::size_t>(i)]);
}

TEST_F(RestrizioniTest, DescriviRestrizioni)
{
    const std::string nessuna = "     Non sono state applicate restrizioni nella ricerca";
    const std::string giorni = "     Solo estrazioni avvenute nei giorni di: ";
    const std::string mesi = "     Solo estrazioni avvenute nei mesi di  : ";
    const std::string periodo = "     Solo estrazioni avvenute tra il ";
    const std::string numeri = "     Sono stati esclusi alcuni mumeri dalle ricerche";
    // Numeri holds one flag per number, 90 in all. "1" lets a number through, so a leading "0"
    // excludes one number.
    const std::string escluso = "Numeri=0" + std::string(89, '1');
    struct Caso {
        const char* nome;
        std::vector<std::string> chiavi;
        bool omettiNumeri, suUnaRiga;
        std::string atteso;
    };
    // suUnaRiga ends each part with "-" where the report form uses CR LF. Choosing every month or
    // every weekday counts as no restriction. Stored period values are echoed even when they are
    // not recognised, and the period defaults to the whole year.
    const Caso casi[] = {
        {"tutto spento", {}, false, false, nessuna},
        {"tutto spento su una riga", {"Giorno=N", "Mese=N", "Periodo=N"}, false, true, nessuna},
        {"giorni e periodo su una riga",
         {"Giorno=Y", "Giorni=NNYNYNY", "Periodo=Y", "Dal=01gennaio", "Al=31marzo"}, false, true,
         giorni + "mar gio sab -" + periodo + "01 gennaio e il 31 marzo"},
        {"giorni e periodo per il resoconto",
         {"Giorno=Y", "Giorni=NNYNYNY", "Periodo=Y", "Dal=01gennaio", "Al=31marzo"}, false, false,
         giorni + "mar gio sab \r\n" + periodo + "01 gennaio e il 31 marzo"},
        {"mesi", {"Mese=Y", "Mesi=YNYNNNNNNNNY"}, false, false, mesi + "gen mar dic \r\n"},
        {"tutti i mesi non sono una restrizione", {"Mese=Y", "Mesi=YYYYYYYYYYYY"}, false, false, nessuna},
        {"tutti i giorni non sono una restrizione", {"Giorno=Y", "Giorni=YYYYYYY"}, false, false, nessuna},
        {"martedì, mercoledì, giovedì e sabato escludono gli altri giorni",
         {"Giorno=Y", "Giorni=NNYYYNY"}, false, true, giorni + "mar mer gio sab -"},
        {"nessun giorno", {"Giorno=Y", "Giorni=NNNNNNN"}, false, true, giorni + "-"},
        {"numeri esclusi", {"Numero=Y", escluso}, false, false, numeri + "\r\n"},
        {"numeri esclusi omessi", {"Numero=Y", escluso}, true, false, nessuna},
        {"numeri tutti ammessi", {"Numero=Y", "Numeri=" + std::string(90, '1')}, false, false, nessuna},
        {"periodo con valori memorizzati non riconosciuti", {"Periodo=Y", "Dal=01january", "Al=31march"}, false,
         false, periodo + "01 january e il 31 march"},
        {"periodo predefinito", {"Periodo=Y"}, false, false, periodo + "01 gennaio e il 31 dicembre"},
    };
    for (const auto& c : casi) {
        Restrizioni(c.chiavi);
        EXPECT_EQ(modSettaggi::DescriviRestrizioni(c.omettiNumeri, c.suUnaRiga), c.atteso) << c.nome;
    }
}

TEST_F(RestrizioniTest, PannelloDellaFinestraPrincipale)
{
    // With nothing active no line is shown, the panel is 1215 twips high and the button sits at
    // 590.
    Restrizioni({});
    auto p = modSettaggi::CalcolaPannelloRestrizioni();
    EXPECT_TRUE(p.nessuna);
    EXPECT_EQ(p.visibile, (std::array<bool, 4>{}));
    EXPECT_EQ(p.altezzaTwips, 1215);
    EXPECT_EQ(p.topPulsanteTwips, 590);

    Restrizioni({"Numero=Y", "Numeri=0" + std::string(89, '1'), "Giorno=Y", "Giorni=YNNNNNN", "Mese=Y",
                 "Mesi=YNNNNNNNNNNN", "Periodo=Y"});
    p = modSettaggi::CalcolaPannelloRestrizioni();
    EXPECT_FALSE(p.nessuna);
    EXPECT_EQ(p.visibile, (std::array<bool, 4>{true, true, true, true}));
    // Each visible line is 280 twips below the previous one. Four lines add 4 × 280 = 1120 to both
    // the height (1215 → 2335) and the button top (590 → 1710).
    EXPECT_EQ(p.topTwips, (std::array<int, 4>{510, 790, 1070, 1350}));
    EXPECT_EQ(p.altezzaTwips, 2335);
    EXPECT_EQ(p.topPulsanteTwips, 1710);

    // The lines shown stack without gaps.
    Restrizioni({"Giorno=Y", "Giorni=YNNNNNN", "Periodo=Y"});
    p = modSettaggi::CalcolaPannelloRestrizioni();
    // With only weekdays and period active, slots 1 and 3 are shown. They take the first two
    // positions, 510 and 790, and add 2 × 280 = 560 to the height (1775) and the button top
    // (1150).
    EXPECT_EQ(p.visibile, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(p.topTwips[1], 510);
    EXPECT_EQ(p.topTwips[3], 790);
    EXPECT_EQ(p.altezzaTwips, 1775);
    EXPECT_EQ(p.topPulsanteTwips, 1150);
}

TEST_F(RestrizioniTest, ConfermaDelDialogo)
{
    // The starting file holds excluded numbers and a second section, to check what
    // ConfermaRestrizioni removes and what it keeps.
    cartella.Impostazioni("[Restrizioni]\r\nNumero=Y\r\nNumeri=0" + std::string(89, '1') + "\r\n[Forms]\r\nMainLeft=10\r\n");
    struct Caso { int giorno, mese, giornoAtteso; const char* testo; };
    // The day is clamped to the length of its month, and February always counts as 28. The stored
    // text is a two-digit day followed by the Italian month name.
    const Caso casi[] = {
        {31, 4, 30, "30aprile"}, {31, 6, 30, "30giugno"}, {31, 9, 30, "30settembre"}, {31, 11, 30, "30novembre"},
        {30, 4, 30, "30aprile"}, {29, 2, 28, "28febbraio"}, {30, 2, 28, "28febbraio"}, {31, 2, 28, "28febbraio"},
        {28, 2, 28, "28febbraio"}, {31, 12, 31, "31dicembre"}, {1, 1, 1, "01gennaio"},
    };
    for (const auto& c : casi) {
        modSettaggi::SceltaRestrizioni s;
        s.giorno = true;
        // Weekday slots 1 and 7 are set, so "YNNNNNY" is saved. Month 3 is ticked while the month
        // switch stays off, which gives Mese=N with Mesi still saved.
        s.giorni = {false, true, false, false, false, false, false, true};
        s.periodo = true;
        s.mesi[3] = true;
        s.giornoDal = c.giorno;
        s.meseDal = c.mese;
        s.giornoAl = c.giorno;
        s.meseAl = c.mese;
        modSettaggi::ConfermaRestrizioni(s);
        // The clamped day is also written back into the choice that was passed in.
        EXPECT_EQ(s.giornoDal, c.giornoAtteso);
        EXPECT_EQ(s.giornoAl, c.giornoAtteso);
        EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Dal", "?"), c.testo);
        EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Al", "?"), c.testo);
    }
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Giorno", "?"), "Y");
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Giorni", "?"), "YNNNNNY");
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Mese", "?"), "N");
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Mesi", "?"), "NNYNNNNNNNNN");
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "Periodo", "?"), "Y");
    // The excluded-numbers keys are gone, the other sections untouched.
    const std::string file = Prova::LeggiFile(FileIni());
    EXPECT_EQ(file.find("Numero"), std::string::npos) << file;
    EXPECT_NE(file.find("MainLeft=10"), std::string::npos);
    EXPECT_EQ(modSettaggi::DescriviRestrizioni(false, true).find("mumeri"), std::string::npos);
    // The tables follow the confirmation.
    EXPECT_TRUE(modSettaggi::RispettaRestrizioni("01012006", "7"));
    EXPECT_FALSE(modSettaggi::RispettaRestrizioni("02012006", "7"));
    EXPECT_FALSE(modSettaggi::RispettaRestrizioni("01012006", "3"));
}

TEST_F(RestrizioniTest, SceltaMostrataDalDialogo)
{
    // "Giorni=NYN" is shorter than seven characters, so only slot 2 is set. "xxaprile" leaves the
    // day at 1 but still gives month 4.
    Restrizioni({"Giorno=Y", "Giorni=NYN", "Mese=Y", "Mesi=NNNNNNNNNNNY", "Periodo=Y", "Dal=05marzo", "Al=xxaprile"});
    auto s = modSettaggi::LeggiSceltaRestrizioni();
    EXPECT_TRUE(s.giorno);
    EXPECT_EQ(s.giorni, (std::array<bool, 8>{false, false, true, false, false, false, false, false}));
    EXPECT_TRUE(s.mese);
    EXPECT_TRUE(s.mesi[12]);
    EXPECT_FALSE(s.mesi[11]);
    EXPECT_TRUE(s.periodo);
    EXPECT_EQ(s.giornoDal, 5);
    EXPECT_EQ(s.meseDal, 3);
    EXPECT_EQ(s.giornoAl, 1);   // an unreadable day leaves the first entry
    EXPECT_EQ(s.meseAl, 4);

    // Without the section every switch is off, every weekday is ticked and the period runs from
    // 1/1 to 31/12.
    Restrizioni({});
    s = modSettaggi::LeggiSceltaRestrizioni();
    EXPECT_FALSE(s.giorno || s.mese || s.periodo);
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(s.giorni[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.giornoDal, 1);
    EXPECT_EQ(s.meseDal, 1);
    EXPECT_EQ(s.giornoAl, 31);
    EXPECT_EQ(s.meseAl, 12);
}

} // namespace

// The four report buttons of the quaterna window: text files and printouts of the two-number
// search and of the statistics of all ambi, on the shipped archive.
#include "NumeriSimpaticiDiProva.h"

#include <cstdlib>
#include <filesystem>

#include "core/base/Messaggi.h"

namespace {

using namespace ProvaSimpatici;

// Splits the file's bytes at each CR LF and drops the separators. For "a\r\nb\r\n": the first CR
// LF is found at 1, giving "a" and da = 3; the next at 4, giving "b" and da = 6; no more are found
// and da equals the size, 6. Bytes after the last CR LF are left out of the result, and the
// expectation below then records it. Empty input gives no lines and passes.
std::vector<std::string> Righe(const std::string& byte)
{
    std::vector<std::string> l;
    std::size_t da = 0;
    for (std::size_t a; (a = byte.find("\r\n", da)) != std::string::npos; da = a + 2) l.push_back(byte.substr(da, a - da));
    EXPECT_EQ(da, byte.size()) << "every line ends with CR LF";
    return l;
}

// Report tests on the quaterna window `f`. Each button press draws its file name from the queue in
// amb.dialoghi and its copy count from amb.dialoghi.copie, shows its messages through
// amb.messaggi, and sends its printouts to amb.stampa.documenti.
class RapportiSimpatici : public FinestraSimpatici {
protected:
    // Names are resolved inside the test's own folder, so each report goes to a separate file
    // there.
    std::string File(const char* nome) { return (amb.cartella.Percorso() / nome).string(); }
    // Saves through the button into the file given; the lines written.
    std::vector<std::string> Salva(const char* pulsante, const char* nome)
    {
        // The name must be queued before the press, because the button asks for its file during
        // the press itself.
        amb.dialoghi.fileDaSalvare.push_back(File(nome));
        Prova::Premi(f, pulsante);
        return Righe(Prova::LeggiFile(File(nome)));
    }
    // Ten spaces: the blank line the reports write between their blocks.
    static const std::string Bianca;
};
const std::string RapportiSimpatici::Bianca(10, ' ');

TEST_F(RapportiSimpatici, FileDellaRicercaDiDueNumeri)
{
    Cerca(8, 61);
    const auto l = Salva("cmdPrintToFile", "ambo.Txt");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.Txt)|*.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Ricerca_simultanea_ BA");
    const std::vector<std::string> testa{
        "Ricerca simultanea per il gioco della quaterna ",
        "Ambo : 8 -61   Dal 07/01/1871 al 21/08/2026",
        "Sulle ruote :  BA",
        Bianca,
        "Non sono state applicate restrizioni nella ricerca",
        Bianca,
        "*----------------*---------*---------*---------*-------*----------*----------------*",
        "| Ambo ricercato | Sortite | Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore |",
        "*----------------*---------*---------*---------*-------*----------*----------------*",
        Bianca,
        "  8-61               22       574      1331        22     1,1758        22  BA       ",
        Bianca,
        "*--------*---------*---------*---------*-------*----------*----------------*",
        "| Ambo   | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore |",
        "*--------*---------*---------*---------*-------*----------*----------------*",
        Bianca,
        "  01-03       1       121      2254        17     0,1915        17  BA          ",
    };
    // 16 header lines, then 66 rows. `testa` holds the 16 header lines plus the first row (index
    // 16), hence the 17 lines compared next.
    ASSERT_EQ(l.size(), 16u + 66u);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 17), testa);
    // Every row from index 16 on has the same fixed width of 80 characters.
    for (std::size_t i = 16; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 80u) << i;
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The whole file, byte for byte.
    const auto atteso = std::filesystem::path(STELLVORO_SORGENTI) / "tests/ui/searches/Ricerca_simultanea_8_61_BA.Txt";
    // With this variable set, the reference file is first rewritten from this run, so the
    // comparison that follows then matches by construction.
    if (std::getenv("STELLVORO_RISCRIVI_ATTESI")) Prova::ScriviFile(atteso, Prova::LeggiFile(File("ambo.Txt")));
    EXPECT_EQ(Prova::LeggiFile(File("ambo.Txt")), Prova::LeggiFile(atteso));

    // The rows in the order the list shows them.
    Prova::Controllo<ListaNumerica>(f, "ListView1")->ColonnaCliccata(2);
    const auto ordinate = Salva("cmdPrintToFile", "ordinato.Txt");
    // After the click on column 2 the file follows the list's shown order. The file row is two
    // spaces plus the first cell, which is 5 characters wide, hence 7 characters.
    EXPECT_EQ(ordinate[16].substr(0, 7), "  " + Riga(f, "ListView1", 0)[0].toStdString());
}

TEST_F(RapportiSimpatici, FileDellaStatisticaERestrizioni)
{
    // Only box 0 is ticked, and the report names it "Tutte".
    Ruote(f, {0});
    Prova::Premi(f, "cmdTutti");
    auto l = Salva("cmdPrintToFileTutti", "tutti.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Ricerca_simultanea_ Tutte");
    // 10 header lines, then one line for each row of ListViewTutti; the first row is at index 10,
    // and each row is 110 characters wide.
    ASSERT_EQ(l.size(), 10u + static_cast<std::size_t>(ProvaSimpatici::Righe(f, "ListViewTutti")));
    EXPECT_EQ(l[1], "Tutti gli ambi dal 07/01/1871 al 21/08/2026");
    EXPECT_EQ(l[2], "Sulle ruote :  Tutte");
    EXPECT_EQ(l[6], "*----------------*---------------*---------*---------*---------*-------*----------*----------------*------------*");
    EXPECT_EQ(l[7], "| Ambo ricercato | Ambi abbinati | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore | Rit. simul.|");
    EXPECT_EQ(l[10].substr(0, 39), "     01-02            53-69           4");
    for (std::size_t i = 10; i < l.size(); ++i) ASSERT_EQ(l[i].size(), 110u) << i;

    // A Saturday-only restriction: its line, then the empty line after its line break.
    SoloSabato();
    Cerca(8, 61);
    l = Salva("cmdPrintToFile", "sabato.Txt");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.begin() + 8),
              (std::vector<std::string>{Bianca, "Solo estrazioni avvenute nei giorni di: sab ", "", Bianca,
                                        "*----------------*---------*---------*---------*-------*----------*----------------*"}));
}

// A file that cannot be written: the error naming it.
TEST_F(RapportiSimpatici, FileNonScrivibile)
{
    Cerca(8, 61);
    // The "manca" folder is never created, so writing into it cannot succeed.
    const std::string file = (amb.cartella.Percorso() / "manca" / "ambo.Txt").string();
    amb.dialoghi.fileDaSalvare.push_back(file);
    Prova::Premi(f, "cmdPrintToFile");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + file + " !");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// An existing file: "No" leaves it as it was, "Yes" replaces it with the report alone.
TEST_F(RapportiSimpatici, FileEsistente)
{
    Cerca(8, 61);
    // The old line is longer than any header line, so any old bytes left behind would show up in
    // the size check at the end.
    Prova::ScriviFile(File("esiste.Txt"), "vecchio contenuto piu' lungo di qualunque riga di intestazione\r\n");
    const std::string vecchio = Prova::LeggiFile(File("esiste.Txt"));
    amb.messaggi.Rispondi(Messaggi::vbNo);
    amb.dialoghi.fileDaSalvare.push_back(File("esiste.Txt"));
    Prova::Premi(f, "cmdPrintToFile");
    EXPECT_EQ(Prova::LeggiFile(File("esiste.Txt")), vecchio);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + File("esiste.Txt") + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    // The question also carries the exclamation icon and default button 1, checked as the window
    // sets them.
    EXPECT_EQ(amb.messaggi.Ultimo().Predefinito(), 1);
    amb.messaggi.Rispondi(Messaggi::vbYes);
    amb.dialoghi.fileDaSalvare.push_back(File("esiste.Txt"));
    Prova::Premi(f, "cmdPrintToFile");
    const auto l = Righe(Prova::LeggiFile(File("esiste.Txt")));
    // Same 82 lines as a fresh report, so nothing of the old content remains.
    EXPECT_EQ(l.size(), 16u + 66u);
    EXPECT_EQ(l[0], "Ricerca simultanea per il gioco della quaterna ");
}

// Empty lists: the message before any dialog, for all four buttons, and no file.
TEST_F(RapportiSimpatici, NullaDaStampare)
{
    Prova::ScriviFile(File("esiste.Txt"), "resta\r\n");
    // No search has run, so every list is empty; each button must answer with the message alone.
    for (const char* pulsante : {"cmdPrintToFile", "cmdPrintToFileTutti", "cmdStampa", "cmdStampaTutti"}) {
        SCOPED_TRACE(pulsante);
        amb.messaggi.Svuota();
        amb.dialoghi.fileDaSalvare.push_back(File("esiste.Txt"));
        // One answer of each kind is queued; since no dialog may open, they are cleared after each
        // button so that the next one starts from a single answer again.
        amb.dialoghi.copie.push_back(1);
        Prova::Premi(f, pulsante);
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Non c'è nulla da stampare!");
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), 0);
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "");
        EXPECT_TRUE(amb.dialoghi.chiamate.empty());
        amb.dialoghi.fileDaSalvare.clear();
        amb.dialoghi.copie.clear();
    }
    EXPECT_EQ(Prova::LeggiFile(File("esiste.Txt")), "resta\r\n");
    EXPECT_TRUE(amb.stampa.documenti.empty());
}

// 735 abbinamenti in two copies: rows 1-51 on each copy, a copy to a sheet. The statistics of
// all ambi: 83 rows on a copy's first page and 89 on the others, the header repeated.
TEST_F(RapportiSimpatici, Stampe)
{
    // Boxes 0 and 11 ticked, for the 735 abbinamenti of the comment above.
    Ruote(f, {0, 11});
    Cerca(8, 61);
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    // Two copies, each on its own sheet: one page per copy.
    ASSERT_EQ(doc.pagine.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto t = doc.Testo(p);
        // 17 header lines, then rows 0 to 50 of ListView1; the first 5 characters after the indent
        // match that row's first cell.
        ASSERT_EQ(t.size(), 17u + 51u);
        EXPECT_EQ(t[1], "Ricerca simultanea per il gioco della quaterna");
        EXPECT_EQ(t[17].substr(2, 5), Riga(f, "ListView1", 0)[0].toStdString());
        EXPECT_EQ(t.back().substr(2, 5), Riga(f, "ListView1", 50)[0].toStdString());
    }
    // Cancel prints nothing.
    Prova::Premi(f, "cmdStampa");
    EXPECT_EQ(amb.stampa.documenti.size(), 1u);

    Prova::Premi(f, "cmdTutti");
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampaTutti");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);
    const auto& tutti = amb.stampa.documenti[1];
    // The wider table of all ambi prints in 8 points rather than 10.
    EXPECT_EQ(tutti.punti, 8);
    // 17431 rows: 83, then 89 a page, 82 on the last of each copy.
    ASSERT_EQ(tutti.pagine.size(), 2u * 196u);
    const std::size_t testa = 11;
    EXPECT_EQ(tutti.Testo(0).size(), testa + 83);
    EXPECT_EQ(tutti.Testo(1).size(), 5u + 89);
    EXPECT_EQ(tutti.Testo(195).size(), 5u + 82);
    // Page 196 starts the second copy, identical to the first copy's first page.
    EXPECT_EQ(tutti.Testo(196), tutti.Testo(0));
    EXPECT_EQ(tutti.Testo(1)[2], "| Ambo ricercato | Ambi abbinati | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore | Rit. simul.|");
    EXPECT_EQ(tutti.Testo(0)[testa].substr(0, 10), "     01-02");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

} // namespace

/*
 * Checks how the builder window writes its three reports to text files and prints its two result
 * lists. The fixture opens the shipped archive with fixed ambate options. Each test fills the
 * lists either by hand through Riempi or by a real verification, then presses a command. The test
 * environment's save dialog, printer dialog and message boxes answer in the user's place, and the
 * test reads back the file lines, the messages and the printed pages. Intestazione and Caso build
 * the expected heading and verification rows; Comandi pairs each save command with the file name
 * its dialog must propose.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>

#include "core/base/Ansi.h"
#include "core/base/Messaggi.h"
#include "core/base/Stampa.h"
#include "core/builder/RigheCostruttore.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmMultiRuota.h"
#include "ui/kit/Finestre.h"
#include "support/AnteprimaStampa.h"
#include "support/FileNonScrivibili.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using namespace Messaggi;
using Prova::Controllo;
using Costruttore::RigaVerifica;
using Costruttore::RisultatoAlgoritmo;

// First line of every file heading and of every printed copy, including the multi-wheel window's.
const std::string Prodotto = "Stellvoro 2 - Costruttore di algoritmi da un'idea di Scalverno";
// Blank lines in the files are 90 spaces wide, the same width every printed verification row has
// (see the check on the last printed row).
const std::string Vuota(90, ' ');

// The file heading of the options the fixture sets, then `seguito`.
std::vector<std::string> Intestazione(std::vector<std::string> seguito)
{
    // The nine heading lines in the order the other tests index them: 0 product, 1 blank, 2
    // interval, 3 search wheels, 4 play wheels, 5 game type, 6 spia, 7 colpi, 8 monthly index.
    std::vector<std::string> r = {Prodotto,
                                  Vuota,
                                  "Intervallo di ricerca         : dal 02/01/2024 al 21/08/2026",
                                  "Ruota/e di ricerca condizione : NA ",
                                  "Ruota/e di gioco              : NA ",
                                  "Tipo di gioco                 : Ambate",
                                  "Spia                          : Numero fisso 45 in qualsiasi posizione",
                                  "Colpi di gioco                : 9",
                                  "Indice mensile                : tutti"};
    // The report's own lines follow right after the ninth heading line, with no separator of their
    // own.
    r.insert(r.end(), seguito.begin(), seguito.end());
    return r;
}

// A verification row whose thirteen texts follow the column order of the file line: spia date,
// wheel, number, position, monthly and annual index, forecast, hit date, hit wheel, colpo. Only
// the spia date and hit date vary.
RigaVerifica Caso(const std::string& data, const std::string& sortita)
{
    RigaVerifica r;
    // "--" and "- 2" are what an unresolved case shows for hit wheel and colpo; the file and
    // printout tests check these exact texts.
    const std::array<std::string, 13> t = {data, "NA", "45", " 3", " 5", "127", " ", " 1", sortita, "--", "- 2", "", ""};
    r.Testi = t;
    return r;
}

// The builder on the shipped archive set for an ambate search with number spia 45 in any
// position, Napoli for search and play, 9 colpi, 02/01/2024 - 21/08/2026, every monthly index.
class RapportiTest : public ::testing::Test {
protected:
    // Sets every option the heading reads, so each expected heading line is known in advance.
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        // An empty text means the archive folder opened; any other text is the failure, printed by
        // the expectation.
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        // The first choice of each option group, which gives "Numero fisso 45 in qualsiasi
        // posizione" in the spia line.
        for (const char* n : {"optSpia_0", "optTipo_0", "optPosizioni_0", "optPeriodo_0"})
            Controllo<QAbstractButton>(f, n)->click();
        Prova::Scegli(f, "cboNumero", "45");
        Prova::Scegli(f, "cboTipoRicerca", "Ambate");
        Prova::Scegli(f, "cboIndice", "Tutti");
        for (const char* n : {"chkRuota", "chkRuotaG"})
            for (int w = 0; w <= 11; ++w) Controllo<QAbstractButton>(f, QString("%1_%2").arg(n).arg(w))->setChecked(w == 6);
        // All five positions ticked make the game line plain "Ambate"; unticking some adds the
        // positions, as LIntestazioneLeggeIControlli shows.
        for (int p = 1; p <= 5; ++p) Controllo<QAbstractButton>(f, QString("chkPosizioneA_%1").arg(p))->setChecked(true);
        Prova::Scrivi(f, "txtColpi", "9");
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2024, 1, 2));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2026, 8, 21));
        // Records the options as those of a run; the report headings are taken from this state,
        // not from the controls.
        EXPECT_TRUE(f->PreparaStatoRicerca());
        return f;
    }
    // Every source of the three reports filled.
    static void Riempi(frmCostruttore* f)
    {
        f->Risultati().MostraRisultati({{" 1' su NA +  0", {"  34", "  20", " 58,82%", "45"}, "106+00000_45111111", false}});
        // The second case is still in play, so the reports carry an "IN CORSO" row.
        f->Verifica().MostraVerifica({Caso("05/01/2024", "11/01/2024"), Caso("08/08/2026", "IN CORSO")});
        Controllo<QLabel>(f, "lblDescrizioneRisultatiOttenuti")->setText(" 1' su NA +  0 : risultati ottenuti ");
        Controllo<QLineEdit>(f, "txtAlgoritmoCapogioco")->setText(" 1' su NA +  0");
        Controllo<QLabel>(f, "lblCapoAbbinamenti")->setText("45");
        Controllo<QLineEdit>(f, "txtDataAbbinamenti")->setText("21/08/2026");
        auto* abbinati = Controllo<QListWidget>(f, "lstNumeriAbbinati");
        abbinati->clear();
        // Two numbers keep their order in the abbinamenti file, after its capo line.
        abbinati->addItems({" 12,5%  n.  7", "  6,3%  n. 88"});
    }
    std::filesystem::path File(const std::string& nome) const { return amb.cartella.Percorso() / nome; }
    // Presses a command with the save dialog answering `file`.
    void Salva(QWidget* f, const char* comando, const std::filesystem::path& file)
    {
        // Exactly one queued answer, so each press of a command consumes it and a second dialog
        // would find none.
        amb.dialoghi.fileDaSalvare = {file.string()};
        Prova::Premi(f, comando);
    }
    std::vector<std::string> Righe(const std::filesystem::path& file) const
    {
        // The files are Windows-1252; converting to UTF-8 first lets the expectations be written
        // with plain "à".
        return Ansi::Righe(Ansi::InUtf8(Prova::LeggiFile(file)));
    }
    Prova::AmbienteFinestre amb;
};

// A save command and the base name its dialog proposes.
struct Comando {
    const char* nome;
    const char* file;
};
const Comando Comandi[] = {
    {"cmdPrintTofileAbbinamenti", "ReportAbbinamentiNumerici"},
    {"cmdPrintToFileAlgoritmi", "ReportAlgoritmi"},
    {"cmdPrintToFileRisultati", "RisultatiAlgoritmo"},
};

// Each command looks only at its own list: a filled case list does not make the algorithm print
// run, and a filled algorithm list does not make the case print run.
TEST_F(RapportiTest, ElenchiVuotiNessunDialogo)
{
    auto* f = Apri();
    // With the capo set but the abbinati list empty, the abbinamenti command still opens no
    // dialog.
    Controllo<QLabel>(f, "lblCapoAbbinamenti")->setText("45");
    for (const auto& c : Comandi) Prova::Premi(f, c.nome);
    Prova::Premi(f, "cmdStampaRisultati_0");
    Prova::Premi(f, "cmdStampaRisultati_1");
    // One list filled does not make the other command print.
    f->Verifica().MostraVerifica({Caso("08/08/2026", "IN CORSO")});
    Prova::Premi(f, "cmdStampaRisultati_0");
    f->Verifica().MostraVerifica({});
    f->Risultati().MostraRisultati({{"A", {"1", "2", "3", "4"}, "", false}});
    Prova::Premi(f, "cmdStampaRisultati_1");
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(amb.stampa.documenti.empty());
}

TEST_F(RapportiTest, NomiPropostiEAnnulla)
{
    auto* f = Apri();
    Riempi(f);
    for (const auto& c : Comandi) {
        // A nullopt answer is Cancel in the save dialog: nothing written and no message, only the
        // dialog call recorded.
        amb.dialoghi.fileDaSalvare = {std::nullopt};
        Prova::Premi(f, c.nome);
        ASSERT_FALSE(amb.dialoghi.chiamate.empty());
        const auto& d = amb.dialoghi.chiamate.back();
        EXPECT_EQ(d.titolo, "Salva risultati su file") << c.nome;
        EXPECT_EQ(d.filtro, "File di testo (*.Txt)|*.Txt") << c.nome;
        // Each command proposes its own base name, taken from Comandi.
        EXPECT_EQ(d.predefinito, c.file) << c.nome;
    }
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 3u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The proposed name accepted as it is takes the filter's extension.
    Salva(f, "cmdPrintToFileAlgoritmi", File("ReportAlgoritmi"));
    EXPECT_TRUE(std::filesystem::exists(File("ReportAlgoritmi.Txt")));
    EXPECT_FALSE(std::filesystem::exists(File("ReportAlgoritmi")));
}

// Over an existing file: Yes adds a whole second report after the first, No replaces it,
// Cancel leaves it as it was; No is the default button.
TEST_F(RapportiTest, FileEsistenteAccodaSostituisceOLascia)
{
    auto* f = Apri();
    Riempi(f);
    for (const auto& c : Comandi) {
        const auto file = File(std::string(c.file) + ".txt");
        // Removed first so the first save finds no file and asks nothing.
        std::filesystem::remove(file);
        amb.messaggi.Svuota();
        Salva(f, c.nome, file);
        const std::string primo = Prova::LeggiFile(file);
        ASSERT_FALSE(primo.empty()) << c.nome;
        EXPECT_TRUE(amb.messaggi.Vuoto()) << c.nome;
        // Yes gives two copies of the report; No and Cancel leave one.
        const std::pair<int, std::string> risposte[] = {{vbYes, primo + primo}, {vbNo, primo}, {vbCancel, primo}};
        for (const auto& [risposta, dopo] : risposte) {
            // The file is reset to one copy before each answer, so no answer's result depends on
            // the one before it.
            Prova::ScriviFile(file, primo);
            amb.messaggi.Svuota();
            // The queued answer is used by the next message box, the overwrite question.
            amb.messaggi.Rispondi(risposta);
            Salva(f, c.nome, file);
            EXPECT_EQ(Prova::LeggiFile(file), dopo) << c.nome << " " << risposta;
            ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
            const auto& m = amb.messaggi.Ultimo();
            EXPECT_EQ(m.testo, "Il file " + file.string() + " è già esistente. Le informazioni vanno aggiunte in calce ?");
            EXPECT_EQ(m.titolo, "Conferma");
            EXPECT_EQ(m.Pulsanti(), vbYesNoCancel);
            EXPECT_EQ(m.Icona(), vbExclamation);
            // Button index 1 of Yes/No/Cancel is No.
            EXPECT_EQ(m.Predefinito(), 1) << "No";
        }
    }
    // Windows-1252 with CR LF: "quantità" is one byte E0.
    const std::string algoritmi = Prova::LeggiFile(File("ReportAlgoritmi.txt"));
    EXPECT_NE(algoritmi.find("Pres./quantit\xE0: 20, % presenza: 58,82%, N: 45\r\n"), std::string::npos);
    // 0xC3 would be the first byte of "à" in UTF-8; its absence shows that nothing in the file was
    // written as UTF-8.
    EXPECT_EQ(algoritmi.find("\xC3"), std::string::npos);
    // The second report starts right after the first one's two closing blank lines.
    const auto righe = Righe(File("ReportAlgoritmi.txt"));
    // The loop ended with Cancel, so the file holds a single report: heading, the algorithm line
    // and two blank lines.
    EXPECT_EQ(righe, Intestazione({"Algoritmi rintracciati        : ", Vuota,
                                   "Algoritmo:  1' su NA +  0, Sort.: 34, Pres./quantità: 20, % presenza: 58,82%, N: 45",
                                   Vuota, Vuota}));
    // The abbinamenti report keeps only three heading lines (product and the two wheel lines) and
    // has no closing blank lines.
    EXPECT_EQ(Righe(File("ReportAbbinamentiNumerici.txt")),
              (std::vector<std::string>{Prodotto, "Ruota/e di ricerca condizione : NA ",
                                        "Ruota/e di gioco              : NA ",
                                        "Algoritmo capogioco           : 1' su NA +  0",
                                        "Numeri Abbinati al capogioco 45 da giocare per 9 colpi dal 21/08/2026 : ",
                                        " 12,5%  n.  7", "  6,3%  n. 88"}));
}

// A file that cannot be written: the error message and nothing else; an existing file keeps
// its bytes, also when the answer was to add to it.
TEST_F(RapportiTest, FileNonScrivibile)
{
    auto* f = Apri();
    Riempi(f);
    // Casi gives file paths that cannot be written, each with an answer that is non-zero when the
    // file already exists and the overwrite question comes first.
    const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
    for (const auto& c : Comandi)
        for (const auto& [file, risposta] : guasti.Casi()) {
            amb.messaggi.Svuota();
            // Zero means no question is expected, so nothing is queued.
            if (risposta) amb.messaggi.Rispondi(risposta);
            Salva(f, c.nome, file);
            const std::string errore = "Errore durante la scrittura del file " + file.string() + " !";
            ASSERT_FALSE(amb.messaggi.Vuoto());
            EXPECT_EQ(amb.messaggi.Ultimo().testo, errore) << c.nome;
            EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
            EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbCritical);
            // When the file exists the overwrite question comes before the error, giving two
            // messages.
            EXPECT_EQ(amb.messaggi.Tutti().size(), risposta ? 2u : 1u);
        }
    // Also the answer Yes leaves the old bytes untouched.
    EXPECT_TRUE(guasti.Intatti()) << "the old file as it was, no new or temporary file left";
}

// The heading reads each control as it stands when the report is written: one change after
// the other, each shown on its own line.
TEST_F(RapportiTest, LIntestazioneLeggeIControlli)
{
    auto* f = Apri();
    using R = Costruttore::RegolaSpia;
    // Controls are changed directly, as a user would, between one heading build and the next.
    auto spunta = [f](const char* nome, bool si) { Controllo<QAbstractButton>(f, nome)->setChecked(si); };
    auto premi = [f](const char* nome) { Controllo<QAbstractButton>(f, nome)->click(); };
    struct Passo {
        std::function<void()> cambia;
        R regola;
        std::size_t riga;   // in the file form: 2 Intervallo .. 8 Indice mensile
        std::string attesa;
    };
    // The steps are applied one after another, so each expected line also depends on the earlier
    // steps. For example, "Tutti i numeri in posizione 1' 5'" relies on positions 1 and 5 ticked
    // four steps before. The steps with empty lambdas change nothing and only read the same
    // options under a different rule.
    const Passo passi[] = {
        {[&] { premi("optPeriodo_1"); Prova::Scegli(f, "cboSortite", "50"); }, R::Controllo, 2,
         "Intervallo di ricerca         : 50 sortite del numero spia"},
        {[&] { spunta("chkRuota_1", true); }, R::Controllo, 3, "Ruota/e di ricerca condizione : BA NA "},
        {[&] { spunta("chkRuotaG_0", true); spunta("chkRuotaG_11", true); }, R::Controllo, 4,
         "Ruota/e di gioco              : Tutte + NZ"},
        {[&] { for (const char* n : {"chkPosizioneA_1", "chkPosizioneA_3", "chkPosizioneA_5"}) spunta(n, false); },
         R::Controllo, 5, "Tipo di gioco                 : Ambate in 2' 4' posizione"},
        {[&] { premi("optPosizioni_1"); spunta("chkPosizione_1", true); spunta("chkPosizione_5", true); }, R::TipoSpia, 6,
         "Spia                          : Numero fisso 45 in posizione 1' 5' "},
        {[&] { spunta("chkTuttiGliIndici", false); }, R::Controllo, 8, "Indice mensile                : Ultima"},
        {[&] { Prova::Scegli(f, "cboIndice", "5"); }, R::Controllo, 8, "Indice mensile                : 5"},
        {[&] { premi("optTipo_2"); }, R::IndiceMensile, 6, "Spia                          : Solo indice mensile"},
        {[] {}, R::Controllo, 6, "Spia                          : Tutti i numeri in posizione 1' 5' "},
        {[] {}, R::Controllo, 2, "Intervallo di ricerca         : 50 occorrenze dell'indice mensile"},
        {[&] { premi("optTipo_0"); premi("optSpia_1"); }, R::Controllo, 6, "Spia                          : Somma fissa 45"},
        {[&] { premi("optSpia_3"); }, R::TipoSpia, 6, "Spia                          : "},
        {[] {}, R::Controllo, 6, "Spia                          : Somma fissa 45"},
    };
    for (const auto& p : passi) {
        p.cambia();
        // Built from the current options, not from the recorded run, with the rule the step gives,
        // in the file form.
        const auto righe = Costruttore::IntestazioneRicerca(f->Opzioni().Intestazione(), p.regola,
                                                            Costruttore::FormaIntestazione::File);
        // Always nine lines, whatever the options, so the line indices stay fixed.
        ASSERT_EQ(righe.size(), 9u);
        EXPECT_EQ(righe[p.riga], p.attesa);
    }
}

// The verification of an ambata on the shipped archive, to a file and on paper.
TEST_F(RapportiTest, VerificaSullArchivioVero)
{
    auto* f = Apri();
    Controllo<QAbstractButton>(f, "chkUltime")->setChecked(true);
    f->Risultati().MostraRisultati({{" 1' su NA +  0", {"  34", "  20", " 58,82%", "45"}, "106+00000_45111111", false}});
    f->Verifica().VerificaAlgoritmo(" 1' su NA +  0", "106+00000_45111111", 45, 0, 9);
    // The 34 cases match the algorithm row's 34 sortite.
    ASSERT_EQ(f->Verifica().RigheVerifica().size(), 34u);
    Prova::Anteprima(f, "costruttore-rapporti");

    Salva(f, "cmdPrintToFileRisultati", File("verifica.txt"));
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const auto righe = Righe(File("verifica.txt"));
    // 9 heading lines, the algorithm line and a blank, 34 cases, then 2 closing blanks: 47 lines.
    ASSERT_EQ(righe.size(), 9u + 2u + 34u + 2u);
    const std::vector<std::string> testa(righe.begin(), righe.begin() + 11);
    EXPECT_EQ(testa,
              Intestazione({"Algoritmo                     : 1' su NA +  0 : risultati ottenuti (pr. in corso)", Vuota}));
    // Index 11 + 34 - 1 = 44 is the last case, the one still in play.
    EXPECT_EQ(righe[44], "Data spia: 08/08/2026, R.: NA, N: 45, Pos.:  3, Ind.m.:  5, Ind.a.: 127, Prev.:  1, "
                         "Data sor.: IN CORSO, R.: --, C.po.: - 2");
    EXPECT_EQ(righe[45], Vuota);
    EXPECT_EQ(righe[46], Vuota);

    // One queued printer answer of one copy.
    amb.dialoghi.copie = {1};
    Prova::Premi(f, "cmdStampaRisultati_1");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    const auto pagina = doc.Testo(0);
    // 10 heading lines, the title, 5 table frame lines and 34 rows: 50 lines on the first page.
    ASSERT_EQ(pagina.size(), 10u + 1u + 5u + 34u);
    EXPECT_EQ(pagina[10], "1' su NA +  0 : risultati ottenuti (pr. in corso)");
    // Index 12 is the table's top border, 13 its column headings.
    EXPECT_EQ(pagina[12], "*------------*-------*----*------*--------*--------*------------*-----------*-------*------*");
    EXPECT_EQ(pagina[13], "| Data spia  | Ruota | N. | Pos. | Ind.m. | Ind.a. | Previsione | Data sor. | Ruota | C.po |");
    const std::string& ultima = pagina.back();
    // Each row is 90 characters; the hit date starts at column 66 and the colpo ends the row at
    // column 87.
    ASSERT_EQ(ultima.size(), 90u);
    EXPECT_EQ(ultima.substr(66, 8), "IN CORSO");
    EXPECT_EQ(ultima.substr(87, 3), "- 2");
    Prova::ControllaPaginaStampata(doc, "costruttore-verifica");
}

TEST_F(RapportiTest, CopieInUnDocumentoEPagineCheScorrono)
{
    auto* f = Apri();
    Riempi(f);
    // Two copies go into one document on one page, one after the other.
    amb.dialoghi.copie = {2};
    Prova::Premi(f, "cmdStampaRisultati_0");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto pagina = amb.stampa.documenti[0].Testo(0);
    ASSERT_EQ(amb.stampa.documenti[0].pagine.size(), 1u);
    // A copy is 10 heading lines, 6 frame and header lines and the single algorithm row: 17 lines.
    const std::size_t copia = 10u + 6u + 1u;
    ASSERT_EQ(pagina.size(), 2 * copia);
    EXPECT_EQ(pagina[copia - 1].substr(0, 15), "  1' su NA +  0");
    // The second copy starts at index 17 with an empty line, then the product line at 18.
    EXPECT_EQ(pagina[copia], "") << "the second copy follows the first one's last row";
    EXPECT_EQ(pagina[copia + 1], Prodotto);
    // The heading lines repeat unchanged in the second copy.
    EXPECT_EQ(pagina[copia + 4], pagina[4]);
    EXPECT_EQ(pagina[copia + 5], pagina[5]);

    // 300 cases: the sheets fill one after the other at full size.
    std::vector<RigaVerifica> molti(300, Caso("05/01/2024", "11/01/2024"));
    f->Verifica().MostraVerifica(molti);
    amb.dialoghi.copie = {1};
    Prova::Premi(f, "cmdStampaRisultati_1");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);
    const auto& doc = amb.stampa.documenti[1];
    // A4 with the quarter-inch margins of a printer's printable area, in twips.
    const double largo = 11906 - 720, alto = 16838 - 720;
    const auto impaginato = Stampa::Impagina(doc, largo, alto);
    // A scale of 1.0 means the rows are not shrunk to fit.
    EXPECT_DOUBLE_EQ(impaginato.scala, 1.0);
    // Rows that fit on one sheet at that height.
    const auto capienza = static_cast<std::size_t>(alto / doc.AltezzaRiga());
    EXPECT_GE(impaginato.facciate.size(), 5u);
    std::size_t righe = 0;
    for (const auto& fa : impaginato.facciate) {
        // No sheet holds more rows than fit.
        EXPECT_LE(fa.fine - fa.prima, capienza);
        righe += fa.fine - fa.prima;
    }
    // 10 + 6 + 300 = 316 rows over all sheets: none lost and none repeated.
    EXPECT_EQ(righe, 10u + 6u + 300u);
}

TEST_F(RapportiTest, LetteraDellaSpiaNelleTestate)
{
    auto* f = Apri();
    // Each spia option and the letter that heads the spia column in both printed tables.
    const std::pair<const char*, char> spie[] = {{"optSpia_1", 'S'}, {"optSpia_3", 'A'}, {"optSpia_2", 'D'}};
    for (const auto& [spia, lettera] : spie) {
        Controllo<QAbstractButton>(f, spia)->click();
        // A run with this spia kind: its reports are headed by it.
        ASSERT_TRUE(f->PreparaStatoRicerca());
        Riempi(f);
        // Two printer answers, one for each print command.
        amb.dialoghi.copie = {1, 1};
        Prova::Premi(f, "cmdStampaRisultati_0");
        Prova::Premi(f, "cmdStampaRisultati_1");
        ASSERT_EQ(amb.stampa.documenti.size(), 2u);
        const std::string l(1, lettera);
        EXPECT_EQ(amb.stampa.documenti[0].Testo(0)[13],
                  "| Descrizione algoritmo              | Sortite | Presenze/quantità | % presenza | " + l + ". |");
        EXPECT_EQ(amb.stampa.documenti[1].Testo(0)[13],
                  "| Data spia  | Ruota | " + l + ". | Pos. | Ind.m. | Ind.a. | Previsione | Data sor. | Ruota | C.po |");
        // Cleared so the next round's documents are again at indices 0 and 1.
        amb.stampa.documenti.clear();
    }
}

// A report is headed by the options of the run that made its list, whatever was changed
// since: the algorithms found by those of their search, the cases by those of their verification.
TEST_F(RapportiTest, LIntestazioneEQuellaDellaCorsa)
{
    auto* f = Apri();   // a search with 9 colpi
    Riempi(f);
    // Returns the text after "Colpi di gioco ... : ", or "nessuna" when there is no such line.
    auto colpi = [](const std::vector<std::string>& righe) {
        for (const auto& r : righe)
            if (r.rfind("Colpi di gioco", 0) == 0) return r.substr(r.find(':') + 2);
        return std::string("nessuna");
    };
    struct Atteso {
        const char* salva;
        int stampa;
        const char* colpi;
    };
    // Saves one list, then prints it, and checks the colpi line in both outputs.
    auto controlla = [&](const Atteso& a, const std::string& file) {
        Salva(f, a.salva, File(file));
        EXPECT_EQ(colpi(Righe(File(file))), a.colpi) << a.salva;
        amb.dialoghi.copie = {1};
        Prova::Premi(f, a.stampa == 0 ? "cmdStampaRisultati_0" : "cmdStampaRisultati_1");
        ASSERT_FALSE(amb.stampa.documenti.empty());
        EXPECT_EQ(colpi(amb.stampa.documenti.back().Testo(0)), a.colpi) << a.stampa;
        amb.stampa.documenti.clear();
    };
    // The colpi changed after the run: the lists stay, and so do their headings.
    Prova::Scrivi(f, "txtColpi", "12");
    // Changing the colpi does not clear the algorithm list, which still holds its one row.
    ASSERT_EQ(ProvaCostruttore::Righe(f, "ListViewOrdin2"), 1);
    controlla({"cmdPrintToFileAlgoritmi", 0, "9"}, "algoritmi.txt");
    controlla({"cmdPrintToFileRisultati", 1, "9"}, "casi.txt");
    // The algorithm clicked, verified again with 12 colpi: its cases say so, the algorithms
    // stay the search's.
    auto* lista = Controllo<QTreeView>(f, "ListViewOrdin2");
    // Clicking the row verifies it again with the 12 colpi now in the field.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(0, 0)).center());
    ASSERT_FALSE(f->Verifica().RigheVerifica().empty());
    controlla({"cmdPrintToFileRisultati", 1, "12"}, "casi12.txt");
    controlla({"cmdPrintToFileAlgoritmi", 0, "9"}, "algoritmi9.txt");
    // "Seleziona in corso" with 7 colpi looks at the newest draws only: the cases stay, and so
    // does their heading.
    const auto casi = f->Verifica().RigheVerifica().size();
    Prova::Scrivi(f, "txtColpi", "7");
    // The case list keeps its rows and their 12-colpi heading after this command, although the
    // field now says 7.
    Prova::Premi(f, "cmdSelezionaAlgoInCorso");
    ASSERT_EQ(f->Verifica().RigheVerifica().size(), casi);
    controlla({"cmdPrintToFileRisultati", 1, "12"}, "casi7.txt");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(RapportiTest, StampanteGuasta)
{
    auto* f = Apri();
    Riempi(f);
    // The fake printer fails every job.
    amb.stampa.guasta = true;
    for (const char* comando : {"cmdStampaRisultati_0", "cmdStampaRisultati_1"}) {
        amb.messaggi.Svuota();
        // Two copies requested; the error is still shown once per command.
        amb.dialoghi.copie = {2};
        Prova::Premi(f, comando);
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << comando;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbCritical);
    }
    // Cancel in the printer dialog: nothing at all.
    amb.messaggi.Svuota();
    // A nullopt answer is Cancel in the printer dialog.
    amb.dialoghi.copie = {std::nullopt};
    Prova::Premi(f, "cmdStampaRisultati_1");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The wheel-combination window: its controls, its file of four labelled lines and its
// printout of seven.
TEST_F(RapportiTest, FinestraMultiRuota)
{
    auto* f = Apri();
    // A sum spia, so the window's heading reads "Somma fissa 45" and its letter is S.
    Controllo<QAbstractButton>(f, "optSpia_1")->click();
    auto* m = Finestre::Mostra<frmMultiRuota>(f);
    // The title of the builder list's column 4, the spia letter and the builder's heading.
    m->Imposta(ProvaCostruttore::Titolo(f, "ListViewOrdin2", 4), Costruttore::LetteraSpia(ProvaCostruttore::IntestazioneDi(f)), ProvaCostruttore::IntestazioneDi(f));
    EXPECT_EQ(m->objectName(), "frmMultiRuota");
    EXPECT_EQ(m->windowTitle(), " Ricerca abbinamento Ruote di ricerca e gioco");
    for (const char* n : {"ListViewMultiruote", "lblTotaleAlgoritmi", "cmdStampa", "cmdPrintToFileCopertura", "cmdEsci"})
        EXPECT_NO_THROW(Controllo(m, n)) << n;
    auto* lista = Controllo<QTreeView>(m, "ListViewMultiruote");
    // Column 4's header comes from the builder's column title under the sum spia.
    EXPECT_EQ(lista->model()->headerData(4, Qt::Horizontal).toString(), "Somma");

    // An empty list: both commands do nothing.
    Prova::Premi(m, "cmdStampa");
    Prova::Premi(m, "cmdPrintToFileCopertura");
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // Six texts: sortite, presences, percentage, sum, search wheels and play wheels.
    m->Aggiungi({"Algoritmo di prova", {"  12", "  30", " 75,00%", " 88", "BA-CA", "BA-RO"}});
    Salva(m, "cmdPrintToFileCopertura", File("multi.txt"));
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Ricerca abbinamento Ruote di ricerca e gioco");
    // The file heading of this window keeps only interval, spia, colpi and monthly index, with no
    // wheel or game lines.
    EXPECT_EQ(Righe(File("multi.txt")),
              (std::vector<std::string>{Prodotto, Vuota,
                                        "Intervallo di ricerca         : dal 02/01/2024 al 21/08/2026",
                                        "Spia                          : Somma fissa 45",
                                        "Colpi di gioco                : 9",
                                        "Indice mensile                : tutti",
                                        "Ricerca abbinamento Ruote di ricerca e gioco      ",
                                        "Algoritmo: Algoritmo di prova, Sort.: 12, Pres./quantità: 30, % presenza: "
                                        "75,00%, S: 88, ric.: BA-CA, Ruote di gioco: BA-RO",
                                        Vuota, Vuota}));

    amb.dialoghi.copie = {1};
    Prova::Premi(m, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.font, "Courier New");
    // 8 points here, against 10 for the builder's printouts.
    EXPECT_EQ(doc.punti, 8);
    const auto pagina = doc.Testo(0);
    ASSERT_EQ(pagina.size(), 3u + 7u + 1u + 5u + 1u);
    // Unlike the file, the printout keeps the search wheel line, at row 4.
    EXPECT_EQ(doc.pagine[0].righe[4].pezzi.at(0).testo, "Ruota/e di ricerca condizione : NA ");
    EXPECT_EQ(pagina[7], "Spia                          : Somma fissa 45");
    EXPECT_EQ(pagina[13], "| Descrizione algoritmo          | Sort. | Presenze/quantità | % pres. | S. | ric. | ruote gioco    |");
    // The sortite start at column 35 and the play wheels at column 85 of the one table row.
    EXPECT_EQ(pagina[16].substr(35, 4), "  12");
    EXPECT_EQ(pagina[16].substr(85, 5), "BA-RO");

    // With a failing printer this window shows the same single error message as the builder.
    amb.stampa.guasta = true;
    amb.dialoghi.copie = {1};
    Prova::Premi(m, "cmdStampa");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{Stampa::MessaggioErroreStampa});
}

} // namespace

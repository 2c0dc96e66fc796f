// The print and file commands of the builder's small result windows, driven by their
// buttons with the scripted printer, dialogs and messages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <sstream>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/base/Stampa.h"
#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/builder/frmCapoAbbinamentiCostruttore.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/builder/frmMultiRuota.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/Finestre.h"
#include "support/AnteprimaStampa.h"
#include "support/FinestreDiProva.h"
#include "support/UsciteDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// Reads the whole file in binary, so CRLF pairs stay intact; a file that cannot be opened yields
// an empty string.
std::string Leggi(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits on CRLF and keeps only the text before each CRLF: "a\r\nb" gives {"a"}, so a file whose
// last line lacks a CRLF loses that line.
std::vector<std::string> Righe(const std::string& testo)
{
    std::vector<std::string> r;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find("\r\n", inizio)) != std::string::npos; inizio = fine + 2)
        r.push_back(testo.substr(inizio, fine - inizio));
    return r;
}

// A click on a column header of a list.
void ClicIntestazione(QWidget* f, const char* lista, int colonna)
{
    auto* h = Prova::Controllo<QTreeView>(f, lista)->header();
    // A real mouse click at the middle of the column's section, in the header viewport's
    // coordinates, unlike emitting sectionClicked.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(colonna) + h->sectionSize(colonna) / 2, h->height() / 2));
}

// A column of a list as shown, top to bottom.
std::vector<std::string> Colonna(QWidget* f, const char* lista, int colonna)
{
    // Reads the model's rows in order, from 0 to rowCount() - 1.
    auto* m = Prova::Controllo<QTreeView>(f, lista)->model();
    std::vector<std::string> v;
    for (int r = 0; r < m->rowCount(); ++r) v.push_back(m->index(r, colonna).data().toString().toStdString());
    return v;
}

// Builds one win with day i. For example, i = 3 gives 03/01/2024, outcome date 13/01/2024 and "
// 3"; the last field right-aligns n in five characters, so n must not exceed five digits.
RigaDettaglioVincita Vincita(int i, std::string numeri = "12-34")
{
    const std::string n = std::to_string(i);
    return {{"0" + n + "/01/2024", "NA", std::move(numeri), "12", "", "1" + n + "/01/2024", "3", "BA",
             std::string(5 - n.size(), ' ') + n}};
}

// The rule above and below the detail heading Testata, in both the printout and the file.
const std::string Regola =
    " *-------------*-------*--------------------------------------*------*--------*------------*-----*-----------*";
const std::string Testata =
    " | Sortita     | Ruota | Numeri in gioco                      |Ambata|  Ambo  | Data esito |Colpo|Ruota esito|";
// The first win at its columns 4, 18, 26, 65, 72, 81, 94, 101.
const std::string RigaUno = "   01/01/2024    NA      12-34" + std::string(34, ' ') + "12" + std::string(14, ' ') +
                            "11/01/2024   3      BA";

class FinestreRisultatiTest : public ::testing::Test {
protected:
    // Paths inside a QTemporaryDir, which is removed together with the fixture.
    std::string Percorso(const char* nome) const { return cartella.filePath(nome).toStdString(); }
    // Shows the detail window with the wins Vincita(1) to Vincita(righe), all with the same
    // numbers.
    frmDettaglioCostruttore* Dettaglio(int righe, std::string numeri = "12-34")
    {
        auto* d = Finestre::Mostra<frmDettaglioCostruttore>(nullptr);
        std::vector<RigaDettaglioVincita> v;
        for (int i = 1; i <= righe; ++i) v.push_back(Vincita(i, numeri));
        d->Imposta("Sortita del n. 45 in qualsiasi posizione su  NA", "", std::move(v));
        return d;
    }
    Prova::AmbienteFinestre amb;
    QTemporaryDir cartella;
};

TEST_F(FinestreRisultatiTest, RiepilogoStampatoInDueCopieSuPagineProprie)
{
    auto* w = Finestre::Mostra<frmReportStellvoro>(nullptr);
    // With no summary lines, pressing print opens no dialog.
    Prova::Premi(w, "cmdStampa");   // an empty summary: no dialog
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    w->ImpostaRighe({"Stellvoro 2", " ", "Colpi di gioco 9"});
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    // Two copies, each on its own page of one document.
    ASSERT_EQ(doc.pagine.size(), 2u);
    // Each copy begins with an empty line, and the " " entry reads back as an empty line.
    const std::vector<std::string> copia{"", "Stellvoro 2", "", "Colpi di gioco 9"};
    EXPECT_EQ(doc.Testo(0), copia);
    EXPECT_EQ(doc.Testo(1), copia);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);

    amb.stampa.guasta = true;
    // A copy count is queued so that the dialog is passed and the failure comes from the printer.
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);
}

TEST_F(FinestreRisultatiTest, RiepilogoSuFileSoloLeVociESovrascritturaChiesta)
{
    auto* w = Finestre::Mostra<frmReportStellvoro>(nullptr);
    w->ImpostaRighe({"Stellvoro 2", " ", "Casi rilevati   :    34"});
    // The name typed without an extension takes the filter's.
    const auto scelto = Percorso("ReportStellvoro");
    // A name chosen without an extension gets ".Txt" appended.
    const auto file = scelto + ".Txt";
    amb.dialoghi.fileDaSalvare.push_back(scelto);
    Prova::Premi(w, "cmdPrintToFile");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "ReportStellvoro");
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    // Every line, the last one included, ends with CRLF.
    EXPECT_EQ(Leggi(file), "Stellvoro 2\r\n \r\nCasi rilevati   :    34\r\n");

    // The file exists: the question defaults to No, and No leaves it as it was.
    w->ImpostaRighe({"altro"});
    // The same name again: the file now exists, and no answer is queued.
    amb.dialoghi.fileDaSalvare.push_back(scelto);
    Prova::Premi(w, "cmdPrintToFile");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    // With no answer queued the question takes its default, No, and the file keeps its first
    // content.
    EXPECT_EQ(Leggi(file), "Stellvoro 2\r\n \r\nCasi rilevati   :    34\r\n");
    amb.dialoghi.fileDaSalvare.push_back(scelto);
    amb.messaggi.Rispondi(Messaggi::vbYes);
    Prova::Premi(w, "cmdPrintToFile");
    EXPECT_EQ(Leggi(file), "altro\r\n");
}

TEST_F(FinestreRisultatiTest, DettaglioStampatoAPagineDiQuarantacinqueRighe)
{
    struct Caso { int righe, copie; std::vector<std::string> pagine; };
    // 45 rows fit one page, 46 need a second page holding 1 row, and 3 rows in 2 copies give one
    // page per copy.
    const Caso casi[] = {{45, 1, {"Pag.1"}}, {46, 1, {"Pag.1", "Pag.2"}}, {3, 2, {"Pag.1", "Pag.2"}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.righe);
        auto* d = Dettaglio(c.righe);
        // The shared printer record is cleared so that each case sees only its own document.
        amb.stampa.documenti.clear();
        amb.dialoghi.copie.push_back(c.copie);
        Prova::Premi(d, "cmdStampa");
        ASSERT_EQ(amb.stampa.documenti.size(), 1u);
        const auto& doc = amb.stampa.documenti[0];
        EXPECT_TRUE(doc.orizzontale);
        ASSERT_EQ(doc.pagine.size(), c.pagine.size());
        for (std::size_t p = 0; p < doc.pagine.size(); ++p) {
            const auto t = doc.Testo(p);
            ASSERT_GE(t.size(), 8u);
            EXPECT_EQ(t[0], "");
            EXPECT_EQ(t[1], std::string(17, ' ') + "Stellvoro by Dovrax - Dettaglio delle vincite" +
                                std::string(103 - 17 - 45, ' ') + c.pagine[p]);
            EXPECT_EQ(t[2], std::string(15, ' ') + "Sortita del n. 45 in qualsiasi posizione su  NA");
            EXPECT_EQ(t[3], "");
            EXPECT_EQ(t[4], "");
            EXPECT_EQ(t[5], Regola);
            EXPECT_EQ(t[6], Testata);
            EXPECT_EQ(t[7], Regola);
            EXPECT_TRUE(doc.pagine[p].righe[5].pezzi[0].grassetto);
            // The first page, and every copy of a short list, holds min(45, rows) rows; the second
            // page of 46 rows holds 46 - 45 = 1.
            const int righe = p == 0 || c.copie > 1 ? std::min(45, c.righe) : c.righe - 45;
            EXPECT_EQ(t.size(), static_cast<std::size_t>(8 + righe));
        }
        // The first win comes right after the eight heading lines.
        EXPECT_EQ(doc.Testo(0)[8], RigaUno);
        d->close();
        // The closed window is processed away before the next case shows its own.
        Prova::ElaboraEventi();
    }
}

TEST_F(FinestreRisultatiTest, DettaglioNumeriLunghiEFileDaCentodieciColonne)
{
    // Numbers too long for their column make every win take two printed lines: 8 heading lines + 2
    // × 2.
    const std::string numeri = "01-02-03-04-05-06-07-08-09-10-11-12-13-14";   // 41 characters
    auto* d = Dettaglio(2, numeri);
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(d, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto t = amb.stampa.documenti[0].Testo(0);
    ASSERT_EQ(t.size(), 8u + 4u);
    Prova::Anteprima(d, "dettaglio-vincite");
    Prova::ControllaPaginaStampata(amb.stampa.documenti[0], "dettaglio-vincite-stampa");
    // "Ambata" and the rest of the row go on the next line, each at its column.
    EXPECT_EQ(t[8], "   01/01/2024    NA      " + numeri);
    // The rest of the row starts at column 64, where "Ambata" begins on the first line.
    EXPECT_EQ(t[9], std::string(64, ' ') + "12" + std::string(14, ' ') + "11/01/2024   3      BA");

    const auto file = Percorso("Stellvoro.Txt");
    amb.dialoghi.fileDaSalvare.push_back(Percorso("Stellvoro"));
    Prova::Premi(d, "cmdPrintToFile");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Stellvoro");
    const auto righe = Righe(Leggi(file));
    // The file does not wrap: 7 heading lines plus one line per win.
    ASSERT_EQ(righe.size(), 7u + 2u);
    EXPECT_EQ(righe[0], std::string(110, ' '));
    EXPECT_EQ(righe[1], "Stellvoro by Dovrax - Dettaglio delle vincite");
    EXPECT_EQ(righe[2], "Sortita del n. 45 in qualsiasi posizione su  NA");
    EXPECT_EQ(righe[3], "");
    EXPECT_EQ(righe[4], Regola);
    EXPECT_EQ(righe[5], Testata);
    EXPECT_EQ(righe[6], Regola);
    // The numbers are cut where "Ambata" begins.
    EXPECT_EQ(righe[7], "   01/01/2024    NA      " + numeri.substr(0, 39) + "12" + std::string(14, ' ') +
                            "11/01/2024   3      BA" + std::string(8, ' '));
    for (std::size_t i = 7; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 110u);

    // A file that cannot be written: the message naming it, nothing else happens.
    const auto sbagliato = Percorso("manca/Stellvoro");
    amb.dialoghi.fileDaSalvare.push_back(sbagliato);
    Prova::Premi(d, "cmdPrintToFile");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + sbagliato + ".Txt !");
}

TEST_F(FinestreRisultatiTest, PrevisioniPerIndiceDiConvenienza)
{
    auto* w = Finestre::Mostra<frmAlgoritmiCalcolati>(nullptr);
    Prova::Premi(w, "cmdPrintToFileAlgoritmi");   // an empty list: no dialog
    Prova::Premi(w, "cmdStampaRisultati_0");
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    // The tag becomes the suffix of the proposed file name, "Calcolo_previsioni_BA_NA".
    w->ImpostaTag("_BA_NA");
    w->setWindowTitle("Calcolo previsioni degli algoritmi selezionati: Ambate");
    struct { const char* testo; const char* rit; const char* ic; } righe[] = {
        {"primo", "   3", "0,35"}, {"secondo", "  12", "1,20"}, {"terzo", "N.D.", "N.D."}, {"quarto", "   7", "12,50"}};
    for (const auto& r : righe) w->Aggiungi({r.testo, {"12", r.rit, "  20", "  40", r.ic}});
    // Numbers by value, a text such as "N.D." above them.
    EXPECT_EQ(Colonna(w, "lvConvergenze", 5), (std::vector<std::string>{"N.D.", "12,50", "1,20", "0,35"}));
    // Column 2 holds Rit.; ascending gives 3, 7, 12 and then N.D., and the second click reverses
    // it.
    ClicIntestazione(w, "lvConvergenze", 2);
    EXPECT_EQ(Colonna(w, "lvConvergenze", 0), (std::vector<std::string>{"primo", "quarto", "secondo", "terzo"}));
    ClicIntestazione(w, "lvConvergenze", 2);
    EXPECT_EQ(Colonna(w, "lvConvergenze", 0), (std::vector<std::string>{"terzo", "secondo", "quarto", "primo"}));

    const auto file = Percorso("previsioni.txt");
    amb.dialoghi.fileDaSalvare.push_back(file);
    Prova::Premi(w, "cmdPrintToFileAlgoritmi");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Calcolo_previsioni_BA_NA");
    const auto scritte = Righe(Leggi(file));
    ASSERT_GE(scritte.size(), 4u);
    const std::string ultima = scritte.back();   // "primo", last in the order shown
    // Fixed 90-character lines: description from character 2, forecast at 41, Rit. at 54, I.C.
    // from 79 padded to 11.
    ASSERT_EQ(ultima.size(), 90u);
    EXPECT_EQ(ultima.substr(0, 7), "  primo");
    EXPECT_EQ(ultima.substr(41, 2), "12");
    EXPECT_EQ(ultima.substr(54, 4), "   3");
    // RigaFile is static, so one line can be built without a window; the I.C. of 12,50 is padded
    // with six blanks.
    EXPECT_EQ(frmAlgoritmiCalcolati::RigaFile({"quarto", {"12", "   7", "  20", "  40", "12,50"}}).substr(79),
              "12,50" + std::string(6, ' '));
    const auto pos = std::find(scritte.begin(), scritte.end(),
                               "| Descrizione algoritmo                | Previsione |  Rit. | R.Max | Freq. |  I.C. |");
    ASSERT_NE(pos, scritte.end());
    // The window title sits three lines above the table heading, padded to 80 characters (54 +
    // 26).
    EXPECT_EQ(*(pos - 3), "Calcolo previsioni degli algoritmi selezionati: Ambate" + std::string(26, ' '));

    amb.dialoghi.copie.push_back(2);
    Prova::Premi(w, "cmdStampaRisultati_0");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    std::vector<std::string> stampate;
    for (std::size_t p = 0; p < doc.pagine.size(); ++p)
        for (const auto& r : doc.Testo(p)) stampate.push_back(r);
    int testate = 0;
    for (const auto& r : stampate) {
        if (!r.empty()) {
            // Every non-empty printed line starts with a three-blank margin.
            EXPECT_EQ(r.substr(0, 3), "   ") << r;
        }
        // The printed heading differs from the file's in its last cell; there is one per copy, so
        // two copies give 2.
        testate += r == "   | Descrizione algoritmo                | Previsione |  Rit. | R.Max | Freq. | I.C.  |";
    }
    EXPECT_EQ(testate, 2);
    Prova::Anteprima(w, "previsioni");
}

// The result windows opened with no builder show what they are given, and their files read
// the heading they were given, whatever changed after.
TEST_F(FinestreRisultatiTest, FinestreDiRisultatoSenzaCostruttore)
{
    // The heading state is passed to each window; the later changes to stato.a must not reach its
    // file.
    Costruttore::StatoIntestazione stato;
    stato.da = "02/01/2024";
    stato.a = "31/12/2024";
    const std::string intervallo = "Intervallo di ricerca         : dal 02/01/2024 al 31/12/2024";
    auto salva = [&](QWidget* w, const char* comando, const char* nome) {
        const auto file = Percorso(nome);
        amb.dialoghi.fileDaSalvare.push_back(file);
        Prova::Premi(w, comando);
        return Righe(Leggi(file));
    };
    auto contiene = [](const std::vector<std::string>& righe, const std::string& riga) {
        return std::find(righe.begin(), righe.end(), riga) != righe.end();
    };

    // The ambo coverage: the cases, the summary, the spia heading and the total given; the
    // mean wait computed from the cases.
    auto* copertura = Finestre::Mostra<frmCoperturaAmbi>(nullptr);
    Costruttore::RigaCopertura caso1{"03/02/2022", {" 1' su NA +  0", "74", " 6"}};
    Costruttore::RigaCopertura caso2{"10/03/2022", {" 1' su NA +  0", "12", " -"}};
    // The third argument names the third heading, and the fourth is the total label's text.
    copertura->Imposta({{caso1, caso2}, {{" 1' su NA +  0", "   1", " 50,0 %"}}, "Differ.", "Copertura: 1 casi su 2"}, stato);
    EXPECT_EQ(Colonna(copertura, "lvListaFinale", 0), (std::vector<std::string>{"03/02/2022", "10/03/2022"}));
    EXPECT_EQ(Colonna(copertura, "lvListaFinale", 2), (std::vector<std::string>{"74", "12"}));
    EXPECT_EQ(Colonna(copertura, "lvRiepilogoCoperture", 2), std::vector<std::string>{" 50,0 %"});
    auto* vista = Prova::Controllo<QTreeView>(copertura, "lvListaFinale");
    EXPECT_EQ(vista->model()->headerData(2, Qt::Horizontal).toString(), "Differ.");
    EXPECT_EQ(Prova::Testo(copertura, "lblTotaleCopertura"), "Copertura: 1 casi su 2");
    // The cases carry colpi " 6" and " -", and the mean wait reads 3,0.
    EXPECT_EQ(Prova::Testo(copertura, "lblAttesaMedia"), "Attesa media: 3,0 colpi");
    stato.a = "30/06/2025";   // changed after the opening: the file reads what it was given
    EXPECT_TRUE(contiene(salva(copertura, "cmdPrintToFileCopertura", "copertura.txt"), intervallo));

    // The multi-wheel list: the spia heading and letter given.
    stato.a = "31/12/2024";
    auto* multi = Finestre::Mostra<frmMultiRuota>(nullptr);
    // The letter "D" is the one that shows up in the file line as ", D: 88".
    multi->Imposta("Differ.", "D", stato);
    multi->Aggiungi({"Algoritmo di prova", {"  12", "  30", " 75,00%", " 88", "BA-CA", "BA-RO"}});
    EXPECT_EQ(Prova::Controllo<QTreeView>(multi, "ListViewMultiruote")->model()->headerData(4, Qt::Horizontal).toString(),
              "Differ.");
    stato.a = "30/06/2025";
    const auto multiRighe = salva(multi, "cmdPrintToFileCopertura", "multi.txt");
    EXPECT_TRUE(contiene(multiRighe, intervallo));
    EXPECT_TRUE(std::any_of(multiRighe.begin(), multiRighe.end(),
                            [](const std::string& r) { return r.find(", D: 88, ric.: BA-CA") != std::string::npos; }));

    // The forecasts.
    stato.a = "31/12/2024";
    auto* previsioni = Finestre::Mostra<frmAlgoritmiCalcolati>(nullptr);
    previsioni->ImpostaIntestazione(stato);
    previsioni->Aggiungi({"primo", {"12", "   3", "  20", "  40", "0,35"}});
    stato.a = "30/06/2025";
    EXPECT_TRUE(contiene(salva(previsioni, "cmdPrintToFileAlgoritmi", "previsioni.txt"), intervallo));
}

TEST_F(FinestreRisultatiTest, SortiteOrdinatePerEstrazione)
{
    // Each exit gets a record number; ordered by record, 890, 900 and 1000 are 10/12/2023,
    // 03/01/2024 and 02/02/2024.
    auto riga = [](const char* data, int ruota, std::int32_t record) {
        return Prova::UscitaNumero(record, data, ruota, 45, 1, 2, 10);
    };
    auto* w = new frmListaSortite(nullptr, {riga("03/01/2024", 1, 900), riga("10/12/2023", 6, 890), riga("02/02/2024", 2, 1000)},
                                  "Numero");
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->show();
    using V = std::vector<std::string>;
    // The first display follows the record number, ascending.
    EXPECT_EQ(Colonna(w, "lstVListaUscite", 0), (V{"10/12/2023", "03/01/2024", "02/02/2024"}));
    ClicIntestazione(w, "lstVListaUscite", 0);   // by record number, reversed
    EXPECT_EQ(Colonna(w, "lstVListaUscite", 0), (V{"02/02/2024", "03/01/2024", "10/12/2023"}));
    ClicIntestazione(w, "lstVListaUscite", 0);
    EXPECT_EQ(Colonna(w, "lstVListaUscite", 0), (V{"10/12/2023", "03/01/2024", "02/02/2024"}));
    // The click on the wheel column gives descending order.
    ClicIntestazione(w, "lstVListaUscite", 1);   // every click reverses: descending now
    EXPECT_EQ(Colonna(w, "lstVListaUscite", 1), (V{"NA", "CA", "BA"}));
    w->close();
}

TEST_F(FinestreRisultatiTest, CapogiocoEAbbinamentiDalCostruttore)
{
    amb.cartella.ArchiviSpediti().Terzine();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
    auto* pulsante = Prova::Controllo<QAbstractButton>(f, "cmdCapoAbbinamenti");
    EXPECT_EQ(pulsante->text(), "Capogioco e abbinamenti");
    // The button stays disabled until lstNumeriAbbinati holds numbers.
    EXPECT_FALSE(pulsante->isEnabled());
    for (int w = 0; w <= 11; ++w)
        Prova::Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(w))->setChecked(w == 1 || w == 6);
    Prova::Controllo<QLabel>(f, "lblCapoAbbinamenti")->setText("86");
    Prova::Controllo<QLineEdit>(f, "txtDataAbbinamenti")->setText("21/08/2026");
    auto* lista = Prova::Controllo<QListWidget>(f, "lstNumeriAbbinati");
    lista->addItems({" 66,7%  n.   25", " 33,3%  n.    4"});
    EXPECT_TRUE(pulsante->isEnabled());

    Prova::Premi(f, "cmdCapoAbbinamenti");
    // A second press opens a second window rather than reusing the first.
    Prova::Premi(f, "cmdCapoAbbinamenti");
    const auto finestre = f->findChildren<frmCapoAbbinamentiCostruttore*>();
    ASSERT_EQ(finestre.size(), 2);
    auto* prima = finestre[0];
    auto* seconda = finestre[1];
    EXPECT_EQ(seconda->windowTitle(), "Stellvoro 2 by Dovrax - Capogioco e abbinamenti");
    const int passo = Finestre::PixelDaTwips(400);
    // Each new window is shifted by 400 twips, in pixels, both right and down.
    EXPECT_EQ(seconda->pos(), prima->pos() + QPoint(passo, passo));
    // Tiles 1 and 6 give the wheels "BA NA".
    EXPECT_EQ(Prova::Testo(seconda, "txtRuote"), "BA NA");
    EXPECT_EQ(Prova::Testo(seconda, "txtCapoGioco"), "86");
    // Only the numbers are taken from the list entries, joined by "-": 25 and 4 give "25-4".
    EXPECT_EQ(Prova::Testo(seconda, "txtAbbinamentiCapogioco"), "25-4");
    EXPECT_EQ(Prova::Testo(seconda, "txtAbbinamentiAlgoritmi"), "");
    EXPECT_TRUE(Prova::Controllo<QLineEdit>(seconda, "txtRuote")->isReadOnly());
    Prova::Anteprima(seconda, "capogioco-abbinamenti");

    const auto file = Percorso("NumeriStellvoro.Txt");
    {
        std::ofstream vecchio(file, std::ios::binary);
        // The old file has five lines and the new text has four, so the exact result proves that
        // the file was rewritten, not just written over at its start.
        vecchio << "una riga\r\ndue\r\ntre\r\nquattro\r\ncinque\r\n";
    }
    amb.dialoghi.fileDaSalvare.push_back(file);
    amb.messaggi.Rispondi(Messaggi::vbYes);
    Prova::Premi(seconda, "cmdPrintToFile");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(Righe(Leggi(file)), (std::vector<std::string>{"Numeri da giocare su : BA NA dopo il 21/08/2026",
                                                             "Capogioco : 86",
                                                             "Abbinamenti ricavati da algoritmi  : ",
                                                             "Abbinamenti ricavati dal capogioco : 25-4"}));

    amb.dialoghi.copie.push_back(1);
    Prova::Premi(seconda, "cmdStampa");
    // This window is printed as an image, recorded under the class name.
    EXPECT_EQ(amb.stampa.immagini, (std::vector<std::string>{"frmCapoAbbinamentiCostruttore"}));
    // No copy count is queued, so the dialog counts as cancelled.
    Prova::Premi(seconda, "cmdStampa");   // the printer dialog cancelled: nothing printed
    EXPECT_EQ(amb.stampa.immagini.size(), 1u);
    amb.stampa.guasta = true;
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(seconda, "cmdStampa");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);

    // Emptying the list disables the button again.
    lista->clear();
    EXPECT_FALSE(pulsante->isEnabled());
}

} // namespace

// The coverage commands through the builder: a real search for the cases, the algorithms
// placed in the result list and ticked, the button pressed, the window read.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/base/Ansi.h"
#include "core/base/Formato.h"
#include "core/base/Messaggi.h"
#include "core/base/Stampa.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/PannelloCoperture.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmElaborazioni.h"
#include "CostruttoreDiProva.h"
#include "support/AnteprimaStampa.h"
#include "support/FileNonScrivibili.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Testo;

// Reads every column of one row of the named tree view's model as strings; a row that does not
// exist yields invalid indexes, whose data reads back as empty strings.
QStringList Riga(QWidget* f, const char* lista, int riga)
{
    auto* m = Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    return l;
}
// Counts the top-level rows of the named tree view's model, so an emptied list gives 0.
int Righe(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model()->rowCount(); }

// Each test gets its own AmbienteFinestre, whose scripted folder, dialogs, messages and printer
// are what the assertions read back.
class CoperturaTest : public ::testing::Test {
protected:
    // Number 45 on Napoli played on Napoli, every monthly index, 2022: nine occurrences. The
    // result list then holds " 1' su XX +  0" for the ten regional wheels, all ticked.
    frmCostruttore* Cerca(int spia = 0)
    {
        // The shipped terzine archives go into the folder before it is opened; Apri is expected to
        // return an empty string.
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        // spia picks the optSpia radio button: 0 by default, 1 in IntestazioneDellaSomma for the
        // sum heading.
        Controllo<QRadioButton>(f, QString("optSpia_%1").arg(spia).toUtf8())->setChecked(true);
        // Zero-based index 44 is the 45th entry of cboNumero, the number the fixture comment
        // names.
        Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(44);
        // Only tile 6 is ticked, both as search wheel and as play wheel; the reports later show it
        // as NA.
        for (int i = 0; i <= 11; ++i) {
            Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(i).toUtf8())->setChecked(i == 6);
            Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(i).toUtf8())->setChecked(i == 6);
        }
        Controllo<QCheckBox>(f, "chkTuttiGliIndici")->setChecked(true);
        Controllo<QCheckBox>(f, "chkUltime")->setChecked(true);
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2022, 1, 1));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2022, 12, 31));
        // Nine colpi are typed so that the search is not refused for an empty colpi box.
        Prova::Scrivi(f, "txtColpi", "9");
        Prova::Premi(f, "cmdCalcola");
        // Ten fixed results replace the search's own, one per wheel w = 1..10, all ticked, so the
        // coverage works on known algorithms.
        std::vector<Costruttore::RisultatoAlgoritmo> algoritmi;
        for (int w = 1; w <= 10; ++w) {
            Costruttore::RisultatoAlgoritmo a;
            // For w = 1 the text is " 1' su " + SigleRuote[1] + " +  0"; the first summary row
            // later reads " 1' su BA +  0".
            a.Testo = " 1' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] + " +  0";
            // The codes differ only in the part built from w by Formato::Zeri(w, 2).
            a.Codice = "1" + Formato::Zeri(w, 2) + "+00000_45111111";
            a.Spuntato = true;
            algoritmi.push_back(a);
        }
        // The coverage commands take their algorithms from this result list.
        f->Risultati().MostraRisultati(algoritmi);
        return f;
    }
    // Presses a window's save command with the dialog answering `nome` in the fixture's
    // folder; the file's lines.
    std::vector<std::string> Salva(QWidget* w, const std::filesystem::path& file)
    {
        // Queues the path that the scripted save dialog answers with.
        amb.dialoghi.fileDaSalvare = {file.string()};
        Prova::Premi(w, "cmdPrintToFileCopertura");
        // The file is read back, converted from ANSI to UTF-8 and split into lines, so accented
        // text compares as std::string.
        return Ansi::Righe(Ansi::InUtf8(Prova::LeggiFile(file)));
    }
    std::filesystem::path File(const std::string& nome) const { return amb.cartella.Percorso() / nome; }
    Prova::AmbienteFinestre amb;
};

// Pads t with blanks to n characters; n must not be less than t.size(), since the unsigned
// difference would wrap.
std::string Riempi(std::string t, std::size_t n) { return t.append(n - t.size(), ' '); }

TEST_F(CoperturaTest, PerAmbataDoppiaETripla)
{
    auto* f = Cerca();
    // The nine occurrences promised by the fixture comment are the coverage's cases.
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 9);
    // Suffixes 0, 1 and 2 open the ambata, doppia and tripla windows, as their titles checked
    // below show.
    Prova::Premi(f, "cmdCoperturaTotale_0");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // 9 cases out of 9 gives 100,0 %, with a decimal comma.
    EXPECT_EQ(Testo(f, "lblTotaleCopertura"), "Copertura: 9 casi su 9  (100,0 %)");
    auto* w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Dettaglio copertura per ambata");
    EXPECT_EQ(Testo(w, "lblTotaleCopertura"), "Copertura: 9 casi su 9  (100,0 %)");
    EXPECT_EQ(Testo(w, "lblAttesaMedia"), "Attesa media: 4,7 colpi");
    // Only the first seven columns of the first case are compared: date, algorithm, the spia
    // column, then the rest.
    EXPECT_EQ(Riga(w, "lvListaFinale", 0).mid(0, 7),
              QStringList({"03/02/2022", " 1' su NA +  0", "74", " 6", " ", " ", " "}));
    // The BA algorithm covers 5 of the 9 cases: 5 / 9 = 55,6 %.
    EXPECT_EQ(Riga(w, "lvRiepilogoCoperture", 0).mid(0, 3), QStringList({" 1' su BA +  0", "   5", " 55,6 %"}));
    // The third heading follows the spia kind.
    EXPECT_EQ(Controllo<QTreeView>(w, "lvListaFinale")->model()->headerData(2, Qt::Horizontal).toString(), "Numero");

    // Two clicks on one column give the two opposite orders.
    auto* intestazione = Controllo<QTreeView>(w, "lvListaFinale")->header();
    // Emitting sectionClicked drives the sort directly, without a mouse click on the header.
    emit intestazione->sectionClicked(3);
    const QString primo = Riga(w, "lvListaFinale", 0)[3];
    emit intestazione->sectionClicked(3);
    const QString secondo = Riga(w, "lvListaFinale", 0)[3];
    EXPECT_NE(primo, secondo);
    // Whichever order comes first, one of the two puts the smallest colpo, 1, on the top row.
    EXPECT_EQ(std::min(primo.trimmed().toInt(), secondo.trimmed().toInt()), 1);

    Prova::Premi(f, "cmdCoperturaTotale_1");
    // The window is fetched again rather than reusing w.
    w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Dettaglio copertura per doppia ambata");
    EXPECT_EQ(Riga(w, "lvListaFinale", 0).mid(4, 3), QStringList({" 1' su TO +  0", "64", " 9"}));
    Prova::Premi(f, "cmdCoperturaTotale_2");
    w = Finestre::Istanza<frmCopertura>();
    EXPECT_EQ(w->windowTitle(), "Dettaglio copertura per tripla ambata");
    // 8 of 9 gives 88,9 %; the leading blank keeps the percentage the same width as 100,0.
    EXPECT_EQ(Testo(w, "lblTotaleCopertura"), "Copertura: 8 casi su 9  ( 88,9 %)");
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    Prova::Anteprima(w, "copertura-tripla");
}

// No ticked algorithm: the message, the three coverage controls empty, no window.
TEST_F(CoperturaTest, NessunAlgoritmoSelezionato)
{
    auto* f = Cerca();
    Prova::Premi(f, "cmdCoperturaTotale_0");
    // A first run proves that the lists are filled before the failing run empties them.
    ASSERT_EQ(Righe(f, "lvListaFinale"), 9);
    Prova::Premi(Finestre::Istanza<frmCopertura>(), "cmdEsci");
    // The box is checked before it is unchecked, because QAbstractButton reports a toggle only
    // when its state actually changes.
    Controllo<QCheckBox>(f, "chkSeleziona")->setChecked(true);
    Controllo<QCheckBox>(f, "chkSeleziona")->setChecked(false);
    Prova::Premi(f, "cmdCoperturaTotale_0");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessun algoritmno selezionato!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    // The failing run also clears what the first run left in both lists and in the total label.
    EXPECT_EQ(Righe(f, "lvListaFinale"), 0);
    EXPECT_EQ(Righe(f, "lvRiepilogoCoperture"), 0);
    EXPECT_EQ(Testo(f, "lblTotaleCopertura"), "");
    // Posted deferred deletes are run so that the window closed by cmdEsci is really gone before
    // Istanza is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Finestre::Istanza<frmCopertura>());
}

// A Stop pressed after the search ended does not end the coverage silently.
TEST_F(CoperturaTest, UnoStopRimastoNonFermaLaCopertura)
{
    auto* f = Cerca();
    // A leftover Stop request, as if Stop had been pressed after the search had already ended.
    Lotto::StopRichiesto = true;
    Prova::Premi(f, "cmdCoperturaTotale_0");
    EXPECT_EQ(Testo(f, "lblTotaleCopertura"), "Copertura: 9 casi su 9  (100,0 %)");
    // The coverage clears the leftover flag and still reaches the full 9 of 9.
    EXPECT_FALSE(Lotto::StopRichiesto);
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
}

// A sum spia names the third heading "Somma" in the builder and in the window.
TEST_F(CoperturaTest, IntestazioneDellaSomma)
{
    auto* f = Cerca(1);
    ASSERT_GT(Righe(f, "lstVListaUscite"), 0);
    EXPECT_EQ(Controllo<QTreeView>(f, "lvListaFinale")->model()->headerData(2, Qt::Horizontal).toString(), "Somma");
    // A single result, given without its tick flag; chkSeleziona is checked before the press so
    // that it counts as selected.
    f->Risultati().MostraRisultati({{" 1' su NA e  1' su BA", {}, "106+00000_10111111"}});
    Controllo<QCheckBox>(f, "chkSeleziona")->setChecked(true);
    Prova::Premi(f, "cmdCoperturaTotale_0");
    auto* w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Controllo<QTreeView>(w, "lvListaFinale")->model()->headerData(2, Qt::Horizontal).toString(), "Somma");
}

// The reports of the ambata window: the file in the order shown, the printout in one job,
// the triple coverage in the smaller size.
TEST_F(CoperturaTest, RapportiDellAmbata)
{
    auto* f = Cerca();
    Prova::Premi(f, "cmdCoperturaTotale_0");
    auto* w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    auto righe = Salva(w, File("ambata.txt"));
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Dettaglio copertura per ambata");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The count is written as the sum of the report's blocks; 9 and 10 match the nine cases and
    // the ten algorithms.
    ASSERT_EQ(righe.size(), 9u + 6u + 9u + 10u + 3u + 2u);
    EXPECT_EQ(righe[3], "Ruota/e di ricerca condizione : NA ");
    EXPECT_EQ(righe[9], Riempi("Dettaglio copertura per ambata", 50));
    EXPECT_EQ(righe[12], "| Data spia | Descrizione algor.  | Pr.| C.|");
    EXPECT_EQ(righe[15], Riempi("  03/02/2022  1' su NA +  0         74    6", 55));
    EXPECT_EQ(righe[27], "Attesa media: 4,7 colpi");
    EXPECT_EQ(righe[34], Riempi("  1' su BA +  0             5     55,6 %", 55));

    // Sorted by the first colpo, the file lists the cases in the order shown.
    auto* intestazione = Controllo<QTreeView>(w, "lvListaFinale")->header();
    // Each click reverses the order; each time the file is written again and compared with the
    // rows as shown.
    for (int clic = 0; clic < 2; ++clic) {
        emit intestazione->sectionClicked(3);
        // Removing the previous loop's file lets every save write a new file.
        std::filesystem::remove(File("ordinata.txt"));
        righe = Salva(w, File("ordinata.txt"));
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(righe[15 + static_cast<std::size_t>(r)].substr(2, 10), Riga(w, "lvListaFinale", r)[0].toStdString());
    }

    // The scripted print dialog answers with two copies.
    amb.dialoghi.copie = {2};
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_EQ(amb.stampa.documenti[0].font, "Courier New");
    EXPECT_EQ(amb.stampa.documenti[0].punti, 10);
    const auto pagina = amb.stampa.documenti[0].Testo(0);
    const std::size_t copia = 10u + 6u + 9u + 10u + 3u;
    // Both copies come in one job, on page 0, one after the other.
    ASSERT_EQ(pagina.size(), 2 * copia) << "two copies, one after the other";
    // A printed line carries no trailing blanks.
    EXPECT_EQ(pagina[copia - 1], righe[36].substr(0, righe[36].find_last_not_of(' ') + 1));
    // The second line of the second copy is Costruttore::RigaProdotto.
    EXPECT_EQ(pagina[copia + 1], Costruttore::RigaProdotto);

    Prova::Premi(f, "cmdCoperturaTotale_2");
    w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    amb.dialoghi.copie = {1};
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);
    EXPECT_EQ(amb.stampa.documenti[1].punti, 8);
    // The first case's third group, "--", "--", "-", ends at character 106.
    const auto tripla = amb.stampa.documenti[1].Testo(0)[16];
    ASSERT_EQ(tripla.size(), 106u);
    EXPECT_EQ(tripla.substr(100), "--   -");
    Prova::ControllaPaginaStampata(amb.stampa.documenti[1], "copertura-tripla-stampa");
}

// The failures: a printer that gives up says so once; a file that cannot be written gives
// the saving message and leaves the old file as it was.
TEST_F(CoperturaTest, RapportiNonRiusciti)
{
    auto* f = Cerca();
    Prova::Premi(f, "cmdCoperturaTotale_1");
    auto* w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    // The scripted printer fails; with two copies asked, exactly one message is expected.
    amb.stampa.guasta = true;
    amb.dialoghi.copie = {2};
    Prova::Premi(w, "cmdStampa");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{Stampa::MessaggioErroreStampa});

    // Each case pairs an unwritable file with an optional answer; when present, the answer is
    // queued for a question the save may ask first.
    const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
    for (const auto& [file, risposta] : guasti.Casi()) {
        amb.messaggi.Svuota();
        if (risposta) amb.messaggi.Rispondi(risposta);
        amb.dialoghi.fileDaSalvare = {file.string()};
        Prova::Premi(w, "cmdPrintToFileCopertura");
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + file.string() + " !");
    }
    // The files that existed beforehand are left as they were.
    EXPECT_TRUE(guasti.Intatti());
}

// The ambo window: the caption trimmed as the proposed name and the caption line, the cases
// on 70 characters; with no case both commands do nothing.
TEST_F(CoperturaTest, RapportiDegliAmbiEListeVuote)
{
    auto* f = Cerca();
    // Both windows opened empty; their save and print commands must open no dialog, print nothing
    // and show no message.
    for (auto* w : std::initializer_list<QWidget*>{Finestre::Mostra<frmCopertura>(f), Finestre::Mostra<frmCoperturaAmbi>(f)}) {
        ASSERT_EQ(Righe(w, "lvListaFinale"), 0);
        Prova::Premi(w, "cmdPrintToFileCopertura");
        Prova::Premi(w, "cmdStampa");
        w->close();
    }
    // Runs the deferred deletes of the two windows just closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());

    Prova::Premi(f, "cmdCoperturaTotale_0");
    auto* w = Finestre::Mostra<frmCoperturaAmbi>(f);
    // The ambo window is filled from the builder's coverage: rows, summary, third heading and
    // total, with the builder's heading.
    w->Imposta({f->Coperture().Righe(), f->Coperture().Riepilogo(), ProvaCostruttore::Titolo(f, "lvListaFinale", 2),
                Testo(f, "lblTotaleCopertura")},
               ProvaCostruttore::IntestazioneDi(f));
    ASSERT_EQ(Righe(w, "lvListaFinale"), 9);
    // A title with a leading blank, which the proposed name and the caption line drop.
    w->setWindowTitle(" Copertura terzine per ambo");
    const auto righe = Salva(w, File("ambi.txt"));
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Copertura terzine per ambo");
    ASSERT_EQ(righe.size(), 9u + 6u + 9u + 10u + 3u + 2u);
    // "Copertura terzine per ambo" is 26 characters; the 24 blanks bring the caption line to 50.
    EXPECT_EQ(righe[9], "Copertura terzine per ambo" + std::string(24, ' '));
    EXPECT_EQ(righe[12], "| Data spia  | Descrizione algoritmo                | Prev.    | Colpo |");
    // The ambo case line is padded to 70 characters, wider than the ambata window's 55.
    EXPECT_EQ(righe[15], Riempi("  03/02/2022   1' su NA +  0" + std::string(26, ' ') + "74" + std::string(11, ' ') + " 6", 70));
    EXPECT_EQ(righe[34], Riempi("  1' su BA +  0" + std::string(28, ' ') + "   5     55,6 %", 70));
    amb.dialoghi.copie = {1};
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_EQ(amb.stampa.documenti[0].punti, 10);
}

} // namespace

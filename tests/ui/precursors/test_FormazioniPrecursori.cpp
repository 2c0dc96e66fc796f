/*
 * Tests the formations panel of the three Scalverno precursor windows through the window that
 * holds it. Each test opens a window with Apri, types formations into txtGruppi and validates them
 * with cmdInserisci, then presses cmdCalcola, cmdSalva and the other buttons. It checks the
 * messages and dialog calls recorded by amb, the saved files, and the rows of the two result
 * lists. A yes/no question is answered by whatever was queued with Rispondi, so the answer must be
 * queued before the button that asks it is pressed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <filesystem>

#include "core/base/Messaggi.h"
#include "core/precursors/Scia.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "support/FileNonScrivibili.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Messaggi::vbExclamation;
using Messaggi::vbInformation;
using Prova::Controllo;

// Nine rows, which the validation summary counts as 9 formations: the repeated "1 2" counts twice
// as an ambo, the dash-separated row is read as one ottina, and the lone "7" is the only ambata.
const QString Formazioni = "1 2\n3 4 5\n10 20 30 40\n5 15 25 35 45 55\n7\n"
                           "61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80\n"
                           "11-22-33-44-55-66-77-88\n8 18 28\n1 2";

// Both result lists are read as rows of RigaScia. List 0 holds the presences of each formation;
// list 1 is the verification list, whose column 5 is titled "I.C.".
auto* Modello(QWidget* f, int i)
{
    return static_cast<ModelloRighe<Precursori::RigaScia>*>(Controllo<ListaNumerica>(f, QString("ListView_%1").arg(i))->Modello());
}
// The texts of row `riga` as the list shows it, and its tag.
std::vector<std::string> Riga(QWidget* f, int lista, int riga)
{
    auto* m = Modello(f, lista);
    std::vector<std::string> t;
    // RigaDati turns the shown position into the data row, so `riga` counts rows as the list
    // orders them. Cells come back padded exactly as shown, e.g. " 769".
    for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->TestoCella(m->RigaDati(riga), c).toStdString());
    return t;
}
std::string Etichetta(QWidget* f, int lista, int riga)
{
    auto* m = Modello(f, lista);
    return m->Dato(m->RigaDati(riga)).Etichetta;
}
std::string Titolo(QWidget* f, int lista, int colonna)
{
    return Modello(f, lista)->headerData(colonna, Qt::Horizontal).toString().toStdString();
}

// amb stands in for the program's messages, file dialogs and data folder, and records every call
// so the tests can read them back.
class FormazioniTest : public ::testing::Test {
protected:
    template <class Finestra>
    frmPrecursoriComune* Apri()
    {
        // The shipped archives are copied into the folder first; Apri returns an empty string on
        // success, and anything else aborts the test by throwing.
        amb.cartella.ArchiviSpediti();
        if (amb.cartella.Apri() != "") throw std::runtime_error("archivi");
        auto* f = Finestre::Mostra<Finestra>(nullptr);
        // Every test starts with manual entry on, the mode whose boxes (txtGruppi, txtPresenze,
        // txtNumeriInFormazione) the tests then type into.
        Controllo<QCheckBox>(f, "chkInserimentoManuale")->setChecked(true);
        return f;
    }
    void Valida(QWidget* f, const QString& testo)
    {
        Prova::Scrivi(f, "txtGruppi", testo);
        Prova::Premi(f, "cmdInserisci");
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(FormazioniTest, LottoFormazioniDigitate)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    Valida(f, Formazioni);
    // Exactly one message: the validation summary, with no warning beside it.
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "Sono stati processati: \r\n\r\n1  Ambate\r\n2  Ambi\r\n2  Terzine\r\n1  Quartine\r\n1  Sestine\r\n1  Ottine\r\n"
              "1  Ventine\r\n\r\nTotale 9 formazioni\r\n");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Validazione formazioni");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbInformation);
    auto* barra = Controllo<QProgressBar>(f, "ProgressBar1");
    // A validation that is accepted leaves the progress bar full.
    EXPECT_EQ(barra->value(), barra->maximum());

    // Answered No: nothing is computed, the focus goes to the minimum.
    amb.messaggi.Rispondi(Messaggi::vbNo);
    Prova::Premi(f, "cmdCalcola");
    // The question names only the sizes the run will leave out; here that is Ambate, the single
    // "7".
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Attenzione! Non verranno considerati\r\nAmbate \r\n\r\nConfermi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbYesNo | vbExclamation | Messaggi::vbDefaultButton2);
    EXPECT_EQ(Modello(f, 0)->Righe(), 0);
    EXPECT_EQ(f->focusWidget(), Controllo<QWidget>(f, "txtNumeriInFormazione"));

    amb.messaggi.Rispondi(Messaggi::vbYes);
    Prova::Premi(f, "cmdCalcola");
    // Eight rows for nine validated formations, matching the one ambata left out after the Yes.
    ASSERT_EQ(Modello(f, 0)->Righe(), 8);
    EXPECT_EQ(Titolo(f, 0, 0), "Formazione");
    // The first row shown is the ventina, so the rows are not in the order they were typed.
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80", " 769",
                                                        " 47 - 74 - 20 - 16 - 89 ", " 34,36%"}));
    EXPECT_EQ(Etichetta(f, 0, 0), "5");
    ASSERT_EQ(Modello(f, 1)->Righe(), 1);
    EXPECT_EQ(Titolo(f, 1, 0), "Formazione");
    EXPECT_EQ(Titolo(f, 1, 5), "I.C.");
    EXPECT_EQ(Riga(f, 1, 0),
              (std::vector<std::string>{"11.22.33.44.55.66.77.88", "81 - 51 - 30", "  173", "    9", " 161", " 0,6"}));
    EXPECT_EQ(Prova::Testo(f, "lblDescrizioneStatistica"), "Rilevazione precursori dal 11/08/2011 al 11/08/2026 nei 6 colpi precedenti");
    EXPECT_FALSE(Prova::Testo(f, "lblDescrizioneVerifica").isEmpty());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdStampa")->isEnabled());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
}

// With k set to 1 nothing is left out, so all nine formations give a row.
TEST_F(FormazioniTest, DieciELottoConUnNumero)
{
    auto* f = Apri<frmPrecursoriScalverno10eLotto>();
    Valida(f, Formazioni);
    Prova::Scrivi(f, "txtNumeriInFormazione", "1");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Modello(f, 0)->Righe(), 9);
    EXPECT_EQ(Titolo(f, 0, 0), "Ambata");
    EXPECT_EQ(Riga(f, 0, 0)[1], "2475");
    EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);   // the summary only: no question for k 1
}

// Ticking chkTerzineIntegrali empties the typed text, and the run then takes every terzina of the
// 90 numbers.
TEST_F(FormazioniTest, TutteLeTerzine)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    Prova::Scrivi(f, "txtGruppi", "1 2");
    Controllo<QCheckBox>(f, "chkTerzineIntegrali")->setChecked(true);
    EXPECT_EQ(Prova::Testo(f, "txtGruppi"), "");
    Prova::Premi(f, "cmdCalcola");
    // 117480 rows is 90·89·88/6, the count of all terzine of 90 numbers.
    ASSERT_EQ(Modello(f, 0)->Righe(), 117480);
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"35.47.54", "  38", " 26 - 77 - 61 - 51 - 88 ", " 45,79%"}));
    EXPECT_EQ(Etichetta(f, 0, 0), "90305");
    ASSERT_EQ(Modello(f, 1)->Righe(), 20);
    EXPECT_EQ(Riga(f, 1, 0),
              (std::vector<std::string>{"74.80.86", "30 - 20 - 19 -  2 - 74", "  497", "  101", "  10", " 0,4"}));
    // Nothing was validated and no size is left out, so neither a summary nor a question is shown.
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // With k 4 the terzine are named, and answered Yes nothing is present.
    Prova::Scrivi(f, "txtNumeriInFormazione", "4");
    amb.messaggi.Rispondi(Messaggi::vbYes);
    Prova::Premi(f, "cmdCalcola");
    // Two messages: the question about the terzine first, then the notice that nothing was found.
    ASSERT_EQ(amb.messaggi.Tutti().size(), 2u);
    EXPECT_EQ(amb.messaggi.Tutti()[0].testo, "Attenzione! Non verranno considerati\r\nTerzine \r\n\r\nConfermi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessun risultato da visualizzare!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Precursori");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbInformation);
    EXPECT_EQ(Modello(f, 0)->Righe() + Modello(f, 1)->Righe(), 0);
}

// The SuperEnalotto verification list shows its rows by I.C., the Lotto one in ranking order.
TEST_F(FormazioniTest, OrdineDellaVerifica)
{
    auto* super = Apri<frmPrecursoriScalvernoSuper>();
    Controllo<QCheckBox>(super, "chkTerzineIntegrali")->setChecked(true);
    Prova::Premi(super, "cmdCalcola");
    ASSERT_EQ(Modello(super, 1)->Righe(), 20);
    EXPECT_EQ(Riga(super, 0, 0)[1].front(), ' ');   // the presences with their sign blank
    for (int r = 1; r < 20; ++r) {
        auto* m = Modello(super, 1);
        // Column 5 is I.C.; each row must hold a value no greater than the row above it.
        EXPECT_GE(m->Dato(m->RigaDati(r - 1)).Celle[5].Valore, m->Dato(m->RigaDati(r)).Celle[5].Valore) << r;
    }
    auto* m = Modello(super, 1);
    bool inOrdine = true;   // ranking order: the row order of the run
    // inOrdine stays true only if every shown row r is data row r; false means the sort by I.C.
    // moved at least one row.
    for (int r = 0; r < 20; ++r) inOrdine = inOrdine && m->RigaDati(r) == r;
    EXPECT_FALSE(inOrdine);
}

TEST_F(FormazioniTest, SenzaFormazioniValidate)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    // Row 3, "5 5", repeats a number, so the whole text is rejected and the bar stays at 0.
    Valida(f, "1 2\n3 4\n5 5\n6 7");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Numeri ripetuti nella riga 3");
    EXPECT_EQ(Controllo<QProgressBar>(f, "ProgressBar1")->value(), 0);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessuna formazione inserita e validata!");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbExclamation);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Precursori");

    // Edited after Valida: nothing to save, and no dialog.
    Valida(f, "1 2");
    Prova::Scrivi(f, "txtGruppi", "1 2 3");
    Prova::Premi(f, "cmdSalva");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "E' necessario prima validare le formazioni inserite!");
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessuna formazione inserita e validata!");
}

TEST_F(FormazioniTest, ParametriControllati)
{
    auto* f = Apri<frmPrecursoriScalvernoSuper>();
    // Each wrong parameter is refused with a message, and the focus goes to the box that holds it.
    Valida(f, "1 2 3");
    Prova::Scrivi(f, "txtPresenze", "0");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il numero di presenze minime (almeno una)!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(f->focusWidget(), Controllo<QWidget>(f, "txtPresenze"));
    Prova::Scrivi(f, "txtPresenze", "2");
    Prova::Scrivi(f, "txtNumeriInFormazione", "6");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il minimo di numeri da considerare nella formazione! (max 5)");
    EXPECT_EQ(f->focusWidget(), Controllo<QWidget>(f, "txtNumeriInFormazione"));
    Prova::Scrivi(f, "txtNumeriInFormazione", "2");
    Prova::Premi(f, "cmdCalcola");
    // With presences 2 and k 2 the single terzina "1 2 3" still gives one row, shown with its
    // numbers padded.
    ASSERT_EQ(Modello(f, 0)->Righe(), 1);
    EXPECT_EQ(Riga(f, 0, 0)[0], " 1. 2. 3");
}

TEST_F(FormazioniTest, SalvaFormazioni)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    Valida(f, "47 15 3\n1 2");
    const auto file = amb.cartella.Percorso() / "Salvate.txt";
    amb.dialoghi.fileDaSalvare = {file.string()};
    Prova::Premi(f, "cmdSalva");
    // Each saved formation is sorted ascending, written with dots and ended by CRLF: "47 15 3"
    // becomes "3.15.47".
    EXPECT_EQ(Prova::LeggiFile(file), "3.15.47\r\n1.2\r\n");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate.back().titolo, "Salva formazioni su file");
    EXPECT_EQ(amb.dialoghi.chiamate.back().filtro, "File di testo (*.Txt)|*.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Formazioni.txt");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Memorizzazione effettuata!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Formazioni salvate su file");

    // Over the existing file, answered No: the file stays byte for byte; the name is offered again.
    Valida(f, "9 8");
    amb.messaggi.Svuota();
    amb.dialoghi.fileDaSalvare = {file.string()};
    amb.messaggi.Rispondi(Messaggi::vbNo);
    Prova::Premi(f, "cmdSalva");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Formazioni.txt");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file.string() + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    EXPECT_EQ(Prova::LeggiFile(file), "3.15.47\r\n1.2\r\n");

    // A file that cannot be written: the error naming it, and no confirmation.
    const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
    for (const auto& [guasto, risposta] : guasti.Casi()) {
        amb.messaggi.Svuota();
        if (risposta) amb.messaggi.Rispondi(risposta);
        amb.dialoghi.fileDaSalvare = {guasto.string()};
        Prova::Premi(f, "cmdSalva");
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + guasto.string() + " !");
    }
    // The paths that could not be written must be left as they were.
    EXPECT_TRUE(guasti.Intatti());
}

// More formations than a validation accepts: every one of them is saved.
TEST_F(FormazioniTest, SalvaOltreIlLimite)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    QString testo;
    // The loop runs from 0 to 32767, so 32768 rows, above the 32,000 limit the message names.
    for (int i = 0; i <= 32767; ++i) testo += "2 1\n";
    Valida(f, testo);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Numero di formazioni troppo elevato (Max 32.000) !");
    const auto file = amb.cartella.Percorso() / "Tante.txt";
    amb.dialoghi.fileDaSalvare = {file.string()};
    Prova::Premi(f, "cmdSalva");
    std::string atteso;
    for (int i = 0; i <= 32767; ++i) atteso += "1.2\r\n";
    // Saving is not bound by that limit: all 32768 rows are written, each sorted to "1.2".
    EXPECT_EQ(Prova::LeggiFile(file), atteso);
    // The refused validation leaves no formations to compute.
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessuna formazione inserita e validata!");
}

TEST_F(FormazioniTest, IncollaECancella)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    Prova::Scrivi(f, "txtGruppi", "vecchio");
    // The pasted CRLF line ends become plain LF in the box.
    QGuiApplication::clipboard()->setText("4 5 6\r\n7 8");
    Prova::Premi(f, "cmdIncolla");
    EXPECT_EQ(Prova::Testo(f, "txtGruppi"), "4 5 6\n7 8");
    EXPECT_EQ(f->focusWidget(), Controllo<QWidget>(f, "txtGruppi"));
    Prova::Premi(f, "cmdInserisci");
    // The first "Totale" in the summary must be the one that reads "Totale 2 formazioni".
    EXPECT_EQ(amb.messaggi.Ultimo().testo.find("Totale 2 formazioni"), amb.messaggi.Ultimo().testo.find("Totale"));
    Prova::Premi(f, "cmdCancellaElenco");
    EXPECT_EQ(Prova::Testo(f, "txtGruppi"), "");
    // Clearing the list drops the validated formations, so there is nothing left to save.
    Prova::Premi(f, "cmdSalva");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "E' necessario prima validare le formazioni inserite!");
}

// Enter and Ctrl+Enter in the formations box start a new row; neither runs Calcola.
TEST_F(FormazioniTest, InvioNelleFormazioniVaACapo)
{
    auto* f = Apri<frmPrecursoriScalverno>();
    auto* t = Controllo<QPlainTextEdit>(f, "txtGruppi");
    QApplication::setActiveWindow(f);
    // Key clicks are sent only after the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    t->setFocus();
    QTest::keyClicks(t, "1 2");
    QTest::keyClick(t, Qt::Key_Return);
    QTest::keyClicks(t, "3 4");
    QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(t, "5");
    EXPECT_EQ(t->toPlainText(), "1 2\n3 4\n5");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Premi(f, "cmdInserisci");
    EXPECT_NE(amb.messaggi.Ultimo().testo.find("Totale 3 formazioni"), std::string::npos);
}

TEST_F(FormazioniTest, FermataDuranteLaCorsa)
{
    auto* f = Apri<frmPrecursoriScalverno10eLotto>();
    Controllo<QCheckBox>(f, "chkTerzineIntegrali")->setChecked(true);
    // A long period, so that the run lasts well beyond its first pause.
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(1950, 1, 1));
    bool controllato = false;
    // The check runs once while the run is still going: every input is locked, and a close request
    // is refused.
    Prova::AllaChiamata(1, [&] {
        controllato = true;
        for (const char* nome : {"cmdCalcola", "cmdInserisci", "txtGruppi", "txtPresenze", "chkTerzineIntegrali", "DTPickerDa"})
            EXPECT_FALSE(Controllo<QWidget>(f, nome)->isEnabled()) << nome;
        QCloseEvent chiusura;
        QApplication::sendEvent(f, &chiusura);
        // A close event that is not accepted keeps the window open during the run.
        EXPECT_FALSE(chiusura.isAccepted());
        Prova::PremiStop();
    });
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(controllato);
    // A stopped run shows no rows and empty descriptions, and leaves the window usable again.
    EXPECT_EQ(Modello(f, 0)->Righe() + Modello(f, 1)->Righe(), 0);
    EXPECT_EQ(Prova::Testo(f, "lblDescrizioneStatistica"), "");
    EXPECT_EQ(Prova::Testo(f, "lblDescrizioneVerifica"), "");
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdCalcola")->isEnabled());
    EXPECT_TRUE(f->isVisible());
}

} // namespace

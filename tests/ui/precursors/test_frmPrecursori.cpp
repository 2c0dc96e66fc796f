/*
 * Exercises the three precursor windows (Lotto, 10eLotto and SuperEnalotto), which the tests reach
 * through their common base frmPrecursoriComune. Each test first readies the test folder through
 * the fixture, with the shipped archives and optional settings text, and only then shows a window,
 * so the window reads that data when it opens. Controls are found by object name, and the two
 * result lists are read through their ModelloLista models in shown order. The tests check opening
 * defaults, what closing writes through ModGestioneIni, the rows a run produces, the messages
 * captured in amb.messaggi, and which user actions clear the results.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>

#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/GrigliaNumeri.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Testo;

using Apertura = std::function<frmPrecursoriComune*()>;

// One row per window kind: a label for SCOPED_TRACE, a factory that shows the window, and the key
// prefix that its closing position is saved under in [Forms]; the tests read chiave + "Left".
struct Gioco {
    const char* nome;
    Apertura apri;
    const char* chiave;   // position keys
};

// Built once on first call and shared by every test. Each factory casts the concrete form to
// frmPrecursoriComune so that loops can call the common Fonte and Ruota. Loops visit the kinds in
// this table's order.
const std::vector<Gioco>& Giochi()
{
    static const std::vector<Gioco> g = {
        {"Lotto", [] { return static_cast<frmPrecursoriComune*>(Finestre::Mostra<frmPrecursoriScalverno>(nullptr)); }, "Precursori"},
        {"DieciELotto", [] { return static_cast<frmPrecursoriComune*>(Finestre::Mostra<frmPrecursoriScalverno10eLotto>(nullptr)); },
         "Precursori10"},
        {"SuperEnalotto", [] { return static_cast<frmPrecursoriComune*>(Finestre::Mostra<frmPrecursoriScalvernoSuper>(nullptr)); },
         "PrecursoriSuper"},
    };
    return g;
}

// Formats with a fixed dd/MM/yyyy pattern, so comparisons do not depend on the system locale.
std::string Data(QWidget* f, const char* nome) { return Controllo<QDateEdit>(f, nome)->date().toString("dd/MM/yyyy").toStdString(); }
void ImpostaData(QWidget* f, const char* nome, const char* data)
{
    // Parses with the same fixed pattern that Data writes, so a date set here reads back as the
    // same string.
    Controllo<QDateEdit>(f, nome)->setDate(QDate::fromString(data, "dd/MM/yyyy"));
}
bool Spuntata(QWidget* f, const QString& nome) { return Controllo<QCheckBox>(f, nome)->isChecked(); }
// Collects, in ascending order, each i in the inclusive range [da, a] whose box "prefisso_i" is
// ticked. For example, with only chkNumero_3 and chkNumero_75 ticked, ("chkNumero", 1, 90) gives
// {3, 75}.
std::vector<int> Spuntati(QWidget* f, const QString& prefisso, int da, int a)
{
    std::vector<int> s;
    for (int i = da; i <= a; ++i)
        if (Spuntata(f, QString("%1_%2").arg(prefisso).arg(i))) s.push_back(i);
    return s;
}
// The model behind ListView_i. The tests use list 0 for the detection results and list 1 for the
// verification results.
ModelloLista* Lista(QWidget* f, int i) { return Controllo<ListaNumerica>(f, QString("ListView_%1").arg(i))->Modello(); }
// The texts of row `riga` as the list shows it.
std::vector<std::string> Riga(QWidget* f, int lista, int riga)
{
    // Riga maps the shown row through RigaDati before reading each cell, so after a sort it
    // returns what the user sees at that position.
    auto* m = Lista(f, lista);
    std::vector<std::string> t;
    for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->TestoCella(m->RigaDati(riga), c).toStdString());
    return t;
}
// Reads the role straight from the model index (riga, colonna), without the RigaDati mapping that
// Riga applies.
QVariant Ruolo(QWidget* f, int lista, int riga, int colonna, int ruolo) { return Lista(f, lista)->index(riga, colonna).data(ruolo); }
std::string Titolo(QWidget* f, int lista, int colonna)
{
    return Lista(f, lista)->headerData(colonna, Qt::Horizontal).toString().toStdString();
}
// cmdElimina unticks every number first, so afterwards exactly the inclusive range da..a is
// ticked. For example, (1, 30) leaves 30 numbers.
void SoloNumeri(QWidget* f, int da, int a)
{
    Prova::Premi(f, "cmdElimina");
    for (int i = da; i <= a; ++i) Controllo<QCheckBox>(f, QString("chkNumero_%1").arg(i))->setChecked(true);
}

class PrecursoriTest : public ::testing::Test {
protected:
    // Copies the shipped archives, writes settings only when text is given (empty keeps the
    // defaults), and requires Apri to report no error as an empty string.
    void Apri(const std::string& impostazioni = "")
    {
        amb.cartella.ArchiviSpediti();
        if (!impostazioni.empty()) amb.cartella.Impostazioni(impostazioni);
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    // Opens the folder and shows the Lotto window, the one most tests use.
    frmPrecursoriComune* Lotto(const std::string& impostazioni = "")
    {
        Apri(impostazioni);
        return Finestre::Mostra<frmPrecursoriScalverno>(nullptr);
    }
    // Events are processed after close so that the close handling, which saves positions and
    // ticks, has run before a test reads ModGestioneIni.
    void Chiudi(QWidget* f)
    {
        f->close();
        Prova::ElaboraEventi();
    }
    Prova::AmbienteFinestre amb;
};

// ------------------------------------------------------------------ loading and closing

TEST_F(PrecursoriTest, AllaPrimaAperturaOgniFinestra)
{
    // With no settings, every window opens at 1000 twips on both axes. The ±15 tolerance absorbs
    // the pixel-to-twip rounding. Every window also opens with all 90 numbers ticked, the default
    // dates and choices, and both lists empty.
    Apri();
    for (const auto& g : Giochi()) {
        SCOPED_TRACE(g.nome);
        auto* f = g.apri();
        EXPECT_NEAR(Finestre::TwipsDaPixel(f->geometry().x()), 1000, 15);
        EXPECT_NEAR(Finestre::TwipsDaPixel(f->geometry().y()), 1000, 15);
        EXPECT_EQ(Spuntati(f, "chkNumero", 1, 90).size(), 90u);
        EXPECT_EQ(Testo(f, "lblSelezionati"), " 90");
        EXPECT_EQ(Data(f, "DTPickerDa"), "11/08/2011");
        EXPECT_EQ(Data(f, "DTPickerA"), "11/08/2026");
        EXPECT_EQ(Data(f, "DTPickerVerifica"), "21/08/2026");
        EXPECT_EQ(Testo(f, "cboSceltaelaborazione"), "Analizza ambate");
        EXPECT_TRUE(Controllo<QRadioButton>(f, "optOrdinamento_0")->isChecked());
        EXPECT_FALSE(Spuntata(f, "chkInserimentoManuale"));
        EXPECT_TRUE(Controllo(f, "FrameGruppi")->isHidden());
        EXPECT_EQ(Lista(f, 0)->Righe() + Lista(f, 1)->Righe(), 0);
        // Each of these three lines ties a control's presence to the window's source, so
        // chkRuota_1, imgLogo and txtDa each exist in exactly one kind.
        EXPECT_EQ(f->findChild<QWidget*>("chkRuota_1") != nullptr, f->Fonte() == Precursori::FonteScia::Lotto);
        EXPECT_EQ(f->findChild<QWidget*>("imgLogo") != nullptr, f->Fonte() == Precursori::FonteScia::DieciELotto);
        EXPECT_EQ(f->findChild<QWidget*>("txtDa") != nullptr, f->Fonte() == Precursori::FonteScia::SuperEnalotto);
        if (f->Fonte() == Precursori::FonteScia::Lotto) {
            // The Lotto default wheel is box 1. Box 0 exists but stays hidden.
            EXPECT_EQ(Spuntati(f, "chkRuota", 0, 11), std::vector<int>{1});
            EXPECT_TRUE(Controllo(f, "chkRuota_0")->isHidden());
            EXPECT_EQ(f->windowTitle(), "   La scia inversa dei precursori - Ideato da Scalverno");
        }
        Chiudi(f);
        // Closing writes the position under the window's own prefix, for example PrecursoriLeft
        // for Lotto.
        EXPECT_NEAR(ModGestioneIni::LeggiNumero("Forms", std::string(g.chiave) + "Left", 0), 1000, 15);
    }
    // The three openings and closings raise no message box at all.
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(PrecursoriTest, LaVerificaDelLottoParteDaFineRicerca)
{
    // A FineRicerca setting moves only the verification picker. DTPickerA keeps its default, so
    // the two are not derived from each other.
    auto* f = Lotto("[Settings]\r\nFineRicerca=3000\r\n");
    EXPECT_EQ(Data(f, "DTPickerVerifica"), "30/06/1928");
    EXPECT_EQ(Data(f, "DTPickerA"), "11/08/2026");
}

TEST_F(PrecursoriTest, INumeriSpuntatiPassanoAllaFinestraSeguente)
{
    auto* f = Lotto();
    // Afterwards numbers 3 and 75 are the only ticks.
    SoloNumeri(f, 3, 3);
    Controllo<QCheckBox>(f, "chkNumero_75")->setChecked(true);
    Chiudi(f);
    // Ticks are saved as 90 characters, one per number, with number n at index n-1. Numbers 3 and
    // 75 therefore put '1' at indexes 2 and 74.
    std::string atteso(90, '0');
    atteso[2] = atteso[74] = '1';
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", ""), atteso);
    // All three kinds read the same NumeriScalverno key, so every window opens with the ticks the
    // Lotto window saved.
    for (const auto& g : Giochi()) {
        auto* altra = g.apri();
        EXPECT_EQ(Spuntati(altra, "chkNumero", 1, 90), (std::vector<int>{3, 75})) << g.nome;
        EXPECT_EQ(Testo(altra, "lblSelezionati"), " 2");
        Chiudi(altra);
    }
}

TEST_F(PrecursoriTest, SpunteConservateConCaratteriDiversiDaUno)
{
    // The saved text "1210x1" ticks only the characters '1', at indexes 0, 2 and 5, which gives
    // numbers 1, 3 and 6. '2', '0' and 'x' tick nothing, and numbers past the end of the text stay
    // unticked.
    auto* f = Lotto("[Restrizioni]\r\nNumeriScalverno=1210x1\r\n");
    EXPECT_EQ(Spuntati(f, "chkNumero", 1, 90), (std::vector<int>{1, 3, 6}));
    Chiudi(f);
    auto* g = Finestre::Mostra<frmPrecursoriScalverno10eLotto>(nullptr);
    // Unticking everything and closing saves all zeros, so the SuperEnalotto window opens with no
    // tick.
    Prova::Premi(g, "cmdElimina");
    Chiudi(g);
    auto* h = Finestre::Mostra<frmPrecursoriScalvernoSuper>(nullptr);
    EXPECT_TRUE(Spuntati(h, "chkNumero", 1, 90).empty());
    EXPECT_EQ(Testo(h, "lblSelezionati"), "0");   // no tick restored: the count never ran
}

TEST_F(PrecursoriTest, ChiusaRidottaAIconaConservaLaPosizione)
{
    // The window is closed while minimized, and the saved 2000/1500 must survive instead of being
    // replaced by the minimized geometry.
    auto* f = Lotto("[Forms]\r\nPrecursoriLeft=2000\r\nPrecursoriTop=1500\r\n");
    f->showMinimized();
    Chiudi(f);
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "PrecursoriLeft", ""), "2000");
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "PrecursoriTop", ""), "1500");
}

TEST_F(PrecursoriTest, RuotaMemorizzata)
{
    struct Caso {
        const char* ruota;
        int casella;
    };
    // Worked cases: Y at indexes 0 and 5 selects box 6; Y everywhere but the last selects box 1;
    // no Y falls back to box 1; a single last Y selects box 11. In every case exactly one box ends
    // up ticked.
    for (const Caso& c : {Caso{"YNNNNYNNNNN", 6}, Caso{"YYYYYYYYYYN", 1}, Caso{"NNNNNNNNNNN", 1}, Caso{"NNNNNNNNNNY", 11}}) {
        SCOPED_TRACE(c.ruota);
        auto* f = Lotto(std::string("[Settings]\r\nRuota=") + c.ruota + "\r\n");
        EXPECT_EQ(Spuntati(f, "chkRuota", 0, 11), std::vector<int>{c.casella});
        EXPECT_EQ(f->Ruota(), c.casella);
        EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), c.ruota);   // nothing written
        Chiudi(f);
    }
}

// ------------------------------------------------------------------ the run

TEST_F(PrecursoriTest, CalcolaLottoBariAllAvvio)
{
    // The default run: Bari, ambate, all 90 numbers, ordering option 0.
    auto* f = Lotto();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"),
              "Rilevazione precursori dal 11/08/2011 al 11/08/2026 nei 6 colpi precedenti");
    EXPECT_EQ(Testo(f, "lblDescrizioneVerifica"), "Verifica presenze precursori dal 13/08/2026 al 21/08/2026");
    // Ambate give one detection row per ticked number, here 90. The columns are number, presences,
    // precursors and percentage.
    ASSERT_EQ(Lista(f, 0)->Righe(), 90);
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"   47", " 166", " 66 - 60 - 53 - 58 - 26 ", " 37,11%"}));
    // QColor() is the invalid colour, meaning the precursors column sets no foreground. That same
    // column is the only one left unbolded.
    const QColor attesi[] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(), QColor(128, 0, 0)};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Ruolo(f, 0, 0, c, Qt::ForegroundRole).value<QColor>(), attesi[c]) << c;
        EXPECT_EQ(Ruolo(f, 0, 0, c, Qt::FontRole).value<QFont>().bold(), c != 2) << c;
    }
    ASSERT_EQ(Lista(f, 1)->Righe(), 11);
    EXPECT_EQ(Riga(f, 1, 0), (std::vector<std::string>{"   81", "  3 (51 - 22 - 72)", "   80", "    0", " 159", " 37,9%"}));
    EXPECT_EQ(Ruolo(f, 1, 0, 3, Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
    EXPECT_EQ(Riga(f, 1, 10)[0], "   26");
    EXPECT_EQ(Riga(f, 1, 10)[1], "  1 (14)");
    EXPECT_EQ(Titolo(f, 0, 0), "Ambata");
    EXPECT_EQ(Titolo(f, 1, 5), "%");

    // Anteprima is passed the window's name.
    Prova::Anteprima(f, "frmPrecursoriScalverno");
    // The ordering is applied by the run itself. Rerunning with option 1 changes both the top
    // detection row and the verification count, from 11 to 15.
    Controllo<QRadioButton>(f, "optOrdinamento_1")->setChecked(true);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"   43", " 134", " 66 -  9 - 81 - 54 - 79 ", " 40,15%"}));
    EXPECT_EQ(Lista(f, 1)->Righe(), 15);
}

TEST_F(PrecursoriTest, CalcolaLottoNazionaleAmbi)
{
    auto* f = Lotto();
    // One click moves the single wheel tick from Bari to box 11.
    Prova::Premi(f, "chkRuota_11");
    ImpostaData(f, "DTPickerDa", "01/01/2000");
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
    SoloNumeri(f, 1, 30);
    Prova::Scrivi(f, "txtPrecedenti", "10");
    Prova::Scrivi(f, "txtPrecursori", "3");
    Prova::Scrivi(f, "txtSuccessivi", "12");
    // The 2000 start is earlier than Nazionale's archive allows. The run reports that once, moves
    // the picker to 04/05/2005, and then still fills both lists.
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Data inizio non valida per la ruota Nazionale\r\nVerrà adeguata la data al 4/5/2005");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(Data(f, "DTPickerDa"), "04/05/2005");
    ASSERT_EQ(Lista(f, 0)->Righe(), 383);
    // The detection header is padded ("  Ambo") while the verification header is not ("Ambo").
    EXPECT_EQ(Titolo(f, 0, 0), "  Ambo");
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"   1 - 14", "  17", " 27 - 89 - 80 ", " 66,67%"}));
    ASSERT_EQ(Lista(f, 1)->Righe(), 16);
    EXPECT_EQ(Titolo(f, 1, 0), "Ambo");
    EXPECT_EQ(Riga(f, 1, 0), (std::vector<std::string>{"18 - 27", "  3 (62-17-32)", "  582", "   76", "  16", " 77,1%"}));
}

TEST_F(PrecursoriTest, Calcola10eLottoAmbi)
{
    Apri();
    auto* f = Finestre::Mostra<frmPrecursoriScalverno10eLotto>(nullptr);
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
    SoloNumeri(f, 1, 10);
    Prova::Premi(f, "cmdCalcola");
    // With ambi on ten ticked numbers every pair gets a row: 10·9/2 = 45.
    ASSERT_EQ(Lista(f, 0)->Righe(), 45);
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"   1 -  4", " 144", " 13 - 30 - 56 -  1 - 65 ", " 84,44%"}));
    EXPECT_EQ(Lista(f, 1)->Righe(), 20);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Anteprima(f, "frmPrecursoriScalverno10eLotto");
}

TEST_F(PrecursoriTest, CalcolaSuperEnalottoAmbate)
{
    Apri();
    auto* f = Finestre::Mostra<frmPrecursoriScalvernoSuper>(nullptr);
    Prova::Premi(f, "cmdCalcola");
    // SuperEnalotto defaults to ambate on all 90 numbers, hence 90 detection rows, with 10
    // verification rows.
    ASSERT_EQ(Lista(f, 0)->Righe(), 90);
    EXPECT_EQ(Riga(f, 0, 0), (std::vector<std::string>{"    6", " 194", " 40 - 62 - 85 - 22 - 52 ", " 42,06%"}));
    ASSERT_EQ(Lista(f, 1)->Righe(), 10);
    EXPECT_EQ(Riga(f, 1, 0), (std::vector<std::string>{"   68", "  1 (73)", "   68", "   28", " 186", " 44,6%"}));
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(PrecursoriTest, ControlliPrimaDelCalcolo)
{
    struct Caso {
        const char* casella;
        const char* testo;
        const char* messaggio;
    };
    auto* f = Lotto();
    // Activating the window lets focusWidget report the field that a refusal focuses.
    f->activateWindow();
    for (const Caso& c : {Caso{"txtPrecedenti", "", "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!"},
                          Caso{"txtPrecursori", "0", "Inserire il numero di precursori!"},
                          Caso{"txtSuccessivi", "", "Inserire il numero di colpi successivi da analizzare!"}}) {
        SCOPED_TRACE(c.casella);
        // Every iteration starts from valid values of 6 and then spoils one field. txtPrecursori
        // with "0" counts as missing, the same as an empty field.
        for (const char* n : {"txtPrecedenti", "txtPrecursori", "txtSuccessivi"}) Prova::Scrivi(f, n, "6");
        Prova::Scrivi(f, c.casella, c.testo);
        ImpostaData(f, "DTPickerDa", "10/08/2011");   // between two draws: moved to the next one
        // Clearing the captured messages first means exactly one message must come from this run.
        amb.messaggi.Svuota();
        Prova::Premi(f, "cmdCalcola");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_EQ(f->focusWidget(), Controllo(f, c.casella));
        // The start date is adjusted to the next draw even though the run is refused, so the date
        // step comes before the field checks.
        EXPECT_EQ(Data(f, "DTPickerDa"), "11/08/2011");
        EXPECT_EQ(Lista(f, 0)->Righe(), 0);
    }
}

// Dates between two draws: the start moves to the next draw, the end and the verification to
// the previous one.
TEST_F(PrecursoriTest, DateTraDueEstrazioni)
{
    auto* f = Lotto();
    ImpostaData(f, "DTPickerDa", "10/08/2011");
    ImpostaData(f, "DTPickerA", "12/08/2026");
    ImpostaData(f, "DTPickerVerifica", "19/08/2026");
    // With one successive draw, the verification window is a single draw, 18/08/2026 to
    // 18/08/2026.
    Prova::Scrivi(f, "txtSuccessivi", "1");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Data(f, "DTPickerDa"), "11/08/2011");
    EXPECT_EQ(Data(f, "DTPickerA"), "11/08/2026");
    EXPECT_EQ(Data(f, "DTPickerVerifica"), "18/08/2026");
    EXPECT_EQ(Testo(f, "lblDescrizioneVerifica"), "Verifica presenze precursori dal 18/08/2026 al 18/08/2026");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(PrecursoriTest, DataRifiutataFermaIlCalcolo)
{
    auto* f = Lotto();
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Lista(f, 0)->Righe(), 0);
    ImpostaData(f, "DTPickerVerifica", "01/01/2030");
    // A verification date past the archive is refused. The earlier results are cleared, and unlike
    // the start date this picker is left at the rejected value.
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo.rfind("La data non può essere superiore", 0), 0u);
    EXPECT_EQ(Lista(f, 0)->Righe() + Lista(f, 1)->Righe(), 0);
    EXPECT_EQ(Data(f, "DTPickerVerifica"), "01/01/2030");
}

// ------------------------------------------------------------------ the controls

TEST_F(PrecursoriTest, ClicSulleRuote)
{
    auto* f = Lotto();
    Prova::Premi(f, "cmdCalcola");
    // A click on the only ticked wheel cannot untick it, but it still saves Ruota and clears the
    // results and their description.
    Prova::Premi(f, "chkRuota_1");   // the ticked box: stays ticked, the results go
    EXPECT_EQ(Spuntati(f, "chkRuota", 0, 11), std::vector<int>{1});
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "YNNNNNNNNNN");
    EXPECT_EQ(Lista(f, 0)->Righe(), 0);
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"), "");
    // Wheels are exclusive: box 11 replaces box 1 and is saved as a Y in the last of the 11
    // characters.
    Prova::Premi(f, "chkRuota_11");
    EXPECT_EQ(Spuntati(f, "chkRuota", 0, 11), std::vector<int>{11});
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "NNNNNNNNNNY");
    EXPECT_EQ(f->Ruota(), 11);
}

TEST_F(PrecursoriTest, IlClicSullIntestazioneAlternaIlVerso)
{
    auto* f = Lotto();
    Prova::Premi(f, "cmdCalcola");
    for (int lista : {0, 1}) {
        auto* l = Controllo<ListaNumerica>(f, QString("ListView_%1").arg(lista));
        // The first header click sorts ascending, whatever the column, and the next click on
        // another column sorts descending.
        l->ColonnaCliccata(2 + 2 * lista);   // any column
        EXPECT_TRUE(l->Modello()->Ordinata());
        EXPECT_EQ(l->Modello()->Ordine(), Qt::AscendingOrder) << lista;
        l->ColonnaCliccata(1);
        EXPECT_EQ(l->Modello()->ColonnaOrdine(), 1);
        EXPECT_EQ(l->Modello()->Ordine(), Qt::DescendingOrder) << lista;
    }
    // Presences sort by value, equal values in the order of the run.
    auto* m = Lista(f, 0);
    // stoi compares the padded texts as numbers, not as strings, so " 166" ranks above "  99".
    for (int r = 1; r < m->Righe(); ++r)
        EXPECT_GE(std::stoi(m->TestoCella(m->RigaDati(r - 1), 1).toStdString()), std::stoi(m->TestoCella(m->RigaDati(r), 1).toStdString()));
}

TEST_F(PrecursoriTest, CosaSvuotaIRisultati)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget*)> azione;
        bool svuota;
    };
    // Each case's expected flag: start and end dates, a key in txtPrecedenti and a number tick
    // clear the results; the verification date, a key in txtPresenze and the ordering choice do
    // not.
    const std::vector<Caso> casi = {
        {"DTPickerDa", [](QWidget* f) { ImpostaData(f, "DTPickerDa", "01/01/2012"); }, true},
        {"DTPickerA", [](QWidget* f) { ImpostaData(f, "DTPickerA", "01/01/2026"); }, true},
        {"DTPickerVerifica", [](QWidget* f) { ImpostaData(f, "DTPickerVerifica", "01/01/2026"); }, false},
        {"lettera in txtPrecedenti", [](QWidget* f) { QTest::keyClick(Controllo(f, "txtPrecedenti"), Qt::Key_A, Qt::NoModifier); }, true},
        {"lettera in txtPresenze", [](QWidget* f) { QTest::keyClick(Controllo(f, "txtPresenze"), Qt::Key_A, Qt::NoModifier); }, false},
        {"numero", [](QWidget* f) { Prova::Premi(f, "chkNumero_5"); }, true},
        {"ordine", [](QWidget* f) { Controllo<QRadioButton>(f, "optOrdinamento_1")->setChecked(true); }, false},
    };
    auto* f = Lotto();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // chkNumero_5 is re-ticked before every run because the "numero" case unticks it with its
        // click.
        Controllo<QCheckBox>(f, "chkNumero_5")->setChecked(true);
        Prova::Premi(f, "cmdCalcola");
        ASSERT_GT(Lista(f, 0)->Righe(), 0);
        const QString testoPrecedenti = Testo(f, "txtPrecedenti");
        c.azione(f);
        EXPECT_EQ(Lista(f, 0)->Righe() == 0, c.svuota);
        EXPECT_EQ(Lista(f, 1)->Righe() == 0, c.svuota);
        EXPECT_EQ(Testo(f, "lblDescrizioneStatistica").isEmpty(), c.svuota);
        EXPECT_EQ(Testo(f, "lblDescrizioneVerifica").isEmpty(), c.svuota);
        EXPECT_EQ(Testo(f, "txtPrecedenti"), testoPrecedenti);   // a letter never gets in
        // The dates are reset to their defaults so that the next iteration's run starts from the
        // same inputs.
        ImpostaData(f, "DTPickerDa", "11/08/2011");
        ImpostaData(f, "DTPickerA", "11/08/2026");
        ImpostaData(f, "DTPickerVerifica", "21/08/2026");
    }
}

TEST_F(PrecursoriTest, SelezionaEdEliminaTutti)
{
    auto* f = Lotto();
    auto* griglia = f->findChild<GrigliaNumeri*>();
    ASSERT_TRUE(griglia);
    // Numbers 31..60 stay ticked, so "select all" has 60 numbers left to change.
    SoloNumeri(f, 31, 60);
    QSignalSpy reazioni(griglia, &GrigliaNumeri::NumeroCambiato);
    Prova::Premi(f, "cmdSeleziona");
    // NumeroCambiato fires once per number that changes, in ascending order from 1 to 90. A second
    // press changes nothing and adds no signal.
    ASSERT_EQ(reazioni.count(), 60);
    EXPECT_EQ(reazioni.at(0).at(0).toInt(), 1);
    EXPECT_EQ(reazioni.at(59).at(0).toInt(), 90);
    EXPECT_EQ(Testo(f, "lblSelezionati"), " 90");
    Prova::Premi(f, "cmdSeleziona");
    EXPECT_EQ(reazioni.count(), 60);
    Prova::Premi(f, "cmdElimina");
    EXPECT_EQ(Testo(f, "lblSelezionati"), " 0");
    EXPECT_EQ(f->focusWidget(), Controllo(f, "cmdCalcola"));   // Enter then runs
    // Colours: dark green on pale yellow ticked, dark red on the form colour unticked.
    auto* c = Controllo<QCheckBox>(f, "chkNumero_7");
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(0xBF, 0xBF, 0xBF));   // 12566463
    c->setChecked(true);
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(255, 255, 192));
}

TEST_F(PrecursoriTest, InserimentoManualeEAmbi)
{
    auto* f = Lotto();
    // Manual insertion shows the group and minimum frames.
    Prova::Premi(f, "chkInserimentoManuale");
    EXPECT_FALSE(Controllo(f, "FrameGruppi")->isHidden());
    EXPECT_FALSE(Controllo(f, "frameMinimi")->isHidden());
    // Choosing ambi turns manual insertion off. Turning it back on returns to ambate, so the two
    // never hold together.
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
    EXPECT_FALSE(Spuntata(f, "chkInserimentoManuale"));
    EXPECT_TRUE(Controllo(f, "FrameGruppi")->isHidden());
    EXPECT_TRUE(Controllo(f, "frameMinimi")->isHidden());
    Prova::Premi(f, "chkInserimentoManuale");
    EXPECT_EQ(Testo(f, "cboSceltaelaborazione"), "Analizza ambate");
    // With manual insertion the command hands over to the formations run, which wants
    // validated formations.
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Lista(f, 0)->Righe(), 0);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessuna formazione inserita e validata!");
}

TEST_F(PrecursoriTest, LunghezzaDeiCampi)
{
    // Each field's maximum length in characters.
    auto* f = Lotto();
    struct Caso {
        const char* nome;
        int massimo;
    };
    for (const Caso& c : {Caso{"txtPrecedenti", 2}, Caso{"txtPrecursori", 1}, Caso{"txtSuccessivi", 2},
                          Caso{"txtNumeriInFormazione", 1}, Caso{"txtPresenze", 2}})
        EXPECT_EQ(Controllo<QLineEdit>(f, c.nome)->maxLength(), c.massimo) << c.nome;
}

} // namespace

/*
 * Tests the Fioccardu window, a variant with kinds of precursor (numbers or pairs), fixed draw
 * positions, a period counted in years, and a forecast frame. The fixture copies the shipped
 * archives, always writes the given settings text, and shows the window. Helpers read the lists as
 * Prova::RigheMostrate shows them and find rows by their first column. The runs check the shown
 * rows, date adjustment to draws, independence from the system locale, refusals (a parameterised
 * suite that checks cleared lists, message, icon, pointer and focus), the double click that opens
 * forecasts, what clears results, saved ticks and the Tab order.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/platform/CMouse.h"
#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Testo;
using Righe = std::vector<std::vector<std::string>>;

// Same fixed dd/MM/yyyy pattern in both directions, so date checks ignore the locale.
std::string Data(QWidget* f, const char* nome) { return Controllo<QDateEdit>(f, nome)->date().toString("dd/MM/yyyy").toStdString(); }
void ImpostaData(QWidget* f, const char* nome, const char* data)
{
    Controllo<QDateEdit>(f, nome)->setDate(QDate::fromString(data, "dd/MM/yyyy"));
}
// setChecked fires toggled but not clicked, unlike Prova::Premi or QTest::mouseClick, which the
// tests use where a real click matters.
void Spunta(QWidget* f, const QString& nome, bool si = true) { Controllo<QCheckBox>(f, nome)->setChecked(si); }
ModelloLista* Lista(QWidget* f, int i) { return Controllo<ListaNumerica>(f, QString("ListView_%1").arg(i))->Modello(); }
// The rows of a list as it shows them.
Righe Mostrate(QWidget* f, int lista) { return Prova::RigheMostrate(f, QString("ListView_%1").arg(lista)); }
// Returns the first shown row whose first cell matches bersaglio exactly, padding included (for
// example "   85"), or -1 when there is none.
int Riga(QWidget* f, int lista, const std::string& bersaglio)
{
    const auto r = Mostrate(f, lista);
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i][0] == bersaglio) return static_cast<int>(i);
    return -1;
}
// A double click on the shown row `riga` of a list (none: on the list with no row chosen).
void DoppioClic(QWidget* f, int lista, int riga)
{
    auto* l = Controllo<ListaNumerica>(f, QString("ListView_%1").arg(lista));
    // An invalid index stands for "no row chosen".
    l->setCurrentIndex(riga < 0 ? QModelIndex() : l->model()->index(riga, 0));
    // Emitting the signal directly runs the double-click handling without a real mouse event,
    // passing the index just made current.
    emit l->doubleClicked(l->currentIndex());
}

class FioccarduTest : public ::testing::Test {
protected:
    // Settings are written even when empty. EXPECT_EQ lets the window still open after a failed
    // folder check.
    frmPrecursoriFioccardu* Apri(const std::string& impostazioni = "")
    {
        amb.cartella.ArchiviSpediti();
        amb.cartella.Impostazioni(impostazioni);
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmPrecursoriFioccardu>(nullptr);
    }
    // The texts of every captured message, in the order they appeared.
    std::vector<std::string> Messaggi() const { return amb.messaggi.Testi(); }
    Prova::AmbienteFinestre amb;
};

// ------------------------------------------------------------------ opening

TEST_F(FioccarduTest, AllaPrimaApertura)
{
    // Unlike the common windows, this one opens with DTPickerA equal to the verification date, a
    // start 15 years earlier, and ordering option 1.
    auto* f = Apri();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "   La scia inversa dei precursori - Ideato da Scalverno - Personalizzazione Fioccardu");
    EXPECT_EQ(f->parentWidget(), nullptr);
    EXPECT_EQ(Data(f, "DTPickerVerifica"), "21/08/2026");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Data(f, "DTPickerDa"), "21/08/2011");
    struct C {
        const char* nome;
        const char* testo;
        int lunghezza;
    };
    // Each control's initial text and maximum length. txtNum_2 starts at "15" while the other two
    // number boxes are empty.
    for (const C& c : {C{"txtPrecursori", "5", 1}, C{"txtPrecedenti", "6", 3}, C{"txtSuccessivi", "6", 3}, C{"txtAnni", "15", 2},
                       C{"txtNum_0", "", 2}, C{"txtNum_1", "", 2}, C{"txtNum_2", "15", 2}}) {
        EXPECT_EQ(Testo(f, c.nome), c.testo) << c.nome;
        EXPECT_EQ(Controllo<QLineEdit>(f, c.nome)->maxLength(), c.lunghezza) << c.nome;
    }
    EXPECT_FALSE(Controllo<QLineEdit>(f, "txtAnni")->isEnabled());
    EXPECT_FALSE(Controllo<QCheckBox>(f, "chkAmbiAdiacenti")->isChecked());
    EXPECT_FALSE(Controllo<QCheckBox>(f, "chkAmbiAdiacenti")->isEnabled());
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(Controllo<QCheckBox>(f, QString("chkPosizione_%1").arg(p))->isEnabled()) << p;
    int spuntati = 0;
    for (int n = 1; n <= 90; ++n) spuntati += Controllo<QCheckBox>(f, QString("chkNumero_%1").arg(n))->isChecked() ? 1 : 0;
    EXPECT_EQ(spuntati, 90);
    for (int r = 0; r <= 11; ++r) EXPECT_EQ(Controllo<QCheckBox>(f, QString("chkRuota_%1").arg(r))->isChecked(), r == 1) << r;
    EXPECT_TRUE(Controllo<QCheckBox>(f, "chkRuota_0")->isHidden());
    EXPECT_TRUE(Controllo<QGroupBox>(f, "fraPrevisioni")->isHidden());
    EXPECT_EQ(Controllo<QComboBox>(f, "cboSceltaTipoPrecursori")->currentText(), "Ricerca precursori formati da NUMERI");
    EXPECT_EQ(Controllo<QComboBox>(f, "cboSceltaelaborazione")->currentText(), "Analizza ambate");
    EXPECT_TRUE(Controllo<QRadioButton>(f, "optOrdinamento_1")->isChecked());
    // The kinds and the positions enable their options.
    Prova::Scegli(f, "cboSceltaTipoPrecursori", "Ricerca precursori formati da AMBI");
    EXPECT_TRUE(Controllo<QCheckBox>(f, "chkAmbiAdiacenti")->isEnabled());
    Spunta(f, "chkAmbiAdiacenti");
    Prova::Scegli(f, "cboSceltaTipoPrecursori", "Ricerca precursori formati da NUMERI");
    EXPECT_FALSE(Controllo<QCheckBox>(f, "chkAmbiAdiacenti")->isChecked());
    // chkPosDet enables the position boxes. optPeriodo_1 enables txtAnni and disables the start
    // picker.
    Spunta(f, "chkPosDet");
    EXPECT_TRUE(Controllo<QCheckBox>(f, "chkPosizione_3")->isEnabled());
    Controllo<QRadioButton>(f, "optPeriodo_1")->setChecked(true);
    EXPECT_TRUE(Controllo<QLineEdit>(f, "txtAnni")->isEnabled());
    EXPECT_FALSE(Controllo<QDateEdit>(f, "DTPickerDa")->isEnabled());
}

// A saved wheel that ticks only the hidden box: Bari, ticked alone.
TEST_F(FioccarduTest, RuotaSalvataSenzaCasella)
{
    // The wheel is read back as 1 both from the boxes and from Ruota().
    auto* f = Apri("[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    for (int r = 0; r <= 11; ++r) EXPECT_EQ(Controllo<QCheckBox>(f, QString("chkRuota_%1").arg(r))->isChecked(), r == 1) << r;
    EXPECT_EQ(f->Ruota(), 1);
}

// ------------------------------------------------------------------ runs on the shipped archive

TEST_F(FioccarduTest, CalcolaAllApertura)
{
    auto* f = Apri();
    // The run moves the start from 21/08/2011 to the next draw, 23/08/2011.
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Data(f, "DTPickerDa"), "23/08/2011");
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"), "Rilevazione precursori dal 23/08/2011 al 21/08/2026 nei 6 colpi precedenti");
    const auto rilevazione = Mostrate(f, 0);
    ASSERT_EQ(rilevazione.size(), 90u);
    // This is the first row that the Lotto window's test gets after choosing optOrdinamento_1,
    // which is this window's default.
    EXPECT_EQ(rilevazione[0], (std::vector<std::string>{"   43", " 134", " 66 -  9 - 81 - 54 - 79 ", " 40,15%"}));
    EXPECT_EQ(Testo(f, "lblDescrizioneVerifica"), "Verifica presenze precursori dal 13/08/2026 al 21/08/2026");
    const auto verifica = Mostrate(f, 1);
    ASSERT_EQ(verifica.size(), 15u);
    EXPECT_EQ(verifica[0], (std::vector<std::string>{"   69", "  2 (81 - 72)", "   74", "   14", " 146", " 40,4%"}));
    EXPECT_EQ(Lista(f, 1)->data(Lista(f, 1)->index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(verifica[1][0], "   58");
    EXPECT_EQ(verifica[1][5], " 40,4%");
    // Equal figures keep the order the run added them: 85 before 24.
    EXPECT_LT(Riga(f, 1, "   85"), Riga(f, 1, "   24"));
    EXPECT_EQ(verifica[static_cast<std::size_t>(Riga(f, 1, "   85"))][5], " 38,2%");
    EXPECT_EQ(verifica[static_cast<std::size_t>(Riga(f, 1, "   24"))][5], " 38,2%");
    EXPECT_EQ(verifica.back(), (std::vector<std::string>{"   26", "  1 (14)", "  101", "   52", " 148", " 37,2%"}));
    // After a run the print commands are enabled, the pointer is back to default, and the session
    // holds the same 15 verification rows that are shown.
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdStampa")->isEnabled());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdPrintToFile")->isEnabled());
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    EXPECT_EQ(f->Sessione().Risultato.Verifica.size(), 15u);
}

// With the system's short date in another order, the lookups read the same dates.
TEST_F(FioccarduTest, StesseRigheConLocaleInglese)
{
    // The earlier default is saved so it can be restored.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    // The default is restored before any ASSERT, so a failing ASSERT cannot return with the
    // English locale still set for the next test.
    QLocale::setDefault(prima);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"), "Rilevazione precursori dal 23/08/2011 al 21/08/2026 nei 6 colpi precedenti");
    ASSERT_EQ(Mostrate(f, 1).size(), 15u);
    EXPECT_EQ(Mostrate(f, 0)[0], (std::vector<std::string>{"   43", " 134", " 66 -  9 - 81 - 54 - 79 ", " 40,15%"}));
}

TEST_F(FioccarduTest, NazionaleConPosizioni1e5)
{
    auto* f = Apri();
    // Spunta only sets the box, yet box 11 becomes the wheel, as the Nazionale message shows.
    Spunta(f, "chkRuota_11");
    ImpostaData(f, "DTPickerDa", "01/01/1990");
    ImpostaData(f, "DTPickerA", "31/12/2010");
    Spunta(f, "chkPosDet");
    Spunta(f, "chkPosizione_1");
    Spunta(f, "chkPosizione_5");
    // Three corrections happen in one run: the start moves to 04/05/2005, the end 31/12/2010 steps
    // back to the previous draw on 30/12/2010, and exactly one message is shown.
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Data inizio non valida per la ruota Nazionale\r\nVerrà adeguata la data al 4/5/2005");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(Data(f, "DTPickerDa"), "04/05/2005");
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"), "Rilevazione precursori dal 04/05/2005 al 30/12/2010 nei 6 colpi precedenti");
    const auto verifica = Mostrate(f, 1);
    // Every number of the verification draws is present, at any position: 15 of 50 at the
    // fifth of 14/08/2026, 12 at the second of 17/08/2026.
    ASSERT_EQ(verifica.size(), 19u);
    EXPECT_EQ(verifica[0], (std::vector<std::string>{"   87", "  2 (27 -  2)", "  116", "   37", "  37", " 29,7%"}));
    EXPECT_EQ(verifica[1], (std::vector<std::string>{"   50", "  2 (12 - 15)", "   74", "   18", "  45", " 28,9%"}));
}

// "Ordina per presenze" is one choice with "Ordina per % dei precursori", apart from the
// period's choice: a click on it unticks the other, and the run ranks by presences (the
// verification takes the first 20 targets of that ranking).
TEST_F(FioccarduTest, OrdinaPerPresenze)
{
    auto* f = Apri();
    Spunta(f, "chkRuota_6");
    ImpostaData(f, "DTPickerA", "31/12/2025");
    ImpostaData(f, "DTPickerVerifica", "31/12/2025");
    // A real click chooses the years period, with 10 years.
    QTest::mouseClick(Controllo<QRadioButton>(f, "optPeriodo_1"), Qt::LeftButton);
    Prova::Scrivi(f, "txtAnni", "10");
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
    Prova::Premi(f, "cmdElimina");
    for (int n = 1; n <= 30; ++n) Spunta(f, QString("chkNumero_%1").arg(n));
    Prova::Scrivi(f, "txtPrecursori", "4");
    Prova::Scrivi(f, "txtSuccessivi", "12");
    auto* presenze = Controllo<QRadioButton>(f, "optOrdinamento_0");
    auto* percentuale = Controllo<QRadioButton>(f, "optOrdinamento_1");
    // A real click at the centre runs the button's click handling. The checks that follow show
    // that the period choice is untouched.
    QTest::mouseClick(presenze, Qt::LeftButton, {}, presenze->rect().center());
    EXPECT_TRUE(presenze->isChecked());
    EXPECT_FALSE(percentuale->isChecked());
    EXPECT_TRUE(Controllo<QRadioButton>(f, "optPeriodo_1")->isChecked());
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const auto rilevazione = Mostrate(f, 0);
    ASSERT_FALSE(rilevazione.empty());
    // Pairs with 4 precursors over 12 successive draws.
    EXPECT_EQ(rilevazione[0], (std::vector<std::string>{"  12 - 20", "  12", " 77 - 84 - 89 - 75 ", " 56,25%"}));
    const auto verifica = Mostrate(f, 1);
    ASSERT_EQ(verifica.size(), 20u);
    EXPECT_EQ(verifica[0][0], " 2 - 27");
}

// A verification draw among the first records: the window starts at record 1.
TEST_F(FioccarduTest, FirenzeAllInizioDellArchivio)
{
    auto* f = Apri();
    // Firenze, with a range that starts at the first archive record, 07/01/1871.
    Spunta(f, "chkRuota_3");
    ImpostaData(f, "DTPickerDa", "07/01/1871");
    ImpostaData(f, "DTPickerA", "31/12/1872");
    ImpostaData(f, "DTPickerVerifica", "21/01/1871");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The verification window is clamped to start at that first record instead of six draws before
    // 21/01/1871.
    EXPECT_EQ(Testo(f, "lblDescrizioneVerifica"), "Verifica presenze precursori dal 07/01/1871 al 21/01/1871");
    const auto verifica = Mostrate(f, 1);
    ASSERT_EQ(verifica.size(), 9u);
    EXPECT_EQ(verifica[0], (std::vector<std::string>{"   74", "  5 (81 - 76 - 71 - 64 - 60)", "  120", "   67", "   2", "100,0%"}));
}

// ------------------------------------------------------------------ refusals

struct Rifiuto {
    const char* nome;
    std::function<void(QWidget*)> imposta;
    std::string messaggio;
    const char* fuoco;   // nullptr: no control takes the focus
    std::string titolo = "Errore";   // the date lookup's message has the program's own
};

// Reuses the Apri fixture and the captured messages for each Rifiuto value.
class FioccarduRifiuti : public FioccarduTest, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(FioccarduRifiuti, ListeVuoteEPuntatoreRipristinato)
{
    const Rifiuto& c = GetParam();
    auto* f = Apri();
    // A successful run first leaves results on screen, so the refusal can be seen to clear them.
    Prova::Premi(f, "cmdCalcola");   // results to clear
    ASSERT_FALSE(Mostrate(f, 0).empty());
    c.imposta(f);
    // Focus is fixed on cmdCalcola and remembered, so a case without a focus target proves that
    // the refusal moved nothing.
    Controllo<QWidget>(f, "cmdCalcola")->setFocus();
    QWidget* fuocoPrima = f->focusWidget();
    Prova::Premi(f, "cmdCalcola");
    // Exactly one message is expected, with the given text and title, the exclamation icon, empty
    // lists and description, and the default pointer restored.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{c.messaggio});
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, c.titolo);
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_TRUE(Mostrate(f, 0).empty());
    EXPECT_TRUE(Mostrate(f, 1).empty());
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"), "");
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    if (c.fuoco)
        EXPECT_EQ(f->focusWidget(), Controllo<QWidget>(f, c.fuoco));
    else
        EXPECT_EQ(f->focusWidget(), fuocoPrima);
}

// Each case is named after its nome field through the last lambda.
INSTANTIATE_TEST_SUITE_P(
    Casi, FioccarduRifiuti,
    ::testing::Values(
        Rifiuto{"AmbiSoloPosizione3",
                [](QWidget* f) {
                    // Pairs at a fixed position need two positions; position 3 alone is refused.
                    Prova::Scegli(f, "cboSceltaTipoPrecursori", "Ricerca precursori formati da AMBI");
                    Spunta(f, "chkPosDet");
                    Spunta(f, "chkPosizione_3");
                },
                "Scegliere almeno 2 posizioni estrattive!", nullptr},
        Rifiuto{"AmbiUnitiPosizioni135",
                [](QWidget* f) {
                    // Adjacent pairs with positions 1, 3 and 5 are refused, since no two of them
                    // are neighbours.
                    Prova::Scegli(f, "cboSceltaTipoPrecursori", "Ricerca precursori formati da AMBI");
                    Spunta(f, "chkAmbiAdiacenti");
                    Spunta(f, "chkPosDet");
                    for (const char* p : {"chkPosizione_1", "chkPosizione_3", "chkPosizione_5"}) Spunta(f, p);
                },
                "Le posizioni inserite non sono compatibili con gli ambi uniti!", nullptr},
        Rifiuto{"NessunaPosizione", [](QWidget* f) { Spunta(f, "chkPosDet"); }, "Scegliere almeno 1 posizioni estrattive!", nullptr},
        Rifiuto{"PrecedentiEPrecursoriZero",
                [](QWidget* f) {
                    // With both fields at zero only the first check speaks, so the message and the
                    // focus go to txtPrecedenti.
                    Prova::Scrivi(f, "txtPrecedenti", "0");
                    Prova::Scrivi(f, "txtPrecursori", "0");
                },
                "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!", "txtPrecedenti"},
        Rifiuto{"SuccessiviVuoto", [](QWidget* f) { Prova::Scrivi(f, "txtSuccessivi", ""); },
                "Inserire il numero di colpi successivi da analizzare!", "txtSuccessivi"},
        Rifiuto{"AnniVuoto",
                [](QWidget* f) {
                    // The years period with no year count is refused.
                    Controllo<QRadioButton>(f, "optPeriodo_1")->setChecked(true);
                    Prova::Scrivi(f, "txtAnni", "");
                },
                "Inserire il n. di anni desiderato", nullptr},
        Rifiuto{"AnniPrimaDellArchivio",
                [](QWidget* f) {
                    // 01/06/1880 minus 15 years is 1865, earlier than the archive start of
                    // 07/01/1871, so the refusal quotes that date.
                    ImpostaData(f, "DTPickerA", "01/06/1880");
                    Controllo<QRadioButton>(f, "optPeriodo_1")->setChecked(true);
                    Prova::Scrivi(f, "txtAnni", "15");
                },
                "La data non può essere inferiore alla data inizio gestione archivi (07/01/1871)", nullptr, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// The years option: the same day and month, then the first draw on or after it.
TEST_F(FioccarduTest, PeriodoPerAnni)
{
    // txtAnni keeps its default of 15, so the start becomes the end date minus 15 years.
    auto* f = Apri();
    ImpostaData(f, "DTPickerA", "13/12/2025");
    Controllo<QRadioButton>(f, "optPeriodo_1")->setChecked(true);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Data(f, "DTPickerDa"), "14/12/2010");   // 13/12/2010, a Monday: the next draw
    EXPECT_FALSE(Mostrate(f, 0).empty());
}

// A start after the end lists nothing.
TEST_F(FioccarduTest, InizioDopoLaFine)
{
    auto* f = Apri();
    // The start is one year after the end. No message appears and both lists stay empty.
    ImpostaData(f, "DTPickerDa", "01/01/2020");
    ImpostaData(f, "DTPickerA", "01/01/2019");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(Mostrate(f, 0).empty());
    EXPECT_TRUE(Mostrate(f, 1).empty());
    EXPECT_EQ(Controllo<QProgressBar>(f, "ProgressBar1")->minimum(), 0);
}

// ------------------------------------------------------------------ the forecast frame

TEST_F(FioccarduTest, DoppioClicApreLePrevisioni)
{
    auto* f = Apri();
    auto* fra = Controllo<QGroupBox>(f, "fraPrevisioni");
    // Neither an empty list nor the detection list opens the frame; only a row of the verification
    // list does.
    DoppioClic(f, 1, -1);   // an empty list
    EXPECT_TRUE(fra->isHidden());
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
    Prova::Premi(f, "cmdCalcola");
    const auto ambi = Mostrate(f, 1);
    ASSERT_FALSE(ambi.empty());
    DoppioClic(f, 0, 0);   // the detection list
    EXPECT_TRUE(fra->isHidden());
    DoppioClic(f, 1, 0);
    EXPECT_FALSE(fra->isHidden());
    const QString bersaglio = QString::fromStdString(ambi[0][0]);
    // An "a - b" pair is split on '-' and trimmed into the first two number boxes.
    EXPECT_EQ(Testo(f, "txtNum_0"), bersaglio.section('-', 0, 0).trimmed());
    EXPECT_EQ(Testo(f, "txtNum_1"), bersaglio.section('-', 1, 1).trimmed());
    EXPECT_FALSE(Controllo<QLineEdit>(f, "txtNum_1")->isHidden());
    EXPECT_EQ(Testo(f, "lblDescrizioneNumeri"), "Ambo selezionato");
    Prova::Premi(f, "cmdChiudi");
    EXPECT_TRUE(fra->isHidden());
    EXPECT_EQ(Testo(f, "txtNum_0"), bersaglio.section('-', 0, 0).trimmed());   // nothing cleared

    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambate");
    Prova::Premi(f, "cmdCalcola");
    // A new run empties txtNum_0 but keeps txtNum_2 at 15.
    EXPECT_EQ(Testo(f, "txtNum_0"), "");   // the run clears the numbers
    EXPECT_EQ(Testo(f, "txtNum_2"), "15");
    DoppioClic(f, 1, 0);
    // "69" is the top verification row of the default ambate run. Ambate use txtNum_0 only and
    // hide txtNum_1.
    EXPECT_EQ(Testo(f, "txtNum_0"), "69");
    EXPECT_TRUE(Controllo<QLineEdit>(f, "txtNum_1")->isHidden());
    EXPECT_EQ(Testo(f, "lblDescrizioneNumeri"), "Ambata selezionata");
    EXPECT_FALSE(fra->isHidden());
}

// The search inputs clear the results; the kinds, the positions and the verification date do not.
TEST_F(FioccarduTest, CosaAzzeraIRisultati)
{
    auto* f = Apri();
    struct C {
        const char* nome;
        std::function<void()> azione;
        bool azzera;
    };
    // Each action's expected flag: the search inputs clear the results, while the years field,
    // verification date, kind and positions keep them.
    const std::vector<C> casi = {
        {"tasto in txtPrecedenti", [&] { QTest::keyClick(Controllo<QLineEdit>(f, "txtPrecedenti"), Qt::Key_A); }, true},
        {"tasto in txtAnni", [&] { QTest::keyClick(Controllo<QLineEdit>(f, "txtAnni"), Qt::Key_1); }, false},
        {"numero", [&] { Spunta(f, "chkNumero_7", false); }, true},
        {"la ruota spuntata", [&] { QTest::mouseClick(Controllo<QCheckBox>(f, "chkRuota_1"), Qt::LeftButton); }, true},
        {"DTPickerA", [&] { ImpostaData(f, "DTPickerA", "20/08/2026"); }, true},
        {"DTPickerVerifica", [&] { ImpostaData(f, "DTPickerVerifica", "19/08/2026"); }, false},
        {"tipo", [&] { Prova::Scegli(f, "cboSceltaTipoPrecursori", "Ricerca precursori formati da AMBI"); }, false},
        {"posizioni", [&] { Spunta(f, "chkPosDet"); }, false},
    };
    // Every iteration resets the search inputs, kind and positions, then reruns, so each action
    // starts from fresh results. A date set by a case stays for the later ones.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Controllo<QLineEdit>(f, "txtPrecedenti")->setText("6");
        Controllo<QCheckBox>(f, "chkPosDet")->setChecked(false);
        Prova::Scegli(f, "cboSceltaTipoPrecursori", "Ricerca precursori formati da NUMERI");
        Prova::Premi(f, "cmdCalcola");
        ASSERT_FALSE(Mostrate(f, 0).empty());
        c.azione();
        EXPECT_EQ(Mostrate(f, 0).empty(), c.azzera);
        EXPECT_EQ(Testo(f, "lblDescrizioneStatistica").isEmpty(), c.azzera);
    }
    // Clicking the ticked wheel cleared the results but left the only tick in place.
    EXPECT_TRUE(Controllo<QCheckBox>(f, "chkRuota_1")->isChecked());
    EXPECT_EQ(f->Ruota(), 1);
}

// Closing saves the ticked numbers; the next opening ticks them again.
TEST_F(FioccarduTest, ChiusuraSalvaINumeri)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdElimina");
    Spunta(f, "chkNumero_5");
    Spunta(f, "chkNumero_90");
    // Events are processed after close so that the saving on close has run before the key is read.
    f->close();
    Prova::ElaboraEventi();
    // Numbers 5 and 90 give '1' at indexes 4 and 89: 10 + 79 + 1 = 90 characters.
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", ""), "0000100000" + std::string(79, '0') + "1");
}

// The controls a user reaches with the Tab key, in their order, and the window after a run
// (a picture with STELLVORO_ANTEPRIME).
TEST_F(FioccarduTest, OrdineDiTabulazioneEAspetto)
{
    auto* f = Apri();
    QStringList catena;
    // The walk follows the focus chain from the window back to itself. It keeps named controls
    // that accept Tab, skips Qt's internal "qt_" children, and stops at 200 entries if the chain
    // never returns to the window.
    for (QWidget* w = f->nextInFocusChain(); w != f && catena.size() < 200; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) catena << w->objectName();
    QStringList attesa;
    for (int r = 0; r <= 11; ++r) attesa << QString("chkRuota_%1").arg(r);
    attesa << "cboSceltaelaborazione" << "cboSceltaTipoPrecursori" << "cmdCalcola" << "cmdStampa" << "cmdPrintToFile" << "txtPrecursori"
           << "txtPrecedenti" << "txtSuccessivi" << "DTPickerVerifica" << "optPeriodo_0" << "optPeriodo_1" << "DTPickerDa" << "DTPickerA"
           << "txtAnni" << "chkPosDet";
    for (int p = 1; p <= 5; ++p) attesa << QString("chkPosizione_%1").arg(p);
    attesa << "chkAmbiAdiacenti" << "optOrdinamento_1" << "optOrdinamento_0";
    // The leading controls must match exactly. The later ones are checked only by their relative
    // order.
    EXPECT_EQ(catena.mid(0, attesa.size()), attesa);
    EXPECT_LT(catena.indexOf("chkNumero_90"), catena.indexOf("txtNum_0"));
    EXPECT_LT(catena.indexOf("txtNum_2"), catena.indexOf("cmdPrevisione"));
    EXPECT_LT(catena.indexOf("cmdChiudi"), catena.indexOf("ListView_2"));
    EXPECT_LT(catena.indexOf("ListView_2"), catena.indexOf("ListView_0"));
    EXPECT_LT(catena.indexOf("ListView_0"), catena.indexOf("ListView_1"));
    // A run fills the lists before the window picture is taken.
    Prova::Premi(f, "cmdCalcola");
    Prova::Anteprima(f, "frmPrecursoriFioccardu");
}

} // namespace

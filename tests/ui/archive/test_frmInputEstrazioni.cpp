// The Lotto draw entry window driven as a user drives it: buttons pressed, numbers
// typed or pasted, questions answered through the scripted message box.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "core/archive/Archivi.h"
#include "core/archive/InserimentoEstrazioni.h"
#include "ui/app/frmMain.h"
#include "ui/archive/frmInputEstrazioni.h"
#include "support/ChiusuraDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using namespace Piattaforma;
using namespace Messaggi;
using namespace InserimentoEstrazioni;
using Prova::Controllo;
using Prova::Premi;
using Prova::Scrivi;
using Prova::Testo;

// Draws on Tuesdays, Thursdays and Saturdays from `inizio`, numbers from RuoteCampione.
std::vector<Prova::Estrazione> MarGioSab(Calendario::Data inizio, int quante, bool conNazionale = true)
{
    // The loop walks one day at a time and keeps days 3, 5 and 7 of GiornoSettimana, the Tuesday,
    // Thursday and Saturday of the comment. Each draw's numbers are seeded by its position. For
    // example, 12 draws from Tuesday 02/01/2007 end on Saturday 27/01/2007.
    std::vector<Prova::Estrazione> e;
    for (Calendario::Data d = inizio; static_cast<int>(e.size()) < quante; d = d.Aggiungi(1)) {
        const int g = d.GiornoSettimana();
        if (g == 3 || g == 5 || g == 7)
            e.push_back({d.Testo(), Prova::RuoteCampione(static_cast<int>(e.size()), conNazionale)});
    }
    return e;
}

// 55 numbers, distinct on each wheel.
std::vector<std::vector<int>> Numeri(int seme) { return Prova::RuoteCampione(seme + 50); }

// The bytes are shown as hex pairs separated by spaces, so a failed comparison shows which byte
// differs.
QString Byte(const std::string& b) { return QString::fromLatin1(QByteArray::fromStdString(b).toHex(' ')); }

class InputEstrazioniTest : public ::testing::Test {
protected:
    // Opens the window over the given draws.
    frmInputEstrazioni* Apri(const std::vector<Prova::Estrazione>& estrazioni, const std::string& ini = {})
    {
        // Every folder also gets one SuperEnalotto record, the same in every test.
        amb.cartella.Lotto(estrazioni).Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
        // Settings are written only when given. GiorniEstrazioneConVenerdi uses this to change the
        // draw days.
        if (!ini.empty()) amb.cartella.Impostazioni(ini);
        // This is EXPECT rather than ASSERT because gtest's ASSERT macros need a function that
        // returns void.
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmInputEstrazioni>(nullptr);
    }
    std::string Lotto() const { return Prova::LeggiFile(amb.cartella.Archivi() / "Estrazioni.ind"); }
    std::string Anni() const { return Prova::LeggiFile(amb.cartella.Archivi() / "anni.ind"); }
    static QLineEdit* Casella(QWidget* f, int i) { return Controllo<QLineEdit>(f, QString("txtEstratto_%1").arg(i)); }
    // Wheel w, position p goes to box (w - 1) * 5 + p. For example, the second number of Milano,
    // wheel 5, goes to box 22.
    static void ScriviNumeri(QWidget* f, const std::vector<std::vector<int>>& ruote)
    {
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                Scrivi(f, QString("txtEstratto_%1").arg((w - 1) * 5 + p),
                       QString::number(ruote[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(p - 1)]));
    }
    static QString Data(QWidget* f)
    {
        return Testo(f, "txtGiorno") + "/" + Testo(f, "txtMese") + "/" + Testo(f, "txtAnno");
    }
    // The test treats the window as editing a draw exactly when Memorizza is enabled.
    static bool InModifica(QWidget* f) { return Controllo<QPushButton>(f, "cmdMemorizza")->isEnabled(); }
    // The Base palette colour is the box background, which the window switches between white for
    // editing and a light cyan for browsing.
    static QColor Sfondo(QWidget* w) { return w->palette().color(QPalette::Base); }

    Prova::AmbienteFinestre amb;
};

// ---------------------------------------------------------------- proposal and store

TEST_F(InputEstrazioniTest, DopoIlSabatoProponeIlMartedi)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));   // 02/01/2007 .. Saturday 27/01/2007
    EXPECT_EQ(f->objectName(), "frmInputEstrazioni");
    EXPECT_EQ(f->windowTitle(), "Stellvoro 2 - Inserimento/modifica estrazioni lotto");
    EXPECT_EQ(Data(f), "27/01/2007");
    EXPECT_EQ(Testo(f, "lblGiornoEstraz"), "sabato");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "12");
    EXPECT_EQ(Testo(f, "lblAnnoEstrazione"), " / 2007");
    EXPECT_EQ(Testo(f, "lblTotaleEstrazioni"), "12");
    EXPECT_TRUE(Casella(f, 1)->isReadOnly());
    EXPECT_EQ(Casella(f, 3)->toolTip(), " 3' estratto ruota di Bari      ");
    EXPECT_EQ(Casella(f, 55)->toolTip(), " 5' estratto ruota di Nazionale ");

    // After Saturday 27/01 the proposal is Tuesday 30/01, and it becomes draw 13 of 2007.
    Premi(f, "cmdNuova");
    EXPECT_EQ(Data(f), "30/01/2007");
    EXPECT_EQ(Testo(f, "lblGiornoEstraz"), "martedì");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "13");
    for (int i : {1, 50, 55}) {
        EXPECT_FALSE(Casella(f, i)->isReadOnly()) << i;
        EXPECT_EQ(Casella(f, i)->text(), "") << i;
        EXPECT_EQ(Sfondo(Casella(f, i)), QColor(Qt::white)) << i;
    }
    // While a draw is being entered, the slider, Nuova and Correggi are disabled and Inserisci is
    // enabled.
    EXPECT_FALSE(Controllo<QSlider>(f, "Slider1")->isEnabled());
    EXPECT_FALSE(Controllo<QPushButton>(f, "cmdNuova")->isEnabled());
    EXPECT_FALSE(Controllo<QPushButton>(f, "cmdCorreggi")->isEnabled());
    EXPECT_TRUE(Controllo<QPushButton>(f, "cmdInserisci")->isEnabled());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(InputEstrazioniTest, GiorniEstrazioneConVenerdi)
{
    // This setting makes Friday a draw day, so after Thursday 25/01 the proposal is Friday 26/01
    // rather than Saturday 27/01.
    auto* f = Apri(MarGioSab({2, 1, 2007}, 11), "[Options]\r\nGiorni estrazione=NNYNYYY\r\n");   // last: Thursday 25/01
    Premi(f, "cmdNuova");
    EXPECT_EQ(Data(f), "26/01/2007");
    EXPECT_EQ(Testo(f, "lblGiornoEstraz"), "venerdì");
}

TEST_F(InputEstrazioniTest, PrimaEstrazioneDellAnnoAggiungeLIndice)
{
    auto* f = Apri(MarGioSab({12, 12, 2006}, 9));   // 12/12/2006 .. Saturday 30/12/2006
    // The index starts with a single entry, for 2006.
    ASSERT_EQ(Anni(), std::string("20061      \r"));
    const std::string prima = Lotto();

    Premi(f, "cmdNuova");
    EXPECT_EQ(Data(f), "02/01/2007");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "1");
    EXPECT_EQ(Testo(f, "lblAnnoEstrazione"), " / 2007");
    ScriviNumeri(f, Numeri(1));
    Premi(f, "cmdMemorizza");

    EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
    const auto atteso = Prova::CreaRecord({"02/01/2007", Numeri(1)}, 1);
    // The new draw is appended after the previous bytes, and it equals CreaRecord's record for
    // draw 1 of its year.
    EXPECT_EQ(Lotto(), prima + std::string(reinterpret_cast<const char*>(&atteso), sizeof atteso));
    // Storing the first draw of 2007 adds an index entry for that year. That entry points at
    // record 10, since nine draws of 2006 come before it.
    EXPECT_EQ(Anni(), std::string("20061      \r") + "200710     \r");
    EXPECT_EQ(::Lotto::NumeroEstrazioni(), 10);

    // Back to browsing, showing the stored draw with the new count.
    EXPECT_EQ(Testo(f, "lblTotaleEstrazioni"), "10");
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->maximum(), 10);
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->value(), 10);
    EXPECT_TRUE(Controllo<QSlider>(f, "Slider1")->isEnabled());
    EXPECT_EQ(Data(f), "02/01/2007");
    EXPECT_EQ(Casella(f, 1)->text(), QString::number(Numeri(1)[0][0]));
    // After a store the boxes go back to read-only, with this light cyan background.
    const QColor chiuso(0xC0, 0xFF, 0xFF);
    for (int i : {1, 55}) {
        EXPECT_TRUE(Casella(f, i)->isReadOnly());
        EXPECT_EQ(Sfondo(Casella(f, i)), chiuso);
    }
    EXPECT_EQ(Sfondo(Controllo(f, "txtGiorno")), chiuso);
    EXPECT_TRUE(Controllo<QPushButton>(f, "cmdNuova")->isEnabled());
    EXPECT_FALSE(InModifica(f));

    // The next draw of the year is number 2 and leaves the index alone.
    Premi(f, "cmdNuova");
    EXPECT_EQ(Data(f), "04/01/2007");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "2");
    ScriviNumeri(f, Numeri(2));
    Premi(f, "cmdMemorizza");
    // The second draw of 2007 only appends a record (11 records of 66 bytes), and the index stays
    // as it was.
    EXPECT_EQ(Lotto().size(), 11u * 66u);
    EXPECT_EQ(Anni(), std::string("20061      \r") + "200710     \r");
}

TEST_F(InputEstrazioniTest, EstrazioneIncollataDagliAppunti)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto();
    const auto ruote = Numeri(3);
    const char* nomi[] = {"BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO", "NAPOLI",
                          "PALERMO", "ROMA", "TORINO", "VENEZIA", "NAZIONALE"};
    // The text is laid out like a draw bulletin: a title line, then each wheel name followed by
    // its five numbers. Each number is preceded by two spaces and padded to two digits.
    QString testo = "Estrazione del Lotto\r\n";
    for (int w = 0; w < 11; ++w) {
        testo += nomi[w];
        for (int n : ruote[static_cast<std::size_t>(w)]) testo += (n < 10 ? "  0" : "  ") + QString::number(n);
        testo += "\r\n";
    }
    QGuiApplication::clipboard()->setText(testo);

    Premi(f, "cmdNuova");
    auto* text1 = Controllo<QPlainTextEdit>(f, "Text1");
    text1->setFocus();
    // The paste goes through a real Ctrl-V key press in Text1.
    QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);   // CTRL-V
    // QPlainTextEdit keeps line breaks as "\n". Note that replace also changes testo itself.
    EXPECT_EQ(text1->toPlainText(), testo.replace("\r\n", "\n"));
    Premi(f, "cmdInserisci");
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            const int n = ruote[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(p - 1)];
            // The boxes keep the leading zero of numbers under 10, as written in the text.
            EXPECT_EQ(Casella(f, (w - 1) * 5 + p)->text(), (n < 10 ? "0" : "") + QString::number(n));
        }
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The stored draw is the proposed 30/01/2007, as draw 13 of its year.
    const auto atteso = Prova::CreaRecord({"30/01/2007", ruote}, 13);
    const std::string nuovo = Lotto().substr(prima.size());
    EXPECT_EQ(Byte(nuovo), Byte(std::string(reinterpret_cast<const char*>(&atteso), sizeof atteso)));
    // The records already in the archive are left untouched.
    EXPECT_EQ(Lotto().substr(0, prima.size()), prima);
    EXPECT_EQ(Testo(f, "Text1"), "");   // emptied by the store
}

TEST_F(InputEstrazioniTest, InserisciLeggeGliAppuntiSeLaFinestraDiTestoEVuota)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    QGuiApplication::clipboard()->setText("11 22 33 44 55 66 77");
    Premi(f, "cmdNuova");
    // With Text1 empty, Inserisci copies the clipboard into Text1 and decodes it. Seven numbers
    // fill only boxes 1 to 7.
    Premi(f, "cmdInserisci");
    EXPECT_EQ(Testo(f, "Text1"), "11 22 33 44 55 66 77");
    EXPECT_EQ(Casella(f, 7)->text(), "77");
    EXPECT_EQ(Casella(f, 8)->text(), "");
}

TEST_F(InputEstrazioniTest, DecodificaDelTesto)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    Premi(f, "cmdNuova");

    Scrivi(f, "Text1", "1 2 3 4");   // fewer than 10 characters: nothing happens
    Premi(f, "cmdInserisci");
    EXPECT_EQ(Casella(f, 1)->text(), "");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    Scrivi(f, "Text1", "Bari 45 012 0 7 8 9");   // a leading zero is kept; 0 stops the decoding
    Premi(f, "cmdInserisci");
    EXPECT_EQ(Casella(f, 1)->text(), "45");
    EXPECT_EQ(Casella(f, 2)->text(), "012");
    EXPECT_EQ(Casella(f, 3)->text(), "");
    EXPECT_EQ(Casella(f, 4)->text(), "");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");

    QString sessanta;
    // Sixty numbers are written, but only the first 55 fill the boxes. The check is that box 55
    // takes the 55th number.
    for (int i = 1; i <= 60; ++i) sessanta += QString::number(i) + " ";
    Scrivi(f, "Text1", sessanta);
    Premi(f, "cmdInserisci");
    EXPECT_EQ(Casella(f, 55)->text(), "55");

    // Cancella empties both the text and every box.
    Premi(f, "cmdCancella");
    EXPECT_EQ(Testo(f, "Text1"), "");
    EXPECT_EQ(Casella(f, 1)->text(), "");
    EXPECT_EQ(Casella(f, 55)->text(), "");
}

TEST_F(InputEstrazioniTest, SpostareIlGiornoSalvaIlGiornoMostrato)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    Premi(f, "cmdNuova");   // Tuesday 30/01/2007
    // The date can be moved onto days that are not draw days, such as this Wednesday.
    Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Data(f), "31/01/2007");
    EXPECT_EQ(Testo(f, "lblGiornoEstraz"), "mercoledì");
    Premi(f, "cmdPrecedente");
    Premi(f, "cmdPrecedente");
    Premi(f, "cmdPrecedente");   // 28/01 is after the last draw (27/01); 27/01 is refused
    EXPECT_EQ(Data(f), "28/01/2007");
    Premi(f, "cmdSuccessiva");
    Premi(f, "cmdSuccessiva");
    Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Data(f), "31/01/2007");
    ScriviNumeri(f, Numeri(4));
    Premi(f, "cmdMemorizza");
    const std::string b = Lotto();
    ASSERT_EQ(b.size(), 13u * 66u);
    // The stored record carries the date actually shown, 31/01/2007, in the eight bytes starting
    // at offset 3, not the proposed 30/01.
    EXPECT_EQ(b.substr(12 * 66, 2), "34");
    EXPECT_EQ(b.substr(12 * 66 + 3, 8), "31012007");
}

TEST_F(InputEstrazioniTest, CorrezioneDelRecord10RiscriveSoloISuoiByte)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto(), anni = Anni();
    // Setting the slider to 10 shows record 10, the Tuesday 23/01/2007.
    Controllo<QSlider>(f, "Slider1")->setValue(10);
    EXPECT_EQ(Data(f), "23/01/2007");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "10");
    // Correggi opens the boxes but locks Inserisci and Text1, so a correction cannot be pasted.
    Premi(f, "cmdCorreggi");
    EXPECT_FALSE(Casella(f, 7)->isReadOnly());
    EXPECT_EQ(Sfondo(Casella(f, 7)), QColor(Qt::white));
    EXPECT_FALSE(Controllo<QPushButton>(f, "cmdInserisci")->isEnabled());
    EXPECT_TRUE(Controllo<QPlainTextEdit>(f, "Text1")->isReadOnly());
    const QString vecchio = Casella(f, 7)->text();
    Scrivi(f, "txtEstratto_7", "90");
    ASSERT_NE(vecchio, "90");
    Premi(f, "cmdSuccessiva");   // 24/01, before 25/01
    Premi(f, "cmdSuccessiva");   // 25/01 is the next draw: refused
    EXPECT_EQ(Data(f), "24/01/2007");
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;

    const std::string dopo = Lotto();
    ASSERT_EQ(dopo.size(), prima.size());
    // Record 10 spans bytes 594 to 659 (9 * 66 to 10 * 66 - 1). Everything before and after it
    // must be unchanged.
    EXPECT_EQ(dopo.substr(0, 594), prima.substr(0, 594));
    EXPECT_EQ(dopo.substr(660), prima.substr(660));
    auto atteso = Archivi::RecordEstrazione{};
    std::memcpy(&atteso, prima.data() + 594, 66);
    // Box 7 is wheel 2, position 2.
    atteso.ImpostaNumero(2, 2, 90);
    atteso.ImpostaData({24, 1, 2007});
    atteso.GiornoSettimanaMostrato = '4';   // Wednesday shown; the stored weekday '3' is kept
    EXPECT_EQ(Byte(dopo.substr(594, 66)), Byte(std::string(reinterpret_cast<const char*>(&atteso), 66)));
    EXPECT_EQ(Anni(), anni);
    EXPECT_EQ(::Lotto::NumeroEstrazioni(), 12);
    // After the correction the slider stays on record 10.
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->value(), 10);
}

TEST_F(InputEstrazioniTest, NazionaleSoloDallaSuaPrimaEstrazione)
{
    auto e = MarGioSab({2, 1, 2007}, 6, false);
    auto conNazionale = MarGioSab({16, 1, 2007}, 3);
    // The first six draws have no Nazionale numbers, and the last three, from 16/01/2007, have
    // them.
    e.insert(e.end(), conNazionale.begin(), conNazionale.end());   // Nazionale from record 7
    auto* f = Apri(e);
    // Record 6 comes before the first Nazionale draw, so box 50 (the last one of Venezia) is
    // editable while box 51 (the first Nazionale box) stays locked and shows 0.
    Controllo<QSlider>(f, "Slider1")->setValue(6);
    Premi(f, "cmdCorreggi");
    EXPECT_FALSE(Casella(f, 50)->isReadOnly());
    EXPECT_TRUE(Casella(f, 51)->isReadOnly());
    EXPECT_EQ(Casella(f, 51)->text(), "0");
    // With one box emptied, only one of the 50 boxes counted for this draw is missing, so the
    // question uses the singular.
    Scrivi(f, "txtEstratto_50", "");   // one of the 50 expected numbers missing
    amb.messaggi.Rispondi(vbNo);
    Premi(f, "cmdMemorizza");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Manca 1 numero. Memorizzi ugualmente ?");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    // Answering No keeps the window editing, with nothing stored.
    EXPECT_TRUE(InModifica(f));
}

// ---------------------------------------------------------------- checks and refusals

TEST_F(InputEstrazioniTest, NumeroOltre90Rifiutato)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto();
    Premi(f, "cmdNuova");
    ScriviNumeri(f, Numeri(5));
    Scrivi(f, "txtEstratto_12", "91");
    Premi(f, "cmdMemorizza");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "inserisci un numero tra 1 e 90 !");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbExclamation);
    EXPECT_EQ(Lotto(), prima);
    EXPECT_TRUE(InModifica(f));
    EXPECT_EQ(Casella(f, 12)->text(), "91");

    // Leaving the box says the same.
    amb.messaggi.Svuota();
    // A focus-out event is sent straight to the box, which runs the same range check as when the
    // user leaves it.
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Casella(f, 12), &uscita);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "inserisci un numero tra 1 e 90 !");
    // 90 is the upper limit and passes, so no second message is shown.
    Scrivi(f, "txtEstratto_13", "90");   // 90 passes
    QCoreApplication::sendEvent(Casella(f, 13), &uscita);
    EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);
}

TEST_F(InputEstrazioniTest, LaDomandaDiChiusuraNonAggiraIControlli)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto();
    Premi(f, "cmdNuova");
    ScriviNumeri(f, Numeri(5));
    Scrivi(f, "txtEstratto_12", "91");
    // Answering Yes to the closing question runs the same checks as Memorizza, and a failed check
    // keeps the window open.
    amb.messaggi.Rispondi(vbYes);
    f->close();
    ASSERT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Salvare i dati prima di chiudere?",
                                                              "inserisci un numero tra 1 e 90 !"}));
    EXPECT_EQ(amb.messaggi.Tutti()[0].stile, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(amb.messaggi.Tutti()[0].titolo, "Input estrazioni");
    EXPECT_EQ(Lotto(), prima);
    // The window stays open with the typed draw.
    ASSERT_EQ(Finestre::Istanza<frmInputEstrazioni>(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Casella(f, 12)->text(), "91");

    // A duplicate too is refused through "Sì".
    Scrivi(f, "txtEstratto_12", Casella(f, 11)->text());
    amb.messaggi.Svuota();
    amb.messaggi.Rispondi(vbYes);
    f->close();
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Salvare i dati prima di chiudere?", MsgUgualiRuota}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Lotto(), prima);

    // Put right, "Sì" stores and closes.
    Scrivi(f, "txtEstratto_12", QString::number(Numeri(5)[2][1]));
    amb.messaggi.Svuota();
    amb.messaggi.Rispondi(vbYes);
    QPointer<QWidget> finestra(f);
    f->close();
    Prova::ElaboraEventi();
    EXPECT_TRUE(finestra.isNull());
    // Exactly one record is added.
    EXPECT_EQ(Lotto().size(), prima.size() + 66);
}

TEST_F(InputEstrazioniTest, ChiusuraAnnullaONo)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto();
    f->close();   // browsing: nothing asked
    Prova::ElaboraEventi();
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Finestre::Istanza<frmInputEstrazioni>(), nullptr);

    f = Finestre::Mostra<frmInputEstrazioni>(nullptr);
    Premi(f, "cmdNuova");
    // Leaving an empty entry stores nothing and asks nothing.
    Premi(f, "cmdEsci");   // every box empty: nothing asked
    Prova::ElaboraEventi();
    EXPECT_TRUE(amb.messaggi.Vuoto());

    f = Finestre::Mostra<frmInputEstrazioni>(nullptr);
    Premi(f, "cmdNuova");
    Scrivi(f, "txtEstratto_1", "5");
    // Cancel keeps the window and the typed number. The No below closes without storing, so only
    // two questions are asked in all.
    amb.messaggi.Rispondi(vbCancel);
    Premi(f, "cmdEsci");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Casella(f, 1)->text(), "5");
    amb.messaggi.Rispondi(vbNo);
    Premi(f, "cmdEsci");
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Istanza<frmInputEstrazioni>(), nullptr);
    EXPECT_EQ(Lotto(), prima);
    EXPECT_EQ(amb.messaggi.Tutti().size(), 2u);
}

// Main window, "Estrazioni Lotto", "Inserisci/modifica": the window opens with the focus in the
// first Bari box. A click on the main window, then "Esci" (or the close box) on the entry window:
// a window manager activates the entry window for that click once it is closed, and its first box
// takes the program's focus until the window is destroyed. Nothing of the window may run once its
// destructor has begun: the box's check would read the window's list of boxes, already freed (the
// program ended with a segmentation fault). Also after a draw stored.
TEST_F(InputEstrazioniTest, ChiusaMentreUnAltraFinestraEAttiva)
{
    // The folder is written but not opened here: frmMain opens it at start-up from the folder set
    // below.
    amb.cartella.Lotto(MarGioSab({2, 1, 2007}, 12)).Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
    const std::size_t prima = Lotto().size();
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    QPointer<frmMain> principale = new frmMain;
    ASSERT_TRUE(principale->AvvioRiuscito());
    principale->show();
    // There are four runs, one per way of closing with and without a stored draw. Two of them each
    // store one draw.
    for (const auto chiusura : {Prova::Chiusura::PulsanteDiUscita, Prova::Chiusura::CasellaDiChiusura})
        for (const bool memorizzata : {false, true}) {
            SCOPED_TRACE(std::string(chiusura == Prova::Chiusura::PulsanteDiUscita ? "Esci" : "casella di chiusura") +
                         (memorizzata ? ", dopo una memorizzazione" : ""));
            Premi(principale, "mnuEstrazioniInserisci");
            auto* f = Finestre::Istanza<frmInputEstrazioni>();
            ASSERT_TRUE(f);
            // Events are processed so the window is shown and has the focus before it is closed.
            Prova::ElaboraEventi();
            if (memorizzata) {
                Premi(f, "cmdNuova");
                ScriviNumeri(f, Numeri(5));
                Premi(f, "cmdMemorizza");
            }
            // The steps name the window to close, the window to click, the box that takes the
            // focus, the way of closing and the exit button. An empty string back means no step
            // failed.
            Prova::PassiChiusura passi;
            passi.finestra = f;
            passi.altra = principale;
            passi.casella = "txtEstratto_1";
            passi.chiusura = chiusura;
            passi.uscita = "cmdEsci";
            EXPECT_EQ(Prova::ChiudiComeLUtente(passi), "");
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            EXPECT_FALSE(Finestre::Istanza<frmInputEstrazioni>());
        }
    // The two runs that store a draw add 2 * 66 bytes.
    EXPECT_EQ(Lotto().size(), prima + 2 * 66);   // the draws stored stay
    Finestre::Distruggi(principale);
    // The program folder is reset so that no later test starts frmMain on this folder.
    frmMain::ImpostaCartellaProgramma({});
}

TEST_F(InputEstrazioniTest, MancanteENumeriUguali)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto();
    Premi(f, "cmdNuova");
    ScriviNumeri(f, Numeri(6));
    Scrivi(f, "txtEstratto_3", "");
    // Box 22 is the second number of Milano and box 21 the first.
    Scrivi(f, "txtEstratto_22", Casella(f, 21)->text());   // Milano 2nd = Milano 1st
    amb.messaggi.Rispondi(vbYes);
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Manca 1 numero. Memorizzi ugualmente ?", MsgUgualiRuota}));
    // Yes to the missing number does not get past the duplicate: the store ends on the critical
    // message.
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
    EXPECT_EQ(Lotto(), prima);
    EXPECT_TRUE(InModifica(f));

    // Several missing and a repeat: still refused.
    amb.messaggi.Svuota();
    // With two numbers now missing, the question uses the plural.
    Scrivi(f, "txtEstratto_4", "");
    amb.messaggi.Rispondi(vbYes);
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Mancano alcuni numeri. Memorizzi ugualmente ?", MsgUgualiRuota}));
    EXPECT_EQ(Lotto(), prima);
}

TEST_F(InputEstrazioniTest, TutteVuoteDecodificaPoiChiede)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    const std::string prima = Lotto();
    Premi(f, "cmdNuova");
    // With every box and Text1 empty, nothing is decoded. The question about missing numbers is
    // asked, and Yes stores a draw with no numbers.
    amb.messaggi.Rispondi(vbYes);
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Mancano alcuni numeri. Memorizzi ugualmente ?"}));
    const std::string b = Lotto();
    ASSERT_EQ(b.size(), prima.size() + 66);
    // The last 55 bytes of the new record (offset 11 to 65) hold the numbers, all zero here.
    EXPECT_EQ(b.substr(prima.size() + 11), std::string(55, '\0'));   // a draw with no numbers

    // The paste box is decoded when every box is empty.
    Premi(f, "cmdNuova");
    QString testo;
    // Box i gets (i * 7) % 90 + 1, so box 1 gets 8 and box 2 gets 15. Within a wheel the five
    // values differ by at most 28, so none repeat.
    for (int i = 1; i <= 55; ++i) testo += QString::number((i * 7) % 90 + 1) + ",";   // distinct within each wheel
    Scrivi(f, "Text1", testo);
    amb.messaggi.Svuota();
    // Decoding fills all 55 boxes, so no question is asked and the draw is stored.
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
    EXPECT_EQ(Lotto().size(), prima.size() + 2 * 66);
}

TEST_F(InputEstrazioniTest, NuovaEstrazioneNonSuccessivaRifiutata)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    Premi(f, "cmdNuova");   // 30/01/2007
    ScriviNumeri(f, Numeri(7));
    // Meanwhile another window appends the draw of 30/01/2007.
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(Prova::CreaRecord({"30/01/2007", Numeri(8)}, 13)),
              Archivi::Esito::Ok);
    const std::string prima = Lotto(), anni = Anni();
    Premi(f, "cmdMemorizza");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "L'estrazione del 30/01/2007 non è successiva all'ultima estrazione in archivio (30/01/2007): "
              "l'estrazione non è stata memorizzata.");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
    EXPECT_EQ(Lotto(), prima);
    EXPECT_EQ(Anni(), anni);
    EXPECT_TRUE(InModifica(f));
    // The refused date stays shown, so the user can change it.
    EXPECT_EQ(Data(f), "30/01/2007");
}

TEST_F(InputEstrazioniTest, ScritturaFallitaLasciaTuttoComEra)
{
    auto* f = Apri(MarGioSab({12, 12, 2006}, 9));   // the next draw starts 2007
    const std::string prima = Lotto(), anni = Anni();
    Premi(f, "cmdNuova");
    ScriviNumeri(f, Numeri(9));

    const std::string errore =
        "Errore durante la scrittura dell'archivio Estrazioni.ind: l'estrazione non è stata memorizzata e "
        "l'archivio è rimasto com'era.";
    // The next write of the draw file fails, once.
    Archivi::FileRecord<Archivi::RecordEstrazione>::SimulaGuastoProssimaScrittura();
    Premi(f, "cmdMemorizza");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, errore);
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);

    // The year index fails after the draw was written: the draw is taken back.
    Archivi::FileRecord<Archivi::RecordAnno>::SimulaGuastoProssimaScrittura();
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Tutti().size(), 2u);
    EXPECT_EQ(Lotto(), prima);
    EXPECT_EQ(Anni(), anni);
    EXPECT_EQ(::Lotto::NumeroEstrazioni(), 9);
    // The label goes back to 9 along with the count held in memory.
    EXPECT_EQ(Testo(f, "lblTotaleEstrazioni"), "9");
    EXPECT_TRUE(InModifica(f));
    EXPECT_EQ(Casella(f, 1)->text(), QString::number(Numeri(9)[0][0]));

    // Nothing wrong any more: stored.
    amb.messaggi.Svuota();
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Lotto().size(), prima.size() + 66);
    // The 2007 index entry appears only with the successful store.
    EXPECT_EQ(Anni(), anni + "200710     \r");
}

TEST_F(InputEstrazioniTest, IndiceAnniRimastoIndietroRicostruitoAllApertura)
{
    // A merge killed after the draws of 2007 were written and before the index was:
    // the index is rebuilt at open, and the numbering in the year holds when the date moves.
    amb.cartella.Lotto(MarGioSab({12, 12, 2006}, 12)).Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
    // The index is overwritten with only the 2006 entry, although the archive holds three draws of
    // 2007.
    Prova::ScriviFile(amb.cartella.Archivi() / "anni.ind", "20061      \r");
    ASSERT_EQ(amb.cartella.Apri(), "");
    EXPECT_EQ(Anni(), std::string("20061      \r") + "200710     \r");
    auto* f = Finestre::Mostra<frmInputEstrazioni>(nullptr);
    Premi(f, "cmdNuova");
    // The 12 draws end on Saturday 06/01/2007, the third of 2007, so the proposal is 09/01 as draw
    // 4.
    EXPECT_EQ(Data(f), "09/01/2007");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "4");
    Premi(f, "cmdSuccessiva");
    // Moving the date and back recomputes the number in the year from the rebuilt index.
    Premi(f, "cmdPrecedente");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "4");
}

TEST_F(InputEstrazioniTest, IndiceAnniNonScrivibileNominatoNelMessaggio)
{
    auto* f = Apri(MarGioSab({11, 12, 2007}, 9));   // .. Saturday 29/12/2007
    const std::string prima = Lotto();
    // The index cannot be written (a folder in its place): the first draw of 2008 is
    // refused naming anni.ind, and the draws are left as they were.
    std::filesystem::remove(amb.cartella.Archivi() / "anni.ind");
    // The file is removed and a folder created with its name, so writing the index fails.
    std::filesystem::create_directory(amb.cartella.Archivi() / "anni.ind");
    Premi(f, "cmdNuova");
    // This is an ASSERT because the test needs the proposal to cross into 2008.
    ASSERT_EQ(Data(f), "01/01/2008");
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "1");
    ScriviNumeri(f, Numeri(4));
    Premi(f, "cmdMemorizza");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "Errore durante la scrittura dell'archivio anni.ind: l'estrazione non è stata memorizzata e "
              "l'archivio è rimasto com'era.");
    EXPECT_EQ(Lotto(), prima);
    EXPECT_EQ(::Lotto::NumeroEstrazioni(), 9);
    EXPECT_TRUE(InModifica(f));
}

// ---------------------------------------------------------------- browsing, help, reopening

TEST_F(InputEstrazioniTest, NavigazioneEFinestraRiaperta)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    // Precedente from the last draw, record 12, shows record 11.
    Premi(f, "cmdPrecedente");
    EXPECT_EQ(Data(f), "25/01/2007");
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->value(), 11);
    Premi(f, "cmdSuccessiva");
    Premi(f, "cmdSuccessiva");   // no draw after the last
    EXPECT_EQ(Data(f), "27/01/2007");
    Controllo<QSlider>(f, "Slider1")->setValue(1);
    Premi(f, "cmdPrecedente");
    // On record 1, Precedente stays where it is.
    EXPECT_EQ(Data(f), "02/01/2007");
    EXPECT_EQ(Testo(f, "lblGiornoEstraz"), "martedì");
    // Record 4 is 09/01/2007, the draw a reopened window must show.
    Controllo<QSlider>(f, "Slider1")->setValue(4);

    Premi(f, "cmdAiuto");
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1010});

    f->close();
    Prova::ElaboraEventi();
    f = Finestre::Mostra<frmInputEstrazioni>(nullptr);   // the draw shown when it was closed
    EXPECT_EQ(Data(f), "09/01/2007");
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->value(), 4);
    EXPECT_TRUE(Casella(f, 1)->isReadOnly());
}

// On the shipped archive: the Nazionale boxes open from its first draw, 04/05/2005.
TEST_F(InputEstrazioniTest, ArchivioSpeditoNazionale)
{
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmInputEstrazioni>(nullptr);
    EXPECT_EQ(Testo(f, "lblTotaleEstrazioni"), QString::number(::Lotto::NumeroEstrazioni()));

    // Record 7440 comes before the first Nazionale draw, record 7441 on 04/05/2005, so the
    // Nazionale boxes stay locked.
    Controllo<QSlider>(f, "Slider1")->setValue(7440);
    Premi(f, "cmdCorreggi");
    EXPECT_FALSE(Casella(f, 50)->isReadOnly());
    EXPECT_TRUE(Casella(f, 51)->isReadOnly());
    EXPECT_EQ(Casella(f, 55)->text(), "0");
    // Correggi left the window editing, so closing asks whether to save. No closes without
    // storing.
    amb.messaggi.Rispondi(vbNo);
    f->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Salvare i dati prima di chiudere?"});

    f = Finestre::Mostra<frmInputEstrazioni>(nullptr);
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->value(), 7440);
    Controllo<QSlider>(f, "Slider1")->setValue(7441);
    // The next record is the first Nazionale draw, and its Nazionale boxes open with real numbers.
    EXPECT_EQ(Data(f), "04/05/2005");
    Premi(f, "cmdCorreggi");
    EXPECT_FALSE(Casella(f, 55)->isReadOnly());
    EXPECT_NE(Casella(f, 55)->text(), "0");
}

// The first number box has the focus on opening; Tab runs through the boxes, then the
// rest of the window.
TEST_F(InputEstrazioniTest, OrdineDiTabulazione)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    QStringList atteso;
    // The 55 number boxes come first, in box order.
    for (int i = 1; i <= 55; ++i) atteso << QString("txtEstratto_%1").arg(i);
    atteso << "txtGiorno" << "txtMese" << "txtAnno" << "cmdPrecedente" << "Slider1" << "cmdSuccessiva" << "cmdNuova"
           << "cmdCorreggi" << "cmdMemorizza" << "Text1" << "cmdInserisci" << "cmdCancella" << "cmdAiuto" << "cmdEsci";
    EXPECT_EQ(Prova::OrdineTabulazione(f), atteso);
}

// A look at the window as the user sees it (saved where STELLVORO_ANTEPRIME asks).
TEST_F(InputEstrazioniTest, Aspetto)
{
    auto* f = Apri(MarGioSab({2, 1, 2007}, 12));
    Premi(f, "cmdNuova");
    ScriviNumeri(f, Numeri(10));
    // One box is left empty, so the first Memorizza asks whether to store anyway.
    Scrivi(f, "txtEstratto_55", "");
    f->adjustSize();
    const QPixmap immagine = f->grab();
    EXPECT_GT(immagine.width(), 400);
    const QString cartella = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    // Images are saved only when STELLVORO_ANTEPRIME names a folder. Otherwise the test only
    // checks the width.
    if (!cartella.isEmpty()) {
        immagine.save(QDir(cartella).filePath("frmInputEstrazioni-nuova.png"));
        Premi(f, "cmdMemorizza");
        // Yes is scripted here, after the first press, and the second press stores the draw. The
        // second image then shows the window browsing.
        amb.messaggi.Rispondi(vbYes);
        Premi(f, "cmdMemorizza");
        f->grab().save(QDir(cartella).filePath("frmInputEstrazioni-consulta.png"));
    }
}

} // namespace

/*
 * Exercises the two ten-draw browsers, frm10EstrazioniSuperEnaLotto and frm10Estrazioni10eLotto,
 * over synthetic archives. Lotto and Super build predictable draws from 03/01/2006, and
 * BrowserTest::Apri writes them into the test folder and opens it. Each test then opens a browser
 * with Finestre::Mostra, moves through the archive with buttons and the slider, picks highlight
 * families, and checks the boxes, labels, colours, the stored window position and the printed
 * pages. Boxes are numbered from 1, row after row, so row r covers boxes r*p+1 to r*p+p, where p
 * is the game's numbers per row.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <set>

#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "core/app/Lotto.h"
#include "support/AnteprimaStampa.h"
#include "ui/archive/frm10Estrazioni10eLotto.h"
#include "ui/archive/frm10EstrazioniSuperEnaLotto.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

const QColor Rosso(255, 0, 0);

std::vector<Prova::Estrazione> Lotto(int n)
{
    // Dates step by 4 days when GiornoSettimana is 3 and by 3 otherwise. Draw i gets the wheels
    // from RuoteCampione(i).
    std::vector<Prova::Estrazione> e;
    Calendario::Data d{3, 1, 2006};
    for (int i = 0; i < n; ++i, d = d.Aggiungi(d.GiornoSettimana() == 3 ? 4 : 3))
        e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    return e;
}

// SuperEnalotto draws from 03/01/2006; record i has numbers i..i+5 (kept in 1..90),
// Jolly 80 - i and Superstar 40 + i on every other draw.
std::vector<Archivi::RecordSuperEnalotto> Super(int n)
{
    std::vector<Archivi::RecordSuperEnalotto> s;
    Calendario::Data d{3, 1, 2006};
    // Dates step by 2 days after weekday 3 or 5 and by 3 otherwise, always starting from
    // 03/01/2006.
    for (int i = 1; i <= n; ++i, d = d.Aggiungi(d.GiornoSettimana() == 3 ? 2 : (d.GiornoSettimana() == 5 ? 2 : 3))) {
        std::vector<int> sei;
        // For i = 24 and k = 0..5 this gives 25, 35, 45, 55, 65 and 75. The % 90 + 1 keeps every
        // value within 1..90.
        for (int k = 0; k < 6; ++k) sei.push_back((i + 10 * k) % 90 + 1);
        // Jolly is 80 - i. Superstar is 0 (none) for odd i, else 40 + i: for i = 24 that gives
        // Jolly 56 and Superstar 64.
        s.push_back(Prova::CreaRecordSuper(d.Testo(), sei, 80 - i, i % 2 ? 0 : 40 + i, i));
    }
    return s;
}

class BrowserTest : public ::testing::Test {
protected:
    void Apri(int lotto, std::vector<Archivi::RecordSuperEnalotto> super)
    {
        // The draws are kept in members so tests can compare shown dates against them.
        estrazioni = Lotto(lotto);
        superenalotto = std::move(super);
        amb.cartella.Lotto(estrazioni).Super(superenalotto);
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    static QString Box(frm10EstrazioniComune* w, int i) { return w->txtEstratto(i)->text(); }
    static QString Riga(frm10EstrazioniComune* w, int r)
    {
        // SuperEnalotto rows hold 8 boxes (six numbers, Jolly, Superstar), so row 9 is boxes 73 to
        // 80. 10eLotto rows hold 20 boxes.
        const int p = Consulta10::NumeriPerRiga(w->QualeGioco());
        QStringList l;
        for (int i = 1; i <= p; ++i) l << Box(w, r * p + i);
        return l.join(' ');
    }
    static QString Testo(QWidget* w, const QString& nome) { return Prova::Testo(w, nome); }

    Prova::AmbienteFinestre amb;
    std::vector<Prova::Estrazione> estrazioni;
    std::vector<Archivi::RecordSuperEnalotto> superenalotto;
};

// ------------------------------------------------------------------ SuperEnalotto

TEST_F(BrowserTest, SuperEnalottoMostraLeUltimeDieciConJollyESuperstar)
{
    Apri(5, Super(24));
    auto* w = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    EXPECT_EQ(w->windowTitle(), "Stellvoro - Consultazione estrazioni SuperEnalotto");
    EXPECT_EQ(w->objectName(), "frm10EstrazioniSuperEnaLotto");
    // Corrente is the draw shown on the bottom row. The browser opens on the last record, here 24.
    EXPECT_EQ(w->Corrente(), 24);
    // Row 9 is record 24: 25 35 45 55 65 75, Jolly 56, Superstar 64.
    EXPECT_EQ(Riga(w, 9), "25 35 45 55 65 75 56 64");
    // Record 23 is odd, so it has no Superstar, and its box shows "-".
    EXPECT_EQ(Riga(w, 8), "24 34 44 54 64 74 57 -");   // record 23: no Superstar
    EXPECT_EQ(Testo(w, "txtNumeroEstrazione_9"), "24");
    EXPECT_EQ(Testo(w, "lblData_9"), QString::fromStdString(superenalotto[23].DataTesto()));
    // The ten rows end at record 24, so row 0 is record 15 (index 14).
    EXPECT_EQ(Testo(w, "lblData_0"), QString::fromStdString(superenalotto[14].DataTesto()));
    EXPECT_EQ(Testo(w, "lblNumeroAnnoEstraz"), "24");
    EXPECT_EQ(Testo(w, "lblAnnoEstrazione"), " / 2006");
    EXPECT_EQ(Testo(w, "lblTotaleEstrazioni"), "24");
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Nessuna selezione");
    EXPECT_EQ(Controllo<QComboBox>(w, "cboSalto")->currentText(), "10");
    EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->maximum(), 24);
    // The SuperEnalotto browser has no cmdAnalisi_2, whereas the 10eLotto one has cmdAnalisi_3.
    EXPECT_EQ(w->findChild<QPushButton*>("cmdAnalisi_2"), nullptr);
    // The digit buttons stay disabled until a family that takes a digit is chosen.
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(Controllo<QPushButton>(w, QString("cmdNumero_%1").arg(i))->isEnabled());
    // Colours: navy numbers, maroon Jolly, green Superstar, all on white.
    EXPECT_EQ(w->txtEstratto(73)->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(w->txtEstratto(79)->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(w->txtEstratto(80)->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(w->txtEstratto(80)->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(w->findChild<QLineEdit*>("txtEstratto_81"), nullptr);
}

TEST_F(BrowserTest, MovimentiEntroLArchivio)
{
    Apri(5, Super(40));
    auto* w = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    auto* slider = Controllo<QSlider>(w, "Slider1");
    // The slider cannot go below 10, so all ten rows are always filled: setValue(5) is pushed back
    // to 10.
    slider->setValue(5);                             // not below 10: draws 1..10
    EXPECT_EQ(w->Corrente(), 10);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(Testo(w, "txtNumeroEstrazione_0"), "1");
    EXPECT_EQ(Testo(w, "txtNumeroEstrazione_9"), "10");
    // At the lower limit of 10, cmdPrecedente does not move.
    Prova::Premi(w, "cmdPrecedente");
    EXPECT_EQ(w->Corrente(), 10);
    Prova::Premi(w, "cmdSuccessiva");
    EXPECT_EQ(w->Corrente(), 11);
    EXPECT_EQ(Testo(w, "lblTotaleEstrazioni"), "11");
    // The fast step equals Salto, 10 by default: 11 + 10 = 21.
    Prova::Premi(w, "cmdFastSucc");
    EXPECT_EQ(w->Corrente(), 21);
    Controllo<QComboBox>(w, "cboSalto")->setCurrentText("50");
    EXPECT_EQ(w->Salto(), 50);
    // Changing Salto also sets the slider's page step.
    EXPECT_EQ(slider->pageStep(), 50);
    // 21 + 50 = 71 is capped at the last draw, 40. Later 40 - 50 is raised to the floor of 10.
    Prova::Premi(w, "cmdFastSucc");                   // not above the last draw
    EXPECT_EQ(w->Corrente(), 40);
    Prova::Premi(w, "cmdSuccessiva");
    EXPECT_EQ(w->Corrente(), 40);
    Prova::Premi(w, "cmdFastPrec");
    EXPECT_EQ(w->Corrente(), 10);
    EXPECT_EQ(Testo(w, "txtNumeroEstrazione_9"), "10");
}

TEST_F(BrowserTest, ArchivioDiMenoDiDieciEstrazioni)
{
    Apri(3, Super(4));
    // The same checks run on both browsers through their common base frm10EstrazioniComune.
    for (frm10EstrazioniComune* w : std::initializer_list<frm10EstrazioniComune*>{
             Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr), Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr)}) {
        // With 4 SuperEnalotto records or 3 Lotto draws, rows 0 to 9 - ultimo stay empty, and
        // record 1 sits on row 10 - ultimo.
        const int ultimo = w->QualeGioco() == Consulta10::Gioco::SuperEnalotto ? 4 : 3;
        const int p = Consulta10::NumeriPerRiga(w->QualeGioco());
        EXPECT_EQ(w->Corrente(), ultimo);
        for (int r = 0; r < 10 - ultimo; ++r) {
            EXPECT_EQ(Testo(w, QString("txtNumeroEstrazione_%1").arg(r)), "") << r;
            EXPECT_EQ(Testo(w, QString("lblData_%1").arg(r)), "") << r;
            // An empty row shows "-" in every box, with no draw number and no date.
            EXPECT_EQ(Riga(w, r), QStringList(QList<QString>(p, "-")).join(' ')) << r;
        }
        EXPECT_EQ(Testo(w, QString("txtNumeroEstrazione_%1").arg(10 - ultimo)), "1");
        EXPECT_EQ(Testo(w, "txtNumeroEstrazione_9"), QString::number(ultimo));
        // Neither direction can move when the archive holds fewer than ten draws, and no message
        // is raised.
        Prova::Premi(w, "cmdPrecedente");
        Prova::Premi(w, "cmdFastPrec");
        EXPECT_EQ(w->Corrente(), ultimo);
        Prova::Premi(w, "cmdSuccessiva");
        EXPECT_EQ(w->Corrente(), ultimo);
        EXPECT_TRUE(amb.messaggi.Vuoto());
    }
}

TEST_F(BrowserTest, RadicaliSuNumeriESuperstar)
{
    auto s = Super(12);
    // Record 12: 10 among the six numbers, Superstar 11 (family 1); nothing else shares a family.
    s[11] = Prova::CreaRecordSuper("30/01/2006", {10, 22, 35, 46, 57, 68}, 3, 11, 12);
    // Record 11: one number of each family only.
    s[10] = Prova::CreaRecordSuper("28/01/2006", {1, 20, 33, 49, 5, 60}, 7, 80, 11);
    Apri(5, s);
    auto* w = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    Prova::Premi(w, "cmdFormazione_5");
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Ambi radicali");
    EXPECT_EQ(w->CodiceFamiglia(), Consulta10::AmbiRadicali);
    std::vector<int> accesi;
    // Row 9 spans boxes 9 * 8 + 1 = 73 through 80.
    for (int i = 9 * 8 + 1; i <= 80; ++i)
        if (w->Evidenziato(i)) accesi.push_back(i);
    EXPECT_EQ(accesi, (std::vector<int>{73, 80}));
    // The highlighted Superstar is drawn with yellow text.
    EXPECT_EQ(w->txtEstratto(80)->palette().color(QPalette::Text), QColor(255, 255, 0));
    // Row 8 holds record 11, so none of its boxes 65 to 72 is highlighted.
    for (int i = 8 * 8 + 1; i <= 72; ++i) EXPECT_FALSE(w->Evidenziato(i)) << i;
}

// The colour window applies the program's look to every open window: the browser keeps
// its white boxes and its highlight.
TEST_F(BrowserTest, IlColoreDelleListeNonCopreLEvidenziazione)
{
    // 16711680 is 0xFF0000 read in BGR order, and it comes back as QColor(0, 0, 255) in cboSalto
    // below.
    amb.cartella.Impostazioni("[Settings]\r\nColoreListe=16711680\r\n");   // blue lists
    Apri(5, Super(12));
    auto* w = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    Prova::Premi(w, "cmdFormazione_3");   // twins: 11 of record 10
    // Sfondi collects the background of txtEstratto_1 to txtEstratto_80. "#ff0000" must be among
    // them for the twins highlight.
    auto aspetto = [w] { return Prova::Sfondi(w, "txtEstratto", 1, 80); };
    const QStringList prima = aspetto();
    ASSERT_TRUE(prima.contains("#ff0000"));
    // ApplicaColori must recolour the list controls (cboSalto turns blue) but leave every box
    // background exactly as it was.
    modSettaggi::ApplicaColori(w);
    EXPECT_EQ(aspetto(), prima);
    EXPECT_EQ(Controllo<QComboBox>(w, "cboSalto")->palette().color(QPalette::Base), QColor(0, 0, 255));
}

// ------------------------------------------------------------------ 10eLotto

TEST_F(BrowserTest, DieciELottoVentiNumeriEFigure)
{
    Apri(30, Super(2));
    auto* w = Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr);
    EXPECT_EQ(w->windowTitle(), "Stellvoro - Consultazione estrazioni 10eLotto");
    // The 10eLotto browser has no help button but does have cmdAnalisi_3.
    EXPECT_EQ(w->findChild<QPushButton*>("cmdHelp"), nullptr);
    EXPECT_NE(w->findChild<QPushButton*>("cmdAnalisi_3"), nullptr);
    EXPECT_EQ(w->Corrente(), 30);
    EXPECT_EQ(Testo(w, "lblData_9"), QString::fromStdString(estrazioni[29].data));
    // Each row must hold 20 distinct numbers, in ascending order, within 1..90.
    for (int r = 0; r < 10; ++r) {
        std::vector<int> v;
        for (int p = 1; p <= 20; ++p) v.push_back(Box(w, r * 20 + p).toInt());
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << r;
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 20u) << r;
        EXPECT_GE(v.front(), 1);
        EXPECT_LE(v.back(), 90);
    }

    Prova::Premi(w, "cmdFormazione_9");   // Figure
    EXPECT_FALSE(Controllo<QPushButton>(w, "cmdNumero_0")->isEnabled());
    EXPECT_TRUE(Controllo<QPushButton>(w, "cmdNumero_9")->isEnabled());
    // Figure 1 is the numbers from 1 in steps of 9, up to 82.
    const std::set<int> figura1 = {1, 10, 19, 28, 37, 46, 55, 64, 73, 82};
    // Checks all 200 boxes against the expected set and returns how many match. A result above 0
    // proves the set actually occurs in the shown rows.
    auto controlla = [&](const std::set<int>& attesi, const char* quando) {
        int quanti = 0;
        for (int i = 1; i <= 200; ++i) {
            const bool atteso = attesi.count(Box(w, i).toInt()) > 0;
            EXPECT_EQ(w->Evidenziato(i), atteso) << quando << " box " << i << " = " << Box(w, i).toStdString();
            quanti += atteso;
        }
        return quanti;
    };
    EXPECT_EQ(controlla({}, "before the digit"), 0);
    Prova::Premi(w, "cmdNumero_1");
    EXPECT_EQ(Testo(w, "lblNFamiglia"), "1");
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Figura");
    EXPECT_GT(controlla(figura1, "figure 1"), 0);
    Prova::Premi(w, "cmdPrecedente");   // the highlight follows the new rows
    EXPECT_EQ(w->Corrente(), 29);
    EXPECT_GT(controlla(figura1, "after moving"), 0);

    // Switching family drops the digit and the highlight. Decades need a digit, so nothing lights
    // up, even after moving with the slider.
    Prova::Premi(w, "cmdFormazione_6");   // Decine: nothing until a digit
    EXPECT_FALSE(Controllo<QPushButton>(w, "cmdNumero_9")->isEnabled());
    EXPECT_EQ(Testo(w, "lblNFamiglia"), "");
    EXPECT_EQ(controlla({}, "decades without digit"), 0);
    Controllo<QSlider>(w, "Slider1")->setValue(20);
    EXPECT_EQ(controlla({}, "decades without digit, moved"), 0);
    Prova::Premi(w, "cmdNumero_0");
    // Decade 0 covers 1 to 10. Ending 0, below, covers 10 to 90.
    EXPECT_GT(controlla({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "decade 0"), 0);
    Prova::Premi(w, "cmdFormazione_8");
    Prova::Premi(w, "cmdNumero_0");
    EXPECT_GT(controlla({10, 20, 30, 40, 50, 60, 70, 80, 90}, "ending 0"), 0);

    int chiamate = 0;
    // SelezioneAnnullata is a static hook. It is reset right after the press, so later code never
    // calls a lambda bound to this test's locals.
    frm10EstrazioniComune::SelezioneAnnullata = [&](QWidget* f) {
        EXPECT_EQ(f, w);
        ++chiamate;
    };
    Prova::Premi(w, "cmdCancella");
    frm10EstrazioniComune::SelezioneAnnullata = nullptr;
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(controlla({}, "cleared"), 0);
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Nessuna selezione");
    EXPECT_EQ(w->CodiceFamiglia(), 0);
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(Controllo<QPushButton>(w, QString("cmdNumero_%1").arg(i))->isEnabled());
    Prova::Premi(w, "cmdSuccessiva");
    EXPECT_EQ(controlla({}, "cleared, moved"), 0);
}

TEST_F(BrowserTest, DieciELottoSortitiNellEstrazionePrecedente)
{
    Apri(25, Super(2));
    auto* w = Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr);
    // With the slider at 10, row r shows record r + 1.
    Controllo<QSlider>(w, "Slider1")->setValue(10);   // row 0 is the archive's first draw
    for (int indice : {2, 3}) {
        Prova::Premi(w, QString("cmdAnalisi_%1").arg(indice));
        const bool sortiti = indice == 2;
        EXPECT_EQ(Testo(w, "lblDescrFamiglia"),
                  sortiti ? "Sortiti l'estrazione precedente" : "Non sortiti l'estrazione precedente");
        // Row 0 has no earlier draw, so none of its 20 boxes is highlighted.
        for (int i = 1; i <= 20; ++i) EXPECT_FALSE(w->Evidenziato(i)) << "no draw before the first";
        for (int r = 1; r < 10; ++r) {
            // The result is indexed by number. Since row r shows record r + 1, record r is the
            // draw just before that row.
            const auto prima = Consulta10::Numeri10eLotto(r);   // record r is the draw before row r
            ASSERT_TRUE(prima.has_value());
            for (int p = 1; p <= 20; ++p) {
                const int n = Box(w, r * 20 + p).toInt();
                // Sortiti highlights numbers present in the previous draw, Non sortiti those
                // absent from it.
                EXPECT_EQ(w->Evidenziato(r * 20 + p), (*prima)[static_cast<std::size_t>(n)] == sortiti) << r << " " << n;
            }
        }
    }
    Prova::Premi(w, "cmdAnalisi_0");
    // cmdAnalisi_0 highlights the even numbers.
    for (int i = 1; i <= 200; ++i) EXPECT_EQ(w->Evidenziato(i), Box(w, i).toInt() % 2 == 0);
}

TEST_F(BrowserTest, DieciELottoEstrazioniNonDerivabili)
{
    estrazioni = Lotto(12);
    // Record 11 lacks one wheel, and its row is shown empty without any message. Record 12 repeats
    // the same five numbers on all ten wheels, which cannot give 20 distinct numbers, so exactly
    // one message naming 12 is raised.
    estrazioni[10].ruote[1].clear();   // record 11: Cagliari empty
    estrazioni[11].ruote = std::vector<std::vector<int>>(10, std::vector<int>{1, 2, 3, 4, 5});   // record 12
    amb.cartella.Lotto(estrazioni).Super(Super(2));
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* w = Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Estrazione da 20 numeri impossibile : 12");
    const QString vuota = QStringList(QList<QString>(20, "-")).join(' ');
    EXPECT_EQ(Riga(w, 8), vuota);   // no message for a missing number
    // The date of record 11 still shows on row 8, even though its numbers do not.
    EXPECT_EQ(Testo(w, "lblData_8"), QString::fromStdString(estrazioni[10].data));
    EXPECT_EQ(Riga(w, 9), vuota);
    EXPECT_NE(Riga(w, 7), vuota);
}

// ------------------------------------------------------------------ place, printing

TEST_F(BrowserTest, IDueBrowserSiApronoNelloStessoPosto)
{
    Apri(12, Super(12));
    auto* w = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    // The position from the SuperEnalotto browser is stored under the Consulta10eLotto10 keys that
    // both browsers share.
    w->setGeometry(QRect(QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(1200)), w->size()));
    w->close();
    // Events are processed so the close is handled and the position written before it is read.
    Prova::ElaboraEventi();
    // The expected value goes through PixelDaTwips and back through TwipsDaPixel, because the
    // round trip need not return exactly 1500.
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "Consulta10eLotto10Left", ""), std::to_string(Finestre::TwipsDaPixel(Finestre::PixelDaTwips(1500))));
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "Consulta10eLotto10Top", ""), std::to_string(Finestre::TwipsDaPixel(Finestre::PixelDaTwips(1200))));
    auto* d = Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr);
    EXPECT_EQ(d->geometry().topLeft(), QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(1200)));
}

TEST_F(BrowserTest, StampaDelleEstrazioniMostrate)
{
    Apri(30, Super(24));
    auto* w = Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr);
    Prova::Premi(w, "cmdFormazione_9");
    Prova::Premi(w, "cmdNumero_1");
    Prova::Premi(w, "cmdStampa");                 // cancelled: nothing
    EXPECT_TRUE(amb.stampa.documenti.empty());
    // The queued answer sets 2 copies for the next print dialog. Both come out in a single job, as
    // two pages.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);   // both copies in one job
    const auto& doc = amb.stampa.documenti[0];
    ASSERT_EQ(doc.pagine.size(), 2u);
    const auto righe = doc.Testo(0);
    // The page holds 15 lines: the title at 1, the highlight at 3, and ten draw rows at 5 to 14,
    // with the last draw at 14.
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(righe[1], "  Stellvoro - Stampa estrazioni 10eLotto");
    EXPECT_EQ(righe[3], "  In evidenza Figura 1");
    EXPECT_EQ(righe[14].substr(0, 12), "  " + estrazioni[29].data);
    int rossi = 0;
    for (std::size_t r = 0; r < 10; ++r)
        for (const auto& p : doc.pagine[0].righe[5 + r].pezzi) {
            // Pieces before column 16 are the draw number and date. From there on each piece is
            // one drawn number.
            if (p.colonna < 16) continue;
            const bool figura = std::set<int>{1, 10, 19, 28, 37, 46, 55, 64, 73, 82}.count(std::stoi(p.testo)) > 0;
            EXPECT_EQ(p.grassetto, figura) << p.testo;
            // Figure numbers print bold in RossoBGR, and every other number is plain with colour
            // 0.
            EXPECT_EQ(p.colore, figura ? Consulta10::RossoBGR : 0) << p.testo;
            rossi += figura;
        }
    EXPECT_GT(rossi, 0);
    Prova::ControllaPaginaStampata(doc, "consulta-10elotto");

    auto* s = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    Prova::Premi(s, "cmdFormazione_3");
    amb.dialoghi.copie.push_back(1);
    // guasta makes the print fail, so the browser shows Stampa::MessaggioErroreStampa and adds no
    // document.
    amb.stampa.guasta = true;
    Prova::Premi(s, "cmdStampa");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);
    amb.stampa.guasta = false;
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(s, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);
    const auto super = amb.stampa.documenti[1].Testo(0);
    EXPECT_EQ(super[3], "  In evidenza Gemelli");
    EXPECT_EQ(super[5], "  N.   Data         Sestina             Jolly     Superstar");
    EXPECT_EQ(super[16].substr(0, 17), "  24   " + superenalotto[23].DataTesto());
    Prova::ControllaPaginaStampata(amb.stampa.documenti[1], "consulta-superenalotto");
}

// A look at the windows as the user sees them (left under STELLVORO_ANTEPRIME).
TEST_F(BrowserTest, FinestreComeImmagini)
{
    const QString cartella = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    // Pictures are written only when STELLVORO_ANTEPRIME names a folder; otherwise the test is
    // skipped.
    if (cartella.isEmpty()) GTEST_SKIP() << "STELLVORO_ANTEPRIME not set";
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* s = Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr);
    Prova::Premi(s, "cmdFormazione_5");
    Prova::ElaboraEventi();
    s->grab().save(cartella + "/frm10EstrazioniSuperEnaLotto.png");
    auto* d = Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr);
    Prova::Premi(d, "cmdFormazione_9");
    Prova::Premi(d, "cmdNumero_1");
    Prova::ElaboraEventi();
    d->grab().save(cartella + "/frm10Estrazioni10eLotto.png");
}

} // namespace

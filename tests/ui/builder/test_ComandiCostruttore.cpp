// The builder's own commands under the options, the Enter key and the wheel tiles, as the
// user meets them around a search.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/app/Lotto.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

class ComandiCostruttoreTest : public ::testing::Test {
protected:
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmCostruttore>(nullptr);
    }
    // A long search: every number over the whole archive, every monthly index.
    static void RicercaLunga(QWidget* f)
    {
        Controllo<QAbstractButton>(f, "optTipo_1")->click();
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(1871, 1, 7));
        Prova::Scegli(f, "cboIndice", "Tutti");
        Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    }
    // Runs the search, calls `durante` at its engine's first progress call and then stops it
    // there; true when it was called.
    static bool DuranteLaRicerca(QWidget* f, const std::function<void()>& durante)
    {
        bool chiamata = false;
        Prova::AllaChiamata(1, [&] {
            chiamata = true;
            durante();
            Prova::PremiStop();
        });
        Prova::Premi(f, "cmdCalcola");
        RicercaInCorso::AllaChiamata({}, {});
        return chiamata;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(ComandiCostruttoreTest, ChiudiComeLaCasellaDiChiusuraEAiutoApreLaGuida)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdHelp");
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{frmCostruttore::ArgomentoGuida});
    EXPECT_TRUE(f->isVisible());

    // During a run "Chiudi" is locked and the close box refused: the window stays, the run ends whole.
    RicercaLunga(f);
    bool aperta = false, bloccato = false;
    ASSERT_TRUE(DuranteLaRicerca(f, [&] {
        bloccato = !Controllo(f, "cmdChiudiFinestra")->isEnabled();
        f->close();
        aperta = f->isVisible();
    }));
    EXPECT_TRUE(bloccato);
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());

    Prova::Premi(f, "cmdChiudiFinestra");
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Istanza<frmCostruttore>(), nullptr);
}

// Enter presses "Avvia ricerca" wherever the focus is, but while the convergences panel is
// open, whose "Ok" it presses; and again once the panel has closed.
TEST_F(ComandiCostruttoreTest, InvioPremeAvviaRicercaDopoLeConvergenze)
{
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    const std::vector<Costruttore::RisultatoAlgoritmo> inCorso{
        {"Ambo su 23", {" 10", "   50", "  50 %", "23"}, "101+05202-10_23111113", true}};
    f->Risultati().MostraRisultati(inCorso);
    QSignalSpy avvia(Controllo<QPushButton>(f, "cmdCalcola"), &QPushButton::clicked);
    auto* colpi = Controllo<QLineEdit>(f, "txtColpi");
    // Enter in the colpi box, empty: "Avvia ricerca" pressed refuses the search at once.
    auto invio = [&] {
        // The builder active, as the progress window of the convergences leaves it.
        Prova::ElaboraEventi();
        f->activateWindow();
        Prova::ElaboraEventi();
        ASSERT_EQ(QApplication::activeWindow(), f);
        colpi->clear();
        colpi->setFocus();
        QTest::keyClick(colpi, Qt::Key_Return);
        Prova::ElaboraEventi();
        colpi->setText("9");
    };
    Prova::Premi(f, "cmdConvergenze");
    ASSERT_TRUE(Controllo(f, "fraConvergenze")->isVisible());
    invio();
    EXPECT_FALSE(Controllo(f, "fraConvergenze")->isVisible()) << "Enter presses the panel's Ok";
    EXPECT_EQ(avvia.count(), 0);
    invio();
    EXPECT_EQ(avvia.count(), 1);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il n. di colpi di gioco !");

    // The same after the panel's Ok pressed with the mouse, which took the focus.
    ASSERT_TRUE(f->PreparaStatoRicerca());
    f->Risultati().MostraRisultati(inCorso);
    Prova::Premi(f, "cmdConvergenze");
    ASSERT_TRUE(Controllo(f, "fraConvergenze")->isVisible());
    Controllo<QPushButton>(f, "cmdOk")->setFocus();
    QTest::mouseClick(Controllo<QPushButton>(f, "cmdOk"), Qt::LeftButton);
    ASSERT_FALSE(Controllo(f, "fraConvergenze")->isVisible());
    invio();
    EXPECT_EQ(avvia.count(), 2);
    // And after "Avvia ricerca" itself had the focus.
    Controllo<QPushButton>(f, "cmdCalcola")->setFocus();
    invio();
    EXPECT_EQ(avvia.count(), 3);
}

// During a run the tiles show the wheels of the run, as before and after it.
TEST_F(ComandiCostruttoreTest, LeRuoteDellaRicercaRestanoInVistaDuranteLaRicerca)
{
    auto* f = Apri();
    auto casella = [f](const char* n, int w) { return Controllo<CasellaRuota>(f, QString("%1_%2").arg(n).arg(w)); };
    for (int w = 0; w <= 11; ++w) {
        casella("chkRuota", w)->setChecked(w == 1 || w == 4);
        casella("chkRuotaG", w)->setChecked(w == 2);
    }
    auto mostrate = [&](const char* n) {
        std::vector<int> v;
        for (int w = 0; w <= 11; ++w)
            if (casella(n, w)->MostraSpuntata()) v.push_back(w);
        return v;
    };
    const std::vector<int> ricerca{1, 4}, gioco{2};
    EXPECT_EQ(mostrate("chkRuota"), ricerca);
    std::vector<int> inRicerca, inGioco;
    bool bloccate = false;
    RicercaLunga(f);
    ASSERT_TRUE(DuranteLaRicerca(f, [&] {
        bloccate = !casella("chkRuota", 1)->isEnabled();
        inRicerca = mostrate("chkRuota");
        inGioco = mostrate("chkRuotaG");
    }));
    EXPECT_TRUE(bloccate);
    EXPECT_EQ(inRicerca, ricerca);
    EXPECT_EQ(inGioco, gioco);
    EXPECT_EQ(mostrate("chkRuota"), ricerca);
    EXPECT_EQ(mostrate("chkRuotaG"), gioco);
}

} // namespace

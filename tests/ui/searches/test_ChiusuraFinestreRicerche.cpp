// The number searches closed as users close them once a search has shown its results: after a
// search that ran to its end and after one that was stopped (the general statistics of the
// quaterna window, the one search of these windows that runs with a Stop), the focus left in each
// of the window's boxes and half a date typed into its first date box, the main window made the
// active one, then the window closed by its close box (none of them has an exit button) and
// activated once more as a window manager does for the click that closed it. Nothing of the
// window may run once its destructor has begun, no message may show, and the program goes on.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "support/ChiusuraDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

int Righe(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model()->rowCount(); }
int Voci(QWidget* f, const char* lista) { return Controllo<QListWidget>(f, lista)->count(); }

// A search of the window, brought to its end (or stopped) as the user runs it.
struct Ricerca {
    QString nome;
    std::function<void(QWidget* f)> esegui;
};

// A search window: the main window's menu entry that opens it, its exit button (none: only the
// close box closes it), and its searches.
struct FinestraRicerca {
    QString nome;
    QString comando;
    QString uscita;
    std::vector<Ricerca> ricerche;
};

const std::vector<FinestraRicerca>& FinestreRicerca()
{
    static const std::vector<FinestraRicerca> finestre = {
        {"frmPuntiIncogniti", "mnuUtilityPuntiIncogniti", "",
         {
             {"cmdCalcola", [](QWidget* f) {
                  Prova::Premi(f, "cmdCalcola");
                  ASSERT_GT(Righe(f, "ListViewStorico"), 0);
              }},
             {"cmdCalcolaTutte", [](QWidget* f) {
                  Prova::Premi(f, "cmdCalcolaTutte");
                  ASSERT_EQ(Righe(f, "ListViewRiepilogo"), 11);
              }},
         }},
        {"frmAmbateAmbiTerniMulti", "mnuAmbateAmbiTerniMulti", "",
         {
             {"cmdCalcola (ambi)", [](QWidget* f) {
                  Prova::Scegli(f, "cboTipoRicerca", "Ambi");
                  Prova::Scrivi(f, "txtVolte", "18");
                  Prova::Scrivi(f, "txtEstrazioni", "10");
                  Prova::Premi(f, "cmdCalcola");
                  ASSERT_GT(Righe(f, "ListView1"), 0);
              }},
         }},
        {"frmNumeriSimpatici", "mnuRicercaQuaterna", "",
         {
             {"cmdCalcola (8 e 61)", [](QWidget* f) {
                  for (int n : {8, 61}) QTest::mouseClick(Controllo<QLabel>(f, QString("lblTabella_%1").arg(n - 1)), Qt::LeftButton);
                  Prova::Premi(f, "cmdCalcola");
                  ASSERT_GT(Righe(f, "ListView2"), 0);
              }},
             {"cmdTutti", [](QWidget* f) {
                  Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
                  Prova::Premi(f, "cmdTutti");
                  ASSERT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "4005 ambi analizzati su 4005");
              }},
             {"cmdTutti fermata", [](QWidget* f) {
                  ASSERT_TRUE(Prova::PremiEFerma(f, "cmdTutti"));
                  ASSERT_NE(Prova::Testo(f, "lblEstrazioniConsiderate"), "4005 ambi analizzati su 4005");
              }},
         }},
        {"frmUtility", "mnuUtilitySommaCinquine", "",
         {
             {"cmdCinquina_1 e cmdConvergenze", [](QWidget* f) {
                  Prova::Premi(f, "cmdCinquina_1");
                  Prova::Premi(f, "cmdConvergenze");
                  ASSERT_GT(Voci(f, "lstConvergenze"), 0);
              }},
             {"cmdSomma", [](QWidget* f) {
                  Prova::Scrivi(f, "txtSomma", "5");
                  Prova::Premi(f, "cmdSomma");
                  ASSERT_GT(Voci(f, "lstOutput"), 0);
              }},
             {"cmdCinquina_12", [](QWidget* f) {
                  for (int p = 1; p <= 5; ++p) Prova::Scrivi(f, QString("txtNumero_%1").arg(p), QString::number(p * 11));
                  Prova::Premi(f, "cmdCinquina_12");
                  ASSERT_EQ(Voci(f, "lstOutput"), 90);
              }},
         }},
    };
    return finestre;
}

class ChiusuraFinestreRicercheTest : public Prova::ProgrammaAvviato {
protected:
    // Opens the window anew from the main window's menu.
    QWidget* Apri(const FinestraRicerca& w)
    {
        return Prova::FinestraNuova([&] { Prova::Premi(principale_, w.comando); });
    }

    // The window opened, its search run, the focus left in `casella`, then closed.
    void Chiudi(const FinestraRicerca& w, const Ricerca& r, Prova::Chiusura chiusura, const QString& casella, bool data)
    {
        SCOPED_TRACE((chiusura == Prova::Chiusura::PulsanteDiUscita ? w.uscita : QString("casella di chiusura")).toStdString() +
                     ", fuoco in " + casella.toStdString() + (data ? " (data a metà)" : ""));
        QWidget* f = Apri(w);
        ASSERT_TRUE(f) << "non aperta";
        r.esegui(f);
        if (HasFatalFailure()) {
            Finestre::Distruggi(f);
            return;
        }
        EXPECT_TRUE(Prova::NessunaRicercaInCorso());
        EXPECT_TRUE(amb.messaggi.Vuoto()) << "dalla ricerca: " << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        EXPECT_EQ(Prova::ChiudiComeLUtente({f, principale_, casella, data, chiusura, w.uscita}), "");
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        ASSERT_TRUE(principale_);
    }

    // Each search, then each box of the window as the search left it, and its first date box
    // with half a date; by each way of closing it. Then the window opens and searches again.
    void ChiudiDopoOgniRicerca(const QString& nome)
    {
        SCOPED_TRACE(nome.toStdString());
        const auto& finestre = FinestreRicerca();
        const auto w = std::find_if(finestre.begin(), finestre.end(), [&](const FinestraRicerca& x) { return x.nome == nome; });
        ASSERT_NE(w, finestre.end());
        std::vector<Prova::Chiusura> chiusure{Prova::Chiusura::CasellaDiChiusura};
        if (!w->uscita.isEmpty()) chiusure.push_back(Prova::Chiusura::PulsanteDiUscita);
        for (const Ricerca& r : w->ricerche) {
            SCOPED_TRACE(r.nome.toStdString());
            QWidget* f = Apri(*w);
            ASSERT_TRUE(f) << "non aperta";
            r.esegui(f);
            const QStringList caselle = Prova::CaselleDellaFinestra(f);
            const QString data = Prova::CaselleDellaFinestra(f, true).value(0);
            Finestre::Distruggi(f);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_FALSE(caselle.isEmpty());
            amb.messaggi.Svuota();
            for (const Prova::Chiusura chiusura : chiusure) {
                for (const QString& casella : caselle) Chiudi(*w, r, chiusura, casella, false);
                if (!data.isEmpty()) Chiudi(*w, r, chiusura, data, true);
            }
        }
        QWidget* f = Apri(*w);
        ASSERT_TRUE(f) << "non si riapre";
        w->ricerche.front().esegui(f);
        Finestre::Distruggi(f);
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
    }

};

TEST_F(ChiusuraFinestreRicercheTest, PuntiIncogniti) { ChiudiDopoOgniRicerca("frmPuntiIncogniti"); }
TEST_F(ChiusuraFinestreRicercheTest, AmbateAmbiTerniMulti) { ChiudiDopoOgniRicerca("frmAmbateAmbiTerniMulti"); }
TEST_F(ChiusuraFinestreRicercheTest, NumeriSimpatici) { ChiudiDopoOgniRicerca("frmNumeriSimpatici"); }
TEST_F(ChiusuraFinestreRicercheTest, Utility) { ChiudiDopoOgniRicerca("frmUtility"); }

} // namespace

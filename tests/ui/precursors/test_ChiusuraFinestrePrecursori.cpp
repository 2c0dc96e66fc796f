// The precursor trail windows closed as users close them: the method chooser and every window it
// opens, each with the focus in one of its boxes (its first, its digit boxes, the formations typed
// in, the forecast frame's), with half a date typed into its first date box, after a run that ended
// and after a run that was stopped; another window (the main window or the chooser) made the active
// one, then the window closed by its close box (none of them has an exit button) and activated once
// more as a window manager does for the click that closed it. Nothing of the window, of its panels
// or of the windows it owns may run once its destructor has begun, no message may show, and the
// program goes on. The formations window, owned by no window, goes with the main window: the same
// holds when the main window is closed or destroyed while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "ui/precursors/frmSceltaPrecursori.h"
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"
#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"
#include "support/ChiusuraDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Chiusura;
using Prova::Controllo;

void Spunta(QWidget* f, const char* nome) { Controllo<QCheckBox>(f, nome)->setChecked(true); }
ModelloLista* Lista(QWidget* f, const char* nome) { return Controllo<ListaNumerica>(f, nome)->Modello(); }

// A state the window is brought to before it is closed, and the boxes the focus is left in then
// ("": the window's first box, or where its focus is when it has none).
struct Stato {
    QString nome;
    std::function<void(QWidget* f)> porta;
    QStringList caselle;
    bool data = false;   // also with half a date typed into its first date box
};

// A window of the trail: the chooser's button that opens it (none: the chooser itself), the open
// window, and its states.
struct Finestra {
    QString nome;
    QString pulsante;
    std::function<QWidget*()> istanza;
    std::vector<Stato> stati;
};

template <class T>
std::function<QWidget*()> Istanza()
{
    return [] { return static_cast<QWidget*>(Finestre::Istanza<T>()); };
}

// The states of the three game windows; `cifre` are its digit boxes.
std::vector<Stato> StatiDelGioco(const QStringList& cifre)
{
    return {
        {"aperta", {}, QStringList{""} + cifre, true},
        {"inserimento manuale", [](QWidget* f) { Spunta(f, "chkInserimentoManuale"); },
         {"txtNumeriInFormazione", "txtPresenze", "txtGruppi"}},
        {"ricerca finita",
         [](QWidget* f) {
             Prova::Premi(f, "cmdCalcola");
             ASSERT_GT(Lista(f, "ListView_0")->rowCount(), 0);
         },
         {""}},
        {"ricerca fermata",
         [](QWidget* f) {
             Spunta(f, "chkInserimentoManuale");
             Spunta(f, "chkTerzineIntegrali");
             ASSERT_TRUE(Prova::PremiEFerma(f, "cmdCalcola"));
             ASSERT_TRUE(Prova::NessunaRicercaInCorso());
         },
         {"", "txtGruppi"}},
    };
}

const std::vector<Finestra>& FinestreDellaScia()
{
    static const std::vector<Finestra> finestre = {
        {"frmSceltaPrecursori", "", Istanza<frmSceltaPrecursori>(), {{"aperta", {}, {""}}}},
        {"frmPrecursoriScalverno", "cmdClassici_0", Istanza<frmPrecursoriScalverno>(),
         StatiDelGioco({"txtPrecursori", "txtPrecedenti", "txtSuccessivi"})},
        {"frmPrecursoriScalverno10eLotto", "cmdClassici_1", Istanza<frmPrecursoriScalverno10eLotto>(),
         StatiDelGioco({"txtPrecursori", "txtPrecedenti", "txtSuccessivi"})},
        {"frmPrecursoriScalvernoSuper", "cmdClassici_2", Istanza<frmPrecursoriScalvernoSuper>(),
         StatiDelGioco({"txtPrecursori", "txtPrecedenti", "txtSuccessivi", "txtDa", "txtA"})},
        {"frmPrecursoriScalvernoGruppi", "cmdFormazioniNumeriche", Istanza<frmPrecursoriScalvernoGruppi>(),
         {
             {"aperta", {}, {"", "txtPrecedenti", "txtPresenzeMinime", "txtSuccessivi"}, true},
             {"ricerca finita",
              [](QWidget* f) {
                  Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
                  Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
                  for (int r : {0, 1}) Lista(f, "ListView_2")->ImpostaSpunta(r, true);
                  Prova::Premi(f, "cmdCalcola");
                  // The cell viewer, on the first present formation.
                  auto* presenti = Controllo<ListaNumerica>(f, "ListView_1");
                  ASSERT_GT(presenti->model()->rowCount(), 0);
                  const QModelIndex i = presenti->model()->index(0, 1);
                  presenti->setCurrentIndex(i);
                  emit presenti->clicked(i);
              },
              {"", "txtFormazioni"}},
             {"ricerca fermata",
              [](QWidget* f) {
                  for (int r : {0, 1, 2}) Lista(f, "ListView_2")->ImpostaSpunta(r, true);
                  ASSERT_TRUE(Prova::PremiEFerma(f, "cmdCalcola"));
                  ASSERT_TRUE(Prova::NessunaRicercaInCorso());
              },
              {""}},
         }},
        {"frmPrecursoriFioccardu", "cmdClassiciFioccardu", Istanza<frmPrecursoriFioccardu>(),
         {
             {"aperta", {}, {"", "txtPrecursori", "txtPrecedenti", "txtSuccessivi"}, true},
             {"periodo per anni", [](QWidget* f) { Prova::Premi(f, "optPeriodo_1"); }, {"txtAnni"}},
             // The forecast frame, opened by a double click on the first present ambo.
             {"previsioni",
              [](QWidget* f) {
                  Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
                  Prova::Premi(f, "cmdCalcola");
                  auto* l = Controllo<ListaNumerica>(f, "ListView_1");
                  ASSERT_GT(l->model()->rowCount(), 0);
                  l->setCurrentIndex(l->model()->index(0, 0));
                  emit l->doubleClicked(l->currentIndex());
                  ASSERT_TRUE(Controllo(f, "fraPrevisioni")->isVisible());
              },
              {"", "txtNum_0", "txtNum_1", "txtNum_2"}},
         }},
    };
    return finestre;
}

class ChiusuraFinestrePrecursoriTest : public Prova::ProgrammaAvviato {
protected:
    void PreparaCartella() override { amb.cartella.ArchiviSpediti().Formazioni(); }

    frmSceltaPrecursori* Scelta()
    {
        Prova::Premi(principale_, "cmdPrecursori");
        Prova::ElaboraEventi();
        return Finestre::Istanza<frmSceltaPrecursori>();
    }

    // Opens the window from the chooser, as the user does.
    QWidget* Apri(const Finestra& w)
    {
        frmSceltaPrecursori* scelta = Scelta();
        if (!scelta) return nullptr;
        if (!w.pulsante.isEmpty()) Prova::Premi(scelta, w.pulsante);
        Prova::ElaboraEventi();
        QWidget* f = w.istanza();
        return f && f->isVisible() ? f : nullptr;
    }

    // The window opened and brought to its state, the focus left in `casella`, `altra` made
    // active, then closed by its close box: what its destruction met.
    void Chiudi(const Finestra& w, const Stato& s, const QString& casella, bool data, bool dallaScelta)
    {
        SCOPED_TRACE(s.nome.toStdString() + ", fuoco in " + (casella.isEmpty() ? QString("prima casella") : casella).toStdString() +
                     (data ? " (data a metà)" : "") + (dallaScelta ? ", attivo il selettore" : ""));
        QWidget* f = Apri(w);
        ASSERT_TRUE(f) << "non aperta";
        if (s.porta) {
            s.porta(f);
            if (::testing::Test::HasFatalFailure()) {
                Finestre::Distruggi(f);
                return;
            }
        }
        EXPECT_TRUE(amb.messaggi.Vuoto()) << "prima della chiusura: " << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        if (!casella.isEmpty()) {
            QWidget* c = Controllo(f, casella);
            ASSERT_TRUE(c->isVisible() && c->isEnabled()) << "casella non raggiungibile";
        }
        QWidget* altra = principale_;
        if (dallaScelta) altra = Scelta();
        ASSERT_TRUE(altra);
        EXPECT_EQ(Prova::ChiudiComeLUtente({f, altra, casella, data, Chiusura::CasellaDiChiusura}), "");
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        ASSERT_TRUE(principale_);
        EXPECT_EQ(w.istanza(), nullptr);
    }

    void ChiudiInOgniStato(const Finestra& w)
    {
        SCOPED_TRACE(w.nome.toStdString());
        for (const Stato& s : w.stati) {
            for (const QString& casella : s.caselle) {
                Chiudi(w, s, casella, false, false);
                // The chooser active instead, from the window's first box.
                if (casella.isEmpty() && s.nome == "aperta" && !w.pulsante.isEmpty()) Chiudi(w, s, casella, false, true);
            }
            if (s.data) Chiudi(w, s, "", true, false);
        }
        // The program goes on: the window opens again.
        QWidget* f = Apri(w);
        EXPECT_TRUE(f) << "non si riapre";
        Finestre::Distruggi(f);
    }

};

TEST_F(ChiusuraFinestrePrecursoriTest, IlSelettore)
{
    ChiudiInOgniStato(FinestreDellaScia()[0]);
}

TEST_F(ChiusuraFinestrePrecursoriTest, FinestreDeiGiochi)
{
    for (std::size_t i : {1, 2, 3}) ChiudiInOgniStato(FinestreDellaScia()[i]);
}

TEST_F(ChiusuraFinestrePrecursoriTest, FormazioniNumeriche)
{
    ChiudiInOgniStato(FinestreDellaScia()[4]);
}

TEST_F(ChiusuraFinestrePrecursoriTest, PrecursoriPosizionali)
{
    ChiudiInOgniStato(FinestreDellaScia()[5]);
}

// The chooser closed while a game window it owns is open, with the focus in one of that window's
// boxes: the owned window goes with it.
TEST_F(ChiusuraFinestrePrecursoriTest, IlSelettoreConUnaFinestraCheTiene)
{
    for (const char* pulsante : {"cmdClassici_1", "cmdClassici_2"})
        for (const char* casella : {"txtPrecursori", "DTPickerDa"}) {
            SCOPED_TRACE(std::string(pulsante) + ", fuoco in " + casella);
            frmSceltaPrecursori* scelta = Scelta();
            ASSERT_TRUE(scelta);
            Prova::Premi(scelta, pulsante);
            ASSERT_EQ(Scelta(), scelta);   // shown again over the window it opened
            QPointer<QWidget> gioco = Controllo(scelta, casella)->window();
            ASSERT_NE(gioco, scelta);
            EXPECT_EQ(Prova::ChiudiComeLUtente({scelta, principale_, casella, false, Chiusura::CasellaDiChiusura}), "");
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            amb.messaggi.Svuota();
            EXPECT_TRUE(gioco.isNull());
            ASSERT_TRUE(principale_);
        }
    EXPECT_TRUE(Scelta());
}

// The formations window, owned by no window, goes with the main window: destroyed, or closed by
// its exit menu or by its close box (as the program's main window, deleted on close), with the
// focus in one of the formations window's boxes and the main window active.
TEST_F(ChiusuraFinestrePrecursoriTest, FormazioniNumericheConLaFinestraPrincipale)
{
    enum class Modo { Distruggi, MenuEsci, CasellaDiChiusura };
    const struct {
        const char* nome;
        Modo modo;
    } modi[] = {{"Finestre::Distruggi", Modo::Distruggi}, {"mnuFileExit", Modo::MenuEsci}, {"casella di chiusura", Modo::CasellaDiChiusura}};
    for (const auto& m : modi)
        for (const bool data : {false, true}) {
            SCOPED_TRACE(std::string(m.nome) + (data ? ", data a metà" : ""));
            if (!principale_) {
                Avvia();
                if (HasFatalFailure()) return;
            }
            QWidget* f = Apri(FinestreDellaScia()[4]);
            ASSERT_TRUE(f);
            QWidget* casella = Controllo(f, Prova::CaselleDellaFinestra(f, data).value(0));
            QApplication::setActiveWindow(f);
            casella->setFocus(Qt::MouseFocusReason);
            if (data) {
                auto* d = qobject_cast<QDateEdit*>(casella);
                ASSERT_TRUE(d);
                d->selectAll();
                QTest::keyClicks(d, "15/03");
            }
            QApplication::setActiveWindow(principale_);
            QPointer<QWidget> formazioni = f;
            Prova::SmontaggioOsservato osservato(f);
            switch (m.modo) {
            case Modo::Distruggi: Finestre::Distruggi(principale_); break;
            case Modo::MenuEsci:
                principale_->setAttribute(Qt::WA_DeleteOnClose);
                Prova::Premi(principale_, "mnuFileExit");
                break;
            case Modo::CasellaDiChiusura:
                principale_->setAttribute(Qt::WA_DeleteOnClose);
                principale_->close();
                break;
            }
            Prova::ElaboraEventi();
            EXPECT_TRUE(principale_.isNull()) << "finestra principale non distrutta";
            EXPECT_TRUE(formazioni.isNull()) << "finestra delle formazioni non distrutta";
            EXPECT_EQ(osservato.Intrusioni().join("; ").toStdString(), "");
            EXPECT_EQ(Finestre::Istanza<frmPrecursoriScalvernoGruppi>(), nullptr);
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            amb.messaggi.Svuota();
            Finestre::Distruggi(formazioni);
            Finestre::Distruggi(principale_);
        }
}

} // namespace

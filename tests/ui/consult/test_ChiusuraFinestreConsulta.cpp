// The consultation window, the windows it opens and the ten-draw browsers, closed as users close
// them: the focus in a box (a value typed, a refused one too, or half a date), another window of
// the program made the active one, the window closed by its exit button or its close box and
// activated once more as a window manager does for the click that closed it. Nothing of the
// window, of its panels or of the windows it owns may run once its destructor has begun, no
// message may show, and the windows left open go on answering.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "support/ChiusuraDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "ui/app/frmMain.h"
#include "ui/archive/frm10EstrazioniComune.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/consult/frmGraficoSomme.h"
#include "ui/consult/frmSommeDistanze.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmAnalisi.h"

namespace {

using Prova::Chiusura;
using Prova::Controllo;

const Chiusura Chiusure[] = {Chiusura::PulsanteDiUscita, Chiusura::CasellaDiChiusura};

std::string NomeChiusura(Chiusura c, const QString& uscita)
{
    return c == Chiusura::PulsanteDiUscita ? uscita.toStdString() : "casella di chiusura";
}

class ChiusuraFinestreConsultaTest : public Prova::ProgrammaAvviato {
protected:
    void PreparaCartella() override { amb.cartella.ArchiviSpediti().Terzine(); }

    // A consultation window, from the main window's menu.
    frmConsultaEstrazioni* Consultazione()
    {
        return qobject_cast<frmConsultaEstrazioni*>(Prova::FinestraNuova([this] { Prova::Premi(principale_, "mnuEstrazioniConsulta"); }));
    }
    // The summary window, shown by an analysis of the consultation window.
    static frmAnalisi* Riepilogo(frmConsultaEstrazioni* w)
    {
        Prova::Premi(w, "cmdNumeriRipetuti");
        Prova::ElaboraEventi();
        auto* f = Finestre::Istanza<frmAnalisi>();
        return f && f->isVisible() ? f : nullptr;
    }
    static frmSommeDistanze* Tabella(frmConsultaEstrazioni* w)
    {
        Prova::Premi(w, "mnuVisualizzaSommeDistanze");
        Prova::ElaboraEventi();
        return Finestre::Istanza<frmSommeDistanze>();
    }
    static frmGraficoSomme* Grafico(frmSommeDistanze* t)
    {
        Prova::Premi(t, "lblEtichetta_5");
        Prova::ElaboraEventi();
        return Finestre::Istanza<frmGraficoSomme>();
    }

    // A consultation window goes on answering: a step back redraws it.
    static bool Risponde(frmConsultaEstrazioni* w)
    {
        if (!w || !w->isVisible()) return false;
        const int prima = w->Ridisegni();
        Prova::Premi(w, "cmdPrecedente");
        return w->Ridisegni() == prima + 1;
    }
    // The summary window still shown with its lines.
    static bool RiepilogoMostrato()
    {
        auto* f = Finestre::Istanza<frmAnalisi>();
        return f && f->isVisible() && f->lstAnalisi()->count() > 0;
    }

    // A value typed into a box as the user types it, the box then holding the focus.
    static void Digita(QWidget* finestra, const QString& casella, const QString& testo)
    {
        auto* c = Controllo<QLineEdit>(finestra, casella);
        QApplication::setActiveWindow(finestra);
        c->setFocus(Qt::MouseFocusReason);
        c->selectAll();
        QTest::keyClicks(c, testo);
    }

    // Closed as the user closes it; nothing may show.
    std::string Chiudi(QWidget* f, QWidget* altra, const QString& casella, bool data, Chiusura chiusura,
                       const QString& uscita)
    {
        const std::string esito = Prova::ChiudiComeLUtente({f, altra, casella, data, chiusura, uscita});
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        return esito;
    }
};

// The focus in each box of the consultation window, in its wide layout and in its narrow one
// (there only the grid and the compact commands are in sight), with a value typed that its check
// takes and one it would refuse; another consultation window or the summary the active one.
TEST_F(ChiusuraFinestreConsultaTest, ConsultazioneConIlFuocoInOgniCasella)
{
    struct Caso {
        const char* casella;
        const char* testo;   // typed before; none: a date box, half a date typed by the closing
        const char* prima;   // the command that brings the box in sight, if any
    };
    const Caso casi[] = {
        {"txtSomma", "90", ""},
        {"txtSomma", "500", ""},                     // refused: between 2 and 180
        {"txtDistanza", "45", ""},
        {"txtDistanza", "95", ""},                   // refused: between 1 and 89
        {"txtRitardo", "100", ""},
        {"txtRitardo", "", ""},                      // emptied
        {"DTPicker1", nullptr, ""},
        {"txtSommaTot_0", "77", "mnuMostraSomme"},
        {"txtDistanzaTot_0", "12", "mnuMostraDistanze"},
        {"txtNumeroEstrazioni", "30", "optTipoVis_2"},
        {"txtEstratto_1", "", "cmdResize"},          // the narrow layout
        {"DTPicker2", nullptr, "cmdResize"},
    };
    frmConsultaEstrazioni* seconda = Consultazione();
    ASSERT_TRUE(seconda);
    for (const Caso& c : casi)
        for (const bool riepilogo : {false, true})
            for (const Chiusura chiusura : Chiusure) {
                SCOPED_TRACE(std::string(c.casella) + " \"" + (c.testo ? c.testo : "15/03") + "\"" +
                             (*c.prima ? std::string(" dopo ") + c.prima : "") + ", attiva " +
                             (riepilogo ? "il riepilogo" : "la seconda consultazione") + ", " +
                             NomeChiusura(chiusura, "cmdEsci"));
                frmConsultaEstrazioni* f = Consultazione();
                ASSERT_TRUE(f);
                if (*c.prima) Prova::Premi(f, c.prima);
                Prova::ElaboraEventi();
                ASSERT_TRUE(Prova::CaselleDellaFinestra(f, !c.testo).contains(c.casella)) << "casella non in vista";
                // Shown after the command: a change of view closes the summary.
                QWidget* altra = riepilogo ? static_cast<QWidget*>(Riepilogo(seconda)) : seconda;
                ASSERT_TRUE(altra);
                if (c.testo) Digita(f, c.casella, c.testo);
                EXPECT_EQ(Chiudi(f, altra, c.casella, !c.testo, chiusura, "cmdEsci"), "");
                if (riepilogo) {
                    EXPECT_TRUE(RiepilogoMostrato());
                }
                EXPECT_TRUE(Risponde(seconda));
                EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            }
}

// The windows the consultation window opens, each closed by its exit button (where it has one)
// and by its close box while the window it came from is the active one; that one goes on.
TEST_F(ChiusuraFinestreConsultaTest, FinestreAperteDallaConsultazione)
{
    struct Finestra {
        const char* nome;
        const char* uscita;   // none: only the close box closes it
        // Opens it from the consultation window; gives it and the window made active meanwhile.
        std::function<std::pair<QWidget*, QWidget*>(frmConsultaEstrazioni*)> apri;
    };
    const Finestra finestre[] = {
        {"frmAnalisi (riepilogo)", "cmdOk", [](frmConsultaEstrazioni* w) { return std::pair<QWidget*, QWidget*>{Riepilogo(w), w}; }},
        {"frmSommeDistanze", "", [](frmConsultaEstrazioni* w) { return std::pair<QWidget*, QWidget*>{Tabella(w), w}; }},
        {"frmGraficoSomme", "",
         [](frmConsultaEstrazioni* w) {
             frmSommeDistanze* t = Tabella(w);
             return std::pair<QWidget*, QWidget*>{t ? Grafico(t) : nullptr, t};
         }},
    };
    frmConsultaEstrazioni* w = Consultazione();
    ASSERT_TRUE(w);
    for (const Finestra& f : finestre)
        for (const Chiusura chiusura : Chiusure) {
            if (chiusura == Chiusura::PulsanteDiUscita && !*f.uscita) continue;
            SCOPED_TRACE(std::string(f.nome) + ", " + NomeChiusura(chiusura, f.uscita));
            const auto [finestra, altra] = f.apri(w);
            ASSERT_TRUE(finestra) << "non aperta";
            // None of them has a box: the focus where it opens with it.
            EXPECT_EQ(Prova::CaselleDellaFinestra(finestra), QStringList());
            EXPECT_EQ(Chiudi(finestra, altra, "", false, chiusura, f.uscita), "");
            EXPECT_TRUE(Risponde(w));
            // The chart's table, refilled by that redraw, charts again.
            if (auto* t = Finestre::Istanza<frmSommeDistanze>()) {
                EXPECT_TRUE(t->Tabella().has_value());
                EXPECT_TRUE(Grafico(t));
                t->close();
                Prova::ElaboraEventi();
            }
        }
}

// The consultation window closed while its table and the table's chart are open and the summary
// shows its lines: the focus in one of its boxes or in a control of the windows it owns, another
// consultation window or the summary the active one. Its table and chart go with it; the summary,
// which no consultation window owns, and the other consultation window stay and answer.
TEST_F(ChiusuraFinestreConsultaTest, ConsultazioneChiusaConLeSueFinestreAperte)
{
    struct Fuoco { const char* casella; const char* testo; };
    const Fuoco fuochi[] = {{"txtSomma", "500"}, {"txtRitardo", "7"}, {"chkColonne", nullptr}, {"cmdTipoGrafico", nullptr}};
    frmConsultaEstrazioni* seconda = Consultazione();
    ASSERT_TRUE(seconda);
    for (const Fuoco& fuoco : fuochi)
        for (const bool riepilogoAttivo : {false, true})
            for (const Chiusura chiusura : Chiusure) {
                SCOPED_TRACE(std::string("fuoco in ") + fuoco.casella + ", attiva " +
                             (riepilogoAttivo ? "il riepilogo" : "la seconda consultazione") + ", " +
                             NomeChiusura(chiusura, "cmdEsci"));
                frmConsultaEstrazioni* f = Consultazione();
                ASSERT_TRUE(f);
                ASSERT_TRUE(Riepilogo(f));
                QPointer<frmSommeDistanze> tabella = Tabella(f);
                ASSERT_TRUE(tabella);
                QPointer<frmGraficoSomme> grafico = Grafico(tabella);
                ASSERT_TRUE(grafico);
                if (fuoco.testo) Digita(f, fuoco.casella, fuoco.testo);
                QWidget* altra = riepilogoAttivo ? static_cast<QWidget*>(Finestre::Istanza<frmAnalisi>()) : seconda;
                EXPECT_EQ(Chiudi(f, altra, fuoco.casella, false, chiusura, "cmdEsci"), "");
                EXPECT_FALSE(tabella);
                EXPECT_FALSE(grafico);
                EXPECT_TRUE(RiepilogoMostrato());
                EXPECT_TRUE(Risponde(seconda));
                // The other window opens a table of its own.
                frmSommeDistanze* nuova = Tabella(seconda);
                ASSERT_TRUE(nuova);
                EXPECT_EQ(nuova->parentWidget(), seconda);
                nuova->close();
                Prova::ElaboraEventi();
                EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            }
}

// Of two consultation windows, the first opened closed while the second is the active one, the
// table the first opened still following the second's redraws until then.
TEST_F(ChiusuraFinestreConsultaTest, LaPrimaDiDueConsultazioni)
{
    for (const Chiusura chiusura : Chiusure)
        for (const char* casella : {"txtDistanza", "DTPicker1"}) {
            SCOPED_TRACE(std::string(casella) + ", " + NomeChiusura(chiusura, "cmdEsci"));
            frmConsultaEstrazioni* prima = Consultazione();
            frmConsultaEstrazioni* seconda = Consultazione();
            ASSERT_TRUE(prima && seconda);
            QPointer<frmSommeDistanze> tabella = Tabella(prima);
            ASSERT_TRUE(tabella);
            EXPECT_TRUE(Risponde(seconda));
            const bool data = QString(casella).startsWith("DTPicker");
            if (!data) Digita(prima, casella, "0");   // refused: between 1 and 89
            EXPECT_EQ(Chiudi(prima, seconda, casella, data, chiusura, "cmdEsci"), "");
            EXPECT_FALSE(tabella);
            EXPECT_TRUE(Risponde(seconda));
            Finestre::Distruggi(seconda);
        }
}

// The ten-draw browsers of the archive, and the analysis window that clearing their selection
// loads: a browser closed by its close box (it has no exit button) while the main window or the
// summary is the active one, and the summary closed while a browser is.
TEST_F(ChiusuraFinestreConsultaTest, BrowserDelleDieciEstrazioni)
{
    struct Browser { const char* nome; const char* menu; };
    const Browser browser[] = {{"frm10Estrazioni10eLotto", "mnuEstrazioniConsulta10elotto"},
                               {"frm10EstrazioniSuperEnaLotto", "mnuEstrazioniConsultaSuper"}};
    auto apri = [this](const Browser& b) {
        auto* w = qobject_cast<frm10EstrazioniComune*>(Prova::FinestraNuova([&] { Prova::Premi(principale_, b.menu); }));
        if (w) {
            Prova::Premi(w, "cmdAnalisi_0");
            Prova::Premi(w, "cmdCancella");
        }
        return w;
    };
    frmConsultaEstrazioni* consultazione = Consultazione();
    ASSERT_TRUE(consultazione);
    for (const Browser& b : browser) {
        SCOPED_TRACE(b.nome);
        for (const bool riepilogo : {false, true})
            for (const char* casella : {"cboSalto", ""}) {
                SCOPED_TRACE(std::string("fuoco in ") + (*casella ? casella : "(dove si apre)") + ", attiva " +
                             (riepilogo ? "il riepilogo" : "la finestra principale"));
                QWidget* altra = principale_;
                if (riepilogo) altra = Riepilogo(consultazione);
                ASSERT_TRUE(altra);
                frm10EstrazioniComune* w = apri(b);
                ASSERT_TRUE(w) << "non aperta";
                auto* analisi = Finestre::Istanza<frmAnalisi>();
                ASSERT_TRUE(analisi);
                EXPECT_FALSE(analisi->Evidenziazione());
                EXPECT_EQ(Chiudi(w, altra, casella, false, Chiusura::CasellaDiChiusura, ""), "");
                ASSERT_EQ(Finestre::Istanza<frmAnalisi>(), analisi);
                EXPECT_EQ(analisi->isVisible(), riepilogo);
                if (riepilogo) {
                    EXPECT_TRUE(RiepilogoMostrato());
                }
                ASSERT_TRUE(principale_);
            }
        // The summary closed by its button and by its close box while the browser is active;
        // the browser's clearing loads it again.
        frm10EstrazioniComune* w = apri(b);
        ASSERT_TRUE(w);
        for (const Chiusura chiusura : Chiusure) {
            SCOPED_TRACE("riepilogo, attivo il browser, " + NomeChiusura(chiusura, "cmdOk"));
            frmAnalisi* analisi = Riepilogo(consultazione);
            ASSERT_TRUE(analisi);
            EXPECT_EQ(Chiudi(analisi, w, "", false, chiusura, "cmdOk"), "");
            const std::int32_t corrente = w->Corrente();
            Prova::Premi(w, "cmdPrecedente");
            EXPECT_EQ(w->Corrente(), corrente - 1);
            Prova::Premi(w, "cmdCancella");
            ASSERT_TRUE(Finestre::Istanza<frmAnalisi>());
            EXPECT_FALSE(Finestre::Istanza<frmAnalisi>()->Evidenziazione());
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        }
        Finestre::Distruggi(w);
    }
}

} // namespace

// Every window the ambo enucleato window opens from its buttons and lists, closed as users close
// it: the focus in one of its boxes, the ambo enucleato window made the active one, then the
// window closed by its exit button and by its close box, and activated once more as a window
// manager does for the click that closed it. Then the ambo enucleato window itself, closed with
// the windows of its family open and the focus in one of theirs, and the ambo enucleato and
// statistics windows closed after a statistics run and without one. Nothing of a window, of its
// panels or of the windows it owns may run once its destructor has begun, no message may show,
// and the family goes on.
#include <QApplication>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "AmboDiProva.h"
#include "support/ArchivioDiProva.h"
#include "support/ChiusuraDiProva.h"
#include "ui/ambo/frmCombinazioniSomma.h"
#include "ui/ambo/frmDettaglioRitardi.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"
#include "ui/kit/frmHelp.h"

namespace {

using namespace ProvaAmbo;
using Prova::Chiusura;

class ChiusuraFinestreAmboTest : public FinestreAmbo {
protected:
    // A window of the family: the steps that open it (the window they give) and its exit
    // button (none: only the close box closes it).
    struct Apertura {
        QString nome;
        QString uscita;
        std::function<QWidget*()> apri;
    };

    void SetUp() override
    {
        ambo = ProvaAmbo::Apri(amb);
        ASSERT_NE(ambo.data(), nullptr);
        Prova::ScriviFile(amb.cartella.Percorso() / "HelpUtility.txt", "[Ambo Enucleato]\r\nIl metodo.\r\n");
        Periodo();
    }
    // Bari from 2016: a short run.
    void Periodo()
    {
        ScegliData(ambo, "DTPickerDa", "01/01/2016");
        ScegliData(ambo, "DTPickerA", "21/08/2026");
        Prova::ElaboraEventi();
    }
    // The ambo enucleato window opened again once closed, on the same period.
    void Riapri()
    {
        if (ambo) return;
        ambo = Finestre::Mostra<frmAmboEnucleato>(nullptr);
        Periodo();
    }
    void TearDown() override
    {
        FinestreAmbo::TearDown();
        Finestre::Distruggi(Finestre::Istanza<frmHelp>());
        Finestre::Distruggi(ambo);
    }

    // The windows as the user opens them.
    frmStatisticaGenerale* Statistica()
    {
        Prova::Premi(ambo, "cdmVediFormStatistica");
        return Finestre::Istanza<frmStatisticaGenerale>();
    }
    // The statistics of `tipo` run, and a click on the first sum listed.
    void SommaCliccata(const QString& tipo)
    {
        auto* s = Statistica();
        Prova::Scegli(s, "cboTipoRicerca", tipo);
        Prova::Premi(s, "cmdStatistica");
        Clic(s, "ListView2", 0);
    }
    frmCoppie* Coppie()
    {
        SommaCliccata("Coppie");
        return Finestre::Istanza<frmCoppie>();
    }
    frmTerzine* Terzine()
    {
        SommaCliccata("Terzine");
        return Finestre::Istanza<frmTerzine>();
    }
    frmDettaglioRitardi* Dettaglio()
    {
        Prova::Premi(Coppie(), "Command1");
        return Finestre::Istanza<frmDettaglioRitardi>();
    }
    frmStatisticaAmbiMatematici* Gruppo()
    {
        Prova::Premi(ambo, "Command1");
        return Finestre::Istanza<frmStatisticaAmbiMatematici>();
    }
    frmHelp* Guida()
    {
        Prova::Premi(ambo, "cmdAiuto");
        return Finestre::Istanza<frmHelp>();
    }

    // The family still works: the statistics window opens and lists the 15 sums of Bari.
    bool StatisticaUtilizzabile()
    {
        auto* s = Statistica();
        if (!s || !s->isVisible()) return false;
        Prova::Scegli(s, "cboTipoRicerca", "Coppie");
        Prova::Premi(s, "cmdStatistica");
        return Righe(s, "ListView2") == 15;
    }

    std::string Chiudi(QWidget* f, QWidget* altra, const QString& casella, bool data, Chiusura chiusura)
    {
        return Prova::ChiudiComeLUtente({f, altra, casella, data, chiusura});
    }

    // Each way of closing the window, the ambo enucleato window active meanwhile.
    void ChiudiInOgniModo(const Apertura& a)
    {
        SCOPED_TRACE(a.nome.toStdString());
        Prova::ChiudiInOgniModo(a.apri, ambo, a.uscita, amb.messaggi, [&] {
            ASSERT_TRUE(ambo);
            EXPECT_TRUE(StatisticaUtilizzabile());
        });
    }

    QPointer<frmAmboEnucleato> ambo;
};

TEST_F(ChiusuraFinestreAmboTest, FinestreDellaFamiglia)
{
    const std::vector<Apertura> finestre = {
        {"frmStatisticaGenerale", "", [this]() -> QWidget* { return Statistica(); }},
        {"frmStatisticaAmbiMatematici", "", [this]() -> QWidget* { return Gruppo(); }},
        {"frmCoppie", "cmdOk", [this]() -> QWidget* { return Coppie(); }},
        {"frmTerzine", "cmdOk", [this]() -> QWidget* { return Terzine(); }},
        {"frmDettaglioRitardi", "cmdOk", [this]() -> QWidget* { return Dettaglio(); }},
        {"frmHelp", "Command1", [this]() -> QWidget* { return Guida(); }},
    };
    for (const Apertura& a : finestre) ChiudiInOgniModo(a);
}

// The ambo enucleato window closed by its close box (it has no exit button) with every window of
// its family open, the focus in a box of one of them, or half a date typed into its own; the
// guide, a window of its own, is the active one meanwhile and stays.
TEST_F(ChiusuraFinestreAmboTest, LaFinestraChiusaConLaFamigliaAperta)
{
    struct Caso {
        QString casella;
        bool data;
    };
    const std::vector<Caso> casi = {
        {"txtPresenze", false},       // the general statistics
        {"txtSommaRitardi", false},   // the detail, owned by the statistics
        {"txtResult", false},         // the group statistics
        {"DTPickerDa", true},         // its own period
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.casella.toStdString() + (c.data ? " (data a metà)" : ""));
        Riapri();
        ASSERT_NE(Terzine(), nullptr);
        ASSERT_NE(Dettaglio(), nullptr);   // and the couples
        ASSERT_NE(Gruppo(), nullptr);
        QPointer<frmHelp> guida = Guida();
        ASSERT_TRUE(guida);

        EXPECT_EQ(Chiudi(ambo, guida, c.casella, c.data, Chiusura::CasellaDiChiusura), "");
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        EXPECT_FALSE(ambo);
        EXPECT_EQ(Finestre::Istanza<frmStatisticaGenerale>(), nullptr);
        EXPECT_EQ(Finestre::Istanza<frmCoppie>(), nullptr);
        EXPECT_EQ(Finestre::Istanza<frmTerzine>(), nullptr);
        EXPECT_EQ(Finestre::Istanza<frmDettaglioRitardi>(), nullptr);
        EXPECT_EQ(Finestre::Istanza<frmStatisticaAmbiMatematici>(), nullptr);
        EXPECT_TRUE(guida && guida->isVisible());

        // Opened again, the family works.
        Riapri();
        EXPECT_TRUE(StatisticaUtilizzabile());
    }
}

// The ambo enucleato window and the statistics window closed after a statistics run asked from
// the statistics window and without one. The run has no progress window of its own (it runs
// through on the window's thread): PremiEFerma presses its button and no Stop can come, so the
// run ends whole; the window is closed right after it, as after a stopped one.
TEST_F(ChiusuraFinestreAmboTest, ChiuseDopoUnaCorsaOSenza)
{
    for (const bool corsa : {false, true})
        for (const bool statistica : {true, false}) {
            SCOPED_TRACE(std::string(statistica ? "frmStatisticaGenerale" : "frmAmboEnucleato") +
                         (corsa ? ", dopo una corsa" : ", senza corsa"));
            Riapri();
            QPointer<frmStatisticaGenerale> s = Statistica();
            ASSERT_TRUE(s);
            if (corsa) {
                Prova::PremiEFerma(s, "cmdStatistica");
                ASSERT_TRUE(Prova::NessunaRicercaInCorso());
            }
            QWidget* f = statistica ? static_cast<QWidget*>(s) : static_cast<QWidget*>(ambo);
            QPointer<frmHelp> guida = Guida();
            QWidget* altra = statistica ? static_cast<QWidget*>(ambo) : static_cast<QWidget*>(guida);
            const QString casella = Prova::CaselleDellaFinestra(f).value(0);
            EXPECT_EQ(Chiudi(f, altra, casella, false, Chiusura::CasellaDiChiusura), "") << "fuoco in " << casella.toStdString();
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            amb.messaggi.Svuota();
            EXPECT_FALSE(s);
            EXPECT_EQ(static_cast<bool>(ambo), statistica);
            EXPECT_TRUE(Prova::NessunaRicercaInCorso());
            Riapri();
            EXPECT_TRUE(StatisticaUtilizzabile());
        }
}

} // namespace

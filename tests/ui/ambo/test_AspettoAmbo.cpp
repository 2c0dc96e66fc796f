// The ambo enucleato family as a user meets it on a common screen after a typical run: every
// window inside the screen, no heading, figure or caption cut (pictures with STELLVORO_ANTEPRIME).
#include "AmboDiProva.h"
#include "ui/ambo/frmCombinazioniSomma.h"
#include "ui/ambo/frmDettaglioRitardi.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"

namespace {

using namespace ProvaAmbo;

// Guarda judges one window's look: no fault at its size, a picture saved, then no fault once
// enlarged.
class AspettoAmboTest : public FinestreAmbo {
protected:
    static void Guarda(QWidget* f, const QString& nome)
    {
        // An assertion in a void helper returns only from Guarda, so the test goes on and the
        // message names the missing window.
        ASSERT_NE(f, nullptr) << nome.toStdString();
        EXPECT_EQ(Prova::DifettiDiAspetto(f), "") << "in " << nome.toStdString();
        Prova::Anteprima(f, nome);
        EXPECT_EQ(Prova::DifettiIngrandendo(f, nome + "_ingrandita"), "") << "in " << nome.toStdString();
    }
};

// A typical session: the ambo window run from 2016, then the general statistics, the pairs from
// its first sum, their delay detail, the terzine and both group statistics, each window judged
// once filled.
TEST_F(AspettoAmboTest, LaFinestraELeSueStatistiche)
{
    auto* ambo = Apri(amb);
    ScegliData(ambo, "DTPickerDa", "01/01/2016");
    Prova::Premi(ambo, "chkRuota_11");
    Prova::Premi(ambo, "cmdCalcola");
    // More than one row shows the run filled the list before its look is judged.
    ASSERT_GT(Righe(ambo, "ListView1"), 1);
    Guarda(ambo, "frmAmboEnucleato");
    Prova::Premi(ambo, "chkRuota_1");

    Prova::Premi(ambo, "cdmVediFormStatistica");
    auto* s = Finestre::Istanza<frmStatisticaGenerale>();
    Prova::Premi(s, "cmdStatistica");
    ASSERT_GT(Righe(s, "ListView2"), 1);
    Guarda(s, "frmStatisticaGenerale");

    Clic(s, "ListView2", 0);
    auto* c = Finestre::Istanza<frmCoppie>();
    Guarda(c, "frmCoppie");
    Prova::Premi(c, "Command1");
    auto* d = Finestre::Istanza<frmDettaglioRitardi>();
    ASSERT_NE(d, nullptr);
    Prova::Premi(d, "cmdRicerca");
    ASSERT_GT(Righe(d, "ListView2"), 0);
    Guarda(d, "frmDettaglioRitardi");

    // The statistics window is reused: another type and a new run replace the list, so its first
    // row now opens the terzine.
    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    Prova::Premi(s, "cmdStatistica");
    Clic(s, "ListView2", 0);
    Guarda(Finestre::Istanza<frmTerzine>(), "frmTerzine");

    Prova::Premi(ambo, "Command1");
    auto* g = Finestre::Istanza<frmStatisticaAmbiMatematici>();
    ASSERT_NE(g, nullptr);
    Prova::Premi(g, "cmdStatistica_0");
    Guarda(g, "frmStatisticaAmbiMatematici");
    Prova::Premi(g, "cmdStatistica_1");
    Guarda(g, "frmStatisticaAmbiMatematici_tutte");
}

} // namespace

// The number searches as a user meets them on a common screen after a typical search: every
// window inside the screen, no heading, figure or caption cut (pictures with STELLVORO_ANTEPRIME).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeView>

#include "core/app/modSettaggiRestrizioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/searches/frmAmbateAmbiTerniMulti.h"
#include "ui/searches/frmNumeriSimpatici.h"
#include "ui/searches/frmPuntiIncogniti.h"
#include "ui/searches/frmUtility.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

// Opens the shipped archive in a temporary folder. Each test then opens its search window without
// a parent and drives it through a typical search before looking at it.
class AspettoRicercheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        ASSERT_EQ(amb.cartella.Apri(), "");
        // No main window is started here, so the restrictions it would load at start-up are loaded
        // directly.
        modSettaggi::CaricaRestrizioni();
    }
    // Fails with the defect text found for the window as shown and again after enlarging it,
    // saving a picture in between; lists named in scorrevoli may scroll without counting as cut.
    static void Guarda(QWidget* f, const QString& nome, const QStringList& scorrevoli = {})
    {
        EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, scorrevoli), "") << "in " << nome.toStdString();
        Prova::Anteprima(f, nome);
        EXPECT_EQ(Prova::DifettiIngrandendo(f, nome + "_ingrandita"), "") << "in " << nome.toStdString();
    }
    // Row count of the model behind the named tree-view list.
    static int Righe(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model()->rowCount(); }
    Prova::AmbienteFinestre amb;
};

TEST_F(AspettoRicercheTest, PuntiIncogniti)
{
    auto* f = Finestre::Mostra<frmPuntiIncogniti>(nullptr);
    Prova::Premi(f, "cmdCalcola");
    // The first history row is clicked so the window is judged with its details filled in.
    Controllo<ListaNumerica>(f, "ListViewStorico")->RigaCliccata(0);
    ASSERT_GT(Righe(f, "ListViewStorico"), 0);
    Guarda(f, "frmPuntiIncogniti");
    Prova::Premi(f, "cmdCalcolaTutte");
    // The all-wheels summary must have exactly 11 rows before its layout is judged.
    ASSERT_EQ(Righe(f, "ListViewRiepilogo"), 11);
    Guarda(f, "frmPuntiIncogniti_tutte");
}

TEST_F(AspettoRicercheTest, AmbateAmbiTerniMulti)
{
    auto* f = Finestre::Mostra<frmAmbateAmbiTerniMulti>(nullptr);
    // Each search type runs with the same thresholds and is judged under its own picture name.
    for (const char* tipo : {"Ambate", "Ambi", "Terni"}) {
        Prova::Scegli(f, "cboTipoRicerca", tipo);
        Prova::Scrivi(f, "txtVolte", "18");
        Prova::Scrivi(f, "txtEstrazioni", "10");
        Prova::Premi(f, "cmdCalcola");
        ASSERT_GT(Righe(f, "ListView1"), 0) << tipo;
        Controllo<ListaNumerica>(f, "ListView1")->RigaCliccata(0);
        // Seven wheel columns beside the ambate and ten beside the draws: both lists scroll.
        Guarda(f, QString("frmAmbateAmbiTerniMulti_%1").arg(tipo), {"ListView1", "ListViewNumeri"});
    }
}

TEST_F(AspettoRicercheTest, NumeriSimpatici)
{
    auto* f = Finestre::Mostra<frmNumeriSimpatici>(nullptr);
    // Labels are numbered from 0, so number 8 is label 7 and number 61 is label 60.
    for (int n : {8, 61}) QTest::mouseClick(Controllo<QLabel>(f, QString("lblTabella_%1").arg(n - 1)), Qt::LeftButton);
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Righe(f, "ListView2"), 0);
    Prova::Premi(f, "cmdTutti");
    // Over 1000 rows, so the full list is judged with long content.
    ASSERT_GT(Righe(f, "ListViewTutti"), 1000);
    Guarda(f, "frmNumeriSimpatici");
}

TEST_F(AspettoRicercheTest, Utility)
{
    auto* f = Finestre::Mostra<frmUtility>(nullptr);
    Prova::Premi(f, "cmdCinquina_1");
    ASSERT_GT(Controllo<QListWidget>(f, "lstOutput")->count(), 0);
    Guarda(f, "frmUtility");
}

} // namespace

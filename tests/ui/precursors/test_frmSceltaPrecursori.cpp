/*
 * Tests the precursors chooser reached from the main window. Each test resets the Lotto state,
 * points the program folder at a temporary folder holding the shipped archives and a
 * Formazioni.txt, and starts a fresh main window. The tests check which window each button opens
 * and which widget parents it, and that pressing a button again returns the same instance. They
 * also check that a missing formations file leaves no window and exactly one message, and that the
 * formations window's selection state survives the window but not the main window. TearDown
 * deletes the main window and clears the folder, so every test starts the program anew.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QVBoxLayout>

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
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

class SceltaPrecursoriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before every main window is built; the last test repeats this call before its
        // second main window.
        Lotto::Azzera();
        amb.cartella.ArchiviSpediti().Formazioni();
        // Set before the main window is constructed so its start-up uses the temporary folder;
        // TearDown sets it back to empty.
        frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
        principale = new frmMain;
        // On a failed start-up the last message the program showed is printed as the reason, or
        // nothing if it showed none.
        ASSERT_TRUE(principale->AvvioRiuscito()) << (amb.messaggi.Vuoto() ? "" : amb.messaggi.Ultimo().testo);
        principale->show();
    }
    void TearDown() override
    {
        delete principale;   // closes its windows and lets the next test start the program again
        frmMain::ImpostaCartellaProgramma({});
    }

    // Owns the temporary folder and collects the messages the program would show; several tests
    // require it to stay empty.
    Prova::AmbienteFinestre amb;
    // The last test replaces it midway, so it must always point at the live main window for
    // TearDown to delete.
    frmMain* principale = nullptr;
};

TEST_F(SceltaPrecursoriTest, IPulsantiDellaFinestraPrincipale)
{
    for (const char* n : {"cmdPrecursori", "Command1", "cmdNuovaProcedura"}) EXPECT_TRUE(Controllo(principale, n)->isEnabled()) << n;
    Prova::Premi(principale, "cmdPrecursori");
    auto* scelta = Finestre::Istanza<frmSceltaPrecursori>();
    ASSERT_TRUE(scelta);
    EXPECT_TRUE(scelta->isVisible());
    EXPECT_EQ(scelta->parentWidget(), principale);
    EXPECT_TRUE(scelta->windowFlags() & Qt::FramelessWindowHint);
    // The chooser must be centred on the main window's frame, allowing up to 4 pixels of Manhattan
    // distance.
    EXPECT_LE((scelta->geometry().center() - principale->frameGeometry().center()).manhattanLength(), 4);
    // These two buttons open their windows straight from the main window, parented by it, without
    // going through the chooser.
    Prova::Premi(principale, "Command1");
    auto* super = Finestre::Istanza<frmPrecursoriScalvernoSuper>();
    ASSERT_TRUE(super);
    EXPECT_EQ(super->parentWidget(), principale);
    Prova::Premi(principale, "cmdNuovaProcedura");
    auto* dieci = Finestre::Istanza<frmPrecursoriScalverno10eLotto>();
    ASSERT_TRUE(dieci);
    EXPECT_EQ(dieci->parentWidget(), principale);
    EXPECT_TRUE(dieci->isVisible());
    // The builder's button hides the chooser.
    Prova::Premi(principale, "cmdStellvoro");
    EXPECT_FALSE(scelta->isVisible());
    // Reopening shows the same hidden chooser again instead of building a new one.
    Prova::Premi(principale, "cmdPrecursori");
    EXPECT_EQ(Finestre::Istanza<frmSceltaPrecursori>(), scelta);
    EXPECT_TRUE(scelta->isVisible());
}

TEST_F(SceltaPrecursoriTest, IPulsantiDelSelettore)
{
    Prova::Premi(principale, "cmdPrecursori");
    auto* scelta = Finestre::Istanza<frmSceltaPrecursori>();
    ASSERT_TRUE(scelta);
    QStringList didascalie;
    auto* layout = scelta->layout();
    // Captions are read in layout order, so the comparison also fixes the order of the five
    // buttons.
    for (int i = 0; i < layout->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(layout->itemAt(i)->widget())) didascalie << b->text();
    EXPECT_EQ(didascalie, (QStringList{"Precursori Fioccardu", "Precursori classici (Lotto)", "Precursori classici (10eLotto)",
                                       "Precursori classici (Superenalotto)", "Formazioni numeriche"}));
    EXPECT_TRUE(Controllo(scelta, "cmdClassiciFioccardu")->isEnabled());
    EXPECT_TRUE(Controllo(scelta, "cmdFormazioniNumeriche")->isEnabled());

    // One row per chooser button: the button's name, a getter for the window it opens, and whether
    // that window is a child of the chooser.
    struct Caso {
        const char* pulsante;
        std::function<QWidget*()> istanza;
        bool diSelettore;   // owned by the chooser
    };
    // Only the 10eLotto and Superenalotto windows are children of the chooser; the other three are
    // top-level, so their parent is nullptr.
    const std::vector<Caso> casi = {
        {"cmdClassici_0", [] { return static_cast<QWidget*>(Finestre::Istanza<frmPrecursoriScalverno>()); }, false},
        {"cmdClassici_1", [] { return static_cast<QWidget*>(Finestre::Istanza<frmPrecursoriScalverno10eLotto>()); }, true},
        {"cmdClassici_2", [] { return static_cast<QWidget*>(Finestre::Istanza<frmPrecursoriScalvernoSuper>()); }, true},
        {"cmdFormazioniNumeriche", [] { return static_cast<QWidget*>(Finestre::Istanza<frmPrecursoriScalvernoGruppi>()); }, false},
        {"cmdClassiciFioccardu", [] { return static_cast<QWidget*>(Finestre::Istanza<frmPrecursoriFioccardu>()); }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante);
        // Each button hides the chooser, so it is reopened from the main window before every
        // press.
        Prova::Premi(principale, "cmdPrecursori");
        ASSERT_TRUE(scelta->isVisible());
        Prova::Premi(scelta, c.pulsante);
        QWidget* f = c.istanza();
        ASSERT_TRUE(f);
        EXPECT_FALSE(scelta->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->parentWidget(), c.diSelettore ? static_cast<QWidget*>(scelta) : nullptr);
        Prova::Premi(principale, "cmdPrecursori");
        Prova::Premi(scelta, c.pulsante);
        EXPECT_EQ(c.istanza(), f);   // the same instance
    }
    // After the loop all five windows are open at once: opening one never closed another.
    for (const auto& c : casi) EXPECT_TRUE(c.istanza()->isVisible()) << c.pulsante;
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(SceltaPrecursoriTest, FormazioniNumericheSenzaFileNonSiApre)
{
    // Without the formations file, the button must fail: no window, the chooser hidden anyway, and
    // exactly the one error message.
    std::filesystem::remove(amb.cartella.Percorso() / "Formazioni.txt");
    Prova::Premi(principale, "cmdPrecursori");
    auto* scelta = Finestre::Istanza<frmSceltaPrecursori>();
    ASSERT_TRUE(scelta);
    Prova::Premi(scelta, "cmdFormazioniNumeriche");   // the open dialog is cancelled
    // Lets queued events run so a window scheduled for deletion is really gone before the instance
    // is checked.
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Istanza<frmPrecursoriScalvernoGruppi>(), nullptr);
    EXPECT_FALSE(scelta->isVisible());
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"File formazioni numeriche non valido!"});
}

// The formations window's session is the main window's: closing and reopening the window from
// the chooser keeps it (the select-all toggle goes on from where it was); the window goes with the
// main window, and the next main window starts with a session of its own.
TEST_F(SceltaPrecursoriTest, LeFormazioniNumericheRestanoAllaFinestraPrincipale)
{
    // Goes through the chooser each time and returns whatever formations window exists afterwards,
    // or null.
    const auto apri = [this] {
        Prova::Premi(principale, "cmdPrecursori");
        Prova::Premi(Finestre::Istanza<frmSceltaPrecursori>(), "cmdFormazioniNumeriche");
        return Finestre::Istanza<frmPrecursoriScalvernoGruppi>();
    };
    const auto spuntate = [](QWidget* f) { return Prova::Controllo<ListaNumerica>(f, "ListView_2")->Modello()->RigheSpuntate().size(); };
    auto* f = apri();
    ASSERT_TRUE(f);
    const std::string file = f->FileFormazioniCorrente();
    EXPECT_EQ(file, (amb.cartella.Percorso() / "Formazioni.txt").string());
    Prova::Premi(f, "cmdSelezionaTutto");
    // The shipped formations file holds seven formations, so select-all ticks 7 rows.
    EXPECT_EQ(spuntate(f), 7u);
    f->close();
    Prova::ElaboraEventi();
    // Closing destroys the window, so any state seen after reopening must be held outside it.
    ASSERT_EQ(Finestre::Istanza<frmPrecursoriScalvernoGruppi>(), nullptr);

    f = apri();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FileFormazioniCorrente(), file);
    EXPECT_EQ(f->Formazioni().size(), 7u);
    // Trace: the first press ticked 7 and the toggle was kept, so this press clears to 0 and the
    // next ticks 7 again.
    Prova::Premi(f, "cmdSelezionaTutto");   // the toggle kept: this press clears
    EXPECT_EQ(spuntate(f), 0u);
    Prova::Premi(f, "cmdSelezionaTutto");   // and the next one selects: its next press would clear
    EXPECT_EQ(spuntate(f), 7u);

    delete principale;
    // Nulled so that TearDown cannot delete the freed window if an assertion below returns early.
    principale = nullptr;
    EXPECT_EQ(Finestre::Istanza<frmPrecursoriScalvernoGruppi>(), nullptr);
    // Repeats SetUp's start-up; the program folder set in SetUp is still in place.
    Lotto::Azzera();
    principale = new frmMain;
    ASSERT_TRUE(principale->AvvioRiuscito());
    principale->show();
    f = apri();
    ASSERT_TRUE(f);
    // With a new session the toggle starts over, so the first press ticks all 7 rather than
    // clearing.
    Prova::Premi(f, "cmdSelezionaTutto");   // a new session: this press selects
    EXPECT_EQ(spuntate(f), 7u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

} // namespace

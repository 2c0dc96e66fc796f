// The program's own windows, the archive windows and the kit's windows as a user meets them on a
// laptop screen and on a larger one: every window inside the screen, no heading, figure or
// caption cut, no list squeezed to a few rows (pictures with STELLVORO_ANTEPRIME).
#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "ui/app/frmAboutMe.h"
#include "ui/app/frmColori.h"
#include "ui/app/frmEsclusioni.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmOpzioni.h"
#include "ui/app/frmUrl.h"
#include "ui/archive/frm10Estrazioni10eLotto.h"
#include "ui/archive/frm10EstrazioniSuperEnaLotto.h"
#include "ui/archive/frmAggiornaInternet.h"
#include "ui/archive/frmAggiornaSuperInternet.h"
#include "ui/archive/frmAggiornamenti.h"
#include "ui/archive/frmAggiornamentiSuper.h"
#include "ui/archive/frmEsportazione.h"
#include "ui/archive/frmInputEstrazioni.h"
#include "ui/archive/frmInputEstrazioniSuperEnalotto.h"
#include "ui/archive/frmStampaEstrazioni.h"
#include "ui/archive/frmStampaEstrazioni10eLotto.h"
#include "ui/archive/frmStampaEstrazioniSuperEnalotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmAnalisi.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/kit/frmHelp.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// Opens every window on the shipped archives and checks its look.
class AspettoFinestreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shared program state is cleared, the shipped archives are copied and opened, and the
        // restrictions are loaded before any window is built.
        Lotto::Azzera();
        amb.cartella.ArchiviSpediti();
        ASSERT_EQ(amb.cartella.Apri(), "");
        modSettaggi::CaricaRestrizioni();
    }
    static void Guarda(QWidget* f, const QString& nome)
    {
        // ASSERT returns only from this helper, so a null window fails without stopping the
        // caller's loop.
        ASSERT_TRUE(f);
        // Pending events run first, so layout is settled before the look is measured.
        Prova::ElaboraEventi();
        // DifettiDiAspetto returns an empty string when it finds nothing to report, and the window
        // name is added to any failure.
        EXPECT_EQ(Prova::DifettiDiAspetto(f), "") << "in " << nome.toStdString();
        Prova::Anteprima(f, nome);
    }
    // A dialog the program runs modally, shown here without its own loop.
    template <class T>
    static void GuardaDialogo(const QString& nome)
    {
        // The dialog lives on the stack, is shown without exec() so the test does not block, and
        // is destroyed when the helper returns.
        T d(nullptr);
        // Registered with Finestre like the windows it opens itself.
        Finestre::Registra(&d);
        d.show();
        Guarda(&d, nome);
    }
    // Test folder and message log shared by every test of the fixture.
    Prova::AmbienteFinestre amb;
};

TEST_F(AspettoFinestreTest, FinestraPrincipale)
{
    // frmMain reads its archives from this folder, and the setting is cleared again at the end of
    // the test.
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    QPointer<frmMain> f = new frmMain;
    ASSERT_TRUE(f->AvvioRiuscito());
    f->show();
    Guarda(f, "frmMain");
    // The window is deleted by hand before the folder setting is cleared.
    delete f.data();
    frmMain::ImpostaCartellaProgramma({});
}

TEST_F(AspettoFinestreTest, FinestreDelProgramma)
{
    Guarda(Finestre::Mostra<frmColori>(nullptr), "frmColori");
    Guarda(Finestre::Mostra<frmEsclusioni>(nullptr), "frmEsclusioni");
    GuardaDialogo<frmOpzioni>("frmOpzioni");
    GuardaDialogo<frmUrl>("frmUrl");
    GuardaDialogo<frmAboutMe>("frmAboutMe");
}

TEST_F(AspettoFinestreTest, FinestreDegliArchivi)
{
    // Each window is built by a lambda, so none is created until its turn in the loop.
    const std::vector<std::pair<QString, std::function<QWidget*()>>> finestre = {
        {"frm10Estrazioni10eLotto", [] { return Finestre::Mostra<frm10Estrazioni10eLotto>(nullptr); }},
        {"frm10EstrazioniSuperEnaLotto", [] { return Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(nullptr); }},
        {"frmAggiornaInternet", [] { return Finestre::Mostra<frmAggiornaInternet>(nullptr); }},
        {"frmAggiornaSuperInternet", [] { return Finestre::Mostra<frmAggiornaSuperInternet>(nullptr); }},
        {"frmAggiornamenti", [] { return Finestre::Mostra<frmAggiornamenti>(nullptr); }},
        {"frmAggiornamentiSuper", [] { return Finestre::Mostra<frmAggiornamentiSuper>(nullptr); }},
        {"frmEsportazione", [] { return Finestre::Mostra<frmEsportazione>(nullptr); }},
        {"frmInputEstrazioni", [] { return Finestre::Mostra<frmInputEstrazioni>(nullptr); }},
        {"frmInputEstrazioniSuperEnalotto", [] { return Finestre::Mostra<frmInputEstrazioniSuperEnalotto>(nullptr); }},
        {"frmStampaEstrazioni", [] { return Finestre::Mostra<frmStampaEstrazioni>(nullptr); }},
        {"frmStampaEstrazioni10eLotto", [] { return Finestre::Mostra<frmStampaEstrazioni10eLotto>(nullptr); }},
        {"frmStampaEstrazioniSuperEnalotto", [] { return Finestre::Mostra<frmStampaEstrazioniSuperEnalotto>(nullptr); }},
    };
    for (const auto& [nome, apri] : finestre) {
        SCOPED_TRACE(nome.toStdString());
        // QPointer becomes null if the window is deleted, so the close below is skipped for a
        // window that has already gone.
        QPointer<QWidget> f = apri();
        Guarda(f, nome);
        if (f) f->close();
        // Events run after each close, so a deferred deletion happens before the next window
        // opens.
        Prova::ElaboraEventi();
    }
}

TEST_F(AspettoFinestreTest, FinestreDelKit)
{
    Guarda(Finestre::Mostra<frmAnalisi>(nullptr), "frmAnalisi");
    Guarda(Finestre::Mostra<frmElaborazioni>(nullptr), "frmElaborazioni");
    // MostraAiuto needs a help file holding the section it is asked for.
    Prova::ScriviFile(amb.cartella.Percorso() / "HelpUtility.txt", "Introduzione\r\n[Punti incogniti]\r\nserie\r\n");
    Lotto::MostraAiuto("[Punti incogniti]");
    // MostraAiuto opens the guide itself, so the test fetches the instance it registered.
    Guarda(Finestre::Istanza<frmHelp>(), "frmHelp");
}

} // namespace

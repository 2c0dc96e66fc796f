// The precursor trail windows as a user meets them on a common screen after a typical search:
// every window inside the screen, no heading, figure or caption cut (pictures with
// STELLVORO_ANTEPRIME).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <functional>

#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "ui/precursors/frmSceltaPrecursori.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

class AspettoPrecursoriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(AspettoPrecursoriTest, LeTreFinestreDopoUnaRicerca)
{
    struct Caso {
        const char* nome;
        std::function<QWidget*()> apri;
    };
    const Caso casi[] = {
        {"frmPrecursoriScalverno", [] { return static_cast<QWidget*>(Finestre::Mostra<frmPrecursoriScalverno>(nullptr)); }},
        {"frmPrecursoriScalverno10eLotto", [] { return static_cast<QWidget*>(Finestre::Mostra<frmPrecursoriScalverno10eLotto>(nullptr)); }},
        {"frmPrecursoriScalvernoSuper", [] { return static_cast<QWidget*>(Finestre::Mostra<frmPrecursoriScalvernoSuper>(nullptr)); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* tipo : {"Analizza ambate", "Analizza ambi"}) {
            QWidget* f = c.apri();
            Prova::Scegli(f, "cboSceltaelaborazione", tipo);
            if (QString(tipo) == "Analizza ambi") {
                Prova::Premi(f, "cmdElimina");
                for (int i = 1; i <= 20; ++i) Controllo<QAbstractButton>(f, QString("chkNumero_%1").arg(i))->setChecked(true);
            }
            Prova::Premi(f, "cmdCalcola");
            ASSERT_GT(Controllo<ListaNumerica>(f, "ListView_0")->Modello()->Righe(), 0) << tipo;
            EXPECT_EQ(Prova::DifettiDiAspetto(f), "") << tipo;
            // The two descriptions side by side, on one line.
            auto centro = [f](const char* nome) { return Controllo(f, nome)->mapTo(f, Controllo(f, nome)->rect().center()).y(); };
            EXPECT_EQ(centro("lblDescrizioneStatistica"), centro("lblDescrizioneVerifica"));
            Prova::Anteprima(f, QString("%1_%2").arg(c.nome, QString(tipo).section(' ', 1)));
            EXPECT_EQ(Prova::DifettiIngrandendo(f, QString("%1_%2_ingrandita").arg(c.nome, QString(tipo).section(' ', 1))), "") << tipo;
            Prova::Premi(f, "cmdSeleziona");
            f->close();
            Prova::ElaboraEventi();
        }
    }
}

TEST_F(AspettoPrecursoriTest, IlSelettore)
{
    auto* s = Finestre::Mostra<frmSceltaPrecursori>(nullptr);
    EXPECT_EQ(Prova::DifettiDiAspetto(s), "");
    Prova::Anteprima(s, "frmSceltaPrecursori");
}

} // namespace

// The panels of the precursor windows on their own: what they tell their window and what they
// show of the session they are given.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "core/base/Messaggi.h"
#include "core/precursors/Formazioni.h"
#include "core/precursors/variants/formations/FormazioniNumeriche.h"
#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/PannelloFormazioniPrecursori.h"
#include "ui/precursors/variants/formations/PannelloFormazioniNumeriche.h"
#include "ui/precursors/variants/positional/PannelloPrevisioniPosizionale.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

// Valida hands the text and the duplicates choice over; the panel keeps no formations.
TEST(PannelloFormazioniPrecursoriTest, ValidaChiedeAllaFinestra)
{
    Prova::AmbienteFinestre amb;
    PannelloFormazioniPrecursori p;
    QSignalSpy valida(&p, &PannelloFormazioniPrecursori::Valida);
    Prova::Scrivi(&p, "txtGruppi", "1 2\n3 4 5");
    Controllo<QCheckBox>(&p, "chkVerifica")->setChecked(true);
    Prova::Premi(&p, "cmdInserisci");
    ASSERT_EQ(valida.count(), 1);
    EXPECT_EQ(valida[0][0].value<std::string>(), "1 2\n3 4 5");
    EXPECT_TRUE(valida[0][1].toBool());
    EXPECT_TRUE(amb.messaggi.Tutti().empty());
}

// Every change of the text is told, Cancella's too, and Cancella empties it.
TEST(PannelloFormazioniPrecursoriTest, OgniCambioDelTestoVieneDetto)
{
    Prova::AmbienteFinestre amb;
    PannelloFormazioniPrecursori p;
    QSignalSpy cambiato(&p, &PannelloFormazioniPrecursori::TestoCambiato);
    Prova::Scrivi(&p, "txtGruppi", "7");
    EXPECT_GE(cambiato.count(), 1);
    cambiato.clear();
    Prova::Premi(&p, "cmdCancellaElenco");
    EXPECT_GE(cambiato.count(), 1);
    EXPECT_TRUE(Controllo<QPlainTextEdit>(&p, "txtGruppi")->toPlainText().isEmpty());
    // Emptying an empty text still tells: the validated formations no longer hold.
    cambiato.clear();
    p.Svuota();
    EXPECT_GE(cambiato.count(), 1);
}

// Salva writes the session's formations: none validated, nothing is asked.
TEST(PannelloFormazioniPrecursoriTest, SalvaSenzaFormazioniValidate)
{
    Prova::AmbienteFinestre amb;
    Precursori::SessioneFormazioni s;
    PannelloFormazioniPrecursori p;
    p.Collega(s);
    Prova::Scrivi(&p, "txtGruppi", "1 2");
    Prova::Premi(&p, "cmdSalva");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "E' necessario prima validare le formazioni inserite!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Precursori");
}

class PannelloFormazioniNumericheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessione.Applica("Formazioni.txt", Precursori::LeggiFileFormazioni("[Cadenza 7]\r\n7.17.27.37.47.57.67.77.87\r\n\r\n"
                                                                          "[Ambi a distanza 45]\r\n1.46\r\n2.47"));
        pannello.Collega(sessione);
        pannello.Mostra();
    }
    ModelloLista* Modello() { return Controllo<ListaNumerica>(&pannello, "ListView_2")->Modello(); }

    Prova::AmbienteFinestre amb;
    Precursori::SessioneFormazioniNumeriche sessione;
    PannelloFormazioniNumeriche pannello;
};

// The list shows the session's table; Aggiorna ticks the formations of that size, and the
// run takes exactly those.
TEST_F(PannelloFormazioniNumericheTest, AggiornaSpuntaLaDimensione)
{
    const auto& f = sessione.Formazioni();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(pannello.Righe(), 5);
    EXPECT_EQ(Modello()->TestoCella(4, 0), "Ambi a distanza 45");
    EXPECT_TRUE(pannello.Scelte().empty());
    for (int k : {2, 9, 20}) {
        SCOPED_TRACE(k);
        Prova::Scrivi(&pannello, "txtElementi", QString::number(k));
        Prova::Premi(&pannello, "cmdAggiorna");
        std::vector<std::int32_t> attese;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (f[i].Dimensione() == k) attese.push_back(static_cast<std::int32_t>(i));
        EXPECT_EQ(pannello.Scelte(), attese);
        EXPECT_EQ(Prova::Testo(&pannello, "lblFormazioniSelezionate"), QString::number(attese.size()));
    }
}

// Selez./deselez.tutto asks the window, whose session keeps the toggle; the panel ticks as told.
TEST_F(PannelloFormazioniNumericheTest, SelezionaTutteChiedeAllaFinestra)
{
    QSignalSpy tutte(&pannello, &PannelloFormazioniNumeriche::SelezionaTutte);
    Prova::Premi(&pannello, "cmdSelezionaTutto");
    EXPECT_EQ(tutte.count(), 1);
    EXPECT_TRUE(pannello.Scelte().empty());
    pannello.SpuntaTutte(true);
    EXPECT_EQ(pannello.Scelte(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Prova::Testo(&pannello, "lblFormazioniSelezionate"), "5");
    pannello.SpuntaTutte(false);
    EXPECT_TRUE(pannello.Scelte().empty());
    EXPECT_EQ(Prova::Testo(&pannello, "lblFormazioniSelezionate"), "0");
}

// A double click opens the element viewer on the first element; ">>" goes on and wraps round.
TEST_F(PannelloFormazioniNumericheTest, IlVisoreDegliElementi)
{
    auto* lista = Controllo<ListaNumerica>(&pannello, "ListView_2");
    lista->setCurrentIndex(Modello()->index(4, 0));
    pannello.ListView_DblClick();
    EXPECT_FALSE(Controllo<QWidget>(&pannello, "fraTag")->isHidden());
    EXPECT_EQ(Prova::Testo(&pannello, "lblnElemento"), "1");
    EXPECT_EQ(Controllo<QLineEdit>(&pannello, "txtTag")->text().toStdString(),
              Precursori::TestoElemento(sessione.Formazioni()[4].Elementi[0]));
    EXPECT_EQ(Controllo<QLabel>(&pannello, "lblNomeFormazione")->text(), "Ambi a distanza 45");
    for (const char* atteso : {"2", "1"}) {
        Prova::Premi(&pannello, "cmdProx");
        EXPECT_EQ(Prova::Testo(&pannello, "lblnElemento"), atteso);
    }
    Prova::Premi(&pannello, "cmdChiudi");
    EXPECT_TRUE(Controllo<QWidget>(&pannello, "fraTag")->isHidden());
    EXPECT_TRUE(Controllo<QLineEdit>(&pannello, "txtTag")->text().isEmpty());
}

// The forecast frame opens on the target chosen: a pair shows both numbers, an ambata one,
// and what Previsione reads follows; Previsione is told to the window.
TEST(PannelloPrevisioniPosizionaleTest, ApreSulBersaglioScelto)
{
    Prova::AmbienteFinestre amb;
    PannelloPrevisioniPosizionale p;
    p.hide();
    QSignalSpy previsione(&p, &PannelloPrevisioniPosizionale::Previsione);
    struct Caso {
        QString bersaglio;
        const char* descrizione;
        std::string primo, secondo;
    };
    for (const Caso& c : {Caso{"7 - 12", "Ambo selezionato", "7", "12"}, Caso{"5", "Ambata selezionata", "5", ""}}) {
        SCOPED_TRACE(c.bersaglio.toStdString());
        p.Apri(c.bersaglio);
        EXPECT_FALSE(p.isHidden());
        EXPECT_EQ(Prova::Testo(&p, "lblDescrizioneNumeri"), c.descrizione);
        const auto n = p.Numeri();
        EXPECT_EQ(n.Primo, c.primo);
        EXPECT_EQ(n.Secondo, c.secondo);
        EXPECT_EQ(n.Anni, "15");
        EXPECT_EQ(Controllo<QLineEdit>(&p, "txtNum_1")->isHidden(), c.secondo.empty());
    }
    Prova::Premi(&p, "cmdPrevisione");
    EXPECT_EQ(previsione.count(), 1);
    // Clearing the results takes the target, not the years; Chiudi hides the frame.
    p.Svuota();
    EXPECT_EQ(p.Numeri().Primo, "");
    EXPECT_EQ(p.Numeri().Anni, "15");
    EXPECT_TRUE(p.Fuoco("txtNum_2"));
    EXPECT_FALSE(p.Fuoco("txtPrecedenti"));
    Prova::Premi(&p, "cmdChiudi");
    EXPECT_TRUE(p.isHidden());
}

} // namespace

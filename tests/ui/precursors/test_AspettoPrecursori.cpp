// The precursor trail windows as a user meets them on a laptop's and on a desktop's screen
// after a typical search: every window inside the screen, every control reachable, no
// heading, figure or caption cut (pictures with STELLVORO_ANTEPRIME).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <functional>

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

class AspettoPrecursoriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        amb.cartella.Formazioni();
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    // The pictures carry the screen's size: the same test runs on two screens.
    static QString Nome(const QString& finestra)
    {
        const QSize s = QGuiApplication::primaryScreen()->size();
        return QString("%1_%2x%3").arg(finestra).arg(s.width()).arg(s.height());
    }
    // Every visible control lies inside the screen, or inside a scrolled area that brings it there.
    static std::string Irraggiungibili(QWidget* f)
    {
        Prova::ElaboraEventi();
        const QRect schermo = f->screen()->availableGeometry();
        QStringList fuori;
        for (auto* w : f->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
            bool scorre = false;
            for (QWidget* p = w->parentWidget(); p && p != f; p = p->parentWidget())
                scorre = scorre || qobject_cast<QScrollArea*>(p);
            const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!scorre && !schermo.contains(r)) fuori << w->objectName();
        }
        return fuori.join(", ").toStdString();
    }
    static void Guarda(QWidget* f, const QString& nome, const QStringList& scorrevoli = {})
    {
        EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, scorrevoli), "") << nome.toStdString();
        EXPECT_EQ(Irraggiungibili(f), "") << nome.toStdString();
        Prova::Anteprima(f, Nome(nome));
        EXPECT_EQ(Prova::DifettiIngrandendo(f, Nome(nome + "_ingrandita")), "") << nome.toStdString();
    }
    // The formations window's session, kept here as the main window keeps it: a fresh one for
    // each test, declared before the windows' environment so that it outlives them.
    Precursori::SessioneFormazioniNumeriche sessione;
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
            EXPECT_EQ(Irraggiungibili(f), "") << tipo;
            // The two descriptions side by side, on one line.
            auto centro = [f](const char* nome) { return Controllo(f, nome)->mapTo(f, Controllo(f, nome)->rect().center()).y(); };
            EXPECT_EQ(centro("lblDescrizioneStatistica"), centro("lblDescrizioneVerifica"));
            Prova::Anteprima(f, Nome(QString("%1_%2").arg(c.nome, QString(tipo).section(' ', 1))));
            EXPECT_EQ(Prova::DifettiIngrandendo(f, Nome(QString("%1_%2_ingrandita").arg(c.nome, QString(tipo).section(' ', 1)))), "") << tipo;
            Prova::Premi(f, "cmdSeleziona");
            f->close();
            Prova::ElaboraEventi();
        }
    }
}

TEST_F(AspettoPrecursoriTest, IlSelettore)
{
    auto* s = Finestre::Mostra<frmSceltaPrecursori>(nullptr, sessione);
    EXPECT_EQ(Prova::DifettiDiAspetto(s), "");
    Prova::Anteprima(s, Nome("frmSceltaPrecursori"));
}

TEST_F(AspettoPrecursoriTest, LeFormazioniDopoUnaRicerca)
{
    auto* f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    // A present formation lists every target its element precedes: that column scrolls sideways
    // (its cell viewer shows a clicked cell whole).
    const QStringList scorrevoli{"ListView_1"};
    Guarda(f, "frmPrecursoriScalvernoGruppi_aperta");
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
    Prova::Premi(f, "cmdSelezionaTutto");
    Prova::Premi(f, "cmdSelezionaTutto");
    Controllo<ListaNumerica>(f, "ListView_2")->Modello()->ImpostaSpunta(0, true);
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Controllo<ListaNumerica>(f, "ListView_0")->Modello()->Righe(), 0);
    Guarda(f, "frmPrecursoriScalvernoGruppi", scorrevoli);
    // The element viewer and the cell viewer open.
    auto* lista = Controllo<ListaNumerica>(f, "ListView_2");
    lista->setCurrentIndex(lista->model()->index(0, 0));
    emit lista->doubleClicked(lista->currentIndex());
    auto* presenti = Controllo<ListaNumerica>(f, "ListView_1");
    presenti->setCurrentIndex(presenti->model()->index(0, 1));
    emit presenti->clicked(presenti->currentIndex());
    Guarda(f, "frmPrecursoriScalvernoGruppi_visori", scorrevoli);
}

// A formation named with the most characters a name may have (1000): its list scrolls sideways,
// the element viewer shows the name's beginning within its frame.
TEST_F(AspettoPrecursoriTest, LeFormazioniConUnNomeLunghissimo)
{
    std::string nome;
    while (nome.size() < 1000) nome += "Formazione dal nome lunghissimo " + std::to_string(nome.size()) + " ";
    nome.resize(1000);
    const auto file = amb.cartella.Percorso() / "Formazioni.txt";
    Prova::ScriviFile(file, Prova::LeggiFile(file) + "[" + nome + "]\r\n1.2\r\n3.4\r\n");
    auto* f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    auto* lista = Controllo<ListaNumerica>(f, "ListView_2");
    const int ultima = lista->model()->rowCount() - 1;
    lista->setCurrentIndex(lista->model()->index(ultima, 0));
    emit lista->doubleClicked(lista->currentIndex());
    ASSERT_TRUE(Prova::Testo(f, "lblNomeFormazione").startsWith("Formazione dal"));
    Guarda(f, "frmPrecursoriScalvernoGruppi_nome_lungo", {"ListView_2"});
}

TEST_F(AspettoPrecursoriTest, IlPosizionaleDopoUnaRicerca)
{
    auto* f = Finestre::Mostra<frmPrecursoriFioccardu>(nullptr);
    Guarda(f, "frmPrecursoriFioccardu_aperta");
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza ambi");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Controllo<ListaNumerica>(f, "ListView_1")->Modello()->Righe(), 0);
    Guarda(f, "frmPrecursoriFioccardu");
    auto* l = Controllo<ListaNumerica>(f, "ListView_1");
    l->setCurrentIndex(l->model()->index(0, 0));
    emit l->doubleClicked(l->currentIndex());
    Prova::Premi(f, "cmdPrevisione");
    ASSERT_FALSE(Controllo<QGroupBox>(f, "fraPrevisioni")->isHidden());
    Guarda(f, "frmPrecursoriFioccardu_previsioni");
}

} // namespace

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmMultiRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmElaborazioni.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Prova::Controllo;
using Prova::Testo;

QAbstractButton* Pulsante(QWidget* f, const QString& nome) { return Controllo<QAbstractButton>(f, nome); }

// Ticks exactly the given boxes of a wheel row ("chkRuota" or "chkRuotaG").
void Spunta(QWidget* f, const QString& fila, std::initializer_list<int> caselle)
{
    for (int i = 0; i <= 11; ++i) Pulsante(f, QString("%1_%2").arg(fila).arg(i))->setChecked(false);
    for (int i : caselle) Pulsante(f, QString("%1_%2").arg(fila).arg(i))->setChecked(true);
}

QList<QStringList> RigheMulti()
{
    QList<QStringList> righe;
    auto* m = Finestre::Istanza<frmMultiRuota>();
    if (!m) return righe;
    auto* modello = Controllo<QTreeView>(m, "ListViewMultiruote")->model();
    for (int r = 0; r < modello->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < modello->columnCount(); ++c) l << modello->index(r, c).data().toString();
        righe << l;
    }
    return righe;
}

class RicercaAutomaticaTest : public ::testing::Test {
protected:
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Prova::Premi(f, "cmdRicercaAutomatica");
        return f;
    }
    // The run, with the end state every run must leave.
    void Avvia(frmCostruttore* f)
    {
        Prova::Premi(f, "cmdAvviaRicercaAutomatica");
        EXPECT_FALSE(Controllo<QWidget>(f, "fraRicercaAutomatica")->isVisible());
        EXPECT_FALSE(Pulsante(f, "cmdAnnulla")->isEnabled());
        EXPECT_TRUE(Pulsante(f, "cmdRicercaAutomatica")->isEnabled());
        EXPECT_TRUE(Pulsante(f, "cmdCalcola")->isEnabled());
        EXPECT_FALSE(Lotto::RicercaAutomaticaInCorso);
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
        auto* e = Finestre::Istanza<frmElaborazioni>();
        EXPECT_TRUE(!e || !e->isVisible());
    }
    Prova::AmbienteFinestre amb;
};

// The choices follow the wheels counted (box 0 counts ten); a disabled selected search choice
// stays selected, a disabled selected play choice gives way to "1".
TEST_F(RicercaAutomaticaTest, IlPannelloSegueLeRuoteSpuntate)
{
    auto* f = Apri();
    EXPECT_TRUE(Controllo<QWidget>(f, "fraRicercaAutomatica")->isVisible());
    auto abilitate = [&](const char* prefisso, int fino) {
        QString s;
        for (int i = 1; i <= fino; ++i) s += Pulsante(f, QString("%1_%2").arg(prefisso).arg(i))->isEnabled() ? "Y" : "N";
        return s;
    };
    struct Caso {
        std::initializer_list<int> caselle;
        QString ricerca, gioco;
    };
    const Caso casi[] = {
        {{}, "NN", "NNNNN"},
        {{3}, "YN", "YNNNN"},
        {{1, 2, 3}, "YY", "YYYNN"},
        {{0}, "YY", "YYYYY"},
        {{0, 11}, "YY", "YYYYY"},
    };
    for (const auto& c : casi) {
        Spunta(f, "chkRuota", c.caselle);
        Spunta(f, "chkRuotaG", c.caselle);
        EXPECT_EQ(abilitate("optRicerca", 2), c.ricerca);
        EXPECT_EQ(abilitate("optGioco", 5), c.gioco);
    }
    Spunta(f, "chkRuotaG", {1, 2, 3});
    Pulsante(f, "optGioco_3")->setChecked(true);
    Pulsante(f, "chkRuotaG_3")->setChecked(false);
    EXPECT_TRUE(Pulsante(f, "optGioco_1")->isChecked());

    Spunta(f, "chkRuota", {1, 2});
    Pulsante(f, "optRicerca_2")->setChecked(true);
    Pulsante(f, "chkRuota_2")->setChecked(false);
    EXPECT_FALSE(Pulsante(f, "optRicerca_2")->isEnabled());
    EXPECT_TRUE(Pulsante(f, "optRicerca_2")->isChecked());

    Prova::Premi(f, "cmdEsci");
    EXPECT_FALSE(Controllo<QWidget>(f, "fraRicercaAutomatica")->isVisible());
    // Hidden, the panel is not recounted.
    Pulsante(f, "chkRuota_5")->setChecked(true);
    EXPECT_FALSE(Pulsante(f, "optRicerca_2")->isEnabled());

    Pulsante(f, "optSpia_1")->setChecked(true);
    Pulsante(f, "optTipo_2")->setChecked(true);
    Prova::Premi(f, "cmdRicercaAutomatica");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "La ricerca con il solo indice mensile può essere fatta solamente su tutte le ruote!");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_FALSE(Controllo<QWidget>(f, "fraRicercaAutomatica")->isVisible());
}

// Bari and Cagliari one at a time, played on Bari, Cagliari and Firenze two at a time.
TEST_F(RicercaAutomaticaTest, SeiRicercheNellOrdineDelleCombinazioni)
{
    auto* f = Apri();
    Spunta(f, "chkRuota", {1, 2});
    Spunta(f, "chkRuotaG", {1, 2, 3});
    Pulsante(f, "optGioco_2")->setChecked(true);
    const auto ruote = ModGestioneIni::Leggi("Settings", "RuoteConNz", "");
    const auto ruoteGioco = ModGestioneIni::Leggi("Settings", "RuoteConNzGioco", "");
    Avvia(f);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const QList<QStringList> attese = {
        {" 2' su MI -  2' su NZ", "   6", "    6 /    18", "100,0 %", " 1", "BA", "BA-CA"},
        {" 1' su PA x 22", "   6", "    6 /    16", "100,0 %", " 1", "BA", "BA-FI"},
        {" 2' su CA x 19", "   6", "    6 /    16", "100,0 %", " 1", "BA", "CA-FI"},
        {" 2' su BA + 25", "  11", "   11 /    23", "100,0 %", " 1", "CA", "BA-CA"},
        {" 4' su CA x  3' su FI", "  11", "   11 /    23", "100,0 %", " 1", "CA", "BA-FI"},
        {" 5' su BA x  1' su GE", "  11", "   11 /    25", "100,0 %", " 1", "CA", "CA-FI"},
    };
    EXPECT_EQ(RigheMulti(), attese);
    auto* m = Finestre::Istanza<frmMultiRuota>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), " Ricerca abbinamento Ruote di ricerca e gioco");
    EXPECT_EQ(Testo(m, "lblTotaleAlgoritmi"), "6");
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNz", ""), ruote);
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNzGioco", ""), ruoteGioco);
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(Pulsante(f, QString("chkRuota_%1").arg(i))->isChecked(), i == 1 || i == 2) << i;
        EXPECT_EQ(Pulsante(f, QString("chkRuotaG_%1").arg(i))->isChecked(), i >= 1 && i <= 3) << i;
    }
    // Ticking Bari back clears the last search's results, as its click does: the builder never
    // lists results for wheels other than those its boxes show.
    EXPECT_EQ(Controllo<QTreeView>(f, "ListViewOrdin2")->model()->rowCount(), 0);
    Prova::Anteprima(m, "multiruota-sei-ricerche");
}

// A run whose only search has the user's own wheels leaves its results listed.
TEST_F(RicercaAutomaticaTest, UnaSolaRicercaLasciaIRisultati)
{
    auto* f = Apri();
    Spunta(f, "chkRuota", {1});
    Spunta(f, "chkRuotaG", {1, 2});
    Pulsante(f, "optGioco_2")->setChecked(true);
    Avvia(f);
    ASSERT_EQ(RigheMulti().size(), 1);
    auto* lista = Controllo<QTreeView>(f, "ListViewOrdin2")->model();
    ASSERT_GT(lista->rowCount(), 0);
    EXPECT_EQ(lista->index(0, 0).data().toString(), RigheMulti()[0][0]);
}

// Box 0 one at a time: ten rounds from Bari, and box 0 alone ticked again at the end. With a
// period where some wheels never give the spia, only the rounds that found something add a row.
TEST_F(RicercaAutomaticaTest, CasellaZeroUnaAllaVolta)
{
    auto* f = Apri();
    Spunta(f, "chkRuota", {0});
    // A builder at the screen's left edge: the result window, 2200 twips further left, is kept on it.
    f->move(0, 0);
    Avvia(f);
    EXPECT_GE(Finestre::Istanza<frmMultiRuota>()->geometry().left(), 0);
    const auto righe = RigheMulti();
    ASSERT_EQ(righe.size(), 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(righe[r][5], QString::fromStdString(Lotto::SigleRuote[r + 1]));
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(Pulsante(f, QString("chkRuota_%1").arg(i))->isChecked(), i == 0) << i;

    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(6);
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2026, 1, 1));
    Spunta(f, "chkRuotaG", {1, 2});
    Prova::Premi(f, "cmdRicercaAutomatica");
    Pulsante(f, "optGioco_2")->setChecked(true);
    Avvia(f);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const auto poche = RigheMulti();
    EXPECT_GT(poche.size(), 0);
    EXPECT_LT(poche.size(), 10);
    EXPECT_EQ(Testo(Finestre::Istanza<frmMultiRuota>(), "lblTotaleAlgoritmi"), QString::number(poche.size()));

    // The result window closed by the user during the run: the run goes on to its end.
    auto* modello = Controllo<QTreeView>(Finestre::Istanza<frmMultiRuota>(), "ListViewMultiruote")->model();
    QObject::connect(modello, &QAbstractItemModel::rowsInserted, [] {
        if (auto* m = Finestre::Istanza<frmMultiRuota>()) Prova::Premi(m, "cmdEsci");
    });
    Prova::Premi(f, "cmdRicercaAutomatica");
    Avvia(f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Finestre::Istanza<frmMultiRuota>());
}

// The window left open from a run takes the spia of the next run: its column heading and the
// letter its file writes before the value.
TEST_F(RicercaAutomaticaTest, LaSpiaDiOgniCorsa)
{
    auto* f = Apri();
    Spunta(f, "chkRuota", {1});
    Spunta(f, "chkRuotaG", {1});
    Avvia(f);
    auto* m = Finestre::Istanza<frmMultiRuota>();
    ASSERT_TRUE(m);
    EXPECT_EQ(ProvaCostruttore::Titolo(m, "ListViewMultiruote", 4), "Numero");

    Pulsante(f, "optSpia_1")->setChecked(true);
    Prova::Premi(f, "cmdRicercaAutomatica");
    Avvia(f);
    ASSERT_EQ(Finestre::Istanza<frmMultiRuota>(), m);
    EXPECT_EQ(ProvaCostruttore::Titolo(m, "ListViewMultiruote", 4), "Somma");
    ASSERT_EQ(RigheMulti().size(), 1);
    const auto file = amb.cartella.Percorso() / "multi.txt";
    amb.dialoghi.fileDaSalvare = {file.string()};
    Prova::Premi(m, "cmdPrintToFileCopertura");
    const std::string scritto = Prova::LeggiFile(file);
    EXPECT_NE(scritto.find("Spia                          : Somma"), std::string::npos) << scritto;
    EXPECT_NE(scritto.find(", S: " + RigheMulti()[0][4].trimmed().toStdString() + ", ric.: BA"), std::string::npos)
        << scritto;
}

// Stop in the progress window at the run's first pause, or cmdAnnulla: the rows of the searches
// completed before it, in order (the first rows of the whole run), and no search after it.
TEST_F(RicercaAutomaticaTest, StopEAnnullaFermanoLaSerie)
{
    auto* f = Apri();
    // Two search wheels with five play wheels over every monthly index: 45 x 252 searches.
    Prova::Scegli(f, "cboIndice", "Tutti");
    Spunta(f, "chkRuota", {0});
    Spunta(f, "chkRuotaG", {0});
    Prova::Premi(f, "cmdRicercaAutomatica");
    Pulsante(f, "optRicerca_2")->setChecked(true);
    Pulsante(f, "optGioco_5")->setChecked(true);
    Avvia(f);
    const auto tutte = RigheMulti();
    ASSERT_GT(tutte.size(), 10000);
    for (const char* comando : {"cmdStop", "cmdAnnulla"}) {
        Prova::Premi(f, "cmdRicercaAutomatica");
        bool premuto = false;
        Prova::AllaChiamata(1, [&] {
            premuto = Lotto::RicercaAutomaticaInCorso;
            // The inputs of the searches are locked for the run; Stop and cmdAnnulla stay usable.
            for (const char* nome : {"cmdCalcola", "txtColpi", "cboNumero", "chkRuotaG_1", "cmdRicercaAutomatica"})
                EXPECT_FALSE(Controllo<QWidget>(f, nome)->isEnabled()) << nome;
            EXPECT_TRUE(Pulsante(f, "cmdAnnulla")->isEnabled());
            if (QString(comando) == "cmdStop") Prova::Premi(Finestre::Istanza<frmElaborazioni>(), "cmdStop");
            else Prova::Premi(f, "cmdAnnulla");
        });
        Avvia(f);
        EXPECT_TRUE(premuto) << comando;
        const auto righe = RigheMulti();
        ASSERT_LT(righe.size(), tutte.size()) << comando;
        EXPECT_EQ(righe, tutte.mid(0, righe.size())) << comando;
        EXPECT_TRUE(Pulsante(f, "chkRuota_0")->isChecked()) << comando;
        EXPECT_FALSE(Lotto::StopRichiesto);
    }
}

// Every kind runs straight from its options: each row is the first row that a search by hand
// on those wheels lists, and the settings file is not written during the run.
TEST_F(RicercaAutomaticaTest, OgniTipoComeLaRicercaAMano)
{
    auto* f = Apri();
    for (const char* tipo : {"Ambate", "Ambi", "Terzine x ambo", "Terzine x terno"}) {
        SCOPED_TRACE(tipo);
        Prova::Scegli(f, "cboTipoRicerca", tipo);
        Spunta(f, "chkRuota", {1, 2});
        Spunta(f, "chkRuotaG", {1, 2, 3});
        Prova::Premi(f, "cmdRicercaAutomatica");
        Pulsante(f, "optGioco_2")->setChecked(true);
        const std::string impostazioni = Prova::LeggiFile(amb.cartella.Percorso() / "Stellvoro.ini");
        Avvia(f);
        EXPECT_EQ(Prova::LeggiFile(amb.cartella.Percorso() / "Stellvoro.ini"), impostazioni);
        EXPECT_TRUE(amb.messaggi.Vuoto());
        const auto righe = RigheMulti();
        ASSERT_EQ(righe.size(), 6);
        int r = 0;
        for (int ricerca : {1, 2})
            for (auto gioco : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}}) {
                Spunta(f, "chkRuota", {ricerca});
                Spunta(f, "chkRuotaG", {gioco.first, gioco.second});
                Prova::Premi(f, "cmdCalcola");
                ASSERT_GT(ProvaCostruttore::Righe(f, "ListViewOrdin2"), 0);
                const QStringList mano = ProvaCostruttore::Riga(f, "ListViewOrdin2", 0).mid(0, 5);
                EXPECT_EQ(righe[r].mid(0, 5), mano) << r;
                EXPECT_EQ(righe[r][5], QString::fromStdString(Lotto::SigleRuote[static_cast<std::size_t>(ricerca)])) << r;
                ++r;
            }
    }
}

// A refused search is refused once before the run; a start during a hand search does nothing.
TEST_F(RicercaAutomaticaTest, RifiutoUnaVoltaENienteDuranteUnaRicerca)
{
    auto* f = Apri();
    Spunta(f, "chkRuota", {0});
    Prova::Scrivi(f, "txtColpi", "");
    Prova::Premi(f, "cmdAvviaRicercaAutomatica");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il n. di colpi di gioco !");
    EXPECT_FALSE(Finestre::Istanza<frmMultiRuota>());
    EXPECT_TRUE(Controllo<QWidget>(f, "fraRicercaAutomatica")->isVisible());

    Prova::Scrivi(f, "txtColpi", "9");
    Lotto::ElaborazioneInCorso = true;
    Prova::Premi(f, "cmdAvviaRicercaAutomatica");
    Lotto::ElaborazioneInCorso = false;
    EXPECT_FALSE(Finestre::Istanza<frmMultiRuota>());
    EXPECT_TRUE(Pulsante(f, "cmdRicercaAutomatica")->isEnabled());
    EXPECT_TRUE(Controllo<QWidget>(f, "fraRicercaAutomatica")->isVisible());

    // The spia-value column is named after the builder's, as the builder gives it.
    Pulsante(f, "optSpia_1")->setChecked(true);
    auto* m = Finestre::Mostra<frmMultiRuota>(f);
    m->Imposta(ProvaCostruttore::Titolo(f, "ListViewOrdin2", 4), Costruttore::LetteraSpia(ProvaCostruttore::IntestazioneDi(f)), ProvaCostruttore::IntestazioneDi(f));
    EXPECT_EQ(Controllo<QTreeView>(m, "ListViewMultiruote")->model()->headerData(4, Qt::Horizontal).toString(), "Somma");
    EXPECT_EQ(Testo(m, "lblTotaleAlgoritmi"), "0");
}

} // namespace

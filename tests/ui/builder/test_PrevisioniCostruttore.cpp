#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>

#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/builder/RigheCostruttore.h"
#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/RicercaInCorso.h"
#include "core/app/Lotto.h"
#include "ui/platform/CMouse.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "CostruttoreDiProva.h"

namespace {

using Prova::Scegli;

using Costruttore::RisultatoAlgoritmo;
using Prova::Controllo;
using Prova::Testo;
using Righe = std::vector<std::vector<std::string>>;

RisultatoAlgoritmo Algoritmo(const std::string& testo, const std::string& numero, const std::string& codice)
{
    return {testo, {" 10", "   50", "  50 %", numero}, codice, false};
}

// Every row of a list as shown.
Righe Mostrate(QWidget* f, const char* lista)
{
    auto* m = Controllo<QTreeView>(f, lista)->model();
    Righe righe;
    for (int r = 0; r < m->rowCount(); ++r) {
        std::vector<std::string> t;
        for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->index(r, c).data().toString().toStdString());
        righe.push_back(t);
    }
    return righe;
}

class PrevisioniTest : public ::testing::Test {
protected:
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmCostruttore>(nullptr);
    }
    frmCostruttore* ApriAmbi() { return ProvaCostruttore::ApriAmbi(amb); }
    static void Spunta(QWidget* f, std::initializer_list<int> righe)
    {
        auto* m = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
        for (int r : righe) m->ImpostaSpunta(r, true);
    }
    static std::vector<int> Spuntate(QWidget* f) { return Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello()->RigheSpuntate(); }
    Prova::AmbienteFinestre amb;
};

// The delay of a number on Bari counted straight from the archive: draws since its last appearance.
int RitardoSuBari(int numero)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    for (std::int32_t r = a.Numero(); r >= 1; --r)
        for (int p = 1; p <= 5; ++p)
            if (a.Leggi(r).Numero(1, p) == numero) return a.Numero() - r;
    return -1;
}

// After the search of the fresh settings (number 1 on Bari, played on Bari): two ticked
// algorithms give two rows with their forecasts and statistics; the builder keeps the
// cases of the last one, as a click on it shows them.
TEST_F(PrevisioniTest, PrevisioniDegliAlgoritmiSpuntati)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Mostrate(f, "ListViewOrdin2").size(), 30u);
    Spunta(f, {0, 3});
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    auto* calcolati = Finestre::Istanza<frmAlgoritmiCalcolati>();
    ASSERT_NE(calcolati, nullptr);
    EXPECT_TRUE(calcolati->isVisible());
    EXPECT_EQ(calcolati->parentWidget(), f);
    EXPECT_EQ(calcolati->windowTitle(), "Calcolo previsioni degli algoritmi selezionati: Ambate");
    EXPECT_EQ(calcolati->Tag(), "_BA");
    const Righe righe = Mostrate(calcolati, "lvConvergenze");
    ASSERT_EQ(righe.size(), 2u);
    // By "I.C.", highest first.
    EXPECT_EQ(righe[1], (std::vector<std::string>{" 2' su MI - 43", "20", "   0", " 135", "  95", "0,00"}));
    EXPECT_EQ(righe[0][0], " 4' su BA x  5' su NZ");
    EXPECT_EQ(righe[0][5], "0,06");
    EXPECT_EQ(std::stoi(righe[1][2]), RitardoSuBari(20));
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    EXPECT_FALSE(f->Verifica().Occupato());
    Prova::Anteprima(calcolati, "previsioni-ambate");

    // The forecast list holds the last algorithm's cases, as a click shows them.
    const Righe casi = Mostrate(f, "lvListaPrevisioni");
    const std::string titolo = Testo(f, "lblDescrizioneRisultatiOttenuti").toStdString();
    EXPECT_EQ(titolo.rfind(" 4' su BA x  5' su NZ : risultati ottenuti", 0), 0u) << titolo;
    EXPECT_EQ(Testo(f, "lblCapo").toStdString(), righe[0][1]);
    EXPECT_EQ(Testo(f, "txtCapoGioco"), " 4' su BA x  5' su NZ");
    EXPECT_TRUE(Controllo(f, "cmdReport_0")->isEnabled());
    auto* lista = Controllo<QTreeView>(f, "ListViewOrdin2");
    lista->setCurrentIndex(lista->model()->index(3, 0));
    emit Controllo<ListaNumerica>(f, "ListViewOrdin2")->RigaCliccata(3);
    EXPECT_EQ(Mostrate(f, "lvListaPrevisioni"), casi);

    // A second run replaces the rows of the one window.
    Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello()->ImpostaSpunta(3, false);
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    EXPECT_EQ(Finestre::Istanza<frmAlgoritmiCalcolati>(), calcolati);
    EXPECT_EQ(Mostrate(calcolati, "lvConvergenze"), Righe{righe[1]});

    // The file's heading and name keep the run's options, whatever the builder shows when saving.
    Controllo<QAbstractButton>(f, "chkRuotaG_6")->setChecked(true);
    QTemporaryDir cartella;
    const QString file = cartella.filePath("previsioni.txt");
    amb.dialoghi.fileDaSalvare.push_back(file.toStdString());
    Prova::Premi(calcolati, "cmdPrintToFileAlgoritmi");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Calcolo_previsioni_BA");
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(letto.readAll());
    EXPECT_TRUE(testo.contains(QRegularExpression("Ruota/e di gioco +: BA \\r\\n"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QRegularExpression("0,00 +\\r\\n$"))) << testo.toStdString();

}

// Nothing ticked: the message, and no window.
TEST_F(PrevisioniTest, NessunAlgoritmoSpuntato)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcoloPrevisioni");   // an empty list: nothing at all
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Premi(f, "cmdCalcola");
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessun algoritmo selezionato!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(Finestre::Istanza<frmAlgoritmiCalcolati>(), nullptr);
}

// Search types whose forecasts have three numbers; "Vedi dettaglio" shows the summary of
// every verification.
TEST_F(PrevisioniTest, TerzineEDettaglio)
{
    auto* f = ApriAmbi();
    Scegli(f, "cboTipoRicerca", "Terzine x terno");
    f->Risultati().MostraRisultati({Algoritmo("T1", "23", "010611_23111113"), Algoritmo("T2", "23", "010611_23111113"),
                        Algoritmo("T3", "23", "010611_23111113")});
    Spunta(f, {0, 2});
    Controllo<QAbstractButton>(f, "chkRiepilogo")->setChecked(true);
    QSignalSpy riepilogo(Controllo<QPushButton>(f, "cmdReport_0"), &QPushButton::clicked);
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    EXPECT_EQ(riepilogo.count(), 2);
    auto* calcolati = Finestre::Istanza<frmAlgoritmiCalcolati>();
    ASSERT_NE(calcolati, nullptr);
    EXPECT_EQ(calcolati->windowTitle(), "Calcolo previsioni degli algoritmi selezionati: Terzine x terno");
    EXPECT_EQ(calcolati->Tag(), "_Tu");
    EXPECT_EQ(Mostrate(calcolati, "lvConvergenze"),
              (Righe{{"T1", "16- 1-75", "N.D.", "N.D.", "N.D.", ""}, {"T3", "16- 1-75", "N.D.", "N.D.", "N.D.", ""}}));

    // "Terzine x ambo": the least delay of the three ambi, the sum of their frequencies.
    Scegli(f, "cboTipoRicerca", "Terzine x ambo");
    f->Risultati().MostraRisultati({Algoritmo("T1", "23", "010611_23111113")});
    Spunta(f, {0});
    Controllo<QAbstractButton>(f, "chkRiepilogo")->setChecked(false);
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    EXPECT_EQ(riepilogo.count(), 2);
    const Righe righe = Mostrate(calcolati, "lvConvergenze");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(calcolati->windowTitle(), "Calcolo previsioni degli algoritmi selezionati: Terzine x ambo");
    EXPECT_EQ(righe[0][1], "38-45-87");
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(righe[0][static_cast<std::size_t>(c)].size(), 4u) << c;
    EXPECT_NE(righe[0][5], "");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// A code the verifier refuses: its message once, its row without forecast; closing the
// window discards it and the next run opens it anew.
TEST_F(PrevisioniTest, CodiceRifiutatoEFinestraChiusa)
{
    auto* f = ApriAmbi();
    f->Risultati().MostraRisultati({Algoritmo("Vuoto", "23", ""), Algoritmo("Ambo su 23", "23", "101+05202-10_23111113")});
    Spunta(f, {0, 1});
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Calcolo impossibile: algoritmo mancante."});
    QPointer<frmAlgoritmiCalcolati> calcolati = Finestre::Istanza<frmAlgoritmiCalcolati>();
    ASSERT_NE(calcolati, nullptr);
    const Righe righe = Mostrate(calcolati, "lvConvergenze");
    ASSERT_EQ(righe.size(), 2u);
    // The row without forecast has no "I.C." and stands below the other.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"Vuoto", "", "", "", "", ""}));
    EXPECT_EQ(righe[0][1], "21-60");
    EXPECT_EQ(Mostrate(f, "lvListaPrevisioni").size(), 772u);

    calcolati->close();
    Prova::ElaboraEventi();
    EXPECT_TRUE(calcolati.isNull());
    Prova::Premi(f, "cmdCalcoloPrevisioni");
    ASSERT_NE(Finestre::Istanza<frmAlgoritmiCalcolati>(), nullptr);
    EXPECT_EQ(Mostrate(Finestre::Istanza<frmAlgoritmiCalcolati>(), "lvConvergenze"), righe);
}

// Convergences of algorithms of ambi in play: "Spia 7" is not ticked; two algorithms
// forecast 21-60 and two 43-82 (listed as they come, counted in ascending order).
TEST_F(PrevisioniTest, ConvergenzeDegliAlgoritmiInCorso)
{
    auto* f = ApriAmbi();
    const std::string codice23 = "101+05202-10_23111113", codice60 = "101+05202-10_60111113";
    f->Risultati().MostraRisultati({Algoritmo("Ambo su 23", "23", codice23), Algoritmo("Spia 7", " 7", "101+05202-10_07111113"),
                        Algoritmo("Spia 60", "60", codice60), Algoritmo("Spia 81", "81", "101+05202-10_81111113"),
                        Algoritmo("Ancora 23", "23", codice23), Algoritmo("Ancora 60", "60", codice60)});
    Spunta(f, {0, 2, 3, 4, 5});
    Controllo<QLabel>(f, "lblCapo")->setText("prima");
    Prova::Premi(f, "cmdConvergenze");
    const Righe convergenze = Mostrate(f, "lvConvergenze");
    EXPECT_EQ(convergenze, (Righe{{"Ambo su 23", "21-60"}, {"Spia 60", "43-82"}, {"Spia 81", "79-59"},
                                  {"Ancora 23", "21-60"}, {"Ancora 60", "43-82"}}));
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Ambo/i 21-60 e 43-82 previsti 2 volte"});
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbInformation);
    EXPECT_TRUE(Controllo(f, "fraConvergenze")->isVisible());
    EXPECT_EQ(Testo(f, "lblCapo"), "");
    EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), "");
    EXPECT_TRUE(Mostrate(f, "lvListaPrevisioni").empty());
    EXPECT_EQ(Controllo<QProgressBar>(f, "ProgressBar1")->value(), 6);
    EXPECT_FALSE(f->Verifica().Occupato());
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    EXPECT_EQ(Spuntate(f), (std::vector<int>{0, 2, 3, 4, 5}));
    Prova::Anteprima(f, "convergenze");

    // With "Vedi dettaglio" the same: the summary is silent while the command verifies.
    Controllo<QAbstractButton>(f, "chkRiepilogo")->setChecked(true);
    amb.messaggi.Svuota();
    Prova::Premi(f, "cmdConvergenze");
    EXPECT_EQ(Mostrate(f, "lvConvergenze"), convergenze);
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Ambo/i 21-60 e 43-82 previsti 2 volte"});
    EXPECT_TRUE(Mostrate(f, "lvListaPrevisioni").empty());

    EXPECT_TRUE(Controllo(f, "fraConvergenze")->isAncestorOf(Controllo(f, "cmdOk")));
    EXPECT_EQ(Testo(f, "cmdOk"), "Ok");
    Prova::Premi(f, "cmdOk");
    EXPECT_FALSE(Controllo(f, "fraConvergenze")->isVisible());
    EXPECT_EQ(Mostrate(f, "lvConvergenze"), convergenze);
}

// The convergences run as every builder run does: the inputs locked and the run flag set
// while they verify, Stop in the progress window; a stopped run lists nothing and says nothing.
TEST_F(PrevisioniTest, ConvergenzeComeOgniRicerca)
{
    auto* f = ApriAmbi();
    const std::vector<RisultatoAlgoritmo> molti(600, Algoritmo("Ambo su 23", "23", "101+05202-10_23111113"));
    f->Risultati().MostraRisultati(molti);
    for (int r = 0; r < 600; ++r) Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello()->ImpostaSpunta(r, true);
    bool bloccato = false, inCorso = false;
    RicercaInCorso::OsservaPause([&](int) {
        bloccato = !Controllo(f, "cmdCalcola")->isEnabled();
        inCorso = Lotto::ElaborazioneInCorso;
    });
    Prova::Premi(f, "cmdConvergenze");
    RicercaInCorso::OsservaPause({});
    EXPECT_TRUE(bloccato);
    EXPECT_TRUE(inCorso);
    EXPECT_EQ(Mostrate(f, "lvConvergenze").size(), 600u);
    EXPECT_TRUE(Controllo(f, "cmdCalcola")->isEnabled());

    amb.messaggi.Svuota();
    Prova::Premi(f, "cmdOk");
    ASSERT_TRUE(Prova::PremiEFerma(f, "cmdConvergenze", 1));
    EXPECT_TRUE(Mostrate(f, "lvConvergenze").empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_FALSE(Controllo(f, "fraConvergenze")->isVisible());
    EXPECT_FALSE(f->Verifica().Occupato());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
}

// After the search of the fresh settings no algorithm is in play.
TEST_F(PrevisioniTest, ConvergenzeSenzaAlgoritmiInCorso)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Mostrate(f, "ListViewOrdin2").size(), 30u);
    ASSERT_EQ(Testo(f, "lblPrevisioni"), "Nessuna previsione in corso");

    // Nothing ticked: the automatic selection runs once and ticks nothing.
    QSignalSpy selezione(Controllo<QPushButton>(f, "cmdSelezionaAlgoInCorso"), &QPushButton::clicked);
    Prova::Premi(f, "cmdConvergenze");
    EXPECT_EQ(selezione.count(), 1);
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Nessun  algoritmo selezionato!"});
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbInformation);
    EXPECT_FALSE(f->Verifica().Occupato());

    // Ticked but not in play: neither listed nor counted, and the frame hidden.
    amb.messaggi.Svuota();
    Controllo(f, "fraConvergenze")->show();
    Spunta(f, {0, 5});
    Prova::Premi(f, "cmdConvergenze");
    EXPECT_EQ(selezione.count(), 1);
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Nessun algoritmo con previsione in corso!"});
    EXPECT_FALSE(Controllo(f, "fraConvergenze")->isVisible());
    EXPECT_TRUE(Mostrate(f, "lvConvergenze").empty());
    EXPECT_EQ(Testo(f, "lblCapo"), "");
    EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), "");
    EXPECT_TRUE(Mostrate(f, "lvListaPrevisioni").empty());
}

} // namespace

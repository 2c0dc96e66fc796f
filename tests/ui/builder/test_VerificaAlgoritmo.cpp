#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/builder/RigheCostruttore.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/platform/CMouse.h"
#include "ui/platform/Colori.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "CostruttoreDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Scegli;
using Prova::Testo;
using Costruttore::RisultatoAlgoritmo;

const std::string CodiceAmbo = "101+05202-10_23111113";

// A found algorithm as a search lists it: description, counts, "Numero", code.
RisultatoAlgoritmo Algoritmo(const std::string& testo, const std::string& numero, const std::string& codice)
{
    return {testo, {" 10", "   50", "  50 %", numero}, codice, false};
}

// The builder on the shipped archive in the state a search of ambi leaves: period
// 23/08/2016 - 21/08/2026, the ten regional wheels for search and play, every monthly
// index, 9 colpi.
class VerificaTest : public ::testing::Test {
protected:
    frmCostruttore* Apri() { return ProvaCostruttore::ApriAmbi(amb); }
    // A mouse click on the algorithm of that description.
    static void ClicAlgoritmo(QWidget* f, const QString& descrizione)
    {
        auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            const QModelIndex i = v->model()->index(r, 0);
            if (i.data().toString() != descrizione) continue;
            v->scrollTo(i);
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
            return;
        }
        ADD_FAILURE() << "algoritmo non in elenco: " << descrizione.toStdString();
    }
    // Row r of a list as shown, every column.
    static std::vector<std::string> RigaMostrata(QWidget* f, const char* lista, int r)
    {
        auto* m = Controllo<QTreeView>(f, lista)->model();
        std::vector<std::string> t;
        for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->index(r, c).data().toString().toStdString());
        return t;
    }
    static int Righe(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model()->rowCount(); }
    static long ColoreCapo(QWidget* f)
    {
        return Piattaforma::BGRDaColore(Controllo<QLabel>(f, "lblCapo")->palette().color(QPalette::WindowText));
    }
    static std::vector<bool> Spunte(QWidget* f)
    {
        auto* m = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
        std::vector<bool> s;
        for (int r = 0; r < m->Righe(); ++r) s.push_back(m->Spuntata(r));
        return s;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(VerificaTest, IlClicSuUnAlgoritmoNeMostraICasi)
{
    auto* f = Apri();
    f->Risultati().MostraRisultati({Algoritmo("Ambo su 23", "23", CodiceAmbo), Algoritmo("Senza codice", "23", "")});
    QSignalSpy riepilogo(Controllo<QPushButton>(f, "cmdReport_0"), &QPushButton::clicked);
    ClicAlgoritmo(f, "Ambo su 23");

    EXPECT_EQ(Righe(f, "lvListaPrevisioni"), 772);
    EXPECT_EQ(RigaMostrata(f, "lvListaPrevisioni", 0),
              (std::vector<std::string>{"27/08/2016", "NA", "23", " 5", "12", "103", " ", "44- 9", "--", "--", "--",
                                        " 9206", " 9216"}));
    EXPECT_EQ(RigaMostrata(f, "lvListaPrevisioni", 771),
              (std::vector<std::string>{"21/08/2026", "PA", "23", " 3", "12", "134", " ", "86-36", "IN CORSO", "--",
                                        "- 9", "10914", "10915"}));
    const std::pair<const char*, const char*> testi[] = {
        {"lblCapo", "21-60"},
        {"lblDataPrevisione", "07/08/2026"},
        {"lblDescrizioneRisultatiOttenuti", "Ambo su 23 : risultati ottenuti (pr. in corso)"},
        {"lblTag", "101+05202-10_23111113 (21)"},
        {"txtAlgoritmoCapogioco", "Ambo su 23"},
        {"txtCapoGioco", "Ambo su 23"},
        {"lblCapoAbbinamenti", "21-60"},
    };
    for (const auto& [nome, atteso] : testi) EXPECT_EQ(Testo(f, nome), atteso) << nome;
    EXPECT_EQ(ColoreCapo(f), 32768);
    EXPECT_EQ(Controllo(f, "txtAlgoritmoCapogioco")->property("Tag").toString().toStdString(), CodiceAmbo);
    EXPECT_EQ(Controllo(f, "txtCapoGioco")->property("Tag").toString().toStdString(), CodiceAmbo);
    EXPECT_TRUE(Controllo(f, "cmdReport_0")->isEnabled());
    EXPECT_EQ(riepilogo.count(), 0);   // "Vedi dettaglio" not ticked
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Anteprima(f, "VerificaAmbo");

    // A code the verifier refuses: its message, and the cases shown stay.
    ClicAlgoritmo(f, "Senza codice");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Calcolo impossibile: algoritmo mancante."});
    EXPECT_EQ(Righe(f, "lvListaPrevisioni"), 772);
    EXPECT_EQ(Testo(f, "lblCapo"), "21-60");
    EXPECT_EQ(Testo(f, "lblDataPrevisione"), "07/08/2026");
    EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), "Ambo su 23 : risultati ottenuti (pr. in corso)");
    EXPECT_EQ(Testo(f, "lblTag"), " (0)");

    // With "Vedi dettaglio" ticked the click presses the summary at once.
    Controllo<QAbstractButton>(f, "chkRiepilogo")->setChecked(true);
    ClicAlgoritmo(f, "Ambo su 23");
    EXPECT_EQ(riepilogo.count(), 1);
}

// A period whose cases have all had their colpi: the newest forecast in dark red.
TEST_F(VerificaTest, SenzaCasiInCorsoLaPrevisionePiuRecenteInRosso)
{
    auto* f = Apri();
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
    ASSERT_TRUE(f->PreparaStatoRicerca());
    f->Risultati().MostraRisultati({Algoritmo("Ambo su 23", "23", CodiceAmbo)});
    Controllo<QLabel>(f, "lblDataPrevisione")->setText("vecchia");
    ClicAlgoritmo(f, "Ambo su 23");
    ASSERT_GT(Righe(f, "lvListaPrevisioni"), 0);
    const auto& ultima = f->Verifica().RigheVerifica().back();
    EXPECT_NE(ultima.Testi[8], "IN CORSO");
    EXPECT_EQ(Testo(f, "lblCapo").toStdString(), ultima.Testi[7]);
    EXPECT_EQ(ColoreCapo(f), 128);
    EXPECT_EQ(Testo(f, "lblDataPrevisione"), "");
    EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), "Ambo su 23 : risultati ottenuti");
}

// A verification looks the period up from the pickers as they stand: the commands after it
// (the forecasts' statistics, the lunghetta's ages) work on that period, not on the search's.
TEST_F(VerificaTest, LaVerificaFissaIlPeriodoDellaSessione)
{
    auto* f = Apri();
    const std::int32_t inizio = f->Sessione().InizioPeriodo, fine = f->Sessione().FinePeriodo;
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
    EXPECT_EQ(f->Sessione().FinePeriodo, fine);
    f->Risultati().MostraRisultati({Algoritmo("Ambo su 23", "23", CodiceAmbo)});
    ClicAlgoritmo(f, "Ambo su 23");
    const std::int32_t nuova = f->Sessione().FinePeriodo;
    auto data = [](std::int32_t r) {
        return QDate::fromString(QString::fromStdString(Lotto::DataEstrazione(r, Lotto::ArchivioCostruttore)), "dd/MM/yyyy");
    };
    EXPECT_LT(nuova, fine);
    EXPECT_LE(data(nuova), QDate(2025, 12, 31));
    EXPECT_GT(data(nuova + 1), QDate(2025, 12, 31));
    EXPECT_EQ(f->Sessione().InizioPeriodo, inizio);
}

// The search kind and spia kind of the window choose the verifier and its hit rule.
TEST_F(VerificaTest, IlTipoDiRicercaSceglieLaVerifica)
{
    struct Caso {
        int spia;
        const char* tipo;
        bool tuttoLArchivio;
        const char* numero;
        std::string codice;
        int righe;
        const char* capo;
        long colore;
        const char* data;
        const char* titolo;
    };
    const Caso casi[] = {
        {0, "Terzine x ambo", false, "23", "010611_23111113", 885, "38-45-87", 32768, "11/08/2026",
         "T : risultati ottenuti (pr. in corso)"},
        {0, "Terzine x terno", false, "23", "010611_23111113", 756, "16- 1-75", 32768, "07/08/2026",
         "T : risultati ottenuti (pr. in corso)"},
        {3, "Ambate", true, "12-34", "101+00045_12111111342", 1253, "20", 128, "", "T : risultati ottenuti"},
    };
    auto* f = Apri();
    for (const auto& c : casi) {
        Controllo<QAbstractButton>(f, QString("optSpia_%1").arg(c.spia))->click();
        Scegli(f, "cboTipoRicerca", c.tipo);
        if (c.tuttoLArchivio) {
            Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(1871, 1, 7));
            ASSERT_TRUE(f->PreparaStatoRicerca());
        }
        f->Risultati().MostraRisultati({Algoritmo("T", c.numero, c.codice)});
        ClicAlgoritmo(f, "T");
        EXPECT_EQ(Righe(f, "lvListaPrevisioni"), c.righe) << c.tipo;
        EXPECT_EQ(Testo(f, "lblCapo"), c.capo) << c.tipo;
        EXPECT_EQ(ColoreCapo(f), c.colore) << c.tipo;
        EXPECT_EQ(Testo(f, "lblDataPrevisione"), c.data) << c.tipo;
        EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), c.titolo) << c.tipo;
    }
    EXPECT_EQ(RigaMostrata(f, "lvListaPrevisioni", 0),
              (std::vector<std::string>{"26/06/1875", "TO", "12-34", "1-2", " 4", " 26", " ", "44", "03/07/1875", "NA",
                                        " 1", "  234", "  235"}));
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// An ambata wins only at the positions ticked in "Posizione definita dell'ambata".
TEST_F(VerificaTest, PosizioniDellAmbataDaiRiquadri)
{
    auto* f = Apri();
    Scegli(f, "cboTipoRicerca", "Ambate");
    auto vincenti = [f](const std::vector<int>& posizioni) {
        for (int p = 1; p <= 5; ++p)
            Controllo<QAbstractButton>(f, QString("chkPosizioneA_%1").arg(p))
                ->setChecked(std::find(posizioni.begin(), posizioni.end(), p) != posizioni.end());
        f->Risultati().MostraRisultati({Algoritmo("A", "23", "101+00045_23111113")});
        ClicAlgoritmo(f, "A");
        int n = 0;
        for (const auto& r : f->Verifica().RigheVerifica())
            if (r.Testi[8] != "IN CORSO" && r.Testi[8] != "--") ++n;
        return n;
    };
    const int tutte = vincenti({1, 2, 3, 4, 5});
    const int prima = vincenti({1});
    EXPECT_GT(tutte, prima);
    EXPECT_GT(prima, 0);
    EXPECT_EQ(vincenti({}), 0);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The spia of the "Numero" cell: with an ambo spia both numbers, otherwise the first.
TEST_F(VerificaTest, SpiaDallaColonnaNumero)
{
    struct Caso { int spia; const char* tipo; std::string codice; const char* colonnaNumero; };
    const Caso casi[] = {
        {3, "Ambi (posiz. q.e.)", "101+05202-10_0745111110", " 7-45"},
        {0, "Ambi", "101+05202-10_07111113", " 7"},
    };
    auto* f = Apri();
    for (const auto& c : casi) {
        Controllo<QAbstractButton>(f, QString("optSpia_%1").arg(c.spia))->click();
        Scegli(f, "cboTipoRicerca", c.tipo);
        f->Risultati().MostraRisultati({Algoritmo("Algoritmo", " 7-45", c.codice)});
        ClicAlgoritmo(f, "Algoritmo");
        ASSERT_GT(Righe(f, "lvListaPrevisioni"), 0) << c.tipo;
        for (int r = 0; r < Righe(f, "lvListaPrevisioni"); ++r)
            ASSERT_EQ(RigaMostrata(f, "lvListaPrevisioni", r)[2], c.colonnaNumero) << c.tipo;
        EXPECT_TRUE(amb.messaggi.Vuoto()) << c.tipo;
    }
}

// "Seleziona gli algoritmi con previsione in corso" ticks the algorithms with a case in
// play among the newest txtColpi draws and at most txtColpiDaGiocare colpi to go: the
// same cases the click shows in full.
TEST_F(VerificaTest, SelezioneDegliAlgoritmiInCorso)
{
    auto* f = Apri();
    const std::vector<RisultatoAlgoritmo> algoritmi = {
        Algoritmo("Spia 23", "23", "101+05202-10_23111113"), Algoritmo("Spia 7", " 7", "101+05202-10_07111113"),
        Algoritmo("Spia 45", "45", "101+05202-10_45111113"), Algoritmo("Spia 60", "60", "101+05202-10_60111113"),
        Algoritmo("Spia 81", "81", "101+05202-10_81111113"), Algoritmo("Spia 12", "12", "101+05202-10_12111113")};
    f->Risultati().MostraRisultati(algoritmi);
    auto* m = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();

    // What each algorithm has in play, from its full verification: the colpi left of each case.
    std::vector<std::vector<int>> restanti;
    for (const auto& a : algoritmi) {
        ClicAlgoritmo(f, QString::fromStdString(a.Testo));
        std::vector<int> r;
        for (const auto& riga : f->Verifica().RigheVerifica())
            if (riga.Testi[8] == "IN CORSO") r.push_back(std::stoi(riga.Testi[10].substr(1)));
        restanti.push_back(r);
    }
    // The rows and the forecast of the last click stay through the selection.
    const auto righe = f->Verifica().RigheVerifica();
    const QString capo = Testo(f, "lblCapo"), data = Testo(f, "lblDataPrevisione"),
                  titolo = Testo(f, "lblDescrizioneRisultatiOttenuti");

    bool qualcunoSi = false, qualcunoNo = false;
    for (int soglia : {9, 5, 3, 1, 0}) {
        Controllo<QAbstractButton>(f, "chkSeleziona")->setChecked(true);
        Prova::Scrivi(f, "txtColpiDaGiocare", QString::number(soglia));
        Prova::Premi(f, "cmdSelezionaAlgoInCorso");
        std::vector<bool> attese;
        for (std::size_t i = 0; i < algoritmi.size(); ++i) {
            bool inCorso = false;
            for (int k : restanti[i]) inCorso = inCorso || k <= soglia;
            attese.push_back(inCorso);
            (inCorso ? qualcunoSi : qualcunoNo) = true;
        }
        std::vector<bool> spunte;
        for (const auto& a : algoritmi)
            for (int r = 0; r < m->Righe(); ++r)
                if (m->Etichetta(r) == a.Codice) spunte.push_back(m->Spuntata(r));
        EXPECT_EQ(spunte, attese) << soglia;
        EXPECT_FALSE(Controllo<QAbstractButton>(f, "chkSeleziona")->isChecked());
        EXPECT_FALSE(f->Verifica().Occupato());
        EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
        EXPECT_EQ(f->Verifica().RigheVerifica().size(), righe.size());
        EXPECT_EQ(f->Verifica().RigheVerifica().back().Testi, righe.back().Testi);
        EXPECT_EQ(Testo(f, "lblCapo"), capo);
        EXPECT_EQ(Testo(f, "lblDataPrevisione"), data);
        EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), titolo);
    }
    EXPECT_TRUE(qualcunoSi && qualcunoNo);   // the thresholds tell the algorithms apart

    // Without colpi nothing is in play: every tick goes, the cases shown stay.
    Prova::Scrivi(f, "txtColpi", "");
    Prova::Premi(f, "cmdSelezionaAlgoInCorso");
    EXPECT_TRUE(m->RigheSpuntate().empty());
    EXPECT_EQ(f->Verifica().RigheVerifica().size(), righe.size());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The selection runs under the hourglass; a code it cannot verify gets its message and no tick.
TEST_F(VerificaTest, LaSelezioneSottoLaClessidra)
{
    // Notes the pointer in force when each message is shown.
    struct MessaggiConPuntatore final : Messaggi::ServizioMessaggi {
        int Mostra(const Messaggi::Messaggio& m) override
        {
            visti.emplace_back(m.testo, CMouse::PuntatoreCorrente());
            return 1;
        }
        std::vector<std::pair<std::string, int>> visti;
    };
    auto* f = Apri();
    f->Risultati().MostraRisultati({Algoritmo("Vuoto", "23", ""), Algoritmo("Ambo su 23", "23", CodiceAmbo)});
    MessaggiConPuntatore messaggi;
    Messaggi::ImpostaServizioMessaggi(&messaggi);
    Prova::Premi(f, "cmdSelezionaAlgoInCorso");
    Messaggi::ImpostaServizioMessaggi(&amb.messaggi);
    EXPECT_EQ(messaggi.visti, (std::vector<std::pair<std::string, int>>{
                                  {"Calcolo impossibile: algoritmo mancante.", CMouse::vbHourglass}}));
    EXPECT_EQ(CMouse::PuntatoreCorrente(), CMouse::vbDefault);
    EXPECT_EQ(Spunte(f), (std::vector<bool>{false, true}));
}

// Sorting the cases by a header does not change which forecast is shown.
TEST_F(VerificaTest, LOrdineDellaListaNonCambiaLaPrevisione)
{
    auto* f = Apri();
    f->Risultati().MostraRisultati({Algoritmo("Ambo su 23", "23", CodiceAmbo)});
    auto* casi = Controllo<ListaNumerica>(f, "lvListaPrevisioni");
    for (int colonna : {0, 7, 8, 10}) {
        casi->ColonnaCliccata(colonna);
        ClicAlgoritmo(f, "Ambo su 23");
        EXPECT_EQ(Testo(f, "lblCapo"), "21-60") << colonna;
        EXPECT_EQ(Testo(f, "lblDataPrevisione"), "07/08/2026") << colonna;
        Prova::Premi(f, "cmdSelezionaAlgoInCorso");
        EXPECT_EQ(Testo(f, "lblCapo"), "21-60") << colonna;
        EXPECT_EQ(Testo(f, "lblDataPrevisione"), "07/08/2026") << colonna;
    }
}

// Nothing selected or nothing listed: the click and the selection do nothing else.
TEST_F(VerificaTest, SenzaAlgoritmiNienteDaVerificare)
{
    auto* f = Apri();
    Controllo<QLabel>(f, "lblCapo")->setText("prima");
    Controllo<QLabel>(f, "lblTag")->setText("prima");
    emit Controllo<ListaNumerica>(f, "ListViewOrdin2")->RigaCliccata(0);
    Controllo<QAbstractButton>(f, "chkSeleziona")->setChecked(true);
    Prova::Premi(f, "cmdSelezionaAlgoInCorso");
    EXPECT_FALSE(Controllo<QAbstractButton>(f, "chkSeleziona")->isChecked());
    EXPECT_FALSE(f->Verifica().VerificaAlgoritmo("A", CodiceAmbo, 23, 0, 9));
    EXPECT_EQ(Testo(f, "lblCapo"), "prima");
    EXPECT_EQ(Testo(f, "lblTag"), "prima");

    // Listed but none selected.
    f->Risultati().MostraRisultati({Algoritmo("Ambo su 23", "23", CodiceAmbo)});
    emit Controllo<ListaNumerica>(f, "ListViewOrdin2")->RigaCliccata(0);
    EXPECT_EQ(Righe(f, "lvListaPrevisioni"), 0);
    EXPECT_EQ(Testo(f, "lblTag"), "prima");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

} // namespace

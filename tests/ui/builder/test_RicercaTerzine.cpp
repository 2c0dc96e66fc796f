/*
 * Tests the builder's Terzine search on the shipped archive, driving the real controls. Each test
 * sets up the window through Apri, presses cmdCalcola, then checks the messages, the labels and
 * the two lists. It also compares ListViewOrdin2 with the literal reference search, run on the
 * context the window's session holds after that run. Mostrate and Attese build rows of the same
 * shape, so the two lists compare as whole vectors. RicercaFinita checks at the end that no
 * processing flag or progress window is left behind.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTreeView>

#include <map>
#include <set>

#include "core/app/Lotto.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmElaborazioni.h"
#include "riferimenti/TerzineLetterale.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Scegli;
using Prova::Testo;

// The rows of a list as shown: every column, then the row's tag.
std::vector<std::vector<std::string>> Mostrate(QWidget* f, const char* lista)
{
    auto* m = Controllo<QTreeView>(f, lista)->model();
    // qobject_cast yields null for a model that is not a ModelloLista; such rows then get no tag
    // column.
    auto* ml = qobject_cast<ModelloLista*>(m);
    std::vector<std::vector<std::string>> righe;
    for (int r = 0; r < m->rowCount(); ++r) {
        std::vector<std::string> riga;
        for (int c = 0; c < m->columnCount(); ++c) riga.push_back(m->index(r, c).data().toString().toStdString());
        // The tag is looked up at RigaDati(r), not at r, and appended last, so v.back() in the
        // tests is the tag.
        if (ml) riga.push_back(ml->Etichetta(ml->RigaDati(r)));
        righe.push_back(std::move(riga));
    }
    return righe;
}

// The items of a search result as the list shows them.
std::vector<std::vector<std::string>> Attese(const Costruttore::RisultatoRicerca& r)
{
    std::vector<std::vector<std::string>> righe;
    for (const auto& a : r.Risultati)
        righe.push_back({a.Testo, a.SottoVoci[0], a.SottoVoci[1], a.SottoVoci[2], a.SottoVoci[3], a.Codice});
    return righe;
}

// The builder on the shipped archive: a Terzine search of the number spia with the
// options of each test, run through the real controls.
class RicercaTerzineTest : public ::testing::Test {
protected:
    frmCostruttore* Apri(const char* tipo, const char* indice, QDate dal, QDate al, int ricerca, int gioco)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        // An empty string means the archive opened; the window is only shown after that.
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        // The spia option is clicked before the type combo is chosen.
        Controllo<QAbstractButton>(f, "optSpia_0")->click();
        Scegli(f, "cboTipoRicerca", tipo);
        Scegli(f, "cboIndice", indice);
        // Wheels 0 to 11: only index ricerca is ticked for search and only gioco for play. For
        // example, ricerca 1 and gioco 6 tick chkRuota_1 and chkRuotaG_6 and clear the other 22
        // boxes.
        for (int w = 0; w <= 11; ++w) {
            Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->setChecked(w == ricerca);
            Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(w))->setChecked(w == gioco);
        }
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(dal);
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(al);
        return f;
    }
    // The search written the plain way on the window's last run.
    static Costruttore::RisultatoRicerca Riferimento(frmCostruttore* f)
    {
        // The context is read after the run, so the reference search uses the same period and
        // options the window used.
        const Costruttore::ContestoRicerca c = f->Sessione().Contesto();
        return Riferimento::CercaTerzineLetterale(c);
    }
    static void RicercaFinita()
    {
        // Both global flags must be cleared once the run returns, whatever ended it.
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
        EXPECT_FALSE(Lotto::StopRichiesto);
        auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
        EXPECT_TRUE(!elaborazioni || !elaborazioni->isVisible());
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(RicercaTerzineTest, PerAmboNumeroFisso)
{
    auto* f = Apri("Terzine x ambo", "Tutti", QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 1);
    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(48);   // 49
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Mostrate(f, "lstVListaUscite").size(), 16u);
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite del numero  49 sulle ruote di ricerca nel periodo considerato:  16");
    const auto voci = Mostrate(f, "ListViewOrdin2");
    // ASSERT stops the test here, so the loop below never runs on a list of the wrong size.
    ASSERT_EQ(voci.size(), 15u);
    EXPECT_EQ(voci, Attese(Riferimento(f)));
    for (const auto& v : voci) {
        EXPECT_EQ(v.back().size(), 15u);
        // The first six characters of the tag may differ from row to row; the rest must match.
        EXPECT_EQ(v.back().substr(6), "_49111112");
        // v[4] is the fourth sub-item, the column that Attese fills from SottoVoci[3].
        EXPECT_EQ(v[4], "49");
    }
    RicercaFinita();
    Prova::Anteprima(f, "costruttore-terzine-ambo");
}

// Every number in turn, the last draw of each month: each value lists the triples tied
// with its best, at most 15.
TEST_F(RicercaTerzineTest, PerTernoTuttiINumeri)
{
    auto* f = Apri("Terzine x terno", "Ultima", QDate(2024, 1, 1), QDate(2025, 12, 31), 0, 0);
    Controllo<QAbstractButton>(f, "optTipo_1")->click();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Mostrate(f, "lstVListaUscite").size(), 947u);
    const auto voci = Mostrate(f, "ListViewOrdin2");
    ASSERT_FALSE(voci.empty());
    EXPECT_EQ(voci, Attese(Riferimento(f)));
    // For each v[4] value, the set of distinct v[2] values it lists. If every row for a value
    // shares one v[2], the set holds one entry.
    std::map<std::string, std::set<std::string>> punteggi;
    std::map<std::string, int> perValore;
    for (const auto& v : voci) {
        punteggi[v[4]].insert(v[2]);
        ++perValore[v[4]];
    }
    for (const auto& [valore, p] : punteggi) {
        EXPECT_EQ(p.size(), 1u) << valore;
        EXPECT_LE(perValore[valore], 15) << valore;
    }
    RicercaFinita();
}

// Every draw with monthly index 1 is an occurrence, played on Napoli for 5 colpi, the
// period moved back by the colpi.
TEST_F(RicercaTerzineTest, SoloIndiceMensile)
{
    auto* f = Apri("Terzine x ambo", "1", QDate(2020, 1, 1), QDate(2025, 12, 31), 1, 6);
    Controllo<QAbstractButton>(f, "optTipo_2")->click();
    // The colpi are written after the option click, so the option does not reset them.
    Controllo<QAbstractButton>(f, "chkUltime")->setChecked(false);
    Prova::Scrivi(f, "txtColpi", "5");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "lblSortite"), "Occorrenze dell'indice mensile 1 :  71");
    const auto righe = Mostrate(f, "lstVListaUscite");
    ASSERT_EQ(righe.size(), 71u);
    for (const auto& r : righe) {
        // Occurrences found by index alone show "--" in columns 2 and 3.
        EXPECT_EQ(r[2], "--");
        EXPECT_EQ(r[3], "--");
    }
    const auto voci = Mostrate(f, "ListViewOrdin2");
    ASSERT_FALSE(voci.empty());
    EXPECT_EQ(voci, Attese(Riferimento(f)));
    for (const auto& v : voci) {
        EXPECT_EQ(v[4], "--");
        EXPECT_EQ(v.back().substr(6), "_01111113");
    }
    RicercaFinita();
}

// A difference of 90 is refused in a plain box, after the results of the previous run were cleared.
TEST_F(RicercaTerzineTest, DifferenzaNovantaRifiutata)
{
    auto* f = Apri("Terzine x ambo", "Tutti", QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 1);
    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(48);   // 49
    Prova::Premi(f, "cmdCalcola");
    // The first run must fill the list, so that the empty list later shows it was cleared.
    ASSERT_EQ(Mostrate(f, "ListViewOrdin2").size(), 15u);
    Controllo<QAbstractButton>(f, "optSpia_2")->click();
    Scegli(f, "cboTipoRicerca", "Terzine x ambo");
    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(89);   // 90
    // Emptied first, so Ultimo is the message of the second press only.
    amb.messaggi.Svuota();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Differenza non permessa.");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), 0);
    ASSERT_TRUE(f->focusWidget());
    EXPECT_EQ(f->focusWidget()->objectName(), "cboNumero");
    EXPECT_TRUE(Mostrate(f, "ListViewOrdin2").empty());
    RicercaFinita();
}

// Stop during the only value: nothing listed, "Elaborazione parziale", none of the
// closing steps (end date, forecast label).
TEST_F(RicercaTerzineTest, StopConUnSoloValore)
{
    // The whole archive, with wheel 11 added below beside wheel 0.
    auto* f = Apri("Terzine x ambo", "Tutti", QDate(1871, 1, 7), QDate(2026, 8, 21), 0, 0);
    Controllo<QAbstractButton>(f, "chkRuota_11")->setChecked(true);
    Controllo<QAbstractButton>(f, "chkRuotaG_11")->setChecked(true);
    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(48);   // 49
    Prova::Scrivi(f, "txtColpi", "500");
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    // The hook returns true at the first progress call that carries a phase name, which presses
    // stop. premuto records that the stop happened.
    const bool& premuto = Prova::PremiStopAllaChiamata(
        [](std::int64_t, std::int64_t, const std::string& fase) { return !fase.empty(); });
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(premuto);
    EXPECT_EQ(Testo(f, "lblSortite"), "Elaborazione parziale");
    EXPECT_TRUE(Mostrate(f, "lstVListaUscite").empty());
    EXPECT_TRUE(Mostrate(f, "ListViewOrdin2").empty());
    EXPECT_EQ(Testo(f, "lblPrevisioni"), "");
    // The end date keeps the text written before the run, which shows the closing step that sets
    // it was skipped.
    EXPECT_EQ(Testo(f, "txtDataFine"), "01/01/2000");
    RicercaFinita();
}

} // namespace

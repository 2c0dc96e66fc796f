/*
 * Drives the builder window through an ambata search with an ambo spia on the shipped archive,
 * pressing cmdCalcola and checking the two result lists, labels, focus and message log. The
 * fixture's Apri sets the wheels, dates and colpi that every test starts from; the test then
 * adjusts options before the run. After a run, ComeIlRiferimento rebuilds the same search with
 * Riferimento::CercaAmbateAmboSpiaLetterale from the session's context and requires identical
 * rows, so the literal search is the oracle. The cases cover a typed ambo, the last-sortite mode
 * with positions, every ambo, the refusals, and a Stop pressed from the engine's progress
 * callback.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "riferimenti/AmbateAmboSpiaLetterale.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/platform/Colori.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Prova::Controllo;
using ProvaCostruttore::Riga;
using ProvaCostruttore::Righe;
using Prova::Scegli;
using Prova::Testo;

// Radio buttons, check boxes and push buttons are all fetched through their common base, so one
// helper serves every option below.
QAbstractButton* Pulsante(QWidget* f, const QString& nome) { return Controllo<QAbstractButton>(f, nome); }

// The cells of a list's row as shown, with the row's tag last.

QStringList Celle(const Costruttore::RisultatoAlgoritmo& a)
{
    // Text comes first and the sub-items follow in order, with Codice appended last, matching the
    // column order the result list shows.
    QStringList l{QString::fromStdString(a.Testo)};
    for (const auto& s : a.SottoVoci) l << QString::fromStdString(s);
    return l << QString::fromStdString(a.Codice);
}

class RicercaAmbateAmboSpiaTest : public ::testing::Test {
protected:
    // The builder on the shipped archive, set for an ambata search with an ambo spia on the
    // given wheels, every monthly index, from `dal` to 21/08/2026.
    frmCostruttore* Apri(std::initializer_list<int> ricerca, std::initializer_list<int> gioco, const QDate& dal)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        // An empty string from Apri means the archive folder opened without error; the builder
        // needs the draws loaded before it is shown.
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Pulsante(f, "optSpia_3")->setChecked(true);
        Scegli(f, "cboTipoRicerca", "Ambate");
        Scegli(f, "cboIndice", "Tutti");
        // Boxes 0 to 11 are each set, not only ticked, so a box is checked exactly when its index
        // appears in the list; std::count greater than zero is a membership test.
        for (int w = 0; w <= 11; ++w) {
            Pulsante(f, QString("chkRuota_%1").arg(w))->setChecked(std::count(ricerca.begin(), ricerca.end(), w) > 0);
            Pulsante(f, QString("chkRuotaG_%1").arg(w))->setChecked(std::count(gioco.begin(), gioco.end(), w) > 0);
        }
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(dal);
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2026, 8, 21));
        Prova::Scrivi(f, "txtColpi", "9");
        return f;
    }
    // The result list equals the plain search's on the options and draws of the last run.
    static void ComeIlRiferimento(frmCostruttore* f)
    {
        // The context is read after the run, so the reference search sees the same options and
        // draws the window used.
        const Costruttore::ContestoRicerca c = f->Sessione().Contesto();
        const auto rif = Riferimento::CercaAmbateAmboSpiaLetterale(c);
        ASSERT_EQ(Righe(f, "lstVListaUscite"), static_cast<int>(rif.Uscite.size()));
        for (int r = 0; r < Righe(f, "lstVListaUscite"); ++r) {
            QStringList attese;
            for (const auto& t : rif.Uscite[static_cast<std::size_t>(r)].Testi()) attese << QString::fromStdString(t);
            // Only the first seven cells of each sortita row are compared with the reference
            // texts.
            ASSERT_EQ(Riga(f, "lstVListaUscite", r).mid(0, 7), attese) << r;
        }
        ASSERT_EQ(Righe(f, "ListViewOrdin2"), static_cast<int>(rif.Risultati.size()));
        for (int r = 0; r < Righe(f, "ListViewOrdin2"); ++r)
            EXPECT_EQ(Riga(f, "ListViewOrdin2", r), Celle(rif.Risultati[static_cast<std::size_t>(r)])) << r;
    }
    Prova::AmbienteFinestre amb;
};

// The ambo typed as 90 and 1 on all eleven wheels over the whole archive, played on Bari.
TEST_F(RicercaAmbateAmboSpiaTest, AmboFissoSullArchivioIntero)
{
    auto* f = Apri({0, 11}, {1}, QDate(1871, 1, 7));
    Prova::Scrivi(f, "txtAmbo_1", "90");
    Prova::Scrivi(f, "txtAmbo_2", "1");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The ambo typed as 90 then 1 is rewritten in ascending order, 1 then 90, by the search.
    EXPECT_EQ(Testo(f, "txtAmbo_1"), "1");
    EXPECT_EQ(Testo(f, "txtAmbo_2"), "90");
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 262);
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite dell'ambo  1- 90 sulle ruote di ricerca nel periodo considerato:  262");
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 30);
    for (int r = 0; r < 30; ++r) {
        const auto riga = Riga(f, "ListViewOrdin2", r);
        EXPECT_EQ(riga[1], " 262");
        EXPECT_EQ(riga[4], " 1-90");
        // All thirty results share the ambo and options, so every tag has the same length and the
        // same ending.
        EXPECT_EQ(riga.last().size(), 21);
        EXPECT_TRUE(riga.last().endsWith("_01111110900")) << riga.last().toStdString();
    }
    ComeIlRiferimento(f);
    EXPECT_TRUE(Controllo<QPushButton>(f, "cmdCoperturaTotale_0")->isEnabled());
    EXPECT_EQ(Testo(f, "txtDataFine"), "21/08/2026");
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    EXPECT_TRUE(!elaborazioni || !elaborazioni->isVisible());
    Prova::Anteprima(f, "costruttore-ambate-ambo-spia");
}

// 12 and 5 at positions 1 and 2 only, the drawn numbers themselves, validity position 1, the
// last 10 sortite up to 21/08/2026, colpi 18.
TEST_F(RicercaAmbateAmboSpiaTest, UltimeSortiteSoloPosizione)
{
    auto* f = Apri({0}, {0}, QDate(2016, 8, 23));
    Prova::Scrivi(f, "txtAmbo_1", "12");
    Prova::Scrivi(f, "txtAmbo_2", "5");
    Pulsante(f, "optPosizioniAmbi_1")->setChecked(true);
    // Of boxes 6 to 10 only 6 and 7 stay ticked, limiting the ambo to the first two positions.
    for (int i = 6; i <= 10; ++i) Pulsante(f, QString("chkPosizione_%1").arg(i))->setChecked(i <= 7);
    for (int i = 2; i <= 5; ++i) Pulsante(f, QString("chkPosizioneA_%1").arg(i))->setChecked(false);
    // Validity is limited to position 1 by clearing boxes 2 to 5 and ticking box 1.
    Pulsante(f, "chkPosizioneA_1")->setChecked(true);
    Pulsante(f, "chkPosizionale")->setChecked(true);
    Pulsante(f, "optPeriodo_1")->setChecked(true);
    Scegli(f, "cboSortite", "10");
    Prova::Scrivi(f, "txtColpi", "18");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "txtAmbo_1"), "5");
    EXPECT_EQ(Testo(f, "txtAmbo_2"), "12");
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Riga(f, "lstVListaUscite", r)[2], " 5-12");
    ASSERT_GT(Righe(f, "ListViewOrdin2"), 0);
    for (int r = 0; r < Righe(f, "ListViewOrdin2"); ++r) {
        const auto riga = Riga(f, "ListViewOrdin2", r);
        // The first cell must read like " 3' su BA": a position from 1 to 5 and a two-letter wheel
        // code.
        EXPECT_TRUE(QRegularExpression("^ [1-5]' su [A-Z]{2}$").match(riga[0]).hasMatch()) << riga[0].toStdString();
        // The first three characters of the tag differ between rows; the rest is the same for
        // each.
        EXPECT_EQ(riga.last().mid(3), "+00000_05110001122");
    }
    ComeIlRiferimento(f);
    Prova::Anteprima(f, "costruttore-ambate-ambo-spia-sortite");
}

// Every ambo on Bari, played on Bari, in the first quarter of 2025.
TEST_F(RicercaAmbateAmboSpiaTest, TuttiGliAmbi)
{
    auto* f = Apri({1}, {1}, QDate(2025, 1, 1));
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 3, 31));
    Pulsante(f, "optTipoAmbi_1")->setChecked(true);
    // An old date is written so the check below shows the run replacing it with the last draw in
    // the period.
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Righe(f, "lstVListaUscite"), 510);
    // In the every-ambo mode there is no single ambo to count, so the sortite label stays empty
    // and total coverage is disabled.
    EXPECT_EQ(Testo(f, "lblSortite"), "");
    EXPECT_FALSE(Controllo<QPushButton>(f, "cmdCoperturaTotale_0")->isEnabled());
    EXPECT_EQ(Testo(f, "txtDataFine"), "29/03/2025");   // the last draw up to 31/03/2025
    ComeIlRiferimento(f);
}

// The refusals: message, exclamation icon, focus; the results of the previous search stay before the results
// are cleared, and go from the sortite on (a click on a position box clears them itself).
TEST_F(RicercaAmbateAmboSpiaTest, Rifiuti)
{
    auto* f = Apri({1}, {1}, QDate(2025, 1, 1));
    struct Caso {
        const char* nome;
        std::function<void()> imposta;
        const char* messaggio;
        // Only a non-empty name is checked against the focused widget; the loop skips the focus
        // check otherwise.
        const char* fuoco;   // "" = unchanged
        bool azzerati;
    };
    auto ambo = [f](const char* a, const char* b) {
        return [f, a, b] {
            Prova::Scrivi(f, "txtAmbo_1", a);
            Prova::Scrivi(f, "txtAmbo_2", b);
        };
    };
    // azzerati marks the refusals that come after the results are cleared; for the others the
    // previous row count must survive.
    const Caso casi[] = {
        {"12 e 12", ambo("12", "12"), "Inserire correttamente l'ambo spia !", "txtAmbo_1", false},
        {"5 e 0", ambo("5", "0"), "Inserire correttamente l'ambo spia !", "txtAmbo_2", false},
        {"5 e 91", ambo("5", "91"), "Inserire correttamente l'ambo spia !", "txtAmbo_2", false},
        {"primo vuoto", ambo("", "5"), "Inserire correttamente l'ambo spia !", "txtAmbo_1", false},
        {"nessuna posizione di validità",
         [f] {
             for (int i = 1; i <= 5; ++i) Pulsante(f, QString("chkPosizioneA_%1").arg(i))->setChecked(false);
         },
         "Scegliere almeno una posizione validità algoritmo !", "", true},
        {"una posizione sola",
         [f] {
             Pulsante(f, "optPosizioniAmbi_1")->setChecked(true);
             for (int i = 6; i <= 10; ++i) Pulsante(f, QString("chkPosizione_%1").arg(i))->setChecked(i == 8);
         },
         "Scegliere almeno due posizioni estrattive !", "", true},
        {"colpi vuoti", [f] { Prova::Scrivi(f, "txtColpi", ""); }, "Inserire il n. di colpi di gioco !", "txtColpi", false},
        {"sortite vuote",
         [f] {
             Pulsante(f, "optPeriodo_1")->setChecked(true);
             Controllo<QComboBox>(f, "cboSortite")->setCurrentIndex(-1);
         },
         "Inserire il n. di sortite da ricercare!", "cboSortite", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A search that finds something first.
        Pulsante(f, "optPeriodo_0")->setChecked(true);
        Pulsante(f, "optPosizioniAmbi_0")->setChecked(true);
        for (int i = 1; i <= 5; ++i) Pulsante(f, QString("chkPosizioneA_%1").arg(i))->setChecked(true);
        Prova::Scrivi(f, "txtColpi", "9");
        ambo("1", "2")();
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2016, 8, 23));
        Prova::Premi(f, "cmdCalcola");
        const int trovati = Righe(f, "ListViewOrdin2");
        ASSERT_GT(trovati, 0);
        // The log is emptied and focus moved to the window, so the message and focus checked
        // afterwards come only from the refused run.
        amb.messaggi.Svuota();
        f->setFocus();
        c.imposta();
        Prova::Premi(f, "cmdCalcola");
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
        // Example: if the valid search found 12 rows, an ambo refusal leaves 12 while a position
        // refusal leaves 0.
        EXPECT_EQ(Righe(f, "ListViewOrdin2"), c.azzerati ? 0 : trovati);
        if (*c.fuoco) {
            ASSERT_TRUE(f->focusWidget());
            EXPECT_EQ(f->focusWidget()->objectName(), c.fuoco);
        }
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    }
}

// Stop during "Tutti gli ambi", pressed at the engine's first progress call that counts a tenth
// of the ambi finished (the ambi are shared out over the cores in order, so by then the first
// ones are done): the items of the ambi finished, the rows of the ambi reached, nothing else
// written.
TEST_F(RicercaAmbateAmboSpiaTest, Stop)
{
    auto* f = Apri({0, 11}, {0}, QDate(1871, 1, 7));
    Pulsante(f, "optTipoAmbi_1")->setChecked(true);
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    // Stop is pressed at the first call where 4005, the number of ambi of 90 numbers, is the total
    // and at least a tenth is done but not all: 400 gives 4000 and does not press, 401 gives 4010
    // and does.
    const bool& premuto = Prova::PremiStopAllaChiamata([](std::int64_t fatto, std::int64_t totale, const std::string&) {
        return totale == 4005 && fatto * 10 >= totale && fatto < totale;
    });
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(premuto);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The rows of the sortite list written before the stop must be some but fewer than a full run
    // writes.
    const int righe = Righe(f, "lstVListaUscite");
    ASSERT_GT(righe, 0);
    EXPECT_LT(righe, 1040012);   // the rows of the whole run
    QString ultimoAmbo;
    // The greatest ambo text among the listed sortite marks how far the run got.
    for (int r = 0; r < righe; ++r) ultimoAmbo = std::max(ultimoAmbo, Riga(f, "lstVListaUscite", r)[2]);
    // No result may name an ambo beyond that point in string order, showing that ambi not yet
    // reached wrote nothing.
    for (int r = 0; r < Righe(f, "ListViewOrdin2"); ++r) EXPECT_LE(Riga(f, "ListViewOrdin2", r)[4], ultimoAmbo);
    EXPECT_EQ(Testo(f, "lblSortite"), "");
    EXPECT_EQ(Testo(f, "lblPrevisioni"), "");
    // The end date typed before the run stays, since a stopped run does not write the last draw's
    // date.
    EXPECT_EQ(Testo(f, "txtDataFine"), "01/01/2000");
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    // The stop request is cleared once the run ends, so the next search does not stop at its
    // start.
    EXPECT_FALSE(Lotto::StopRichiesto);
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    EXPECT_TRUE(!elaborazioni || !elaborazioni->isVisible());
    EXPECT_TRUE(Controllo<QPushButton>(f, "cmdCalcola")->isEnabled());
}

} // namespace

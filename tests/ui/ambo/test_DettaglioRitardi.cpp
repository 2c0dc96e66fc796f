// The detail of a delay sum, opened by "Dettagli..." of the couples window, and the group
// statistics of the ambi matematici, on the shipped archive.
#include <QLineEdit>
#include <QTest>

#include "AmboDiProva.h"
#include "support/FinestreDiProva.h"
#include "ui/ambo/frmCombinazioniSomma.h"
#include "ui/ambo/frmDettaglioRitardi.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"
#include "ui/kit/ListaNumerica.h"

namespace {

using namespace ProvaAmbo;
using Prova::Controllo;

// Drives the delay-sum detail window and the ambi matematici group statistics through the same
// chain a user follows. The ambo enucleato window sets wheel and period, its statistics window
// lists sums, a click on a sum row opens the couples window, and its "Dettagli..." button opens
// the detail. CoppieDellaSomma and Dettagli perform that chain and keep the ambo and statistics
// pointers, so tests can later change wheels, dates or boxes on the live session and click rows
// again. Finestre::Istanza returns the live window of a type, and tests compare it with earlier
// pointers to check reuse or closing.
class DettaglioTest : public FinestreAmbo {
protected:
    // Bari 2016-2026, "Coppie", every sum listed when `tutte`, the click on the row of sum S.
    frmCoppie* CoppieDellaSomma(int riga, bool matematici = false, const std::string& impostazioni = "")
    {
        // Kept in the fixture so tests can tick wheels, change dates or open the group statistics
        // on the same session afterwards.
        ambo = ProvaAmbo::Apri(amb, impostazioni);
        ScegliData(ambo, "DTPickerDa", "01/01/2016");
        ScegliData(ambo, "DTPickerA", "21/08/2026");
        // Ticked before the run, so both the sum list and the couples of the click are limited to
        // the ambi matematici; sum 24 then yields 4 couples.
        if (matematici) Prova::Premi(ambo, "chkMatematici");
        Prova::Premi(ambo, "cdmVediFormStatistica");
        statistica = Finestre::Istanza<frmStatisticaGenerale>();
        // With "Tutte le somme" and a minimum of 0 presences every sum from 0 up is listed in
        // order, so row index equals the sum: row 16 is sum 16, row 20 is sum 20.
        Prova::Premi(statistica, "optQuante_0");
        Prova::Scrivi(statistica, "txtPresenze", "0");
        Prova::Premi(statistica, "cmdStatistica");
        auto* v = Controllo<QTreeView>(statistica, "ListView2");
        // A real mouse click at the centre of the row's first cell, because the couples window
        // opens from the click handler rather than from a selection change.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(riga, 0)).center());
        // Null when the click opened nothing; callers assert on it.
        return Finestre::Istanza<frmCoppie>();
    }
    // Returns the same pointer when a detail is already open, which the placement test relies on
    // to check that the open window is reused and moved.
    frmDettaglioRitardi* Dettagli(frmCoppie* c)
    {
        // Command1 is the "Dettagli..." button of the couples window.
        Prova::Premi(c, "Command1");
        return Finestre::Istanza<frmDettaglioRitardi>();
    }
    frmAmboEnucleato* ambo = nullptr;
    frmStatisticaGenerale* statistica = nullptr;
};

TEST_F(DettaglioTest, LaSomma16DiBari)
{
    auto* c = CoppieDellaSomma(16);
    ASSERT_NE(c, nullptr);
    // 82 couples have delay sum 16 in this period; the detail is built from them.
    ASSERT_EQ(Prova::Testo(c, "lblTotCoppie"), " 82 coppie in lista");
    auto* d = Dettagli(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Dettaglio della somma di ritardi");
    // Same top as the couples window and its left edge past their right edge: the detail opens
    // beside them.
    EXPECT_EQ(d->geometry().top(), c->geometry().top());
    EXPECT_GT(d->geometry().left(), c->geometry().left() + c->width());
    EXPECT_EQ(Prova::Testo(d, "txtSommaRitardi"), "16");
    // The wheel name is padded to ten characters here; the saved file name drops the padding.
    EXPECT_EQ(Prova::Testo(d, "lblRuota"), "Bari      ");
    EXPECT_EQ(Prova::Testo(d, "Label"), "Somma ritardi:");
    EXPECT_EQ(Prova::Testo(d, "Label1"), "su");
    EXPECT_EQ(Prova::Testo(d, "cmdRicerca"), "Ricerca dettagli");
    // Columns: split a + b of the sum, presences, current delay, max delay, I.C., percentage of
    // presences, couple to play. Splits run 0+16 to 8+8, nine rows. The presences add up to 413,
    // the frequency of sum 16, so 53/413 gives 12,8 and 62/413 gives 15,0. Split 4+12 has no
    // couple to play and shows a single space.
    const QList<QStringList> attese{
        {"  0 + 16", "  53", "   0", " 146", "  2,9", " 12,8", " 57 -  64"}, {"  1 + 15", "  43", "  69", " 139", "  2,4", " 10,4", " 25 -  70"},
        {"  2 + 14", "  35", " 152", " 210", "  1,9", "  8,5", "  2 -  80"}, {"  3 + 13", "  51", "  11", " 219", "  2,8", " 12,3", " 17 -  68"},
        {"  4 + 12", "  46", "  52", " 142", "  2,5", " 11,1", " "},         {"  5 + 11", "  62", "  13", " 120", "  3,4", " 15,0", " 10 -  47"},
        {"  6 + 10", "  60", "   5", " 143", "  3,3", " 14,5", " 65 -  79"}, {"  7 +  9", "  51", " 116", " 185", "  2,8", " 12,3", " 44 -  78"},
        {"  8 +  8", "  12", "  84", " 340", "  0,7", "  2,9", " 13 -  16"},
    };
    ASSERT_EQ(Righe(d, "ListView2"), attese.size());
    for (int r = 0; r < attese.size(); ++r) EXPECT_EQ(Riga(d, "ListView2", r), attese[r]) << r;
    // One row per delay value, delay 0 first and 25 last; 22 rows over that span means some values
    // have no row.
    ASSERT_EQ(Righe(d, "ListView1"), 22);
    EXPECT_EQ(Riga(d, "ListView1", 0), (QStringList{"    0", "  71", "  57", " 119"}));
    EXPECT_EQ(Riga(d, "ListView1", 21), (QStringList{"   25", "   1", " 177", "1483"}));
    EXPECT_EQ(Controllo(d, "ListView2")->toolTip(), "Lista risultati");
    // Another sum clicked in the statistics goes into the open detail's box.
    auto* v = Controllo<QTreeView>(statistica, "ListView2");
    // The click reaches the open detail: its box takes the new sum without pressing "Ricerca
    // dettagli".
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(20, 0)).center());
    EXPECT_EQ(Prova::Testo(d, "txtSommaRitardi"), "20");

    // Another sum typed by hand finds no tag.
    Prova::Scrivi(d, "txtSommaRitardi", "17");
    Prova::Premi(d, "cmdRicerca");
    ASSERT_GT(Righe(d, "ListView2"), 0);
    // A single space in the "da giocare" column means the search ran with the couples window open
    // but tagged no couple for any split.
    for (const QString& t : Colonna(d, "ListView2", 6)) EXPECT_EQ(t, " ");
    // An emptied box searches 0.
    Prova::Scrivi(d, "txtSommaRitardi", "");
    Prova::Premi(d, "cmdRicerca");
    ASSERT_EQ(Righe(d, "ListView2"), 1);
    // Only split 0+0 exists, so it holds all presences and its percentage is 100,0.
    EXPECT_EQ(Riga(d, "ListView2", 0), (QStringList{"  0 +  0", "  46", "  37", " 239", "  2,5", "100,0", " "}));
    // With the couples window closed: nothing to play.
    Prova::Scrivi(d, "txtSommaRitardi", "17");
    c->close();
    Prova::ElaboraEventi();
    // Closing the couples window leaves the detail open as the same instance.
    ASSERT_EQ(Finestre::Istanza<frmDettaglioRitardi>(), d);
    Prova::Premi(d, "cmdRicerca");
    // With no couples window the column is empty text, not the single space of a search that found
    // no tag.
    for (const QString& t : Colonna(d, "ListView2", 6)) EXPECT_EQ(t, "");
    // A start after the end: both lists empty.
    ScegliData(ambo, "DTPickerA", "01/01/2015");
    Prova::Premi(d, "cmdRicerca");
    EXPECT_EQ(Righe(d, "ListView1"), 0);
    EXPECT_EQ(Righe(d, "ListView2"), 0);
    // Covers the whole test: the typed sum, the emptied box, the closed couples and the reversed
    // dates all run silently.
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The detail is beside the couples already when it shows, the first time and when it is asked
// again after its closing; an open one moves beside them at each request.
TEST_F(DettaglioTest, AccantoAlleCoppieGiaAllaComparsa)
{
    auto* c = CoppieDellaSomma(16);
    ASSERT_NE(c, nullptr);
    // A known position for the couples window, so placement can be checked against it.
    c->move(0, 60);
    Prova::ElaboraEventi();
    // Records the geometry of each detail window at its Show event, so the test sees where it
    // first appears rather than where it ends after later moves.
    Prova::EventiFinestre<frmDettaglioRitardi> comparse(QEvent::Show);
    // Left edge past the right edge of the couples' frame and top equal to their client-area top.
    auto accanto = [&](const QRect& r) { return r.left() > c->frameGeometry().right() && r.top() == c->geometry().top(); };
    auto* d = Dettagli(c);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(comparse.posti.size(), 1);
    EXPECT_TRUE(accanto(comparse.posti[0])) << comparse.posti[0].x() << "," << comparse.posti[0].y();
    EXPECT_TRUE(accanto(d->geometry()));

    d->close();
    Prova::ElaboraEventi();
    // The couples move while the detail is closed, so the second show must follow the new
    // position.
    c->move(0, 120);
    Prova::ElaboraEventi();
    d = Dettagli(c);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(comparse.posti.size(), 2);
    EXPECT_TRUE(accanto(comparse.posti[1])) << comparse.posti[1].x() << "," << comparse.posti[1].y();

    c->move(0, 80);
    Prova::ElaboraEventi();
    // An open detail is returned again, not recreated, and is moved beside the couples' new
    // position.
    EXPECT_EQ(Dettagli(c), d);
    EXPECT_TRUE(accanto(d->geometry())) << d->geometry().x() << "," << d->geometry().y();
}

TEST_F(DettaglioTest, LaSomma24DegliAmbiMatematici)
{
    // Only four couples of sum 24 are ambi matematici.
    auto* c = CoppieDellaSomma(24, true);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(Righe(c, "ListView1"), 4);
    auto* d = Dettagli(c);
    ASSERT_EQ(Righe(d, "ListView2"), 8);
    // Looks rows up by split label instead of assuming an order; a missing split gives an empty
    // list, whose value() returns empty text, so the comparison fails instead of indexing out of
    // range.
    auto riga = [&](const QString& coppia) {
        for (int r = 0; r < Righe(d, "ListView2"); ++r)
            if (Riga(d, "ListView2", r)[0] == coppia) return Riga(d, "ListView2", r);
        return QStringList{};
    };
    EXPECT_EQ(riga("  5 + 19").value(6), " 10 -  29");
    EXPECT_EQ(riga("  6 + 18").value(1), "   2");
    EXPECT_EQ(riga("  6 + 18").value(5), " 22,2");
    // The couples list in another order gives another couple of the same split.
    Controllo<ListaNumerica>(c, "ListView1")->ColonnaCliccata(5);
    Prova::Premi(d, "cmdRicerca");
    EXPECT_EQ(riga("  5 + 19").value(6), "  9 -  10");
}

TEST_F(DettaglioTest, UnaRuotaNuovaSiVedeNelDettaglio)
{
    auto* c = CoppieDellaSomma(16);
    auto* d = Dettagli(c);
    // Changing the wheel relabels the open detail at once and empties the couples list.
    Prova::Premi(ambo, "chkRuota_5");
    EXPECT_EQ(Prova::Testo(d, "lblRuota"), "Milano    ");
    EXPECT_EQ(Righe(c, "ListView1"), 0);
    // Pressing "Dettagli..." again keeps the sum 16 in the box and searches Milano; with no
    // couples listed the "da giocare" column is empty text.
    Prova::Premi(c, "Command1");
    EXPECT_EQ(Prova::Testo(d, "txtSommaRitardi"), "16");
    ASSERT_GT(Righe(d, "ListView2"), 0);
    for (const QString& t : Colonna(d, "ListView2", 6)) EXPECT_EQ(t, "");
}

TEST_F(DettaglioTest, SoloLaCasellaNascostaNessunaRuotaDaCercare)
{
    // With these settings the detail's wheel is "Tutte": there is no single wheel to search, so
    // both lists stay empty, as does the single-wheel group check, while the all-wheels check
    // gives a result.
    auto* c = CoppieDellaSomma(16, false, "[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    ASSERT_NE(c, nullptr);
    auto* d = Dettagli(c);
    EXPECT_EQ(Prova::Testo(d, "lblRuota"), "Tutte     ");
    EXPECT_EQ(Righe(d, "ListView1"), 0);
    EXPECT_EQ(Righe(d, "ListView2"), 0);
    Prova::Premi(ambo, "Command1");
    auto* g = Finestre::Istanza<frmStatisticaAmbiMatematici>();
    ASSERT_NE(g, nullptr);
    Prova::Premi(g, "cmdStatistica_0");
    EXPECT_EQ(Prova::Testo(g, "txtResult"), "");
    EXPECT_EQ(Righe(g, "ListView1"), 0);
    Prova::Premi(g, "cmdStatistica_1");
    EXPECT_NE(Prova::Testo(g, "txtResult"), "");
}

TEST_F(DettaglioTest, IlGruppoDegliAmbiMatematici)
{
    ambo = ProvaAmbo::Apri(amb);
    ScegliData(ambo, "DTPickerDa", "01/01/2016");
    ScegliData(ambo, "DTPickerA", "21/08/2026");
    // Command1 of the ambo enucleato window opens the group statistics as its child.
    Prova::Premi(ambo, "Command1");
    auto* g = Finestre::Istanza<frmStatisticaAmbiMatematici>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->parentWidget(), ambo);
    EXPECT_EQ(g->windowTitle(), "Ambo enucleato - Statistica gruppo ambi matematici");
    EXPECT_EQ(Prova::Testo(g, "Label"), "Comportamento dei ritardi del gruppo");
    EXPECT_EQ(Prova::Testo(g, "cmdStatistica_0"), "Verifica ruota singola");
    EXPECT_EQ(Prova::Testo(g, "cmdStatistica_1"), "Verifica tutte le ruote");
    Prova::Premi(g, "cmdStatistica_0");
    EXPECT_EQ(Prova::Testo(g, "txtResult"), " BARI -->  Freq.: 397 - Rit.: 3 - Rit.stor.: 24 - I.C.: 0,66");
    // Per-delay rows for the group on Bari: delay value, frequency, current delay, max delay,
    // index.
    ASSERT_EQ(Righe(g, "ListView1"), 24);
    EXPECT_EQ(Riga(g, "ListView1", 0), (QStringList{"    0", "  73", "  23", " 138", "0,93"}));
    EXPECT_EQ(Riga(g, "ListView1", 23), (QStringList{"   24", "   1", " 302", "1508", "0,17"}));
    Prova::Premi(g, "cmdStatistica_1");
    EXPECT_EQ(Prova::Testo(g, "txtResult"), " TUTTE -->  Freq.: 4374 - Rit.: 0 - Rit.stor.: 3 - I.C.: 0,00");
    // Across all wheels the group has only four delay rows.
    ASSERT_EQ(Righe(g, "ListView1"), 4);
    EXPECT_EQ(Riga(g, "ListView1", 0), (QStringList{"    0", "1524", "   0", "   7", "0,00"}));
    // Sorting: the first click ascending, the next descending.
    auto* lista = Controllo<ListaNumerica>(g, "ListView1");
    lista->ColonnaCliccata(1);
    // 1524 is the largest of the four frequencies: last in ascending order, first in descending.
    EXPECT_EQ(Riga(g, "ListView1", 3)[1], "1524");
    lista->ColonnaCliccata(1);
    EXPECT_EQ(Riga(g, "ListView1", 0)[1], "1524");
    ambo->close();
    Prova::ElaboraEventi();
    // The group statistics close with their parent ambo window.
    EXPECT_EQ(Finestre::Istanza<frmStatisticaAmbiMatematici>(), nullptr);
}

// Closing the general statistics closes the couples, the terzine and the detail asked from it;
// the ambo enucleato window and the group statistics stay, and a statistics window opened
// again works with the session as it stands.
TEST_F(DettaglioTest, LaStatisticaChiusaChiudeCoppieTerzineEDettaglio)
{
    auto* c = CoppieDellaSomma(16);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(Dettagli(c), nullptr);
    Prova::Scegli(statistica, "cboTipoRicerca", "Terzine");
    Prova::Premi(statistica, "cmdStatistica");
    Clic(statistica, "ListView2", 0);
    ASSERT_NE(Finestre::Istanza<frmTerzine>(), nullptr);
    // Opened from the ambo window, so it must survive the closing of the statistics below.
    Prova::Premi(ambo, "Command1");
    statistica->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Istanza<frmStatisticaGenerale>(), nullptr);
    EXPECT_EQ(Finestre::Istanza<frmCoppie>(), nullptr);
    EXPECT_EQ(Finestre::Istanza<frmTerzine>(), nullptr);
    EXPECT_EQ(Finestre::Istanza<frmDettaglioRitardi>(), nullptr);
    EXPECT_EQ(Finestre::Istanza<frmAmboEnucleato>(), ambo);
    EXPECT_NE(Finestre::Istanza<frmStatisticaAmbiMatematici>(), nullptr);

    Prova::Premi(ambo, "cdmVediFormStatistica");
    statistica = Finestre::Istanza<frmStatisticaGenerale>();
    ASSERT_NE(statistica, nullptr);
    // A reopened statistics window starts with an empty list; "Verifica" reruns on the session's
    // wheel and period and row 0 is sum 16 again.
    EXPECT_EQ(Righe(statistica, "ListView2"), 0);
    Prova::Premi(statistica, "cmdStatistica");
    Clic(statistica, "ListView2", 0);
    c = Finestre::Istanza<frmCoppie>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Prova::Testo(c, "lblDescrizione"), "Coppie su BA con rit. 16 al 21/08/2026");
    ASSERT_NE(Dettagli(c), nullptr);
    // The new detail takes its sum from the new couples window.
    EXPECT_EQ(Prova::Testo(Finestre::Istanza<frmDettaglioRitardi>(), "txtSommaRitardi"), "16");
}

} // namespace

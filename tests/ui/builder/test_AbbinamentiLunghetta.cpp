#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <set>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/builder/RigheCostruttore.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using ProvaCostruttore::Righe;
using Prova::Scegli;
using Prova::Premi;
using Prova::Scrivi;
using Prova::Testo;

const std::string CodiceBari49 = "101+00005_49111112";   // first of Bari + 5, after a 49


QStringList Voci(QWidget* f, const char* lista)
{
    QStringList l;
    auto* w = Controllo<QListWidget>(f, lista);
    for (int i = 0; i < w->count(); ++i) l << w->item(i)->text();
    return l;
}

// The builder on the shipped archive after a real ambata search: period 23/08/2016 -
// 21/08/2026, Bari searched and played, 9 colpi, the number and monthly index given.
class PannelliCostruttoreTest : public ::testing::Test {
protected:
    frmCostruttore* Cerca(const QString& numero, const QString& indice)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Scegli(f, "cboNumero", numero);
        Scegli(f, "cboIndice", indice);
        Premi(f, "cmdCalcola");
        EXPECT_TRUE(amb.messaggi.Vuoto());
        EXPECT_GT(Righe(f, "ListViewOrdin2"), 0);
        return f;
    }
    // A mouse click on row r of the result list as shown.
    static void Clic(QWidget* f, int r)
    {
        auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
        const QModelIndex i = v->model()->index(r, 0);
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    }
    static std::string Data(std::int32_t r) { return Lotto::DataEstrazione(r, Lotto::ArchivioCostruttore); }
    // The draw of a date, or the one before it.
    static std::int32_t Estrazione(const QString& data)
    {
        const auto e = Lotto::TrovaEstrazione(data.toStdString(), Lotto::Verso::Precedente, Lotto::ArchivioCostruttore);
        EXPECT_TRUE(e.Trovata) << data.toStdString();
        return e.Record;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(PannelliCostruttoreTest, CapogiocoENumeriAbbinati)
{
    auto* f = Cerca("49", "Tutti");
    const std::int32_t ultima = Lotto::NumeroEstrazioni();
    Premi(f, "cmdAbbinamentiAmbate");
    EXPECT_TRUE(Controllo(f, "FrameAbbinamenti")->isVisible());
    f->Risultati().MostraRisultati({{"1' su BA + 5", {"  10", "   10 /    10", "100,0 %", "49"}, CodiceBari49, false}});
    // The window opened on "Ultima", which settled the panel on the last draw of July.
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "31/07/2026");
    Scrivi(f, "txtDataAbbinamenti", "21/08/2026");
    Clic(f, 0);
    EXPECT_EQ(Testo(f, "txtAlgoritmoCapogioco"), "1' su BA + 5");
    EXPECT_EQ(Controllo(f, "txtAlgoritmoCapogioco")->property("Tag").toString().toStdString(), CodiceBari49);
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "21/08/2026");
    EXPECT_EQ(Testo(f, "lblCapoAbbinamenti"), "86");

    Scrivi(f, "txtDataFine", "");
    Premi(f, "cmdNumAbbinati");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const QStringList righe = Voci(f, "lstNumeriAbbinati");
    ASSERT_EQ(righe.size(), 12);
    EXPECT_EQ(righe[0], " 66,7%  n.   25");
    EXPECT_FALSE(righe.join("|").contains("n.   86"));
    EXPECT_EQ(Testo(f, "txtDataFine"), "21/08/2026");
    Prova::Anteprima(f, "costruttore-abbinamenti");

    // Fewer lines wanted.
    Scegli(f, "cboNumAbbinati", " 3");
    Premi(f, "cmdNumAbbinati");
    EXPECT_EQ(Voci(f, "lstNumeriAbbinati"), righe.mid(0, 3));

    // The steps: one draw each way, recomputing the capogioco and clearing the list.
    Premi(f, "cmdPrecedente");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(ultima - 1));
    EXPECT_TRUE(Voci(f, "lstNumeriAbbinati").isEmpty());
    EXPECT_NE(Testo(f, "lblCapoAbbinamenti"), "");
    Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "21/08/2026");
    EXPECT_EQ(Testo(f, "lblCapoAbbinamenti"), "86");
    Premi(f, "cmdSuccessiva");   // the last draw: nothing moves
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "21/08/2026");
    // A date without a draw settles on the draw before it.
    Scrivi(f, "txtDataAbbinamenti", "16/08/2026");
    Premi(f, "cmdPrecedente");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(Estrazione("16/08/2026") - 1));
    EXPECT_LT(Estrazione("16/08/2026"), ultima);

    // Draws 19 and 18.
    Scrivi(f, "txtDataAbbinamenti", QString::fromStdString(Data(19)));
    Premi(f, "cmdPrecedente");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(18));
    Controllo<QLabel>(f, "lblCapoAbbinamenti")->setText("x");
    Premi(f, "cmdPrecedente");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(18));
    EXPECT_EQ(Testo(f, "lblCapoAbbinamenti"), "x");

    // A refused date: the lookup's message, nothing changes.
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Scrivi(f, "txtDataAbbinamenti", "31/02/2026");
    for (const char* b : {"cmdPrecedente", "cmdSuccessiva"}) {
        amb.messaggi.Svuota();
        Premi(f, b);
        EXPECT_FALSE(amb.messaggi.Vuoto()) << b;
        EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "31/02/2026");
        EXPECT_EQ(Testo(f, "lblCapoAbbinamenti"), "x");
    }

    Premi(f, "Command1");
    EXPECT_FALSE(Controllo(f, "FrameAbbinamenti")->isVisible());
}

// The refusals of the paired-number count, each leaving the list as it was.
TEST_F(PannelliCostruttoreTest, NumeriAbbinatiRifiutati)
{
    auto* f = Cerca("49", "Tutti");
    f->Risultati().MostraRisultati({{"1' su BA + 5", {"  10", "   10 /    10", "100,0 %", "49"}, CodiceBari49, false}});
    Scrivi(f, "txtDataAbbinamenti", "21/08/2026");
    Clic(f, 0);
    Premi(f, "cmdNumAbbinati");
    const QStringList righe = Voci(f, "lstNumeriAbbinati");
    ASSERT_EQ(righe.size(), 12);
    struct Caso {
        const char* colpi;
        const char* codice;
        const char* messaggio;
        int icona;
    };
    const Caso casi[] = {
        {"", CodiceBari49.c_str(), "Inserire il n. di colpi di gioco !", Messaggi::vbExclamation},
        {"9", "101+00005", "Impossibile calcolare gli abbinamenti: capogioco mancante.", 0},
        {"9", "101+05202-10_23111113", "Calcolo impossibile: capogioco mancante.", 0},
        {"9", "101+00005_00111112", "Impossibile calcolare i numeri abbinati.", 0},
    };
    for (const auto& c : casi) {
        amb.messaggi.Svuota();
        Scrivi(f, "txtColpi", c.colpi);
        Controllo(f, "txtCapoGioco")->setProperty("Tag", QString(c.codice));
        Premi(f, "cmdNumAbbinati");
        ASSERT_EQ(amb.messaggi.Testi(), std::vector<std::string>{c.messaggio});
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), c.icona) << c.messaggio;
        EXPECT_EQ(Voci(f, "lstNumeriAbbinati"), righe) << c.messaggio;
    }
    ASSERT_TRUE(f->focusWidget());
    Scrivi(f, "txtColpi", "");
    Premi(f, "cmdNumAbbinati");
    EXPECT_EQ(f->focusWidget()->objectName(), "txtColpi");

    // No capogioco shown: no number is left out.
    Scrivi(f, "txtColpi", "9");
    Controllo(f, "txtCapoGioco")->setProperty("Tag", QString::fromStdString(CodiceBari49));
    Controllo<QLabel>(f, "lblCapoAbbinamenti")->clear();
    amb.messaggi.Svuota();
    Premi(f, "cmdNumAbbinati");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Voci(f, "lstNumeriAbbinati").first(), righe.first());

    // The wheels the count reads from the tiles become the session's, once the colpi are given.
    Controllo<QAbstractButton>(f, "chkRuotaG_2")->setChecked(true);
    Controllo(f, "txtCapoGioco")->setProperty("Tag", QString::fromStdString(CodiceBari49));
    Scrivi(f, "txtColpi", "");
    Premi(f, "cmdNumAbbinati");
    EXPECT_FALSE(f->Sessione().Parametri.RuoteGioco[2]);
    Scrivi(f, "txtColpi", "9");
    amb.messaggi.Svuota();
    Premi(f, "cmdNumAbbinati");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{});
    EXPECT_TRUE(f->Sessione().Parametri.RuoteGioco[1]);
    EXPECT_TRUE(f->Sessione().Parametri.RuoteGioco[2]);
    EXPECT_TRUE(f->Sessione().RuoteRicerca[1]);
    EXPECT_FALSE(f->Sessione().RuoteRicerca[2]);
}

// The monthly index: "Ultima" settles on last-of-month draws, the synchronised steps move
// between them; with "Ambi" the settling does nothing while the steps still evaluate.
TEST_F(PannelliCostruttoreTest, IndiceMensileETipoDiRicerca)
{
    auto* f = Cerca("49", "Tutti");
    Scegli(f, "cboIndice", "Ultima");
    // The clearing of the results emptied the algorithm; the date settled all the same.
    const std::int32_t u = Estrazione(Testo(f, "txtDataAbbinamenti"));
    EXPECT_TRUE(f->Sessione().IndiciMese.Ultima(u));
    EXPECT_LT(u, Lotto::NumeroEstrazioni());
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(u));

    Controllo(f, "txtAlgoritmoCapogioco")->setProperty("Tag", QString::fromStdString(CodiceBari49));
    Controllo<QAbstractButton>(f, "chkSincronizza")->setChecked(true);
    Premi(f, "cmdPrecedente");
    const std::int32_t prima = Estrazione(Testo(f, "txtDataAbbinamenti"));
    EXPECT_TRUE(f->Sessione().IndiciMese.Ultima(prima));
    for (std::int32_t d = prima + 1; d < u; ++d) EXPECT_FALSE(f->Sessione().IndiciMese.Ultima(d));
    Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(u));
    // Not synchronised: one draw.
    Controllo<QAbstractButton>(f, "chkSincronizza")->setChecked(false);
    Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(u + 1));

    // "Ambi": settling changes nothing; the steps still evaluate the code as an ambata code.
    Scegli(f, "cboTipoRicerca", "Ambi");
    Controllo(f, "txtAlgoritmoCapogioco")->setProperty("Tag", QString::fromStdString(CodiceBari49));
    Scrivi(f, "txtDataAbbinamenti", "16/08/2026");
    Controllo<QLabel>(f, "lblCapoAbbinamenti")->setText("x");
    // A change of the monthly index settles the panel (the results it clears aside).
    ASSERT_TRUE(QMetaObject::invokeMethod(Controllo(f, "pnlOpzioni"), "IndiceCambiato"));
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "16/08/2026");
    EXPECT_EQ(Testo(f, "lblCapoAbbinamenti"), "x");
    Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti").toStdString(), Data(Estrazione("16/08/2026") + 1));
    EXPECT_NE(Testo(f, "lblCapoAbbinamenti"), "x");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(PannelliCostruttoreTest, Lunghetta)
{
    amb.cartella.ArchiviSpediti().Terzine();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
    // No search yet: the message, and the frame hidden.
    Premi(f, "cmdLunghette");
    EXPECT_TRUE(Controllo(f, "fraLunghette")->isVisible());
    Premi(f, "cmdVai");
    ASSERT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Prima è necessario effettuare la ricerca!"});
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_FALSE(Controllo(f, "fraLunghette")->isVisible());
    amb.messaggi.Svuota();

    // After a search: the default number 1 on Bari, the last draw of each month.
    Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 30);
    Premi(f, "cmdLunghette");
    for (bool migliore : {false, true}) {
        Controllo<QAbstractButton>(f, "chkRuotaMigliore")->setChecked(migliore);
        Scegli(f, "cboNumeriLunga", "6");
        auto* lista = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
        lista->ImpostaSpunta(0, true);   // the user's own tick is lost
        Premi(f, "cmdVai");
        EXPECT_TRUE(amb.messaggi.Vuoto());
        EXPECT_TRUE(lista->RigheSpuntate().empty());
        EXPECT_EQ(Testo(f, "lblCapo"), "");
        EXPECT_EQ(Righe(f, "lvListaPrevisioni"), 0);
        const int righe = Righe(f, "ListViewAlgoLunghetta");
        ASSERT_GT(righe, 0);
        // The lunghetta is the union of the rows' forecasts, ascending, each followed by a blank.
        std::set<int> numeri;
        auto* m = Controllo<QTreeView>(f, "ListViewAlgoLunghetta")->model();
        for (int r = 0; r < righe; ++r)
            for (const QString& n : m->index(r, 1).data().toString().split('-', Qt::SkipEmptyParts))
                if (n.toInt() >= 1 && n.toInt() <= 90) numeri.insert(n.toInt());
        QString atteso;
        for (int n : numeri) atteso += QString::number(n) + " ";
        EXPECT_EQ(Testo(f, "txtLunghetta"), atteso);
        EXPECT_GE(numeri.size(), 6u);
        EXPECT_EQ(Testo(f, "txtRuotaMigliore"), migliore ? "BA" : "");
        Prova::ElaboraEventi();
        Prova::Anteprima(f, migliore ? "costruttore-lunghetta-ruota" : "costruttore-lunghetta");
    }
    // A change of length or mode empties the panel.
    Scegli(f, "cboNumeriLunga", "4");
    EXPECT_EQ(Righe(f, "ListViewAlgoLunghetta"), 0);
    EXPECT_EQ(Testo(f, "txtLunghetta"), "");
    EXPECT_EQ(Testo(f, "txtRuotaMigliore"), "");
    Premi(f, "cmdVai");
    EXPECT_GT(Righe(f, "ListViewAlgoLunghetta"), 0);
    Controllo<QAbstractButton>(f, "chkRuotaMigliore")->setChecked(false);
    EXPECT_EQ(Righe(f, "ListViewAlgoLunghetta"), 0);
    EXPECT_EQ(Testo(f, "txtLunghetta"), "");
    Premi(f, "cmdChiudi");
    EXPECT_FALSE(Controllo(f, "fraLunghette")->isVisible());
}

TEST_F(PannelliCostruttoreTest, DettaglioDelleSortite)
{
    amb.cartella.ArchiviSpediti().Terzine();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
    auto aperte = [f] { return f->findChildren<frmListaSortite*>(); };
    // No occurrences: nothing opens; "Excel" does nothing.
    Premi(f, "cmdListSortite");
    Premi(f, "cmdExcel");
    EXPECT_TRUE(aperte().isEmpty());
    EXPECT_TRUE(amb.messaggi.Vuoto());

    Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 6);
    Premi(f, "cmdListSortite");
    Premi(f, "cmdListSortite");
    ASSERT_EQ(aperte().size(), 2);
    for (auto* w : aperte()) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), " Dettaglio delle 6 sortite");
        EXPECT_EQ(w->parentWidget(), f);
        ASSERT_EQ(Righe(w, "lstVListaUscite"), 6);
        auto* m = Controllo<QTreeView>(w, "lstVListaUscite")->model();
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Numero");
        EXPECT_EQ(m->index(0, 0).data().toString(), "31/01/2017");
        EXPECT_EQ(m->index(5, 6).data().toString(), "10659");
    }
    EXPECT_EQ(f->FinestraListaSortite.data(), aperte().last());
    Prova::Anteprima(aperte().last(), "lista-sortite");

    // A new search leaves the open windows with their rows.
    Scegli(f, "cboNumero", "49");
    Premi(f, "cmdCalcola");
    Premi(f, "cmdListSortite");
    ASSERT_EQ(aperte().size(), 3);
    EXPECT_EQ(Righe(aperte().first(), "lstVListaUscite"), 6);
    EXPECT_EQ(Righe(f->FinestraListaSortite, "lstVListaUscite"), Righe(f, "lstVListaUscite"));

    // The spia-value heading as the builder names it at that moment; older windows keep theirs.
    Controllo<QAbstractButton>(f, "optSpia_1")->click();
    Premi(f, "cmdListSortite");
    ASSERT_EQ(aperte().size(), 4);
    auto intestazione = [](QWidget* w) {
        return Controllo<QTreeView>(w, "lstVListaUscite")->model()->headerData(2, Qt::Horizontal).toString();
    };
    EXPECT_EQ(intestazione(f->FinestraListaSortite), "Somma");
    EXPECT_EQ(intestazione(aperte().first()), "Numero");
    EXPECT_EQ(Controllo(aperte().first(), "cmdEsci")->toolTip(), "Esci senza modificare nulla");

    Premi(aperte().first(), "cmdEsci");
    Prova::ElaboraEventi();
    EXPECT_EQ(aperte().size(), 3);
    // The builder's closing closes the last one.
    QPointer<frmListaSortite> ultima = f->FinestraListaSortite;
    f->close();
    Prova::ElaboraEventi();
    EXPECT_TRUE(!ultima || !ultima->isVisible());
}

} // namespace

// The colpi box through every builder command that reads it: each value typed is accepted
// or refused alike by every command, a refusal with the command's own message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <sstream>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/Finestre.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using ProvaCostruttore::Righe;

// Closes the one instance of a result window, so that the next command shows whether it opens it.
template <class T>
void Chiudi()
{
    if (T* w = Finestre::Istanza<T>()) {
        w->close();
        delete w;
    }
}

class ColpiDeiComandiTest : public ::testing::Test {
protected:
    // Number 45 on Napoli played on Napoli, every monthly index, 2022, the end not moved back
    // by the colpi.
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        ProvaCostruttore::Napoli45(f, QDate(2022, 1, 1), QDate(2022, 12, 31));
        Prova::Premi(f, "cmdAbbinamentiAmbate");
        return f;
    }
    // The search with 9 colpi: its period and wheels for the commands after it (a refused
    // search forgets the wheels of the last one).
    void Cerca(frmCostruttore* f)
    {
        Prova::Scrivi(f, "txtColpi", "9");
        amb.messaggi.Svuota();
        Prova::Premi(f, "cmdCalcola");
        EXPECT_TRUE(amb.messaggi.Vuoto());
    }
    // The same algorithms whatever the search found: the first of each regional wheel, plus 0,
    // after the 45, the first three ticked.
    static void Algoritmi(frmCostruttore* f)
    {
        std::vector<Costruttore::RisultatoAlgoritmo> algoritmi;
        for (int w = 1; w <= 10; ++w) {
            const std::string sigla = Lotto::SigleRuote[static_cast<std::size_t>(w)];
            algoritmi.push_back({" 1' su " + sigla + " +  0", {" 10", "   50", "  50 %", "45"},
                                 "1" + Formato::Zeri(w, 2) + "+00000_45111111", w <= 3});
        }
        f->Risultati().MostraRisultati(std::move(algoritmi));
    }
    static void Clic(QWidget* f, int r)
    {
        auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
        const QModelIndex i = v->model()->index(r, 0);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    }
    Prova::AmbienteFinestre amb;
};

// One command: what it needs first, how it is given, and whether it did its work.
struct Comando {
    const char* nome;
    std::function<void(frmCostruttore*)> prima;
    std::function<void(frmCostruttore*)> premi;
    std::function<bool(frmCostruttore*)> fatto;
};

// What a command answered: whether it did its work ("eseguito" or "niente"), its messages, and
// whether the focus went to the colpi.
std::string Esito(bool fatto, const std::vector<std::string>& messaggi, bool fuocoColpi)
{
    std::string s = fatto ? "eseguito" : "niente";
    for (const auto& m : messaggi) s += " | " + m;
    if (fuocoColpi) s += " | fuoco txtColpi";
    return s;
}

TEST_F(ColpiDeiComandiTest, OgniComandoAccettaORifiutaGliStessiColpi)
{
    auto* f = Apri();
    auto* barra = Controllo<QProgressBar>(f, "ProgressBar1");
    // After a search with 9 colpi, the colpi typed, each command over the same algorithms;
    // the search itself last.
    const std::vector<Comando> comandi{
        {"verifica", [](frmCostruttore* f) { Algoritmi(f); },
         [](frmCostruttore* f) { Clic(f, 0); },
         [](frmCostruttore* f) { return Righe(f, "lvListaPrevisioni") > 0; }},
        {"riepilogo", [](frmCostruttore*) { Chiudi<frmReportStellvoro>(); },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdReport_0"); },
         [](frmCostruttore*) { return Finestre::Istanza<frmReportStellvoro>() != nullptr; }},
        {"capogioco", [](frmCostruttore* f) { Controllo<QListWidget>(f, "lstNumeriAbbinati")->clear(); },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdNumAbbinati"); },
         [](frmCostruttore* f) { return Controllo<QListWidget>(f, "lstNumeriAbbinati")->count() > 0; }},
        {"Calcola previsioni", [](frmCostruttore*) { Chiudi<frmAlgoritmiCalcolati>(); },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdCalcoloPrevisioni"); },
         [](frmCostruttore*) { return Finestre::Istanza<frmAlgoritmiCalcolati>() != nullptr; }},
        {"Convergenze", [](frmCostruttore* f) { Algoritmi(f); },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdConvergenze"); },
         [barra](frmCostruttore*) { return barra->value() == barra->maximum(); }},
        // The lunghetta empties its panel as it starts: with nothing in play it lists nothing.
        {"Elabora lunghetta", [](frmCostruttore* f) {
             Prova::Premi(f, "cmdLunghette");
             Controllo<QLineEdit>(f, "txtLunghetta")->setText("-");
         },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdVai"); },
         [](frmCostruttore* f) { return Prova::Testo(f, "txtLunghetta") != "-"; }},
        {"copertura", [](frmCostruttore* f) {
             Chiudi<frmCopertura>();
             Algoritmi(f);
         },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdCoperturaTotale_0"); },
         [](frmCostruttore*) { return Finestre::Istanza<frmCopertura>() != nullptr; }},
        {"Seleziona in corso", [](frmCostruttore* f) { Algoritmi(f); },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdSelezionaAlgoInCorso"); },
         [](frmCostruttore*) { return true; }},
        {"Avvia ricerca", [barra](frmCostruttore*) { barra->setValue(barra->minimum()); },
         [](frmCostruttore* f) { Prova::Premi(f, "cmdCalcola"); },
         [barra](frmCostruttore*) { return barra->value() == barra->maximum(); }},
    };

    // The search, the summary and the paired numbers need colpi and refuse without them, with
    // their message and the focus on the box; the other commands work with none, finding
    // nothing in play.
    const std::string no = "niente | Inserire il n. di colpi di gioco ! | fuoco txtColpi";
    const std::string ok = "eseguito";
    const std::string nessunInCorso = "eseguito | Nessun algoritmo con previsione in corso!";
    struct Riga {
        const char* colpi;
        std::vector<std::string> esiti;   // in the order of the commands
    };
    const std::vector<Riga> attese{
        {"", {ok, no, no, ok, nessunInCorso, ok, ok, ok, no}},
        {"0", {ok, no, no, ok, nessunInCorso, ok, ok, ok, no}},
        {"1", {ok, ok, ok, ok, nessunInCorso, ok, ok, ok, ok}},
        {"9", {ok, ok, ok, ok, nessunInCorso, ok, ok, ok, ok}},
        {"999", {ok, ok, ok, ok, "eseguito | Nessuna convergenza rilevata!", ok, ok, ok, ok}},
    };

    std::ostringstream tabella;
    std::vector<Riga> viste;
    for (const Riga& r : attese) {
        Riga vista{r.colpi, {}};
        tabella << "colpi \"" << r.colpi << "\"\n";
        Cerca(f);
        for (const Comando& c : comandi) {
            Prova::Scrivi(f, "txtColpi", r.colpi);
            c.prima(f);
            Controllo(f, "cmdChiudiFinestra")->setFocus();
            amb.messaggi.Svuota();
            c.premi(f);
            const bool fuoco = f->focusWidget() && f->focusWidget()->objectName() == "txtColpi";
            vista.esiti.push_back(Esito(c.fatto(f), amb.messaggi.Testi(), fuoco));
            tabella << "  " << c.nome << ": " << vista.esiti.back() << "\n";
        }
        viste.push_back(std::move(vista));
    }
    SCOPED_TRACE("seen:\n" + tabella.str());
    for (std::size_t i = 0; i < attese.size(); ++i)
        for (std::size_t k = 0; k < comandi.size(); ++k)
            EXPECT_EQ(viste[i].esiti[k], attese[i].esiti[k]) << "colpi \"" << attese[i].colpi << "\", " << comandi[k].nome;
}

} // namespace

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/AmbiLetterale.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmElaborazioni.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using ProvaCostruttore::Riga;
using ProvaCostruttore::Righe;
using Prova::Scegli;
using Prova::Testo;


// The builder on the shipped archive set for the Ambi search: number 49, Bari searched and
// played, 01/01/2024 - 31/03/2024, 9 colpi, every monthly index.
class AmbiFinestra : public ::testing::Test {
protected:
    frmCostruttore* Apri()
    {
        if (!aperta_) {
            amb.cartella.ArchiviSpediti().Terzine();
            EXPECT_EQ(amb.cartella.Apri(), "");
            aperta_ = true;
        }
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Scegli(f, "cboTipoRicerca", "Ambi");
        Scegli(f, "cboIndice", "Tutti");
        Controllo<QRadioButton>(f, "optSpia_0")->setChecked(true);
        Controllo<QRadioButton>(f, "optTipo_0")->setChecked(true);
        Controllo<QRadioButton>(f, "optPosizioni_0")->setChecked(true);
        for (const char* n : {"chkRuota", "chkRuotaG"})
            for (int w = 0; w <= 11; ++w) Controllo<QAbstractButton>(f, QString("%1_%2").arg(n).arg(w))->setChecked(w == 1);
        Scegli(f, "cboNumero", "49");
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2024, 1, 1));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2024, 3, 31));
        Prova::Scrivi(f, "txtColpi", "9");
        return f;
    }
    // The plain search on the options and draws of the window's last run.
    static Costruttore::RisultatoRicerca Riferimento(frmCostruttore* f)
    {
        const Costruttore::ContestoRicerca c = f->Sessione().Contesto();
        return Riferimento::CercaAmbiLetterale(c);
    }
    Prova::AmbienteFinestre amb;
    bool aperta_ = false;
};

TEST_F(AmbiFinestra, NumeroFissoSuBari)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 5);
    const char* date[] = {"02/01/2024", "30/01/2024", "20/02/2024", "21/03/2024", "28/03/2024"};
    const char* posizioni[] = {" 2", " 2", " 5", " 4", " 1"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Riga(f, "lstVListaUscite", i)[0], date[i]);
        EXPECT_EQ(Riga(f, "lstVListaUscite", i)[3], posizioni[i]);
    }
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite del numero  49 sulle ruote di ricerca nel periodo considerato:  5");
    const auto rif = Riferimento(f);
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), static_cast<int>(rif.Risultati.size()));
    ASSERT_GT(Righe(f, "ListViewOrdin2"), 0);
    for (int r = 0; r < Righe(f, "ListViewOrdin2"); ++r) {
        EXPECT_EQ(Riga(f, "ListViewOrdin2", r), Riga(rif.Risultati[static_cast<std::size_t>(r)]));
        EXPECT_TRUE(Riga(f, "ListViewOrdin2", r).last().endsWith("_49111112"));
    }
    EXPECT_EQ(Righe(f, "ListViewOrdin3"), 0);
    EXPECT_EQ(Testo(f, "lblPrevisioni"), "Nessuna previsione in corso");
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(Controllo<QPushButton>(f, QString("cmdCoperturaTotale_%1").arg(i))->isEnabled());
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    Prova::Anteprima(f, "costruttore-ricerca-ambi");
}

// Every number in turn, only the drawn positions: each value's best waits in ListViewOrdin3
// and the result list ends sorted on "Numero"; lblSortite is left alone.
TEST_F(AmbiFinestra, TuttiINumeri)
{
    auto* f = Apri();
    Controllo<QRadioButton>(f, "optTipo_1")->setChecked(true);
    Controllo<QAbstractButton>(f, "chkPosizionale")->setChecked(true);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const auto rif = Riferimento(f);
    ASSERT_GT(Righe(f, "ListViewOrdin3"), 0);
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), static_cast<int>(rif.Risultati.size()));
    ASSERT_EQ(Righe(f, "ListViewOrdin3"), static_cast<int>(rif.Parcheggiati.size()));
    for (int r = 0; r < Righe(f, "ListViewOrdin2"); ++r) {
        EXPECT_EQ(Riga(f, "ListViewOrdin2", r), Riga(rif.Risultati[static_cast<std::size_t>(r)]));
        EXPECT_EQ(Riga(f, "ListViewOrdin3", r), Riga(rif.Parcheggiati[static_cast<std::size_t>(r)]));
        if (r > 0) {
            EXPECT_LT(Riga(f, "ListViewOrdin2", r - 1)[4], Riga(f, "ListViewOrdin2", r)[4]);
        }
    }
    EXPECT_EQ(Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello()->ColonnaOrdine(), 4);
    EXPECT_EQ(Testo(f, "lblSortite"), "");
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(Controllo<QPushButton>(f, QString("cmdCoperturaTotale_%1").arg(i))->isEnabled());
}

// The refusals of the frame: message, icon, focus, and whether the results found before stay.
TEST_F(AmbiFinestra, Rifiuti)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget*)> cambia;
        const char* messaggio;
        int icona;
        const char* fuoco;   // "" = not checked
        bool azzerati;
    };
    const Caso casi[] = {
        {"nessuna posizione", [](QWidget* f) {
             Controllo<QRadioButton>(f, "optPosizioni_1")->setChecked(true);
             for (int i = 1; i <= 5; ++i) Controllo<QAbstractButton>(f, QString("chkPosizione_%1").arg(i))->setChecked(false);
         }, "Scegliere almeno una posizione estrattiva !", Messaggi::vbExclamation, "", false},
        {"colpi vuoti", [](QWidget* f) { Prova::Scrivi(f, "txtColpi", ""); }, "Inserire il n. di colpi di gioco !",
         Messaggi::vbExclamation, "txtColpi", false},
        {"periodo rovesciato", [](QWidget* f) { Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2024, 6, 1)); },
         "Data finale minore della data iniziale oppure n. di estrazioni insufficienti!", Messaggi::vbExclamation, "", false},
        {"nessuna ruota di ricerca", [](QWidget* f) { Controllo<QAbstractButton>(f, "chkRuota_1")->setChecked(false); },
         "Scegliere almeno una ruota di ricerca !", Messaggi::vbExclamation, "", false},
        {"numero vuoto", [](QWidget* f) { Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(-1); },
         "Inserire il numero spia !", Messaggi::vbExclamation, "cboNumero", false},
        {"differenza 90", [](QWidget* f) {
             Controllo<QRadioButton>(f, "optSpia_2")->setChecked(true);
             Scegli(f, "cboNumero", "90");
         }, "Differenza non permessa.", 0, "cboNumero", true},
    };
    auto* f = Apri();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri();
        Prova::Premi(f, "cmdCalcola");
        ASSERT_GT(Righe(f, "ListViewOrdin2"), 0);
        amb.messaggi.Svuota();
        c.cambia(f);   // an option change may clear the results itself
        const int prima = Righe(f, "ListViewOrdin2");
        Prova::Premi(f, "cmdCalcola");
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), c.icona);
        if (*c.fuoco) {
            ASSERT_TRUE(f->focusWidget());
            EXPECT_EQ(f->focusWidget()->objectName(), c.fuoco);
        }
        EXPECT_EQ(Righe(f, "ListViewOrdin2"), c.azzerati ? 0 : prima);
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    }
}

// Stop pressed in the progress window at the engine's first progress call of a stage: with a
// fixed number during its scoring nothing is listed; with every number, once the third value
// is in hand, the values before the one in hand are kept in ListViewOrdin3 and listed in
// ListViewOrdin2. Either way
// "Elaborazione parziale", the flags clear, the progress window closed, the end date and
// the forecast label as they were.
TEST_F(AmbiFinestra, Stop)
{
    const QString testa = "Analisi algoritmi: numero ";
    auto inMano = [testa](const QString& fase) { return fase.mid(testa.size()).section(' ', 0, 0).toInt(); };
    struct Caso {
        const char* nome;
        int tipo;
        // The call at which Stop lands, from its total and the stage.
        std::function<bool(std::int64_t totale, const QString& fase)> quando;
    };
    const Caso casi[] = {
        // The scoring counts the 55 lower positions.
        {"numero fisso, durante il punteggio", 0,
         [](std::int64_t totale, const QString& f) { return f == "Analisi algoritmi 49..." && totale == 55; }},
        {"tutti i numeri, dal terzo valore", 1,
         [&](std::int64_t, const QString& f) { return f.startsWith(testa) && f.endsWith(" di 90") && inMano(f) >= 3; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The progress window of the previous run is deleted as the event loop would.
        Prova::ElaboraEventi();
        auto* f = Apri();
        Scegli(f, "cboNumero", "49");
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2016, 8, 23));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2026, 8, 21));
        Controllo<QRadioButton>(f, QString("optTipo_%1").arg(c.tipo))->setChecked(true);
        Prova::Scrivi(f, "txtDataFine", "01/01/2000");
        // The stage of the call at which Stop lands.
        QString fase;
        const bool& premuto = Prova::PremiStopAllaChiamata([&](std::int64_t, std::int64_t totale, const std::string& testo) {
            fase = QString::fromStdString(testo);
            return c.quando(totale, fase);
        });
        Prova::Premi(f, "cmdCalcola");
        ASSERT_TRUE(premuto);
        ASSERT_FALSE(fase.isEmpty());
        EXPECT_EQ(Testo(f, "lblSortite"), "Elaborazione parziale");
        if (c.tipo == 1) {
            ASSERT_GT(Righe(f, "ListViewOrdin3"), 0);
            EXPECT_EQ(Righe(f, "ListViewOrdin2"), Righe(f, "ListViewOrdin3"));
            // A run stopped keeps the order by presences it started with (only a run got to
            // its end is sorted on "Numero").
            const auto* algoritmi = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
            EXPECT_EQ(algoritmi->ColonnaOrdine(), 2);
            EXPECT_EQ(algoritmi->Ordine(), Qt::DescendingOrder);
            // The values finished before the engine saw the stop: a run of values from the
            // first, up to the one before the value the stage named, never the last.
            int ultimo = 0;
            for (int r = 0; r < Righe(f, "ListViewOrdin3"); ++r) {
                const int v = Riga(f, "ListViewOrdin3", r)[4].toInt();
                EXPECT_TRUE(v == ultimo || v == ultimo + 1) << r;
                ultimo = v;
            }
            EXPECT_GE(ultimo, inMano(fase) - 1);
            EXPECT_LT(ultimo, 90);
        } else {
            EXPECT_EQ(Righe(f, "ListViewOrdin2"), 0);
        }
        EXPECT_GT(Righe(f, "lstVListaUscite"), 0);
        EXPECT_EQ(Testo(f, "txtDataFine"), "01/01/2000");
        EXPECT_EQ(Testo(f, "lblPrevisioni"), "");
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
        EXPECT_FALSE(Lotto::StopRichiesto);
        auto* e = Finestre::Istanza<frmElaborazioni>();
        EXPECT_TRUE(!e || !e->isVisible());
    }
}

} // namespace

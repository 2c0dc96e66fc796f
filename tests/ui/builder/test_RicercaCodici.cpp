#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/builder/engines/Motore.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "riferimenti/CodiciLetterale.h"

namespace {

using Prova::Controllo;
using ProvaCostruttore::Riga;
using ProvaCostruttore::Righe;
using Prova::Scegli;
using Prova::Testo;


class RicercaCodiciTest : public ::testing::Test {
protected:
    // The builder on the shipped archive and terzine table, set for a Codici search: the
    // spia kind, the value, the wheels searched and played (1..11), the period, every index.
    frmCostruttore* Apri(int spia, const char* numero, std::vector<int> ricerca, std::vector<int> gioco, QDate dal, QDate al)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Scegli(f, "cboTipoRicerca", "Codici Scalverno");
        Controllo<QAbstractButton>(f, QString("optSpia_%1").arg(spia))->click();
        Controllo<QAbstractButton>(f, "optTipo_0")->click();
        Scegli(f, "cboNumero", numero);
        Scegli(f, "cboIndice", "Tutti");
        for (int w = 0; w <= 11; ++w) {
            Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))
                ->setChecked(std::find(ricerca.begin(), ricerca.end(), w) != ricerca.end());
            Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(w))
                ->setChecked(std::find(gioco.begin(), gioco.end(), w) != gioco.end());
        }
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(dal);
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(al);
        Prova::Scrivi(f, "txtColpi", "9");
        for (int i = 0; i < 3; ++i) Controllo<QAbstractButton>(f, QString("chkOper_%1").arg(i))->setChecked(true);
        return f;
    }
    // The plain search on the options and draws of the window's last run.
    static Costruttore::RisultatoRicerca Riferimento(frmCostruttore* f)
    {
        const Costruttore::ContestoRicerca c = f->Sessione().Contesto();
        return Riferimento::CercaCodiciLetterale(c);
    }
    Prova::AmbienteFinestre amb;
};

// Number 49 on Bari, played on Bari, the first quarter of 2024, ambi, the three operations.
TEST_F(RicercaCodiciTest, AmbiDelNumero49)
{
    auto* f = Apri(0, "49", {1}, {1}, QDate(2024, 1, 1), QDate(2024, 3, 31));
    Controllo<QAbstractButton>(f, "optSorte_0")->click();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 5);
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite del numero  49 sulle ruote di ricerca nel periodo considerato:  5");
    const auto rif = Riferimento(f);
    ASSERT_EQ(rif.Risultati.size(), 15u);
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 15);
    for (int r = 0; r < 15; ++r) {
        const auto riga = Riga(f, "ListViewOrdin2", r);
        EXPECT_EQ(riga, Riga(rif.Risultati[static_cast<std::size_t>(r)])) << r;
        EXPECT_EQ(riga.last().size(), 16) << r;
        EXPECT_EQ(riga.last().mid(7, 8), "_4911111") << r;
    }
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    Prova::Anteprima(f, "costruttore-codici-ambi");
}

// Sum 90 on Roma, played on Roma and Napoli, summer 2025, terni, "+" and "x" only.
TEST_F(RicercaCodiciTest, TerniDellaSomma90)
{
    auto* f = Apri(1, "90", {8}, {6, 8}, QDate(2025, 6, 1), QDate(2025, 8, 31));
    Controllo<QAbstractButton>(f, "optSorte_1")->click();
    Controllo<QAbstractButton>(f, "chkOper_1")->setChecked(false);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    ASSERT_GT(Righe(f, "lstVListaUscite"), 0);
    EXPECT_EQ(Riga(f, "lstVListaUscite", 0).mid(1, 3), QStringList({"RO", "90", "-"}));
    const int n = Righe(f, "ListViewOrdin2");
    ASSERT_GT(n, 0);
    const auto rif = Riferimento(f);
    ASSERT_EQ(rif.Risultati.size(), static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        const auto riga = Riga(f, "ListViewOrdin2", r);
        EXPECT_EQ(riga, Riga(rif.Risultati[static_cast<std::size_t>(r)])) << r;
        EXPECT_EQ(riga.last().size(), 16) << r;
        EXPECT_TRUE(riga.last().endsWith("_90111110")) << riga.last().toStdString();
        EXPECT_NE(riga.last().at(6), '-');
    }
    EXPECT_EQ(Testo(f, "lblSortite"),
              QString("Sortite della somma  90 sulle ruote di ricerca nel periodo considerato:  %1")
                  .arg(Righe(f, "lstVListaUscite")));
    Prova::Anteprima(f, "costruttore-codici-terni");
}

// A difference of 90 is refused with a plain box and the focus on the value; the results
// are already cleared. No ticked operation is no refusal: nothing is listed.
TEST_F(RicercaCodiciTest, RifiutiENessunaOperazione)
{
    auto* f = Apri(2, "90", {1}, {1}, QDate(2024, 1, 1), QDate(2024, 3, 31));
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Differenza non permessa.");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), 0);
    ASSERT_TRUE(f->focusWidget());
    EXPECT_EQ(f->focusWidget()->objectName(), "cboNumero");
    EXPECT_EQ(Righe(f, "lstVListaUscite"), 0);

    amb.messaggi.Svuota();
    Controllo<QAbstractButton>(f, "optSpia_0")->click();
    Scegli(f, "cboNumero", "49");
    for (int i = 0; i < 3; ++i) Controllo<QAbstractButton>(f, QString("chkOper_%1").arg(i))->setChecked(false);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Righe(f, "lstVListaUscite"), 5);
    EXPECT_EQ(Righe(f, "ListViewOrdin2"), 0);
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite del numero  49 sulle ruote di ricerca nel periodo considerato:  5");
}

// Every number in turn: each value's best code is kept aside, and the kept codes are listed
// by value; the occurrences of every value are in the occurrence list.
TEST_F(RicercaCodiciTest, TuttiINumeri)
{
    auto* f = Apri(0, "49", {1}, {1}, QDate(2024, 1, 1), QDate(2024, 1, 31));
    Controllo<QAbstractButton>(f, "optTipo_1")->click();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const auto rif = Riferimento(f);
    ASSERT_FALSE(rif.Risultati.empty());
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), static_cast<int>(rif.Risultati.size()));
    ASSERT_EQ(Righe(f, "ListViewOrdin3"), static_cast<int>(rif.Parcheggiati.size()));
    EXPECT_EQ(Righe(f, "lstVListaUscite"), static_cast<int>(rif.Uscite.size()));
    for (int r = 0; r < Righe(f, "ListViewOrdin2"); ++r) {
        EXPECT_EQ(Riga(f, "ListViewOrdin2", r), Riga(rif.Risultati[static_cast<std::size_t>(r)])) << r;
        EXPECT_EQ(Riga(f, "ListViewOrdin3", r), Riga(rif.Parcheggiati[static_cast<std::size_t>(r)])) << r;
        if (r > 0) {
            EXPECT_LT(Riga(f, "ListViewOrdin2", r - 1)[4].toInt(), Riga(f, "ListViewOrdin2", r)[4].toInt());
        }
    }
    EXPECT_EQ(Testo(f, "lblSortite"), "");
}

// Stop pressed while the one value is scanned: it is seen at the next occurrence, whose
// scoring stops there; the value is listed from its counts so far and the run is closed
// as a complete one, with the occurrence count in place of "Elaborazione parziale".
TEST_F(RicercaCodiciTest, StopDuranteIlPunteggio)
{
    auto* f = Apri(0, "49", {0, 11}, {0}, QDate(1871, 1, 7), QDate(2026, 8, 21));
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    // In the scan of the one value (its stage named), a twentieth of the draws in.
    const bool& premuto = Prova::PremiStopAllaChiamata([](std::int64_t fatto, std::int64_t totale, const std::string& fase) {
        return !fase.empty() && fatto * 20 >= totale;
    });
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(premuto);
    const int n = Righe(f, "lstVListaUscite");
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 1000);
    EXPECT_EQ(Testo(f, "lblSortite"),
              QString("Sortite del numero  49 sulle ruote di ricerca nel periodo considerato:  %1").arg(n));
    EXPECT_EQ(Testo(f, "txtDataFine"), "21/08/2026");
    EXPECT_FALSE(Testo(f, "lblPrevisioni").isEmpty());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
}

} // namespace

/*
 * Tests the analysis window: printing a title and its rows, no print on an empty list or a cancel,
 * one report for a printer fault, and a single instance that restores and saves its position.
 * SetUp opens a program folder with one Lotto draw and one Super record. The fake dialogs, printer
 * and message service in amb record each call, and the tests read those records.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "app/frmAnalisi.h"
#include "app/ModGestioneIni.h"
#include "app/platform/Finestre.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

class AnalisiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.Lotto({{"15/04/2006", Prova::RuoteCampione(1)}});
        amb.cartella.Super({Prova::CreaRecordSuper("15/04/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 45)});
        // An empty string means the folder opened. Because the assertion is in SetUp, a failure
        // stops the test before any window is created.
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(AnalisiTest, StampaTitoloERighe)
{
    auto* f = Finestre::Mostra<frmAnalisi>(nullptr);
    f->ImpostaRighe("Analisi estrazione del 15/04/2006", {"Ambo 12-34 su Bari", "Terno 1-2-3"});
    // The queued answer is the copy count the print dialog returns; 2 gives two documents.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);   // one job per copy
    const auto& d = amb.stampa.documenti[0];
    EXPECT_EQ(d.font, "Courier New");
    EXPECT_EQ(d.punti, 12);
    // Page 0 starts with a blank line, then the title, another blank line, and then the rows.
    EXPECT_EQ(d.Testo(0), (std::vector<std::string>{"", "Analisi estrazione del 15/04/2006", "", "Ambo 12-34 su Bari",
                                                     "Terno 1-2-3"}));
}

TEST_F(AnalisiTest, ListaVuotaOAnnullaNonStampano)
{
    auto* f = Finestre::Mostra<frmAnalisi>(nullptr);
    Prova::Premi(f, "cmdStampa");
    // With no rows the print dialog is never called.
    EXPECT_TRUE(amb.dialoghi.chiamate.empty()) << "an empty list does not even ask";
    f->ImpostaRighe("Analisi", {"riga"});
    Prova::Premi(f, "cmdStampa");   // the dialog answers cancel
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(AnalisiTest, GuastoDellaStampanteSegnalato)
{
    auto* f = Finestre::Mostra<frmAnalisi>(nullptr);
    f->ImpostaRighe("Analisi", {"riga"});
    amb.dialoghi.copie.push_back(3);
    amb.stampa.guasta = true;
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);   // said once, the other copies abandoned
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
}

TEST_F(AnalisiTest, UnaSolaIstanzaEPosizioneRicordata)
{
    // The saved position is in twips and is converted to pixels when the window opens; 1500 twips
    // becomes PixelDaTwips(1500).
    amb.cartella.Impostazioni("[Forms]\r\nAnalisiLeft=1500\r\nAnalisiTop=750\r\n");
    auto* a = Finestre::Mostra<frmAnalisi>(nullptr);
    EXPECT_EQ(Finestre::Mostra<frmAnalisi>(nullptr), a);
    EXPECT_EQ(a->pos(), QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(750)));
    a->move(Finestre::PixelDaTwips(3000), Finestre::PixelDaTwips(1500));
    Prova::Premi(a, "cmdOk");
    // Processing events lets the close finish, after which no instance is left and the moved
    // position has been written back in twips.
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmAnalisi>());
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "AnalisiLeft", ""), "3000");
}

} // namespace

/*
 * Tests the analysis window. It prints a title and its lines, sending each copy as a separate job.
 * It does not print when the list is empty or the dialog is cancelled, and it reports a printer
 * failure once. Only one instance exists, and its position is kept in the `[Forms]` section of the
 * settings in twips. A final test renders a two-page document to a real PDF and, when `pdftoppm`
 * is available, checks that page 1 has ink.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "ui/kit/frmAnalisi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "ui/platform/Servizi.h"
#include "core/base/Stampa.h"
#include <unistd.h>
#include <filesystem>
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

class AnalisiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A one-draw Lotto archive and a one-record SuperEnalotto archive are created. An empty
        // string from `Apri` means the folder opened.
        amb.cartella.Lotto({{"15/04/2006", Prova::RuoteCampione(1)}});
        amb.cartella.Super({Prova::CreaRecordSuper("15/04/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 45)});
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(AnalisiTest, StampaTitoloERighe)
{
    auto* f = Finestre::Mostra<frmAnalisi>(nullptr);
    f->ImpostaRighe("Analisi estrazione del 15/04/2006", {"Ambo 12-34 su Bari", "Terno 1-2-3"});
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);   // one job per copy
    const auto& d = amb.stampa.documenti[0];
    EXPECT_EQ(d.font, "Courier New");
    EXPECT_EQ(d.punti, 12);
    // The page starts with a blank line and the title, then another blank line, then the lines in
    // order.
    EXPECT_EQ(d.Testo(0), (std::vector<std::string>{"", "Analisi estrazione del 15/04/2006", "", "Ambo 12-34 su Bari",
                                                     "Terno 1-2-3"}));
}

TEST_F(AnalisiTest, ListaVuotaOAnnullaNonStampano)
{
    auto* f = Finestre::Mostra<frmAnalisi>(nullptr);
    Prova::Premi(f, "cmdStampa");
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
    // Stored positions are in twips and are turned into pixels when the window is placed.
    amb.cartella.Impostazioni("[Forms]\r\nAnalisiLeft=1500\r\nAnalisiTop=750\r\n");
    auto* a = Finestre::Mostra<frmAnalisi>(nullptr);
    // Showing again returns the existing window instead of opening a second one.
    EXPECT_EQ(Finestre::Mostra<frmAnalisi>(nullptr), a);
    EXPECT_EQ(a->geometry().topLeft(), QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(750)));
    a->setGeometry(QRect(QPoint(Finestre::PixelDaTwips(3000), Finestre::PixelDaTwips(1500)), a->size()));
    Prova::Premi(a, "cmdOk");
    // Events are processed so the closing started by OK completes before the instance and the
    // saved position are checked.
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmAnalisi>());
    // The moved position is saved back in twips, 3000, not in pixels.
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "AnalisiLeft", ""), "3000");
}

} // namespace

// The printer surface draws a document to a real PDF page: not blank, one page per page.
TEST(StampaPdf, PaginaNonVuota)
{
    Stampa::Foglio f("prova", "Courier New", 12);
    // Thirty lines, a forced new page and one more line must give exactly two pages, seen as
    // `/Count 2` in the page tree.
    for (int i = 0; i < 30; ++i) f.Riga(5, "Riga di prova numero " + std::to_string(i));
    f.NuovaPagina();
    f.Riga(1, "Seconda pagina");
    // The process id in the name keeps concurrent test runs from sharing one file.
    const auto pdf = std::filesystem::temp_directory_path() / ("stellvoro-prova-" + std::to_string(::getpid()) + ".pdf");
    ASSERT_TRUE(Piattaforma::ScriviPdf(f.Chiudi(), QString::fromStdString(pdf.string())));
    const std::string byte = Prova::LeggiFile(pdf);
    EXPECT_EQ(byte.substr(0, 5), "%PDF-");
    EXPECT_NE(byte.find("/Count 2"), std::string::npos);
    // The ink check runs only when `pdftoppm` is installed; otherwise only the PDF header and page
    // count are tested.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
        const auto png = pdf.string() + "-1";
        // Page 1 only, in gray at 30 dpi, which is enough to see ink and keeps the image small.
        ASSERT_EQ(std::system(("pdftoppm -r 30 -gray -f 1 -l 1 '" + pdf.string() + "' '" + png + "'").c_str()), 0);
        // pdftoppm writes <root>-1.pgm (or -01 by page count); any non-white pixel means ink.
        std::string immagine = Prova::LeggiFile(png + "-1.pgm");
        if (immagine.empty()) immagine = Prova::LeggiFile(png + "-01.pgm");
        ASSERT_FALSE(immagine.empty());
        // Skipping the first quarter of the file leaves out the PGM text header. Any byte other
        // than 0xFF in the rest is a non-white pixel.
        const auto corpo = immagine.substr(immagine.size() / 4);
        EXPECT_NE(corpo.find_first_not_of('\xff'), std::string::npos);
        std::filesystem::remove(png + "-1.pgm");
        std::filesystem::remove(png + "-01.pgm");
    }
    std::filesystem::remove(pdf);
}

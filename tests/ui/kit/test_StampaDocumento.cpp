/*
 * Tests the print kit on documents and on window images. The environment in `amb` records the
 * dialog calls, the printed documents and the messages shown, and its fields choose the copies and
 * whether the printer fails. Most tests go through `StampaDocumento` against that environment. The
 * last two cases write to the real shared `QPrinter` or to a real PDF, and count its page objects
 * to check copies, sheet breaks and orientation.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "core/base/Messaggi.h"
#include "core/base/Stampa.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/platform/Servizi.h"
#include "ui/platform/ServiziQt.h"
#include "support/ServiziDiProva.h"

namespace {

// Builds a one-page document of `n` lines "riga 1" … "riga n". The pagination mode is set after
// `Chiudi`, so the same lines can be laid out either way.
Stampa::Documento Righe(std::size_t n, Stampa::Impaginazione modo)
{
    Stampa::Foglio f("prova");
    for (std::size_t i = 0; i < n; ++i) f.Riga(1, "riga " + std::to_string(i + 1));
    auto d = f.Chiudi();
    d.impaginazione = modo;
    return d;
}

// The sheets of a document written as a PDF, with the size of the first (in points).
struct Fogli {
    int quanti = 0;
    double largo = 0, alto = 0;
};
// Returns zeros if the PDF cannot be written or read back, so any count mismatch in the caller
// also shows a failure to write. The temporary folder and the PDF in it are deleted when the
// function returns.
Fogli ScriviEConta(const Stampa::Documento& doc, const QString& nome)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("prova.pdf");
    Fogli r;
    if (!Piattaforma::ScriviPdf(doc, pdf)) return r;
    const QString anteprime = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    // When `STELLVORO_ANTEPRIME` is set, the PDF is kept there as `<nome>.pdf`. The old copy is
    // removed first because `QFile::copy` does not overwrite an existing file.
    if (!anteprime.isEmpty()) {
        QFile::remove(anteprime + "/" + nome + ".pdf");
        QFile::copy(pdf, anteprime + "/" + nome + ".pdf");
    }
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return r;
    // Latin-1 maps each byte to one character, so the compressed binary streams never fail to
    // decode and the regular expressions can run over the whole file.
    const QString testo = QString::fromLatin1(f.readAll());
    // Counts the page objects. The lookahead `(?!s)` keeps `/Type /Pages`, the page-tree node, out
    // of the count.
    r.quanti = static_cast<int>(testo.count(QRegularExpression("/Type\\s*/Page(?!s)")));
    // A `MediaBox` is `[x0 y0 x1 y1]`; the third and fourth numbers are taken as width and height.
    // `match` finds the first `MediaBox` in file order.
    const auto m = QRegularExpression("/MediaBox\\s*\\[\\s*[\\d.]+\\s+[\\d.]+\\s+([\\d.]+)\\s+([\\d.]+)").match(testo);
    if (m.hasMatch()) {
        r.largo = m.captured(1).toDouble();
        r.alto = m.captured(2).toDouble();
    }
    return r;
}

// `amb` is declared first, so it is built before `finestra` and destroyed after it.
class StampaDocumentoTest : public ::testing::Test {
protected:
    Prova::AmbienteFinestre amb;
    QWidget finestra;
};

TEST_F(StampaDocumentoTest, AnnullaNonStampaECopieInUnLavoro)
{
    // The default dialog answers cancel: nothing is printed and no message appears.
    const auto doc = Righe(3, Stampa::Impaginazione::Pagine);
    EXPECT_FALSE(StampaDocumento::Stampa(&finestra, doc));   // the dialog answers cancel
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());

    auto due = doc;
    // A second identical page is added, so three copies of two pages give six sheets, each with
    // the text of page 0.
    due.pagine.push_back(due.pagine[0]);
    amb.dialoghi.copie = {3};
    EXPECT_TRUE(StampaDocumento::Stampa(&finestra, due));
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);   // one job
    const auto& lavoro = amb.stampa.documenti[0];
    ASSERT_EQ(lavoro.pagine.size(), 6u);          // each copy from a sheet of its own
    for (std::size_t p = 0; p < 6; ++p) EXPECT_EQ(lavoro.Testo(p), doc.Testo(0)) << p;
    // One dialog call for each `Stampa` call: the cancelled one and the printed one.
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 2u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(StampaDocumentoTest, StampanteGuastaLoDiceUnaVolta)
{
    // With three copies asked, the failure is still reported only once, with a critical icon, and
    // no document is recorded.
    amb.stampa.guasta = true;
    amb.dialoghi.copie = {3};
    EXPECT_FALSE(StampaDocumento::Stampa(&finestra, Righe(3, Stampa::Impaginazione::Flusso)));
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la stampa: la stampa è stata interrotta.");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbCritical);
    EXPECT_TRUE(amb.stampa.documenti.empty());
}

TEST_F(StampaDocumentoTest, ImmagineDiUnaFinestraMaiMostrataELarghezzaDelFoglio)
{
    // A layout never shown is printed laid out at its own size.
    QWidget layout;
    auto* l = new QVBoxLayout(&layout);
    auto* testo = new QLabel("Stampa estrazione", &layout);
    l->addWidget(testo);
    l->addWidget(new QLabel("seconda riga", &layout));
    int larghezzaEtichetta = 0;
    // The hook runs while printing, so it captures the label's width at that moment. This proves
    // the layout was done before the image was drawn.
    amb.stampa.allaStampaImmagine = [&](QWidget* f) { larghezzaEtichetta = f->findChild<QLabel*>()->width(); };
    EXPECT_TRUE(StampaDocumento::InviaImmagine(&layout));
    EXPECT_FALSE(layout.isVisible());
    ASSERT_EQ(amb.stampa.larghezzeImmagini.size(), 1u);
    // The width sent to the printer is the layout's size hint, since the widget has never been
    // shown or resized.
    EXPECT_EQ(amb.stampa.larghezzeImmagini[0], layout.sizeHint().width());
    EXPECT_GE(larghezzaEtichetta, testo->sizeHint().width());
    EXPECT_EQ(amb.stampa.figure[0].width(), layout.width());
    // The sheet's width: the scripted one, and the real printer's on A4.
    amb.stampa.larghezzaFoglioTwips = 12000;
    EXPECT_EQ(StampaDocumento::LarghezzaFoglioTwips(), 12000);
    Piattaforma::StampanteCondivisa().setPageSize(QPageSize(QPageSize::A4));
    // A4 is 210 mm wide: 210 / 25.4 × 1440 = 11905.5, which rounds to 11906 twips.
    EXPECT_EQ(Piattaforma::StampaQt().LarghezzaFoglioTwips(), 11906);
}

TEST_F(StampaDocumentoTest, ImmagineDopoIlDialogoDellaStampante)
{
    QWidget finestra;
    finestra.setObjectName("finestra");
    finestra.resize(300, 200);
    std::vector<std::string> passi;
    amb.stampa.allaStampaImmagine = [&](QWidget*) { passi.push_back("stampa"); };
    // Each call opens the scripted dialog. The prepare and after hooks only append to `passi`, to
    // record their order around the print.
    auto stampa = [&] {
        return StampaDocumento::StampaImmagine(
            &finestra, &finestra, [&] { passi.push_back("prepara"); }, [&] { passi.push_back("dopo"); });
    };
    // Cancel: nothing made ready, nothing printed.
    EXPECT_FALSE(stampa());
    EXPECT_TRUE(passi.empty());
    // On cancel the dialog was still asked once, but neither hook ran.
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 1u);
    // The copies chosen, in one job, between making ready and putting back.
    amb.dialoghi.copie = {3};
    EXPECT_TRUE(stampa());
    EXPECT_EQ(passi, (std::vector<std::string>{"prepara", "stampa", "dopo"}));
    // The three copies reach the printer as one entry in `copieImmagini`, not as three separate
    // prints.
    EXPECT_EQ(amb.stampa.copieImmagini, std::vector<int>{3});
    // A failed printer: said once, and the window put back all the same.
    passi.clear();
    amb.stampa.guasta = true;
    amb.dialoghi.copie = {1};
    EXPECT_FALSE(stampa());
    // With a failing printer the after hook still runs, so the window is put back even though
    // printing stopped.
    EXPECT_EQ(passi, (std::vector<std::string>{"prepara", "dopo"}));
    EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);

    // On the real printer each copy has a sheet of its own.
    QTemporaryDir cartella;
    // The shared printer is switched to PDF output, so the real image print can be counted as page
    // objects.
    QPrinter& p = Piattaforma::StampanteCondivisa();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(cartella.filePath("immagine.pdf"));
    EXPECT_TRUE(Piattaforma::StampaQt().StampaImmagine(&finestra, 2));
    // The output name is cleared because the printer is shared and would otherwise keep writing
    // into the folder deleted at the end of the test.
    p.setOutputFileName({});
    QFile f(cartella.filePath("immagine.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")), 2);
}

TEST_F(StampaDocumentoTest, SuCarta)
{
    // A4 with margins of 15 mm holds about 55 lines of Courier New 12.
    struct Caso {
        const char* nome;
        Stampa::Documento doc;
        int fogli;
        const char* file;
    };
    auto orizzontale = Righe(30, Stampa::Impaginazione::Pagine);
    orizzontale.orizzontale = true;
    // 150 lines at about 55 a sheet flow onto 3 sheets (55 + 55 + 40), and three copies make 9. In
    // `Pagine` mode the same 150 lines are shrunk onto 1 sheet, and 40 lines fit on 1.
    const Caso casi[] = {
        {"a laid-out page too long for a sheet is scaled onto it", Righe(150, Stampa::Impaginazione::Pagine), 1,
         "kit-pagine"},
        {"a flowing page breaks onto further sheets", Righe(150, Stampa::Impaginazione::Flusso), 3, "kit-flusso"},
        {"three copies of it", Stampa::Copie(Righe(150, Stampa::Impaginazione::Flusso), 3), 9, "kit-copie"},
        {"a flowing page that fits", Righe(40, Stampa::Impaginazione::Flusso), 1, "kit-breve"},
        {"landscape", orizzontale, 1, "kit-orizzontale"},
    };
    for (const auto& c : casi) {
        const auto f = ScriviEConta(c.doc, c.file);
        EXPECT_EQ(f.quanti, c.fogli) << c.nome;
        // Orientation is read from the first `MediaBox`: a landscape document must come out wider
        // than it is tall, and a portrait one taller than wide.
        EXPECT_EQ(f.largo > f.alto, c.doc.orizzontale) << c.nome << " " << f.largo << "x" << f.alto;
    }
}

} // namespace

/*
 * Tests the compiled help viewer over the Qt Help collection named by `STELLVORO_GUIDA`. Topic
 * numbers must open their pages with the right title and text. The viewer must register as the
 * application's help service and follow links between pages. The call-file string is parsed in a
 * set way. A missing collection or an unknown topic still opens a viewer, with a page that says
 * so. The viewer's parts are found by object name: `txtPagina`, `trvSommario` and `txtCerca`.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/cHtmlHelp.h"
#include "support/FinestreDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

// The collection path comes from the build as a macro, so these tests need the compiled help to
// exist.
const std::string Collezione = STELLVORO_GUIDA;

QTextBrowser* Pagina(QWidget* visualizzatore) { return Prova::Controllo<QTextBrowser>(visualizzatore, "txtPagina"); }
// The title is the HTML document's title meta-information, not the window title.
QString Titolo(QWidget* v) { return Pagina(v)->document()->metaInformation(QTextDocument::DocumentTitle); }

TEST(GuidaCompilata, OgniArgomentoApreLaSuaPagina)
{
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(Collezione))) << Collezione;
    // `manca` is text that must not appear on the page; an empty string skips that check.
    struct Caso { int argomento; const char* pagina; const char* titolo; const char* contiene; const char* manca = ""; };
    const Caso casi[] = {
        {1010, "inserimento.html", "Inserimento e modifica delle estrazioni", "Memorizza estrazione"},
        // the entry window refuses repeated numbers: the help names the refusal, not a question
        {1010, "inserimento.html", "Inserimento e modifica delle estrazioni",
         "Ci sono numeri uguali su stessa ruota: correggere l'estrazione prima di memorizzarla !",
         "uguali su stessa ruota. Memorizzi ugualmente"},
        {1020, "consultazione.html", "Consultazione delle estrazioni", "Ritardi alla sortita"},
        {1030, "somme-distanze.html", "Somme e distanze", "Verifica valori uguali"},
        {1040, "aggiornamento-superenalotto-file.html", "Aggiornamento SuperEnalotto da file", "Discontinuità di memorizzazione"},
        {1050, "aggiornamento-superenalotto-internet.html", "Aggiornamento SuperEnalotto da Internet", "AggiornamentoSuperEnalotto.bin"},
        {1060, "esportazione.html", "Esportazione dell'archivio Lotto", "03/07/2007"},
        {1070, "stampa.html", "Stampa delle estrazioni", "Solo mese di"},
        {6040, "restrizioni.html", "Restrizioni di ricerca", "Su uno o più giorni estrazione"},
        {3010, "costruttore.html", "Costruttore di algoritmi", "Avvia ricerca"},
    };
    Prova::MessaggiDiProva messaggi;
    cHtmlHelp guida;
    guida.HelpFile(Collezione);
    for (const auto& c : casi) {
        QWidget* v = guida.HelpContext(c.argomento, "");
        ASSERT_NE(v, nullptr) << c.argomento;
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(Pagina(v)->source().scheme(), "qthelp") << c.argomento;
        EXPECT_EQ(Pagina(v)->source().fileName(), c.pagina) << c.argomento;
        EXPECT_EQ(Titolo(v), QString::fromUtf8(c.titolo)) << c.argomento;
        const QString testo = Pagina(v)->toPlainText();
        // More than 1200 characters of plain text means the real page loaded, not a short fallback
        // page.
        EXPECT_GT(testo.size(), 1200) << c.argomento;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.contiene))) << c.argomento;
        if (*c.manca) {
            EXPECT_FALSE(testo.contains(QString::fromUtf8(c.manca))) << c.argomento;
        }
        v->resize(980, 680);
        // The contents are read by the help engine in the background: wait for them before the picture.
        auto* sommario = Prova::Controllo<QTreeView>(v, "trvSommario");
        // The contents tree fills from the help engine in the background. The loop waits for it up
        // to 500 × 10 ms = 5 s before taking the preview picture.
        for (int i = 0; i < 500 && sommario->model()->rowCount() == 0; ++i) QTest::qWait(10);
        Prova::ElaboraEventi();
        Prova::Anteprima(v, QString("guida_%1").arg(c.argomento));
    }
    EXPECT_TRUE(messaggi.Vuoto());
}

TEST(GuidaCompilata, IlServizioDellaGuidaRaggiungeLaCollezione)
{
    // The application path is set to the collection's folder so that `CreaGuida` can reach the
    // collection from there.
    Lotto::PercorsoApplicazione = QFileInfo(QString::fromStdString(Collezione)).absolutePath().toStdString();
    QWidget principale;
    Lotto::CreaGuida(&principale);
    ASSERT_NE(Lotto::Guida, nullptr);
    EXPECT_EQ(Lotto::Guida->HelpWindow(), &principale);
    // After `CreaGuida`, the platform help service is the same object as `Lotto::Guida`.
    EXPECT_EQ(&Piattaforma::Guida(), Lotto::Guida.get());
    Piattaforma::Guida().MostraArgomento(&principale, 1070);
    QWidget* v = Lotto::Guida->Visualizzatore();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Pagina(v)->source().fileName(), "stampa.html");
    // A link inside a page opens the other page of the collection.
    emit Pagina(v)->anchorClicked(QUrl("restrizioni.html"));
    EXPECT_EQ(Pagina(v)->source().fileName(), "restrizioni.html");
    Piattaforma::Guida().Chiudi();
    EXPECT_FALSE(v->isVisible());
    Lotto::RilasciaGuida();
    EXPECT_EQ(Lotto::Guida, nullptr);
    // After release the platform service is no longer a `cHtmlHelp`.
    EXPECT_EQ(dynamic_cast<cHtmlHelp*>(&Piattaforma::Guida()), nullptr);   // the silent service again
}

TEST(GuidaCompilata, PagineIndiceESommario)
{
    cHtmlHelp guida;
    guida.HelpFile(Collezione);
    EXPECT_EQ(guida.IndirizzoArgomento(6040).fileName(), "restrizioni.html");
    // An unknown topic number gives an empty URL rather than a fallback page.
    EXPECT_TRUE(guida.IndirizzoArgomento(1234).isEmpty());
    QWidget* v = guida.DisplayTopic("esportazione.html");
    EXPECT_EQ(Pagina(v)->source().fileName(), "esportazione.html");
    v = guida.DisplayTOC();
    EXPECT_EQ(Pagina(v)->source().fileName(), "index.html");
    EXPECT_EQ(Titolo(v), "Guida di Stellvoro 2");
    // The index view puts the looked-up keyword into its search field.
    v = guida.DisplayIndex("Url predefinita");
    EXPECT_EQ(Prova::Testo(v, "txtCerca"), "Url predefinita");
    QWidget controllo;
    // `HelpContextPop` reads the topic from the widget's dynamic `HelpContextID` property. A
    // widget without that property gets no viewer (`nullptr`).
    controllo.setProperty("HelpContextID", 1030);
    v = guida.HelpContextPop(&controllo);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Pagina(v)->source().fileName(), "somme-distanze.html");
    QWidget senza;
    EXPECT_EQ(guida.HelpContextPop(&senza), nullptr);
}

TEST(GuidaCompilata, FileDellaChiamata)
{
    cHtmlHelp guida;
    // Surrounding spaces are trimmed from the help file name.
    guida.HelpFile("  /programma/Stellvoro.qhc  ");
    EXPECT_EQ(guida.FileChiamata(), "/programma/Stellvoro.qhc");
    // A window name is appended as `" >name"` after the collection path.
    EXPECT_EQ(guida.FileChiamata("principale"), "/programma/Stellvoro.qhc >principale");
    guida.HelpFile("/programma/Stellvoro.qhc::/restrizioni.html");
    EXPECT_EQ(guida.FileChiamata(), "/programma/Stellvoro.qhc");
    // The `::/page` suffix is dropped from the call file, but `HelpFile()` returns the name
    // exactly as it was set.
    EXPECT_EQ(guida.HelpFile(), "/programma/Stellvoro.qhc::/restrizioni.html");
}

TEST(GuidaCompilata, CollezioneMancanteOArgomentoSconosciuto)
{
    Prova::MessaggiDiProva messaggi;
    cHtmlHelp guida;
    guida.HelpFile("/non/esiste/Stellvoro.qhc");
    QWidget* v = guida.HelpContext(1010, "");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Titolo(v), "Guida non disponibile");
    // The fallback page appears even though the file does not exist, and no message box is shown.
    EXPECT_FALSE(QFileInfo::exists("/non/esiste/Stellvoro.qhc"));

    guida.HelpFile(Collezione);
    v = guida.HelpContext(9999, "");
    EXPECT_EQ(Titolo(v), "Argomento non trovato");
    // An unknown topic opens a "not found" page that names the number asked for.
    EXPECT_TRUE(Pagina(v)->toPlainText().contains("9999"));
    EXPECT_TRUE(messaggi.Vuoto());
}

} // namespace

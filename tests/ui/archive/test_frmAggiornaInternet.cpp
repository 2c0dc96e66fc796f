// The two web update windows against a small HTTP server on 127.0.0.1 inside the test:
// real downloads, the local copy, the confirmation question, the merge and every refusal.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <filesystem>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "support/AggiornamentiDiProva.h"
#include "core/archive/AggiornamentiInternet.h"
#include "core/archive/Archivi.h"
#include "support/FinestreAggiornamentiDiProva.h"
#include "support/ServerAggiornamentiDiProva.h"
#include "core/archive/SuperEnalotto.h"
#include "ui/archive/frmAggiornaInternet.h"
#include "ui/archive/frmAggiornaSuperInternet.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

namespace fs = std::filesystem;
using namespace Piattaforma;
using namespace Messaggi;
using Prova::Premi;
using Prova::Testo;
using Risposta = Prova::ServerAggiornamenti::Risposta;

constexpr const char* Domanda =
    "E' disponibile l'aggiornamento estrazioni al 24/06/2006. Confermi allineamento archivio locale ?";

// Looks the named child up as a button and reports whether it is enabled, so a test can check
// which commands are available before and after a download.
bool Abilitato(QWidget* w, const char* nome) { return Prova::Controllo<QAbstractButton>(w, nome)->isEnabled(); }

// Serves a sound update body with status 200; Pagina below serves an HTML body with any status, so
// one helper builds each kind of answer the windows must tell apart.
Risposta File(std::string corpo) { return Risposta{200, "application/octet-stream", std::move(corpo)}; }
Risposta Pagina(int stato, std::string testo) { return Risposta{stato, "text/html", std::move(testo)}; }

// Local archives of 20 Lotto draws (last 15/04/2006) and 20 SuperEnalotto draws; the
// server holds update files cut from the same series grown to 30 draws.
class AggiornamentoWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Thirty weekly draws from 03/12/2005: the 20th falls on 15/04/2006 and the 30th on
        // 24/06/2006, the date in the confirmation question.
        tutte = Prova::Settimanali("03/12/2005", 30);
        // Byte image of the full 30-draw archive: it is both the expected result of a complete
        // merge and the source from which update files are cut.
        piena = Prova::BytesLotto(tutte);
        super = Prova::SuperSettimanali("06/12/2005", 30);
        // The local folder holds only the first 20 draws of each game, and its settings point Url
        // at the test server, so every download in these tests reaches it.
        amb.cartella.Lotto(Prova::Primi(tutte, 20))
            .Super(std::vector<Archivi::RecordSuperEnalotto>(super.begin(), super.begin() + 20))
            .Impostazioni("[Options]\r\nUrl=" + server.Base() + "\r\n");
        // Apri reports success with an empty string; any other text is the reason the archives
        // could not be opened.
        ASSERT_EQ(amb.cartella.Apri(), "");
        // Snapshots taken before any window runs, so ArchiviIntatti can prove a refused update
        // left every byte unchanged.
        estrazioni = Bytes("Estrazioni.ind");
        anni = Bytes("anni.ind");
        superenalotto = Bytes("SuperEnalotto.ind");
    }

    std::string Bytes(const char* f) const { return Prova::LeggiFile(amb.cartella.Archivi() / f); }
    std::string Copia(const char* nome) const { return Prova::LeggiFile(amb.cartella.Percorso() / nome); }
    std::string PercorsoCopia(const char* nome) const { return (amb.cartella.Percorso() / nome).string(); }
    // Cuts records da..a from the full archive; Lotto(12, 30) repeats records 12..20, already held
    // locally, and brings the new 21..30.
    std::string Lotto(int da, int a) const { return Prova::RecordLotto(piena.estrazioni, da, a); }
    // Every refusal must leave both Lotto files and the SuperEnalotto file byte-identical, and
    // both draw counters still at 20.
    void ArchiviIntatti() const
    {
        EXPECT_EQ(Bytes("Estrazioni.ind"), estrazioni);
        EXPECT_EQ(Bytes("anni.ind"), anni);
        EXPECT_EQ(Bytes("SuperEnalotto.ind"), superenalotto);
        EXPECT_EQ(::Lotto::NumeroEstrazioni(), 20);
        EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 20);
    }
    std::vector<std::string> Testi() const { return amb.messaggi.Testi(); }

    std::vector<Prova::Estrazione> tutte;
    Prova::ByteArchivio piena;
    std::vector<Archivi::RecordSuperEnalotto> super;
    std::string estrazioni, anni, superenalotto;
    // Declared before amb, so the server is built first and its Base address is ready when SetUp
    // writes the settings.
    Prova::ServerAggiornamenti server;
    Prova::AmbienteFinestre amb;
};

TEST_F(AggiornamentoWebTest, ScaricaConfermaEAggiorna)
{
    // 19 records, 12..30: nine overlap the local archive and ten are new.
    server.Imposta("/AggiornamentoTv.bin", File(Lotto(12, 30)));
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    EXPECT_EQ(w->windowTitle(), "Aggiormanemto estrazioni lotto da Internet");
    EXPECT_EQ(Testo(w, "lblUltima"), "15/04/2006");
    EXPECT_EQ(Testo(w, "lblNumero"), "15");   // record 20, the 15th draw of 2006
    EXPECT_EQ(Testo(w, "lblStatus"), "");
    EXPECT_EQ(Testo(w, "cmdScarica"), "Scarica aggiornamento dal web...");
    EXPECT_EQ(Prova::Controllo(w, "cmdScarica")->toolTip(), "Aggiorna l'archivio estrazioni via internet");
    EXPECT_EQ(Prova::Controllo(w, "cmdAnnulla")->toolTip(), "Interrompe la connessione");
    EXPECT_TRUE(Abilitato(w, "cmdAnnulla"));
    // The open and merge commands stay hidden; the whole flow runs from cmdScarica.
    EXPECT_FALSE(Prova::Controllo(w, "cmdApri")->isVisible());
    EXPECT_FALSE(Prova::Controllo(w, "cmdAggiorna")->isVisible());
    Prova::Fotografa(w, "frmAggiornaInternet");

    // Answers vbYes to the first question and runs azione for each message box, so the window can
    // be captured while the question is on screen.
    Prova::MessaggiConAzione messaggi;
    messaggi.risposte = {vbYes};
    messaggi.azione = [&](const Messaggio& m) {
        if (m.testo == Domanda) Prova::Fotografa(w, "frmAggiornaInternet-domanda");
    };
    // By the time Premi returns, the download, the question and the merge have all happened, which
    // is why the checks follow directly.
    Premi(w, "cmdScarica");
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    EXPECT_EQ(messaggi.messaggi[0].testo, Domanda);
    // Yes/No buttons with the information icon and No as the default button.
    EXPECT_EQ(messaggi.messaggi[0].stile, vbYesNo + vbInformation + vbDefaultButton2);
    EXPECT_EQ(messaggi.messaggi[0].titolo, "Aggiornamento estrazioni");
    EXPECT_EQ(messaggi.messaggi[1].testo, "Aggiornamento archivi al 24/06/2006 effettuato");
    EXPECT_EQ(messaggi.messaggi[1].stile, vbInformation);
    EXPECT_EQ(messaggi.messaggi[1].titolo, "Aggiornamento archivi");
    // Exactly one request, for the Lotto update name appended to the configured Url.
    EXPECT_EQ(server.Richieste(), std::vector<std::string>{"/AggiornamentoTv.bin"});
    // After the merge, records 21..30 have been appended, so both index files equal the 30-draw
    // image byte for byte.
    EXPECT_EQ(Bytes("Estrazioni.ind"), piena.estrazioni);
    EXPECT_EQ(Bytes("anni.ind"), piena.anni);
    EXPECT_EQ(::Lotto::NumeroEstrazioni(), 30);
    // The download is kept as a file in the folder, under the same name as on the server.
    EXPECT_EQ(Copia("AggiornamentoTv.bin"), Lotto(12, 30));
    // Unloading the window is deferred; only after pending events are processed does the QPointer
    // become null.
    Prova::ElaboraEventi();
    EXPECT_TRUE(w.isNull()) << "the merge unloads the window";
}

TEST_F(AggiornamentoWebTest, NoLasciaLArchivio)
{
    server.Imposta("/AggiornamentoTv.bin", File(Lotto(12, 30)));
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    // Declining the question must leave the archives alone but keep the window open.
    amb.messaggi.Rispondi(vbNo);
    Premi(w, "cmdScarica");
    EXPECT_EQ(Testi(), std::vector<std::string>{Domanda});
    ArchiviIntatti();
    EXPECT_EQ(Copia("AggiornamentoTv.bin"), Lotto(12, 30)) << "the local copy stays";
    Prova::ElaboraEventi();
    ASSERT_FALSE(w.isNull());
    // After a refusal the merge command stays disabled.
    EXPECT_FALSE(Abilitato(w, "cmdAggiorna"));
}

TEST_F(AggiornamentoWebTest, PagineDiErrore)
{
    // Error pages are padded with spaces so their length alone cannot get them refused as too
    // short; a 151-byte body is refused for that reason in ErroriDiTrasferimento.
    const std::string html = "<!DOCTYPE html><html><head><title>Errore</title></head><body><h1>Pagina non disponibile</h1>" +
                             std::string(100, ' ') + "</body></html>";
    const std::string testo = "Il servizio richiesto non e' raggiungibile in questo momento." + std::string(120, ' ');
    struct Caso { const char* nome; Risposta risposta; const char* messaggio; };
    // A 404 status, or an HTML body even under status 200, reads as file not found. A 407 status,
    // or 407 in the text, reads as proxy authentication. A body with "Need authorization" gets the
    // options-menu message.
    const Caso casi[] = {
        {"404", Pagina(404, html), "File non trovato sul server - Verificare l'indirizzo internet"},
        {"404 senza pagina", Pagina(404, ""), "File non trovato sul server - Verificare l'indirizzo internet"},
        {"html con stato 200", Pagina(200, html), "File non trovato sul server - Verificare l'indirizzo internet"},
        {"407", Pagina(407, html), "Il server proxy richiede l'autenticazione - Aggiornamento impossibile"},
        {"407 nel testo", Pagina(200, "Errore 407 " + testo), "Il server proxy richiede l'autenticazione - Aggiornamento impossibile"},
        {"Need", Pagina(200, " Need authorization. " + testo), "File non trovato - Controllare l'indirizzo internet nel menù opzioni"},
    };
    for (const auto& c : casi) {
        server.Imposta("/AggiornamentoTv.bin", c.risposta);
        QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
        // Clears the messages left by the previous case, so exactly one new message box is
        // expected.
        amb.messaggi.Svuota();
        Premi(w, "cmdScarica");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio) << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical) << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Aggiornamento archivi") << c.nome;
        // After the error the window is no longer downloading, so a new press would start afresh.
        EXPECT_FALSE(w->ScaricamentoInCorso());
        ArchiviIntatti();
    }
}

TEST_F(AggiornamentoWebTest, ContenutiRifiutati)
{
    // The copy is taken first so that only one byte of the 8th record (index 7) changes. It
    // becomes 95, outside the Lotto range 1..90.
    std::string numero95 = Lotto(12, 30);
    numero95[7 * 66 + Prova::PosizioneNumero(2, 2)] = static_cast<char>(95);
    const std::string copia = PercorsoCopia("AggiornamentoTv.bin");
    struct Caso { const char* nome; std::string corpo; std::string messaggio; };
    // Records look 66 bytes long: 19 records minus 10 bytes leaves the last one incomplete. The
    // error message names the full path of the local copy.
    const Caso casi[] = {
        {"troncato", Lotto(12, 30).substr(0, 19 * 66 - 10), copia + " corrotto o mancante !"},
        {"152 byte senza marche", std::string(152, '\1'), copia + " corrotto o mancante !"},
        {"numero 95", numero95, copia + " corrotto o mancante !"},
        {"fuori ordine", Lotto(12, 20) + Lotto(22, 22) + Lotto(21, 21), copia + " corrotto o mancante !"},
        {"niente di nuovo", Lotto(5, 20), "Per il momento non ci sono aggiornamenti utili"},
        {"discontinuo", Lotto(23, 30), "Discontinuità di memorizzazione - Aggiornamento impossibile"},
    };
    for (const auto& c : casi) {
        server.Imposta("/AggiornamentoTv.bin", File(c.corpo));
        QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
        amb.messaggi.Svuota();
        Premi(w, "cmdScarica");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio) << c.nome;
        // The copy is written before the contents are checked, so even a refused body stays on
        // disk exactly as downloaded.
        EXPECT_EQ(Copia("AggiornamentoTv.bin"), c.corpo) << c.nome << ": the copy is the download";
        ArchiviIntatti();
    }
    // Only the last case's style is checked here: the discontinuity refusal is critical. The
    // nothing-new message uses vbOKOnly, as UrlSenzaBarraFinale shows.
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
}

TEST_F(AggiornamentoWebTest, FileCheSembraUnaPagina)
{
    // Bytes that spell "404" (52 48 52 across two wheels) and "HTML" (72 84 77 76) in a
    // sound update file: it is a file, not an error page.
    auto serie = tutte;
    // Draw 26 (index 25) and draw 14 (index 13) both fall in records 14..30, so the body carries
    // the patterns checked below.
    serie[25].ruote[0] = {10, 20, 30, 40, 52};
    serie[25].ruote[1] = {48, 52, 11, 12, 13};
    serie[25].ruote[2] = {72, 84, 77, 76, 1};
    serie[13].ruote[5] = {72, 84, 77, 76, 2};
    const auto pieno = Prova::BytesLotto(serie);
    const std::string corpo = Prova::RecordLotto(pieno.estrazioni, 14, 30);
    // The HTML pattern must appear within the 150 bytes after the first, and "404" anywhere in the
    // body.
    ASSERT_NE(corpo.substr(1, 150).find("HTML"), std::string::npos);
    ASSERT_NE(corpo.find("404"), std::string::npos);
    server.Imposta("/AggiornamentoTv.bin", File(corpo));
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    amb.messaggi.Rispondi(vbYes);
    Premi(w, "cmdScarica");
    EXPECT_EQ(Testi(), (std::vector<std::string>{Domanda, "Aggiornamento archivi al 24/06/2006 effettuato"}));
    // The merge appends records 21..30 of the altered series, including draw 26 with its unusual
    // numbers, behind the untouched original 20.
    EXPECT_EQ(Bytes("Estrazioni.ind"), estrazioni + Prova::RecordLotto(pieno.estrazioni, 21, 30));
}

TEST_F(AggiornamentoWebTest, ErroriDiTrasferimento)
{
    // Binds a free port and closes it at once, so connecting to that address is refused.
    QTcpServer chiuso;
    ASSERT_TRUE(chiuso.listen(QHostAddress::LocalHost, 0));
    const std::string portaChiusa = "http://127.0.0.1:" + std::to_string(chiuso.serverPort()) + "/";
    chiuso.close();
    Risposta interrotta = File(Lotto(12, 30));
    // Announces 500 bytes more than are sent, so the transfer ends short of its declared length.
    interrotta.lunghezzaDichiarata = static_cast<long>(interrotta.corpo.size()) + 500;
    Risposta enorme = File(Lotto(12, 30));
    // One byte over Aggiornamenti::MassimoByte, so the size announced in the header is beyond the
    // limit.
    enorme.lunghezzaDichiarata = static_cast<long>(Aggiornamenti::MassimoByte) + 1;
    Risposta muta;
    // The server accepts the request and never answers, which can only end in a timeout.
    muta.muta = true;

    struct Caso { const char* nome; std::string url; Risposta risposta; };
    const Caso casi[] = {
        {"connessione rifiutata", portaChiusa, {}},
        {"trasferimento interrotto", server.Base(), interrotta},
        {"troppo corto", server.Base(), File(Lotto(12, 14).substr(0, 151))},
        {"oltre il massimo", server.Base(), enorme},
        {"tempo scaduto", server.Base(), muta},
    };
    for (const auto& c : casi) {
        // Each case rewrites the settings, because the refused-connection case points at another
        // port.
        amb.cartella.Impostazioni("[Options]\r\nUrl=" + c.url + "\r\n");
        server.Imposta("/AggiornamentoTv.bin", c.risposta);
        QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
        // Lowered so the silent-server case times out quickly instead of stalling the test.
        w->TempoMassimoRete = 300;
        Premi(w, "cmdScarica");
        // Transfer failures open no message box; they show only in the status label, and
        // cmdAnnulla is disabled.
        EXPECT_TRUE(amb.messaggi.Vuoto()) << c.nome;
        EXPECT_EQ(Testo(w, "lblStatus"), "Errore di connessione: verificare Url") << c.nome;
        EXPECT_FALSE(Abilitato(w, "cmdAnnulla")) << c.nome;
        // Unlike content refusals, a failed transfer leaves no local copy.
        EXPECT_FALSE(fs::exists(PercorsoCopia("AggiornamentoTv.bin"))) << c.nome;
        ArchiviIntatti();
    }
    Prova::Fotografa(Finestre::Istanza<frmAggiornaInternet>(), "frmAggiornaInternet-errore");
}

TEST_F(AggiornamentoWebTest, AnnullaDuranteLoScaricamento)
{
    Risposta trattenuta = File(Lotto(12, 30));
    // The server holds the answer until Sblocca, so the download is still running when
    // allaRichiesta fires.
    trattenuta.trattenuta = true;
    server.Imposta("/AggiornamentoTv.bin", trattenuta);
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    // Runs on the server side as the request arrives: cancels mid-download, then releases the full
    // file.
    server.allaRichiesta = [&](const std::string&) {
        EXPECT_TRUE(w->ScaricamentoInCorso());
        Premi(w, "cmdAnnulla");
        server.Sblocca();   // the whole file arrives all the same
    };
    Premi(w, "cmdScarica");
    // The cancellation wins even though the complete file was delivered: no question, no merge.
    EXPECT_EQ(Testo(w, "lblStatus"), "Azione annullata");
    EXPECT_TRUE(amb.messaggi.Vuoto()) << "no question, no merge";
    ArchiviIntatti();

    // The next download starts afresh.
    server.allaRichiesta = nullptr;
    server.Imposta("/AggiornamentoTv.bin", File(Lotto(12, 30)));
    amb.messaggi.Rispondi(vbYes);
    Premi(w, "cmdScarica");
    EXPECT_EQ(Testi(), (std::vector<std::string>{Domanda, "Aggiornamento archivi al 24/06/2006 effettuato"}));
}

TEST_F(AggiornamentoWebTest, AnnullaUnServerMuto)
{
    Risposta muta;
    muta.muta = true;
    server.Imposta("/AggiornamentoTv.bin", muta);
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    // Cancels while the server stays silent; TempoMassimoRete is left unchanged here, so the
    // transfer ends through the cancel, not a shortened timeout.
    server.allaRichiesta = [&](const std::string&) { Premi(w, "cmdAnnulla"); };
    Premi(w, "cmdScarica");
    EXPECT_EQ(Testo(w, "lblStatus"), "Azione annullata");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_FALSE(w->ScaricamentoInCorso());
    ArchiviIntatti();
}

TEST_F(AggiornamentoWebTest, SecondaPressioneIgnorata)
{
    Risposta trattenuta = File(Lotto(12, 30));
    trattenuta.trattenuta = true;
    server.Imposta("/AggiornamentoTv.bin", trattenuta);
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    server.allaRichiesta = [&](const std::string&) {
        // Both extra presses come during the held download; only the single server request counted
        // below proves they were ignored.
        Premi(w, "cmdScarica");
        Premi(w, "cmdScarica");
        server.Sblocca();
    };
    amb.messaggi.Rispondi(vbYes);
    Premi(w, "cmdScarica");
    EXPECT_EQ(server.Richieste().size(), 1u);
    EXPECT_EQ(Testi(), (std::vector<std::string>{Domanda, "Aggiornamento archivi al 24/06/2006 effettuato"}));
    EXPECT_EQ(Bytes("Estrazioni.ind"), piena.estrazioni);
}

TEST_F(AggiornamentoWebTest, ChiusuraDuranteLoScaricamento)
{
    Risposta muta;
    muta.muta = true;
    server.Imposta("/AggiornamentoTv.bin", muta);
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    server.allaRichiesta = [&](const std::string&) {
        // Closing while the download handler is still running must not delete the window under it.
        Premi(w, "cmdEsci");
        EXPECT_FALSE(w.isNull()) << "the download handler still runs in the window";
    };
    Premi(w, "cmdScarica");
    Prova::ElaboraEventi();
    // Once the transfer has stopped, the close goes through after pending events are processed.
    EXPECT_TRUE(w.isNull()) << "closed once the transfer stopped";
    EXPECT_TRUE(amb.messaggi.Vuoto());
    ArchiviIntatti();
}

TEST_F(AggiornamentoWebTest, DuranteLUnioneNonSiChiude)
{
    server.Imposta("/AggiornamentoTv.bin", File(Lotto(12, 30)));
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    Prova::MessaggiConAzione messaggi;
    messaggi.risposte = {vbYes};
    bool provato = false;
    messaggi.azione = [&](const Messaggio& m) {
        // rfind with position 0 is a prefix test: the hook acts only on the final merge report,
        // while the merge is still in progress.
        if (m.testo.rfind("Aggiornamento archivi al", 0) != 0) return;
        EXPECT_TRUE(w->UnioneInCorso());
        // Both the download press and the close must be ignored while merging: the window stays
        // visible and only one request is made.
        Premi(w, "cmdScarica");
        w->close();
        Prova::ElaboraEventi();
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        // Already updated to record 30, the 25th draw of 2006 (15 plus the 10 new weekly draws).
        EXPECT_EQ(Testo(w, "lblNumero"), "25");
        provato = true;
    };
    Premi(w, "cmdScarica");
    EXPECT_TRUE(provato);
    EXPECT_EQ(server.Richieste().size(), 1u);
    Prova::ElaboraEventi();
    // With the merge finished, the window unloads as in the plain download test.
    EXPECT_TRUE(w.isNull());
}

TEST_F(AggiornamentoWebTest, UrlSenzaBarraFinale)
{
    // With no trailing slash, the file name is appended as is, so the request path becomes
    // /fileAggiornamentoTv.bin.
    amb.cartella.Impostazioni("[Options]\r\nUrl=" + server.Base() + "file\r\n");
    server.Imposta("/fileAggiornamentoTv.bin", File(Lotto(5, 20)));
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    Premi(w, "cmdScarica");
    EXPECT_EQ(server.Richieste(), std::vector<std::string>{"/fileAggiornamentoTv.bin"});
    EXPECT_EQ(Testi(), std::vector<std::string>{"Per il momento non ci sono aggiornamenti utili"});
    // The nothing-new message is a plain OK box with an empty title.
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbOKOnly);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "");
}

TEST_F(AggiornamentoWebTest, ConnessioneNonForzabileNonBlocca)
{
    // Reports that the connection cannot be forced; the download and merge must go ahead anyway.
    amb.desktop.connesso = false;
    server.Imposta("/AggiornamentoTv.bin", File(Lotto(12, 30)));
    QPointer<frmAggiornaInternet> w = Finestre::Mostra<frmAggiornaInternet>(nullptr);
    amb.messaggi.Rispondi(vbYes);
    Premi(w, "cmdScarica");
    EXPECT_EQ(Bytes("Estrazioni.ind"), piena.estrazioni);
}

// ---------------------------------------------------------------- SuperEnalotto

TEST_F(AggiornamentoWebTest, SuperEnalotto)
{
    const std::string tutto = Prova::BytesSuper(super);
    // The first 96 bytes of the SuperEnalotto series, too short to pass.
    server.Imposta("/AggiornamentoSuperEnalotto.bin", File(tutto.substr(0, 96)));
    QPointer<frmAggiornaSuperInternet> w = Finestre::Mostra<frmAggiornaSuperInternet>(nullptr);
    EXPECT_EQ(w->objectName(), "frmAggiornaSuperInternet");
    EXPECT_EQ(w->windowTitle(), "Aggiormanemto estrazioni Superenalotto da Internet");
    EXPECT_EQ(Testo(w, "lblUltima").toStdString(), super[19].DataTesto());
    Premi(w, "cmdHelp");
    // The help command opens help topic 1050.
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1050});
    Prova::Fotografa(w, "frmAggiornaSuperInternet");

    // Too short: the failure message with error number 0, then the button works again.
    Premi(w, "cmdScarica");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    // The window reports the failure with error number 0 and passage 8, the size and an empty file
    // name.
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "Errore n. 0  dopo il passaggio n. 8 in routine agg. superenalotto da internet!\r\n"
              "Nome file: \r\n"
              "Dimensioni file: 95\r\n"
              "Verificare url e riprovare a scaricare l'aggiornamento.");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbOKOnly);
    EXPECT_EQ(Testo(w, "lblStatus"), "Errore di connessione.");
    EXPECT_FALSE(Abilitato(w, "cmdAnnulla"));

    // SuperEnalotto records are 20 bytes each (the 20*20 slice below holds 20 draws). Skipping
    // 15*20 bytes serves records 16..30: five overlap and ten are new.
    server.Imposta("/AggiornamentoSuperEnalotto.bin", File(tutto.substr(15 * 20)));
    amb.messaggi.Svuota();
    amb.messaggi.Rispondi(vbYes);
    Premi(w, "cmdScarica");
    const std::string data = super.back().DataTesto();
    EXPECT_EQ(Testi(), (std::vector<std::string>{
                           "E' disponibile l'aggiornamento estrazioni Superenalotto al " + data +
                               ". Confermi allineamento archivio locale ?",
                           "Aggiornamento archivi Superenalotto al " + data + " effettuato"}));
    EXPECT_EQ(Bytes("SuperEnalotto.ind"), tutto);
    // A SuperEnalotto merge fills only its own file and leaves both Lotto files untouched.
    EXPECT_EQ(Bytes("Estrazioni.ind"), estrazioni);
    EXPECT_EQ(Copia("AggiornamentoSuperEnalotto.bin"), tutto.substr(15 * 20));
}

TEST_F(AggiornamentoWebTest, SuperEnalottoRifiutiETempoScaduto)
{
    const std::string tutto = Prova::BytesSuper(super);
    const std::string copia = PercorsoCopia("AggiornamentoSuperEnalotto.bin");
    QPointer<frmAggiornaSuperInternet> w = Finestre::Mostra<frmAggiornaSuperInternet>(nullptr);
    struct Caso { const char* nome; Risposta risposta; std::string messaggio; };
    const Caso casi[] = {
        {"21 byte in piu'", File(tutto.substr(15 * 20, 101)), copia + " corrotto o mancante !"},
        {"html", Pagina(200, "<html><body>" + std::string(100, ' ') + "</body></html>"),
         "File non trovato sul server - Verificare l'indirizzo internet"},
        {"407 senza controllo", Pagina(407, "x"), "File non trovato sul server - Verificare l'indirizzo internet"},
        {"niente di nuovo", File(tutto.substr(0, 20 * 20)), "Per il momento non ci sono aggiornamenti utili"},
    };
    for (const auto& c : casi) {
        server.Imposta("/AggiornamentoSuperEnalotto.bin", c.risposta);
        amb.messaggi.Svuota();
        Premi(w, "cmdScarica");
        EXPECT_EQ(Testi(), std::vector<std::string>{c.messaggio}) << c.nome;
        ArchiviIntatti();
    }

    Risposta muta;
    muta.muta = true;
    server.Imposta("/AggiornamentoSuperEnalotto.bin", muta);
    // Shortened so the silent server times out quickly; this window reports the timeout in a
    // message box, unlike the Lotto window.
    w->TempoMassimoRete = 300;
    amb.messaggi.Svuota();
    Premi(w, "cmdScarica");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    // Only the prefix is compared: error 5 at passage 7, with file size 0 since nothing arrived.
    EXPECT_EQ(amb.messaggi.Ultimo().testo.rfind("Errore n. 5 Tempo di attesa scaduto dopo il passaggio n. 7 in routine "
                                                "agg. superenalotto da internet!\r\nNome file: \r\nDimensioni file: 0\r\n",
                                                0),
              0u)
        << amb.messaggi.Ultimo().testo;
    EXPECT_EQ(Testo(w, "lblStatus"), "Errore di connessione.");
    ArchiviIntatti();
}

} // namespace

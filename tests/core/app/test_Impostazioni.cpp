#include <gtest/gtest.h>

#include "core/base/ErrFile.h"
#include "core/app/Impostazioni.h"
#include "core/base/Messaggi.h"
#include "support/MessaggiDiProva.h"

namespace {

TEST(Impostazioni, UrlDaSalvare)
{
    struct Caso { const char* testo; const char* atteso; };
    const Caso casi[] = {
        {"www.esempio.it/agg/", "http://www.esempio.it/agg/"},
        {"HTTP://WWW.ESEMPIO.IT/", "HTTP://WWW.ESEMPIO.IT/"},
        {"https://server.example:8080/x/", "https://server.example:8080/x/"},
        {"abcde", "http://abcde"},          // 12 characters with the prefix
        {"abcd", ""},                       // 11
        {"abc", ""},                        // 10
        {"", ""},
        {"http://a", ""},                   // begins with http: no prefix, too short
        {"httpxxxxxxxxxxxx", ""},           // long enough but no address
        {"www.esempio.it/a b/", ""},        // a blank in the path
        {"file:///etc/passwd", ""},         // becomes http://file:///... : no host
        {"javascript:alert(1)", ""},
        {"http://[::1]:8080/agg/", "http://[::1]:8080/agg/"},
        {"aggiornamenti.stellvoro.example/", "http://aggiornamenti.stellvoro.example/"},
    };
    for (const auto& c : casi) EXPECT_EQ(Impostazioni::UrlDaSalvare(c.testo), c.atteso) << c.testo;
}

TEST(Impostazioni, IndirizzoWebValido)
{
    // Only http and https pass. The host must be non-empty with no empty labels. A port must be
    // non-empty and short enough, so 123456 fails. Control characters, blanks and backslashes are
    // refused.
    for (const char* buono : {"http://a", "https://x.example/", "http://h.example:80", "http://h.example?x=1",
                              "http://h.example#a", Impostazioni::UrlPredefinita})
        EXPECT_TRUE(Impostazioni::IndirizzoWebValido(buono)) << buono;
    for (const char* cattivo : {"", "http://", "http:/a.example", "ftp://a.example/", "mailto:a@b.example",
                                "http://.example/", "http://a..b/", "http://a.example:/", "http://a.example:123456/",
                                "http://a.example/\x01", "http://a b/", "http://a.example\\x", "file:///etc/passwd"})
        EXPECT_FALSE(Impostazioni::IndirizzoWebValido(cattivo)) << cattivo;
    EXPECT_EQ(Impostazioni::ConPrefissoHttp("Http://x"), "Http://x");
    EXPECT_EQ(Impostazioni::ConPrefissoHttp("x.example"), "http://x.example");
}

TEST(Impostazioni, Versione)
{
    EXPECT_EQ(Impostazioni::TestoVersione("2.0.0"), "Versione 2.0.0");
    // Leading zeros are dropped from each dotted part: "02.10.0007" becomes "2.10.7".
    EXPECT_EQ(Impostazioni::TestoVersione("02.10.0007"), "Versione 2.10.7");
    EXPECT_EQ(Impostazioni::TestoVersione(STELLVORO_VERSIONE), std::string("Versione ") + STELLVORO_VERSIONE);
}

TEST(ErrFile, SegnalaFileCorrotto)
{
    // Both messages must be recorded in call order. An empty path still gives a message, which
    // then starts with the blank before "corrotto".
    Prova::MessaggiDiProva messaggi;
    ErrFile::SegnalaFileCorrotto("Archivi/AggiornamentoTv.bin");
    ErrFile::SegnalaFileCorrotto("");
    ASSERT_EQ(messaggi.Tutti().size(), 2u);
    EXPECT_EQ(messaggi.Tutti()[0].testo, "Archivi/AggiornamentoTv.bin corrotto o mancante !");
    EXPECT_EQ(messaggi.Tutti()[0].Icona(), Messaggi::vbCritical);
    EXPECT_EQ(messaggi.Tutti()[0].Pulsanti(), Messaggi::vbOKOnly);
    EXPECT_EQ(messaggi.Tutti()[0].titolo, "Errore");
    // Only the text differs for the empty path. The icon, buttons and title are checked on the
    // first message.
    EXPECT_EQ(messaggi.Tutti()[1].testo, " corrotto o mancante !");
}

} // namespace

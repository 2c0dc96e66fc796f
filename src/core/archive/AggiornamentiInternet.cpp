/*
 * Picks each game's web file name and smallest accepted answer size, builds the SuperEnalotto
 * failure message, and judges a server's answer before it is read as an update file.
 * GiudicaRisposta checks the HTTP status, then the length, then whether the opening bytes read as
 * text, and only then looks for page markers. MessaggioRisposta turns its verdict into a message.
 */
#include "core/archive/AggiornamentiInternet.h"

#include <algorithm>

#include "core/base/FileSicuro.h"

namespace Aggiornamenti {

const char* NomeFileWeb(Gioco gioco) { return gioco == Gioco::Lotto ? FileWebLotto : FileWebSuper; }

std::size_t MinimoScaricato(Gioco gioco) { return gioco == Gioco::Lotto ? 152 : 97; }

std::string MessaggioErroreSuper(int numero, const std::string& descrizione, int passaggio,
                                 const std::string& nomeFile, long indiceMassimo)
{
    return "Errore n. " + std::to_string(numero) + " " + descrizione + " dopo il passaggio n. " +
           std::to_string(passaggio) + " in routine agg. superenalotto da internet!" + "\r\n" +
           "Nome file: " + nomeFile + "\r\n" + "Dimensioni file: " + std::to_string(indiceMassimo) + "\r\n" +
           "Verificare url e riprovare a scaricare l'aggiornamento.";
}

bool SembraTesto(const std::string& corpo)
{
    // Update records carry numbers as single bytes (1..90, 0 for none), so the first
    // records of any real update file hold control bytes; pages do not.
    const std::size_t n = std::min<std::size_t>(corpo.size(), 512);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(corpo[i]);
        if (c == '\t' || c == '\n' || c == '\r' || c == '\f') continue;
        if (c < 32 || c == 127) return false;
    }
    return true;
}

Risposta GiudicaRisposta(Gioco gioco, int statoHttp, const std::string& corpo)
{
    // A status of 0 means no status and falls through to the body checks. A 407 is Proxy only for
    // Lotto; SuperEnalotto reports it as NonTrovato.
    if (statoHttp != 0 && (statoHttp < 200 || statoHttp > 299))
        return statoHttp == 407 && gioco == Gioco::Lotto ? Risposta::Proxy : Risposta::NonTrovato;
    if (corpo.size() < MinimoScaricato(gioco)) return Risposta::TroppoCorta;
    // A body with a control byte in its first 512 bytes is a file, and is never searched for
    // markers.
    if (!SembraTesto(corpo)) return Risposta::File;

    // The heading of the page: the bytes after the first one (150 of them for Lotto, 95
    // for SuperEnalotto); the first marker found decides.
    const std::string intestazione = corpo.substr(1, gioco == Gioco::Lotto ? 150 : 95);
    const auto contiene = [&](const char* s) { return intestazione.find(s) != std::string::npos; };
    // Order decides: a heading holding both "404" and "Need" is NonTrovato, not IndirizzoErrato.
    if (contiene("html") || contiene("HTML") || contiene("404")) return Risposta::NonTrovato;
    if (gioco == Gioco::Lotto && contiene("407")) return Risposta::Proxy;
    if (contiene("Need") || contiene("NEED") || contiene("need")) return Risposta::IndirizzoErrato;
    return Risposta::File;
}

std::string MessaggioRisposta(Risposta r)
{
    switch (r) {
    case Risposta::NonTrovato: return MessaggioNonTrovatoServer;
    case Risposta::Proxy: return MessaggioProxy;
    case Risposta::IndirizzoErrato: return MessaggioIndirizzoErrato;
    // File and TroppoCorta have no page message, so they get an empty string.
    default: return {};
    }
}

bool ScriviCopiaLocale(const std::filesystem::path& percorso, const std::string& byte)
{
    return FileSicuro::ScriviSostituendo(percorso, byte);
}

} // namespace Aggiornamenti

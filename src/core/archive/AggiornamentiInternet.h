#pragma once
// Update from the web: the address of each game's update file under the setting "Url",
// the local copy in the program folder, and how a server's answer is judged before
// it is taken for an update file.
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/archive/Aggiornamenti.h"

namespace Aggiornamenti {

inline constexpr const char* FileWebLotto = "AggiornamentoTv.bin";
inline constexpr const char* FileWebSuper = "AggiornamentoSuperEnalotto.bin";

// The file's name on the server and in the program folder (Impostazioni gives the
// whole address and the local copy's path).
const char* NomeFileWeb(Gioco gioco);

// Smallest answer taken for an update file: 152 bytes for Lotto, 97 for SuperEnalotto.
std::size_t MinimoScaricato(Gioco gioco);
// Milliseconds without data after which a download is given up (the update windows' own
// value starts here).
inline constexpr int TempoMassimoRete = 30000;

// ---- messages and status texts
inline constexpr const char* MessaggioNonTrovatoServer = "File non trovato sul server - Verificare l'indirizzo internet";
inline constexpr const char* MessaggioProxy = "Il server proxy richiede l'autenticazione - Aggiornamento impossibile";
inline constexpr const char* MessaggioIndirizzoErrato =
    "File non trovato - Controllare l'indirizzo internet nel menù opzioni";
inline constexpr const char* MessaggioNienteDiNuovo = "Per il momento non ci sono aggiornamenti utili";
inline constexpr const char* MessaggioErroreApertura =
    "Errore di apertura file. Se il file è stato scaricato da internet, provare a scaricarlo di nuovo";

inline constexpr const char* StatoErroreConnessioneLotto = "Errore di connessione: verificare Url";
inline constexpr const char* StatoErroreConnessioneSuper = "Errore di connessione.";
inline constexpr const char* StatoAnnullato = "Azione annullata";
inline constexpr const char* StatoFineConnessione = "Fine connessione";
inline constexpr const char* StatoErroreApertura = "Errore di apertura file !";
inline constexpr const char* StatoConnessione = "Connessione...";
inline constexpr const char* StatoFinito = "Finito";

// Descriptions of failures that have no text of their own.
inline constexpr const char* DescrizioneTempoScaduto = "Tempo di attesa scaduto";
inline constexpr const char* DescrizioneCopiaNonScritta = "Impossibile scrivere la copia locale del file";

// The SuperEnalotto window's four-line failure message.
std::string MessaggioErroreSuper(int numero, const std::string& descrizione, int passaggio,
                                 const std::string& nomeFile, long indiceMassimo);

// ---- judging the server's answer
enum class Risposta {
    File,              // to be judged as an update file
    TroppoCorta,       // fewer bytes than any update file: a failed transfer
    NonTrovato,        // an error status, or an error page ("html", "HTML", "404")
    Proxy,             // proxy authentication (status 407, or "407" in a page; Lotto only)
    IndirizzoErrato,   // a page that says "Need" / "NEED" / "need"
};
// The HTTP status decides first; the markers are looked for only in a body that reads as
// text, so an update file whose bytes happen to spell "404" or "HTML" is not a page.
Risposta GiudicaRisposta(Gioco gioco, int statoHttp, const std::string& corpo);
// The message for a page (empty for File and TroppoCorta).
std::string MessaggioRisposta(Risposta r);
// True when the first bytes hold only printable characters, blanks and line ends.
bool SembraTesto(const std::string& corpo);

// Replaces the local copy with the downloaded bytes (through a temporary file). False
// when it could not be written; the old copy is then left as it was.
bool ScriviCopiaLocale(const std::filesystem::path& percorso, const std::string& byte);

} // namespace Aggiornamenti

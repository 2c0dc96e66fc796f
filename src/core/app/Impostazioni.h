#pragma once
// Values of the program's operator and the rules for the addresses the user keeps in
// the settings: the update server's base address ("Url" of section "Options") and the
// contact address behind the about box.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/AggiornamentiInternet.h"

namespace Impostazioni {

// Base address of the update files (setting "Url"); the file names are appended to it.
inline constexpr const char* UrlPredefinita = "http://aggiornamenti.stellvoro.example/";
// Contact address of the program's maker.
inline constexpr const char* IndirizzoAssistenza = "assistenza@stellvoro.example";

// The setting "Url" of section "Options", or UrlPredefinita.
std::string Url();
// The setting "Url" followed directly by the game's update file name: the setting is
// expected to end with "/", nothing is added between them.
std::string IndirizzoAggiornamento(Aggiornamenti::Gioco gioco);
// <program folder>/AggiornamentoTv.bin, <program folder>/AggiornamentoSuperEnalotto.bin
std::filesystem::path CopiaLocale(Aggiornamenti::Gioco gioco);

// "http://" in front of an address that does not begin with "http" (any case).
std::string ConPrefissoHttp(std::string_view indirizzo);

// True when the text is a usable web address: scheme http or https (any case), "://",
// a host name or address, an optional port, then a path without blanks or control
// characters.
bool IndirizzoWebValido(std::string_view indirizzo);

// The address frmUrl stores for what the user typed: the prefix added, then at least
// 12 characters and a valid web address. Empty when the text is refused.
std::string UrlDaSalvare(std::string_view testo);

// "Versione 2.0.0": major, minor and revision of the build, without leading zeros.
std::string TestoVersione(std::string_view versione);

// Programs that show the system information, tried in this order by the about box.
const std::vector<std::string>& ProgrammiInfoSistema();

// The two hidden lines of the colour window: the Lotto draws and the last draw's date,
// and the program folder.
std::string TestoArchivioLotto();
std::string TestoPercorsoApplicazione();

} // namespace Impostazioni

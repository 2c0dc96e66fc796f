#pragma once
// The two entry points every window uses to read and write the settings file
// "Stellvoro.ini" in the program folder. AppName is accepted and ignored. A settings file
// another process keeps past the wait (it is saving it) reads as its defaults and is not
// written; the user is told so once (ErrFile::SegnalaFileOccupato), again only after it
// has been read or written since.
#include <string>

#include "core/base/clsIni.h"

namespace ModGestioneIni {

// The one settings object of the run, created on first use.
clsIni& FileImpostazioni();

std::string ReadIni(const std::string& AppName, const std::string& Section, const std::string& Key,
                    const std::string& Default);
void WriteIni(const std::string& AppName, const std::string& Section, const std::string& Key,
              const std::string& Value);
// Removes a key (the restriction dialog drops keys it no longer uses).
void DeleteIni(const std::string& AppName, const std::string& Section, const std::string& Key);

// Shorthand used across the program, AppName "Stellvoro".
inline std::string Leggi(const std::string& Section, const std::string& Key, const std::string& Default)
{
    return ReadIni("Stellvoro", Section, Key, Default);
}
inline void Scrivi(const std::string& Section, const std::string& Key, const std::string& Value)
{
    WriteIni("Stellvoro", Section, Key, Value);
}
// A whole number from the settings; `Default` when the text is not one.
long LeggiNumero(const std::string& Section, const std::string& Key, long Default);

} // namespace ModGestioneIni

/*
 * Every settings read, write and removal goes through the run's one clsIni: a call selects the
 * section with ApplicationKey, acts on the key, then checks whether another process kept the file.
 * The selected section is shared state, so the select must stay right before the key operation.
 */
#include "core/base/ModGestioneIni.h"

#include <charconv>

#include "core/base/ErrFile.h"

namespace ModGestioneIni {

clsIni& FileImpostazioni()
{
    static clsIni ini;
    return ini;
}

namespace {
// Tells the user once that the settings file is kept by another process.
void SegnalaSeOccupato(const clsIni& ini)
{
    // Holds whether the last call found the file busy, so only a change from free to busy is
    // reported.
    static bool segnalato = false;
    if (ini.Occupato() && !segnalato) ErrFile::SegnalaFileOccupato(ini.FileName());
    segnalato = ini.Occupato();
}
} // namespace

std::string ReadIni(const std::string&, const std::string& Section, const std::string& Key, const std::string& Default)
{
    auto& ini = FileImpostazioni();
    ini.ApplicationKey(Section);
    std::string valore = ini.GetValue(Key, Default);
    SegnalaSeOccupato(ini);
    return valore;
}

void WriteIni(const std::string&, const std::string& Section, const std::string& Key, const std::string& Value)
{
    auto& ini = FileImpostazioni();
    ini.ApplicationKey(Section);
    ini.SetValue(Key, Value);
    SegnalaSeOccupato(ini);
}

void DeleteIni(const std::string&, const std::string& Section, const std::string& Key)
{
    auto& ini = FileImpostazioni();
    ini.ApplicationKey(Section);
    ini.DeleteValue(Key);
    SegnalaSeOccupato(ini);
}

long LeggiNumero(const std::string& Section, const std::string& Key, long Default)
{
    const std::string t = Leggi(Section, Key, std::to_string(Default));
    long v = 0;
    const char* inizio = t.data();
    // from_chars takes no leading '+', so "+7" is read from the 7; "12x", "" and a lone "+" fall
    // back to Default.
    if (!t.empty() && t[0] == '+') ++inizio;
    const auto [p, ec] = std::from_chars(inizio, t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return Default;
    return v;
}

} // namespace ModGestioneIni

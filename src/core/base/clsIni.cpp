#include "core/base/clsIni.h"

#include "core/base/FileSicuro.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

constexpr std::size_t LunghezzaMassima = 999;   // a 1000-character buffer with its terminator

std::string Trim(const std::string& s)
{
    const auto primo = s.find_first_not_of(" \t");
    if (primo == std::string::npos) return {};
    const auto ultimo = s.find_last_not_of(" \t");
    return s.substr(primo, ultimo - primo + 1);
}

bool UgualiSenzaMaiuscole(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The lines of the settings file; false when it is there but cannot be read (nor the old
// content of a save cut short, when that left it cut; or another process kept it past the
// wait, `occupato`): it then reads as missing, every key with its default, and is not
// written over.
bool LeggiRighe(const std::string& percorso, std::vector<std::string>& righe, bool& occupato)
{
    righe.clear();
    const auto lettura = FileSicuro::Leggi(percorso);
    occupato = lettura.esito == FileSicuro::Lettura::Esito::Occupato;
    if (!lettura.Letta()) return lettura.esito == FileSicuro::Lettura::Esito::Mancante;
    std::istringstream in(lettura.byte);
    std::string riga;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(riga);
    }
    return true;
}

// "[Section]" -> "Section"; nullopt for any other line.
std::optional<std::string> Sezione(const std::string& riga)
{
    const std::string t = Trim(riga);
    if (t.size() >= 2 && t.front() == '[') {
        const auto fine = t.find(']');
        if (fine != std::string::npos) return Trim(t.substr(1, fine - 1));
    }
    return std::nullopt;
}

// "key=value" -> key (trimmed); nullopt for comments and lines without '='.
std::optional<std::string> Chiave(const std::string& riga)
{
    const std::string t = Trim(riga);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const auto uguale = t.find('=');
    if (uguale == std::string::npos) return std::nullopt;
    return Trim(t.substr(0, uguale));
}

std::string Valore(const std::string& riga)
{
    std::string v = Trim(riga.substr(riga.find('=') + 1));
    // A value in matching quotes loses them, as profile files have always read.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

} // namespace

void clsIni::FileName(const std::string& v) { fileName_ = Trim(v); }
void clsIni::ApplicationKey(const std::string& v) { applicationKey_ = Trim(v); }

std::string clsIni::CleanString(const std::string& testo)
{
    std::string out;
    for (char c : Trim(testo))
        if (static_cast<unsigned char>(c) > 31) out.push_back(c);
    return out;
}

std::string clsIni::GetValue(const std::string& Key, const std::string& Default) const
{
    std::string valore = Default;
    std::vector<std::string> righe;
    LeggiRighe(fileName_, righe, occupato_);
    bool nellaSezione = false;
    bool trovata = false;
    for (const auto& r : righe) {
        if (auto s = Sezione(r)) {
            if (trovata) break;
            nellaSezione = UgualiSenzaMaiuscole(*s, applicationKey_);
            continue;
        }
        if (!nellaSezione) continue;
        if (auto k = Chiave(r); k && UgualiSenzaMaiuscole(*k, Key)) {
            valore = Valore(r);
            trovata = true;
            break;
        }
    }
    if (valore.size() > LunghezzaMassima) valore.resize(LunghezzaMassima);
    if (valore.empty()) return {};
    return CleanString(valore);
}

bool clsIni::SetValue(const std::string& Key, const std::string& Value) { return Scrivi(Key, Value); }

bool clsIni::DeleteValue(const std::string& Key) { return Scrivi(Key, std::nullopt); }

bool clsIni::Scrivi(const std::string& Key, const std::optional<std::string>& Value)
{
    occupato_ = false;
    if (fileName_.empty() || applicationKey_.empty() || Trim(Key).empty()) return false;
    std::vector<std::string> righe;
    if (!LeggiRighe(fileName_, righe, occupato_)) return false;
    const std::string chiave = Trim(Key);
    std::string valore = Value.value_or(std::string());
    // A line break inside a value would split it over two lines of the file.
    valore.erase(std::remove_if(valore.begin(), valore.end(), [](char c) { return c == '\r' || c == '\n'; }),
                 valore.end());
    const std::string nuova = Value ? chiave + "=" + valore : std::string();

    // Where the section starts and where its last key line is.
    std::optional<std::size_t> inizioSezione, ultimaRigaSezione, rigaChiave;
    bool nellaSezione = false;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (auto s = Sezione(righe[i])) {
            if (nellaSezione) break;
            if (UgualiSenzaMaiuscole(*s, applicationKey_)) {
                nellaSezione = true;
                inizioSezione = ultimaRigaSezione = i;
            }
            continue;
        }
        if (!nellaSezione) continue;
        if (auto k = Chiave(righe[i])) {
            ultimaRigaSezione = i;
            if (!rigaChiave && UgualiSenzaMaiuscole(*k, chiave)) rigaChiave = i;
        }
    }

    if (rigaChiave) {
        if (Value)
            righe[*rigaChiave] = nuova;
        else
            righe.erase(righe.begin() + static_cast<std::ptrdiff_t>(*rigaChiave));
    } else if (!Value) {
        return true;   // nothing to remove
    } else if (inizioSezione) {
        righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(*ultimaRigaSezione + 1), nuova);
    } else {
        righe.push_back("[" + applicationKey_ + "]");
        righe.push_back(nuova);
    }

    // Written beside the old file and renamed over it: a crash never leaves half a file.
    std::string testo;
    for (const auto& r : righe) testo += r + "\r\n";
    return FileSicuro::ScriviSostituendo(fileName_, testo);
}

/*
 * Holds the settings-side helpers: the update address built from the "Url" setting, the local copy
 * path of an update file, and the check applied to an address the user types. It also provides the
 * text shown for the version, the Lotto archive and the program folder. IndirizzoWebValido is a
 * single left-to-right scan through scheme, host, port and the rest, and UrlDaSalvare adds the
 * prefix before running it.
 */
#include "core/app/Impostazioni.h"

#include <algorithm>
#include <cctype>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"

namespace Impostazioni {

namespace {
// Only the text is lowered, so `prefisso` must be given in lower case.
bool IniziaCon(std::string_view t, std::string_view prefisso)
{
    if (t.size() < prefisso.size()) return false;
    for (std::size_t i = 0; i < prefisso.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(t[i])) != prefisso[i]) return false;
    return true;
}

bool CarattereHost(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are accepted, so UTF-8 encoded host names pass.
    return std::isalnum(u) || c == '-' || c == '.' || c == '_' || u >= 0x80;
}
} // namespace

std::string Url() { return ModGestioneIni::Leggi("Options", "Url", UrlPredefinita); }

std::string IndirizzoAggiornamento(Aggiornamenti::Gioco gioco)
{
    return ModGestioneIni::ReadIni("Stellvoro", "Options", "Url", UrlPredefinita) + Aggiornamenti::NomeFileWeb(gioco);
}

std::filesystem::path CopiaLocale(Aggiornamenti::Gioco gioco)
{
    return std::filesystem::path(Lotto::PercorsoApplicazione) / Aggiornamenti::NomeFileWeb(gioco);
}

std::string ConPrefissoHttp(std::string_view indirizzo)
{
    if (IniziaCon(indirizzo, "http")) return std::string(indirizzo);
    return "http://" + std::string(indirizzo);
}

bool IndirizzoWebValido(std::string_view t)
{
    std::size_t i = 0;
    if (IniziaCon(t, "https://"))
        i = 8;
    else if (IniziaCon(t, "http://"))
        i = 7;
    else
        return false;
    // Host: a name, or an address in brackets.
    const std::size_t inizioHost = i;
    // A bracketed host must be non-empty and hold only hex digits, ':' and '.'.
    if (i < t.size() && t[i] == '[') {
        const auto fine = t.find(']', i);
        if (fine == std::string_view::npos || fine == i + 1) return false;
        for (std::size_t k = i + 1; k < fine; ++k)
            if (!std::isxdigit(static_cast<unsigned char>(t[k])) && t[k] != ':' && t[k] != '.') return false;
        i = fine + 1;
    } else {
        while (i < t.size() && CarattereHost(t[i])) ++i;
        const std::string_view host = t.substr(inizioHost, i - inizioHost);
        // A host name must not be empty, start with '.' or '-', or contain "..".
        if (host.empty() || host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos)
            return false;
    }
    // Port.
    if (i < t.size() && t[i] == ':') {
        const std::size_t inizio = ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        // The port must have 1 to 5 digits. Its value is not range-checked, so 99999 passes.
        if (i == inizio || i - inizio > 5) return false;
    }
    // Whatever follows starts with a path, a query or a fragment.
    if (i < t.size() && t[i] != '/' && t[i] != '?' && t[i] != '#') return false;
    for (; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        // After the host, spaces, control characters, DEL, '"', '<', '>' and '\' are refused.
        if (c <= ' ' || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
    }
    return true;
}

std::string UrlDaSalvare(std::string_view testo)
{
    std::string url = ConPrefissoHttp(testo);
    if (url.size() < 12 || !IndirizzoWebValido(url)) return {};
    return url;
}

std::string TestoVersione(std::string_view versione)
{
    // "2.0.0" or "02.00.0000": three whole numbers.
    std::string parti[3];
    int k = 0;
    for (char c : versione) {
        if (c == '.') {
            // Text after a third dot is ignored, and any character other than a digit is dropped.
            if (++k > 2) break;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            parti[k] += c;
        }
    }
    std::string testo = "Versione ";
    for (int i = 0; i < 3; ++i) {
        std::string& p = parti[i];
        // Leading zeros are removed while keeping the last character. For example, "0004" becomes
        // "4" and "000" becomes "0"; an empty part is left for the next line.
        p.erase(0, std::min(p.find_first_not_of('0'), p.empty() ? 0 : p.size() - 1));
        if (p.empty()) p = "0";
        testo += p;
        if (i < 2) testo += '.';
    }
    return testo;
}

const std::vector<std::string>& ProgrammiInfoSistema()
{
    static const std::vector<std::string> programmi = {"hardinfo2", "hardinfo", "kinfocenter",
                                                       "gnome-system-monitor", "mate-system-monitor",
                                                       "plasma-systemmonitor", "xfce4-taskmanager"};
    return programmi;
}

std::string TestoArchivioLotto()
{
    // The number of the last Lotto draw, followed by its date.
    return std::to_string(Lotto::NumeroEstrazioni()) + " - " + Lotto::DataEstrazione(Lotto::NumeroEstrazioni());
}

std::string TestoPercorsoApplicazione() { return "Path applicazione = " + Lotto::PercorsoApplicazione; }

} // namespace Impostazioni

/*
 * Reads a section of the text help file and prepares it for the help window. LeggiSezione loads
 * the bytes and converts them to UTF-8, and Sezione cuts out the body. Titolo, RigheDaSalvare and
 * Documento shape that body into the caption, the saved text and the printout.
 */
#include "core/app/Aiuto.h"

#include "core/base/Ansi.h"

namespace Aiuto {

std::optional<std::vector<std::string>> Sezione(const std::string& testo, const std::string& sezione)
{
    const auto righe = Ansi::Righe(testo);
    std::size_t i = 0;
    while (i < righe.size() && righe[i].find(sezione) == std::string::npos) ++i;
    if (i == righe.size()) return std::nullopt;
    std::vector<std::string> corpo;
    // Empty lines belong to the body. Only a line starting with "[" ends it.
    for (++i; i < righe.size() && (righe[i].empty() || righe[i][0] != '['); ++i) corpo.push_back(righe[i]);
    return corpo;
}

std::optional<std::vector<std::string>> LeggiSezione(const std::filesystem::path& file, const std::string& sezione,
                                                     bool* occupato)
{
    std::string byte;
    if (!Ansi::LeggiFile(file, byte, occupato)) return std::nullopt;
    // The bytes are converted to UTF-8 before the search, so titles with accented letters match.
    return Sezione(Ansi::InUtf8(byte), sezione);
}

std::string Titolo(const std::string& sezione)
{
    std::string t;
    for (char c : sezione)
        if (c != '[' && c != ']') t += c;
    return t + " ";
}

std::vector<std::string> RigheDaSalvare(const std::string& titolo, const std::vector<std::string>& righe)
{
    std::vector<std::string> testo = {titolo, std::string(10, ' ')};
    testo.insert(testo.end(), righe.begin(), righe.end());
    return testo;
}

Stampa::Documento Documento(const std::string& titolo, const std::vector<std::string>& righe)
{
    Stampa::Foglio f(titolo, "Arial", 10);
    f.RigaVuota();
    f.Grassetto(true);
    f.Riga(1, titolo);
    f.Grassetto(false);
    f.RigaVuota();
    for (const auto& r : righe) r.empty() ? f.RigaVuota() : f.Riga(1, r);
    auto d = f.Chiudi();
    // The flow layout lets a long section continue onto further sheets.
    d.impaginazione = Stampa::Impaginazione::Flusso;
    return d;
}

} // namespace Aiuto

#include "core/builder/Terzine.h"

#include "core/app/Lotto.h"
#include "core/base/Ansi.h"
#include "core/base/ModGestioneIni.h"

namespace Costruttore {

namespace {

// A two-character field: blanks are skipped, what remains must be digits spelling 1..90.
std::int16_t Campo(std::string_view campo)
{
    int valore = 0;
    bool cifre = false;
    for (const char c : campo) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return 0;
        valore = valore * 10 + (c - '0');
        cifre = true;
    }
    return cifre && valore >= 1 && valore <= 90 ? static_cast<std::int16_t>(valore) : 0;
}

// Characters 1-2, 4-5 and the last two of the line; false when a field is not 1..90,
// the line cannot hold three fields or holds a control byte.
bool LeggiRiga(std::string_view riga, std::array<std::int16_t, 3>& terzina)
{
    if (riga.size() < 8) return false;
    for (const char c : riga)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return false;
    terzina = {Campo(riga.substr(0, 2)), Campo(riga.substr(3, 2)), Campo(riga.substr(riga.size() - 2))};
    return terzina[0] != 0 && terzina[1] != 0 && terzina[2] != 0;
}

} // namespace

std::string RisultatoTerzine::MsgConteggio() const { return std::to_string(Righe) + " terzine caricate!"; }

RisultatoTerzine LeggiTerzine(std::string_view testo)
{
    RisultatoTerzine r;
    std::size_t i = 0;
    while (i < testo.size()) {
        // One line, up to CR, LF or CR LF; a final line end does not start another line.
        std::size_t fine = i;
        while (fine < testo.size() && testo[fine] != '\r' && testo[fine] != '\n') ++fine;
        const std::string_view riga = testo.substr(i, fine - i);
        i = fine;
        if (i < testo.size() && testo[i] == '\r') ++i;   // CR, or the CR of CR LF
        if (i < testo.size() && testo[i] == '\n') ++i;   // LF, or the LF of CR LF

        ++r.Righe;
        if (r.Righe > RigheTerzine) continue;   // counted for the warning, not read
        std::array<std::int16_t, 3> terzina{};
        if (!LeggiRiga(riga, terzina)) return r;   // the rows before it stay
        r.Tabella[static_cast<std::size_t>(r.Righe)] = terzina;
    }
    r.Valido = r.Righe > 0;
    return r;
}

RisultatoTerzine LeggiFileTerzine(const std::filesystem::path& percorso)
{
    std::string testo;
    RisultatoTerzine r;
    if (!Ansi::LeggiFile(percorso, testo, &r.Occupato)) return r;
    return LeggiTerzine(testo);
}

std::string FileTerzineImpostato()
{
    std::string percorso = ModGestioneIni::Leggi("Options", "FileTerzine", "");
    if (percorso.empty()) percorso = Lotto::PercorsoApplicazione + "/" + FileTerzinePredefinito;
    return Lotto::FileExists(percorso) ? percorso : std::string();
}

void ImpostaFileTerzine(const std::string& percorso) { ModGestioneIni::Scrivi("Options", "FileTerzine", percorso); }

} // namespace Costruttore

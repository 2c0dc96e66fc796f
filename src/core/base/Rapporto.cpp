/*
 * Report lines built over TabellaTesto's fixed-column fields, and their printout through a
 * Stampa::Foglio.
 */
#include "core/base/Rapporto.h"

#include <algorithm>

namespace Rapporto {

std::string RigaAColonne(int larghezza, const std::vector<Campo>& campi) { return TabellaTesto::RigaACampi(larghezza, campi); }

std::string RigaEtichettata(const std::string& etichetta, const std::string& valore)
{
    // The ":" is laid first and the label after it, so a label over 30 characters covers the colon
    // and one over 32 is cut.
    return RigaAColonne(LarghezzaEtichetta, {{31, ":"}, {1, etichetta}}) + valore;
}

std::string Trim(const std::string& testo)
{
    const auto a = testo.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    // Only spaces count as blanks; tabs stay.
    return testo.substr(a, testo.find_last_not_of(' ') - a + 1);
}

std::string RigaVuota() { return std::string(LarghezzaRiga, ' '); }

Stampa::Documento DocumentoStampa(const std::vector<std::string>& righe, int copie, const std::string& font,
                                  int punti, const std::string& titolo)
{
    Stampa::Foglio foglio(titolo, font, punti);
    // A copy count of 0 or below still prints the lines once.
    for (int c = 0; c < std::max(1, copie); ++c)
        for (const auto& r : righe) {
            if (r.empty())
                foglio.RigaVuota();
            else
                foglio.Riga(1, r);
        }
    auto doc = foglio.Chiudi();
    doc.impaginazione = Stampa::Impaginazione::Flusso;
    return doc;
}

} // namespace Rapporto

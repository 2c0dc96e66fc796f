/*
 * Chooses the file to read and applies a reading, keeping the formation table and the file in
 * force from one opening of the window to the next.
 */
#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"

#include "core/app/Lotto.h"

namespace Precursori {

std::string SessioneFormazioniNumeriche::FileDaAprire(const std::string& impostato, const std::string& cartellaProgramma) const
{
    std::string percorso = impostato;
    if (percorso.empty() && !senzaFilePredefinito_) percorso = cartellaProgramma + "/" + FilePredefinito;
    if (!percorso.empty() && !Lotto::FileExists(percorso)) percorso.clear();
    return percorso;
}

std::vector<Messaggi::Messaggio> SessioneFormazioniNumeriche::Applica(const std::string& percorso, LetturaFormazioni lettura)
{
    fileCorrente_ = percorso;
    if (lettura.Riuscita()) {
        formazioni_ = std::move(lettura.Formazioni);
        return {};
    }
    // A failed reading never empties the table: a good earlier reading stays, and only an empty
    // table gets the built-ins.
    if (formazioni_.empty()) formazioni_ = FormazioniPredefinite();
    return lettura.Messaggi();
}

} // namespace Precursori

#include "ui/kit/SalvaRisultati.h"

#include <utility>

#include "core/app/Lotto.h"
#include "core/base/Ansi.h"
#include "core/base/FileSicuro.h"
#include "core/base/Messaggi.h"
#include "ui/platform/Servizi.h"

namespace SalvaRisultati {

using namespace Messaggi;

std::string DomandaSovrascrivi(const std::string& file) { return "Il file " + file + " è già esistente. Sovrascrivi ?"; }

std::string DomandaAccoda(const std::string& file)
{
    return "Il file " + file + " è già esistente. Le informazioni vanno aggiunte in calce ?";
}

std::string MessaggioErrore(const std::string& file) { return "Errore durante la scrittura del file " + file + " !"; }

Salvataggio::Salvataggio(Richiesta richiesta) : richiesta_(std::move(richiesta)) {}

bool Salvataggio::Scegli(QWidget* owner)
{
    file_.clear();
    accoda_ = false;
    const auto scelta = Piattaforma::Dialoghi().SalvaFile(owner, richiesta_.titolo, richiesta_.filtro, richiesta_.nome);
    if (!scelta || scelta->empty()) return false;
    if (richiesta_.accetta && !richiesta_.accetta(*scelta)) return false;
    if (Lotto::FileExists(*scelta)) {
        switch (richiesta_.seEsiste) {
        case SeEsiste::ChiediSovrascrivi:
            if (MsgBox(DomandaSovrascrivi(*scelta), vbYesNo + vbExclamation + vbDefaultButton2, "Conferma") != vbYes)
                return false;
            break;
        case SeEsiste::ChiediAccoda:
            switch (MsgBox(DomandaAccoda(*scelta), vbYesNoCancel + vbExclamation + vbDefaultButton2, "Conferma")) {
            case vbYes: accoda_ = true; break;
            case vbNo: break;
            default: return false;
            }
            break;
        case SeEsiste::Sostituisci: break;
        }
    }
    file_ = *scelta;
    return true;
}

bool Salvataggio::Scrivi(std::string_view byte)
{
    if (file_.empty()) return false;
    const bool scritto = accoda_ ? FileSicuro::Accoda(file_, byte) : FileSicuro::ScriviSostituendo(file_, byte);
    if (!scritto) {
        const std::string testo = richiesta_.messaggioErrore ? richiesta_.messaggioErrore(file_) : MessaggioErrore(file_);
        MsgBox(testo, vbCritical, "Errore");
    }
    return scritto;
}

bool Salvataggio::ScriviRighe(const std::vector<std::string>& righe) { return Scrivi(Ansi::Testo(righe)); }

bool Salva(QWidget* owner, Richiesta richiesta, const std::vector<std::string>& righe)
{
    Salvataggio s(std::move(richiesta));
    return s.Scegli(owner) && s.ScriviRighe(righe);
}

} // namespace SalvaRisultati

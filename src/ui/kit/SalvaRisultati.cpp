/*
 * Implements the save flow shared by the windows. Scegli shows the save dialog in the remembered
 * folder with a tidied proposed name, adds the filter's extension to a bare name and stores the
 * chosen folder in the settings. It then runs the caller's check and the question about an
 * existing file, and records the file and whether to append. Scrivi writes through FileSicuro,
 * appending or replacing as Scegli decided, and shows the error message on failure. Salva chains
 * the two calls.
 */
#include "ui/kit/SalvaRisultati.h"

#include <filesystem>
#include <utility>

#include "core/app/Lotto.h"
#include "core/base/Ansi.h"
#include "core/base/FileSicuro.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/platform/Servizi.h"

namespace SalvaRisultati {

using namespace Messaggi;

namespace {
const char* const ChiaveCartella = "CartellaSalvataggi";
}

std::string DomandaSovrascrivi(const std::string& file) { return "Il file " + file + " è già esistente. Sovrascrivi ?"; }

std::string DomandaAccoda(const std::string& file)
{
    return "Il file " + file + " è già esistente. Le informazioni vanno aggiunte in calce ?";
}

std::string MessaggioErrore(const std::string& file) { return "Errore durante la scrittura del file " + file + " !"; }

std::string EstensioneFiltro(const std::string& filtro, int n)
{
    // "descrizione|modello|descrizione|modello...": the first pattern of the filter's
    // patterns ("*.Txt;*.Csv").
    std::vector<std::string> parti;
    // Splits on every '|' and keeps empty parts, so the pattern of filter n always sits at index
    // 2n+1.
    for (std::size_t da = 0;;) {
        const std::size_t a = filtro.find('|', da);
        parti.push_back(filtro.substr(da, a == std::string::npos ? std::string::npos : a - da));
        if (a == std::string::npos) break;
        da = a + 1;
    }
    // Example: "File di testo (*.Txt)|*.Txt" gives two parts; n=0 gives i=1, "*.Txt", then ".Txt".
    // A negative n is rejected before any index is used.
    const auto i = static_cast<std::size_t>(2 * n + 1);
    if (n < 0 || i >= parti.size()) return {};
    const std::string modello = parti[i].substr(0, parti[i].find(';'));
    if (modello.rfind("*.", 0) != 0) return {};
    const std::string estensione = modello.substr(1);
    // "*.*" gives ".*", which holds a wildcard, so the result is empty.
    return estensione.find_first_of("*?") == std::string::npos ? estensione : std::string();
}

std::string NomeProposto(const std::string& nome)
{
    // The extension: from the last point of the last path component, when what follows
    // it holds no blank.
    const std::size_t barra = nome.find_last_of("/\\");
    const std::size_t inizio = barra == std::string::npos ? 0 : barra + 1;
    std::size_t punto = nome.rfind('.');
    // Example: for "Bari      .txt" the last point has no blank after it and stays the extension.
    // For "a.b c" the blank makes the name extensionless, so only trailing blanks go.
    if (punto == std::string::npos || punto < inizio || nome.find(' ', punto) != std::string::npos) punto = nome.size();
    std::size_t fine = punto;
    while (fine > inizio && nome[fine - 1] == ' ') --fine;
    return nome.substr(0, fine) + nome.substr(punto);
}

std::string CartellaSalvataggi()
{
    const std::string cartella = ModGestioneIni::Leggi("Settings", ChiaveCartella, "");
    std::error_code e;
    // The error_code form keeps a missing or unreadable folder from throwing, and that case falls
    // back to the program folder.
    return !cartella.empty() && std::filesystem::is_directory(std::filesystem::path(cartella), e)
               ? cartella
               : Lotto::PercorsoApplicazione;
}

Salvataggio::Salvataggio(Richiesta richiesta) : richiesta_(std::move(richiesta)) {}

bool Salvataggio::Scegli(QWidget* owner)
{
    // Resetting first leaves File() empty after a cancel or refusal, so Scrivi then writes
    // nothing.
    file_.clear();
    accoda_ = false;
    const auto dialogo = Piattaforma::Dialoghi().SalvaFile(owner, richiesta_.titolo, richiesta_.filtro,
                                                           NomeProposto(richiesta_.nome),
                                                           CartellaSalvataggi());
    if (!dialogo || dialogo->file.empty()) return false;
    std::string scelta = dialogo->file;
    const auto percorso = std::filesystem::path(scelta);
    // A name typed without an extension takes the chosen filter's.
    if (!percorso.has_extension()) scelta += EstensioneFiltro(richiesta_.filtro, dialogo->filtro);
    // The folder is remembered even when the caller's check or a question ends the command
    // afterwards.
    if (percorso.has_parent_path()) ModGestioneIni::Scrivi("Settings", ChiaveCartella, percorso.parent_path().string());
    if (richiesta_.accetta && !richiesta_.accetta(scelta)) return false;
    if (Lotto::FileExists(scelta)) {
        switch (richiesta_.seEsiste) {
        case SeEsiste::ChiediSovrascrivi:
            if (MsgBox(DomandaSovrascrivi(scelta), vbYesNo + vbExclamation + vbDefaultButton2, "Conferma") != vbYes)
                return false;
            break;
        case SeEsiste::ChiediAccoda:
            switch (MsgBox(DomandaAccoda(scelta), vbYesNoCancel + vbExclamation + vbDefaultButton2, "Conferma")) {
            // No leaves accoda_ false, so the file is replaced; Cancel or closing the box ends the
            // command.
            case vbYes: accoda_ = true; break;
            case vbNo: break;
            default: return false;
            }
            break;
        case SeEsiste::Sostituisci: break;
        }
    }
    file_ = scelta;
    return true;
}

bool Salvataggio::Scrivi(std::string_view byte)
{
    if (file_.empty()) return false;
    const bool scritto = accoda_ ? FileSicuro::Accoda(file_, byte) : FileSicuro::ScriviSostituendo(file_, byte);
    if (!scritto) {
        // The caller's message, when given, takes the place of the standard one.
        const std::string testo = richiesta_.messaggioErrore ? richiesta_.messaggioErrore(file_) : MessaggioErrore(file_);
        MsgBox(testo, vbCritical, "Errore");
    }
    return scritto;
}

bool Salvataggio::ScriviRighe(const std::vector<std::string>& righe) { return Scrivi(Ansi::Testo(righe)); }

bool Salva(QWidget* owner, Richiesta richiesta, const std::vector<std::string>& righe)
{
    Salvataggio s(std::move(richiesta));
    // Short-circuit: when Scegli returns false, nothing is written.
    return s.Scegli(owner) && s.ScriviRighe(righe);
}

} // namespace SalvaRisultati

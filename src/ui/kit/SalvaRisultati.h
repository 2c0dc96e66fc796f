#pragma once
// Saving results to a file, the same way in every window: the save dialog, the question
// about a file that exists (replace it, or add at its end), the safe write (the file keeps
// its permissions, owner and links), the error message naming the file. Cancel does nothing; a
// failed write leaves an existing file as it was.
// The dialog opens in the folder of the last file chosen for a save (setting
// "CartellaSalvataggi" of section "Settings"), the program folder the first time or when
// that folder is gone; a name typed without an extension takes the chosen filter's ("Prova"
// with "*.Txt" is "Prova.Txt"). The name proposed in the dialog carries no blanks before its
// extension: a name built from a padded text loses the padding ("Bari      .txt" is "Bari.txt").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace SalvaRisultati {

// What happens when the chosen file exists.
enum class SeEsiste {
    ChiediSovrascrivi,   // "... Sovrascrivi ?": Yes replaces it, anything else ends
    ChiediAccoda,        // "... aggiunte in calce ?": Yes adds at its end, No replaces it, Cancel ends
    Sostituisci,         // replaced without a question
};

struct Richiesta {
    std::string titolo = "Salva risultati su file";
    std::string filtro = "File di testo (*.Txt)|*.Txt";
    std::string nome;                           // proposed in the dialog (see NomeProposto)
    SeEsiste seEsiste = SeEsiste::ChiediSovrascrivi;
    // Asked after the dialog and before any question: false refuses the file (the
    // caller has said why) and ends the command.
    std::function<bool(const std::string& file)> accetta;
    // The message of a failed write; empty: MessaggioErrore.
    std::function<std::string(const std::string& file)> messaggioErrore;
};

// The extension of filter number n of a classic filter ("File di testo (*.Txt)|*.Txt"
// gives ".Txt"); empty for "*.*" or no such filter.
std::string EstensioneFiltro(const std::string& filtro, int n);
// The name the dialog proposes for `nome`: the blanks before its extension (or at its end,
// when it has none) taken away; blanks inside the name stay.
std::string NomeProposto(const std::string& nome);
// The folder the save dialog opens in.
std::string CartellaSalvataggi();

std::string DomandaSovrascrivi(const std::string& file);
std::string DomandaAccoda(const std::string& file);
std::string MessaggioErrore(const std::string& file);

// One save: choose the file, then write it.
class Salvataggio {
public:
    explicit Salvataggio(Richiesta richiesta);

    // The dialog and the question; false when the command ends there (nothing is written).
    bool Scegli(QWidget* owner);
    const std::string& File() const { return file_; }
    bool Accoda() const { return accoda_; }

    // Writes the bytes (after the old content when adding at the end). On failure the
    // error message is shown, the old file is untouched and the result is false.
    bool Scrivi(std::string_view byte);
    // The lines as Windows-1252 text, CR LF after each.
    bool ScriviRighe(const std::vector<std::string>& righe);

private:
    Richiesta richiesta_;
    std::string file_;
    bool accoda_ = false;
};

// Scegli, then ScriviRighe: true when the file was written.
bool Salva(QWidget* owner, Richiesta richiesta, const std::vector<std::string>& righe);

} // namespace SalvaRisultati

#pragma once
// What the formations window works on, kept by an owner that outlives the window (the main
// window) so that closing and reopening the window finds it again: the formation table (the
// built-ins and those of the file in force), the file in force, whether the default file is
// still looked for, and the select/deselect-all toggle; and what the reports read of the last
// run besides the lists. No widget: the window shows it and asks it.
//
//     SessioneFormazioniNumeriche& s = ...;                       // handed over by its owner
//     const std::string file = s.FileDaAprire(impostato, cartella);
//     if (file.empty()) { ... the open dialog ... }
//     for (const auto& m : s.Applica(file, LeggiFileFormazioni(byte))) MsgBox(m);
#include <string>
#include <vector>

#include "core/precursors/variants/formations/FormazioniNumeriche.h"

namespace Precursori {

class SessioneFormazioniNumeriche {
public:
    // The file looked for by default beside the program.
    static constexpr const char* FilePredefinito = "Formazioni.txt";

    const std::vector<RecordFormazione>& Formazioni() const { return formazioni_; }
    // The file whose formations the table holds; empty while no file was ever read.
    const std::string& FileCorrente() const { return fileCorrente_; }

    // The file to read: the one of the settings, or else the default one in the program's
    // folder (until the menu asked for a choice); empty when it does not exist, and the user
    // chooses one.
    std::string FileDaAprire(const std::string& impostato, const std::string& cartellaProgramma) const;
    // From now on the default file is no longer looked for: the user chooses (the menu).
    void ScegliFile() { senzaFilePredefinito_ = true; }
    // A file read: a complete reading replaces the table and becomes the file in force;
    // nothing of a reading that fails replaces the formations in force (the built-ins when
    // there were none), and its messages are returned to be shown. Either way the file is
    // the one in force from now on.
    std::vector<Messaggi::Messaggio> Applica(const std::string& percorso, LetturaFormazioni lettura);
    // The select/deselect-all toggle: true when the press selects every formation.
    bool InvertiSelezioneTutte() { return selezionaTutte_ = !selezionaTutte_; }

    // The last run as the reports take it: its two descriptions and its wheel; the rows are
    // those of the lists, in the order the user sorted them.
    struct Ricerca {
        std::string DescrizioneStatistica, DescrizioneVerifica;
        int Ruota = 1;
    };
    const Ricerca& UltimaRicerca() const { return ricerca_; }
    void RicercaFinita(Ricerca r) { ricerca_ = std::move(r); }
    void AzzeraRicerca() { ricerca_ = {}; }

private:
    std::vector<RecordFormazione> formazioni_;
    std::string fileCorrente_;
    bool senzaFilePredefinito_ = false;
    bool selezionaTutte_ = false;
    Ricerca ricerca_;
};

} // namespace Precursori

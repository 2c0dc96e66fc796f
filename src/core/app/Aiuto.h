#pragma once
// The text help file "HelpUtility.txt" of the program folder: sections that start at
// the line holding their title in square brackets ("[Utility somma cinquine]") and
// run to the next line beginning with "[". The text help window shows one section,
// prints it and saves it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Stampa.h"

namespace Aiuto {

inline constexpr const char* FileAiuto = "HelpUtility.txt";

// The section titles the windows of the program ask for.
inline constexpr const char* SezionePuntiIncogniti = "[Punti incogniti]";
inline constexpr const char* SezioneAmbateAmbiTerni = "[Ambate ambi e terni multiruota]";
inline constexpr const char* SezioneUtilitySomma = "[Utility somma cinquine]";
inline constexpr const char* SezioneAmboEnucleato = "[Ambo Enucleato]";
inline constexpr const char* SezioneQuaterna = "[Ricerca simultanea per il gioco della quaterna]";

// The body of a section of a help text (UTF-8): the lines after the first line that
// contains `sezione` (case-sensitive), up to the next line whose first character is
// "[" or the end. nullopt when no line contains it.
std::optional<std::vector<std::string>> Sezione(const std::string& testo, const std::string& sezione);

// The same over a file (Windows-1252 or UTF-8, any line ends); nullopt when the file
// cannot be read or lacks the section. `occupato`, when given, tells whether another process
// kept the file past the wait.
std::optional<std::vector<std::string>> LeggiSezione(const std::filesystem::path& file, const std::string& sezione,
                                                     bool* occupato = nullptr);

// The caption of the help window: the section title without "[" and "]", then a blank.
std::string Titolo(const std::string& sezione);

// The saved help text: the caption, a line of ten blanks, then the lines.
std::vector<std::string> RigheDaSalvare(const std::string& titolo, const std::vector<std::string>& righe);

// The printout: an empty line, the caption in bold, an empty line and the lines, in
// Arial 10; the text flows on to further sheets.
Stampa::Documento Documento(const std::string& titolo, const std::vector<std::string>& righe);

} // namespace Aiuto

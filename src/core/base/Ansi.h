#pragma once
// Text files exchanged with users (help text, reports, saved lists) are in the
// Windows ANSI code page 1252 with CR LF line ends; inside the program text is UTF-8.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Ansi {

// UTF-8 to Windows-1252; a character the code page lacks becomes "?".
std::string DaUtf8(std::string_view utf8);
// Windows-1252 to UTF-8. Bytes that already form valid UTF-8 with at least one
// multi-byte character are taken as UTF-8 (a file saved by a modern editor).
std::string InUtf8(std::string_view byte);

// Splits a text into lines at CR LF, LF or a lone CR; a final line end adds no empty line.
std::vector<std::string> Righe(std::string_view testo);

// The lines (UTF-8 inside) as the bytes of a Windows-1252 text file, each line ended by CR LF.
std::string Testo(const std::vector<std::string>& righe);

// Writes the lines (UTF-8 inside) as a Windows-1252 file, each line ended by CR LF.
// The file is written beside its final name and then put in place, so a failure
// leaves an existing file as it was. False when the file could not be written.
bool ScriviRighe(const std::filesystem::path& file, const std::vector<std::string>& righe);

// The whole content of a file; false when it cannot be read. `occupato`, when given, tells
// whether that was because another process kept the file past the wait (it was saving it).
bool LeggiFile(const std::filesystem::path& file, std::string& contenuto, bool* occupato = nullptr);

} // namespace Ansi

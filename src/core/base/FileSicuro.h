#pragma once
// Writing a file so that a failure never leaves half of it, and so that the file stays
// what the user made it: its permissions, its owner and its links.
//
// - A symbolic link is followed: its final target is written, the link stays a link.
// - An existing file that is read-only (no write permission bit, or not writable by this
//   user) is not written: the call fails and the file is untouched.
// - Normally the new bytes go to a temporary file beside the target, which receives the
//   target's permissions and owner and is then renamed over it: a failure or a kill
//   leaves either the old file or the new one, never a part.
// - A file with several hard links, or one whose owner this process cannot give to a
//   new file, is written in place instead, so that the other names keep seeing it and
//   its owner stays: a replacement is first written whole to the temporary file, then
//   copied over the target; an addition is written at the end once it is ready. A failed
//   write puts the old content back.
// - The temporary file has a short fixed-length name (every name the file system takes
//   can be written); temporary files of ours left in the folder by a process that was
//   killed are removed when the next write there starts.
#include <filesystem>
#include <string>
#include <string_view>

namespace FileSicuro {

// The whole file becomes `byte` (created when missing).
bool ScriviSostituendo(const std::filesystem::path& destinazione, std::string_view byte);

// `byte` goes after the existing content; false when the file does not exist.
bool Accoda(const std::filesystem::path& destinazione, std::string_view byte);

// Whether a file name is one of our temporary files.
bool NomeTemporaneo(const std::string& nome);

// For start-up: a write past the process's file-size limit then fails (and is reported
// as a failed write) instead of ending the program.
void IgnoraLimiteDimensione();

} // namespace FileSicuro

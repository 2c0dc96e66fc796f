/*
 * Lays out targets a report cannot be written to: a read-only folder holding one old file, and a
 * plain file standing where a folder should be. The destructor gives the folder its write rights
 * back.
 */
#include "support/FileNonScrivibili.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/base/Messaggi.h"
#include "support/ArchivioDiProva.h"

namespace Prova {

FileNonScrivibili::FileNonScrivibili(const std::filesystem::path& cartella) : sola_(cartella / "sola lettura")
{
    std::filesystem::create_directory(sola_);
    ScriviFile(sola_ / "vecchio.txt", "vecchio\r\n");
    ::chmod(sola_.c_str(), 0555);
    ScriviFile(cartella / "non una cartella", "x");
    casi_.push_back({cartella / "non una cartella" / "r.txt", 0});
    // A user who can still write the read-only folder, as root can, gets only the case below a
    // file.
    if (::access(sola_.c_str(), W_OK) != 0)
        casi_.insert(casi_.end(), {{sola_ / "nuovo.txt", 0},
                                   {sola_ / "vecchio.txt", Messaggi::vbYes},
                                   {sola_ / "vecchio.txt", Messaggi::vbNo}});
}

FileNonScrivibili::~FileNonScrivibili() { ::chmod(sola_.c_str(), 0755); }

bool FileNonScrivibili::Intatti() const
{
    return LeggiFile(sola_ / "vecchio.txt") == "vecchio\r\n" &&
           std::distance(std::filesystem::directory_iterator(sola_), {}) == 1;
}

} // namespace Prova

#pragma once
// Report files that cannot be written, for the tests of the save procedure.
#include <filesystem>
#include <vector>

namespace Prova {

// Files a report cannot be written to, made inside `cartella`: one below a file standing
// where a folder should be, and, where this user cannot write a read-only folder (not
// root), a new file and an existing one ("vecchio\r\n") in such a folder, the latter with
// the answers Yes and No to the question about an existing file (0: no question).
class FileNonScrivibili {
public:
    struct Caso {
        std::filesystem::path file;
        int risposta = 0;
    };
    explicit FileNonScrivibili(const std::filesystem::path& cartella);
    ~FileNonScrivibili();   // gives the folder back its rights
    FileNonScrivibili(const FileNonScrivibili&) = delete;
    FileNonScrivibili& operator=(const FileNonScrivibili&) = delete;

    const std::vector<Caso>& Casi() const { return casi_; }
    // The read-only folder holds its old file alone, byte for byte.
    bool Intatti() const;

private:
    std::filesystem::path sola_;
    std::vector<Caso> casi_;
};

} // namespace Prova

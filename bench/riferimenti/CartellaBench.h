#pragma once
// A program folder of a benchmark's own with a copy of the shipped archives and empty
// settings, opened as the program opens them and removed at the end. The benchmark
// defines STELLVORO_DATI, the data folder of the sources.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"

namespace Riferimento {

class CartellaBench {
public:
    explicit CartellaBench(const std::string& nome)
    {
        cartella_ = std::filesystem::temp_directory_path() / (nome + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(cartella_ / "Archivi");
        for (const char* f : {Archivi::FileEstrazioni, Archivi::FileAnni, Archivi::FileSuperEnalotto})
            std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Archivi" / f, cartella_ / "Archivi" / f);
        std::ofstream(cartella_ / "Stellvoro.ini", std::ios::binary) << "";
        ModGestioneIni::FileImpostazioni().FileName((cartella_ / "Stellvoro.ini").string());
        Lotto::InizializzaRuote();
        errore_ = Archivi::ApriArchivi(cartella_);
    }
    ~CartellaBench()
    {
        Archivi::ChiudiArchivi();
        std::error_code ec;
        std::filesystem::remove_all(cartella_, ec);
    }
    CartellaBench(const CartellaBench&) = delete;
    CartellaBench& operator=(const CartellaBench&) = delete;
    const std::string& Errore() const { return errore_; }

private:
    std::filesystem::path cartella_;
    std::string errore_;
};

} // namespace Riferimento

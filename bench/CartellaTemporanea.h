#pragma once
// A program folder of a benchmark's own with a copy of the shipped archives and empty
// settings, opened as the program opens them and removed at the end.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"

class CartellaTemporanea {
public:
    explicit CartellaTemporanea(const std::string& nome)
    {
        cartella_ = std::filesystem::temp_directory_path() /
                    ("stellvoro-bench-" + nome + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(cartella_ / "Archivi");
        for (const char* f : {Archivi::FileEstrazioni, Archivi::FileAnni, Archivi::FileSuperEnalotto})
            std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Archivi" / f, cartella_ / "Archivi" / f);
        std::ofstream(cartella_ / "Stellvoro.ini", std::ios::binary) << "";
        ModGestioneIni::FileImpostazioni().FileName((cartella_ / "Stellvoro.ini").string());
        Lotto::InizializzaRuote();
        errore_ = Archivi::ApriArchivi(cartella_);
    }
    ~CartellaTemporanea()
    {
        Archivi::ChiudiArchivi();
        std::error_code ec;
        std::filesystem::remove_all(cartella_, ec);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    const std::string& Errore() const { return errore_; }

private:
    std::filesystem::path cartella_;
    std::string errore_;
};

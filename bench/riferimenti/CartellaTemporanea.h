#pragma once
// A program folder of its own for a benchmark, with a copy of the shipped archives and
// empty settings, opened as the program opens them and removed at the end.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"

namespace Riferimento {

class CartellaTemporanea {
public:
    // dati: the folder that holds Archivi/; nome: a word for the folder's name.
    CartellaTemporanea(const std::filesystem::path& dati, const std::string& nome)
    {
        cartella_ = std::filesystem::temp_directory_path() / ("stellvoro-bench-" + nome + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(cartella_ / "Archivi");
        for (const char* f : {Archivi::FileEstrazioni, Archivi::FileAnni, Archivi::FileSuperEnalotto})
            std::filesystem::copy_file(dati / "Archivi" / f, cartella_ / "Archivi" / f);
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

// A search ready to run on the open archive: the options validated, the period's draws
// and the monthly indexes loaded, the context pointing at them.
struct RicercaPronta {
    Costruttore::EsitoValidazione esito;
    Costruttore::EstrazioniCaricate caricate;
    Costruttore::IndiciMensili indici;
    Costruttore::ContestoRicerca contesto;

    // "" when ready; otherwise why the options were refused.
    std::string Prepara(const Costruttore::OpzioniCostruttore& o, bool conPosizioniValidita)
    {
        return Carica(Costruttore::ValidaRicerca(o, conPosizioniValidita));
    }
    // The same for options validated by the caller (the ambo-spia searches validate their own).
    std::string Carica(Costruttore::EsitoValidazione validato)
    {
        esito = std::move(validato);
        if (!esito.Valida) return "opzioni rifiutate: " + esito.Rifiuto.Messaggio;
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = Costruttore::CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        indici = Costruttore::CalcolaIndiceMese(archivio, "NNYNYNY");
        contesto.Parametri = &esito.Parametri;
        contesto.Estrazioni = &caricate;
        contesto.Indici = &indici;
        return {};
    }
};

} // namespace Riferimento

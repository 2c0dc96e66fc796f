#pragma once
// The shipped Lotto and SuperEnalotto archives in memory, as the precursor benchmarks read
// them (the benchmark defines STELLVORO_DATI).
#include <filesystem>

#include "core/archive/Archivi.h"

namespace Riferimento {

struct ArchiviPrecursori {
    Archivi::ArchivioLotto lotto;
    Archivi::ArchivioSuperEnalotto super;
    ArchiviPrecursori()
    {
        const std::filesystem::path cartella = std::filesystem::path(STELLVORO_DATI) / "Archivi";
        lotto.ApriEstrazioni(cartella / Archivi::FileEstrazioni);
        lotto.ApriAnni(cartella / Archivi::FileAnni);
        super.Apri(cartella / Archivi::FileSuperEnalotto);
    }
};

} // namespace Riferimento

#pragma once
// Date pickers read as draws: the draw of a picked date, and the period of two pickers.
// A refused date shows the lookup's own message and gives nothing.
#include <QDateEdit>
#include <cstdint>
#include <optional>

#include "core/app/Lotto.h"

namespace DatePeriodo {

// The draw of the picker's date in the archive (the draw on that date, else the next one or,
// with Verso::Precedente, the previous one); with `sposta` the picker shows the draw found,
// without running its change handler.
std::optional<std::int32_t> Estrazione(QDateEdit* picker, Lotto::Verso verso, int archivio, bool sposta);

struct Periodo {
    std::int32_t Inizio = 0;   // the draw of the start date or the next one
    std::int32_t Fine = 0;     // the draw of the end date or the previous one
};
// The period of two pickers, start first: nothing after the first refused date. Each lookup
// leaves its mode in Lotto::CercaPrecedente, where the lookups that choose none find it.
std::optional<Periodo> Leggi(QDateEdit* da, QDateEdit* a, int archivio, bool sposta);

} // namespace DatePeriodo

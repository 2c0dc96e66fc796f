/*
 * Turns date pickers into draw numbers through the archive lookup, optionally moving each picker
 * to the date of the draw found.
 */
#include "ui/kit/DatePeriodo.h"

#include <QSignalBlocker>

#include "ui/kit/modSettaggiFinestre.h"

namespace DatePeriodo {

std::optional<std::int32_t> Estrazione(QDateEdit* picker, Lotto::Verso verso, int archivio, bool sposta)
{
    const auto e = Lotto::TrovaEstrazioneConAvviso(modSettaggi::TestoData(picker->date()), verso, archivio);
    if (!e.Trovata) return std::nullopt;
    if (sposta) {
        // With signals blocked, the picker's date-changed handlers do not run for this move.
        const QSignalBlocker b(picker);
        picker->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(e.Record, archivio)));
    }
    return e.Record;
}

std::optional<Periodo> Leggi(QDateEdit* da, QDateEdit* a, int archivio, bool sposta)
{
    // The start date looks forward and the end date looks back; the mode is set before each lookup
    // and left in place for later ones.
    Lotto::CercaPrecedente = false;
    const auto inizio = Estrazione(da, Lotto::Verso::Successiva, archivio, sposta);
    if (!inizio) return std::nullopt;
    Lotto::CercaPrecedente = true;
    const auto fine = Estrazione(a, Lotto::Verso::Precedente, archivio, sposta);
    if (!fine) return std::nullopt;
    return Periodo{*inizio, *fine};
}

} // namespace DatePeriodo

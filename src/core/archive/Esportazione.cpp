/*
 * Writes the Lotto records from PrimoRecordEsportato onward to an update file. Esporta checks
 * three things in order: that there is something to export, that the destination is not a
 * protected program file, and that FileSicuro::ScriviSostituendo succeeds. Each failure returns
 * its own Esito and message, with records left at 0 and no file written.
 */
#include "core/archive/Esportazione.h"

#include "core/base/FileSicuro.h"

#include <atomic>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "core/archive/AggiornamentiInternet.h"

namespace Esportazione {

std::string MessaggioEsportazione(const std::string& percorso, const std::string& data)
{
    return "Esportazione archivio " + percorso + " al " + data + " effettuata";
}

std::string MessaggioDestinazioneProtetta(const std::string& percorso)
{
    return percorso + " è un archivio del programma: scegliere un altro nome";
}

std::string MessaggioErroreScrittura(const std::string& percorso)
{
    return "Errore di scrittura del file " + percorso + " - Esportazione non effettuata";
}

std::int32_t RecordDaEsportare(const Archivi::ArchivioLotto& archivio)
{
    // An archive of 7800 records gives 7800 - 7773 + 1 = 28. An archive of 7772 or fewer gives 0,
    // never a negative count.
    return std::max<std::int32_t>(0, archivio.Numero() - PrimoRecordEsportato + 1);
}

std::string Contenuto(const Archivi::ArchivioLotto& archivio)
{
    const std::int32_t quanti = RecordDaEsportare(archivio);
    if (quanti == 0) return {};
    // The records are copied as their raw in-memory bytes, starting at 0-based index
    // PrimoRecordEsportato - 1. The length is exactly quanti record sizes.
    const auto* primo = reinterpret_cast<const char*>(archivio.Records().data() + (PrimoRecordEsportato - 1));
    return std::string(primo, static_cast<std::size_t>(quanti) * sizeof(Archivi::RecordEstrazione));
}

namespace {
// The same file, whatever the spelling ("..", links) and whether it exists yet.
bool StessoFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // equivalent is used only when both paths exist and it reports no error. Otherwise the
    // absolute, weakly canonical paths are compared, so a destination that does not exist yet
    // still matches a protected file by its spelling.
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) {
        const bool uguali = std::filesystem::equivalent(a, b, ec);
        if (!ec) return uguali;
    }
    const auto ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec);
    const auto cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
    return ca == cb;
}
} // namespace

bool DestinazioneProtetta(const std::filesystem::path& destinazione, const std::filesystem::path& cartellaProgramma)
{
    const auto archivi = cartellaProgramma / "Archivi";
    const std::filesystem::path protetti[] = {
        archivi / Archivi::FileEstrazioni,
        archivi / Archivi::FileAnni,
        archivi / Archivi::FileSuperEnalotto,
        cartellaProgramma / Aggiornamenti::FileWebLotto,
        cartellaProgramma / Aggiornamenti::FileWebSuper,
    };
    for (const auto& p : protetti)
        if (StessoFile(destinazione, p)) return true;
    return false;
}

Risultato Esporta(const Archivi::ArchivioLotto& archivio, const std::filesystem::path& destinazione,
                  const std::filesystem::path& cartellaProgramma)
{
    Risultato r;
    const std::int32_t quanti = RecordDaEsportare(archivio);
    if (quanti == 0) {
        r.esito = Esito::NienteDaEsportare;
        r.messaggio = MessaggioNienteDaEsportare;
        return r;
    }
    if (DestinazioneProtetta(destinazione, cartellaProgramma)) {
        r.esito = Esito::DestinazioneProtetta;
        r.messaggio = MessaggioDestinazioneProtetta(destinazione.string());
        return r;
    }
    // quanti is above 0 here, so Contenuto is never empty.
    if (!FileSicuro::ScriviSostituendo(destinazione, Contenuto(archivio))) {
        r.esito = Esito::ErroreScrittura;
        r.messaggio = MessaggioErroreScrittura(destinazione.string());
        return r;
    }
    r.records = quanti;
    // The archive reaches record 7773 at this point, so back() exists. The date is filled only on
    // success.
    r.dataUltima = archivio.Records().back().DataTesto();
    r.messaggio = MessaggioEsportazione(destinazione.string(), r.dataUltima);
    return r;
}

} // namespace Esportazione

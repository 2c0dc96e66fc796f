#include "core/app/Lotto.h"

#include <algorithm>
#include <filesystem>

#include "core/base/Messaggi.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"

namespace Lotto {

using Messaggi::MsgBox;
using Messaggi::vbExclamation;

void Azzera()
{
    StopRichiesto = ElaborazioneInCorso = false;
    CercaPrecedente = false;
    GuidaCreata = StopRicercaAutomatica = RicercaAutomaticaInCorso = false;
}

std::int32_t NumeroEstrazioni() { return Archivi::ArchivioEstrazioni().Numero(); }

void InizializzaRuote()
{
    // The names and codes are constants (Lotto.h): nothing is left to fill at start-up.
}

namespace {

// The calendar test as the program has always made it: day, month and year are read
// from fixed columns. Anything else the user can type that is not a real date (a
// day 00, a 29/02 in a century year) is caught by the strict reading after it.
bool DataErrata(const std::string& t)
{
    auto num = [&](std::size_t pos, std::size_t len) {
        int v = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (t[i] < '0' || t[i] > '9') return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    const int g = num(0, 2), m = num(3, 2), a = num(6, 4);
    if (g < 0 || m < 0 || a < 0) return true;
    if (a % 4 != 0 && m == 2 && g >= 29) return true;
    if (g >= 32 && (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12)) return true;
    if (g >= 31 && (m == 4 || m == 6 || m == 9 || m == 11)) return true;
    if (g >= 30 && m == 2) return true;
    if (m >= 13) return true;
    return false;
}

// Readable as a date at all: ten characters, digits and separators where a date has them.
bool LeggibileComeData(const std::string& t)
{
    if (t.size() != 10) return false;
    for (std::size_t i = 0; i < 10; ++i) {
        const char c = t[i];
        if (i == 2 || i == 5) {
            if (c != '/' && c != '-' && c != '.') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    const int g = (t[0] - '0') * 10 + (t[1] - '0');
    const int m = (t[3] - '0') * 10 + (t[4] - '0');
    return g >= 1 && m >= 1;
}

const char* MessaggioFormato =
    "Inserire la data nel formato GG/MM/AAAA !\r"
    "Se la data viene mostrata automaticamente con 2 sole cifre dell'anno,\r"
    "è necessario aprire Pannello di controllo/Impostazioni internazionali/Data \r"
    "e impostare la <data breve> nel formato <gg/MM/aaaa>";

} // namespace

EstrazioneCercata TrovaInArchivio(const std::string& testo, Calendario::Data primaData, std::int32_t primoScansione,
                                  std::int32_t ultimo, const std::function<Calendario::Data(std::int32_t)>& dataRecord,
                                  Verso modo)
{
    EstrazioneCercata e;
    auto rifiuta = [&e](std::string messaggio) {
        e.Errore = std::move(messaggio);
        return e;
    };
    if (!LeggibileComeData(testo)) return rifiuta(MessaggioFormato);
    std::string normale = testo;
    normale[2] = normale[5] = '/';
    const auto data = Calendario::Leggi(normale);
    if (DataErrata(normale) || !data) return rifiuta(MessaggioDataErrata);
    if (ultimo < 1 || primoScansione > ultimo) {
        // No draw to search: an empty archive refuses every date.
        return rifiuta("La data non può essere superiore alla data ultima estrazione inserita (" +
                       (ultimo >= 1 ? dataRecord(ultimo).Testo() : std::string()) + ")");
    }
    if (*data < primaData)
        return rifiuta("La data non può essere inferiore alla data inizio gestione archivi (" + primaData.Testo() + ")");
    const auto ultimaData = dataRecord(ultimo);
    if (ultimaData < *data)
        return rifiuta("La data non può essere superiore alla data ultima estrazione inserita (" + ultimaData.Testo() + ")");
    // Records are in date order: the first record not earlier than the date.
    std::int32_t lo = primoScansione, hi = ultimo;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (dataRecord(mid) < *data)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::int32_t trovato = lo;
    if (!(dataRecord(lo) == *data) && modo == Verso::Precedente && lo > 1) trovato = lo - 1;
    e.Trovata = true;
    e.Record = trovato;
    e.Data = dataRecord(trovato);
    return e;
}

void MostraRifiutoData(const EstrazioneCercata& e)
{
    if (!e.Trovata) MsgBox(e.Errore, vbExclamation);
}

namespace {
Calendario::Data DataDi(const std::array<char, 8>& d)
{
    return Calendario::LeggiCompatta(std::string_view(d.data(), 8)).value_or(Calendario::Data{});
}

} // namespace

namespace {

// The Lotto archive's lookup. Records are in date order, so a binary search over the whole
// archive finds the draw; it does not depend on the year index, which a damaged file could
// misdirect.
template <class Cerca>
EstrazioneCercata NellArchivioLotto(const Cerca& cerca)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    const std::int32_t ultimo = std::min(NumeroEstrazioni(), a.Numero());
    auto data = [&](std::int32_t n) { return DataDi(a.Leggi(n).Data); };
    const Calendario::Data prima = ultimo >= 1 ? data(1) : Calendario::Data{};
    return cerca(prima, ultimo, data);
}

// The SuperEnalotto archive's lookup, with the same messages and results, from its first
// useful record.
EstrazioneCercata TrovaSuperEnalotto(const std::string& Data, Verso modo)
{
    const auto& a = Archivi::ArchivioSuper();
    const std::int32_t ultimo = std::min(SuperEnalotto::NumeroEstrazioni(), a.Numero());
    auto data = [&](std::int32_t n) { return a.Leggi(n).DataCalendario().value_or(Calendario::Data{}); };
    return TrovaInArchivio(Data, *Calendario::Leggi(SuperEnalotto::DataInizioGestione), SuperEnalotto::PrimoRecordUtile,
                           ultimo, data, modo);
}

} // namespace

EstrazioneCercata TrovaEstrazione(const std::string& Data, Verso modo, int Archivio)
{
    if (Archivio == ArchivioSuperEnalotto) return TrovaSuperEnalotto(Data, modo);
    return NellArchivioLotto([&](Calendario::Data prima, std::int32_t ultimo, const auto& data) {
        return TrovaInArchivio(Data, prima, 1, ultimo, data, modo);
    });
}

EstrazioneCercata TrovaEstrazioneConAvviso(const std::string& Data, Verso modo, int Archivio)
{
    auto e = TrovaEstrazione(Data, modo, Archivio);
    MostraRifiutoData(e);
    return e;
}

std::optional<std::array<char, 8>> DataCompattaEstrazione(std::int32_t NumeroRecord, int Archivio)
{
    if (NumeroRecord < 1) NumeroRecord = 1;
    if (Archivio == ArchivioSuperEnalotto) {
        const auto& s = Archivi::ArchivioSuper();
        const std::int32_t ultimo = s.Numero();
        if (NumeroRecord > ultimo) NumeroRecord = ultimo;
        if (NumeroRecord < 1) return std::nullopt;
        return s.Leggi(NumeroRecord).Data;
    }
    const auto& a = Archivi::ArchivioEstrazioni();
    const std::int32_t ultimo = a.Numero();
    if (NumeroRecord > ultimo) NumeroRecord = ultimo;
    if (NumeroRecord < 1) return std::nullopt;
    return a.Leggi(NumeroRecord).Data;
}

std::string DataEstrazione(std::int32_t NumeroRecord, int Archivio)
{
    const auto data = DataCompattaEstrazione(NumeroRecord, Archivio);
    return data ? Archivi::DataDaCompatta(*data) : std::string();
}

bool FileExists(const std::string& Path)
{
    std::error_code ec;
    return !Path.empty() && std::filesystem::is_regular_file(Path, ec);
}

void AggiungiAscoltatore(const void* chi, std::function<void()> avviso)
{
    Archivi::AvvisiScrittura().Aggiungi(chi, std::move(avviso));
}

void RimuoviAscoltatore(const void* chi) { Archivi::AvvisiScrittura().Rimuovi(chi); }

std::size_t NumeroAscoltatori() { return Archivi::AvvisiScrittura().Numero(); }

} // namespace Lotto

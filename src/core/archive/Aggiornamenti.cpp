/*
 * Reads and judges update files of draws for either game, merges their new draws into the open
 * archive and builds the messages shown about it. LeggiFile reads the bytes; Giudica splits them
 * into fixed-size records, checks each one and their date order, and sets a state by comparing the
 * file's first and last dates with the archive's last draw. Unisci accepts only a file judged
 * Utilizzabile or NienteDiNuovo, reads the archive's last date again, appends only the later
 * records and turns the archive's result into a message, which MostraEsito shows. FileGioco holds
 * either game's judged file so the same calls serve both games.
 */
#include "core/archive/Aggiornamenti.h"

#include <cstring>
#include <system_error>

#include "core/base/ErrFile.h"
#include "core/base/FileSicuro.h"
#include "core/base/Messaggi.h"
#include "core/archive/SuperEnalotto.h"

namespace Aggiornamenti {

using Archivi::RecordEstrazione;
using Archivi::RecordSuperEnalotto;

// ------------------------------------------------------------------ messages

std::string MessaggioFileCorrotto(const std::string& percorso) { return percorso + " corrotto o mancante !"; }

void SegnalaFileCorrotto(const std::string& percorso) { ErrFile::SegnalaFileCorrotto(percorso); }

// The two wordings differ only in naming the game after "archivi".
std::string MessaggioAggiornamentoEffettuato(Gioco gioco, const std::string& data)
{
    return std::string(gioco == Gioco::Lotto ? "Aggiornamento archivi al " : "Aggiornamento archivi Superenalotto al ") +
           data + " effettuato";
}

std::string DomandaAllineamento(Gioco gioco, const std::string& data)
{
    return std::string(gioco == Gioco::Lotto ? "E' disponibile l'aggiornamento estrazioni al "
                                             : "E' disponibile l'aggiornamento estrazioni Superenalotto al ") +
           data + ". " + "Confermi allineamento archivio locale ?";
}

std::string MessaggioErroreScrittura(Gioco gioco)
{
    const auto& lotto = Archivi::ArchivioEstrazioni();
    const auto& super = Archivi::ArchivioSuper();
    // The file the archive reports it failed to write comes first; when it reports none, the main
    // file of that game's archive is named instead.
    auto f = gioco == Gioco::Lotto ? lotto.FileNonScritto() : super.FileNonScritto();
    if (f.empty()) f = gioco == Gioco::Lotto ? lotto.Estrazioni().Percorso() : super.File().Percorso();
    return "Errore di scrittura dell'archivio " + f.string() + " - Aggiornamento non effettuato";
}

// ------------------------------------------------------------------ the last draw

namespace {
// The number is the draw's number within its year and the year is characters 4..7 of the DDMMYYYY
// date; giorno is set only when the record's date reads as a calendar date.
template <class R>
UltimaEstrazione Descrivi(const R& r)
{
    UltimaEstrazione u;
    u.numero = std::to_string(static_cast<int>(r.NumeroAnno));
    u.anno.assign(r.Data.data() + 4, 4);
    u.data = r.DataTesto();
    if (auto d = r.DataCalendario()) u.giorno = *d;
    return u;
}
} // namespace

UltimaEstrazione Ultima(Gioco gioco)
{
    // An empty archive gives a value-initialized UltimaEstrazione, so UltimaData of an empty
    // archive is that default date.
    if (gioco == Gioco::Lotto) {
        const auto& a = Archivi::ArchivioEstrazioni();
        return a.Numero() > 0 ? Descrivi(a.Leggi(a.Numero())) : UltimaEstrazione{};
    }
    const auto& s = Archivi::ArchivioSuper();
    return s.Numero() > 0 ? Descrivi(s.Leggi(s.Numero())) : UltimaEstrazione{};
}

Calendario::Data UltimaData(Gioco gioco) { return Ultima(gioco).giorno; }

// The size a file's length must be a whole multiple of in Giudica.
std::size_t LunghezzaRecord(Gioco gioco)
{
    return gioco == Gioco::Lotto ? sizeof(RecordEstrazione) : sizeof(RecordSuperEnalotto);
}

// ------------------------------------------------------------------ judging a file

namespace {

// The state starts at Corrotto and changes only after every check passes, so each early return
// reports the file as corrupt with its reason in difetto.
template <class R>
FileAggiornamento<R> Giudica(const std::string& byte, const Calendario::Data& ultimaLocale)
{
    FileAggiornamento<R> f;
    f.stato = Stato::Corrotto;
    constexpr std::size_t lunghezza = sizeof(R);
    if (byte.empty()) {
        f.difetto = "file vuoto";
        return f;
    }
    // If R were 40 bytes, a 120-byte file would give three records and a 130-byte file would be
    // refused here.
    if (byte.size() % lunghezza != 0) {
        f.difetto = "la lunghezza non è un numero intero di record";
        return f;
    }
    std::vector<R> records(byte.size() / lunghezza);
    // The bytes are copied straight into the records, so the file's layout must be the in-memory
    // layout of R.
    std::memcpy(records.data(), byte.data(), byte.size());

    // Every record is checked, not only the first and the last: a damaged record in the
    // middle would otherwise reach the archive.
    std::optional<Calendario::Data> precedente;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (auto e = Archivi::ControllaRecord(records[i]); !e.empty()) {
            f.difetto = "record " + std::to_string(i + 1) + ": " + e;
            return f;
        }
        const auto d = records[i].DataCalendario();
        // Dates must rise strictly: a record with the same date as the one before is refused, as
        // is an earlier one.
        if (precedente && !(*precedente < *d)) {
            f.difetto = "record " + std::to_string(i + 1) + ": data non successiva alla precedente";
            return f;
        }
        precedente = d;
    }

    const Calendario::Data prima = *records.front().DataCalendario();
    const Calendario::Data ultima = *records.back().DataCalendario();
    f.dataPrima = prima.Testo();
    f.dataUltima = ultima.Testo();
    // With the local last draw on day 10, a file spanning days 12..20 is Discontinuo (draws
    // between may be missing), 5..20 is Utilizzabile, and 1..10 is NienteDiNuovo.
    if (ultimaLocale < prima)
        f.stato = Stato::Discontinuo;
    else if (ultimaLocale < ultima)
        f.stato = Stato::Utilizzabile;
    else
        f.stato = Stato::NienteDiNuovo;
    // The records are kept only when the file passed every check.
    f.records = std::move(records);
    return f;
}

template <class R>
FileAggiornamento<R> LeggiFile(const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale)
{
    FileAggiornamento<R> f;
    f.percorso = percorso.string();
    std::error_code ec;
    // The missing and unreadable cases keep the state FileAggiornamento starts with; only the
    // too-large and busy cases set one here.
    if (!std::filesystem::is_regular_file(percorso, ec)) {
        f.difetto = "file mancante";
        return f;
    }
    // A copy saved in place and cut short is read as it was before.
    const auto lettura = FileSicuro::Leggi(percorso, MassimoByte);
    // Files larger than MassimoByte are refused before any record is judged.
    if (lettura.esito == FileSicuro::Lettura::Esito::TroppoGrande) {
        f.stato = Stato::Corrotto;
        f.difetto = "file troppo grande";
        return f;
    }
    // A file held by another process gets its own state, Occupato, rather than being called
    // corrupt.
    if (lettura.esito == FileSicuro::Lettura::Esito::Occupato) {
        f.stato = Stato::Occupato;
        f.difetto = "file in uso";
        return f;
    }
    if (!lettura.Letta()) {
        f.difetto = "file illeggibile";
        return f;
    }
    // Giudica builds a fresh result, so the path is copied onto it.
    auto g = Giudica<R>(lettura.byte, ultimaLocale);
    g.percorso = f.percorso;
    return g;
}

} // namespace

FileLotto GiudicaLotto(const std::string& byte, const Calendario::Data& ultimaLocale)
{
    return Giudica<RecordEstrazione>(byte, ultimaLocale);
}

FileSuper GiudicaSuper(const std::string& byte, const Calendario::Data& ultimaLocale)
{
    return Giudica<RecordSuperEnalotto>(byte, ultimaLocale);
}

FileLotto LeggiFileLotto(const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale)
{
    return LeggiFile<RecordEstrazione>(percorso, ultimaLocale);
}

FileSuper LeggiFileSuper(const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale)
{
    return LeggiFile<RecordSuperEnalotto>(percorso, ultimaLocale);
}

// ------------------------------------------------------------------ the merge

namespace {
template <class R, class A>
EsitoUnione UnisciIn(A& archivio, Gioco gioco, const FileAggiornamento<R>& file)
{
    EsitoUnione u;
    // Any other state is refused with RecordNonValido and the corrupt-file message, leaving the
    // archive untouched.
    if (file.stato != Stato::Utilizzabile && file.stato != Stato::NienteDiNuovo) {
        u.esito = Archivi::Esito::RecordNonValido;
        u.messaggio = MessaggioFileCorrotto(file.percorso);
        return u;
    }
    // The archive's last draw is read again now: a draw entered since the file was opened
    // counts, and the file's draws up to it are skipped.
    const Calendario::Data ultimaLocale = UltimaData(gioco);
    std::vector<R> nuovi;
    // With the local last draw on day 10 and a file of days 5..20, only the records of days 11..20
    // reach Aggiungi; a file whose last date is not after the local one gives an empty list.
    for (const auto& r : file.records)
        if (ultimaLocale < *r.DataCalendario()) nuovi.push_back(r);
    u.esito = archivio.Aggiungi(nuovi);
    if (u.esito == Archivi::Esito::Ok) {
        u.aggiunti = static_cast<std::int32_t>(nuovi.size());
        u.messaggio = MessaggioAggiornamentoEffettuato(gioco, file.dataUltima);
    } else if (u.esito == Archivi::Esito::ErroreScrittura || u.esito == Archivi::Esito::NonAperto) {
        u.messaggio = MessaggioErroreScrittura(gioco);
    } else {
        u.messaggio = MessaggioFileCorrotto(file.percorso);
    }
    return u;
}
} // namespace

EsitoUnione Unisci(const FileLotto& file) { return UnisciIn(Archivi::ArchivioEstrazioni(), Gioco::Lotto, file); }
EsitoUnione Unisci(const FileSuper& file) { return UnisciIn(Archivi::ArchivioSuper(), Gioco::SuperEnalotto, file); }

// The information icon goes with a successful merge and the critical icon with any other result,
// always under TitoloAggiornamento; the return value tells the caller which it was.
bool MostraEsito(const EsitoUnione& u)
{
    const bool riuscita = u.esito == Archivi::Esito::Ok;
    Messaggi::MsgBox(u.messaggio, riuscita ? Messaggi::vbInformation : Messaggi::vbCritical,
                        TitoloAggiornamento);
    return riuscita;
}

// ---------------------------------------------------------------- either game

Stato FileGioco::stato() const
{
    // Reads the field of the same name from whichever game's file the variant holds.
    return std::visit([](const auto& f) { return f.stato; }, file);
}

const std::string& FileGioco::dataUltima() const
{
    return std::visit([](const auto& f) -> const std::string& { return f.dataUltima; }, file);
}

FileGioco LeggiFile(Gioco gioco, const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale)
{
    if (gioco == Gioco::Lotto) return {LeggiFileLotto(percorso, ultimaLocale)};
    return {LeggiFileSuper(percorso, ultimaLocale)};
}

EsitoUnione Unisci(const FileGioco& file)
{
    // The held type picks the Lotto or the SuperEnalotto overload of Unisci.
    return std::visit([](const auto& f) { return Unisci(f); }, file.file);
}

} // namespace Aggiornamenti

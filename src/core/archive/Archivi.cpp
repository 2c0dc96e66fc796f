#include "core/archive/Archivi.h"

#include <cstring>
#include <fstream>
#include <system_error>

#include "core/base/ErrFile.h"
#include "core/base/FileSicuro.h"

namespace Archivi {

namespace {
// Damaged bytes must never index outside a 1..90 table: a number above 90 reads as
// "no number".
void Normalizza(RecordEstrazione& r)
{
    for (auto& n : r.Ruote)
        if (n > 90) n = 0;
}
void Normalizza(RecordSuperEnalotto& r)
{
    for (auto& n : r.Numeri)
        if (n > 90) n = 0;
    if (r.Jolly > 90) r.Jolly = 0;
    if (r.Superstar > 90) r.Superstar = 0;
}
void Normalizza(RecordAnno&) {}
} // namespace

template <class T>
bool FileRecord<T>::Apri(const std::filesystem::path& percorso)
{
    Chiudi();
    percorso_ = percorso;
    // A replacement cut short by a kill leaves the old archive beside it: it comes back
    // first, or is read from there by a user who may not write the archive.
    auto lettura = FileSicuro::Leggi(percorso);
    occupato_ = lettura.esito == FileSicuro::Lettura::Esito::Occupato;
    if (lettura.esito == FileSicuro::Lettura::Esito::Mancante) {
        std::ofstream crea(percorso, std::ios::binary);
        if (!crea) return false;
        lettura.esito = FileSicuro::Lettura::Esito::Letto;
    }
    if (!lettura.Letta()) return false;
    const std::size_t n = lettura.byte.size() / Lunghezza;
    record_.resize(n);
    if (n > 0) std::memcpy(record_.data(), lettura.byte.data(), n * Lunghezza);
    for (auto& r : record_) Normalizza(r);
    // A partial record at the end is what a write cut short leaves: it holds nothing
    // readable, and appends must start on a record boundary. When the file cannot be
    // cut (read-only) the next append overwrites it all the same. An archive read from
    // the old content kept beside it is still cut: nothing is written to it.
    std::error_code ec;
    if (!lettura.daCopia && lettura.byte.size() % Lunghezza != 0)
        std::filesystem::resize_file(percorso, n * Lunghezza, ec);
    daCopia_ = lettura.daCopia;
    aperto_ = true;
    return true;
}

template <class T>
void FileRecord<T>::Chiudi()
{
    record_.clear();
    aperto_ = false;
    daCopia_ = false;
    occupato_ = false;
}

template <class T>
bool FileRecord<T>::ScriviByte(std::uintmax_t offset, const char* dati, std::size_t n)
{
    if (guasto_) {
        guasto_ = false;
        return false;
    }
    std::fstream f(percorso_, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) return false;
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(dati, static_cast<std::streamsize>(n));
    f.flush();
    return static_cast<bool>(f);
}

template <class T>
Esito FileRecord<T>::Aggiungi(const std::vector<T>& nuovi)
{
    if (!aperto_) return Esito::NonAperto;
    if (nuovi.empty()) return Esito::Ok;
    if (daCopia_) return Esito::ErroreScrittura;
    const std::uintmax_t vecchia = record_.size() * Lunghezza;
    if (!ScriviByte(vecchia, reinterpret_cast<const char*>(nuovi.data()), nuovi.size() * Lunghezza)) {
        std::error_code ec;
        // Whatever part of the write reached the disk goes: never a partial record.
        if (std::filesystem::exists(percorso_, ec) && std::filesystem::file_size(percorso_, ec) != vecchia)
            std::filesystem::resize_file(percorso_, vecchia, ec);
        return Esito::ErroreScrittura;
    }
    record_.insert(record_.end(), nuovi.begin(), nuovi.end());
    for (auto it = record_.end() - static_cast<std::ptrdiff_t>(nuovi.size()); it != record_.end(); ++it)
        Normalizza(*it);
    return Esito::Ok;
}

template <class T>
Esito FileRecord<T>::Scrivi(std::int32_t n, const T& r)
{
    if (!aperto_) return Esito::NonAperto;
    if (n < 1 || n > Numero()) return Esito::NumeroNonValido;
    if (daCopia_) return Esito::ErroreScrittura;
    if (!ScriviByte(static_cast<std::uintmax_t>(n - 1) * Lunghezza, reinterpret_cast<const char*>(&r), Lunghezza))
        return Esito::ErroreScrittura;
    record_[static_cast<std::size_t>(n - 1)] = r;
    Normalizza(record_[static_cast<std::size_t>(n - 1)]);
    return Esito::Ok;
}

template <class T>
Esito FileRecord<T>::Tronca(std::int32_t n)
{
    if (!aperto_) return Esito::NonAperto;
    if (n < 0 || n > Numero()) return Esito::NumeroNonValido;
    if (daCopia_) return Esito::ErroreScrittura;
    std::error_code ec;
    std::filesystem::resize_file(percorso_, static_cast<std::uintmax_t>(n) * Lunghezza, ec);
    if (ec) return Esito::ErroreScrittura;
    record_.resize(static_cast<std::size_t>(n));
    return Esito::Ok;
}

template <class T>
Esito FileRecord<T>::Sostituisci(const std::vector<T>& tutti)
{
    if (!aperto_) return Esito::NonAperto;
    if (guasto_) {
        guasto_ = false;
        return Esito::ErroreScrittura;
    }
    const std::string_view byte(reinterpret_cast<const char*>(tutti.data()), tutti.size() * Lunghezza);
    if (!FileSicuro::ScriviSostituendo(percorso_, byte)) return Esito::ErroreScrittura;
    record_ = tutti;
    for (auto& r : record_) Normalizza(r);
    return Esito::Ok;
}

template class FileRecord<RecordEstrazione>;
template class FileRecord<RecordAnno>;
template class FileRecord<RecordSuperEnalotto>;

// ---------------------------------------------------------------- Lotto

void ArchivioLotto::Chiudi()
{
    estrazioni_.Chiudi();
    anni_.Chiudi();
}

namespace {
// Appends to `indice` the entries of the draws from `da` on, the first numbered `primo`;
// `anno` is the year of the draw before them (0 when none) and follows the scan.
void VociAnni(std::vector<RecordAnno>& indice, const RecordEstrazione* da, const RecordEstrazione* a,
              std::int32_t primo, int& anno)
{
    for (; da != a; ++da, ++primo) {
        const auto d = da->DataCalendario();
        if (!d || d->anno == anno) continue;
        anno = d->anno;
        indice.push_back(RecordAnno::Crea(anno, primo));
    }
}

bool Uguali(const std::vector<RecordAnno>& a, const std::vector<RecordAnno>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(RecordAnno)) == 0);
}
} // namespace

std::vector<RecordAnno> IndiceAnni(const std::vector<RecordEstrazione>& estrazioni)
{
    std::vector<RecordAnno> indice;
    int anno = 0;
    VociAnni(indice, estrazioni.data(), estrazioni.data() + estrazioni.size(), 1, anno);
    return indice;
}

bool ArchivioLotto::ControllaIndiceAnni()
{
    if (!estrazioni_.Aperto() || !anni_.Aperto()) return false;
    auto giusto = IndiceAnni(estrazioni_.Records());
    if (Uguali(giusto, anni_.Records())) return true;
    if (anni_.Sostituisci(giusto) == Esito::Ok) return true;
    anni_.ImpostaInMemoria(std::move(giusto));
    return false;
}

std::int32_t ArchivioLotto::PrimoRecordAnno(int anno) const
{
    for (const auto& a : anni_.Records())
        if (a.AnnoNumero() == anno) {
            const auto p = a.PrimoRecordNumero();
            return p >= 1 ? p : 1;
        }
    return 1;
}

namespace {
template <class R>
Esito ControllaSequenza(const std::vector<R>& esistenti, const std::vector<R>& nuovi)
{
    std::optional<Calendario::Data> ultima;
    if (!esistenti.empty()) ultima = esistenti.back().DataCalendario();
    for (const auto& r : nuovi) {
        if (!ControllaRecord(r).empty()) return Esito::RecordNonValido;
        const auto d = r.DataCalendario();
        if (ultima && !(*ultima < *d)) return Esito::DataNonSuccessiva;
        ultima = d;
    }
    return Esito::Ok;
}

// Rewrites record n of `file` with r, a checked record; `nonScritto` names the file when it
// could not be written. The listeners hear of every record written.
template <class R>
Esito CorreggiRecord(FileRecord<R>& file, std::int32_t n, const R& r, std::filesystem::path& nonScritto)
{
    if (!ControllaRecord(r).empty()) return Esito::RecordNonValido;
    nonScritto.clear();
    const auto e = file.Scrivi(n, r);
    if (e == Esito::Ok) AvvisiScrittura().Avvisa();
    if (e == Esito::ErroreScrittura) nonScritto = file.Percorso();
    return e;
}
} // namespace

Esito ArchivioLotto::Aggiungi(const std::vector<RecordEstrazione>& nuovi)
{
    if (!estrazioni_.Aperto() || !anni_.Aperto()) return Esito::NonAperto;
    if (auto e = ControllaSequenza(estrazioni_.Records(), nuovi); e != Esito::Ok) return e;

    const std::int32_t primo = estrazioni_.Numero() + 1;
    std::vector<RecordAnno> indice = anni_.Records();
    const std::size_t voci = indice.size();
    int anno = 0;
    for (auto it = estrazioni_.Records().rbegin(); it != estrazioni_.Records().rend() && anno == 0; ++it)
        if (const auto d = it->DataCalendario()) anno = d->anno;
    VociAnni(indice, nuovi.data(), nuovi.data() + nuovi.size(), primo, anno);

    nonScritto_.clear();
    if (auto e = estrazioni_.Aggiungi(nuovi); e != Esito::Ok) {
        nonScritto_ = estrazioni_.Percorso();
        return e;
    }
    // The index is written whole after the draws: a kill in between leaves an index
    // short of the new years, which the next opening rebuilds.
    if (indice.size() != voci)
        if (auto e = anni_.Sostituisci(indice); e != Esito::Ok) {
            nonScritto_ = anni_.Percorso();
            estrazioni_.Tronca(primo - 1);  // the draws go too: archive and index stay in step
            return e;
        }
    AvvisiScrittura().Avvisa();
    return Esito::Ok;
}

Esito ArchivioLotto::Correggi(std::int32_t n, const RecordEstrazione& r)
{
    return CorreggiRecord(estrazioni_, n, r, nonScritto_);
}

// ---------------------------------------------------------------- SuperEnalotto

Esito ArchivioSuperEnalotto::Aggiungi(const std::vector<RecordSuperEnalotto>& nuovi)
{
    if (!file_.Aperto()) return Esito::NonAperto;
    if (auto e = ControllaSequenza(file_.Records(), nuovi); e != Esito::Ok) return e;
    nonScritto_.clear();
    if (auto e = file_.Aggiungi(nuovi); e != Esito::Ok) {
        if (e == Esito::ErroreScrittura) nonScritto_ = file_.Percorso();
        return e;
    }
    AvvisiScrittura().Avvisa();
    return Esito::Ok;
}

Esito ArchivioSuperEnalotto::Correggi(std::int32_t n, const RecordSuperEnalotto& r)
{
    return CorreggiRecord(file_, n, r, nonScritto_);
}

// ---------------------------------------------------------------- the open archives

ArchivioLotto& ArchivioEstrazioni()
{
    static ArchivioLotto a;
    return a;
}

ArchivioSuperEnalotto& ArchivioSuper()
{
    static ArchivioSuperEnalotto a;
    return a;
}

Ascoltatori& AvvisiScrittura()
{
    static Ascoltatori a;
    return a;
}

std::string ApriArchivi(const std::filesystem::path& cartellaProgramma, std::filesystem::path* inUso)
{
    const auto cartella = cartellaProgramma / "Archivi";
    const auto percorsoSuper = cartella / FileSuperEnalotto;
    auto& lotto = ArchivioEstrazioni();
    auto& super = ArchivioSuper();
    ChiudiArchivi();

    std::string testo;
    std::error_code ec;
    const bool aperti = std::filesystem::is_directory(cartella, ec) && lotto.ApriEstrazioni(cartella / FileEstrazioni) &&
                        lotto.ApriAnni(cartella / FileAnni) && super.Apri(percorsoSuper);
    // The index is derived from the draws, so an index that is missing or out of
    // step is rebuilt rather than refused; but only when the program can start: with
    // no draws or no SuperEnalotto archive there is nothing to index, and nothing is written.
    if (aperti && lotto.Numero() > 0 && super.Numero() > 0) lotto.ControllaIndiceAnni();
    if (aperti) {
        testo = "Archivi ";
        if (lotto.Numero() == 0) testo += "Estrazioni.ind ";
        if (lotto.Anni().Numero() == 0) testo += " Anni.ind ";
        if (super.Numero() == 0) testo += " SuperEnalotto.ind ";
    }
    if (!aperti || lotto.Numero() == 0 || lotto.Anni().Numero() == 0 || super.Numero() == 0) {
        // An archive another process is saving is not missing: the user is to try again.
        std::filesystem::path occupato;
        if (lotto.Estrazioni().Occupato())
            occupato = lotto.Estrazioni().Percorso();
        else if (lotto.Anni().Occupato())
            occupato = lotto.Anni().Percorso();
        else if (super.File().Occupato())
            occupato = super.File().Percorso();
        ChiudiArchivi();
        if (inUso) *inUso = occupato;
        if (!occupato.empty()) return ErrFile::MessaggioFileOccupato(occupato.string());
        return testo + " mancanti! " + percorsoSuper.string();
    }
    return {};
}

void ChiudiArchivi()
{
    ArchivioEstrazioni().Chiudi();
    ArchivioSuper().Chiudi();
}

void CaricaPrimeEstrazioniRuote()
{
    const auto& a = ArchivioEstrazioni();
    const std::int32_t n = a.Numero();
    for (int ruota = 1; ruota <= 11; ++ruota) {
        std::int32_t primo = n + 1;
        for (std::int32_t r = 1; r <= n; ++r)
            if (a.Leggi(r).RuotaPresente(ruota)) {
                primo = r;
                break;
            }
        PrimaEstrazioneRuota[static_cast<std::size_t>(ruota)] = primo;
    }
}

} // namespace Archivi

/*
 * Builds test draws and their archive records, and sets up a temporary program folder around them.
 * A `CartellaProgramma` is created empty and then filled through chained calls with archives, text
 * files and settings. `Apri` then resets the application's global Lotto state, points it at the
 * folder and opens the archives. The destructor closes the archives before deleting the folder.
 */
#include "support/ArchivioDiProva.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <unistd.h>

#include "core/app/Lotto.h"
#include "core/base/Calendario.h"
#include "core/base/ModGestioneIni.h"
#include "core/app/modSettaggi.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"

namespace Prova {

// Wheel r, position p holds (seme·7 + r·13 + p·17) % 90 + 1; seed 0 on Bari gives 1, 18, 35, 52,
// 69, five distinct numbers. Without the Nazionale, its entry is still present but empty.
std::vector<std::vector<int>> RuoteCampione(int seme, bool conNazionale)
{
    std::vector<std::vector<int>> ruote;
    for (int r = 0; r < 11; ++r) {
        std::vector<int> n;
        if (r == 10 && !conNazionale) {
            ruote.push_back(n);
            continue;
        }
        for (int p = 0; p < 5; ++p) n.push_back((seme * 7 + r * 13 + p * 17) % 90 + 1);
        ruote.push_back(n);
    }
    return ruote;
}

std::vector<Estrazione> EstrazioniCasuali(int quante, Calendario::Data primo, int passo, std::uint32_t seme,
                                          int senzaNazionale, int massimo)
{
    // A linear congruential generator that takes bits from bit 16 upward. It updates `seme` by
    // reference, so the same seed always yields the same draws.
    auto caso = [&seme](int n) {
        seme = seme * 1103515245u + 12345u;
        return static_cast<int>((seme >> 16) % static_cast<std::uint32_t>(n));
    };
    std::vector<Estrazione> e;
    Calendario::Data giorno = primo;
    for (int i = 1; i <= quante; ++i) {
        std::vector<std::vector<int>> ruote(11);
        for (int w = 0; w < 11; ++w) {
            // The first `senzaNazionale` draws leave the Nazionale empty.
            if (w == 10 && i <= senzaNazionale) continue;
            std::vector<int> tutti(static_cast<std::size_t>(massimo));
            for (int n = 0; n < massimo; ++n) tutti[static_cast<std::size_t>(n)] = n + 1;
            // A partial Fisher–Yates shuffle picks five distinct numbers from 1..massimo;
            // `massimo` must be at least 5.
            for (int k = 0; k < 5; ++k) {
                std::swap(tutti[static_cast<std::size_t>(k)], tutti[static_cast<std::size_t>(k + caso(massimo - k))]);
                ruote[static_cast<std::size_t>(w)].push_back(tutti[static_cast<std::size_t>(k)]);
            }
        }
        e.push_back({giorno.Testo(), ruote});
        giorno = giorno.Aggiungi(passo);
    }
    return e;
}

std::vector<Estrazione> EstrazioniCasuali(std::uint32_t seme, int quante, int massimo)
{
    // Draws start at `Data{1, 1, 2025}`, come every 3 days, and the first 30 have no Nazionale.
    return EstrazioniCasuali(quante, Calendario::Data{1, 1, 2025}, 3, seme, 30, massimo);
}

Estrazione EstrazioneSulleRuote(const std::string& data, const std::vector<std::pair<int, std::vector<int>>>& ruote)
{
    Estrazione e{data, std::vector<std::vector<int>>(11)};
    // Wheels are 1-based; `at` throws for a wheel outside 1..11, and wheels not listed stay empty.
    for (const auto& [w, n] : ruote) e.ruote.at(static_cast<std::size_t>(w - 1)) = n;
    return e;
}

Archivi::RecordEstrazione CreaRecord(const Estrazione& e, int numeroAnno)
{
    const auto d = Calendario::Leggi(e.data);
    if (!d) throw std::invalid_argument("data di prova non valida: " + e.data);
    Archivi::RecordEstrazione r;
    r.GiornoSettimana = r.GiornoSettimanaMostrato = static_cast<char>('0' + d->GiornoSettimana());
    // A `numeroAnno` set on the draw takes precedence over the one computed by the caller.
    r.NumeroAnno = static_cast<std::uint8_t>(e.numeroAnno ? e.numeroAnno : numeroAnno);
    r.ImpostaData(*d);
    // Wheels beyond 11 and numbers beyond 5 are ignored.
    for (std::size_t w = 0; w < e.ruote.size() && w < 11; ++w)
        for (std::size_t p = 0; p < e.ruote[w].size() && p < 5; ++p)
            r.ImpostaNumero(static_cast<int>(w + 1), static_cast<int>(p + 1), e.ruote[w][p]);
    return r;
}

Archivi::RecordSuperEnalotto CreaRecordSuper(const std::string& data, std::vector<int> sei, int jolly, int superstar,
                                            int numeroAnno)
{
    const auto d = Calendario::Leggi(data);
    if (!d) throw std::invalid_argument("data di prova non valida: " + data);
    Archivi::RecordSuperEnalotto r;
    r.NumeroAnno = static_cast<std::uint8_t>(numeroAnno);
    r.ImpostaData(*d);
    // Numbers beyond the sixth are ignored.
    for (std::size_t i = 0; i < 6 && i < sei.size(); ++i) r.Numeri[i] = static_cast<std::uint8_t>(sei[i]);
    r.Jolly = static_cast<std::uint8_t>(jolly);
    r.Superstar = static_cast<std::uint8_t>(superstar);
    r.GiornoSettimana = r.GiornoSettimanaMostrato = static_cast<char>('0' + d->GiornoSettimana());
    return r;
}

CartellaProgramma::CartellaProgramma()
{
    // The process id plus a per-process counter keep each instance's folder name distinct.
    static std::atomic<int> contatore{0};
    percorso_ = std::filesystem::temp_directory_path() /
                ("stellvoro-prova-" + std::to_string(::getpid()) + "-" + std::to_string(contatore++));
    // Leftovers from an earlier run with the same name are removed before the folder is created.
    std::filesystem::remove_all(percorso_);
    std::filesystem::create_directories(percorso_ / "Archivi");
}

CartellaProgramma::~CartellaProgramma()
{
    // The archives are closed first because `Apri` opened them from files inside this folder.
    Archivi::ChiudiArchivi();
    std::error_code ec;
    std::filesystem::remove_all(percorso_, ec);
}

CartellaProgramma& CartellaProgramma::Lotto(const std::vector<Estrazione>& estrazioni)
{
    std::string lotto, anni;
    int annoPrecedente = 0, numero = 0;
    // Records are numbered as in `BytesLotto`: the count restarts each year, and a year entry is
    // written at each record numbered 1.
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        const int anno = Calendario::Leggi(estrazioni[i].data)->anno;
        numero = anno == annoPrecedente ? numero + 1 : 1;
        const auto r = CreaRecord(estrazioni[i], numero);
        lotto.append(reinterpret_cast<const char*>(&r), sizeof r);
        if (r.NumeroAnno == 1) {
            const auto a = Archivi::RecordAnno::Crea(anno, static_cast<std::int32_t>(i + 1));
            anni.append(reinterpret_cast<const char*>(&a), sizeof a);
        }
        annoPrecedente = anno;
    }
    ScriviFile(Archivi() / "Estrazioni.ind", lotto);
    ScriviFile(Archivi() / "anni.ind", anni);
    return *this;
}

CartellaProgramma& CartellaProgramma::Super(const std::vector<Archivi::RecordSuperEnalotto>& records)
{
    std::string s;
    for (const auto& r : records) s.append(reinterpret_cast<const char*>(&r), sizeof r);
    ScriviFile(Archivi() / "SuperEnalotto.ind", s);
    return *this;
}

CartellaProgramma& CartellaProgramma::ArchiviSpediti()
{
    // The three shipped archive files are copied from STELLVORO_DATI, replacing any built ones.
    for (const char* f : {"Estrazioni.ind", "anni.ind", "SuperEnalotto.ind"})
        std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Archivi" / f, Archivi() / f,
                                   std::filesystem::copy_options::overwrite_existing);
    return *this;
}

CartellaProgramma& CartellaProgramma::Terzine()
{
    std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Terzine.txt", percorso_ / "Terzine.txt",
                               std::filesystem::copy_options::overwrite_existing);
    return *this;
}

CartellaProgramma& CartellaProgramma::Formazioni()
{
    std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Formazioni.txt", percorso_ / "Formazioni.txt",
                               std::filesystem::copy_options::overwrite_existing);
    return *this;
}

CartellaProgramma& CartellaProgramma::Impostazioni(const std::string& testo)
{
    ScriviFile(percorso_ / "Stellvoro.ini", testo);
    return *this;
}

// Returns the archive error text, which is empty on success. The first draws of each wheel are
// loaded only when the archives open without error.
std::string CartellaProgramma::Apri()
{
    ::Lotto::Azzera();
    ::Lotto::InizializzaRuote();
    ::Lotto::PercorsoApplicazione = percorso_.string();
    ModGestioneIni::FileImpostazioni().FileName((percorso_ / "Stellvoro.ini").string());
    auto errore = Archivi::ApriArchivi(percorso_);
    if (errore.empty()) modSettaggi::CaricaPrimeEstrazioniRuote();
    return errore;
}

std::string LeggiFile(const std::filesystem::path& p)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ScriviFile(const std::filesystem::path& p, const std::string& byte)
{
    // `trunc` replaces any earlier content of the file.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(byte.data(), static_cast<std::streamsize>(byte.size()));
}

} // namespace Prova

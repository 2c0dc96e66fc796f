/*
 * Finds, for each ticked number or each pair of ticked numbers on one wheel, the elements of the
 * checked formations seen most often in the draws before its occurrences. It then counts which
 * elements are present in the verification window and which targets they point to. Catalogo maps
 * the checked elements to one range of ids and decides their presence in a draw. ListePresenti
 * records the present ids of every look-back draw once, before Riserva hands out Contatori sets to
 * parallel targets that only read it. Each target's best Candidato values become RigaScia rows,
 * and VerificaFormazioni builds its own Catalogo to fill the present elements and the target
 * counts.
 */
#include "core/precursors/variants/formations/RicercaFormazioni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"

namespace Precursori {

namespace {

constexpr int BluScuro = 0x000080;
constexpr int Verde = 0x008000;
// A NaN value marks a cell that holds text only, with no number behind it.
constexpr double Testo_ = std::numeric_limits<double>::quiet_NaN();

// The draws of the chosen wheel as the run loaded them: records Inizio .. the archive's
// last; a record before them reads as a draw without numbers.
class Estrazioni {
public:
    // The start is raised to at least 1, so record 0 and below are never read.
    Estrazioni(const Archivi::ArchivioLotto& a, int ruota, std::int32_t inizio)
        : records_(a.Records()), ruota_(ruota), inizio_(std::max(1, inizio))
    {
    }
    std::int32_t Ultimo() const { return static_cast<std::int32_t>(records_.size()); }
    // The five numbers of record r, or nullptr when it has none.
    const std::uint8_t* Numeri(std::int32_t r) const
    {
        if (r < inizio_ || r > Ultimo()) return nullptr;
        // Records are 1-based, and each holds five numbers per wheel, so wheel ruota starts at
        // offset (ruota-1)*5.
        const std::uint8_t* n = records_[static_cast<std::size_t>(r - 1)].Ruote.data() + (ruota_ - 1) * 5;
        // A first number of zero marks a draw missing for this wheel.
        return n[0] ? n : nullptr;
    }

private:
    const std::vector<Archivi::RecordEstrazione>& records_;
    int ruota_;
    std::int32_t inizio_;
};

// The elements of the checked formations as one range of ids, list order then element
// order, and the index number -> elements that decides their presence in a draw.
class Catalogo {
public:
    Catalogo(const std::vector<RecordFormazione>& formazioni, const std::vector<std::int32_t>& scelte, int soglia)
        : soglia_(soglia)
    {
        // primo_ starts at 0 and gains one end per kept formation, so checked formation i owns ids
        // primo_[i] .. primo_[i+1]-1.
        primo_.push_back(0);
        for (std::int32_t f : scelte) {
            // An index outside the table is skipped and never enters indici_, so the kept
            // formations are numbered without it; a formation checked twice gets two id ranges.
            if (f < 0 || f >= static_cast<std::int32_t>(formazioni.size())) continue;
            const auto& el = formazioni[static_cast<std::size_t>(f)].Elementi;
            const std::int32_t base = primo_.back();
            for (std::int32_t k = 0; k < el.size(); ++k) {
                const auto e = el[k];
                // Each element is indexed under each of its own numbers.
                for (std::uint8_t n : e) (e.size() == 1 ? singoli_ : multipli_)[n].push_back(base + k);
            }
            indici_.push_back(f);
            primo_.push_back(base + el.size());
        }
        conta_.assign(static_cast<std::size_t>(Elementi()), 0);
        epoca_.assign(static_cast<std::size_t>(Elementi()), 0);
    }
    std::int32_t Elementi() const { return primo_.back(); }
    int Formazioni() const { return static_cast<int>(indici_.size()); }
    std::int32_t Indice(int i) const { return indici_[static_cast<std::size_t>(i)]; }
    std::int32_t Primo(int i) const { return primo_[static_cast<std::size_t>(i)]; }
    // The checked formation of an element id.
    int Di(std::int32_t id) const
    {
        // upper_bound finds the first formation that starts after id: with primo_ {0, 90, 4095},
        // id 90 gives 2, so formation 1.
        return static_cast<int>(std::upper_bound(primo_.begin(), primo_.end(), id) - primo_.begin()) - 1;
    }
    // The elements present in a draw, appended to `presenti` (in no particular order).
    void Presenti(const std::uint8_t* numeri, std::vector<std::int32_t>& presenti)
    {
        // A new epoch makes every count stale at once, so a count is reset only when its element
        // is first touched in this draw.
        ++epocaCorrente_;
        for (int p = 0; p < 5; ++p) {
            const std::uint8_t n = numeri[p];
            if (n < 1 || n > 90) continue;
            // A one-number element weighs the threshold: its number drawn is enough.
            for (std::int32_t id : singoli_[n]) presenti.push_back(id);
            for (std::int32_t id : multipli_[n]) {
                const auto i = static_cast<std::size_t>(id);
                if (epoca_[i] != epocaCorrente_) {
                    epoca_[i] = epocaCorrente_;
                    conta_[i] = 0;
                }
                // The element is added exactly when its count reaches the threshold, so at most
                // once per draw: with threshold 2 and a draw holding 1, 2 and 3, element 1.2.3 is
                // added at 2 and not again at 3. An element with fewer numbers than the threshold
                // is never added.
                if (++conta_[i] == soglia_) presenti.push_back(id);
            }
        }
    }

private:
    int soglia_;
    std::vector<std::int32_t> indici_, primo_;
    std::array<std::vector<std::int32_t>, 91> singoli_, multipli_;
    std::vector<int> conta_;
    std::vector<std::uint32_t> epoca_;
    std::uint32_t epocaCorrente_ = 0;
};

struct Candidato {
    std::int32_t presenze, avvistamenti, elemento, formazione;   // elemento and formazione 1-based
    // Best-first order: more presences, then more sightings, then the higher element index, then
    // the higher formation index.
    bool operator>(const Candidato& o) const
    {
        if (presenze != o.presenze) return presenze > o.presenze;
        if (avvistamenti != o.avvistamenti) return avvistamenti > o.avvistamenti;
        if (elemento != o.elemento) return elemento > o.elemento;
        return formazione > o.formazione;
    }
};

// The elements present in each draw the look-backs read (records Inizio .. Fine - 1), built
// once per run and read by every target.
class ListePresenti {
public:
    // It calls Catalogo::Presenti, which changes the catalogue's counts, so it must run before the
    // threads, which read the catalogue only through const methods.
    ListePresenti(const Estrazioni& e, Catalogo& c, const ParametriFormazioni& p) : inizio_(p.Inizio)
    {
        inizi_.assign(1, 0);
        for (std::int32_t r = p.Inizio; r < p.Fine; ++r) {
            if (const auto* n = e.Numeri(r)) c.Presenti(n, presenti_);
            // A record without numbers still gets an offset, so record r's list always sits at
            // index r - Inizio.
            inizi_.push_back(static_cast<std::uint32_t>(presenti_.size()));
        }
    }
    std::int32_t Inizio() const { return inizio_; }
    // The present elements of record r (Inizio <= r < Fine).
    std::span<const std::int32_t> Di(std::int64_t r) const
    {
        const auto i = static_cast<std::size_t>(r - inizio_);
        return {presenti_.data() + inizi_[i], presenti_.data() + inizi_[i + 1]};
    }

private:
    std::int32_t inizio_;
    std::vector<std::int32_t> presenti_;
    std::vector<std::uint32_t> inizi_;
};

// The counts of one target over its occurrences' look-backs, reused target after target
// (one set per thread).
class Contatori {
public:
    Contatori(const Catalogo& c, const ParametriFormazioni& p, const ListePresenti& liste) : c_(c), p_(p), liste_(liste)
    {
        const auto n = static_cast<std::size_t>(c.Elementi());
        presenze_.assign(n, 0);
        avvistamenti_.assign(n, 0);
        segno_.assign(n, 0);
    }
    void Conta(const std::vector<std::int32_t>& occorrenze)
    {
        for (std::int32_t r : occorrenze) {
            ++epoca_;
            // The look-back never goes below record 1 or the run's start: with Precedenti 6 and an
            // occurrence at 100 it reads records 99 down to 94.
            const std::int64_t basso = std::max<std::int64_t>({1, liste_.Inizio(), std::int64_t{r} - p_.Precedenti});
            for (std::int64_t d = r - 1; d >= basso; --d)
                for (std::int32_t id : liste_.Di(d)) {
                    const auto i = static_cast<std::size_t>(id);
                    // Sightings count every draw, even one shared by two overlapping look-backs;
                    // the first sighting records the id for scoring and for clean-up.
                    if (avvistamenti_[i]++ == 0) toccati_.push_back(id);
                    // Presences count an element once per occurrence: seen in 3 of the 6 draws
                    // before one occurrence, it gains 3 sightings and 1 presence.
                    if (segno_[i] != epoca_) {
                        segno_[i] = epoca_;
                        ++presenze_[i];
                    }
                }
        }
    }
    // The best candidates of the target, best first; the counters are left clean.
    std::vector<Candidato> Migliori()
    {
        const int nf = c_.Formazioni();
        // The best presence of each checked formation, among the elements seen.
        std::vector<std::int32_t> massimo(static_cast<std::size_t>(nf), 0);
        for (std::int32_t id : toccati_) {
            auto& m = massimo[static_cast<std::size_t>(c_.Di(id))];
            m = std::max(m, presenze_[static_cast<std::size_t>(id)]);
        }
        auto soglia = [&](int f) {
            const std::int32_t n = c_.Primo(f + 1) - c_.Primo(f);
            // Up to 4005 elements, the size of Ambi integrali, the typed minimum applies. A larger
            // formation keeps elements with at least half its best presence, in integer division,
            // so a best of 5 gives 2 and a best of 1 or none gives 0.
            return n <= 4005 ? p_.PresenzeMinime : massimo[static_cast<std::size_t>(f)] / 2;
        };
        std::vector<Candidato> candidati;
        for (std::int32_t id : toccati_) {
            const int f = c_.Di(id);
            const auto i = static_cast<std::size_t>(id);
            // With a threshold of 0, every touched element of the formation passes.
            if (presenze_[i] >= soglia(f))
                candidati.push_back({presenze_[i], avvistamenti_[i], id - c_.Primo(f) + 1, c_.Indice(f) + 1});
        }
        const auto k = static_cast<std::size_t>(std::max(0, p_.MiglioriRisultati));
        // A large formation with threshold 0 takes every element: those never present join
        // with the highest element indexes first, as many as could be kept.
        for (int f = 0; f < nf; ++f) {
            if (soglia(f) != 0) continue;
            std::size_t presi = 0;
            // Untouched elements are taken from the formation's last id downward, up to k per
            // formation. They all tie at 0 presences, so the rule that prefers the higher element
            // keeps them in this same order.
            for (std::int32_t id = c_.Primo(f + 1) - 1; id >= c_.Primo(f) && presi < k; --id) {
                if (avvistamenti_[static_cast<std::size_t>(id)] != 0) continue;
                candidati.push_back({0, 0, id - c_.Primo(f) + 1, c_.Indice(f) + 1});
                ++presi;
            }
        }
        // At most MiglioriRisultati candidates are kept, with a negative value read as 0.
        const std::size_t quanti = std::min(k, candidati.size());
        std::partial_sort(candidati.begin(), candidati.begin() + static_cast<std::ptrdiff_t>(quanti), candidati.end(),
                          std::greater<>());
        candidati.resize(quanti);
        // Only touched counts were raised, so clearing them leaves all counters at zero for the
        // next target. segno_ needs no clearing, because epoca_ keeps rising.
        for (std::int32_t id : toccati_) {
            presenze_[static_cast<std::size_t>(id)] = 0;
            avvistamenti_[static_cast<std::size_t>(id)] = 0;
        }
        toccati_.clear();
        return candidati;
    }

private:
    const Catalogo& c_;
    const ParametriFormazioni& p_;
    const ListePresenti& liste_;
    std::vector<std::int32_t> presenze_, avvistamenti_, toccati_;
    std::vector<std::uint32_t> segno_;
    std::uint32_t epoca_ = 0;
};

// The counters of the threads: each target takes a free set and gives it back.
class Riserva {
public:
    Riserva(const Catalogo& c, const ParametriFormazioni& p, const ListePresenti& l) : c_(c), p_(p), l_(l) {}
    std::unique_ptr<Contatori> Prendi()
    {
        {
            // The lock covers only the free list; a new set is built outside it.
            std::lock_guard<std::mutex> g(m_);
            if (!liberi_.empty()) {
                auto x = std::move(liberi_.back());
                liberi_.pop_back();
                return x;
            }
        }
        // A new set is made only when every earlier one is in use, so the number of sets grows to
        // the number of targets running at once.
        return std::make_unique<Contatori>(c_, p_, l_);
    }
    void Rendi(std::unique_ptr<Contatori> x)
    {
        std::lock_guard<std::mutex> g(m_);
        liberi_.push_back(std::move(x));
    }

private:
    const Catalogo& c_;
    const ParametriFormazioni& p_;
    const ListePresenti& l_;
    std::mutex m_;
    std::vector<std::unique_ptr<Contatori>> liberi_;
};

// The best candidates of every target (its occurrences), on every core, merged in target
// order; after a stop only the targets finished before it.
std::vector<std::vector<Candidato>> MiglioriPerBersaglio(const std::vector<std::vector<std::int32_t>>& bersagli, Riserva& riserva,
                                                        const Avanzamento& avanti)
{
    std::vector<std::vector<Candidato>> migliori(bersagli.size());
    const auto totale = static_cast<std::int64_t>(bersagli.size());
    const std::size_t presi = Parallelo::PerOgniInOrdine(
        bersagli.size(), Parallelo::Thread(0),
        [&](std::size_t i, Parallelo::Segnale& s) {
            // After a stop request the target is left undone and reported as not done.
            if (!s.Continua()) return false;
            auto c = riserva.Prendi();
            c->Conta(bersagli[i]);
            migliori[i] = c->Migliori();
            riserva.Rendi(std::move(c));
            s.Fatti(1);
            return true;
        },
        [](std::size_t) {}, [&](std::int64_t fatto) { return !avanti || avanti(fatto, totale); });
    // The returned count bounds the kept results, and every later slot is dropped.
    migliori.resize(presi);
    return migliori;
}

std::string TestoNumeri(std::span<const std::uint8_t> numeri)
{
    std::string t;
    for (std::uint8_t n : numeri) {
        // Zero entries are skipped and numbers are not padded, so {3, 45} gives "3.45".
        // VerificaFormazioni matches element texts that are built by this same function.
        if (n == 0) continue;
        if (!t.empty()) t += '.';
        t += std::to_string(n);
    }
    return t;
}

std::string Trim(const std::string& s)
{
    // Only spaces are trimmed, not tabs.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The names of the formations as the rows of a run show them: one copy per formation,
// shared by all its rows (a name read from a file may be megabytes long).
class Nomi {
public:
    explicit Nomi(const std::vector<RecordFormazione>& formazioni) : formazioni_(formazioni), nomi_(formazioni.size()) {}
    // Formation f, 0-based.
    const std::shared_ptr<const std::string>& Di(std::size_t f)
    {
        auto& n = nomi_[f];
        // Created on first request and shared by every later row of the same formation.
        if (!n) n = std::make_shared<const std::string>(formazioni_[f].Nome);
        return n;
    }

private:
    const std::vector<RecordFormazione>& formazioni_;
    std::vector<std::shared_ptr<const std::string>> nomi_;
};

RigaScia RigaPrecursore(const std::vector<RecordFormazione>& formazioni, Nomi& nomi, const std::string& etichetta,
                        const std::string& chiave, double valoreBersaglio, std::int32_t presenzeBersaglio, const Candidato& c)
{
    // c.formazione and c.elemento are 1-based.
    const auto indice = static_cast<std::size_t>(c.formazione - 1);
    const auto& f = formazioni[indice];
    // The share of the target's occurrences whose look-back held the element: 4 presences over 8
    // occurrences give 50, and no occurrences give 0.
    const double percento = presenzeBersaglio > 0 ? c.presenze * 100.0 / presenzeBersaglio : 0.0;
    RigaScia r;
    // The key ("7" or "3-45") labels the row; VerificaFormazioni reads it back together with cells
    // 0, 3 and 5.
    r.Etichetta = chiave;
    // Cell order: target, its occurrences, formation name, element, presences with sightings,
    // percentage, presences.
    r.Celle = {
        {etichetta, valoreBersaglio, true, BluScuro},
        {Formato::Chiocciole(" " + std::to_string(presenzeBersaglio), 4), double(presenzeBersaglio), true, Verde},
        {nomi.Di(indice), Testo_, false, -1},
        {TestoNumeri(f.Elementi[c.elemento - 1]), Testo_, false, -1},
        {Formato::Chiocciole(std::to_string(c.presenze), 5) + " (" + std::to_string(c.avvistamenti) + ")", double(c.presenze), false,
         -1},
        {Formato::Chiocciole(Formato::Decimale(percento, 2, 1), 5) + " %", percento, false, -1},
        {Formato::Chiocciole(std::to_string(c.presenze), 5), double(c.presenze), false, -1},
    };
    return r;
}

} // namespace

std::string EtichettaAmbo(int a, int b)
{
    // Each number is padded to two places, and the two are joined by "-".
    return Formato::Chiocciole(std::to_string(a), 2) + "-" + Formato::Chiocciole(std::to_string(b), 2);
}

RisultatoFormazioni CercaPrecursoriFormazioni(const Archivi::ArchivioLotto& archivio, const std::vector<RecordFormazione>& formazioni,
                                              const ParametriFormazioni& p, const Avanzamento& avanti)
{
    RisultatoFormazioni r;
    r.TitoloBersaglio = p.Ambo ? " Ambo " : "Ambata";
    const Estrazioni e(archivio, p.Ruota, p.Inizio);
    // This catalogue's counts change while ListePresenti is built; VerificaFormazioni builds its
    // own.
    Catalogo catalogo(formazioni, p.Formazioni, p.SogliaPresenza);
    const ListePresenti liste(e, catalogo, p);
    Riserva riserva(catalogo, p, liste);
    const std::string descrizione = "Rilevazione precursori dal " + p.DataDa + " al " + p.DataA + " nei " + p.TestoPrecedenti +
                                    " colpi precedenti";
    // The occurrences of each number in the period.
    std::array<std::vector<std::int32_t>, 91> occorrenze;
    // Records are visited in rising order, so each occurrence list comes out sorted, as
    // set_intersection below needs. The period runs through Fine, one record past the look-back
    // lists.
    for (std::int32_t rec = p.Inizio; rec <= p.Fine; ++rec)
        if (const auto* n = e.Numeri(rec))
            for (int i = 0; i < 5; ++i)
                if (n[i] >= 1 && n[i] <= 90) occorrenze[n[i]].push_back(rec);

    // The targets: a ticked number, or a pair of ticked numbers, out at least twice.
    struct Bersaglio {
        std::string etichetta, chiave;
        double valore;
    };
    std::vector<Bersaglio> bersagli;
    std::vector<std::vector<std::int32_t>> uscite;
    if (!p.Ambo) {
        for (int n = 1; n <= 90; ++n)
            if (p.Numeri[static_cast<std::size_t>(n)] && occorrenze[static_cast<std::size_t>(n)].size() >= 2) {
                bersagli.push_back({Formato::Chiocciole(std::to_string(n), 5), std::to_string(n), double(n)});
                uscite.push_back(occorrenze[static_cast<std::size_t>(n)]);
            }
    } else {
        std::vector<std::int32_t> comuni;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                if (!p.Numeri[static_cast<std::size_t>(a)] || !p.Numeri[static_cast<std::size_t>(b)]) continue;
                const auto& oa = occorrenze[static_cast<std::size_t>(a)];
                const auto& ob = occorrenze[static_cast<std::size_t>(b)];
                comuni.clear();
                // The records in which both numbers came out together.
                std::set_intersection(oa.begin(), oa.end(), ob.begin(), ob.end(), std::back_inserter(comuni));
                if (comuni.size() < 2) continue;
                bersagli.push_back({EtichettaAmbo(a, b), std::to_string(a) + "-" + std::to_string(b), Testo_});
                uscite.push_back(comuni);
            }
    }
    const auto migliori = MiglioriPerBersaglio(uscite, riserva, avanti);
    // Fewer results than targets means the run was stopped.
    r.Fermata = migliori.size() < uscite.size();
    std::vector<RigaScia> righe;
    Nomi nomi(formazioni);
    // Ambata: a stop before every count is complete lists nothing. Ambo: the pairs finished
    // before the stop.
    if (!r.Fermata || p.Ambo)
        for (std::size_t i = 0; i < migliori.size(); ++i)
            for (const Candidato& c : migliori[i])
                righe.push_back(RigaPrecursore(formazioni, nomi, bersagli[i].etichetta, bersagli[i].chiave, bersagli[i].valore,
                                               static_cast<std::int32_t>(uscite[i].size()), c));
    // The description is set only for a complete run.
    if (!r.Fermata) r.DescrizioneStatistica = descrizione;
    if (p.Ambo)
        // The last pair first; within a pair from the lowest kept to the best.
        r.Precursori.assign(righe.rbegin(), righe.rend());
    else
        r.Precursori = std::move(righe);
    // Verification runs even after a stop, over whatever rows were kept.
    VerificaFormazioni(archivio, formazioni, p, r);
    return r;
}

void VerificaFormazioni(const Archivi::ArchivioLotto& archivio, const std::vector<RecordFormazione>& formazioni,
                        const ParametriFormazioni& p, RisultatoFormazioni& r)
{
    const std::int32_t ultimo = archivio.Numero();
    // Dates are read from the record clamped to 1..last; an empty archive gives empty dates.
    auto data = [&](std::int64_t rec) {
        if (ultimo < 1) return std::string();
        return archivio.Leggi(static_cast<std::int32_t>(std::clamp<std::int64_t>(rec, 1, ultimo))).DataTesto();
    };
    // The window is the Successivi records ending at Verifica: Verifica 1000 and Successivi 6 give
    // 995..1000.
    const std::int64_t primo = std::int64_t{p.Verifica} - p.Successivi + 1;
    r.DescrizioneVerifica = "Verifica presenze formazioni numeriche dal " + data(primo) + " al " + data(p.Verifica);
    r.Presenti.clear();
    r.Bersagli.clear();

    const Estrazioni e(archivio, p.Ruota, p.Inizio);
    Catalogo catalogo(formazioni, p.Formazioni, p.SogliaPresenza);
    std::vector<std::int32_t> conteggio(static_cast<std::size_t>(catalogo.Elementi()), 0), presenti;
    // The window is clipped at record 1, and records before the run's start read as having no
    // numbers, so they count nothing.
    for (std::int64_t rec = p.Verifica; rec >= std::max<std::int64_t>(1, primo); --rec) {
        const auto* n = e.Numeri(static_cast<std::int32_t>(rec));
        if (!n) continue;
        presenti.clear();
        catalogo.Presenti(n, presenti);
        // For each element, the number of draws in the window in which it was present.
        for (std::int32_t id : presenti) ++conteggio[static_cast<std::size_t>(id)];
    }

    // The targets of each element text, in the order of the search's rows, each once.
    struct Bersaglio {
        std::string testo, dettaglio, chiave;
    };
    std::unordered_map<std::string, std::vector<Bersaglio>> perElemento;
    for (const RigaScia& riga : r.Precursori) {
        // Keyed by the element text of cell 3, which TestoNumeri also builds below, so the two
        // texts match.
        auto& lista = perElemento[riga.Celle[3].Testo];
        const std::string testo = Trim(riga.Celle[0].Testo);
        // A target is listed once per element, even when several rows name it.
        if (std::none_of(lista.begin(), lista.end(), [&](const Bersaglio& b) { return b.testo == testo; }))
            lista.push_back({testo, " (" + Trim(riga.Celle[5].Testo) + ")", riga.Etichetta});
    }
    std::unordered_map<std::string, std::int32_t> conteggiBersagli;

    // Formations in table order.
    std::vector<int> ordine(static_cast<std::size_t>(catalogo.Formazioni()));
    for (int i = 0; i < catalogo.Formazioni(); ++i) ordine[static_cast<std::size_t>(i)] = i;
    // Stable, so a formation checked twice keeps its list order.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int x, int y) { return catalogo.Indice(x) < catalogo.Indice(y); });
    Nomi nomi(formazioni);
    for (int f : ordine) {
        const auto& formazione = formazioni[static_cast<std::size_t>(catalogo.Indice(f))];
        for (std::int32_t id = catalogo.Primo(f); id < catalogo.Primo(f + 1); ++id) {
            const std::int32_t c = conteggio[static_cast<std::size_t>(id)];
            // Only elements present at least once in the window get a row.
            if (c <= 0) continue;
            const std::string elemento = TestoNumeri(formazione.Elementi[id - catalogo.Primo(f)]);
            std::string bersagli;
            if (auto it = perElemento.find(elemento); it != perElemento.end())
                for (const Bersaglio& b : it->second) {
                    bersagli += (bersagli.empty() ? "" : ",") + b.testo + b.dettaglio;
                    // A target counts once for each present element row that names it.
                    ++conteggiBersagli[b.chiave];
                }
            RigaScia riga;
            riga.Celle = {{Formato::Chiocciole(std::to_string(c), 3), double(c), false, -1},
                          {nomi.Di(static_cast<std::size_t>(catalogo.Indice(f))), Testo_, false, -1},
                          {elemento, Testo_, false, -1},
                          {bersagli.empty() ? " " : bersagli, Testo_, false, -1}};
            r.Presenti.push_back(std::move(riga));
        }
    }

    auto bersaglio = [&](const std::string& chiave, std::string etichetta, double valore) {
        const auto it = conteggiBersagli.find(chiave);
        // A target named by no present element gets no row.
        if (it == conteggiBersagli.end()) return;
        RigaScia riga;
        riga.Etichetta = chiave;
        riga.Celle = {{std::move(etichetta), valore, false, -1},
                      {Formato::Chiocciole(std::to_string(it->second), 2), double(it->second), false, -1}};
        r.Bersagli.push_back(std::move(riga));
    };
    // Targets come out in number order, or in pair order for ambi, whatever the order of the
    // search rows.
    if (!p.Ambo)
        for (int n = 1; n <= 90; ++n) bersaglio(std::to_string(n), "  " + Formato::Chiocciole(std::to_string(n), 2), n);
    else
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) bersaglio(std::to_string(a) + "-" + std::to_string(b), EtichettaAmbo(a, b), Testo_);
}

} // namespace Precursori

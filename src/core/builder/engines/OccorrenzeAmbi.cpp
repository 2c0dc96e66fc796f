#include "core/builder/engines/OccorrenzeAmbi.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/base/Parallelo.h"

namespace Costruttore {

namespace {

// "Ruota", "Numero" (" 5-12") and "Pos." ("1-2") of an ambo's row.
void TestiAmbo(RigaUscita& r, const OccorrenzaAmbo& o, int a, int b)
{
    r.Ruota = o.Ruota;
    r.Spia = RigaUscita::Forma::Ambo;
    r.Valore = static_cast<std::int16_t>(a);
    r.Secondo = static_cast<std::uint8_t>(b);
    r.Posizione = o.Posizione1;
    r.Posizione2 = o.Posizione2;
}

} // namespace

namespace {

// A cadence that only reports: the caller's function at the context's interval.
Cadenza SoloAvanzamento(const ContestoRicerca& c, const std::function<void()>& avanti)
{
    return Cadenza(
        [&avanti](std::int64_t, std::int64_t) {
            if (avanti) avanti();
            return true;
        },
        c.IntervalloAvanzamento);
}

} // namespace

OccorrenzeAmbi ElencaOccorrenzeAmbi(const ContestoRicerca& c, PerRuota modo, int a, int b,
                                    const std::function<void()>& avanti)
{
    Cadenza cadenza = SoloAvanzamento(c, avanti);
    const ParametriRicerca& p = *c.Parametri;
    OccorrenzeAmbi r;
    r.perRuota_ = modo == PerRuota::Si;
    r.perSortite_ = p.PerSortite;
    r.sortite_ = p.Sortite;
    const int solo = a >= 1 && a < b && b <= 90 ? IndiceAmbo(a, b) : -1;

    std::vector<int> scelte;
    for (int i = 1; i <= 5; ++i)
        if (p.PosizioniScelte[static_cast<std::size_t>(i)]) scelte.push_back(i);
    for (int w = 1; w <= 11; ++w)
        if (p.RuoteRicerca[static_cast<std::size_t>(w)]) r.ultimaRuota_ = static_cast<std::uint8_t>(w);

    // The occurrences of draw d, appended to the pass. preso: the last draw (per draw) or draw
    // and wheel (per wheel) that gave each ambo an occurrence; conteggio: the occurrences so
    // far (by sortite only).
    auto esamina = [&](std::int32_t d, std::vector<OccorrenzaAmbo>& passata, std::vector<std::uint16_t>& ambi,
                       std::vector<std::int64_t>& preso, const std::vector<std::int32_t>& conteggio) {
        const std::uint8_t* riga = c.Estrazioni->Riga(d);
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* n = riga + (w - 1) * 5;
            // How many chosen positions hold each number: a damaged archive may repeat one.
            auto volte = [&](int x) {
                int v = 0;
                for (int i : scelte) v += n[i - 1] == x ? 1 : 0;
                return v;
            };
            const std::int64_t marca = r.perRuota_ ? static_cast<std::int64_t>(d) * 16 + w : d;
            for (std::size_t i = 0; i < scelte.size(); ++i)
                for (std::size_t j = i + 1; j < scelte.size(); ++j) {
                    const int x = n[scelte[i] - 1], y = n[scelte[j] - 1];
                    if (x == 0 || y == 0 || x == y) continue;
                    const int k = IndiceAmbo(std::min(x, y), std::max(x, y));
                    if (solo >= 0 && k != solo) continue;
                    if (p.PerSortite && conteggio[static_cast<std::size_t>(k)] >= p.Sortite) continue;
                    if (preso[static_cast<std::size_t>(k)] == marca) continue;
                    // Per draw the test wants exactly two positions holding the two numbers.
                    if (!r.perRuota_ && (volte(x) != 1 || volte(y) != 1)) continue;
                    preso[static_cast<std::size_t>(k)] = marca;
                    passata.push_back({d, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(scelte[i]),
                                       static_cast<std::uint8_t>(scelte[j])});
                    ambi.push_back(static_cast<std::uint16_t>(k));
                }
        }
    };

    // The pass in runs of draws, newest first: each run's occurrences in pass order.
    struct Run {
        std::vector<OccorrenzaAmbo> passata;
        std::vector<std::uint16_t> ambi;
        std::vector<std::uint32_t> estrazioni;   // the first entry of each draw that gave some
        std::int32_t piuVecchia = 0;
    };
    std::vector<Run> esiti;
    auto ritmo = [&avanti](std::int64_t) {
        if (avanti) avanti();
        return true;
    };
    if (p.PerSortite) {
        // By sortite each draw depends on the ones after it: one pass, newest first.
        Run& e = esiti.emplace_back();
        std::vector<std::int32_t> conteggio(NumeroAmbi, 0);
        std::vector<std::int64_t> preso(NumeroAmbi, -1);
        for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
            cadenza(0, 0);
            if (!EstrazioneDaEsaminare(c, d)) continue;
            e.piuVecchia = d;
            const std::size_t inizioEstrazione = e.passata.size();
            esamina(d, e.passata, e.ambi, preso, conteggio);
            if (e.passata.size() > inizioEstrazione) e.estrazioni.push_back(static_cast<std::uint32_t>(inizioEstrazione));
            for (std::size_t i = inizioEstrazione; i < e.passata.size(); ++i) ++conteggio[e.ambi[i]];
        }
    } else {
        // Otherwise the draws are independent: runs of them on the context's threads.
        constexpr std::int32_t PerRun = 256;
        const std::int32_t estrazioni = std::max(0, p.FinePeriodo - p.InizioPeriodo + 1);
        const auto runs = static_cast<std::size_t>((estrazioni + PerRun - 1) / PerRun);
        esiti.resize(runs);
        const std::vector<std::int32_t> nessuno;
        Parallelo::PerOgni(
            runs, c.Thread,
            [&](std::size_t k, Parallelo::Segnale& s) {
                thread_local std::vector<std::int64_t> preso;   // marks never repeat across draws
                preso.assign(NumeroAmbi, -1);
                Run& e = esiti[k];
                const std::int32_t fine = p.FinePeriodo - static_cast<std::int32_t>(k) * PerRun;
                for (std::int32_t d = fine; d > std::max(fine - PerRun, p.InizioPeriodo - 1); --d) {
                    // A draw is a unit of the progress, as in one pass.
                    s.Fatti(1);
                    s.Continua();
                    if (!EstrazioneDaEsaminare(c, d)) continue;
                    e.piuVecchia = d;
                    const std::size_t inizioEstrazione = e.passata.size();
                    esamina(d, e.passata, e.ambi, preso, nessuno);
                    if (e.passata.size() > inizioEstrazione) e.estrazioni.push_back(static_cast<std::uint32_t>(inizioEstrazione));
                }
            },
            ritmo, c.IntervalloAvanzamento);
    }
    for (const Run& e : esiti)
        if (e.piuVecchia > 0) r.piuVecchia_ = e.piuVecchia;
    if (r.piuVecchia_ > 0 && r.ultimaRuota_ > 0) {
        const std::uint8_t* n = c.Estrazioni->Riga(r.piuVecchia_) + (r.ultimaRuota_ - 1) * 5;
        for (int i : scelte) r.numeriUltima_[static_cast<std::size_t>(i - 1)] = n[i - 1];
    }

    // Ambo by ambo, each newest first: a stable counting sort of the pass, the runs counted
    // and placed on the context's threads.
    const std::size_t runs = esiti.size();
    std::vector<std::uint32_t> posti(runs * NumeroAmbi, 0);   // run by run: its count, then its first place, of each ambo
    std::vector<std::size_t> inizioRun(runs + 1, 0);           // each run's place in the pass
    for (std::size_t k = 0; k < runs; ++k) {
        inizioRun[k + 1] = inizioRun[k] + esiti[k].passata.size();
        for (const std::uint32_t x : esiti[k].estrazioni) r.estrazioni_.push_back(static_cast<std::uint32_t>(inizioRun[k] + x));
    }
    r.estrazioni_.push_back(static_cast<std::uint32_t>(inizioRun[runs]));
    Parallelo::PerOgni(
        runs, c.Thread,
        [&](std::size_t k, Parallelo::Segnale&) {
            for (std::uint16_t a : esiti[k].ambi) ++posti[k * NumeroAmbi + a];
        },
        ritmo, c.IntervalloAvanzamento);
    r.inizio_.assign(NumeroAmbi + 1, 0);
    for (std::size_t a = 0; a < NumeroAmbi; ++a) {
        std::uint32_t posto = r.inizio_[a];
        for (std::size_t k = 0; k < runs; ++k) {
            const std::uint32_t n = posti[k * NumeroAmbi + a];
            posti[k * NumeroAmbi + a] = posto;
            posto += n;
        }
        r.inizio_[a + 1] = posto;
    }
    cadenza(0, 0);
    r.totale_ = inizioRun[runs];
    r.occorrenze_ = std::make_unique_for_overwrite<OccorrenzaAmbo[]>(r.totale_);
    // Every place is written below, on the threads.
    r.passata_ = std::make_unique_for_overwrite<OccorrenzaAmbo[]>(inizioRun[runs]);
    r.ambo_ = std::make_unique_for_overwrite<std::uint16_t[]>(inizioRun[runs]);
    cadenza(0, 0);
    Parallelo::PerOgni(
        runs, c.Thread,
        [&](std::size_t k, Parallelo::Segnale&) {
            const Run& e = esiti[k];
            std::uint32_t* prossimo = &posti[k * NumeroAmbi];
            for (std::size_t i = 0; i < e.passata.size(); ++i) {
                const std::uint32_t dove = prossimo[e.ambi[i]]++;
                r.occorrenze_[dove] = e.passata[i];
                r.passata_[inizioRun[k] + i] = e.passata[i];
                r.ambo_[inizioRun[k] + i] = e.ambi[i];
            }
        },
        ritmo, c.IntervalloAvanzamento);
    return r;
}

std::pair<int, int> OccorrenzeAmbi::UltimoTest(int a, int b) const
{
    const auto occ = Di(a, b);
    if (perSortite_ && sortite_ > 0 && occ.size() >= static_cast<std::size_t>(sortite_)) {
        const auto& o = occ[static_cast<std::size_t>(sortite_) - 1];
        return {o.Posizione1, o.Posizione2};
    }
    if (piuVecchia_ == 0) return {0, 0};
    if (!occ.empty() && occ.back().Record == piuVecchia_) return {occ.back().Posizione1, occ.back().Posizione2};
    std::array<int, 2> colpite{};
    std::size_t scritte = 0;
    for (int i = 1; i <= 5 && scritte < 2; ++i) {
        const int n = numeriUltima_[static_cast<std::size_t>(i - 1)];
        if (n != 0 && (n == a || n == b)) colpite[scritte++] = i;
    }
    return {colpite[0], colpite[1]};
}

std::vector<RigaUscita> OccorrenzeAmbi::Righe(const ContestoRicerca& c, int quanti,
                                              const std::function<void()>& avanti) const
{
    // The pass went newest first: its draws from the oldest, each draw's rows by ambo.
    std::vector<std::pair<std::size_t, std::size_t>> estrazioni;   // a draw's entries in the pass
    for (std::size_t j = estrazioni_.size(); j > 1; --j) estrazioni.emplace_back(estrazioni_[j - 2], estrazioni_[j - 1]);
    // Blocks of draws: their rows counted, the list laid out, then each block written in its place.
    constexpr std::size_t PerBlocco = 256;
    const std::size_t blocchi = (estrazioni.size() + PerBlocco - 1) / PerBlocco;
    auto perBlocco = [&](auto&& fai) {
        Parallelo::PerOgni(
            blocchi, c.Thread,
            [&](std::size_t b, Parallelo::Segnale& s) {
                for (std::size_t e = b * PerBlocco; e < std::min(estrazioni.size(), (b + 1) * PerBlocco); ++e) {
                    s.Continua();
                    fai(b, estrazioni[e].first, estrazioni[e].second);
                }
            },
            [&avanti](std::int64_t) {
                if (avanti) avanti();
                return true;
            },
            c.IntervalloAvanzamento);
    };
    std::vector<std::size_t> inizioBlocco(blocchi + 1, 0);
    perBlocco([&](std::size_t b, std::size_t inizio, std::size_t fine) {
        for (std::size_t i = inizio; i < fine; ++i) inizioBlocco[b + 1] += ambo_[i] < quanti ? 1 : 0;
    });
    for (std::size_t b = 0; b < blocchi; ++b) inizioBlocco[b + 1] += inizioBlocco[b];
    std::vector<RigaUscita> righe;
    righe.reserve(inizioBlocco[blocchi]);
    {
        // The list's memory first touched on the threads, a megabyte each: its pages come in
        // in parallel, and the rows are then laid out on the calling thread without waiting
        // for them.
        auto* memoria = reinterpret_cast<unsigned char*>(righe.data());
        const std::size_t byte = righe.capacity() * sizeof(RigaUscita);
        constexpr std::size_t Mega = std::size_t{1} << 20;
        Parallelo::PerOgni(
            (byte + Mega - 1) / Mega, c.Thread,
            [&](std::size_t k, Parallelo::Segnale&) { std::memset(memoria + k * Mega, 0, std::min(Mega, byte - k * Mega)); },
            [&avanti](std::int64_t) {
                if (avanti) avanti();
                return true;
            },
            c.IntervalloAvanzamento);
    }
    Cadenza cadenza = SoloAvanzamento(c, avanti);
    while (righe.size() < inizioBlocco[blocchi]) {
        righe.resize(std::min(inizioBlocco[blocchi], righe.size() + 4096));
        cadenza(0, 0);
    }
    std::vector<std::size_t> prossima(inizioBlocco.begin(), inizioBlocco.end() - 1);
    perBlocco([&](std::size_t b, std::size_t inizio, std::size_t fine) {
        thread_local std::vector<std::size_t> estrazione;
        estrazione.clear();
        for (std::size_t i = inizio; i < fine; ++i)
            if (ambo_[i] < quanti) estrazione.push_back(i);
        if (estrazione.empty()) return;
        std::sort(estrazione.begin(), estrazione.end(), [this](std::size_t x, std::size_t y) {
            return ambo_[x] != ambo_[y] ? ambo_[x] < ambo_[y] : x < y;
        });
        // What the draw shows is the same on each of its rows.
        const RigaUscita modello = RigaOccorrenza(c, passata_[inizio].Record, 1, 0, 0);
        for (std::size_t i : estrazione) {
            const auto& o = passata_[i];
            const auto [a, x] = AmboDiIndice(ambo_[i]);
            RigaUscita& r = righe[prossima[b]++];
            r = modello;
            TestiAmbo(r, o, a, x);
        }
    });
    return righe;
}

RigaUscita RigaOccorrenzaAmbo(const ContestoRicerca& c, const OccorrenzaAmbo& o, int a, int b)
{
    RigaUscita r = RigaOccorrenza(c, o.Record, o.Ruota, 0, 0);
    TestiAmbo(r, o, a, b);
    return r;
}

} // namespace Costruttore

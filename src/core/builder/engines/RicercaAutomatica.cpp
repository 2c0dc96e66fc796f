#include "core/builder/engines/RicercaAutomatica.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "core/base/Parallelo.h"
#include "core/builder/engines/RicercaAmbiAmboSpia.h"
#include "core/builder/engines/TipiDiRicerca.h"

namespace Costruttore {

MotoreRicerca MotoreDellaRicerca(const ParametriRicerca& p)
{
    const RicercaOfferta* r = RicercaPer(p.TipoRicerca, p.TipoSpia);
    return r ? r->Motore : nullptr;
}

ScelteRuote LeggiScelteRuote(const std::array<bool, 12>& caselle)
{
    ScelteRuote s;
    s.Originali[0] = caselle[0];
    for (std::size_t w = 1; w <= 11; ++w) {
        // Box 0 is ticked back in the place of 1..10; the Nazionale keeps its own box.
        s.Originali[w] = caselle[w] && !(w <= 10 && caselle[0]);
        s.Scelta[w] = caselle[w] || (w <= 10 && caselle[0]);
    }
    return s;
}

bool RestaSpuntata(const std::array<bool, 12>& originali, const std::vector<int>& ruote)
{
    for (std::size_t w = 1; w <= 11; ++w)
        if (originali[w] && std::find(ruote.begin(), ruote.end(), static_cast<int>(w)) == ruote.end()) return false;
    if (originali[0])
        for (int w : ruote)
            if (w <= 10) return false;
    return true;
}

std::vector<std::vector<int>> CombinazioniRuote(const std::array<bool, 12>& scelta, int k)
{
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (scelta[static_cast<std::size_t>(w)]) ruote.push_back(w);
    std::vector<std::vector<int>> tutte;
    if (k <= 0 || k > static_cast<int>(ruote.size())) return tutte;
    std::vector<int> indici(static_cast<std::size_t>(k));
    std::iota(indici.begin(), indici.end(), 0);
    const int n = static_cast<int>(ruote.size());
    while (true) {
        std::vector<int> c;
        for (int i : indici) c.push_back(ruote[static_cast<std::size_t>(i)]);
        tutte.push_back(std::move(c));
        int i = k - 1;
        while (i >= 0 && indici[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) break;
        ++indici[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) indici[static_cast<std::size_t>(j)] = indici[static_cast<std::size_t>(j - 1)] + 1;
    }
    return tutte;
}

std::string SigleRuote(const std::vector<int>& ruote)
{
    std::string s;
    for (int w : ruote) s += (s.empty() ? "" : "-") + Lotto::SigleRuote[static_cast<std::size_t>(w)];
    return s;
}

namespace {

std::array<bool, 12> Ruote(const std::vector<int>& scelte)
{
    std::array<bool, 12> a{};
    for (int w : scelte) a[static_cast<std::size_t>(w)] = true;
    return a;
}

// The first row of a result list shown as the window orders it (see PrimaRigaRisultati).
const RisultatoAlgoritmo* Primo(const ParametriRicerca& p, const std::vector<RisultatoAlgoritmo>& lista, bool interrotto)
{
    if (lista.empty()) return nullptr;
    // Ambi and Codici with every spia value: by "Numero" ascending, as text without regard to
    // case; equal texts keep the engine's order.
    const RicercaOfferta* r = RicercaPer(p.TipoRicerca, p.TipoSpia);
    if (r && r->OrdineConTutti == OrdineRisultati::PerValore && p.TuttiINumeri && !interrotto) {
        auto piegato = [](const std::string& t) {
            std::string s = t;
            for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return s;
        };
        const RisultatoAlgoritmo* primo = &lista.front();
        std::string minimo = piegato(primo->SottoVoci[3]);
        for (const auto& a : lista)
            if (auto t = piegato(a.SottoVoci[3]); t < minimo) {
                minimo = std::move(t);
                primo = &a;
            }
        return primo;
    }
    // "Pres./Quantità" descending by the number its text shows (none: below every number);
    // equal values keep the engine's order.
    auto valore = [](const RisultatoAlgoritmo& a) {
        const double v = Formato::NumeroDelTesto(a.SottoVoci[1]);
        return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v;
    };
    const RisultatoAlgoritmo* primo = &lista.front();
    double massimo = valore(*primo);
    for (const auto& a : lista)
        if (const double v = valore(a); v > massimo) {
            massimo = v;
            primo = &a;
        }
    return primo;
}

RigaMultiRuota RigaDi(const RisultatoAlgoritmo& a)
{
    RigaMultiRuota riga;
    riga.Testo = a.Testo;
    for (std::size_t i = 0; i < 4; ++i) riga.SottoVoci[i] = a.SottoVoci[i];
    return riga;
}

} // namespace

std::optional<RigaMultiRuota> PrimaRigaRisultati(const ParametriRicerca& p, const RisultatoRicerca& r)
{
    const RisultatoAlgoritmo* primo = Primo(p, r.Risultati, r.Interrotto);
    if (!primo) return std::nullopt;
    return RigaDi(*primo);
}

EsitoRicercaAutomatica CercaAutomatica(const DatiRicercaAutomatica& d, const Avanzamento& avanzamento)
{
    EsitoRicercaAutomatica esito;
    const std::size_t nR = d.Ricerca.size(), nG = d.Gioco.size();
    const std::size_t n = nR * nG;
    if (n == 0 || !d.Motore || !d.Parametri) return esito;

    // What each combination gave, and how far the run got without a gap.
    struct Esito {
        bool fatta = false;
        std::optional<RigaMultiRuota> riga;
    };
    std::vector<Esito> esiti(n);
    std::mutex m;
    std::size_t completate = 0;   // combinations 0..completate-1 are done
    // The full result of the last combination done without a gap (and of those past a gap).
    std::map<std::size_t, RisultatoRicerca> ultime;
    auto conclusa = [&](std::size_t i, std::optional<RigaMultiRuota> riga, std::optional<RisultatoRicerca> r) {
        const std::lock_guard<std::mutex> l(m);
        esiti[i].fatta = true;
        esiti[i].riga = std::move(riga);
        if (r) ultime[i] = std::move(*r);
        while (completate < n && esiti[completate].fatta) ++completate;
        if (completate > 0) ultime.erase(ultime.begin(), ultime.lower_bound(completate - 1));
    };

    ContestoRicerca base;
    base.Estrazioni = d.Estrazioni;
    base.Indici = d.Indici;
    base.Terzine = d.Terzine;
    base.IntervalloAvanzamento = d.IntervalloAvanzamento;

    // The ambata search shares its work among the play wheels of one set of search wheels.
    const bool condivisa = d.Motore == &CercaAmbate;
    std::vector<std::array<bool, 12>> giochi;
    for (const auto& g : d.Gioco) giochi.push_back(Ruote(g));

    // The row of combination i (search set i / nG, play set i % nG) from its result list.
    auto riga = [&](std::size_t i, const std::vector<RisultatoAlgoritmo>& lista) {
        const RisultatoAlgoritmo* primo = Primo(*d.Parametri, lista, false);
        if (!primo) return std::optional<RigaMultiRuota>();
        RigaMultiRuota r = RigaDi(*primo);
        r.SottoVoci[4] = SigleRuote(d.Ricerca[i / nG]);
        r.SottoVoci[5] = SigleRuote(d.Gioco[i % nG]);
        return std::optional<RigaMultiRuota>(std::move(r));
    };
    auto parametri = [&](std::size_t i) {
        ParametriRicerca p = *d.Parametri;
        p.RuoteRicerca = Ruote(d.Ricerca[i / nG]);
        p.RuoteGioco = giochi[i % nG];
        return p;
    };

    const bool completo = Parallelo::PerOgni(
        condivisa ? nR : n, static_cast<unsigned>(std::max(0, d.Thread)),
        [&](std::size_t u, Parallelo::Segnale& s) {
            // The engine's own checks poll the run: false once a stop came.
            const Avanzamento continua = [&s](std::int64_t, std::int64_t) { return s.Continua(); };
            ParametriRicerca p = parametri(condivisa ? u * nG : u);
            ContestoRicerca c = base;
            c.Parametri = &p;
            if (condivisa) {
                // Every play set of search set u at once; a stop leaves none of them done.
                const auto liste = CercaAmbatePerRuoteGioco(c, giochi, continua);
                for (std::size_t j = 0; j < liste.size(); ++j) {
                    conclusa(u * nG + j, riga(u * nG + j, liste[j]), std::nullopt);
                    s.Fatti(1);
                }
                return;
            }
            RisultatoRicerca r = d.Motore(c, continua);
            if (r.Interrotto) return;   // stopped: not done
            auto prima = riga(u, r.Risultati);
            conclusa(u, std::move(prima), std::move(r));
            s.Fatti(1);
        },
        [&](std::int64_t fatto) { return !avanzamento || avanzamento(fatto, static_cast<std::int64_t>(n)); },
        d.IntervalloAvanzamento);

    // The rows of the combinations done before any gap, in run order.
    esito.Fermata = !completo || completate < n;
    for (std::size_t i = 0; i < completate; ++i)
        if (esiti[i].riga) esito.Righe.push_back(std::move(*esiti[i].riga));
    if (completate > 0) {
        const std::size_t i = completate - 1;
        EsitoRicercaAutomatica::UltimaRicerca u;
        u.Parametri = parametri(i);
        if (auto k = ultime.find(i); k != ultime.end()) {
            u.Risultato = std::move(k->second);
        } else {
            // The shared search gave its lists only: the last one is searched again in full.
            ContestoRicerca c = base;
            c.Parametri = &u.Parametri;
            u.Risultato = d.Motore(c, {});
        }
        esito.Ultima = std::move(u);
    }
    return esito;
}

} // namespace Costruttore

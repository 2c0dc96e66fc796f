/*
 * Builds a lunghetta from the current forecasts of found algorithms. CalcolaEta first makes an age
 * table of the numbers over the latest draws of the play wheels. ComponiLunghetta splits the
 * algorithms into those in play and the rest. It lets Selezione take them, in list order in
 * best-wheel mode or by age score otherwise, until N distinct numbers are chosen. In best-wheel
 * mode the play wheel with the largest age sum over the chosen numbers is then named.
 */
#include "core/builder/Lunghetta.h"

#include <algorithm>

#include "core/app/Lotto.h"

namespace Costruttore {

std::array<bool, 12> RuoteGiocoLunghetta(const std::array<bool, 12>& caselle)
{
    std::array<bool, 12> g{};
    // With box 0 ticked, wheels 1..10 are on whatever their own boxes say; wheel 11 always follows
    // its own box.
    for (std::size_t w = 1; w <= 11; ++w) g[w] = w <= 10 && caselle[0] ? true : caselle[w];
    return g;
}

namespace {

int Profondita(int ruote)
{
    if (ruote == 0) return 0;
    if (ruote == 1) return 5;
    if (ruote == 2) return 4;
    // The depth counts draws back beyond E: one wheel looks at 6 draws, six to eleven wheels at 3.
    return ruote <= 5 ? 3 : 2;
}

// Marks on column `colonna` the numbers of wheel w in the draws E down to E - profondita.
void Segna(EtaNumeri& eta, const Archivi::ArchivioLotto& archivio, std::int32_t E, int profondita, int w,
           std::size_t colonna)
{
    for (int conta = 0; conta <= profondita; ++conta) {
        // An E below 1 yields record 0, which the next test skips.
        const std::int32_t d = E >= 1 ? E - conta : 0;   // no record before the first
        if (d < 1 || d > archivio.Numero()) continue;
        const auto& r = archivio.Leggi(d);
        for (int p = 1; p <= 5; ++p) {
            auto& a = eta[static_cast<std::size_t>(r.Numero(w, p))][colonna];
            // Draws go back from E, so only the most recent sighting sets the age; conta 0 is E
            // itself. Numbers never seen keep EtaAssente.
            if (a == EtaAssente) a = static_cast<std::int16_t>(conta);
        }
    }
}

} // namespace

EtaNumeri CalcolaEta(const Archivi::ArchivioLotto& archivio, std::int32_t E, const std::array<bool, 12>& gioco,
                     bool ruotaMigliore)
{
    EtaNumeri eta{};
    int ruote = 0;
    for (std::size_t w = 1; w <= 11; ++w) ruote += gioco[w] ? 1 : 0;
    for (std::size_t n = 0; n <= 90; ++n)
        for (std::size_t w = 0; w <= 11; ++w)
            eta[n][w] = ruotaMigliore ? (w >= 1 && gioco[w] ? EtaAssente : std::int16_t{-1}) : EtaAssente;
    for (int w = 1; w <= 11; ++w) {
        if (!gioco[static_cast<std::size_t>(w)]) continue;
        // Best-wheel mode looks 5 draws back into each wheel's own column. Score mode merges all
        // wheels into column 0, so the youngest sighting on any wheel wins.
        if (ruotaMigliore) Segna(eta, archivio, E, 5, w, static_cast<std::size_t>(w));
        else Segna(eta, archivio, E, Profondita(ruote), w, 0);
    }
    return eta;
}

std::vector<int> NumeriDellaPrevisione(const std::string& previsione)
{
    std::vector<int> numeri;
    // Each number takes two characters plus a separator, so one starts every 3 characters: "16-
    // 1-75" gives 16, 1, 75. A piece stoi cannot read gives 0.
    for (std::size_t i = 0; i < previsione.size(); i += 3) {
        const std::string pezzo = previsione.substr(i, 2);
        try {
            std::size_t letti = 0;
            const int n = std::stoi(pezzo, &letti);
            numeri.push_back(n);
        } catch (...) {
            numeri.push_back(0);
        }
    }
    return numeri;
}

namespace {

bool Valido(int n) { return n >= 1 && n <= 90; }

class Selezione {
public:
    Selezione(const std::vector<std::string>& testi, int quanti, const PrevisioneAlgoritmo& previsione,
              RisultatoLunghetta& r)
        : testi_(testi), quanti_(quanti), previsione_(previsione), r_(r)
    {
    }
    bool Completa() const { return conta_ >= quanti_; }
    // Takes the algorithm at position i: its numbers selected, its row listed.
    void Prendi(std::size_t i) { Prendi(i, NumeriDellaPrevisione(previsione_(i))); }
    void Prendi(std::size_t i, const std::vector<int>& numeri)
    {
        std::string testo;
        for (int n : numeri) {
            testo += (testo.empty() ? "" : "-") + std::to_string(n);
            // A number is written into the row text even when it selects nothing. Out-of-range or
            // already chosen numbers do not count toward N.
            if (!Valido(n) || r_.Scelti[static_cast<std::size_t>(n)]) continue;
            r_.Scelti[static_cast<std::size_t>(n)] = true;
            // Completa is checked only after a whole algorithm is taken, so the lunghetta can pass
            // N by the rest of the last algorithm's numbers.
            ++conta_;
        }
        // Every algorithm taken gets a row, even one that adds no new number.
        r_.Righe.push_back({testi_[i], testo});
    }
    const PrevisioneAlgoritmo& Previsione() const { return previsione_; }

private:
    const std::vector<std::string>& testi_;
    int quanti_;
    const PrevisioneAlgoritmo& previsione_;
    RisultatoLunghetta& r_;
    int conta_ = 0;
};

// One pass of score mode over the items of one kind (in play or not), in list order.
void PassaPerPunteggio(Selezione& s, const std::vector<std::size_t>& voci, const EtaNumeri& eta)
{
    constexpr std::size_t MassimoGruppi = 100;
    struct Gruppo {
        int punteggio;
        std::size_t voce;
    };
    std::vector<Gruppo> gruppi;
    for (std::size_t i : voci) {
        // The score is the sum of the column-0 ages of the algorithm's valid numbers; ages 2 and
        // 50 give 52.
        int punteggio = 0;
        for (int n : NumeriDellaPrevisione(s.Previsione()(i)))
            if (Valido(n)) punteggio += eta[static_cast<std::size_t>(n)][0];
        // An algorithm scoring 0 or less is never taken in score mode.
        if (punteggio <= 0) continue;
        // At most 100 algorithms per pass are ranked; later ones are dropped even if they would
        // score higher.
        if (gruppi.size() == MassimoGruppi) break;
        gruppi.push_back({punteggio, i});
    }
    // Higher scores first, list order within a score.
    std::stable_sort(gruppi.begin(), gruppi.end(), [](const Gruppo& a, const Gruppo& b) { return a.punteggio > b.punteggio; });
    for (const Gruppo& g : gruppi) {
        s.Prendi(g.voce);
        if (s.Completa()) return;
    }
}

} // namespace

RisultatoLunghetta ComponiLunghetta(const Archivi::ArchivioLotto& archivio, const std::vector<bool>& inGioco,
                                    const std::vector<std::string>& testi, const OpzioniLunghetta& o,
                                    const PrevisioneAlgoritmo& previsione)
{
    RisultatoLunghetta r;
    const EtaNumeri eta = CalcolaEta(archivio, o.UltimaEstrazione, o.Gioco, o.RuotaMigliore);
    std::vector<std::size_t> inCorso, altri;
    // Items past the end of inGioco count as not in play.
    for (std::size_t i = 0; i < testi.size(); ++i) (i < inGioco.size() && inGioco[i] ? inCorso : altri).push_back(i);

    Selezione s(testi, o.Quanti, previsione, r);
    // In-play items are tried first; the second pass runs only when the first did not reach N.
    for (const auto* voci : {&inCorso, &altri}) {
        if (s.Completa()) break;
        if (o.RuotaMigliore) {
            for (std::size_t i : *voci) {
                s.Prendi(i);
                if (s.Completa()) break;
            }
        } else {
            PassaPerPunteggio(s, *voci, eta);
        }
    }

    if (o.RuotaMigliore) {
        int migliore = 0;
        for (int w = 1; w <= 11; ++w) {
            if (!o.Gioco[static_cast<std::size_t>(w)]) continue;
            int somma = 0;
            for (std::size_t n = 1; n <= 90; ++n)
                if (r.Scelti[n]) somma += eta[n][static_cast<std::size_t>(w)];
            // Strict > keeps the first wheel reaching a sum as best. A later equal sum only sets
            // RuotaPari, which keeps just the last tie, and a better wheel clears it.
            if (somma > migliore) {
                migliore = somma;
                r.MiglioreRuota = w;
                r.RuotaPari = 0;
            } else if (somma == migliore) {
                r.RuotaPari = w;
            }
        }
        r.RuotaMiglioreTesto = Lotto::SigleRuote[static_cast<std::size_t>(r.MiglioreRuota)];
        if (r.RuotaPari > 0) r.RuotaMiglioreTesto += " - " + Lotto::SigleRuote[static_cast<std::size_t>(r.RuotaPari)];
    }
    // The numbers are listed in ascending order, whatever order the algorithms gave them.
    for (int n = 1; n <= 90; ++n)
        if (r.Scelti[static_cast<std::size_t>(n)]) r.Lunghetta += std::to_string(n) + " ";
    return r;
}

} // namespace Costruttore

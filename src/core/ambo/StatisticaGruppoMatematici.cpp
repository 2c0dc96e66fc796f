/*
 * Walks the records of a period and marks each draw in which some couple of the five drawn numbers
 * is an ambo matematico. It keeps the group's running delay. At each marked draw it files the
 * delay that led up to it in three tables indexed by delay value: how often, when last, and the
 * longest gap. The summary line and the rows for delays 0 to RitardoMassimoInTabella are then
 * built from those tables and the counts.
 */
#include "core/ambo/StatisticaGruppoMatematici.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/RitardiNumeri.h"
#include "core/app/Lotto.h"
#include "core/base/Formato.h"

namespace mAmboEnucleato {

namespace {

std::string At(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }

} // namespace

std::string RigaGruppo::TestoRitardo() const { return At(Ritardo, 5); }
std::string RigaGruppo::TestoFrequenza() const { return At(Frequenza, 4); }
std::string RigaGruppo::TestoRitardoAttuale() const { return At(RitardoAttuale, 4); }
std::string RigaGruppo::TestoRitardoMassimo() const { return At(RitardoMassimo, 4); }
std::string RigaGruppo::TestoIC() const { return Formato::Decimale(IC, 1, 2); }

GruppoMatematici StatisticaGruppoMatematici(const Archivi::ArchivioLotto& archivio, int Indice, int ruota,
                                            std::int32_t inizio, std::int32_t fine, std::int32_t primaEstrazione)
{
    GruppoMatematici g;
    // Only Indice 0 needs a valid wheel; an invalid one returns an empty result with no summary
    // and no rows.
    if (Indice == 0 && (ruota < 1 || ruota > 11)) return g;
    const std::int32_t ultimo = std::min(fine, archivio.Numero());
    const std::int32_t primo = std::max<std::int32_t>(1, Indice == 0 ? std::max(inizio, primaEstrazione) : inizio);
    // Tables by delay value, sized by the period.
    const auto dimensione = static_cast<std::size_t>(std::max<std::int32_t>(0, ultimo - primo) + 2);
    std::vector<std::int32_t> presenze(dimensione, 0), ultima(dimensione, 0), gapMassimo(dimensione, 0);

    bool uscito = false;
    // uscito is reset for each record, so with Indice 1 the eleven wheels yield at most one
    // presence per record. Colpi still counts every matematico couple on every wheel.
    auto esamina = [&](const Archivi::RecordEstrazione& rec, int w) {
        auto n = NumeriRuota(rec, w);
        if (n[0] == 0) return;
        std::sort(n.begin(), n.end());
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j) {
                if (!EMatematico(n[static_cast<std::size_t>(i)], n[static_cast<std::size_t>(j)])) continue;
                ++g.Colpi;
                if (uscito) continue;
                // k is the delay the group had going into this draw.
                const auto k = static_cast<std::size_t>(g.Ritardo);
                g.RitardoMassimo = std::max(g.RitardoMassimo, g.Ritardo);
                ++presenze[k];
                // This is the gap since the previous presence at the same delay. The first time it
                // is measured from 0, since ultima starts at 0.
                gapMassimo[k] = std::max(gapMassimo[k], g.Analizzate - ultima[k]);
                ultima[k] = g.Analizzate;
                uscito = true;
            }
    };
    for (std::int32_t r = primo; r <= ultimo; ++r) {
        const auto& rec = archivio.Leggi(r);
        uscito = false;
        if (Indice == 0) {
            // On one wheel, records without its numbers neither age the delay nor count as
            // analysed.
            if (rec.Numero(ruota, 1) == 0) continue;
            esamina(rec, ruota);
        } else {
            for (int w = 1; w <= 11; ++w) esamina(rec, w);
        }
        g.Ritardo = uscito ? 0 : g.Ritardo + 1;
        ++g.Analizzate;
    }
    if (g.Colpi == 0) return g;

    std::string nome = Indice == 0 ? Lotto::NomiRuote[static_cast<std::size_t>(ruota)] : "Tutte";
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    for (auto& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The current delay over the mean spacing Analizzate / Colpi; for example 100 draws, 25 colpi
    // and a delay of 6 give 6 / 4 = 1.5.
    const double ic = g.Ritardo / (double(g.Analizzate) / g.Colpi);
    g.Riepilogo = " " + nome + " -->  Freq.: " + std::to_string(g.Colpi) + " - Rit.: " + std::to_string(g.Ritardo) +
                  " - Rit.stor.: " + std::to_string(g.RitardoMassimo) + " - I.C.:" + Formato::Chiocciole(Formato::Decimale(ic, 1, 2), 5);
    for (int k = 0; k <= RitardoMassimoInTabella && k < static_cast<int>(dimensione); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (presenze[i] == 0) continue;
        RigaGruppo riga;
        riga.Ritardo = k;
        riga.Frequenza = presenze[i];
        // Draws since the last presence at delay k; a presence at the last draw analysed gives 0.
        riga.RitardoAttuale = g.Analizzate - ultima[i] - 1;
        riga.RitardoMassimo = gapMassimo[i];
        riga.IC = riga.RitardoAttuale / (double(g.Analizzate) / riga.Frequenza);
        g.Righe.push_back(riga);
    }
    return g;
}

} // namespace mAmboEnucleato

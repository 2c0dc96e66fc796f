/*
 * Computes the positional precursor trail for ambate or ambi the plain way, and compares two trail
 * results. SciaLetterale fills dense counters over the period, counting each draw's preceding
 * draws once per number. It ranks the precursors of each target through sorted texts and marks the
 * first 20 rows as the list shows them. It then checks which chosen precursors were drawn in the
 * verification window and lists those targets with their delays. Every draw is read through one
 * Lettore, whose buffer each read overwrites, so a draw's numbers are copied out before other
 * records are read. DifferenzaScia reports the first field where two results differ.
 */
#include "riferimenti/SciaLetterale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/archive/Mod10eLotto.h"
#include "core/base/Formato.h"
#include "riferimenti/CelleLetterali.h"

namespace Riferimento {

namespace {

using Precursori::CellaScia;
using Precursori::FonteScia;
using Precursori::RigaScia;

// Value of cells that carry only text; DifferenzaScia treats two NaN values as equal.
constexpr double Testo = std::numeric_limits<double>::quiet_NaN();

// The numbers of record r as the window reads them; the result says whether the draw
// is valid. `numeri` keeps the reader's leftovers as the module tables do.
struct Lettore {
    const Archivi::ArchivioLotto& lotto;
    const Archivi::ArchivioSuperEnalotto& super;
    FonteScia fonte;
    int ruota;
    // Count of numbers in the last read: 5, 20 or 6, by source.
    int quanti = 0;
    // 1-based numbers of the last read; slot 0 is unused.
    int numeri[21]{};

    // Lotto: record r, the five numbers of the wheel; valid when the first is not 0.
    // 10eLotto: derived again; valid when the derivation succeeds (the numbers of an
    // invalid one stay those of the last draw derived). SuperEnalotto: LeggiEstrazione,
    // the numbers up to the first missing one; valid when all six are there.
    bool Leggi(std::int32_t r)
    {
        if (fonte == FonteScia::Lotto) {
            quanti = 5;
            const auto& rec = lotto.Leggi(r);
            for (int p = 1; p <= 5; ++p) numeri[p] = rec.Numero(ruota, p);
            return numeri[1] != 0;
        }
        if (fonte == FonteScia::DieciELotto) {
            quanti = 20;
            std::array<std::int32_t, 20> venti{};
            if (Mod10eLotto::Deriva(lotto.Leggi(r), venti) < 0) return false;
            for (int i = 0; i < 20; ++i) numeri[i + 1] = venti[static_cast<std::size_t>(i)];
            return true;
        }
        quanti = 6;
        // Zeroed first, so an incomplete draw leaves zeros from its first missing number on, which
        // the later passes skip or clear.
        for (int i = 1; i <= 6; ++i) numeri[i] = 0;
        const auto& rec = super.Leggi(r);
        for (int i = 1; i <= 6; ++i) {
            numeri[i] = rec.Numeri[static_cast<std::size_t>(i - 1)];
            if (numeri[i] == 0) return false;
        }
        return true;
    }
};

using Celle::C;
using Celle::Dx;

// Date text of record r for the options' source.
std::string Data(const Precursori::OpzioniScia& o, const Archivi::ArchivioLotto& l, const Archivi::ArchivioSuperEnalotto& s,
                 std::int32_t r)
{
    return Precursori::DataRecord(o.Fonte, l, s, r);
}

} // namespace

Precursori::RisultatoScia SciaLetterale(const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                                        const Precursori::OpzioniScia& o)
{
    Precursori::RisultatoScia ris;
    // One reader serves the whole run, so every pass shares its buffer.
    Lettore L{lotto, super, o.Fonte, o.Ruota};
    // Last record of the source; the delay passes run up to it.
    const std::int32_t N = o.Fonte == FonteScia::SuperEnalotto ? super.Numero() : lotto.Numero();
    const std::int32_t EstrazioneInizio = o.Inizio, EstrazioneFine = o.Fine, EstrazioneVerifica = o.Verifica;
    const int NumeroPrecedenti = o.Precedenti, NumeroPrecursori = o.Precursori, NumeroSuccessivi = o.Successivi;
    const bool ambo = o.Ambo;
    ris.EstrazioneInizio = EstrazioneInizio;
    ris.EstrazioneFine = EstrazioneFine;
    ris.EstrazioneVerifica = EstrazioneVerifica;
    ris.NumeroPrecedenti = NumeroPrecedenti;
    ris.IntestazioneRilevazione = ambo ? "  Ambo" : "Ambata";
    ris.IntestazioneVerifica = ambo ? "Ambo" : "Ambata";
    // Column the detection list is ordered on: 3 for the percentage, 1 for presences.
    ris.ColonnaOrdineRilevazione = o.OrdinePercentuale ? 3 : 1;

    // Tables of the run.
    std::vector<std::int32_t> PresenzeNumeri(91, 0), PresenzeAmbi(91 * 91, 0), ConteggioPrecursori(91 * 91, 0),
        ConteggioPrecursoriAmbi(91 * 91 * 91, 0);
    // Accessors into the flat tables: pair (a, b) sits at a * 91 + b, and precursor p of pair (a,
    // b) at (a * 91 + b) * 91 + p. Numbers index directly, so index 0 is unused; the pair table
    // holds 91^3 = 753571 counters.
    auto PA = [&](int a, int b) -> std::int32_t& { return PresenzeAmbi[static_cast<std::size_t>(a * 91 + b)]; };
    auto CP = [&](int t, int p) -> std::int32_t& { return ConteggioPrecursori[static_cast<std::size_t>(t * 91 + p)]; };
    auto CPA = [&](int a, int b, int p) -> std::int32_t& {
        return ConteggioPrecursoriAmbi[static_cast<std::size_t>((a * 91 + b) * 91 + p)];
    };
    // Ten slots per target, filled from slot 1; targets that were never ranked keep 0 in every
    // slot.
    std::vector<std::int32_t> PrecursoriScelti(91 * 10, 0), PrecursoriSceltiAmbi(91 * 91 * 10, 0);
    std::vector<char> AmbateInVerifica(91, 0), AmbiInVerifica(91 * 91, 0);
    // Left uninitialised here; each use resets it first.
    bool NumeroVisto[91];

    // Presences pass.
    int NumeriEstrazione[21];
    for (std::int32_t r = EstrazioneInizio; r <= EstrazioneFine; ++r) {
        // Invalid draws add nothing and are not targets.
        if (!L.Leggi(r)) continue;
        const int k = L.quanti;
        // The draw is copied out because the backward walk's reads overwrite L.numeri; k is kept
        // for the same reason.
        for (int i = 1; i <= k; ++i) NumeriEstrazione[i] = L.numeri[i];
        for (int i = 1; i <= k; ++i) {
            PresenzeNumeri[static_cast<std::size_t>(NumeriEstrazione[i])] += 1;
            for (int j = i + 1; j <= k; ++j) {
                // Both orders are counted, so PA(a, b) equals PA(b, a); later steps read only a <
                // b.
                PA(NumeriEstrazione[i], NumeriEstrazione[j]) += 1;
                PA(NumeriEstrazione[j], NumeriEstrazione[i]) += 1;
            }
        }
        // Reset for each target draw, so a number drawn in several preceding draws counts once for
        // that target draw.
        for (bool& v : NumeroVisto) v = false;
        int passi = 0;
        std::int32_t q = r - 1;
        // Takes NumeroPrecedenti steps back from r - 1, with invalid draws using up a step too,
        // and stops at record 1.
        while (passi < NumeroPrecedenti && q >= 1) {
            if (L.Leggi(q)) {
                for (int pos = 1; pos <= L.quanti; ++pos) {
                    const int p = L.numeri[pos];
                    if (NumeroVisto[p]) continue;
                    for (int i = 1; i <= k; ++i) CP(NumeriEstrazione[i], p) += 1;
                    // Every unordered pair of the target draw gets the precursor in both orders:
                    // 10 pairs per Lotto draw, 190 per 10eLotto draw.
                    for (int i = 1; i <= k; ++i)
                        for (int j = i + 1; j <= k; ++j) {
                            CPA(NumeriEstrazione[i], NumeriEstrazione[j], p) += 1;
                            CPA(NumeriEstrazione[j], NumeriEstrazione[i], p) += 1;
                        }
                    NumeroVisto[p] = true;
                }
            }
            ++passi;
            --q;
        }
    }

    ris.DescrizioneStatistica = "Rilevazione precursori dal " + Data(o, lotto, super, EstrazioneInizio) + " al " +
                                Data(o, lotto, super, EstrazioneFine) + " nei " + o.TestoPrecedenti + " colpi precedenti";

    // Ranking of one target through the hidden sorted list.
    auto Classifica = [&](const std::function<std::int32_t(int)>& conteggio, std::int32_t presenze, std::int32_t* scelti,
                          const std::string& testo, bool numerico, double valore, const std::string& etichetta) {
        // Keys look like "00012 07". Zero padding makes the text sort numeric, so the last keys
        // hold the highest counts, and ties go to the higher precursor.
        std::vector<std::string> lstOrdin;
        for (int p = 1; p <= 90; ++p) {
            char voce[32];
            std::snprintf(voce, sizeof voce, "%05d %02d", conteggio(p), p);
            lstOrdin.push_back(voce);
        }
        std::sort(lstOrdin.begin(), lstOrdin.end());
        // At most 90 precursors, the size of the list.
        const int PrecursoriConsiderati = std::min<int>(NumeroPrecursori, static_cast<int>(lstOrdin.size()));
        std::int32_t SommaConteggi = 0;
        std::string ElencoPrecursori;
        for (int k = 1; k <= PrecursoriConsiderati; ++k) {
            const std::string& voce = lstOrdin[lstOrdin.size() - static_cast<std::size_t>(k)];
            const int p = std::stoi(voce.substr(voce.size() - 2));
            const int c = std::stoi(voce.substr(0, 5));
            // scelti points at the target's row of ten slots, so slot 0 stays unused.
            scelti[k] = p;
            SommaConteggi += c;
            ElencoPrecursori += Dx(p, 3) + " -";
        }
        RigaScia riga;
        const std::string pres = Dx(" " + std::to_string(presenze), 4);
        // This is the mean share of the target's presences that each chosen precursor preceded.
        // Counts 9, 8 and 7 over 12 presences give 24 / 12 / 3 = 0.667. The thresholds below keep
        // presenze at 2 or more.
        const double perc = static_cast<double>(SommaConteggi) / presenze / PrecursoriConsiderati;
        const std::string testoPerc = Dx(Formato::Decimale(perc * 100, 1, 2) + "%", 7);
        // The list cell drops the final '-' of the items and keeps the space before it.
        riga.Celle = {C(testo, numerico ? valore : Testo, true, Precursori::ColoreBlu),
                      C(pres, presenze, true, Precursori::ColoreVerde),
                      C(ElencoPrecursori.substr(0, ElencoPrecursori.size() - 1), Testo, false, -1),
                      C(testoPerc, Formato::NumeroDelTesto(testoPerc), true, Precursori::ColoreRosso)};
        riga.Etichetta = etichetta;
        ris.Rilevazione.push_back(std::move(riga));
    };

    auto sel = [&](int n) { return o.Selezionati[static_cast<std::size_t>(n)]; };
    if (!ambo) {
        for (int t = 1; t <= 90; ++t) {
            // An ambata needs at least 2 presences and a selected number.
            if (PresenzeNumeri[static_cast<std::size_t>(t)] >= 2 && sel(t))
                Classifica([&](int p) { return CP(t, p); }, PresenzeNumeri[static_cast<std::size_t>(t)],
                           &PrecursoriScelti[static_cast<std::size_t>(t * 10)], Dx(t, 5), true, t, std::to_string(t));
        }
    } else {
        // Only pairs a < b with both numbers selected and at least 6 presences get a row.
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (sel(a) && sel(b) && PA(a, b) >= 6)
                    Classifica([&](int p) { return CPA(a, b, p); }, PA(a, b),
                               &PrecursoriSceltiAmbi[static_cast<std::size_t>((a * 91 + b) * 10)],
                               Dx(a, 4) + " - " + Dx(b, 2), false, 0, std::to_string(a) + "-" + std::to_string(b));
    }

    // Marking: the first 20 rows as the list shows them, sorted on its column, equal figures in
    // the order they were added.
    const int colonna = ris.ColonnaOrdineRilevazione;
    // Row indices are stable-sorted in descending order on the numeric value of the order column.
    // Equal figures keep insertion order, that is ascending target.
    std::vector<int> ordine(ris.Rilevazione.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<int>(i);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int x, int y) {
        return Formato::NumeroDelTesto(ris.Rilevazione[static_cast<std::size_t>(x)].Celle[static_cast<std::size_t>(colonna)].Testo) >
               Formato::NumeroDelTesto(ris.Rilevazione[static_cast<std::size_t>(y)].Celle[static_cast<std::size_t>(colonna)].Testo);
    });
    // At most 20 rows become targets of the verification.
    const std::size_t n = std::min<std::size_t>(20, ordine.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& t = ris.Rilevazione[static_cast<std::size_t>(ordine[i])].Celle[0].Testo;
        ris.Bersagli.push_back(ordine[i]);
        // The target is read back from fixed character positions of the first cell. Those
        // positions follow the widths Dx gives the labels built in the ranking, so the two must
        // change together.
        if (!ambo)
            AmbateInVerifica[static_cast<std::size_t>(std::stoi(t.substr(3, 2)))] = 1;
        else
            AmbiInVerifica[static_cast<std::size_t>(std::stoi(t.substr(2, 2)) * 91 + std::stoi(t.substr(7, 2)))] = 1;
    }

    // Verification window.
    const std::int32_t primo = std::max<std::int32_t>(1, EstrazioneVerifica - (NumeroSuccessivi - 1));
    // The window holds NumeroSuccessivi records ending at EstrazioneVerifica, clipped at record 1:
    // Verifica 500 with 10 successivi covers records 491 to 500.
    ris.DescrizioneVerifica = "Verifica presenze precursori dal " + Data(o, lotto, super, primo) + " al " +
                              Data(o, lotto, super, EstrazioneVerifica);
    for (bool& v : NumeroVisto) v = false;
    for (std::int32_t r = EstrazioneVerifica; r >= primo; --r) {
        const bool valida = L.Leggi(r);
        // Lotto marks even an invalid draw, whose zeros fall on slot 0. The other sources mark
        // only valid draws, since an invalid 10eLotto read still holds the previous draw.
        if (o.Fonte == FonteScia::Lotto || valida)
            for (int i = 1; i <= L.quanti; ++i) NumeroVisto[L.numeri[i]] = true;
    }
    NumeroVisto[0] = false;   // a position without a number marks nothing

    auto ColoreRitardo = [&](std::int32_t rit) { return rit > NumeroSuccessivi ? Precursori::ColoreVerde : Precursori::ColoreRosso; };
    // Builds one verification row: the target, the number of present precursors with their list,
    // the historical and current delays, the presences and the percentage.
    auto RigaV = [&](const std::string& testo, bool numerico, double valore, std::int32_t trovati, const std::string& elenco,
                     std::int32_t ritSto, std::int32_t ritAtt, std::int32_t presenze, double perc, const std::string& etichetta) {
        RigaScia riga;
        const std::string testoPerc = Dx(Formato::Decimale(perc * 100, 1, 1) + "%", 6);
        riga.Celle = {C(testo, numerico ? valore : Testo, true, Precursori::ColoreBlu),
                      C(Dx(trovati, 3) + " (" + elenco + ")", Testo, false, -1),
                      C(Dx(ritSto, 5), ritSto, true, -1),
                      C(Dx(ritAtt, 5), ritAtt, true, ColoreRitardo(ritAtt)),
                      C(Dx(" " + std::to_string(presenze), 4), presenze, true, -1),
                      C(testoPerc, Formato::NumeroDelTesto(testoPerc), true, Precursori::ColoreRosso)};
        riga.Etichetta = etichetta;
        ris.Verifica.push_back(std::move(riga));
    };

    if (!ambo) {
        // Per number, the last record drawn and the longest gap. They start just before the
        // period, so the first gap counts from EstrazioneInizio.
        std::vector<std::int32_t> UltimaUscita(91, EstrazioneInizio - 1), RitardoStorico(91, 0);
        // Runs to the archive's last record N, not to the end of the period. Invalid 10eLotto
        // draws are skipped, while the other sources use any nonzero number read.
        for (std::int32_t r = EstrazioneInizio; r <= N; ++r) {
            const bool valida = L.Leggi(r);
            if (o.Fonte == FonteScia::DieciELotto && !valida) continue;
            for (int i = 1; i <= L.quanti; ++i) {
                const int x = L.numeri[i];
                if (x == 0) continue;
                // The gap counts the draws strictly between two outings: out at 100 and again at
                // 105 gives 4.
                if (r - 1 - UltimaUscita[static_cast<std::size_t>(x)] > RitardoStorico[static_cast<std::size_t>(x)])
                    RitardoStorico[static_cast<std::size_t>(x)] = r - 1 - UltimaUscita[static_cast<std::size_t>(x)];
                UltimaUscita[static_cast<std::size_t>(x)] = r;
            }
        }
        std::vector<int> PrecursoriPresenti(91, 0);
        std::vector<std::string> ElencoPresenti(91);
        for (int t = 1; t <= 90; ++t)
            for (int k = 1; k <= NumeroPrecursori; ++k) {
                // Unranked targets hold 0 in every slot, and slot 0 was cleared, so they find no
                // present precursor.
                const int p = PrecursoriScelti[static_cast<std::size_t>(t * 10 + k)];
                if (NumeroVisto[p]) {
                    PrecursoriPresenti[static_cast<std::size_t>(t)] += 1;
                    ElencoPresenti[static_cast<std::size_t>(t)] += Dx(p, 2) + " - ";
                }
            }
        std::vector<std::string> lstOrdin;
        // Only targets among the 20 marked rows that have at least one present precursor are
        // entered.
        for (int t = 1; t <= 90; ++t)
            if (PrecursoriPresenti[static_cast<std::size_t>(t)] >= 1 && AmbateInVerifica[static_cast<std::size_t>(t)]) {
                char voce[16];
                // Keys look like "003  7": a zero-padded count, then a space-padded target, so the
                // text sort is numeric. Read from the end, the most present precursors come first,
                // and ties go to the higher target.
                std::snprintf(voce, sizeof voce, "%03d %2d", PrecursoriPresenti[static_cast<std::size_t>(t)], t);
                lstOrdin.push_back(voce);
            }
        std::sort(lstOrdin.begin(), lstOrdin.end());
        const std::size_t quanti = std::min<std::size_t>(20, lstOrdin.size());
        for (std::size_t i = 0; i < quanti; ++i) {
            const std::string& voce = lstOrdin[lstOrdin.size() - 1 - i];
            // stoi skips the leading space of a one-digit target.
            const int t = std::stoi(voce.substr(voce.size() - 2));
            const std::string& tutto = ElencoPresenti[static_cast<std::size_t>(t)];
            // Drops the trailing " - ".
            const std::string elenco = tutto.substr(0, tutto.size() - 3);
            std::int64_t somma = 0;
            int contati = 0;
            // Splits the list back on " - " and sums the period counts of the present precursors
            // only.
            for (std::size_t da = 0; da < elenco.size();) {
                std::size_t fine = elenco.find(" - ", da);
                if (fine == std::string::npos) fine = elenco.size();
                somma += CP(t, std::stoi(elenco.substr(da, fine - da)));
                ++contati;
                da = fine + 3;
            }
            // Percentage over the present precursors only: counts 9 and 7 over 12 presences give
            // 16 / 12 / 2 = 0.667. contati is at least 1, since entry needs a present precursor.
            const double perc = static_cast<double>(somma) / PresenzeNumeri[static_cast<std::size_t>(t)] / contati;
            RigaV(Dx(" " + std::to_string(t), 5), true, t, PrecursoriPresenti[static_cast<std::size_t>(t)], elenco,
                  RitardoStorico[static_cast<std::size_t>(t)], N - UltimaUscita[static_cast<std::size_t>(t)],
                  PresenzeNumeri[static_cast<std::size_t>(t)], perc, std::to_string(t));
        }
    } else {
        // Same marking for the pairs a < b, with '-' between the items.
        std::vector<int> PrecursoriPresentiAmbi(91 * 91, 0);
        std::vector<std::string> ElencoPresentiAmbi(91 * 91);
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                for (int k = 1; k <= NumeroPrecursori; ++k) {
                    const int p = PrecursoriSceltiAmbi[static_cast<std::size_t>((a * 91 + b) * 10 + k)];
                    if (NumeroVisto[p]) {
                        PrecursoriPresentiAmbi[static_cast<std::size_t>(a * 91 + b)] += 1;
                        ElencoPresentiAmbi[static_cast<std::size_t>(a * 91 + b)] += Dx(p, 2) + "-";
                    }
                }
        std::vector<std::string> lstOrdin;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const std::size_t i = static_cast<std::size_t>(a * 91 + b);
                if (PrecursoriPresentiAmbi[i] >= 1 && AmbiInVerifica[i]) {
                    char voce[24];
                    // Keys look like "002  5 - 12". a is read at offset 4, and b from the last two
                    // characters.
                    std::snprintf(voce, sizeof voce, "%03d %2d - %2d", PrecursoriPresentiAmbi[i], a, b);
                    lstOrdin.push_back(voce);
                }
            }
        std::sort(lstOrdin.begin(), lstOrdin.end());
        const std::size_t quanti = std::min<std::size_t>(20, lstOrdin.size());
        for (std::size_t i = 0; i < quanti; ++i) {
            const std::string& voce = lstOrdin[lstOrdin.size() - 1 - i];
            const int a = std::stoi(voce.substr(4, 2)), b = std::stoi(voce.substr(voce.size() - 2));
            const std::string& tutto = ElencoPresentiAmbi[static_cast<std::size_t>(a * 91 + b)];
            // Drops the trailing '-'.
            const std::string elenco = tutto.substr(0, tutto.size() - 1);
            std::int64_t somma = 0;
            int contati = 0;
            for (std::size_t da = 0; da < elenco.size();) {
                std::size_t fine = elenco.find('-', da);
                if (fine == std::string::npos) fine = elenco.size();
                somma += CPA(a, b, std::stoi(elenco.substr(da, fine - da)));
                ++contati;
                da = fine + 1;
            }
            const double perc = static_cast<double>(somma) / PA(a, b) / contati;
            // The pair's delays come from a fresh pass per listed pair, from the period start to
            // N, counting the draws that hold both numbers.
            std::int32_t UltimaUscitaAmbo = EstrazioneInizio - 1, RitardoStoricoAmbo = 0;
            for (std::int32_t r = EstrazioneInizio; r <= N; ++r) {
                const bool valida = L.Leggi(r);
                // Lotto draws are scanned even when invalid; the other sources skip invalid draws.
                if (o.Fonte != FonteScia::Lotto && !valida) continue;
                bool ca = false, cb = false;
                for (int j = 1; j <= L.quanti; ++j) {
                    ca = ca || L.numeri[j] == a;
                    cb = cb || L.numeri[j] == b;
                }
                if (ca && cb) {
                    if (r - 1 - UltimaUscitaAmbo > RitardoStoricoAmbo) RitardoStoricoAmbo = r - 1 - UltimaUscitaAmbo;
                    UltimaUscitaAmbo = r;
                }
            }
            // The first cell is the last seven characters of the key, " 5 - 12" in the example.
            RigaV(voce.substr(voce.size() - 7), false, 0, PrecursoriPresentiAmbi[static_cast<std::size_t>(a * 91 + b)],
                  elenco, RitardoStoricoAmbo, N - UltimaUscitaAmbo, PA(a, b), perc,
                  std::to_string(a) + "-" + std::to_string(b));
        }
    }
    return ris;
}

std::string DifferenzaScia(const Precursori::RisultatoScia& a, const Precursori::RisultatoScia& b)
{
    // Compares two row lists row by row: size, label and cell count, then each cell's text, value
    // (NaN equal to NaN), bold and colour. It returns the first mismatch with a 1-based row and
    // column.
    auto righe = [](const std::vector<RigaScia>& x, const std::vector<RigaScia>& y, const std::string& lista) -> std::string {
        if (x.size() != y.size())
            return lista + ": " + std::to_string(x.size()) + " righe invece di " + std::to_string(y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i].Etichetta != y[i].Etichetta)
                return lista + " riga " + std::to_string(i + 1) + ": etichetta " + x[i].Etichetta + " invece di " + y[i].Etichetta;
            if (x[i].Celle.size() != y[i].Celle.size()) return lista + " riga " + std::to_string(i + 1) + ": colonne";
            for (std::size_t c = 0; c < x[i].Celle.size(); ++c) {
                const auto &p = x[i].Celle[c], &q = y[i].Celle[c];
                const bool valori = (std::isnan(p.Valore) && std::isnan(q.Valore)) || p.Valore == q.Valore;
                if (p.Testo != q.Testo || !valori || p.Grassetto != q.Grassetto || p.Colore != q.Colore)
                    return lista + " riga " + std::to_string(i + 1) + " colonna " + std::to_string(c + 1) + ": \"" + p.Testo +
                           "\" invece di \"" + q.Testo + "\"";
            }
        }
        return {};
    };
    // Checked in order: the detection list, the verification list, the two descriptions, the
    // headings, the order column, the marked targets and the period fields. The first difference
    // wins, and the result is empty when all agree.
    if (auto d = righe(a.Rilevazione, b.Rilevazione, "ListView_0"); !d.empty()) return d;
    if (auto d = righe(a.Verifica, b.Verifica, "ListView_1"); !d.empty()) return d;
    if (a.DescrizioneStatistica != b.DescrizioneStatistica)
        return "lblDescrizioneStatistica \"" + a.DescrizioneStatistica + "\" invece di \"" + b.DescrizioneStatistica + "\"";
    if (a.DescrizioneVerifica != b.DescrizioneVerifica)
        return "lblDescrizioneVerifica \"" + a.DescrizioneVerifica + "\" invece di \"" + b.DescrizioneVerifica + "\"";
    if (a.IntestazioneRilevazione != b.IntestazioneRilevazione || a.IntestazioneVerifica != b.IntestazioneVerifica)
        return "intestazioni";
    if (a.ColonnaOrdineRilevazione != b.ColonnaOrdineRilevazione) return "colonna d'ordine";
    if (a.Bersagli != b.Bersagli) return "bersagli in verifica";
    if (a.EstrazioneInizio != b.EstrazioneInizio || a.EstrazioneFine != b.EstrazioneFine ||
        a.EstrazioneVerifica != b.EstrazioneVerifica || a.NumeroPrecedenti != b.NumeroPrecedenti)
        return "campi del periodo";
    return {};
}

} // namespace Riferimento

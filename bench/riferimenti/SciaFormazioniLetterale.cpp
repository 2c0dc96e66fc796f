/*
 * Builds the precursor trail over a table of formations. First, a pass over the period counts, for
 * each formation found in a draw, the numbers drawn in the preceding draws. Then the listing ranks
 * those numbers per formation, and a verification window marks which ranked precursors were drawn
 * there. The formations with the most marked precursors get a second list, with frequency and
 * delays measured to the end of the archive. Every pass reads the one EstrazioniScia table built
 * at the start. The per-formation vectors pass data from step to step, so the steps must run in
 * this order.
 */
#include "riferimenti/SciaFormazioniLetterale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/base/Formato.h"
#include "core/precursors/EstrazioniScia.h"
#include "riferimenti/SciaLetterale.h"

namespace Riferimento {

namespace {

using namespace Precursori;

// Value of cells that carry only text; DifferenzaScia treats two NaN values as equal.
constexpr double Testo = std::numeric_limits<double>::quiet_NaN();

CellaScia Cella(std::string t, double v, bool g, int colore) { return CellaScia{std::move(t), v, g, colore}; }

std::string Dx(long v, int n) { return Formato::Chiocciole(std::to_string(v), n); }

} // namespace

RisultatoSciaFormazioni SciaFormazioniLetterale(const Archivi::ArchivioLotto& lotto,
                                                const Archivi::ArchivioSuperEnalotto& super,
                                                const TabellaFormazioni& tabella, const OpzioniSciaFormazioni& o)
{
    RisultatoSciaFormazioni esito;
    RisultatoScia& ris = esito.Scia;
    // Last record of the chosen source; the delay pass of the second list runs up to it.
    const std::int32_t NumeroEstrazioni = UltimoRecord(o.Fonte, lotto, super);
    const std::int32_t EstrazioneInizio = o.Inizio, EstrazioneFine = o.Fine, EstrazioneVerifica = o.Verifica;
    const int NumeroPrecedenti = o.Precedenti, NumeroPrecursori = o.Precursori, NumeroSuccessivi = o.Successivi;
    const int Presenze = o.Presenze, NumeriInFormazione = o.NumeriInFormazione;
    // The table covers records 1 to the last one, so the backward walk and the delay pass can
    // reach any record.
    const EstrazioniScia estrazioni = EstrazioniScia::Crea(o.Fonte, lotto, super, o.Ruota, 1, NumeroEstrazioni);
    const int quanti = estrazioni.Larghezza();
    auto data = [&](std::int32_t r) { return DataRecord(o.Fonte, lotto, super, r); };
    ris.EstrazioneInizio = EstrazioneInizio;
    ris.EstrazioneFine = EstrazioneFine;
    ris.EstrazioneVerifica = EstrazioneVerifica;
    ris.NumeroPrecedenti = NumeroPrecedenti;
    ris.IntestazioneRilevazione = o.Fonte == FonteScia::DieciELotto ? "Ambata" : "Formazione";
    ris.IntestazioneVerifica = "Formazione";
    ris.ColonnaOrdineRilevazione = o.OrdinePercentuale ? 3 : 1;

    const std::int32_t F = tabella.Quante();
    // This is the difference of the period bounds, not their count, so a one-draw period gives 0
    // and the I.C. column shows N.D.
    const std::int32_t TotaleEstrazioni = EstrazioneFine - EstrazioneInizio;
    std::vector<std::int32_t> PresenzeFormazioni(static_cast<std::size_t>(F), 0);
    std::vector<char> FormazionePresente(static_cast<std::size_t>(F));
    // F rows of 91 counters, indexed f * 91 + number; slot 0 of each row is unused.
    std::vector<std::int32_t> ConteggioPrecursoriFormazioni(static_cast<std::size_t>(F) * 91, 0);
    // Ten slots per formation, filled from slot 1 for k = 1..NumeroPrecursori. Slots never filled
    // stay 0, and the verification relies on that.
    std::vector<std::int32_t> PrecursoriSceltiFormazioni(static_cast<std::size_t>(F) * 10, 0);
    std::vector<std::int32_t> PrecursoriPresentiFormazioni(static_cast<std::size_t>(F), 0);
    std::vector<std::string> ElencoPrecursoriPresenti(static_cast<std::size_t>(F));
    int MassimoPresenti = 0;
    int NumeriEstrazione[21] = {};
    bool NumeroVisto[91] = {};

    // Presences pass and backward walk.
    for (std::int32_t r = EstrazioneInizio; r <= EstrazioneFine; ++r) {
        if (!estrazioni.Valida(r)) continue;
        // Copied into 1-based positions, so NumeriEstrazione[i] is number i of draw r.
        for (int i = 1; i <= quanti; ++i) NumeriEstrazione[i] = estrazioni.Numeri(r)[i - 1];
        std::fill(FormazionePresente.begin(), FormazionePresente.end(), 0);
        // A formation is present when its elements matching drawn numbers reach
        // NumeriInFormazione. With threshold 2, formation 3.17.45 is present in a draw holding 3
        // and 45.
        for (std::int32_t f = 0; f < F; ++f) {
            int conta = 0;
            for (int e = 0; e <= tabella.UltimoIndiceFormazione[static_cast<std::size_t>(f)]; ++e)
                for (int i = 1; i <= quanti; ++i)
                    if (tabella.Numeri(f)[e] == NumeriEstrazione[i]) ++conta;
            if (conta >= NumeriInFormazione) {
                PresenzeFormazioni[static_cast<std::size_t>(f)] += 1;
                FormazionePresente[static_cast<std::size_t>(f)] = 1;
            }
        }
        // The walk takes NumeroPrecedenti steps back from r - 1, with invalid draws using up a
        // step too, and it stops at record 1.
        std::int32_t q = r - 1;
        int passi = 0;
        // Reset for each target draw, so a number drawn in several of the preceding draws counts
        // once for that draw.
        std::fill(std::begin(NumeroVisto), std::end(NumeroVisto), false);
        while (passi < NumeroPrecedenti && q >= 1) {
            if (estrazioni.Valida(q)) {
                for (int i = 0; i < quanti; ++i) {
                    const int x = estrazioni.Numeri(q)[i];
                    if (NumeroVisto[x]) continue;
                    // Every formation present in draw r gets the same precursor count.
                    for (std::int32_t f = 0; f < F; ++f)
                        if (FormazionePresente[static_cast<std::size_t>(f)])
                            ConteggioPrecursoriFormazioni[static_cast<std::size_t>(f) * 91 + x] += 1;
                    NumeroVisto[x] = true;
                }
            }
            ++passi;
            --q;
        }
    }
    esito.PresenzeFormazioni = PresenzeFormazioni;
    ris.DescrizioneStatistica = DescrizioneRilevazione(data(EstrazioneInizio), data(EstrazioneFine), o.TestoPrecedenti);

    // Listing.
    for (std::int32_t f = 0; f < F; ++f) {
        const std::int32_t pres = PresenzeFormazioni[static_cast<std::size_t>(f)];
        // Formations below the Presenze threshold get no row and no chosen precursors.
        if (pres < Presenze) continue;
        std::vector<std::string> lstOrdin;
        // Keys look like "00012 07". The zero-padded count makes text order equal numeric order,
        // so the last keys hold the highest counts, and ties go to the higher number.
        for (int x = 1; x <= 90; ++x)
            lstOrdin.push_back(Formato::Zeri(ConteggioPrecursoriFormazioni[static_cast<std::size_t>(f) * 91 + x], 5) +
                               " " + Formato::Zeri(x, 2));
        std::sort(lstOrdin.begin(), lstOrdin.end());
        const int PrecursoriConsiderati = std::min<int>(static_cast<int>(lstOrdin.size()), NumeroPrecursori);
        std::string ElencoPrecursori;
        std::int64_t SommaConteggi = 0;
        for (int k = 1; k <= PrecursoriConsiderati; ++k) {
            // Taken from the end of the sorted list, so k = 1 is the strongest precursor.
            const std::string& chiave = lstOrdin[lstOrdin.size() - static_cast<std::size_t>(k)];
            const int x = std::stoi(chiave.substr(chiave.size() - 2));
            ElencoPrecursori += Formato::Chiocciole(std::to_string(x), 3) + " -";
            SommaConteggi += std::stoi(chiave.substr(0, 5));
            PrecursoriSceltiFormazioni[static_cast<std::size_t>(f) * 10 + k] = x;
        }
        // Removes the final '-' of the last item; the space before it stays.
        ElencoPrecursori.pop_back();
        // This is the mean share of the formation's presences that each chosen precursor preceded.
        // Counts summing to 30 over 10 presences and 3 precursors give 1.0, that is 100%.
        const double perc = static_cast<double>(SommaConteggi) / pres / PrecursoriConsiderati;
        const std::string testoPerc = Formato::Chiocciole(Formato::Decimale(perc * 100, 1, 2) + "%", 7);
        std::string testo;
        for (int e = 0; e <= tabella.UltimoIndiceFormazione[static_cast<std::size_t>(f)]; ++e)
            testo += (e ? "." : "") + Dx(tabella.Numeri(f)[e], 2);
        RigaScia riga;
        riga.Celle = {Cella(testo, Testo, true, ColoreBlu),
                      Cella(o.Fonte == FonteScia::SuperEnalotto ? Formato::Chiocciole(" " + std::to_string(pres), 4)
                                                            : Dx(pres, 4),
                        pres, true, ColoreVerde),
                      Cella(ElencoPrecursori, Testo, false, -1),
                      Cella(testoPerc, Formato::NumeroDelTesto(testoPerc), true, ColoreRosso)};
        // The label is the formation's index in the table.
        riga.Etichetta = std::to_string(f);
        ris.Rilevazione.push_back(std::move(riga));
    }
    // With no listed formation, the verification parts stay empty.
    if (ris.Rilevazione.empty()) return esito;

    // Verification window.
    const std::int32_t primo = std::max<std::int32_t>(1, EstrazioneVerifica - NumeroSuccessivi + 1);
    // The window holds NumeroSuccessivi records ending at EstrazioneVerifica, clipped at record 1:
    // Verifica 500 with 10 successivi marks records 491 to 500.
    ris.DescrizioneVerifica = DescrizioneVerifica(data(primo), data(EstrazioneVerifica));
    std::fill(std::begin(NumeroVisto), std::end(NumeroVisto), false);
    for (std::int32_t r = EstrazioneVerifica; r >= primo; --r)
        if (estrazioni.Valida(r))
            for (int i = 0; i < quanti; ++i) NumeroVisto[estrazioni.Numeri(r)[i]] = true;
    // Unfilled precursor slots hold 0, so clearing slot 0 keeps unlisted formations at zero marked
    // precursors.
    NumeroVisto[0] = false;
    for (std::int32_t f = 0; f < F; ++f)
        for (int k = 1; k <= NumeroPrecursori; ++k) {
            const int x = PrecursoriSceltiFormazioni[static_cast<std::size_t>(f) * 10 + k];
            if (!NumeroVisto[x]) continue;
            auto& presenti = PrecursoriPresentiFormazioni[static_cast<std::size_t>(f)];
            presenti += 1;
            MassimoPresenti = std::max(MassimoPresenti, presenti);
            auto& elenco = ElencoPrecursoriPresenti[static_cast<std::size_t>(f)];
            if (!elenco.empty()) elenco += " - ";
            elenco += Dx(x, 2);
        }

    // Ranking of the formations.
    std::vector<std::string> lstOrdin;
    // Keys look like "003 000017": marked precursors, then the formation index, both zero-padded
    // so the text sort orders them numerically.
    auto chiave = [&](std::int32_t f) {
        return Formato::Zeri(PrecursoriPresentiFormazioni[static_cast<std::size_t>(f)], 3) + " " + Formato::Zeri(f, 6);
    };
    // Nothing is ranked when no formation has a marked precursor.
    if (MassimoPresenti > 0) {
        for (std::int32_t f = 0; f < F; ++f)
            if (PrecursoriPresentiFormazioni[static_cast<std::size_t>(f)] == MassimoPresenti) lstOrdin.push_back(chiave(f));
        // When fewer than six formations tie at the top and the top exceeds 3, the formations one
        // below it, and then two below it, are added.
        for (int sotto = 1; sotto <= 2; ++sotto) {
            if (!(lstOrdin.size() < 6 && MassimoPresenti > 3)) break;
            std::size_t aggiunte = 0;
            for (std::int32_t f = 0; f < F; ++f) {
                if (PrecursoriPresentiFormazioni[static_cast<std::size_t>(f)] == MassimoPresenti - sotto) {
                    lstOrdin.push_back(chiave(f));
                    ++aggiunte;
                }
                // Ends the scan once the list size plus this round's additions exceeds 5. Since
                // the added keys are already in the list, 2 at the top plus 2 added give 4 + 2 =
                // 6, and the scan stops.
                if (lstOrdin.size() + aggiunte > 5) break;
            }
        }
    }
    std::sort(lstOrdin.begin(), lstOrdin.end());

    // Second list.
    for (std::size_t n = 0; n < lstOrdin.size() && n < 20; ++n) {
        const std::string& k = lstOrdin[lstOrdin.size() - 1 - n];
        const std::int32_t f = std::stoi(k.substr(k.size() - 6));
        // UltimaPresenza starts just before the period, so a first presence at Inizio + 4 gives a
        // delay of 4.
        std::int32_t Frequenza = 0, RitardoMassimo = 0, UltimaPresenza = EstrazioneInizio - 1;
        // Runs to the archive's last record, not to the end of the period.
        for (std::int32_t r = EstrazioneInizio; r <= NumeroEstrazioni; ++r) {
            if (!estrazioni.Valida(r)) continue;
            int conta = 0;
            for (int e = 0; e <= tabella.UltimoIndiceFormazione[static_cast<std::size_t>(f)]; ++e)
                for (int i = 0; i < quanti; ++i)
                    if (tabella.Numeri(f)[e] == estrazioni.Numeri(r)[i]) ++conta;
            if (conta < NumeriInFormazione) continue;
            ++Frequenza;
            if (r - UltimaPresenza - 1 > RitardoMassimo) RitardoMassimo = r - UltimaPresenza - 1;
            UltimaPresenza = r;
        }
        // Current delay; a formation never present gets NumeroEstrazioni - Inizio + 1.
        const std::int32_t Ritardo = NumeroEstrazioni - UltimaPresenza;
        std::string testo;
        for (int e = 0; e <= tabella.UltimoIndiceFormazione[static_cast<std::size_t>(f)]; ++e)
            testo += (e ? "." : "") + std::to_string(tabella.Numeri(f)[e]);
        std::string ic = "N.D.";
        // Presences per period draw times the current delay: 20 presences over a period of 200
        // with a delay of 30 give 3.0.
        if (TotaleEstrazioni != 0)
            ic = Formato::Chiocciole(Formato::Decimale(static_cast<double>(Frequenza) / TotaleEstrazioni * Ritardo, 1, 1), 4);
        RigaScia riga;
        riga.Celle = {Cella(testo, Testo, true, ColoreBlu),
                      Cella(ElencoPrecursoriPresenti[static_cast<std::size_t>(f)], Testo, false, -1),
                      Cella(Dx(RitardoMassimo, 5), RitardoMassimo, true, -1),
                      Cella(Dx(Ritardo, 5), Ritardo, true, NumeroSuccessivi < Ritardo ? ColoreVerde : ColoreRosso),
                      Cella(Dx(Frequenza, 4), Frequenza, true, -1),
                      Cella(ic, Formato::NumeroDelTesto(ic), false, -1)};
        riga.Etichetta = std::to_string(f);
        ris.Verifica.push_back(std::move(riga));
    }
    return esito;
}

std::string DifferenzaSciaFormazioni(const RisultatoSciaFormazioni& a, const RisultatoSciaFormazioni& b)
{
    // The stop flag is compared first, then the trail, then the presences of every formation; the
    // first difference found is returned.
    if (a.Fermata != b.Fermata) return a.Fermata ? "fermata" : "non fermata";
    if (auto d = DifferenzaScia(a.Scia, b.Scia); !d.empty()) return d;
    if (a.PresenzeFormazioni != b.PresenzeFormazioni) return "presenze delle formazioni";
    return {};
}

} // namespace Riferimento

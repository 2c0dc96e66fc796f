#include "core/precursors/Scia.h"

#include <algorithm>
#include <cmath>

#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/builder/engines/Classifica.h"
#include "core/precursors/InsiemiScia.h"

namespace Precursori {

namespace {

CellaScia Cella(std::string testo, double valore, bool grassetto, int colore)
{
    CellaScia c;
    c.Testo = std::move(testo);
    c.Valore = valore;
    c.Grassetto = grassetto;
    c.Colore = colore;
    return c;
}

constexpr double Testuale = std::numeric_limits<double>::quiet_NaN();

// One verified target: its row in the detection list, its precursors present.
struct Presente {
    int riga;
    std::vector<int> precursori;
};

// Longest and current delay of the records `uscite` (ascending) counted from `inizio`
// to the last archived draw `ultimo`: the longest run of draws without the target that
// ended with an appearance, and the draws since its last appearance.
std::pair<std::int32_t, std::int32_t> Ritardi(const std::vector<std::int32_t>& uscite, std::int32_t inizio,
                                              std::int32_t ultimo)
{
    std::int32_t ultima = inizio - 1, storico = 0;
    for (std::int32_t r : uscite) {
        storico = std::max(storico, r - 1 - ultima);
        ultima = r;
    }
    return {storico, ultimo - ultima};
}

} // namespace

std::string TestoAmbata(int n) { return Formato::Chiocciole(std::to_string(n), 5); }
std::string TestoAmboRilevazione(int a, int b)
{
    return Formato::Chiocciole(std::to_string(a), 4) + " - " + Formato::Chiocciole(std::to_string(b), 2);
}
std::string TestoAmboVerifica(int a, int b)
{
    return Formato::Chiocciole(std::to_string(a), 2) + " - " + Formato::Chiocciole(std::to_string(b), 2);
}
std::string TestoPresenze(std::int32_t n) { return Formato::Chiocciole(" " + std::to_string(n), 4); }
std::string TestoPercentuale2(double quota) { return Formato::Chiocciole(Formato::Decimale(quota * 100, 1, 2) + "%", 7); }
std::string TestoPercentuale1(double quota) { return Formato::Chiocciole(Formato::Decimale(quota * 100, 1, 1) + "%", 6); }
double FiguraMostrata(const std::string& testo) { return Formato::NumeroDelTesto(testo); }

std::string DescrizioneVerifica(const std::string& da, const std::string& a)
{
    return "Verifica presenze precursori dal " + da + " al " + a;
}

std::string DescrizioneRilevazione(const std::string& da, const std::string& a, const std::string& precedenti)
{
    return "Rilevazione precursori dal " + da + " al " + a + " nei " + precedenti + " colpi precedenti";
}

std::vector<int> OrdineDecrescente(const std::vector<RigaScia>& righe, int colonna)
{
    std::vector<int> ordine(righe.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<int>(i);
    auto valore = [&](int i) {
        const auto& celle = righe[static_cast<std::size_t>(i)].Celle;
        return colonna < static_cast<int>(celle.size()) ? celle[static_cast<std::size_t>(colonna)].Valore : Testuale;
    };
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const double va = valore(a), vb = valore(b);
        if (std::isnan(va) || std::isnan(vb)) return !std::isnan(va) && std::isnan(vb);   // no figure: last
        return va > vb;
    });
    return ordine;
}

std::vector<int> PrecursoriMigliori(const std::array<std::int32_t, 91>& conteggi, int K)
{
    using namespace Costruttore::Classifica;
    Selezione s(static_cast<std::size_t>(std::clamp(K, 0, 90)));
    for (int p = 1; p <= 90; ++p) s.Aggiungi(Voce{conteggi[static_cast<std::size_t>(p)], 0, 90 - p});
    std::vector<int> migliori;
    for (const Voce& v : s.Ordinate()) migliori.push_back(90 - static_cast<int>(v.Indice));
    return migliori;
}

RigaScia RigaRilevazione(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::int32_t presenze,
                         const std::vector<int>& migliori, const std::array<std::int32_t, 91>& conteggi,
                         std::string etichetta)
{
    std::int64_t somma = 0;
    std::string elenco;
    for (int p : migliori) {
        somma += conteggi[static_cast<std::size_t>(p)];
        elenco += Formato::Chiocciole(std::to_string(p), 3) + " -";
    }
    if (!elenco.empty()) elenco.pop_back();
    const double quota = migliori.empty() || presenze == 0
                             ? 0.0
                             : static_cast<double>(somma) / presenze / static_cast<double>(migliori.size());
    const std::string percentuale = TestoPercentuale2(quota);
    RigaScia r;
    r.Celle = {Cella(bersaglio, numerico ? valoreBersaglio : Testuale, true, ColoreBlu),
               Cella(TestoPresenze(presenze), presenze, true, ColoreVerde), Cella(elenco, Testuale, false, -1),
               Cella(percentuale, FiguraMostrata(percentuale), true, ColoreRosso)};
    r.Etichetta = std::move(etichetta);
    return r;
}

RigaScia RigaVerifica(const std::string& bersaglio, bool numerico, double valoreBersaglio,
                      const std::vector<int>& presenti, const std::string& separatore, std::int32_t ritardoStorico,
                      std::int32_t ritardoAttuale, int S, std::int32_t presenze, double quota, std::string etichetta)
{
    std::string elenco;
    for (std::size_t i = 0; i < presenti.size(); ++i)
        elenco += (i ? separatore : "") + Formato::Chiocciole(std::to_string(presenti[i]), 2);
    const std::string percentuale = TestoPercentuale1(quota);
    RigaScia r;
    r.Celle = {
        Cella(bersaglio, numerico ? valoreBersaglio : Testuale, true, ColoreBlu),
        Cella(Formato::Chiocciole(std::to_string(presenti.size()), 3) + " (" + elenco + ")", Testuale, false, -1),
        Cella(Formato::Chiocciole(std::to_string(ritardoStorico), 5), ritardoStorico, true, -1),
        Cella(Formato::Chiocciole(std::to_string(ritardoAttuale), 5), ritardoAttuale, true,
              ritardoAttuale > S ? ColoreVerde : ColoreRosso),
        Cella(TestoPresenze(presenze), presenze, true, -1),
        Cella(percentuale, FiguraMostrata(percentuale), true, ColoreRosso)};
    r.Etichetta = std::move(etichetta);
    return r;
}

RisultatoScia CalcolaScia(const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                          const OpzioniScia& o)
{
    RisultatoScia ris;
    const std::int32_t N = UltimoRecord(o.Fonte, lotto, super);
    const int P = std::max(o.Precedenti, 0), K = std::max(o.Precursori, 1), S = std::max(o.Successivi, 1);
    const std::int32_t V = o.Verifica;
    // The verification window never reaches below the first record.
    const std::int32_t primoVerifica = std::max<std::int32_t>(1, V - S + 1);
    ris.EstrazioneInizio = o.Inizio;
    ris.EstrazioneFine = o.Fine;
    ris.EstrazioneVerifica = V;
    ris.NumeroPrecedenti = P;
    ris.IntestazioneRilevazione = o.Ambo ? "  Ambo" : "Ambata";
    ris.IntestazioneVerifica = o.Ambo ? "Ambo" : "Ambata";
    ris.ColonnaOrdineRilevazione = o.OrdinePercentuale ? 3 : 1;
    auto data = [&](std::int32_t r) { return DataRecord(o.Fonte, lotto, super, r); };
    ris.DescrizioneStatistica = DescrizioneRilevazione(data(o.Inizio), data(o.Fine), o.TestoPrecedenti);

    const std::int32_t da = std::max<std::int32_t>(1, std::min({o.Inizio - P, primoVerifica, o.Inizio}));
    const EstrazioniScia e = EstrazioniScia::Crea(o.Fonte, lotto, super, o.Ruota, da, N);
    const InsiemiScia insiemi(e);

    // ---- detection
    std::array<InsiemeRecord, 91> W, Nt;
    for (int n = 1; n <= 90; ++n) {
        W[static_cast<std::size_t>(n)] = insiemi.FinestraAvvistamento(n, P);
        Nt[static_cast<std::size_t>(n)] = insiemi.Occorrenze(n).Tagliato(o.Inizio, o.Fine);
    }
    auto sel = [&](int n) { return o.Selezionati[static_cast<std::size_t>(n)]; };
    std::vector<std::vector<int>> migliori;        // per row
    std::vector<std::pair<int, int>> bersagli;     // per row: the number (b = 0) or the pair
    std::vector<std::int32_t> presenze;            // per row
    if (!o.Ambo) {
        for (int t = 1; t <= 90; ++t) {
            const auto& insieme = Nt[static_cast<std::size_t>(t)];
            const std::int32_t pres = insieme.Conta();
            if (!sel(t) || pres < 2) continue;
            const auto c = InsiemiScia::Conteggi(insieme, W);
            migliori.push_back(PrecursoriMigliori(c, K));
            ris.Rilevazione.push_back(RigaRilevazione(TestoAmbata(t), true, t, pres, migliori.back(), c, std::to_string(t)));
            bersagli.emplace_back(t, 0);
            presenze.push_back(pres);
        }
    } else {
        for (int a = 1; a <= 89; ++a) {
            if (!sel(a)) continue;
            for (int b = a + 1; b <= 90; ++b) {
                if (!sel(b)) continue;
                const InsiemeRecord ab = Nt[static_cast<std::size_t>(a)] & Nt[static_cast<std::size_t>(b)];
                const std::int32_t pres = ab.Conta();
                if (pres < 6) continue;
                const auto c = InsiemiScia::Conteggi(ab, W);
                migliori.push_back(PrecursoriMigliori(c, K));
                ris.Rilevazione.push_back(RigaRilevazione(TestoAmboRilevazione(a, b), false, 0, pres, migliori.back(), c,
                                                          std::to_string(a) + "-" + std::to_string(b)));
                bersagli.emplace_back(a, b);
                presenze.push_back(pres);
            }
        }
    }
    const auto ordine = OrdineDecrescente(ris.Rilevazione, ris.ColonnaOrdineRilevazione);
    ris.Bersagli.assign(ordine.begin(), ordine.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(20, ordine.size())));

    // ---- verification
    ris.DescrizioneVerifica = DescrizioneVerifica(data(primoVerifica), data(V));
    Maschera90 visto;
    for (std::int32_t r = primoVerifica; r <= V; ++r) visto |= e.MascheraVerifica(r);

    std::vector<Presente> presenti;
    for (int riga : ris.Bersagli) {
        Presente p{riga, {}};
        for (int x : migliori[static_cast<std::size_t>(riga)])
            if (visto.Contiene(x)) p.precursori.push_back(x);
        if (!p.precursori.empty()) presenti.push_back(std::move(p));
    }
    // Most precursors present first, then the higher number (pair: first number, then second).
    std::stable_sort(presenti.begin(), presenti.end(), [&](const Presente& x, const Presente& y) {
        if (x.precursori.size() != y.precursori.size()) return x.precursori.size() > y.precursori.size();
        return bersagli[static_cast<std::size_t>(x.riga)] > bersagli[static_cast<std::size_t>(y.riga)];
    });
    if (presenti.size() > 20) presenti.resize(20);

    for (const Presente& p : presenti) {
        const auto [a, b] = bersagli[static_cast<std::size_t>(p.riga)];
        const std::int32_t pres = presenze[static_cast<std::size_t>(p.riga)];
        // The draws of the target from the period's start to the last archived draw.
        std::vector<std::int32_t> uscite;
        for (std::int32_t r = o.Inizio; r <= N; ++r) {
            const bool esce = b == 0 ? e.Maschera(r).Contiene(a)
                                     : e.MascheraVerifica(r).Contiene(a) && e.MascheraVerifica(r).Contiene(b);
            if (esce) uscite.push_back(r);
        }
        const auto [storico, attuale] = Ritardi(uscite, o.Inizio, N);
        const InsiemeRecord T = b == 0 ? Nt[static_cast<std::size_t>(a)]
                                       : Nt[static_cast<std::size_t>(a)] & Nt[static_cast<std::size_t>(b)];
        std::int64_t somma = 0;
        for (int x : p.precursori) somma += ContaIntersezione(T, W[static_cast<std::size_t>(x)]);
        const double quota = static_cast<double>(somma) / pres / static_cast<double>(p.precursori.size());
        const auto& riga = ris.Rilevazione[static_cast<std::size_t>(p.riga)];
        if (b == 0)
            ris.Verifica.push_back(RigaVerifica(TestoAmbata(a), true, a, p.precursori, " - ", storico, attuale, S, pres,
                                                quota, riga.Etichetta));
        else
            ris.Verifica.push_back(RigaVerifica(TestoAmboVerifica(a, b), false, 0, p.precursori, "-", storico, attuale, S,
                                                pres, quota, riga.Etichetta));
    }
    return ris;
}

} // namespace Precursori

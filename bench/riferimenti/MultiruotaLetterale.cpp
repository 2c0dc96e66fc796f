#include "riferimenti/MultiruotaLetterale.h"

#include <array>
#include <string>

#include "core/app/Lotto.h"

namespace Riferimento {

using namespace Multiruota;

namespace {

// The formations of one draw, built afresh from the five numbers of the chosen wheel in draw
// order: five ambate; ten ambi on the position pairs (1,2) (1,3) (1,4) (1,5) (2,3) (2,4) (2,5)
// (3,4) (3,5) (4,5); ten terni on the triples (1,2,3) (1,2,4) (1,2,5) (1,3,4) (1,3,5) (1,4,5)
// (2,3,4) (2,3,5) (2,4,5) (3,4,5).
int FormazioniDellEstrazione(const int (&n)[6], Tipo tipo, int (&tabella)[11][3])
{
    int k = 0;
    if (tipo == Tipo::Ambate) {
        for (int p = 1; p <= 5; ++p) {
            ++k;
            tabella[k][0] = n[p];
            tabella[k][1] = 0;
            tabella[k][2] = 0;
        }
    } else if (tipo == Tipo::Ambi) {
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j) {
                ++k;
                tabella[k][0] = n[i];
                tabella[k][1] = n[j];
                tabella[k][2] = 0;
            }
    } else {
        for (int i = 1; i <= 3; ++i)
            for (int j = i + 1; j <= 4; ++j)
                for (int l = j + 1; l <= 5; ++l) {
                    ++k;
                    tabella[k][0] = n[i];
                    tabella[k][1] = n[j];
                    tabella[k][2] = n[l];
                }
    }
    return k;
}

// The hit test on the five numbers of one wheel of one later draw: the count of the
// formation's numbers among the five reaches 1 for an ambata, 2 for an ambo and an ambo in
// terzina, 3 for a terno. A formation holding a 0 or the same number twice (only a
// damaged archive gives one) is present nowhere.
bool Uscita(const int (&f)[3], Tipo tipo, const RecordEstrazione& r, int ruota)
{
    int quanti = 1, soglia = 1;
    if (tipo == Tipo::Ambi) quanti = 2, soglia = 2;
    if (tipo == Tipo::AmbiInTerzina) quanti = 3, soglia = 2;
    if (tipo == Tipo::Terni) quanti = 3, soglia = 3;
    for (int i = 0; i < quanti; ++i) {
        if (f[i] < 1 || f[i] > 90) return false;
        for (int j = 0; j < i; ++j)
            if (f[j] == f[i]) return false;
    }
    // Each number of the formation counts once, found on the wheel or not: a damaged wheel
    // that repeats a number does not hold an ambo of that number twice.
    int conta = 0;
    for (int i = 0; i < quanti; ++i) {
        bool trovato = false;
        for (int p = 1; p <= 5; ++p)
            if (r.Numero(ruota, p) == f[i]) trovato = true;
        if (trovato) ++conta;
    }
    return conta >= soglia;
}

std::string DuePosti(int n)
{
    std::string s = std::to_string(n);
    while (s.size() < 2) s = " " + s;
    return s;
}

} // namespace

std::vector<RigaNumeri> NonSfaldatiLetterale(const Archivio& archivio, const OpzioniNonSfaldati& o)
{
    std::vector<RigaNumeri> righe;
    const std::int32_t D = o.riferimento;
    std::int32_t inizio = D - o.estrazioni;
    if (inizio < 1) inizio = 1;
    const std::int32_t ultima = o.tipo == Tipo::Ambate ? D - 1 : D;
    int quanti = 1;
    if (o.tipo == Tipo::Ambi) quanti = 2;
    if (o.tipo == Tipo::AmbiInTerzina || o.tipo == Tipo::Terni) quanti = 3;
    for (std::int32_t r = inizio; r <= ultima; ++r) {
        const RecordEstrazione& rr = archivio[static_cast<std::size_t>(r - 1)];
        int n[6] = {0, 0, 0, 0, 0, 0};
        for (int p = 1; p <= 5; ++p) n[p] = rr.Numero(o.ruota, p);
        if (n[1] < 1 || n[1] > 90) continue;
        int tabella[11][3] = {};
        const int formazioni = FormazioniDellEstrazione(n, o.tipo, tabella);
        for (int k = 1; k <= formazioni; ++k) {
            bool sfaldata = false;
            for (std::int32_t s = r + 1; s <= D && !sfaldata; ++s)
                for (int w = 1; w <= 11 && !sfaldata; ++w)
                    sfaldata = Uscita(tabella[k], o.tipo, archivio[static_cast<std::size_t>(s - 1)], w);
            if (sfaldata) continue;
            RigaNumeri riga;
            riga.genere = GenereRiga::NonSfaldata;
            riga.testi[0] = rr.DataTesto();
            for (int p = 1; p <= 5; ++p) {
                riga.testi[static_cast<std::size_t>(p)] = DuePosti(n[p]);
                bool suo = false;
                for (int i = 0; i < quanti; ++i)
                    if (n[p] != 0 && n[p] == tabella[k][i]) suo = true;
                riga.evidenziati[static_cast<std::size_t>(p - 1)] = suo;
            }
            std::string ritardo = std::to_string(D - r);
            while (ritardo.size() < 3) ritardo = " " + ritardo;
            riga.testi[6] = ritardo;
            riga.testi[7] = o.tipo == Tipo::Ambate ? "--" : Lotto::SigleRuote[static_cast<std::size_t>(o.ruota)];
            std::string est = std::to_string(r);
            while (est.size() < 5) est = "0" + est;
            riga.testi[8] = est;
            riga.testi[9] = "--";
            riga.etichetta = std::to_string(r);
            righe.push_back(riga);
        }
    }
    return righe;
}

} // namespace Riferimento

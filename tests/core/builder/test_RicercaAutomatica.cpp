#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "core/builder/engines/RicercaAutomatica.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"
#include "RicercaDiProva.h"

namespace {

using namespace Costruttore;

// What the window lists first after one search, ordered here as the list orders it: by
// "Pres./Quantità" descending (a text that shows no number below every number), or by
// "Numero" ascending for Ambi and Codici with every spia value; equal keys in engine order.
std::optional<RigaMultiRuota> PrimaRigaDellaLista(const ParametriRicerca& p, const RisultatoRicerca& r)
{
    std::vector<std::size_t> ordine(r.Risultati.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    const bool perNumero = (p.TipoRicerca == TipoRicerca::Ambi || p.TipoRicerca == TipoRicerca::Codici) && p.TuttiINumeri && !r.Interrotto;
    if (perNumero) {
        std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
            return r.Risultati[a].SottoVoci[3] < r.Risultati[b].SottoVoci[3];
        });
    } else {
        auto v = [&](std::size_t i) {
            const double x = Formato::NumeroDelTesto(r.Risultati[i].SottoVoci[1]);
            return std::isnan(x) ? -std::numeric_limits<double>::infinity() : x;
        };
        std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return v(b) < v(a); });
    }
    if (ordine.empty()) return std::nullopt;
    const auto& a = r.Risultati[ordine[0]];
    RigaMultiRuota riga;
    riga.Testo = a.Testo;
    for (std::size_t i = 0; i < 4; ++i) riga.SottoVoci[i] = a.SottoVoci[i];
    return riga;
}

std::vector<std::string> Testi(const RigaMultiRuota& r)
{
    std::vector<std::string> t{r.Testo};
    t.insert(t.end(), r.SottoVoci.begin(), r.SottoVoci.end());
    return t;
}
std::vector<std::vector<std::string>> Testi(const std::vector<RigaMultiRuota>& righe)
{
    std::vector<std::vector<std::string>> t;
    for (const auto& r : righe) t.push_back(Testi(r));
    return t;
}
std::vector<std::string> Testi(const RisultatoAlgoritmo& r)
{
    return {r.Testo, r.SottoVoci[0], r.SottoVoci[1], r.SottoVoci[2], r.SottoVoci[3], r.Codice};
}

std::array<bool, 12> Ruote(std::initializer_list<int> w)
{
    std::array<bool, 12> a{};
    for (int x : w) a[static_cast<std::size_t>(x)] = true;
    return a;
}

// An automatic search over a validated run, and the same combinations searched one by one.
struct Serie {
    Prova::RicercaCostruttore ricerca;
    TabellaTerzine terzine{};
    DatiRicercaAutomatica dati;

    void Prepara(const OpzioniCostruttore& o, std::array<bool, 12> ricercaScelta, int k, std::array<bool, 12> giocoScelta,
                 int g)
    {
        const bool amboSpia = o.TipoSpia == TipoSpia::Ambo;
        if (amboSpia) {
            ricerca.esito = o.TipoRicerca == TipoRicerca::Ambate ? ValidaRicercaAmbateAmboSpia(o) : ValidaRicercaAmboSpia(o);
            ASSERT_TRUE(ricerca.esito.Valida) << ricerca.esito.Rifiuto.Messaggio;
            const auto& archivio = Archivi::ArchivioEstrazioni();
            ricerca.caricate = CaricaEstrazioni(archivio, ricerca.esito.Parametri.InizioPeriodo,
                                                ricerca.esito.Parametri.FinePeriodo);
            ricerca.indici = CalcolaIndiceMese(archivio);
        } else {
            ricerca.Prepara(o, o.TipoRicerca == TipoRicerca::Ambate);
        }
        for (std::size_t i = 1; i <= RigheTerzine; ++i)
            terzine[i] = {static_cast<std::int16_t>((i * 7) % 90 + 1), static_cast<std::int16_t>((i * 13) % 90 + 1),
                          static_cast<std::int16_t>((i * 29) % 90 + 1)};
        dati.Parametri = &ricerca.esito.Parametri;
        dati.Estrazioni = &ricerca.caricate;
        dati.Indici = &ricerca.indici;
        dati.Terzine = &terzine;
        dati.Motore = MotoreDellaRicerca(ricerca.esito.Parametri);
        ASSERT_NE(dati.Motore, nullptr);
        dati.Ricerca = CombinazioniRuote(ricercaScelta, k);
        dati.Gioco = CombinazioniRuote(giocoScelta, g);
    }

    // The engine run once per combination, in order: the rows the window adds, and the last run.
    std::vector<RigaMultiRuota> UnaPerUna(RisultatoRicerca* ultimo = nullptr) const
    {
        std::vector<RigaMultiRuota> righe;
        ParametriRicerca p = *dati.Parametri;
        ContestoRicerca c;
        c.Parametri = &p;
        c.Estrazioni = dati.Estrazioni;
        c.Indici = dati.Indici;
        c.Terzine = dati.Terzine;
        for (const auto& r : dati.Ricerca)
            for (const auto& g : dati.Gioco) {
                p.RuoteRicerca = Ruote({});
                for (int w : r) p.RuoteRicerca[static_cast<std::size_t>(w)] = true;
                p.RuoteGioco = Ruote({});
                for (int w : g) p.RuoteGioco[static_cast<std::size_t>(w)] = true;
                auto esito = dati.Motore(c, {});
                if (auto riga = PrimaRigaDellaLista(p, esito)) {
                    riga->SottoVoci[4] = SigleRuote(r);
                    riga->SottoVoci[5] = SigleRuote(g);
                    righe.push_back(std::move(*riga));
                }
                if (ultimo) *ultimo = std::move(esito);
            }
        return righe;
    }
};

void ConfrontaUltima(const EsitoRicercaAutomatica& e, const RisultatoRicerca& atteso)
{
    ASSERT_TRUE(e.Ultima);
    const auto& r = e.Ultima->Risultato;
    ASSERT_EQ(r.Risultati.size(), atteso.Risultati.size());
    for (std::size_t i = 0; i < r.Risultati.size(); ++i) EXPECT_EQ(Testi(r.Risultati[i]), Testi(atteso.Risultati[i]));
    ASSERT_EQ(r.Uscite.size(), atteso.Uscite.size());
    for (std::size_t i = 0; i < r.Uscite.size(); ++i) EXPECT_EQ(r.Uscite[i].Testi(), atteso.Uscite[i].Testi());
    EXPECT_EQ(r.Sortite, atteso.Sortite);
    EXPECT_EQ(r.Previsioni, atteso.Previsioni);
}

// ---- the pieces of the run

TEST(RicercaAutomaticaRuote, CombinazioniNellOrdineDellaSerie)
{
    Lotto::InizializzaRuote();
    // Search wheels Bari and Cagliari one at a time, play wheels Bari, Cagliari, Firenze two at a time.
    std::vector<std::string> serie;
    for (const auto& r : CombinazioniRuote(Ruote({1, 2}), 1))
        for (const auto& g : CombinazioniRuote(Ruote({1, 2, 3}), 2)) serie.push_back(SigleRuote(r) + ";" + SigleRuote(g));
    EXPECT_EQ(serie, (std::vector<std::string>{"BA;BA-CA", "BA;BA-FI", "BA;CA-FI", "CA;BA-CA", "CA;BA-FI", "CA;CA-FI"}));
    EXPECT_EQ(CombinazioniRuote(Ruote({1, 2, 3, 4, 11}), 5).size(), 1u);
    EXPECT_EQ(CombinazioniRuote(Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 5).size(), 462u);
    EXPECT_TRUE(CombinazioniRuote(Ruote({1, 2}), 3).empty());
    EXPECT_TRUE(CombinazioniRuote(Ruote({1, 2}), 0).empty());
    EXPECT_EQ(SigleRuote(CombinazioniRuote(Ruote({3, 11}), 2)[0]), "FI-NZ");
}

TEST(RicercaAutomaticaRuote, CaselleLetteEDaRispuntare)
{
    // Box 0 stands for the ten regional wheels and is the only box ticked back.
    const auto s = LeggiScelteRuote(Ruote({0, 3, 11}));
    EXPECT_EQ(s.Scelta, Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(s.Originali, Ruote({0, 11}));
    const auto t = LeggiScelteRuote(Ruote({2, 11}));
    EXPECT_EQ(t.Scelta, Ruote({2, 11}));
    EXPECT_EQ(t.Originali, Ruote({2, 11}));
    EXPECT_TRUE(RestaSpuntata(t.Originali, {2, 11}));
    EXPECT_FALSE(RestaSpuntata(t.Originali, {2}));
    EXPECT_TRUE(RestaSpuntata(s.Originali, {11}));
    EXPECT_FALSE(RestaSpuntata(s.Originali, {4, 11}));
}

TEST(RicercaAutomaticaRuote, PrimaRigaComeLaLista)
{
    auto voce = [](const char* testo, const char* presenze, const char* numero) {
        RisultatoAlgoritmo a;
        a.Testo = testo;
        a.SottoVoci = {" 10", presenze, " 5,0 %", numero};
        return a;
    };
    RisultatoRicerca r;
    ParametriRicerca p;
    EXPECT_FALSE(PrimaRigaRisultati(p, r));
    // "  12 /    30" shows no number: the list keeps the engine's order.
    r.Risultati = {voce("primo", "   12 /    30", "7"), voce("secondo", "   40 /    90", "3")};
    EXPECT_EQ(PrimaRigaRisultati(p, r)->Testo, "primo");
    // A plain number sorts above the texts, the first of equal numbers first.
    r.Risultati.push_back(voce("terzo", "  5", "2"));
    r.Risultati.push_back(voce("quarto", " 5", "1"));
    EXPECT_EQ(PrimaRigaRisultati(p, r)->Testo, "terzo");
    // Ambi and Codici with every value: by "Numero", unless the run was stopped.
    p.TuttiINumeri = true;
    for (TipoRicerca tipo : {TipoRicerca::Ambi, TipoRicerca::Codici}) {
        p.TipoRicerca = tipo;
        EXPECT_EQ(PrimaRigaRisultati(p, r)->Testo, "quarto") << static_cast<int>(tipo);
    }
    r.Interrotto = true;
    EXPECT_EQ(PrimaRigaRisultati(p, r)->Testo, "terzo");
    r.Interrotto = false;
    p.TipoRicerca = TipoRicerca::TerzineAmbo;
    EXPECT_EQ(PrimaRigaRisultati(p, r)->Testo, "terzo");
}

// ---- the run against one search per combination

struct CasoSerie {
    const char* nome;
    std::function<void(OpzioniCostruttore&)> cambia;
};

const CasoSerie CasiSerie[] = {
    {"ambata, numero fisso", [](auto&) {}},
    {"ambata, tutti i numeri", [](auto& o) { o.Tipo = 1; o.Dal = "01/06/2025"; }},
    {"ambata, tutte le somme", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Tipo = 1; o.Dal = "01/07/2025"; }},
    {"ambata, differenza per sortite", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "12"; o.PeriodoPerDate = false; }},
    {"ambata, solo posizione, validità 1 e 2",
     [](auto& o) { o.SoloPosizionale = true; o.PosizioniValidita = {true, true, true, false, false, false}; }},
    {"ambata, ultima del mese", [](auto& o) { o.IndiceMensileScelto = 0; o.Dal = "01/01/2025"; }},
    {"ambi", [](auto& o) { o.TipoRicerca = TipoRicerca::Ambi; }},
    {"terzine per ambo", [](auto& o) { o.TipoRicerca = TipoRicerca::TerzineAmbo; }},
    {"terzine per terno", [](auto& o) { o.TipoRicerca = TipoRicerca::TerzineTerno; o.Tipo = 1; o.Dal = "01/06/2025"; }},
    {"codici, tutti i numeri",
     [](auto& o) { o.TipoRicerca = TipoRicerca::Codici; o.Tipo = 1; o.Dal = "01/07/2025"; o.Operazioni = {true, true, false}; }},
    {"ambata, ambo spia",
     [](auto& o) { o.TipoSpia = TipoSpia::Ambo; o.TipoAmbi = 1; o.Dal = "01/06/2025"; o.PosizioniAmbo = {true, true, true, true, true, true}; }},
    {"ambi, ambo spia",
     [](auto& o) { o.TipoRicerca = TipoRicerca::Ambi; o.TipoSpia = TipoSpia::Ambo; o.TipoAmbi = 1; o.Dal = "01/06/2025"; o.PosizioniAmbo = {true, true, true, true, true, true}; }},
};

// Eighty draws every third day from 01/01/2025, the Nazionale empty in the first thirty.
class RicercaAutomaticaProva : public ::testing::TestWithParam<CasoSerie> {
protected:
    void SetUp() override
    {
        cartella.Lotto(Prova::EstrazioniCasuali(80, Calendario::Data{1, 1, 2025}, 3, 4242, 30))
            .Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    Prova::CartellaProgramma cartella;
};

// Search wheels Bari, Cagliari and the Nazionale one and two at a time, play wheels Bari,
// Firenze, Napoli and the Nazionale one to three at a time: every row as the engine gives it
// searched one combination after another, on one thread and on several; the last search's
// lists in full.
TEST_P(RicercaAutomaticaProva, ComeUnaRicercaPerCombinazione)
{
    for (int k : {1, 2})
        for (int g : {1, 3}) {
            SCOPED_TRACE(std::to_string(k) + " di ricerca, " + std::to_string(g) + " di gioco");
            OpzioniCostruttore o = Prova::OpzioniCasuali();
            o.RuoteRicerca[1] = true;
            GetParam().cambia(o);
            Serie s;
            s.Prepara(o, Ruote({1, 2, 11}), k, Ruote({1, 3, 6, 11}), g);
            if (HasFatalFailure()) return;
            RisultatoRicerca ultimo;
            const auto attese = s.UnaPerUna(&ultimo);
            for (int thread : {1, 0}) {
                s.dati.Thread = thread;
                const auto e = CercaAutomatica(s.dati, {});
                EXPECT_FALSE(e.Fermata);
                EXPECT_EQ(Testi(e.Righe), Testi(attese)) << "thread " << thread;
                ConfrontaUltima(e, ultimo);
                ASSERT_TRUE(e.Ultima);
                EXPECT_EQ(e.Ultima->Parametri.RuoteRicerca, k == 1 ? Ruote({11}) : Ruote({2, 11}));
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Tipi, RicercaAutomaticaProva, ::testing::ValuesIn(CasiSerie),
                         [](const auto& info) {
                             std::string n;
                             for (char ch : std::string(info.param.nome))
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

// ---- the shipped archive

class RicercaAutomaticaSpedita : public Prova::SuArchiviSpediti {
protected:
    // Number 23 from 23/02/2025, 9 colpi; the kind, the index and the wheels are the test's.
    static OpzioniCostruttore Opzioni(int tipoRicerca, int indice)
    {
        OpzioniCostruttore o;
        o.TipoRicerca = static_cast<TipoRicerca>(tipoRicerca);   // 0 Ambate, 1 Ambi, 2 Terzine x ambo
        o.Numero = "23";
        o.IndiceMensileScelto = static_cast<std::int16_t>(indice);
        o.Colpi = "9";
        o.Dal = "23/02/2025";
        o.Al = "21/08/2026";
        o.RuoteRicerca[1] = o.RuoteGioco[1] = true;
        return o;
    }
};

// Ambate, Ambi and Terzine with "Tutti" and "Ultima": Bari, Napoli and Roma two at a time,
// played on Bari, Firenze, Napoli and the Nazionale two at a time.
TEST_F(RicercaAutomaticaSpedita, ComeUnaRicercaPerCombinazione)
{
    for (int tipo : {0, 1, 2})
        for (int indice : {22, 0}) {
            SCOPED_TRACE("tipo " + std::to_string(tipo) + ", indice " + std::to_string(indice));
            Serie s;
            s.Prepara(Opzioni(tipo, indice), Ruote({1, 6, 8}), 2, Ruote({1, 3, 6, 11}), 2);
            if (HasFatalFailure()) return;
            RisultatoRicerca ultimo;
            const auto attese = s.UnaPerUna(&ultimo);
            if (indice == 22) {
                EXPECT_GT(attese.size(), 10u);
            }
            const auto e = CercaAutomatica(s.dati, {});
            EXPECT_EQ(Testi(e.Righe), Testi(attese));
            ConfrontaUltima(e, ultimo);
        }
}

// A stop after n progress calls: the rows of the combinations completed before it, in order,
// and the last of them as the last search; more calls never give fewer rows. On one thread
// every check is a call; on several the rows are still a prefix of the whole series.
TEST_F(RicercaAutomaticaSpedita, StopDopoNChiamate)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE("tipo " + std::to_string(tipo));
        Serie s;
        s.Prepara(Opzioni(tipo, 22), Ruote({1, 6, 8}), 1, Ruote({1, 2, 3, 6}), 2);
        if (HasFatalFailure()) return;
        s.dati.IntervalloAvanzamento = std::chrono::nanoseconds(0);
        const auto tutte = Testi(CercaAutomatica(s.dati, {}).Righe);
        ASSERT_EQ(tutte.size(), 18u);
        auto prefisso = [&](const EsitoRicercaAutomatica& e) {
            const auto righe = Testi(e.Righe);
            return righe.size() <= tutte.size() && std::equal(righe.begin(), righe.end(), tutte.begin());
        };
        std::size_t prima = 0;
        bool parziale = false;   // some stop came after a row and before the end
        for (int n = 1; n <= 1 << 14; n *= 4) {
            for (int thread : {1, 0}) {
                s.dati.Thread = thread;
                std::atomic<int> chiamate{0};
                std::int64_t ultimoTotale = -1;
                const auto e = CercaAutomatica(s.dati, [&](std::int64_t, std::int64_t totale) {
                    ultimoTotale = totale;
                    return ++chiamate < n;
                });
                EXPECT_TRUE(prefisso(e)) << n << " chiamate, thread " << thread;
                EXPECT_EQ(e.Fermata, chiamate >= n) << n << " chiamate, thread " << thread;
                if (!e.Fermata) {
                    EXPECT_EQ(e.Righe.size(), tutte.size());
                }
                if (thread != 1) continue;
                EXPECT_LE(chiamate, n);
                EXPECT_EQ(ultimoTotale, 18);
                EXPECT_GE(e.Righe.size(), prima) << n;
                prima = e.Righe.size();
                if (e.Fermata && !e.Righe.empty()) parziale = true;
                if (n == 1) {
                    EXPECT_TRUE(e.Righe.empty());
                    EXPECT_FALSE(e.Ultima);
                }
                if (!e.Righe.empty()) {
                    ASSERT_TRUE(e.Ultima);
                    EXPECT_EQ(SigleRuote(CombinazioniRuote(e.Ultima->Parametri.RuoteGioco, 2)[0]), e.Righe.back().SottoVoci[5]);
                }
            }
        }
        EXPECT_TRUE(parziale);
    }
}

} // namespace

// The general statistics of delay sums: the runs beside their literal references on small
// archives made for each case and on the shipped archive, the listing, and the couples and
// terzine of a sum.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ambo/CoppieDiSomma.h"
#include "core/ambo/StatisticaSomme.h"
#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "ArchivioSpedito.h"
#include "riferimenti/AmboEnucleatoLetterale.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace mAmboEnucleato;

// Returns the archive that Archivi opened; it is valid only between a successful Apri and
// ChiudiArchivi.
const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }

// Each listed wheel index sets its flag; indices must lie in 0..11 for the std::array.
// PrimaEstrazione takes the whole per-wheel table.
ParametriStatistica Parametri(std::int32_t inizio, std::int32_t fine, std::initializer_list<int> ruote, bool solo = false)
{
    ParametriStatistica p;
    p.Inizio = inizio;
    p.Fine = fine;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota;
    p.SoloAmbiMatematici = solo;
    return p;
}

// The run of the engine into statistics of its own, beside the reference.
std::string Confronta(const ParametriStatistica& p, bool terzine)
{
    // The engine writes into a local Statistiche, so a comparison never changes Risultati(). An
    // empty returned text means no difference was found.
    const auto atteso = terzine ? Riferimento::StatisticaTerzineLetterale(Archivio(), p)
                                : Riferimento::StatisticaAmbiLetterale(Archivio(), p);
    Statistiche s;
    const auto r = terzine ? StatisticaSommeTerzine(Archivio(), p, s) : StatisticaSommeAmbi(Archivio(), p, s);
    return Riferimento::DifferenzeStatistica(atteso, r, s, p.SoloAmbiMatematici);
}

// One small archive and period per case. When verifica is nullptr the case is only compared with
// the reference.
struct Caso {
    const char* nome;
    std::function<std::vector<Prova::Estrazione>()> estrazioni;
    std::int32_t inizio, fine;
    bool solo;
    // what the case is made to show, on the engine's result
    std::function<void(const RisultatoStatistica&)> verifica;
};

std::vector<Prova::Estrazione> Casuali(int quante, int massimo, std::uint32_t seme = 7)
{
    return Prova::EstrazioniCasuali(seme, quante, massimo);
}

TEST(StatisticaSomme, UgualeAlRiferimentoSuArchiviDiProva)
{
    // Every case runs on wheels 1, 2 and 11, once as ambi and once as terzine.
    const Caso casi[] = {
        {"riscaldamento dentro il periodo", [] { return Casuali(420, 90); }, 1, 420, false,
         [](const RisultatoStatistica& r) {
             // The first 150 (or 300) draws only warm up; they are analysed all the same. The
             // wheel's first record is never analysed.
             EXPECT_EQ(r.EstrazioniAnalizzate[1], 419);
         }},
        {"preriscaldamento con la ruota assente in alcune estrazioni",
         [] {
             auto e = Casuali(700, 90, 11);
             // Empties the first wheel entry of draws 320, 323, … 698 (0-based), so that wheel is
             // missing in some draws before and inside the period 650..700.
             for (int i = 320; i < 700; i += 3) e[static_cast<std::size_t>(i)].ruote[0].clear();
             return e;
         },
         650, 700, false, nullptr},
        {"somme piccole: pari merito e assenze ripetute", [] { return Casuali(900, 14, 3); }, 1, 900, false,
         [](const RisultatoStatistica& r) { EXPECT_GT(r.Somme[1].FrequenzaMassima, 100); }},
        {"solo ambi matematici", [] { return Casuali(600, 20, 5); }, 1, 600, true,
         [](const RisultatoStatistica& r) { EXPECT_TRUE(r.SoloAmbiMatematici != r.Terzine); }},
        {"somma oltre la tabella",
         [] {
             auto e = Casuali(450, 88, 9);
             // Every other draw uses numbers up to 88, so the 89 and 90 put in the last draw
             // appear for the first time there.
             auto& ultima = e.back().ruote[0];
             ultima = {89, 90, 1, 2, 3};
             return e;
         },
         1, 450, false,
         [](const RisultatoStatistica& r) {
             // 89 and 90 came out together after 449 draws: their sums have no place in the tables.
             long totale = 0;
             for (auto f : r.Somme[1].Frequenza) totale += f;
             // Five numbers give 10 ambi and 10 terzine per draw, so the analysed draws after
             // warm-up could add at most (450 − 150) × 10 = 3000 for ambi. A total below that
             // shows some sums were left out of the tables.
             EXPECT_LT(totale, (450 - (r.Terzine ? 300 : 150)) * 10);
         }},
        {"fine prima dell'inizio", [] { return Casuali(400, 90); }, 390, 380, false,
         [](const RisultatoStatistica& r) { EXPECT_EQ(r.Somme[1].FrequenzaMassima, 0); }},
    };
    for (const auto& c : casi) {
        Prova::CartellaProgramma cartella;
        // Each case gets its own folder with its draws and one Super record; Apri returns an empty
        // text on success.
        cartella.Lotto(c.estrazioni()).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        for (bool terzine : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (terzine ? " (terzine)" : " (ambi)"));
            const auto p = Parametri(c.inizio, c.fine, {1, 2, 11}, c.solo);
            EXPECT_EQ(Confronta(p, terzine), "");
            if (c.verifica) {
                Statistiche s;
                // The check reruns the engine into its own Statistiche, because Confronta does not
                // hand back its result.
                const auto r = terzine ? StatisticaSommeTerzine(Archivio(), p, s) : StatisticaSommeAmbi(Archivio(), p, s);
                c.verifica(r);
            }
        }
        // Closing here lets the next case open its own folder.
        Archivi::ChiudiArchivi();
    }
}

TEST(StatisticaSomme, UnaCorsaDiTerzineLasciaLeStatisticheDelleCoppie)
{
    Prova::CartellaProgramma cartella;
    cartella.Lotto(Casuali(500, 90)).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    Statistiche s;
    const auto ambi = StatisticaSommeAmbi(Archivio(), Parametri(1, 500, {1}), s);
    const auto& prima = Archivio().Leggi(500);
    // Both numbers come from the last record, and the checks below confirm they form an ambo
    // there: frequency above 0 and delay 0.
    const int x = prima.Numero(1, 1), y = prima.Numero(1, 2);
    const std::int32_t frequenza = FrequenzaAmbo(s, 1, x, y);
    ASSERT_GT(frequenza, 0);
    EXPECT_EQ(RitardoAmbo(s, 1, x, y), 0);
    // Sharing s, the terzine run over 1..250 changes the analysed count to 249 but leaves the ambo
    // frequency and delay from the ambi run unchanged. The ambi result already returned still
    // reads 499.
    StatisticaSommeTerzine(Archivio(), Parametri(1, 250, {1}), s);
    EXPECT_EQ(EstrazioniAnalizzate(s, 1), 249);
    EXPECT_EQ(FrequenzaAmbo(s, 1, x, y), frequenza);
    EXPECT_EQ(RitardoAmbo(s, 1, x, y), 0);
    EXPECT_EQ(ambi.EstrazioniAnalizzate[1], 499);
    Archivi::ChiudiArchivi();
}

// ------------------------------------------------------------------ the shipped archive

class StatisticaSpedito : public ProvaAmbo::ArchivioSpedito {
protected:
    static std::int32_t Record(const std::string& data, Lotto::Verso v)
    {
        return Lotto::TrovaEstrazione(data, v, Lotto::ArchivioAmboEnucleato).Record;
    }
    // All eight texts in column order. Across the rows checked here, P is the row's 1-based
    // position in six digits and R the wheel number in two digits.
    static std::vector<std::string> Testi(const RigaStatistica& g)
    {
        return {g.Ruota, g.Somma, g.Frequenza, g.Ritardo, g.RitardoMassimo, g.FrequenzaMedia, g.P, g.R};
    }
    // "Somma rit." to "Freq. media".
    static std::vector<std::string> Colonne(const RigaStatistica& g)
    {
        const auto t = Testi(g);
        return {t.begin() + 1, t.begin() + 6};
    }
};

TEST_F(StatisticaSpedito, BariDal2016UgualeAlRiferimento)
{
    const std::int32_t inizio = Record("01/01/2016", Lotto::Verso::Successiva), fine = Archivio().Numero();
    EXPECT_EQ(Lotto::DataEstrazione(inizio), "02/01/2016");
    // The ambi comparison is made both with and without the flag that limits the run to ambi
    // matematici; the terzine comparison is made once.
    for (bool solo : {false, true}) EXPECT_EQ(Confronta(Parametri(inizio, fine, {1}, solo), false), "") << solo;
    EXPECT_EQ(Confronta(Parametri(inizio, fine, {1}), true), "");
}

TEST_F(StatisticaSpedito, BariDal2016LeSommePiuFrequentiEIlMinimoDiPresenze)
{
    const std::int32_t inizio = Record("01/01/2016", Lotto::Verso::Successiva), fine = Archivio().Numero();
    const auto r = StatisticaSommeAmbi(Archivio(), Parametri(inizio, fine, {1}), Risultati());
    auto righe = ElencoSomme(r, {false, 1, 15});
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(Testi(righe[0]), (std::vector<std::string>{"Bari      ", "  16", "  413", "    0", "   25   il 16/10/2025", "  4,4",
                                                         "000001", "01"}));
    EXPECT_EQ(Testi(righe[14]).at(1), "  11");
    EXPECT_EQ(Testi(righe[14]).at(2), "  349");
    EXPECT_EQ(Testi(righe[14]).at(3), "    1");
    EXPECT_EQ(Testi(righe[14]).at(4), "   30   il 07/02/2023");
    EXPECT_EQ(Testi(righe[14]).at(5), "  5,2");
    // With 0 as the last option only one row is listed.
    EXPECT_EQ(ElencoSomme(r, {false, 1, 0}).size(), 1u);
    righe = ElencoSomme(r, {true, 0, 15});
    ASSERT_EQ(righe.size(), 351u);
    EXPECT_EQ(Testi(righe[0]), (std::vector<std::string>{"Bari      ", "   0", "   46", "   37", "  239   il 02/08/2024", " 39,4",
                                                         "000001", "01"}));
    // Sum 350 never came out: frequency and maximum are 0, and the average frequency is a single
    // blank.
    EXPECT_EQ(Testi(righe[350]), (std::vector<std::string>{"Bari      ", " 350", "    0", " 1811", "    0", " ", "000351", "01"}));

    // The couples of sum 16, with every couple a candidate.
    const auto c = CoppieDiSomma(Risultati(), 1, 16, false, "21/08/2026");
    EXPECT_EQ(c.Didascalie.Descrizione, "Coppie su BA con rit. 16 al 21/08/2026");
    EXPECT_EQ(c.Didascalie.SommaCercata, " 16");
    EXPECT_EQ(c.Didascalie.Totale, " 82 coppie in lista");
    ASSERT_GE(c.Righe.size(), 2u);
    const auto& g = c.Righe[0];
    EXPECT_EQ((std::vector<std::string>{g.Ambo(), g.RitardoInterno(), g.TestoRitardo(), g.TestoRitardoMassimo(), g.TestoFrequenza(),
                                        g.TestoIC(), g.Etichetta()}),
              (std::vector<std::string>{" 44 -  78", "  16 (  9+  7)", " 1123", "  352", "    5", "3,100", "  7 +  9"}));
    EXPECT_EQ(c.Righe[1].Ambo(), " 17 -  68");
    EXPECT_EQ(c.Righe[1].TestoIC(), "2,916");
    // The couples are sorted by I.C. in descending order; ties are allowed.
    for (std::size_t i = 1; i < c.Righe.size(); ++i) EXPECT_GE(c.Righe[i - 1].IC, c.Righe[i].IC);
    // Only the ambi matematici at the click: none of them has that sum.
    EXPECT_EQ(CoppieDiSomma(Risultati(), 1, 16, true, "21/08/2026").Didascalie.Totale, " 0 coppie in lista");
}

TEST_F(StatisticaSpedito, BariDal2016ConGliAmbiMatematiciEConLeTerzine)
{
    const std::int32_t inizio = Record("01/01/2016", Lotto::Verso::Successiva), fine = Archivio().Numero();
    auto r = StatisticaSommeAmbi(Archivio(), Parametri(inizio, fine, {1}, true), Risultati());
    auto righe = ElencoSomme(r, {false, 1, 15});
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(Testi(righe[0]).at(1), "  16");
    EXPECT_EQ(Testi(righe[0]).at(2), "   13");
    EXPECT_EQ(Testi(righe[0]).at(3), "  226");
    EXPECT_EQ(Testi(righe[0]).at(4), "  389   il 18/10/2024");
    // When the run is limited to ambi matematici, every row's average frequency is a single blank.
    for (const auto& g : righe) EXPECT_EQ(g.FrequenzaMedia, " ");
    const auto c = CoppieDiSomma(Risultati(), 1, 24, true, "21/08/2026");
    ASSERT_EQ(c.Righe.size(), 4u);
    const auto& g = c.Righe[0];
    EXPECT_EQ((std::vector<std::string>{g.Ambo(), g.RitardoInterno(), g.TestoRitardo(), g.TestoRitardoMassimo(), g.TestoFrequenza(),
                                        g.TestoIC()}),
              (std::vector<std::string>{" 48 -  51", "  24 ( 22+  2)", " 295", " 321", "   8", "1,303"}));

    r = StatisticaSommeTerzine(Archivio(), Parametri(inizio, fine, {1}), Risultati());
    righe = ElencoSomme(r, {false, 1, 15});
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(Colonne(righe[0]),
              (std::vector<std::string>{"  29", "   297", "     0", "    48   il 06/12/2024", "   6,1"}));
    const auto t = TerzineDiSomma(Risultati(), 1, 29, "21/08/2026");
    EXPECT_EQ(t.Didascalie.Totale, " 1789 terzine in lista");
    const auto& z = t.Righe.at(0);
    EXPECT_EQ((std::vector<std::string>{z.Terzina(), z.RitardoInterno(), z.TestoRitardo(), z.TestoRitardoMassimo(), z.TestoFrequenza(),
                                        z.TestoIC()}),
              (std::vector<std::string>{" 5 -  9 - 74", "  29 (  6+ 19+  4)", " 1608", "  115", "    2", "1,776"}));
}

TEST_F(StatisticaSpedito, TuttoLArchivioEDieciRuote)
{
    auto r = StatisticaSommeAmbi(Archivio(), Parametri(1, Archivio().Numero(), {1}), Risultati());
    auto righe = ElencoSomme(r, {false, 1, 15});
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(Colonne(righe[0]),
              (std::vector<std::string>{"  15", " 2250", "    1", "   35   il 06/10/1928", "  4,8"}));
    r = StatisticaSommeAmbi(Archivio(), Parametri(1, Archivio().Numero(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Risultati());
    righe = ElencoSomme(r, {false, 1, 15});
    ASSERT_EQ(righe.size(), 150u);
    // Fifteen rows per wheel, so index 15 is Cagliari's first row, with R "02" and P "000016".
    EXPECT_EQ(Testi(righe[15]).at(0), "Cagliari  ");
    EXPECT_EQ(Testi(righe[15]).at(1), "  16");
    EXPECT_EQ(Testi(righe[15]).at(2), " 1556");
    EXPECT_EQ(Testi(righe[15]).at(6), "000016");
    EXPECT_EQ(Testi(righe[15]).at(7), "02");
}

TEST_F(StatisticaSpedito, LaNazionaleNel2005SoloRiscaldamento)
{
    const std::int32_t inizio = Record("01/05/2005", Lotto::Verso::Successiva), fine = Record("31/12/2005", Lotto::Verso::Precedente);
    const auto r = StatisticaSommeAmbi(Archivio(), Parametri(inizio, fine, {11}), Risultati());
    // Ninety-seven draws are analysed, yet every frequency, delay and maximum is 0: all of them
    // fall in the warm-up. The listing with {false, 1, 15} is therefore empty.
    EXPECT_EQ(r.EstrazioniAnalizzate[11], 97);
    const auto righe = ElencoSomme(r, {true, 0, 15});
    ASSERT_EQ(righe.size(), 351u);
    for (const auto& g : righe) {
        ASSERT_EQ(g.Frequenza, "    0");
        ASSERT_EQ(g.Ritardo, "    0");
        ASSERT_EQ(g.RitardoMassimo, "    0");
        ASSERT_EQ(g.FrequenzaMedia, " ");
    }
    EXPECT_TRUE(ElencoSomme(r, {false, 1, 15}).empty());
}

TEST_F(StatisticaSpedito, FirenzeInUnaSettimanaTutteLeTerzineDiUnaSomma)
{
    const std::int32_t inizio = Record("07/01/1871", Lotto::Verso::Successiva), fine = Record("14/01/1871", Lotto::Verso::Precedente);
    const auto r = StatisticaSommeTerzine(Archivio(), Parametri(inizio, fine, {3}), Risultati());
    // With terzine the full listing has 451 rows, one per sum from 0 to 450.
    EXPECT_EQ(ElencoSomme(r, {true, 0, 15}).size(), 451u);
    const auto t = TerzineDiSomma(Risultati(), 3, 3, "14/01/1871");
    EXPECT_EQ(t.Didascalie.Totale, " 98770 terzine in lista");
    ASSERT_EQ(t.Righe.size(), 98770u);
    // The list runs in number order, from 1-2-3 to 88-89-90.
    EXPECT_EQ(t.Righe.front().Terzina(), " 1 -  2 -  3");
    EXPECT_EQ(t.Righe.back().Terzina(), "88 - 89 - 90");
    // No draw analysed on a wheel: the I.C. reads 0.
    EXPECT_EQ(IndiceConvenienza(5, 0, 7), 0.0);
}

} // namespace

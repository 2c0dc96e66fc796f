/*
 * Tests the formation trail engine CalcolaSciaFormazioni. On the shipped archives, each run is
 * compared with Riferimento::SciaFormazioniLetterale, where an empty difference text means equal
 * results, and a few cells are pinned as literals. Small archives built with ConBari check the
 * ranks of precursors, the tie rules and the delay colour row by row. ClassificaPresenti, the
 * parameter check, the small-formation warning and the presence text are tested on their own.
 * Avvio reads draw counts and dates from Lotto, so it needs the archives already open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"
#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"
#include "core/base/Calendario.h"
#include "core/precursors/SciaFormazioni.h"
#include "riferimenti/SciaFormazioniLetterale.h"

using namespace Precursori;

namespace {

// The tests compare this against "" with EXPECT_EQ, so any difference text shows up in the failure
// message.
std::string Differenza(const RisultatoSciaFormazioni& a, const RisultatoSciaFormazioni& b)
{
    return Riferimento::DifferenzaSciaFormazioni(a, b);
}

// Keeps only the display text of each cell, in order, so that whole rows can be compared with
// literal string vectors.
std::vector<std::string> Testi(const std::vector<CellaScia>& celle)
{
    std::vector<std::string> t;
    for (const auto& c : celle) t.push_back(c.Testo);
    return t;
}

// Typed formations of one to twenty numbers, with "1.2" given twice. The 10eLotto run with k 1
// lists nine rows, so the repeat is not merged.
const std::vector<std::string> FormazioniFinestra = {
    "1.2", "3.4.5", "10.20.30.40", "5.15.25.35.45.55", "7",
    "61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80", "11.22.33.44.55.66.77.88", "8.18.28", "1.2"};

// Shared fixture on the shipped archives. The engine and the literal reference get identical
// options from the same helpers.
class SciaArchivioSpedito : public Prova::SuArchiviSpediti {
protected:

    // The period the window opens on: the verification at the last draw, the end six draws
    // before it, the start on the same day fifteen years earlier.
    static OpzioniSciaFormazioni Avvio(FonteScia fonte, int k)
    {
        OpzioniSciaFormazioni o;
        o.Fonte = fonte;
        o.Ruota = 1;
        o.NumeriInFormazione = k;
        const bool super = fonte == FonteScia::SuperEnalotto;
        // 10eLotto uses the Lotto draw count; only SuperEnalotto has its own.
        const std::int32_t n = super ? SuperEnalotto::NumeroEstrazioni() : Lotto::NumeroEstrazioni();
        o.Verifica = n;
        o.Fine = n - 6;
        std::string inizio = Lotto::DataEstrazione(o.Fine, super ? 21 : 1);
        // The date text is dd/mm/yyyy, so replacing the four characters at offset 6 lowers only
        // the year by 15 and keeps the day and month.
        inizio.replace(6, 4, std::to_string(std::stoi(inizio.substr(6)) - 15));
        // The shifted date may have no draw, so the search moves forward in the archive that
        // matches the source, and the record it finds becomes Inizio.
        const auto trovata = Lotto::TrovaEstrazione(inizio, Lotto::Verso::Successiva,
                                                    super ? Lotto::ArchivioSuperEnalotto : Lotto::ArchivioGenerale);
        o.Inizio = trovata.Record;
        return o;
    }

    // Both helpers pass the two open archives. Letterale gives the reference the same table and
    // options, so that Differenza compares like with like.
    static RisultatoSciaFormazioni Calcola(const TabellaFormazioni& t, const OpzioniSciaFormazioni& o)
    {
        return CalcolaSciaFormazioni(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), t, o);
    }
    static RisultatoSciaFormazioni Letterale(const TabellaFormazioni& t, const OpzioniSciaFormazioni& o)
    {
        return Riferimento::SciaFormazioniLetterale(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), t, o);
    }

};

TEST_F(SciaArchivioSpedito, TutteLeTerzineSuBari)
{
    const auto o = Avvio(FonteScia::Lotto, 2);
    // Pins the fifteen-year span at 2493 draws of the shipped archive; the cells checked below
    // depend on it.
    EXPECT_EQ(o.Fine - o.Inizio + 1, 2493);
    const auto r = Calcola(TutteLeTerzine(), o);
    // One detection row for each terzina in the full table, even with k 2.
    ASSERT_EQ(r.Scia.Rilevazione.size(), std::size_t(NumeroTerzine));
    // OrdineDecrescente returns row indices sorted on the column that the result names for
    // ordering; ordine[0] is the top row.
    const auto ordine = OrdineDecrescente(r.Scia.Rilevazione, r.Scia.ColonnaOrdineRilevazione);
    const RigaScia& prima = r.Scia.Rilevazione[static_cast<std::size_t>(ordine[0])];
    EXPECT_EQ(Testi(prima.Celle), (std::vector<std::string>{"35.47.54", "  38", " 26 - 77 - 61 - 51 - 88 ", " 45,79%"}));
    EXPECT_EQ(prima.Etichetta, "90305");
    // Twenty verification rows. The VentiConIndicePiuAlto case below shows ClassificaPresenti
    // keeping twenty indices out of a hundred ties.
    ASSERT_EQ(r.Scia.Verifica.size(), 20u);
    EXPECT_EQ(Testi(r.Scia.Verifica[0].Celle),
              (std::vector<std::string>{"74.80.86", "30 - 20 - 19 -  2 - 74", "  497", "  101", "  10", " 0,4"}));
    EXPECT_EQ(r.Scia.IntestazioneRilevazione, "Formazione");
}

TEST_F(SciaArchivioSpedito, FormazioniDigitateComeIlRiferimento)
{
    const TabellaFormazioni t = TabellaDaTesti(FormazioniFinestra);
    struct Caso { FonteScia fonte; int k; };
    // Each source with different k values. The stream message names the source by its enum integer
    // so a failing case can be told apart.
    for (const Caso c : {Caso{FonteScia::Lotto, 2}, Caso{FonteScia::DieciELotto, 1}, Caso{FonteScia::DieciELotto, 3},
                         Caso{FonteScia::SuperEnalotto, 2}, Caso{FonteScia::Lotto, 1}}) {
        const auto o = Avvio(c.fonte, c.k);
        const auto r = Calcola(t, o);
        EXPECT_EQ(Differenza(r, Letterale(t, o)), "") << int(c.fonte) << " k " << c.k;
        EXPECT_FALSE(r.Scia.Rilevazione.empty());
    }
    // The 10eLotto window with k 1: every formation listed, the first with 2475 presences.
    const auto dieci = Calcola(t, Avvio(FonteScia::DieciELotto, 1));
    ASSERT_EQ(dieci.Scia.Rilevazione.size(), 9u);
    EXPECT_EQ(dieci.Scia.IntestazioneRilevazione, "Ambata");
    // Column 1 holds the presence count, so this ordering puts the formation with the most
    // presences first.
    const auto ordine = OrdineDecrescente(dieci.Scia.Rilevazione, 1);
    EXPECT_EQ(dieci.Scia.Rilevazione[static_cast<std::size_t>(ordine[0])].Celle[1].Testo, "2475");
    // The Lotto window with k 2: the ambata is never present; the 8 others are listed.
    const auto lotto = Calcola(t, Avvio(FonteScia::Lotto, 2));
    ASSERT_EQ(lotto.Scia.Rilevazione.size(), 8u);
    const auto ordineLotto = OrdineDecrescente(lotto.Scia.Rilevazione, 1);
    const RigaScia& prima = lotto.Scia.Rilevazione[static_cast<std::size_t>(ordineLotto[0])];
    EXPECT_EQ(Testi(prima.Celle), (std::vector<std::string>{"61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80",
                                                             " 769", " 47 - 74 - 20 - 16 - 89 ", " 34,36%"}));
    EXPECT_EQ(prima.Etichetta, "5");
    ASSERT_EQ(lotto.Scia.Verifica.size(), 1u);
    EXPECT_EQ(Testi(lotto.Scia.Verifica[0].Celle),
              (std::vector<std::string>{"11.22.33.44.55.66.77.88", "81 - 51 - 30", "  173", "    9", " 161", " 0,6"}));
}

TEST_F(SciaArchivioSpedito, OgniTrentasettesimaTerzinaComeIlRiferimento)
{
    std::vector<std::string> testi;
    const TabellaFormazioni& tutte = TutteLeTerzine();
    // Every 37th terzina by index is turned back into text and parsed again. The table therefore
    // comes through the typed-text path.
    for (std::int32_t f = 0; f < tutte.Quante(); f += 37) testi.push_back(TestoFormazione(tutte, f, false));
    const TabellaFormazioni t = TabellaDaTesti(testi);
    for (int k = 1; k <= 3; ++k) {
        const auto o = Avvio(FonteScia::Lotto, k);
        EXPECT_EQ(Differenza(Calcola(t, o), Letterale(t, o)), "") << "k " << k;
    }
    // Also covers percentage ordering and nine precursors, two options the other runs leave at
    // their defaults.
    auto o = Avvio(FonteScia::DieciELotto, 2);
    o.OrdinePercentuale = true;
    o.Precursori = 9;
    EXPECT_EQ(Differenza(Calcola(t, o), Letterale(t, o)), "");
}

TEST_F(SciaArchivioSpedito, TutteLeTerzineSuPeriodiBreviComeIlRiferimento)
{
    struct Caso { FonteScia fonte; int ruota, k, precedenti, presenze, draws; };
    for (const Caso c : {Caso{FonteScia::Lotto, 1, 2, 6, 1, 40}, Caso{FonteScia::Lotto, 11, 1, 3, 1, 25},
                         Caso{FonteScia::DieciELotto, 1, 2, 4, 2, 12}, Caso{FonteScia::SuperEnalotto, 1, 2, 6, 1, 40}}) {
        auto o = Avvio(c.fonte, c.k);
        o.Ruota = c.ruota;
        o.Precedenti = c.precedenti;
        o.Presenze = c.presenze;
        // Leaves exactly `draws` records ending at Fine. For 40 the period is Fine - 39 to Fine.
        o.Inizio = o.Fine - c.draws + 1;
        const auto r = Calcola(TutteLeTerzine(), o);
        EXPECT_EQ(Differenza(r, Letterale(TutteLeTerzine(), o)), "") << int(c.fonte);
        // Even these short periods must produce a verification.
        EXPECT_FALSE(r.Scia.Verifica.empty());
    }
}

TEST_F(SciaArchivioSpedito, PeriodoDiUnaEstrazioneSenzaIC)
{
    auto o = Avvio(FonteScia::Lotto, 1);
    // A one-draw period.
    o.Inizio = o.Fine;
    o.Presenze = 1;
    const auto r = Calcola(TutteLeTerzine(), o);
    ASSERT_FALSE(r.Scia.Verifica.empty());
    // Cell 5 cannot be computed here. It shows "N.D." and holds NaN in Valore, and the reference
    // must agree.
    EXPECT_EQ(r.Scia.Verifica[0].Celle[5].Testo, "N.D.");
    EXPECT_TRUE(std::isnan(r.Scia.Verifica[0].Celle[5].Valore));
    EXPECT_EQ(Differenza(r, Letterale(TutteLeTerzine(), o)), "");
}

TEST_F(SciaArchivioSpedito, PeriodoRovesciatoSenzaRighe)
{
    auto o = Avvio(FonteScia::Lotto, 1);
    // Inizio after Fine gives an empty result that is not flagged as stopped, matching the
    // reference.
    std::swap(o.Inizio, o.Fine);
    const auto r = Calcola(TutteLeTerzine(), o);
    EXPECT_TRUE(r.Scia.Rilevazione.empty());
    EXPECT_FALSE(r.Fermata);
    EXPECT_EQ(Differenza(r, Letterale(TutteLeTerzine(), o)), "");
}

TEST_F(SciaArchivioSpedito, FermataSenzaRighe)
{
    auto o = Avvio(FonteScia::Lotto, 2);
    o.IntervalloAvanzamento = std::chrono::nanoseconds(0);
    int chiamate = 0;
    // The callback answers true twice and false on its third call. A stopped run keeps no
    // detection rows, no verification and no description text.
    const auto r = CalcolaSciaFormazioni(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), TutteLeTerzine(), o,
                                         [&](std::int64_t, std::int64_t) { return ++chiamate < 3; });
    EXPECT_TRUE(r.Fermata);
    EXPECT_TRUE(r.Scia.Rilevazione.empty());
    EXPECT_TRUE(r.Scia.Verifica.empty());
    EXPECT_TRUE(r.Scia.DescrizioneStatistica.empty());
}

// ---- small archives

// Draws every other day from 01/01/2025, Bari holding the given numbers (empty: no numbers).
Prova::CartellaProgramma& ConBari(Prova::CartellaProgramma& c, const std::vector<std::vector<int>>& bari)
{
    std::vector<Prova::Estrazione> e;
    Calendario::Data d{1, 1, 2025};
    for (const auto& numeri : bari) {
        Prova::Estrazione x;
        x.data = d.Testo();
        // Eleven empty wheels per draw. Index 0 is Bari, the only one filled.
        x.ruote.assign(11, {});
        x.ruote[0] = numeri;
        e.push_back(x);
        d = d.Aggiungi(2);
    }
    // A single SuperEnalotto record goes in beside the Lotto draws.
    c.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    // Returned so the call can be chained before Apri.
    return c;
}

// One small-archive case: the Bari numbers of each draw, the formations, the three window sizes
// and the expected cell texts.
struct CasoPiccolo {
    const char* nome;
    std::vector<std::vector<int>> bari;
    std::vector<std::string> formazioni;
    // The draws read before each presence, the precursor ranks kept, and S, the draw count that
    // the delay colour is measured against.
    int precedenti, precursori, successivi;
    std::vector<std::string> rilevazione;   // cells of the first detection row
    std::vector<std::string> verifica;      // cells of the first verification row (empty: none)
    // -1 means no colour is given. Green is then expected if a verification row is given; with
    // neither, the colour is not checked.
    int coloreRitardo = -1;
};

std::vector<CasoPiccolo> CasiPiccoli()
{
    std::vector<CasoPiccolo> casi;
    // A number twice in the window counts once for that presence: 5 does not pass 14.
    casi.push_back({"DueVolteNellaFinestra", {{5, 6, 7, 8, 9}, {5, 11, 12, 13, 14}, {1, 21, 22, 23, 24}}, {"1"}, 2, 1, 1,
                    {" 1", "   1", " 14 ", "100,00%"}, {}});
    // Fewer positive counts than ranks: the ranks fill with count 0 from 90 down.
    casi.push_back({"RanghiDaNovantaInGiu", {{10, 20, 30, 40, 50}, {1, 2, 3, 4, 6}}, {"1"}, 1, 9, 1,
                    {" 1", "   1", " 50 - 40 - 30 - 20 - 10 - 90 - 89 - 88 - 87 ", " 55,56%"}, {}});
    // Counts 9 for 17 and 40 and 5 for 2: the higher number first among equal counts.
    std::vector<std::vector<int>> bari;
    // Eighteen draws. The odd ones hold the precursors and the even ones the formation 1, so each
    // of the nine presences reads the draw just before it.
    for (int i = 0; i < 9; ++i) {
        bari.push_back(i < 5 ? std::vector<int>{17, 40, 2, 60 + i, 70 + i} : std::vector<int>{17, 40, 60 + i, 70 + i, 80 + i});
        bari.push_back({1, 50, 51, 52, 53});
    }
    // Worked example: 9 + 9 + 5 = 23 hits out of 9 presences times 3 ranks, or 27 slots. 23 / 27
    // gives 85,19%.
    casi.push_back({"ContiPariNumeroPiuAlto", bari, {"1"}, 1, 3, 1, {" 1", "   9", " 40 - 17 -  2 ", " 85,19%"}, {}});
    // The current delay equal to S is dark red, above it dark green.
    const std::vector<std::vector<int>> ritardo = {{10, 20, 30, 40, 50}, {1, 2, 3, 4, 5}, {10, 60, 61, 62, 63},
                                                   {64, 65, 66, 67, 68}, {69, 70, 71, 72, 73}};
    // Worked example: 1 last comes at draw 2 and Verifica is draw 5, so the delay cell reads 3,
    // equal to S = 3.
    casi.push_back({"RitardoUgualeAS", ritardo, {"1"}, 1, 5, 3, {" 1", "   1", " 50 - 40 - 30 - 20 - 10 ", "100,00%"},
                    {"1", "10", "    1", "    3", "   1", " 0,8"}, ColoreRosso});
    // With -1 and no verification row, this case checks only the detection row and the comparison
    // with the reference.
    casi.push_back({"RitardoOltreS", ritardo, {"1"}, 1, 5, 2, {" 1", "   1", " 50 - 40 - 30 - 20 - 10 ", "100,00%"},
                    {}, -1});
    return casi;
}

class SciaPiccola : public ::testing::TestWithParam<CasoPiccolo> {};

TEST_P(SciaPiccola, RigheAttese)
{
    const CasoPiccolo& c = GetParam();
    Prova::CartellaProgramma cartella;
    ConBari(cartella, c.bari);
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniSciaFormazioni o;
    // The period covers every draw built, and the verification is at the last one.
    o.Inizio = 1;
    o.Fine = static_cast<std::int32_t>(c.bari.size());
    o.Verifica = o.Fine;
    o.Precedenti = c.precedenti;
    o.Precursori = c.precursori;
    o.Successivi = c.successivi;
    // A minimum of one presence and single-number formations, the setting these cases are written
    // for.
    o.Presenze = 1;
    o.NumeriInFormazione = 1;
    const TabellaFormazioni t = TabellaDaTesti(c.formazioni);
    const auto r = CalcolaSciaFormazioni(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), t, o);
    ASSERT_FALSE(r.Scia.Rilevazione.empty());
    EXPECT_EQ(Testi(r.Scia.Rilevazione[0].Celle), c.rilevazione);
    if (!c.verifica.empty()) {
        ASSERT_FALSE(r.Scia.Verifica.empty());
        EXPECT_EQ(Testi(r.Scia.Verifica[0].Celle), c.verifica);
    }
    if (c.coloreRitardo != -1 || !c.verifica.empty()) {
        ASSERT_FALSE(r.Scia.Verifica.empty());
        // The colour of cell 3 is the case's colour, or green when the case gives a verification
        // row but no colour.
        EXPECT_EQ(r.Scia.Verifica[0].Celle[3].Colore, c.coloreRitardo == -1 ? ColoreVerde : c.coloreRitardo);
    }
    EXPECT_EQ(Differenza(r, Riferimento::SciaFormazioniLetterale(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), t, o)),
              "");
}

// Each instance is named after the case's nome.
INSTANTIATE_TEST_SUITE_P(Casi, SciaPiccola, ::testing::ValuesIn(CasiPiccoli()),
                         [](const auto& info) { return std::string(info.param.nome); });

// The ranking of the verification: (formation, precursors present) in table order.
struct CasoClassifica {
    const char* nome;
    std::vector<std::pair<std::int32_t, int>> presenti;
    std::vector<std::int32_t> atteso;
};

// Each expected index list pins the ranking case by case. NessunPresente shows that zero counts
// list nothing. VentiConIndicePiuAlto shows a hundred ties cut to the twenty highest indices,
// highest first.
std::vector<CasoClassifica> CasiClassifica()
{
    std::vector<std::pair<std::int32_t, int>> cento, cinque;
    std::vector<std::int32_t> ultimiVenti;
    for (std::int32_t f = 0; f < 100; ++f) cento.emplace_back(f, 3);
    for (std::int32_t f = 99; f >= 80; --f) ultimiVenti.push_back(f);
    for (std::int32_t f = 0; f < 5; ++f) cinque.emplace_back(f, 5);
    for (std::int32_t f = 5; f < 12; ++f) cinque.emplace_back(f, 4);
    return {
        {"NessunPresente", {{0, 0}, {1, 0}}, {}},
        {"DaUnaChiaveAQuattro", {{0, 4}, {1, 5}, {2, 4}, {3, 1}, {4, 4}, {5, 4}, {6, 1}},
         {1, 4, 2, 0}},   // one at 5, then the pass for 4 adds three and stops
        {"PassaggioSuccessivo", {{0, 4}, {1, 5}, {2, 4}, {3, 3}, {4, 4}, {5, 4}, {6, 3}}, {1, 4, 2, 0, 3}},
        {"DaCinqueASei", cinque, {4, 3, 2, 1, 0, 5}},
        {"SecondoPassaggio", {{0, 6}, {1, 4}, {2, 4}, {3, 1}}, {0, 2, 1}},
        {"MassimoTreNessunAltro", {{0, 3}, {1, 2}, {2, 3}}, {2, 0}},
        {"VentiConIndicePiuAlto", cento, ultimiVenti},
    };
}

class ClassificaVerifica : public ::testing::TestWithParam<CasoClassifica> {};

TEST_P(ClassificaVerifica, Ordine)
{
    EXPECT_EQ(ClassificaPresenti(GetParam().presenti), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, ClassificaVerifica, ::testing::ValuesIn(CasiClassifica()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(SciaFormazioniTesti, ParametriEAvviso)
{
    // Valid values give nullopt. A bad value gives the index of its field and a message.
    EXPECT_EQ(ControllaParametriFormazioni(6, 5, 6, 2, 2), std::nullopt);
    EXPECT_EQ(ControllaParametriFormazioni(6, 5, 6, 0, 9)->Messaggio, "Inserire il numero di presenze minime (almeno una)!");
    // A fifth value of 6 is refused as field 4, and the message names 5 as the limit.
    EXPECT_EQ(ControllaParametriFormazioni(6, 5, 6, 2, 6)->Campo, 4);
    EXPECT_EQ(ControllaParametriFormazioni(6, 5, 6, 2, 6)->Messaggio,
              "Inserire il minimo di numeri da considerare nella formazione! (max 5)");
    // With every value zero, field 0 is the one reported.
    EXPECT_EQ(ControllaParametriFormazioni(0, 0, 0, 0, 0)->Campo, 0);
    // Formations counted by size: one of size 1, three of size 2 and two of size 3.
    ConteggioDimensioni d{};
    d[1] = 1;
    d[2] = 3;
    d[3] = 2;
    EXPECT_EQ(AvvisoFormazioniPiccole(d, 1), "");
    // With a minimum of 3, sizes 1 and 2 are named and size 3 is not.
    EXPECT_EQ(AvvisoFormazioniPiccole(d, 3), "Attenzione! Non verranno considerati\r\nAmbate Ambi \r\n\r\nConfermi ?");
    EXPECT_EQ(AvvisoFormazioniPiccole(TutteLeTerzine().FormazioniPerDimensione, 3), "");
    EXPECT_EQ(AvvisoFormazioniPiccole(TutteLeTerzine().FormazioniPerDimensione, 4),
              "Attenzione! Non verranno considerati\r\nTerzine \r\n\r\nConfermi ?");
    // The Lotto text has no leading space at four digits. The SuperEnalotto text starts with a
    // space at both three and four digits.
    EXPECT_EQ(TestoPresenzeFormazione(FonteScia::Lotto, 2475), "2475");
    EXPECT_EQ(TestoPresenzeFormazione(FonteScia::SuperEnalotto, 2475), " 2475");
    EXPECT_EQ(TestoPresenzeFormazione(FonteScia::SuperEnalotto, 769), " 769");
}

} // namespace

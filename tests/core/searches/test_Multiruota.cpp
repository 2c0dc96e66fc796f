/*
 * Tests the multi-wheel search. Formations taken from one draw's chosen wheel are looked for in
 * earlier draws, and the hits in the draws after each occurrence are counted for each wheel. The
 * results become summary rows, detail lines, lists of formations not drawn again, and report and
 * print text. Archivietto builds a tiny archive in memory, and the helpers run Cerca and Dettaglio
 * from its last draw on Bari. NonSfaldati is also compared with a literal reference on a random
 * archive, and a run on the shipped archive checks counts above 16 bits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/searches/Multiruota.h"
#include "riferimenti/MultiruotaLetterale.h"
#include "support/ArchivioDiProva.h"

using namespace Multiruota;

namespace {

using Ruote = std::vector<std::pair<int, std::vector<int>>>;

// A small archive: one draw a day from 01/03/2026, each with the wheels given (the others empty).
struct Archivietto {
    // Record g is the g-th pushed, so record numbers run from 1 and equal the archive size after
    // each push.
    Archivio a;
    Archivietto() { Lotto::InizializzaRuote(); }
    Archivietto& operator<<(const Ruote& ruote)
    {
        // The day of the month comes from the position: the first draw is day 01, zero-padded
        // below 10.
        const int g = static_cast<int>(a.size()) + 1;
        const std::string data = (g < 10 ? "0" : "") + std::to_string(g) + "/03/2026";
        a.push_back(Prova::CreaRecord(Prova::EstrazioneSulleRuote(data, ruote), g));
        return *this;
    }
    // Number of the last record, the draw that the searches start from.
    std::int32_t Ultima() const { return static_cast<std::int32_t>(a.size()); }
};

// Places past the numbers given stay 0, as in an empty wheel.
std::array<std::uint8_t, 5> Cinque(std::vector<int> n)
{
    std::array<std::uint8_t, 5> c{};
    for (std::size_t i = 0; i < n.size(); ++i) c[i] = static_cast<std::uint8_t>(n[i]);
    return c;
}

// The search of the formations of the last draw on Bari.
RisultatoRicerca CercaUltima(const Archivietto& x, Tipo t, int volte, int successive, bool perCicli)
{
    OpzioniRicerca o;
    o.estrazione = x.Ultima();
    o.ruota = 1;
    o.tipo = t;
    o.volte = volte;
    o.successive = successive;
    o.perCicli = perCicli;
    // The formations come from Bari's numbers in the last draw, of type t.
    o.formazioni = Formazioni(NumeriRuota(x.a.back(), 1), t);
    return Cerca(x.a, o);
}

// The detail of the ambata 7 from the last draw on Bari, 18 occurrences.
std::vector<RigaNumeri> DettaglioDel7(const Archivietto& x, int successive)
{
    OpzioniDettaglio d;
    d.estrazione = x.Ultima();
    // The formation is the single number 7, with its other places at 0.
    d.formazione = {7, 0, 0};
    d.volte = 18;
    d.successive = successive;
    return Dettaglio(x.a, d);
}

} // namespace

TEST(Multiruota, PresenzaPerTipo)
{
    struct Caso {
        Tipo tipo;
        Formazione f;
        std::vector<int> ruota;
        bool presente;
    };
    const Caso casi[] = {
        {Tipo::Ambate, {7, 0, 0}, {1, 2, 7, 4, 5}, true},
        {Tipo::Ambate, {7, 0, 0}, {1, 2, 3, 4, 5}, false},
        {Tipo::Ambate, {0, 0, 0}, {}, false},                    // an empty wheel holds zeros: never a match
        {Tipo::Ambi, {7, 45, 0}, {45, 1, 2, 7, 3}, true},
        {Tipo::Ambi, {7, 45, 0}, {45, 1, 2, 8, 3}, false},
        {Tipo::Ambi, {7, 0, 0}, {7, 0, 0, 0, 0}, false},         // a 0 in the ambo matches no empty place
        {Tipo::AmbiInTerzina, {7, 45, 80}, {80, 1, 45, 2, 3}, true},
        {Tipo::AmbiInTerzina, {7, 45, 80}, {80, 1, 44, 2, 3}, false},
        {Tipo::Terni, {7, 45, 80}, {80, 1, 45, 2, 3}, false},
        {Tipo::Terni, {7, 45, 80}, {80, 7, 45, 2, 3}, true},
        {Tipo::Terni, {7, 45, 0}, {7, 45, 0, 0, 0}, false},
        {Tipo::Ambi, {7, 7, 0}, {7, 7, 1, 2, 3}, false},          // a damaged draw's ambo counts for nothing
        {Tipo::AmbiInTerzina, {7, 7, 9}, {7, 1, 2, 3, 4}, false},
        {Tipo::Ambi, {7, 45, 0}, {7, 7, 1, 2, 3}, false},         // a damaged wheel holding 7 twice
    };
    for (const auto& c : casi) {
        const auto n = Cinque(c.ruota);
        // Presente reads the five numbers through a pointer to the array.
        EXPECT_EQ(Presente(c.f, c.tipo, n.data()), c.presente)
            << Descrizione(c.tipo).testo << " " << TestoFormazione(c.f, c.tipo);
    }
}

TEST(Multiruota, FormazioniInOrdineDiEstrazione)
{
    const Cinquina c{45, 12, 78, 3, 60};
    auto testi = [&](Tipo t) {
        std::vector<std::string> v;
        for (const auto& f : Formazioni(c, t)) v.push_back(TestoFormazione(f, t));
        return v;
    };
    EXPECT_EQ(testi(Tipo::Ambate), (std::vector<std::string>{"45", "12", "78", "3", "60"}));
    // The ten pairs in draw order: each number with every later one, so 45-12 comes first and 3-60
    // last.
    EXPECT_EQ(testi(Tipo::Ambi), (std::vector<std::string>{"45-12", "45-78", "45-3", "45-60", "12-78", "12-3", "12-60",
                                                           "78-3", "78-60", "3-60"}));
    EXPECT_EQ(testi(Tipo::Terni),
              (std::vector<std::string>{"45-12-78", "45-12-3", "45-12-60", "45-78-3", "45-78-60", "45-3-60", "12-78-3",
                                        "12-78-60", "12-3-60", "78-3-60"}));
    EXPECT_EQ(TestoRiga(Formazioni(c, Tipo::Ambi)[3], Tipo::Ambi), "45-60");
    // TestoRiga pads one-digit numbers to two places, while TestoFormazione, as the lists above
    // show, does not.
    EXPECT_EQ(TestoRiga({7, 45, 0}, Tipo::Ambi), " 7-45");
}

TEST(Multiruota, SessioneTieneLeFormazioniDellUltimaEstrazioneConNumeri)
{
    Archivietto x;
    x << Ruote{{1, {81, 63, 87, 20, 64}}} << Ruote{{2, {1, 2, 3, 4, 5}}};
    SessioneMultiruota s;
    s.RuotaScelta = 1;
    auto v = s.MostraEstrazione(x.a[0], Tipo::Ambi);
    EXPECT_TRUE(v.formazioniCostruite);
    // Index 9 is the last of the ten ambi.
    EXPECT_EQ(v.formazioni[9], "20-64");
    v = s.MostraEstrazione(x.a[1], Tipo::Ambate);   // Bari is empty there
    EXPECT_FALSE(v.formazioniCostruite);
    EXPECT_EQ(v.numeri, (std::array<std::string, 5>{"-", "-", "-", "-", "-"}));
    // After a draw whose chosen wheel is empty, the formations of draw 1 remain current.
    EXPECT_EQ(TestoFormazione(s.FormazioniCorrenti(Tipo::Ambi)[0], Tipo::Ambi), "81-63");
}

// An occurrence three draws before E with 10 following draws: its window ends at E, whose
// chosen wheel holds the formation, so the occurrence has its hit there. With fewer
// occurrences than asked the walk reaches record 1 and the percentages are over those found.
TEST(Multiruota, FinestraTroncataAllEstrazioneMostrata)
{
    Archivietto x;
    x << Ruote{} << Ruote{{1, {7, 10, 11, 12, 13}}} << Ruote{} << Ruote{} << Ruote{{1, {7, 20, 21, 22, 23}}};
    // Worked example: E is draw 5. 7 was last on Bari at draw 2, and its window of up to 10 draws
    // runs from 3 and stops at 5, where Bari holds 7. That gives one occurrence with one Bari hit.
    const auto cicli = CercaUltima(x, Tipo::Ambate, 18, 10, true);
    EXPECT_EQ(cicli.conteggi[0].occorrenze, 1);
    // sortite[0] is the total and higher indices are the wheels, 1 being Bari.
    // FinoAllaPrimaSortita and ConteggiOltreI16Bit read index 0 as the total.
    EXPECT_EQ(cicli.conteggi[0].sortite[1], 1);
    EXPECT_EQ(cicli.righe[0].testo, " 7");
    EXPECT_EQ(cicli.righe[0].etichetta, "1");
    EXPECT_EQ(cicli.righe[0].sottoVoci, (std::vector<std::string>{"BA 100,0%"}));
    EXPECT_TRUE(cicli.righe[1].sottoVoci.empty());   // 20 never came out before
    EXPECT_EQ(cicli.ruotaMigliore, "Miglior ruota (1 cicli) : Bari");

    const auto righe = DettaglioDel7(x, 10);
    // The occurrence line, the hit line showing 3 draws after it, then a separator.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].testi, (std::array<std::string, 10>{"02/03/2026", " 7", "10", "11", "12", "13", "--", "BA",
                                                            "00002", "01"}));
    EXPECT_EQ(righe[1].testi, (std::array<std::string, 10>{"05/03/2026", " 7", "20", "21", "22", "23", "3", "BA",
                                                            "00005", ""}));
    EXPECT_EQ(righe[1].genere, GenereRiga::Sortita);
    EXPECT_EQ(righe[2].genere, GenereRiga::Separatore);
}

TEST(Multiruota, MenoOccorrenzeDelleVolteEFinestraSenzaSortite)
{
    Archivietto x;
    x << Ruote{{1, {7, 1, 2, 3, 4}}} << Ruote{{6, {7, 30, 31, 32, 33}}} << Ruote{{1, {7, 40, 41, 42, 43}}} << Ruote{}
      << Ruote{{1, {7, 50, 51, 52, 53}}};
    // Occurrences at 3 (its window, draw 4, empty) and 1 (its window, draw 2: Napoli).
    const auto r = CercaUltima(x, Tipo::Ambate, 18, 1, true);
    EXPECT_EQ(r.conteggi[0].occorrenze, 2);
    EXPECT_EQ(r.righe[0].sottoVoci, (std::vector<std::string>{"NA  50,0%"}));
    const auto h = CercaUltima(x, Tipo::Ambate, 18, 1, false);
    // Counted by hits instead of cycles, Napoli's single hit is 100% of the hits.
    EXPECT_EQ(h.righe[0].sottoVoci, (std::vector<std::string>{"NA 100,0%"}));
    EXPECT_EQ(h.ruotaMigliore, "Miglior ruota (1 sortite) : Napoli");

    const auto righe = DettaglioDel7(x, 1);
    std::vector<GenereRiga> generi;
    for (const auto& riga : righe) generi.push_back(riga.genere);
    // Each occurrence starts its block; a window with no hit gives an N.D. line, and each block
    // ends with a separator.
    EXPECT_EQ(generi, (std::vector<GenereRiga>{GenereRiga::Occorrenza, GenereRiga::NonDisponibile,
                                               GenereRiga::Separatore, GenereRiga::Occorrenza, GenereRiga::Sortita,
                                               GenereRiga::Separatore}));
    EXPECT_EQ(righe[1].testi, (std::array<std::string, 10>{"N.D.", "-", "-", "-", "-", "-", "-", "-", "-", ""}));
    // The last column numbers the occurrences, counting from the most recent.
    EXPECT_EQ(righe[3].testi[9], "02");
    EXPECT_EQ(righe[4].testi[7], "NA");
}

TEST(Multiruota, UndiciRuoteColpiteELUltimaLasciataFuori)
{
    Ruote tutte;
    for (int w = 1; w <= 11; ++w) tutte.push_back({w, {7, 60 + w, 70 + w, 80, 1}});
    Archivietto x;
    x << Ruote{{1, {7, 2, 3, 4, 5}}} << tutte << Ruote{{1, {7, 20, 21, 22, 23}}};
    // Occurrences at 2 (its window, E: Bari) and 1 (its window, 2: every wheel).
    const auto r = CercaUltima(x, Tipo::Ambate, 2, 1, true);
    // Worked example: Bari is hit in 2 of 2 cycles and the other wheels in 1 of 2. Only ten
    // entries are listed, so the eleventh wheel is left out.
    ASSERT_EQ(r.righe[0].sottoVoci.size(), 10u);
    EXPECT_EQ(r.righe[0].sottoVoci.front(), "BA 100,0%");
    EXPECT_EQ(r.righe[0].sottoVoci[1], "CA  50,0%");
    EXPECT_EQ(r.righe[0].sottoVoci.back(), "VE  50,0%");
    EXPECT_EQ(r.ruotaMigliore, "Miglior ruota (2 cicli) : Bari");
}

TEST(Multiruota, RuoteAPariENessunaSortita)
{
    Archivietto x;
    x << Ruote{{1, {7, 2, 3, 4, 5}}} << Ruote{{5, {7, 9, 10, 11, 12}}, {6, {1, 7, 13, 14, 15}}}
      << Ruote{{1, {7, 20, 21, 22, 23}}};
    const auto r = CercaUltima(x, Tipo::Ambate, 18, 1, true);
    // Milano and Napoli tie with one cycle each, and both are named.
    EXPECT_EQ(r.ruotaMigliore, "Miglior ruota (1 cicli) : Milano Napoli");
    EXPECT_EQ(r.righe[0].sottoVoci, (std::vector<std::string>{"MI 100,0%", "NA 100,0%"}));
    const auto terni = CercaUltima(x, Tipo::Terni, 18, 1, false);
    // No terno is hit, so every wheel ties at 0 and all eleven are named.
    EXPECT_EQ(terni.ruotaMigliore,
              "Miglior ruota (0 sortite) : Bari Cagliari Firenze Genova Milano Napoli Palermo Roma Torino Venezia "
              "Nazionale");
    for (const auto& riga : terni.righe) EXPECT_TRUE(riga.sottoVoci.empty());
}

// Successive 0: each window ends at the first draw with a hit on any wheel, and the hits of
// that draw on every wheel count.
TEST(Multiruota, FinoAllaPrimaSortita)
{
    Archivietto x;
    x << Ruote{{1, {7, 2, 3, 4, 5}}} << Ruote{} << Ruote{{2, {7, 8, 9, 10, 11}}, {3, {1, 7, 12, 13, 14}}}
      << Ruote{{4, {7, 15, 16, 17, 18}}} << Ruote{{1, {7, 20, 21, 22, 23}}};
    // Worked example: E is draw 5 and the single occurrence is draw 1. Draw 2 is empty and draw 3
    // has 7 on Cagliari and Firenze, so the window stops there and draw 4's Genova hit is not
    // counted. Total 2, 50% each.
    const auto r = CercaUltima(x, Tipo::Ambate, 1, 0, false);
    EXPECT_EQ(r.conteggi[0].sortite[0], 2);
    EXPECT_EQ(r.righe[0].sottoVoci, (std::vector<std::string>{"CA  50,0%", "FI  50,0%"}));
}

// A formation on the chosen wheel in two examined draws is listed for the later one only,
// and one that any wheel drew afterwards is not listed.
TEST(Multiruota, NonSfaldatiSoloPerLEstrazionePiuRecente)
{
    Archivietto x;
    x << Ruote{{1, {1, 2, 3, 4, 5}}} << Ruote{{1, {1, 2, 30, 40, 50}}, {9, {3, 4, 60, 61, 62}}} << Ruote{};
    OpzioniNonSfaldati o;
    o.riferimento = x.Ultima();
    o.estrazioni = 10;
    o.tipo = Tipo::Ambi;
    const auto righe = NonSfaldati(x.a, o);
    std::vector<std::string> elenco;
    // Each row becomes date, cell 6 and label, so rows can be counted by their date prefix.
    for (const auto& r : righe) elenco.push_back(r.testi[0] + r.testi[6] + r.etichetta);
    // Draw 1: 1-2 came out again in draw 2, 3-4 on Torino: eight of ten left. Draw 2: all ten.
    EXPECT_EQ(std::count_if(elenco.begin(), elenco.end(), [](const std::string& s) { return s.rfind("01/03", 0) == 0; }), 8);
    EXPECT_EQ(std::count_if(elenco.begin(), elenco.end(), [](const std::string& s) { return s.rfind("02/03", 0) == 0; }), 10);
    EXPECT_EQ(righe[0].testi, (std::array<std::string, 10>{"01/03/2026", " 1", " 2", " 3", " 4", " 5", "  2", "BA",
                                                            "00001", "--"}));
    // Since 1-2 came out again, the first row kept for draw 1 is 1-3, and places 0 and 2 of the
    // five are marked.
    EXPECT_EQ(righe[0].evidenziati, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(righe[0].etichetta, "1");
    o.tipo = Tipo::Ambate;
    o.estrazioni = 0;
    // With no draws to examine there are no rows.
    EXPECT_TRUE(NonSfaldati(x.a, o).empty());
}

// The look-up tables give the rows of the plain loops, for each type, on a random archive.
TEST(Multiruota, NonSfaldatiComeIlRiferimento)
{
    Lotto::InizializzaRuote();
    Archivio a;
    int n = 0;
    for (const auto& e : Prova::EstrazioniCasuali(7, 400, 30)) a.push_back(Prova::CreaRecord(e, ++n));
    // Two damaged draws: a number twice on a wheel, a hole inside a wheel.
    for (int w : {1, 11}) {
        // Record 375 repeats its first number in place 2 and record 377 gets a 0 in place 3, on
        // Bari and wheel 11, both before reference 380.
        a[374].ImpostaNumero(w, 2, a[374].Numero(w, 1));
        a[376].ImpostaNumero(w, 3, 0);
    }
    for (const auto& t : Tipi)
        for (int ruota : {1, 11})
            for (int L : {0, 1, 40, 999}) {
                OpzioniNonSfaldati o;
                o.riferimento = 380;
                o.estrazioni = L;
                o.ruota = ruota;
                o.tipo = t.tipo;
                const auto nostre = NonSfaldati(a, o);
                const auto sue = Riferimento::NonSfaldatiLetterale(a, o);
                ASSERT_EQ(nostre.size(), sue.size()) << t.testo << " L " << L << " ruota " << ruota;
                for (std::size_t i = 0; i < nostre.size(); ++i) EXPECT_EQ(nostre[i].testi, sue[i].testi);
            }
}

TEST(Multiruota, RigheDelRapporto)
{
    Lotto::InizializzaRuote();
    DatiRapporto d{"Terni", "18", "Miglior ruota (3 cicli) : Bari", 1, "Terno",
                   {{" 1- 2- 3", "1", {"BA  50,0%", "CA  25,0%", "FI  25,0%"}},
                    {" 4- 5- 6", "2", {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}}}};
    EXPECT_EQ(NomeFile(d), "Ricerca Terni BA");
    const auto righe = RigheFile(d);
    // Eight lines. Each formation line is padded to 120 columns, and the second formation's ten
    // sub-items fit on one line, with A10 starting at column 110.
    ASSERT_EQ(righe.size(), 8u);
    EXPECT_EQ(righe[0], "Ricerca Terni multiruota ");
    EXPECT_EQ(righe[1], "Terni ricercati/e per 18 volte - Miglior ruota (3 cicli) : Bari");
    EXPECT_EQ(righe[2], "Ruota originale di ricerca : Bari      ");
    EXPECT_EQ(righe[3], std::string(10, ' '));
    EXPECT_EQ(righe[4].substr(0, 21), "| Terno  | 1' Ruota |");
    EXPECT_EQ(righe[4].size(), 120u);
    EXPECT_EQ(righe[6], Formato::ASinistra("  1- 2- 3  BA  50,0%  CA  25,0%  FI  25,0%", 120));
    EXPECT_EQ(righe[7].substr(110), "A10       ");
    // The print document uses a fixed-width font at 10 points in flowing layout.
    const auto doc = DocumentoStampa(d);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    EXPECT_EQ(doc.impaginazione, Stampa::Impaginazione::Flusso);
    const auto testo = doc.Testo(0);
    // Page 0 holds 11 lines and ends with A1 to A6 of the second formation, so the print layout
    // fits fewer sub-items on a line than the file does.
    ASSERT_EQ(testo.size(), 11u);
    EXPECT_EQ(testo[5], "*--------*----------*----------*----------*----------*----------*----------*");
    EXPECT_EQ(testo[6], "| Terno  | 1' Ruota | 2' Ruota | 3' Ruota | 4' Ruota | 5' Ruota | 6' Ruota |");
    EXPECT_EQ(testo[10], "  4- 5- 6  A1         A2         A3         A4         A5         A6");
}

// On the shipped archive the hits of each ambata of 21/08/2026 on Bari, 99 occurrences with
// 999 draws after each, are far beyond a 16-bit count.
TEST(Multiruota, ConteggiOltreI16Bit)
{
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti();
    ASSERT_EQ(cartella.Apri(), "");
    const auto& archivio = Archivi::ArchivioEstrazioni().Records();
    OpzioniRicerca o;
    // The search starts from the last draw of the shipped archive.
    o.estrazione = static_cast<std::int32_t>(archivio.size());
    o.volte = 99;
    o.successive = 999;
    o.perCicli = false;
    o.formazioni = Formazioni(NumeriRuota(archivio.back(), 1), Tipo::Ambate);
    const auto r = Cerca(archivio, o);
    std::vector<std::int32_t> totali;
    // sortite[0] totals each ambata's hits over all wheels. Even the smallest, 39872, is above
    // 32767.
    for (const auto& c : r.conteggi) totali.push_back(c.sortite[0]);
    EXPECT_EQ(*std::min_element(totali.begin(), totali.end()), 39872);
    EXPECT_EQ(*std::max_element(totali.begin(), totali.end()), 48104);
    EXPECT_EQ(r.ruotaMigliore, "Miglior ruota (21362 sortite) : Genova");
}

// The cinquina-sum utility: the shifted lines, the convergences and the reports' titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/searches/UtilitySomma.h"

namespace {

using namespace UtilitySomma;
using Righe = std::vector<std::string>;

TEST(UtilitySomma, SommeDiUnaRiga)
{
    const auto l = SommeRiga({11, 25, 40, 63, 80});
    ASSERT_EQ(l.size(), 90u);
    EXPECT_EQ(l[0], "  12 26 41 64 81");
    EXPECT_EQ(l[9], "  21 35 50 73 90");
    EXPECT_EQ(l[10], "  22 36 51 74 01");
    EXPECT_EQ(l[89], "  11 25 40 63 80");
    // Positions keep their order.
    EXPECT_EQ(SommeRiga({81, 63, 87, 20, 64})[0], "  82 64 88 21 65");
    struct Caso {
        Cinquina c;
        std::optional<int> errato;
    };
    const Caso casi[] = {{{1, 2, 3, 4, 5}, std::nullopt}, {{5, 5, 5, 5, 5}, std::nullopt}, {{1, 0, 3, 4, 5}, 1},
                         {{1, 2, 91, 4, 0}, 2}};
    for (const Caso& c : casi) {
        EXPECT_EQ(PrimoErrato(c.c), c.errato);
        EXPECT_EQ(SommeRiga(c.c).size(), c.errato ? 0u : 90u);
    }
}

TEST(UtilitySomma, SommeDelleRuote)
{
    std::array<Cinquina, 11> ruote{};
    for (int w = 0; w < 10; ++w) ruote[static_cast<std::size_t>(w)] = {w + 1, w + 11, w + 21, w + 31, w + 41};
    // The Nazionale empty: skipped.
    EXPECT_EQ(SommeRuote(ruote, 5).size(), 10u);
    EXPECT_EQ(SommeRuote(ruote, 5)[0], "  06 16 26 36 46");
    const auto tutte = SommeRuote(ruote, 0);
    ASSERT_EQ(tutte.size(), 900u);
    EXPECT_EQ(tutte[10], "  03 13 23 33 43");   // constant 2, Bari
    EXPECT_EQ(SommeRuote(ruote, 90)[1], "  02 12 22 32 42");
}

TEST(UtilitySomma, Convergenze)
{
    struct Caso {
        const char* perche;
        Righe righe;
        Righe attese;
    };
    const Caso casi[] = {
        {"una riga", {"  01 02 03 04 05"}, {"Nessuna convergenza rilevata"}},
        {"nessuna riga", {}, {}},
        {"due righe che condividono quattro numeri",
         {"  01 02 03 04 05", "  02 03 04 05 06"},
         {"Ambo  2- 3 : 2 presenze", "Ambo  2- 4 : 2 presenze", "Ambo  2- 5 : 2 presenze", "Ambo  3- 4 : 2 presenze",
          "Ambo  3- 5 : 2 presenze", "Ambo  4- 5 : 2 presenze", "Terno  2- 3- 4 : 2 presenze", "Terno  2- 3- 5 : 2 presenze",
          "Terno  2- 4- 5 : 2 presenze", "Terno  3- 4- 5 : 2 presenze", "Quat. 02 03 04 05 : 2 pres."}},
        {"in ordine inverso, i numeri non ordinati",
         {"  06 05 04 03 02", "  05 04 03 02 01"},
         {"Ambo  2- 3 : 2 presenze", "Ambo  2- 4 : 2 presenze", "Ambo  2- 5 : 2 presenze", "Ambo  3- 4 : 2 presenze",
          "Ambo  3- 5 : 2 presenze", "Ambo  4- 5 : 2 presenze", "Terno  2- 3- 4 : 2 presenze", "Terno  2- 3- 5 : 2 presenze",
          "Terno  2- 4- 5 : 2 presenze", "Terno  3- 4- 5 : 2 presenze", "Quat. 02 03 04 05 : 2 pres."}},
        // The last text of the sorted list repeated, and lines of the wrong shape skipped.
        {"l'ultimo testo ripetuto",
         {"  01 87 88 89 90", " 1 2 3 4 5", "  02 87 88 89 90", "  01 02 03 04 0x", "  05 86 87 88 89 90"},
         {"Ambo 87-88 : 2 presenze", "Ambo 87-89 : 2 presenze", "Ambo 87-90 : 2 presenze", "Ambo 88-89 : 2 presenze",
          "Ambo 88-90 : 2 presenze", "Ambo 89-90 : 2 presenze", "Terno 87-88-89 : 2 presenze", "Terno 87-88-90 : 2 presenze",
          "Terno 87-89-90 : 2 presenze", "Terno 88-89-90 : 2 presenze", "Quat. 87 88 89 90 : 2 pres."}},
        {"righe sbagliate soltanto", {" 1 2 3 4 5", "nulla", "  99 98 97 96 95", "  99 98 97 96 95", "  00 01 02 03 04",
                                      "  00 01 02 03 04"},
         {"Nessuna convergenza rilevata"}},
        // Repeated typed numbers count each combination once per line.
        {"numeri ripetuti", {"  05 05 05 05 05", "  06 06 06 06 06"}, {"Nessuna convergenza rilevata"}},
        {"numeri ripetuti in due righe",
         {"  05 05 06 07 08", "  05 06 07 30 31", "  05 06 40 41 42"},
         {"Ambo  5- 6 : 3 presenze", "Ambo  5- 7 : 2 presenze", "Ambo  6- 7 : 2 presenze", "Terno  5- 6- 7 : 2 presenze"}},
    };
    for (const Caso& c : casi) EXPECT_EQ(Convergenze(c.righe), c.attese) << c.perche;

    // Two identical lines: ambi, terni, the cinquina, then the quartine.
    const auto due = Convergenze({"  01 02 03 04 05", "  05 04 03 02 01"});
    ASSERT_EQ(due.size(), 10u + 10u + 1u + 5u);
    EXPECT_EQ(due[0], "Ambo  1- 2 : 2 presenze");
    EXPECT_EQ(due[10], "Terno  1- 2- 3 : 2 presenze");
    EXPECT_EQ(due[20], "Cin. 01 02 03 04 05 : 2 pres.");
    EXPECT_EQ(due[21], "Quat. 01 02 03 04 : 2 pres.");
    EXPECT_EQ(due[25], "Quat. 02 03 04 05 : 2 pres.");
}

TEST(UtilitySomma, TitoliERapporti)
{
    Lotto::InizializzaRuote();
    struct Caso {
        RigaUsata usata;
        const char* atteso;
    };
    const Caso casi[] = {
        {{Origine::Ruota, 1, 0}, "Convergenze su cinquine estr. del 21/08/2026 ruota di BA (+1 <--> +90)"},
        {{Origine::Somma, 0, 5}, "Convergenze su cinquine estr. del 21/08/2026 (somma 5)"},
        {{Origine::Somma, 0, 0}, "Convergenze su cinquine estr. del 21/08/2026 (somma 1 <-->90)"},
        {{Origine::Digitata, 12, 0}, "Convergenze su cinquine (somma 1 <-->90)"},
        {{}, "Convergenze su cinquine "},
    };
    for (const Caso& c : casi) EXPECT_EQ(Titolo("Convergenze su cinquine ", c.usata, "21/08/2026"), c.atteso);

    EXPECT_EQ(RigheFile("T", {"a", "b"}), (Righe{"          ", "T", "          ", "a", "b"}));
    Righe righe;
    for (int i = 1; i <= 130; ++i) righe.push_back("riga " + std::to_string(i));
    const auto doc = DocumentoStampa("Titolo", righe);
    EXPECT_EQ(doc.punti, 12);
    ASSERT_EQ(doc.pagine.size(), 3u);
    const std::size_t attese[] = {59, 59, 12};
    for (std::size_t p = 0; p < 3; ++p) {
        const auto t = doc.Testo(p);
        ASSERT_EQ(t.size(), 3 + attese[p]);
        EXPECT_EQ(t[0], "");
        EXPECT_EQ(t[1], "Titolo");
        EXPECT_TRUE(doc.pagine[p].righe[1].pezzi[0].grassetto);
        EXPECT_EQ(t[3], "riga " + std::to_string(1 + 59 * p));
    }
}

} // namespace

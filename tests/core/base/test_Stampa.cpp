#include <gtest/gtest.h>

#include "core/base/Stampa.h"

TEST(Stampa, RigheAColonneEPagine)
{
    Stampa::Foglio f("prova", "Courier New", 10);
    f.RigaVuota();
    f.Grassetto(true);
    f.Riga(36, "Titolo");
    f.Grassetto(false);
    f.Riga({{5, -1, "BA"}, {30, -1, "CA"}, {55, -1, "FI"}});
    f.NuovaPagina();
    f.Riga({{1, -1, "abcdef"}, {3, -1, "XY"}});                     // a later piece writes over
    f.Riga({{1, 120 * 10, "à"}, {15, -1, "z"}});                    // absolute position: column 11
    f.NuovaPagina();                                                // trailing empty page dropped
    const auto d = f.Chiudi();
    ASSERT_EQ(d.pagine.size(), 2u);
    EXPECT_EQ(d.Testo(0), (std::vector<std::string>{"", std::string(35, ' ') + "Titolo",
                                                     "    BA" + std::string(23, ' ') + "CA" + std::string(23, ' ') + "FI"}));
    EXPECT_TRUE(d.pagine[0].righe[1].pezzi[0].grassetto);
    EXPECT_FALSE(d.pagine[0].righe[2].pezzi[0].grassetto);
    EXPECT_EQ(d.Testo(1), (std::vector<std::string>{"abXYef", std::string(10, ' ') + "à   z"}));
    EXPECT_EQ(d.LarghezzaCarattere(), 120);
}

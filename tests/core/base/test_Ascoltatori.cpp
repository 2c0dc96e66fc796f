#include <gtest/gtest.h>

#include <string>

#include "core/base/Ascoltatori.h"

namespace {

TEST(Ascoltatori, OgniAscoltatoreAvvisatoUnaVolta)
{
    Ascoltatori l;
    std::string avvisi;
    int a = 0, b = 0;
    l.Aggiungi(&a, [&] { avvisi += "a"; });
    l.Aggiungi(&b, [&] { avvisi += "b"; });
    l.Aggiungi(&a, [&] { avvisi += "A"; });   // the same key: its call replaced, not doubled
    l.Avvisa();
    EXPECT_EQ(avvisi, "Ab");
    l.Rimuovi(&a);
    l.Rimuovi(&a);   // leaving twice is harmless
    l.Avvisa();
    EXPECT_EQ(avvisi, "Abb");
    EXPECT_FALSE(l.Presente(&a));
    EXPECT_EQ(l.Numero(), 1u);
}

// The list changing while it tells its listeners: a listener that leaves (itself or
// another) is not called any more, and its own call is not destroyed under it; one that
// joins is told from the next time on.
TEST(Ascoltatori, CambiDuranteLAvviso)
{
    Ascoltatori l;
    std::string avvisi;
    int a = 0, b = 0, c = 0, d = 0;
    l.Aggiungi(&a, [&, testo = std::string("a")] {
        l.Rimuovi(&a);   // testo belongs to this call, read after the removal
        l.Rimuovi(&b);
        l.Aggiungi(&d, [&] { avvisi += "d"; });
        avvisi += testo;
    });
    l.Aggiungi(&b, [&] { avvisi += "b"; });
    l.Aggiungi(&c, [&] { avvisi += "c"; });
    l.Avvisa();
    EXPECT_EQ(avvisi, "ac");
    l.Avvisa();
    EXPECT_EQ(avvisi, "accd");
}

} // namespace

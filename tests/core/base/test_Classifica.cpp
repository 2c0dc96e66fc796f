// The work-list ranking: a small heap that must give what a stable sort of the whole
// list gives, and the transfer rules that cut the ranked list.
#include <gtest/gtest.h>

#include <random>

#include "core/base/Classifica.h"

using Classifica::Voce;
namespace Cl = Classifica;

TEST(ClassificaTest, LaSelezioneEUgualeAlloStableSortDellaListaIntera)
{
    std::mt19937 gen(7);
    for (std::size_t quante : {0u, 1u, 3u, 15u, 60u, 500u}) {
        std::vector<Voce> voci;
        for (int i = 0; i < 400; ++i)   // few distinct counts: many ties
            voci.push_back({static_cast<std::int32_t>(gen() % 4), static_cast<std::int64_t>(gen() % 3), i});
        std::shuffle(voci.begin(), voci.end(), gen);   // offered out of listing order
        std::vector<Voce> attese = voci;
        std::sort(attese.begin(), attese.end(), [](const Voce& a, const Voce& b) { return a.Indice < b.Indice; });
        std::stable_sort(attese.begin(), attese.end(), [](const Voce& a, const Voce& b) {
            return a.Presenze != b.Presenze ? a.Presenze > b.Presenze : a.Quantita > b.Quantita;
        });
        attese.resize(std::min(quante, attese.size()));
        const auto ottenute = Cl::Migliori(voci, quante);
        ASSERT_EQ(ottenute.size(), attese.size()) << quante;
        for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(ottenute[i].Indice, attese[i].Indice) << quante;
    }
}

TEST(ClassificaTest, RegoleDiTrasferimento)
{
    auto lista = [](std::initializer_list<int> presenze) {
        std::vector<Voce> v;
        std::int64_t i = 0;
        for (int p : presenze) v.push_back({p, 1, i++});
        return v;
    };
    struct Caso { std::vector<Voce> voci; std::size_t primi, perno, massimo, attesi; };
    const Caso casi[] = {
        {lista({}), 30, 15, 60, 0},
        {lista({5, 5, 5, 4}), 1, 1, 3, 3},            // the first and two ties
        {lista({5, 4, 4}), 1, 1, 3, 1},
        {lista({9, 9, 9, 9, 9}), 1, 1, 3, 3},         // never more than three
        {lista({3, 3}), 30, 15, 60, 2},               // fewer than the pivot
    };
    for (const auto& c : casi) EXPECT_EQ(Cl::PrimiEPariA(c.voci, c.primi, c.perno, c.massimo), c.attesi);
    // 30 items, then those tied with the 15th: items 15..33 tied give 33.
    std::vector<Voce> v;
    for (int i = 0; i < 40; ++i) v.push_back({i < 14 ? 100 - i : (i < 33 ? 50 : 10), 0, i});
    EXPECT_EQ(Cl::PrimiEPariA(v, 30, 15, 60), 33u);
    EXPECT_EQ(Cl::PariAlPrimo(lista({4, 4, 4, 4}), 15), 4u);
    EXPECT_EQ(Cl::PariAlPrimo(lista({4, 3}), 15), 1u);
    EXPECT_EQ(Cl::Primi(lista({1, 1, 1}), 15), 3u);
}

TEST(ClassificaTest, EntrerebbeEContaOfferte)
{
    Cl::Selezione s(2);
    EXPECT_TRUE(s.Entrerebbe(0, 0));
    s.Aggiungi({5, 5, 0});
    s.Aggiungi({3, 1, 1});
    s.Aggiungi({1, 1, 2});
    EXPECT_EQ(s.Offerte(), 3u);
    EXPECT_FALSE(s.Entrerebbe(3, 0));
    EXPECT_TRUE(s.Entrerebbe(3, 1));   // equal counts would still enter by listing order when earlier
    EXPECT_TRUE(s.Entrerebbe(4, 0));
    const auto o = s.Ordinate();
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].Indice, 0);
    EXPECT_EQ(o[1].Indice, 1);
}

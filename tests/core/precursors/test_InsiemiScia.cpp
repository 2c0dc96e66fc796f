#include <gtest/gtest.h>

#include "core/precursors/InsiemiScia.h"

namespace {

using Precursori::InsiemeRecord;
using Precursori::InsiemiScia;

InsiemeRecord Da(std::int32_t primo, std::int32_t ultimo, std::initializer_list<std::int32_t> records)
{
    InsiemeRecord s(primo, ultimo);
    for (auto r : records) s.Metti(r);
    return s;
}

// The window set against its definition: r is in W when some record of r-P .. r-1 is an
// occurrence; across word boundaries and for P up to 99.
TEST(InsiemiScia, FinestraComeDefinita)
{
    const std::int32_t primo = 3, ultimo = 300;
    const auto occ = Da(primo, ultimo, {3, 5, 63, 64, 65, 66, 127, 128, 200, 299});
    for (int P : {1, 2, 3, 6, 63, 64, 65, 99}) {
        const auto W = InsiemiScia::Finestra(occ, P);
        for (std::int32_t r = primo; r <= ultimo; ++r) {
            bool atteso = false;
            for (std::int32_t q = r - P; q <= r - 1; ++q) atteso = atteso || occ.Contiene(q);
            ASSERT_EQ(W.Contiene(r), atteso) << "P " << P << " record " << r;
        }
        // Per-sighting count: every shift counted.
        const auto T = Da(primo, ultimo, {4, 6, 70, 130, 201});
        std::int32_t atteso = 0;
        for (int d = 1; d <= P; ++d)
            for (auto r : T.Records()) atteso += occ.Contiene(r - d) ? 1 : 0;
        EXPECT_EQ(InsiemiScia::ConteggioPerAvvistamento(T, occ, P), atteso) << "P " << P;
    }
}

TEST(InsiemiScia, TaglioEConteggi)
{
    const auto s = Da(1, 200, {1, 2, 64, 65, 128, 199, 200});
    EXPECT_EQ(s.Tagliato(2, 128).Records(), (std::vector<std::int32_t>{2, 64, 65, 128}));
    EXPECT_EQ(s.Tagliato(300, 1).Conta(), 0);
    EXPECT_EQ(s.Conta(), 7);
    EXPECT_EQ(Precursori::ContaIntersezione(s, Da(1, 200, {2, 65, 100})), 2);
    EXPECT_EQ(Precursori::ContaIntersezione(s, Da(1, 200, {2, 65}), Da(1, 200, {65})), 1);
}

} // namespace

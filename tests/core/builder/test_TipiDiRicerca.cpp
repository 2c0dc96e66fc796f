#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/builder/engines/TipiDiRicerca.h"

namespace {

using namespace Costruttore;

// The items of cboTipoRicerca come from the table, by spia kind, and each item leads back
// to its own row.
TEST(TipiDiRicerca, VociPerSpia)
{
    const std::vector<std::string> perValore = {"Ambate", "Ambi", "Terzine x ambo", "Terzine x terno", "Codici Scalverno"};
    const std::vector<std::string> perAmbo = {"Ambate", "Ambi (posiz. q.e.)"};
    const std::pair<TipoSpia, const std::vector<std::string>*> casi[] = {
        {TipoSpia::Numero, &perValore}, {TipoSpia::Somma, &perValore}, {TipoSpia::Differenza, &perValore},
        {TipoSpia::Ambo, &perAmbo}};
    for (const auto& [spia, attese] : casi) {
        SCOPED_TRACE(static_cast<int>(spia));
        const auto righe = RicerchePerSpia(spia);
        std::vector<std::string> voci;
        for (const RicercaOfferta* r : righe) voci.push_back(r->Voce);
        EXPECT_EQ(voci, *attese);
        EXPECT_EQ(TipoDellaVoce(spia, PosizioneAmbate), TipoRicerca::Ambate);
        for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
            const auto tipo = TipoDellaVoce(spia, i);
            ASSERT_TRUE(tipo);
            EXPECT_EQ(RicercaPer(*tipo, spia), righe[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_FALSE(TipoDellaVoce(spia, -1));
        EXPECT_FALSE(TipoDellaVoce(spia, static_cast<int>(righe.size())));
    }
    // The ambo spia offers no Terzine and no Codici; the table holds seven searches.
    EXPECT_EQ(RicercaPer(TipoRicerca::TerzineAmbo, TipoSpia::Ambo), nullptr);
    EXPECT_EQ(RicercaPer(TipoRicerca::Codici, TipoSpia::Ambo), nullptr);
    EXPECT_EQ(TipiDiRicerca().size(), 7u);
}

} // namespace

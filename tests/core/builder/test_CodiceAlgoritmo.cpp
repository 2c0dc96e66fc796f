/*
 * Checks the algorithm-code helpers: LeggiCampo reading numeric fields by 1-based position and
 * width, ScriviCodice and LeggiCodice writing and reading back every FormaCodice layout from the
 * cores built by the ScriviCore* writers, the LeggiCore* readers, and the mapping from search and
 * spia type to a layout. Written codes must have exactly the length each Layout declares, and the
 * mask is compared only for layouts that carry one.
 */
#include <gtest/gtest.h>

#include "core/builder/CodiceAlgoritmo.h"

namespace {

using namespace Costruttore;

TEST(CodiceAlgoritmo, LetturaDeiCampi)
{
    // primo is the 1-based first character and lunghezza the field width.
    struct Caso { const char* codice; int primo, lunghezza, atteso; };
    // Leading blanks are skipped and reading stops at the first non-digit after them (" 7x" gives
    // 7, "1 2" gives 1); blanks, underscores or a non-digit first give 0; a field running past the
    // end is cut ("12" from 2 gives 2), and a start of 0 or past the end gives 0.
    const Caso casi[] = {
        {"101+05202", 2, 2, 1},   {"101+05202", 5, 2, 5},  {" 7x", 1, 2, 7},    {"  ", 1, 2, 0},
        {"__", 1, 2, 0},          {"4_", 1, 2, 4},          {"x5", 1, 2, 0},     {"12", 2, 2, 2},
        {"12", 3, 2, 0},          {"12", 0, 2, 0},          {"1 2", 1, 3, 1},    {"0345", 1, 4, 345},
    };
    for (const auto& c : casi) EXPECT_EQ(LeggiCampo(c.codice, c.primo, c.lunghezza), c.atteso) << c.codice << " " << c.primo;
}

// Every layout written and read back, with the examples of the codes the searches write.
TEST(CodiceAlgoritmo, OgniFormaScrittaERiletta)
{
    const std::array<bool, 5> tutte{true, true, true, true, true};
    const std::array<bool, 5> seconda{false, true, false, false, false};
    // core is built by the ScriviCore* writer of that shape and copied into parti before the whole
    // code is written.
    struct Caso { FormaCodice forma; std::string core; PartiCodice parti; const char* atteso; };
    const Caso casi[] = {
        {FormaCodice::AmbataNumero, ScriviCoreAmbata({1, 1, '+', 0, 0, 45}), {{}, 23, 0, tutte, 3, 0}, "101+00045_23111113"},
        {FormaCodice::AmbataSomma, ScriviCoreAmbata({3, 5, '-', 2, 8}), {{}, 90, 0, tutte, 0, 0}, "305-20800_900"},
        {FormaCodice::AmbataAmbo, ScriviCoreAmbata({3, 6, '+', 0, 0, 5}), {{}, 7, 45, tutte, 2, 4}, "306+00005_07111112454"},
        {FormaCodice::AmbataAmbo, ScriviCoreAmbata({1, 1, 'x', 4, 11}, true), {{}, 12, 34, seconda, 1, 2}, "101x411___12010001342"},
        {FormaCodice::AmbiNumero, ScriviCoreAmbi({{{1, 1, '+', 5}, {2, 2, '-', 10}}}), {{}, 23, 0, tutte, 3, 0}, "101+05202-10_23111113"},
        {FormaCodice::AmbiSomma, ScriviCoreAmbi({{{5, 11, 'x', 89}, {1, 10, '+', 0}}}), {{}, 1, 0, tutte, 0, 0}, "511x89110+00_010"},
        {FormaCodice::AmbiAmbo, ScriviCoreAmbi({{{1, 1, '+', 0}, {2, 2, '+', 0}}}), {{}, 12, 34, seconda, 0, 0}, "101+00202+00_1234010000"},
        {FormaCodice::TerzineNumero, ScriviCoreTerzine({1, 7, 55}), {{}, 23, 0, tutte, 3, 0}, "010755_23111113"},
        {FormaCodice::TerzineSomma, ScriviCoreTerzine({1, 6, 11}), {{}, 9, 0, tutte, 0, 0}, "010611_090"},
        {FormaCodice::Codici, ScriviCoreCodici({12, 345, 'x'}), {{}, 45, 0, tutte, 0, 0}, "120345x_45111110"},
    };
    // Taken by value so the core can be set on the copy.
    for (auto c : casi) {
        c.parti.Core = c.core;
        const auto codice = ScriviCodice(c.forma, c.parti);
        EXPECT_EQ(codice, c.atteso);
        EXPECT_EQ(static_cast<int>(codice.size()), Layout(c.forma).Lunghezza) << codice;
        const auto letto = LeggiCodice(c.forma, codice);
        EXPECT_EQ(letto.Core, c.core) << codice;
        EXPECT_EQ(letto.Spia, c.parti.Spia) << codice;
        EXPECT_EQ(letto.Spia2, c.parti.Spia2) << codice;
        // Some layouts carry no mask (the AmbataSomma code ends "_900"), so the mask is compared
        // only when the layout has one.
        if (Layout(c.forma).Maschera) {
            EXPECT_EQ(letto.Maschera, c.parti.Maschera) << codice;
        }
        EXPECT_EQ(letto.Coda, c.parti.Coda) << codice;
        EXPECT_EQ(letto.Coda2, c.parti.Coda2) << codice;
    }
}

TEST(CodiceAlgoritmo, NucleiRiletti)
{
    // The underscores stand where the constant would be, so the read constant is 0 and the core is
    // the two-position form.
    const auto a = LeggiCoreAmbata("101x411___12010001342");
    EXPECT_EQ(a.Posizione, 1);
    EXPECT_EQ(a.Ruota, 1);
    EXPECT_EQ(a.Operazione, 'x');
    EXPECT_EQ(a.Posizione2, 4);
    EXPECT_EQ(a.Ruota2, 11);
    EXPECT_EQ(a.Costante, 0);
    EXPECT_FALSE(a.ConCostante());
    // Either a position 0 or a wheel 00 is the constant form.
    EXPECT_TRUE(LeggiCoreAmbata("101+00745").ConCostante());
    EXPECT_TRUE(LeggiCoreAmbata("101+20045").ConCostante());

    // An ambi core holds two operations, each with its own position, wheel and constant.
    const auto ambi = LeggiCoreAmbi("101+05202-10_23111113");
    EXPECT_EQ(ambi[0].Ruota, 1);
    EXPECT_EQ(ambi[0].Costante, 5);
    EXPECT_EQ(ambi[1].Posizione, 2);
    EXPECT_EQ(ambi[1].Operazione, '-');
    EXPECT_EQ(ambi[1].Costante, 10);
    // A 9-character code has no second operation.
    EXPECT_EQ(LeggiMetaAmbo("101+05202", false).Operazione, '\0');

    // Reads the three two-digit fields of the terzine core.
    EXPECT_EQ(LeggiCoreTerzine("010755_23111113"), (CoreTerzine{1, 7, 55}));
    // Reads a two-digit index, a three-digit row and the operation character.
    const auto k = LeggiCoreCodici("120345x_45111110");
    EXPECT_EQ(k.Indice, 12);
    EXPECT_EQ(k.Riga, 345);
    EXPECT_EQ(k.Operazione, 'x');
}

TEST(CodiceAlgoritmo, FormaPerTipo)
{
    using R = TipoRicerca;
    using S = TipoSpia;
    struct Caso { R ricerca; S spia; FormaCodice forma; };
    // Differenza shares the AmbataSomma layout with the sum; both terzine searches give a terzine
    // layout, and Codici gives one layout whatever the spia.
    const Caso casi[] = {
        {R::Ambate, S::Numero, FormaCodice::AmbataNumero},     {R::Ambate, S::Differenza, FormaCodice::AmbataSomma},
        {R::Ambate, S::Ambo, FormaCodice::AmbataAmbo},         {R::Ambi, S::Numero, FormaCodice::AmbiNumero},
        {R::Ambi, S::Somma, FormaCodice::AmbiSomma},           {R::Ambi, S::Ambo, FormaCodice::AmbiAmbo},
        {R::TerzineAmbo, S::Numero, FormaCodice::TerzineNumero}, {R::TerzineTerno, S::Somma, FormaCodice::TerzineSomma},
        {R::Codici, S::Differenza, FormaCodice::Codici},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FormaPer(c.ricerca, c.spia), c.forma) << static_cast<int>(c.ricerca) << " " << static_cast<int>(c.spia);
}

} // namespace

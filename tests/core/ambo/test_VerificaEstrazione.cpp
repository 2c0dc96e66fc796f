// The draw check by delay sums: the delay of a number before a draw, the rows of a check
// and the marks of the extremes over the whole list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ambo/VerificaEstrazione.h"
#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/archive/Archivi.h"
#include "ArchivioSpedito.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace mAmboEnucleato;

const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }
std::int32_t Prima(int w) { return modSettaggi::PrimaEstrazioneRuota[static_cast<std::size_t>(w)]; }

// The 55 numbers of a record as the grid shows them.
std::array<int, 56> Numeri(std::int32_t r)
{
    std::array<int, 56> n{};
    for (int i = 1; i <= 55; ++i) n[static_cast<std::size_t>(i)] = Archivio().Leggi(r).Ruote[static_cast<std::size_t>(i - 1)];
    return n;
}

class VerificaSpedito : public ProvaAmbo::ArchivioSpedito {};

TEST_F(VerificaSpedito, RitardiDeiNumeriDiBariPrimaDellUltimaEstrazione)
{
    const std::int32_t ultima = Archivio().Numero();
    ASSERT_EQ(Lotto::DataEstrazione(ultima), "21/08/2026");
    const std::pair<int, int> attesi[] = {{81, 26}, {63, 0}, {87, 3}, {20, 2}, {64, 16}};
    for (auto [n, ritardo] : attesi) EXPECT_EQ(RitardoNumero(Archivio(), Prima(1), n, 1, ultima), ritardo) << n;
}

TEST_F(VerificaSpedito, LaNazionalePrimaDelSuoPrimoRecordNonContaNulla)
{
    ASSERT_EQ(Prima(11), 7441);
    EXPECT_EQ(RitardoNumero(Archivio(), Prima(11), 72, 11, 7441), 0);
    EXPECT_EQ(RitardoNumero(Archivio(), Prima(11), 0, 11, 7441), 0);
}

TEST_F(VerificaSpedito, UnaRuotaSenzaNumeriContaOgniEstrazioneFinoAlPrimoRecord)
{
    // 28/12/1969: Torino alone; Bari shows "--" and each of its numbers scans as 0.
    ASSERT_EQ(Lotto::DataEstrazione(5165), "28/12/1969");
    DatiVerifica d;
    d.Numeri = Numeri(5165);
    d.Estrazione = 5165;
    d.Data = "28/12/1969";
    d.Ruote[1] = true;
    auto righe = VerificaEstrazione(Archivio(), modSettaggi::PrimaEstrazioneRuota, d);
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[1].Descrizione, "BA    0- 0");
    EXPECT_EQ(RitardoNumero(Archivio(), Prima(1), 0, 1, 5165), 4991);
    SegnaEstremi(righe);
    for (std::size_t i = 1; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].Somma, " 9982");
        EXPECT_NE(righe[i].Note, MinRuota);
    }
}

TEST_F(VerificaSpedito, LeRigheDiUnaVerificaSuDueRuote)
{
    DatiVerifica d;
    d.Numeri = Numeri(Archivio().Numero());
    d.Estrazione = Archivio().Numero();
    d.Data = "21/08/2026";
    d.Ruote[1] = d.Ruote[11] = true;
    d.Terni = true;
    const auto righe = VerificaEstrazione(Archivio(), modSettaggi::PrimaEstrazioneRuota, d);
    ASSERT_EQ(righe.size(), 22u);
    // The group rows: the counter before it grows; the data rows after it.
    EXPECT_EQ(righe[0].P, "      0");
    EXPECT_EQ(righe[1].P, "      1");
    EXPECT_EQ(righe[11].P, "      1");
    EXPECT_EQ(righe[12].P, "      2");
    EXPECT_EQ(righe[1].Descrizione, "BA   81-63-87");
    EXPECT_EQ(righe[1].Somma, "   29");
    EXPECT_EQ(righe[12].R, "11");
    EXPECT_EQ(righe[12].Descrizione, "NZ   51-89-82");
    EXPECT_EQ(righe[21].Prog, "10");
    EXPECT_EQ(righe[0].Somma, "     ");
    EXPECT_EQ(righe[0].R, " ");
}

TEST(VerificaEstrazione, UnaEstrazioneSenzaNumeriSullaRuotaNonConta)
{
    Prova::CartellaProgramma cartella;
    cartella.Lotto({
        Prova::EstrazioneSulleRuote("04/03/2025", {{1, {1, 2, 3, 4, 5}}}),
        Prova::EstrazioneSulleRuote("06/03/2025", {{2, {1, 2, 3, 4, 5}}}),   // Bari without numbers
        Prova::EstrazioneSulleRuote("08/03/2025", {{1, {6, 7, 8, 9, 10}}}),
        Prova::EstrazioneSulleRuote("11/03/2025", {{1, {11, 12, 13, 14, 15}}}),
        Prova::EstrazioneSulleRuote("13/03/2025", {{1, {16, 17, 18, 19, 20}}}),
    }).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    const std::pair<int, int> attesi[] = {{1, 2}, {5, 2}, {6, 1}, {11, 0}, {50, 3}};
    for (auto [n, ritardo] : attesi) EXPECT_EQ(RitardoNumero(Archivio(), Prima(1), n, 1, 5), ritardo) << n;
    // From the wheel's first record on: Cagliari starts at record 2.
    EXPECT_EQ(RitardoNumero(Archivio(), 2, 50, 1, 5), 2);
    Archivi::ChiudiArchivi();
}

// ------------------------------------------------------------------ the marks

struct CasoSegni {
    const char* nome;
    std::vector<std::pair<int, int>> righe;   // wheel (0: group row), sum
    std::vector<std::string> prima;           // notes before (empty: " ")
    std::vector<std::string> attese;
};

TEST(SegnaEstremi, TabellaDiCasi)
{
    const std::string v = " ";
    const CasoSegni casi[] = {
        {"pari merito", {{0, 0}, {1, 5}, {1, 3}, {1, 3}, {1, 9}, {1, 9}}, {},
         {v, v, MinAssoluto, MinAssoluto, MaxAssoluto, MaxAssoluto}},
        {"due ruote", {{1, 5}, {1, 3}, {1, 9}, {2, 4}, {2, 6}, {2, 4}}, {},
         {v, MinAssoluto, MaxAssoluto, MinRuota, MaxRuota, MinRuota}},
        {"ruota di somme uguali", {{1, 2}, {1, 10}, {2, 5}, {2, 5}, {2, 5}}, {},
         {MinAssoluto, MaxAssoluto, MaxRuota, MaxRuota, MaxRuota}},
        {"somme uguali e assolute", {{1, 7}, {1, 7}}, {}, {MinAssoluto, MinAssoluto}},
        {"somme oltre 1000", {{1, 1200}, {1, 1500}}, {}, {v, MaxAssoluto}},
        {"segni di una verifica precedente", {{0, 0}, {1, 30}, {1, 4}, {0, 0}, {1, 42}, {1, 2}},
         {v, MaxAssoluto, MinAssoluto, v, v, v}, {v, v, v, v, MaxAssoluto, MinAssoluto}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<RigaVerifica> righe;
        for (std::size_t i = 0; i < c.righe.size(); ++i) {
            RigaVerifica r;
            r.Ruota = c.righe[i].first;
            r.SommaRitardi = c.righe[i].second;
            if (!c.prima.empty()) r.Note = c.prima[i];
            righe.push_back(r);
        }
        SegnaEstremi(righe);
        std::vector<std::string> note;
        for (const auto& r : righe) note.push_back(r.Note);
        EXPECT_EQ(note, c.attese);
    }
}

} // namespace

// The detail of a delay sum and the group statistics of the ambi matematici, on small
// archives made for each case and on the shipped archive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchivioSpedito.h"
#include "core/ambo/DettaglioSommaRitardi.h"
#include "core/ambo/StatisticaGruppoMatematici.h"
#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace mAmboEnucleato;

// An archive whose Bari draws are given; the first 151 draw 50-54 only (record 1 is the
// wheel's first, the next 150 prime the delays), then `dopo`.
class ArchivioFatto {
public:
    explicit ArchivioFatto(const std::vector<std::vector<int>>& dopo, bool conPreparazione = true)
    {
        std::vector<Prova::Estrazione> e;
        Calendario::Data giorno{2, 1, 2020};
        auto aggiungi = [&](const std::vector<int>& bari) {
            e.push_back(Prova::EstrazioneSulleRuote(giorno.Testo(), {{1, bari}, {2, {81, 82, 83, 84, 85}}}));
            giorno = giorno.Aggiungi(2);
        };
        if (conPreparazione)
            for (int i = 0; i < 151; ++i) aggiungi({50, 51, 52, 53, 54});
        for (const auto& b : dopo) aggiungi(b);
        cartella_.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2020", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        EXPECT_EQ(cartella_.Apri(), "");
    }
    ~ArchivioFatto() { Archivi::ChiudiArchivi(); }
    std::int32_t Ultima() const { return Archivi::ArchivioEstrazioni().Numero(); }

private:
    Prova::CartellaProgramma cartella_;
};

ParametriDettaglio Dettaglio(std::int32_t S, std::int32_t fine)
{
    ParametriDettaglio p;
    p.Somma = S;
    p.Ruota = 1;
    p.Inizio = 1;
    p.Fine = fine;
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota[1];
    return p;
}

TEST(DettaglioSommaRitardi, TreCoppieDiUnaEstrazioneConLaStessaSpezzatura)
{
    // Record 153: 1, 2 and 3 came out in record 152, so 1-2, 1-3 and 2-3 have delay sum 0.
    ArchivioFatto a({{1, 2, 3, 4, 5}, {1, 2, 3, 9, 10}, {60, 61, 62, 63, 64}});
    auto p = Dettaglio(0, a.Ultima());
    p.Coppie = {{" 44 -  78", "  7 +  9"}, {"  1 -   2", "  0 +  0"}};
    const auto d = DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p);
    EXPECT_EQ(d.Analizzate, 153);   // record 1, the wheel's first, is never read
    EXPECT_EQ(d.Colpi, 3);
    ASSERT_EQ(d.Ritardi.size(), 1u);
    const auto& r = d.Ritardi[0];
    // The sum came out in the second counting draw, after one without it; its first gap is
    // counted from the main pass's first record + 150.
    EXPECT_EQ((std::vector<std::string>{r.TestoRitardo(), r.TestoPresenze(), r.TestoRitardoAttuale(), r.TestoRitardoMassimo()}),
              (std::vector<std::string>{"    1", "   1", "   1", "   2"}));
    ASSERT_EQ(d.Spezzature.size(), 1u);
    const auto& s = d.Spezzature[0];
    EXPECT_EQ((std::vector<std::string>{s.Coppia(), s.TestoPresenze(), s.TestoRitardo(), s.TestoRitardoMassimo(), s.TestoIC(),
                                        s.TestoPercentuale(), s.AmboDaGiocare}),
              (std::vector<std::string>{"  0 +  0", "   3", "   1", "   1", "  2,0", "100,0", "  1 -   2"}));
    // A couples list without that tag gives a blank; no couples list gives nothing.
    p.Coppie = {{" 44 -  78", "  7 +  9"}};
    EXPECT_EQ(DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p).Spezzature[0].AmboDaGiocare, " ");
    p.Coppie.clear();
    EXPECT_EQ(DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p).Spezzature[0].AmboDaGiocare, "");
    // Only the ambi matematici: none of these couples is one.
    p.SoloAmbiMatematici = true;
    EXPECT_EQ(DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p).Colpi, 0);
}

TEST(DettaglioSommaRitardi, UnaSpezzaturaIlCuiRitardoSuperaIlMassimo)
{
    // 1-18 out together twice in a row, then eleven draws without them.
    std::vector<std::vector<int>> dopo{{1, 18, 3, 4, 5}, {1, 18, 6, 7, 8}, {1, 18, 9, 10, 11}};
    for (int i = 0; i < 11; ++i) dopo.push_back({60, 61, 62, 63, 64});
    ArchivioFatto a(dopo);
    auto p = Dettaglio(0, a.Ultima());
    p.SoloAmbiMatematici = true;
    const auto d = DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p);
    ASSERT_EQ(d.Spezzature.size(), 1u);
    EXPECT_EQ(d.Spezzature[0].Presenze, 2);
    EXPECT_EQ(d.Spezzature[0].Ritardo, 11);
    EXPECT_EQ(d.Spezzature[0].RitardoMassimo, 1);
    // A start after the end: nothing.
    p.Inizio = a.Ultima();
    p.Fine = 160;
    const auto vuoto = DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p);
    EXPECT_TRUE(vuoto.Ritardi.empty());
    EXPECT_TRUE(vuoto.Spezzature.empty());
}

TEST(StatisticaGruppoMatematici, TabellaDiCasi)
{
    struct Caso {
        const char* nome;
        std::vector<std::vector<int>> bari;
        int indice;
        std::string riepilogo;
        std::vector<std::vector<std::string>> righe;
    };
    const Caso casi[] = {
        {"due ambi matematici in un'estrazione, l'ultima presenza sull'ultima estrazione",
         {{1, 18, 39, 40, 77}, {2, 3, 4, 5, 6}, {2, 17, 30, 31, 32}}, 0,
         " BARI -->  Freq.: 3 - Rit.: 0 - Rit.stor.: 1 - I.C.: 0,00",
         {{"    0", "   1", "   2", "   0", "0,67"}, {"    1", "   1", "   0", "   2", "0,00"}}},
        {"tutte le ruote: un'estrazione senza ambi matematici conta",
         {{1, 18, 39, 40, 77}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}}, 1,
         " TUTTE -->  Freq.: 2 - Rit.: 2 - Rit.stor.: 0 - I.C.: 1,33", {{"    0", "   1", "   2", "   0", "0,67"}}},
        {"nessun ambo matematico", {{2, 3, 4, 5, 6}, {20, 21, 22, 23, 24}}, 0, "", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ArchivioFatto a(c.bari, false);
        const auto g = StatisticaGruppoMatematici(Archivi::ArchivioEstrazioni(), c.indice, 1, 1, a.Ultima(),
                                                  modSettaggi::PrimaEstrazioneRuota[1]);
        EXPECT_EQ(g.Riepilogo, c.riepilogo);
        std::vector<std::vector<std::string>> righe;
        for (const auto& r : g.Righe)
            righe.push_back({r.TestoRitardo(), r.TestoFrequenza(), r.TestoRitardoAttuale(), r.TestoRitardoMassimo(), r.TestoIC()});
        EXPECT_EQ(righe, c.righe);
    }
}

class GruppoSpedito : public ProvaAmbo::ArchivioSpedito {};

TEST_F(GruppoSpedito, LaNazionaleNel2005DalSuoPrimoRecord)
{
    const auto inizio = Lotto::TrovaEstrazione("01/01/2005", Lotto::Verso::Successiva).Record;
    const auto fine = Lotto::TrovaEstrazione("31/12/2005", Lotto::Verso::Precedente).Record;
    const auto g = StatisticaGruppoMatematici(Archivio(), 0, 11, inizio, fine, modSettaggi::PrimaEstrazioneRuota[11]);
    EXPECT_EQ(g.Analizzate, 98);
    EXPECT_EQ(g.Riepilogo, " NAZIONALE -->  Freq.: 22 - Rit.: 1 - Rit.stor.: 11 - I.C.: 0,22");
}

} // namespace

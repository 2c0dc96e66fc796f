#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Terzine.h"
#include "core/builder/Verifica.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

using namespace Costruttore;

std::vector<std::string> Testi(const RigaVerifica& r) { return {r.Testi.begin(), r.Testi.end()}; }

struct Conteggi {
    int vincenti = 0, casiVinti = 0, inCorso = 0, negativi = 0;
};
Conteggi Conta(const std::vector<RigaVerifica>& righe)
{
    Conteggi c;
    std::string ultimoVinto;
    for (const auto& r : righe) {
        if (r.Testi[8] == "IN CORSO") ++c.inCorso;
        else if (r.Testi[8] == "--") ++c.negativi;
        else {
            ++c.vincenti;
            if (r.Testi[11] != ultimoVinto) ++c.casiVinti;
            ultimoVinto = r.Testi[11];
        }
    }
    return c;
}

// The state a search leaves on the shipped archive: the ten regional wheels for search
// and play, every monthly index, 9 colpi.
class VerificaSpedito : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.ArchiviSpediti().Terzine();
        ASSERT_EQ(cartella.Apri(), "");
        indici = CalcolaIndiceMese(archivio());
        const auto t = LeggiFileTerzine(cartella.Percorso() / FileTerzinePredefinito);
        ASSERT_TRUE(t.Valido);
        terzine = t.Tabella;
        for (int w = 1; w <= 10; ++w) dati.RuoteRicerca[w] = dati.RuoteGioco[w] = true;
        dati.Archivio = &archivio();
        dati.Indici = &indici;
        dati.Terzine = &terzine;
        opzioni.Colpi = 9;
    }
    void Carica(std::int32_t inizio, std::int32_t fine)
    {
        caricate = CaricaEstrazioni(archivio(), inizio, fine);
        dati.Caricate = &caricate;
        opzioni.InizioPeriodo = inizio;
        opzioni.FinePeriodo = fine;
    }
    static const Archivi::ArchivioLotto& archivio() { return Archivi::ArchivioEstrazioni(); }

    Prova::CartellaProgramma cartella;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
    TabellaTerzine terzine{};
    DatiVerifica dati;
    OpzioniVerifica opzioni;
};

TEST_F(VerificaSpedito, Ambo)
{
    Carica(9204, 10914);
    const auto e = Verifica(Verificatore::Ambo, dati, opzioni, {"101+05202-10_23111113", "Algoritmo", 23, 0, 0, 9});
    ASSERT_TRUE(e.Eseguita);
    EXPECT_TRUE(e.ListaRinnovata);
    EXPECT_EQ(e.Righe.size(), 772u);
    EXPECT_EQ(e.Casi, 756);
    const auto c = Conta(e.Righe);
    EXPECT_EQ(c.vincenti, 174);
    EXPECT_EQ(c.casiVinti, 158);
    EXPECT_EQ(c.inCorso, 7);
    EXPECT_EQ(c.negativi, 591);
    EXPECT_EQ(e.InCorso, 7);
    EXPECT_TRUE(e.Messaggi.empty());
    EXPECT_TRUE(e.Chiusura.Capo);
    EXPECT_EQ(e.Chiusura.TestoCapo, "21-60");
    EXPECT_EQ(e.Chiusura.ColoreCapo, ColoreInCorso);
    EXPECT_EQ(e.Chiusura.DataPrevisione, "07/08/2026");

    const auto& prima = e.Righe.front();
    EXPECT_EQ(Testi(prima), (std::vector<std::string>{"27/08/2016", "NA", "23", " 5", "12", "103", " ", "44- 9", "--",
                                                      "--", "--", " 9206", " 9216"}));
    EXPECT_EQ(prima.Tag, "Nessuno");
    EXPECT_EQ(prima.Rosso, (std::array<bool, 13>{}));
    const auto& ultima = e.Righe.back();
    EXPECT_EQ(Testi(ultima), (std::vector<std::string>{"21/08/2026", "PA", "23", " 3", "12", "134", " ", "86-36",
                                                       "IN CORSO", "--", "- 9", "10914", "10915"}));
    for (int col = 0; col < 13; ++col) {
        const bool rosso = col == 7 || col == 8 || col == 10;
        EXPECT_EQ(ultima.Rosso[col], rosso) << col;
        EXPECT_EQ(ultima.Grassetto[col], rosso) << col;
    }
    // Rows in the order of their spia draws; every winning row carries the description.
    for (std::size_t i = 1; i < e.Righe.size(); ++i) ASSERT_LE(e.Righe[i - 1].Testi[11], e.Righe[i].Testi[11]);
    for (const auto& r : e.Righe) EXPECT_EQ(r.Tag, r.Testi[9] == "--" ? "Nessuno" : "Algoritmo") << r.Testi[0];

    // Counting mode over the last 9 draws with 3 colpi to go at most: no rows, the labels
    // again from the rows the list holds.
    const auto conta = Verifica(Verificatore::Ambo, dati, opzioni, {"101+05202-10_23111113", "Algoritmo", 23, 0, 9, 3},
                                e.Righe);
    EXPECT_FALSE(conta.ListaRinnovata);
    EXPECT_TRUE(conta.Righe.empty());
    EXPECT_EQ(conta.Chiusura.TestoCapo, "21-60");
    EXPECT_LE(conta.InCorso, 7);
}

TEST_F(VerificaSpedito, Terzina)
{
    Carica(9204, 10914);
    struct Caso { int tipo; std::size_t righe; int vincenti, casiVinti, inCorso; const char* capo; const char* data; };
    const Caso casi[] = {
        {2, 885, 484, 355, 5, "38-45-87", "11/08/2026"},
        {3, 756, 5, 0, 7, "16- 1-75", "07/08/2026"},
    };
    for (const auto& c : casi) {
        opzioni.TipoRicerca = c.tipo;
        const auto e = Verifica(Verificatore::Terzina, dati, opzioni, {"010611_23111113", "T", 23, 0, 0, 9});
        EXPECT_EQ(e.Righe.size(), c.righe) << c.tipo;
        EXPECT_EQ(e.Casi, 756);
        const auto n = Conta(e.Righe);
        EXPECT_EQ(n.vincenti, c.vincenti) << c.tipo;
        if (c.tipo == 2) {
            EXPECT_EQ(n.casiVinti, c.casiVinti);
        }
        EXPECT_EQ(n.inCorso, c.inCorso) << c.tipo;
        EXPECT_EQ(e.Chiusura.TestoCapo, c.capo) << c.tipo;
        EXPECT_EQ(e.Chiusura.DataPrevisione, c.data) << c.tipo;
    }
}

TEST_F(VerificaSpedito, AmbataAmboSpia)
{
    Carica(1, archivio().Numero());
    const auto e = Verifica(Verificatore::AmbataAmboSpia, dati, opzioni, {"101+00045_12111111342", "A", 12, 34, 0, 9});
    EXPECT_EQ(e.Righe.size(), 1253u);
    EXPECT_EQ(e.Casi, 258);
    const auto n = Conta(e.Righe);
    EXPECT_EQ(n.casiVinti, 257);
    EXPECT_EQ(n.inCorso, 0);
    EXPECT_EQ(e.InCorso, 0);
    EXPECT_EQ(e.Chiusura.TestoCapo, "20");
    EXPECT_EQ(e.Chiusura.ColoreCapo, ColoreChiuso);
    EXPECT_EQ(e.Chiusura.DataPrevisione, "");
    EXPECT_EQ(Testi(e.Righe.front()), (std::vector<std::string>{"26/06/1875", "TO", "12-34", "1-2", " 4", " 26", " ",
                                                                "44", "03/07/1875", "NA", " 1", "  234", "  235"}));
}

} // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/archive/Archivi.h"
#include "core/builder/Abbinamenti.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Valutazione.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

const std::string CodiceBari49 = "101+00005_49111112";   // first of Bari + 5, after a 49

const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }

std::int32_t Record(const std::string& data)
{
    for (std::int32_t r = Archivio().Numero(); r >= 1; --r)
        if (Archivio().Leggi(r).DataTesto() == data) return r;
    ADD_FAILURE() << "data non in archivio: " << data;
    return 0;
}

std::string Data(std::int32_t r) { return Archivio().Leggi(r).DataTesto(); }

// The shipped archive after a search that loaded 23/08/2016 - 21/08/2026.
class AbbinamentiSpedito : public Prova::SuArchiviSpediti {
protected:
    void SetUp() override
    {
        indici = CalcolaIndiceMese(Archivio(), "NNYYYNY");
        caricate = CaricaEstrazioni(Archivio(), Record("23/08/2016"), Archivio().Numero());
    }
    OpzioniAbbinati Opzioni(std::int32_t estrazione, int capogioco)
    {
        OpzioniAbbinati o;
        o.Codice = CodiceBari49;
        o.IndiceMensileScelto = 22;
        o.Colpi = 9;
        o.RuoteRicerca[1] = o.RuoteGioco[1] = true;
        o.Capogioco = capogioco;
        o.Estrazione = estrazione;
        o.UltimaArchivio = Archivio().Numero();
        return o;
    }
    IndiciMensili indici;
    EstrazioniCaricate caricate;
};

TEST_F(AbbinamentiSpedito, NumeriAbbinatiAlCapogioco)
{
    const std::int32_t ultima = Archivio().Numero();
    std::int32_t e = ultima;
    EXPECT_EQ(CalcolaCapogioco(CodiceBari49, e, caricate).Numero, 86);

    const auto r = CalcolaAbbinati(caricate, indici, Opzioni(ultima, 86));
    EXPECT_EQ(r.Rifiuto, "");
    EXPECT_TRUE(r.Messaggi.empty());
    ASSERT_EQ(r.Occorrenze.size(), 10u);
    EXPECT_EQ(Data(r.Occorrenze.front()), "04/08/2026");
    EXPECT_EQ(Data(r.Occorrenze.back()), "27/02/2026");
    ASSERT_EQ(r.Righe.size(), 12u);
    EXPECT_EQ(r.Righe[0], " 66,7%  n.   25");
    for (const auto& riga : r.Righe) {
        EXPECT_EQ(riga.size(), 15u) << riga;
        EXPECT_EQ(riga.find("n.   86"), std::string::npos);   // the shown capogioco is left out
    }

    // Nothing shown: no number is left out, so 86 may be listed; the rest is the same.
    const auto senza = CalcolaAbbinati(caricate, indici, Opzioni(ultima, 0));
    EXPECT_EQ(senza.Frequenze, r.Frequenze);
    EXPECT_EQ(senza.Righe[0], r.Righe[0]);

    // Fewer lines wanted: the first ones of the same order.
    auto o = Opzioni(ultima, 86);
    o.Quanti = 3;
    EXPECT_EQ(CalcolaAbbinati(caricate, indici, o).Righe, std::vector<std::string>(r.Righe.begin(), r.Righe.begin() + 3));
}

// Napoli played as well, 5 colpi, on 01/03/2025: the lines follow the frequencies by
// falling count then number, and each share is the count over T.
TEST_F(AbbinamentiSpedito, DueRuoteDiGiocoCinqueColpi)
{
    auto o = Opzioni(Record("01/03/2025"), 0);
    std::int32_t e = o.Estrazione;
    o.Capogioco = CalcolaCapogioco(CodiceBari49, e, caricate).Numero;
    o.RuoteGioco[6] = true;
    o.Colpi = 5;
    const auto r = CalcolaAbbinati(caricate, indici, o);
    EXPECT_EQ(r.Rifiuto, "");
    ASSERT_GE(r.Occorrenze.size(), 10u);
    EXPECT_LE(r.Occorrenze.front(), o.Estrazione);
    ASSERT_GT(r.Apparizioni, 0);
    ASSERT_FALSE(r.Righe.empty());
    EXPECT_EQ(o.Capogioco, 85);
    ASSERT_EQ(r.Occorrenze.size(), 10u);
    EXPECT_EQ(Data(r.Occorrenze.front()), "22/02/2025");
    EXPECT_EQ(Data(r.Occorrenze.back()), "08/11/2024");
    EXPECT_EQ(r.Apparizioni, 4);
    EXPECT_EQ(r.Righe.front(), " 25,0%  n.    2");
    EXPECT_EQ(r.Righe.back(), " 25,0%  n.   59");
    // Every line is recomputed from the table, in the listed order.
    std::vector<std::pair<int, int>> attesi;   // (-frequency, number)
    for (int n = 1; n <= 90; ++n)
        if (n != o.Capogioco && r.Frequenze[static_cast<std::size_t>(n)] > 0)
            attesi.push_back({-r.Frequenze[static_cast<std::size_t>(n)], n});
    std::sort(attesi.begin(), attesi.end());
    ASSERT_EQ(r.Righe.size(), std::min<std::size_t>(12, attesi.size()));
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        char atteso[32];
        std::snprintf(atteso, sizeof atteso, "%5.1f%%  n. %4d", -attesi[i].first * 100.0 / r.Apparizioni,
                      attesi[i].second);
        std::string a = atteso;
        std::replace(a.begin(), a.end(), '.', ',');
        a.replace(a.find("n, "), 3, "n. ");
        EXPECT_EQ(r.Righe[i], a) << i;
    }
    // The capogioco's own appearances are counted among its frequencies.
    const auto solaBari = [&] {
        auto b = o;
        b.RuoteGioco[6] = false;
        return CalcolaAbbinati(caricate, indici, b);
    }();
    EXPECT_LT(solaBari.Apparizioni, r.Apparizioni);
}

// Codes the count refuses, and a spia value 0.
TEST_F(AbbinamentiSpedito, CodiciRifiutati)
{
    struct Caso {
        const char* codice;
        TipoSpia tipoSpia;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"", TipoSpia::Numero, "Impossibile calcolare gli abbinamenti: capogioco mancante."},
        {"101+00005_4", TipoSpia::Numero, "Impossibile calcolare gli abbinamenti: capogioco mancante."},
        {"101+00005_49111112", TipoSpia::Somma, "Calcolo impossibile: capogioco mancante."},             // 18 for a sum spia
        {"101+00005_491", TipoSpia::Numero, "Calcolo impossibile: capogioco mancante."},                 // 13 for a number spia
        {"101+00005_49111112", TipoSpia::Ambo, "Calcolo impossibile: capogioco mancante."},              // 18 for an ambo spia
        {"101+00005_00111112", TipoSpia::Numero, "Impossibile calcolare i numeri abbinati."},
        {"101+00005_002", TipoSpia::Differenza, "Impossibile calcolare i numeri abbinati."},
    };
    for (const auto& c : casi) {
        auto o = Opzioni(Archivio().Numero(), 86);
        o.Codice = c.codice;
        o.TipoSpia = c.tipoSpia;
        const auto r = CalcolaAbbinati(caricate, indici, o);
        EXPECT_EQ(r.Rifiuto, c.messaggio) << c.codice;
        EXPECT_TRUE(r.Righe.empty());
        EXPECT_TRUE(r.Occorrenze.empty());
    }
}

// The spia kinds on a small archive: a draw counts once per search wheel it stands on;
// draws outside the period loaded, or refused by the monthly index, count nothing.
TEST(Abbinamenti, SpiaPerTipoERuote)
{
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e;
    for (int i = 0; i < 130; ++i) {
        const int giorno = 1 + i % 28, mese = 1 + (i / 28) % 12, anno = 2000 + i / (28 * 12);
        char data[16];
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", giorno, mese, anno);
        e.push_back({data, Prova::RuoteCampione(i)});
    }
    // Draw 120: spia 49 on Bari and Cagliari; draw 121 (the colpo): capogioco 10 + 5 on Bari.
    e[119].ruote[0] = {10, 49, 3, 4, 6};
    e[119].ruote[1] = {49, 20, 30, 40, 50};
    e[120].ruote[0] = {15, 61, 62, 63, 64};
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    const auto indici = CalcolaIndiceMese(Archivio(), "YYYYYYY");
    const auto caricate = CaricaEstrazioni(Archivio(), 100, 130);

    struct Caso {
        const char* codice;
        TipoSpia tipoSpia;
        bool cagliari;
        int occorrenze;
    };
    const Caso casi[] = {
        {"101+00005_49111112", TipoSpia::Numero, false, 1},
        {"101+00005_49111112", TipoSpia::Numero, true, 2},   // two wheels: two occurrences of one draw
        {"101+00005_49101112", TipoSpia::Numero, false, 0},  // position 2 left out by the mask
        {"101+00005_592", TipoSpia::Somma, false, 1},        // 10 + 49
        {"101+00005_512", TipoSpia::Differenza, false, 1},   // 10 - 49 + 90
        {"101+00005_10111112492", TipoSpia::Ambo, false, 1}, // ambo 10-49
    };
    for (const auto& c : casi) {
        OpzioniAbbinati o;
        o.Codice = c.codice;
        o.TipoSpia = c.tipoSpia;
        o.IndiceMensileScelto = 22;
        o.Colpi = 1;
        o.RuoteRicerca[1] = true;
        o.RuoteRicerca[2] = c.cagliari;
        o.RuoteGioco[1] = true;
        o.Estrazione = 120;
        o.UltimaArchivio = Archivio().Numero();
        const auto r = CalcolaAbbinati(caricate, indici, o);
        EXPECT_EQ(r.Rifiuto, "") << c.codice;
        int nel120 = 0;
        for (auto d : r.Occorrenze) nel120 += d == 120 ? 1 : 0;
        EXPECT_EQ(nel120, c.occorrenze) << c.codice;
        if (c.occorrenze > 0) {
            EXPECT_GE(r.Frequenze[15], c.occorrenze) << c.codice;
            EXPECT_GE(r.Frequenze[61], c.occorrenze) << c.codice;
        }
    }

    // Not loaded: nothing counts.
    OpzioniAbbinati o;
    o.Codice = "101+00005_49111112";
    o.IndiceMensileScelto = 22;
    o.Colpi = 1;
    o.RuoteRicerca[1] = o.RuoteGioco[1] = true;
    o.Estrazione = 120;
    o.UltimaArchivio = Archivio().Numero();
    const auto fuori = CalcolaAbbinati(CaricaEstrazioni(Archivio(), 121, 130), indici, o);
    EXPECT_TRUE(fuori.Occorrenze.empty());
    EXPECT_TRUE(fuori.Righe.empty());
    // The 10th draw of its month only: draw 120 is the 8th.
    o.IndiceMensileScelto = 10;
    EXPECT_EQ(indici.Indice(120), 8);
    for (auto d : CalcolaAbbinati(caricate, indici, o).Occorrenze) EXPECT_NE(d, 120);
}

// The panel's draw: settled on the monthly index, stepped back and forth within 18 and
// the last draw.
TEST_F(AbbinamentiSpedito, PassiDelPannello)
{
    const std::int32_t ultima = Archivio().Numero();
    // "Ultima": the nearest last-of-month draw at or before.
    const auto u = AssestaAbbinamenti(indici, 0, ultima);
    ASSERT_TRUE(u);
    EXPECT_TRUE(indici.Ultima(*u));
    for (std::int32_t d = *u + 1; d <= ultima; ++d) EXPECT_FALSE(indici.Ultima(d));
    EXPECT_EQ(AssestaAbbinamenti(indici, 22, ultima), ultima);
    // Nothing matches at or below 18: no change.
    EXPECT_EQ(AssestaAbbinamenti(indici, 21, 18), std::nullopt);

    struct Caso {
        int indice;
        bool sincronizza;
        std::int32_t da;
        std::optional<std::int32_t> indietro, avanti;
    };
    const Caso casi[] = {
        {22, false, 19, 18, 20},
        {22, false, 18, std::nullopt, 19},
        {22, true, 17, std::nullopt, 18},
        {0, false, ultima, ultima - 1, std::nullopt},
        {22, true, ultima, ultima - 1, std::nullopt},
        {0, true, ultima, *u, std::nullopt},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(EstrazionePrecedente(indici, c.indice, c.sincronizza, c.da), c.indietro) << c.da;
        EXPECT_EQ(EstrazioneSuccessiva(indici, c.indice, c.sincronizza, c.da, ultima), c.avanti) << c.da;
    }
    // With "Ultima" and the steps in step with it, ">" reaches the next last-of-month draw.
    const auto prima = EstrazionePrecedente(indici, 0, true, *u);
    ASSERT_TRUE(prima);
    EXPECT_TRUE(indici.Ultima(*prima));
    EXPECT_EQ(EstrazioneSuccessiva(indici, 0, true, *prima, ultima), *u);
}

} // namespace

/*
 * Tests the consultation views for delays (type 1) and frequencies (type 2) through Visualizza,
 * plus the period calculation and row sum on their own. Vista works like an analysis helper: it
 * sets draw, wheel and view type, applies the caller's input changes and can write into the
 * caller's state, so tests can read back the computed period. Riga joins one row's cell texts, and
 * Con lists the cells with a given background. The edge-case tests open small folders of their own
 * and close them at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/consult/Viste.h"
#include "core/consult/Visualizza.h"
#include "ArchivioSpedito.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

using Consulta::Griglia;

// The red and blue backgrounds that the views use for highlighted cells.
constexpr Consulta::ColoreBGR Rosso = Consulta::RGB(255, 0, 0);
constexpr Consulta::ColoreBGR Blu = Consulta::RGB(0, 0, 255);

std::string Riga(const Griglia& g, int riga)
{
    std::string s;
    // The row index is 0-based: row r covers cells r*5+1 to r*5+5.
    for (int p = 1; p <= 5; ++p) s += (p > 1 ? " " : "") + g.Testo(riga * 5 + p);
    return s;
}

std::set<int> Con(const Griglia& g, Consulta::ColoreBGR sfondo)
{
    std::set<int> s;
    for (int i = 1; i <= 55; ++i)
        if (g.Sfondo(i) == sfondo) s.insert(i);
    return s;
}

class VisteSpedite : public Prova::ArchivioSpedito {
protected:
    static Consulta::Ridisegno Vista(int tipo, std::int32_t estrazione = 10914, int ruota = 0,
                                     const std::function<void(Consulta::IngressiConsultazione&)>& prepara = {},
                                     Consulta::StatoConsultazione* stato = nullptr)
    {
        Consulta::StatoConsultazione locale;
        // The caller's state, when given, receives the computed start, end and average for the
        // test to inspect.
        Consulta::StatoConsultazione& s = stato ? *stato : locale;
        s.EstrazioneCorrente = estrazione;
        s.RuotaSelezionata = ruota;
        s.TipoVisualizzazione = static_cast<Consulta::TipoVista>(tipo);
        s.Ingressi.DataPicker = "21/08/2026";
        if (prepara) prepara(s.Ingressi);
        auto r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), s);
        EXPECT_EQ(r.Errore, "");
        return r;
    }
    Prova::MessaggiDiProva messaggi;
};

TEST_F(VisteSpedite, RitardiAllaSortitaSuTutteLeRuote)
{
    auto r = Vista(1);
    // Cell 2 shows 0 and is blue, and cell 15 shows 81 and is red.
    EXPECT_EQ(Riga(r.griglia, 0), "26 0 3 2 16");
    EXPECT_EQ(Riga(r.griglia, 1), "39 17 71 19 4");
    EXPECT_EQ(Riga(r.griglia, 2), "8 6 10 8 81");
    EXPECT_EQ(Riga(r.griglia, 10), "35 18 4 9 15");
    EXPECT_EQ(Con(r.griglia, Rosso), (std::set<int>{15}));
    EXPECT_EQ(Con(r.griglia, Blu), (std::set<int>{2, 19, 21, 47}));
    r = Vista(1, 1);
    // At draw 1 every delay is 0 and all 55 cells are blue.
    EXPECT_EQ(Con(r.griglia, Blu).size(), 55u);
    for (int i = 1; i <= 55; ++i) EXPECT_EQ(r.griglia.Testo(i), "0");
    struct Caso { std::int32_t estrazione; const char* nazionale; };
    // The Nazionale row counts from its own first draw: 0 at 7441, 1 at 7442.
    const Caso casi[] = {{7441, "0 0 0 0 0"}, {7442, "1 1 1 1 1"}, {7450, "9 9 5 1 1"}};
    for (const Caso& c : casi) EXPECT_EQ(Riga(Vista(1, c.estrazione).griglia, 10), c.nazionale) << c.estrazione;
}

TEST_F(VisteSpedite, RitardiAllaSortitaSuUnaRuota)
{
    auto r = Vista(1, 10914, 1);
    // On one wheel the rows are successive draws with the current one last, so row 9 equals the
    // Bari row of the all-wheels view.
    EXPECT_EQ(Riga(r.griglia, 2), "123 8 65 6 13");
    EXPECT_EQ(Riga(r.griglia, 9), "26 0 3 2 16");
    EXPECT_EQ(Con(r.griglia, Rosso), (std::set<int>{11}));
    EXPECT_EQ(Con(r.griglia, Blu), (std::set<int>{10, 21, 47}));
    r = Vista(1, 5, 3);
    EXPECT_EQ(Riga(r.griglia, 0), "0 0 0 0 0");
    EXPECT_EQ(Riga(r.griglia, 9), "9 9 7 9 9");
}

TEST_F(VisteSpedite, FrequenzeNelPeriodo)
{
    Consulta::StatoConsultazione s;
    auto r = Vista(2, 10914, 0, {}, &s);
    // The default period is 90 draws ending at the current one: 10914 − 90 + 1 = 10825. The
    // average is 90 × 5 / 90 = 5.0, written with a decimal comma.
    EXPECT_EQ(s.InizioPeriodo, 10825);
    EXPECT_EQ(s.FinePeriodo, 10914);
    ASSERT_TRUE(r.SortitaMedia);
    EXPECT_EQ(*r.SortitaMedia, "Sortita media: 5,0");
    EXPECT_EQ(Riga(r.griglia, 0), "8 6 8 3 7");
    EXPECT_EQ(Riga(r.griglia, 10), "5 5 5 7 5");
    EXPECT_EQ(Con(r.griglia, Rosso), (std::set<int>{17, 31, 45}));
    EXPECT_EQ(Con(r.griglia, Blu), (std::set<int>{15}));
    EXPECT_EQ(Riga(Vista(2, 10914, 0, [](auto& in) { in.Periodo = 3; }).griglia, 0), "8 6 8 3 7");

    struct Caso { const char* nome; std::function<void(Consulta::IngressiConsultazione&)> prepara; std::int64_t inizio, fine; const char* media; const char* bari; };
    const Caso casi[] = {
        {"considera attuale", [](auto& in) { in.ConsideraAttuale = true; }, 10824, 10913, "Sortita media: 5,0", "7 5 7 2 6"},
        {"ultimo anno", [](auto& in) { in.Periodo = 1; }, 10705, 10914, "Sortita media: 11,7", "17 13 14 4 10"},
        {"dall'inizio dell'anno", [](auto& in) { in.Periodo = 2; }, 10781, 10914, "Sortita media: 7,4", nullptr},
        {"tutto l'archivio", [](auto& in) { in.NumeroEstrazioni = "10914"; }, 1, 10914, "Sortita media: 606,3", nullptr},
    };
    for (const Caso& c : casi) {
        Consulta::StatoConsultazione st;
        r = Vista(2, 10914, 0, c.prepara, &st);
        EXPECT_EQ(st.InizioPeriodo, c.inizio) << c.nome;
        EXPECT_EQ(st.FinePeriodo, c.fine) << c.nome;
        ASSERT_TRUE(r.SortitaMedia) << c.nome;
        EXPECT_EQ(*r.SortitaMedia, c.media) << c.nome;
        if (c.bari) EXPECT_EQ(Riga(r.griglia, 0), c.bari) << c.nome;
    }
    r = Vista(2, 10914, 0, [](auto& in) { in.ConsideraAttuale = true; });
    EXPECT_EQ(Con(r.griglia, Rosso), (std::set<int>{31}));

    // Record 90 with N 90: records 1..90; N 91 starts before record 1.
    Consulta::StatoConsultazione novanta;
    const std::string data90 = Lotto::DataEstrazione(90);
    r = Vista(2, 90, 0, [&](auto& in) { in.DataPicker = data90; }, &novanta);
    EXPECT_EQ(novanta.InizioPeriodo, 1);
    EXPECT_EQ(novanta.FinePeriodo, 90);
    ASSERT_TRUE(r.SortitaMedia);
    EXPECT_EQ(*r.SortitaMedia, "Sortita media: 5,0");
    r = Vista(2, 90, 0, [&](auto& in) { in.DataPicker = data90; in.NumeroEstrazioni = "91"; });
    // 91 draws back from record 90 would start at record 0, so the period is refused and no
    // average is shown.
    EXPECT_FALSE(r.SortitaMedia);

    // From 1 January of the year of the draw before 02/01/2026: the whole of 2025.
    Consulta::StatoConsultazione anno;
    r = Vista(2, 10781, 0, [](auto& in) { in.Periodo = 2; in.ConsideraAttuale = true; }, &anno);
    EXPECT_EQ(Lotto::DataEstrazione(static_cast<std::int32_t>(anno.InizioPeriodo)), "02/01/2025");
    // 209 draws make 209 × 5 / 90 = 11.61, shown as 11,6.
    EXPECT_EQ(Lotto::DataEstrazione(static_cast<std::int32_t>(anno.FinePeriodo)), "30/12/2025");
    ASSERT_TRUE(r.SortitaMedia);
    EXPECT_EQ(*r.SortitaMedia, "Sortita media: 11,6");

    r = Vista(2, 10914, 0, [](auto& in) { in.NumeroEstrazioni = "10914"; });
    EXPECT_EQ(Riga(r.griglia, 9), "629 631 627 614 639");
    EXPECT_EQ(Con(r.griglia, Rosso), (std::set<int>{50}));
    EXPECT_EQ(Con(r.griglia, Blu), (std::set<int>{51}));

    // A period before record 1 is refused: the drawn numbers stay.
    Consulta::StatoConsultazione rifiutato;
    r = Vista(2, 10914, 0, [](auto& in) { in.NumeroEstrazioni = "10915"; }, &rifiutato);
    EXPECT_FALSE(r.SortitaMedia);
    // On refusal the grid keeps the drawn numbers and the start is 0.
    EXPECT_EQ(rifiutato.InizioPeriodo, 0);
    EXPECT_EQ(Riga(r.griglia, 0), "81 63 87 20 64");
    r = Vista(2, 10914, 0, [](auto& in) { in.Periodo = 3; in.Cicli = "999999999999"; }, &rifiutato);
    EXPECT_FALSE(r.SortitaMedia);
    // A huge cycle count makes the start fall below −4,000,000,000 rather than wrapping to a
    // positive value.
    EXPECT_LT(rifiutato.InizioPeriodo, -int64_t{4000000000});

    r = Vista(2, 10914, 1);
    // On one wheel the last row repeats the all-wheels Bari counts.
    EXPECT_EQ(Riga(r.griglia, 9), "8 6 8 3 7");
    EXPECT_EQ(Con(r.griglia, Rosso), (std::set<int>{34}));
    EXPECT_EQ(Con(r.griglia, Blu), (std::set<int>{11}));

    // An empty date still resolves the period from the current draw.
    r = Vista(2, 7441, 0, [](auto& in) { in.DataPicker = ""; });
    EXPECT_EQ(Riga(r.griglia, 10), "1 1 1 1 1");
    for (int i = 51; i <= 55; ++i) EXPECT_EQ(r.griglia.Sfondo(i), Blu);

    r = Vista(2, 5, 3, [](auto& in) { in.NumeroEstrazioni = "3"; in.DataPicker = Lotto::DataEstrazione(5); });
    ASSERT_TRUE(r.SortitaMedia);
    // 3 × 5 / 90 = 0.17, rounded to 0,2.
    EXPECT_EQ(*r.SortitaMedia, "Sortita media: 0,2");
}

TEST(Periodo, CasiLimite)
{
    // Draws every day from 27/02/2023 to 07/06/2024 (the year 2024 holds 29/02).
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e;
    Calendario::Data d{27, 2, 2023};
    // 467 daily draws with sample wheels; 01/03/2023 is record 3 and 01/06/2024 is record 461.
    for (int i = 0; i < 467; ++i, d = d.Aggiungi(1)) e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("27/02/2023", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    Prova::MessaggiDiProva messaggi;
    struct Caso { const char* nome; int opzione; const char* n; const char* data; bool esito; std::int64_t inizio; const char* media; };
    const Caso casi[] = {
        {"prima del record 1", 0, "100", "01/03/2023", false, -96, "0,0"},
        {"ultimo anno dal 29/02", 1, "", "29/02/2024", true, 2, "20,4"},     // 28/02/2023 is record 2
        {"cento estrazioni", 0, "100", "01/06/2024", true, 362, "5,6"},
        {"nessun numero", 0, "0", "01/06/2024", false, 0, "0,0"},
    };
    for (const Caso& c : casi) {
        Consulta::StatoConsultazione s;
        s.Ingressi.Periodo = c.opzione;
        s.Ingressi.NumeroEstrazioni = c.n;
        EXPECT_EQ(Consulta::CalcolaPeriodo(s, c.data), c.esito) << c.nome;
        // A refused period is still checked when the expected start is non-zero, as with −96.
        if (c.esito || c.inizio != 0) EXPECT_EQ(s.InizioPeriodo, c.inizio) << c.nome;
        EXPECT_EQ(Consulta::TestoSortitaMedia(s.SortitaMedia), std::string("Sortita media: ") + c.media) << c.nome;
    }
    // None of these cases may produce a message.
    EXPECT_TRUE(messaggi.Tutti().empty());
    Archivi::ChiudiArchivi();
}

TEST(Viste, RitardiEstremiESommaRiga)
{
    // Bari: 5 in two consecutive draws; a draw without Bari in between is not counted.
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e = {
        Prova::EstrazioneSulleRuote("02/01/2024", {{1, {1, 2, 3, 4, 5}}}),
        Prova::EstrazioneSulleRuote("04/01/2024", {{1, {5, 6, 7, 8, 9}}}),
        Prova::EstrazioneSulleRuote("06/01/2024", {{2, {1, 2, 3, 4, 5}}}),
        Prova::EstrazioneSulleRuote("09/01/2024", {{1, {5, 10, 1, 6, 11}}}),
    };
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("02/01/2024", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    Consulta::StatoConsultazione s;
    s.EstrazioneCorrente = 4;
    s.TipoVisualizzazione = Consulta::TipoVista::Ritardi;
    auto r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), s);
    // 5: 0 (in the draw before, the empty one skipped); 10: never, 2 draws counted; 1: 1; 6: 0.
    EXPECT_EQ(Riga(r.griglia, 0), "0 2 1 0 2");
    // 10, never drawn, shows 2 and is red. 5 shows 0 and is blue.
    EXPECT_EQ(r.griglia.Sfondo(2), Rosso);
    EXPECT_EQ(r.griglia.Sfondo(1), Blu);
    // The delays 0 + 2 + 1 + 0 + 2 add up to 5.
    EXPECT_EQ(Consulta::SommaRiga(r.griglia, 0), 5);

    Griglia g;
    const int valori[] = {45, 60, 12, 88, 3};
    for (int p = 1; p <= 5; ++p) g.ImpostaNumero(p, valori[p - 1]);
    for (int p = 6; p <= 10; ++p) g.ImpostaNumero(p, 90);
    // 45 + 60 + 12 + 88 + 3 = 208, and 208 − 180 = 28. Five 90s give 450, which shows as 90 rather
    // than 0, and the untouched row 2 gives 0.
    EXPECT_EQ(Consulta::SommaRiga(g, 0), 28);
    EXPECT_EQ(Consulta::SommaRiga(g, 1), 90);
    EXPECT_EQ(Consulta::SommaRiga(g, 2), 0);
    Archivi::ChiudiArchivi();
}

} // namespace

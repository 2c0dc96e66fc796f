/*
 * Tests CercaPrecursoriFormazioni by checking its rows against the result of
 * Riferimento::FormazioniLetterale, with Riferimento::DifferenzaFormazioni expected to return an
 * empty string. The first group runs on the shipped archive, with periods given as dates and
 * turned into record numbers by Record, and parameters built by Parametri. The second group builds
 * tiny wheel-1 archives through the RicercaPiccola fixture, whose Tutto gives a whole-archive
 * default that each test then narrows. These tests pin exact cell texts of chosen columns, so a
 * change to column order or number formatting shows up here as well as in the reference
 * comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/base/Ansi.h"
#include "core/precursors/variants/formations/RicercaFormazioni.h"
#include "riferimenti/FormazioniLetterale.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Precursori;

// Turns "dd/MM/yyyy" into the integer yyyymmdd so that dates compare as numbers, e.g. "02/01/2025"
// gives 2025*10000 + 1*100 + 2 = 20250102. The fixed substr offsets need two-digit day and month
// and a four-digit year.
int Giorno(const std::string& ddMMyyyy)
{
    return std::stoi(ddMMyyyy.substr(6, 4)) * 10000 + std::stoi(ddMMyyyy.substr(3, 2)) * 100 + std::stoi(ddMMyyyy.substr(0, 2));
}
// The first draw on or after the date, or the last on or before it.
std::int32_t Record(const Archivi::ArchivioLotto& a, const std::string& data, bool precedente)
{
    // Records are scanned from 1 to Numero(). Without precedente the first date on or after g
    // returns at once; with it every date on or before g overwrites trovato, so the result is the
    // last such record when dates ascend. 0 comes back when nothing matches.
    const int g = Giorno(data);
    std::int32_t trovato = 0;
    for (std::int32_t r = 1; r <= a.Numero(); ++r) {
        const int x = Giorno(a.Leggi(r).DataTesto());
        if (!precedente && x >= g) return r;
        if (precedente && x <= g) trovato = r;
    }
    return trovato;
}

// The formations file is read whole from the data folder named by STELLVORO_DATI and parsed with
// LeggiFileFormazioni; only its Formazioni list is kept.
std::vector<RecordFormazione> FormazioniSpedite()
{
    std::string byte;
    Ansi::LeggiFile(std::filesystem::path(STELLVORO_DATI) / "Formazioni.txt", byte);
    return LeggiFileFormazioni(byte).Formazioni;
}

ParametriFormazioni Parametri(const Archivi::ArchivioLotto& a, int ruota, const std::string& da, const std::string& al,
                              std::vector<std::int32_t> formazioni)
{
    // The period runs from the first draw on or after da to the last on or before al. In
    // AmbateBari2025 this turns 01/01/2025 into the draw of 02/01/2025, as the expected
    // description shows.
    ParametriFormazioni p;
    p.Ruota = ruota;
    p.Inizio = Record(a, da, false);
    p.Fine = Record(a, al, true);
    // Verification sits on the last record of the archive, and DataDa/DataA are read back from the
    // chosen records so the dates match the draws actually used.
    p.Verifica = a.Numero();
    p.DataDa = a.Leggi(p.Inizio).DataTesto();
    p.DataA = a.Leggi(p.Fine).DataTesto();
    // TestoPrecedenti is the text shown in the description ("nei 6 colpi precedenti"). Tests that
    // change Precedenti set it again to keep the two in step.
    p.TestoPrecedenti = "6";
    p.Numeri.fill(true);
    // Index n of Numeri stands for number n, so slot 0 is cleared and only 1..90 stay ticked.
    p.Numeri[0] = false;
    p.Formazioni = std::move(formazioni);
    return p;
}

void UgualeAlRiferimento(const Archivi::ArchivioLotto& a, const std::vector<RecordFormazione>& f, const ParametriFormazioni& p)
{
    // Runs the engine and the reference on the same inputs. Beyond agreeing with the reference,
    // the result must have at least one precursor row, so a parameter set that finds nothing fails
    // here.
    const auto motore = CercaPrecursoriFormazioni(a, f, p, {});
    const auto riferimento = Riferimento::FormazioniLetterale(a, f, p);
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(motore, riferimento), "");
    EXPECT_FALSE(motore.Precursori.empty());
}

class RicercaArchivioSpedito : public Prova::SuArchiviSpediti {
protected:
    // Every test of this fixture reads the global draws archive loaded by Prova::SuArchiviSpediti.
    static const Archivi::ArchivioLotto& A() { return Archivi::ArchivioEstrazioni(); }
};

// Wheel 1 over 2025 with formations 0 and 1: pins the sizes of the three result lists and the
// description built from the period and TestoPrecedenti.
TEST_F(RicercaArchivioSpedito, AmbateBari2025)
{
    const auto f = FormazioniSpedite();
    const auto p = Parametri(A(), 1, "01/01/2025", "31/12/2025", {0, 1});
    const auto r = CercaPrecursoriFormazioni(A(), f, p, {});
    EXPECT_EQ(r.Precursori.size(), 450u);
    EXPECT_EQ(r.Presenti.size(), 84u);
    EXPECT_EQ(r.Bersagli.size(), 75u);
    EXPECT_EQ(r.DescrizioneStatistica, "Rilevazione precursori dal 02/01/2025 al 30/12/2025 nei 6 colpi precedenti");
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(r, Riferimento::FormazioniLetterale(A(), f, p)), "");
}

TEST_F(RicercaArchivioSpedito, AmbiBari2025DaUnoATrenta)
{
    const auto f = FormazioniSpedite();
    auto p = Parametri(A(), 1, "01/01/2025", "31/12/2025", {0, 1, 6});
    // Numbers 31..90 are unticked, so only pairs made of numbers 1..30 can be targets in this Ambo
    // search.
    for (int n = 31; n <= 90; ++n) p.Numeri[static_cast<std::size_t>(n)] = false;
    p.Ambo = true;
    p.MiglioriRisultati = 3;
    UgualeAlRiferimento(A(), f, p);
}

TEST_F(RicercaArchivioSpedito, AmbateNapoli2024Terni)
{
    const auto f = FormazioniSpedite();
    // Wheel 6 over 2024 with six formations, a presence threshold of 3 and a three-draw look-back,
    // with TestoPrecedenti set to match.
    auto p = Parametri(A(), 6, "01/01/2024", "31/12/2024", {0, 1, 3, 4, 5, 6});
    p.SogliaPresenza = 3;
    p.PresenzeMinime = 1;
    p.MiglioriRisultati = 10;
    p.Precedenti = 3;
    p.TestoPrecedenti = "3";
    p.Successivi = 1;
    UgualeAlRiferimento(A(), f, p);
}

TEST_F(RicercaArchivioSpedito, AmbateBariLuglio2025TerzineIntegrali)
{
    const auto f = FormazioniSpedite();
    // A short July period with formation 2 alone, compared with the reference only.
    UgualeAlRiferimento(A(), f, Parametri(A(), 1, "01/07/2025", "19/07/2025", {2}));
}

// ------------------------------------------------------------------ small archives

RecordFormazione Formazione(const std::string& nome, const std::vector<std::vector<std::uint8_t>>& elementi)
{
    // Each element is added in order through Elementi.Aggiungi, so duplicates in the list are
    // passed on as given.
    RecordFormazione f;
    f.Nome = nome;
    for (const auto& e : elementi) f.Elementi.Aggiungi(e);
    return f;
}

class RicercaPiccola : public ::testing::Test {
protected:
    const Archivi::ArchivioLotto& Archivio(const std::vector<std::vector<int>>& bari)
    {
        // Draws fall every other day from 02/01/2025 with numbers only on wheel 1. One
        // SuperEnalotto record is written beside them, and Apri must return an empty error text
        // before the global archive is returned.
        std::vector<Prova::Estrazione> e;
        Calendario::Data d{2, 1, 2025};
        for (const auto& n : bari) {
            e.push_back(Prova::EstrazioneSulleRuote(d.Testo(), {{1, n}}));
            d = d.Aggiungi(2);
        }
        cartella.Lotto(e).Super({Prova::CreaRecordSuper("02/01/2025", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
        EXPECT_EQ(cartella.Apri(), "");
        return Archivi::ArchivioEstrazioni();
    }
    ParametriFormazioni Tutto(const Archivi::ArchivioLotto& a, std::vector<std::int32_t> formazioni)
    {
        ParametriFormazioni p;
        // The default covers the whole archive, with verification on the last record, every slot
        // of Numeri ticked, at least one presence and a one-draw look-back. Each test narrows it
        // from there.
        p.Inizio = 1;
        p.Fine = a.Numero();
        p.Verifica = a.Numero();
        p.Numeri.fill(true);
        p.Formazioni = std::move(formazioni);
        p.PresenzeMinime = 1;
        p.Precedenti = 1;
        return p;
    }
    Prova::CartellaProgramma cartella;
};

// Collects the text of column c from every row, so a whole column can be compared with one vector.
std::vector<std::string> Colonna(const std::vector<RigaScia>& righe, std::size_t c)
{
    std::vector<std::string> t;
    for (const auto& r : righe) t.push_back(r.Celle[c].Testo);
    return t;
}

TEST_F(RicercaPiccola, CasiLimiteDellaRicerca)
{
    const std::vector<RecordFormazione> f = {Formazione("Uno", {{10}, {20}, {30}, {40}}), Formazione("Coppie", {{10, 20}, {30, 40}}),
                                             Formazione("Gemella", {{50}, {10}})};
    // Draws: 10 20 .. | 7 .. | 30 .. | 7 .. ; 8 drawn once only.
    const auto& a = Archivio({{10, 20, 1, 2, 3}, {7, 4, 5, 6, 8}, {30, 40, 11, 12, 13}, {7, 14, 15, 16, 17}});
    struct Caso {
        const char* nome;
        std::function<void(ParametriFormazioni&)> imposta;
        std::vector<std::string> bersagli, elementi, percentuali;
    };
    // Draws 2 and 4 hold 7, so 7 is drawn twice. With a one-draw look-back each of 10, 20, 30 and
    // 40 comes right before one of those two, which gives 1 of 2 = 50,0 %. Every other number is
    // drawn once, which is why the case ticking 8 alone finds nothing.
    const std::vector<Caso> casi = {
        {"minimo 1: presente prima di una delle due uscite", [](ParametriFormazioni& p) { p.Formazioni = {0}; },
         {"    7", "    7", "    7", "    7"}, {"40", "30", "20", "10"}, {" 50,0 %", " 50,0 %", " 50,0 %", " 50,0 %"}},
        {"migliori 10 con 4 candidati: 4 righe", [](ParametriFormazioni& p) { p.Formazioni = {0}; p.MiglioriRisultati = 10; },
         {"    7", "    7", "    7", "    7"}, {"40", "30", "20", "10"}, {" 50,0 %", " 50,0 %", " 50,0 %", " 50,0 %"}},
        {"migliori 2", [](ParametriFormazioni& p) { p.Formazioni = {0}; p.MiglioriRisultati = 2; }, {"    7", "    7"}, {"40", "30"},
         {" 50,0 %", " 50,0 %"}},
        {"Ambi: le coppie presenti", [](ParametriFormazioni& p) { p.Formazioni = {1}; }, {"    7", "    7"}, {"30.40", "10.20"},
         {" 50,0 %", " 50,0 %"}},
        {"Terni: una coppia mai presente", [](ParametriFormazioni& p) { p.Formazioni = {1}; p.SogliaPresenza = 3; }, {}, {}, {}},
        {"Terni: un numero solo sempre", [](ParametriFormazioni& p) { p.Formazioni = {0}; p.SogliaPresenza = 3; p.MiglioriRisultati = 1; },
         {"    7"}, {"40"}, {" 50,0 %"}},
        {"minimo 2: nessuno", [](ParametriFormazioni& p) { p.Formazioni = {0}; p.PresenzeMinime = 2; }, {}, {}, {}},
        {"solo l'8 spuntato, uscito una volta", [](ParametriFormazioni& p) { p.Numeri.fill(false); p.Numeri[8] = true; p.Formazioni = {0}; },
         {}, {}, {}},
    };
    // Each case starts from a fresh Tutto, so a setting changed by one case never carries into the
    // next. SCOPED_TRACE tags any failure with the case name.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto p = Tutto(a, {});
        c.imposta(p);
        const auto r = CercaPrecursoriFormazioni(a, f, p, {});
        // Columns 0, 3 and 5 hold the target, the formation element and the percentage text.
        EXPECT_EQ(Colonna(r.Precursori, 0), c.bersagli);
        EXPECT_EQ(Colonna(r.Precursori, 3), c.elementi);
        EXPECT_EQ(Colonna(r.Precursori, 5), c.percentuali);
        EXPECT_EQ(Riferimento::DifferenzaFormazioni(r, Riferimento::FormazioniLetterale(a, f, p)), "");
    }
}

TEST_F(RicercaPiccola, UscitaSulPrimoColpoDelPeriodo)
{
    // 7 on the first draw of the period: no look-back, but it counts in 7's presences.
    const std::vector<RecordFormazione> f = {Formazione("Uno", {{10}})};
    const auto& a = Archivio({{10, 1, 2, 3, 4}, {7, 5, 6, 8, 9}, {10, 11, 12, 13, 14}, {7, 15, 16, 17, 18}});
    auto p = Tutto(a, {0});
    p.Inizio = 2;
    // With Inizio 2 the 7 of draw 2 has no draw before it in the period. Only the 7 of draw 4 has
    // a precursor (10 in draw 3), giving one hit over two presences, 50,0 %.
    const auto r = CercaPrecursoriFormazioni(a, f, p, {});
    ASSERT_EQ(r.Precursori.size(), 1u);
    EXPECT_EQ(r.Precursori[0].Celle[4].Testo, "    1 (1)");
    EXPECT_EQ(r.Precursori[0].Celle[5].Testo, " 50,0 %");
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(r, Riferimento::FormazioniLetterale(a, f, p)), "");
}

TEST_F(RicercaPiccola, FineDelPeriodoPrimaDellInizio)
{
    const std::vector<RecordFormazione> f = {Formazione("Uno", {{10}})};
    const auto& a = Archivio({{10, 1, 2, 3, 4}, {7, 5, 6, 8, 9}, {10, 11, 12, 13, 14}, {7, 15, 16, 17, 18}});
    auto p = Tutto(a, {0});
    p.Inizio = 3;
    p.Fine = 2;
    // A start after the end must give no rows and must not report the run as stopped through
    // Fermata.
    const auto r = CercaPrecursoriFormazioni(a, f, p, {});
    EXPECT_TRUE(r.Precursori.empty());
    EXPECT_FALSE(r.Fermata);
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(r, Riferimento::FormazioniLetterale(a, f, p)), "");
}

TEST_F(RicercaPiccola, TerzineIntegraliSogliaMetaDelMassimo)
{
    // A formation of more than 4005 elements ranks from half its best presence count.
    std::vector<RecordFormazione> f = {FormazioniPredefinite()[2]};
    // Seven rounds of a draw with 1, 2, 3 followed by a draw with 7. Only 7 is ticked, so its
    // seven presences are each preceded by the triple 1.2.3, which is expected to rank first.
    std::vector<std::vector<int>> estrazioni;
    for (int i = 0; i < 7; ++i) {
        estrazioni.push_back({1, 2, 3, 40 + i, 50 + i});
        estrazioni.push_back({7, 60 + i, 70 + i, 80 + i, 30 + i});
    }
    const auto& a = Archivio(estrazioni);
    auto p = Tutto(a, {0});
    p.Precedenti = 1;
    p.SogliaPresenza = 3;
    p.MiglioriRisultati = 10;
    p.Numeri.fill(false);
    p.Numeri[7] = true;
    const auto r = CercaPrecursoriFormazioni(a, f, p, {});
    ASSERT_FALSE(r.Precursori.empty());
    EXPECT_EQ(r.Precursori[0].Celle[3].Testo, "1.2.3");
    EXPECT_EQ(r.Precursori[0].Celle[4].Testo, "    7 (7)");
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(r, Riferimento::FormazioniLetterale(a, f, p)), "");
}

TEST_F(RicercaPiccola, Verifica)
{
    // Two formations with an element of the same numbers share their targets.
    const std::vector<RecordFormazione> f = {Formazione("A", {{10}, {20}}), Formazione("B", {{10}})};
    // 10 is drawn in records 1, 3, 5 and 6, and 33 in records 4, 5 and 6. With Fine 5 and
    // Successivi 1, both formations have the element {10}, and their presence rows must show the
    // same column-3 text, which holds a "7 (" count.
    const auto& a = Archivio({{10, 1, 2, 3, 4}, {7, 5, 6, 8, 9}, {10, 11, 12, 13, 14}, {7, 33, 16, 17, 18},
                              {10, 33, 19, 21, 22}, {33, 10, 23, 24, 25}});
    auto p = Tutto(a, {0, 1});
    p.Fine = 5;
    p.Successivi = 1;
    const auto r = CercaPrecursoriFormazioni(a, f, p, {});
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(r, Riferimento::FormazioniLetterale(a, f, p)), "");
    ASSERT_EQ(r.Presenti.size(), 2u);
    EXPECT_EQ(Colonna(r.Presenti, 1), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(r.Presenti[0].Celle[3].Testo, r.Presenti[1].Celle[3].Testo);
    EXPECT_NE(r.Presenti[0].Celle[3].Testo.find("7 ("), std::string::npos);
    // A verification before the period counts nothing.
    p.Inizio = 3;
    p.Verifica = 2;
    p.Successivi = 2;
    const auto prima = CercaPrecursoriFormazioni(a, f, p, {});
    EXPECT_TRUE(prima.Presenti.empty());
    EXPECT_TRUE(prima.Bersagli.empty());
    EXPECT_EQ(Riferimento::DifferenzaFormazioni(prima, Riferimento::FormazioniLetterale(a, f, p)), "");
}

// A formation's name read from a damaged file can be megabytes long: every row of a run
// shows it, but the rows of each list share one copy of it instead of one each.
TEST_F(RicercaPiccola, NomeLunghissimoInUnaSolaCopia)
{
    // The name is grown by appending numbered chunks until it passes ten million characters.
    std::string nome;
    while (nome.size() < 10'000'000) nome += "Formazione lunga " + std::to_string(nome.size()) + " ";
    std::vector<std::vector<std::uint8_t>> singoli;
    for (std::uint8_t n = 1; n <= 30; ++n) singoli.push_back({n});
    const std::vector<RecordFormazione> f = {Formazione("Corta", {{1}}), Formazione(nome, singoli)};
    // Six draws of five numbers each, four times over: every number is preceded by the
    // five of the draw before.
    std::vector<std::vector<int>> bari;
    // Four rounds of six draws cover 1..30 in blocks of five. Each of 1..4 is preceded, from the
    // second round on, by the draw holding 26..30. That gives four targets with five single-number
    // elements each, matching the 20 rows expected in each list.
    for (int giro = 0; giro < 4; ++giro)
        for (int d = 0; d < 6; ++d) bari.push_back({d * 5 + 1, d * 5 + 2, d * 5 + 3, d * 5 + 4, d * 5 + 5});
    const auto& a = Archivio(bari);
    auto p = Tutto(a, {1});
    p.Numeri.fill(false);
    for (int n = 1; n <= 4; ++n) p.Numeri[static_cast<std::size_t>(n)] = true;
    p.Successivi = 4;
    const auto r = CercaPrecursoriFormazioni(a, f, p, {});
    struct Lista {
        const char* nome;
        const std::vector<RigaScia>& righe;
        std::size_t colonna;
    };
    // Column 2 of the precursor rows and column 1 of the presence rows hold the formation name.
    for (const Lista& l : {Lista{"precursori", r.Precursori, 2}, Lista{"presenti", r.Presenti, 1}}) {
        SCOPED_TRACE(l.nome);
        ASSERT_EQ(l.righe.size(), 20u);
        const std::string& primo = l.righe.front().Celle[l.colonna].Testo;
        EXPECT_TRUE(primo == nome);
        const auto copie = std::count_if(l.righe.begin(), l.righe.end(), [&](const RigaScia& riga) {
            const std::string& testo = riga.Celle[l.colonna].Testo;
            // The check compares data() pointers, not text: any row whose string uses a buffer
            // other than the first row's counts as a separate copy.
            return testo.data() != primo.data();
        });
        EXPECT_EQ(copie, 0);
    }
    EXPECT_EQ(r.Bersagli.size(), 4u);
}

TEST_F(RicercaPiccola, ArchiviCasualiUgualiAlRiferimento)
{
    // A random archive is loaded in place of a built one. The two default formations get a third
    // that mixes element sizes and repeats {1, 2, 3}.
    const auto estrazioni = Prova::EstrazioniCasuali(7u, 120, 30);
    cartella.Lotto(estrazioni).Super({Prova::CreaRecordSuper("02/01/2025", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    const auto& a = Archivi::ArchivioEstrazioni();
    std::vector<RecordFormazione> f = FormazioniPredefinite();
    f.resize(2);
    f.push_back(Formazione("Miste", {{1, 2, 3}, {4}, {5, 6}, {1, 2, 3}, {7, 8, 9, 10}}));
    // Every mix of Ambo, threshold 2 or 3 and minimum 1 or 2 is run, eight in all. Each uses
    // formations in the order 2, 0, 1 over records 10..110, and SCOPED_TRACE records the mix.
    for (bool ambo : {false, true})
        for (int soglia : {2, 3})
            for (int minimo : {1, 2}) {
                SCOPED_TRACE(std::to_string(ambo) + " " + std::to_string(soglia) + " " + std::to_string(minimo));
                auto p = Tutto(a, {2, 0, 1});
                p.Inizio = 10;
                p.Fine = 110;
                p.Ambo = ambo;
                p.SogliaPresenza = soglia;
                p.PresenzeMinime = minimo;
                p.Precedenti = 4;
                p.MiglioriRisultati = 3;
                UgualeAlRiferimento(a, f, p);
            }
}

} // namespace

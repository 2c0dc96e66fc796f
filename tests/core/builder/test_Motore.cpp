/*
 * Validates builder search options and formats engine output, tested against a fixture archive of
 * twenty daily draws in January 2026 where record i falls on day i, so dates in the options map
 * directly onto record numbers. ValidaRicerca, ValidaRicercaAmboSpia and each entry of the
 * TipiDiRicerca table turn an OpzioniCostruttore into either a refusal (message, icon, control to
 * focus, whether fields are reset) or ParametriRicerca, and the tests compare both outcomes field
 * by field. The Motore tests cover the pure helpers that build sort keys, percentages, band cuts,
 * ranked result lists and rows ordered by record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "core/base/Messaggi.h"
#include "core/archive/Archivi.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/engines/OccorrenzeAmbi.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

using namespace Costruttore;

// Twenty draws, one a day from 01/01/2026.
class ValidazioneProva : public ::testing::Test {
protected:
    // A non-empty text from Apri fails the assertion here, which stops each test before it reads
    // the archive.
    void SetUp() override
    {
        std::vector<Prova::Estrazione> e;
        for (int i = 1; i <= 20; ++i) {
            char data[11];
            std::snprintf(data, sizeof data, "%02d/01/2026", i);
            e.push_back({data, Prova::RuoteCampione(i)});
        }
        cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    // Options that every validator accepts: spia 7 on one search wheel, 3 colpi, records 2..19 and
    // 10 sortite. Each case changes only one or two fields from these, so a refusal follows from
    // that change alone.
    static OpzioniCostruttore Valide()
    {
        OpzioniCostruttore o;
        o.Numero = " 7";
        o.Colpi = "3";
        o.Dal = "02/01/2026";
        o.Al = "19/01/2026";
        o.Sortite = "10";
        o.RuoteRicerca[1] = true;
        o.RuoteGioco[0] = true;
        return o;
    }
    Prova::CartellaProgramma cartella;
    Prova::MessaggiDiProva messaggi;
};

// The texts an occurrence row shows for each kind of spia, made from the numbers it keeps.
TEST_F(ValidazioneProva, TestiDelleRigheDiSortita)
{
    const auto& archivio = Archivi::ArchivioEstrazioni();
    // The context holds only pointers, so caricate, indici and p must outlive every RigaOccorrenza
    // call; p is changed in place between cases through that same pointer.
    const auto caricate = CaricaEstrazioni(archivio, 1, archivio.Numero());
    const auto indici = CalcolaIndiceMese(archivio);
    ParametriRicerca p;
    ContestoRicerca c;
    c.Parametri = &p;
    c.Estrazioni = &caricate;
    c.Indici = &indici;
    using Testi = std::array<std::string, RigaUscita::Colonne>;
    struct Caso {
        TipoSpia spia;
        bool soloIndice;
        Testi attesi;
    };
    // In these cases the last three columns equal the record (3), padded to widths 2, 3 and 5.
    // Only the spia columns change: "--" in both when only the monthly index is searched, "-" in
    // the second for sums and differences.
    const Caso casi[] = {
        {TipoSpia::Numero, false, {"03/01/2026", "CA", " 7", " 4", " 3", "  3", "    3"}},
        {TipoSpia::Numero, true, {"03/01/2026", "CA", "--", "--", " 3", "  3", "    3"}},
        {TipoSpia::Somma, false, {"03/01/2026", "CA", " 7", "-", " 3", "  3", "    3"}},
        {TipoSpia::Differenza, false, {"03/01/2026", "CA", " 7", "-", " 3", "  3", "    3"}},
    };
    for (const auto& k : casi) {
        p.TipoSpia = k.spia;
        p.SoloIndiceMensile = k.soloIndice;
        // Record 3 is 03/01/2026 and wheel 2 shows as "CA"; 7 and 4 fill the two spia columns.
        EXPECT_EQ(RigaOccorrenza(c, 3, 2, 7, 4).Testi(), k.attesi) << static_cast<int>(k.spia);
    }
    // The row takes record 20, wheel 11 ("NZ") and positions 1-4 from the OccorrenzaAmbo, and the
    // ambo 5-62 from the last two arguments.
    const auto ambo = RigaOccorrenzaAmbo(c, OccorrenzaAmbo{20, 11, 1, 4}, 5, 62);
    EXPECT_EQ(ambo.Testi(), (Testi{"20/01/2026", "NZ", " 5-62", "1-4", "20", " 20", "   20"}));
    EXPECT_EQ(ambo.Record, 20);
}

TEST_F(ValidazioneProva, Rifiuti)
{
    const int escl = Messaggi::vbExclamation;
    struct Caso {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
        const char* messaggio;
        int icona;
        const char* fuoco;
        bool azzerati;
    };
    // Each row gives the change, then the expected message, icon, control to focus ("" for none)
    // and reset flag. Only the sortite refusals and a difference of 90 reset the fields, and that
    // difference is the one refusal with icon 0. "40000" colpi and spia "99999" exceed 32767 and
    // are refused like empty boxes, while sortite only fail past 32 bits.
    const Caso casi[] = {
        {"nessuna posizione", [](auto& o) { o.PosizioneDeterminata = true; }, MsgPosizioneEstrattiva, escl, "", false},
        {"nessuna posizione, somma", [](auto& o) { o.PosizioneDeterminata = true; o.TipoSpia = TipoSpia::Somma; },
         MsgPosizioneEstrattiva, escl, "", false},
        {"nessuna posizione di validità", [](auto& o) { o.PosizioniValidita.fill(false); }, MsgPosizioneValidita, escl,
         "", false},
        {"colpi vuoti", [](auto& o) { o.Colpi = ""; }, MsgColpi, escl, "txtColpi", false},
        {"colpi oltre 16 bit", [](auto& o) { o.Colpi = "40000"; }, MsgColpi, escl, "txtColpi", false},
        {"fine prima dell'inizio", [](auto& o) { o.Dal = "19/01/2026"; o.Al = "02/01/2026"; }, MsgPeriodo, escl, "",
         false},
        {"periodo più corto dei colpi", [](auto& o) { o.ControllaUltime = false; o.Al = "04/01/2026"; o.Colpi = "5"; },
         MsgPeriodo, escl, "", false},
        {"nessuna ruota di ricerca", [](auto& o) { o.RuoteRicerca.fill(false); }, MsgRuotaRicerca, escl, "", false},
        {"numero vuoto", [](auto& o) { o.Numero = ""; }, "Inserire il numero spia !", escl, "cboNumero", false},
        {"numero oltre 16 bit", [](auto& o) { o.Numero = "99999"; }, "Inserire il numero spia !", escl, "cboNumero",
         false},
        {"somma zero", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "0"; }, "Inserire la somma spia !", escl, "cboNumero",
         false},
        {"differenza non numerica", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "ab"; }, "Inserire la differenza spia !",
         escl, "cboNumero", false},
        {"sortite zero", [](auto& o) { o.PeriodoPerDate = false; o.Sortite = " 0"; }, MsgSortite, escl, "cboSortite",
         true},
        {"sortite oltre 32 bit", [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "9999999999"; }, MsgSortite, escl,
         "cboSortite", true},
        {"differenza 90", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "90"; }, MsgDifferenza, 0, "cboNumero", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Valide();
        c.cambia(o);
        // With true an empty set of validity positions is refused; with false, as at the end, it
        // is accepted.
        const auto e = ValidaRicerca(o, true);
        EXPECT_FALSE(e.Valida);
        // DataRifiutata stays false: these refusals come from the fields, not from a date that
        // cannot be read.
        EXPECT_FALSE(e.DataRifiutata);
        EXPECT_EQ(e.Rifiuto.Messaggio, c.messaggio);
        EXPECT_EQ(e.Rifiuto.Icona, c.icona);
        EXPECT_EQ(e.Rifiuto.Fuoco, c.fuoco);
        EXPECT_EQ(e.Rifiuto.Azzerati, c.azzerati);
    }
    // The engines other than the ambata searches do not look at the validity positions.
    auto o = Valide();
    o.PosizioniValidita.fill(false);
    EXPECT_TRUE(ValidaRicerca(o, false).Valida);
}

// Each search of the table validates in its own order: only the ambate ask for a validity
// position, and the ambo spia searches refuse a wrong ambo with their own message.
TEST_F(ValidazioneProva, ValidazioneDiOgniRicerca)
{
    // Ambo-spia entries need TipoSpia Ambo and an ambo before they accept, so the loop sets 12 and
    // 5 for them.
    for (const RicercaOfferta& r : TipiDiRicerca()) {
        SCOPED_TRACE(std::string(r.Voce) + (r.AmboSpia ? ", ambo spia" : ""));
        auto o = Valide();
        o.TipoRicerca = r.Tipo;
        if (r.AmboSpia) {
            o.TipoSpia = TipoSpia::Ambo;
            o.Ambo = {"12", "5"};
        }
        const auto valida = r.Valida(o);
        EXPECT_TRUE(valida.Valida) << valida.Rifiuto.Messaggio;
        EXPECT_EQ(valida.Parametri.TipoRicerca, r.Tipo);
        EXPECT_EQ(valida.Parametri.TipoSpia, o.TipoSpia);
        auto senzaValidita = o;
        senzaValidita.PosizioniValidita.fill(false);
        const bool ambate = r.Tipo == TipoRicerca::Ambate;
        // An empty message means no refusal, so only the Ambate entry may reject missing validity
        // positions.
        EXPECT_EQ(r.Valida(senzaValidita).Rifiuto.Messaggio, ambate ? MsgPosizioneValidita : "");
        if (r.AmboSpia) {
            o.Ambo = {"12", "12"};
            // The same bad ambo 12-12 gets the Ambate search's own text, and MsgAmboErrato from
            // every other entry.
            EXPECT_EQ(r.Valida(o).Rifiuto.Messaggio, ambate ? "Inserire correttamente l'ambo spia !" : MsgAmboErrato);
        }
    }
}

// Whether validation came as far as the spia's range, where the three coverage buttons are
// set: also before a later refusal (a difference of 90, an ambo read after the sortite).
TEST_F(ValidazioneProva, CopertureDecise)
{
    using T = TipoRicerca;
    auto ambo = [](OpzioniCostruttore& o, const char* a, const char* b) {
        o.TipoSpia = TipoSpia::Ambo;
        o.Ambo = {a, b};
    };
    struct Caso {
        const char* nome;
        T tipo;
        std::function<void(OpzioniCostruttore&)> cambia;
        bool valida, decise, abilitate;
    };
    // CopertureDecise becomes true once validation reaches the spia's range, even if it refuses
    // afterwards: a difference of 90 and a wrong ambo in the Ambi search fail after that point,
    // while zero sortite and the Ambate search's ambo check fail before it. Coverage stays
    // disabled when all numbers or all ambi are searched.
    const Caso casi[] = {
        {"numero fisso", T::Ambate, [](auto&) {}, true, true, true},
        {"tutti i numeri", T::Ambi, [](auto& o) { o.Tipo = 1; }, true, true, false},
        {"differenza 90", T::Ambate, [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Numero = "90"; }, false, true, true},
        {"sortite zero", T::Codici, [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "0"; }, false, false, true},
        {"ambi, ambo errato", T::Ambi, [&](auto& o) { ambo(o, "12", "12"); }, false, true, true},
        {"ambi, tutti gli ambi", T::Ambi, [&](auto& o) { ambo(o, "", ""); o.TipoAmbi = 1; }, true, true, false},
        {"ambate, ambo errato", T::Ambate, [&](auto& o) { ambo(o, "12", "12"); }, false, false, true},
        {"ambate, ambo fisso", T::Ambate, [&](auto& o) { ambo(o, "12", "5"); }, true, true, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Valide();
        o.TipoRicerca = c.tipo;
        c.cambia(o);
        // A null entry means the pair of search type and spia is not offered, and the assertion
        // ends the case there.
        const RicercaOfferta* r = RicercaPer(o.TipoRicerca, o.TipoSpia);
        ASSERT_TRUE(r);
        const auto e = r->Valida(o);
        EXPECT_EQ(e.Valida, c.valida) << e.Rifiuto.Messaggio;
        EXPECT_EQ(e.CopertureDecise, c.decise);
        if (c.decise) EXPECT_EQ(e.Parametri.CopertureAbilitate, c.abilitate);
    }
}

TEST_F(ValidazioneProva, DataRifiutataDallaRicerca)
{
    auto o = Valide();
    // 31/02 does not exist. The refusal goes out through the message sink, which records one
    // message, and Rifiuto stays empty, so a caller must check DataRifiutata and not the message
    // text.
    o.Al = "31/02/2026";
    const auto e = ValidaRicerca(o, true);
    EXPECT_FALSE(e.Valida);
    EXPECT_TRUE(e.DataRifiutata);
    EXPECT_TRUE(e.Rifiuto.Messaggio.empty());
    EXPECT_EQ(messaggi.Tutti().size(), 1u);
}

TEST_F(ValidazioneProva, Parametri)
{
    struct Caso {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
        int da, a;
        std::int32_t inizio, fine;
        const char* maschera;
        const char* testo;
    };
    const char* fine = " sulle ruote di ricerca nel periodo considerato: ";
    // Mask character k is position k+1, so positions 2 and 5 give "01001". Without ControllaUltime
    // the end moves back by the 3 colpi: 19 - 3 = 16. Counting by sortite starts the period at
    // record 1 here. Sums and differences get no mask, the "all" modes widen the range to 1..89 or
    // 1..90 and print 0 as the spia, and 91 is kept as typed.
    const Caso casi[] = {
        {"numero fisso", [](auto&) {}, 7, 7, 2, 19, "11111", "Sortite del numero  7"},
        {"posizioni scelte", [](auto& o) { o.PosizioneDeterminata = true; o.Posizioni[2] = o.Posizioni[5] = true; }, 7, 7,
         2, 19, "01001", "Sortite del numero  7"},
        {"fine indietro dei colpi", [](auto& o) { o.ControllaUltime = false; }, 7, 7, 2, 16, "11111",
         "Sortite del numero  7"},
        {"per sortite", [](auto& o) { o.PeriodoPerDate = false; }, 7, 7, 1, 19, "11111", "Sortite del numero  7"},
        {"somma", [](auto& o) { o.TipoSpia = TipoSpia::Somma; o.Numero = "45"; }, 45, 45, 2, 19, "", "Sortite della somma  45"},
        {"tutte le differenze", [](auto& o) { o.TipoSpia = TipoSpia::Differenza; o.Tipo = 1; }, 1, 89, 2, 19, "",
         "Sortite della differenza  0"},
        {"tutti i numeri", [](auto& o) { o.Tipo = 1; }, 1, 90, 2, 19, "11111", "Sortite del numero  0"},
        {"numero oltre 90", [](auto& o) { o.Numero = "91"; }, 91, 91, 2, 19, "11111", "Sortite del numero  91"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Valide();
        c.cambia(o);
        const auto e = ValidaRicerca(o, true);
        ASSERT_TRUE(e.Valida) << e.Rifiuto.Messaggio;
        const auto& p = e.Parametri;
        EXPECT_EQ(p.SpiaDa, c.da);
        EXPECT_EQ(p.SpiaA, c.a);
        EXPECT_EQ(p.InizioPeriodo, c.inizio);
        EXPECT_EQ(p.FinePeriodo, c.fine);
        EXPECT_EQ(p.Maschera, c.maschera);
        EXPECT_EQ(p.TestoSortite, std::string(c.testo) + fine);
    }
    // "Solo indice mensile": Bari alone, the value 1, the heading of the index.
    const std::pair<int, const char*> indici[] = {
        {0, "Occorrenze dell'indice mensile U : "}, {22, "Occorrenze totali : "}, {3, "Occorrenze dell'indice mensile 3 : "}};
    // IndiceMensileScelto picks the heading: 0 prints "U", 22 the totals heading and 3 its own
    // number.
    for (const auto& [indice, testo] : indici) {
        auto o = Valide();
        o.Tipo = 2;
        // Wheels 0 and 11 are ticked yet dropped from the parameters, and only Bari (1) remains.
        o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
        o.IndiceMensileScelto = static_cast<std::int16_t>(indice);
        const auto e = ValidaRicerca(o, true);
        ASSERT_TRUE(e.Valida);
        EXPECT_EQ(e.Parametri.TestoSortite, testo);
        EXPECT_EQ(e.Parametri.SpiaDa, 1);
        EXPECT_TRUE(e.Parametri.RuoteRicerca[1]);
        EXPECT_FALSE(e.Parametri.RuoteRicerca[2]);
        EXPECT_FALSE(e.Parametri.RuoteRicerca[11]);
    }
}

// The ambo spia: the Ambi search's order, and the Ambata search's differences as rules.
TEST_F(ValidazioneProva, AmboSpiaRifiuti)
{
    const int escl = Messaggi::vbExclamation;
    // Default rules follow the Ambi search's order. The four flags set here give the Ambata
    // search's: validity positions checked, the ambo read before the fields are reset, focus on
    // the box that holds the wrong number, and the padded heading that AmboSpiaParametri shows.
    RegoleAmboSpia ambata;
    ambata.PosizioniValidita = ambata.AmboPrimaDiAzzerare = ambata.FuocoSulSecondo = ambata.SortiteConSegno = true;
    ambata.MsgAmbo = "Inserire correttamente l'ambo spia !";
    const char* msgAmbata = "Inserire correttamente l'ambo spia !";
    struct Caso {
        const char* nome;
        bool perAmbata;
        std::function<void(OpzioniCostruttore&)> cambia;
        const char* messaggio;
        const char* fuoco;
        bool azzerati;
    };
    // In the Ambi order the ambo needs two positions whatever the number's positions say, zero
    // sortite is reported before a bad ambo, and ambo errors focus txtAmbo_1 and reset the fields.
    // Under the Ambata rules the ambo comes first (5 and 91 with zero sortite report the ambo),
    // focus moves to txtAmbo_2 when only the second number is outside 1..90, and an ambo error
    // resets nothing.
    const Caso casi[] = {
        {"una posizione sola", false, [](auto& o) { o.PosizioneDeterminataAmbi = true; o.PosizioniAmbo[3] = true; },
         MsgDuePosizioni, "", false},
        {"le posizioni del numero non contano", false,
         [](auto& o) { o.PosizioneDeterminataAmbi = true; o.PosizioniAmbo[3] = true; o.Posizioni.fill(true); },
         MsgDuePosizioni, "", false},
        {"colpi vuoti", false, [](auto& o) { o.Colpi = ""; }, MsgColpi, "txtColpi", false},
        {"periodo più corto dei colpi", false, [](auto& o) { o.ControllaUltime = false; o.Al = "04/01/2026"; o.Colpi = "5"; },
         MsgPeriodo, "", false},
        {"nessuna ruota di ricerca", false, [](auto& o) { o.RuoteRicerca.fill(false); }, MsgRuotaRicerca, "", false},
        {"sortite zero prima dell'ambo", false, [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "0"; o.Ambo = {"5", "5"}; },
         MsgSortite, "cboSortite", true},
        {"12 e 12", false, [](auto& o) { o.Ambo = {"12", "12"}; }, MsgAmboErrato, "txtAmbo_1", true},
        {"0", false, [](auto& o) { o.Ambo = {"0", "5"}; }, MsgAmboErrato, "txtAmbo_1", true},
        {"91", false, [](auto& o) { o.Ambo = {"5", "91"}; }, MsgAmboErrato, "txtAmbo_1", true},
        {"casella vuota", false, [](auto& o) { o.Ambo = {"5", ""}; }, MsgAmboErrato, "txtAmbo_1", true},
        {"oltre ogni intero", false, [](auto& o) { o.Ambo = {"99999999999999999999", "5"}; }, MsgAmboErrato, "txtAmbo_1",
         true},
        {"ambata: nessuna posizione di validità", true, [](auto& o) { o.PosizioniValidita.fill(false); },
         MsgPosizioneValidita, "", false},
        {"ambata: 12 e 12", true, [](auto& o) { o.Ambo = {"12", "12"}; }, msgAmbata, "txtAmbo_1", false},
        {"ambata: primo vuoto", true, [](auto& o) { o.Ambo = {"", "5"}; }, msgAmbata, "txtAmbo_1", false},
        {"ambata: 5 e 0", true, [](auto& o) { o.Ambo = {"5", "0"}; }, msgAmbata, "txtAmbo_2", false},
        {"ambata: 5 e 91", true, [](auto& o) { o.Ambo = {"5", "91"}; }, msgAmbata, "txtAmbo_2", false},
        {"ambata: l'ambo prima delle sortite", true,
         [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "0"; o.Ambo = {"5", "91"}; }, msgAmbata, "txtAmbo_2", false},
        {"ambata: sortite zero", true, [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "0"; }, MsgSortite,
         "cboSortite", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Valide();
        o.TipoSpia = TipoSpia::Ambo;
        o.Ambo = {"12", "5"};
        c.cambia(o);
        // The one-argument call is checked against the Ambi order of the cases above.
        const auto e = c.perAmbata ? ValidaRicercaAmboSpia(o, ambata) : ValidaRicercaAmboSpia(o);
        EXPECT_FALSE(e.Valida);
        EXPECT_EQ(e.Rifiuto.Messaggio, c.messaggio);
        EXPECT_EQ(e.Rifiuto.Icona, escl);
        EXPECT_EQ(e.Rifiuto.Fuoco, c.fuoco);
        EXPECT_EQ(e.Rifiuto.Azzerati, c.azzerati);
    }
}

TEST_F(ValidazioneProva, AmboSpiaParametri)
{
    const std::string fine = " sulle ruote di ricerca nel periodo considerato: ";
    RegoleAmboSpia conSegno;
    conSegno.SortiteConSegno = true;
    struct Caso {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
        RegoleAmboSpia regole;
        int a, b;
        bool scambiato, tutti;
        const char* maschera;
        std::string testo;
    };
    // The ambo is stored low-high in AmboA and AmboB, and AmboScambiato tells whether the typed
    // order was reversed. The heading keeps the typed digits ("05") in low-high order, and
    // SortiteConSegno pads each number (" 1- 90"). Ambo positions 2 and 4 give "01010". In
    // all-ambi mode the boxes are ignored, "91" included, the ambo is 0-0, the heading is empty
    // and coverage is disabled.
    const Caso casi[] = {
        {"scritto alto-basso", [](auto&) {}, {}, 5, 12, true, false, "11111", "Sortite dell'ambo 5-12" + fine},
        {"scritto come è", [](auto& o) { o.Ambo = {"05", "12"}; }, {}, 5, 12, false, false, "11111",
         "Sortite dell'ambo 05-12" + fine},
        {"con segno", [](auto& o) { o.Ambo = {"90", "1"}; }, conSegno, 1, 90, true, false, "11111",
         "Sortite dell'ambo  1- 90" + fine},
        {"posizioni 2 e 4",
         [](auto& o) { o.PosizioneDeterminataAmbi = true; o.PosizioniAmbo[2] = o.PosizioniAmbo[4] = true; }, {}, 5, 12,
         true, false, "01010", "Sortite dell'ambo 5-12" + fine},
        {"tutti gli ambi: le caselle non contano", [](auto& o) { o.TipoAmbi = 1; o.Ambo = {"", "91"}; }, {}, 0, 0, false,
         true, "11111", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Valide();
        o.TipoSpia = TipoSpia::Ambo;
        o.Tipo = 2;   // "Solo indice mensile" of the number spia has no say here
        o.RuoteRicerca[2] = true;
        o.Ambo = {"12", "5"};
        c.cambia(o);
        const auto e = ValidaRicercaAmboSpia(o, c.regole);
        ASSERT_TRUE(e.Valida) << e.Rifiuto.Messaggio;
        const auto& p = e.Parametri;
        EXPECT_EQ(p.AmboA, c.a);
        EXPECT_EQ(p.AmboB, c.b);
        EXPECT_EQ(p.AmboScambiato, c.scambiato);
        EXPECT_EQ(p.TuttiINumeri, c.tutti);
        EXPECT_EQ(p.CopertureAbilitate, !c.tutti);
        EXPECT_EQ(p.Maschera, c.maschera);
        EXPECT_EQ(p.TestoSortite, c.testo);
        EXPECT_EQ(p.TipoSpia, TipoSpia::Ambo);
        // Both wheels reach the parameters, unlike the monthly-index case of the number spia,
        // which keeps only Bari.
        EXPECT_TRUE(p.RuoteRicerca[1] && p.RuoteRicerca[2]);
        EXPECT_EQ(p.InizioPeriodo, 2);
        EXPECT_EQ(p.FinePeriodo, 19);
    }
}

TEST(Motore, TestiDellaListaERanghi)
{
    // Both counts are right-aligned in five columns around " / ", and a longer number widens its
    // column. The percentage has one decimal with a comma in five columns: 384/756 = 50.79 gives "
    // 50,8 %".
    EXPECT_EQ(ChiaveOrdinamento(6, 10), "    6 /    10");
    EXPECT_EQ(ChiaveOrdinamento(123456, 7), "123456 /     7");
    EXPECT_EQ(PercentualePresenze(1, 1), "100,0 %");
    EXPECT_EQ(PercentualePresenze(1, 3), " 33,3 %");
    EXPECT_EQ(PercentualePresenze(384, 756), " 50,8 %");
    const std::pair<int, int> fasce[] = {{0, 1}, {5, 1}, {6, 2}, {15, 2}, {16, 3}, {50, 3}, {51, 5},
                                         {100, 5}, {101, 7}, {120, 7}, {121, 9}, {10000, 9}, {10001, 4}};
    // Bands: up to 5 gives 1, 6-15 gives 2, 16-50 gives 3, 51-100 gives 5, 101-120 gives 7,
    // 121-10000 gives 9, and above 10000 the second argument (4 here) comes back.
    for (const auto& [n, taglio] : fasce) EXPECT_EQ(TaglioPerFasce(n, 4), taglio) << n;
    // Ranked by the numbers, not the texts: six-digit counts stay in order, ties keep their order.
    std::vector<RisultatoAlgoritmo> lista;
    auto voce = [](const char* nome, int p, int q) {
        RisultatoAlgoritmo r;
        r.Testo = nome;
        r.SottoVoci[1] = ChiaveOrdinamento(p, q);
        return r;
    };
    // c (6) leads; b and d tie at 5/100000 and keep their order of insertion; a's 99999 ranks
    // below 100000 by value.
    InserisciRisultati(lista, {voce("a", 5, 99999), voce("b", 5, 100000), voce("c", 6, 1)});
    InserisciRisultati(lista, {voce("d", 5, 100000)});
    std::string ordine;
    for (const auto& r : lista) ordine += r.Testo;
    EXPECT_EQ(ordine, "cbda");
    // The work list ranked and transferred: at most 15, or the ties of the best.
    std::vector<VoceLavoro> lavoro;
    // v0..v2 have first count 4 and the rest 2; v1's second count is 9, every other is 5.
    // OrdinaLavoro ranks by the first count, then the second, and keeps list order on ties.
    for (int i = 0; i < 20; ++i) lavoro.push_back({i < 3 ? 4 : 2, i == 1 ? 9 : 5, "v" + std::to_string(i), "c"});
    OrdinaLavoro(lavoro);
    EXPECT_EQ(lavoro[0].Descrizione, "v1");
    EXPECT_EQ(lavoro[1].Descrizione, "v0");
    EXPECT_EQ(lavoro[3].Descrizione, "v3");
    // At most 15 of the 20 rows pass. The first shows 8 in width 4, v1's key, 4 out of 8 as 50,0 %
    // and the 7. With the last flag set only the ties of the best remain, and v1 stands alone.
    const auto tutti = TrasferisciLavoro(lavoro, 8, 7, false, false);
    ASSERT_EQ(tutti.size(), 15u);
    EXPECT_EQ(tutti[0].SottoVoci, (std::array<std::string, 4>{"   8", "    4 /     9", " 50,0 %", " 7"}));
    EXPECT_EQ(TrasferisciLavoro(lavoro, 8, 7, false, true).size(), 1u);
    // Quantita is v1's second count; at 5 it ties v1 with v0 and v2, so three rows pass.
    lavoro[0].Quantita = 5;
    OrdinaLavoro(lavoro);
    const auto pari = TrasferisciLavoro(lavoro, 8, 7, true, true);
    ASSERT_EQ(pari.size(), 3u);
    EXPECT_EQ(pari[2].SottoVoci[3], "--");
    const std::pair<std::string, std::optional<std::int64_t>> letture[] = {
        {" 12", 12}, {"", 0}, {"ab", 0}, {"7x", 7}, {"32767", 32767}, {"32768", std::nullopt}};
    // Leading blanks are skipped, reading stops at the first non-digit, text without digits reads
    // as 0, and a value above the limit gives nullopt: 32768 > 32767.
    for (const auto& [t, n] : letture) EXPECT_EQ(LeggiIntero(t, 32767), n) << t;
}

// Rows in record order, those of one record as given: records of one period, and records
// far apart (a run over the whole archive).
TEST(Motore, RigheInOrdineDiRecord)
{
    // Records repeated in mixed order, records far apart (9000, 40000), one row and no rows.
    const std::vector<std::vector<std::int32_t>> casi = {
        {7, 3, 7, 5, 3, 3}, {9000, 2, 9000, 40000, 2}, {4}, {}};
    for (const auto& record : casi) {
        std::vector<RigaUscita> righe;
        for (std::size_t i = 0; i < record.size(); ++i) {
            righe.emplace_back();
            righe.back().Record = record[i];
            // Valore keeps each row's input position, so the test can tell whether equal records
            // kept their order.
            righe.back().Valore = static_cast<std::int16_t>(i);
        }
        std::vector<std::pair<std::int32_t, std::size_t>> attese;
        for (std::size_t i = 0; i < record.size(); ++i) attese.emplace_back(record[i], i);
        // stable_sort builds the expectation, so OrdinaPerRecord must sort by ascending record and
        // keep the given order within one record.
        std::stable_sort(attese.begin(), attese.end(), [](auto& a, auto& b) { return a.first < b.first; });
        OrdinaPerRecord(righe);
        ASSERT_EQ(righe.size(), attese.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i].Record, attese[i].first);
            EXPECT_EQ(righe[i].Valore, static_cast<std::int16_t>(attese[i].second));
        }
    }
}

} // namespace

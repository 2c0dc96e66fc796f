// The rules of draw entry without a window: the proposal of the next draw, reading
// the numbers out of a pasted text, and the form's navigation bounds.
#include <gtest/gtest.h>

#include "core/base/Formato.h"

#include "core/app/Lotto.h"
#include "core/archive/InserimentoEstrazioni.h"
#include "support/ArchivioDiProva.h"
#include "support/MessaggiDiProva.h"

namespace {

using namespace InserimentoEstrazioni;
using Calendario::Data;

TEST(ProssimaEstrazione, GiorniAmmessi)
{
    // 13/01/2007 Saturday, 11/01/2007 Thursday, 09/01/2007 Tuesday.
    struct Caso { const char* giorni; Data ultima; const char* attesa; int giorno; };
    const Caso casi[] = {
        {"NNYNYNY", {13, 1, 2007}, "16/01/2007", 3},   // Saturday -> Tuesday
        {"NNYNYNY", {11, 1, 2007}, "13/01/2007", 7},   // Thursday -> Saturday
        {"NNYNYNY", {9, 1, 2007}, "11/01/2007", 5},    // Tuesday -> Thursday
        {"NNYNYYY", {11, 1, 2007}, "12/01/2007", 6},   // Friday ticked
        {"NNNNNNN", {9, 1, 2007}, "13/01/2007", 7},    // none allowed: Saturday
        {"", {9, 1, 2007}, "13/01/2007", 7},           // empty setting: Saturday
        {"nnynyny", {9, 1, 2007}, "13/01/2007", 7},    // lower case does not allow
        {"NNY", {9, 1, 2007}, "16/01/2007", 3},        // missing characters: not allowed
        {"YNNNNNN", {13, 1, 2007}, "14/01/2007", 1},   // Sunday is the first character
    };
    for (const auto& c : casi) {
        const auto p = ProponiEstrazione(c.ultima, 5, c.giorni);
        EXPECT_EQ(p.data.Testo(), c.attesa) << c.giorni << " " << c.ultima.Testo();
        EXPECT_EQ(p.giornoSettimana, c.giorno) << c.giorni;
        EXPECT_EQ(p.numeroAnno, 6) << c.giorni;
    }
}

TEST(ProssimaEstrazione, NumeroNellAnno)
{
    EXPECT_EQ(ProponiEstrazione({30, 12, 2006}, 154, "NNYNYNY").numeroAnno, 1);   // Tuesday 02/01/2007
    EXPECT_EQ(ProponiEstrazione({28, 12, 2006}, 153, "NNYNYNY").numeroAnno, 154);  // Saturday 30/12/2006
    EXPECT_EQ(ProponiEstrazione({31, 12, 2005}, 1, "YYYYYYY").data.Testo(), "01/01/2006");
}

TEST(TestoIncollato, RunDiCifre)
{
    struct Caso { const char* testo; int massimo; int cifre; std::vector<std::string> attese; };
    const Caso casi[] = {
        {"Bari 12 34 5 67 89\r\nCagliari 007-1", 55, 0, {"12", "34", "5", "67", "89", "007", "1"}},
        {"1 2 3 4", 3, 0, {"1", "2", "3"}},
        {"12/05/2006 4 5", 55, 0, {"12", "05", "2006", "4", "5"}},
        {"  77", 55, 0, {"77"}},
        {"", 55, 0, {}},
        // cut after two digits: twenty digits give eight pairs, the rest is ignored
        {"01020304050607080910", 8, 2, {"01", "02", "03", "04", "05", "06", "07", "08"}},
        {"12/05/2006 4 5", 8, 2, {"12", "05", "20", "06", "4", "5"}},
        {"1 2 345", 8, 2, {"1", "2", "34", "5"}},
    };
    for (const auto& c : casi) EXPECT_EQ(RunDiCifre(c.testo, c.massimo, c.cifre), c.attese) << c.testo;
}

TEST(TestoIncollato, ValoreECaratteri)
{
    EXPECT_EQ(ValoreCasella(""), 0);
    EXPECT_EQ(ValoreCasella("007"), 7);
    EXPECT_EQ(ValoreCasella("91"), 91);
    EXPECT_EQ(ValoreCasella("12a"), 12);
    EXPECT_GT(ValoreCasella("99999999999999999999"), 90);   // no overflow
    EXPECT_EQ(Formato::Caratteri("martedì"), 7);
    EXPECT_EQ(Formato::Caratteri("àààààààà1"), 9);   // fewer than 10 characters though 17 bytes
}

// A record written by the form is byte for byte the layout of the archive.
TEST(RecordCreati, LottoESuperEnalotto)
{
    Gioco::DatiRecord d;
    for (int i = 1; i <= 55; ++i) d.numeri.push_back(i);
    d.data = {16, 1, 2007};
    d.numeroAnno = 7;
    d.giornoSettimana = 3;
    d.giornoMostrato = 4;
    const auto r = GiocoLotto::CreaRecord(d);
    const std::string b(reinterpret_cast<const char*>(&r), sizeof r);
    EXPECT_EQ(b.substr(0, 2), "34");
    EXPECT_EQ(b[2], 7);
    EXPECT_EQ(b.substr(3, 8), "16012007");
    for (int i = 0; i < 55; ++i) EXPECT_EQ(b[static_cast<std::size_t>(11 + i)], i + 1);

    Gioco::DatiRecord s;
    s.numeri = {5, 10, 15, 20, 25, 30, 35, 40};
    s.data = {16, 1, 2007};
    s.numeroAnno = 7;
    s.giornoSettimana = s.giornoMostrato = 3;
    Archivi::RecordSuperEnalotto base;
    base.Riserva = 9;
    const auto n = GiocoSuperEnalotto::CreaRecord(s);
    const auto c = GiocoSuperEnalotto::CreaRecord(s, base);
    const std::string attesi = std::string("\x07" "16012007") + "\x05\x0a\x0f\x14\x19\x1e\x23\x28" + "33";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&n), sizeof n), attesi + std::string(1, '\0'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c), sizeof c), attesi + "\x09");
}

// The form over a small archive: what each button does to the date and the number
// in the year (the windows show exactly these fields).
class SchedaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 19/12/2006 .. 30/12/2006: five draws, 30/12 is number 5.
        cartella.Lotto({{"19/12/2006", Prova::RuoteCampione(1)},
                        {"21/12/2006", Prova::RuoteCampione(2)},
                        {"23/12/2006", Prova::RuoteCampione(3)},
                        {"28/12/2006", Prova::RuoteCampione(4)},
                        {"30/12/2006", Prova::RuoteCampione(5)}})
            .Super({Prova::CreaRecordSuper("30/12/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        scheda.Carica();
    }
    Prova::CartellaProgramma cartella;
    Prova::MessaggiDiProva messaggi;
    Scheda scheda{std::make_unique<GiocoLotto>()};
};

TEST_F(SchedaTest, DataDellaNuovaEstrazioneTraIlimiti)
{
    ASSERT_TRUE(scheda.Nuova("NNYNYNY"));
    EXPECT_EQ(scheda.DataMostrata.Testo(), "02/01/2007");
    EXPECT_EQ(scheda.NumeroAnno, 1);
    EXPECT_EQ(scheda.AnnoEtichetta, " / 2007");
    EXPECT_EQ(scheda.GiornoProposto, 3);
    scheda.Precedente();   // 01/01/2007
    scheda.Precedente();   // 31/12/2006: back in the last draw's year
    EXPECT_EQ(scheda.DataMostrata.Testo(), "31/12/2006");
    EXPECT_EQ(scheda.NumeroAnno, 6);
    EXPECT_EQ(scheda.AnnoEtichetta, " / 2006");
    scheda.Precedente();   // 30/12/2006 is the last draw: refused
    EXPECT_EQ(scheda.DataMostrata.Testo(), "31/12/2006");
    scheda.Successiva();
    EXPECT_EQ(scheda.DataMostrata.Testo(), "01/01/2007");
    EXPECT_EQ(scheda.NumeroAnno, 1);
    EXPECT_EQ(scheda.GiornoProposto, 3);   // moving the date keeps the proposed weekday
    EXPECT_TRUE(messaggi.Vuoto());
}

TEST_F(SchedaTest, CorrezioneTraLeEstrazioniVicine)
{
    scheda.VaiA(3);   // 23/12/2006, between 21/12 and 28/12
    scheda.Correggi();
    for (int i = 0; i < 5; ++i) scheda.Successiva();
    EXPECT_EQ(scheda.DataMostrata.Testo(), "27/12/2006");
    for (int i = 0; i < 10; ++i) scheda.Precedente();
    EXPECT_EQ(scheda.DataMostrata.Testo(), "22/12/2006");
    EXPECT_EQ(scheda.EstrazioneCorrente, 3);

    scheda.VaiA(5);   // the last draw: no upper bound
    for (int i = 0; i < 3; ++i) scheda.Successiva();
    EXPECT_EQ(scheda.DataMostrata.Testo(), "02/01/2007");
}

TEST_F(SchedaTest, CorrezioneDelPrimoRecord)
{
    scheda.VaiA(1);
    scheda.Correggi();
    scheda.Precedente();
    EXPECT_EQ(scheda.EstrazioneCorrente, 1);
    EXPECT_EQ(scheda.DataMostrata.Testo(), "19/12/2006");
    scheda.Successiva();   // shows record 2, still correcting
    EXPECT_EQ(scheda.EstrazioneCorrente, 2);
    EXPECT_EQ(scheda.DataMostrata.Testo(), "21/12/2006");
    EXPECT_EQ(scheda.modo, Modo::Correzione);
}

TEST_F(SchedaTest, ConsultazioneNonEsceDallArchivio)
{
    scheda.VaiA(1);
    scheda.Precedente();
    EXPECT_EQ(scheda.EstrazioneCorrente, 1);
    scheda.VaiA(5);
    scheda.Successiva();
    EXPECT_EQ(scheda.EstrazioneCorrente, 5);
}

} // namespace

/*
 * Checks how DatePeriodo turns two date pickers into a range of draw numbers, against a four-draw
 * archive that SetUp loads fresh for each test. Leggi returns the draw numbers or nothing, may
 * move the pickers onto the draws it found, and may show messages. Each case checks all of these
 * and also checks that no dateChanged signal fires. Estrazione finds one draw in a chosen
 * direction from a single picker.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QSignalSpy>

#include "core/app/Lotto.h"
#include "ui/kit/DatePeriodo.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// Two pickers read as a period: the start on its draw or the next, the end on its draw or the
// previous one; the pickers moved to the draws found without running their handlers; a refused
// date says why once and gives nothing.
class DatePeriodoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lotto::Azzera();
        // The draws are numbered in this order: 24/12/2005 is 1, 27/12 is 2, 31/12 is 3 and
        // 03/01/2006 is 4, which is the numbering the expected pairs use.
        amb.cartella.Lotto({{"24/12/2005", Prova::RuoteCampione(1)},
                            {"27/12/2005", Prova::RuoteCampione(2)},
                            {"31/12/2005", Prova::RuoteCampione(3)},
                            {"03/01/2006", Prova::RuoteCampione(4)}});
        amb.cartella.Super({Prova::CreaRecordSuper("24/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        // Apri answers with an empty string when the archive opens, so any text here is the reason
        // it failed.
        ASSERT_EQ(amb.cartella.Apri(), "");
        // Both pickers accept any date from 1800 to 2100, so each case's setDate takes effect
        // exactly as given.
        for (QDateEdit* d : {&da, &a}) d->setDateRange(QDate(1800, 1, 1), QDate(2100, 1, 1));
    }
    Prova::AmbienteFinestre amb;
    QDateEdit da, a;
};

TEST_F(DatePeriodoTest, PeriodoDelleDueDate)
{
    // sposta asks Leggi to move the pickers onto the draws found, atteso is the expected pair of
    // draw numbers or nullopt for a refused period, mostraDal and mostraAl are what the pickers
    // show afterwards, and messaggi is how many messages were shown.
    struct Caso {
        QDate dal, al;
        bool sposta;
        std::optional<std::pair<int, int>> atteso;
        QDate mostraDal, mostraAl;
        int messaggi;
    };
    // In the first case the start 25/12 goes to the next draw, 27/12 (draw 2), and the end 01/01
    // goes to the previous one, 31/12 (draw 3). In the last case the start has already moved to
    // 27/12 when the end is refused.
    const Caso casi[] = {
        {{2005, 12, 25}, {2006, 1, 1}, true, std::pair{2, 3}, {2005, 12, 27}, {2005, 12, 31}, 0},
        {{2005, 12, 25}, {2006, 1, 1}, false, std::pair{2, 3}, {2005, 12, 25}, {2006, 1, 1}, 0},
        {{2005, 12, 24}, {2006, 1, 3}, true, std::pair{1, 4}, {2005, 12, 24}, {2006, 1, 3}, 0},
        {{2005, 12, 1}, {2006, 1, 1}, true, std::nullopt, {2005, 12, 1}, {2006, 1, 1}, 1},   // before the archive
        {{2005, 12, 25}, {2006, 2, 1}, true, std::nullopt, {2005, 12, 27}, {2006, 2, 1}, 1},  // after its last draw
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.dal.toString("dd/MM/yyyy").toStdString() + " - " + c.al.toString("dd/MM/yyyy").toStdString());
        da.setDate(c.dal);
        a.setDate(c.al);
        // Messages are cleared for each case so that the count belongs to that case alone.
        amb.messaggi.Svuota();
        // The spies start after the test's own setDate calls, so they see only the moves made by
        // Leggi.
        QSignalSpy cambi(&da, &QDateEdit::dateChanged), cambiA(&a, &QDateEdit::dateChanged);
        const auto p = DatePeriodo::Leggi(&da, &a, Lotto::ArchivioGenerale, c.sposta);
        ASSERT_EQ(p.has_value(), c.atteso.has_value());
        if (p) EXPECT_EQ(std::pair(p->Inizio, p->Fine), *c.atteso);
        EXPECT_EQ(da.date(), c.mostraDal);
        EXPECT_EQ(a.date(), c.mostraAl);
        EXPECT_EQ(cambi.count() + cambiA.count(), 0) << "no handler runs";
        EXPECT_EQ(static_cast<int>(amb.messaggi.Tutti().size()), c.messaggi);
    }
}

TEST_F(DatePeriodoTest, UnaDataNelVersoChiesto)
{
    // 01/01/2006 falls between draw 3 (31/12) and draw 4 (03/01), so the two directions give
    // different answers.
    da.setDate(QDate(2006, 1, 1));
    EXPECT_EQ(DatePeriodo::Estrazione(&da, Lotto::Verso::Successiva, Lotto::ArchivioGenerale, false), 4);
    EXPECT_EQ(DatePeriodo::Estrazione(&da, Lotto::Verso::Precedente, Lotto::ArchivioGenerale, false), 3);
    EXPECT_EQ(da.date(), QDate(2006, 1, 1));
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

} // namespace

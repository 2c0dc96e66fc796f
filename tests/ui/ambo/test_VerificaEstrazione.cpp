// The draw check of the ambo enucleato window on the shipped archive: its rows, its marks
// over the whole list, and the sorting of the list.
#include <QAbstractButton>
#include <QProgressBar>

#include "AmboDiProva.h"
#include "ui/kit/ListaNumerica.h"

namespace {

using namespace ProvaAmbo;
using Prova::Controllo;

// Fixture for checks run from the ambo enucleato window, adding two readers of ListView1 to the
// helpers of FinestreAmbo.
class VerificaTest : public FinestreAmbo {
protected:
    // Column 3 of every row, including the blank first row of each group, which gives "     ".
    static QStringList Somme(QWidget* f) { return Colonna(f, "ListView1", 3); }
    // The rows that carry a mark, as "description mark".
    static QStringList Segnate(QWidget* f)
    {
        QStringList l;
        for (int r = 0; r < Righe(f, "ListView1"); ++r) {
            const QStringList c = Riga(f, "ListView1", r);
            // A row without a mark holds a single space in column 6. The row "BA   81-64" with "
            // 42" gives "BA   81-64 42 <-- Max assoluto".
            if (c[6] != " ") l << c[0] + " " + c[3].trimmed() + " " + c[6];
        }
        return l;
    }
};

TEST_F(VerificaTest, AmbiDiBariSullUltimaEstrazione)
{
    auto* f = Apri(amb);
    Prova::Premi(f, "cmdCalcola");
    // The five numbers on wheel 1 give ten ambi, so one check adds ten rows after a blank leading
    // row.
    ASSERT_EQ(Righe(f, "ListView1"), 11);
    // The leading row is blank except for hidden column 4, which holds 0 here and 1 on the ten
    // rows of this check.
    EXPECT_EQ(Riga(f, "ListView1", 0), (QStringList{" ", " ", " ", "     ", "      0", " ", " "}));
    EXPECT_EQ(Riga(f, "ListView1", 1), (QStringList{"BA   81-63", " 1", "21/08/2026", "   26", "      1", "01", " "}));
    EXPECT_EQ(Riga(f, "ListView1", 10), (QStringList{"BA   20-64", "10", "21/08/2026", "   18", "      1", "01", " "}));
    // Of the ten values, 42 (row 4, 81-64) is the largest and 2 (row 6, 63-20) the smallest, which
    // is what the two marks report.
    EXPECT_EQ(Somme(f), (QStringList{"     ", "   26", "   29", "   28", "   42", "    3", "    2", "   16", "    5", "   19", "   18"}));
    EXPECT_EQ(Segnate(f), (QStringList{"BA   81-64 42 <-- Max assoluto", "BA   63-20 2 <-- Min assoluto"}));
    // Column 1 numbers the group's rows 1 to 10, right-aligned to two characters, and mid(1) skips
    // the blank row.
    EXPECT_EQ(Colonna(f, "ListView1", 1).mid(1), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}));
    EXPECT_EQ(Controllo<QProgressBar>(f, "ProgressBar1")->value(), 11);
    // The session records the wheels of the last check, indexed from 1. Box 1 is the only one
    // ticked on opening.
    EXPECT_TRUE(f->Sessione().RuoteVerifica[1]);
    EXPECT_FALSE(f->Sessione().RuoteVerifica[2]);
    // The hidden columns.
    auto* lista = Controllo<QTreeView>(f, "ListView1");
    EXPECT_TRUE(lista->isColumnHidden(4));
    EXPECT_TRUE(lista->isColumnHidden(5));
    EXPECT_FALSE(lista->isColumnHidden(6));
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(VerificaTest, TerniDiBariSullUltimaEstrazione)
{
    auto* f = Apri(amb);
    Prova::Scegli(f, "cboTipoRicerca", "Analisi terni");
    Prova::Premi(f, "cmdCalcola");
    // Five numbers also give ten terni; the marks follow the largest (45) and smallest (5) of
    // these values.
    EXPECT_EQ(Somme(f).mid(1), (QStringList{"   29", "   28", "   42", "   31", "   45", "   44", "    5", "   19", "   18", "   21"}));
    EXPECT_EQ(Segnate(f), (QStringList{"BA   81-87-64 45 <-- Max assoluto", "BA   63-87-20 5 <-- Min assoluto"}));
}

TEST_F(VerificaTest, IRitardiSonoQuelliDellEstrazioneDellaDataFinale)
{
    auto* f = Apri(amb);
    // The wheel boxes act as a group, so pressing box 6 leaves only wheel 6 (NA) ticked.
    Prova::Premi(f, "chkRuota_6");
    ScegliData(f, "DTPickerA", "17/08/2026");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Somme(f).mid(1), (QStringList{"   37", "   33", "   32", "   32", "   34", "   33", "   33", "   29", "   29", "   28"}));
    // The rows carry the draw of the end date, not the last draw in the archive.
    EXPECT_EQ(Colonna(f, "ListView1", 2)[1], "17/08/2026");
    EXPECT_EQ(Segnate(f), (QStringList{"NA   13- 2 37 <-- Max assoluto", "NA   25- 9 28 <-- Min assoluto"}));
}

TEST_F(VerificaTest, LeDieciRuoteDellaCasellaNascosta)
{
    // The saved setting ticks hidden box 0, which checks wheels 1 to 10 and skips wheel 11 (NZ):
    // ten groups of eleven rows make 110.
    auto* f = Apri(amb, "[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListView1"), 110);
    EXPECT_FALSE(Colonna(f, "ListView1", 0).join(",").contains("NZ"));
    const QStringList segnate = Segnate(f);
    EXPECT_TRUE(segnate.contains("CA   22-54 110 <-- Max assoluto"));
    EXPECT_TRUE(segnate.contains("VE   81- 7 1 <-- Min assoluto"));
    // Each extreme over the whole list is marked once, and each wheel also gets its own "Min
    // ruota" marks; on FI two rows tie at 14.
    EXPECT_EQ(segnate.filter("<-- Max assoluto").size(), 1);
    EXPECT_EQ(segnate.filter("<-- Min assoluto").size(), 1);
    const QStringList firenze = segnate.filter(QRegularExpression("^FI .* 14 <-- Min ruota$"));
    EXPECT_EQ(firenze.size(), 2) << segnate.join("\n").toStdString();
    for (int w = 1; w <= 11; ++w) EXPECT_EQ(f->Sessione().RuoteVerifica[static_cast<std::size_t>(w)], w <= 10);
}

TEST_F(VerificaTest, DueVerificheISegniDescrivonoLaListaIntera)
{
    auto* f = Apri(amb);
    Prova::Premi(f, "cmdPrecedente");
    Prova::Premi(f, "cmdCalcola");
    Prova::Premi(f, "cmdUltima");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListView1"), 22);
    // The first group keeps 20/08/2026, so a new check's rows go below the old ones.
    EXPECT_EQ(Colonna(f, "ListView1", 2)[1], "20/08/2026");
    EXPECT_EQ(Colonna(f, "ListView1", 4)[11], "      0");
    // Only two marks remain over 22 rows, so the marks the first check set on its own group were
    // cleared.
    EXPECT_EQ(Segnate(f), (QStringList{"BA   81-64 42 <-- Max assoluto", "BA   63-20 2 <-- Min assoluto"}));
}

TEST_F(VerificaTest, UnaDataRifiutataNonAggiungeRighe)
{
    auto* f = Apri(amb);
    // Set directly, so the test can tell whether a refused check overwrites the record.
    SessioneDi(f).RuoteVerifica[5] = true;
    ScegliData(f, "DTPickerDa", "16/08/2026");
    // 25/08/2026 lies after the archive's last draw, 21/08/2026, so the check is refused with a
    // message.
    ScegliData(f, "DTPickerA", "25/08/2026");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_FALSE(amb.messaggi.Vuoto());
    EXPECT_EQ(Righe(f, "ListView1"), 0);
    EXPECT_EQ(Data(f, "DTPickerDa"), "17/08/2026");   // moved before the end was refused
    // The record keeps the value set above, and wheel 1 stays false although box 1 is ticked, so
    // the refused check did not write it.
    EXPECT_TRUE(f->Sessione().RuoteVerifica[5]);
    EXPECT_FALSE(f->Sessione().RuoteVerifica[1]);
}

TEST_F(VerificaTest, OrdinamentoDellaLista)
{
    auto* f = Apri(amb);
    Prova::Premi(f, "cmdCalcola");
    auto* lista = Controllo<ListaNumerica>(f, "ListView1");
    // A first click sorts column 3 ascending by number, with the blank cell before every number.
    lista->ColonnaCliccata(3);
    EXPECT_EQ(Somme(f), (QStringList{"     ", "    2", "    3", "    5", "   16", "   18", "   19", "   26", "   28", "   29", "   42"}));
    // A second click on the same column reverses the order, so the blank row ends up last.
    lista->ColonnaCliccata(3);
    EXPECT_EQ(Somme(f).first(), "   42");
    EXPECT_EQ(Somme(f).last(), "     ");
    // The description and the date sort on the hidden group number, the direction still flipping.
    lista->ColonnaCliccata(0);
    EXPECT_EQ(Colonna(f, "ListView1", 4).first(), "      0");
    // After column 0 put group 0 first, column 2 puts group 1 first and group 0 last.
    lista->ColonnaCliccata(2);
    EXPECT_EQ(Colonna(f, "ListView1", 4).first(), "      1");
    EXPECT_EQ(Colonna(f, "ListView1", 4).last(), "      0");
    // A new check appends its rows at the end.
    Prova::Premi(f, "cmdPrecedente");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListView1"), 22);
    // The new group is not sorted in. Its blank row lands at row 11, and its last row, 21, carries
    // 20/08/2026.
    EXPECT_EQ(Colonna(f, "ListView1", 2)[1], "21/08/2026");
    EXPECT_EQ(Colonna(f, "ListView1", 2)[21], "20/08/2026");
    EXPECT_EQ(Riga(f, "ListView1", 11)[0], " ");
}

} // namespace

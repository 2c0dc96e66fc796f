// The general statistics window, its run through the ambo enucleato window, and the couples
// and terzine of a clicked sum, on the shipped archive.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "AmboDiProva.h"
#include "ui/ambo/frmCombinazioniSomma.h"
#include "ui/ambo/frmStatisticaGenerale.h"
#include "ui/kit/ListaNumerica.h"

namespace {

using namespace ProvaAmbo;
using Prova::Controllo;

// Checks the general statistics window: its first state and digit-only boxes, the sum lists it
// computes for Bari, the ten wheels and the Nazionale, how a refused date stops a run, its
// sorting, and the couples and terzine windows a clicked row opens. Apri opens the ambo enucleato
// window with optional settings, presses cdmVediFormStatistica and keeps the ambo pointer, so
// tests change wheels, period and the ambi matematici box on the live session; ApriBari2016 adds
// the period. Rows are compared as their displayed, padded texts, and Cifre drops the wheel column
// and the two hidden ones.
class StatisticaTest : public FinestreAmbo {
protected:
    // The ambo enucleato window with its statistics window open.
    frmStatisticaGenerale* Apri(const std::string& impostazioni = "")
    {
        ambo = ProvaAmbo::Apri(amb, impostazioni);
        Prova::Premi(ambo, "cdmVediFormStatistica");
        auto* s = Finestre::Istanza<frmStatisticaGenerale>();
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Bari from the first draw of 2016 to the last.
    frmStatisticaGenerale* ApriBari2016()
    {
        auto* s = Apri();
        ScegliData(ambo, "DTPickerDa", "01/01/2016");
        ScegliData(ambo, "DTPickerA", "21/08/2026");
        return s;
    }
    // Columns "Somma rit." to "Freq. media" of a row.
    static QStringList Cifre(QWidget* f, int riga) { return Riga(f, "ListView2", riga).mid(1, 5); }
    frmAmboEnucleato* ambo = nullptr;
};

TEST_F(StatisticaTest, StatoAllaPrimaAperturaECaselleDiSoleCifre)
{
    auto* s = Apri();
    EXPECT_EQ(s->windowTitle(), "Ambo enucleato - Statistica generale");
    EXPECT_EQ(s->parentWidget(), ambo);
    // Defaults: couples, only the first 15 sums, each with at least 1 presence.
    EXPECT_EQ(Prova::Testo(s, "cboTipoRicerca"), "Coppie");
    EXPECT_TRUE(Controllo<QRadioButton>(s, "optQuante_1")->isChecked());
    EXPECT_EQ(Prova::Testo(s, "txtPresenze"), "1");
    EXPECT_EQ(Prova::Testo(s, "txtQuante"), "15");
    EXPECT_EQ(Prova::Testo(s, "optQuante_0"), "Tutte le somme con almeno");
    EXPECT_EQ(Prova::Testo(s, "optQuante_1"), "Solamente le");
    for (const char* casella : {"txtPresenze", "txtQuante"}) {
        auto* t = Controllo<QLineEdit>(s, casella);
        t->clear();
        // Letters are dropped as typed, so "1a2b" leaves "12".
        QTest::keyClicks(t, "1a2b");
        EXPECT_EQ(t->text(), "12") << casella;
    }
    const QStringList titoli{"Ruota", "Somma rit.", "Frequenza", "Ritardo", "Ritardo max (il)", "Freq. media", "P", "R"};
    for (int c = 0; c < titoli.size(); ++c) EXPECT_EQ(Titolo(s, "ListView2", c), titoli[c]);
    // "P" and "R" are hidden, yet their values appear in each row.
    EXPECT_TRUE(Controllo<QTreeView>(s, "ListView2")->isColumnHidden(6));
    EXPECT_TRUE(Controllo<QTreeView>(s, "ListView2")->isColumnHidden(7));
    Prova::Premi(ambo, "cdmVediFormStatistica");
    // A second press shows the open window instead of creating another.
    EXPECT_EQ(Finestre::Istanza<frmStatisticaGenerale>(), s);
}

TEST_F(StatisticaTest, CoppieDiBariDal2016)
{
    auto* s = ApriBari2016();
    Prova::Premi(s, "cmdStatistica");
    // The run moves the start to the first draw on or after the chosen day.
    EXPECT_EQ(Data(ambo, "DTPickerDa"), "02/01/2016");
    EXPECT_EQ(Prova::Testo(s, "lblRuota"), "BA");
    ASSERT_EQ(Righe(s, "ListView2"), 15);
    EXPECT_EQ(Riga(s, "ListView2", 0),
              (QStringList{"Bari      ", "  16", "  413", "    0", "   25   il 16/10/2025", "  4,4", "000001", "01"}));
    EXPECT_EQ(Cifre(s, 14), (QStringList{"  11", "  349", "    1", "   30   il 07/02/2023", "  5,2"}));
    // A filter changed alone leaves the list; "Verifica" applies it.
    Prova::Scrivi(s, "txtQuante", "0");
    // The row count is unchanged until "Verifica" is pressed.
    EXPECT_EQ(Righe(s, "ListView2"), 15);
    Prova::Premi(s, "cmdStatistica");
    // A limit of 0 still gives one row, the top sum 16.
    ASSERT_EQ(Righe(s, "ListView2"), 1);
    EXPECT_EQ(Cifre(s, 0)[0], "  16");
    Prova::Premi(s, "optQuante_0");
    Prova::Scrivi(s, "txtPresenze", "");
    Prova::Premi(s, "cmdStatistica");
    // All sums 0 to 350: 351 rows, including sums never seen.
    ASSERT_EQ(Righe(s, "ListView2"), 351);
    EXPECT_EQ(Cifre(s, 0), (QStringList{"   0", "   46", "   37", "  239   il 02/08/2024", " 39,4"}));
    // Sum 350 never occurred: frequency 0, max 0 and a blank mean.
    EXPECT_EQ(Cifre(s, 350), (QStringList{" 350", "    0", " 1811", "    0", " "}));
    // Choosing the terzine empties the list.
    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    // Switching the type clears the list without a run.
    EXPECT_EQ(Righe(s, "ListView2"), 0);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(StatisticaTest, SoloAmbiMatematiciETerzine)
{
    auto* s = ApriBari2016();
    Prova::Premi(ambo, "chkMatematici");
    Prova::Premi(s, "cmdStatistica");
    ASSERT_EQ(Righe(s, "ListView2"), 15);
    EXPECT_EQ(Cifre(s, 0).mid(0, 4), (QStringList{"  16", "   13", "  226", "  389   il 18/10/2024"}));
    // With only ambi matematici every mean is blank.
    for (const QString& media : Colonna(s, "ListView2", 5)) EXPECT_EQ(media, " ");
    Prova::Premi(ambo, "chkMatematici");
    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    Prova::Premi(s, "cmdStatistica");
    // Terzine columns are one character wider than those of couples.
    EXPECT_EQ(Cifre(s, 0), (QStringList{"  29", "   297", "     0", "    48   il 06/12/2024", "   6,1"}));
}

TEST_F(StatisticaTest, TuttoLArchivioBariELeDieciRuote)
{
    auto* s = Apri();
    Prova::Premi(s, "cmdStatistica");
    // Without dates the whole archive is used, and sum 15 comes first.
    EXPECT_EQ(Cifre(s, 0), (QStringList{"  15", " 2250", "    1", "   35   il 06/10/1928", "  4,8"}));
    s->close();
    ambo->close();
    // Processing events lets the closed windows go before they are reopened with new settings.
    Prova::ElaboraEventi();

    s = Apri("[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    Prova::Premi(s, "cmdStatistica");
    // 15 sums for each of ten wheels.
    ASSERT_EQ(Righe(s, "ListView2"), 150);
    QStringList ruote = Colonna(s, "ListView2", 0);
    ruote.removeDuplicates();
    EXPECT_EQ(ruote.size(), 10);
    EXPECT_FALSE(ruote.contains("Nazionale "));
    // Bari fills rows 0 to 14, so row 15 is Cagliari's first.
    const QStringList cagliari = Riga(s, "ListView2", 15);
    EXPECT_EQ(cagliari[0], "Cagliari  ");
    EXPECT_EQ(cagliari[1], "  16");
    EXPECT_EQ(cagliari[2], " 1556");
    EXPECT_EQ(cagliari[6], "000016");
    EXPECT_EQ(cagliari[7], "02");
    // The label ends on the last wheel processed.
    EXPECT_EQ(Prova::Testo(s, "lblRuota"), "VE");
}

TEST_F(StatisticaTest, LaNazionaleNel2005ESoloRiscaldamento)
{
    auto* s = Apri("[Settings]\r\nRuota=NNNNNNNNNNY\r\n");
    ScegliData(ambo, "DTPickerDa", "01/05/2005");
    ScegliData(ambo, "DTPickerA", "31/12/2005");
    Prova::Premi(s, "optQuante_0");
    Prova::Scrivi(s, "txtPresenze", "0");
    Prova::Premi(s, "cmdStatistica");
    ASSERT_EQ(Righe(s, "ListView2"), 351);
    // In this period every sum has zero frequency, delay and max and a blank mean, yet all 351
    // rows are listed because the minimum is 0 presences.
    for (int r = 0; r < 351; ++r) ASSERT_EQ(Cifre(s, r).mid(1), (QStringList{"    0", "    0", "    0", " "})) << r;
}

TEST_F(StatisticaTest, UnaDataRifiutataFermaLaCorsa)
{
    auto* s = ApriBari2016();
    Prova::Premi(s, "cmdStatistica");
    // An end after the last draw is refused with a message.
    ScegliData(ambo, "DTPickerA", "25/08/2026");
    Prova::Premi(s, "cmdStatistica");
    ASSERT_FALSE(amb.messaggi.Vuoto());
    EXPECT_EQ(Righe(s, "ListView2"), 0);
    // The frequency 5 of 44-78 on Bari is the one the couples list shows after a valid run.
    EXPECT_EQ(mAmboEnucleato::FrequenzaAmbo(ambo->Sessione().Risultati, 1, 44, 78), 5);   // the session keeps the previous run
}

TEST_F(StatisticaTest, LeCoppieDiUnaSomma)
{
    auto* s = ApriBari2016();
    Prova::Premi(s, "cmdStatistica");
    Clic(s, "ListView2", 0);
    auto* c = Finestre::Istanza<frmCoppie>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parentWidget(), s);
    EXPECT_EQ(c->windowTitle(), "Coppie");
    EXPECT_EQ(Prova::Testo(c, "lblDescrizione"), "Coppie su BA con rit. 16 al 21/08/2026");
    EXPECT_EQ(Prova::Testo(c, "lblSommaCercata"), " 16");
    EXPECT_EQ(Prova::Testo(c, "lblTotCoppie"), " 82 coppie in lista");
    EXPECT_EQ(Prova::Testo(c, "Command1"), "Dettagli...");
    EXPECT_EQ(Prova::Testo(c, "cmdOk"), "Chiudi");
    EXPECT_EQ(Controllo(c, "ListView1")->toolTip(), "Lista risultati");
    // Couple, inner delay with its two parts (9 + 7 = 16), current delay, max delay, frequency and
    // I.C.
    EXPECT_EQ(Riga(c, "ListView1", 0), (QStringList{" 44 -  78", "  16 (  9+  7)", " 1123", "  352", "    5", "3,100"}));
    auto* m = qobject_cast<ModelloLista*>(Controllo<QTreeView>(c, "ListView1")->model());
    // The row's label writes the inner delay's parts smaller first.
    EXPECT_EQ(m->Etichetta(m->RigaDati(0)), "  7 +  9");
    EXPECT_EQ(Riga(c, "ListView1", 1)[0], " 17 -  68");
    EXPECT_EQ(Riga(c, "ListView1", 1)[5], "2,916");
    // The first header click after a fill sorts ascending.
    Controllo<ListaNumerica>(c, "ListView1")->ColonnaCliccata(5);
    EXPECT_EQ(m->Ordine(), Qt::AscendingOrder);
    // Ascending order puts an I.C. of at most 0,5 first.
    EXPECT_LE(NumeroDelTesto(Riga(c, "ListView1", 0)[5].toStdString()), 0.5);

    // With "Verifica solo ambi matematici" ticked at the click, only the table's pairs.
    Prova::Premi(ambo, "chkMatematici");
    Clic(s, "ListView2", 0);
    EXPECT_EQ(Prova::Testo(c, "lblTotCoppie"), " 0 coppie in lista");
    EXPECT_EQ(Righe(c, "ListView1"), 0);
}

TEST_F(StatisticaTest, LeCoppieDopoUnaCorsaDiAmbiMatematici)
{
    auto* s = ApriBari2016();
    Prova::Premi(ambo, "chkMatematici");
    Prova::Premi(s, "optQuante_0");
    Prova::Scrivi(s, "txtPresenze", "0");
    Prova::Premi(s, "cmdStatistica");
    // Every sum is listed, so row 24 is sum 24; the couples match the four of the detail test.
    Clic(s, "ListView2", 24);
    auto* c = Finestre::Istanza<frmCoppie>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(Righe(c, "ListView1"), 4);
    EXPECT_EQ(Riga(c, "ListView1", 0), (QStringList{" 48 -  51", "  24 ( 22+  2)", " 295", " 321", "   8", "1,303"}));
}

TEST_F(StatisticaTest, LeTerzineDiUnaSomma)
{
    auto* s = ApriBari2016();
    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    Prova::Premi(s, "cmdStatistica");
    Clic(s, "ListView2", 0);
    auto* t = Finestre::Istanza<frmTerzine>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Terzine");
    EXPECT_EQ(Prova::Testo(t, "cmdOk"), "Ok");
    // The terzine window has no searched-sum label and no "Dettagli..." button.
    EXPECT_EQ(t->findChild<QWidget*>("lblSommaCercata"), nullptr);
    EXPECT_EQ(t->findChild<QWidget*>("Command1"), nullptr);
    EXPECT_EQ(Prova::Testo(t, "lblTotCoppie"), " 1789 terzine in lista");
    EXPECT_EQ(Riga(t, "ListView1", 0), (QStringList{" 5 -  9 - 74", "  29 (  6+ 19+  4)", " 1608", "  115", "    2", "1,776"}));
    Prova::Premi(t, "cmdOk");
    Prova::ElaboraEventi();
    // "Ok" closes it and the instance goes once events are processed.
    EXPECT_EQ(Finestre::Istanza<frmTerzine>(), nullptr);
}

TEST_F(StatisticaTest, FirenzeInUnaSettimanaTutteLeTerzine)
{
    auto* s = Apri("[Settings]\r\nRuota=NNYNNNNNNNN\r\n");
    ScegliData(ambo, "DTPickerDa", "07/01/1871");
    ScegliData(ambo, "DTPickerA", "14/01/1871");
    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    Prova::Premi(s, "optQuante_0");
    Prova::Scrivi(s, "txtPresenze", "0");
    Prova::Premi(s, "cmdStatistica");
    // Sums 0 to 450 of terzine; in one week no sum occurs, so every frequency is 0.
    ASSERT_EQ(Righe(s, "ListView2"), 451);
    for (const QString& f : Colonna(s, "ListView2", 2)) ASSERT_EQ(f, "     0");
    // Row 3 is sum 3.
    Clic(s, "ListView2", 3);
    auto* t = Finestre::Istanza<frmTerzine>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Prova::Testo(t, "lblTotCoppie"), " 98770 terzine in lista");
    ASSERT_EQ(Righe(t, "ListView1"), 98770);
    EXPECT_EQ(Riga(t, "ListView1", 0)[0], " 1 -  2 -  3");
    // The terzine run from 1-2-3 to 88-89-90.
    EXPECT_EQ(Riga(t, "ListView1", 98769)[0], "88 - 89 - 90");
}

TEST_F(StatisticaTest, IlRipristinoSvuotaLaStatisticaELeCoppieMaNonLeTerzine)
{
    auto* s = ApriBari2016();
    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    Prova::Premi(s, "cmdStatistica");
    Clic(s, "ListView2", 0);
    Prova::Scegli(s, "cboTipoRicerca", "Coppie");
    Prova::Premi(s, "cmdStatistica");
    Clic(s, "ListView2", 0);
    auto* c = Finestre::Istanza<frmCoppie>();
    auto* t = Finestre::Istanza<frmTerzine>();
    ASSERT_TRUE(c && t);
    ASSERT_GT(Righe(c, "ListView1"), 0);
    // Changing a date keeps both lists.
    ScegliData(ambo, "DTPickerA", "20/08/2026");   // the end changed by the user: nothing emptied
    EXPECT_EQ(Righe(s, "ListView2"), 15);
    EXPECT_GT(Righe(c, "ListView1"), 0);
    // Changing the wheel empties the statistics and couples lists but not the couples count label
    // or the terzine.
    Prova::Premi(ambo, "chkRuota_2");
    EXPECT_EQ(Righe(s, "ListView2"), 0);
    EXPECT_EQ(Righe(c, "ListView1"), 0);
    EXPECT_EQ(Prova::Testo(c, "lblTotCoppie"), " 82 coppie in lista");
    EXPECT_EQ(Righe(t, "ListView1"), 1789);
    // Closing the ambo enucleato window closes the family.
    ambo->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Istanza<frmStatisticaGenerale>(), nullptr);
    EXPECT_EQ(Finestre::Istanza<frmCoppie>(), nullptr);
    EXPECT_EQ(Finestre::Istanza<frmTerzine>(), nullptr);
}

TEST_F(StatisticaTest, OrdinamentoDellaStatistica)
{
    auto* s = ApriBari2016();
    Prova::Premi(s, "optQuante_0");
    Prova::Scrivi(s, "txtPresenze", "0");
    Prova::Premi(s, "cmdStatistica");
    auto* lista = Controllo<ListaNumerica>(s, "ListView2");
    // "Ruota" sorts by "Freq. media": the blanks first, then by value.
    lista->ColonnaCliccata(0);
    QStringList medie = Colonna(s, "ListView2", 5);
    const int bianche = static_cast<int>(medie.count(" "));
    ASSERT_GT(bianche, 0);
    EXPECT_EQ(medie.mid(0, bianche), QStringList(bianche, " "));
    for (int i = bianche + 1; i < medie.size(); ++i)
        EXPECT_LE(NumeroDelTesto(medie[i - 1].toStdString()), NumeroDelTesto(medie[i].toStdString()));
    lista->ColonnaCliccata(0);
    // Second click descending: blanks last.
    EXPECT_EQ(Colonna(s, "ListView2", 5).last(), " ");
    // "Frequenza" and "Ritardo max (il)" by their numbers, the direction still flipping.
    lista->ColonnaCliccata(2);
    // The direction keeps alternating across columns: this third click is ascending, so the
    // largest frequency, 413, is last.
    EXPECT_EQ(Colonna(s, "ListView2", 2).last(), "  413");
    lista->ColonnaCliccata(4);   // descending now
    const QStringList massimi = Colonna(s, "ListView2", 4);
    for (int i = 1; i < massimi.size(); ++i)
        EXPECT_GE(massimi[i - 1].left(5).trimmed().toInt(), massimi[i].left(5).trimmed().toInt()) << i;
}

} // namespace

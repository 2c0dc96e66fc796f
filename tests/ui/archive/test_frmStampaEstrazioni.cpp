/*
 * Tests the three draw-printing windows (Lotto, SuperEnalotto, 10eLotto) by setting their date
 * pickers and filter boxes, pressing cmdStampa and reading what the fake print service captured.
 * The fixture builds an archive of n synthetic Lotto draws plus one SuperEnalotto record, or some
 * tests use the shipped archives instead. Each captured document is checked as text lines per
 * page, column by column, through A. Before each print a test queues the number of copies in
 * amb.dialoghi.copie for the printer dialog, and with nothing queued the dialog is cancelled. A
 * refused request shows up as a message with no printer-dialog call, counted by Stampanti.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/base/Formato.h"
#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "core/archive/SuperEnalotto.h"
#include "ui/archive/frmStampaEstrazioni.h"
#include "ui/archive/frmStampaEstrazioni10eLotto.h"
#include "ui/archive/frmStampaEstrazioniSuperEnalotto.h"
#include "support/AnteprimaStampa.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

// `n` draws every three or four days (Tuesdays and Saturdays) from Tuesday 03/01/2006.
std::vector<Prova::Estrazione> Estrazioni(int n)
{
    // Tuesday 03/01/2006 gives weekday value 3, so it steps 4 days to Saturday, and Saturday steps
    // 3 to Tuesday: 03/01, 07/01, 10/01, 14/01, and so on.
    std::vector<Prova::Estrazione> e;
    Calendario::Data d{3, 1, 2006};
    for (int i = 0; i < n; ++i, d = d.Aggiungi(d.GiornoSettimana() == 3 ? 4 : 3))
        e.push_back({d.Testo(), Prova::RuoteCampione(i)});
    return e;
}

// Returns n characters starting at 1-based column colonna, or an empty string when the column lies
// past the line's end. substr shortens n at the end, e.g. A("abcdef", 3, 99) is "cdef".
std::string A(const std::string& riga, int colonna, std::size_t n)
{
    const auto da = static_cast<std::size_t>(colonna - 1);
    return da >= riga.size() ? std::string() : riga.substr(da, n);
}

class StampaFinestraTest : public ::testing::Test {
protected:
    // The default of 260 draws is enough for the 250-draw, three-page run.
    void Apri(int n = 260)
    {
        estrazioni = Estrazioni(n);
        amb.cartella.Lotto(estrazioni).Super({Prova::CreaRecordSuper("03/01/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    template <class T>
    T* Finestra()
    {
        return Finestre::Mostra<T>(nullptr);
    }
    void Periodo(QWidget* w, const std::string& dal, const std::string& al)
    {
        // Dates are given as dd/MM/yyyy text, the same form DataDi returns.
        Controllo<QDateEdit>(w, "DTPickerDa")->setDate(QDate::fromString(QString::fromStdString(dal), "dd/MM/yyyy"));
        Controllo<QDateEdit>(w, "DTPickerA")->setDate(QDate::fromString(QString::fromStdString(al), "dd/MM/yyyy"));
    }
    std::string Data(QWidget* w, const char* nome)
    {
        return Controllo<QDateEdit>(w, nome)->date().toString("dd/MM/yyyy").toStdString();
    }
    // Record numbers are 1-based, like the window's InizioStampa and FineStampa.
    const std::string& DataDi(int record) { return estrazioni[static_cast<std::size_t>(record - 1)].data; }
    // Counts printer-dialog calls; zero means the request was refused before the dialog.
    int Stampanti() const
    {
        return static_cast<int>(std::count_if(amb.dialoghi.chiamate.begin(), amb.dialoghi.chiamate.end(),
                                              [](const auto& c) { return c.tipo == "stampante"; }));
    }

    Prova::AmbienteFinestre amb;
    std::vector<Prova::Estrazione> estrazioni;
};

// ------------------------------------------------------------------ loading and the filter boxes

TEST_F(StampaFinestraTest, CaricamentoDellaFinestraLotto)
{
    Apri();
    auto* w = Finestra<frmStampaEstrazioni>();
    EXPECT_EQ(w->objectName(), "frmStampaEstrazioni");
    EXPECT_EQ(w->windowTitle(), "Stellvoro 2 - Stampa estrazioni");
    auto* ruota = Controllo<QComboBox>(w, "cboRuota");
    // There are twelve entries: Tutte first, then the wheels, with Nazionale last. Each name is
    // padded to ten characters.
    ASSERT_EQ(ruota->count(), 12);
    EXPECT_EQ(ruota->currentText(), "Tutte     ");
    EXPECT_EQ(ruota->itemText(11), "Nazionale ");
    // The pickers open on the first and last draw in the archive.
    EXPECT_EQ(Data(w, "DTPickerDa"), DataDi(1));
    EXPECT_EQ(Data(w, "DTPickerA"), DataDi(260));
    auto* mesi = Controllo<QComboBox>(w, "cboMesi");
    ASSERT_EQ(mesi->count(), 12);
    EXPECT_EQ(mesi->currentText(), "gennaio");
    EXPECT_EQ(mesi->itemText(11), "dicembre");
    EXPECT_EQ(Controllo<QComboBox>(w, "cboMesi1")->itemText(0), "Gennaio");
    EXPECT_EQ(Controllo<QComboBox>(w, "cboGiorno")->itemText(30), "31");
    // The month and day combos stay disabled until their checkbox is ticked, while the wheel can
    // always be chosen.
    EXPECT_FALSE(mesi->isEnabled());
    EXPECT_FALSE(Controllo<QComboBox>(w, "cboGiorno")->isEnabled());
    EXPECT_FALSE(Controllo<QComboBox>(w, "cboMesi1")->isEnabled());
    EXPECT_TRUE(ruota->isEnabled());
    EXPECT_EQ(Controllo<QCheckBox>(w, "chkMeseDi")->toolTip(), "Permette di selezionare un singolo mese");

    Prova::Premi(w, "cmdHelp");
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1070});
}

TEST_F(StampaFinestraTest, MeseEDataSiEscludono)
{
    Apri(5);
    auto* w = Finestra<frmStampaEstrazioni>();
    auto* meseDi = Controllo<QCheckBox>(w, "chkMeseDi");
    auto* data = Controllo<QCheckBox>(w, "chkData");
    auto* mesi = Controllo<QComboBox>(w, "cboMesi");
    auto* giorno = Controllo<QComboBox>(w, "cboGiorno");
    auto* mesi1 = Controllo<QComboBox>(w, "cboMesi1");
    meseDi->click();
    // Ticking chkMeseDi enables only the month list.
    EXPECT_TRUE(mesi->isEnabled());
    EXPECT_FALSE(giorno->isEnabled());
    // Index 9 is day 10, so ticking chkData must visibly reset it.
    giorno->setCurrentIndex(9);
    data->click();
    // Ticking chkData unticks chkMeseDi and resets the day and month to 1 Gennaio.
    EXPECT_FALSE(meseDi->isChecked());
    EXPECT_FALSE(mesi->isEnabled());
    EXPECT_TRUE(giorno->isEnabled());
    EXPECT_TRUE(mesi1->isEnabled());
    EXPECT_EQ(giorno->currentText(), "1");
    EXPECT_EQ(mesi1->currentText(), "Gennaio");
    // The two filters exclude each other in both directions, and unticking chkMeseDi disables its
    // list again.
    meseDi->click();
    EXPECT_FALSE(data->isChecked());
    EXPECT_FALSE(giorno->isEnabled());
    EXPECT_FALSE(mesi1->isEnabled());
    EXPECT_TRUE(mesi->isEnabled());
    meseDi->click();
    EXPECT_FALSE(mesi->isEnabled());
}

TEST_F(StampaFinestraTest, LeAltreFinestreNonHannoLaRuota)
{
    Apri(5);
    for (QWidget* w : std::initializer_list<QWidget*>{Finestra<frmStampaEstrazioniSuperEnalotto>(),
                                                      Finestra<frmStampaEstrazioni10eLotto>()}) {
        // Neither window offers a wheel or a detailed chart, but both keep the month filter.
        EXPECT_EQ(w->findChild<QComboBox*>("cboRuota"), nullptr) << w->objectName().toStdString();
        EXPECT_EQ(w->findChild<QCheckBox*>("chkDettagliata"), nullptr);
        EXPECT_NE(w->findChild<QCheckBox*>("chkMeseDi"), nullptr);
    }
    // Istanza returns the instance already shown through Finestra.
    EXPECT_EQ(Finestre::Istanza<frmStampaEstrazioniSuperEnalotto>()->windowTitle(),
              "Stellvoro 2 - Stampa estrazioni Superenalotto");
    EXPECT_EQ(Finestre::Istanza<frmStampaEstrazioni10eLotto>()->windowTitle(), "Stellvoro 2 - Stampa estrazioni 10eLotto");
}

// ------------------------------------------------------------------ the print run

TEST_F(StampaFinestraTest, DuecentocinquantaEstrazioniDiBari)
{
    Apri();
    auto* w = Finestra<frmStampaEstrazioni>();
    Periodo(w, DataDi(1), DataDi(250));
    // Index 1 of cboRuota is Bari, as the second title line shows.
    Controllo<QComboBox>(w, "cboRuota")->setCurrentIndex(1);
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_EQ(w->InizioStampa, 1);
    EXPECT_EQ(w->FineStampa, 250);
    EXPECT_TRUE(Lotto::CercaPrecedente);
    const auto& doc = amb.stampa.documenti[0];
    // Each page lists 100 draws in two columns of 50 rows below five header lines, so 250 draws
    // take three pages of 55 lines.
    ASSERT_EQ(doc.pagine.size(), 3u);
    const std::string titolo = "Stellvoro - Stampa estrazioni dal " + DataDi(1) + " al " + DataDi(250);
    EXPECT_EQ(w->TitoloStampa[0], titolo);
    EXPECT_EQ(w->TitoloStampa[1], "Ruota : Bari");
    for (std::size_t p = 0; p < 3; ++p) {
        const auto righe = doc.Testo(p);
        ASSERT_EQ(righe.size(), 55u);
        // The title is centred, and the page number, padded by Chiocciole to four characters,
        // begins at column 65 of the fourth line.
        EXPECT_EQ(A(righe[1], Formato::ColonnaCentrata(static_cast<int>(titolo.size())), 99), titolo);
        EXPECT_EQ(A(righe[3], 65, 99), "Pag." + Formato::Chiocciole(std::to_string(p + 1), 4));
    }
    // Row 5 of page 1 pairs draw 1 (column 6) with draw 51 (column 47).
    EXPECT_EQ(A(doc.Testo(0)[5], 6, 10), DataDi(1));
    EXPECT_EQ(A(doc.Testo(0)[5], 47, 10), DataDi(51));
    // Page 3 holds draws 201..250, so its last row ends with draw 250 in the left column.
    EXPECT_EQ(A(doc.Testo(2)[54], 6, 10), DataDi(250));
    EXPECT_EQ(doc.Testo(2)[54].size(), 5u + 27u);   // the right column of page 3 is empty
}

TEST_F(StampaFinestraTest, IPickerVannoSulleEstrazioniTrovate)
{
    Apri(10);
    auto* w = Finestra<frmStampaEstrazioni>();
    // Draws on 03/01 (Tue), 07/01 (Sat), 10/01 (Tue) ... : a Wednesday and a Monday.
    Periodo(w, "04/01/2006", "09/01/2006");
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    // The pickers snap inward to draws that exist. The only draw between Wednesday 04/01 and
    // Monday 09/01 is Saturday 07/01, record 2, and the title uses the snapped dates.
    EXPECT_EQ(Data(w, "DTPickerDa"), "07/01/2006");
    EXPECT_EQ(Data(w, "DTPickerA"), "07/01/2006");
    EXPECT_EQ(w->InizioStampa, 2);
    EXPECT_EQ(w->FineStampa, 2);
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_EQ(w->TitoloStampa[0], "Stellvoro - Stampa estrazioni dal 07/01/2006 al 07/01/2006");
}

TEST_F(StampaFinestraTest, RifiutiPrimaDelDialogo)
{
    Apri(10);
    auto* w = Finestra<frmStampaEstrazioni>();
    struct Caso { const char* dal; const char* al; int giorno; int mese; const char* messaggio; };
    // 2006 is not a leap year, so 29 February is refused, and April has no 31st. The last case
    // starts before the first draw, 03/01/2006.
    const Caso casi[] = {
        {"14/01/2006", "10/01/2006", 0, 0, "Data finale minore della data iniziale !"},
        {"04/01/2006", "05/01/2006", 0, 0, "Data finale minore della data iniziale !"},   // no draw between
        {"03/01/2006", "31/01/2006", 29, 2, "Data errata !"},
        {"03/01/2006", "31/01/2006", 31, 4, "Data errata !"},
        {"01/01/2005", "31/01/2006", 0, 0, "La data non può essere inferiore alla data inizio gestione archivi (03/01/2006)"},
    };
    for (const auto& c : casi) {
        // Each case clears the messages and the queued copies, so a copy answer left unused by a
        // refused case cannot feed the next one.
        amb.messaggi.Svuota();
        Periodo(w, c.dal, c.al);
        Controllo<QCheckBox>(w, "chkData")->setChecked(c.giorno > 0);
        if (c.giorno > 0) {
            Controllo<QComboBox>(w, "cboGiorno")->setCurrentText(QString::number(c.giorno));
            Controllo<QComboBox>(w, "cboMesi1")->setCurrentIndex(c.mese - 1);
        }
        amb.dialoghi.copie.push_back(1);
        Prova::Premi(w, "cmdStampa");
        ASSERT_FALSE(amb.messaggi.Vuoto()) << c.dal;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
        // No printer-dialog call shows that the refusal happens before the dialog.
        EXPECT_EQ(Stampanti(), 0) << c.messaggio;
        EXPECT_TRUE(amb.stampa.documenti.empty());
        amb.dialoghi.copie.clear();
    }
}

TEST_F(StampaFinestraTest, AnnullaNonStampaNulla)
{
    Apri(10);
    auto* w = Finestra<frmStampaEstrazioni>();
    Prova::Premi(w, "cmdStampa");   // the dialog answers "cancelled"
    // The dialog is shown once, and nothing is printed or reported.
    EXPECT_EQ(Stampanti(), 1);
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(StampaFinestraTest, CopieInUnLavoroEUnGuastoInterrompe)
{
    Apri(20);
    auto* w = Finestra<frmStampaEstrazioni>();
    auto* data = Controllo<QCheckBox>(w, "chkData");
    data->click();   // the first draw of each year on or after 1 January
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);   // both copies in one job, each from its own sheet
    ASSERT_EQ(amb.stampa.documenti[0].pagine.size(), 2u);
    EXPECT_EQ(amb.stampa.documenti[0].Testo(0), amb.stampa.documenti[0].Testo(1));
    EXPECT_EQ(amb.stampa.documenti[0].impaginazione, Stampa::Impaginazione::Pagine);
    // In this layout the date starts at column 12, and twenty draws from 03/01/2006 give only that
    // one draw near a 1 January.
    EXPECT_EQ(A(amb.stampa.documenti[0].Testo(0)[0], 12, 10), DataDi(1));
    EXPECT_EQ(amb.stampa.documenti[0].Testo(0).size(), 13u);   // one draw
    EXPECT_EQ(w->TitoloStampa[1], "Ruota : Tutte - Solo date vicine al 1 Gennaio");

    amb.stampa.documenti.clear();
    // With the fake printer failing, three copies produce no document and a single critical
    // message.
    amb.stampa.guasta = true;
    amb.dialoghi.copie.push_back(3);
    Prova::Premi(w, "cmdStampa");
    EXPECT_TRUE(amb.stampa.documenti.empty());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);   // said once: the job is abandoned
    EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbCritical);
}

TEST_F(StampaFinestraTest, TitoloConIlMeseEPeriodoVuoto)
{
    Apri(20);
    auto* w = Finestra<frmStampaEstrazioni>();
    Controllo<QCheckBox>(w, "chkMeseDi")->click();
    // The twenty draws fall in January to March, so July selects nothing.
    Controllo<QComboBox>(w, "cboMesi")->setCurrentIndex(6);   // luglio: no draw
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    // The second title line is set even though no job is started.
    EXPECT_EQ(w->TitoloStampa[1], "Ruota : Tutte - Solo mese di luglio");
    EXPECT_TRUE(amb.stampa.documenti.empty());   // nothing passes: no job

    Controllo<QComboBox>(w, "cboMesi")->setCurrentIndex(1);   // febbraio
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    for (const auto& riga : amb.stampa.documenti[0].Testo(0))
        if (riga.size() > 12 && riga[11] != ' ') {
            EXPECT_EQ(A(riga, 15, 2), "02") << riga;
        }
}

TEST_F(StampaFinestraTest, DettagliataUnaVoltaSolaESoloPerUnaRuota)
{
    Apri(20);
    auto* w = Finestra<frmStampaEstrazioni>();
    Controllo<QCheckBox>(w, "chkDettagliata")->setChecked(true);
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(w, "cmdStampa");
    // The detailed chart needs a single wheel, so with Tutte selected it is refused with a plain
    // OK message and no job.
    EXPECT_TRUE(amb.stampa.documenti.empty());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "E' necessario selezionare una ruota singola!");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbOKOnly);

    // Index 3 is Firenze, which the first data row of the chart shows.
    Controllo<QComboBox>(w, "cboRuota")->setCurrentIndex(3);
    Controllo<QCheckBox>(w, "chkMeseDi")->click();   // ignored by the chart
    amb.dialoghi.copie.push_back(3);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);     // once, whatever the copies
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.font, "Arial");
    EXPECT_EQ(doc.punti, 9);
    // There are five header lines plus all 20 draws, because the month filter does not apply to
    // the chart.
    EXPECT_EQ(doc.pagine[0].righe.size(), 5u + 20u);
    EXPECT_EQ(doc.pagine[0].righe[1].pezzi[1].testo, "Firenze   ");
}

// ------------------------------------------------------------------ SuperEnalotto and 10eLotto windows

TEST_F(StampaFinestraTest, SuperEnalottoSullArchivioSpedito)
{
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* w = Finestra<frmStampaEstrazioniSuperEnalotto>();
    // On the shipped archives the start picker opens on 04/01/1947 and the end picker on the last
    // SuperEnalotto draw.
    EXPECT_EQ(Data(w, "DTPickerDa"), "04/01/1947");
    EXPECT_EQ(Data(w, "DTPickerA"), Lotto::DataEstrazione(SuperEnalotto::NumeroEstrazioni(), Lotto::ArchivioSuperEnalotto));
    Periodo(w, "01/01/2010", "31/12/2010");
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    // The start picker is snapped to the first 2010 draw, and InizioStampa is that draw's record.
    EXPECT_EQ(Lotto::DataEstrazione(w->InizioStampa, Lotto::ArchivioSuperEnalotto), Data(w, "DTPickerDa"));
    EXPECT_EQ(Data(w, "DTPickerDa").substr(6), "2010");
    EXPECT_EQ(w->TitoloStampa[0], "Stellvoro - Stampa estrazioni Superenalotto dal " + Data(w, "DTPickerDa") + " al " +
                                      Data(w, "DTPickerA"));
    const int estrazioni = w->FineStampa - w->InizioStampa + 1;
    // Three draws a week give about 156 in a year, well above 110.
    ASSERT_GT(estrazioni, 110);   // three draws a week
    const auto p1 = doc.Testo(0);
    // There are seven header lines; page 1 holds 54 draws and later pages hold 55.
    ASSERT_EQ(p1.size(), 7u + 54u);
    EXPECT_EQ(A(p1[1], 58, 99), "Pag.  1");
    EXPECT_EQ(A(p1[7], 8, 10), Data(w, "DTPickerDa"));
    EXPECT_EQ(doc.Testo(1).size(), 7u + 55u);
    std::size_t righe = 0;
    // Summing each page's lines minus the seven header lines over all pages must count every draw
    // in the range exactly once.
    for (std::size_t p = 0; p < doc.pagine.size(); ++p) righe += doc.Testo(p).size() - 7;
    EXPECT_EQ(righe, static_cast<std::size_t>(estrazioni));
}

TEST_F(StampaFinestraTest, DieciELottoSecondoTitoloVuotoDopoUnMese)
{
    Apri(30);
    auto* w = Finestra<frmStampaEstrazioni10eLotto>();
    EXPECT_EQ(Data(w, "DTPickerDa"), DataDi(30));   // record 3966 beyond a short archive: the last draw
    Periodo(w, DataDi(1), DataDi(30));
    Controllo<QCheckBox>(w, "chkMeseDi")->click();
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    // With the month filter, the second title line names only the month, with no wheel part, and
    // is printed on row 3 at column 30.
    EXPECT_EQ(w->TitoloStampa[1], "Solo mese di gennaio");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_EQ(A(amb.stampa.documenti[0].Testo(0)[3], 30, 20), "Solo mese di gennaio");

    Controllo<QCheckBox>(w, "chkMeseDi")->click();
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);
    // Without a filter the second title line is empty, which leaves row 3 with just the page
    // number after 64 spaces.
    EXPECT_EQ(w->TitoloStampa[1], "");
    const auto righe = amb.stampa.documenti[1].Testo(0);
    EXPECT_EQ(righe[3], std::string(64, ' ') + "Pag.   1");
    // There are five header lines and one row per draw, 30 in all, and each row is 74 characters
    // long.
    ASSERT_EQ(righe.size(), 5u + 30u);
    EXPECT_EQ(A(righe[5], 3, 10), DataDi(1));
    EXPECT_EQ(righe[5].size(), 74u);
}

// ------------------------------------------------------------------ the printed page as an image

class PaginaStampataTest : public StampaFinestraTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PaginaStampataTest, LaPrimaPaginaNonEBianca)
{
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    const std::string quale = GetParam();
    QWidget* w = nullptr;
    if (quale == "superenalotto") w = Finestra<frmStampaEstrazioniSuperEnalotto>();
    else if (quale == "10elotto") w = Finestra<frmStampaEstrazioni10eLotto>();
    else w = Finestra<frmStampaEstrazioni>();
    Periodo(w, "01/01/2005", "31/12/2006");
    // The parameter picks the window and, for bari and dettagliata, the Bari wheel. The captured
    // page is then checked under a name built from the parameter.
    if (quale == "bari" || quale == "dettagliata") Controllo<QComboBox>(w, "cboRuota")->setCurrentIndex(1);
    if (quale == "dettagliata") Controllo<QCheckBox>(w, "chkDettagliata")->setChecked(true);
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    Prova::ControllaPaginaStampata(amb.stampa.documenti[0], "stampa-" + quale);
}

INSTANTIATE_TEST_SUITE_P(Stampe, PaginaStampataTest,
                         ::testing::Values("tutte", "bari", "dettagliata", "superenalotto", "10elotto"));

// A look at the windows as the user sees them (left under STELLVORO_ANTEPRIME).
TEST_F(StampaFinestraTest, FinestreComeImmagini)
{
    const QString cartella = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    // The test is skipped unless STELLVORO_ANTEPRIME names a folder, so normal runs write no
    // images.
    if (cartella.isEmpty()) GTEST_SKIP() << "STELLVORO_ANTEPRIME not set";
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* l = Finestra<frmStampaEstrazioni>();
    Controllo<QCheckBox>(l, "chkData")->click();
    // Pending events are processed before each grab so that the image reflects the click just
    // made.
    Prova::ElaboraEventi();
    l->grab().save(cartella + "/frmStampaEstrazioni.png");
    auto* s = Finestra<frmStampaEstrazioniSuperEnalotto>();
    Prova::ElaboraEventi();
    s->grab().save(cartella + "/frmStampaEstrazioniSuperEnalotto.png");
    auto* d = Finestra<frmStampaEstrazioni10eLotto>();
    Controllo<QCheckBox>(d, "chkMeseDi")->click();
    Prova::ElaboraEventi();
    d->grab().save(cartella + "/frmStampaEstrazioni10eLotto.png");
}

} // namespace

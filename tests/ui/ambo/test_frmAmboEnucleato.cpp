// The ambo enucleato window: opening, loading, the grid and its steps, the wheel boxes, the
// restriction to the ambi matematici and the reset of the statistics.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include "AmboDiProva.h"
#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/app/frmMain.h"
#include "ui/kit/frmHelp.h"

namespace {

using namespace ProvaAmbo;
using Prova::Controllo;

// Fixture for the ambo enucleato window, adding a reader of the wheel boxes.
class AmboTest : public FinestreAmbo {
protected:
    // Indexes, as text, of the ticked boxes from chkRuota_0 (the hidden box) to chkRuota_11.
    static QStringList Caselle(QWidget* f)
    {
        QStringList l;
        for (int i = 0; i <= 11; ++i)
            if (Controllo<QCheckBox>(f, QString("chkRuota_%1").arg(i))->isChecked()) l << QString::number(i);
        return l;
    }
};

// ------------------------------------------------------------------ opening

TEST_F(AmboTest, IlPulsanteDellaFinestraPrincipaleApreUnaSolaIstanzaCheRicordaLaPosizione)
{
    // The shipped archives go into the test folder, and frmMain is pointed at it so that its start
    // succeeds.
    amb.cartella.ArchiviSpediti();
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    auto* principale = new frmMain;
    ASSERT_TRUE(principale->AvvioRiuscito());
    principale->show();
    EXPECT_TRUE(Controllo(principale, "cmdAmboEnucleato")->isEnabled());
    // Pressing the main window's button opens the window with frmMain as parent and does not make
    // it modal.
    Prova::Premi(principale, "cmdAmboEnucleato");
    auto* f = Finestre::Istanza<frmAmboEnucleato>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), "frmAmboEnucleato");
    EXPECT_EQ(f->windowTitle(), "   Ambo enucleato - Ideato da Scalverno");
    EXPECT_EQ(f->parentWidget(), principale);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    // A second press brings back the same instance rather than opening another.
    Prova::Premi(principale, "cmdAmboEnucleato");
    EXPECT_EQ(Finestre::Istanza<frmAmboEnucleato>(), f);
    // Closing, and letting its events run, stores the window's position under the Forms section of
    // the settings.
    f->close();
    Prova::ElaboraEventi();
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "AmboEnucleatoLeft", ""), "");
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "AmboEnucleatoTop", ""), "");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // Clears the folder set at the start, so the static setting does not carry over.
    frmMain::ImpostaCartellaProgramma({});
}

TEST_F(AmboTest, StatoAllaPrimaAperturaSullArchivioSpedito)
{
    auto* f = Apri(amb);
    // On first opening only wheel 1 is ticked, and hidden box 0 stays out of view.
    EXPECT_EQ(Caselle(f), QStringList{"1"});
    EXPECT_TRUE(Controllo(f, "chkRuota_0")->isHidden());
    // The period runs from the first draw of the archive to the last, and the draw shown is the
    // last.
    EXPECT_EQ(Data(f, "DTPickerDa"), "07/01/1871");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Data(f, "DTPickerEstrazione"), "21/08/2026");
    // The grid holds five labels per wheel: 1-5 show wheel 1 and 51-55 show wheel 11 for the draw
    // shown.
    EXPECT_EQ(Griglia(f, 1, 5), (QStringList{"81", "63", "87", "20", "64"}));
    EXPECT_EQ(Griglia(f, 51, 55), (QStringList{"51", "89", "82", "70", "37"}));
    EXPECT_EQ(Righe(f, "ListView1"), 0);
    EXPECT_EQ(Titolo(f, "ListView1", 0), "Descrizione ambo ");
    EXPECT_EQ(Prova::Testo(f, "cboTipoRicerca"), "Analisi ambi");
    EXPECT_FALSE(Controllo<QCheckBox>(f, "chkMatematici")->isChecked());
    const std::pair<const char*, const char*> testi[] = {
        {"cmdPrecedente", "<"}, {"cmdSuccessiva", ">"}, {"cmdUltima", ">|"}, {"Label4", "Esegui verifica dal"},
        {"Label7", "al"}, {"chkMatematici", "Verifica solo ambi matematici"},
        {"cmdPulisciLista", "Pulisci lista ------------------->"}, {"cdmVediFormStatistica", "Verifica statistica generale"},
        {"Command1", "Statistica gruppo ambi matematici"}, {"lblSiglaRuota_1", "BA"}, {"lblSiglaRuota_11", "NZ"},
    };
    // Each caption is checked by name, so a failure reports which control differs.
    for (auto [nome, testo] : testi) EXPECT_EQ(Prova::Testo(f, nome), testo) << nome;
    EXPECT_EQ(Controllo(f, "cmdPrecedente")->toolTip(), "-1 Estrazione");
    EXPECT_EQ(Controllo(f, "cmdSuccessiva")->toolTip(), "+1 Estrazione");
    EXPECT_EQ(Controllo(f, "cmdUltima")->toolTip(), "Ultima estrazione");
    // Both statistics buttons of the array are hidden on opening.
    EXPECT_TRUE(Controllo(f, "cmdStatistica_0")->isHidden());
    EXPECT_TRUE(Controllo(f, "cmdStatistica_1")->isHidden());
    EXPECT_EQ(Controllo<QLabel>(f, "lblNumero_1")->font().family(), "Arial");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(AmboTest, IlPeriodoFinisceSullUltimaEstrazioneQualunqueFineSiaSalvata)
{
    // A saved end of 3000 is past the archive and is cut to its last draw. A start of 5 becomes
    // the date of draw 5.
    auto* f = Apri(amb, "[Settings]\r\nFineRicerca=3000\r\nInizioRicerca=5\r\n");
    EXPECT_EQ(Data(f, "DTPickerDa").toStdString(), Lotto::DataEstrazione(5, Lotto::ArchivioAmboEnucleato));
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
}

TEST_F(AmboTest, IColoriDellUtenteLascianoStareLaGriglia)
{
    auto* f = Apri(amb, "[Settings]\r\nColoreEtichette=65280\r\nColoreForm=255\r\n");
    EXPECT_TRUE(Evidenziati(f).isEmpty());   // every label white with navy text
}

// ------------------------------------------------------------------ the draw shown

TEST_F(AmboTest, PassiTraLeEstrazioni)
{
    auto* f = Apri(amb);
    // One press of a step button: an optional date picked first, the draw expected after the
    // press, the first grid label to read and whether the statistics are reset.
    struct Passo {
        const char* scelta;   // a date picked in DTPickerEstrazione first, or nullptr
        const char* pulsante;
        const char* data;
        int da;               // the first label of the row checked
        QStringList numeri;
        bool azzera;
    };
    // Stepping past either end of the archive stays on that draw and keeps the statistics, while
    // every real move resets them. On 30/04/2005 and 07/01/1871 wheel 11 shows "--".
    const Passo passi[] = {
        {nullptr, "cmdPrecedente", "20/08/2026", 1, {"63", "19", "27", "70", "86"}, true},
        {nullptr, "cmdUltima", "21/08/2026", 1, {"81", "63", "87", "20", "64"}, true},
        {nullptr, "cmdSuccessiva", "21/08/2026", 1, {"81", "63", "87", "20", "64"}, false},
        {"29/04/2005", "cmdSuccessiva", "30/04/2005", 51, {"--", "--", "--", "--", "--"}, true},
        {nullptr, "cmdSuccessiva", "04/05/2005", 51, {"72", "12", "42", "57", "31"}, true},
        {"08/01/1871", "cmdPrecedente", "07/01/1871", 51, {"--", "--", "--", "--", "--"}, true},
        {nullptr, "cmdPrecedente", "07/01/1871", 51, {"--", "--", "--", "--", "--"}, false},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(std::string(p.pulsante) + " " + p.data);
        if (p.scelta) ScegliData(f, "DTPickerEstrazione", p.scelta);
        // Filling the statistics before every press lets StatisticheIntatte reflect that press
        // alone.
        RiempiStatistiche(f);
        Prova::Premi(f, p.pulsante);
        EXPECT_EQ(Data(f, "DTPickerEstrazione"), p.data);
        EXPECT_EQ(Data(f, "DTPickerA"), p.data);
        // The start date never follows the steps; only the end date moves with the draw shown.
        EXPECT_EQ(Data(f, "DTPickerDa"), "07/01/1871");
        EXPECT_EQ(Griglia(f, p.da, p.da + 4), p.numeri);
        EXPECT_EQ(StatisticheIntatte(f), !p.azzera);
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(AmboTest, DaUnaDataSceltaIPassiVannoAllEstrazioneDopoOPrimaQualunqueModoDiRicerca)
{
    auto* f = Apri(amb);
    for (bool precedente : {true, false}) {
        SCOPED_TRACE(precedente);
        Prova::Premi(f, "cmdUltima");
        // A Sunday: picking it moves nothing and resets nothing.
        RiempiStatistiche(f);
        // 16/08/2026 holds no draw, so the grid and the end stay on 21/08/2026.
        ScegliData(f, "DTPickerEstrazione", "16/08/2026");
        EXPECT_EQ(Griglia(f, 1, 5), (QStringList{"81", "63", "87", "20", "64"}));
        EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
        EXPECT_TRUE(StatisticheIntatte(f));
        // The shared flag is set both ways: from a date without a draw, next still goes to 17/08
        // and previous to 14/08.
        Lotto::CercaPrecedente = precedente;
        Prova::Premi(f, "cmdSuccessiva");
        EXPECT_EQ(Data(f, "DTPickerEstrazione"), "17/08/2026");
        EXPECT_EQ(Data(f, "DTPickerA"), "17/08/2026");
        ScegliData(f, "DTPickerEstrazione", "16/08/2026");
        Prova::Premi(f, "cmdPrecedente");
        EXPECT_EQ(Data(f, "DTPickerEstrazione"), "14/08/2026");
        // The buttons leave the flag as the test set it.
        EXPECT_EQ(Lotto::CercaPrecedente, precedente);
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(AmboTest, UnaDataRifiutataLasciaTuttoComEra)
{
    auto* f = Apri(amb);
    // Move to 20/08/2026 first, so the refused date differs from the draw shown.
    Prova::Premi(f, "cmdPrecedente");
    RiempiStatistiche(f);
    // 25/08/2026 is after the archive's last draw.
    ScegliData(f, "DTPickerEstrazione", "25/08/2026");
    for (const char* pulsante : {"cmdPrecedente", "cmdSuccessiva"}) {
        // Emptied for each button, so the message checked below is the one that button raised.
        amb.messaggi.Svuota();
        Prova::Premi(f, pulsante);
        ASSERT_FALSE(amb.messaggi.Vuoto()) << pulsante;
        // rfind with position 0 tests that the message starts with this text.
        EXPECT_EQ(amb.messaggi.Ultimo().testo.rfind("La data non può essere superiore", 0), 0u) << amb.messaggi.Ultimo().testo;
        EXPECT_EQ(Griglia(f, 1, 5), (QStringList{"63", "19", "27", "70", "86"}));
        EXPECT_EQ(Data(f, "DTPickerA"), "20/08/2026");
        EXPECT_TRUE(StatisticheIntatte(f));
    }
}

TEST_F(AmboTest, GliAmbiMatematiciEvidenziati)
{
    auto* f = Apri(amb);
    // The box sets the session option and highlights labels 37, 39, 52 and 54 on the shipped
    // archive; unticking clears both.
    Prova::Premi(f, "chkMatematici");
    EXPECT_TRUE(f->Sessione().Opzioni.SoloAmbiMatematici);
    EXPECT_EQ(Evidenziati(f), (QList<int>{37, 39, 52, 54}));
    Prova::Premi(f, "chkMatematici");
    EXPECT_FALSE(f->Sessione().Opzioni.SoloAmbiMatematici);
    EXPECT_TRUE(Evidenziati(f).isEmpty());
}

TEST_F(AmboTest, UnaRuotaConDueAmbiMatematici)
{
    // A small archive: wheel 2 drawn on 04/03/2025, only wheel 1 on 06/03/2025, the last draw.
    amb.cartella
        .Lotto({Prova::EstrazioneSulleRuote("04/03/2025", {{2, {1, 2, 3, 4, 5}}}),
                Prova::EstrazioneSulleRuote("06/03/2025", {{1, {18, 40, 1, 77, 39}}})})
        .Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    // An empty string from Apri means the archive opened.
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmAmboEnucleato>(nullptr);
    Prova::Premi(f, "chkMatematici");
    // Labels 1, 2, 3 and 5 hold 18, 40, 1 and 39, the ones highlighted on wheel 1.
    EXPECT_EQ(Evidenziati(f), (QList<int>{1, 2, 3, 5}));
    // Wheel 2 has no numbers on 06/03/2025, so its labels 6-10 show "--".
    EXPECT_EQ(Griglia(f, 6, 10), (QStringList{"--", "--", "--", "--", "--"}));
}

TEST_F(AmboTest, ChiusaConGliAmbiMatematiciSiRiapreConLaCasellaSpuntata)
{
    auto* f = Apri(amb);
    Prova::Premi(f, "chkMatematici");
    f->close();
    Prova::ElaboraEventi();
    // The reopened window reads the option back, with the box ticked and the same four labels
    // highlighted.
    f = Finestre::Mostra<frmAmboEnucleato>(nullptr);
    EXPECT_TRUE(Controllo<QCheckBox>(f, "chkMatematici")->isChecked());
    EXPECT_EQ(Evidenziati(f), (QList<int>{37, 39, 52, 54}));
}

// ------------------------------------------------------------------ wheel and period

TEST_F(AmboTest, LeCaselleDelleRuoteSonoUnGruppo)
{
    auto* f = Apri(amb);
    // Pressing box 5 a second time keeps it the only one ticked, and each press resets the
    // statistics.
    for (int volta = 0; volta < 2; ++volta) {
        RiempiStatistiche(f);
        Prova::Premi(f, "chkRuota_5");
        EXPECT_EQ(Caselle(f), QStringList{"5"});
        // One Y or N per wheel 1 to 11: box 5 gives Y in fifth place.
        EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "NNNNYNNNNNN");
        EXPECT_FALSE(StatisticheIntatte(f)) << volta;
    }
}

TEST_F(AmboTest, LaCasellaNascostaDelleDieciRuoteLasciaIlPostoAllaRuotaScelta)
{
    auto* f = Apri(amb, "[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    // The saved ten-wheel setting ticks the hidden box 0 only.
    EXPECT_EQ(Caselle(f), QStringList{"0"});
    Prova::Premi(f, "chkRuota_3");
    EXPECT_EQ(Caselle(f), QStringList{"3"});
    // Picking box 3 unticks box 0 and stores Y in the third place alone.
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "NNYNNNNNNNN");
}

TEST_F(AmboTest, SoloLaDataInizialeCambiataDallUtenteAzzeraLeStatistiche)
{
    auto* f = Apri(amb);
    RiempiStatistiche(f);
    // Changing the end date or the draw shown keeps the statistics.
    ScegliData(f, "DTPickerA", "17/08/2026");
    ScegliData(f, "DTPickerEstrazione", "18/08/2026");
    EXPECT_TRUE(StatisticheIntatte(f));
    ScegliData(f, "DTPickerDa", "16/08/2026");   // a Sunday
    EXPECT_FALSE(StatisticheIntatte(f));
    // The check moves the start to its draw without a reset.
    RiempiStatistiche(f);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Data(f, "DTPickerDa"), "17/08/2026");
    EXPECT_TRUE(StatisticheIntatte(f));
}

TEST_F(AmboTest, IlTipoDiAnalisiSvuotaLaListaECambiaLaColonna)
{
    // Switching between ambi and terni empties the list and changes the first heading. The ambo
    // heading ends in a space.
    auto* f = Apri(amb);
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Righe(f, "ListView1"), 11);
    Prova::Scegli(f, "cboTipoRicerca", "Analisi terni");
    EXPECT_EQ(Righe(f, "ListView1"), 0);
    EXPECT_EQ(Titolo(f, "ListView1", 0), "Descrizione terno");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Righe(f, "ListView1"), 11);
    // The clear button also empties the list without changing the heading.
    Prova::Premi(f, "cmdPulisciLista");
    EXPECT_EQ(Righe(f, "ListView1"), 0);
    Prova::Scegli(f, "cboTipoRicerca", "Analisi ambi");
    EXPECT_EQ(Titolo(f, "ListView1", 0), "Descrizione ambo ");
}

TEST_F(AmboTest, LAiutoMostraLaSezioneDellAmboEnucleato)
{
    auto* f = Apri(amb);
    // The help file holds several sections, and the button opens the guide on the ambo enucleato
    // one.
    Prova::ScriviFile(amb.cartella.Percorso() / "HelpUtility.txt", "[Altro]\r\nx\r\n[Ambo Enucleato]\r\nIl metodo.\r\n");
    Prova::Premi(f, "cmdAiuto");
    auto* guida = Finestre::Istanza<frmHelp>();
    ASSERT_NE(guida, nullptr);
    EXPECT_TRUE(guida->isVisible());
    // The guide's title ends in a space.
    EXPECT_EQ(guida->windowTitle(), "Ambo Enucleato ");
}

TEST_F(AmboTest, OpzioniDellaFamigliaEPeriodoMossoSenzaGestori)
{
    // The saved eleventh Y ticks box 11 alone, as the session options show.
    auto* f = Apri(amb, "[Settings]\r\nRuota=NNNNNNNNNNY\r\n");
    auto o = f->Sessione().Opzioni;
    EXPECT_TRUE(o.Caselle[11]);
    EXPECT_FALSE(o.Caselle[1]);
    EXPECT_EQ(o.Dal, "07/01/1871");
    EXPECT_EQ(o.Al, "21/08/2026");
    RiempiStatistiche(f);
    // ImpostaPeriodo moves both dates without running the date handlers, so the statistics stay
    // intact.
    f->ImpostaPeriodo("02/01/2016", "20/08/2026");
    EXPECT_TRUE(StatisticheIntatte(f));
    EXPECT_EQ(Data(f, "DTPickerDa"), "02/01/2016");
    EXPECT_EQ(f->Sessione().Opzioni.Al, "20/08/2026");
}

} // namespace

// The save and print buttons of the six ambo enucleato windows, on the shipped archive: the
// files written byte for byte, the questions, the failures, the documents the printer gets.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "AmboDiProva.h"
#include "core/ambo/RapportiAttesi.h"
#include "core/base/Ansi.h"
#include "core/base/Messaggi.h"
#include "ui/ambo/frmCombinazioniSomma.h"
#include "ui/ambo/frmDettaglioRitardi.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/platform/Servizi.h"
#include "support/AnteprimaStampa.h"
#include "support/FileNonScrivibili.h"

namespace {

using namespace ProvaAmbo;
using Prova::Controllo;
using Linee = std::vector<std::string>;

// Exercises the save and print buttons of the draw check, general statistics, couples, terzine,
// delay detail and group statistics windows. `amb` provides scripted answers for the file dialog
// (fileDaSalvare, copie) and records its calls (chiamate), scripts and records the message boxes,
// and collects the documents sent to the printer, whose `guasta` flag makes printing fail. Salva
// queues a file name, presses cmdPrintToFile_1 and reads back the file converted from ANSI to
// UTF-8; Stampa queues a copy count, presses cmdStampa_1 and returns the newest captured document.
// Vuota is the ten-space line the statistics report carries as its first and fifth lines.
const std::string Vuota(10, ' ');

class RapportiTest : public FinestreAmbo {
protected:
    // Paths inside the environment's folder, where every file written by these tests lands.
    std::filesystem::path File(const std::string& nome) const { return amb.cartella.Percorso() / nome; }
    // Presses a save button with the dialog answering `scelto`; the lines of the file written,
    // which is `scelto` with ".Txt" added when it was typed without an extension.
    Linee Salva(QWidget* f, const std::filesystem::path& scelto)
    {
        // The single answer the next save dialog gives.
        amb.dialoghi.fileDaSalvare = {scelto.string()};
        Prova::Premi(f, "cmdPrintToFile_1");
        // With an extension the file is read under that exact name.
        if (scelto.has_extension()) return Ansi::Righe(Ansi::InUtf8(Prova::LeggiFile(scelto)));
        // Without one the bare name must stay unwritten: "dettaglio" is read back as
        // "dettaglio.Txt".
        EXPECT_FALSE(std::filesystem::exists(scelto)) << scelto;
        return Ansi::Righe(Ansi::InUtf8(Prova::LeggiFile(scelto.string() + ".Txt")));
    }
    // Presses a print button with `copie` chosen: the document the printer got.
    Stampa::Documento Stampa(QWidget* f, int copie = 1)
    {
        amb.dialoghi.copie = {copie};
        // Counting before the press checks that one press adds exactly one document.
        const auto prima = amb.stampa.documenti.size();
        Prova::Premi(f, "cmdStampa_1");
        EXPECT_EQ(amb.stampa.documenti.size(), prima + 1);
        // An empty document when nothing was captured, since back() on an empty vector is
        // undefined.
        return amb.stampa.documenti.empty() ? Stampa::Documento{} : amb.stampa.documenti.back();
    }
    // Joins lines with CRLF after each one, the last included, to compare against a file's raw
    // bytes.
    static std::string Testo(const Linee& righe)
    {
        std::string s;
        for (const auto& r : righe) s += r + "\r\n";
        return s;
    }
    // The ambo enucleato window on Bari from 2016, with its statistics window open.
    frmStatisticaGenerale* Statistica(const std::string& impostazioni = "")
    {
        ambo = Apri(amb, impostazioni);
        ScegliData(ambo, "DTPickerDa", "01/01/2016");
        ScegliData(ambo, "DTPickerA", "21/08/2026");
        Prova::Premi(ambo, "cdmVediFormStatistica");
        return Finestre::Istanza<frmStatisticaGenerale>();
    }
    frmAmboEnucleato* ambo = nullptr;
};


TEST_F(RapportiTest, ListeVuoteNessunDialogoNessunFileNessunMessaggio)
{
    auto* s = Statistica();
    // Opens the group statistics so all six windows are present.
    Prova::Premi(ambo, "Command1");
    // Couples, terzine and detail are shown directly instead of through a click, so their lists
    // are empty; the detail gets the ambo session.
    std::vector<QWidget*> finestre{ambo,
                                   s,
                                   Finestre::Mostra<frmCoppie>(s),
                                   Finestre::Mostra<frmTerzine>(s),
                                   Finestre::Mostra<frmDettaglioRitardi>(ambo, ambo->Sessione()),
                                   Finestre::Istanza<frmStatisticaAmbiMatematici>()};
    // Answers are ready, so any dialog a button opened would be answered and recorded; chiamate
    // must stay empty because each button checks for rows first.
    amb.dialoghi.fileDaSalvare = {File("nessuno.txt").string()};
    amb.dialoghi.copie = {1};
    for (QWidget* f : finestre) {
        ASSERT_NE(f, nullptr);
        Prova::Premi(f, "cmdPrintToFile_1");
        // The draw check's printout too asks nothing before it knows it has rows.
        Prova::Premi(f, "cmdStampa_1");
        EXPECT_TRUE(amb.dialoghi.chiamate.empty()) << f->objectName().toStdString();
    }
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_FALSE(std::filesystem::exists(File("nessuno.txt")));
}

TEST_F(RapportiTest, LaVerificaDiBariSalvataSostituitaORifiutata)
{
    ambo = Apri(amb);
    // Runs the draw check whose list the saved file must match.
    Prova::Premi(ambo, "cmdCalcola");
    // The dialog: its title, filter and the name proposed; the name typed without an
    // extension gets the filter's, so the "*.Txt" dialog finds the file again.
    EXPECT_EQ(Salva(ambo, File("Ambo_Enucleato_21082026")), VerificaDiBari);
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    // The filter is written as description, bar, pattern.
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.Txt)|*.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Ambo_Enucleato_21082026");
    const auto file = File("Ambo_Enucleato_21082026.Txt");
    // The raw bytes match too, so the CRLF endings, final one included, are checked, which the
    // line split in Salva cannot see.
    EXPECT_EQ(Prova::LeggiFile(file), Testo(VerificaDiBari));
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // Saving again: the question; No leaves the file, Yes replaces it whole.
    { std::ofstream(file, std::ios::binary) << "vecchio\r\n"; }
    // The answer is queued before the press that asks.
    amb.messaggi.Rispondi(Messaggi::vbNo);
    Salva(ambo, file);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    const auto& domanda = amb.messaggi.Ultimo();
    EXPECT_EQ(domanda.testo, "Il file " + file.string() + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(domanda.titolo, "Conferma");
    EXPECT_EQ(domanda.Pulsanti(), Messaggi::vbYesNo);
    EXPECT_EQ(domanda.Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(domanda.Predefinito(), 1);
    EXPECT_EQ(Prova::LeggiFile(file), "vecchio\r\n");
    amb.messaggi.Rispondi(Messaggi::vbYes);
    EXPECT_EQ(Salva(ambo, file), VerificaDiBari);
    // A cancelled dialog: nothing written, nothing said.
    { std::ofstream(file, std::ios::binary) << "vecchio\r\n"; }
    amb.messaggi.Svuota();
    // An empty answer is a cancelled dialog.
    amb.dialoghi.fileDaSalvare = {std::nullopt};
    Prova::Premi(ambo, "cmdPrintToFile_1");
    EXPECT_EQ(Prova::LeggiFile(file), "vecchio\r\n");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // Sorted by "Somma rit.", ascending: the lines follow the sums.
    Controllo<ListaNumerica>(ambo, "ListView1")->ColonnaCliccata(3);
    amb.messaggi.Rispondi(Messaggi::vbYes);
    QStringList somme;
    for (const auto& r : Salva(ambo, file))
        if (r.rfind("Ambo : ", 0) == 0) somme << QString::fromStdString(r).section("Somma rit.: ", 1).section(' ', 0, 0);
    EXPECT_EQ(somme, (QStringList{"2", "3", "5", "16", "18", "19", "26", "28", "29", "42"}));

    // A file that cannot be written: the error names it, and nothing is left of it.
    const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
    for (const auto& [guasto, risposta] : guasti.Casi()) {
        amb.messaggi.Svuota();
        if (risposta) amb.messaggi.Rispondi(risposta);
        amb.dialoghi.fileDaSalvare = {guasto.string()};
        Prova::Premi(ambo, "cmdPrintToFile_1");
        // A refused overwrite writes nothing and reports no error.
        if (risposta == Messaggi::vbNo) continue;
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + guasto.string() + " !");
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbCritical);
        // When no question was asked, no trace of the failed file may remain.
        EXPECT_FALSE(std::filesystem::exists(guasto) && risposta == 0) << guasto;
    }
    // Checked once all cases have run.
    EXPECT_TRUE(guasti.Intatti());
}

TEST_F(RapportiTest, StatisticaCoppieETerzineNellaStessaCartella)
{
    auto* s = Statistica();
    Prova::Premi(s, "cmdStatistica");
    const auto statistica = Salva(s, File("Ambo_Enucleato_StatGenerale_Coppie"));
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Ambo_Enucleato_StatGenerale_Coppie");
    // Five heading lines and one line per sum: 5 + 15 = 20.
    ASSERT_EQ(statistica.size(), 20u);
    EXPECT_EQ(Linee(statistica.begin(), statistica.begin() + 6),
              (Linee{Vuota, "Ambo enucleato - Statistica generale", "Ruota : Bari", "Periodo : dal 02/01/2016 al 21/08/2026", Vuota,
                     "Somma rit: 16, Freq.: 413, Rit: 0, Rit.max: 25   il 16/10/2025, Freq. media: 4,4"}));

    // The couples of sum 16, then the terzine of sum 29, under the name proposed.
    Clic(s, "ListView2", 0);
    auto* c = Finestre::Istanza<frmCoppie>();
    ASSERT_NE(c, nullptr);
    const auto file = File("Analisi_AmboEnucleato");
    const auto coppie = Salva(c, file);
    const auto scritto = File("Analisi_AmboEnucleato.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Analisi_AmboEnucleato");
    // Three lines before the first couple plus 82 couples: 85.
    ASSERT_EQ(coppie.size(), 85u);
    EXPECT_EQ(coppie[1], "Coppie su BA con rit. 16 al 21/08/2026");
    EXPECT_EQ(coppie[3], "Ambo: 44 -  78, Rit. interno: 16 (  9+  7), Rit.att.: 1123, Rit.max: : 352, Freq.: 5, I.C.: 3,100");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    Prova::Scegli(s, "cboTipoRicerca", "Terzine");
    Prova::Premi(s, "cmdStatistica");
    Clic(s, "ListView2", 0);
    auto* t = Finestre::Istanza<frmTerzine>();
    ASSERT_NE(t, nullptr);
    amb.messaggi.Rispondi(Messaggi::vbYes);
    // The same typed name as the couples, so the file already exists and Yes is queued.
    const auto terzine = Salva(t, file);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    // The question names the ".Txt" file actually written, not the name typed.
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + scritto.string() + " è già esistente. Sovrascrivi ?");
    // Seven lines before the first terzina plus 1789 terzine: 1796.
    ASSERT_EQ(terzine.size(), 1796u);
    EXPECT_EQ(terzine[4], "|  Terzina    | Rit.interno      | Rit.attuale | Rit. max | Freq. |  I.C. |");
    EXPECT_EQ(terzine[7], "  5 -  9 - 74    29 (  6+ 19+  4)      1608           115       2   1,776       ");
    // Its printout: 36 pages under the terzine heading.
    const auto doc = Stampa(t);
    EXPECT_EQ(doc.pagine.size(), 36u);
    // The heading is repeated on the last page, indented by two spaces like all printed lines.
    EXPECT_EQ(doc.Testo(35)[4], "  |  Terzina    | Rit.interno      | Rit.attuale | Rit. max | Freq. |  I.C. |");
    // The statistics printout title carries the search type, "Terzine" once the combo changed.
    EXPECT_EQ(Stampa(s).Testo(0)[1], "  Ambo enucleato - Statistica generale Terzine");
}

TEST_F(RapportiTest, LaStatisticaLasciaLeRuoteDellaVerifica)
{
    ambo = Apri(amb);
    // The draw check runs on Cagliari; the wheel is then switched back to Bari before the
    // statistics run.
    Prova::Premi(ambo, "chkRuota_2");
    Prova::Premi(ambo, "cmdCalcola");
    Prova::Premi(ambo, "chkRuota_1");
    Prova::Premi(ambo, "cdmVediFormStatistica");
    auto* s = Finestre::Istanza<frmStatisticaGenerale>();
    Prova::Premi(s, "cmdStatistica");
    const auto statistica = Stampa(s);
    EXPECT_EQ(statistica.Testo(0)[2], "  Ruote   : BA");
    EXPECT_EQ(Salva(s, File("statistica.txt")).at(2), "Ruota : Bari");
    // The draw check still names its own wheel.
    EXPECT_EQ(Stampa(ambo).Testo(0)[2], "  Ruote   : CA");
    // The saved file keeps a trailing space after the wheel codes; the printout does not.
    EXPECT_EQ(Salva(ambo, File("verifica.txt")).at(2), "Ruote   : CA ");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(RapportiTest, LaStampaDellaVerificaSulleDieciRuote)
{
    ambo = Apri(amb, "[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    Prova::Premi(ambo, "cmdCalcola");
    // The draw check lists 110 rows on the ten wheels.
    ASSERT_EQ(Righe(ambo, "ListView1"), 110);
    // Three copies: one job, each copy from a sheet of its own.
    const auto tre = Stampa(ambo, 3);
    ASSERT_EQ(tre.pagine.size(), 9u);
    for (std::size_t p = 0; p < 9; ++p) {
        // Each copy takes three pages of 59, 59 and 19 lines; every page with p % 3 == 2 is a
        // copy's last.
        EXPECT_EQ(tre.pagine[p].righe.size(), p % 3 == 2 ? 19u : 59u) << p;
        EXPECT_EQ(tre.Testo(p)[2], "  Ruote   : BA CA FI GE MI NA PA RO TO VE") << p;
    }
    EXPECT_EQ(tre.font, "Courier New");
    EXPECT_EQ(tre.punti, 12);
    // A cancelled dialog prints nothing.
    amb.dialoghi.copie = {std::nullopt};
    Prova::Premi(ambo, "cmdStampa_1");
    // Still only the three-copy document.
    EXPECT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // A printer that gives up: the job is abandoned and the failure said once.
    amb.stampa.guasta = true;
    amb.dialoghi.copie = {1};
    Prova::Premi(ambo, "cmdStampa_1");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, ::Stampa::MessaggioErroreStampa);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    amb.stampa.guasta = false;

    // On paper: three sheets, each opening with its heading.
    const auto doc = Stampa(ambo);
    Prova::ControllaPaginaStampata(doc, "ambo-verifica-dieci-ruote");
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("verifica.pdf");
    ASSERT_TRUE(Piattaforma::ScriviPdf(doc, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Counts page objects; the character after "Page" must not be "s" so the page-tree node
    // "/Pages" is not counted. Three pages are one copy.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")), 3);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The text check runs only where pdftotext is installed.
    if (pdftotext.isEmpty()) return;
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // pdftotext separates pages with form feeds; empty parts, like the one after the last feed,
    // are dropped.
    const QStringList fogli = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(fogli.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fogli[i].trimmed().section('\n', 0, 0).trimmed(), "Ambo enucleato - Verifica estrazione del 21/08/2026") << i;
}

TEST_F(RapportiTest, DettaglioEGruppoDegliAmbiMatematici)
{
    auto* s = Statistica();
    Prova::Premi(s, "optQuante_0");
    Prova::Scrivi(s, "txtPresenze", "0");
    Prova::Premi(s, "cmdStatistica");
    // Every sum is listed, so row 16 is sum 16.
    Clic(s, "ListView2", 16);
    auto* c = Finestre::Istanza<frmCoppie>();
    ASSERT_NE(c, nullptr);
    Prova::Premi(c, "Command1");
    auto* d = Finestre::Istanza<frmDettaglioRitardi>();
    ASSERT_NE(d, nullptr);
    // The name proposed loses the wheel's padding; a name typed without extension gets one.
    const auto dettaglio = Salva(d, File("dettaglio"));
    // The proposed name trims the wheel's padding and ends in ".txt".
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Dettaglio somma ritardi 16 su Bari.txt");
    ASSERT_EQ(dettaglio.size(), 36u);
    // The heading keeps the wheel name padded to ten characters.
    EXPECT_EQ(dettaglio[1], "Dettaglio somma ritardi 16 su Bari      ");
    EXPECT_EQ(dettaglio[3], "Coppia: 0 + 16, Pres.: 53, Rit.att.: 0, Rit.max: 146, I.C.: 2,9, % pres.: 12,8, da giocare: 57 -  64");
    EXPECT_EQ(dettaglio[14], "Presenze del ritardo 0: 71, Rit.att.: 57, Rit.max: 119");
    const auto foglio = Stampa(d);
    ASSERT_EQ(foglio.pagine.size(), 1u);
    // The whole detail fits one printed page of 44 lines.
    EXPECT_EQ(foglio.pagine[0].righe.size(), 44u);

    Prova::Premi(ambo, "Command1");
    auto* g = Finestre::Istanza<frmStatisticaAmbiMatematici>();
    ASSERT_NE(g, nullptr);
    Prova::Premi(g, "cmdStatistica_0");
    const auto gruppo = Salva(g, File("gruppo"));
    // The proposed name ends with the wheel's code.
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Ambo_Enucleato_StatAmbiMatematici_BA");
    ASSERT_EQ(gruppo.size(), 33u);
    EXPECT_EQ(gruppo[1], "Ambi matematici - Periodo : dal 02/01/2016 al 21/08/2026");
    EXPECT_EQ(gruppo[3], "BARI -->  Freq.: 397 - Rit.: 3 - Rit.stor.: 24 - I.C.: 0,66");
    // Each column is right-aligned and the line is padded with 19 trailing spaces.
    EXPECT_EQ(gruppo[9], "        0           73            23            138      0,93" + std::string(19, ' '));
    const auto tabella = Stampa(g);
    ASSERT_EQ(tabella.pagine.size(), 1u);
    EXPECT_EQ(tabella.pagine[0].righe.size(), 34u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

} // namespace

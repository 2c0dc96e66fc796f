// The export window and the two windows that update an archive from a file, driven as a
// user drives them: buttons pressed, file dialogs and message boxes answered by the
// scripted services.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <filesystem>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "core/archive/Aggiornamenti.h"
#include "support/AggiornamentiDiProva.h"
#include "core/archive/Archivi.h"
#include "support/FinestreAggiornamentiDiProva.h"
#include "core/archive/SuperEnalotto.h"
#include "ui/archive/frmAggiornamenti.h"
#include "ui/archive/frmAggiornamentiSuper.h"
#include "ui/archive/frmEsportazione.h"
#include "support/FinestreDiProva.h"
#include "support/ScritturaInterrotta.h"
#include "support/ServiziDiProva.h"

namespace {

namespace fs = std::filesystem;
using namespace Piattaforma;
using namespace Messaggi;
using Prova::Premi;
using Prova::Testo;

constexpr const char* FiltroLotto =
    "File aggiornamento Stellvoro (*.bin)|*.bin|File aggiornamento Stellvoro (*.jxw)|*.jxw|Tutti i file (*.*)|*.*";

bool Abilitato(QWidget* w, const char* nome) { return Prova::Controllo<QAbstractButton>(w, nome)->isEnabled(); }

// ---------------------------------------------------------------- export

class EsportazioneFinestraTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tutte = new std::vector<Prova::Estrazione>(Prova::Settimanali("07/01/1871", 7790)); }
    static void TearDownTestSuite() { delete tutte; }
    void Apri(std::size_t n)
    {
        amb.cartella.Lotto(Prova::Primi(*tutte, n)).Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    std::string Estrazioni() const { return Prova::LeggiFile(amb.cartella.Archivi() / "Estrazioni.ind"); }
    static inline std::vector<Prova::Estrazione>* tutte = nullptr;
    Prova::AmbienteFinestre amb;
};

// The archive holds 7790 weekly draws, so the export writes records 7773 to 7790. That is 18
// records, the last being the draw of 18/04/2020.
TEST_F(EsportazioneFinestraTest, EsportaEChiude)
{
    Apri(7790);
    // A QPointer turns null when the window is destroyed, which is how these tests see that a
    // button unloaded it.
    QPointer<frmEsportazione> w = Finestre::Mostra<frmEsportazione>(nullptr);
    EXPECT_EQ(w->objectName(), "frmEsportazione");
    EXPECT_EQ(w->windowTitle(), "Esportazione archivio lotto");
    EXPECT_EQ(Testo(w, "lblNumero"), "16");   // 18/04/2020, the 16th draw of 2020
    EXPECT_EQ(Testo(w, "lblAnno"), "2020");
    EXPECT_EQ(Testo(w, "lblUltima"), "18/04/2020");
    EXPECT_EQ(Prova::Controllo(w, "cmdEsporta")->toolTip(), "Salva il file delle estrazioni");
    EXPECT_EQ(Prova::Controllo(w, "cmdEsci")->toolTip(), "Esci senza modificare nulla");
    Prova::Fotografa(w, "frmEsportazione");

    const auto destinazione = (amb.cartella.Percorso() / "Aggiornamento.bin").string();
    // The scripted save dialog hands out the queued names in order, one per call. With nothing
    // queued it behaves as a cancelled dialog, as AnnullaEAiuto relies on.
    amb.dialoghi.fileDaSalvare.push_back(destinazione);
    Premi(w, "cmdEsporta");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].tipo, "salva");
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro,
              "File aggiornamento Stellvoro (*.bin)|*.bin|File aggiornamento Stellvoro (*.jxw)|*.jxw");
    // The file must hold exactly records 7773 to 7790 of the local archive, byte for byte as
    // RecordLotto cuts them: nothing is added before, between or after the records.
    EXPECT_EQ(Prova::LeggiFile(destinazione), Prova::RecordLotto(Estrazioni(), 7773, 7790));
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    // The message carries the full path chosen in the dialog and the date of the last draw
    // written.
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Esportazione archivio " + destinazione + " al 18/04/2020 effettuata");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbInformation);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Esportazione archivi");
    // Pending events are processed first so that the window's deferred deletion can run before the
    // pointer is checked.
    Prova::ElaboraEventi();
    EXPECT_TRUE(w.isNull()) << "the export unloads its window";
}

TEST_F(EsportazioneFinestraTest, AnnullaEAiuto)
{
    Apri(7780);
    QPointer<frmEsportazione> w = Finestre::Mostra<frmEsportazione>(nullptr);
    // No name is queued, so the dialog returns nothing: no file is written and no message is
    // shown.
    Premi(w, "cmdEsporta");   // the dialog is cancelled
    Premi(w, "cmdHelp");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The help button opens its topic without any message box, and the scripted help records every
    // topic it is asked for.
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1060});
    Prova::ElaboraEventi();
    // After a cancelled export and the help, the window must still be alive and shown.
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    Premi(w, "cmdEsci");
    Prova::ElaboraEventi();
    EXPECT_TRUE(w.isNull());
}

TEST_F(EsportazioneFinestraTest, ChiedePrimaDiSovrascrivere)
{
    Apri(7780);
    const auto destinazione = (amb.cartella.Percorso() / "esistente.jxw").string();
    Prova::ScriviFile(destinazione, "contenuto di prima");
    QPointer<frmEsportazione> w = Finestre::Mostra<frmEsportazione>(nullptr);

    amb.dialoghi.fileDaSalvare.push_back(destinazione);
    // The overwrite question is answered No, so the existing file must keep its old content.
    amb.messaggi.Rispondi(vbNo);
    Premi(w, "cmdEsporta");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + destinazione + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    EXPECT_EQ(Prova::LeggiFile(destinazione), "contenuto di prima");

    // The first name was consumed by the first try, so the second try queues it again and answers
    // Yes.
    amb.dialoghi.fileDaSalvare.push_back(destinazione);
    amb.messaggi.Rispondi(vbYes);
    Premi(w, "cmdEsporta");
    // With Yes the old content is replaced by records 7773 to 7780, the export of a 7780-draw
    // archive.
    EXPECT_EQ(Prova::LeggiFile(destinazione), Prova::RecordLotto(Estrazioni(), 7773, 7780));
}

TEST_F(EsportazioneFinestraTest, NonScriveSugliArchivi)
{
    Apri(7780);
    const std::string prima = Estrazioni();
    QPointer<frmEsportazione> w = Finestre::Mostra<frmEsportazione>(nullptr);
    const auto archivio = (amb.cartella.Archivi() / "Estrazioni.ind").string();
    // The destination named here is the live draw archive itself.
    amb.dialoghi.fileDaSalvare.push_back(archivio);
    Premi(w, "cmdEsporta");
    // The refusal comes before the overwrite question, so only one message is shown.
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << "refused before any question";
    EXPECT_EQ(amb.messaggi.Ultimo().testo, archivio + " è un archivio del programma: scegliere un altro nome");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
    EXPECT_EQ(Estrazioni(), prima);
    // Both the bytes on disk and the count held in memory stay at 7780.
    EXPECT_EQ(Archivi::ArchivioEstrazioni().Numero(), 7780);
}

TEST_F(EsportazioneFinestraTest, NienteDaEsportare)
{
    // This archive has 7772 draws, one short of record 7773, the first one the export writes.
    Apri(7772);
    QPointer<frmEsportazione> w = Finestre::Mostra<frmEsportazione>(nullptr);
    amb.dialoghi.fileDaSalvare.push_back((amb.cartella.Percorso() / "vuoto.bin").string());
    Premi(w, "cmdEsporta");
    // The check runs before the save dialog, so the dialog is never called and the queued name
    // stays unused.
    EXPECT_TRUE(amb.dialoghi.chiamate.empty()) << "no file to name";
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessuna estrazione da esportare: l'archivio non arriva all'estrazione n. 7773");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Esportazione archivi");
    EXPECT_FALSE(fs::exists(amb.cartella.Percorso() / "vuoto.bin"));
}

TEST_F(EsportazioneFinestraTest, ErroreDiScritturaNominaIlFile)
{
    Apri(7780);
    QPointer<frmEsportazione> w = Finestre::Mostra<frmEsportazione>(nullptr);
    // The folder "manca" is never created, so writing inside it fails.
    const auto destinazione = (amb.cartella.Percorso() / "manca" / "agg.bin").string();
    amb.dialoghi.fileDaSalvare.push_back(destinazione);
    Premi(w, "cmdEsporta");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore di scrittura del file " + destinazione + " - Esportazione non effettuata");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), vbCritical);
    // A failed export leaves no file behind, not even a partial one.
    EXPECT_FALSE(fs::exists(destinazione));
    Prova::ElaboraEventi();
    // Unlike a successful export, a failure does not unload the window.
    EXPECT_FALSE(w.isNull()) << "the window stays for another try";
}

// ---------------------------------------------------------------- update from a file

// The local archives: 20 Lotto draws from 03/12/2005 (last 15/04/2006), 20 SuperEnalotto
// draws from 06/12/2005; the update files are cut out of the same series grown to 30.
class AggiornamentoFileTest : public ::testing::Test {
protected:
    // The setup runs again for every test, because each test writes into the archives.
    void SetUp() override
    {
        tutte = Prova::Settimanali("03/12/2005", 30);
        // This holds the draw archive and year index bytes for all 30 draws, the exact state a
        // full merge must reach.
        piena = Prova::BytesLotto(tutte);
        super = Prova::SuperSettimanali("06/12/2005", 30);
        amb.cartella.Lotto(Prova::Primi(tutte, 20))
            .Super(std::vector<Archivi::RecordSuperEnalotto>(super.begin(), super.begin() + 20));
        ASSERT_EQ(amb.cartella.Apri(), "");
        // These are the archive bytes before any update, which ArchiviIntatti compares against.
        estrazioni = Bytes("Estrazioni.ind");
        anni = Bytes("anni.ind");
        superenalotto = Bytes("SuperEnalotto.ind");
    }
    std::string Bytes(const char* f) const { return Prova::LeggiFile(amb.cartella.Archivi() / f); }
    // The file is written inside the program folder, and its full path is returned so that a test
    // can queue it in the dialog.
    std::string File(const std::string& nome, const std::string& byte)
    {
        const auto p = amb.cartella.Percorso() / nome;
        Prova::ScriviFile(p, byte);
        return p.string();
    }
    // Both the files on disk and the draw counts held in memory must be unchanged, for Lotto and
    // for SuperEnalotto alike.
    void ArchiviIntatti() const
    {
        EXPECT_EQ(Bytes("Estrazioni.ind"), estrazioni);
        EXPECT_EQ(Bytes("anni.ind"), anni);
        EXPECT_EQ(Bytes("SuperEnalotto.ind"), superenalotto);
        EXPECT_EQ(Lotto::NumeroEstrazioni(), 20);
        EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 20);
    }
    // The path is queued first because pressing Apri consumes one queued name through the open
    // dialog.
    void ApriFile(QWidget* w, const std::string& percorso)
    {
        amb.dialoghi.fileDaAprire.push_back(percorso);
        Premi(w, "cmdApri");
    }

    std::vector<Prova::Estrazione> tutte;
    Prova::ByteArchivio piena;
    std::vector<Archivi::RecordSuperEnalotto> super;
    std::string estrazioni, anni, superenalotto;
    Prova::AmbienteFinestre amb;
};

TEST_F(AggiornamentoFileTest, LottoAggiornatoDaFile)
{
    QPointer<frmAggiornamenti> w = Finestre::Mostra<frmAggiornamenti>(nullptr);
    EXPECT_EQ(w->windowTitle(), "Aggiormanemto estrazioni da file");
    EXPECT_EQ(Testo(w, "lblNumero"), "15");   // record 20, the 15th draw of 2006
    EXPECT_EQ(Testo(w, "lblAnno"), "2006");
    EXPECT_EQ(Testo(w, "lblUltima"), "15/04/2006");
    EXPECT_EQ(Testo(w, "lblFile"), "");
    EXPECT_FALSE(Abilitato(w, "cmdAggiorna"));
    EXPECT_EQ(Prova::Controllo(w, "cmdApri")->toolTip(), "Apre un archivio aggiornamento estrazioni precedentemente esportato");
    EXPECT_EQ(Prova::Controllo(w, "cmdAggiorna")->toolTip(), "Aggiorna l'archivio estrazioni con i dati del file selezionato");

    // The file holds records 12 to 30. Records 12 to 20 overlap the local archive and records 21
    // to 30 are new.
    ApriFile(w, File("agg.bin", Prova::RecordLotto(piena.estrazioni, 12, 30)));
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Apri");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, FiltroLotto);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The label shows the date of the file's last record, record 30. That is 15/04/2006 plus ten
    // weeks: 24/06/2006.
    EXPECT_EQ(Testo(w, "lblFile"), "24/06/2006");
    EXPECT_TRUE(Abilitato(w, "cmdAggiorna"));
    Prova::Fotografa(w, "frmAggiornamenti");

    Premi(w, "cmdAggiorna");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Aggiornamento archivi al 24/06/2006 effettuato");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbInformation);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Aggiornamento archivi");
    // After the merge the archive and the year index equal the 30-draw archive exactly, so the
    // overlapping records were not appended twice.
    EXPECT_EQ(Bytes("Estrazioni.ind"), piena.estrazioni);
    EXPECT_EQ(Bytes("anni.ind"), piena.anni);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 30);
    Prova::ElaboraEventi();
    EXPECT_TRUE(w.isNull()) << "the merge unloads its window";
}

// An update file another process is saving: the window says it is in use (not damaged), shows
// no date and leaves Aggiorna off; once the save has ended, the file opens.
TEST_F(AggiornamentoFileTest, FileInUsoDaUnAltroProgramma)
{
    QPointer<frmAggiornamenti> w = Finestre::Mostra<frmAggiornamenti>(nullptr);
    const std::string percorso = File("buono.bin", Prova::RecordLotto(piena.estrazioni, 12, 30));
    amb.messaggi.Svuota();
    {
        // The block ends the simulated save before any check is made, so the second ApriFile below
        // reads the same file once it is free.
        Prova::FileInUso inUso(percorso);
        ApriFile(w, percorso);
    }
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, percorso + " è in uso da un altro programma: riprovare tra qualche istante.");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "File in uso");
    EXPECT_EQ(Testo(w, "lblFile"), "");
    EXPECT_FALSE(Abilitato(w, "cmdAggiorna"));
    ArchiviIntatti();
    amb.messaggi.Svuota();
    // Reopening the same path once the save has ended is accepted without any message.
    ApriFile(w, percorso);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(Abilitato(w, "cmdAggiorna"));
}

TEST_F(AggiornamentoFileTest, FileDanneggiatiRifiutatiInteri)
{
    // One byte inside the sixth record of the file (record 17 of the series) is set to 95, outside
    // the range 1 to 90.
    std::string numero95 = Prova::RecordLotto(piena.estrazioni, 12, 30);
    numero95[5 * 66 + Prova::PosizioneNumero(4, 3)] = static_cast<char>(95);
    // Records 27 and 26 are swapped, so the dates go backwards once in the middle of an otherwise
    // valid file.
    const std::string fuoriOrdine = Prova::RecordLotto(piena.estrazioni, 12, 25) + Prova::RecordLotto(piena.estrazioni, 27, 27) +
                                    Prova::RecordLotto(piena.estrazioni, 26, 26) + Prova::RecordLotto(piena.estrazioni, 28, 30);
    // When esiste is false, the path is never written, so the file is missing.
    struct Caso { const char* nome; std::string byte; bool esiste; };
    const Caso casi[] = {
        {"numero 95", numero95, true},
        {"date fuori ordine", fuoriOrdine, true},
        {"65 byte", Prova::RecordLotto(piena.estrazioni, 12, 12).substr(0, 65), true},
        {"non intero", Prova::RecordLotto(piena.estrazioni, 12, 30).substr(0, 19 * 66 - 1), true},
        {"vuoto", "", true},
        {"mancante", "", false},
    };
    // The good file is reopened at the start of every case so that Aggiorna starts enabled. The
    // cases then show that a refused file also drops the file accepted before it.
    const std::string buono = File("buono.bin", Prova::RecordLotto(piena.estrazioni, 12, 30));
    for (const auto& c : casi) {
        // A fresh window is opened for each case, because each case ends by closing the window
        // with Esci.
        QPointer<frmAggiornamenti> w = Finestre::Mostra<frmAggiornamenti>(nullptr);
        ApriFile(w, buono);
        ASSERT_TRUE(Abilitato(w, "cmdAggiorna")) << c.nome;
        // Every case file gets its own name, built from the case's nome.
        const std::string percorso = c.esiste ? File(std::string("danneggiato-") + c.nome + ".bin", c.byte)
                                              : (amb.cartella.Percorso() / "non-esiste.bin").string();
        amb.messaggi.Svuota();
        ApriFile(w, percorso);
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, percorso + " corrotto o mancante !") << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_FALSE(Abilitato(w, "cmdAggiorna")) << c.nome << ": the accepted file was closed by Apri";
        EXPECT_EQ(Testo(w, "lblFile"), "") << c.nome;
        // Pressing the disabled Aggiorna must merge nothing, which ArchiviIntatti below confirms.
        Premi(w, "cmdAggiorna");
        Premi(w, "cmdEsci");
        Prova::ElaboraEventi();
        EXPECT_TRUE(w.isNull());
        ArchiviIntatti();
    }
}

TEST_F(AggiornamentoFileTest, DiscontinuitaENienteDiNuovo)
{
    QPointer<frmAggiornamenti> w = Finestre::Mostra<frmAggiornamenti>(nullptr);
    // The local archive ends at record 20 and the file starts at record 22, so record 21 would be
    // missing.
    ApriFile(w, File("dopo.bin", Prova::RecordLotto(piena.estrazioni, 22, 30)));
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Discontinuità di memorizzazione - Aggiornamento impossibile");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Aggiornamento archivi");
    EXPECT_EQ(Testo(w, "lblFile"), "");
    EXPECT_FALSE(Abilitato(w, "cmdAggiorna"));

    // Ending on the local last draw: nothing said, the date shown, nothing to merge.
    amb.messaggi.Svuota();
    // This file ends exactly on the local last draw, so it brings no new draw.
    ApriFile(w, File("vecchio.bin", Prova::RecordLotto(piena.estrazioni, 10, 20)));
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(w, "lblFile"), "15/04/2006");
    EXPECT_FALSE(Abilitato(w, "cmdAggiorna"));

    // First record on the local last draw: accepted, that record skipped.
    ApriFile(w, File("stessa.bin", Prova::RecordLotto(piena.estrazioni, 20, 30)));
    Premi(w, "cmdAggiorna");
    EXPECT_EQ(Bytes("Estrazioni.ind"), piena.estrazioni);
}

TEST_F(AggiornamentoFileTest, DuranteLUnioneNienteChiudeOApre)
{
    QPointer<frmAggiornamenti> w = Finestre::Mostra<frmAggiornamenti>(nullptr);
    ApriFile(w, File("agg.bin", Prova::RecordLotto(piena.estrazioni, 12, 30)));
    // The number of dialog calls is counted before the merge, so the test can prove that Apri
    // pressed during the merge opens no dialog.
    const std::size_t dialoghi = amb.dialoghi.chiamate.size();

    // This message box records each message it is given and runs azione while that message is up,
    // which is still inside Aggiorna's handler.
    Prova::MessaggiConAzione messaggi;
    bool provato = false;
    messaggi.azione = [&](const Messaggio&) {
        // The completion message is up: the merge has not finished yet.
        ASSERT_TRUE(w->UnioneInCorso());
        // A file is queued so that, if Apri did run, the dialog call count would rise.
        amb.dialoghi.fileDaAprire.push_back((amb.cartella.Percorso() / "agg.bin").string());
        Premi(w, "cmdApri");
        Premi(w, "cmdEsci");
        // Closing the window as the close box would must be refused too, not just Esci.
        w->close();
        Prova::ElaboraEventi();
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(amb.dialoghi.chiamate.size(), dialoghi) << "Apri refused";
        // Record 30 is draw 25 of 2006: record 20 is the 15th draw of that year, and ten more
        // draws follow.
        EXPECT_EQ(Testo(w, "lblNumero"), "25") << "the labels show the last draw appended";
        EXPECT_EQ(Testo(w, "lblAnno"), "2006");
        provato = true;
    };
    Premi(w, "cmdAggiorna");
    EXPECT_TRUE(provato);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].testo, "Aggiornamento archivi al 24/06/2006 effettuato");
    EXPECT_EQ(Bytes("Estrazioni.ind"), piena.estrazioni);
    Prova::ElaboraEventi();
    EXPECT_TRUE(w.isNull());
}

TEST_F(AggiornamentoFileTest, SuperEnalottoAggiornatoDaFile)
{
    QPointer<frmAggiornamentiSuper> w = Finestre::Mostra<frmAggiornamentiSuper>(nullptr);
    EXPECT_EQ(w->objectName(), "frmAggiornamentiSuper");
    EXPECT_EQ(w->windowTitle(), "Agg. estrazioni Superenalotto da file");
    EXPECT_EQ(Testo(w, "lblUltima").toStdString(), super[19].DataTesto());
    EXPECT_EQ(Testo(w, "lblNumero").toStdString(), std::to_string(super[19].NumeroAnno));
    EXPECT_EQ(Prova::Controllo(w, "cmdHelp")->toolTip(), "Spiegazioni dettagliate sul form attuale");
    Premi(w, "cmdHelp");
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1040});

    const std::string tutto = Prova::BytesSuper(super);
    // These are 19 and 21 bytes taken from the start of record 19, using a 20-byte SuperEnalotto
    // record as these offsets do. Neither length is a whole number of records.
    for (std::size_t n : {19u, 21u}) {
        const auto p = File("super" + std::to_string(n) + ".bin", tutto.substr(18 * 20, n));
        ApriFile(w, p);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, p + " corrotto o mancante !");
    }
    ArchiviIntatti();

    // This file holds records 16 to 30. Records 16 to 20 overlap the local 20.
    ApriFile(w, File("super.bin", tutto.substr(15 * 20)));
    // The SuperEnalotto open dialog offers only the .bin pair plus all files, with no .jxw entry.
    EXPECT_EQ(amb.dialoghi.chiamate.back().filtro, "File aggiornamento Stellvoro (*.bin)|*.bin|Tutti i file (*.*)|*.*");
    EXPECT_EQ(Testo(w, "lblFile").toStdString(), super.back().DataTesto());
    Prova::Fotografa(w, "frmAggiornamentiSuper");
    Premi(w, "cmdAggiorna");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Aggiornamento archivi Superenalotto al " + super.back().DataTesto() + " effettuato");
    EXPECT_EQ(Bytes("SuperEnalotto.ind"), tutto);
    EXPECT_EQ(Bytes("Estrazioni.ind"), estrazioni) << "the Lotto archive is not touched";
    EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 30);
}

// ---------------------------------------------------------------- export, then update

TEST(AndataERitornoFinestreTest, ArchivioRidottoDiventaQuelloPieno)
{
    Prova::AmbienteFinestre amb;
    // This second folder holds the full shipped archives. It is opened first so that the export
    // reads the whole archive.
    Prova::CartellaProgramma piena;
    piena.ArchiviSpediti();
    ASSERT_EQ(piena.Apri(), "");
    const std::string estrazioni = Prova::LeggiFile(piena.Archivi() / "Estrazioni.ind");
    const std::string anni = Prova::LeggiFile(piena.Archivi() / "anni.ind");
    const std::string esportato = (amb.cartella.Percorso() / "Esportato.jxw").string();

    QPointer<frmEsportazione> e = Finestre::Mostra<frmEsportazione>(nullptr);
    amb.dialoghi.fileDaSalvare.push_back(esportato);
    Premi(e, "cmdEsporta");
    ASSERT_TRUE(fs::exists(esportato));

    // The same archive cut at the last draw of 2015 in the other program folder.
    const std::int32_t taglio = Archivi::ArchivioEstrazioni().PrimoRecordAnno(2016) - 1;
    std::string indice;
    // The reduced year index is the raw bytes of each year record up to 2015. It is built here
    // while the full archive is still the open one, before amb.cartella.Apri switches archives.
    for (const auto& a : Archivi::ArchivioEstrazioni().Anni().Records())
        if (a.AnnoNumero() <= 2015) indice.append(reinterpret_cast<const char*>(&a), sizeof a);
    amb.cartella.ArchiviSpediti();
    // Only the first taglio records of 66 bytes each are kept.
    Prova::ScriviFile(amb.cartella.Archivi() / "Estrazioni.ind", estrazioni.substr(0, static_cast<std::size_t>(taglio) * 66));
    Prova::ScriviFile(amb.cartella.Archivi() / "anni.ind", indice);
    // Opening amb's folder makes the reduced archive the current one for the window shown next.
    ASSERT_EQ(amb.cartella.Apri(), "");

    QPointer<frmAggiornamenti> w = Finestre::Mostra<frmAggiornamenti>(nullptr);
    EXPECT_EQ(Testo(w, "lblAnno"), "2015");
    amb.dialoghi.fileDaAprire.push_back(esportato);
    Premi(w, "cmdApri");
    // Aggiorna is enabled only if the exported file starts no later than record taglio + 1, so
    // that no gap is left.
    ASSERT_TRUE(Abilitato(w, "cmdAggiorna"));
    Premi(w, "cmdAggiorna");
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "Aggiornamento archivi al " + Archivi::ArchivioEstrazioni().Leggi(Lotto::NumeroEstrazioni()).DataTesto() +
                  " effettuato");
    EXPECT_TRUE(Prova::LeggiFile(amb.cartella.Archivi() / "Estrazioni.ind") == estrazioni);
    EXPECT_EQ(Prova::LeggiFile(amb.cartella.Archivi() / "anni.ind"), anni);
    // The count held in memory matches the number of 66-byte records in the full archive.
    EXPECT_EQ(Lotto::NumeroEstrazioni(), static_cast<std::int32_t>(estrazioni.size() / 66));
}

} // namespace

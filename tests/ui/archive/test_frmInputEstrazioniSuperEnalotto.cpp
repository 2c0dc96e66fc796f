// The SuperEnalotto draw entry window: the Lotto window's design over the 20-byte
// SuperEnalotto records, with its own decoding and duplicate rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "ui/kit/Finestre.h"
#include "core/archive/Archivi.h"
#include "core/archive/InserimentoEstrazioni.h"
#include "core/archive/SuperEnalotto.h"
#include "ui/archive/frmInputEstrazioniSuperEnalotto.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using namespace Piattaforma;
using namespace Messaggi;
using Prova::Controllo;
using Prova::Premi;
using Prova::Scrivi;
using Prova::Testo;

// Copies the record's in-memory bytes, so a record built in the test can be compared directly with
// a 20-byte slice read from SuperEnalotto.ind. The match holds only while sizeof the record equals
// the on-disk record length.
std::string Bytes(const Archivi::RecordSuperEnalotto& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

// Each test gets a fresh archive folder from amb, opens it through Apri and drives the window by
// control name. The Lotto and year-index snapshots taken in Apri let LottoIntatto prove that the
// window writes only SuperEnalotto.ind.
class InputSuperEnalottoTest : public ::testing::Test {
protected:
    // Draws from Tuesday 02/01/2007 to Saturday 13/01/2007 (numbers 1..6 in the year).
    static std::vector<Archivi::RecordSuperEnalotto> Gennaio()
    {
        // Record i gets numbers i+1, i+11, ..., i+51, Jolly i+61, Superstar i+71 and year number
        // i+1. The last draw (i = 5) therefore shows 6..56, Jolly 66 and Superstar 76, as
        // NuovaEstrazioneConJollyESuperstar checks.
        std::vector<Archivi::RecordSuperEnalotto> r;
        const char* date[] = {"02/01/2007", "04/01/2007", "06/01/2007", "09/01/2007", "11/01/2007", "13/01/2007"};
        for (int i = 0; i < 6; ++i)
            r.push_back(Prova::CreaRecordSuper(date[i], {i + 1, i + 11, i + 21, i + 31, i + 41, i + 51}, i + 61, i + 71,
                                               i + 1));
        return r;
    }
    frmInputEstrazioniSuperEnalotto* Apri(const std::vector<Archivi::RecordSuperEnalotto>& super)
    {
        // One Lotto draw is enough to make the Lotto archive and anni.ind exist, so they can be
        // snapshotted and compared later.
        amb.cartella.Lotto({{"02/01/2007", Prova::RuoteCampione(1)}}).Super(super);
        EXPECT_EQ(amb.cartella.Apri(), "");
        // The snapshots are taken after the archives are opened and before the window is shown, so
        // any later change to them comes from the window.
        lotto = Prova::LeggiFile(amb.cartella.Archivi() / "Estrazioni.ind");
        anni = Prova::LeggiFile(amb.cartella.Archivi() / "anni.ind");
        return Finestre::Mostra<frmInputEstrazioniSuperEnalotto>(nullptr);
    }
    // Rereads the whole file on each call, so each comparison sees the bytes on disk at that
    // moment.
    std::string Super() const { return Prova::LeggiFile(amb.cartella.Archivi() / "SuperEnalotto.ind"); }
    // The Lotto archive and the year index are never touched by this window.
    void LottoIntatto() const
    {
        EXPECT_EQ(Prova::LeggiFile(amb.cartella.Archivi() / "Estrazioni.ind"), lotto);
        EXPECT_EQ(Prova::LeggiFile(amb.cartella.Archivi() / "anni.ind"), anni);
    }
    // Boxes 1..6 hold the numbers, 7 the Jolly and 8 the Superstar, as the loaded draws show (box
    // 7 = 66, box 8 = 76 for the last January draw).
    static QLineEdit* Casella(QWidget* f, int i) { return Controllo<QLineEdit>(f, QString("txtEstratto_%1").arg(i)); }
    // A zero writes an empty box, and a vector shorter than eight leaves the remaining boxes as
    // they were. This is how tests leave out the Jolly or the Superstar.
    static void ScriviNumeri(QWidget* f, const std::vector<int>& n)
    {
        for (std::size_t i = 0; i < n.size(); ++i)
            Scrivi(f, QString("txtEstratto_%1").arg(i + 1), n[i] ? QString::number(n[i]) : QString());
    }
    static QString Data(QWidget* f) { return Testo(f, "txtGiorno") + "/" + Testo(f, "txtMese") + "/" + Testo(f, "txtAnno"); }
    // The save button is enabled while a draw is being edited. Tests use it to check that a
    // refused or failed save leaves the user's input in place.
    static bool InModifica(QWidget* f) { return Controllo<QPushButton>(f, "cmdMemorizza")->isEnabled(); }

    Prova::AmbienteFinestre amb;
    std::string lotto, anni;
};

TEST_F(InputSuperEnalottoTest, NuovaEstrazioneConJollyESuperstar)
{
    const auto gennaio = Gennaio();
    auto* f = Apri(gennaio);
    const std::string prima = Super();
    EXPECT_EQ(f->objectName(), "frmInputEstrazioniSuperEnalotto");
    EXPECT_EQ(f->windowTitle(), "Inserimento estrazioni Superenalotto");
    // On opening, the window shows the last stored draw, i = 5 of Gennaio.
    EXPECT_EQ(Data(f), "13/01/2007");
    EXPECT_EQ(Casella(f, 7)->text(), "66");
    EXPECT_EQ(Casella(f, 8)->text(), "76");
    EXPECT_EQ(Testo(f, "Label1_1"), "Sestina vincente");

    Premi(f, "cmdNuova");   // after Saturday: Tuesday
    EXPECT_EQ(Data(f), "16/01/2007");
    EXPECT_EQ(Testo(f, "lblGiornoEstraz"), "martedì");
    // The year number is the last draw's 6 plus one.
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "7");
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(Casella(f, i)->isReadOnly()) << i;
    ScriviNumeri(f, {5, 17, 29, 44, 63, 88, 12, 5});   // Superstar may equal a number
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;

    // The expected 20-byte record holds year number 7, the date as eight digits without slashes,
    // the six numbers as single bytes (5, 17, 29, 44, 63, 88 = 0x05 ... 0x58), Jolly 12 and
    // Superstar 5, then two ASCII bytes and a zero byte.
    const std::string atteso = std::string("\x07" "16012007") + "\x05\x11\x1d\x2c\x3f\x58" + "\x0c\x05" + "33" +
                               std::string(1, '\0');
    // Exactly one record is appended, and every earlier byte is left as it was.
    ASSERT_EQ(Super().size(), prima.size() + 20);
    EXPECT_EQ(Super().substr(0, prima.size()), prima);
    EXPECT_EQ(Super().substr(prima.size()), atteso);
    EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 7);
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->maximum(), 7);
    EXPECT_EQ(Controllo<QSlider>(f, "Slider1")->value(), 7);
    // After saving, the window returns to browsing the new draw with read-only boxes.
    EXPECT_TRUE(Casella(f, 1)->isReadOnly());
    EXPECT_EQ(Casella(f, 8)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    LottoIntatto();
}

TEST_F(InputSuperEnalottoTest, VentiCifreIncollateInCoppie)
{
    auto* f = Apri(Gennaio());
    Premi(f, "cmdNuova");
    // The twenty digits are read two at a time, and the first sixteen give 01..08 for the eight
    // boxes.
    Scrivi(f, "Text1", "01020304050607080910");
    Premi(f, "cmdInserisci");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(Casella(f, i)->text(), QString("0%1").arg(i)) << i;
    EXPECT_TRUE(amb.messaggi.Vuoto());

    Scrivi(f, "Text1", "12 34 95 11 22 33 44 55");   // 95 stops the decoding at box 3
    Premi(f, "cmdInserisci");
    EXPECT_EQ(Casella(f, 2)->text(), "34");
    // The box where decoding stopped is emptied, while the boxes after it keep the values from the
    // previous paste.
    EXPECT_EQ(Casella(f, 3)->text(), "");
    EXPECT_EQ(Casella(f, 4)->text(), "04");
    EXPECT_EQ(amb.messaggi.Ultimo().testo,
              "Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !");
}

TEST_F(InputSuperEnalottoTest, SenzaJollyESuperstarChiedeEMemorizza)
{
    auto* f = Apri(Gennaio());
    const std::string prima = Super();
    Premi(f, "cmdNuova");
    ScriviNumeri(f, {5, 17, 29, 44, 63, 88});
    Premi(f, "cmdMemorizza");   // the default answer is No
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Mancano alcuni numeri. Memorizzi ugualmente ?"});
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbYesNo + vbExclamation + vbDefaultButton2);
    // Answering No writes nothing and leaves the window in edit mode.
    EXPECT_EQ(Super(), prima);
    EXPECT_TRUE(InModifica(f));

    amb.messaggi.Rispondi(vbYes);
    Premi(f, "cmdMemorizza");
    ASSERT_EQ(Super().size(), prima.size() + 20);
    // Offsets 15 and 16 of the new record (1 year byte + 8 date bytes + 6 numbers) hold the
    // missing Jolly and Superstar as zero bytes.
    EXPECT_EQ(Super().substr(prima.size() + 15, 2), std::string(2, '\0'));
}

TEST_F(InputSuperEnalottoTest, JollyUgualeAUnNumeroRifiutato)
{
    auto* f = Apri(Gennaio());
    const std::string prima = Super();
    Premi(f, "cmdNuova");
    // The Jolly 29 repeats the third number, unlike the Superstar, which may repeat a number.
    ScriviNumeri(f, {5, 17, 29, 44, 63, 88, 29, 3});
    Premi(f, "cmdMemorizza");
    // There is exactly one message: the duplicate is refused outright, with no question about
    // saving anyway.
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Ci sono numeri uguali: correggere l'estrazione prima di memorizzarla !");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, vbCritical);
    EXPECT_EQ(Super(), prima);
    EXPECT_TRUE(InModifica(f));

    amb.messaggi.Svuota();
    // With the duplicate gone, the out-of-range Jolly is refused next, again without writing.
    Scrivi(f, "txtEstratto_7", "91");
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"inserisci un numero tra 1 e 90 !"});
    EXPECT_EQ(Super(), prima);
}

TEST_F(InputSuperEnalottoTest, CorrezioneConservaIlByteDiRiserva)
{
    auto gennaio = Gennaio();
    // Record index 2 (06/01/2007) gets a nonzero Riserva and an empty sixth number.
    gennaio[2].Riserva = 5;
    gennaio[2].Numeri[5] = 0;   // a draw missing a number still shows its Jolly and Superstar
    auto* f = Apri(gennaio);
    const std::string prima = Super();
    // The slider is 1-based, so value 3 shows record index 2.
    Controllo<QSlider>(f, "Slider1")->setValue(3);
    // A zero number is shown as "0", not as an empty box.
    EXPECT_EQ(Casella(f, 6)->text(), "0");
    EXPECT_EQ(Casella(f, 7)->text(), "63");
    EXPECT_EQ(Casella(f, 8)->text(), "73");
    Premi(f, "cmdCorreggi");
    Scrivi(f, "txtEstratto_6", "90");
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
    auto atteso = gennaio[2];
    atteso.Numeri[5] = 90;
    const std::string dopo = Super();
    // A correction rewrites the record in place. The file size stays the same, record 3 at bytes
    // 40..59 is replaced by the edited one with Riserva still 5, and the other two regions are
    // unchanged.
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.substr(0, 40), prima.substr(0, 40));
    EXPECT_EQ(dopo.substr(40, 20), Bytes(atteso));
    EXPECT_EQ(dopo.substr(60), prima.substr(60));
    LottoIntatto();
}

TEST_F(InputSuperEnalottoTest, PrimaEstrazioneDellAnno)
{
    // The archive ends on Saturday 30/12/2006 with year number 154, so the next draw falls in a
    // new year.
    auto* f = Apri({Prova::CreaRecordSuper("28/12/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 153),
                    Prova::CreaRecordSuper("30/12/2006", {1, 2, 3, 4, 5, 7}, 8, 9, 154)});
    Premi(f, "cmdNuova");
    EXPECT_EQ(Data(f), "02/01/2007");
    // Crossing into 2007 restarts the year number at 1.
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "1");
    EXPECT_EQ(Testo(f, "lblAnnoEstrazione"), " / 2007");
    Premi(f, "cmdPrecedente");
    Premi(f, "cmdPrecedente");   // 31/12/2006: back in the last draw's year
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "155");
    Premi(f, "cmdSuccessiva");
    // Moving forward to 01/01/2007 returns to the new year and to number 1.
    EXPECT_EQ(Testo(f, "lblNumeroAnnoEstraz"), "1");
    ScriviNumeri(f, {10, 20, 30, 40, 50, 60, 70, 80});
    Premi(f, "cmdMemorizza");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    const std::string b = Super();
    // There are now three 20-byte records, and the new one starts at byte 40 with year number 1
    // and the date shown when saving.
    ASSERT_EQ(b.size(), 60u);
    EXPECT_EQ(b[40], 1);
    EXPECT_EQ(b.substr(41, 8), "01012007");
    EXPECT_EQ(b.substr(57, 2), "32");   // proposed Tuesday, Monday shown
    LottoIntatto();
}

TEST_F(InputSuperEnalottoTest, ScritturaFallitaENonSuccessiva)
{
    auto* f = Apri(Gennaio());
    const std::string prima = Super();
    Premi(f, "cmdNuova");
    ScriviNumeri(f, {5, 17, 29, 44, 63, 88, 12, 5});
    // Makes the next SuperEnalotto record write fail. A failed save must leave the archive and the
    // draw count unchanged and keep the input editable.
    Archivi::FileRecord<Archivi::RecordSuperEnalotto>::SimulaGuastoProssimaScrittura();
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Testi(),
              std::vector<std::string>{"Errore durante la scrittura dell'archivio SuperEnalotto.ind: l'estrazione non è "
                                       "stata memorizzata e l'archivio è rimasto com'era."});
    EXPECT_EQ(Super(), prima);
    EXPECT_EQ(SuperEnalotto::NumeroEstrazioni(), 6);
    EXPECT_TRUE(InModifica(f));

    // Another window appends a later draw meanwhile.
    ASSERT_EQ(Archivi::ArchivioSuper().Aggiungi(Prova::CreaRecordSuper("18/01/2007", {1, 2, 3, 4, 5, 6}, 7, 8, 7)),
              Archivi::Esito::Ok);
    amb.messaggi.Svuota();
    // The retry now fails the order check, because 16/01/2007 is not after the 18/01/2007 record
    // just appended.
    Premi(f, "cmdMemorizza");
    EXPECT_EQ(amb.messaggi.Testi(),
              std::vector<std::string>{"L'estrazione del 16/01/2007 non è successiva all'ultima estrazione in archivio "
                                       "(18/01/2007): l'estrazione non è stata memorizzata."});
    // The only growth is the record added by the other window.
    EXPECT_EQ(Super().size(), prima.size() + 20);
}

TEST_F(InputSuperEnalottoTest, ChiusuraEGuida)
{
    auto* f = Apri(Gennaio());
    Premi(f, "cmdAiuto");
    // The help button opens topic 1010.
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1010});
    Premi(f, "cmdNuova");
    Scrivi(f, "txtEstratto_8", "3");
    // Cancel on the save question keeps the window open with its input.
    amb.messaggi.Rispondi(vbCancel);
    Premi(f, "cmdEsci");
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Salvare i dati prima di chiudere?"});
    EXPECT_TRUE(f->isVisible());
    amb.messaggi.Rispondi(vbYes);   // "Sì" with one number only: "Mancano alcuni numeri", default No
    Premi(f, "cmdEsci");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Mancano alcuni numeri. Memorizzi ugualmente ?");
}

TEST_F(InputSuperEnalottoTest, Aspetto)
{
    auto* f = Apri(Gennaio());
    Premi(f, "cmdNuova");
    ScriviNumeri(f, {5, 17, 29, 44, 63, 88, 12});
    // adjustSize gives the window its natural size before the grab, so the width check measures
    // the laid-out form.
    f->adjustSize();
    const QPixmap immagine = f->grab();
    EXPECT_GT(immagine.width(), 300);
    const QString cartella = qEnvironmentVariable("STELLVORO_CATTURE");
    // The screenshots, and the save between them, happen only when STELLVORO_CATTURE names a
    // folder. Otherwise the test only checks the grab width.
    if (!cartella.isEmpty()) {
        immagine.save(QDir(cartella).filePath("frmInputEstrazioniSuperEnalotto-nuova.png"));
        // The Superstar box is empty, so saving asks about missing numbers, and Yes lets the draw
        // be stored.
        amb.messaggi.Rispondi(vbYes);
        Premi(f, "cmdMemorizza");
        f->grab().save(QDir(cartella).filePath("frmInputEstrazioniSuperEnalotto-consulta.png"));
    }
}

} // namespace

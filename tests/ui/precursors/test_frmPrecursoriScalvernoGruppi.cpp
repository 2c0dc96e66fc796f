#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>

#include "core/base/Ansi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"
#include "support/FinestreDiProva.h"
#include "support/ScritturaInterrotta.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Testo;
using Righe = std::vector<std::vector<std::string>>;

std::string Data(QWidget* f, const char* nome) { return Controllo<QDateEdit>(f, nome)->date().toString("dd/MM/yyyy").toStdString(); }
std::vector<int> Spuntati(QWidget* f, const QString& prefisso, int da, int a)
{
    std::vector<int> s;
    for (int i = da; i <= a; ++i)
        if (Controllo<QCheckBox>(f, QString("%1_%2").arg(prefisso).arg(i))->isChecked()) s.push_back(i);
    return s;
}
ModelloLista* Lista(QWidget* f, int i) { return Controllo<ListaNumerica>(f, QString("ListView_%1").arg(i))->Modello(); }
// The rows of a list as it shows them.
Righe Mostrate(QWidget* f, int lista) { return Prova::RigheMostrate(f, QString("ListView_%1").arg(lista)); }
std::vector<std::string> Nomi(QWidget* f)
{
    std::vector<std::string> n;
    for (const auto& r : Mostrate(f, 2)) n.push_back(r[0]);
    return n;
}
std::vector<std::string> Spuntate(QWidget* f)
{
    std::vector<std::string> n;
    auto* m = Lista(f, 2);
    for (int r : m->RigheSpuntate()) n.push_back(m->TestoCella(r, 0).toStdString());
    return n;
}
const Righe Predefinite = {{"Tabellone Quarzini", "    1", "     90", "  1"},
                           {"Ambi integrali", "    2", "   4005", "  2"},
                           {"Terzine integrali", "    3", " 117480", "  3"}};
const std::string NonValido = "File formazioni numeriche non valido!";
const std::string Errati = "Attenzione: ci sono valori errati o uguali per la formazione numerica ";
// A name of at least `caratteri` characters (the "è" in it one character, two bytes in UTF-8).
std::string NomeLungo(std::size_t caratteri)
{
    std::string nome;
    for (std::size_t n = 0; n < caratteri;) {
        const std::string pezzo = "Formazione è lunga " + std::to_string(n) + " ";
        nome += pezzo;
        n += pezzo.size() - 1;
    }
    return nome;
}
// The same cut to exactly `caratteri` characters.
std::string NomeDi(std::size_t caratteri) { return QString::fromStdString(NomeLungo(caratteri)).left(static_cast<qsizetype>(caratteri)).toStdString(); }
// The refusal of a name over 1000 characters: the name shown cut at 300.
std::vector<std::string> NomeRifiutato(const std::string& nome)
{
    return {"Attenzione: il nome della formazione numerica " + QString::fromStdString(nome).left(300).toStdString() + "… supera i 1000 caratteri",
            "File formazioni numeriche non valido!"};
}

class FormazioniNumericheTest : public ::testing::Test {
protected:
    // The shipped archive and formations file, then the window.
    frmPrecursoriScalvernoGruppi* Apri(const std::string& impostazioni = "", bool formazioniSpedite = true)
    {
        amb.cartella.ArchiviSpediti();
        if (formazioniSpedite) amb.cartella.Formazioni();
        amb.cartella.Impostazioni(impostazioni);
        EXPECT_EQ(amb.cartella.Apri(), "");
        return frmPrecursoriScalvernoGruppi::Mostra(sessione);
    }
    std::filesystem::path File(const std::string& nome, const std::string& byte)
    {
        const auto p = amb.cartella.Percorso() / nome;
        Prova::ScriviFile(p, byte);
        return p;
    }
    void Chiudi(QWidget* f)
    {
        f->close();
        Prova::ElaboraEventi();
    }
    std::vector<std::string> Messaggi() const { return amb.messaggi.Testi(); }
    // The formations window's session, kept here as the main window keeps it: a fresh one for
    // each test, declared before the windows' environment so that it outlives them.
    Precursori::SessioneFormazioniNumeriche sessione;
    Prova::AmbienteFinestre amb;
};

// ------------------------------------------------------------------ opening

TEST_F(FormazioniNumericheTest, AllaPrimaApertura)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->objectName(), "frmPrecursoriScalvernoGruppi");
    EXPECT_EQ(f->windowTitle(), "   La scia inversa dei precursori (formazioni numeriche) - Ideato da Scalverno");
    EXPECT_NEAR(Finestre::TwipsDaPixel(f->geometry().x()), 1000, 15);
    EXPECT_NEAR(Finestre::TwipsDaPixel(f->geometry().y()), 1000, 15);
    EXPECT_EQ(Spuntati(f, "chkNumero", 1, 90).size(), 90u);
    EXPECT_EQ(Testo(f, "lblSelezionati"), " 90");
    const QPalette p = Controllo<QCheckBox>(f, "chkNumero_7")->palette();
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(p.color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(Spuntati(f, "chkRuota", 1, 11), std::vector<int>{1});
    EXPECT_EQ(f->findChild<QWidget*>("chkRuota_0"), nullptr);
    EXPECT_EQ(Data(f, "DTPickerVerifica"), "21/08/2026");
    EXPECT_EQ(Data(f, "DTPickerA"), "11/08/2026");
    EXPECT_EQ(Data(f, "DTPickerDa"), "11/08/2011");
    EXPECT_EQ(Testo(f, "cboQuanti"), "Ambi");
    EXPECT_EQ(Testo(f, "cboRisultati"), "5");
    EXPECT_EQ(Testo(f, "cboSceltaelaborazione"), "Analizza precursori delle ambate");
    EXPECT_EQ(Testo(f, "txtPrecedenti"), "6");
    EXPECT_EQ(Testo(f, "txtPresenzeMinime"), "2");
    EXPECT_EQ(Testo(f, "txtSuccessivi"), "6");
    EXPECT_EQ(Testo(f, "txtElementi"), "2");
    EXPECT_TRUE(Controllo(f, "fraTag")->isHidden());
    EXPECT_TRUE(Controllo(f, "fraVediFormazioni")->isHidden());
    EXPECT_EQ(Controllo<QAction>(f, "mnuFileFormazioni")->text(), "File Formazioni numeriche...");
    Righe attese = Predefinite;
    for (const auto& r : Righe{{"Cadenze", "    4", "     10", "  9"},
                               {"Decine", "    5", "      9", " 10"},
                               {"Figure", "    6", "      9", " 10"},
                               {"Ambi a distanza 45", "    7", "     45", "  2"}})
        attese.push_back(r);
    EXPECT_EQ(Mostrate(f, 2), attese);
    EXPECT_TRUE(Spuntate(f).empty());
    EXPECT_EQ(Testo(f, "lblFormazioniSelezionate"), "0");
    const auto stile = Lista(f, 2)->index(0, 0).data(Qt::ForegroundRole).value<QColor>();
    EXPECT_EQ(stile, QColor(0, 0, 128));
    EXPECT_TRUE(Lista(f, 2)->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    const std::vector<std::string> titoli0 = {"Ambata", "Presenze", "Formazione numerica", "Elemento", "Ricorrenze", "% presenze",
                                              "Pres. pure"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Lista(f, 0)->headerData(c, Qt::Horizontal).toString().toStdString(), titoli0[static_cast<std::size_t>(c)]);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", "x"), "x");   // the default file is not written
    // A second request shows the same window.
    EXPECT_EQ(frmPrecursoriScalvernoGruppi::Mostra(sessione), f);
}

// ------------------------------------------------------------------ loading

struct CasoCaricamento {
    const char* nome;
    std::string byte;
    Righe dopo;                       // rows after the built-ins (complete load)
    std::vector<std::string> messaggi;
    std::string terzine = " 117480";
};

std::vector<CasoCaricamento> CasiCaricamento()
{
    return {
        {"vuoto", "", {}, {}},
        {"righe vuote", "\r\n\r\n\r\n", {}, {}},
        {"esempio", "[Cadenza 7]\r\n7.17.27.37.47.57.67.77.87\r\n\r\n[Ambi a distanza 45]\r\n1.46\r\n2.47\r\n",
         {{"Cadenza 7", "    4", "      1", "  9"}, {"Ambi a distanza 45", "    5", "      2", "  2"}}, {}},
        {"elementi prima della prima intestazione", "1.2.3\r\n4.5.6\r\n", {}, {}, " 117482"},
        {"numero ripetuto", "[A]\r\n1.2\r\n5.5\r\n", {}, {Errati + "A - Elemento n. 2", NonValido}},
        {"91", "[A]\r\n91\r\n", {}, {Errati + "A - Elemento n. 1", NonValido}},
        {"zero", "[A]\r\n3\r\n0.12\r\n", {}, {Errati + "A - Elemento n. 2", NonValido}},
        {"due punti", "[A]\r\n1..2\r\n", {}, {NonValido}},
        {"punto finale", "[A]\r\n1.2.\r\n", {}, {NonValido}},
        {"lettera", "[A]\r\n1.x\r\n", {}, {NonValido}},
        {"riga di spazi", "[A]\r\n   \r\n", {}, {NonValido}},
        {"intestazione dopo intestazione", "[A]\r\n[B]\r\n1\r\n", {}, {"La formazione A non contiene elementi validi!"}},
        {"intestazione in fondo", "[A]\r\n1\r\n[Ultima]\r\n", {}, {"La formazione Ultima non contiene elementi validi!"}},
        {"spazi", "[A]\r\n  12 .  34  \r\n", {{"A", "    4", "      1", "  2"}}, {}},
        {"dimensioni diverse", "[A]\r\n1.2\r\n3.4.5\r\n", {{"A", "    4", "      2", "  2"}}, {}},
        {"parentesi", "[Quartine\r\n1.2.3.4\r\nxy[Z]w\r\n5\r\n", {{"Quartine", "    4", "      1", "  4"}, {"y[Z", "    5", "      1", "  1"}},
         {}},
        {"solo LF", "[A]\n1.2\n\n[B]\n3\n", {{"A", "    4", "      1", "  2"}, {"B", "    5", "      1", "  1"}}, {}},
        // A name is at most 1000 characters; the file of a longer one is refused.
        {"nome di 1000 caratteri", "[" + Ansi::DaUtf8(NomeDi(1000)) + "]\r\n1\r\n", {{NomeDi(1000), "    4", "      1", "  1"}}, {}},
        {"nome di 1001 caratteri", "[A]\r\n1\r\n\r\n[" + Ansi::DaUtf8(NomeDi(1001)) + "]\r\n1\r\n", {}, NomeRifiutato(NomeDi(1001))},
        {"nome di milioni di caratteri", "[" + Ansi::DaUtf8(NomeLungo(10'000'000)) + "]\r\n1\r\n", {}, NomeRifiutato(NomeLungo(301))},
    };
}

// Each file as the default file at the first opening: the rows, the messages, the setting,
// and the window open with the three built-ins after a failure.
TEST_F(FormazioniNumericheTest, CaricamentoDelFilePredefinito)
{
    for (const auto& c : CasiCaricamento()) {
        SCOPED_TRACE(c.nome);
        sessione = {};   // as at the program's start
        amb.messaggi.Svuota();
        File("Formazioni.txt", c.byte);
        auto* f = Apri("[Options]\r\nFileFormazioni=\r\n", false);
        ASSERT_TRUE(f);
        EXPECT_EQ(Messaggi(), c.messaggi);
        Righe attese = Predefinite;
        attese[2][2] = c.terzine;
        for (const auto& r : c.dopo) attese.push_back(r);
        EXPECT_EQ(Mostrate(f, 2), attese);
        EXPECT_EQ(f->Formazioni().size(), attese.size());
        for (const auto& m : amb.messaggi.Tutti()) {
            EXPECT_EQ(m.Icona(), Messaggi::vbCritical);
            EXPECT_EQ(m.titolo, m.testo == NonValido ? "" : "Errore");
        }
        EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", "x"), "");
        EXPECT_TRUE(amb.dialoghi.chiamate.empty());
        Chiudi(f);
    }
}

// The same files chosen in the open dialog through the menu, after the shipped file: a
// complete file replaces the list and is written to the setting; a failed one leaves the
// seven rows listed and usable and empties the setting.
TEST_F(FormazioniNumericheTest, CaricamentoDalMenu)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    const Righe spedite = Mostrate(f, 2);
    for (const auto& c : CasiCaricamento()) {
        SCOPED_TRACE(c.nome);
        amb.messaggi.Svuota();
        const auto p = File("scelto.txt", c.byte);
        amb.dialoghi.fileDaAprire.push_back(p.string());
        Controllo<QAction>(f, "mnuFileFormazioni")->trigger();
        EXPECT_EQ(Messaggi(), c.messaggi);
        ASSERT_FALSE(amb.dialoghi.chiamate.empty());
        EXPECT_EQ(amb.dialoghi.chiamate.back().titolo, "Apri il file formazioni numeriche");
        EXPECT_EQ(amb.dialoghi.chiamate.back().filtro, "File di testo (*.Txt)|*.txt");
        if (c.messaggi.empty()) {
            Righe attese = Predefinite;
            attese[2][2] = c.terzine;
            for (const auto& r : c.dopo) attese.push_back(r);
            EXPECT_EQ(Mostrate(f, 2), attese);
            EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), p.string());
            // back to the shipped file
            amb.dialoghi.fileDaAprire.push_back((amb.cartella.Percorso() / "Formazioni.txt").string());
            Controllo<QAction>(f, "mnuFileFormazioni")->trigger();
        } else {
            EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", "x"), "");
            EXPECT_EQ(f->FileFormazioniCorrente(), p.string());
        }
        EXPECT_EQ(Mostrate(f, 2), spedite);
        EXPECT_EQ(f->Formazioni().size(), 7u);
        EXPECT_TRUE(f->isVisible());
    }
}

TEST_F(FormazioniNumericheTest, FileVuotoSceltoNelDialogoScriveLImpostazione)
{
    File("Formazioni.txt", "[A]\r\n1\r\n");
    const auto p = File("vuoto.txt", "\r\n\r\n");
    amb.dialoghi.fileDaAprire.push_back(p.string());
    auto* f = Apri("[Options]\r\nFileFormazioni=" + (amb.cartella.Percorso() / "sparito.txt").string() + "\r\n", false);
    ASSERT_TRUE(f);
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(Mostrate(f, 2), Predefinite);
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), p.string());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(FormazioniNumericheTest, SenzaFileLaFinestraNonSiApre)
{
    // No default file and the dialog cancelled: the window is not shown.
    auto* f = Apri("", false);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{NonValido});
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Istanza<frmPrecursoriScalvernoGruppi>(), nullptr);
    // A later request with a file opens it.
    amb.cartella.Formazioni();
    ASSERT_TRUE(frmPrecursoriScalvernoGruppi::Mostra(sessione));
}

TEST_F(FormazioniNumericheTest, FormazioneSenzaElementiNelFilePredefinitoNonBlocca)
{
    File("Formazioni.txt", "[A]\r\n[B]\r\n1.2\r\n");
    auto* f = Apri("", false);
    ASSERT_TRUE(f);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"La formazione A non contiene elementi validi!"});
    EXPECT_EQ(Mostrate(f, 2), Predefinite);
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", "x"), "");
    // The rows listed are whole formations: a run over one works.
    Lista(f, 2)->ImpostaSpunta(0, true);
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
    Prova::Premi(f, "cmdCalcola");
    EXPECT_FALSE(Mostrate(f, 0).empty());
    // The menu chooses another file.
    amb.cartella.Formazioni();
    const auto altro = File("Altre.txt", Prova::LeggiFile(amb.cartella.Percorso() / "Formazioni.txt"));
    File("Formazioni.txt", "[A]\r\n[B]\r\n1.2\r\n");
    amb.dialoghi.fileDaAprire.push_back(altro.string());
    Controllo<QAction>(f, "mnuFileFormazioni")->trigger();
    EXPECT_EQ(Mostrate(f, 2).size(), 7u);
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), altro.string());
    // Reopened, the setting's file opens.
    Chiudi(f);
    f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    EXPECT_EQ(Mostrate(f, 2).size(), 7u);
}

// A formations file another process is saving: the user is told it is in use (not invalid).
// Chosen through the menu, it replaces nothing: the formations in force stay listed, with their
// file in the setting. Named by the setting at the opening, it stays there for the next one.
TEST_F(FormazioniNumericheTest, FileInUsoNonSostituisceNulla)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    const Righe spedite = Mostrate(f, 2);
    const auto spedito = (amb.cartella.Percorso() / "Formazioni.txt").string();
    const auto scelto = File("scelto.txt", "[A]\r\n1.2\r\n");
    {
        Prova::FileInUso inUso(scelto);
        amb.dialoghi.fileDaAprire.push_back(scelto.string());
        Controllo<QAction>(f, "mnuFileFormazioni")->trigger();
    }
    EXPECT_EQ(Messaggi(), std::vector<std::string>{scelto.string() + " è in uso da un altro programma: riprovare tra qualche istante."});
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(Mostrate(f, 2), spedite);
    EXPECT_EQ(f->Formazioni().size(), 7u);
    EXPECT_EQ(f->FileFormazioniCorrente(), spedito);
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), spedito);

    Chiudi(f);
    sessione = {};   // as at the program's start
    amb.messaggi.Svuota();
    {
        Prova::FileInUso inUso(spedito);
        EXPECT_EQ(frmPrecursoriScalvernoGruppi::Mostra(sessione), nullptr);
    }
    EXPECT_EQ(Messaggi(), std::vector<std::string>{spedito + " è in uso da un altro programma: riprovare tra qualche istante."});
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), spedito);
    Prova::ElaboraEventi();
    f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    EXPECT_EQ(Mostrate(f, 2), spedite);
}

TEST_F(FormazioniNumericheTest, MenuAnnullatoConservaIlFile)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    Prova::Premi(f, "cmdSelezionaTutto");
    const auto prima = Mostrate(f, 2);
    Controllo<QAction>(f, "mnuFileFormazioni")->trigger();   // the dialog answers "cancelled"
    EXPECT_EQ(Mostrate(f, 2), prima);
    EXPECT_EQ(Spuntate(f).size(), 7u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), (amb.cartella.Percorso() / "Formazioni.txt").string());
    // The menu always asks: the default file is not taken again.
    Chiudi(f);
    f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 1u);   // the setting names the file
}

// ------------------------------------------------------------------ formation list

TEST_F(FormazioniNumericheTest, SelezionePerDimensione)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    struct Caso {
        const char* testo;
        std::vector<std::string> spuntate;
    };
    for (const Caso& c : {Caso{"2", {"Ambi integrali", "Ambi a distanza 45"}}, Caso{"10", {"Decine", "Figure"}},
                          Caso{"3", {"Terzine integrali"}}, Caso{"", {}}, Caso{"0", {}}}) {
        SCOPED_TRACE(c.testo);
        Controllo<QLineEdit>(f, "txtElementi")->setText(c.testo);
        Prova::Premi(f, "cmdAggiorna");
        EXPECT_EQ(Spuntate(f), c.spuntate);
        EXPECT_EQ(Testo(f, "lblFormazioniSelezionate").toStdString(), std::to_string(c.spuntate.size()));
    }
    Prova::Premi(f, "cmdSelezionaTutto");
    EXPECT_EQ(Spuntate(f).size(), 7u);
    EXPECT_EQ(Testo(f, "lblFormazioniSelezionate"), "7");
    Prova::Premi(f, "cmdSelezionaTutto");
    EXPECT_TRUE(Spuntate(f).empty());
    EXPECT_EQ(Testo(f, "lblFormazioniSelezionate"), "0");
    // The toggle outlives the window.
    Prova::Premi(f, "cmdSelezionaTutto");
    Chiudi(f);
    f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    Prova::Premi(f, "cmdSelezionaTutto");
    EXPECT_TRUE(Spuntate(f).empty());
    // A row checked by hand changes only that row; the run reads the checked rows in table order.
    Lista(f, 2)->ImpostaSpunta(6, true);
    Lista(f, 2)->ImpostaSpunta(1, true);
    EXPECT_EQ(Testo(f, "lblFormazioniSelezionate"), "0");
    EXPECT_EQ(f->Opzioni().Formazioni, (std::vector<std::int32_t>{1, 6}));
    // Sorted by "N." twice: the other order, the ticks kept.
    auto* lista = Controllo<ListaNumerica>(f, "ListView_2");
    lista->header()->sectionClicked(1);
    EXPECT_EQ(Nomi(f).front(), "Ambi a distanza 45");
    lista->header()->sectionClicked(1);
    EXPECT_EQ(Nomi(f).front(), "Tabellone Quarzini");
    EXPECT_EQ(Spuntate(f), (std::vector<std::string>{"Ambi integrali", "Ambi a distanza 45"}));
}

TEST_F(FormazioniNumericheTest, VisoreDegliElementi)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    auto* lista = Controllo<ListaNumerica>(f, "ListView_2");
    auto mostra = [&](int riga) {
        const QModelIndex i = lista->model()->index(riga, 0);
        lista->setCurrentIndex(i);
        emit lista->doubleClicked(i);
    };
    mostra(1);
    EXPECT_FALSE(Controllo(f, "fraTag")->isHidden());
    EXPECT_EQ(Testo(f, "lblNomeFormazione"), "Ambi integrali");
    EXPECT_EQ(Testo(f, "lblnElemento"), "1");
    EXPECT_EQ(Testo(f, "txtTag"), " 1. 2");
    for (const char* atteso : {" 1. 3", " 1. 4", " 1. 5"}) {
        Prova::Premi(f, "cmdProx");
        EXPECT_EQ(Testo(f, "txtTag"), atteso);
    }
    for (int i = 5; i <= 4005; ++i) Prova::Premi(f, "cmdProx");
    EXPECT_EQ(Testo(f, "lblnElemento"), "4005");
    EXPECT_EQ(Testo(f, "txtTag"), "89.90");
    Prova::Premi(f, "cmdProx");
    EXPECT_EQ(Testo(f, "txtTag"), " 1. 2");
    EXPECT_EQ(Testo(f, "lblnElemento"), "1");
    mostra(5);
    for (int i = 1; i < 9; ++i) Prova::Premi(f, "cmdProx");
    EXPECT_EQ(Testo(f, "lblNomeFormazione"), "Figure");
    EXPECT_EQ(Testo(f, "txtTag"), " 9.18.27.36.45.54.63.72.81.90");
    Prova::Premi(f, "cmdChiudi");
    EXPECT_TRUE(Controllo(f, "fraTag")->isHidden());
    EXPECT_EQ(Testo(f, "txtTag"), "");
}

// A formation named with the most characters a name may have: the list shows the name cut at
// 300 characters with "…", the element viewer where its label ends; the data keep it whole.
TEST_F(FormazioniNumericheTest, NomeLunghissimoMostratoTagliato)
{
    const std::string nome = NomeDi(1000);
    std::string byte = "[" + Ansi::DaUtf8(nome) + "]\r\n";
    for (int n = 1; n <= 90; ++n) byte += std::to_string(n) + "\r\n";
    amb.cartella.ArchiviSpediti();
    File("Formazioni.txt", byte);
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    // After the three built in.
    ASSERT_EQ(Lista(f, 2)->Righe(), 4);
    EXPECT_EQ(Lista(f, 2)->index(3, 0).data().toString(), QString::fromStdString(nome).left(300) + QChar(0x2026));
    EXPECT_EQ(Nomi(f)[3], nome);
    EXPECT_EQ(f->Formazioni()[3].Nome, nome);
    auto* formazioni = Controllo<ListaNumerica>(f, "ListView_2");
    formazioni->setCurrentIndex(formazioni->model()->index(3, 0));
    emit formazioni->doubleClicked(formazioni->currentIndex());
    // The viewer's label: the name's beginning, cut where the label ends.
    const QString etichetta = Testo(f, "lblNomeFormazione");
    EXPECT_TRUE(etichetta.endsWith(QChar(0x2026)));
    EXPECT_TRUE(QString::fromStdString(nome).startsWith(etichetta.chopped(1)));
    EXPECT_GT(etichetta.size(), 10);
}

// The result lists show a long formation name cut likewise; the report names it whole.
TEST_F(FormazioniNumericheTest, NomeLungoNeiRisultatiEIntegroNelRapporto)
{
    std::string nome;
    while (nome.size() < 1000) nome += "Cinquine è lunga " + std::to_string(nome.size()) + ";";
    amb.cartella.ArchiviSpediti();
    File("Formazioni.txt", "[" + Ansi::DaUtf8(nome) + "]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
    ASSERT_TRUE(f);
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
    Lista(f, 2)->ImpostaSpunta(3, true);
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(amb.messaggi.Vuoto());
    ASSERT_GT(Lista(f, 0)->Righe(), 0);
    ASSERT_GT(Lista(f, 1)->Righe(), 0);
    const QString mostrato = QString::fromStdString(nome).left(300) + QChar(0x2026);
    EXPECT_EQ(Lista(f, 0)->index(0, 2).data().toString(), mostrato);
    EXPECT_EQ(Lista(f, 1)->index(0, 1).data().toString(), mostrato);
    EXPECT_EQ(Mostrate(f, 0)[0][2], nome);
    // The rows hold one copy of the name between them.
    for (auto [lista, colonna] : {std::pair{0, 2}, std::pair{1, 1}}) {
        const auto& righe = dynamic_cast<ModelloRighe<Precursori::RigaScia>&>(*Lista(f, lista)).Valori();
        const std::string& primo = righe.front().Celle[static_cast<std::size_t>(colonna)].Testo;
        EXPECT_EQ(std::count_if(righe.begin(), righe.end(),
                                [&](const Precursori::RigaScia& r) {
                                    const std::string& t = r.Celle[static_cast<std::size_t>(colonna)].Testo;
                                    return t.data() != primo.data();
                                }),
                  0)
            << lista;
    }
    amb.dialoghi.fileDaSalvare = {(amb.cartella.Percorso() / "Rapporto.txt").string()};
    Prova::Premi(f, "cmdPrintToFile");
    const auto righe = Ansi::Righe(Ansi::InUtf8(Prova::LeggiFile(amb.cartella.Percorso() / "Rapporto.txt")));
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const std::string& r) { return r.find(" : " + nome + " ") != std::string::npos; }));
}

// ------------------------------------------------------------------ clearing the results

TEST_F(FormazioniNumericheTest, CosaAzzeraIRisultati)
{
    auto* f = Apri();
    ASSERT_TRUE(f);
    struct Caso {
        const char* nome;
        std::function<void()> azione;
        bool azzera;
    };
    const std::vector<Caso> casi = {
        {"numero 5", [&] { Controllo<QCheckBox>(f, "chkNumero_5")->click(); }, true},
        {"Nazionale", [&] { Controllo<QCheckBox>(f, "chkRuota_11")->click(); }, true},
        {"DTPickerDa", [&] { Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2020, 1, 1)); }, true},
        {"DTPickerA", [&] { Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2021, 1, 1)); }, true},
        {"lettera in txtSuccessivi", [&] { QTest::keyClick(Controllo(f, "txtSuccessivi"), Qt::Key_A); }, true},
        {"cifra in txtPrecedenti", [&] { QTest::keyClick(Controllo(f, "txtPrecedenti"), Qt::Key_5); }, true},
        {"cancella in txtPresenzeMinime", [&] { QTest::keyClick(Controllo(f, "txtPresenzeMinime"), Qt::Key_Backspace); }, true},
        {"DTPickerVerifica", [&] { Controllo<QDateEdit>(f, "DTPickerVerifica")->setDate(QDate(2022, 1, 1)); }, false},
        {"cboQuanti", [&] { Prova::Scegli(f, "cboQuanti", "Terni"); }, false},
        {"cboRisultati", [&] { Prova::Scegli(f, "cboRisultati", "3"); }, false},
        {"txtElementi", [&] { QTest::keyClick(Controllo(f, "txtElementi"), Qt::Key_3); }, false},
        {"spunta di una formazione", [&] { Lista(f, 2)->ImpostaSpunta(0, true); }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Controllo<QLabel>(f, "lblDescrizioneStatistica")->setText("s");
        Controllo<QLabel>(f, "lblDescrizioneVerifica")->setText("v");
        c.azione();
        EXPECT_EQ(Testo(f, "lblDescrizioneStatistica").isEmpty(), c.azzera);
        EXPECT_EQ(Testo(f, "lblDescrizioneVerifica").isEmpty(), c.azzera);
    }
    EXPECT_EQ(Testo(f, "txtSuccessivi"), "6");   // the letter was dropped
    EXPECT_EQ(Spuntati(f, "chkRuota", 1, 11), std::vector<int>{11});
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "NNNNNNNNNNY");
    EXPECT_EQ(f->Ruota(), 11);
    EXPECT_EQ(Testo(f, "lblSelezionati"), " 89");
    EXPECT_EQ(Mostrate(f, 2).size(), 7u);
}

TEST_F(FormazioniNumericheTest, RuotaMemorizzata)
{
    struct Caso {
        const char* ruota;
        int casella;
    };
    for (const Caso& c : {Caso{"YYYYYYYYYYN", 1}, Caso{"YNNNNYNNNNN", 6}, Caso{"NNNNNNNNNNN", 1}, Caso{"NNNNNNNNNNY", 11}}) {
        SCOPED_TRACE(c.ruota);
        auto* f = Apri(std::string("[Settings]\r\nRuota=") + c.ruota + "\r\n");
        ASSERT_TRUE(f);
        EXPECT_EQ(Spuntati(f, "chkRuota", 1, 11), std::vector<int>{c.casella});
        EXPECT_EQ(f->Ruota(), c.casella);
        EXPECT_EQ(f->Opzioni().Ruota, c.casella);
        Chiudi(f);
    }
}

TEST_F(FormazioniNumericheTest, PosizioneNonNumericaLasciaQuellaPredefinita)
{
    auto* f = Apri("[Forms]\r\nPrecursoriLeft=abc\r\nPrecursoriTop=1x\r\n");
    ASSERT_TRUE(f);
    EXPECT_NEAR(Finestre::TwipsDaPixel(f->geometry().x()), 1000, 15);
    EXPECT_NEAR(Finestre::TwipsDaPixel(f->geometry().y()), 1000, 15);
}

TEST_F(FormazioniNumericheTest, LaChiusuraScriveNumeriEPosizione)
{
    auto* f = Apri("[Restrizioni]\r\nNumeriScalverno=" + std::string(40, '1') + "\r\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(Spuntati(f, "chkNumero", 1, 90).size(), 40u);
    EXPECT_EQ(Testo(f, "lblSelezionati"), " 40");
    Controllo<QCheckBox>(f, "chkNumero_41")->click();
    Chiudi(f);
    EXPECT_EQ(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", ""), std::string(41, '1') + std::string(49, '0'));
    EXPECT_NEAR(ModGestioneIni::LeggiNumero("Forms", "PrecursoriLeft", 0), 1000, 15);
    EXPECT_NEAR(ModGestioneIni::LeggiNumero("Forms", "PrecursoriTop", 0), 1000, 15);
}

} // namespace

namespace {

// ------------------------------------------------------------------ the run

class RicercaFormazioniTest : public FormazioniNumericheTest {
protected:
    frmPrecursoriScalvernoGruppi* Bari2025(const std::vector<int>& spuntate = {0, 1})
    {
        auto* f = Apri();
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
        for (int r : spuntate) Lista(f, 2)->ImpostaSpunta(r, true);
        return f;
    }
};

TEST_F(RicercaFormazioniTest, AmbateBari2025)
{
    auto* f = Bari2025();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto()) << (amb.messaggi.Vuoto() ? "" : amb.messaggi.Ultimo().testo);
    EXPECT_EQ(Data(f, "DTPickerDa"), "02/01/2025");
    EXPECT_EQ(Data(f, "DTPickerA"), "30/12/2025");
    EXPECT_EQ(Testo(f, "lblDescrizioneStatistica"), "Rilevazione precursori dal 02/01/2025 al 30/12/2025 nei 6 colpi precedenti");
    const auto p = Mostrate(f, 0);
    ASSERT_EQ(p.size(), 450u);
    EXPECT_EQ(p[0], (std::vector<std::string>{"   72", "  22", "Tabellone Quarzini", "59", "   16 (16)", " 72,7 %", "   16"}));
    EXPECT_EQ(Testo(f, "lblDescrizioneVerifica"), "Verifica presenze formazioni numeriche dal 13/08/2026 al 21/08/2026");
    const auto v = Mostrate(f, 1);
    ASSERT_EQ(v.size(), 84u);
    EXPECT_EQ(v[0], (std::vector<std::string>{"  2", "Tabellone Quarzini", "19", "63 (75,0 %)"}));
    const auto b = Mostrate(f, 3);
    ASSERT_EQ(b.size(), 75u);
    EXPECT_EQ(b[0], (std::vector<std::string>{"  34", " 4"}));
    EXPECT_EQ(b[1], (std::vector<std::string>{"  55", " 4"}));
    EXPECT_TRUE(Controllo(f, "cmdStampa")->isEnabled());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
    Prova::Anteprima(f, "frmPrecursoriScalvernoGruppi");
    // The cell viewer shows the target column of the clicked row.
    auto* presenti = Controllo<ListaNumerica>(f, "ListView_1");
    const QModelIndex i = presenti->model()->index(0, 1);
    presenti->setCurrentIndex(i);
    emit presenti->clicked(i);
    EXPECT_FALSE(Controllo(f, "fraVediFormazioni")->isHidden());
    EXPECT_EQ(Testo(f, "txtFormazioni"), "63 (75,0 %)");
    Prova::Premi(f, "cmdEscVediiFormazioni");
    EXPECT_TRUE(Controllo(f, "fraVediFormazioni")->isHidden());
    EXPECT_EQ(Testo(f, "txtFormazioni"), "");
}

TEST_F(RicercaFormazioniTest, NazionalePrimaDel2005)
{
    struct Caso {
        const char* ruota;
        const char* da;
        bool messaggio;
    };
    for (const Caso& c : {Caso{"chkRuota_11", "04/05/2005", true}, Caso{"chkRuota_1", "", false}}) {
        SCOPED_TRACE(c.ruota);
        amb.messaggi.Svuota();
        auto* f = Apri();
        Controllo<QCheckBox>(f, c.ruota)->click();
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2000, 1, 1));
        Lista(f, 2)->ImpostaSpunta(0, true);
        Prova::Premi(f, "cmdCalcola");
        if (c.messaggio) {
            ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
            EXPECT_EQ(amb.messaggi.Ultimo().testo, "Data inizio non valida per la ruota Nazionale\r\nVerrà adeguata la data al 4/5/2005");
            EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
            EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
            EXPECT_EQ(Data(f, "DTPickerDa"), c.da);
        } else {
            EXPECT_TRUE(amb.messaggi.Vuoto());
            EXPECT_EQ(Data(f, "DTPickerDa").substr(6), "2000");
        }
        EXPECT_EQ(Testo(f, "lblDescrizioneStatistica").toStdString(),
                  "Rilevazione precursori dal " + Data(f, "DTPickerDa") + " al 11/08/2026 nei 6 colpi precedenti");
        EXPECT_FALSE(Mostrate(f, 0).empty());
        Chiudi(f);
    }
}

TEST_F(RicercaFormazioniTest, RifiutiPrimaDellaRicerca)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget*)> imposta;
        std::string messaggio;
        const char* fuoco;   // nullptr: the focus does not move
        std::string titolo = "Errore";
    };
    const std::vector<Caso> casi = {
        {"txtPrecedenti vuoto", [](QWidget* f) {
             Controllo<QLineEdit>(f, "txtPrecedenti")->setText("");
             Controllo<QLineEdit>(f, "txtSuccessivi")->setText("0");
         },
         "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!", "txtPrecedenti"},
        {"txtSuccessivi 0", [](QWidget* f) { Controllo<QLineEdit>(f, "txtSuccessivi")->setText("0"); },
         "Inserire il numero di colpi successivi da analizzare!", "txtSuccessivi"},
        {"txtPresenzeMinime 0", [](QWidget* f) { Controllo<QLineEdit>(f, "txtPresenzeMinime")->setText("0"); },
         "E' necessario considerare minimo una presaenza!", "txtPresenzeMinime"},
        {"txtPrecedenti troppo grande", [](QWidget* f) { Controllo<QLineEdit>(f, "txtPrecedenti")->setText("99999999999"); },
         "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!", "txtPrecedenti"},
        {"txtSuccessivi troppo grande", [](QWidget* f) { Controllo<QLineEdit>(f, "txtSuccessivi")->setText("40000"); },
         "Inserire il numero di colpi successivi da analizzare!", "txtSuccessivi"},
        {"nessuna formazione", [](QWidget* f) { Lista(f, 2)->SpuntaTutte(false); },
         "E' necessario selezionare almeno una formazione numerica da considerare!", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        amb.messaggi.Svuota();
        auto* f = Bari2025();
        c.imposta(f);
        Controllo<QLabel>(f, "lblDescrizioneVerifica")->setText("v");
        Controllo(f, "cboQuanti")->setFocus();
        Prova::Premi(f, "cmdCalcola");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, c.titolo);
        if (c.fuoco) {
            EXPECT_EQ(f->focusWidget()->objectName().toStdString(), c.fuoco);
        }
        EXPECT_TRUE(Testo(f, "lblDescrizioneVerifica").isEmpty());
        EXPECT_TRUE(Mostrate(f, 0).empty());
        EXPECT_FALSE(Controllo(f, "cmdStampa")->isEnabled());
        EXPECT_TRUE(Prova::NessunaRicercaInCorso());
        Chiudi(f);
    }
    // A refused date: the lookup's own message, the results cleared.
    amb.messaggi.Svuota();
    auto* f = Bari2025();
    Controllo<QDateEdit>(f, "DTPickerVerifica")->setDate(QDate(2030, 1, 1));
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_NE(amb.messaggi.Ultimo().testo.find("La data non può essere superiore"), std::string::npos);
    EXPECT_TRUE(Mostrate(f, 0).empty());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
}

// The rows of a list in the order they were added.
Righe Aggiunte(QWidget* f, int lista)
{
    auto* m = Lista(f, lista);
    Righe r;
    for (int i = 0; i < m->Righe(); ++i) {
        std::vector<std::string> t;
        for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->TestoCella(i, c).toStdString());
        r.push_back(t);
    }
    return r;
}

TEST_F(RicercaFormazioniTest, FermataDurante)
{
    // The opening period with the three built-ins: long enough to be stopped.
    auto* f = Apri();
    for (int r : {0, 1, 2}) Lista(f, 2)->ImpostaSpunta(r, true);
    bool bloccata = false, fermata = false;
    Prova::AllaChiamata(1, [&] {
        bloccata = !Controllo(f, "cmdCalcola")->isEnabled() && !Controllo<QAction>(f, "mnuFileFormazioni")->isEnabled() &&
                   !Controllo(f, "ListView_2")->isEnabled() && !f->close() && f->isVisible();
        fermata = Prova::PremiStop();
    });
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(bloccata);
    ASSERT_TRUE(fermata);
    EXPECT_TRUE(Mostrate(f, 0).empty());
    EXPECT_TRUE(Testo(f, "lblDescrizioneStatistica").isEmpty());
    EXPECT_FALSE(Testo(f, "lblDescrizioneVerifica").isEmpty());
    const auto presenti = Mostrate(f, 1);
    ASSERT_FALSE(presenti.empty());
    for (const auto& r : presenti) EXPECT_EQ(r[3], " ");
    EXPECT_TRUE(Mostrate(f, 3).empty());
    EXPECT_TRUE(Controllo(f, "cmdStampa")->isEnabled());
    EXPECT_TRUE(Controllo(f, "cmdPrintToFile")->isEnabled());
    EXPECT_TRUE(Controllo(f, "cmdCalcola")->isEnabled());
    EXPECT_TRUE(Controllo(f, "ListView_2")->isEnabled());
    EXPECT_TRUE(Controllo<QAction>(f, "mnuFileFormazioni")->isEnabled());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());

    // Ambo: the pairs completed before the stop, exactly their rows.
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza precursori degli ambi");
    Prova::Premi(f, "cmdCalcola");
    const Righe tutte = Aggiunte(f, 0);
    ASSERT_FALSE(tutte.empty());
    EXPECT_EQ(Lista(f, 0)->headerData(0, Qt::Horizontal).toString(), " Ambo ");
    ASSERT_TRUE(Prova::PremiEFerma(f, "cmdCalcola", 3));
    const Righe parziali = Aggiunte(f, 0);
    EXPECT_LT(parziali.size(), tutte.size());
    EXPECT_TRUE(std::equal(parziali.begin(), parziali.end(), tutte.end() - static_cast<std::ptrdiff_t>(parziali.size())));
    EXPECT_TRUE(Testo(f, "lblDescrizioneStatistica").isEmpty());
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
}

} // namespace

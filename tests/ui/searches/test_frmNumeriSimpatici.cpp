// The quaterna window: opening, the number table, the two-number search on the shipped
// archive, its refusals and the order of its list.
#include "NumeriSimpaticiDiProva.h"

#include <QAction>
#include <algorithm>


namespace {

using namespace ProvaSimpatici;

TEST_F(FinestraSimpatici, Apertura)
{
    EXPECT_EQ(f->objectName(), "frmNumeriSimpatici");
    EXPECT_EQ(f->windowTitle(), "Ricerca simultanea per il gioco della quaterna");
    for (int w = 0; w <= 11; ++w)
        EXPECT_EQ(Prova::Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->isChecked(), w == 1) << w;
    EXPECT_EQ(Data(f, "DTPickerDa"), "07/01/1871");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Prova::Testo(f, "lblSelezionati"), "0");
    EXPECT_TRUE(Selezionati(f).empty());
    auto* l = Prova::Controllo<QLabel>(f, "lblTabella_89");
    EXPECT_EQ(l->text(), "90");
    EXPECT_EQ(l->font().family(), "Arial");
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(l->toolTip(), "Fare click per selezionare/deselezionare un numero");
    for (const char* lista : {"ListView1", "ListView2", "ListViewTutti"}) {
        EXPECT_EQ(Righe(f, lista), 0) << lista;
        EXPECT_EQ(Prova::Controllo(f, lista)->toolTip(), "Elenco numeri simpatici");
    }
    EXPECT_TRUE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
    EXPECT_EQ(Prova::Controllo(f, "cmdCancella")->toolTip(), "Azzera la tabella dei numeri inseriti");
    EXPECT_EQ(Prova::Controllo<QWidget>(f, "fraGenerale")->property("title").toString(), "Statistica generale dei 4005 ambi");
    // The wheel boxes save their choice: "Tutte" unticks the regional boxes.
    Prova::Premi(f, "chkRuota_0");
    EXPECT_FALSE(Prova::Controllo<QAbstractButton>(f, "chkRuota_1")->isChecked());
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNz", ""), "YYYYYYYYYYN");
    Prova::Premi(f, "cmdAiuto");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Anteprima(f, "frmNumeriSimpatici");
}

// A click on a third number leaves it out; a click on a selected number drops it; every
// change of the table clears the results of the last search.
TEST_F(FinestraSimpatici, SelezioneDeiNumeri)
{
    Cerca(8, 61);
    ASSERT_EQ(Righe(f, "ListView2"), 1);
    struct Passo {
        int numero;   // 0: cmdCancella
        std::vector<int> selezionati;
        const char* conteggio;
    };
    const Passo passi[] = {{5, {5, 8, 61}, " 3"}, {0, {}, "0"}, {5, {5}, " 1"}, {17, {5, 17}, " 2"},
                           {30, {5, 17}, " 2"},  {5, {17}, " 1"}, {0, {}, "0"}};
    // The first step: the table held 8 and 61; 5 would be a third: it stays out.
    bool primo = true;
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.numero);
        if (primo) {
            Clic(f, 5);
            EXPECT_EQ(Selezionati(f), (std::vector<int>{8, 61}));
            EXPECT_EQ(Prova::Testo(f, "lblSelezionati"), " 2");
            primo = false;
        } else if (p.numero == 0) {
            Prova::Premi(f, "cmdCancella");
            EXPECT_EQ(Selezionati(f), p.selezionati);
            EXPECT_EQ(Prova::Testo(f, "lblSelezionati"), p.conteggio);
            EXPECT_FALSE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
        } else {
            Clic(f, p.numero);
            EXPECT_EQ(Selezionati(f), p.selezionati);
            EXPECT_EQ(Prova::Testo(f, "lblSelezionati"), p.conteggio);
        }
        EXPECT_EQ(Righe(f, "ListView1"), 0);
        EXPECT_EQ(Righe(f, "ListView2"), 0);
        EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "");
        EXPECT_EQ(Prova::Testo(f, "lblRestrizioni"), "");
    }
    // A search enables the file button again.
    Cerca(5, 17);
    EXPECT_TRUE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
}

TEST_F(FinestraSimpatici, OttoESessantunoSuBari)
{
    Cerca(8, 61);
    EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "10740 estrazioni analizzate");
    EXPECT_EQ(Prova::Testo(f, "lblRestrizioni"), "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(Riga(f, "ListView2", 0), (QStringList{"8-61", "  22", " 574", "1331", "  22", "1,1758", "   22  BA"}));
    ASSERT_EQ(Righe(f, "ListView1"), 66);
    EXPECT_EQ(Riga(f, "ListView1", 0), (QStringList{"01-03", "   1", " 121", "2254", "  17", "0,1915", "   17  BA", "1812"}));
    for (int r = 0; r < 66; ++r) EXPECT_EQ(Riga(f, "ListView1", r)[1], "   1");
    EXPECT_EQ(f->Sessione().DescrizioneRuote, " BA");

    Ruote(f, {0, 11});
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "10914 estrazioni analizzate");
    EXPECT_EQ(Riga(f, "ListView2", 0), (QStringList{"8-61", " 266", "   9", " 243", " 266", "0,2194", "   38  TO"}));
    ASSERT_EQ(Righe(f, "ListView1"), 735);
    const QStringList primi[] = {{"06-62", "   3"}, {"15-62", "   3"}, {"02-46", "   2"}, {"03-09", "   2"}};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Riga(f, "ListView1", r).mid(0, 2), primi[r]) << r;
    EXPECT_EQ(f->Sessione().DescrizioneRuote, " Tutte + NZ");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The pickers move to the draws found; box 0 searches the ten regional wheels.
TEST_F(FinestraSimpatici, PeriodoSulleEstrazioniTrovate)
{
    Ruote(f, {0});
    Periodo(f, QDate(2000, 1, 1), QDate(2010, 12, 31));
    Cerca(5, 34);
    EXPECT_EQ(Data(f, "DTPickerDa"), "03/01/2000");
    EXPECT_EQ(Data(f, "DTPickerA"), "30/12/2010");
    EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "1443 estrazioni analizzate");
    EXPECT_EQ(Riga(f, "ListView2", 0), (QStringList{"5-34", "  34", "   0", " 154", "  34", "0,0000", "    8  NA"}));
    EXPECT_EQ(f->Sessione().DescrizioneRuote, " Tutte");
    EXPECT_EQ(f->Sessione().Fine - f->Sessione().Inizio + 1, 1443);
}

// The frequencies rest on the draws the restrictions accept, the delays on every draw.
TEST_F(FinestraSimpatici, Restrizioni)
{
    Periodo(f, QDate(2025, 1, 1), QDate(2026, 8, 21));
    struct Caso {
        bool sabato;
        QStringList riga;
        const char* analizzate;
    };
    const Caso casi[] = {{false, {"1-2", "   4", "  21", " 164", "   4", "0,2456", "    4  BA"}, ""},
                         {true, {"1-2", "   0", " 341", " 341", "   0", "0,0000", "    0  NZ"}, "82 estrazioni analizzate"}};
    for (const Caso& c : casi) {
        if (c.sabato) SoloSabato();
        Cerca(1, 2);
        EXPECT_EQ(Riga(f, "ListView2", 0), c.riga);
        if (c.sabato) {
            EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), c.analizzate);
            EXPECT_EQ(Prova::Testo(f, "lblRestrizioni"), "     Solo estrazioni avvenute nei giorni di: sab -");
            EXPECT_EQ(Righe(f, "ListView1"), 0);
        }
    }
}

// Each refusal shows its message and keeps the lists of the last search.
TEST_F(FinestraSimpatici, Rifiuti)
{
    struct Caso {
        const char* perche;
        std::function<void()> prepara;
        std::string messaggio;
    };
    const Caso casi[] = {
        {"un numero", [&] { Clic(f, 61); }, "E' necessario selezionare due numeri !"},
        {"fine prima dell'inizio", [&] { Periodo(f, QDate(2020, 1, 1), QDate(2019, 1, 1)); },
         "Data finale minore della data iniziale !"},
        {"dopo l'ultima estrazione", [&] { Periodo(f, QDate(2020, 1, 1), QDate(2027, 1, 1)); },
         "La data non può essere superiore alla data ultima estrazione inserita (21/08/2026)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        Periodo(f, QDate(1871, 1, 7), QDate(2026, 8, 21));
        Cerca(8, 61);
        amb.messaggi.Svuota();
        c.prepara();
        const int righe = Righe(f, "ListView1");
        Prova::Premi(f, "cmdCalcola");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
        EXPECT_EQ(Righe(f, "ListView1"), righe);
    }
}

// "Abbinamenti" starts descending: the first click sorts ascending, the next descending;
// later searches keep the order in force.
TEST_F(FinestraSimpatici, OrdineDegliAbbinati)
{
    Ruote(f, {0, 11});
    Cerca(8, 61);
    auto* lista = Prova::Controllo<ListaNumerica>(f, "ListView1");
    const auto valori = [&](int colonna) {
        std::vector<int> v;
        for (int r = 0; r < Righe(f, "ListView1"); ++r) v.push_back(Riga(f, "ListView1", r)[colonna].trimmed().toInt());
        return v;
    };
    lista->ColonnaCliccata(1);
    auto v = valori(1);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    // Equal counts keep the order they were added in: the last two are 06-62 and 15-62.
    EXPECT_EQ(Riga(f, "ListView1", 734).mid(0, 2), (QStringList{"15-62", "   3"}));
    lista->ColonnaCliccata(1);
    EXPECT_EQ(Riga(f, "ListView1", 0)[0], "06-62");
    // "R. simultaneo" holds values of five digits: by value, both ways.
    lista->ColonnaCliccata(7);
    v = valori(7);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    EXPECT_GE(v.back(), 10000);
    lista->ColonnaCliccata(7);
    v = valori(7);
    EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
    // A later search keeps that order.
    Cerca(8, 61);
    v = valori(7);
    EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
    EXPECT_GE(v.front(), 10000);
}

} // namespace

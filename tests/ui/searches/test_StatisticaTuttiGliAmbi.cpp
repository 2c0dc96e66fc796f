// The statistics of all 4005 ambi of the quaterna window: the whole archive, Esc and Stop
// during the run, the order of its list and a click on an ambo.
#include "NumeriSimpaticiDiProva.h"

#include <QProgressBar>

#include "core/archive/Archivi.h"
#include "core/base/IndiceAmbi.h"
#include "core/searches/AmbiSimultanei.h"
#include "ui/kit/RicercaInCorso.h"

namespace {

using namespace ProvaSimpatici;

class StatisticaTutti : public FinestraSimpatici {
protected:
    void SetUp() override
    {
        FinestraSimpatici::SetUp();
        Ruote(f, {0, 11});
    }
    // The rows of the whole run, as the engine gives them.
    static Quaterna::EsitoTutti Intera()
    {
        const modSettaggi::FiltroRestrizioni filtro;
        std::array<bool, 12> caselle{};
        caselle[0] = caselle[11] = true;
        return Quaterna::StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(),
                                                {1, Archivi::ArchivioEstrazioni().Numero(), Quaterna::LeggiRuote(caselle).Ruote}, filtro);
    }
    // The list holds the rows of the ambi before the one counted last, as the whole run has them.
    void VerificaParziale(int contati)
    {
        const auto intera = Intera();
        int attese = 0;
        while (attese < static_cast<int>(intera.Righe.size()) &&
               Ambi::IndiceAmbo(intera.Righe[static_cast<std::size_t>(attese)].AmboA,
                                intera.Righe[static_cast<std::size_t>(attese)].AmboB) < contati - 1)
            ++attese;
        ASSERT_EQ(Righe(f, "ListViewTutti"), attese);
        for (int r = 0; r < attese; ++r) {
            const auto celle = Quaterna::CelleTutti(intera.Righe[static_cast<std::size_t>(r)]);
            QStringList l;
            for (const auto& c : celle) l << QString::fromStdString(c);
            ASSERT_EQ(Riga(f, "ListViewTutti", r), l) << r;
        }
    }
    int Contati() { return Prova::Testo(f, "lblEstrazioniConsiderate").section(' ', 0, 0).toInt(); }
};

TEST_F(StatisticaTutti, TuttoLArchivio)
{
    Prova::Premi(f, "cmdCancella");
    ASSERT_FALSE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
    Prova::Premi(f, "cmdTutti");
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
    ASSERT_EQ(Righe(f, "ListViewTutti"), 17431);
    EXPECT_EQ(Riga(f, "ListViewTutti", 0), (QStringList{"   01-02", "53-69", "   4", "  25", " 166", " 291", "0,6666", "   37  MI",
                                                         " 846", "00001"}));
    EXPECT_EQ(Riga(f, "ListViewTutti", 17430), (QStringList{"  ", "50-77", "   3", "  23", " 270", " 267", "0,5627",
                                                             "   38  PA", "5461", "17431"}));
    EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "4005 ambi analizzati su 4005");
    EXPECT_EQ(Prova::Testo(f, "lblRestrizioni"), "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_TRUE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
    auto* barra = Prova::Controllo<QProgressBar>(f, "ProgressBar1");
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_EQ(f->Sessione().DescrizioneRuote, " Tutte + NZ");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The first row of an ambo is bold red, the pairs bold blue.
    auto* m = Prova::Controllo<QTreeView>(f, "ListViewTutti")->model();
    EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(m->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
}

// Esc held when the run starts is seen at the first ambo.
TEST_F(StatisticaTutti, EscPremutoDallInizio)
{
    Prova::Premi(f, "cmdCancella");
    amb.tastoEsc.premuto = true;
    Prova::Premi(f, "cmdTutti");
    amb.tastoEsc.premuto = false;
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
    EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), "1 ambi analizzati su 4005");
    EXPECT_EQ(Righe(f, "ListViewTutti"), 0);
    EXPECT_EQ(Prova::Testo(f, "lblRestrizioni"), "");
    EXPECT_FALSE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
    auto* barra = Prova::Controllo<QProgressBar>(f, "ProgressBar1");
    EXPECT_EQ(barra->value(), barra->maximum());
}

// Esc going down, or Stop pressed, during the run: the counter at the ambo that saw it, the rows
// of the ambi before it; the file button as it was. While the run lasts the table and the
// buttons refuse.
TEST_F(StatisticaTutti, EscOStopDuranteLaRicerca)
{
    for (bool conEsc : {true, false}) {
        SCOPED_TRACE(conEsc ? "Esc" : "Stop");
        Prova::Premi(f, "cmdCancella");
        bool visto = false;
        Prova::AllaChiamata(1, [&] {
            visto = true;
            Clic(f, 7);
            EXPECT_TRUE(Selezionati(f).empty());
            EXPECT_FALSE(Prova::Controllo(f, "cmdCalcola")->isEnabled());
            EXPECT_FALSE(Prova::Controllo(f, "cmdTutti")->isEnabled());
            if (conEsc) amb.tastoEsc.premuto = true;
            else EXPECT_TRUE(Prova::PremiStop());
        });
        Prova::Premi(f, "cmdTutti");
        RicercaInCorso::AllaChiamata({}, {});
        amb.tastoEsc.premuto = false;
        ASSERT_TRUE(visto);
        EXPECT_TRUE(Prova::NessunaRicercaInCorso());
        const int contati = Contati();
        EXPECT_GE(contati, 1);
        EXPECT_LT(contati, 4005);
        EXPECT_EQ(Prova::Testo(f, "lblEstrazioniConsiderate"), QString("%1 ambi analizzati su 4005").arg(contati));
        EXPECT_EQ(Prova::Testo(f, "lblRestrizioni"), "");
        EXPECT_FALSE(Prova::Controllo(f, "cmdPrintToFile")->isEnabled());
        EXPECT_TRUE(Prova::Controllo(f, "cmdCalcola")->isEnabled());
        VerificaParziale(contati);
    }
}

// "Ritardo" sorts by value, descending at the first click; "Ambo ricercato" brings back the
// order of the run. A click on an ambo's row searches that ambo with the boxes in force.
TEST_F(StatisticaTutti, OrdineEClicSullAmbo)
{
    Prova::Premi(f, "cmdTutti");
    auto* lista = Prova::Controllo<ListaNumerica>(f, "ListViewTutti");
    lista->ColonnaCliccata(3);
    std::vector<int> ritardi;
    for (int r = 0; r < Righe(f, "ListViewTutti"); ++r) ritardi.push_back(Riga(f, "ListViewTutti", r)[3].trimmed().toInt());
    EXPECT_TRUE(std::is_sorted(ritardi.rbegin(), ritardi.rend()));
    lista->ColonnaCliccata(0);
    for (int r : {0, 1, 9000, 17430}) EXPECT_EQ(Riga(f, "ListViewTutti", r)[9], QString("%1").arg(r + 1, 5, 10, QChar('0')));

    auto* m = lista->model();
    int riga = -1;
    for (int r = 0; r < m->rowCount() && riga < 0; ++r)
        if (m->index(r, 0).data().toString() == "   08-61") riga = r;
    ASSERT_GE(riga, 0);
    Clic(f, 5);
    const QModelIndex i = m->index(riga, 0);
    lista->scrollTo(i);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
    EXPECT_EQ(Selezionati(f), (std::vector<int>{8, 61}));
    EXPECT_EQ(Prova::Testo(f, "lblSelezionati"), " 2");
    EXPECT_EQ(Riga(f, "ListView2", 0), (QStringList{"8-61", " 266", "   9", " 243", " 266", "0,2194", "   38  TO"}));
    EXPECT_EQ(Righe(f, "ListViewTutti"), 17431);
    // A continuation row does nothing.
    int seguito = -1;
    for (int r = 0; r < m->rowCount() && seguito < 0; ++r)
        if (m->index(r, 0).data().toString() == "  ") seguito = r;
    ASSERT_GE(seguito, 0);
    const QModelIndex s = m->index(seguito, 1);
    lista->scrollTo(s);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(s).center());
    EXPECT_EQ(Selezionati(f), (std::vector<int>{8, 61}));
    EXPECT_EQ(Riga(f, "ListView2", 0)[0], "8-61");
}

} // namespace

/*
 * Checks ListaNumerica together with its row models: sorting from real clicks on the column
 * headers under two ordering rules, and the link between shown rows and the owner's rows
 * (RigaDati, RigaVista). It also covers tags and ticks that stay with their rows, how columns are
 * fitted to headings and first rows, numbers read from cell text, and a list of 171,100 rows. The
 * fixture builds a four-row ModelloRighe over uscite, parents it to the list and shows the list.
 * Every row index that goes in or comes out, other than index() on the model, is in the owner's
 * numbering.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "support/FinestreDiProva.h"

namespace {

// Spia occurrences as a search leaves them, in draw order (record numbers ascending).
struct Uscita {
    // The record number feeds the hidden P column, and the date column sorts on it.
    int record;
    // All fields are texts as shown; numero keeps leading blanks, so a text sort and a value sort
    // give different orders.
    std::string data, ruota, numero;
};
const std::vector<Uscita> uscite = {
    {1, "11/04/2006", "Bari", " 7"},
    {2, "13/04/2006", "Roma", "12"},
    {3, "15/04/2006", "Bari", "  3"},
    {5, "02/05/2006", "Napoli", "100"},
};

// Data spia sorts on column 3, the record, because its dd/MM/yyyy text would put "02/05/2006"
// before "11/04/2006". Numero sorts on the value NumeroDelTesto reads, giving "  3", " 7", "12",
// "100". P is hidden.
ModelloRighe<Uscita>* NuovoModello(QObject* parent)
{
    using C = ColonnaRiga<Uscita>;
    auto* m = new ModelloRighe<Uscita>(
        {C("Data spia", [](const Uscita& u) { return u.data; }).OrdinaSu(3),
         C("Ruota", [](const Uscita& u) { return u.ruota; }),
         C("Numero", [](const Uscita& u) { return u.numero; })
             .Numero([](const Uscita& u) { return NumeroDelTesto(u.numero); })
             .ADestra(),
         C("P", [](const Uscita& u) { return std::to_string(u.record); })
             .Numero([](const Uscita& u) { return double(u.record); })
             .Nascosta()},
        parent);
    // The rows go in the order given, and that order is the owner's row numbering.
    m->Imposta(uscite);
    return m;
}

class ListaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lista = new ListaNumerica;
        // The model's QObject parent is the list, so deleting the list in TearDown also deletes
        // the model.
        modello = NuovoModello(lista);
        lista->ImpostaModello(modello);
        lista->resize(500, 300);
        lista->show();
        // The header needs real geometry before Clic can work out where a section lies.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lista));
    }
    void TearDown() override { delete lista; }

    // A real click on a column header.
    void Clic(int colonna)
    {
        auto* h = lista->header();
        // Clicks the middle of the section in the header's viewport coordinates;
        // sectionViewportPosition already takes any horizontal scroll into account.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(colonna) + h->sectionSize(colonna) / 2, h->height() / 2));
    }
    // The texts of a column as the list shows them, top to bottom.
    std::vector<std::string> Colonna(int c)
    {
        std::vector<std::string> t;
        // Reading through index() gives the shown order, which is the one sorting changes.
        for (int r = 0; r < modello->rowCount(); ++r) t.push_back(modello->index(r, c).data().toString().toStdString());
        return t;
    }

    ListaNumerica* lista = nullptr;
    ModelloRighe<Uscita>* modello = nullptr;
};

TEST_F(ListaTest, OrdiniDaClicSulleIntestazioni)
{
    using V = std::vector<std::string>;
    constexpr auto Su = Qt::AscendingOrder;
    constexpr auto Giu = Qt::DescendingOrder;
    struct Caso {
        const char* nome;
        bool invertiAOgniClic;
        int colonnaApertura;   // the order the list opens with; -1 not sorted
        Qt::SortOrder ordineApertura;
        std::vector<int> clic;
        int colonnaMostrata;
        V atteso;
    };
    const V dateInOrdine = {"11/04/2006", "13/04/2006", "15/04/2006", "02/05/2006"};
    const V dateAlContrario(dateInOrdine.rbegin(), dateInOrdine.rend());
    // With OrdinePerColonna, a new column starts ascending and a second click on the same column
    // reverses it. With OrdineInvertitoAOgniClic, the list has one order that flips at every
    // click, whatever column is clicked: opened descending, a click gives ascending, then
    // descending, then ascending.
    const Caso casi[] = {
        {"numbers with leading blanks by value", false, -1, Su, {2}, 2, {"  3", " 7", "12", "100"}},
        {"same column again reverses", false, -1, Su, {2, 2}, 2, {"100", "12", " 7", "  3"}},
        {"a new column starts ascending", false, 2, Giu, {2, 1}, 1, {"Bari", "Bari", "Napoli", "Roma"}},
        {"date on its hidden record", false, -1, Su, {0}, 0, dateInOrdine},
        {"date on its record, reversed", false, -1, Su, {0, 0}, 0, dateAlContrario},
        {"one order per list: opened descending, first click ascending", true, 2, Giu, {1}, 1,
         {"Bari", "Bari", "Napoli", "Roma"}},
        {"one order per list: next column descending", true, 2, Giu, {1, 2}, 2, {"100", "12", " 7", "  3"}},
        {"one order per list: third click ascending", true, 2, Giu, {1, 2, 0}, 0, dateInOrdine},
        {"one order per list: opened in draw order, the date shows the newest first", true, 3, Su, {0}, 0,
         dateAlContrario},
        {"one order per list: second click back to draw order", true, 3, Su, {0, 0}, 0, dateInOrdine},
    };
    for (const auto& c : casi) {
        // The list lets go of the model before it is deleted, so it never holds a deleted model.
        lista->ImpostaModello(nullptr);
        delete modello;
        modello = NuovoModello(lista);
        // Sorting before the model is attached gives the order the list opens with.
        if (c.colonnaApertura >= 0) modello->sort(c.colonnaApertura, c.ordineApertura);
        lista->ImpostaModello(modello);
        Prova::ElaboraEventi();   // the header lays out its new sections
        lista->ImpostaRegolaOrdine(c.invertiAOgniClic ? ListaNumerica::OrdineInvertitoAOgniClic()
                                                      : ListaNumerica::OrdinePerColonna());
        for (int k : c.clic) Clic(k);
        EXPECT_EQ(Colonna(c.colonnaMostrata), c.atteso) << c.nome;
        // The sort indicator always follows the column clicked last.
        EXPECT_EQ(lista->header()->sortIndicatorSection(), c.clic.back()) << c.nome;
    }
    // Equal keys keep draw order in both directions ("Bari" of record 1 before that of record 3).
    for (int k : {1, 1}) {
        Clic(k);
        const int primo = modello->Ordine() == Qt::AscendingOrder ? 0 : 2;
        EXPECT_EQ(modello->Dato(modello->RigaDati(primo)).record, 1);
        EXPECT_EQ(modello->Dato(modello->RigaDati(primo + 1)).record, 3);
    }
    // The hidden P column stays hidden through every model swap and sort above.
    EXPECT_TRUE(lista->isColumnHidden(3));
    Prova::Anteprima(lista, "ListaNumerica");

    // A list the user cannot sort keeps its order under a click.
    const auto prima = Colonna(2);
    // With click sorting off, a header click changes neither the order nor the indicator.
    lista->OrdinabileDaClic(false);
    Clic(2);
    EXPECT_EQ(Colonna(2), prima);
    EXPECT_FALSE(lista->header()->isSortIndicatorShown());
}

TEST_F(ListaTest, RigheNuoveNellOrdineInVigoreERigheSottoInvariate)
{
    Clic(2);   // Numero ascending
    // Record 6 becomes owner row 4. Its "  8" is shown between " 7" and "12", at shown row 2.
    modello->Aggiungi({6, "06/05/2006", "Roma", "  8"});
    EXPECT_EQ(Colonna(2), (std::vector<std::string>{"  3", " 7", "  8", "12", "100"}));
    // Underneath, the rows stay in the order they were given.
    ASSERT_EQ(modello->Valori().size(), 5u);
    EXPECT_EQ(modello->Valori().back().record, 6);
    EXPECT_EQ(modello->RigaVista(4), 2);
    // Without a sort the rows go back to the order given, so the new row is last again.
    modello->NonOrdinare();
    EXPECT_EQ(Colonna(0).back(), "06/05/2006");
    EXPECT_FALSE(lista->header()->isSortIndicatorShown());
}

TEST_F(ListaTest, EtichetteESpunteSeguonoLeRighe)
{
    // Tags are set in the owner's numbering, "codice0" to "codice3", before the sort.
    modello->ImpostaConSpunte(true);
    for (int r = 0; r < modello->Righe(); ++r) modello->ImpostaEtichetta(r, "codice" + std::to_string(r));
    modello->ImpostaSpunta(1, true);
    // The spy starts after row 1 was ticked, so it sees only the tick the user makes below.
    QSignalSpy spunte(modello, &ModelloLista::SpuntaCambiata);
    Clic(2);   // sorted: the shown order is no longer the owner's
    // The user ticks the row shown first ("  3", the owner's row 2).
    const QModelIndex primo = modello->index(0, 0);
    ASSERT_TRUE(modello->setData(primo, Qt::Checked, Qt::CheckStateRole));
    // Ticking shown row 0 ticks owner row 2; RigheSpuntate lists owner rows, ascending.
    EXPECT_EQ(modello->RigheSpuntate(), (std::vector<int>{1, 2}));
    ASSERT_EQ(spunte.count(), 1);
    EXPECT_EQ(spunte.at(0).at(0).toInt(), 2);
    EXPECT_EQ(modello->Etichetta(modello->RigaDati(0)), "codice2");
    EXPECT_EQ(primo.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    modello->SpuntaTutte(false);
    EXPECT_TRUE(modello->RigheSpuntate().empty());
    // Rows clicked and current are reported in the owner's numbering, and no cell is editable.
    QSignalSpy cliccate(lista, &ListaNumerica::RigaCliccata);
    // After the Numero sort, shown row 1 holds " 7", which is record 1 and owner row 0.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(modello->index(1, 1)).center());
    ASSERT_EQ(cliccate.count(), 1);
    EXPECT_EQ(cliccate.at(0).at(0).toInt(), 0) << "\" 7\", shown second, is the owner's first row";
    // VaiARiga takes an owner row, and RigaCorrente gives the same number back.
    lista->VaiARiga(3);
    EXPECT_EQ(lista->RigaCorrente(), 3);
    // Asking the view to edit the current cell must open no editor.
    lista->edit(lista->currentIndex());
    EXPECT_FALSE(lista->findChild<QLineEdit*>()) << "no editor opened";
    EXPECT_FALSE(modello->flags(primo) & Qt::ItemIsEditable);
}

// A list that never uses tags or ticks answers as one whose tags are empty and ticks off;
// tags set later, rows added afterwards and ticks switched on later stay with their rows.
TEST_F(ListaTest, EtichetteESpunteSoloDoveServono)
{
    for (int r = 0; r < modello->Righe(); ++r) {
        EXPECT_EQ(modello->Etichetta(r), "");
        EXPECT_FALSE(modello->Spuntata(r));
        EXPECT_EQ(modello->RigaDati(r), r);
        EXPECT_EQ(modello->RigaVista(r), r);
    }
    // With four rows, 4 and -1 are both out of range for reading and for writing.
    EXPECT_THROW(modello->Etichetta(4), std::out_of_range);
    EXPECT_THROW(modello->RigaDati(-1), std::out_of_range);
    EXPECT_THROW(modello->ImpostaEtichetta(4, "x"), std::out_of_range);
    modello->ImpostaEtichetta(3, "ultima");
    modello->Aggiungi({6, "06/05/2006", "Roma", "  8"});
    // The tag on row 3 stays after a row is added, and the new row 4 starts with an empty tag.
    EXPECT_EQ(modello->Etichetta(3), "ultima");
    EXPECT_EQ(modello->Etichetta(4), "");
    modello->ImpostaSpunta(4, true);
    EXPECT_EQ(modello->RigheSpuntate(), (std::vector<int>{4}));
    Clic(2);
    // Record 7 becomes owner row 5. Its "  1" sorts first under the Numero sort, so it is shown at
    // row 0, untagged and unticked.
    modello->Aggiungi({7, "09/05/2006", "Bari", "  1"});
    EXPECT_EQ(modello->RigaVista(5), 0);
    EXPECT_EQ(modello->Etichetta(modello->RigaDati(0)), "");
    EXPECT_FALSE(modello->Spuntata(5));
    modello->Svuota();
    EXPECT_EQ(modello->Righe(), 0);
    // After Svuota any row index is out of range, including 0.
    EXPECT_THROW(modello->Spuntata(0), std::out_of_range);
}

// Each fill fits every shown column to its heading and its first rows, never below the
// width the model gives; hidden columns, and one the model keeps out of sight, stay so; a
// width the user dragged stays until the next fill.
TEST(ListaNumericaColonne, AdattateAllIntestazioneEAllePrimeRighe)
{
    ListaNumerica lista;
    // Column 1 asks for only 20 pixels, which its texts exceed. Column 3 is hidden by the model,
    // and column 4, one pixel wide, is expected to end up hidden.
    ModelloTesti m({{.titolo = "Descrizione algoritmo", .larghezza = 300},
                    {.titolo = "Pres./Quantità", .numerica = true, .larghezza = 20},
                    {.titolo = "Numero"},
                    {.titolo = "P", .nascosta = true},
                    {.titolo = "Q", .larghezza = 1}},
                   &lista);
    m.ImpostaConSpunte(true);
    lista.ImpostaModello(&m);
    lista.resize(400, 300);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    const auto riempi = [&m](const std::string& lungo) {
        std::vector<ModelloTesti::Riga> righe;
        for (int r = 0; r < 150; ++r) {
            const std::string n = std::to_string(r);
            // Row 3 puts a long text in column 1. Row 120 puts 80 W's in column 2, a row the
            // fitting is expected not to measure.
            righe.push_back({"Algoritmo " + n, r == 3 ? "1234567 / 89012345" : n, r == 120 ? std::string(80, 'W') : lungo,
                             "00" + n, "99999"});
        }
        m.Imposta(std::move(righe));
    };
    riempi("Ambo 12-45");
    for (int c : {0, 1, 2}) EXPECT_EQ(Prova::TestoTagliato(&lista, c, 100).toStdString(), "") << c;
    EXPECT_EQ(lista.columnWidth(0), 300) << "the model's width is wider than the texts";
    EXPECT_LT(lista.columnWidth(2), QFontMetrics(lista.font()).horizontalAdvance(QString(80, 'W')))
        << "row 120 is beyond the rows measured";
    EXPECT_TRUE(lista.isColumnHidden(3));
    EXPECT_TRUE(lista.isColumnHidden(4)) << "a column one pixel wide would show \"…\"";

    // A width dragged by the user stays while the list is sorted; the next fill fits again.
    lista.header()->resizeSection(2, 40);
    // ColonnaCliccata sorts the list but keeps the 40 pixels dragged on column 2. Only the refill
    // below fits that column again.
    lista.ColonnaCliccata(1);
    EXPECT_EQ(lista.columnWidth(2), 40);
    riempi("Ambo 12-45 e 67-89");
    EXPECT_EQ(Prova::TestoTagliato(&lista, 2, 100).toStdString(), "");
    // A new heading widens its column.
    m.ImpostaTitolo(2, "Numero spia della ricerca");
    EXPECT_EQ(Prova::TestoTagliato(&lista, 2, 0).toStdString(), "");
    // Rows added one at a time widen the columns they need.
    m.Svuota();
    // A single row with a description wider than 300 pixels must widen column 0 when it is added.
    m.Aggiungi({"Algoritmo con una descrizione molto più lunga di trecento pixel, come quelle dei codici", "1", "2", "3", "4"});
    EXPECT_EQ(Prova::TestoTagliato(&lista, 0, 1).toStdString(), "");
}

TEST(ModelloTesti, NumeriDelTestoEStiliDelleCelle)
{
    ModelloTesti m({{.titolo = "Descrizione algoritmo"}, {.titolo = "% Pres.", .numerica = true}});
    // The percentages use a comma decimal and a trailing %, and "--" holds no number.
    m.Imposta({{"a", " 12,50 %"}, {"b", "  9,75 %"}, {"c", "100,00 %"}, {"d", "--"}});
    m.sort(1, Qt::DescendingOrder);
    std::vector<std::string> ordine;
    for (int r = 0; r < m.Righe(); ++r) ordine.push_back(m.index(r, 0).data().toString().toStdString());
    // Descending by value gives 100 > 12.5 > 9.75, then "c", "a", "b"; "--" reads as NaN and comes
    // last.
    EXPECT_EQ(ordine, (std::vector<std::string>{"c", "a", "b", "d"})) << "a text without a number comes last";

    m.ImpostaStile(0, 1, {QColor(255, 0, 0), true});
    // The style was set on owner row 0, so the cell is found through RigaVista after the sort.
    const QModelIndex cella = m.index(m.RigaVista(0), 1);
    EXPECT_EQ(cella.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(cella.data(Qt::FontRole).value<QFont>().bold());
    // Only the styled column gets a font; column 0 of the same row has none.
    EXPECT_FALSE(m.index(m.RigaVista(0), 0).data(Qt::FontRole).isValid());

    struct Caso {
        const char* testo;
        double valore;
    };
    // Leading blanks, a sign, a comma or dot decimal and a trailing % are all accepted.
    for (const Caso& c : {Caso{"  12", 12}, Caso{" -3", -3}, Caso{"12,5 %", 12.5}, Caso{"1.5", 1.5}})
        EXPECT_DOUBLE_EQ(NumeroDelTesto(c.testo), c.valore) << c.testo;
    // Empty or blank text, a lone sign or %, letters, and a space inside a number all give NaN.
    for (const char* t : {"", "  ", "--", " U", "12a", "1 2", "%"}) EXPECT_TRUE(std::isnan(NumeroDelTesto(t))) << t;
}

TEST(ListaGrande, CentoSettantunomilaRighe)
{
    struct Algoritmo {
        std::int32_t numero, presenze;
    };
    std::vector<Algoritmo> righe(171'100);
    // 7919 leaves 919 modulo 1000, which shares no factor with 1000, so the first 1000 rows
    // already cover every value from 0 to 999 (row 1 gives 919). The largest product, 171,099 ×
    // 7919, still fits in int32.
    for (std::int32_t i = 0; i < 171'100; ++i) righe[static_cast<std::size_t>(i)] = {i, (i * 7919) % 1000};
    ListaNumerica lista;
    using C = ColonnaRiga<Algoritmo>;
    ModelloRighe<Algoritmo> m(
        {C("Descrizione algoritmo", [](const Algoritmo& a) { return "Algoritmo " + std::to_string(a.numero); }),
         C("Pres./Quantità", [](const Algoritmo& a) { return std::to_string(a.presenze); })
             .Numero([](const Algoritmo& a) { return double(a.presenze); })});
    // The sort is set before the rows arrive, so Imposta shows them already descending: 999 first
    // and 0 last.
    m.sort(1, Qt::DescendingOrder);   // the order the list opens with
    m.Imposta(std::move(righe));
    lista.ImpostaModello(&m);
    lista.show();
    Prova::ElaboraEventi();
    ASSERT_EQ(m.rowCount(), 171'100);
    EXPECT_EQ(m.index(0, 1).data().toString(), "999");
    EXPECT_EQ(m.index(171'099, 1).data().toString(), "0");
    EXPECT_EQ(lista.header()->sortIndicatorSection(), 1);
}

} // namespace

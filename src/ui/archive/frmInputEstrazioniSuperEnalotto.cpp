/*
 * Builds the SuperEnalotto number grid on the shared entry design. A heading row holds "Sestina
 * vincente" over six columns, then Jolly and SuperStar. The boxes sit in one row below and go to
 * Form_Load in order.
 */
#include "ui/archive/frmInputEstrazioniSuperEnalotto.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

frmInputEstrazioniSuperEnalotto::frmInputEstrazioniSuperEnalotto(QWidget* owner)
    : frmInputEstrazioniComune(owner, InserimentoEstrazioni::SchedaSuperEnalotto(), "frmInputEstrazioniSuperEnalotto",
                               "Inserimento estrazioni Superenalotto", Disposizione::Sopra, false)
{
    // The six numbers under "Sestina vincente", then the Jolly and the Superstar.
    QGridLayout* g = GrigliaNumeri();
    // Each heading sits in row 0, starting at the given column and spanning the given number of
    // columns.
    auto intestazione = [&](const char* nome, const char* testo, int colonna, int campate) {
        g->addWidget(EtichettaGriglia(nome, testo), 0, colonna, 1, campate);
    };
    intestazione("Label1_1", "Sestina vincente", 0, 6);
    intestazione("Label1_2", "Jolly", 6, 1);
    intestazione("Label1_3", "SuperStar", 7, 1);
    std::vector<QLineEdit*> caselle;
    for (int i = 1; i <= InserimentoEstrazioni::GiocoSuperEnalotto::Caselle; ++i) {
        QLineEdit* c = CasellaGriglia(i, 40);
        // Box i goes to row 1, column i - 1, so the first six boxes fall under the six-column
        // heading.
        g->addWidget(c, 1, i - 1);
        caselle.push_back(c);
    }
    // The spacer sits in the column after the last box and takes the extra width, keeping the
    // boxes packed to the left.
    g->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
               InserimentoEstrazioni::GiocoSuperEnalotto::Caselle);
    Form_Load(std::move(caselle));
}

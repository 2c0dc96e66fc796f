/*
 * Builds the print layout in code with no form: a heading box, the "Tutte le ruote" label, a frame
 * holding a grid of ten wheel rows plus a national row, and a description box. Every text box is
 * read-only, centred and bold. Its public pointers are the only way in: the caller fills them
 * before the picture is taken.
 */
#include "ui/consult/frmShadow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/kit/Immagini.h"

frmShadow::frmShadow(QWidget* owner) : QWidget(owner)
{
    setObjectName("frmShadow");
    setWindowFlag(Qt::Window, true);
    setWindowTitle("Stampa estrazione");
    QFont grassetto = font();
    grassetto.setBold(true);
    auto* principale = new QVBoxLayout(this);
    auto casellaTesto = [&](const char* nome) {
        auto* c = new QLineEdit(this);
        c->setObjectName(nome);
        c->setReadOnly(true);
        c->setAlignment(Qt::AlignCenter);
        c->setFont(grassetto);
        principale->addWidget(c);
        return c;
    };
    txtEstrazione = casellaTesto("txtEstrazione");
    Label1 = new QLabel("Tutte le ruote", this);
    Label1->setObjectName("Label1");
    Label1->setFont(grassetto);
    Label1->setAlignment(Qt::AlignCenter);
    principale->addWidget(Label1);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    auto* g = new QGridLayout(Frame1);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    // Row r holds the picture of wheel r+1 at 24 px in column 0 and its date in column 1; row 10
    // is the national label spanning both columns.
    for (int r = 0; r < 10; ++r) {
        auto* img = new QLabel(Frame1);
        img->setObjectName(QString("imgRuota_%1").arg(r));
        img->setPixmap(Immagini::Ruota(r + 1, false, 24));
        g->addWidget(img, r, 0);
        imgRuota[static_cast<std::size_t>(r)] = img;
        auto* data = new QLabel(Frame1);
        data->setObjectName(QString("lblData_%1").arg(r));
        g->addWidget(data, r, 1);
        lblData[static_cast<std::size_t>(r)] = data;
    }
    lblNazionale = new QLabel("Nazionale", Frame1);
    lblNazionale->setObjectName("lblNazionale");
    g->addWidget(lblNazionale, 10, 0, 1, 2);
    // Cells are numbered 1..55, five per row: cell i goes to row (i-1)/5, column 2+(i-1)%5. Cell
    // 12, for example, lands in row 2, column 3. Slot 0 of txtEstratto stays null.
    for (int i = 1; i <= 55; ++i) {
        auto* c = new QLineEdit(Frame1);
        c->setObjectName(QString("txtEstratto_%1").arg(i));
        c->setReadOnly(true);
        c->setFixedWidth(36);
        c->setAlignment(Qt::AlignCenter);
        c->setFont(grassetto);
        g->addWidget(c, (i - 1) / 5, 2 + (i - 1) % 5);
        txtEstratto[static_cast<std::size_t>(i)] = c;
    }
    principale->addWidget(Frame1);
    txtDescrizione = casellaTesto("txtDescrizione");
}

/*
 * Shows four read-only values (the wheels, the capogioco and the two sets of pairings) in a window
 * whose layout the constructor builds in code. Form_Load runs last in the constructor: it colours
 * the window, centres it, steps it away from open twins and recolours the four fields. Imposta
 * fills the fields and keeps the date apart. RigheFile reads the fields back, not the values
 * Imposta received, so the file always matches what the window shows. Printing sends the window's
 * image; saving sends the four lines.
 */
#include "ui/builder/frmCapoAbbinamentiCostruttore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Servizi.h"

namespace {

// The label is parented to `f`, so Qt deletes it with the window; the object name lets settings
// and styles find it.
QLabel* Etichetta(QWidget* f, const char* nome, const QString& testo)
{
    auto* l = new QLabel(testo, f);
    l->setObjectName(nome);
    return l;
}

// Read-only: the user can select and copy the values but never edit what RigheFile later writes.
QLineEdit* Campo(QWidget* f, const char* nome)
{
    auto* t = new QLineEdit(f);
    t->setObjectName(nome);
    t->setReadOnly(true);
    return t;
}

QPushButton* Pulsante(QWidget* f, const char* nome, const char* icona)
{
    auto* b = new QPushButton(f);
    b->setObjectName(nome);
    b->setIcon(Immagini::Icona(icona));
    return b;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

frmCapoAbbinamentiCostruttore::frmCapoAbbinamentiCostruttore(QWidget* owner) : QWidget(owner)
{
    setObjectName("frmCapoAbbinamentiCostruttore");
    setWindowFlag(Qt::Window, true);
    setWindowTitle("Stellvoro 2 by Dovrax - Capogioco e abbinamenti");
    txtRuote = Campo(this, "txtRuote");
    txtCapoGioco = Campo(this, "txtCapoGioco");
    txtCapoGioco->setAlignment(Qt::AlignCenter);
    // Capped at 700 twips, converted to pixels for the current screen, so the short capogioco
    // value does not take the row's width.
    txtCapoGioco->setMaximumWidth(Finestre::PixelDaTwips(700));
    // Created empty; in the second row it takes the stretch, so it absorbs any extra width.
    auto* lblMultiSegnalazione = Etichetta(this, "lblMultiSegnalazione", {});
    txtAbbinamentiAlgoritmi = Campo(this, "txtAbbinamentiAlgoritmi");
    txtAbbinamentiCapogioco = Campo(this, "txtAbbinamentiCapogioco");
    auto* cmdOk = Pulsante(this, "cmdOk", "esci");
    auto* cmdStampa = Pulsante(this, "cmdStampa", "stampa");
    auto* cmdPrintToFile = Pulsante(this, "cmdPrintToFile", "salva");

    auto* v = new QVBoxLayout(this);
    auto* riga1 = new QHBoxLayout;
    riga1->addWidget(Etichetta(this, "Label1_0", "Numeri da giocare su"));
    riga1->addWidget(txtRuote, 1);
    v->addLayout(riga1);
    v->addWidget(Etichetta(this, "Label1_1", {}));
    auto* riga2 = new QHBoxLayout;
    riga2->addWidget(Etichetta(this, "Label2", "Capogioco :"));
    riga2->addWidget(txtCapoGioco);
    riga2->addWidget(lblMultiSegnalazione, 1);
    v->addLayout(riga2);
    v->addWidget(Etichetta(this, "Label4", "Abbinamenti ricavati da algoritmi :"));
    v->addWidget(txtAbbinamentiAlgoritmi);
    v->addWidget(Etichetta(this, "Label5", "Abbinamenti ricavati dal capogioco :"));
    v->addWidget(txtAbbinamentiCapogioco);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdOk);
    pulsanti->addWidget(cmdStampa);
    pulsanti->addWidget(cmdPrintToFile);
    pulsanti->addStretch(1);
    v->addLayout(pulsanti);
    // The size is set before Form_Load so that Finestre::Centra centres the final size, not the
    // default one.
    resize(Finestre::PixelDaTwips(6500), Finestre::PixelDaTwips(3900));
    connect(cmdOk, &QPushButton::clicked, this, &frmCapoAbbinamentiCostruttore::cmdOk_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmCapoAbbinamentiCostruttore::cmdStampa_Click);
    connect(cmdPrintToFile, &QPushButton::clicked, this, &frmCapoAbbinamentiCostruttore::cmdPrintToFile_Click);
    // Called last because it recolours the four fields, which must already exist.
    Form_Load();
}

void frmCapoAbbinamentiCostruttore::Form_Load()
{
    modSettaggi::ApplicaColori(this);
    Finestre::Centra(this);
    // Every open twin (the main window aside) moves this one 400 twips right and down.
    const auto aperte = Finestre::Aperte();
    int gemelle = 0;
    // Index 0 is skipped; `this` is also excluded in case it is already listed. With two twins
    // open, gemelle is 2 and the window moves 800 twips right and down from the centre.
    for (int i = 1; i < aperte.size(); ++i)
        if (aperte[i] != this && aperte[i]->windowTitle() == windowTitle()) ++gemelle;
    const int passo = Finestre::PixelDaTwips(400);
    move(pos() + QPoint(passo * gemelle, passo * gemelle));
    // Only the text colour of the four fields changes, to 128,0,0; the rest of the palette comes
    // from ApplicaColori above.
    for (auto* t : {txtRuote, txtCapoGioco, txtAbbinamentiAlgoritmi, txtAbbinamentiCapogioco}) {
        QPalette p = t->palette();
        p.setColor(QPalette::Text, QColor(128, 0, 0));
        t->setPalette(p);
    }
}

void frmCapoAbbinamentiCostruttore::Imposta(const CapoAbbinamenti& valori)
{
    txtRuote->setText(Q(valori.ruote));
    txtCapoGioco->setText(Q(valori.capogioco));
    txtAbbinamentiAlgoritmi->setText(Q(valori.abbinamentiAlgoritmi));
    txtAbbinamentiCapogioco->setText(Q(valori.abbinamentiCapogioco));
    // The date is never shown in the window; it only completes the first line of the file.
    data_ = valori.data;
}

std::vector<std::string> frmCapoAbbinamentiCostruttore::RigheFile() const
{
    // The two "Abbinamenti" prefixes are padded to the same length, so their values start in the
    // same column of the file.
    return {"Numeri da giocare su : " + txtRuote->text().toStdString() + " dopo il " + data_,
            "Capogioco : " + txtCapoGioco->text().toStdString(),
            "Abbinamenti ricavati da algoritmi  : " + txtAbbinamentiAlgoritmi->text().toStdString(),
            "Abbinamenti ricavati dal capogioco : " + txtAbbinamentiCapogioco->text().toStdString()};
}

void frmCapoAbbinamentiCostruttore::cmdOk_Click() { close(); }

void frmCapoAbbinamentiCostruttore::cmdStampa_Click()
{
    // The window is both the dialog's parent and the widget whose image is printed.
    StampaDocumento::StampaImmagine(this, this);
}

void frmCapoAbbinamentiCostruttore::cmdPrintToFile_Click()
{
    SalvaRisultati::Richiesta r;
    // Only the suggested file name is set; the other request fields keep their defaults.
    r.nome = "NumeriStellvoro";
    SalvaRisultati::Salva(this, std::move(r), RigheFile());
}

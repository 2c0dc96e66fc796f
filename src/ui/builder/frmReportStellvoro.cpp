#include "ui/builder/frmReportStellvoro.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace {

QPushButton* Pulsante(QWidget* f, const char* nome, const QString& testo)
{
    auto* b = new QPushButton(testo, f);
    b->setObjectName(nome);
    return b;
}

QHBoxLayout* FilaPulsanti(QPushButton* a, QPushButton* b, QPushButton* c)
{
    auto* h = new QHBoxLayout;
    h->addWidget(a);
    h->addWidget(b);
    h->addWidget(c);
    h->addStretch(1);
    return h;
}

} // namespace

frmReportStellvoro::frmReportStellvoro(QWidget* owner) : QWidget(owner)
{
    setObjectName("frmReportStellvoro");
    setWindowFlag(Qt::Window, true);
    setWindowTitle("The Stellvoro By Dovrax - Riepilogo della tecnica selezionata");
    lstReport = new QListWidget(this);
    lstReport->setObjectName("lstReport");
    QFont f("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(9.6);
    lstReport->setFont(f);
    cmdOk = Pulsante(this, "cmdOk", "Esci");
    cmdStampa = Pulsante(this, "cmdStampa", "Stampa");
    cmdPrintToFile = Pulsante(this, "cmdPrintToFile", "Salva su file");
    auto* v = new QVBoxLayout(this);
    v->addWidget(lstReport, 1);
    v->addLayout(FilaPulsanti(cmdOk, cmdStampa, cmdPrintToFile));
    resize(Finestre::PixelDaTwips(7800), Finestre::PixelDaTwips(6600));
    connect(cmdOk, &QPushButton::clicked, this, &frmReportStellvoro::cmdOk_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmReportStellvoro::cmdStampa_Click);
    connect(cmdPrintToFile, &QPushButton::clicked, this, &frmReportStellvoro::cmdPrintToFile_Click);
    Lotto::FinestraCorrente = this;
    modSettaggi::ApplicaColori(this);
}

void frmReportStellvoro::ImpostaRighe(const std::vector<std::string>& righe)
{
    lstReport->clear();
    for (const auto& r : righe) lstReport->addItem(QString::fromStdString(r));
}

std::vector<std::string> frmReportStellvoro::Righe() const
{
    std::vector<std::string> r;
    for (int i = 0; i < lstReport->count(); ++i) r.push_back(lstReport->item(i)->text().toStdString());
    return r;
}

void frmReportStellvoro::cmdOk_Click() { close(); }

frmDettaglioCostruttore::frmDettaglioCostruttore(QWidget* owner) : QWidget(owner)
{
    setObjectName("frmDettaglioCostruttore");
    setWindowFlag(Qt::Window, true);
    setWindowTitle("Stellvoro 2 by Dovrax - Dettaglio delle vincite ottenute");
    lblDescrizione = new QLabel(this);
    lblDescrizione->setObjectName("lblDescrizione");
    QFont grassetto = lblDescrizione->font();
    grassetto.setBold(true);
    lblDescrizione->setFont(grassetto);
    lblDescrizione2 = new QLabel(this);
    lblDescrizione2->setObjectName("lblDescrizione2");
    using C = ColonnaRiga<RigaDettaglioVincita>;
    auto colonna = [](const QString& titolo, std::size_t i, int twips) {
        return C(titolo, [i](const RigaDettaglioVincita& r) { return r.Testi[i]; }).Larghezza(Finestre::PixelDaTwips(twips));
    };
    righe_ = new ModelloRighe<RigaDettaglioVincita>(
        {colonna("Sortita condizione", 0, 2540).OrdinaSu(8), colonna("Ruota", 1, 1323), colonna("Numeri in gioco", 2, 6174),
         colonna("Ambata", 3, 1411), colonna("Ambo", 4, 1940), colonna("Data esito", 5, 2117).OrdinaSu(8),
         colonna("Colpo", 6, 1499).ADestra(), colonna("Ruota esito", 7, 1764), colonna("Prog.", 8, 2).Nascosta()},
        this);
    righe_->sort(8, Qt::AscendingOrder);
    lvDettaglioVincite = new ListaNumerica(this);
    lvDettaglioVincite->setObjectName("lvDettaglioVincite");
    lvDettaglioVincite->ImpostaModello(righe_);
    lvDettaglioVincite->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    cmdOk = Pulsante(this, "cmdOk", "Esci");
    cmdStampa = Pulsante(this, "cmdStampa", "Stampa");
    cmdPrintToFile = Pulsante(this, "cmdPrintToFile", "Salva su file");
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblDescrizione);
    v->addWidget(lblDescrizione2);
    v->addWidget(lvDettaglioVincite, 1);
    v->addLayout(FilaPulsanti(cmdOk, cmdStampa, cmdPrintToFile));
    resize(Finestre::PixelDaTwips(13500), Finestre::PixelDaTwips(6600));
    connect(cmdOk, &QPushButton::clicked, this, &frmDettaglioCostruttore::cmdOk_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmDettaglioCostruttore::cmdStampa_Click);
    connect(cmdPrintToFile, &QPushButton::clicked, this, &frmDettaglioCostruttore::cmdPrintToFile_Click);
    Lotto::FinestraCorrente = this;
    modSettaggi::ApplicaColori(this);
}

void frmDettaglioCostruttore::Imposta(const std::string& descrizione, const std::string& descrizione2,
                                      std::vector<RigaDettaglioVincita> righe)
{
    lblDescrizione->setText(QString::fromStdString(descrizione));
    lblDescrizione2->setText(QString::fromStdString(descrizione2));
    righe_->Imposta(std::move(righe));
}

void frmDettaglioCostruttore::cmdOk_Click() { close(); }

// Printing and files come with the report kit.
void frmReportStellvoro::cmdStampa_Click() {}
void frmReportStellvoro::cmdPrintToFile_Click() {}
void frmDettaglioCostruttore::cmdStampa_Click() {}
void frmDettaglioCostruttore::cmdPrintToFile_Click() {}

/*
 * Shows the outcome of a coverage run: the case table in lvListaFinale, the per-algorithm summary
 * in lvRiepilogoCoperture and the total label. The buttons only emit CoperturaChiesta with a
 * coverage kind and a group count. The window runs the coverage and later calls Svuota or Mostra
 * with the result. MostraPer decides which buttons the current search kind shows, while Abilita
 * and AbilitaAmbata decide whether they can be pressed.
 */
#include "ui/builder/PannelloCoperture.h"

#include <QLabel>
#include <QPushButton>

#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/ListaNumerica.h"
#include "ui_PannelloCoperture.h"

using Costruttore::RiepilogoCopertura;
using Costruttore::RigaCopertura;
using Costruttore::TipoCopertura;

PannelloCoperture::PannelloCoperture(QWidget* parent) : Pannello(parent)
{
    // Gathers the three numbered ambata buttons into cmdCoperturaTotale by their object name.
    ControlliNumerati::Raccogli(this, cmdCoperturaTotale, "cmdCoperturaTotale");

    using C = ColonnaRiga<RigaCopertura>;
    // The case table has the date column, then ten columns read from sub-items 0 to 9, then three
    // columns that are always empty.
    std::vector<C> c{C("Data spia", [](const RigaCopertura& r) { return r.Testo; })};
    // The third heading names the spia value, as in the other lists ("Numero" until a spia kind is chosen).
    const char* titoli[10] = {"Algoritmo 1", "Numero", "Colpo", "Algoritmo 2", "Prev. 2",
                              "Colpo", "Algoritmo 3", "Prev. 3", "Colpo", "P"};
    for (std::size_t i = 0; i < 10; ++i) {
        c.push_back(C(titoli[i], [i](const RigaCopertura& r) { return r.SottoVoci[i]; }));
        // i % 3 == 2 picks the Colpo columns at 2, 5 and 8; the i < 9 test keeps column 9 ("P")
        // out.
        if (i % 3 == 2 && i < 9) c.back().Allinea(Qt::AlignCenter);
    }
    // The last of the ten, "P", stays in the model but is not shown.
    c.back().Nascosta();
    for (const char* t : {"PrevAttuale1", "PrevAttuale2", "PrevAttuale3"})
        c.push_back(C(t, [](const RigaCopertura&) { return std::string(); }));
    finale_ = new ModelloRighe<RigaCopertura>(std::move(c), this);
    ui->lvListaFinale->ImpostaModello(finale_);
    // Rows stay in case order because clicking a heading does not sort them.
    ui->lvListaFinale->OrdinabileDaClic(false);
    using R = ColonnaRiga<RiepilogoCopertura>;
    riepilogo_ = new ModelloRighe<RiepilogoCopertura>(
        {R("Algoritmo", [](const RiepilogoCopertura& r) { return r.Testo; }),
         R("Pres.", [](const RiepilogoCopertura& r) { return r.Presenze; }).ADestra(),
         R("%", [](const RiepilogoCopertura& r) { return r.Percentuale; }).ADestra(),
         R("Prev.", [](const RiepilogoCopertura&) { return std::string(); })},
        this);
    ui->lvRiepilogoCoperture->ImpostaModello(riepilogo_);
    ui->lvRiepilogoCoperture->OrdinabileDaClic(false);

    for (int i = 0; i < 3; ++i)
        connect(cmdCoperturaTotale[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdCoperturaTotale_Click(i); });
    connect(ui->cmdCoperturaTotaleAmbo, &QPushButton::clicked, this, &PannelloCoperture::cmdCoperturaTotaleAmbo_Click);
    connect(ui->cmdCoperturaTotaleCodici, &QPushButton::clicked, this, &PannelloCoperture::cmdCoperturaTotaleCodici_Click);
    connect(ui->cmdCoperturaTotaleTerzine, &QPushButton::clicked, this, &PannelloCoperture::cmdCoperturaTotaleTerzine_Click);
}

PannelloCoperture::~PannelloCoperture() = default;

// Buttons 0, 1 and 2 ask for ambata coverage with 1, 2 and 3 algorithms per case.
void PannelloCoperture::cmdCoperturaTotale_Click(int Index) { emit CoperturaChiesta(TipoCopertura::Ambata, Index + 1); }
// The other coverage kinds always ask with one group.
void PannelloCoperture::cmdCoperturaTotaleAmbo_Click() { emit CoperturaChiesta(TipoCopertura::Ambo, 1); }
void PannelloCoperture::cmdCoperturaTotaleCodici_Click() { emit CoperturaChiesta(TipoCopertura::Codici, 1); }
void PannelloCoperture::cmdCoperturaTotaleTerzine_Click() { emit CoperturaChiesta(TipoCopertura::Terzine, 1); }

void PannelloCoperture::MostraPer(Costruttore::TipoRicerca tipo)
{
    using T = Costruttore::TipoRicerca;
    // Only the buttons of the given kind are visible; a kind outside these four groups hides every
    // button.
    for (QPushButton* b : cmdCoperturaTotale) b->setVisible(tipo == T::Ambate);
    ui->cmdCoperturaTotaleAmbo->setVisible(tipo == T::Ambi);
    ui->cmdCoperturaTotaleTerzine->setVisible(tipo == T::TerzineAmbo || tipo == T::TerzineTerno);
    ui->cmdCoperturaTotaleCodici->setVisible(tipo == T::Codici);
}

void PannelloCoperture::AbilitaAmbata(bool abilitate)
{
    for (QPushButton* b : cmdCoperturaTotale) b->setEnabled(abilitate);
}

// Abilita does not touch the Codici button, which keeps whatever state it had.
void PannelloCoperture::Abilita(bool abilitate)
{
    AbilitaAmbata(abilitate);
    ui->cmdCoperturaTotaleAmbo->setEnabled(abilitate);
    ui->cmdCoperturaTotaleTerzine->setEnabled(abilitate);
}

// Column 2 is the table's third: the date is column 0, "Algoritmo 1" column 1 and "Numero" column
// 2.
void PannelloCoperture::TitoloSpia(const QString& colonna) { finale_->ImpostaTitolo(2, colonna); }

void PannelloCoperture::Svuota()
{
    finale_->Svuota();
    riepilogo_->Svuota();
    ui->lblTotaleCopertura->clear();
}

void PannelloCoperture::Mostra(Costruttore::EsitoCopertura esito)
{
    // The outcome is taken by value and its vectors are moved into the two models.
    finale_->Imposta(std::move(esito.Righe));
    riepilogo_->Imposta(std::move(esito.Riepilogo));
    ui->lblTotaleCopertura->setText(QString::fromStdString(esito.Totale));
}

// Reads back the heading set by TitoloSpia, or "Numero" until one is set.
QString PannelloCoperture::ColonnaSpia() const { return finale_->headerData(2, Qt::Horizontal).toString(); }
QString PannelloCoperture::Totale() const { return ui->lblTotaleCopertura->text(); }

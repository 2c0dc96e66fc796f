#include "ui/builder/PannelloLunghetta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui_PannelloLunghetta.h"

PannelloLunghetta::PannelloLunghetta(QWidget* parent) : Pannello(parent)
{
    lunghetta_ = new ModelloTesti({{"Descrizione algoritmo"}, {"Previsione"}}, ui->ListViewAlgoLunghetta);
    ui->ListViewAlgoLunghetta->ImpostaModello(lunghetta_);
    ui->ListViewAlgoLunghetta->OrdinabileDaClic(false);
    ui->ListViewAlgoLunghetta->header()->resizeSection(
        0, ui->ListViewAlgoLunghetta->fontMetrics().horizontalAdvance("M") * 16);
    // The list starts with nothing selected, so that the first choice empties the panel.
    ui->cboNumeriLunga->setCurrentIndex(-1);
    connect(ui->cboNumeriLunga, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Svuota();
    });
    connect(ui->chkRuotaMigliore, &QCheckBox::toggled, this, &PannelloLunghetta::Svuota);
    connect(ui->cmdChiudi, &QPushButton::clicked, this, &PannelloLunghetta::cmdChiudi_Click);
    connect(ui->cmdVai, &QPushButton::clicked, this, &PannelloLunghetta::cmdVai_Click);
}

PannelloLunghetta::~PannelloLunghetta() = default;

void PannelloLunghetta::Prepara()
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->chkRuotaMigliore)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    ui->cboNumeriLunga->setCurrentIndex(3);
}

QString PannelloLunghetta::NumeriScelti() const { return ui->cboNumeriLunga->currentText(); }
bool PannelloLunghetta::RuotaMigliore() const { return ui->chkRuotaMigliore->isChecked(); }

void PannelloLunghetta::Svuota()
{
    lunghetta_->Svuota();
    ui->txtLunghetta->clear();
    ui->txtRuotaMigliore->clear();
    emit Svuotata();
}

void PannelloLunghetta::Mostra(Costruttore::RisultatoLunghetta esito, bool ruotaMigliore)
{
    std::vector<ModelloTesti::Riga> righe;
    for (auto& riga : esito.Righe) righe.push_back({std::move(riga.Testo), std::move(riga.Previsione)});
    lunghetta_->Imposta(std::move(righe));
    if (ruotaMigliore) ui->txtRuotaMigliore->setText(QString::fromStdString(esito.RuotaMiglioreTesto));
    ui->txtLunghetta->setText(QString::fromStdString(esito.Lunghetta));
}

void PannelloLunghetta::cmdVai_Click() { emit Vai(); }
void PannelloLunghetta::cmdChiudi_Click() { setVisible(false); }

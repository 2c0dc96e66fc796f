/*
 * Builds the forecast frame's three digit boxes and its forecast list, which keeps its rows in the
 * order given, and reports a Previsione press to the window as a signal. Apri fills the target
 * from the chosen text and Numeri hands the boxes back as typed. Any edit to the three boxes, or a
 * call to Svuota, empties the forecast rows, so shown rows never outlive the numbers they came
 * from.
 */
#include "ui/precursors/variants/positional/PannelloPrevisioniPosizionale.h"
#include "ui_PannelloPrevisioniPosizionale.h"

#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/precursors/ColonnaScia.h"

using Precursori::RigaScia;

PannelloPrevisioniPosizionale::PannelloPrevisioniPosizionale(QWidget* parent) : Pannello(parent)
{
    // The boxes are collected by name into the array: slot 0 holds the first number, slot 1 the
    // second and slot 2 the years.
    ControlliNumerati::Raccogli(this, txtNum, "txtNum");
    for (QLineEdit* t : txtNum) t->setMaximumWidth(Finestre::PixelDaTwips(600));
    previsioni_ = new ModelloRighe<RigaScia>({ColonnaScia("", 0), ColonnaScia("Num", 1), ColonnaScia("Rit.sto", 2),
                                              ColonnaScia("Rit.att", 3), ColonnaScia("Rapp. %", 4), ColonnaScia("Pres.", 5)},
                                             this);
    // The forecast list keeps the order of its rows.
    previsioni_->NonOrdinare();
    ui->ListView_2->ImpostaModello(previsioni_);
    ui->ListView_2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i <= 2; ++i) {
        QLineEdit* t = txtNum[static_cast<std::size_t>(i)];
        modSettaggi::FiltraCifre(t);
        connect(t, &QLineEdit::textChanged, this, [this, i] { txtNum_Change(i); });
    }
    connect(ui->cmdPrevisione, &QPushButton::clicked, this, [this] { cmdPrevisione_Click(); });
    connect(ui->cmdChiudi, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });
}

PannelloPrevisioniPosizionale::~PannelloPrevisioniPosizionale() = default;

PannelloPrevisioniPosizionale::Richiesta PannelloPrevisioniPosizionale::Numeri() const
{
    // Richiesta is ordered Anni, Primo, Secondo, so box 2 comes first; a hidden second box, as for
    // an ambata target, yields an empty Secondo even if it still holds older text.
    return {txtNum[2]->text().toStdString(), txtNum[0]->text().toStdString(),
            txtNum[1]->isHidden() ? std::string() : txtNum[1]->text().toStdString()};
}

void PannelloPrevisioniPosizionale::Apri(const QString& bersaglio)
{
    previsioni_->Svuota();
    const QStringList parti = bersaglio.split('-');
    // A target of "7 - 12" splits into "7 " and " 12", which are trimmed to "7" and "12"; any
    // third part is ignored. For "12" only box 0 is written, and box 1 keeps its text but is
    // hidden below.
    for (int i = 0; i < parti.size() && i < 2; ++i) txtNum[static_cast<std::size_t>(i)]->setText(parti[i].trimmed());
    // A target counts as an ambata only when it has no '-' at all.
    const bool ambata = parti.size() == 1;
    txtNum[1]->setVisible(!ambata);
    ui->lblDescrizioneNumeri->setText(ambata ? "Ambata selezionata" : "Ambo selezionato");
    show();
}

void PannelloPrevisioniPosizionale::Svuota()
{
    previsioni_->Svuota();
    txtNum[0]->clear();
    txtNum[1]->clear();
}

void PannelloPrevisioniPosizionale::MostraRighe(std::vector<RigaScia> righe) { MostraRigheScia(previsioni_, std::move(righe)); }

bool PannelloPrevisioniPosizionale::Fuoco(const std::string& nome)
{
    for (QLineEdit* t : txtNum)
        if (t->objectName().toStdString() == nome) {
            t->setFocus();
            return true;
        }
    return false;
}

// The index is unused: a change to any of the three boxes clears the rows.
void PannelloPrevisioniPosizionale::txtNum_Change(int) { previsioni_->Svuota(); }

void PannelloPrevisioniPosizionale::cmdPrevisione_Click() { emit Previsione(); }

void PannelloPrevisioniPosizionale::cmdChiudi_Click() { hide(); }

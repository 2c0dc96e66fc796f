#pragma once
// The group of the 90 ambi matematici over the family's period, on its wheel or on all the
// wheels: a summary line and a table by delay value.
#include <QWidget>
#include <memory>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/StatisticaGruppoMatematici.h"
#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmStatisticaAmbiMatematici;
}

class frmStatisticaAmbiMatematici : public QWidget {
    Q_OBJECT
public:
    explicit frmStatisticaAmbiMatematici(QWidget* owner = nullptr);
    ~frmStatisticaAmbiMatematici() override;

    void ImpostaFonte(mAmboEnucleato::FonteOpzioni fonte) { fonte_ = std::move(fonte); }
    // 0 the family's wheel, 1 all the wheels.
    void cmdStatistica_Click(int Index);
    // The table saved as text, or printed, under the family's period.
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

private:
    RapportiAmbo::Gruppo DatiRapporto() const;

    std::unique_ptr<Ui::frmStatisticaAmbiMatematici> ui;
    ModelloRighe<mAmboEnucleato::RigaGruppo>* righe_ = nullptr;
    mAmboEnucleato::FonteOpzioni fonte_;
};

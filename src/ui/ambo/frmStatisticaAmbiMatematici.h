#pragma once
// The group of the 90 ambi matematici over the family's period, on its wheel or on all the
// wheels: a summary line and a table by delay value. The wheel and the period are read from
// the session of the ambo enucleato window.
#include <QWidget>
#include <memory>
#include <string>

#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/SessioneAmbo.h"
#include "core/ambo/StatisticaGruppoMatematici.h"
#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmStatisticaAmbiMatematici;
}

class frmStatisticaAmbiMatematici : public QWidget {
    Q_OBJECT
public:
    frmStatisticaAmbiMatematici(QWidget* owner, const mAmboEnucleato::SessioneAmbo& sessione);
    ~frmStatisticaAmbiMatematici() override;

    // 0 the family's wheel, 1 all the wheels.
    void cmdStatistica_Click(int Index);
    // The table saved as text, or printed, under the family's period.
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

private:
    RapportiAmbo::Gruppo DatiRapporto() const;

    std::unique_ptr<Ui::frmStatisticaAmbiMatematici> ui;
    const mAmboEnucleato::SessioneAmbo& sessione_;
    ModelloRighe<mAmboEnucleato::RigaGruppo>* righe_ = nullptr;
    // The summary line of the last run.
    std::string riepilogo_;
};

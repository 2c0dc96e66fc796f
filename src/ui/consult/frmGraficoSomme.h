#pragma once
// The chart of one column or one row of the sums-and-distances table: sums in red and
// distances in green, as bars or as lines, over the labels it is given.
#include <QWidget>
#include <memory>

#include "core/consult/SommeDistanze.h"

namespace Ui {
class frmGraficoSomme;
}

class frmGraficoSomme : public QWidget {
    Q_OBJECT
public:
    explicit frmGraficoSomme(QWidget* owner);
    ~frmGraficoSomme() override;

    // Replaces the title, the labels and the two series.
    void Riempi(const Consulta::SommeDistanze::Grafico& g);
    bool ALinee() const { return linee_; }

    void cmdTipoGrafico_Click();
    void cmdStampa_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Disegna();

    std::unique_ptr<Ui::frmGraficoSomme> ui;
    Consulta::SommeDistanze::Grafico grafico_;
    bool linee_ = false;
    bool chiusa_ = false;
};

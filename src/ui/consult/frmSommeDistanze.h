#pragma once
// The sums-and-distances window: the table of a consultation grid (Consulta::SommeDistanze),
// refilled by every consultation window's redraw while it is open. Its row and column buttons
// chart one row or one column in frmGraficoSomme; it prints the table and writes it to a file.
// One window for the program, owned by the consultation window whose command opened it.
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "core/consult/SommeDistanze.h"

namespace Ui {
class frmSommeDistanze;
}
class QLabel;
class QPushButton;
class frmGraficoSomme;

// The consultation windows' redraws, told to the table that follows them.
class AvvisiConsulta final : public QObject {
    Q_OBJECT
public:
    static AvvisiConsulta& Programma();

signals:
    // A consultation window has drawn this grid.
    void Ridisegnata(const Consulta::Griglia& griglia, const Consulta::SommeDistanze::Origine& origine);
};

class frmSommeDistanze : public QWidget {
    Q_OBJECT
public:
    explicit frmSommeDistanze(QWidget* owner);
    ~frmSommeDistanze() override;

    // Fills the table from a grid: marks by columns or by rows as the boxes say; an open
    // chart, drawn from the table before, is closed.
    void Riempi(const Consulta::Griglia& griglia, const Consulta::SommeDistanze::Origine& origine);
    const std::optional<Consulta::SommeDistanze::Tabella>& Tabella() const { return tabella_; }

    void cmdHelp_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void lblEtichetta_Click(int Index);
    void lblRuota_Click(int Index);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();
    void PreparaControlli();
    void MostraCella(QLabel* l, const Consulta::SommeDistanze::Cella& c, bool somma);
    void ChiudiGrafico();
    void MostraGrafico(const Consulta::SommeDistanze::Grafico& g);

    std::unique_ptr<Ui::frmSommeDistanze> ui;
    std::optional<Consulta::SommeDistanze::Tabella> tabella_;
    bool scaricata_ = false;
    QPointer<frmGraficoSomme> grafico_;   // the chart drawn from this table
    std::array<QLabel*, 111> lblSomma_{};   // 1..110
    std::array<QLabel*, 111> Label1_{};     // 1..110
    std::array<QPushButton*, 12> lblRuota_{};   // 1..11
    std::array<QPushButton*, 10> lblEtichetta_{};
};

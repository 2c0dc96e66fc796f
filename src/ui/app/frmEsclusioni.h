#pragma once
// The draw weekdays ("Giorni estrazione") that the draw entry windows propose new draws
// on, and the tips at start-up.
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class frmEsclusioni;
}

class frmEsclusioni : public QWidget {
    Q_OBJECT
public:
    explicit frmEsclusioni(QWidget* owner = nullptr);
    ~frmEsclusioni() override;

    void cmdOk_Click();
    void cmdAnnulla_Click();

private:
    std::unique_ptr<Ui::frmEsclusioni> ui;
    std::array<QCheckBox*, 8> chkDay{};   // 1..7, Sunday = 1
};

#pragma once
// The restriction dialog "Restrizioni di ricerca": weekdays, months and a period of the
// year that the statistical searches take into account.
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;

namespace Ui {
class frmOpzioni;
}

class frmOpzioni : public QDialog {
    Q_OBJECT
public:
    explicit frmOpzioni(QWidget* owner = nullptr);
    ~frmOpzioni() override;

    void chkGiorni_Click();
    void chkMesi_Click();
    void chkPeriodo_Click();
    void cmdOk_Click();
    void cmdAnnulla_Click();
    void cmdHelp_Click();

protected:
    void done(int risultato) override;

private:
    void Form_Load();
    void AbilitaListe(bool attive);

    std::unique_ptr<Ui::frmOpzioni> ui;
    std::array<QCheckBox*, 8> chkDay{};     // 1..7
    std::array<QCheckBox*, 13> chkMese{};   // 1..12
    std::array<QComboBox*, 2> cboGiorno{};
    std::array<QComboBox*, 2> cboMese{};
};

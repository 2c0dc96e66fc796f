#pragma once
// Export of the Lotto archive as an update file for another installation: the draws
// from record 7773 on, written to a file the user names.
#include <QWidget>
#include <memory>

namespace Ui {
class frmEsportazione;
}

class frmEsportazione : public QWidget {
    Q_OBJECT
public:
    explicit frmEsportazione(QWidget* owner = nullptr);
    ~frmEsportazione() override;

    void cmdEsporta_Click();
    void cmdHelp_Click();
    void cmdEsci_Click();

private:
    void Form_Load();

    std::unique_ptr<Ui::frmEsportazione> ui;
};

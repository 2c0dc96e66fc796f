#pragma once
// The web address of the update server (setting "Url" of section "Options").
#include <QDialog>
#include <memory>

namespace Ui {
class frmUrl;
}

class frmUrl : public QDialog {
    Q_OBJECT
public:
    explicit frmUrl(QWidget* owner = nullptr);
    ~frmUrl() override;

    void txtUrl_Change();
    void cmdAggiorna_Click();
    void cmdEsci_Click();

private:
    std::unique_ptr<Ui::frmUrl> ui;
};

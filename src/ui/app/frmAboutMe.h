/*
 * Declares the about dialog; its buttons and address label are handled by the three click methods
 * and the event filter.
 */
#pragma once
// The about box: version, contact address, system information.
#include <QDialog>
#include <memory>

namespace Ui {
class frmAboutMe;
}

class frmAboutMe : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutMe(QWidget* owner = nullptr);
    ~frmAboutMe() override;

    void cmdOk_Click();
    void cmdSysInfo_Click();
    void lblMail_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Ui::frmAboutMe> ui;
};

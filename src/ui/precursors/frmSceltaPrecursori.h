#pragma once
// The precursor method chooser: five buttons, one per precursor window. It has no title
// bar, stays out of the taskbar, is centred on its owner when first shown; each button
// shows its window and hides the chooser, which the main window shows again. The formations
// window's session is its opener's: the chooser is given it and hands it to that window.
#include <QWidget>
#include <memory>

namespace Ui {
class frmSceltaPrecursori;
}
namespace Precursori {
class SessioneFormazioniNumeriche;
}

class frmSceltaPrecursori : public QWidget {
    Q_OBJECT
public:
    // `formazioni` is the formations window's session, kept by the main window.
    frmSceltaPrecursori(QWidget* owner, Precursori::SessioneFormazioniNumeriche& formazioni);
    ~frmSceltaPrecursori() override;

    // Index 0 Lotto, 1 10eLotto, 2 SuperEnalotto.
    void cmdClassici_Click(int Index);
    void cmdFormazioniNumeriche_Click();
    void cmdClassiciFioccardu_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::frmSceltaPrecursori> ui;
    Precursori::SessioneFormazioniNumeriche& formazioni_;
    bool centrata_ = false;
};

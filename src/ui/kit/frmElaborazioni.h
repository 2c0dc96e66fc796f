#pragma once
// The progress window of the long searches: names the job and carries Stop, which only
// raises the two stop flags and says so (`Stop`); the running search notices them, closes
// this window and stops. While a search runs, the user cannot close it.
#include <QWidget>
#include <memory>

namespace Ui {
class frmElaborazioni;
}

class frmElaborazioni : public QWidget {
    Q_OBJECT
public:
    explicit frmElaborazioni(QWidget* owner = nullptr);
    ~frmElaborazioni() override;

    // Its owner becomes `finestra`'s window, when it was another's (a window's Annulla may have
    // loaded it before another window's run shows it): it stays in front of the window whose
    // run it follows.
    void AffidaA(QWidget* finestra);
    void ImpostaDescrizione(const QString& testo);
    // Raises the flags, then signals Stop.
    void cmdStop_Click();
    // The search closes the window when it ends or stops (the user cannot while it runs).
    void ChiudiDaProgramma();

signals:
    void Stop();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<Ui::frmElaborazioni> ui;
    bool chiusuraDaProgramma_ = false;
};

#pragma once
// The lunghetta panel of the builder: how many numbers and whether by the best wheel, the
// lunghetta composed from the ticked algorithms and their forecasts. A changed choice empties
// what it shows; "Vai" tells the window to compose it (Vai), "Chiudi" hides the panel.
#include <QGroupBox>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/builder/Lunghetta.h"
#include "ui/kit/Pannello.h"

class ModelloTesti;
namespace Ui {
class PannelloLunghetta;
}

class PannelloLunghetta : public Pannello<Ui::PannelloLunghetta, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloLunghetta(QWidget* parent = nullptr);
    ~PannelloLunghetta() override;

    // White whatever the user's colours (after they are applied), on its first choice.
    void Prepara();
    // The choices: the count as the list shows it, the best wheel or not.
    QString NumeriScelti() const;
    bool RuotaMigliore() const;

    void Svuota();
    // The algorithms with their forecasts, the lunghetta and, in best-wheel mode, the wheel.
    void Mostra(Costruttore::RisultatoLunghetta esito, bool ruotaMigliore);

    void cmdVai_Click();
    void cmdChiudi_Click();

signals:
    // "Vai" pressed: the window composes the lunghetta and gives it back (Mostra).
    void Vai();
    // The panel was emptied (a choice changed, a new search, a new composition).
    void Svuotata();

private:
    ModelloTesti* lunghetta_ = nullptr;   // ListViewAlgoLunghetta
};

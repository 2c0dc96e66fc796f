#pragma once
// The lunghetta panel of the builder: how many numbers and whether by the best wheel, the
// lunghetta composed from the ticked algorithms and their forecasts. A changed choice empties
// what it shows; "Vai" asks the window to compose it (Vai), and the window answers with
// Componi, giving the algorithms found (the colpi are those of the session's command);
// "Chiudi" hides the panel.
#include <QGroupBox>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/builder/Lunghetta.h"
#include "ui/kit/Pannello.h"

class ModelloTesti;
namespace Costruttore {
struct SessioneCostruttore;
}
namespace Ui {
class PannelloLunghetta;
}

class PannelloLunghetta : public Pannello<Ui::PannelloLunghetta, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloLunghetta(QWidget* parent = nullptr);
    ~PannelloLunghetta() override;

    // The session whose period the ages count back from, and whose command gives the colpi.
    void Collega(const Costruttore::SessioneCostruttore& sessione) { sessione_ = &sessione; }

    // White whatever the user's colours (after they are applied), on its first choice.
    void Prepara();
    // The choices: the count as the list shows it, the best wheel or not.
    QString NumeriScelti() const;
    bool RuotaMigliore() const;

    void Svuota();
    // The algorithms with their forecasts, the lunghetta and, in best-wheel mode, the wheel.
    void Mostra(Costruttore::RisultatoLunghetta esito, bool ruotaMigliore);

    // The algorithms found as the lunghetta reads them from the window: their descriptions
    // in list order, the ticking of those whose forecast is in play (it tells which), and
    // the forecast of algorithm i by a full verification over the colpi given.
    struct Algoritmi {
        std::vector<std::string> Testi;
        std::function<std::vector<bool>()> SegnaInGioco;
        std::function<std::string(std::size_t i, int colpi)> Previsione;
    };
    // Composes the lunghetta and shows it. False when there is no search to compose from:
    // the message, and the panel hidden.
    bool Componi(const Algoritmi& algoritmi);

    void cmdVai_Click();
    void cmdChiudi_Click();

signals:
    // "Vai" pressed: the window answers with Componi.
    void Vai();
    // The panel was emptied (a choice changed, a new search, a new composition).
    void Svuotata();

private:
    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
    ModelloTesti* lunghetta_ = nullptr;   // ListViewAlgoLunghetta
};

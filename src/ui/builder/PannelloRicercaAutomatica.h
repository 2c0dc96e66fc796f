#pragma once
// The automatic multi-wheel search panel of the builder: how many search and play wheels each
// combination takes, offered up to the wheels ticked. "Avvia" tells the window to run the
// series (AvvioChiesto), "Annulla" stops it, "Esci" hides the panel.
#include <QGroupBox>
#include <array>

#include "core/builder/OpzioniCostruttore.h"
#include "ui/kit/Pannello.h"

class QRadioButton;
namespace Ui {
class PannelloRicercaAutomatica;
}

class PannelloRicercaAutomatica : public Pannello<Ui::PannelloRicercaAutomatica, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloRicercaAutomatica(QWidget* parent = nullptr);
    ~PannelloRicercaAutomatica() override;

    // "Ricerca automatica" pressed with these options: the panel opens with its choices up to
    // the wheels ticked, or says why the monthly index alone cannot run on some wheels.
    void cmdRicercaAutomatica_Click(const Costruttore::OpzioniCostruttore& opzioni);
    // Enables the choices up to the wheels ticked.
    void AbilitaRicercaAutomatica(const Costruttore::OpzioniCostruttore& opzioni);
    // How many search wheels (1 or 2) and play wheels (1..5) each combination takes.
    int NumeroRicerca() const;
    int NumeroGioco() const;
    // A series is running: "Annulla" can stop it.
    void InCorso(bool inCorso);

    void cmdEsci_Click();
    void cmdAvviaRicercaAutomatica_Click();
    void cmdAnnulla_Click();

signals:
    void AvvioChiesto();

private:
    std::array<QRadioButton*, 3> optRicerca{};   // 1..2
    std::array<QRadioButton*, 6> optGioco{};     // 1..5
};

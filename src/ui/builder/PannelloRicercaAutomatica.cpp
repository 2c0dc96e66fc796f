/*
 * Offers two choices for the automatic search: how many search wheels (1 or 2) and how many play
 * wheels (1 to 5) each combination takes. Only as many choices are enabled as the options have
 * wheels ticked. The window passes the current options to cmdRicercaAutomatica_Click, which either
 * refuses them or enables the choices and shows the panel. When Avvia raises AvvioChiesto, the
 * window reads the choices through NumeroRicerca and NumeroGioco.
 */
#include "ui/builder/PannelloRicercaAutomatica.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/base/Messaggi.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui_PannelloRicercaAutomatica.h"

PannelloRicercaAutomatica::PannelloRicercaAutomatica(QWidget* parent) : Pannello(parent)
{
    using namespace ControlliNumerati;
    // The choice arrays are filled from index 1, so slot 0 stays empty and index i holds the
    // control numbered i.
    Raccogli(this, optRicerca, "optRicerca", 1);
    Raccogli(this, optGioco, "optGioco", 1);
    Gruppo(this, optRicerca, 1);
    Gruppo(this, optGioco, 1);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &PannelloRicercaAutomatica::cmdEsci_Click);
    connect(ui->cmdAvviaRicercaAutomatica, &QPushButton::clicked, this,
            &PannelloRicercaAutomatica::cmdAvviaRicercaAutomatica_Click);
    connect(ui->cmdAnnulla, &QPushButton::clicked, this, &PannelloRicercaAutomatica::cmdAnnulla_Click);
    // Item 1 of each choice is selected when the window opens (the two choices share a frame,
    // so the designer's marks alone would leave only one of them selected).
    optRicerca[1]->setChecked(true);
    optGioco[1]->setChecked(true);
}

PannelloRicercaAutomatica::~PannelloRicercaAutomatica() = default;

void PannelloRicercaAutomatica::cmdRicercaAutomatica_Click(const Costruttore::OpzioniCostruttore& opzioni)
{
    if (opzioni.SoloIndiceMensile()) {
        Messaggi::MsgBox("La ricerca con il solo indice mensile può essere fatta solamente su tutte le ruote!",
                         Messaggi::vbExclamation, "Errore");
        return;
    }
    AbilitaRicercaAutomatica(opzioni);
    setVisible(true);
}

void PannelloRicercaAutomatica::AbilitaRicercaAutomatica(const Costruttore::OpzioniCostruttore& opzioni)
{
    const int ricerca = Costruttore::ContaRuote(opzioni.RuoteRicerca);
    optRicerca[1]->setEnabled(ricerca >= 1);
    optRicerca[2]->setEnabled(ricerca >= 2);
    const int gioco = Costruttore::ContaRuote(opzioni.RuoteGioco);
    // Read before the enabling below, and a panel with nothing checked counts as 1. With 3 play
    // wheels ticked and 4 chosen, options 4 and 5 are disabled and the choice falls back to 1.
    const int scelto = std::max(1, NumeroGioco());
    for (int i = 1; i <= 5; ++i) optGioco[static_cast<std::size_t>(i)]->setEnabled(i <= gioco);
    if (scelto > gioco) optGioco[1]->setChecked(true);
}

// Anything but option 1 checked, including nothing checked, reads as 2.
int PannelloRicercaAutomatica::NumeroRicerca() const { return optRicerca[1]->isChecked() ? 1 : 2; }

int PannelloRicercaAutomatica::NumeroGioco() const
{
    // Scans from 5 down, so the lowest checked number is the one returned; 0 when none is checked,
    // which AbilitaRicercaAutomatica lifts to 1.
    int scelto = 0;
    for (int i = 5; i >= 1; --i)
        if (optGioco[static_cast<std::size_t>(i)]->isChecked()) scelto = i;
    return scelto;
}

void PannelloRicercaAutomatica::InCorso(bool inCorso) { ui->cmdAnnulla->setEnabled(inCorso); }

void PannelloRicercaAutomatica::cmdEsci_Click() { setVisible(false); }

void PannelloRicercaAutomatica::cmdAvviaRicercaAutomatica_Click() { emit AvvioChiesto(); }

void PannelloRicercaAutomatica::cmdAnnulla_Click() { Finestre::Carica<frmElaborazioni>(window())->cmdStop_Click(); }

#pragma once
// The formation entry and the run over formations of the precursor trail windows: the
// frame FrameGruppi (txtGruppi, Valida, Incolla, Cancella, Salva, chkVerifica) and the
// frame frameMinimi (txtNumeriInFormazione, txtPresenze, chkTerzineIntegrali) of
// frmPrecursoriComune, with the run that Calcola hands over to while "Inserimento manuale"
// is ticked. The formations stay in a domain session (Precursori::SessioneFormazioni); the
// run is Precursori::CalcolaSciaFormazioni, off the window's thread in the kit's
// RicercaInCorso; the result of a run that ends is handed to the window (SciaCalcolata), which
// keeps it as its session and shows it as the run on ticked numbers'.
#include <QObject>

#include "core/precursors/Formazioni.h"
#include "core/precursors/Scia.h"

class frmPrecursoriComune;

class FormazioniPrecursori : public QObject {
    Q_OBJECT
public:
    explicit FormazioniPrecursori(frmPrecursoriComune& finestra);

    const Precursori::SessioneFormazioni& Sessione() const { return sessione_; }
    // Presences of every formation in the last run over formations.
    const std::vector<std::int32_t>& PresenzeFormazioni() const { return presenze_; }

    void cmdInserisci_Click();
    void cmdIncolla_Click();
    void cmdCancellaElenco_Click();
    void cmdSalva_Click();
    void txtGruppi_Change();
    void chkTerzineIntegrali_Click();
    void CalcolaSciaFormazioni();

signals:
    void SciaCalcolata(Precursori::RisultatoScia scia);

private:
    frmPrecursoriComune& w_;
    Precursori::SessioneFormazioni sessione_;
    std::vector<std::int32_t> presenze_;
};

#pragma once
// The formation entry of the precursor trail windows (the frame FrameGruppi shown while
// "Inserimento manuale" is ticked): the text of the formations, Incolla, Cancella, Salva,
// Valida and "Verifica formaz. doppie". It carries the handlers of its controls and tells the
// window what the user asked: a validation of the text (Valida) or a change of the text
// (TestoCambiato); the window validates, keeps the formations in its session and shows the
// summary. The save writes the formations of the session it is given.
#include <QGroupBox>
#include <string>

#include "core/precursors/Formazioni.h"
#include "ui/kit/Pannello.h"

namespace Ui {
class PannelloFormazioniPrecursori;
}

class PannelloFormazioniPrecursori : public Pannello<Ui::PannelloFormazioniPrecursori, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloFormazioniPrecursori(QWidget* parent = nullptr);
    ~PannelloFormazioniPrecursori() override;

    // The session whose validated formations Salva writes.
    void Collega(const Precursori::SessioneFormazioni& sessione) { sessione_ = &sessione; }
    // Empties the text (as Cancella does).
    void Svuota();

    void cmdInserisci_Click();
    void cmdIncolla_Click();
    void cmdCancellaElenco_Click();
    void cmdSalva_Click();
    void txtGruppi_Change();

signals:
    // Valida: the text as typed, and whether duplicated formations are looked for.
    void Valida(const std::string& testo, bool verificaDoppie);
    // The text changed: the formations validated before no longer hold.
    void TestoCambiato();

private:
    const Precursori::SessioneFormazioni* sessione_ = nullptr;
};

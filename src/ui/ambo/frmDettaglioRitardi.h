#pragma once
// The detail of one delay sum on the family's wheel over its period: the delay values after
// which the sum came out, and its splits a + b with the couple to play, read from the couples
// list the opener gives. The wheel, the period and the restriction are read from the session
// of the ambo enucleato window.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ambo/DettaglioSommaRitardi.h"
#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/SessioneAmbo.h"
#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmDettaglioRitardi;
}

class frmDettaglioRitardi : public QWidget {
    Q_OBJECT
public:
    // The couples list as it is shown now (empty when it has no rows or is closed).
    using FonteCoppie = std::function<std::vector<mAmboEnucleato::CoppiaInLista>()>;

    frmDettaglioRitardi(QWidget* owner, const mAmboEnucleato::SessioneAmbo& sessione);
    ~frmDettaglioRitardi() override;

    void ImpostaCoppie(FonteCoppie coppie) { coppie_ = std::move(coppie); }
    void ImpostaSomma(const QString& somma);
    // The window's wheel: the last box 1..11 ticked in the family's window (0 for none).
    void AggiornaRuota();
    void Svuota();
    void cmdRicerca_Click();
    void cmdOk_Click() { close(); }
    // The splits and the delays saved as text, or printed (nothing without delays).
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

private:
    RapportiAmbo::Dettaglio DatiRapporto() const;

    std::unique_ptr<Ui::frmDettaglioRitardi> ui;
    ModelloRighe<mAmboEnucleato::RigaRitardoSomma>* ritardi_ = nullptr;
    ModelloRighe<mAmboEnucleato::RigaSpezzatura>* spezzature_ = nullptr;
    const mAmboEnucleato::SessioneAmbo& sessione_;
    FonteCoppie coppie_;
    int ruota_ = 0;
    // The sum as its box holds it.
    std::string somma_;
};

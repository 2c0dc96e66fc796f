#pragma once
// The detail of one delay sum on the family's wheel over its period: the delay values after
// which the sum came out, and its splits a + b with the couple to play, read from the couples
// list of the window that opened this one.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/DettaglioSommaRitardi.h"
#include "core/ambo/RapportiAmbo.h"
#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmDettaglioRitardi;
}

class frmDettaglioRitardi : public QWidget {
    Q_OBJECT
public:
    // The couples list as it is shown now (empty when it has no rows or is closed).
    using FonteCoppie = std::function<std::vector<mAmboEnucleato::CoppiaInLista>()>;

    explicit frmDettaglioRitardi(QWidget* owner = nullptr);
    ~frmDettaglioRitardi() override;

    void ImpostaFonti(mAmboEnucleato::FonteOpzioni opzioni, FonteCoppie coppie);
    void ImpostaSomma(const QString& somma);
    void Svuota();
    void cmdRicerca_Click();
    void cmdOk_Click() { close(); }
    // The splits and the delays saved as text, or printed (nothing without delays).
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

private:
    // The window's wheel: the last box 1..11 ticked in the family's window (0 for none).
    void AggiornaRuota();
    RapportiAmbo::Dettaglio DatiRapporto() const;

    std::unique_ptr<Ui::frmDettaglioRitardi> ui;
    ModelloRighe<mAmboEnucleato::RigaRitardoSomma>* ritardi_ = nullptr;
    ModelloRighe<mAmboEnucleato::RigaSpezzatura>* spezzature_ = nullptr;
    mAmboEnucleato::FonteOpzioni opzioni_;
    FonteCoppie coppie_;
    int ruota_ = 0;
};

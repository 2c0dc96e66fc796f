#pragma once
// The general statistics window of the ambo enucleato family: the type (couples or terzine),
// the filter of the sums, "Verifica", and the list of the sums found; a click on a sum asks
// for the couples or terzine that have it now. The run itself belongs to the ambo enucleato
// window, which opened this one: "Verifica" asks it, and it gives back the result. The family's
// options are read from that window's session.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/SessioneAmbo.h"
#include "core/ambo/StatisticaSomme.h"
#include "ui/kit/ModelloLista.h"

class QCloseEvent;

namespace Ui {
class frmStatisticaGenerale;
}

class frmStatisticaGenerale : public QWidget {
    Q_OBJECT
public:
    frmStatisticaGenerale(QWidget* owner, const mAmboEnucleato::SessioneAmbo& sessione);
    ~frmStatisticaGenerale() override;

    // Lists a run's sums with the filter as the window shows it now.
    void MostraStatistica(const mAmboEnucleato::RisultatoStatistica& r);
    // The reset of the ambo enucleato window: the list empties.
    void Svuota();
    const std::vector<mAmboEnucleato::RigaStatistica>& Righe() const { return righe_->Valori(); }

    void cboTipoRicerca_Click();
    void cmdStatistica_Click();
    void ListView2_ItemClick(int riga);
    // The sums listed, saved as text or printed, with the wheels the family's boxes choose now.
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

signals:
    // "Verifica": the run of that type (0 couples, 1 terzine), over the options of the opener.
    void VerificaRichiesta(int indice);
    // A sum clicked: its couples (or terzine) on that wheel.
    void SommaScelta(int ruota, std::int32_t somma, bool terzine);
    // The window closes: what was opened from it goes too.
    void Chiusa();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    RapportiAmbo::Statistica DatiRapporto() const;

    std::unique_ptr<Ui::frmStatisticaGenerale> ui;
    const mAmboEnucleato::SessioneAmbo& sessione_;
    ModelloRighe<mAmboEnucleato::RigaStatistica>* righe_ = nullptr;
    // The type chosen: its caption ("Coppie" or "Terzine"), and whether it is the terzine.
    std::string tipo_;
    bool terzine_ = false;
};

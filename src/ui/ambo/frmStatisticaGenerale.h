#pragma once
// The general statistics window of the ambo enucleato family: the type (couples or terzine),
// the filter of the sums, "Verifica", and the list of the sums found; a click on a sum opens
// the couples or terzine that have it now. The run itself belongs to the ambo enucleato
// window, which opened this one: "Verifica" asks it, and it gives back the result.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/StatisticaSomme.h"
#include "ui/kit/ModelloLista.h"

class QCloseEvent;

namespace Ui {
class frmStatisticaGenerale;
}

class frmStatisticaGenerale : public QWidget {
    Q_OBJECT
public:
    explicit frmStatisticaGenerale(QWidget* owner = nullptr);
    ~frmStatisticaGenerale() override;

    // The family's options as the opener shows them at the moment they are read (the end of
    // the analysed period at a click; the couples window and its detail read them too).
    void ImpostaFonte(mAmboEnucleato::FonteOpzioni fonte) { fonte_ = std::move(fonte); }
    // Lists a run's sums with the filter as the window shows it now.
    void MostraStatistica(const mAmboEnucleato::RisultatoStatistica& r);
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

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    RapportiAmbo::Statistica DatiRapporto() const;

    std::unique_ptr<Ui::frmStatisticaGenerale> ui;
    ModelloRighe<mAmboEnucleato::RigaStatistica>* righe_ = nullptr;
    mAmboEnucleato::FonteOpzioni fonte_;
};

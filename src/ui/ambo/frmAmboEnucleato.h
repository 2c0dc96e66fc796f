#pragma once
// The ambo enucleato window: one draw as a grid of 11 wheels by 5 numbers with its step
// buttons, the wheel and period that every window of the family reads, the restriction to
// the ambi matematici, and the draw check by delay sums into its result list. A shell over
// two panels (PannelliAmbo.h), the draw shown and the options, with the list below them.
// It owns the family's session (SessioneAmbo) and opens, refreshes and closes the other
// windows of the family, which read the session by const reference and tell it by signals
// what the user asked of them.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/SessioneAmbo.h"
#include "core/ambo/VerificaEstrazione.h"
#include "ui/kit/ModelloLista.h"

class QCloseEvent;
class frmCoppie;
class frmDettaglioRitardi;
class frmStatisticaGenerale;
class frmStatisticaAmbiMatematici;
class frmTerzine;

namespace Ui {
class frmAmboEnucleato;
class PannelloEstrazioneAmbo;
class PannelloOpzioniAmbo;
}

class frmAmboEnucleato : public QWidget {
    Q_OBJECT
public:
    explicit frmAmboEnucleato(QWidget* owner = nullptr);
    ~frmAmboEnucleato() override;

    // ---- what the other windows of the family read, each time they run
    const mAmboEnucleato::SessioneAmbo& Sessione() const { return sessione_; }
    // A run moves the period to the draws it found: the pickers change, no handler runs.
    void ImpostaPeriodo(const std::string& dal, const std::string& al);

    // The rows of the check's list, in the order they were added.
    const std::vector<mAmboEnucleato::RigaVerifica>& Righe() const { return righe_->Valori(); }
    // The draw the grid shows.
    std::int32_t EstrazioneMostrata() const { return estrazione_; }

    // ---- handlers
    void chkRuota_Click(int Index);
    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdUltima_Click();
    void DTPickerDa_Change();
    void cboTipoRicerca_Click();
    void chkMatematici_Click();
    void cmdCalcola_Click();
    void cmdPulisciLista_Click();
    void cmdAiuto_Click();
    void VisualizzaEstrazione();
    void cdmVediFormStatistica_Click();
    // The general statistics: 1 terzine, any other index ambi. The result goes to the
    // statistics window when it is open.
    void cmdStatistica_Click(int Index);
    void Command1_Click();
    // A sum clicked in the general statistics: its couples or terzine, in their window.
    void MostraSomma(int ruota, std::int32_t somma, bool terzine);
    // "Dettagli..." of the couples: the detail of their sum, beside them, searched at once.
    void MostraDettaglio();
    // The draw check list saved as text, or printed.
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void CreaLista();
    // Steps to the draw after (+1) or before (-1) the date of DTPickerEstrazione.
    void Passo(int verso);
    // Shows record r: the pickers follow it, the statistics are reset.
    void VaiAEstrazione(std::int32_t r);
    // The session takes the options as the controls show them now.
    void Sincronizza();
    // The reset (a step, a wheel chosen, a new start date): the session's statistics go, and
    // the lists that showed them empty.
    void AzzeraStatistiche();
    // The general statistics window closes: the couples, terzine and detail go with it.
    void ChiudiCombinazioni();
    // What the report and the printout of the check write: the list as shown, its wheels.
    RapportiAmbo::Verifica DatiRapporto() const;

    mAmboEnucleato::SessioneAmbo sessione_;
    std::unique_ptr<Ui::frmAmboEnucleato> ui;
    ModelloRighe<mAmboEnucleato::RigaVerifica>* righe_ = nullptr;
    std::array<int, 56> numeri_{};               // the shown draw, 0 where the grid shows "--"
    std::int32_t estrazione_ = 0;
    // The windows of the family this one opened (closed with it).
    QPointer<frmStatisticaGenerale> statistica_;
    QPointer<frmCoppie> coppie_;
    QPointer<frmTerzine> terzine_;
    QPointer<frmDettaglioRitardi> dettaglio_;
    QPointer<frmStatisticaAmbiMatematici> gruppo_;
    bool caricamento_ = false;
    bool guardia_ = false;
};

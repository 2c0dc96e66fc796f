#pragma once
// The ambo enucleato window: one draw as a grid of 11 wheels by 5 numbers with its step
// buttons, the wheel and period that every window of the family reads, the restriction to
// the ambi matematici, and the draw check by delay sums into its result list. A shell over
// two panels (PannelliAmbo.h), the draw shown and the options, with the list below them.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/RapportiAmbo.h"
#include "core/ambo/VerificaEstrazione.h"
#include "ui/kit/ModelloLista.h"

class QCloseEvent;
class QDateEdit;
class QLabel;
class CasellaRuota;
class frmStatisticaGenerale;
class frmStatisticaAmbiMatematici;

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
    mAmboEnucleato::OpzioniFamiglia OpzioniFamiglia() const;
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
    // The draw check list saved as text, or printed.
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void CreaGriglia();
    void CreaLista();
    // Steps to the draw after (+1) or before (-1) the date of DTPickerEstrazione.
    void Passo(int verso);
    // Shows record r: the pickers follow it, the statistics are reset.
    void VaiAEstrazione(std::int32_t r);
    static void ImpostaData(QDateEdit* picker, const std::string& ddMMyyyy);
    // What the report and the printout of the check write: the list as shown, its wheels.
    RapportiAmbo::Verifica DatiRapporto() const;

    std::unique_ptr<Ui::frmAmboEnucleato> ui;
    Ui::PannelloEstrazioneAmbo* uiEstrazione = nullptr;   // the draw shown, its steps
    Ui::PannelloOpzioniAmbo* uiOpzioni = nullptr;         // wheel, period, type, the check
    std::array<QLabel*, 56> lblNumero{};        // 1..55
    std::array<QLabel*, 12> lblSiglaRuota{};    // 1..11
    std::array<CasellaRuota*, 12> chkRuota{};
    ModelloRighe<mAmboEnucleato::RigaVerifica>* righe_ = nullptr;
    std::array<int, 56> numeri_{};               // the shown draw, 0 where the grid shows "--"
    std::int32_t estrazione_ = 0;
    QPointer<frmStatisticaGenerale> statistica_;
    QPointer<frmStatisticaAmbiMatematici> gruppo_;
    bool caricamento_ = false;
    bool guardia_ = false;
};

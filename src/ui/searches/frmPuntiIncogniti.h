#pragma once
// The punti incogniti window: one draw of the chosen wheel with its series, the verification
// of that series over the following draws, the historical verification of a period, the
// summary of all wheels and their reports. What the runs leave lives in the session
// (core/searches/SessionePuntiIncogniti.h); the window reads its controls, calls the domain
// and renders. Every run is short and synchronous.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "core/searches/RapportiPuntiIncogniti.h"
#include "core/searches/SessionePuntiIncogniti.h"
#include "ui/kit/ModelloLista.h"

class QLabel;
class QPushButton;
class QRadioButton;
class CasellaRuota;
class ListaNumerica;

namespace Ui {
class frmPuntiIncogniti;
}

class frmPuntiIncogniti : public QWidget {
    Q_OBJECT
public:
    explicit frmPuntiIncogniti(QWidget* owner = nullptr);
    ~frmPuntiIncogniti() override;

    const PuntiIncogniti::SessionePuntiIncogniti& Sessione() const { return sessione_; }
    int RuotaScelta() const { return sessione_.ruotaScelta; }

    void AzzeraRisultati();
    void MostraEstrazione(std::int32_t record);
    void VerificaSerie();

    void chkRuota_Click(int Index);
    void cmdDataPrec_Click();
    void cmdDataSucc_Click();
    void cmdUltima_Click();
    void cmdOkData_Click();
    void ListViewStorico_ItemClick(int riga);
    void cmdAiuto_Click();
    void cmdCalcola_Click();
    void cmdCalcolaTutte_Click();
    void cmdPrintToFile_Click(int Index);
    void cmdStampaRisultati_Click(int Index);

private:
    void CreaControlli();
    void Form_Load();
    // The wheel-box handling: box i alone ticked, the choice stored (not while loading), the
    // draw of the picked date shown for wheel i.
    void SceltaRuota(int i);
    std::int32_t RecordMostrato() const;
    void ImpostaMostrato(std::int32_t record);
    // The historical run's lookups and checks: the period's records, or nothing when refused
    // (the message has been shown).
    bool LeggiOpzioniStorica(PuntiIncogniti::OpzioniStorica& o);
    void MostraStorico(PuntiIncogniti::RisultatoStorica r);
    void MostraRiepilogo(bool riepilogo);
    void SvuotaStorico();
    PuntiIncogniti::IntestazioneVerifica IntestazioneCorrente() const;
    PuntiIncogniti::IntestazioneStorico IntestazioneStorica() const;

    PuntiIncogniti::SessionePuntiIncogniti sessione_;

    std::unique_ptr<Ui::frmPuntiIncogniti> ui;
    // The control arrays of the form, by index.
    std::array<CasellaRuota*, 12> chkRuota{};
    std::array<QLabel*, 6> lblEstrazione{}, lblRisultato{};
    std::array<QRadioButton*, 2> optVerificaTutte{};
    std::array<QPushButton*, 2> cmdPrintToFile{}, cmdStampaRisultati{};

    ModelloRighe<PuntiIncogniti::RigaVerifica>* numeri_ = nullptr;
    ModelloRighe<PuntiIncogniti::RigaStorico>* storico_ = nullptr;
    ModelloRighe<PuntiIncogniti::RigaRiepilogo>* riepilogo_ = nullptr;
    bool caricamento_ = false;
};

#pragma once
// The positional window of the precursor variants: the trail on the ticked numbers of one
// wheel with its precursors restricted to chosen draw positions, numbers or pairs of
// numbers, the period by dates or by years, the detection list, the present precursors and
// the forecast frame of a present target (PannelloPrevisioniPosizionale). What a run found and its wheel are the
// window's session (Sessione()); the lists show it and the reports read it with the lists as
// shown. The controls are reached through the form.
#include <array>
#include <memory>

#include "core/precursors/variants/RapportiVarianti.h"
#include "core/precursors/variants/positional/OpzioniPosizionali.h"
#include "ui/precursors/FinestraPrecursori.h"

class CasellaRuota;
class QCheckBox;
class QLineEdit;
template <class Riga>
class ModelloRighe;
namespace Ui {
class frmPrecursoriFioccardu;
}

class frmPrecursoriFioccardu : public FinestraPrecursori {
    Q_OBJECT
public:
    explicit frmPrecursoriFioccardu(QWidget* owner = nullptr);
    ~frmPrecursoriFioccardu() override;

    // The last run and its wheel; the run is empty once the results are cleared.
    const Precursori::SessionePosizionale& Sessione() const { return sessione_; }

    void cboSceltaTipoPrecursori_Click();
    void chkPosDet_Click();
    void optPeriodo_Click(int Index);
    void ListView_DblClick(int Index);
    void cmdPrevisione_Click();
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    void cmdCalcola_Click();
    void AzzeraRisultati() override;

private:
    void CreaControlli();
    void PreparaListe();
    void Collega();
    void Form_Load();
    // Puts the focus on the box a refusal names by its objectName (the forecast's boxes too).
    void Fuoco(const std::string& nome);
    // What the reports read: both result lists as shown, the session's descriptions and wheel.
    Precursori::FotografiaVariante Fotografia() const;

    std::unique_ptr<Ui::frmPrecursoriFioccardu> ui;   // the form: every control and its place
    // The form's numbered controls by index.
    std::array<CasellaRuota*, 12> chkRuota{};
    std::array<QCheckBox*, 6> chkPosizione{};

    ModelloRighe<Precursori::RigaScia>* rilevazione_ = nullptr;   // ListView_0
    ModelloRighe<Precursori::RigaScia>* verifica_ = nullptr;      // ListView_1
    Precursori::SessionePosizionale sessione_;
};

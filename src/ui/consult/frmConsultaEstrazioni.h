#pragma once
// The draw consultation window: one draw on all eleven wheels, or one wheel over ten draws,
// browsed draw by draw; the finders of numbers, sums and distances colour what is shown and
// count it. A new window per request; each keeps its own state (Consulta::StatoConsultazione)
// and ends every command with one redraw, computed by Consulta::Visualizza and shown by
// MostraRidisegno.
#include <QWidget>
#include <array>
#include <memory>

#include "core/consult/Griglia.h"
#include "core/consult/StatoConsultazione.h"

namespace Ui {
class frmConsultaEstrazioni;
class PannelloAnalisiConsulta;
class PannelloComandiConsulta;
class PannelloGrigliaConsulta;
class PannelloRicercheConsulta;
class PannelloVisteConsulta;
}
namespace Consulta {
struct Ridisegno;
struct RisultatoAnalisi;
}
class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class ModelloTesti;

class frmConsultaEstrazioni : public QWidget {
    Q_OBJECT
public:
    explicit frmConsultaEstrazioni(QWidget* owner);
    ~frmConsultaEstrazioni() override;

    const Consulta::StatoConsultazione& Stato() const { return stato_; }
    // The grid as last shown.
    const Consulta::Griglia& GrigliaMostrata() const { return griglia_; }
    QLineEdit* txtEstratto(int indice) const { return txtEstratto_.at(static_cast<std::size_t>(indice)); }
    // How many redraws ran to their end (the nested ones turned away do not count).
    int Ridisegni() const { return ridisegni_; }

    // Handlers, by their names in the window's design.
    void cmdResize_Click();
    void cmdRuota_Click(int Index);
    void cboSalto_Click();
    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdFastPrec_Click();
    void cmdFastSucc_Click();
    void cmdConferma_Click();
    void cmdConfermaSmall_Click();
    void Slider1_Change();
    void chkOrdin_Click();
    void cmdHelp_Click();
    void cmdEsci_Click();
    void mnuVisualizzaRiepilogo_Click();
    void mnuMostraNumeri_Click();
    void mnuMostraSomme_Click();
    void mnuMostraDistanze_Click();
    void chkNumero_Click(int Index);
    void cmdOk_Click();
    void cmdElimina_Click();
    void cmdEliminaNumeri_Click();
    void cmdOkSomme_Click();
    void cmdEliminaSomme_Click();
    void cmdAzzeraSomme_Click();
    void cmdOkDistanze_Click();
    void cmdEliminaDistanze_Click();
    void cmdAzzeraDistanze_Click();
    // The box, code, range and texts of a value analysis (sum, distance).
    struct CasellaValore;
    // Analyses: the buttons of one table, the digits, the three value analyses and reset.
    void cmdAnalisi_Click(const QString& nome);
    void cmdNumero_Click(int Index);
    void cmdSomma_Click();
    void cmdDistanza_Click();
    void cmdRitardi_Click();
    void cmdReset_Click();
    void chkNumeriAmbiIsotopi_Click();
    bool txtSomma_Validate();
    bool txtDistanza_Validate();
    void txtRitardo_LostFocus();
    // Views, their period and the row sum.
    void optTipoVis_Click(int Index);
    void optPeriodo_Click(int Index);
    void chkConsideraAttuale_Click();
    void txtNumeroEstrazioni_Change();
    void txtCicli_Change();
    void imgRuota_Click(int Index);
    void lblData_Click(int Index);
    void lblNazionale_Click();
    void cmdCancella_Click();
    // The printout, and the sums-and-distances table.
    void cmdStampa_Click();
    void mnuVisualizzaSommeDistanze_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreaMenu();
    void PreparaControlli();
    void Collega();
    void Form_Load();
    void ImpostaSlider();
    void ArchivioAggiornato();
    void VaiAllaData(QDateEdit* picker);
    void DisabilitaCifre();
    void Visualizza();
    void MostraRidisegno(const Consulta::Ridisegno& r);
    void MostraContatori();
    void MostraListaNumeri();
    void ConfermaCoppie(bool distanze);
    void ImpostaDate(const QDate& d);
    void CollegaAnalisi();
    void SvuotaFamiglia(bool attesaCifra);
    void MostraRiepilogoAnalisi(const Consulta::RisultatoAnalisi& a);
    static void ChiudiAnalisi();
    void AnalisiConValore(const CasellaValore& v);
    bool ConvalidaValore(const CasellaValore& v);
    void ImpostaTipoVisualizzazione(int Tipo);
    bool CalcolaPeriodo();
    void LeggiIngressi();
    void MostraSommaRiga(int riga, QWidget* testa);
    void PostoDelPeriodo();
    void LiberaPostoDelPeriodo();
    bool eventFilter(QObject* o, QEvent* e) override;
    void VisualizzaSommeDistanze(bool apri);
    void ChiudiSommeDistanze();

    std::unique_ptr<Ui::frmConsultaEstrazioni> ui;
    // The panels' controls.
    Ui::PannelloGrigliaConsulta* uiGriglia = nullptr;     // heading, grid, row sum, compact commands
    Ui::PannelloComandiConsulta* uiComandi = nullptr;     // wheels and navigation
    Ui::PannelloAnalisiConsulta* uiAnalisi = nullptr;     // the analyses
    Ui::PannelloVisteConsulta* uiViste = nullptr;         // view type and period
    Ui::PannelloRicercheConsulta* uiRicerche = nullptr;   // finders and their summaries
    Consulta::StatoConsultazione stato_;
    Consulta::Griglia griglia_;
    bool VisualizzazioneInCorso = false;
    int ridisegni_ = 0;

    QMenuBar* menu_ = nullptr;
    QAction* mnuVisualizzaRiepilogo = nullptr;
    std::array<QLineEdit*, 56> txtEstratto_{};   // 1..55
    std::array<QLabel*, 10> lblData_{};
    std::array<QLabel*, 10> imgRuota_{};
    std::array<QPushButton*, 10> cmdNumero_{};
    std::array<QCheckBox*, 91> chkNumero_{};     // 1..90
    std::array<QLineEdit*, 6> txtSommaTot_{}, txtRiepilogoSomma_{}, txtDistanzaTot_{}, txtRiepilogoDistanza_{};
    std::array<QLabel*, 6> lblTotaleSomma_{}, lblTotaleDistanza_{};
    ModelloTesti* righeNumeri_ = nullptr;
    // The eight controls that make sense only with all wheels shown.
    std::array<QWidget*, 8> tutteLeRuote_{};
};

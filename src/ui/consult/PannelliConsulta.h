#pragma once
// The panels of the draw consultation window: each a widget with a form of its own
// (PannelloXConsulta.ui) carrying the control names the window and its tests use, and the
// handlers of its controls. A panel shows the window's state, which it is given by const
// reference (Collega), and tells the window what the user asked by its signals: the window
// changes its state and redraws.
#include <QDate>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/consult/Analisi.h"
#include "core/consult/StatoConsultazione.h"
#include "ui/kit/Pannello.h"
#include "ui_PannelloAnalisiConsulta.h"
#include "ui_PannelloComandiConsulta.h"
#include "ui_PannelloGrigliaConsulta.h"
#include "ui_PannelloRicercheConsulta.h"
#include "ui_PannelloVisteConsulta.h"

namespace Consulta {
struct Ridisegno;
}
class frmShadow;
class ModelloTesti;

// The steps of the navigation commands.
enum class PassoConsulta { Indietro, Avanti, SaltoIndietro, SaltoAvanti };

// The draw's heading, the grid of the eleven wheels with its row sum, the compact commands.
class PannelloGrigliaConsulta : public Pannello<Ui::PannelloGrigliaConsulta> {
    Q_OBJECT
public:
    explicit PannelloGrigliaConsulta(QWidget* parent = nullptr);
    void Collega(const Consulta::StatoConsultazione& stato) { stato_ = &stato; }

    QLineEdit* Cella(int i) const { return txtEstratto_.at(static_cast<std::size_t>(i)); }
    // The grid as last shown.
    const Consulta::Griglia& Mostrata() const { return griglia_; }
    // The row dates of the one-wheel view, as shown.
    std::array<std::string, 10> DateRighe() const;
    // The all-wheels layout (the wheel pictures heading the rows) or the one-wheel one.
    bool TutteLeRuote() const { return lblData_[0]->isHidden(); }

    void TooltipPosizionali();
    // The heading and the row heads of the wheel chosen (0 all wheels).
    void MostraRuota(int ruota);
    // The redraw's grid and labels (the date pickers aside).
    void Mostra(const Consulta::Ridisegno& r);
    void ImpostaData(const QDate& d);
    // The print layout filled from what the grid shows; `data` is the draw's date.
    void RiempiStampa(frmShadow& s, const QString& data, const QString& descrizione) const;
    // The compact commands in sight when the window is narrow; true when they are.
    bool LarghezzaFinestra(int pixel);
    void MostraTotale(const QString& testo);

signals:
    void Passo(PassoConsulta passo);
    void DataScelta(const QDate& data, QDateEdit* picker);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostraSommaRiga(int riga, QWidget* testa);

    const Consulta::StatoConsultazione* stato_ = nullptr;
    Consulta::Griglia griglia_;
    std::array<QLineEdit*, 56> txtEstratto_{};   // 1..55
    std::array<QLabel*, 10> lblData_{};
    std::array<QLabel*, 10> imgRuota_{};
};

// The wheel buttons and the navigation: steps, jump, slider and date.
class PannelloComandiConsulta : public Pannello<Ui::PannelloComandiConsulta> {
    Q_OBJECT
public:
    explicit PannelloComandiConsulta(QWidget* parent = nullptr);

    // The slider's range, 1 .. the draws in the archive; its value without a signal.
    void ImpostaMassimo(std::int32_t n);
    void ImpostaValore(std::int32_t v);
    void ImpostaData(const QDate& d);
    QDate Data() const { return Controlli()->DTPicker1->date(); }
    // The jump list on its first entry, as chosen.
    void SaltoIniziale();
    void cboSalto_Click();

signals:
    void RuotaScelta(int ruota);
    void Passo(PassoConsulta passo);
    void SaltoScelto(int salto);
    void SliderMosso(int valore);
    void DataScelta(const QDate& data, QDateEdit* picker);
};

// The analyses: the buttons that choose one, the digits, the value boxes.
class PannelloAnalisiConsulta : public Pannello<Ui::PannelloAnalisiConsulta> {
    Q_OBJECT
public:
    explicit PannelloAnalisiConsulta(QWidget* parent = nullptr);
    void Collega(const Consulta::StatoConsultazione& stato) { stato_ = &stato; }

    void LeggiIngressi(Consulta::IngressiConsultazione& in) const;
    // No analysis: the digits off, "Nessuna selezione", no code.
    void Azzera();
    void DisabilitaCifre();
    void SvuotaFamiglia(bool attesaCifra);
    // What the view allows: every analysis in the numbers view, the all-wheels ones with all
    // wheels only.
    void AbilitaPerVista(bool numeri, bool tutteLeRuote);
    void AbilitaTutteLeRuote(bool si);
    // "Descrizione cifra", as the printout reads it.
    QString Descrizione() const;

    // Handlers, by their names in the window's design.
    void cmdAnalisi_Click(Consulta::CodiceAnalisi codice);
    void cmdNumero_Click(int Index);
    void cmdSomma_Click();
    void cmdDistanza_Click();
    void cmdRitardi_Click();
    void cmdReset_Click();
    void chkNumeriAmbiIsotopi_Click();
    bool txtSomma_Validate();
    bool txtDistanza_Validate();
    void txtRitardo_LostFocus();

    // The box, code, range and texts of a value analysis (sum, distance).
    struct CasellaValore;

signals:
    // The analysis code to set; Ridisegna asks for the redraw.
    void CodiceScelto(Consulta::CodiceAnalisi codice);
    void Ridisegna();
    // The summary window is to close.
    void ChiudiRiepilogo();

private:
    void AnalisiConValore(const CasellaValore& v);
    bool ConvalidaValore(const CasellaValore& v) const;

    const Consulta::StatoConsultazione* stato_ = nullptr;
    std::array<QPushButton*, 10> cmdNumero_{};
    // The eight controls that make sense only with all wheels shown.
    std::array<QWidget*, 8> tutteLeRuote_{};
};

// The view type and the period of the frequency view.
class PannelloVisteConsulta : public Pannello<Ui::PannelloVisteConsulta> {
    Q_OBJECT
public:
    explicit PannelloVisteConsulta(QWidget* parent = nullptr);

    void LeggiIngressi(Consulta::IngressiConsultazione& in) const;
    // The controls and titles of a view type.
    void MostraTipo(Consulta::TipoVista tipo);
    void MostraSortitaMedia(const std::string& testo);
    // The period frame in sight, or its place left to the finders.
    void MostraPeriodo(bool si);

signals:
    void TipoScelto(Consulta::TipoVista tipo);
    // A period option changed: the period is to be worked out again, then redrawn.
    void PeriodoCambiato();
    // A period's count typed: redraw.
    void Ridisegna();
};

// The finders of numbers, sums and distances, each with its summary.
class PannelloRicercheConsulta : public Pannello<Ui::PannelloRicercheConsulta> {
    Q_OBJECT
public:
    explicit PannelloRicercheConsulta(QWidget* parent = nullptr);
    void Collega(const Consulta::StatoConsultazione& stato) { stato_ = &stato; }

    void LeggiIngressi(Consulta::IngressiConsultazione& in) const;
    // A finder's frames shown (the others hidden), as its menu entry asks.
    void MostraNumeri();
    void MostraSomme();
    void MostraDistanze();
    // Every frame hidden (a view other than the numbers).
    void NascondiTutto();
    // Some frame is in sight.
    bool Aperta() const;
    void MostraContatori();
    void MostraRighe(const std::vector<std::array<std::string, 2>>& righe);

    // Handlers, by their names in the window's design.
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

signals:
    // The finders' state to take; Ridisegna asks for the redraw.
    void TrovaCambiato(const Consulta::StatoTrova& trova);
    void Ridisegna();
    // Frames shown or hidden.
    void FinestreCambiate();

private:
    void MostraCoppie(bool distanze);
    void ConfermaCoppie(bool distanze);
    void Cambia(const std::function<void(Consulta::StatoTrova&)>& cambia);

    const Consulta::StatoConsultazione* stato_ = nullptr;
    ModelloTesti* righeNumeri_ = nullptr;
    std::array<QCheckBox*, 91> chkNumero_{};     // 1..90
    std::array<QLineEdit*, 6> txtSommaTot_{}, txtRiepilogoSomma_{}, txtDistanzaTot_{}, txtRiepilogoDistanza_{};
    std::array<QLabel*, 6> lblTotaleSomma_{}, lblTotaleDistanza_{};
};

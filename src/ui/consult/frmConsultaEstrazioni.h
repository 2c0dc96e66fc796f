#pragma once
// The draw consultation window: one draw on all eleven wheels, or one wheel over ten draws,
// browsed draw by draw; the finders of numbers, sums and distances colour what is shown and
// count it. A new window per request; each keeps its own state (Consulta::StatoConsultazione).
// The window is a shell over its five panels (PannelliConsulta.h): they carry their controls'
// handlers and show the state; the shell changes the state when a panel asks and ends every
// command with one redraw, computed by Consulta::Visualizza and shown by MostraRidisegno.
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "core/consult/Griglia.h"
#include "core/consult/SommeDistanze.h"
#include "core/consult/StatoConsultazione.h"

namespace Ui {
class frmConsultaEstrazioni;
}
namespace Consulta {
struct Ridisegno;
struct RisultatoAnalisi;
}
class QAction;
class QDate;
class QDateEdit;
class QLineEdit;
class PannelloRicercheConsulta;
class frmSommeDistanze;
enum class PassoConsulta;

class frmConsultaEstrazioni : public QWidget {
    Q_OBJECT
public:
    explicit frmConsultaEstrazioni(QWidget* owner);
    ~frmConsultaEstrazioni() override;

    const Consulta::StatoConsultazione& Stato() const { return stato_; }
    // The grid as last shown.
    const Consulta::Griglia& GrigliaMostrata() const;
    QLineEdit* txtEstratto(int indice) const;
    // How many redraws ran to their end (the nested ones turned away do not count).
    int Ridisegni() const { return ridisegni_; }

    // Handlers, by their names in the window's design.
    void cmdResize_Click();
    void cmdRuota_Click(int Index);
    void cmdHelp_Click();
    void cmdEsci_Click();
    void cmdStampa_Click();
    void mnuVisualizzaRiepilogo_Click();
    void mnuVisualizzaSommeDistanze_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreaMenu();
    void Collega();
    void Form_Load();
    void PostoDeiComandi(bool compatti);
    void ImpostaSlider();
    void ArchivioAggiornato();
    void Naviga(PassoConsulta passo);
    void VaiAllaData(const QDate& data, QDateEdit* picker);
    void ImpostaDate(const QDate& d);
    void ImpostaTipoVisualizzazione(Consulta::TipoVista tipo);
    void MostraRicerca(void (PannelloRicercheConsulta::*mostra)());
    void PostoDelPeriodo();
    void Visualizza();
    void LeggiIngressi();
    void MostraRidisegno(const Consulta::Ridisegno& r);
    void MostraRiepilogoAnalisi(const Consulta::RisultatoAnalisi& a);
    Consulta::SommeDistanze::Origine OrigineTabella() const;
    void VisualizzaSommeDistanze();

    std::unique_ptr<Ui::frmConsultaEstrazioni> ui;
    Consulta::StatoConsultazione stato_;
    bool VisualizzazioneInCorso = false;
    // The window's own buttons are under the grid, the rest of the window set aside.
    bool comandiStretti_ = false;
    int ridisegni_ = 0;
    QAction* mnuVisualizzaRiepilogo = nullptr;
    std::array<QAction*, 3> mnuMostra_{};   // Numeri, Somme, Distanze
    // The sums-and-distances table when this window opened it.
    QPointer<frmSommeDistanze> tabella_;
};

#pragma once
// The options panel of the builder: search and play wheels, spia, kind, period, monthly
// index, positions, codes. It carries the handlers of its controls, shows the monthly
// indexes of the session it is given, and tells the window what changed by its signals;
// the window reads the options as one value (Opzioni) and the reports' heading (Intestazione).
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/results/Intestazione.h"
#include "ui/kit/Pannello.h"

class CasellaRuota;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
namespace Ui {
class PannelloOpzioni;
}

class PannelloOpzioni : public Pannello<Ui::PannelloOpzioni, QWidget> {
    Q_OBJECT
public:
    explicit PannelloOpzioni(QWidget* parent = nullptr);
    ~PannelloOpzioni() override;

    // The session whose monthly indexes the period labels show.
    void Imposta(const Costruttore::SessioneCostruttore& sessione) { sessione_ = &sessione; }
    // Fills the lists and the wheels, loads the saved wheels and period (the settings of
    // archive Archivio), the start ten years before the end, the end on the newest draw.
    void Carica(int Archivio);

    // Every option as the user set it, for the searches to validate.
    Costruttore::OpzioniCostruttore Opzioni() const;
    // The options as a report's heading reads them, at this moment.
    Costruttore::StatoIntestazione Intestazione() const;
    // How many search wheels are ticked (box 0 for ten).
    void LeggiRuoteRicerca(std::int16_t& Conta) const;
    // The spia positions a search looks at: all five unless a position is determined.
    std::array<bool, 6> LeggiPosizioni() const;
    // The validity positions ticked (0 = any of 1..5), as the verification reads them.
    std::array<bool, 6> PosizioniVincenti() const;
    // The text of the search kind chosen and its place in the list.
    std::string TestoTipoRicerca() const;
    int IndiceTipoRicerca() const;

    // What a search writes back: the ambo in ascending order, the pickers on the draws found,
    // every position taken with the monthly index alone.
    void MostraAmbo(int a, int b);
    void ImpostaPeriodo(const std::string& da, const std::string& a);
    // The end picker set without telling (FineCambiata), and its date (dd/MM/yyyy).
    void ImpostaFine(const std::string& data);
    std::string DataA() const;
    // The session's end date shown in the end-date box.
    void MostraDataFine(const std::string& data);
    void PreparaRicerca();
    // The codes search leaves the list (no terzine table) until the spia kind rebuilds it.
    void TogliCodici();
    // Puts the focus on a control of the panel by name (a refused option, the colpi).
    void Fuoco(const char* nome);

    // The archive changed: the pickers' range and the labels follow it.
    void LimitiDate();
    void MostraIndiceMese();

    // ---- handlers
    void optSpia_Click(int Index);
    void optTipo_Click(int Index);
    void optTipoAmbi_Click(int Index);
    void optPosizioni_Click(int Index);
    void optPosizioniAmbi_Click(int Index);
    void optPeriodo_Click(int Index);
    void optSorte_Click(int Index);
    void cboTipoRicerca_Click();
    void cboIndice_Click();
    void cboNumero_Click();
    void chkTuttiGliIndici_Click();
    void chkPosizioneA_Click(int Index);
    void chkPosizionale_Click();
    void chkRuota_Click(int Index);
    void chkRuotaG_Click(int Index);
    void DTPickerDa_Change();
    void DTPickerDa_Click();
    void DTPickerA_Change();
    void DTPickerA_Click();

signals:
    // An option changed: the results of the last search no longer hold.
    void Cambiate();
    // The spia kind changed: the lists' spia column takes its title.
    void SpiaCambiata(Costruttore::TipoSpia tipo);
    // The search kind changed: the coverage commands and the capogioco follow it.
    void TipoRicercaCambiato(Costruttore::TipoRicerca tipo);
    // The coverage commands are enabled or not by the kind of spia value.
    void CopertureAbilitate(bool abilitate);
    // A wheel box was clicked.
    void RuoteCambiate();
    // The monthly index changed.
    void IndiceCambiato();
    // The end picker changed (dd/MM/yyyy): the session's end date follows it.
    void FineCambiata(const QString& data);

private:
    void RaccogliControlli();
    void Collega();
    void ImmaginiRuote();
    void ImpostaDataPicker(QDateEdit* picker, const std::string& ddMMyyyy);

    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
    // The options as the handlers keep them.
    std::int16_t indiceMensileScelto_ = 0;   // 0 "Ultima", 1..21, 22 "Tutti"
    std::array<bool, 6> posizioniValidita_{};
    std::int16_t sorte_ = 2;
    bool soloPosizionale_ = false;
    Costruttore::TipoSpia tipoSpia_ = Costruttore::TipoSpia::Numero;
    Costruttore::TipoRicerca tipoRicerca_ = Costruttore::TipoRicerca::Ambate;
    bool soloIndiceMensile_ = false;

    std::array<CasellaRuota*, 12> chkRuota{};
    std::array<CasellaRuota*, 12> chkRuotaG{};
    std::array<QRadioButton*, 4> optSpia{};
    std::array<QRadioButton*, 3> optTipo{};
    std::array<QRadioButton*, 2> optTipoAmbi{};
    std::array<QRadioButton*, 2> optPosizioni{};
    std::array<QRadioButton*, 2> optPosizioniAmbi{};
    std::array<QRadioButton*, 2> optPeriodo{};
    std::array<QRadioButton*, 2> optSorte{};
    std::array<QCheckBox*, 11> chkPosizione{};   // 1..10
    std::array<QCheckBox*, 6> chkPosizioneA{};   // 1..5
    std::array<QCheckBox*, 3> chkOper{};
    std::array<QLineEdit*, 3> txtAmbo{};         // 1..2
};

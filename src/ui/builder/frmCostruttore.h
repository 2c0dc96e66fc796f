#pragma once
// The algorithm builder window: a shell over its panels (options, results, verification,
// coverage, capogioco, lunghetta, convergences, automatic search), with the handlers of its
// commands split by topic into frmCostruttore*.cpp. What a search leaves behind lives in the
// session (core/builder/SessioneCostruttore.h); the result windows are given what they show.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/results/Copertura.h"
#include "core/builder/results/Intestazione.h"
#include "ui/kit/ModelloLista.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PannelloAbbinamenti;
class PannelloConvergenze;
class PannelloCoperture;
class PannelloLunghetta;
class PannelloOpzioni;
class PannelloVerifica;
class frmListaSortite;
class ModelloTesti;

namespace Ui {
class frmCostruttore;
class PannelloRicercaAutomatica;
class PannelloRisultati;
}

class frmCostruttore : public QWidget {
    Q_OBJECT
public:
    explicit frmCostruttore(QWidget* owner = nullptr);
    ~frmCostruttore() override;

    // ---- the session: the tables, the last search, the period and wheels that follow it
    const Costruttore::SessioneCostruttore& Sessione() const { return sessione_; }

    // ---- the state of the commands: a run stopped by the user
    bool Interrotto = false;

    // ---- shared procedures
    void AzzeraRisultati();
    void LeggiRuoteRicerca(std::int16_t& Conta) const;
    std::array<bool, 6> LeggiPosizioni() const;
    void SelezionaAlgoritmi();
    void CopiaAlgoritmiSelezionati();
    void CaricaEstrazioni(std::int32_t Inizio, std::int32_t Fine);
    void CalcolaIndiceMese();
    void CaricaVertibili();
    void CaricaTerzine();
    // The stop check of a search loop: the run's callback shows the progress and lets
    // events run at its own cadence; Interrotto tells whether the user stopped.
    void ControllaInterruzione(const Avanzamento& avanzamento, std::int64_t fatto = 0, std::int64_t totale = 0);
    void PreparaDescrizioniPosizioni();
    // The archive changed while the window is open (it listens from its opening to its
    // closing): the monthly indexes follow it, so a draw stored meanwhile is never read
    // past their end; during a run they follow it as soon as the run has ended.
    void ArchivioAggiornato();

    // Every option as the user set it (the options panel's), for the searches to validate.
    Costruttore::OpzioniCostruttore LeggiOpzioni() const;

    // ---- result lists: the window keeps the rows in the order given (draw order),
    // whatever column the user sorted the view by
    void MostraUscite(std::vector<Costruttore::RigaUscita> righe);
    void MostraRisultati(std::vector<Costruttore::RisultatoAlgoritmo> righe);
    const std::vector<Costruttore::RigaUscita>& Uscite() const { return uscite_->Valori(); }

    // ---- the verification of a found algorithm with its summary, and the forecasts and
    // convergences of the ticked algorithms: their panels
    PannelloVerifica& Verifica() { return *verifica_; }
    PannelloConvergenze& Convergenze() { return *convergenze_; }

    void ListViewOrdin2_Click();
    void cmdSelezionaAlgoInCorso_Click();
    // What a search sets before its engine runs: the search and play wheels from their
    // boxes and the draws of the period loaded. False when a date of the period is refused
    // (the lookup has said why).
    bool PreparaStatoRicerca();

    // ---- the coverage of the ticked algorithms, as its panel shows it
    const PannelloCoperture& Coperture() const { return *coperture_; }

    // "Chiudi" closes as the close box does; "Aiuto" opens the builder's page of the help.
    static constexpr int ArgomentoGuida = 3010;

    // ---- the search command: every builder search starts here
    void cmdCalcola_Click();

    // ---- the automatic multi-wheel search
    void cmdRicercaAutomatica_Click();
    // Enables the panel's choices up to the wheels ticked.
    void AbilitaRicercaAutomatica();
    void cmdEsci_Click();
    void cmdAvviaRicercaAutomatica_Click();
    void cmdAnnulla_Click();

    // ---- the builder's reports (frmCostruttoreRapporti.cpp)
    // The search options as a report's heading reads them, at this moment.
    Costruttore::StatoIntestazione LeggiIntestazione() const;
    // The spia-value letter of the reports: "N", "S", "D" or "A", by the spia kind.
    std::string LetteraSpia() const;
    void cmdPrintTofileAbbinamenti_Click();
    void cmdPrintToFileAlgoritmi_Click();
    void cmdPrintToFileRisultati_Click();
    void cmdStampaRisultati_Click(int Index);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // ---- the coverage a command of its panel asked for
    void EseguiCopertura(Costruttore::TipoCopertura tipo, int gruppi);
    // ---- the search command
    void CollegaRicerca();
    void CollegaRicercaAutomatica();
    using Motore = Costruttore::RisultatoRicerca (*)(const Costruttore::ContestoRicerca&, const Avanzamento&);
    void MostraRicerca(Costruttore::RisultatoRicerca r);
    // Shows why a search is refused (and moves the pickers onto the draws found, and sets the
    // coverage buttons where validation decided them): true when refused.
    bool RicercaRifiutata(const Costruttore::EsitoValidazione& esito);
    // Runs a search (the ambata search unless told) with options already validated; the draws
    // of the period are loaded unless the caller has them loaded already (the automatic
    // search, once per run).
    void EseguiRicerca(const Costruttore::ParametriRicerca& p, bool caricaEstrazioni,
                       Motore motore = &Costruttore::CercaAmbate);

private:
    void Form_Load();
    void Form_Unload();
    void RaccogliControlli();
    void PreparaListe();
    void Collega();
    // The side panels (capogioco, lunghetta, convergences, automatic search) take their room
    // from the lists when one opens and give it back when the last one closes.
    void AdattaPannelliLaterali();
    // The window's default button: the convergences' "Ok" while their panel is open, else "Avvia ricerca".
    void ScegliPredefinito();
    // The algorithms found wide enough for every column, the occurrences taking what is left.
    void AdattaRisultati();
    bool aperta_ = false;
    // The options column as wide as its panel needs.
    void AdattaColonnaOpzioni();
    // The verification and convergences panels: what they read, what they tell the window.
    void CollegaVerifica();
    void CollegaRapporti();

    Costruttore::SessioneCostruttore sessione_;
    // The archive changed during a run: the monthly indexes follow it when the run ends.
    bool archivioCambiato_ = false;
    bool attesaFineRicerca_ = false;
    std::unique_ptr<Ui::frmCostruttore> ui;
    // The options panel, with its handlers; the other panels' controls.
    PannelloOpzioni* opzioni_ = nullptr;
    PannelloCoperture* coperture_ = nullptr;
    PannelloLunghetta* lunghetta_ = nullptr;
    PannelloAbbinamenti* abbinamenti_ = nullptr;
    Ui::PannelloRisultati* uiRisultati = nullptr;
    PannelloVerifica* verifica_ = nullptr;
    PannelloConvergenze* convergenze_ = nullptr;
    Ui::PannelloRicercaAutomatica* uiAutomatica = nullptr;
    std::array<QRadioButton*, 3> optRicerca{};   // 1..2
    std::array<QRadioButton*, 6> optGioco{};     // 1..5

    ModelloRighe<Costruttore::RigaUscita>* uscite_ = nullptr;           // lstVListaUscite
    ModelloRighe<Costruttore::RisultatoAlgoritmo>* algoritmi_ = nullptr; // ListViewOrdin2
    ModelloRighe<Costruttore::RisultatoAlgoritmo>* scelti_ = nullptr;    // ListViewOrdin3
    ModelloTesti* lavoro_ = nullptr;        // ListViewOrdin

public:
    // The sortite detail window opened last (the builder's closing closes it).
    QPointer<frmListaSortite> FinestraListaSortite;

private:
    // The capogioco, lunghetta and sortite detail answered (frmCostruttoreAbbinamenti.cpp).
    void CollegaAbbinamenti();
};

#pragma once
// The algorithm builder window: a shell over its panels (options, results, verification,
// coverage, capogioco, lunghetta, convergences, automatic search), with the handlers of its
// commands split by topic into frmCostruttore*.cpp. What a search leaves behind lives in the
// session (core/builder/SessioneCostruttore.h); the result windows are given what they show.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/results/Copertura.h"
#include "core/builder/results/Riepilogo.h"
#include "core/builder/results/Intestazione.h"
#include "core/builder/Verifica.h"
#include "ui/kit/ModelloLista.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PannelloAbbinamenti;
class PannelloCoperture;
class PannelloLunghetta;
class PannelloOpzioni;
class PannelloRicercaAutomatica;
class PannelloRisultati;
class frmListaSortite;
class ModelloTesti;

namespace Ui {
class frmCostruttore;
class PannelloConvergenze;
class PannelloVerifica;
}

class frmCostruttore : public QWidget {
    Q_OBJECT
public:
    explicit frmCostruttore(QWidget* owner = nullptr);
    ~frmCostruttore() override;

    // ---- the session: the tables, the last search, the period and wheels that follow it
    const Costruttore::SessioneCostruttore& Sessione() const { return sessione_; }

    // ---- the state of the commands: a run stopped by the user, a verification loop running
    bool Interrotto = false;
    bool Occupato = false;

    // ---- shared procedures
    void AzzeraRisultati();
    // The stop check of a search loop: the run's callback shows the progress and lets
    // events run at its own cadence; Interrotto tells whether the user stopped.
    void ControllaInterruzione(const Avanzamento& avanzamento, std::int64_t fatto = 0, std::int64_t totale = 0);
    // The archive changed while the window is open (it listens from its opening to its
    // closing): the monthly indexes follow it, so a draw stored meanwhile is never read
    // past their end; during a run they follow it as soon as the run has ended.
    void ArchivioAggiornato();

    // Every option as the user set it (the options panel's), for the searches to validate.
    Costruttore::OpzioniCostruttore LeggiOpzioni() const;
    const PannelloOpzioni& Opzioni() const { return *opzioni_; }

    // ---- the occurrences and the algorithms found, as the results panel shows them
    PannelloRisultati& Risultati() { return *risultati_; }
    // The verification list keeps the rows in the order given (draw order), whatever
    // column the user sorted the view by.
    void MostraVerifica(std::vector<Costruttore::RigaVerifica> righe);
    const std::vector<Costruttore::RigaVerifica>& RigheVerifica() const { return verifica_->Valori(); }

    // ---- verification of a found algorithm
    // Replays an algorithm over the period of the last search. Limite 0: every case in
    // lvListaPrevisioni, the forecast labels and the heading; Limite N: only the N newest
    // draws are looked at and counted, the list stays. True when a case in play with at
    // most Soglia colpi to go was counted.
    bool VerificaAlgoritmo(const std::string& Descrizione, const std::string& Codice, int Spia1, std::int32_t Limite,
                           int Soglia, int Spia2 = 0);
    // What a search sets before its engine runs: the search and play wheels from their
    // boxes, the draws of the period loaded and the reports' headings taken. False when a
    // date of the period is refused (the lookup has said why).
    bool PreparaStatoRicerca();

    // ---- the coverage of the ticked algorithms, as its panel shows it
    const PannelloCoperture& Coperture() const { return *coperture_; }

    // ---- the summary of the verified technique and its win detail
    void cmdReport_Click(int Index);
    void PreparaReport();
    // What the summary reads of the controls and the verification list (the reference draw left 0).
    Costruttore::DatiRiepilogo LeggiRiepilogo() const;

    // "Chiudi" closes as the close box does; "Aiuto" opens the builder's page of the help.
    static constexpr int ArgomentoGuida = 3010;

    // ---- the search command: every builder search starts here
    void cmdCalcola_Click();

    // ---- forecasts and convergences of the ticked algorithms (frmCostruttorePrevisioni.cpp)
    // What a verification reads from the window, gathered once (sets the period fields);
    // nullopt when the search type has no verifier (lblCapo cleared) or a date is refused.
    struct ContestoVerifica {
        Costruttore::Verificatore Verificatore;
        Costruttore::DatiVerifica Dati;
        Costruttore::OpzioniVerifica Opzioni;
    };
    std::optional<ContestoVerifica> PreparaVerifica();
    // Shows a verification's outcome as VerificaAlgoritmo does (its messages already shown).
    bool MostraEsitoVerifica(Costruttore::RisultatoVerifica esito, const std::string& Descrizione, std::int32_t Limite);
    // The full verification of each row of ListViewOrdin2 in turn (rows in list order),
    // done in the domain: the window shows each one only when "Vedi dettaglio" asks for its
    // summary, otherwise the last one at the end. Soglia: the colpi still to play. Each
    // result: the row, its forecast (lblCapo after it) and whether a case is in play.
    // Empty when the period is refused. primaDi, before each row: false stops there.
    struct PrevisioneAlgoritmo {
        int Riga = 0;
        std::string Previsione;
        bool InCorso = false;
    };
    std::vector<PrevisioneAlgoritmo> VerificaRighe(const std::vector<int>& righe, int Soglia,
                                                   const std::function<bool(int riga)>& primaDi = {});
    void cmdCalcoloPrevisioni_Click();
    void CalcolaRitardiFrequenze();
    void cmdConvergenze_Click();
    void cmdOk_Click();
    void CollegaPrevisioni();

    // ---- the reports of the verification and of the capogioco (frmCostruttoreRapporti.cpp),
    // headed by the options of the verification that made them
    void cmdPrintTofileAbbinamenti_Click();
    void cmdPrintToFileRisultati_Click();
    void cmdStampaRisultati_Click(int Index);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // ---- the coverage a command of its panel asked for
    void CollegaRiepilogo();
    void EseguiCopertura(Costruttore::TipoCopertura tipo, int gruppi);
    // ---- what the results panel asks: a click on an algorithm found verifies it (the
    // capogioco follows it); "Seleziona in corso" ticks those with a case in play with at
    // most Soglia colpi to go
    void VerificaScelto(const std::string& descrizione, const std::string& codice, const std::string& spia);
    void SelezionaInCorso(int Soglia);
    // ---- the search command, and the automatic multi-wheel search its panel starts: every
    // combination of the wheels ticked
    void EseguiRicercaAutomatica();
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
    void PreparaListe();
    void Collega();
    // The side panels (capogioco, lunghetta, convergences, automatic search) take their room
    // from the lists when one opens and give it back when the last one closes.
    void AdattaPannelliLaterali();
    // The window's default button: the convergences' "Ok" while their panel is open, else "Avvia ricerca".
    void ScegliPredefinito();
    bool aperta_ = false;
    // The options column as wide as its panel needs.
    void AdattaColonnaOpzioni();
    void CollegaVerifica();
    void CollegaRapporti();

    Costruttore::SessioneCostruttore sessione_;
    // The archive changed during a run: the monthly indexes follow it when the run ends.
    bool archivioCambiato_ = false;
    bool attesaFineRicerca_ = false;
    std::unique_ptr<Ui::frmCostruttore> ui;
    // The panels with their handlers; the other panels' controls.
    PannelloOpzioni* opzioni_ = nullptr;
    PannelloRisultati* risultati_ = nullptr;
    PannelloCoperture* coperture_ = nullptr;
    PannelloLunghetta* lunghetta_ = nullptr;
    PannelloRicercaAutomatica* automatica_ = nullptr;
    PannelloAbbinamenti* abbinamenti_ = nullptr;
    Ui::PannelloVerifica* uiVerifica = nullptr;
    Ui::PannelloConvergenze* uiConvergenze = nullptr;

    // The algorithms found as the results panel lists them, for the commands over them.
    ModelloRighe<Costruttore::RisultatoAlgoritmo>* algoritmi_ = nullptr; // ListViewOrdin2
    ModelloRighe<Costruttore::RigaVerifica>* verifica_ = nullptr;        // lvListaPrevisioni
    ModelloTesti* convergenze_ = nullptr;   // lvConvergenze

public:
    // The sortite detail window opened last (the builder's closing closes it).
    QPointer<frmListaSortite> FinestraListaSortite;

private:
    // The capogioco, lunghetta and sortite detail answered (frmCostruttoreAbbinamenti.cpp).
    void CollegaAbbinamenti();
};

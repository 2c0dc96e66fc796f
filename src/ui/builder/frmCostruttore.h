#pragma once
// The algorithm builder window: a shell over its panels (options, results, verification,
// coverage, capogioco, lunghetta, convergences, automatic search), with the handlers of its
// commands split by topic into frmCostruttore*.cpp. What a search leaves behind lives in the
// session (core/builder/SessioneCostruttore.h); the result windows are given what they show.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/base/Avanzamento.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/engines/Ambate.h"
#include "ui/kit/ModelloLista.h"

class PannelloAbbinamenti;
class PannelloConvergenze;
class PannelloCoperture;
class PannelloLunghetta;
class PannelloOpzioni;
class PannelloRicercaAutomatica;
class PannelloRisultati;
class PannelloVerifica;

namespace Ui {
class frmCostruttore;
}

class frmCostruttore : public QWidget {
    Q_OBJECT
public:
    explicit frmCostruttore(QWidget* owner = nullptr);
    ~frmCostruttore() override;

    // ---- the session: the tables, the last search, the period and wheels that follow it
    const Costruttore::SessioneCostruttore& Sessione() const { return sessione_; }

    // ---- every panel's results emptied, as a new search or a changed option leaves them
    void AzzeraRisultati();

    // ---- the options as the user set them, for the searches to validate
    const PannelloOpzioni& Opzioni() const { return *opzioni_; }

    // ---- the occurrences and the algorithms found, as the results panel shows them
    PannelloRisultati& Risultati() { return *risultati_; }

    // ---- the verification of a found algorithm with its summary, and the forecasts and
    // convergences of the ticked algorithms: their panels
    PannelloVerifica& Verifica() { return *verifica_; }
    PannelloConvergenze& Convergenze() { return *convergenze_; }

    // What a search sets before its engine runs: the options read, the search and play wheels
    // from their boxes, the draws of the period loaded and the reports' headings taken. False
    // when a date of the period is refused (the lookup has said why).
    bool PreparaStatoRicerca();

    // ---- the coverage of the ticked algorithms, as its panel shows it
    const PannelloCoperture& Coperture() const { return *coperture_; }

    // "Chiudi" closes as the close box does; "Aiuto" opens the builder's page of the help.
    static constexpr int ArgomentoGuida = 3010;

    // ---- the search command: every builder search starts here
    void cmdCalcola_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // ---- the search command, and the automatic multi-wheel search its panel starts: every
    // combination of the wheels ticked
    void EseguiRicercaAutomatica();
    using Motore = Costruttore::RisultatoRicerca (*)(const Costruttore::ContestoRicerca&, const Avanzamento&);
    void MostraRicerca(Costruttore::RisultatoRicerca r);
    // The options as they stand, read once into the session as a command starts: the panels
    // read them there.
    const Costruttore::OpzioniComando& LeggiOpzioni();
    // The session's end date, shown in txtDataFine.
    void ImpostaDataFine(const std::string& data);
    // Shows why a search is refused (and moves the pickers onto the draws found, and sets the
    // coverage buttons where validation decided them): true when refused.
    bool RicercaRifiutata(const Costruttore::EsitoValidazione& esito);
    // Runs a search with options already validated, on the draws of its period: true when
    // the run got to its end.
    bool EseguiRicerca(const Costruttore::ParametriRicerca& p, Motore motore);

    // The archive changed while the window is open (it listens from its opening to its
    // closing): the monthly indexes follow it, so a draw stored meanwhile is never read
    // past their end; during a run they follow it as soon as the run has ended.
    void ArchivioAggiornato();
    void Form_Load();
    void Form_Unload();
    // The panels connected to each other and to the window; the verification and
    // convergences, and the capogioco and lunghetta (frmCostruttoreAbbinamenti.cpp).
    void Collega();
    void CollegaVerifica();
    void CollegaAbbinamenti();
    // The side panels (capogioco, lunghetta, convergences, automatic search) open beside the
    // middle without squeezing it: the window grows into the screen for them (or scrolls as
    // one) and gets its width and height back when the last one closes (with one of several
    // closed, the size the others take alone).
    void AdattaPannelliLaterali();
    // The window's default button: the convergences' "Ok" while their panel is open, else "Avvia ricerca".
    void ScegliPredefinito();
    // The options column as wide as its panel needs.
    void AdattaColonnaOpzioni();
    // The middle column (verification and coverage) as wide as its controls need, and with a
    // side panel open the row as wide as both.
    void AdattaCentro();
    // The side panel just opened gets its width once the row has room for it beside the middle.
    void DividiLaterale();
    // A window that scrolls as one (a small screen, or every side panel open) brings the side
    // panel just opened into view, whole where the view holds it, as soon as the window's
    // content has room for it and again whenever it moves, until the user scrolls or another
    // panel opens or closes.
    void MostraPannelloAperto();
    // The window grows to what its controls need as long as the screen holds it; past that
    // (a larger desktop font on a small screen) it stays inside the screen and its content scrolls.
    void AdattaAlloSchermo();

    Costruttore::SessioneCostruttore sessione_;
    bool aperta_ = false;
    // The archive changed during a run: the monthly indexes follow it when the run ends.
    bool archivioCambiato_ = false;
    bool attesaFineRicerca_ = false;
    // The width the open side panel asks for (0: none open), and whether it is still to get it.
    int larghezzaLaterale_ = 0;
    bool divisioneLaterale_ = false;
    // The side panels open, and the window's size before the first of them made it grow.
    int pannelliAperti_ = 0;
    QSize dimensioneSenzaPannelli_;
    // The side panel just opened, while it is to be kept in view, and whether a look is due.
    QPointer<QWidget> pannelloAperto_;
    bool pannelloInVistaAtteso_ = false;
    std::unique_ptr<Ui::frmCostruttore> ui;
    // The panels, each with its handlers.
    PannelloOpzioni* opzioni_ = nullptr;
    PannelloRisultati* risultati_ = nullptr;
    PannelloVerifica* verifica_ = nullptr;
    PannelloCoperture* coperture_ = nullptr;
    PannelloAbbinamenti* abbinamenti_ = nullptr;
    PannelloLunghetta* lunghetta_ = nullptr;
    PannelloConvergenze* convergenze_ = nullptr;
    PannelloRicercaAutomatica* automatica_ = nullptr;
    // The algorithms found as the results panel lists them, for the commands over them.
    ModelloRighe<Costruttore::RisultatoAlgoritmo>* algoritmi_ = nullptr; // ListViewOrdin2
};

#pragma once
// The verification panel of the builder: the cases of the algorithm verified, its forecast,
// the summary of the technique and the detail of its wins. It replays an algorithm over the
// period of the options on the session's tables and draws and shows what it found; it reads
// the options of the command being given in the session (a summary pressed asks the window to
// read them first, OpzioniChieste), and tells the window the period it looked up
// (PeriodoLetto), whether the forecast shown is in play, a summary refused for want of colpi
// (ColpiMancanti), and a summary shown.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/builder/ContestoVerifica.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/RigheCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/Verifica.h"
#include "core/builder/results/Intestazione.h"
#include "core/builder/results/Riepilogo.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/Pannello.h"

namespace Ui {
class PannelloVerifica;
}

class PannelloVerifica : public Pannello<Ui::PannelloVerifica, QWidget> {
    Q_OBJECT
public:
    explicit PannelloVerifica(QWidget* parent = nullptr);
    ~PannelloVerifica() override;
    // The session, and the algorithms found (none listed: nothing to verify).
    void Collega(const Costruttore::SessioneCostruttore& sessione,
                 const ModelloRighe<Costruttore::RisultatoAlgoritmo>& algoritmi);

    // A verification loop is running (VerificaRighe when told, SpuntaInCorso): the summary
    // stays silent.
    bool Occupato() const { return occupato_; }

    // ---- the cases: the panel keeps the rows in the order given (draw order), whatever
    // column the user sorted the view by
    void MostraVerifica(std::vector<Costruttore::RigaVerifica> righe);
    const std::vector<Costruttore::RigaVerifica>& RigheVerifica() const { return verifica_->Valori(); }
    // The third heading names the spia value.
    void TitoloSpia(const QString& colonna);

    // ---- what the rest of the window reads and sets
    QString Capo() const;                 // lblCapo
    std::string Codice() const;           // the code of the algorithm verified last
    std::string Titolo() const;           // lblDescrizioneRisultatiOttenuti
    // Everything emptied, as a new search or a changed option leaves it.
    void Svuota();
    // The cases and the forecast emptied (and the heading, when told).
    void SvuotaCasi(bool titolo = false);
    void DimenticaAlgoritmo();
    void MostraTitoloPredefinito();
    void MostraTag(const std::string& codice);
    // The forecasts of the last search, in their colour (BGR).
    void MostraPrevisioni(const std::string& testo, int colore);

    // ---- verification of a found algorithm
    // Replays an algorithm over the period of the options. Limite 0: every case in
    // lvListaPrevisioni, the forecast labels and the heading; Limite N: only the N newest
    // draws are looked at and counted, the list stays. True when a case in play with at
    // most Soglia colpi to go was counted.
    bool VerificaAlgoritmo(const std::string& Descrizione, const std::string& Codice, int Spia1, std::int32_t Limite,
                           int Soglia, int Spia2 = 0);
    // What a verification reads from the window, gathered once (the window keeps the period);
    // nullopt when the search type has no verifier (lblCapo cleared) or a date is refused.
    std::optional<Costruttore::ContestoVerifica> PreparaVerifica();
    // Shows a verification's outcome as VerificaAlgoritmo does (its messages already shown).
    bool MostraEsitoVerifica(Costruttore::RisultatoVerifica esito, const std::string& Descrizione, std::int32_t Limite);
    // The full verification of each algorithm in turn (in the order given), done in the
    // domain: the panel shows each one only when "Vedi dettaglio" asks for its summary,
    // otherwise the last one at the end. Soglia: the colpi still to play. Each result: the
    // row, its forecast (lblCapo after it) and whether a case is in play. Empty when the
    // period is refused. occupato: the summary stays silent meanwhile. primaDi, before each
    // row: false stops there.
    struct AlgoritmoDaVerificare {
        int Riga = 0;                     // in the list of the algorithms found
        std::string Descrizione, Codice;
        int Spia1 = 0, Spia2 = 0;
    };
    struct PrevisioneAlgoritmo {
        int Riga = 0;
        std::string Previsione;
        bool InCorso = false;
    };
    std::vector<PrevisioneAlgoritmo> VerificaRighe(const std::vector<AlgoritmoDaVerificare>& algoritmi, int Soglia,
                                                   bool occupato, const std::function<bool(int riga)>& primaDi = {});

    // ---- what the results panel asks for: a click on an algorithm found verifies it in full
    // with the colpi of the options; "Seleziona in corso" ticks the algorithms listed that
    // have a case in play with at most Soglia colpi to go
    void VerificaScelto(const std::string& descrizione, const std::string& codice, const std::string& spia);
    void SpuntaInCorso(ModelloRighe<Costruttore::RisultatoAlgoritmo>& algoritmi, int Soglia);

    // ---- the summary of the verified technique and its win detail
    void cmdReport_Click(int Index);
    void PreparaReport();
    // What the summary reads of the session and the panel (the reference draw left 0).
    Costruttore::DatiRiepilogo LeggiRiepilogo() const;

    // ---- the cases to a file and on paper, headed by the options of the verification that
    // listed them (the session's)
    void cmdPrintToFileRisultati_Click();
    void cmdStampaRisultati_Click();

signals:
    // The summary was pressed: the window reads the options into the session.
    void OpzioniChieste();
    // A verification looked the period up: the commands after it work on it.
    void PeriodoLetto(std::int32_t inizio, std::int32_t fine);
    // A verification listed its cases (a limited one leaves the list as it was).
    void CasiElencati();
    // The forecast shown (lblCapo) changed: in play or not (none shown: not).
    void PrevisioneInGioco(bool inGioco);
    // The summary was refused for want of colpi (its message shown).
    void ColpiMancanti();
    // A summary is about to be shown: the window's working list is emptied first.
    void RiepilogoMostrato();

protected:
    void changeEvent(QEvent* e) override;

private:
    // The "Algoritmo" field shows the start of a description whole (its wheel, operation and
    // number), whatever the font.
    void AdattaAlgoritmo();
    // lblCapo shows a forecast in its colour (BGR), or nothing.
    void MostraCapo(const std::string& testo, int colore);
    void SvuotaCapo();

    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
    const ModelloRighe<Costruttore::RisultatoAlgoritmo>* algoritmi_ = nullptr;
    bool occupato_ = false;
    ModelloRighe<Costruttore::RigaVerifica>* verifica_ = nullptr;   // lvListaPrevisioni
};

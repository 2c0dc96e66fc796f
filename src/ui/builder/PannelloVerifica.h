#pragma once
// The verification panel of the builder: the cases of the algorithm verified, its forecast,
// the summary of the technique and the detail of its wins. It replays an algorithm over the
// period of the options on the session's tables and draws and shows what it found; it reads
// the options through the reader the window gives it, when a verification or a summary is
// asked for, and tells the window the period it looked up (PeriodoLetto), a summary refused
// for want of colpi (ColpiMancanti), a summary shown and its report buttons pressed.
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
    // What the panel reads of the rest of the window when a command is given.
    struct Lettura {
        Costruttore::OpzioniCostruttore Opzioni;      // as the user set them
        std::array<bool, 6> PosizioniVincenti{};      // chkPosizioneA ticked (0 = any of 1..5)
        Costruttore::StatoIntestazione Intestazione;  // the options as a heading reads them
        std::string DataFine;                         // txtDataFine as typed
        bool AlgoritmiElencati = false;               // none listed: nothing to verify
    };
    using Lettore = std::function<Lettura()>;

    explicit PannelloVerifica(QWidget* parent = nullptr);
    ~PannelloVerifica() override;
    void Collega(const Costruttore::SessioneCostruttore& sessione, Lettore lettore);
    Lettura Leggi() const { return lettore_(); }

    // A verification loop is running: the summary stays silent.
    bool Occupato = false;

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
    // period is refused. primaDi, before each row: false stops there.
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
                                                   const std::function<bool(int riga)>& primaDi = {});

    // ---- the summary of the verified technique and its win detail
    void cmdReport_Click(int Index);
    void PreparaReport();
    // What the summary reads of the options and the panel (the reference draw left 0).
    Costruttore::DatiRiepilogo LeggiRiepilogo() const;

signals:
    // A verification looked the period up: the commands after it work on it.
    void PeriodoLetto(std::int32_t inizio, std::int32_t fine);
    // A verification listed its cases (a limited one leaves the list as it was).
    void CasiElencati();
    // The summary was refused for want of colpi (its message shown).
    void ColpiMancanti();
    // A summary is about to be shown: the window's working list is emptied first.
    void RiepilogoMostrato();
    // "Salva risultati" and "Stampa risultati" pressed.
    void SalvaRichiesto();
    void StampaRichiesta();

private:
    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
    Lettore lettore_;
    ModelloRighe<Costruttore::RigaVerifica>* verifica_ = nullptr;   // lvListaPrevisioni
};

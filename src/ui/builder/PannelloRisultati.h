#pragma once
// The results panel of the builder: the occurrences of the spia and the algorithms found by
// the last search, the algorithms set aside, the selection of the algorithms still in play,
// and the report and printout of the algorithms found (headed by the options of the search
// that found them, kept in the session). The lists keep their rows in the order given (draw
// order), whatever column the user sorted the view by. A click on an algorithm and the
// commands that belong to other panels are told to the window by signals.
#include <QSplitter>
#include <QString>
#include <string>
#include <vector>

#include "core/builder/RigheCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/Pannello.h"

namespace Ui {
class PannelloRisultati;
}

class PannelloRisultati : public Pannello<Ui::PannelloRisultati, QSplitter> {
    Q_OBJECT
public:
    explicit PannelloRisultati(QWidget* parent = nullptr);
    ~PannelloRisultati() override;

    // The session whose heading the report and the printout read.
    void Imposta(const Costruttore::SessioneCostruttore& sessione) { sessione_ = &sessione; }

    // ---- what a search leaves: its occurrences, its algorithms (ticked as they come) and
    // those it set aside, the line under the occurrences
    void MostraUscite(std::vector<Costruttore::RigaUscita> righe);
    void MostraRisultati(std::vector<Costruttore::RisultatoAlgoritmo> righe);
    void MostraParcheggiati(std::vector<Costruttore::RisultatoAlgoritmo> righe);
    void MostraSortite(const QString& testo);
    const std::vector<Costruttore::RigaUscita>& Uscite() const { return uscite_->Valori(); }
    // The algorithms found as listed (ticks, codes) and those copied for the coverages.
    ModelloRighe<Costruttore::RisultatoAlgoritmo>& Algoritmi() { return *algoritmi_; }
    ModelloRighe<Costruttore::RisultatoAlgoritmo>& Scelti() { return *scelti_; }
    ModelloTesti& Lavoro() { return *lavoro_; }
    // The algorithms by "Pres./Quantità", greatest first, or by the spia value, ascending.
    void Ordina(Costruttore::OrdineRisultati ordine);
    // Everything but the occurrences emptied (the occurrences go when a run starts).
    void Svuota();
    // The spia-value column of both lists takes the name of the spia kind.
    void TitoloSpia(const QString& colonna);
    QString ColonnaSpia() const;
    // The capogioco command only for the ambate search.
    void MostraPer(Costruttore::TipoRicerca tipo);
    // The colpi still to play of "Seleziona in corso".
    int ColpiDaGiocare() const;

    // Every algorithm ticked or none, as the check box says.
    void SelezionaAlgoritmi();
    // The ticked algorithms copied to ListViewOrdin3, unticked.
    void CopiaAlgoritmiSelezionati();
    // The algorithms found wide enough for every column, the occurrences taking what is left.
    void AdattaRisultati();

    // ---- handlers
    void ListViewOrdin2_Click();
    void cmdSelezionaAlgoInCorso_Click();
    // "Seleziona in corso" pressed as the user would press it (nothing when it is disabled).
    void PremiSelezionaAlgoInCorso();
    void cmdPrintToFileAlgoritmi_Click();
    void cmdStampaRisultati_Click();

signals:
    // An algorithm clicked: the window verifies it (its description, code and spia value).
    void AlgoritmoScelto(const std::string& descrizione, const std::string& codice, const std::string& spia);
    // "Seleziona in corso": every algorithm unticked; the window ticks those with a case in
    // play with at most `soglia` colpi to go.
    void InCorsoChiesti(int soglia);
    // The commands of the other panels: the capogioco, the lunghetta, the forecasts, the
    // convergences and the sortite detail ("Excel" has no action).
    void AbbinamentiChiesti();
    void LunghetteChieste();
    void PrevisioniChieste();
    void ConvergenzeChieste();
    void ListaSortiteChiesta();

private:
    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
    ModelloRighe<Costruttore::RigaUscita>* uscite_ = nullptr;           // lstVListaUscite
    ModelloRighe<Costruttore::RisultatoAlgoritmo>* algoritmi_ = nullptr; // ListViewOrdin2
    ModelloRighe<Costruttore::RisultatoAlgoritmo>* scelti_ = nullptr;    // ListViewOrdin3
    ModelloTesti* lavoro_ = nullptr;                                     // ListViewOrdin
};

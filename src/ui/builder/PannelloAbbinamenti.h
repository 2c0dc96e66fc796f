#pragma once
// The capogioco panel of the builder: the ambata algorithm clicked in the results, its
// capogioco on a chosen draw (stepped draw by draw or along the monthly index) and the numbers
// paired with it; "Capogioco e abbinamenti" opens them in a window of their own. It reads the
// tables and the draws of the session it is given, and the options of the session's command.
// What it needs of the rest of the window at a press (the code of the verified algorithm, the
// convergences' forecasts) it asks for by a signal, and the window answers by calling the
// matching method, having read the options into the session;
// what it changes outside itself (the end date, the focus on the colpi, the session's wheels)
// it tells by signals.
#include <QGroupBox>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/results/RapportiCostruttore.h"
#include "ui/kit/Pannello.h"

namespace Costruttore {
struct SessioneCostruttore;
}
namespace Ui {
class PannelloAbbinamenti;
}

class PannelloAbbinamenti : public Pannello<Ui::PannelloAbbinamenti, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloAbbinamenti(QWidget* parent = nullptr);
    ~PannelloAbbinamenti() override;

    // The session whose monthly indexes, draws and command options the panel reads.
    void Collega(const Costruttore::SessioneCostruttore& sessione) { sessione_ = &sessione; }

    // ---- what the window tells it
    // A new search or changed options: no algorithm, no capogioco, no paired numbers.
    void Svuota();
    // The algorithm clicked in the results with the capogioco its verification forecast.
    void MostraAlgoritmo(const std::string& descrizione, const std::string& codice, const QString& capo);
    // The date the panel works on (dd/MM/yyyy), as the end of the period shows it.
    void ImpostaData(const QString& data);
    QString Data() const;
    // The panel's date is looked up in previous-draw mode (a date without a draw settles on
    // the draw before it) and, for an ambata search, settled on a draw of the monthly index
    // chosen, with its capogioco; a refused date changes nothing, after the lookup's message.
    void Aggiorna(const Costruttore::OpzioniCostruttore& opzioni, bool ambate);
    // One draw back (verso < 0) or forward from the panel's date.
    void Passa(int verso, int indiceMensileScelto);
    // The numbers paired with the capogioco after the panel's date (the draw of that date or
    // the first after it), for the algorithm of code `codice`, with the session's command options.
    void CalcolaAbbinati(const std::string& codice);
    // One more capogioco and pairings window: the play wheels and the numbers of the
    // convergences beside the panel's own.
    void ApriCapoAbbinamenti(const std::array<bool, 12>& ruoteGioco, const std::vector<std::string>& previsioni);
    // What the panel shows, as the report of the paired numbers reads it (colpi left empty).
    Costruttore::Abbinamenti Mostrati() const;
    // The report of the paired numbers to a file, with the colpi of the options.
    void SalvaAbbinati(const std::string& colpi);

    // ---- handlers
    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdNumAbbinati_Click();
    void cmdCapoAbbinamenti_Click();
    void Command1_Click();

signals:
    // A step pressed: the window answers with Passa.
    void PassoChiesto(int verso);
    // "Calcola i numeri abbinati" pressed: the window answers with CalcolaAbbinati.
    void AbbinatiChiesti();
    // "Capogioco e abbinamenti" pressed with paired numbers listed: the window answers with
    // ApriCapoAbbinamenti.
    void CapoAbbinamentiChiesto();
    // "Salva" pressed: the window answers with SalvaAbbinati.
    void SalvaChiesto();
    // The paired numbers are computed on this draw's date: the end of the period shows it.
    void DataAbbinati(const std::string& data);
    // No colpi given for the paired numbers: the focus goes to them.
    void ColpiMancanti();
    // The wheels the paired numbers read from the tiles: they become the session's.
    void RuoteLette(const std::array<bool, 12>& ricerca, const std::array<bool, 12>& gioco);

private:
    // Settles the panel on draw d and recomputes its capogioco.
    void Ricalcola(std::int32_t d);
    // The draw of the panel's date (the lookup's message when refused, 0).
    std::int32_t Estrazione() const;

    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
};

#pragma once
// The forecasts and convergences panel of the builder: the current forecasts of the ticked
// algorithms with the delay statistics of the play wheels (in the result window of the
// forecasts), and the numbers several of them forecast together (listed in the panel). The
// verifications run in the verification panel; the panel tells the window what the session
// must take (StatisticheChieste, PrevisioniAvviate) and when the algorithms in play are to
// be ticked first (SelezioneChiesta). "Ok" hides it.
// The panel asks for the width its list's columns need (the window gives side panels the
// width they ask, within its room); where it gets less, the descriptions give way so that the
// forecasts stay in view, a cut description shown whole in its tooltip.
#include <QGroupBox>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/builder/RigheCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/Pannello.h"

class QProgressBar;
namespace Ui {
class PannelloConvergenze;
}

class PannelloConvergenze : public Pannello<Ui::PannelloConvergenze, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloConvergenze(QWidget* parent = nullptr);
    ~PannelloConvergenze() override;

    // The session, the verification panel that verifies, the algorithms found with their
    // ticks, and the window's progress bar.
    void Collega(const Costruttore::SessioneCostruttore& sessione, PannelloVerifica& verifica,
                 const ModelloRighe<Costruttore::RisultatoAlgoritmo>& algoritmi, QProgressBar* barra);

    // The forecasts listed, in the order shown.
    std::vector<std::string> Previsioni() const;
    // "Ok" is the window's default button while the panel is open.
    void Predefinito(bool predefinito);

    void cmdCalcoloPrevisioni_Click();
    void cmdConvergenze_Click();
    void cmdOk_Click();

    QSize sizeHint() const override;

signals:
    // The forecasts were asked for: the session takes the statistics of the play wheels
    // ticked (caselle, as chkRuotaG).
    void StatisticheChieste(const std::array<bool, 12>& caselle);
    // The forecasts of the ticked algorithms start: the session takes the run's heading.
    void PrevisioniAvviate();
    // No algorithm ticked: the algorithms in play are to be ticked ("cmdSelezionaAlgoInCorso").
    void SelezioneChiesta();

protected:
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // The descriptions' column as wide as its cells, or as the list's view leaves it beside
    // the forecasts.
    void AdattaDescrizioni();
    // The rows of the algorithms found, as the verification panel verifies them.
    std::vector<PannelloVerifica::AlgoritmoDaVerificare> DaVerificare(const std::vector<int>& righe,
                                                                      Costruttore::TipoSpia spia) const;

    const Costruttore::SessioneCostruttore* sessione_ = nullptr;
    PannelloVerifica* verifica_ = nullptr;
    const ModelloRighe<Costruttore::RisultatoAlgoritmo>* algoritmi_ = nullptr;
    QProgressBar* barra_ = nullptr;
    ModelloTesti* convergenze_ = nullptr;   // lvConvergenze
    int larghezzaDescrizioni_ = 0;          // what the descriptions' cells need
};

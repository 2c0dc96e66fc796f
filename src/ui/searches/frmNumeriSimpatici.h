#pragma once
// The window of the simultaneous search for the quaterna: a table of the numbers 1..90 in
// which two are picked, the wheels and the period; the two-number search, the statistics of
// all 4005 ambi (a long run: off the window's thread, Esc or Stop end it) and their reports.
#include <QWidget>
#include <array>
#include <memory>

#include "core/searches/RapportiQuaterna.h"
#include "core/searches/SessioneQuaterna.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/ModelloLista.h"

class CasellaRuota;
class QLabel;

namespace Ui {
class frmNumeriSimpatici;
}

class frmNumeriSimpatici : public QWidget {
    Q_OBJECT
public:
    explicit frmNumeriSimpatici(QWidget* owner = nullptr);
    ~frmNumeriSimpatici() override;

    const Quaterna::SessioneQuaterna& Sessione() const { return sessione_; }

    void cmdCalcola_Click();
    void cmdTutti_Click();
    void cmdCancella_Click();
    void lblTabella_Click(int Index);
    void chkRuota_Click(int Index);
    void ListViewTutti_ItemClick(int riga);
    void cmdAiuto_Click();
    void cmdPrintToFile_Click();
    void cmdPrintToFileTutti_Click();
    void cmdStampa_Click();
    void cmdStampaTutti_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void PreparaListe();
    void ContaNumeriSelezionati();
    void MostraTabella();
    // The results of the two-number search removed (a change of the selection).
    void SvuotaRisultati();
    // Steps common to both searches: the period looked up and shown, the wheels read.
    bool LeggiPeriodo();
    Quaterna::ParametriQuaterna LeggiParametri();
    // The reports' heading as the window stands; the empty-list message.
    Quaterna::Testata LeggiTestata() const;
    bool NullaDaStampare(const ModelloLista& lista) const;
    SalvaRisultati::Richiesta RichiestaFile() const;

    std::unique_ptr<Ui::frmNumeriSimpatici> ui;
    std::array<QLabel*, 90> lblTabella{};
    std::array<CasellaRuota*, 12> chkRuota{};
    ModelloRighe<Quaterna::RigaCoppia>* modello1_ = nullptr;
    ModelloRighe<Quaterna::RigaCoppia>* modello2_ = nullptr;
    ModelloRighe<Quaterna::RigaTutti>* modelloTutti_ = nullptr;
    Quaterna::SessioneQuaterna sessione_;
    bool salvaRuote_ = false;
    bool tuttiInCorso_ = false;
};

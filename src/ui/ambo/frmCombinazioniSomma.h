#pragma once
// The couples (frmCoppie) and the terzine (frmTerzine) whose numbers' current delays add up
// to a sum clicked in the general statistics: a form each (the couples with the sum searched
// and "Dettagli..."), the list, its save and print in the base they share. They are given
// their rows; they compute nothing.
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/ambo/CoppieDiSomma.h"
#include "core/ambo/DettaglioSommaRitardi.h"
#include "core/ambo/RapportiAmbo.h"
#include "core/base/Stampa.h"
#include "ui/kit/ModelloLista.h"

class ListaNumerica;
class QLabel;
class QPushButton;

namespace Ui {
class frmCoppie;
class frmTerzine;
}

class frmCombinazioniSomma : public QWidget {
    Q_OBJECT
public:
    ~frmCombinazioniSomma() override;
    void cmdOk_Click() { close(); }
    // The list saved as text ("Analisi_AmboEnucleato"), or printed.
    void cmdPrintToFile_Click();
    void cmdStampa_Click();

protected:
    using Rapporto = std::vector<std::string> (*)(const RapportiAmbo::Combinazioni&);
    using Documento = Stampa::Documento (*)(const RapportiAmbo::Combinazioni&);
    // The controls both forms have.
    struct Controlli {
        QLabel* lblDescrizione = nullptr;
        QLabel* lblTotCoppie = nullptr;
        ListaNumerica* ListView1 = nullptr;
        QPushButton* cmdPrintToFile_1 = nullptr;
        QPushButton* cmdStampa_1 = nullptr;
        QPushButton* cmdOk = nullptr;
    };
    frmCombinazioniSomma(QWidget* owner, const char* titoloLista, Rapporto rapporto, Documento documento);
    // After the form is set up: its shared controls, their icons and handlers.
    void Collega(const Controlli& c);
    // The captions, and the list in "I.C." order, descending: the next header click sorts ascending.
    void MostraDidascalie(const mAmboEnucleato::DidascalieSomma& d);
    void OrdinaPerIC(ModelloLista* modello);
    ListaNumerica* Lista() const { return c_.ListView1; }
    const mAmboEnucleato::DidascalieSomma& Didascalie() const { return didascalie_; }

private:
    RapportiAmbo::Combinazioni DatiRapporto() const;
    Controlli c_;
    const char* titoloLista_;
    Rapporto rapporto_;
    Documento documento_;
    mAmboEnucleato::DidascalieSomma didascalie_;
};

class frmCoppie : public frmCombinazioniSomma {
    Q_OBJECT
public:
    explicit frmCoppie(QWidget* owner = nullptr);
    ~frmCoppie() override;
    void Mostra(const mAmboEnucleato::CoppieSomma& c);
    // The reset of the ambo enucleato window: the list empties, the captions stay.
    void Svuota();
    const std::vector<mAmboEnucleato::RigaCoppia>& Righe() const { return righe_->Valori(); }
    // The rows as the list shows them now: the couple and its tag.
    std::vector<mAmboEnucleato::CoppiaInLista> CoppieInLista() const;
    // The sum shown, as plain digits.
    QString SommaCercata() const;
    // Places a window beside this one when the screen has room; otherwise against the
    // screen's right edge, over part of this one, rather than partly off the screen.
    void Affianca(QWidget* finestra) const;
    // "Dettagli...": asks for the detail of the sum.
    void Command1_Click() { emit DettaglioRichiesto(); }

signals:
    void DettaglioRichiesto();

private:
    std::unique_ptr<Ui::frmCoppie> ui;
    ModelloRighe<mAmboEnucleato::RigaCoppia>* righe_ = nullptr;
};

class frmTerzine : public frmCombinazioniSomma {
    Q_OBJECT
public:
    explicit frmTerzine(QWidget* owner = nullptr);
    ~frmTerzine() override;
    void Mostra(const mAmboEnucleato::TerzineSomma& t);
    const std::vector<mAmboEnucleato::RigaTerzina>& Righe() const { return righe_->Valori(); }

private:
    std::unique_ptr<Ui::frmTerzine> ui;
    ModelloRighe<mAmboEnucleato::RigaTerzina>* righe_ = nullptr;
};

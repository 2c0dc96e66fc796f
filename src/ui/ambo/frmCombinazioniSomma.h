#pragma once
// The couples (frmCoppie) and the terzine (frmTerzine) whose numbers' current delays add up
// to a sum clicked in the general statistics: one form for both, the couples with the sum
// searched and "Dettagli...". They are given their rows; they compute nothing.
#include <QWidget>
#include <memory>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/CoppieDiSomma.h"
#include "core/ambo/DettaglioSommaRitardi.h"
#include "core/ambo/RapportiAmbo.h"
#include "core/base/Stampa.h"
#include "ui/kit/ModelloLista.h"

class ListaNumerica;

namespace Ui {
class frmCombinazioniSomma;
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
    frmCombinazioniSomma(QWidget* owner, const char* nome, const char* titolo, const char* ok, Rapporto rapporto,
                         Documento documento);
    // The captions, and the list in "I.C." order, descending: the next header click sorts ascending.
    void MostraDidascalie(const mAmboEnucleato::DidascalieSomma& d);
    void OrdinaPerIC(ModelloLista* modello);
    ListaNumerica* Lista() const;

    std::unique_ptr<Ui::frmCombinazioniSomma> ui;

private:
    RapportiAmbo::Combinazioni DatiRapporto() const;
    Rapporto rapporto_;
    Documento documento_;
};

class frmCoppie : public frmCombinazioniSomma {
    Q_OBJECT
public:
    explicit frmCoppie(QWidget* owner = nullptr);
    ~frmCoppie() override;
    // The family's options, which the detail of the sum reads.
    void ImpostaFonte(mAmboEnucleato::FonteOpzioni fonte) { fonte_ = std::move(fonte); }
    void Mostra(const mAmboEnucleato::CoppieSomma& c);
    const std::vector<mAmboEnucleato::RigaCoppia>& Righe() const { return righe_->Valori(); }
    // The rows as the list shows them now: the couple and its tag.
    std::vector<mAmboEnucleato::CoppiaInLista> CoppieInLista() const;
    // "Dettagli...": the detail of the sum, beside this window, searched at once.
    void Command1_Click();

private:
    ModelloRighe<mAmboEnucleato::RigaCoppia>* righe_ = nullptr;
    mAmboEnucleato::FonteOpzioni fonte_;
};

class frmTerzine : public frmCombinazioniSomma {
    Q_OBJECT
public:
    explicit frmTerzine(QWidget* owner = nullptr);
    void Mostra(const mAmboEnucleato::TerzineSomma& t);
    const std::vector<mAmboEnucleato::RigaTerzina>& Righe() const { return righe_->Valori(); }

private:
    ModelloRighe<mAmboEnucleato::RigaTerzina>* righe_ = nullptr;
};

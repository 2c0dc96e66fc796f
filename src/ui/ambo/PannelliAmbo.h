#pragma once
// The panels of the ambo enucleato window: the draw shown with its step buttons, and the
// options the whole family reads (wheel, period, type, the ambi matematici) with the check.
// Each wires its own controls and tells the window what the user did by signals; what the
// code sets in them runs no handler.
#include <QObject>
#include <array>
#include <optional>
#include <string>

#include "core/ambo/AmboEnucleato.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/Pannello.h"
#include "ui_PannelloEstrazioneAmbo.h"
#include "ui_PannelloOpzioniAmbo.h"

class CasellaRuota;
class QLabel;

// The grid of the draw, eleven wheels by five numbers, and the step buttons.
class PannelloEstrazioneAmbo : public Pannello<Ui::PannelloEstrazioneAmbo> {
    Q_OBJECT
public:
    explicit PannelloEstrazioneAmbo(QWidget* parent = nullptr);
    // The numbers of a draw (1..55, 0 shown as "--"); with `matematici` both numbers of every
    // ambo matematico of a wheel highlighted.
    void MostraNumeri(const std::array<int, 56>& numeri, bool matematici);
    // The date of the picker, "dd/MM/yyyy"; set without a handler running.
    std::string Data() const;
    void ImpostaData(const std::string& ddMMyyyy);

signals:
    void PrecedenteRichiesta();
    void SuccessivaRichiesta();
    void UltimaRichiesta();
    // The user changed the picker.
    void DataCambiata();

private:
    std::array<QLabel*, 56> lblNumero{};   // 1..55
};

// Wheel boxes, period, type of analysis, the ambi matematici, the check and the help.
class PannelloOpzioniAmbo : public Pannello<Ui::PannelloOpzioniAmbo> {
    Q_OBJECT
public:
    explicit PannelloOpzioniAmbo(QWidget* parent = nullptr);
    // The boxes, the period and the restriction as the panel shows them.
    mAmboEnucleato::OpzioniFamiglia Opzioni() const;
    // "Analisi terni" chosen.
    bool Terni() const;
    // The period of the pickers as draws of the archive, each picker moved onto the draw
    // found without a handler running; nothing after a refused date (its message shown).
    std::optional<DatePeriodo::Periodo> Periodo(int archivio);
    // Set without a handler running.
    void ImpostaInizio(const std::string& ddMMyyyy);
    void ImpostaFine(const std::string& ddMMyyyy);
    void ImpostaRestrizione(bool matematici);
    void ImpostaTipo(int indice);

signals:
    // A wheel box clicked (0..11), or ticked or unticked by the loading.
    void RuotaCliccata(int indice);
    void InizioCambiato();
    void FineCambiata();
    void TipoCambiato();
    void RestrizioneCambiata();
    void VerificaRichiesta();
    void AiutoRichiesto();

private:
    std::array<CasellaRuota*, 12> chkRuota{};
};
